// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectRecordWindow.h"

#include "app/PageHost.h"
#include "common/Dialogs.h"
#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "file/FileFolders.h"
#include "materials/MaterialBill.h"
#include "planner/FinishedSizePlan.h"
#include "preview/ClothThreads.h"
#include "project/ProjectAverages.h"
#include "project/ProjectLink.h"
#include "project/ProjectSheet.h"
#include "project/ProjectStore.h"
#include "session/AppState.h"
#include "widgets/PrinterSurface.h"
#include "yarndb/YarnDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

namespace carvolin {

namespace {

// Edits one record of a woven project: its name, weave, dates, measurements, yarn weights, notes
// and photos. ShowRecord fills the boxes from m_record, ReadBoxes reads them into a copy, and a
// save that succeeds makes that copy the new m_record. Photos go straight to the database and need
// a stored record, so adding one may save first. The project sheet is laid out from the boxes as
// they stand, saved or not. The two functions at the end find the record of the design on hand, or
// make one, and keep to one window per stored record.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
// Used both for the list's icon size and for scaling the photos, so that the icons are shown at
// the size they were made.
constexpr int ThumbnailSide = 96;

// One row ties a date box on screen to its field in the record, so the same table serves to build
// the boxes, fill them and read them back.
struct DateBox {
    // The box's object name; its Today button has the same name with "Today" after it.
    const char16_t* name;
    const char* caption; // what messages call the box
    const char* label;   // the label beside it
    // Used as record.*member, which lets the loops reach the four dates without naming them.
    QDate ProjectRecord::*member;
};
// The captions are only marked for translation here and go through tr() where they are shown,
// because this table is set up before a translator can be installed. The loops over it count to 4,
// so another row needs those limits changed too.
const DateBox DateBoxes[] = {
    {u"PlannedOn", QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Planned"),
     QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Planned:"), &ProjectRecord::Planned},
    {u"WarpedOn", QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Warped"),
     QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Warped:"), &ProjectRecord::Warped},
    {u"OffLoomOn", QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Off The Loom"),
     QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Off The Loom:"), &ProjectRecord::OffLoom},
    {u"FinishedOn", QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Finished"),
     QT_TRANSLATE_NOOP("carvolin::ProjectRecordWindow", "Finished:"), &ProjectRecord::Finished},
};

// The yarn table's columns; Set Aside and Left are typed in.
enum YarnColumn { YarnName, YarnRoleColumn, Asked, SetAside, Left, Used, Difference, YarnColumnsShown };

// Table items can be edited unless told otherwise, so the flag is taken away here for the others.
// The item has no owner until setItem gives it to a table.
QTableWidgetItem* Cell(const QString& text, bool editable = false)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A cell of figures ("10 %", "+0.25"), as the weaver's locale writes them;
// an editable one is read back through PointFigureText.
QTableWidgetItem* FigureCell(const QString& text, bool editable = false)
{
    return Cell(LocalFiguresIn(text), editable);
}

// The bill gives its weights as text, so they are read back into figures here, with the blanks
// around them cut off first.
Measure BillPounds(const QString& billText)
{
    return StrictNumber(billText.trimmed());
}

// A new record of the design on hand: its plan and its yarns with what the bill asks.
ProjectRecord NewRecord(PageHost& frame, const QString& key)
{
    // The record is only filled in here; nothing reaches the database until its window saves it.
    AppState& state = frame.State();
    const FabricDesign& d = state.Design;
    ProjectRecord r;
    r.DesignKey = key;
    r.DesignPath = frame.DesignPath();
    // Cuts off the last ending alone: a design file "scarf.v2.abc" gives the name "scarf.v2".
    r.Name = QFileInfo(frame.DesignPath()).completeBaseName();
    r.Planned = QDate::currentDate();
    // A design with its own draft takes the weave from that draft, since the weave chosen in the
    // frame is not what is woven then.
    r.Weave = state.WovenDraft ? DraftWeave(*state.WovenDraft) : WeaveName(frame.ClothWeave());
    const PlanTexts plan = LoadPlan();
    // The planner's figures count only when this design came from them. Otherwise, or when they
    // give no plan, the plan is worked out from the design's construction.
    const std::optional<ProjectPlan> planned =
        DesignCameFromPlan(d, plan) ? PlanFromPlanner(plan) : std::nullopt;
    r.Plan = planned ? *planned : PlanFromConstruction(d);
    QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
    // The design counts its yarns from 1, so the loop includes the last number. Warp yarns go in
    // before weft yarns, and the table shows them in that order.
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        const WarpYarnEntry& e = d.Warp(i);
        ProjectYarn y;
        y.Role = YarnRole::Warp;
        y.YarnId = e.YarnId;
        y.Description = e.Description.Text().trimmed();
        y.Color = e.Color.Text().trimmed();
        y.Threads = e.Shots;
        y.Fibre = StoredYarnFibre(db, e.YarnId);
        // Asked for in imperial units whatever units the program shows, because the record keeps
        // pounds; ShowYarns turns them into the units on screen.
        y.AskedPounds = BillPounds(WarpWeightForLength(e, d.WarpLength, UnitSystem::Imperial));
        r.Yarns.push_back(y);
    }
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        const WeftYarnEntry& e = d.Weft(i);
        ProjectYarn y;
        y.Role = YarnRole::Weft;
        y.YarnId = e.YarnId;
        y.Description = e.Description.Text().trimmed();
        y.Color = e.Color.Text().trimmed();
        y.Threads = e.Shots;
        y.Fibre = StoredYarnFibre(db, e.YarnId);
        // The weft's weight is worked out for the warp length too, so both bills are for the same
        // length.
        y.AskedPounds = BillPounds(WeftWeightForLength(e, d.WarpLength, UnitSystem::Imperial));
        r.Yarns.push_back(y);
    }
    return r;
}

} // namespace

// Being a child of the frame's window lets OpenStoredProject find it among the children, while the
// Qt::Window flag still makes it a window of its own. The boxes are all made before ShowRecord and
// ReadPhotos fill them.
ProjectRecordWindow::ProjectRecordWindow(PageHost& frame, const ProjectRecord& record)
    : QWidget(frame.Window(), Qt::Window), m_frame(frame), m_record(record)
{
    setObjectName(QStringLiteral("ProjectRecordWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Project Record - %1").arg(record.Name));
    const UnitSystem units = frame.State().Units;

    auto* layout = new QGridLayout(this);
    // the cloth: name, weave, dates
    auto* cloth = new QGroupBox(tr("The Cloth"), this);
    auto* clothForm = new QFormLayout(cloth);
    m_name = new QLineEdit(cloth);
    m_name->setObjectName(QStringLiteral("ProjectName"));
    clothForm->addRow(tr("&Name:"), m_name);
    m_weave = new QComboBox(cloth);
    m_weave->setObjectName(QStringLiteral("Weave"));
    // A weave that is not in the list can be typed; ReadBoxes then stores the typed words instead
    // of an item's data.
    m_weave->setEditable(true);
    // each item's data is the weave as the record keeps it, whatever the item shows
    for (Weave w : AllWeaves())
        m_weave->addItem(WeaveCaption(w), WeaveName(w));
    clothForm->addRow(tr("&Weave:"), m_weave);
    for (int i = 0; i < 4; ++i) {
        m_dates[i] = new QLineEdit(cloth);
        m_dates[i]->setObjectName(QString::fromUtf16(DateBoxes[i].name));
        //: how a date is typed in the box: year, month, day in digits
        m_dates[i]->setPlaceholderText(tr("yyyy-mm-dd"));
        auto* today = new QPushButton(tr("Today"), cloth);
        today->setObjectName(QString::fromUtf16(DateBoxes[i].name) + QStringLiteral("Today"));
        //: the name a screen reader gives the Today button beside a date box
        today->setAccessibleName(tr("Today: %1").arg(tr(DateBoxes[i].caption)));
        // The handler copies this pointer, so each button keeps its own box after the loop has
        // moved on.
        QLineEdit* box = m_dates[i];
        connect(today, &QPushButton::clicked, this,
                [box] { box->setText(QDate::currentDate().toString(DateFormat)); });
        auto* row = new QHBoxLayout;
        row->addWidget(m_dates[i]);
        row->addWidget(today);
        clothForm->addRow(tr(DateBoxes[i].label), row);
        // A form layout makes a widget the buddy of its label, but not a row that is itself a
        // layout. Setting it here ties the label to the date box for shortcuts and screen readers.
        if (auto* label = qobject_cast<QLabel*>(clothForm->labelForField(row)))
            label->setBuddy(m_dates[i]);
    }
    layout->addWidget(cloth, 0, 0);

    auto* planBox = new QGroupBox(tr("The Plan"), this);
    auto* planLayout = new QVBoxLayout(planBox);
    m_plan = new QLabel(planBox);
    m_plan->setObjectName(QStringLiteral("PlanFigures"));
    m_plan->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_plan->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    planLayout->addWidget(m_plan);
    layout->addWidget(planBox, 0, 1);

    // what was measured, stage by stage
    auto* measured = new QGroupBox(tr("Measured"), this);
    auto* measuredForm = new QFormLayout(measured);
    // The boxes are kept in the order this list gives them, and ShowRecord, ShowRealFigures and
    // ReadBoxes pair the two by index, so that order must hold.
    for (const MeasurementBoxShown& b : MeasurementBoxesShown(units)) {
        auto* box = new QLineEdit(measured);
        // ReadBoxes finds the box to put the cursor in by this name when a measurement is refused.
        box->setObjectName(b.name);
        //: a measurement box's label: its caption and a colon
        measuredForm->addRow(tr("%1:").arg(b.caption), box);
        // This fires when the program fills the box as well as when the weaver types; m_filling
        // holds it off in the first case.
        connect(box, &QLineEdit::textChanged, this, &ProjectRecordWindow::ShowRealFigures);
        m_measured.push_back(box);
    }
    layout->addWidget(measured, 1, 0);

    auto* realBox = new QGroupBox(tr("What Really Happened"), this);
    auto* realLayout = new QVBoxLayout(realBox);
    m_figures = new QTableWidget(4, 4, realBox);
    m_figures->setObjectName(QStringLiteral("RealFigures"));
    m_figures->setAccessibleName(tr("What Really Happened"));
    m_figures->setHorizontalHeaderLabels({tr("Loss"), tr("Planned"), tr("Real"), tr("Difference")});
    m_figures->verticalHeader()->hide();
    m_figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // arrows move in a table; Tab goes on to the next box, as in every grid of the program
    m_figures->setTabKeyNavigation(false);
    m_figures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    realLayout->addWidget(m_figures);
    layout->addWidget(realBox, 1, 1);

    auto* yarnBox = new QGroupBox(tr("Yarns - %1").arg(WeightWord(units)), this);
    auto* yarnLayout = new QVBoxLayout(yarnBox);
    // Starts without rows; ShowYarns sets one for each yarn of the record.
    m_yarns = new QTableWidget(0, YarnColumnsShown, yarnBox);
    m_yarns->setObjectName(QStringLiteral("Yarns"));
    m_yarns->setTabKeyNavigation(false);
    m_yarns->setAccessibleName(tr("Yarns"));
    m_yarns->setHorizontalHeaderLabels({tr("Yarn"), tr("In"), tr("Bill Asked"), tr("Set Aside"), tr("Left"),
                                        tr("Used"), tr("Used - Asked")});
    m_yarns->verticalHeader()->hide();
    m_yarns->horizontalHeader()->setSectionResizeMode(YarnName, QHeaderView::Stretch);
    m_yarns->setToolTip(tr("Type what you set aside for the cloth (the bill's figure when blank) and "
                           "what was left after weaving"));
    yarnLayout->addWidget(m_yarns);
    layout->addWidget(yarnBox, 2, 0, 1, 2);

    auto* notesBox = new QGroupBox(tr("Notes"), this);
    auto* notesLayout = new QVBoxLayout(notesBox);
    m_notes = new QPlainTextEdit(notesBox);
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setTabChangesFocus(true);
    notesLayout->addWidget(m_notes);
    layout->addWidget(notesBox, 3, 0);

    auto* photoBox = new QGroupBox(tr("Photos"), this);
    auto* photoLayout = new QVBoxLayout(photoBox);
    m_photoList = new QListWidget(photoBox);
    m_photoList->setObjectName(QStringLiteral("Photos"));
    m_photoList->setAccessibleName(tr("Photos"));
    m_photoList->setViewMode(QListView::IconMode);
    m_photoList->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
    m_photoList->setMovement(QListView::Static);
    m_photoList->setToolTip(tr("Double-click a photo (or press Enter) to see it full size"));
    // The row in the list doubles as the index into m_photos, since ShowPhotos adds the items in
    // that order.
    connect(m_photoList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPhotoFullSize(m_photoList->row(item)); });
    photoLayout->addWidget(m_photoList);
    auto* photoButtons = new QHBoxLayout;
    auto* add = new QPushButton(tr("&Add Photo…"), photoBox);
    add->setObjectName(QStringLiteral("AddPhoto"));
    auto* remove = new QPushButton(tr("Remove Photo"), photoBox);
    remove->setObjectName(QStringLiteral("RemovePhoto"));
    // The lambda drops the signal's bool and calls AddPhoto without a path, which makes it ask for
    // a file.
    connect(add, &QPushButton::clicked, this, [this] { AddPhoto(); });
    connect(remove, &QPushButton::clicked, this, &ProjectRecordWindow::RemovePhoto);
    photoButtons->addWidget(add);
    photoButtons->addWidget(remove);
    photoLayout->addLayout(photoButtons);
    layout->addWidget(photoBox, 3, 1);

