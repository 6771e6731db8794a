// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftEditorWindow.h"

#include "app/Page.h"
#include "app/PageHost.h"
#include "app/ProgramLook.h"
#include "common/Dialogs.h"
#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "draft/DraftCanvas.h"
#include "draft/DraftDesign.h"
#include "draft/FloatCheck.h"
#include "file/FileFolders.h"
#include "preview/YarnColours.h"
#include "print/DraftPrint.h"
#include "session/AppState.h"
#include "units/Money.h"
#include "units/ShownFigures.h"
#include "widgets/PrinterSurface.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace carvolin {

namespace {

// Runs the window in which a woven draft is edited, and keeps its canvas, its controls and the
// design in step. Menu commands, the spin boxes and painting go through RunCommand, which tries
// them on a copy of the draft from Current(); cell edits on the canvas and new drafts go straight
// to Apply. Apply puts the new draft into the AppState, lets the design follow it, and puts the
// old one back if the design refuses. Redraw then refills the panes, controls, float list and cost
// from Current(). Changes made elsewhere come in through the design's notifier and end in the same
// Redraw.
QString Settings(const char* key)
{
    return QStringLiteral("draftEditor/") + QString::fromLatin1(key);
}

} // namespace

QString DraftEditorWindow::Title()
{
    return tr("Draft Editor");
}

