// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaterialBillPage.h"

#include "app/GridView.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "design/DesignStyle.h"
#include "file/FileFolders.h"
#include "materials/MaterialBill.h"
#include "print/DraftPrint.h"
#include "print/PrintoutLayout.h"
#include "session/AppState.h"
#include "stash/StashPrint.h"
#include "stash/StashWindow.h"
#include "widgets/PrinterSurface.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace carvolin {

MaterialBillPage::MaterialBillPage(PageHost& host, QWidget* parent)
    : Page(QStringLiteral("MaterialBill"), host, parent)
{
    SetOwnCaption(tr("Bill Of Material Form - Make Selection To Proceed"));
    setAccessibleName(tr("List Of Materials"));
    m_grid = new GridView(State().MaterialGrid, this);
    m_grid->setObjectName(QStringLiteral("Grid3"));
    m_grid->setAccessibleName(tr("List Of Materials"));
    m_grid->setGeometry(TwipsRect(360, 240, 9135, 3375));

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QLineEdit* yards =
        AddTextBox(this, QStringLiteral("Text1"), 5040, 4080, 1215, 285,
                   AddLabel(this, QStringLiteral("Label1"), tr("Yards Woven:"), 3720, 4080, 1215, 255));
    // the construction sets these and the weights are worked from the
    // design, so the sheet prints what the weights were worked from
    QList<QLineEdit*> shown;
    shown << AddTextBox(
        this, QStringLiteral("Text2"), 5040, 4560, 1216, 285,
        AddLabel(this, QStringLiteral("Label2"), tr("Reed Width:"), 3240, 4560, 1695, 255, right));
    shown << AddTextBox(
        this, QStringLiteral("Text3"), 5040, 5040, 1215, 285,
        AddLabel(this, QStringLiteral("Label3"), tr("Weft Shots / Inch:"), 3120, 5040, 1815, 255, right));
    shown << AddTextBox(
        this, QStringLiteral("Text4"), 5040, 5520, 1215, 285,
        AddLabel(this, QStringLiteral("Label5"), tr("Warp Waste:"), 2760, 5520, 2175, 255, right));
    shown << AddTextBox(
        this, QStringLiteral("Text5"), 5040, 6000, 1215, 285,
        AddLabel(this, QStringLiteral("Label4"), tr("Weft Pattern Repeat:"), 2880, 6000, 2055, 255, right));
    // what the weaver winds and sleys, in the free room left of the boxes;
    // the labels end a blank's width before their boxes
    shown << AddTextBox(this, QStringLiteral("WarpToWind"), 2400, 4080, 600, 285,
                        AddLabel(this, QStringLiteral("WarpToWindLabel"), tr("Warp To Wind - Yards:"), 60,
                                 4080, 2220, 255, right));
    shown << AddTextBox(
        this, QStringLiteral("TotalEnds"), 2400, 4560, 600, 285,
        AddLabel(this, QStringLiteral("TotalEndsLabel"), tr("Total Ends:"), 60, 4560, 2220, 255, right));
    shown << AddTextBox(
        this, QStringLiteral("Sett"), 2400, 5040, 600, 285,
        AddLabel(this, QStringLiteral("SettLabel"), tr("Sett - Ends Per Inch:"), 60, 5040, 2220, 255, right));
    for (QLineEdit* box : shown)
        box->setReadOnly(true);
    QPushButton* calculate =
        AddButton(this, QStringLiteral("Command1"), tr("Calculate New Woven Length"), 6480, 3960, 1935, 495);
    QPushButton* print =
        AddButton(this, QStringLiteral("Command2"), tr("Print Specifications"), 7560, 5160, 1935, 735);
    QPushButton* pdf =
        AddButton(this, QStringLiteral("CommandPdf"), tr("Save As PDF"), 7560, 6000, 1935, 495);
    connect(calculate, &QPushButton::clicked, this, &MaterialBillPage::CalculateNewWovenLength);
    connect(print, &QPushButton::clicked, this, &MaterialBillPage::PrintSpecification);
    connect(pdf, &QPushButton::clicked, this, &MaterialBillPage::SaveSpecificationAsPdf);
    // in the free space between the calculate and print buttons, so no
    // control of the page moves
    QPushButton* csv =
        AddButton(this, QStringLiteral("CommandCsv"), tr("Export Materials…"), 7560, 4560, 1935, 495);
    connect(csv, &QPushButton::clicked, this, &MaterialBillPage::ExportAsked);
    // what became of the cloth, in the free space below the warp figures
    QPushButton* record =
        AddButton(this, QStringLiteral("CommandProjectRecord"), tr("Project Record…"), 360, 5640, 1935, 495);
    connect(record, &QPushButton::clicked, this, &MaterialBillPage::ProjectRecordAsked);

    // what to buy, in the strip at the page's foot under the other pages'
    // buttons, so that the list and every control of the page stay where
    // they are; as wide as the list, so that every column shows at once, and
    // tall enough for two yarns and the total
    m_stashGrid = new QTableWidget(this);
    m_stashGrid->setObjectName(QStringLiteral("StashGrid"));
    m_stashGrid->setAccessibleName(tr("Yarn To Buy"));
    m_stashGrid->setGeometry(TwipsRect(360, 7965, 9135, 990));
    m_stashGrid->verticalHeader()->hide();
    m_stashGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the arrows move in the list; Tab goes on to the buttons, as in the other grids
    m_stashGrid->setTabKeyNavigation(false);
    // every column in view: the yarns' names give up room first, also when
    // a scroll bar comes and narrows the list, and show whole in their tips
    LetFirstColumnGiveWay(*m_stashGrid, 60);
    m_stashTotal = new QTableView(m_stashGrid);
    m_stashTotal->setObjectName(QStringLiteral("StashTotal"));
    m_stashTotal->setAccessibleName(tr("Total To Buy"));
    m_stashTotal->setModel(m_stashGrid->model());
    m_stashTotal->setFocusPolicy(Qt::NoFocus);
    m_stashTotal->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_stashTotal->horizontalHeader()->hide();
    m_stashTotal->verticalHeader()->hide();
    m_stashTotal->setFrameShape(QFrame::NoFrame);
    m_stashTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stashTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stashTotal->hide();
    connect(m_stashGrid->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_stashTotal->horizontalScrollBar(), &QScrollBar::setValue);
    // in the free column right of the other pages' buttons, under the
    // Safety Margin they buy by and over the list they act on
    QPushButton* shopping =
        AddButton(this, QStringLiteral("CommandShopping"), tr("Shopping List…"), 8400, 7170, 1560, 360);
    QPushButton* take =
        AddButton(this, QStringLiteral("CommandTake"), tr("Take From Stash"), 8400, 7575, 1560, 360);
    connect(shopping, &QPushButton::clicked, this, &MaterialBillPage::ShoppingListAsked);
    connect(take, &QPushButton::clicked, this, &MaterialBillPage::TakeFromStashAsked);
    // what to buy follows the design through every change, undo and redo
    // included; a change comes in several steps, so the list is made once
    // they are over
    connect(&State().Changes, &DesignNotifier::DesignChanged, this, [this] {
        if (m_stashQueued)
            return;
        m_stashQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_stashQueued = false;
            ShowStashNeeds();
        });
    });
    // a share more than the cloth needs, bought against a short cone or a
    // thread that breaks; remembered, none until the weaver sets one
    QLabel* marginLabel =
        AddLabel(this, QStringLiteral("SafetyMarginLabel"), tr("Safety Margin:"), 8400, 6540, 1560, 255);
    m_margin = new QSpinBox(this);
    m_margin->setObjectName(QStringLiteral("SafetyMargin"));
    m_margin->setAccessibleName(tr("Safety Margin"));
    m_margin->setRange(0, MostSafetyMargin);
    m_margin->setSuffix(QStringLiteral(" %"));
    m_margin->setSpecialValueText(tr("None"));
    m_margin->setGeometry(TwipsRect(8400, 6795, 1095, 315));
    m_margin->setValue(RememberedSafetyMargin());
    m_margin->setToolTip(tr("Added to what each yarn needs before the yarn to buy is rounded up to "
                            "whole put-ups"));
    marginLabel->setBuddy(m_margin);
    connect(m_margin, &QSpinBox::valueChanged, this, [this](int percent) {
        RememberSafetyMargin(percent);
        ShowStashNeeds();
        emit SafetyMarginChanged();
    });

    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1560, 6720, 6735, 1215);
    frame1->setAccessibleName(tr("Other Pages"));
    FillPanel(frame1, 0x808000u); // teal
    QPushButton* weft = AddButton(frame1, QStringLiteral("Command3"), tr("Weft"), 960, 360, 1215, 615);
    QPushButton* warp = AddButton(frame1, QStringLiteral("Command4"), tr("Warp"), 2760, 360, 1215, 615);
    QPushButton* main = AddButton(frame1, QStringLiteral("Command5"), tr(" Main"), 4680, 360, 1215, 615);
    // labels and buttons in the bold 8.25-point dialog font of the design pages
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        UseDialogFont(l);
        FitOnOneLine(l);
    }
    for (QPushButton* b : {calculate, print, pdf, csv, record, weft, warp, main, shopping, take})
        UseDialogFont(b);
    SetAltKey(calculate, 'C');
    SetAltKey(print, 'P');
    SetAltKey(pdf, 'D');
    SetAltKey(weft, 'W');
    SetAltKey(warp, 'A');
    SetAltKey(main, 'M');
    SetAltKey(csv, 'X');
    SetAltKey(shopping, 'L');
    SetAltKey(take, 'K');
    SetAltKey(record, 'J');
    PressOnEnter(yards, calculate);
    // the usual print key prints the sheet where there is one to print
    auto* printKey = new QShortcut(QKeySequence::Print, print);
    printKey->setContext(Qt::WindowShortcut);
    connect(printKey, &QShortcut::activated, print, &QPushButton::click);
    print->setToolTip(tr("Print Specifications (Alt+P, %1)")
                          .arg(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)));

    connect(weft, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::Weft);
    });
    SetBoxKind(QStringLiteral("Text1"), NumberKind::Length);
    SetBoxKind(QStringLiteral("Text2"), NumberKind::Width);
    SetBoxKind(QStringLiteral("Text3"), NumberKind::Picks);
    SetBoxKind(QStringLiteral("Text4"), NumberKind::Measure);
    SetBoxKind(QStringLiteral("Text5"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("WarpToWind"), NumberKind::Length);
    SetBoxKind(QStringLiteral("TotalEnds"), NumberKind::Ends);
    SetBoxKind(QStringLiteral("Sett"), NumberKind::Sett);
    SetBoxQuantity(QStringLiteral("Text1"), Quantity::Length);
    SetBoxQuantity(QStringLiteral("Text2"), Quantity::Width);
    SetBoxQuantity(QStringLiteral("Text3"), Quantity::PerWidth);
    SetBoxQuantity(QStringLiteral("Text4"), Quantity::Width);
    ShowUnits();
    ShowDesign();
    connect(&State().Changes, &DesignNotifier::DesignChanged, this, &MaterialBillPage::ShowDesign);
    connect(warp, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::Warp);
    });
    connect(main, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
}

