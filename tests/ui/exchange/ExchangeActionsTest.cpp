// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/SampleDesigns.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/Twips.h"
#include "file/FileFolders.h"
#include "materials/MaterialBillPage.h"
#include "preview/FabricPreviewWindow.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

// Drives the import and export commands through the main frame and checks the dialogs asked, the
// files left on disk and the yarn database. A test first queues the answers it wants on m_dialogs,
// then triggers a menu action or clicks a button, and afterwards reads the recorded questions back
// with AskedOf. The order matters: dialogs are answered while the command runs, so an answer
// queued later comes too late. ExchangeActionsTest holds the helpers for this; WrittenFileTest
// builds on it and runs the same checks over a table of WriteCase entries, one for each kind of
// written file.
class ExchangeActionsTest : public FrameFixture {
protected:
    // ASSERT_NE returns from this helper, not from the calling test, so after a missing action the
    // test still goes on to its later checks.
    void Trigger(const char* name)
    {
        QAction* action = m_frame->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // Counts in the database rather than in a page's records, so a test can tell what was stored
    // from what is shown. If the query fails, the value is invalid and the result is 0, with the
    // failure already recorded.
    int YarnCount()
    {
        QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM Yarns")));
        q.next();
        return q.value(0).toInt();
    }

    // Reads the suppliers as the yarn bank page offers them, in the combo's order. Without the
    // combo the loop does not run and the list is empty.
    QStringList SupplierChoices()
    {
        QStringList items;
        auto* combo = m_frame->YarnBank()->findChild<QComboBox*>(QStringLiteral("Combo1"));
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    QString Fixture(const char* name) const
    {
        // The two literals are joined at compile time, so EXCHANGE_FIXTURES has to be a string
        // literal and not a variable.
        return QStringLiteral(EXCHANGE_FIXTURES "/") + QString::fromLatin1(name);
    }
    // Gives a path inside m_dir without creating anything, so a test can also name a file or
    // folder that does not exist.
    QString Out(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(ExchangeActionsTest, TheFileMenuOffersTheExportsAndImportsAboveEnd)
{
    QMenu* file = m_frame->findChild<QMenu*>(QStringLiteral("MnuFile"));
    ASSERT_NE(file, nullptr);
    QStringList captions;
    for (QAction* a : file->actions())
        captions << a->text();
    // indexOf gives -1 for a missing caption, hence the check before it is used as a start. The
    // four captions must follow each other directly: another action between them would shift the
    // slice and fail the comparison.
    const qsizetype first = captions.indexOf(QStringLiteral("&Import Yarns…"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(captions.mid(first, 4),
              (QStringList{"&Import Yarns…", "Export &Yarn Bank…", "Export &Suppliers…", "Export &WIF…"}));
    EXPECT_EQ(captions.constLast(), QStringLiteral("&End"));
}

TEST_F(ExchangeActionsTest, AboutNamesTheVersionLicenceAndLibraries)
{
    Trigger("MnuHelpAbout");
    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, "About Carvolin");
    for (const char* part :
         {"Carvolin " CARVOLIN_VERSION, "GPL-3.0-or-later", "Qt ", "SQLite", "libcsv", "LGPL-2.1-or-later"})
        EXPECT_TRUE(asked[0].text.contains(QString::fromLatin1(part))) << part;
}

TEST_F(ExchangeActionsTest, ImportShowsWhatWillBeStoredThenStoresItAndEveryListFollows)
{
    // Later counts are compared with this one, so the test holds whatever yarns the database
    // starts with.
    const int before = YarnCount();
    m_dialogs.SetNextFileName(Fixture("awkward-utf8.csv"));
    m_dialogs.SetNextConfirm(true);
    Trigger("MnuImportYarns");

    const auto confirm = m_dialogs.AskedOf(Kind::Confirm);
    ASSERT_EQ(confirm.size(), 1);
    const QString text = confirm[0].text;
    EXPECT_EQ(confirm[0].acceptText, "Import"); // the button's caption
    // a row without a yield is refused like one whose yield is no number;
    // each refusal names the file's line where it differs from the row
    EXPECT_TRUE(text.contains("4 Yarns From awkward-utf8.csv Will Be Added To The Yarn Bank."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("5 Rows Are Refused"));
    EXPECT_TRUE(text.contains("Row 5 (Line 6 Of The File): It Has No Yarn Description."));
    EXPECT_TRUE(text.contains("Row 6 (Line 7 Of The File): The Yield \"about 1800\" Is Not A Number."));
    EXPECT_TRUE(text.contains("Row 11 (Line 12 Of The File): It Has No Yield."));
    EXPECT_TRUE(text.contains("Laine & Fils"));
    EXPECT_TRUE(text.contains("Columns Not Used: Shelf."));

    // The 4 yarns have to arrive in the database and in the page's records, and their supplier in
    // the combo. Comparing the supplier page with the combo's length catches one list being
    // refreshed without the other.
    EXPECT_EQ(YarnCount(), before + 4);
    EXPECT_EQ(m_frame->YarnBank()->Data1().RecordCount(), before + 4);
    EXPECT_TRUE(SupplierChoices().contains("Laine & Fils"));
    EXPECT_EQ(m_frame->Supplier()->Data1().RecordCount(), SupplierChoices().size());
    const auto messages = m_dialogs.AskedOf(Kind::Message);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().text, "4 Yarns Were Added To The Yarn Bank.");
}

TEST_F(ExchangeActionsTest, CancellingTheImportStoresNothing)
{
    const int before = YarnCount();
    const QStringList suppliers = SupplierChoices();
    m_dialogs.SetNextFileName(Fixture("awkward-utf8.csv"));
    // The file name is given and the confirm declined, so this covers backing out after the
    // preview, not leaving the file dialog.
    m_dialogs.SetNextConfirm(false);
    Trigger("MnuImportYarns");
    EXPECT_EQ(YarnCount(), before);
    EXPECT_EQ(SupplierChoices(), suppliers);
}

TEST_F(ExchangeActionsTest, ASecondImportOfTheSameFileOffersToSkipTheYarnsAlreadyThere)
{
    const int before = YarnCount();
    m_dialogs.SetNextFileName(Fixture("access-cp1252.csv"));
    m_dialogs.SetNextConfirm(true);
    Trigger("MnuImportYarns");
    ASSERT_EQ(YarnCount(), before + 3);
    const auto first = m_dialogs.AskedOf(Kind::Confirm);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].text.contains("Read As Windows-1252"));
    // Forgets the first round's questions, so that asked[0] below is the first message of the
    // second import and not the report of the first.
    m_dialogs.ClearAsked();

    m_dialogs.SetNextFileName(Fixture("access-cp1252.csv"));
    // Yes leaves out the known yarns: the count stays at before + 3, where storing them again
    // would give before + 6.
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    m_dialogs.SetNextConfirm(true);
    Trigger("MnuImportYarns");
    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_GE(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith("3 Of The Yarns In This File Are Already In The Yarn Bank"));
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(YarnCount(), before + 3);
}

TEST_F(ExchangeActionsTest, ImportWaitsWhileAYarnIsBeingAdded)
{
    Click(m_frame->YarnBank(), QStringLiteral("Command1")); // Add New Yarn
    // Makes sure an edit is under way before the import is tried; otherwise the refusal below
    // would have no cause.
    ASSERT_NE(m_frame->YarnBank()->Data1().Mode(), RecordNavigator::EditMode::None);
    Trigger("MnuImportYarns");
    // The edit is checked before the file dialog opens, so the user is not asked for a file that
    // would then be turned away.
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::OpenFile).isEmpty());
    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith("Please Save Or Cancel"));
}

