// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftImport.h"

#include "app/GridAccessible.h"
#include "app/PageHost.h"
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "draft/WifReader.h"
#include "file/FileFolders.h"
#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "units/NumberBoxes.h"
#include "units/ShownFigures.h"
#include "yarndb/StoredRows.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace carvolin {

namespace {

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(colour.isValid() ? colour : NeutralGrey());
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 23, 15);
    return QIcon(pixmap);
}

// A reply's figure with a point, read by the one rule for figures: a text
// that is no figure this box takes refused in the rule's words, and a
// figure seldom meant asked about; what else a reply must be its caller
// says. Nothing once the weaver has been told or has not confirmed.
std::optional<QString> ReadDecimalReply(Dialogs& ask, const NumberBox& box, const QString& reply)
{
    const NumberReading r = ReadNumberBox(box, reply);
    if (r.verdict == NumberReading::Verdict::Refused) {
        ask.Message(r.message);
        return std::nullopt;
    }
    if (r.verdict == NumberReading::Verdict::Question &&
        ask.Message(r.message, MessageButtons::YesNo,
                    QCoreApplication::translate("DraftImport", "Check The Figure")) != MessageAnswer::Yes)
        return std::nullopt;
    return r.Taken() ? r.numberText : reply;
}

// Threads per inch the file does not give, of the warp (`ends`) or the weft,
// asked of the weaver (per centimetre in Metric); 0 when the weaver cancels
// or types something that is not such a number (told).
double AskPerInch(PageHost& frame, bool ends)
{
    const UnitSystem units = frame.State().Units;
    const bool metric = units == UnitSystem::Metric;
    const QString what = ends ? (metric ? QCoreApplication::translate("DraftImport", "Ends Per Centimetre")
                                        : QCoreApplication::translate("DraftImport", "Ends Per Inch"))
                              : (metric ? QCoreApplication::translate("DraftImport", "Picks Per Centimetre")
                                        : QCoreApplication::translate("DraftImport", "Picks Per Inch"));
    const QString reply = frame.Ask().Input(
        QCoreApplication::translate("DraftImport",
                                    "The WIF File Does Not Give The %1 Of The Draft.\r\nPlease Enter The %1:")
            .arg(what),
        QCoreApplication::translate("DraftImport", "Import WIF"));
    if (reply.isEmpty())
        return 0;
    const NumberBox box = NumberBoxFor(ends ? NumberKind::Sett : NumberKind::Picks, what, units);
    const std::optional<QString> read = ReadDecimalReply(frame.Ask(), box, reply);
    if (!read)
        return 0;
    const std::optional<double> n = StrictNumber(*read);
    if (n && *n > 1000) {
        frame.Ask().Message(TooLargeToKeep(box, reply, LocalFigure(1000)).message);
        return 0;
    }
    if (!n || !std::isfinite(*n) || *n <= 0 || *n > 1000) {
        frame.Ask().Message(QCoreApplication::translate("DraftImport",
                                                        "The %1 Must Be A Number Above 0 And Up To 1000, Not "
                                                        "\"%2\".\r\nNothing Was Imported.")
                                .arg(what, reply));
        return 0;
    }
    return units == UnitSystem::Metric ? *n * CentimetresPerInch : *n;
}

// The picks per inch the design already has (the construction page's entry,
// as planned or typed, else the design's own), or 0: a draft that gives no
// weft spacing is woven at the weaver's plan, not asked for again.
double PlannedPicksPerInch(const AppState& state)
{
    const std::optional<double> typed = StrictNumber(state.ConstructionEntry.PicksPerInch.trimmed());
    if (typed && std::isfinite(*typed) && *typed > 0 && *typed <= 1000)
        return *typed;
    return state.Design.PicksPerInch > 0 ? state.Design.PicksPerInch : 0;
}

} // namespace