DraftEditorWindow::DraftEditorWindow(PageHost& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("DraftEditor"));
    setWindowTitle(Title());
    setAccessibleName(Title());
    setWindowIcon(ProgramIcon());
    // Closing the window deletes it, and its child widgets with it, so a pointer to the window
    // must not be used after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    m_canvas = new DraftCanvas(this);
    // The canvas hands over a whole draft with the edit already in it, so it goes to Apply
    // directly, without RunCommand's copy and its test for an unchanged draft.
    m_canvas->onEdited = [this](Draft d, const QString& what) { Apply(std::move(d), what); };
    // The canvas knows the threads but not the yarn's details, so painting comes back here, where
    // Paint looks the yarn up in m_yarnChoices.
    m_canvas->onPaint = [this](DraftSide side, int64_t first, int64_t count) { Paint(side, first, count); };

    // the menus of the editor's own commands
    auto* menus = new QMenuBar(this);
    QMenu* draftMenu = menus->addMenu(tr("&Draft"));
    QAction* fresh = draftMenu->addAction(tr("&New Draft…"));
    fresh->setObjectName(QStringLiteral("MnuNewDraft"));
    connect(fresh, &QAction::triggered, this, [this] { NewDraft(); });
    QAction* wif = draftMenu->addAction(tr("&Export WIF…"));
    wif->setObjectName(QStringLiteral("MnuDraftExportWif"));
    connect(wif, &QAction::triggered, this, [this] {
        // Until a first edit the draft on show may be m_begun, which the AppState does not hold.
        // It is applied here, before the signal goes out, so that whoever answers the signal can
        // find the draft in the AppState.
        if (!m_frame.State().WovenDraft)
            Apply(*Current(), tr("Draft"));
        emit ExportWifAsked();
    });
    QAction* print = draftMenu->addAction(tr("&Print Draft…"));
    print->setObjectName(QStringLiteral("MnuPrintDraft"));
    connect(print, &QAction::triggered, this, [this] { PrintDraft(); });
    QAction* pdf = draftMenu->addAction(tr("Save Draft As P&DF…"));
    pdf->setObjectName(QStringLiteral("MnuSaveDraftPdf"));
    connect(pdf, &QAction::triggered, this, [this] { SaveDraftPdf(); });
    draftMenu->addSeparator();
    QAction* closeAction = draftMenu->addAction(tr("&Close"));
    closeAction->setShortcut(QKeySequence::Close);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menus->addMenu(tr("&Edit"));
    QAction* undo = edit->addAction(tr("&Undo"));
    undo->setObjectName(QStringLiteral("MnuDraftUndo"));
    undo->setShortcut(QKeySequence::Undo);
    // The window has no undo list of its own: undo and redo act on the design as a whole, through
    // the frame. The panes catch up when the design's notifier starts the redraw timer set up
    // below.
    connect(undo, &QAction::triggered, this, [this] { m_frame.UndoDesign(); });
    QAction* redo = edit->addAction(tr("&Redo"));
    redo->setObjectName(QStringLiteral("MnuDraftRedo"));
    // Ctrl+Y is given beside the platform's own redo key, which on some platforms is Ctrl+Shift+Z.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    connect(redo, &QAction::triggered, this, [this] { m_frame.RedoDesign(); });

    QMenu* threads = menus->addMenu(tr("&Threads"));
    // Adds a menu entry and connects it to `run`, which is copied into the connection. The helper
    // itself holds references to locals of the constructor, so it may be called only here;
    // whatever is passed as `run` must capture by value (or `this`), since it fires long after the
    // constructor has returned.
    auto command = [&](QMenu* menu, const char* name, const QString& caption, auto run) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    auto side = [this] { return m_canvas->SelectedSide(); };
    // The cursor's end and pick are kept apart on the canvas, so Insert Picks works at the
    // cursor's pick even when the current pane is the threading.
    auto cursorOf = [this](DraftSide s) {
        return s == DraftSide::Ends ? m_canvas->CursorEnd() : m_canvas->CursorPick();
    };
    // The cursor's place is read into `at` before the question is put, so the threads go in where
    // the cursor stood when the command was chosen. The draft itself is copied later, in
    // RunCommand, once the reply is known.
    auto insert = [this, cursorOf](DraftSide s) {
        const QString what = s == DraftSide::Ends ? tr("Insert Ends") : tr("Insert Picks");
        AskCount(what,
                 s == DraftSide::Ends ? tr("How Many Ends To Insert Before The Cursor?")
                                      : tr("How Many Picks To Insert Before The Cursor?"),
                 [s, at = cursorOf(s)](Draft& d, int64_t n) { return InsertThreads(d, s, at, n); });
    };
    // As with inserting, the starting thread is fixed before the question. The count runs on from
    // the cursor's thread, and whether that many can go is for DeleteThreads to say: its refusal
    // is shown by RunCommand.
    auto remove = [this, cursorOf](DraftSide s) {
        const QString what = s == DraftSide::Ends ? tr("Delete Ends") : tr("Delete Picks");
        AskCount(what,
                 s == DraftSide::Ends ? tr("How Many Ends To Delete From The Cursor?")
                                      : tr("How Many Picks To Delete From The Cursor?"),
                 [s, at = cursorOf(s)](Draft& d, int64_t n) { return DeleteThreads(d, s, at, n); });
    };
    QAction* insertEnds =
        command(threads, "MnuInsertEnds", tr("Insert &Ends…"), [insert] { insert(DraftSide::Ends); });
    insertEnds->setShortcut(QKeySequence(Qt::Key_Insert));
    command(threads, "MnuDeleteEnds", tr("&Delete Ends…"), [remove] { remove(DraftSide::Ends); });
    command(threads, "MnuInsertPicks", tr("Insert &Picks…"), [insert] { insert(DraftSide::Picks); });
    command(threads, "MnuDeletePicks", tr("De&lete Picks…"), [remove] { remove(DraftSide::Picks); });
    threads->addSeparator();
    // The run is read before the question, as for inserting. The reply is the number of times in
    // all, the selection as it stands included, so 3 asks for three layings and not for three
    // more.
    command(threads, "MnuRepeatRun", tr("&Repeat Selection…"), [this, side] {
        const DraftSide s = side();
        const int64_t first = m_canvas->SelectionFirst();
        const int64_t count = m_canvas->SelectionCount();
        AskCount(tr("Repeat"), tr("How Many Times In All Should The Selection Be Laid?"),
                 [s, first, count](Draft& d, int64_t n) { return RepeatRun(d, s, first, count, n); });
    });
    // Side, first thread and count are read together when the command is chosen, so the three
    // describe one and the same run.
    command(threads, "MnuReverseRun", tr("Re&verse Selection"), [this, side] {
        RunCommand(tr("Reverse"),
                   [s = side(), f = m_canvas->SelectionFirst(), n = m_canvas->SelectionCount()](Draft& d) {
                       return ReverseRun(d, s, f, n);
                   });
    });
    command(threads, "MnuMirrorRun", tr("&Mirror Selection Into A Point"), [this, side] {
        RunCommand(tr("Mirror"), [s = side(), f = m_canvas->SelectionFirst(), n = m_canvas->SelectionCount()](
                                     Draft& d) { return MirrorRun(d, s, f, n); });
    });
    threads->addSeparator();
    const std::pair<const char*, DraftFigure> figures[] = {{"MnuStraightDraw", DraftFigure::Straight},
                                                           {"MnuPointDraw", DraftFigure::Point},
                                                           {"MnuRosepath", DraftFigure::Rosepath}};
    const QString figureNames[] = {tr("&Straight Draw"), tr("P&oint Draw"), tr("Rose&path")};
    // Each entry needs its own figure and name, so both are copied into the lambda; the two arrays
    // are gone by the time a menu entry is chosen.
    for (int i = 0; i < 3; ++i) {
        const DraftFigure f = figures[i].second;
        // The ampersand marks the menu's access key and would show in a message title, so "P&oint
        // Draw" becomes "Point Draw" for the name of the step.
        const QString name = QString(figureNames[i]).remove(u'&');
        command(threads, figures[i].first, figureNames[i], [this, side, f, name] {
            // without a run chosen the figure is laid over the whole side
            const DraftSide s = side();
            // SelectionCount() is 1 when only the cursor's thread is meant, so 1 counts as no run.
            // With the cursor alone on a warp of 24 ends, first is 0 and count 24; with ends 5 to
            // 8 chosen, counted from 0, first is 5 and count 4.
            const bool chosen = m_canvas->SelectionCount() > 1;
            const int64_t first = chosen ? m_canvas->SelectionFirst() : 0;
            const int64_t count = chosen ? m_canvas->SelectionCount() : ThreadCount(*Current(), s);
            RunCommand(name, [=](Draft& d) { return DrawFigure(d, s, f, first, count); });
        });
    }
    threads->addSeparator();
    command(threads, "MnuTreadleAsDrawnIn", tr("&Treadle As Drawn In"), [this] {
        // The command reads the threading, so only a run of ends counts as chosen. A run of picks
        // is passed over and the whole warp is taken, since its numbers would mean other threads.
        const bool chosen = m_canvas->SelectedSide() == DraftSide::Ends && m_canvas->SelectionCount() > 1;
        const int64_t first = chosen ? m_canvas->SelectionFirst() : 0;
        const int64_t count = chosen ? m_canvas->SelectionCount() : Current()->Ends();
        RunCommand(tr("Treadle As Drawn In"), [=](Draft& d) { return TreadleAsDrawnIn(d, first, count, 0); });
    });
    command(threads, "MnuCopyWarpYarns", tr("&Copy Warp Yarns To Weft"), [this] {
        // The yarns are read from the warp, so here too a run of picks is passed over and every
        // end is taken.
        const bool chosen = m_canvas->SelectedSide() == DraftSide::Ends && m_canvas->SelectionCount() > 1;
        const int64_t first = chosen ? m_canvas->SelectionFirst() : 0;
        const int64_t count = chosen ? m_canvas->SelectionCount() : Current()->Ends();
        RunCommand(tr("Copy Warp Yarns"), [=](Draft& d) { return CopyWarpYarnsToWeft(d, first, count, 0); });
    });
    command(threads, "MnuThreadAsTreadled", tr("Thread &As Treadled"), [this] {
        // The mirror image of treadling as drawn in: the source is the treadling, so only a run of
        // picks counts and otherwise all the picks are taken.
        const bool chosen = m_canvas->SelectedSide() == DraftSide::Picks && m_canvas->SelectionCount() > 1;
        const int64_t first = chosen ? m_canvas->SelectionFirst() : 0;
        const int64_t count = chosen ? m_canvas->SelectionCount() : Current()->Picks();
        RunCommand(tr("Thread As Treadled"), [=](Draft& d) { return ThreadAsTreadled(d, first, count, 0); });
    });

    QMenu* loom = menus->addMenu(tr("&Loom"));
    m_liftplan = loom->addAction(tr("Use A &Liftplan"));
    m_liftplan->setObjectName(QStringLiteral("MnuLiftplan"));
    m_liftplan->setCheckable(true);
    // Connected to triggered, not toggled: Redraw sets the check mark with setChecked, which emits
    // toggled but not triggered. With toggled, showing a draft that uses a liftplan would run the
    // command again.
    connect(m_liftplan, &QAction::triggered, this, [this](bool on) {
        if (on)
            RunCommand(tr("Liftplan"), [](Draft& d) {
                // ToLiftplan gives no answer to pass on, so an empty refusal, which RunCommand
                // takes as success, is returned for it. Going back to a tie-up can be refused, and
                // that answer is handed on.
                ToLiftplan(d);
                return DraftRefusal{};
            });
        else
            RunCommand(tr("Tie-Up"), [](Draft& d) { return ToTieUp(d); });
    });
    m_sinking = loom->addAction(tr("&Sinking Shed"));
    m_sinking->setObjectName(QStringLiteral("MnuSinkingShed"));
    m_sinking->setCheckable(true);
    connect(m_sinking, &QAction::triggered, this, [this](bool on) {
        //: the name of the step that turns the shed rising or sinking, in its messages
        RunCommand(tr("Shed"), [on](Draft& d) {
            // The menu speaks of a sinking shed while the draft stores a rising one, so the value
            // is turned round here and again in Redraw.
            SetRisingShed(d, !on);
            return DraftRefusal{};
        });
    });
    m_several = loom->addAction(tr("Se&veral Treadles A Pick"));
    m_several->setObjectName(QStringLiteral("MnuSeveralTreadles"));
    m_several->setCheckable(true);
    // This is a way of working on the canvas and not part of the draft, so it goes to the canvas
    // alone and makes no step in the design.
    connect(m_several, &QAction::toggled, this, [this](bool on) { m_canvas->SetSeveralTreadles(on); });

    // the loom, the yarn to paint with, the view
    auto* shaftsLabel = new QLabel(tr("S&hafts:"), this);
    m_shafts = new QSpinBox(this);
    m_shafts->setObjectName(QStringLiteral("DraftShafts"));
    m_shafts->setRange(1, MostDraftShafts);
    shaftsLabel->setBuddy(m_shafts);
    auto* treadlesLabel = new QLabel(tr("T&readles:"), this);
    m_treadles = new QSpinBox(this);
    m_treadles->setObjectName(QStringLiteral("DraftTreadles"));
    m_treadles->setRange(1, MostDraftTreadles);
    treadlesLabel->setBuddy(m_treadles);
    // editingFinished comes on Enter or when the box loses focus. Acting on each change of value
    // instead would, while 16 is typed, first set the draft to 1 shaft. Since it also comes when
    // nothing was changed, the value is compared with the draft's first.
    connect(m_shafts, &QSpinBox::editingFinished, this, [this] {
        if (m_shafts->value() != Current()->shafts)
            RunCommand(tr("Shafts"), [n = m_shafts->value()](Draft& d) { return SetShaftCount(d, n); });
    });
    connect(m_treadles, &QSpinBox::editingFinished, this, [this] {
        // In a liftplan the box may show a number that is not the draft's: Redraw shows at least
        // 1, so a draft with 0 treadles would seem changed (1 against 0). The liftplan test keeps
        // that from becoming a command.
        if (m_treadles->value() != Current()->treadles && !Current()->liftplan)
            RunCommand(tr("Treadles"), [n = m_treadles->value()](Draft& d) { return SetTreadleCount(d, n); });
    });
    auto* yarnLabel = new QLabel(tr("&Yarn:"), this);
    m_yarn = new QComboBox(this);
    m_yarn->setObjectName(QStringLiteral("DraftYarn"));
    m_yarn->setMinimumContentsLength(24);
    m_yarn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    yarnLabel->setBuddy(m_yarn);
    // The first entry means no painting, so the list is one ahead of m_yarnChoices: entry 0 gives
    // -1, which the canvas takes as none, and entry 1 gives yarn 0.
    connect(m_yarn, &QComboBox::currentIndexChanged, this, [this](int i) { m_canvas->SetPaintYarn(i - 1); });

    auto* numberLabel = new QLabel(tr("&Number:"), this);
    m_numbering = new QComboBox(this);
    m_numbering->setObjectName(QStringLiteral("DraftNumbering"));
    //: the threads are numbered every 4 threads
    m_numbering->addItem(tr("Every 4"), 4);
    m_numbering->addItem(tr("Every 10"), 10);
    numberLabel->setBuddy(m_numbering);
    m_endOneRight = new QCheckBox(tr("End 1 At The Ri&ght"), this);
    m_endOneRight->setObjectName(QStringLiteral("EndOneAtRight"));
    auto* zoomIn = new QPushButton(tr("Zoom &In"), this);
    zoomIn->setObjectName(QStringLiteral("DraftZoomIn"));
    auto* zoomOut = new QPushButton(tr("Zoom &Out"), this);
    zoomOut->setObjectName(QStringLiteral("DraftZoomOut"));
    connect(zoomIn, &QPushButton::clicked, this, [this] { m_canvas->SetCellSize(m_canvas->CellSize() + 2); });
    connect(zoomOut, &QPushButton::clicked, this,
            [this] { m_canvas->SetCellSize(m_canvas->CellSize() - 2); });

    // The stored choices are put into the controls before their signals are connected, so
    // restoring them does not write them straight back. The canvas therefore has to be told of
    // them by hand.
    QSettings settings;
    // What is stored is the interval, not the place in the list: 10 picks the second entry, and
    // whatever else is found falls back to every 4.
    m_numbering->setCurrentIndex(settings.value(Settings("numbering"), 4).toInt() == 10 ? 1 : 0);
    m_endOneRight->setChecked(settings.value(Settings("endOneAtRight"), true).toBool());
    m_canvas->SetNumbering(m_numbering->currentData().toInt());
    m_canvas->SetEndOneAtRight(m_endOneRight->isChecked());
    connect(m_numbering, &QComboBox::currentIndexChanged, this, [this] {
        m_canvas->SetNumbering(m_numbering->currentData().toInt());
        QSettings().setValue(Settings("numbering"), m_numbering->currentData().toInt());
    });
    connect(m_endOneRight, &QCheckBox::toggled, this, [this](bool on) {
        m_canvas->SetEndOneAtRight(on);
        QSettings().setValue(Settings("endOneAtRight"), on);
    });

    // the float check
    m_checkFloats = new QCheckBox(tr("&Check Floats Longer Than"), this);
    m_checkFloats->setObjectName(QStringLiteral("CheckFloats"));
    m_limit = new QDoubleSpinBox(this);
    m_limit->setObjectName(QStringLiteral("FloatLimit"));
    m_limit->setAccessibleName(tr("Float Limit"));
    m_limit->setRange(0.01, 10000);
    m_limit->setDecimals(2);
    m_limitUnit = new QComboBox(this);
    m_limitUnit->setObjectName(QStringLiteral("FloatLimitUnit"));
    m_limitUnit->setAccessibleName(tr("Float Limit Unit"));
    //: the unit a float's length is given in: a count of threads
    m_limitUnit->addItems({tr("Threads"), tr("Inches"), tr("Centimetres")});
    m_checkFloats->setChecked(settings.value(Settings("checkFloats"), false).toBool());
    m_limit->setValue(settings.value(Settings("floatLimit"), 5.0).toDouble());
    // A stored number outside the list is brought to the nearest entry, so 7 gives 2 and -1 gives
    // 0; a combo box given an index past its end would show no unit.
    m_limitUnit->setCurrentIndex(std::clamp(settings.value(Settings("floatUnit"), 0).toInt(), 0, 2));
    // These three are connected only after the values are restored. CheckFloats fills m_longest
    // and m_floatList, which are made further down, and reads the current draft, so a signal
    // during the restoring would reach widgets that do not exist yet.
    connect(m_checkFloats, &QCheckBox::toggled, this, [this] {
        RememberFloatLimit();
        CheckFloats();
    });
    connect(m_limit, &QDoubleSpinBox::valueChanged, this, [this] {
        RememberFloatLimit();
        CheckFloats();
    });
    connect(m_limitUnit, &QComboBox::currentIndexChanged, this, [this] {
        RememberFloatLimit();
        CheckFloats();
    });

    m_longest = new QLabel(this);
    m_longest->setObjectName(QStringLiteral("LongestFloats"));
    m_longest->setWordWrap(true);
    auto* listLabel = new QLabel(tr("&Floats Over The Limit:"), this);
    m_floatList = new QListWidget(this);
    m_floatList->setObjectName(QStringLiteral("LongFloats"));
    listLabel->setBuddy(m_floatList);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("DraftStatus"));
    m_status->setAccessibleName(tr("Cloth Cost"));

    auto* tools = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{shaftsLabel, m_shafts, treadlesLabel, m_treadles, yarnLabel, m_yarn,
                                         numberLabel, m_numbering, m_endOneRight, zoomIn, zoomOut})
        tools->addWidget(w);
    tools->addStretch(1);
    auto* floats = new QHBoxLayout;
    floats->addWidget(m_checkFloats);
    floats->addWidget(m_limit);
    floats->addWidget(m_limitUnit);
    floats->addStretch(1);
    auto* side_ = new QVBoxLayout;
    side_->addWidget(m_longest);
    side_->addWidget(listLabel);
    side_->addWidget(m_floatList, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_canvas, 1);
    body->addLayout(side_);
    m_floatList->setMinimumWidth(380);
    m_longest->setMaximumWidth(380);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(tools);
    layout->addLayout(floats);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);

    // the design may change from elsewhere (undo, a file read): the panes follow
    auto* redraw = new QTimer(this);
    // A single shot of 0 ms fires once control is back in the event loop. Several changes in one
    // go thus start the same timer again and cost one redraw, and the redraw sees the design after
    // the code that changed it has finished.
    redraw->setSingleShot(true);
    redraw->setInterval(0);
    connect(redraw, &QTimer::timeout, this, &DraftEditorWindow::Redraw);
    connect(&m_frame.State().Changes, &DesignNotifier::DesignChanged, redraw, qOverload<>(&QTimer::start));

    // a design without a draft begins with its own ends and picks, in its
    // own yarns, on four shafts
    if (!m_frame.State().WovenDraft)
        m_begun = std::make_shared<const Draft>(
            StartDraftFromDesign(m_frame.State().Design, 4, 4, [](int16_t, const QString& name) {
                // Only the colour's name is used here, not the yarn's number; a name that gives no
                // colour becomes neutral grey.
                return ColourFromName(name).value_or(NeutralGrey());
            }));
    FillYarnChoices();
    // Redraw reads through Current() without a test for null, so m_begun has to be in place before
    // this when the AppState has no draft.
    Redraw();
    resize(1200, 800);
    // The canvas was made first and would come first in the tab order; this puts it after the
    // float list.
    setTabOrder(m_floatList, m_canvas);
}