TEST_F(ExchangeActionsTest, AFileWithoutADescriptionColumnIsRefusedNamingTheFile)
{
    const QString path = Out("numbers.csv");
    // The file starts straight with data, so no column title says which column holds the
    // description.
    ASSERT_TRUE(WriteBytes(path, "8/2 Cotton,3360,18.50\r\n"));
    const int before = YarnCount();
    m_dialogs.SetNextFileName(path);
    Trigger("MnuImportYarns");
    // The refusal comes before the confirm question, which is why no confirm answer is queued.
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Confirm).isEmpty());
    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains("numbers.csv"));
    EXPECT_TRUE(asked[0].text.contains("Nothing Was Imported."));
    EXPECT_EQ(YarnCount(), before);
}

TEST_F(ExchangeActionsTest, ExportAddsTheExtensionAndAsksBeforeReplacingAFile)
{
    m_dialogs.SetNextFileName(Out("bank"));
    Trigger("MnuExportYarnBank");
    const QByteArray bytes = ReadBytes(Out("bank.csv"));
    // The first three bytes are the UTF-8 byte order mark. A \x escape takes in the hex digits
    // that follow it, so a column title beginning with A to F would need a split literal here.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFYarn Description,Yield,Cost,"));
    // The least there can be is one line end for the header and one for each yarn; the bound is
    // open upwards.
    EXPECT_EQ(bytes.count("\r\n") >= YarnCount() + 1, true);

    // The old content is a marker: after No it must still be there byte for byte, after Yes the
    // header must have taken its place.
    ASSERT_TRUE(WriteBytes(Out("suppliers.csv"), "keep me"));
    m_dialogs.SetNextFileName(Out("suppliers.csv"));
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Trigger("MnuExportSuppliers");
    EXPECT_EQ(ReadBytes(Out("suppliers.csv")), "keep me");

    m_dialogs.SetNextFileName(Out("suppliers.csv"));
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Trigger("MnuExportSuppliers");
    EXPECT_TRUE(ReadBytes(Out("suppliers.csv")).startsWith("\xEF\xBB\xBFSupplierName,ContactName,"));
}