void MaterialBillPage::ShowUnits()
{
    const UnitSystem u = State().Units;
    const bool metric = u == UnitSystem::Metric;
    FitOnOneLine(Recaption(QStringLiteral("Label1"), tr("%1 Woven:").arg(LengthWord(u))));
    FitOnOneLine(Recaption(QStringLiteral("Label2"), metric ? tr("Reed Width - cm:") : tr("Reed Width:")));
    FitOnOneLine(
        Recaption(QStringLiteral("Label3"), metric ? tr("Weft Shots / cm:") : tr("Weft Shots / Inch:")));
    FitOnOneLine(Recaption(QStringLiteral("Label5"), metric ? tr("Warp Waste - cm:") : tr("Warp Waste:")));
    FitOnOneLine(Recaption(QStringLiteral("WarpToWindLabel"), tr("Warp To Wind - %1:").arg(LengthWord(u))));
    FitOnOneLine(Recaption(QStringLiteral("SettLabel"), u == UnitSystem::Metric
                                                            ? tr("Sett - Ends Per cm:")
                                                            : tr("Sett - Ends Per Inch:")));
}

void MaterialBillPage::ShowDesign()
{
    const MaterialBoxTexts boxes = MaterialBoxesOf(State());
    SetBox(QStringLiteral("Text1"), boxes.Text1);
    SetBox(QStringLiteral("Text2"), boxes.Text2);
    SetBox(QStringLiteral("Text3"), boxes.Text3);
    SetBox(QStringLiteral("Text4"), boxes.Text4);
    SetBox(QStringLiteral("Text5"), boxes.Text5);
    SetBox(QStringLiteral("WarpToWind"), boxes.warp.toWind);
    SetBox(QStringLiteral("TotalEnds"), boxes.warp.totalEnds);
    SetBox(QStringLiteral("Sett"), boxes.warp.sett);
}