DraftYarnsWindow* ImportWif(PageHost& frame)
{
    if (!frame.MayReplaceDesign())
        return nullptr;
    FileDialogSettings settings;
    settings.title = QCoreApplication::translate("DraftImport", "Import WIF");
    settings.filters = {QCoreApplication::translate("DraftImport", "WIF Files (*.wif)"),
                        QCoreApplication::translate("DraftImport", "All Files (*)")};
    // where WIF files were last read or written, like every file dialog
    settings.startFolder = StartFolder(FileKind::Wif);
    const QString path = frame.Ask().OpenFileName(settings);
    if (path.isEmpty())
        return nullptr;
    RememberFolder(FileKind::Wif, path);
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        frame.Ask().Message(QCoreApplication::translate("DraftImport", "The File %1 Could Not Be Read (%2).")
                                .arg(shown, file.errorString()));
        return nullptr;
    }
    const WifReadResult read = ReadWif(file.readAll());
    if (!read.draft) {
        frame.Ask().Message(QCoreApplication::translate(
                                "DraftImport", "%1 Cannot Be Imported.\r\n%2\r\nNothing Was Imported.")
                                .arg(shown, read.problem.Message()));
        return nullptr;
    }
    auto draft = std::make_shared<const Draft>(*read.draft);
    if (const std::optional<QString> refusal = DraftDesignRefusal(ConstructionOf(*draft))) {
        frame.Ask().Message(QCoreApplication::translate(
                                "DraftImport", "%1 Cannot Be Imported.\r\n%2.\r\nNothing Was Imported.")
                                .arg(shown, *refusal));
        return nullptr;
    }
    double endsPerInch = draft->endsPerInch;
    if (endsPerInch <= 0 && (endsPerInch = AskPerInch(frame, true)) <= 0)
        return nullptr;
    double picksPerInch = draft->picksPerInch;
    if (picksPerInch <= 0)
        picksPerInch = PlannedPicksPerInch(frame.State());
    if (picksPerInch <= 0 && (picksPerInch = AskPerInch(frame, false)) <= 0)
        return nullptr;
    if (endsPerInch != draft->endsPerInch || picksPerInch != draft->picksPerInch) {
        // what the weaver gave is the draft's spacing from now on: the
        // drawdown is drawn at it and an export writes it
        Draft spaced = *draft;
        spaced.endsPerInch = endsPerInch;
        spaced.picksPerInch = picksPerInch;
        draft = std::make_shared<const Draft>(std::move(spaced));
    }
    auto* window = new DraftYarnsWindow(frame, std::move(draft), endsPerInch, picksPerInch, frame.Window());
    window->show();
    return window;
}