TEST_F(ExchangeActionsTest, AnExportThatCannotBeWrittenSaysSo)
{
    m_dialogs.SetNextFileName(Out("no-such-folder/bank.csv"));
    Trigger("MnuExportYarnBank");
    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith("The Yarn Bank Could Not Be Written To"))
        << asked[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Out("no-such-folder/bank.csv")));
}

TEST_F(ExchangeActionsTest, TheBillOfMaterialsExportsItsTableFromAButtonInFreeSpace)
{
    TwoWeftThreeWarp(m_state->Design);
    MaterialBillPage* page = m_frame->MaterialBill();
    Find<QLineEdit>(page, QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    Click(page, QStringLiteral("Command1"));
    auto* csv = Find<QPushButton>(page, QStringLiteral("CommandCsv"));
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->text(), "Export Materials…");
    // geometry() is relative to the parent, so the rectangles can be compared among direct
    // children. isVisibleTo asks whether a child would show if the page did, so the page need not
    // be on screen.
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != csv && other->isVisibleTo(page)) {
            EXPECT_FALSE(csv->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
    }

    m_dialogs.SetNextFileName(Out("materials.csv"));
    Click(page, QStringLiteral("CommandCsv"));
    const QByteArray bytes = ReadBytes(Out("materials.csv"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFRow,Yarn Description,Color,Yield,Shots/Ends,"));
    // the warp is worked out again for 10 yards and 27 inches of waste (its
    // yarns here have no price, so each costs the half-thousandth alone);
    // every total is the sum of the rows above it
    EXPECT_TRUE(bytes.contains("\r\nWarp Totals,,,,244,0.094,0.003,0.946,0.015,10\r\n"))
        << bytes.toStdString();
    // Totals add up figures already rounded in their rows, so a yard's cost can differ from a
    // tenth of the ten-yard cost: 1.491 here, while 14.895 / 10 is 1.4895. In the warp row above,
    // three yarns at 0.0005 show as 0.001 each and make 0.003; at 0.005 each for ten yards they
    // make 0.015.
    EXPECT_TRUE(bytes.contains("\r\nFabric Totals,,,,,0.417,1.491,4.176,14.895,10\r\n"))
        << bytes.toStdString();
}

TEST_F(ExchangeActionsTest, WifExportNeedsWarpAndWeftThenWritesTheDraftTitledByItsFile)
{
    // The design is still empty, so the export must stop with a message before it opens a save
    // dialog.
    Trigger("MnuExportWif");
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::SaveFile).isEmpty());
    ASSERT_EQ(m_dialogs.AskedOf(Kind::Message).size(), 1);
    EXPECT_TRUE(
        m_dialogs.AskedOf(Kind::Message)[0].text.startsWith("A WIF File Needs Warp Ends And Weft Shots."));

    TwoWeftThreeWarp(m_state->Design);
    m_dialogs.SetNextFileName(Out("Summer Towels"));
    Trigger("MnuExportWif");
    const QByteArray bytes = ReadBytes(Out("Summer Towels.wif"));
    EXPECT_TRUE(bytes.startsWith("[WIF]\r\nVersion=1.1\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[TEXT]\r\nTitle=Summer Towels\r\n"));
    EXPECT_TRUE(bytes.contains("Source Version=" CARVOLIN_VERSION "\r\n"));
}