void MaterialBillPage::CalculateNewWovenLength()
{
    if (!ReadNumberBoxes({QStringLiteral("Text1")}))
        return;
    if (const Refusal refused =
            WovenLengthRefused(State().Design, Box(QStringLiteral("Text1")), State().Units)) {
        Ask().Message(*refused);
        findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
        return;
    }
    // a box still showing the design's own length (in metres, say, rounded
    // as the box rounds them) is worked at that length exactly: opening the
    // list or calculating again is no change of the design
    const QString stored = PlainText(State().Design.WarpLength);
    const QString length = ShownBox(QStringLiteral("Text1")) == ShownFor(QStringLiteral("Text1"), stored)
                               ? stored
                               : Box(QStringLiteral("Text1"));
    {
        // the length typed is only a wish until it is calculated: Undo
        // brings the box back with the length the list was made for
        const DesignChange change(Host());
        CalculateWovenLength(State(), length);
    }
    // the length typed shows as the design now holds it, also when it was
    // the length already worked out
    ShowDesign();
    ShowStashNeeds();
}

void MaterialBillPage::Opened()
{
    {
        // the margin as last chosen, which another run may have changed
        const QSignalBlocker quiet(m_margin);
        m_margin->setValue(RememberedSafetyMargin());
    }
    ShowStashNeeds();
}