// The AppState's draft goes before m_begun, which stands in only while the AppState has none. The
// pointer is returned by value, so a caller that keeps it keeps that draft alive even if an edit
// puts another in its place.
std::shared_ptr<const Draft> DraftEditorWindow::Current() const
{
    if (const std::shared_ptr<const Draft>& d = m_frame.State().WovenDraft)
        return d;
    return m_begun;
}

// Makes `draft` the design's draft and returns whether the design took it. `what` names the step
// and opens the message if it is refused.
bool DraftEditorWindow::Apply(Draft draft, const QString& what)
{
    AppState& state = m_frame.State();
    // This may be null, when the design has had no draft so far. Putting null back after a refusal
    // makes Current() fall back to m_begun, so the window shows what it did before.
    const std::shared_ptr<const Draft> before = state.WovenDraft;
    {
        // Lives to the end of the block, so the draft, the design that follows it and the
        // construction entries all change within one DesignChange, and the figures are redrawn
        // only after it has ended.
        const DesignChange change(m_frame);
        state.WovenDraft = std::make_shared<const Draft>(std::move(draft));
        // The draft is already in the state when the design is asked to follow it, which is why a
        // refusal has to put `before` back.
        if (Refusal r = DesignFollowsDraft(state, *state.WovenDraft)) {
            state.WovenDraft = before;
            m_frame.Ask().Message(QStringLiteral("%1: %2").arg(what, *r), MessageButtons::Ok, Title());
            // The canvas may have sent the refused draft itself, so the panes are set back to the
            // one still in force.
            Redraw();
            return false;
        }
        // the construction page shows the draft's repeats as if typed there
        const FabricDesign& d = state.Design;
        state.ConstructionEntry.WarpPatternRepeat = PlainText(d.WarpPatternRepeat);
        state.ConstructionEntry.WarpRepeats = PlainText(d.WarpRepeats);
        state.ConstructionEntry.WeftPatternRepeat = PlainText(d.WeftPatternRepeat);
    }
    m_frame.RedrawFigures();
    Redraw();
    return true;
}