// The weave chosen in the preview is the draft's weave, and a design read
// from its file names the prices its yarns were worked from.
TEST_F(ExchangeActionsTest, WifExportWritesThePreviewsWeaveAndThePricesOfADesignReadBack)
{
    TwoWeftThreeWarp(m_state->Design);
    m_frame->ShowFabricPreview();
    auto* weave = Find<QComboBox>(m_frame->FabricPreview(), QStringLiteral("WeaveChoice"));
    ASSERT_NE(weave, nullptr);
    weave->setCurrentIndex(weave->findText(QStringLiteral("2/2 Twill")));
    m_dialogs.SetNextFileName(Out("twill"));
    Trigger("MnuExportWif");
    const QByteArray twill = ReadBytes(Out("twill.wif"));
    // A 2/2 twill repeats over four ends and four picks, so its draft takes four shafts and four
    // treadles.
    EXPECT_TRUE(twill.contains("\r\nShafts=4\r\nTreadles=4\r\n")) << twill.left(600).toStdString();

    // a design saved and read back: its prices come from what the file holds
    const QString design = Out("towel.txt");
    m_dialogs.SetNextFileName(design);
    ASSERT_TRUE(m_frame->SaveFabricData());
    m_dialogs.SetNextFileName(design);
    m_frame->ReadFabricData();
    m_dialogs.SetNextFileName(Out("read"));
    Trigger("MnuExportWif");
    const QByteArray read = ReadBytes(Out("read.wif"));
    // No yarn may come out with a price of zero, and the four shafts show that the weave chosen in
    // the preview outlasts reading a design.
    EXPECT_FALSE(read.contains("Cost Per Pound=0.0000")) << read.toStdString();
    EXPECT_TRUE(read.contains("\r\nShafts=4\r\n"));
}