    auto* buttons = new QHBoxLayout;
    // Each pair holds an object name and a caption. The captions are only marked for translation
    // here; tr() looks them up in the loop.
    const std::pair<const char16_t*, const char*> captions[] = {
        {u"Save", QT_TR_NOOP("&Save")},
        {u"PrintSheet", QT_TR_NOOP("&Print Project Sheet…")},
        {u"SavePdf", QT_TR_NOOP("Save Sheet As P&DF…")},
        {u"Close", QT_TR_NOOP("&Close")},
    };
    for (const auto& [name, caption] : captions) {
        auto* button = new QPushButton(tr(caption), this);
        button->setObjectName(QString::fromUtf16(name));
        buttons->addWidget(button);
    }
    // The buttons are looked up by the names in the table above, so a name changed there must
    // change here too, or findChild gives null and the button does nothing.
    connect(findChild<QPushButton*>(QStringLiteral("Save")), &QPushButton::clicked, this, [this] { Save(); });
    connect(findChild<QPushButton*>(QStringLiteral("PrintSheet")), &QPushButton::clicked, this,
            &ProjectRecordWindow::PrintSheet);
    connect(findChild<QPushButton*>(QStringLiteral("SavePdf")), &QPushButton::clicked, this,
            [this] { SaveSheetAsPdf(); });
    connect(findChild<QPushButton*>(QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons, 4, 0, 1, 2);

    ShowRecord();
    ReadPhotos();
    resize(980, 860);
}

// Runs when the window opens and again after each successful save, when it writes back what was
// stored in the program's own form of dates and figures.
void ProjectRecordWindow::ShowRecord()
{
    // Setting the text of a measurement box sets off ShowRealFigures; without this flag it would
    // run for each box, with the later ones not yet filled.
    m_filling = true;
    const UnitSystem units = m_frame.State().Units;
    m_name->setText(m_record.Name);
    // The stored weave is looked for in the items' data, not in their captions. One that is not
    // found there is the weaver's own and is shown as text.
    if (const int item = m_weave->findData(m_record.Weave); item >= 0)
        m_weave->setCurrentIndex(item);
    else
        m_weave->setCurrentText(m_record.Weave);
    for (int i = 0; i < 4; ++i) {
        const QDate date = m_record.*DateBoxes[i].member;
        // A date that was never given is invalid and leaves the box blank; ReadBoxes turns a blank
        // box into an invalid date again.
        m_dates[i]->setText(date.isValid() ? date.toString(DateFormat) : QString());
    }
    const MeasurementTexts texts = ShowMeasurements(m_record.Measured, units);
    const std::vector<MeasurementBoxShown> boxes = MeasurementBoxesShown(units);
    for (size_t i = 0; i < boxes.size(); ++i)
        m_measured[i]->setText(LocalFigureText(texts.*boxes[i].text));
    m_notes->setPlainText(m_record.Notes);

    // the plan, without the figures it does not have
    QStringList plan;
    // The plan's lines part caption and figure with a tab, which a label shows better as a colon:
    // "caption", tab, "figure" becomes "caption: figure".
    for (const QString& line : ProjectPlanLines(m_record, units))
        plan << QString(line).replace(u'\t', QStringLiteral(": "));
    m_plan->setText(plan.join(u'\n'));
    m_plan->setAccessibleDescription(m_plan->text());
    // Has to be off before ShowRealFigures is called below, which returns at once while it is set.
    m_filling = false;
    ShowYarns();
    ShowRealFigures();
}

void ProjectRecordWindow::ShowRealFigures()
{
    if (m_filling)
        return;
    // The comparison works on a copy, so that typing does not touch m_record before a save.
    ProjectRecord shown = m_record;
    MeasurementTexts texts;
    const std::vector<MeasurementBoxShown> boxes = MeasurementBoxesShown(m_frame.State().Units);
    for (size_t i = 0; i < boxes.size(); ++i)
        texts.*boxes[i].text = PointFigureText(m_measured[i]->text());
    // while a box holds what cannot be right the figures wait for it
    const MeasurementReading reading =
        ReadMeasurements(texts, m_frame.State().Units, m_record.Plan.WidthInReed);
    // On a refusal the copy keeps the stored measurements, so the table compares those until the
    // boxes can be read again. No message appears here; ReadBoxes gives it on saving or printing.
    if (!reading.refusal)
        shown.Measured = reading.measured;
    const std::vector<FigureComparison> lines = CompareWithPlan(shown);
    for (int row = 0; row < int(lines.size()); ++row) {
        const FigureComparison& c = lines[size_t(row)];
        m_figures->setItem(row, 0, Cell(c.caption));
        m_figures->setItem(row, 1, FigureCell(PercentText(c.planned)));
        m_figures->setItem(row, 2, FigureCell(PercentText(c.real)));
        m_figures->setItem(row, 3, FigureCell(DifferenceText(c.Difference())));
    }
}

// Builds the rows from m_record alone, so weights typed but not yet saved would be replaced. Its
// one caller, ShowRecord, runs when the boxes are to be filled anew.
void ProjectRecordWindow::ShowYarns()
{
    const UnitSystem units = m_frame.State().Units;
    m_yarns->setRowCount(int(m_record.Yarns.size()));
    for (int row = 0; row < int(m_record.Yarns.size()); ++row) {
        const ProjectYarn& y = m_record.Yarns[size_t(row)];
        const QString name =
            y.Color.isEmpty() ? y.Description : y.Description + QStringLiteral(", ") + y.Color;
        m_yarns->setItem(row, YarnName, Cell(name));
        m_yarns->setItem(row, YarnRoleColumn, Cell(y.Role == YarnRole::Warp ? tr("Warp") : tr("Weft")));
        m_yarns->setItem(row, Asked, FigureCell(RecordWeight(y.AskedPounds, units)));
        m_yarns->setItem(row, SetAside, FigureCell(RecordWeight(y.SetAsidePounds, units), true));
        m_yarns->setItem(row, Left, FigureCell(RecordWeight(y.LeftPounds, units), true));
        const Measure used = y.UsedPounds();
        m_yarns->setItem(row, Used, FigureCell(RecordWeight(used, units)));
        // A yarn has a difference only when both weights are known; otherwise the cell stays
        // without a figure. With 1.5 pounds used and 1.25 asked it is 0.25. The cast gives both
        // sides of the choice the same type.
        const Measure difference = used && y.AskedPounds ? Measure(*used - *y.AskedPounds) : std::nullopt;
        QString differenceText = RecordWeight(difference, units);
        // The test is on the text, not the number, so a difference written as "0" gets no plus
        // sign, even if it is a little above zero.
        if (difference && !differenceText.startsWith(u'-') && differenceText != u"0")
            differenceText.prepend(u'+');
        m_yarns->setItem(row, Difference, FigureCell(differenceText));
    }
}

// Checks the boxes in the order name, dates, measurements, yarns and stops at the first that is
// refused, with a message and the cursor moved there. The caller's record is written only at the
// end, so a refusal leaves it as it was.
bool ProjectRecordWindow::ReadBoxes(ProjectRecord* record)
{
    const UnitSystem units = m_frame.State().Units;
    // Starting from m_record carries over what has no box here, such as the Id, the version and
    // the plan.
    ProjectRecord r = m_record;
    r.Name = m_name->text().trimmed();
    if (r.Name.isEmpty()) {
        m_frame.Ask().Message(tr("Please Give The Project A Name"));
        m_name->setFocus();
        return false;
    }
    // In an editable box the index can still point to an item after other words are typed over it.
    // The item's data is therefore taken only while the text is still the item's own.
    const int chosen = m_weave->currentIndex();
    r.Weave = chosen >= 0 && m_weave->itemText(chosen) == m_weave->currentText()
                  ? m_weave->itemData(chosen).toString()
                  : m_weave->currentText().trimmed();
    for (int i = 0; i < 4; ++i) {
        const QString text = m_dates[i]->text().trimmed();
        QDate date;
        if (!text.isEmpty()) {
            // Month and day need two digits and the day must exist: "2027-1-31" and "2027-02-30"
            // both give an invalid date.
            date = QDate::fromString(text, DateFormat);
            if (!date.isValid()) {
                m_frame.Ask().Message(tr("The Date %1 Must Be Written Like 2027-01-31 - \"%2\" Was "
                                         "Not Stored")
                                          .arg(tr(DateBoxes[i].caption), text));
                m_dates[i]->setFocus();
                return false;
            }
        }
        r.*DateBoxes[i].member = date;
    }
    MeasurementTexts texts;
    const std::vector<MeasurementBoxShown> boxes = MeasurementBoxesShown(units);
    for (size_t i = 0; i < boxes.size(); ++i)
        texts.*boxes[i].text = PointFigureText(m_measured[i]->text());
    const MeasurementReading reading = ReadMeasurements(texts, units, r.Plan.WidthInReed);
    if (reading.refusal) {
        m_frame.Ask().Message(reading.refusal->message);
        // The refusal names the box by the object name it was given when the form was built.
        if (auto* box = findChild<QLineEdit*>(reading.refusal->box))
            box->setFocus();
        return false;
    }
    r.Measured = reading.measured;
    // The cells can be read without a test for null because ShowYarns has put an item in both
    // columns for each yarn of m_record, from which r was copied.
    for (int row = 0; row < int(r.Yarns.size()); ++row) {
        const YarnWeightTexts weights{PointFigureText(m_yarns->item(row, SetAside)->text()),
                                      PointFigureText(m_yarns->item(row, Left)->text())};
        // The weights are written straight into the copy's yarn; a returned text means they were
        // refused and is itself the message.
        if (const std::optional<QString> refused = ReadYarnWeights(weights, units, &r.Yarns[size_t(row)])) {
            m_frame.Ask().Message(*refused);
            m_yarns->setCurrentCell(row, Left);
            m_yarns->setFocus();
            return false;
        }
    }
    r.Notes = m_notes->toPlainText();
    *record = r;
    return true;
}

// Returns true only when the record was written. On failure the boxes are left as typed, so that
// the weaver can try again.
bool ProjectRecordWindow::Save()
{
    ProjectRecord r;
    if (!ReadBoxes(&r))
        return false;
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    // The record is passed by address and becomes m_record below, along with whatever WriteProject
    // changed in it.
    const ProjectWriteResult result = WriteProject(db, &r);
    // These two outcomes come from changes made outside this window, so they get a message of
    // their own, apart from the failures of writing below.
    if (result.outcome == ProjectWriteResult::Outcome::ChangedElsewhere ||
        result.outcome == ProjectWriteResult::Outcome::Gone) {
        m_frame.Ask().Message(ProjectChangedElsewhereMessage(result));
        if (result.outcome == ProjectWriteResult::Outcome::Gone) {
            // the next save keeps the weaver's figures as a record of its own
            m_record.Id = 0;
            m_record.Version = 0;
        }
        return false;
    }
    if (!result) {
        m_frame.Ask().Message(
            tr("The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still "
               "In The Window")
                .arg(result.message));
        return false;
    }
    // From here on this is the stored state against which the next edits and the next save are
    // made.
    m_record = r;
    setWindowTitle(tr("Project Record - %1").arg(r.Name));
    ShowRecord();
    return true;
}

// The old photos are cleared first and ShowPhotos is called even after an error, so that the list
// and m_photos stay in step.
void ProjectRecordWindow::ReadPhotos()
{
    m_photos.clear();
    // A record without an Id is not in the database yet, so there are no photos to look for.
    if (m_record.Id > 0) {
        QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
        QString error;
        if (!ReadProjectPhotos(db, m_record.Id, &m_photos, &error))
            m_frame.Ask().Message(tr("The Photos Of This Project Cannot Be Read (%1)").arg(error));
    }
    ShowPhotos();
}

void ProjectRecordWindow::ShowPhotos()
{
    m_photoList->clear();
    int n = 0;
    for (const StoredPhoto& p : m_photos) {
        const QImage image = p.Image();
        // Scaled to fit the square with its shape kept: 4000 x 3000 becomes 96 x 72. The numbers
        // count from 1, while m_photos counts from 0.
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(
                image.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation))),
            tr("Photo %1").arg(++n));
        item->setToolTip(tr("%1 x %2 pixels").arg(p.Photo.Size.width()).arg(p.Photo.Size.height()));
        m_photoList->addItem(item);
    }
}