// The command works on a copy. If it refuses, its reason is shown under the name `what` and the
// copy is dropped, so an edit that stopped halfway never reaches the design.
void DraftEditorWindow::RunCommand(const QString& what, const std::function<DraftRefusal(Draft&)>& command)
{
    Draft d = *Current();
    if (DraftRefusal r = command(d)) {
        m_frame.Ask().Message(*r, MessageButtons::Ok, what);
        return;
    }
    // A command that leaves the draft equal to the one in force goes no further, so it makes no
    // change to the design and no redraw.
    if (!(d == *Current()))
        Apply(std::move(d), what);
}

void DraftEditorWindow::AskCount(const QString& what, const QString& prompt,
                                 const std::function<DraftRefusal(Draft&, int64_t)>& command)
{
    const QString reply = m_frame.Ask().Input(prompt, what);
    if (reply.trimmed().isEmpty())
        return; // cancelled
    bool ok = false;
    // toLongLong reports failure for text that is not a whole number and for one too large for 64
    // bits. So " 12 " gives 12, while "2.5" fails at ok and "0" at the test for less than 1.
    const qlonglong n = reply.trimmed().toLongLong(&ok);
    if (!ok || n < 1) {
        m_frame.Ask().Message(tr("Please Enter A Whole Number Of 1 Or More"), MessageButtons::Ok, what);
        return;
    }
    // The lambda may hold references to the reply and the command because RunCommand calls it
    // before returning and does not keep it.
    RunCommand(what, [&](Draft& d) { return command(d, n); });
}