DraftYarnsWindow::DraftYarnsWindow(PageHost& frame, std::shared_ptr<const Draft> draft, double endsPerInch,
                                   double picksPerInch, QWidget* parent)
    : QDialog(parent), m_frame(frame), m_draft(std::move(draft)), m_construction(ConstructionOf(*m_draft)),
      m_endsPerInch(endsPerInch), m_picksPerInch(picksPerInch)
{
    setObjectName(QStringLiteral("DraftYarns"));
    setWindowTitle(tr("Yarns Of The Draft"));
    setAttribute(Qt::WA_DeleteOnClose);

    const QString title = m_draft->title.simplified();
    const QString ends = QString::number(m_draft->Ends());
    const QString picks = QString::number(m_draft->Picks());
    auto* intro =
        new QLabel(title.isEmpty() ? tr("Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft "
                                        "(%1 Ends, %2 Picks). The Guess Is By Name, Else By The "
                                        "Nearest Colour.")
                                         .arg(ends, picks)
                                   : tr("Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft "
                                        "\"%1\" (%2 Ends, %3 Picks). The Guess Is By Name, Else By "
                                        "The Nearest Colour.")
                                         .arg(title, ends, picks),
                   this);
    intro->setWordWrap(true);

    m_table = new QTableWidget(0, 4, this);
    // each yarn's choice is read out, and can be changed, from its cell; marked
    // first, before anything asks for the table's interface
    SpeakCellWidgets(m_table);
    m_table->setObjectName(QStringLiteral("DraftYarnTable"));
    m_table->setAccessibleName(tr("Yarns Of The Draft"));
    m_table->setHorizontalHeaderLabels(
        {tr("Side"), tr("Yarn In The Draft"), tr("Ends Or Picks"), tr("Yarn From The Yarn Bank")});
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setIconSize(QSize(24, 16));
    intro->setBuddy(m_table);

    LoadBank();
    int row = 0;
    for (bool warp : {true, false}) {
        const SideYarns& side = warp ? m_construction.warp : m_construction.weft;
        for (const DraftSideYarn& y : side.yarns) {
            m_table->insertRow(row);
            m_table->setItem(row, 0, new QTableWidgetItem(warp ? tr("Warp") : tr("Weft")));
            m_table->setItem(row, 1, new QTableWidgetItem(Swatch(y.colour), DraftYarnLabel(y)));
            m_table->setItem(row, 2,
                             new QTableWidgetItem((warp ? tr("%1 Ends") : tr("%1 Picks")).arg(y.threads)));
            auto* choice = new QComboBox(m_table);
            choice->setObjectName(QStringLiteral("BankYarn%1").arg(row + 1));
            const QString name = tr("Yarn From The Yarn Bank For %1").arg(DraftYarnLabel(y));
            choice->setAccessibleName(name);
            // the list that drops down is a window of its own to a screen reader
            choice->view()->setAccessibleName(name);
            // the cell under the list says the choice, so reading the table
            // row by row tells it too
            auto* cell = new QTableWidgetItem;
            m_table->setItem(row, 3, cell);
            connect(choice, &QComboBox::currentTextChanged, m_table, [cell, name](const QString& text) {
                cell->setText(text);
                cell->setData(Qt::AccessibleTextRole, QStringLiteral("%1: %2").arg(name, text));
            });
            m_table->setCellWidget(row, 3, choice);
            m_choices.push_back(choice);
            FillChoices(row, GuessBankYarn(y, m_bank));
            ++row;
        }
    }
    m_table->resizeColumnsToContents();
    if (row > 0)
        m_table->selectRow(0);

    auto* add = new QPushButton(tr("&Add To Yarn Bank"), this);
    add->setObjectName(QStringLiteral("AddToYarnBank"));
    add->setToolTip(tr("Add the chosen row's yarn of the draft to the yarn bank"));
    auto* use = new QPushButton(tr("&Use These Yarns"), this);
    use->setObjectName(QStringLiteral("UseTheseYarns"));
    use->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelDraft"));
    connect(add, &QPushButton::clicked, this, &DraftYarnsWindow::AddToYarnBank);
    connect(use, &QPushButton::clicked, this, &DraftYarnsWindow::UseTheseYarns);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch(1);
    buttons->addWidget(use);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(820, 420);
}

void DraftYarnsWindow::LoadBank()
{
    m_frame.OpenYarnBank();
    AppState& state = m_frame.State();
    const auto loaded = static_cast<size_t>(LoadYarnChoices(state, PickListForm::Warp).size());
    std::map<int64_t, QColor> swatches;
    if (!state.DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
        // without the swatches the colours are guessed from their names
        ReadSwatches(db, &swatches, nullptr);
    }
    const YarnColours colours(std::move(swatches));
    // the bank's own descriptions, which the cache holds with the fibre in front
    std::map<int64_t, QString> ownDescriptions;
    QString scratch;
    ReadStoredRows(state.DatabasePath, RowsWanted{}, [&](const StoredRow& row) {
        if (const std::optional<double> id = row.Number(IdYarnColumn))
            ownDescriptions[static_cast<int64_t>(*id)] =
                row.Text(DescriptionYarnColumn, scratch).trimmed().toString();
    });
    m_bank.clear();
    m_bankChoices.clear();
    for (size_t i = 0; i < loaded && i < state.YarnChoices.size(); ++i) {
        const YarnChoice& c = state.YarnChoices[i];
        const QString colourName = c.Color.Text().trimmed();
        const YarnColour look = colours.Lookup(c.YarnId, colourName);
        const auto own = ownDescriptions.find(c.YarnId);
        m_bank.push_back({c.YarnId, c.Description.Text().trimmed(), colourName,
                          look.source == ColourSource::Unknown ? QColor() : look.colour,
                          own != ownDescriptions.end() ? own->second : QString()});
        m_bankChoices.push_back(
            {c.YarnId, c.Description.Text().trimmed(), colourName, c.Yield, c.CostPerPound});
    }
}