// A path given by the caller skips the dialog. The result is true only when the photo was stored
// and the list read again.
bool ProjectRecordWindow::AddPhoto(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        FileDialogSettings settings;
        settings.title = tr("Add A Photo Of The Cloth");
        settings.filters = {tr("Photos (*.jpg *.jpeg *.png)"), tr("All Files (*)")};
        settings.startFolder = StartFolder(FileKind::Picture);
        path = m_frame.Ask().OpenFileName(settings);
        if (path.isEmpty())
            return false;
        RememberFolder(FileKind::Picture, path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_frame.Ask().Message(tr("The File %1 Cannot Be Read (%2), So No Photo Was Added")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    QString refusal;
    // The photo is prepared before the record is saved, so a file that is refused does not cause a
    // new record to be stored.
    const std::optional<PreparedPhoto> photo = PreparePhoto(file.readAll(), path, &refusal);
    if (!photo) {
        m_frame.Ask().Message(refusal);
        return false;
    }
    // a photo belongs to a stored record
    if (m_record.Id == 0 && !Save())
        return false;
    // Save may just have replaced m_record, so its Id is read only now.
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    QString error;
    if (!AddProjectPhoto(db, m_record.Id, *photo, &error)) {
        m_frame.Ask().Message(tr("The Photo Could Not Be Kept In The Yarn Bank (%1)").arg(error));
        return false;
    }
    // Reading everything back, instead of adding to m_photos, brings in the Id the database holds
    // for the new photo, which RemovePhoto needs.
    ReadPhotos();
    return true;
}

void ProjectRecordWindow::RemovePhoto()
{
    const int row = m_photoList->currentRow();
    // The current row is -1 when no photo is chosen, and then nothing is asked.
    if (row < 0 || row >= int(m_photos.size()))
        return;
    if (m_frame.Ask().Message(tr("Remove Photo %1 From This Project?").arg(row + 1),
                              MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return;
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    QString error;
    if (!RemoveProjectPhoto(db, m_photos[size_t(row)].Id, &error))
        m_frame.Ask().Message(tr("The Photo Could Not Be Removed (%1)").arg(error));
    // Read again after a failure too, so the list shows what the database holds and not what was
    // hoped for.
    ReadPhotos();
}

// The photo opens in a window of its own, but as a child of this one, so it goes when the record's
// window goes. An index outside the list is ignored.
void ProjectRecordWindow::ShowPhotoFullSize(int index)
{
    if (index < 0 || index >= int(m_photos.size()))
        return;
    auto* window = new QScrollArea(this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("ProjectPhoto"));
    window->setWindowTitle(tr("%1 - Photo %2").arg(m_record.Name).arg(index + 1));
    auto* picture = new QLabel(window);
    picture->setPixmap(QPixmap::fromImage(m_photos[size_t(index)].Image()));
    picture->setAccessibleName(window->windowTitle());
    window->setWidget(picture);
    // The window takes the photo's size up to 1200 x 900 and 4 pixels more each way: 800 x 600
    // opens at 804 x 604, 4000 x 3000 at 1204 x 904 with the rest to scroll to.
    window->resize(picture->sizeHint().boundedTo(QSize(1200, 900)) + QSize(4, 4));
    window->show();
}

// Handed to the printing and PDF functions, which call it with the surface to draw on. It reads
// the boxes itself, so figures not yet saved appear on the sheet.
bool ProjectRecordWindow::LayOutSheet(PrinterSurface& surface)
{
    // the sheet shows the record as the window shows it, once it can be read
    ProjectRecord r = m_record;
    if (!ReadBoxes(&r))
        return false;
    // a sheet of lines and a photo reads best upright
    surface.SetLandscape(false);
    // Begin comes after the orientation is set, and when it fails nothing is laid out. The first
    // photo goes on the sheet, or a null image when there is none.
    return surface.Begin() &&
           LayOutProjectSheet(surface, r, m_photos.empty() ? QImage() : m_photos.front().Image(),
                              m_frame.State().Units);
}

// The boxes are read once before printing starts, so a refusal comes before anything else is
// asked. That reading is thrown away; LayOutSheet makes its own.
void ProjectRecordWindow::PrintSheet()
{
    ProjectRecord r;
    if (!ReadBoxes(&r))
        return;
    // The namespace is needed because the member function of the same name hides the free one
    // inside this class.
    carvolin::PrintSheet(m_frame.Ask(), tr("Project Sheet"),
                         [this](PrinterSurface& s) { return LayOutSheet(s); });
}

// A path given by the caller is used as it is: the dialog, the added ending and the question about
// replacing a file belong to the other case.
bool ProjectRecordWindow::SaveSheetAsPdf(const QString& given)
{
    ProjectRecord r;
    if (!ReadBoxes(&r))
        return false;
    QString path = given;
    if (path.isEmpty()) {
        FileDialogSettings settings;
        settings.title = tr("Save Project Sheet As PDF");
        settings.filters = QStringList{tr("PDF Files (*.pdf)")};
        settings.startFolder = StartFolder(FileKind::Pdf);
        path = m_frame.Ask().SaveFileName(settings);
        if (path.isEmpty())
            return false;
        RememberFolder(FileKind::Pdf, path);
        // Added before the question about replacing, so that it asks about the name really
        // written: "sheet" becomes "sheet.pdf".
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        if (!m_frame.MayReplaceFile(path))
            return false;
    }
    if (!WriteSheetPdf(m_frame.Ask(), path, tr("Project Sheet"),
                       [this](PrinterSurface& s) { return LayOutSheet(s); }))
        return false;
    m_frame.ShowFileWritten(path);
    return true;
}

// Brings forward the window that already shows the record, so that one record is not edited in two
// windows of this program at once. In that case the record passed in is not used.
ProjectRecordWindow* OpenStoredProject(PageHost& frame, const ProjectRecord& record)
{
    // The test for an Id above 0 keeps records not yet stored from being taken for one another,
    // since they have no Id to tell them apart.
    for (ProjectRecordWindow* open : frame.Window()->findChildren<ProjectRecordWindow*>())
        if (record.Id > 0 && open->Record().Id == record.Id) {
            open->show();
            open->raise();
            open->activateWindow();
            return open;
        }
    // The new window belongs to the frame's window and deletes itself when closed, so the caller
    // has nothing to free.
    auto* window = new ProjectRecordWindow(frame, record);
    window->show();
    return window;
}

// Needs a saved design and an open yarn database, checked in that order; each refusal gives a
// message and returns null.
ProjectRecordWindow* OpenProjectRecord(PageHost& frame)
{
    if (frame.DesignPath().isEmpty()) {
        frame.Ask().Message(
            ProjectRecordWindow::tr("Please Save The Design First: Its Project Record Is Kept With The "
                                    "Design's File"));
        return nullptr;
    }
    if (frame.State().DatabasePath.isEmpty()) {
        frame.Ask().Message(
            ProjectRecordWindow::tr("Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please "
                                    "Choose Yarn Bank Location In The File Menu"));
        return nullptr;
    }
    QString error;
    // The key that ties the design's file to its record. Without one no record could be found
    // again, so the window is not opened.
    const std::optional<QString> key = MakeProjectLink(frame.DesignPath(), &error);
    if (!key) {
        frame.Ask().Message(error);
        return nullptr;
    }
    QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
    std::optional<ProjectRecord> stored = ReadProjectByKey(db, *key, &error);
    // No record and no error means this design has none yet, which is fine. With an error it must
    // stop here, or a failed reading would start a second record under the same key.
    if (!stored && !error.isEmpty()) {
        frame.Ask().Message(
            ProjectRecordWindow::tr("The Project Records Cannot Be Read From The Yarn Bank (%1)").arg(error));
        return nullptr;
    }
    // Changed in the copy in hand only; the database learns of the new path at the next save.
    if (stored && stored->DesignPath != frame.DesignPath())
        stored->DesignPath = frame.DesignPath(); // the design was moved with its link file
    // NewRecord runs only when nothing was stored, so an existing record keeps its own plan and
    // yarns even if the design has changed since.
    return OpenStoredProject(frame, stored ? *stored : NewRecord(frame, *key));
}

} // namespace carvolin