void DraftEditorWindow::Paint(DraftSide side, int64_t first, int64_t count)
{
    // The list's first entry is no yarn, so with it chosen this is -1 and nothing is painted.
    const int chosen = m_yarn->currentIndex() - 1;
    if (chosen < 0 || chosen >= static_cast<int>(m_yarnChoices.size()))
        return;
    const YarnChoiceEntry& y = m_yarnChoices[static_cast<size_t>(chosen)];
    RunCommand(tr("Paint Yarn"), [&](Draft& d) {
        // The yarn's index is asked of the copy being edited, since an index holds only within one
        // draft's own yarn table.
        return PaintYarn(d, side, first, count, DraftYarnIndex(d, y.yarn), y.colour);
    });
}

int DraftEditorWindow::YarnChoiceCount() const
{
    return static_cast<int>(m_yarnChoices.size());
}

// Gathers the yarns to paint with: the design's warp yarns, then its weft yarns, then the
// AppState's choices. The list box is rebuilt in the order of m_yarnChoices, one entry later
// because of the line for no painting; Paint and SetPaintYarn rely on that offset.
void DraftEditorWindow::FillYarnChoices()
{
    AppState& state = m_frame.State();
    std::map<int64_t, QColor> swatches;
    if (!state.DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
        // without the swatches the colours are guessed from their names
        ReadSwatches(db, &swatches, nullptr);
    }
    const YarnColours colours(std::move(swatches));
    // Read before the list is cleared, so the yarn in use can be found again by name afterwards.
    const QString keep = m_yarn->currentText();
    m_yarnChoices.clear();
    auto add = [&](int16_t id, const QString& description, const QString& colourName, int32_t yield,
                   Currency cost) {
        // A yarn counts as the same only if both number and name agree, and the first one in
        // stays. A yarn used in warp and weft is thus listed once, with the warp's details.
        for (const YarnChoiceEntry& e : m_yarnChoices)
            if (e.yarn.yarnId == id && e.yarn.name == description)
                return;
        m_yarnChoices.push_back(
            {DraftYarnOf(id, description, colourName, yield, cost), colours.Lookup(id, colourName).colour});
    };
    const FabricDesign& d = state.Design;
    for (int i = 1; i <= d.WarpYarnCount; ++i)
        add(d.Warp(i).YarnId, d.Warp(i).Description.Text().trimmed(), d.Warp(i).Color.Text().trimmed(),
            d.Warp(i).Yield, d.Warp(i).CostPerPound);
    for (int i = 1; i <= d.WeftYarnCount; ++i)
        add(d.Weft(i).YarnId, d.Weft(i).Description.Text().trimmed(), d.Weft(i).Color.Text().trimmed(),
            d.Weft(i).Yield, d.Weft(i).CostPerPound);
    // Choices without a number or a yield are left out here. The design's own yarns above are
    // added without that test, as they are already in the cloth.
    for (const YarnChoice& c : state.YarnChoices)
        if (c.YarnId > 0 && c.Yield > 0)
            add(c.YarnId, c.Description.Text().trimmed(), c.Color.Text().trimmed(), c.Yield, c.CostPerPound);
    // Clearing and refilling would send currentIndexChanged with passing indexes. With the signals
    // held back, the canvas is told once, at the end, of the entry finally chosen.
    const QSignalBlocker block(m_yarn);
    m_yarn->clear();
    m_yarn->addItem(tr("(Choose Threads, No Painting)"));
    for (const YarnChoiceEntry& e : m_yarnChoices) {
        QPixmap swatch(16, 16);
        swatch.fill(e.colour);
        m_yarn->addItem(QIcon(swatch), e.yarn.name);
    }
    // findText gives -1 when the earlier yarn is gone, and max turns that into 0, the entry for no
    // painting.
    m_yarn->setCurrentIndex(std::max(0, m_yarn->findText(keep)));
    m_canvas->SetPaintYarn(m_yarn->currentIndex() - 1);
}