void MaterialBillPage::ShowStashNeeds()
{
    ShowSheet(*m_stashGrid, NeedsSheet(StashNeedsOf(State())));
    // tight rows, so that two yarns and the total fit the strip
    const int rowHeight = m_stashGrid->fontMetrics().height() + 2;
    m_stashGrid->horizontalHeader()->setFixedHeight(rowHeight + 2);
    for (int r = 0; r < m_stashGrid->rowCount(); ++r)
        m_stashGrid->setRowHeight(r, rowHeight);
    for (int r = 0; r < m_stashGrid->rowCount(); ++r)
        if (QTableWidgetItem* name = m_stashGrid->item(r, 0))
            name->setToolTip(name->text());
    ShowStashTotal();
}

void MaterialBillPage::ShowStashTotal()
{
    const int rows = m_stashGrid->rowCount();
    QCoreApplication::sendPostedEvents(m_stashGrid, QEvent::LayoutRequest);
    const QRect view = m_stashGrid->viewport()->geometry();
    int height = 0;
    for (int r = 0; r < rows; ++r)
        height += m_stashGrid->rowHeight(r);
    if (rows < 2 || height <= view.height()) {
        m_stashTotal->hide();
        return;
    }
    const int last = rows - 1;
    for (int r = 0; r < rows; ++r)
        m_stashTotal->setRowHidden(r, r != last);
    m_stashTotal->setRowHeight(last, m_stashGrid->rowHeight(last));
    for (int c = 0; c < m_stashGrid->columnCount(); ++c)
        m_stashTotal->setColumnWidth(c, m_stashGrid->columnWidth(c));
    const int rowHeight = m_stashGrid->rowHeight(last);
    m_stashTotal->setGeometry(view.left(), view.bottom() + 1 - rowHeight, view.width(), rowHeight);
    m_stashTotal->horizontalScrollBar()->setValue(m_stashGrid->horizontalScrollBar()->value());
    m_stashTotal->show();
    m_stashTotal->raise();
}

bool MaterialBillPage::LayOutSheet(PrinterSurface& surface)
{
    ClothPage cloth;
    cloth.design = &State().Design;
    cloth.weave = Host().ClothWeave();
    cloth.draft = State().WovenDraft;
    cloth.plan = State().DesignPlan;
    if (!State().DatabasePath.isEmpty()) {
        std::map<int64_t, QColor> swatches;
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        // without the swatches the colours are guessed from their names
        ReadSwatches(db, &swatches, nullptr);
        cloth.colours = YarnColours(std::move(swatches));
    }
    return surface.Begin() &&
           carvolin::PrintSpecification(
               surface, SheetHead(State(), QDate::currentDate()), State().MaterialGrid,
               State().MaterialRowCount, &cloth, [this](PrintSurface& s) {
                   if (!PrintStashLines(s, NeedsSheet(StashNeedsOf(State())), QDate::currentDate()))
                       return false;
                   // a design woven from a draft takes the draft to the loom on pages of its own
                   if (const std::shared_ptr<const Draft> draft = State().WovenDraft) {
                       s.BreakPage();
                       return PrintDraftPages(s, *draft);
                   }
                   return true;
               });
}

void MaterialBillPage::PrintSpecification()
{
    PrintSheet(Ask(), tr("Specification Sheet"), [this](PrinterSurface& s) { return LayOutSheet(s); });
}

void MaterialBillPage::SaveSpecificationAsPdf()
{
    FileDialogSettings settings;
    settings.title = tr("Save Specifications As PDF");
    settings.filters = QStringList{tr("PDF Files (*.pdf)")};
    settings.startFolder = StartFolder(FileKind::Pdf);
    QString path = Ask().SaveFileName(settings);
    if (path.isEmpty())
        return;
    RememberFolder(FileKind::Pdf, path);
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // the save dialog leaves the question of an existing file to the program
    if (QFileInfo::exists(path) &&
        Ask().Message(tr("%1 Already Exists.\r\nDo You Want To Replace It ?").arg(path),
                      MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return;
    if (WriteSheetPdf(Ask(), path, tr("Specification Sheet"),
                      [this](PrinterSurface& s) { return LayOutSheet(s); }))
        Host().ShowFileWritten(path);
}

} // namespace carvolin
