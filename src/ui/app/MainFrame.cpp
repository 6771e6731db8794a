#include "MainFrame.h"

#include "app/InstructionsWindow.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/AppState.h"
#include "design/ConstructionPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"
#include "planner/PlannerPage.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace carvolin {

MainFrame::MainFrame(AppState& state, Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/carvolin.svg")));
    BuildMenu();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setBackgroundRole(QPalette::Dark); // the workspace colour behind the pages
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    m_shield = new QWidget(m_client);
    m_shield->setObjectName(QStringLiteral("Shield"));
    m_shield->setAutoFillBackground(true);
    m_shield->setGeometry(TwipsRect(0, 0, PageWidth, PageHeight));
    Startup();
}

MainFrame::~MainFrame()
{
    if (m_instructions)
        delete m_instructions.data();
}

InstructionsWindow* MainFrame::Instructions() const
{
    return m_instructions.data();
}

void MainFrame::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    m_fileMenu = file;
    // the recent designs sit between these two, filled by RefreshRecentMenu
    QAction* plan = file->addAction(QStringLiteral("&Plan From Finished Size..."));
    plan->setObjectName(QStringLiteral("MnuFilePlan"));
    connect(plan, &QAction::triggered, this, [this] { Planner()->Open(); });
    m_recentStart = file->addSeparator();
    m_recentEnd = file->addSeparator();
    QAction* end = file->addAction(QStringLiteral("&End"));
    end->setObjectName(QStringLiteral("MnuFileEnd"));
    connect(end, &QAction::triggered, this, &QWidget::close);
    RefreshRecentMenu();

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MnuEdit"));
    m_undo = edit->addAction(QStringLiteral("&Undo"));
    m_undo->setObjectName(QStringLiteral("MnuEditUndo"));
    m_undo->setShortcut(QKeySequence::Undo);
    connect(m_undo, &QAction::triggered, this, &MainFrame::UndoDesign);
    m_redo = edit->addAction(QStringLiteral("&Redo"));
    m_redo->setObjectName(QStringLiteral("MnuEditRedo"));
    m_redo->setShortcut(QKeySequence::Redo);
    connect(m_redo, &QAction::triggered, this, &MainFrame::RedoDesign);
    UpdateEditActions();
    QAction* save = menuBar()->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("MnuSave"));
    connect(save, &QAction::triggered, this, [this] { SaveFabricData(); });
    QAction* instructions = menuBar()->addAction(QStringLiteral("&Instructions"));
    instructions->setObjectName(QStringLiteral("MnuInstructions"));
    connect(instructions, &QAction::triggered, this, &MainFrame::ShowInstructions);
}

void MainFrame::Startup()
{
    // The yarn bank page is created first: finding the database fills its
    // supplier pick list.
    m_yarnBank = new YarnBankPage(*this, m_client);
    LocateYarnDatabase();

    const QSize frameSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CenterOnScreen(screen->availableGeometry().size(), frameSize));
    resize(frameSize);

    m_yarnBank->SetLeft(HiddenLeft);
    m_yarnBank->HideSupplierLabel();
    m_main1 = new MainMenuPage(*this, m_client);
    m_main1->SetLeft(0);
    m_filling = new WeftPage(*this, m_client);
    m_filling->SetLeft(HiddenLeft);
    m_warp = new WarpPage(*this, m_client);
    m_warp->SetLeft(HiddenLeft);
    m_construct = new ConstructionPage(*this, m_client);
    m_construct->SetLeft(HiddenLeft);
    m_supplier = new SupplierPage(*this, m_client);
    m_supplier->SetLeft(HiddenLeft);
    m_converter = new ConverterPage(*this, m_client);
    m_converter->SetLeft(HiddenLeft);
    m_materialBill = new MaterialBillPage(*this, m_client);
    m_materialBill->SetLeft(HiddenLeft);
    m_planner = new PlannerPage(*this, m_client);
    m_planner->SetLeft(HiddenLeft);

    m_shield->setFixedHeight(0);
    m_shield->hide();
    setWindowTitle(AppTitle());
}

QList<Page*> MainFrame::Pages() const
{
    return {m_yarnBank, m_main1, m_filling, m_warp, m_construct, m_supplier, m_converter, m_materialBill, m_planner};
}

void MainFrame::ShowPage(Page* page)
{
    page->SetLeft(0);
    page->raise();
    page->Opened();
}

void MainFrame::HidePage(Page* page)
{
    page->SetLeft(HiddenLeft);
}

void MainFrame::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString MainFrame::Caption() const
{
    return windowTitle();
}