// Brings every part of the window to the current draft. The canvas gets the draft before
// CheckFloats hands it the floats, so the marks it shows are reckoned from the draft it holds.
void DraftEditorWindow::Redraw()
{
    const std::shared_ptr<const Draft> d = Current();
    m_canvas->SetDraft(d);
    const QSignalBlocker a(m_shafts);
    const QSignalBlocker b(m_treadles);
    m_shafts->setValue(d->shafts);
    // The box starts at 1, so a draft without treadles shows 1; in a liftplan the box is also
    // disabled.
    m_treadles->setValue(std::max(d->treadles, 1));
    m_treadles->setEnabled(!d->liftplan);
    m_liftplan->setChecked(d->liftplan);
    m_sinking->setChecked(!d->risingShed);
    if (m_yarn->count() != YarnChoiceCount() + 1)
        FillYarnChoices();
    CheckFloats();
    ShowCost();
}

// The design's own sett goes first: 480 ends over a reed width of 24 give 20. If either figure is
// missing, which would also mean dividing by zero, the draft's sett is used.
double DraftEditorWindow::EndsPerInch() const
{
    const FabricDesign& d = m_frame.State().Design;
    if (d.ReedWidth > 0 && d.WarpEnds > 0)
        return static_cast<double>(d.WarpEnds) / static_cast<double>(d.ReedWidth);
    return Current()->endsPerInch;
}