void DraftYarnsWindow::FillChoices(int row, int chosen)
{
    QComboBox* box = m_choices.at(static_cast<size_t>(row));
    box->clear();
    box->addItem(tr("(Choose A Yarn)"), -1);
    for (size_t i = 0; i < m_bank.size(); ++i) {
        const BankYarn& b = m_bank[i];
        box->addItem(Swatch(b.colour),
                     b.colourName.isEmpty() ? b.description
                                            : QStringLiteral("%1 - %2").arg(b.description, b.colourName),
                     static_cast<int>(i));
    }
    box->setCurrentIndex(chosen + 1);
}

int DraftYarnsWindow::Rows() const
{
    return static_cast<int>(m_choices.size());
}

int DraftYarnsWindow::Chosen(int row) const
{
    return m_choices.at(static_cast<size_t>(row))->currentData().toInt();
}

void DraftYarnsWindow::Choose(int row, int bankIndex)
{
    m_choices.at(static_cast<size_t>(row))->setCurrentIndex(bankIndex + 1);
}

const DraftSideYarn& DraftYarnsWindow::YarnOfRow(int row) const
{
    const auto warpRows = static_cast<int>(m_construction.warp.yarns.size());
    return row < warpRows ? m_construction.warp.yarns.at(static_cast<size_t>(row))
                          : m_construction.weft.yarns.at(static_cast<size_t>(row - warpRows));
}

bool DraftYarnsWindow::AddToYarnBank()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= Rows()) {
        m_frame.Ask().Message(tr("Please Choose The Row Of The Yarn To Add To The Yarn Bank."));
        return false;
    }
    const DraftSideYarn& y = YarnOfRow(row);
    YarnRecord record;
    record.description = DraftYarnLabel(y).left(30);
    record.color = y.colourName.isEmpty() ? SwatchText(y.colour) : y.colourName;
    record.yield = y.yardsPerPound;
    if (record.yield <= 0) {
        // asked in metres per kilogram in Metric, kept in whole yards per pound
        AppState& state = m_frame.State();
        const QString words = YieldWords(state.Units);
        const QString reply = m_frame.Ask().Input(tr("The Draft Does Not Give The %2 Of %1.\r\nPlease Enter "
                                                     "Its %2:")
                                                      .arg(record.description, words),
                                                  tr("Add To Yarn Bank"));
        if (reply.isEmpty())
            return false;
        const NumberBox box = NumberBoxFor(NumberKind::Yield, words, state.Units);
        const std::optional<QString> read = ReadDecimalReply(m_frame.Ask(), box, reply);
        if (!read)
            return false;
        const std::optional<double> typed = StrictNumber(*read);
        const std::optional<double> yards =
            typed ? StrictNumber(StoredBoxText(*read, Quantity::Yield, state.Units, state.Typed))
                  : std::nullopt;
        if ((typed && *typed > 2147483647) || (yards && *yards > 2147483647)) {
            // past what the yarn bank keeps as yards per pound
            m_frame.Ask().Message(TooLargeToKeep(box, reply).message);
            return false;
        }
        if (!typed || *typed < 1 || *typed > 2147483647 || *typed != std::floor(*typed) || !yards ||
            *yards < 1 || *yards > 2147483647) {
            m_frame.Ask().Message(tr("The %2 Must Be A Whole Number Above 0, Not \"%1\".\r\n"
                                     "The Yarn Was Not Added.")
                                      .arg(reply, words));
            return false;
        }
        record.yield = *yards;
    }
    record.cost = Currency::FromTenThousandths(y.costTenThousandths);
    m_frame.OpenYarnBank();
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    QString error;
    std::optional<qint64> id;
    if (db.isOpen() && db.transaction()) {
        id = InsertYarn(db, record, &error);
        if (id && y.colour.isValid() &&
            !WriteSwatch(db, *id, y.colour, &error, SwatchWrite::CallersTransaction))
            id.reset();
        if (!id || !db.commit()) {
            db.rollback();
            id.reset();
        }
    } else {
        error = db.lastError().text();
    }
    if (!id) {
        m_frame.Ask().Message(
            tr("%1 Could Not Be Added To The Yarn Bank (%2).\r\nThe Yarn Bank Is As It Was.")
                .arg(record.description, error));
        return false;
    }
    std::vector<int> chosen;
    for (int r = 0; r < Rows(); ++r)
        chosen.push_back(Chosen(r));
    std::vector<int16_t> chosenIds;
    for (int c : chosen)
        chosenIds.push_back(c >= 0 ? m_bank[static_cast<size_t>(c)].yarnId : int16_t{0});
    m_frame.ReloadPickLists();
    LoadBank();
    for (int r = 0; r < Rows(); ++r) {
        int index = -1;
        for (size_t i = 0; i < m_bank.size(); ++i) {
            if ((r == row && m_bank[i].yarnId == *id) ||
                (r != row && chosenIds[static_cast<size_t>(r)] != 0 &&
                 m_bank[i].yarnId == chosenIds[static_cast<size_t>(r)]))
                index = static_cast<int>(i);
        }
        FillChoices(r, index);
    }
    return true;
}