QList<Page*> MainFrame::DesignPages() const
{
    return {m_construct, m_filling, m_warp, m_materialBill};
}

DesignSnapshot MainFrame::Snapshot() const
{
    DesignSnapshot s;
    s.Design = m_state.Design;
    s.WeftGrid = m_state.WeftGrid.Contents();
    s.WarpGrid = m_state.WarpGrid.Contents();
    s.MaterialGrid = m_state.MaterialGrid.Contents();
    s.MaterialRowCount = m_state.MaterialRowCount;
    for (Page* page : DesignPages())
        for (const QLineEdit* box : page->findChildren<QLineEdit*>())
            if (box->objectName().startsWith(QStringLiteral("Text")))
                s.Boxes.insert(page->objectName() + u'.' + box->objectName(), box->text());
    return s;
}

void MainFrame::Restore(const DesignSnapshot& s)
{
    m_state.Design = s.Design;
    m_state.WeftGrid.Restore(s.WeftGrid);
    m_state.WarpGrid.Restore(s.WarpGrid);
    m_state.MaterialGrid.Restore(s.MaterialGrid);
    m_state.MaterialRowCount = s.MaterialRowCount;
    for (Page* page : DesignPages()) {
        const QString prefix = page->objectName() + u'.';
        for (auto it = s.Boxes.constBegin(); it != s.Boxes.constEnd(); ++it)
            if (it.key().startsWith(prefix))
                page->SetBox(it.key().mid(prefix.size()), it.value());
    }
}

void MainFrame::RecordChange(DesignSnapshot before)
{
    // what the file keeps is the design record: only a change to it is a step
    if (before.Design != m_state.Design)
        m_state.History.Record(std::move(before));
    UpdateEditActions();
}

void MainFrame::UndoDesign()
{
    if (!m_state.History.CanUndo())
        return;
    Restore(m_state.History.Undo(Snapshot()));
    UpdateEditActions();
}

void MainFrame::RedoDesign()
{
    if (!m_state.History.CanRedo())
        return;
    Restore(m_state.History.Redo(Snapshot()));
    UpdateEditActions();
}

void MainFrame::UpdateEditActions()
{
    if (m_undo)
        m_undo->setEnabled(m_state.History.CanUndo());
    if (m_redo)
        m_redo->setEnabled(m_state.History.CanRedo());
}

void MainFrame::RefreshRecentMenu()
{
    for (QAction* a : m_recentActions) {
        m_fileMenu->removeAction(a);
        a->setObjectName(QString()); // no longer one of the list while it waits to go
        a->deleteLater();            // it may be the action being handled
    }
    m_recentActions.clear();
    const QStringList& paths = m_recent.Paths();
    const QFontMetrics metrics(m_fileMenu->font());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                                 metrics.averageCharWidth() * 60);
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(u'&', QStringLiteral("&&"))),
            m_fileMenu);
        action->setObjectName(QStringLiteral("MnuRecent%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { ReadRecentDesign(path); });
        m_fileMenu->insertAction(m_recentEnd, action);
        m_recentActions.append(action);
    }
    m_recentStart->setVisible(!paths.isEmpty());
}

bool MainFrame::MakeNewFabric()
{
    if (!MayReplaceDesign())
        return false;
    SetCaption(QStringLiteral("Enter Basic Construction Of Fabric"));
    ShowPage(m_construct);
    for (Page* page : Pages())
        if (page != m_construct)
            HidePage(page);
    {
        const DesignChange change(*this);
        ResetDesign(m_state);
    }
    m_state.History.MarkSaved(); // a new design has nothing to lose yet
    return true;
}

bool MainFrame::MayReplaceDesign()
{
    if (!m_state.HasUnsavedChanges())
        return true;
    switch (m_dialogs.Message(QStringLiteral("Save Changes To This Fabric?"), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return SaveDesign() == SaveOutcome::Saved; // a cancelled or failed save keeps the design
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool MainFrame::AskToQuit()
{
    const MessageAnswer answer = m_dialogs.Message(QStringLiteral("Do You Want To Save Fabric Construction ?"),
                                                   MessageButtons::YesNo, QStringLiteral("Save Data ?"));
    if (answer == MessageAnswer::Yes && !SaveFabricData())
        return false; // the file could not be written: keep the design open
    return true;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    if (!AskToQuit()) {
        event->ignore();
        return;
    }
    m_ended = true;
    if (m_instructions)
        m_instructions->close();
    event->accept();
    emit ProgramEnded();
}

} // namespace carvolin
