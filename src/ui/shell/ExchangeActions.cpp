// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ExchangeActions.h"

#include "common/CsvFormat.h"
#include "common/Dialogs.h"
#include "common/Language.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "draft/DraftImport.h"
#include "draft/DraftWriter.h"
#include "exchange/MaterialCsv.h"
#include "exchange/WifWriter.h"
#include "exchange/YarnCsv.h"
#include "file/FileFolders.h"
#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "stash/StashLists.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

namespace carvolin {

namespace {

// How many refused rows the question lists itself; the rest are under its details.
constexpr int RefusedRowsShown = 10;

// Shared path of the two table exports: open the database, ask for a file, read the rows, write
// them. The database comes first, so nobody is asked for a file name when there is nothing to read
// from. The caller passes the reader as a plain function, and what as a phrase already translated,
// because it stands as the subject of the error message. A cancelled file dialog also gives false,
// without a message.
bool ExportTable(MainFrame& frame, const QString& title, const QString& what,
                 std::optional<QList<QStringList>> (*table)(QSqlDatabase&, QString*))
{
    std::optional<QSqlDatabase> db = OpenYarnDatabase(frame);
    if (!db)
        return false;
    const QString path = ChooseFileToWrite(
        frame, FileKind::Csv, title, QCoreApplication::translate("ExchangeActions", "CSV Files (*.csv)"),
        QStringLiteral(".csv"));
    if (path.isEmpty())
        return false;
    QString error;
    // No value means the reading failed, and error then holds the reason. A table with no rows is
    // still a result and goes on to be written.
    const std::optional<QList<QStringList>> rows = table(*db, &error);
    if (!rows) {
        frame.Ask().Message(QCoreApplication::translate("ExchangeActions",
                                                        "%1 Could Not Be Read From The Yarn Database (%2).")
                                .arg(what, error));
        return false;
    }
    return WriteWhole(frame, path, WriteCsvRecords(*rows), what);
}

QString RefusedLine(const RefusedRow& r)
{
    // a line break inside a field or an empty line puts the file's line
    // further on than the spreadsheet's row: name both then
    if (r.line != r.row)
        return QCoreApplication::translate("ExchangeActions", "Row %1 (Line %2 Of The File): %3")
            .arg(r.row)
            .arg(r.line)
            .arg(r.reason);
    return QCoreApplication::translate("ExchangeActions", "Row %1: %2").arg(r.row).arg(r.reason);
}

// Every page that shows yarns or suppliers reads them again.
void ReloadYarnLists(MainFrame& frame)
{
    // The frame's page functions make a page that was never opened, so this works however few
    // pages have been visited. Both record sets are read again, and with them the three pick lists
    // drawn from the same tables.
    frame.YarnBank()->Data1().Refresh();
    frame.YarnBank()->LoadSupplierChoices();
    frame.Supplier()->Data1().Refresh();
    frame.Warp()->LoadWarpChoices();
    frame.Filling()->LoadWeftChoices();
}

} // namespace

// The yarn database, or nothing when it cannot be reached (the user has been told).
std::optional<QSqlDatabase> OpenYarnDatabase(MainFrame& frame)
{
    // This settles State().DatabasePath the first time and does nothing later, so it has to come
    // before the path is used below.
    frame.OpenYarnBank();
    QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
    QString problem;
    // The schema is checked only on an open connection; either failure ends in the same message.
    if (!db.isOpen() || !CheckYarnSchema(db, &problem)) {
        frame.Ask().Message(
            QCoreApplication::translate("ExchangeActions", "The Yarn Database %1 Cannot Be Used: %2")
                .arg(QDir::toNativeSeparators(frame.State().DatabasePath), problem));
        return std::nullopt;
    }
    // QSqlDatabase is a handle, so the caller's copy works on the same connection and not on a
    // second one.
    return db;
}

void AddExchangeMenuItems(MainFrame& frame, QMenu* file)
{
    // Both the frame reference and run are captured by name: the handler outlives this function,
    // so it must not hold on to the parameter run itself. With the frame as context object, the
    // connection ends when the frame does. The bool that run returns is dropped, since each action
    // tells the user about its own failures.
    auto add = [&](const QString& name, const QString& caption, bool (*run)(MainFrame&)) {
        QAction* action = file->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, &frame, [&frame, run] { run(frame); });
    };
    add(QStringLiteral("MnuImportYarns"), QCoreApplication::translate("ExchangeActions", "&Import Yarns…"),
        &ImportYarns);
    add(QStringLiteral("MnuExportYarnBank"),
        QCoreApplication::translate("ExchangeActions", "Export &Yarn Bank…"), &ExportYarnBank);
    add(QStringLiteral("MnuExportSuppliers"),
        QCoreApplication::translate("ExchangeActions", "Export &Suppliers…"), &ExportSuppliers);
    // ExportWif takes a second argument, and a default argument is lost through a function
    // pointer, hence the small wrapper. It asks for the weave when the item is chosen, not when
    // the menu is built.
    add(QStringLiteral("MnuExportWif"), QCoreApplication::translate("ExchangeActions", "Export &WIF…"),
        [](MainFrame& f) { return ExportWif(f, f.ClothWeave()); });
    QAction* importWif = file->addAction(QCoreApplication::translate("ExchangeActions", "Im&port WIF…"));
    importWif->setObjectName(QStringLiteral("MnuImportWif"));
    QObject::connect(importWif, &QAction::triggered, &frame, [&frame] { ImportWif(frame); });
}