bool DraftYarnsWindow::UseTheseYarns()
{
    std::vector<DraftYarnChoice> warp;
    std::vector<DraftYarnChoice> weft;
    for (int row = 0; row < Rows(); ++row) {
        const int chosen = Chosen(row);
        if (chosen < 0) {
            m_frame.Ask().Message(tr("Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The "
                                     "Yarn Bank.")
                                      .arg(DraftYarnLabel(YarnOfRow(row))));
            m_table->selectRow(row);
            m_choices.at(static_cast<size_t>(row))->setFocus();
            return false;
        }
        (YarnOfRow(row).warp ? warp : weft).push_back(m_bankChoices.at(static_cast<size_t>(chosen)));
    }
    const DraftDesignPlan plan =
        MakeDraftDesignPlan(m_construction, m_endsPerInch, m_picksPerInch, warp, weft);

    AppState& state = m_frame.State();
    Page* from = m_frame.CurrentPage();
    {
        const DesignChange change(m_frame);
        // the length and waste the weaver planned are not the draft's to
        // change: they stay for the draft's construction
        const float length = state.Design.WarpLength;
        const float waste = state.Design.WarpWaste;
        // and so does the finished-size plan they came from, for the sheet
        const std::shared_ptr<const PlanTexts> finishedPlan = state.DesignPlan;
        ResetDesign(state);
        state.Design.WarpLength = length;
        state.Design.WarpWaste = waste;
        state.DesignPlan = finishedPlan;
        DrawWeftGridHeader(state);
        DrawWarpGridHeader(state);
        state.WovenDraft = m_draft;
        state.DraftYarnsToAdd = std::make_shared<const DraftDesignPlan>(plan);
    }
    ConstructionTexts& entry = state.ConstructionEntry;
    entry.WarpRepeats = plan.warpRepeats;
    entry.ReedWidth = plan.reedWidth;
    // picks the entry already holds keep their text, and with it the figure
    // the weaver typed in centimetres
    if (StrictNumber(entry.PicksPerInch.trimmed()) != std::optional<double>(m_picksPerInch))
        entry.PicksPerInch = plan.picksPerInch;
    entry.WeftPatternRepeat = plan.weftPatternRepeat;
    entry.WarpPatternRepeat = plan.warpPatternRepeat;
    // a length and waste the weaver typed already stay
    for (QString* kept : {&entry.WarpLength, &entry.WarpWaste})
        if (kept->trimmed().isEmpty())
            kept->clear();
    const bool planned = !entry.WarpLength.isEmpty() && !entry.WarpWaste.isEmpty();
    m_frame.SetCaption(planned ? tr("Check The Construction Of The Draft And Click Next")
                               : tr("Enter The Length Of Warp And The Warp Waste For The Draft"));
    Page* page = m_frame.PageOf(PageId::Construction);
    m_frame.ShowPage(page);
    if (from != nullptr && from != page)
        m_frame.HidePage(from);
    // the box the weaver has still to fill, or Next when none is left
    state.Changes.EnterConstruction(planned                      ? QStringLiteral("Command2")
                                    : entry.WarpLength.isEmpty() ? QStringLiteral("Text5")
                                                                 : QStringLiteral("Text2"));
    accept();
    return true;
}

} // namespace carvolin