double DraftEditorWindow::PicksPerInch() const
{
    const FabricDesign& d = m_frame.State().Design;
    return d.PicksPerInch > 0 ? static_cast<double>(d.PicksPerInch) : Current()->picksPerInch;
}

// A warp float passes over picks, so its length is turned into threads by the picks to the inch;
// WeftFloatLimit uses the ends to the inch for the same reason. Centimetres become inches first,
// so 2.54 is reckoned as 1. The result is 0 with the check off and otherwise at least 1.
int64_t DraftEditorWindow::WarpFloatLimit() const
{
    if (!m_checkFloats->isChecked())
        return 0;
    const double v = m_limit->value();
    switch (m_limitUnit->currentIndex()) {
    case 1:
        return std::max<int64_t>(1, ThreadsWithin(v, PicksPerInch()));
    case 2:
        return std::max<int64_t>(1, ThreadsWithin(v / 2.54, PicksPerInch()));
    default:
        // A count of threads loses its fraction: 5.75 becomes 5, and 0.01 would become 0 but is
        // raised to 1, since 0 stands for no check.
        return std::max<int64_t>(1, static_cast<int64_t>(v));
    }
}

int64_t DraftEditorWindow::WeftFloatLimit() const
{
    if (!m_checkFloats->isChecked())
        return 0;
    const double v = m_limit->value();
    switch (m_limitUnit->currentIndex()) {
    case 1:
        return std::max<int64_t>(1, ThreadsWithin(v, EndsPerInch()));
    case 2:
        return std::max<int64_t>(1, ThreadsWithin(v / 2.54, EndsPerInch()));
    default:
        return std::max<int64_t>(1, static_cast<int64_t>(v));
    }
}

void DraftEditorWindow::RememberFloatLimit()
{
    QSettings s;
    s.setValue(Settings("checkFloats"), m_checkFloats->isChecked());
    s.setValue(Settings("floatLimit"), m_limit->value());
    s.setValue(Settings("floatUnit"), m_limitUnit->currentIndex());
}

void DraftEditorWindow::CheckFloats()
{
    const std::shared_ptr<const Draft> d = Current();
    // The floats are reckoned even with the check off, because the longest ones are shown either
    // way; only the marks and the list depend on the check box.
    m_floats = std::make_shared<const DraftFloats>(*d, WarpFloatLimit(), WeftFloatLimit());
    m_canvas->SetFloats(m_checkFloats->isChecked() ? m_floats : nullptr);
    const bool metric = m_frame.State().Units == UnitSystem::Metric;
    // each sentence whole, with the float's length where the sett gives it
    auto longest = [&](const DraftFloat& f) {
        // Without a usable sett the length comes out as 0 or less, and the sentence then gives the
        // threads alone. Threads count from 0 in the draft and from 1 on the screen, hence the +
        // 1: thread 0 reads "at end 1".
        const double inches = FloatInches(f, EndsPerInch(), PicksPerInch());
        if (inches <= 0)
            return (f.warp ? tr("Longest warp float: %1 picks, at end %2.")
                           : tr("Longest weft float: %1 ends, at pick %2."))
                .arg(f.length)
                .arg(f.thread + 1);
        if (metric)
            return (f.warp ? tr("Longest warp float: %1 picks (%2 cm), at end %3.")
                           : tr("Longest weft float: %1 ends (%2 cm), at pick %3."))
                .arg(f.length)
                .arg(LocalFigureText(QString::number(inches * 2.54, 'f', 2)))
                .arg(f.thread + 1);
        return (f.warp ? tr("Longest warp float: %1 picks (%2 in), at end %3.")
                       : tr("Longest weft float: %1 ends (%2 in), at pick %3."))
            .arg(f.length)
            .arg(LocalFigureText(QString::number(inches, 'f', 2)))
            .arg(f.thread + 1);
    };
    m_longest->setText(longest(m_floats->LongestWarp()) + u'\n' + longest(m_floats->LongestWeft()));
    // Cleared before the return below, so turning the check off also empties the list.
    m_floatList->clear();
    if (!m_checkFloats->isChecked())
        return;
    // Keeps a loosely woven draft from filling the list without end: of 620 long floats, 500 are
    // listed and a last line says "… and 120 more".
    constexpr size_t Most = 500;
    for (const DraftFloat& x : m_floats->LongFloats(Most))
        m_floatList->addItem(FloatText(x, d->Ends(), d->Picks()));
    if (m_floats->LongFloatCount() > static_cast<int64_t>(Most))
        m_floatList->addItem(
            tr("… and %1 more").arg(m_floats->LongFloatCount() - static_cast<int64_t>(Most)));
    if (m_floats->LongFloatCount() == 0)
        m_floatList->addItem(tr("No float is over the limit."));
}

void DraftEditorWindow::ShowCost()
{
    const AppState& s = m_frame.State();
    const float cost = s.Design.WeftCostTotal + s.Design.WarpCostTotal;
    m_status->setText((s.Units == UnitSystem::Metric ? tr("Cloth Costs %1 A Metre (Weft And Warp)")
                                                     : tr("Cloth Costs %1 A Yard (Weft And Warp)"))
                          .arg(WithCurrency(LocalFigureText(CostPerLengthText(cost, s.Units)))));
}