bool ExportYarnBank(MainFrame& frame)
{
    return ExportTable(frame, QCoreApplication::translate("ExchangeActions", "Export Yarn Bank"),
                       //: what could not be read or written, the subject of a sentence
                       QCoreApplication::translate("ExchangeActions", "The Yarn Bank"), &YarnBankTable);
}

bool ExportSuppliers(MainFrame& frame)
{
    return ExportTable(frame, QCoreApplication::translate("ExchangeActions", "Export Suppliers"),
                       //: what could not be read or written, the subject of a sentence
                       QCoreApplication::translate("ExchangeActions", "The Supplier List"), &SupplierTable);
}

bool ExportMaterials(MainFrame& frame)
{
    // Unlike the two table exports, this one does not go through OpenYarnDatabase: both sections
    // are made from the frame's state.
    const QString path = ChooseFileToWrite(
        frame, FileKind::Csv, QCoreApplication::translate("ExchangeActions", "Export Materials"),
        QCoreApplication::translate("ExchangeActions", "CSV Files (*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return false;
    // Three outcomes: no value gives up the export with nothing written, true builds the tables
    // under EnglishTexts, false builds them without it.
    const std::optional<bool> forOtherPrograms = AskForOtherPrograms(frame);
    if (!forOtherPrograms)
        return false;
    // the list as it always was, then what to buy, in a section of its own
    QList<QStringList> rows;
    {
        // Filled only for other programs, and gone at the end of this block. Both tables must
        // therefore be built inside it, while the writing and its messages come after it.
        std::optional<EnglishTexts> english;
        if (*forOtherPrograms)
            english.emplace();
        rows = MaterialTable(frame.State());
        // The empty QStringList counts as one row without fields, which parts the two sections;
        // the sheet's own rows follow it.
        rows << QStringList{} << SheetTable(NeedsSheet(StashNeedsOf(frame.State())));
    }
    return WriteWhole(frame, path, WriteCsvRecords(rows),
                      //: what could not be written, the subject of a sentence
                      QCoreApplication::translate("ExchangeActions", "The List Of Materials"));
}

// Plans first and stores last. The file is turned into a plan, the questions are put from that
// plan, and ApplyYarnImport is reached only after the final Confirm, so each earlier return leaves
// before the storing step.
bool ImportYarns(MainFrame& frame)
{
    Dialogs& ask = frame.Ask();
    // A finished import refreshes both of these record sets, which must not happen under a record
    // still being edited. Checked before anything is opened or asked.
    if (frame.YarnBank()->Data1().Mode() != RecordNavigator::EditMode::None ||
        frame.Supplier()->Data1().Mode() != RecordNavigator::EditMode::None) {
        ask.Message(QCoreApplication::translate(
            "ExchangeActions",
            "Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns."));
        return false;
    }
    std::optional<QSqlDatabase> db = OpenYarnDatabase(frame);
    if (!db)
        return false;
    FileDialogSettings settings;
    settings.title = QCoreApplication::translate("ExchangeActions", "Import Yarns");
    settings.filters = {QCoreApplication::translate("ExchangeActions", "CSV Files (*.csv)"),
                        QCoreApplication::translate("ExchangeActions", "All Files (*)")};
    settings.startFolder = StartFolder(FileKind::Csv);
    const QString path = ask.OpenFileName(settings);
    if (path.isEmpty())
        return false;
    // Remembered as soon as a file is picked, so the next dialog starts there even if this file
    // turns out to be unreadable.
    RememberFolder(FileKind::Csv, path);
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    // Opened without the Text flag, so line ends reach the planner exactly as they are in the
    // file.
    if (!file.open(QIODevice::ReadOnly)) {
        ask.Message(QCoreApplication::translate("ExchangeActions", "The File %1 Could Not Be Read (%2).")
                        .arg(shownPath, file.errorString()));
        return false;
    }
    // Read whole and closed before any question is asked; a change to the file while a question is
    // open does not alter the plan.
    const QByteArray bytes = file.readAll();
    file.close();

    QString error;
    // No value means the file as a whole could not be planned. Single bad rows do not end up here:
    // they are listed in plan->refused while the good ones go on.
    const std::optional<YarnImportPlan> plan = PlanYarnImport(bytes, *db, &error);
    if (!plan) {
        ask.Message(QCoreApplication::translate("ExchangeActions", "%1\r\n%2\r\nNothing Was Imported.")
                        .arg(shownPath, error));
        return false;
    }
    QStringList refused;
    for (const RefusedRow& r : plan->refused)
        refused << RefusedLine(r);
    // With no yarn left to add there is nothing to confirm, so the first ten reasons are shown at
    // once. For a shorter list, mid simply gives what there is.
    if (plan->yarns.isEmpty()) {
        ask.Message(
            QCoreApplication::translate("ExchangeActions", "%1 Holds No Yarn That Can Be Imported.\r\n%2")
                .arg(shownPath, refused.mid(0, RefusedRowsShown).join(QStringLiteral("\r\n"))));
        return false;
    }

    bool skipPresent = false;
    // Asked only when some yarns are already there. Yes leaves them out, No adds them along with
    // the others, and dismissing the question stops the import.
    if (const int present = plan->PresentCount(); present > 0) {
        const QString question = QCoreApplication::translate(
            "ExchangeActions",
            "%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And "
            "Supplier).\r\nSkip Them And Add Only The Others?",
            nullptr, present);
        const MessageAnswer answer = ask.Message(
            question, MessageButtons::YesNo, QCoreApplication::translate("ExchangeActions", "Import Yarns"));
        if (answer == MessageAnswer::Cancel)
            return false; // dismissed: nothing is imported
        skipPresent = answer == MessageAnswer::Yes;
    }
    // With 12 yarns in the plan and 5 of them present, skipping leaves 7 to add and not skipping
    // leaves 12. As an empty plan has already returned, zero can only mean that all were present
    // and are to be skipped.
    const int toAdd = static_cast<int>(plan->yarns.size()) - (skipPresent ? plan->PresentCount() : 0);
    if (toAdd == 0) {
        ask.Message(
            QCoreApplication::translate(
                "ExchangeActions", "Every Yarn In %1 Is Already In The Yarn Bank.\r\nNothing Was Imported.")
                .arg(shownPath),
            MessageButtons::Ok, QCoreApplication::translate("ExchangeActions", "Import Yarns"));
        return false;
    }

    QStringList text;
    // The number goes in through %n, which also picks the plural form; the file name is filled in
    // afterwards.
    text << QCoreApplication::translate("ExchangeActions", "%n Yarns From %1 Will Be Added To The Yarn Bank.",
                                        nullptr, toAdd)
                .arg(QFileInfo(path).fileName());
    if (skipPresent)
        text << QCoreApplication::translate("ExchangeActions",
                                            "%n Yarns Already In The Yarn Bank Will Be Skipped.", nullptr,
                                            plan->PresentCount());
    if (!plan->newSuppliers.isEmpty())
        text << QCoreApplication::translate("ExchangeActions",
                                            "Suppliers To Be Added To The Supplier List: %1.")
                    .arg(plan->newSuppliers.join(QStringLiteral(", ")));
    // Said openly because a file in yet another encoding would be read too, but with wrong
    // accented letters.
    if (plan->encoding == TextEncoding::Windows1252)
        text << QCoreApplication::translate("ExchangeActions",
                                            "The File Is Not UTF-8 Text, So It Was Read As Windows-1252.");
    if (!plan->unusedColumns.isEmpty())
        text << QCoreApplication::translate("ExchangeActions", "Columns Not Used: %1.")
                    .arg(plan->unusedColumns.join(QStringLiteral(", ")));
    // With 14 refused rows the question lists 10, then says "And 4 More", and the details hold all
    // 14. With exactly 10 there is no such line and the details stay empty. The limit is tested
    // here and again for the details, so the two tests must agree.
    if (!refused.isEmpty()) {
        text << QCoreApplication::translate("ExchangeActions",
                                            "%n Rows Are Refused And Will Not Be Stored:", nullptr,
                                            static_cast<int>(refused.size()));
        text << refused.mid(0, RefusedRowsShown);
        if (refused.size() > RefusedRowsShown)
            text << QCoreApplication::translate("ExchangeActions",
                                                "… And %1 More, Listed Under Show Details.")
                        .arg(refused.size() - RefusedRowsShown);
    }
    text << QCoreApplication::translate("ExchangeActions",
                                        "Choose Import To Store Them, Or Cancel To Store Nothing.");
    const QString details = refused.size() > RefusedRowsShown ? refused.join(u'\n') : QString();
    if (!ask.Confirm(text.join(u'\n'), details, QCoreApplication::translate("ExchangeActions", "Import"),
                     QCoreApplication::translate("ExchangeActions", "Import Yarns")))
        return false;

    // skipPresent is handed on so that the yarns left out are the ones the question counted as
    // skipped.
    const std::optional<YarnImportResult> result = ApplyYarnImport(*db, *plan, skipPresent, &error);
    if (!result) {
        // This text promises an unchanged yarn bank, so ApplyYarnImport has to store everything or
        // nothing.
        ask.Message(QCoreApplication::translate("ExchangeActions",
                                                "The Yarns Could Not Be Stored (%1).\r\nNothing Was "
                                                "Imported; The Yarn Bank Is As It Was.")
                        .arg(error));
        return false;
    }
    // Before the closing message, so the pages behind it already show the new yarns.
    ReloadYarnLists(frame);
    // The number comes from the result of the storing, not from the toAdd reckoned beforehand.
    ask.Message(QCoreApplication::translate("ExchangeActions", "%n Yarns Were Added To The Yarn Bank.",
                                            nullptr, result->yarnsAdded),
                MessageButtons::Ok, QCoreApplication::translate("ExchangeActions", "Import Yarns"));
    return true;
}

// Writes one of two sources: the woven draft when the state holds one, in which case weave is not
// used, or else a draft made from the design's threads in the given weave.
bool ExportWif(MainFrame& frame, Weave weave)
{
    const FabricDesign& design = frame.State().Design;
    // The copied shared_ptr keeps this draft alive while the file dialog is open, even if the
    // state lets go of it meanwhile.
    if (const std::shared_ptr<const Draft> draft = frame.State().WovenDraft) {
        // a design woven from a draft exports that draft, not a weave of the preview
        const QString path = ChooseFileToWrite(
            frame, FileKind::Wif, QCoreApplication::translate("ExchangeActions", "Export WIF"),
            QCoreApplication::translate("ExchangeActions", "WIF Files (*.wif)"), QStringLiteral(".wif"));
        if (path.isEmpty())
            return false;
        return WriteWhole(frame, path, WriteDraftWif(*draft, QStringLiteral(CARVOLIN_VERSION)),
                          //: what could not be written, the subject of a sentence
                          QCoreApplication::translate("ExchangeActions", "The WIF File"));
    }
    // Both directions are needed, and this is checked before a file name is asked for. A woven
    // draft has already returned above and does not pass this test.
    const ClothThreads threads(design);
    if (threads.WarpEmpty() || threads.WeftEmpty()) {
        frame.Ask().Message(QCoreApplication::translate(
            "ExchangeActions", "A WIF File Needs Warp Ends And Weft Shots.\r\nPlease "
                               "Add The Warp And Weft Yarns Of The Design, Then "
                               "Export The WIF File."));
        return false;
    }
    const QString path = ChooseFileToWrite(
        frame, FileKind::Wif, QCoreApplication::translate("ExchangeActions", "Export WIF"),
        QCoreApplication::translate("ExchangeActions", "WIF Files (*.wif)"), QStringLiteral(".wif"));
    if (path.isEmpty())
        return false;
    // the swatches give the colours; without the yarn database the colour
    // names and grey still make a draft
    std::map<int64_t, QColor> swatches;
    // OpenYarnDatabase is not used here, as it would report a missing database as an error, and
    // the export goes on without one. A failed reading of the swatches is likewise passed over,
    // with no place given for its message.
    frame.OpenYarnBank();
    QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
    if (db.isOpen())
        ReadSwatches(db, &swatches, nullptr);
    // The draft is named after the chosen file without its last suffix: "scarf.blue.wif" gives
    // "scarf.blue". The swatches are moved into YarnColours and must not be used after this.
    const WifDraft draft =
        MakeWifDraft(design, QFileInfo(path).completeBaseName(), weave, YarnColours(std::move(swatches)));
    return WriteWhole(frame, path, WriteWif(draft, QStringLiteral(CARVOLIN_VERSION)),
                      //: what could not be written, the subject of a sentence
                      QCoreApplication::translate("ExchangeActions", "The WIF File"));
}

} // namespace carvolin