// Every file the program writes besides the design itself: the status bar
// names it once written, and a file already there is replaced only after a
// question whose default answer keeps it.
struct WriteCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* chosen;  // the name typed in the save dialog
    const char* written; // the file that comes of it
    // A plain function pointer, so the lambdas in the table cannot capture. It gets the dialogs as
    // well, to queue answers beyond the file name, such as the picture's size.
    void (*write)(MainFrame&, ScriptedDialogs&);
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Works the bill out for ten yards on each call before it presses the button, so a test can run a
// case twice. The name must be that of an existing button, as the pointer is used directly.
void OnTheBill(MainFrame& frame, const char* button)
{
    MaterialBillPage* page = frame.MaterialBill();
    page->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    page->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    page->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

void FromTheMenu(MainFrame& frame, const char* action)
{
    frame.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

class WrittenFileTest : public ExchangeActionsTest, public ::testing::WithParamInterface<WriteCase> {
protected:
    // The base comes first because m_state has to exist. The design needs warp and weft, or the
    // WIF case would be refused with a message.
    void SetUp() override
    {
        ExchangeActionsTest::SetUp();
        TwoWeftThreeWarp(m_state->Design);
    }

    QString StatusText() const { return m_frame->statusBar()->currentMessage(); }
};

TEST_P(WrittenFileTest, TheStatusBarNamesTheFileWritten)
{
    const WriteCase& c = GetParam();
    m_dialogs.SetNextFileName(Out(c.chosen));
    c.write(*m_frame, m_dialogs);
    // size() is 0 for a missing file too, so this check covers both no file and an empty one.
    ASSERT_TRUE(QFileInfo(Out(c.written)).size() > 0) << c.written;
    EXPECT_EQ(StatusText(), QStringLiteral("Written To ") + QDir::toNativeSeparators(Out(c.written)));
}

TEST_P(WrittenFileTest, AFileAlreadyThereIsKeptUnlessTheUserSaysYes)
{
    const WriteCase& c = GetParam();
    ASSERT_TRUE(WriteBytes(Out(c.written), "keep me"));
    m_dialogs.SetNextFileName(Out(c.chosen));
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    c.write(*m_frame, m_dialogs);
    QList<ScriptedDialogs::Question> asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(Out(c.written))) << asked[0].text.toStdString();
    // Enter alone keeps the file
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(ReadBytes(Out(c.written)), "keep me");
    // A declined write leaves the status bar empty, as there is no written file to name.
    EXPECT_TRUE(StatusText().isEmpty()) << StatusText().toStdString();

    m_dialogs.SetNextFileName(Out(c.chosen));
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    c.write(*m_frame, m_dialogs);
    EXPECT_NE(ReadBytes(Out(c.written)), "keep me");
    EXPECT_TRUE(StatusText().endsWith(QDir::toNativeSeparators(Out(c.written))));
}

// The next dialog for a file of the same kind opens where this one went,
// the first one in the Documents folder (or the home folder without one).
TEST_P(WrittenFileTest, TheNextDialogOfTheKindOpensWhereTheFileWent)
{
    const WriteCase& c = GetParam();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Follows the same rule as the program, so the test holds on machines with and without a
    // Documents folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString folder = Out("kept");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_dialogs.SetNextFileName(folder + "/" + QString::fromLatin1(c.chosen));
    c.write(*m_frame, m_dialogs);
    ASSERT_TRUE(QFileInfo::exists(folder + "/" + QString::fromLatin1(c.written)));
    // No name is queued this time, so the dialog is cancelled, but it is still recorded with its
    // start folder, which is what the test needs.
    c.write(*m_frame, m_dialogs); // and cancelled
    const QList<ScriptedDialogs::Question> asked = m_dialogs.AskedOf(Kind::SaveFile);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].file.startFolder, first);
    EXPECT_EQ(asked[1].file.startFolder, folder);
    EXPECT_NE(StartFolder(FileKind::Design), folder) << "a design's folder is its own";
}

// Six cases through three tests make 18 runs. Five names are chosen without an extension to show
// it being added; suppliers.csv has one already, to show that it is not added twice.
INSTANTIATE_TEST_SUITE_P(
    Writes, WrittenFileTest,
    ::testing::Values(
        WriteCase{"SaveAsPdf", "sheet", "sheet.pdf",
                  [](MainFrame& f, ScriptedDialogs&) { OnTheBill(f, "CommandPdf"); }},
        WriteCase{"ExportMaterials", "materials", "materials.csv",
                  [](MainFrame& f, ScriptedDialogs&) { OnTheBill(f, "CommandCsv"); }},
        WriteCase{"ExportYarnBank", "bank", "bank.csv",
                  [](MainFrame& f, ScriptedDialogs&) { FromTheMenu(f, "MnuExportYarnBank"); }},
        WriteCase{"ExportSuppliers", "suppliers.csv", "suppliers.csv",
                  [](MainFrame& f, ScriptedDialogs&) { FromTheMenu(f, "MnuExportSuppliers"); }},
        WriteCase{"ExportWif", "towel", "towel.wif",
                  [](MainFrame& f, ScriptedDialogs&) { FromTheMenu(f, "MnuExportWif"); }},
        WriteCase{"SavePicture", "towel", "towel.png",
                  [](MainFrame& f, ScriptedDialogs& d) {
                      // The click asks for the picture's size, so that answer is queued before it,
                      // and the preview is opened first because its button is looked up inside it.
                      f.ShowFabricPreview();
                      d.SetNextInput(QStringLiteral("300 x 200"));
                      f.FabricPreview()->findChild<QPushButton*>(QStringLiteral("SavePicture"))->click();
                  }}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

} // namespace