// Asks for the kind of start and then four numbers in turn. Cancelling or a reply out of range at
// any step gives up the whole command; nothing is changed until Apply at the end.
bool DraftEditorWindow::NewDraft()
{
    const FabricDesign& design = m_frame.State().Design;
    // Most weavers begin from a straight draw and change it; one who drafts
    // a figure from nothing wants no cell set to clear first.
    const MessageAnswer start =
        m_frame.Ask().Message(tr("Start From A Straight Draw And A Plain Tie-Up?\n"
                                 "Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.\n"
                                 "No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled."),
                              MessageButtons::YesNoCancel, tr("New Draft"));
    if (start == MessageAnswer::Cancel)
        return false;
    const bool empty = start == MessageAnswer::No;
    // `prompt` is the whole question, its places left for the most and the offered
    auto ask = [&](const QString& prompt, int64_t offered, int64_t most) -> std::optional<int64_t> {
        // The offered number is only shown in the question. An empty reply means cancelled, so the
        // offer has to be typed to be taken.
        const QString reply = m_frame.Ask().Input(prompt.arg(most).arg(offered), tr("New Draft"));
        if (reply.trimmed().isEmpty())
            return std::nullopt; // cancelled
        bool ok = false;
        const qlonglong n = reply.trimmed().toLongLong(&ok);
        if (!ok || n < 1 || n > most) {
            m_frame.Ask().Message(tr("Please Enter A Whole Number From 1 To %1").arg(most),
                                  MessageButtons::Ok, tr("New Draft"));
            return std::nullopt;
        }
        return n;
    };
    // A design that has no count yet offers 24.
    const int64_t designEnds = design.WarpEnds >= 1 ? static_cast<int64_t>(design.WarpEnds) : 24;
    const int64_t designPicks =
        design.WeftPatternRepeat >= 1 ? static_cast<int64_t>(design.WeftPatternRepeat) : 24;
    const std::optional<int64_t> ends = ask(tr("How Many Ends (1 To %1; Offered: %2)"), designEnds, 100000);
    if (!ends)
        return false;
    const std::optional<int64_t> picks =
        ask(tr("How Many Picks (1 To %1; Offered: %2)"), designPicks, 100000);
    if (!picks)
        return false;
    const std::optional<int64_t> shafts =
        ask(tr("How Many Shafts (1 To %1; Offered: %2)"), 4, MostDraftShafts);
    if (!shafts)
        return false;
    const std::optional<int64_t> treadles =
        ask(tr("How Many Treadles (1 To %1; Offered: %2)"), *shafts, MostDraftTreadles);
    if (!treadles)
        return false;
    // Both starting functions take the same arguments, so the choice is made between the functions
    // themselves. The casts to int lose nothing, as `ask` has already held both numbers to their
    // limits.
    Draft d = (empty ? StartEmptyDraft : StartDraft)(*ends, *picks, static_cast<int>(*shafts),
                                                     static_cast<int>(*treadles), true);
    // the design's yarns stay on the threads as they lay, where there are as many
    const Draft& had = *Current();
    // The old draft stays in place until Apply, so `had` may be read throughout. Each thread takes
    // the yarn of the same thread before, up to the shorter of the two: with 10 old ends and 24
    // new, the first 10 are painted and the other 14 stay as the start made them.
    for (DraftSide side : {DraftSide::Ends, DraftSide::Picks}) {
        const std::vector<int>& yarns = side == DraftSide::Ends ? had.warpYarns : had.weftYarns;
        for (int64_t i = 0; i < ThreadCount(d, side) && i < static_cast<int64_t>(yarns.size()); ++i) {
            const int y = yarns[static_cast<size_t>(i)];
            // A thread whose number points to no yarn in the old table is left as it is. The yarn
            // is looked up again in the new draft, whose table may number it differently.
            if (y >= 0 && y < static_cast<int>(had.yarns.size()))
                PaintYarn(d, side, i, 1, DraftYarnIndex(d, had.yarns[static_cast<size_t>(y)]),
                          DraftYarnColour(had, y));
        }
    }
    return Apply(std::move(d), tr("New Draft"));
}

bool DraftEditorWindow::PrintDraft()
{
    const std::shared_ptr<const Draft> d = Current();
    // The lambda shares ownership of the draft, so the sheet is laid out from the draft as it was
    // when the command was chosen. Nothing is laid out if Begin fails.
    PrintSheet(m_frame.Ask(), tr("Draft"),
               [d](PrinterSurface& s) { return s.Begin() && LayOutDraft(s, *d); });
    return true;
}

bool DraftEditorWindow::SaveDraftPdf()
{
    FileDialogSettings settings;
    settings.title = tr("Save Draft As PDF");
    settings.filters = QStringList{tr("PDF Files (*.pdf)")};
    settings.startFolder = StartFolder(FileKind::Pdf);
    QString path = m_frame.Ask().SaveFileName(settings);
    if (path.isEmpty())
        return false;
    RememberFolder(FileKind::Pdf, path);
    // The ending is added before MayReplaceFile is asked, so the question concerns the file really
    // to be written: "scarf" becomes "scarf.pdf", while "scarf.PDF" stays as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!m_frame.MayReplaceFile(path))
        return false;
    const std::shared_ptr<const Draft> d = Current();
    // The file is announced only once it has been written; on failure the command ends here with
    // false.
    if (!WriteSheetPdf(m_frame.Ask(), path, tr("Draft"),
                       [d](PrinterSurface& s) { return s.Begin() && LayOutDraft(s, *d); }))
        return false;
    m_frame.ShowFileWritten(path);
    return true;
}

} // namespace carvolin
