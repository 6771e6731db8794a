// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/MainMenuPage.h"
#include "design/ConstructionPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "file/FabricFileWriter.h"
#include "file/FileFolders.h"
#include "materials/MaterialBillPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>

#include <ostream>

// Checks reading and saving fabric design files through the main frame. A test writes a file into
// its own folder, reads it with ReadThroughMenu and compares the design in m_state, the page boxes
// and the grids with what the file holds. Where a cancelled or failed action must change nothing,
// a copied FabricDesign and the Shown list serve as snapshots from before. Dialog answers are
// queued ahead of the command, and an open or save dialog without a queued name counts as
// cancelled. PrintTo sits in Qt's namespace because GoogleTest finds it there by
// argument-dependent lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

// A design file as a weaver's earlier save left it.
const QByteArray kScarf = "File Name:C:\\Fabrics\\scarf.txt\r\n"
                          "Reed Width: 10.5\r\n"
                          "Pattern Repeat: 12\r\n"
                          "Picks Per Inch: 20\r\n"
                          "Warp Repeat: 24\r\n"
                          "Number Of Warp Repeats: 10\r\n"
                          "Warp Ends: 240\r\n"
                          "Warp Length: 6.5\r\n"
                          "Warp Waste: 27\r\n"
                          "Start Weft: *\r\n"
                          "Number Of Weft Yarns: 1\r\n"
                          "Weft #: 1\r\n"
                          "Yarn ID: 7\r\n"
                          "Description: COTTON 8/2, mercerised        \r\n"
                          "Color: Sea blue                      \r\n"
                          "Yield: 3360\r\n"
                          "Shots: 12\r\n"
                          "Weight:0.125\r\n"
                          "Cost:1.500\r\n"
                          "Start Warp: *\r\n"
                          "Number Of Warp Yarns: 1\r\n"
                          "Warp Yarn #:  1\r\n"
                          "Yarn ID: 3\r\n"
                          "Description: wool                          \r\n"
                          "Color: navy                          \r\n"
                          "Yield: 2400\r\n"
                          "RepeatEnds: 24\r\n"
                          "Shots: 240\r\n"
                          "Weight:0.500\r\n"
                          "Cost:2.000\r\n";

// The separate folder below m_dir starts out empty, so a test can prove that nothing was written
// by finding no files in it.
class FabricFileActionsTest : public FrameFixture {
protected:
    // The old current folder is noted before either assertion can fail, because GoogleTest runs
    // TearDown even after a failed SetUp and needs a folder to go back to.
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_savedFolder = QDir::currentPath();
        m_folder = m_dir.path() + QStringLiteral("/fabrics");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // the folder that is current plays no part in where the dialogs open
        ASSERT_TRUE(QDir::setCurrent(m_folder));
    }

    void TearDown() override
    {
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow.
        QDir::setCurrent(m_savedFolder);
        FrameFixture::TearDown();
    }

    QString PathOf(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Reads a file through the main menu's "Read File".
    void ReadThroughMenu(const QString& path)
    {
        // The name has to be queued before the click, because the click itself opens the dialog
        // and reads the file.
        m_dialogs.SetNextFileName(path);
        Click(m_frame->Main1(), QStringLiteral("Command4"));
    }

    // Every box the reader writes, and every cell of both grids.
    QStringList Shown() const
    {
        QStringList out;
        // Each entry carries the page and box name, so a failed comparison tells which box
        // differs.
        const auto boxes = [&](Page* page, std::initializer_list<const char*> names) {
            for (const char* n : names)
                out << page->objectName() + QLatin1Char('.') + QString::fromLatin1(n) + QLatin1Char('=') +
                           page->Box(QString::fromLatin1(n));
        };
        boxes(m_frame->Construct(), {"Text7"});
        boxes(m_frame->Filling(), {"Text2", "Text3", "Text4"});
        boxes(m_frame->Warp(), {"Text2", "Text3", "Text4"});
        boxes(m_frame->MaterialBill(), {"Text1", "Text2", "Text3", "Text4", "Text5"});
        // Cells are added row by row without a label. A grid that gains or loses rows changes the
        // list's length, so that fails the comparison too.
        for (const GridModel* g : {&m_state->WeftGrid, &m_state->WarpGrid})
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    out << g->TextAt(r, c);
        return out;
    }

    // Expects exactly one dialog of the kind since the record was last cleared. A failed ASSERT
    // returns from this helper, and the calling test carries on.
    void ExpectFileDialog(Kind kind, const char* title)
    {
        const auto asked = m_dialogs.AskedOf(kind);
        ASSERT_EQ(asked.size(), 1);
        const FileDialogSettings& s = asked[0].file;
        EXPECT_EQ(s.title, QString::fromLatin1(title));
        EXPECT_EQ(s.filters, (QStringList{"All Files (*.*)", "Text Files(*.txt)", "Batch Files (*.bat)"}));
        EXPECT_EQ(s.selectedFilter, 1);
    }

    QString m_savedFolder;
    // Holds no trailing slash; PathOf adds the separator.
    QString m_folder;
};

TEST_F(FabricFileActionsTest, SaveAsksForTheNameOfANewDesignWritesItAndSaysSo)
{
    // A reference to the live design, so the values set here are what the command saves and what
    // the expected bytes are made from.
    FabricDesign& d = m_state->Design;
    d.ReedWidth = 10;
    d.WeftYarnCount = 1;
    d.Weft(1).Description = QStringLiteral("Cotton");
    // As a float this lies just above 1.2345, so three decimals give the 1.235 looked for in the
    // file.
    d.Weft(1).Weight = 1.2345f;
    // Starting the frame may already have counted some calls, so the test looks at the difference.
    const int pendingBefore = m_dialogs.PendingEventsCalls();
    m_dialogs.SetNextFileName(PathOf(QStringLiteral("scarf")));

    QAction* save = m_frame->findChild<QAction*>(QStringLiteral("MnuSave"));
    ASSERT_NE(save, nullptr);
    save->trigger();

    const QString path = PathOf(QStringLiteral("scarf.txt"));
    ExpectFileDialog(Kind::SaveFile, "Save Fabric Data");
    EXPECT_EQ(m_dialogs.PendingEventsCalls(), pendingBefore + 1);
    // the save is told in a sentence in the status bar, not a box with a bare path
    EXPECT_EQ(m_dialogs.Asked().size(), 1);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Saved scarf.txt"));
    // The expected bytes come from the writer itself, which shows that the command stores them
    // unchanged. The weight line is then checked against fixed text, so a fault in the writer's
    // rounding would not pass unseen.
    EXPECT_EQ(ReadBytes(path), FabricDataBytes(d, path));
    EXPECT_TRUE(ReadBytes(path).contains("\r\nWeight:1.235\r\n"));
}

TEST_F(FabricFileActionsTest, CancellingTheSaveWritesNothingAndKeepsTheProgramOpen)
{
    {
        // The edit is wrapped in a DesignChange so that it counts as unsaved work, and the block
        // ends it before the window is closed.
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 12;
    }
    // Yes leads on to the save dialog. No name is queued for that, so it is cancelled: one
    // message, one save dialog and no file.
    m_dialogs.SetNextAnswer(MessageAnswer::Yes); // "Do You Want To Save ...?"
    m_frame->close();
    // A cancelled save has to stop the closing as well, or the edit would be lost.
    EXPECT_FALSE(m_frame->HasEnded());
    EXPECT_EQ(m_dialogs.AskedOf(Kind::SaveFile).size(), 1);
    EXPECT_EQ(m_dialogs.AskedOf(Kind::Message).size(), 1);
    EXPECT_TRUE(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

TEST_F(FabricFileActionsTest, ASaveThatCannotBeDoneIsReportedAndKeepsTheProgramOpen)
{
    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 12;
    }
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    // The folder in this path does not exist, so the failure comes after the user has chosen a
    // name, not in the dialog.
    const QString path = PathOf(QStringLiteral("no such folder/scarf.txt"));
    m_dialogs.SetNextFileName(path);
    m_frame->close();

    EXPECT_FALSE(m_frame->HasEnded());
    const auto messages = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(messages.size(), 2); // the quit prompt, the problem
    EXPECT_TRUE(
        messages[1].text.startsWith(QStringLiteral("The Fabric Data Could Not Be Saved To:\n") + path));
    EXPECT_TRUE(messages[1].text.endsWith(
        QStringLiteral("Any Earlier File Of That Name Is Left As It Was And The Design Is "
                       "Still Here - Please Choose Another Folder Or File Name And Save "
                       "Again")));
    EXPECT_FALSE(QFile::exists(path));
    // The edited value is still in memory, as the message says, so the user can save again
    // elsewhere.
    EXPECT_EQ(m_state->Design.ReedWidth, 12.0f);
}

TEST_F(FabricFileActionsTest, ReadFillsTheDesignRedrawsTheGridsAndWritesTheBoxes)
{
    const QString path = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(path, kScarf));
    // Set to a known text so that the end of the test can show that reading leaves the caption
    // alone.
    m_frame->SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
    const int pendingBefore = m_dialogs.PendingEventsCalls();

    ReadThroughMenu(path);

    ExpectFileDialog(Kind::OpenFile, "Read Fabric Data");
    EXPECT_EQ(m_dialogs.PendingEventsCalls(), pendingBefore + 1);
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty());

    const FabricDesign& d = m_state->Design;
    EXPECT_EQ(d.ReedWidth, 10.5f);
    EXPECT_EQ(d.WarpRepeats, 10);
    ASSERT_EQ(d.WeftYarnCount, 1);
    ASSERT_EQ(d.WarpYarnCount, 1);
    EXPECT_EQ(d.WeftShotsTotal, 12.0f);
    // the warp is worked out again for the length and waste read: the
    // file's 0.500 pounds a yard were not what 240 ends of 2400 yards a pound
    // weigh with 27 inches of waste on 6.5 yards (0.112); its price stays,
    // (2.000 - 0.0005) / 0.500 = 3.999 a pound, so the cost a yard is
    // 3.999 x 0.112096 + 0.0005
    EXPECT_NEAR(d.WarpWeightTotal, (240 / 2400.0 + 0.0005) * (1 + 27 / (6.5 * 36)), 1e-7);
    // 3.999 x 0.112096 + 0.0005 = 0.4488, shown as 0.449 in place of the 2.000 written in the
    // file.
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 6), QStringLiteral(" 0.449"));
    EXPECT_EQ(d.RepeatEndsUsed, 24);
    // read in lower case, then stored back proper-cased by the grid refresh
    EXPECT_EQ(d.Weft(1).Description.Text().trimmed(), QStringLiteral("Cotton 8/2, Mercerised"));

    auto* frame = m_frame.get();
    // The box shows the path the file was opened from, not the C:\Fabrics path written in its
    // first line.
    EXPECT_EQ(frame->Construct()->Box(QStringLiteral("Text7")), path);
    EXPECT_EQ(frame->Filling()->Box(QStringLiteral("Text2")), QStringLiteral("10.5"));
    EXPECT_EQ(frame->Filling()->Box(QStringLiteral("Text3")), QStringLiteral("12"));
    EXPECT_EQ(frame->Filling()->Box(QStringLiteral("Text4")), QStringLiteral("20"));
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text2")), QStringLiteral("240"));
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text3")), QStringLiteral("24"));
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text4")), QStringLiteral("10"));
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text1")), QStringLiteral("6.5"));
    // Reed width, picks and pattern repeat stand on the bill as well as on the filling page, so
    // reading has to write both places; one left out would show the last design's value.
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text2")), QStringLiteral("10.5"));
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text3")), QStringLiteral("20"));
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text4")), QStringLiteral("27"));
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text5")), QStringLiteral("12"));

    const GridModel& weft = m_state->WeftGrid;
    EXPECT_EQ(weft.TextAt(0, 0), QStringLiteral("Yarn Description"));
    // The weft cell has a leading space and keeps the file's padding, whereas the warp cell
    // checked below ends right after the word.
    EXPECT_EQ(weft.TextAt(1, 0), QStringLiteral(" Cotton 8/2, Mercerised        "));
    EXPECT_EQ(weft.TextAt(1, 4), QStringLiteral(" 0.125"));
    // The single yarn takes row 1, so the totals come in row 2.
    EXPECT_EQ(weft.TextAt(2, 2), QStringLiteral("Totals = "));
    const GridModel& warp = m_state->WarpGrid;
    EXPECT_EQ(warp.TextAt(0, 2), QStringLiteral("Ends/Repeat"));
    EXPECT_EQ(warp.TextAt(1, 0), QStringLiteral(" Wool"));
    EXPECT_EQ(warp.TextAt(2, 2), QStringLiteral("24"));

    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Main1")});
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Main Form - Make Selection To Proceed"));
}

// A warp saved at another length than its file now says: 120 ends of a
// yarn of 800 yards a pound weigh 0.170 lb a yard in the file and cost 3.061
// there, 18.00 a pound; at 10 yards with 18 inches of waste they weigh
// 1.05 x (120 / 800 + 0.0005) = 0.158025 lb, which at 18.00 a pound cost
// 18 x 0.158025 + 0.0005 = 2.845 a yard.
struct WarpPriceCase {
    // Shown in failure messages. It holds spaces, which a test name cannot, so the cases are named
    // by their index instead.
    const char* name;
    // When false, the test leaves YarnChoices as it finds it and does not use bankPrice.
    bool inBank;
    // 180000 is 18.00 and 250000 is 25.00.
    int64_t bankPrice; // ten-thousandths a pound
    // Written as the grid shows it, with a leading space.
    const char* costAYard;
};

class WarpReadAtAnotherLengthTest : public FabricFileActionsTest,
                                    public ::testing::WithParamInterface<WarpPriceCase> {};

// The price a pound is worked back from the file's own weight and cost, then applied to the weight
// for the length and waste read. Ten yards are 360 inches, so 18 inches of waste make the factor 1
// + 18 / 360 = 1.05.
TEST_P(WarpReadAtAnotherLengthTest, WorksEachWarpCostFromItsPriceAndItsNewWeight)
{
    const WarpPriceCase& c = GetParam();
    if (c.inBank) {
        YarnChoice linen;
        // The ID and yield are those of the yarn in the file, so between the two cases with a bank
        // entry the price is the one thing that differs.
        linen.YarnId = 5;
        linen.Description = QStringLiteral("Linen");
        linen.Yield = 800;
        linen.CostPerPound = Currency::FromTenThousandths(c.bankPrice);
        m_state->YarnChoices = {linen};
    }
    const QString path = PathOf(QStringLiteral("rug.txt"));
    ASSERT_TRUE(WriteBytes(path, "Reed Width: 10\r\n"
                                 "Pattern Repeat: 12\r\n"
                                 "Picks Per Inch: 20\r\n"
                                 "Warp Repeat: 12\r\n"
                                 "Number Of Warp Repeats: 10\r\n"
                                 "Warp Ends: 120\r\n"
                                 "Warp Length: 10\r\n"
                                 "Warp Waste: 18\r\n"
                                 "Start Weft: *\r\n"
                                 "Number Of Weft Yarns: 0\r\n"
                                 "Start Warp: *\r\n"
                                 "Number Of Warp Yarns: 1\r\n"
                                 "Warp Yarn #:  1\r\n"
                                 "Yarn ID: 5\r\n"
                                 "Description: linen                         \r\n"
                                 "Color: grey                          \r\n"
                                 "Yield: 800\r\n"
                                 "RepeatEnds: 12\r\n"
                                 "Shots: 120\r\n"
                                 "Weight:0.170\r\n"
                                 "Cost:3.061\r\n"));
    ReadThroughMenu(path);
    ASSERT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty());
    const GridModel& warp = m_state->WarpGrid;
    // The file's 0.170 gives way to 1.05 x 0.1505 = 0.158025, shown to three decimals.
    EXPECT_EQ(warp.TextAt(1, 5), QStringLiteral(" 0.158")) << c.name;
    EXPECT_EQ(warp.TextAt(1, 6).toStdString(), c.costAYard) << c.name;
    EXPECT_EQ(warp.TextAt(2, 6).toStdString(), c.costAYard) << c.name; // the total
    // the bill for the length read has the same cost a yard
    Click(m_frame->Warp(), QStringLiteral("Command8"));
    const GridModel& bill = m_state->MaterialGrid;
    // The search begins below the heading in row 0. If linen is not there the loop stops at the
    // row count, and the assertion keeps that row from being used.
    int row = 1;
    while (row < bill.Rows() && !bill.TextAt(row, 0).contains(QStringLiteral("Linen")))
        ++row;
    ASSERT_LT(row, bill.Rows());
    // The bill's cell is trimmed, so substr(1) drops the leading space of the expected text to
    // match.
    EXPECT_EQ(bill.TextAt(row, 5).trimmed().toStdString(), std::string(c.costAYard).substr(1)) << c.name;
}

// All three cases expect the same cost. The price worked from the file gives 18.0029 x 0.158025 +
// 0.0005 = 2.8454, so rounding hides its small distance from 18.00. A bank price of 25.00 would
// give 25 x 0.158025 + 0.0005 = 3.951, so the third case fails if the bank's price is ever taken
// in place of the file's.
INSTANTIATE_TEST_SUITE_P(
    Prices, WarpReadAtAnotherLengthTest,
    ::testing::Values(WarpPriceCase{"the bank's price is the file's", true, 180000, " 2.845"},
                      // the file's own price, (3.061 - 0.0005) / 0.170 = 18.0029
                      WarpPriceCase{"the yarn is not in the bank", false, 0, " 2.845"},
                      WarpPriceCase{"the bank's price went up since", true, 250000, " 2.845"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(FabricFileActionsTest, CancellingTheOpenDialogKeepsTheDesign)
{
    const QString path = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(path, kScarf));
    ReadThroughMenu(path);
    // A copy and not a reference, since the comparison below needs the values from before the
    // second dialog.
    const FabricDesign before = m_state->Design;
    const QStringList shownBefore = Shown();

    Click(m_frame->Main1(), QStringLiteral("Command4")); // no file name scripted: cancelled

    // Two dialogs show that the second click really opened one, so the unchanged design is the
    // result of cancelling and not of a click that did nothing.
    EXPECT_EQ(m_dialogs.AskedOf(Kind::OpenFile).size(), 2);
    EXPECT_EQ(m_state->Design, before);
    EXPECT_EQ(Shown(), shownBefore);
}

struct BadFileCase {
    // Becomes the test's name, so it must be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    const char* bytes; // nullptr: the file does not exist
    const char* where; // the words that place the problem
};

void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadableFileTest : public FabricFileActionsTest, public ::testing::WithParamInterface<BadFileCase> {};

// A good design is read first, so that there are real values, filled grids and a recent entry that
// a half-finished read would disturb.
TEST_P(UnreadableFileTest, IsReportedAndChangesNothing)
{
    const QString good = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(good, kScarf));
    ReadThroughMenu(good);
    const FabricDesign before = m_state->Design;
    const QStringList shownBefore = Shown();
    const QStringList recentBefore = m_frame->Recent().Paths();

    const QString bad = PathOf(QStringLiteral("bad.txt"));
    // Without bytes no file is written, which makes the case of a path that does not exist.
    if (GetParam().bytes) {
        ASSERT_TRUE(WriteBytes(bad, QByteArray(GetParam().bytes)));
    }
    ReadThroughMenu(bad);

    const auto messages = m_dialogs.AskedOf(Kind::Message);
    // Both reads are counted here, so the good file must have given no message of its own.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].text.startsWith(QStringLiteral("The Fabric Data File Could Not Be Read:\n") + bad));
    EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(GetParam().where)))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, AppTitle());
    EXPECT_EQ(m_state->Design, before);
    EXPECT_EQ(Shown(), shownBefore);
    // A file that could not be read must not enter the recent list, and the failed read must not
    // mark the design as changed.
    EXPECT_EQ(m_frame->Recent().Paths(), recentBefore);
    EXPECT_FALSE(m_state->HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFileTest,
    ::testing::Values(
        BadFileCase{"Note", "Buy more warp, and a new reed.\r\n", "bad.txt Is Not A Fabric Design"},
        BadFileCase{"Csv", "Yarn ID,Description,Color,Yield\r\n7,Cotton 8/2,Sea blue,3360\r\n",
                    "bad.txt Is Not A Fabric Design"},
        BadFileCase{"HeaderWithoutANumber",
                    "File Name:C:\\scarf.txt\r\nPattern Repeat: 12\r\nPicks Per Inch: 20\r\nWarp Repeat: "
                    "24\r\nNumber Of Warp Repeats: 10\r\nWarp Ends: 240\r\nReed Width: abc\r\n",
                    "Line 7: Reed Width Is Not A Number"},
        BadFileCase{"ThirtyOneWeftYarns", "Reed Width: 4\r\nStart Weft: *\r\nNumber Of Weft Yarns: 31\r\n",
                    "Line 3: The file announces 31 weft yarns"},
        BadFileCase{
            "EndsInsideTheWarp", "Start Warp: *\r\nNumber Of Warp Yarns: 2\r\nWarp Yarn #:  1\r\n",
            "Line 3: The file ends inside warp yarn 1: line 2 announces 2 warp yarns of 9 lines each."},
        BadFileCase{
            "NotANumber",
            "Start Weft: *\r\nNumber Of Weft Yarns: 1\r\nYield: lots\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n",
            "Line 3: The value \"lots\""},
        BadFileCase{"Missing", nullptr, "The file could not be opened"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind of file has its folder: the dialogs for designs open where the
// last design was read or saved, at first in the Documents folder (or the
// home folder without one), never the program's folder or the current one.
TEST_F(FabricFileActionsTest, TheDesignDialogsOpenWhereTheLastDesignWas)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Worked out on the machine that runs the test, because a Documents folder may not exist
    // there.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString path = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(path, kScarf));
    ReadThroughMenu(path);
    // Saved one level above the folder that was read from, so the next dialog shows which of the
    // two was remembered.
    m_dialogs.SetNextFileName(m_dir.path() + QStringLiteral("/elsewhere.txt"));
    ASSERT_TRUE(m_frame->SaveFabricData());
    Click(m_frame->Main1(), QStringLiteral("Command4")); // cancelled

    const auto read = m_dialogs.AskedOf(Kind::OpenFile);
    const auto saved = m_dialogs.AskedOf(Kind::SaveFile);
    ASSERT_EQ(read.size(), 2);
    ASSERT_EQ(saved.size(), 1);
    // The chain runs through both kinds of dialog: the save opens where the read went, and the
    // next read opens where the save went. Reading and saving therefore share one remembered
    // folder.
    EXPECT_EQ(read[0].file.startFolder, first);
    EXPECT_NE(read[0].file.startFolder, m_programFolder);
    EXPECT_EQ(saved[0].file.startFolder, m_folder);
    EXPECT_EQ(read[1].file.startFolder, m_dir.path());
    // the other kinds keep folders of their own
    for (FileKind kind : {FileKind::Pdf, FileKind::Csv, FileKind::Wif, FileKind::Picture})
        EXPECT_EQ(StartFolder(kind), first);

    // a remembered folder that is gone gives way to the first one again
    ASSERT_TRUE(QDir(m_folder).removeRecursively());
    // A file's path is passed, not a folder's. Its folder was removed just before, so StartFolder
    // has to notice that and fall back.
    RememberFolder(FileKind::Design, PathOf(QStringLiteral("scarf.txt")));
    EXPECT_EQ(StartFolder(FileKind::Design), first);
}

TEST_F(FabricFileActionsTest, ReadSaveReadSaveGivesTheSameBytes)
{
    // Changing this copy leaves kScarf as it is. Bare line feeds, a label in capitals, a space
    // after the colon and extra decimals all have to read like the usual form.
    QByteArray edited = kScarf;
    edited.replace("\r\n", "\n").replace("Weight:0.125", "WEIGHT: 0.12549");
    const QString original = PathOf(QStringLiteral("edited.txt"));
    ASSERT_TRUE(WriteBytes(original, edited));
    const QString copy = PathOf(QStringLiteral("copy.txt"));

    ReadThroughMenu(original);
    m_dialogs.SetNextFileName(copy);
    ASSERT_TRUE(m_frame->SaveFabricData());
    // The first save brings the file to its settled form: 0.12549 becomes 0.125 and the
    // description is proper-cased. The edited original differs from that, so the comparison is
    // with this first save and not with the original.
    const QByteArray first = ReadBytes(copy);
    ReadThroughMenu(copy);
    m_dialogs.SetNextFileName(copy);
    ASSERT_TRUE(m_frame->SaveFabricData());

    EXPECT_EQ(ReadBytes(copy), first);
    EXPECT_TRUE(first.contains("\r\nWeight:0.125\r\n"));
    EXPECT_TRUE(first.contains("\r\nDescription: Cotton 8/2, Mercerised        \r\n"));
}

TEST_F(FabricFileActionsTest, AFileWithOneHeaderGivesTheEmptyDesignWithIt)
{
    // The scarf is read first so that any value carried over from it would show up in the second
    // design.
    const QString scarf = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(scarf, kScarf));
    ReadThroughMenu(scarf);
    const QString notes = PathOf(QStringLiteral("notes.txt"));
    // a number with a word after it still reads as the number
    ASSERT_TRUE(WriteBytes(notes, "Buy more warp, and a new reed.\r\nWarp Length: 8 yards\r\n"));

    // The sentence about the warp is refused when it stands alone, as the Note case shows. One
    // known header is enough to make the file a design, and the sentence is then passed over.
    ReadThroughMenu(notes);

    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty());
    const FabricDesign& d = m_state->Design;
    EXPECT_EQ(d.WeftYarnCount, 0);
    EXPECT_EQ(d.WarpYarnCount, 0);
    // The scarf had 10.5 here; a header that the new file lacks gives 0 and not the earlier value.
    EXPECT_EQ(d.ReedWidth, 0.0f);
    EXPECT_EQ(d.WarpLength, 8.0f);
    EXPECT_EQ(d.WarpRepeats, 10); // ResetDesign keeps it
    auto* frame = m_frame.get();
    EXPECT_EQ(frame->Construct()->Box(QStringLiteral("Text7")), notes);
    // A successful read puts the file at the top of the recent list. value(0) gives an empty
    // string for an empty list, so a missing entry fails the check instead of ending the run.
    EXPECT_EQ(frame->Recent().Paths().value(0), notes);
    for (const char* box : {"Text2", "Text3", "Text4"}) {
        EXPECT_EQ(frame->Filling()->Box(QString::fromLatin1(box)), QStringLiteral("0"));
    }
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text2")), QStringLiteral("0"));
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text3")), QStringLiteral("0"));
    EXPECT_EQ(frame->Warp()->Box(QStringLiteral("Text4")), QStringLiteral("10"));
    // the bill of materials shows the design read, not what the last file gave it
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text1")), QStringLiteral("8"));
    EXPECT_EQ(frame->MaterialBill()->Box(QStringLiteral("Text2")), QStringLiteral("0"));
    // both grids: the header and a totals row, no yarn rows
    EXPECT_EQ(m_state->WeftGrid.TextAt(0, 0), QStringLiteral("Yarn Description"));
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 0), QString());
    // Without yarns the totals move up to row 1. Their label stands in column 2 of the weft grid
    // but in column 1 of the warp grid.
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 2), QStringLiteral("Totals = "));
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 1), QStringLiteral("Totals = "));
}

// Saving onto a design already on file asks first; only Yes writes over it.
class ReplaceFileTest : public FabricFileActionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplaceFileTest, AsksBeforeWritingOverAnExistingFile)
{
    const bool replace = GetParam();
    const QString path = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(path, kScarf));
    // Differs from the 10.5 in the file, so writing over it would change the bytes.
    m_state->Design.ReedWidth = 30;
    m_dialogs.SetNextFileName(PathOf(QStringLiteral("scarf"))); // the extension is added
    m_dialogs.SetNextAnswer(replace ? MessageAnswer::Yes : MessageAnswer::No);

    // The result is true for No as well: declining is not counted as a failure, so the file itself
    // has to be looked at to know whether it was written.
    EXPECT_TRUE(m_frame->SaveFabricData());

    const auto messages = m_dialogs.AskedOf(Kind::Message);
    ASSERT_GE(messages.size(), 1);
    // The question names the path with its extension, which is the file that would be replaced,
    // not the name as typed.
    EXPECT_EQ(messages[0].text, path + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoDefaultNo);
    if (replace) {
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Saved scarf.txt"));
        EXPECT_EQ(ReadBytes(path), FabricDataBytes(m_state->Design, path));
    } else {
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(ReadBytes(path), kScarf);
    }
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, ReplaceFileTest, ::testing::Bool());

TEST_F(FabricFileActionsTest, TheFileMenuListsTheDesignsLastSavedOrReadNewestFirst)
{
    // Gives the entries in menu order as name=tip. The caption's number is checked against the
    // position as the list grows: the first entry must begin with &1, the second with &2. The
    // lambda captures this and not a frame, so it can still be called after the frame is replaced.
    const auto recentTexts = [this] {
        QStringList texts;
        for (QAction* a : m_frame->findChild<QMenu*>(QStringLiteral("MnuFile"))->actions())
            if (a->objectName().startsWith(QStringLiteral("MnuRecent"))) {
                // numbered for the keyboard, the whole path in the tip
                EXPECT_TRUE(a->text().startsWith(QStringLiteral("&%1 ").arg(texts.size() + 1)));
                EXPECT_TRUE(a->text().endsWith(QStringLiteral(".txt"))) << a->text().toStdString();
                texts << a->objectName() + QLatin1Char('=') + a->toolTip();
            }
        return texts;
    };
    EXPECT_TRUE(recentTexts().isEmpty());
    const QString scarf = PathOf(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(scarf, kScarf));
    ReadThroughMenu(scarf);
    m_dialogs.SetNextFileName(PathOf(QStringLiteral("copy")));
    ASSERT_TRUE(m_frame->SaveFabricData());
    ReadThroughMenu(scarf); // moves up rather than being listed twice

    const QString copy = PathOf(QStringLiteral("copy.txt"));
    // The tips use the platform's separators while the test builds its paths with forward slashes,
    // hence the conversion.
    EXPECT_EQ(recentTexts(), (QStringList{QStringLiteral("MnuRecent1=") + QDir::toNativeSeparators(scarf),
                                          QStringLiteral("MnuRecent2=") + QDir::toNativeSeparators(copy)}));
    // a later start of the program offers the same
    m_frame.reset();
    // The old frame is destroyed before the new one starts, so the entries must come from what was
    // stored and not from the old window.
    StartFrame();
    EXPECT_EQ(recentTexts().size(), 2);

    // choosing one reads it as "Read File" does
    m_dialogs.ClearAsked();
    m_frame->findChild<QAction*>(QStringLiteral("MnuRecent2"))->trigger();
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_EQ(m_state->Design.ReedWidth, 10.5f);
    EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text7")), copy);
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 0), QStringLiteral(" Cotton 8/2, Mercerised        "));
    // The copy was second and moves to the front once it is read, with the scarf behind it.
    EXPECT_EQ(m_frame->Recent().Paths(), (QStringList{copy, scarf}));
}

TEST_F(FabricFileActionsTest, ARecentDesignThatIsGoneIsReportedAndDropped)
{
    const QString scarf = PathOf(QStringLiteral("scarf.txt"));
    const QString gone = PathOf(QStringLiteral("gone.txt"));
    ASSERT_TRUE(WriteBytes(gone, kScarf));
    // Read before the scarf, so it ends up second in the list, which is the entry triggered below.
    ReadThroughMenu(gone);
    ASSERT_TRUE(WriteBytes(scarf, kScarf));
    ReadThroughMenu(scarf);
    ASSERT_TRUE(QFile::remove(gone));
    const FabricDesign before = m_state->Design;
    // Drops the open dialogs of the two reads above, or the check that none was opened would fail.
    m_dialogs.ClearAsked();

    m_frame->findChild<QAction*>(QStringLiteral("MnuRecent2"))->trigger();

    const auto messages = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("This Fabric File Can No Longer Be Found:\n") +
                                            QDir::toNativeSeparators(gone)))
        << messages[0].text.toStdString();
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::OpenFile).isEmpty());
    EXPECT_EQ(m_state->Design, before);
    // The missing file leaves the list, while the scarf stays both the open design and the one
    // recent entry.
    EXPECT_EQ(m_frame->Recent().Paths(), QStringList{scarf});
    // the chosen entry is let go once its click is done
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions normally wait for the event loop, which the test does not run, so they
    // are sent by hand before this lookup. With one path left, entry 1 remains and entry 2 is
    // gone.
    EXPECT_EQ(m_frame->findChild<QAction*>(QStringLiteral("MnuRecent2")), nullptr);
    EXPECT_NE(m_frame->findChild<QAction*>(QStringLiteral("MnuRecent1")), nullptr);
}

// Save saves a design that has a file there and then, and says so; Save As
// asks with the design's name filled in; only a design never saved asks on
// Save. No message box shows a bare path.
TEST_F(FabricFileActionsTest, SaveWritesADesignWithAFileAtOnceAndSaveAsAsks)
{
    const QString path = PathOf(QStringLiteral("runners.txt"));
    ASSERT_TRUE(WriteBytes(path, kScarf));
    ReadThroughMenu(path);
    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 17.5f;
    }
    // Without a pending change here, the cleared marks checked after the save would prove nothing.
    ASSERT_TRUE(m_state->HasUnsavedChanges());
    m_dialogs.ClearAsked();

    QAction* save = m_frame->findChild<QAction*>(QStringLiteral("MnuSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    save->trigger();
    // No dialog of any kind may come, not even the question about replacing a file, because this
    // design was read from the very file it is saved to.
    EXPECT_TRUE(m_dialogs.Asked().isEmpty()) << "nothing asked: " << m_dialogs.Asked().size();
    EXPECT_TRUE(ReadBytes(path).contains("Reed Width: 17.5")) << ReadBytes(path).constData();
    EXPECT_FALSE(m_state->HasUnsavedChanges());
    // Saving has to clear the window's own modified mark along with the flag in the state.
    EXPECT_FALSE(m_frame->isWindowModified());
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Saved runners.txt"));

    QAction* saveAs = m_frame->findChild<QAction*>(QStringLiteral("MnuFileSaveAs"));
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(saveAs->text(), QStringLiteral("Save &As\u2026"));
    const QString other = PathOf(QStringLiteral("runners long.txt"));
    m_dialogs.SetNextFileName(other);
    saveAs->trigger();
    const auto asked = m_dialogs.AskedOf(Kind::SaveFile);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].file.selectedFile, path) << "the current name is filled in";
    EXPECT_TRUE(QFile::exists(other));
    // The design's path follows to the new file, while the dialog above was still filled in with
    // the old one.
    EXPECT_EQ(m_frame->DesignPath(), other);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Saved runners long.txt"));
    for (const auto& message : m_dialogs.AskedOf(Kind::Message))
        EXPECT_FALSE(message.text == path || message.text == other ||
                     message.text == QDir::toNativeSeparators(other))
            << "a bare path: " << message.text.toStdString();

    // a design never saved asks on Save, with no name to fill in
    m_dialogs.SetNextAnswer(MessageAnswer::No); // a fresh fabric: nothing to keep
    // Starts a fresh fabric, which leaves the design without a file; that is the state the last
    // part needs.
    Click(m_frame->Main1(), QStringLiteral("Command7"));
    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 12;
    }
    // Clears the Save As dialog from the record, so the count of one below belongs to the save
    // that follows.
    m_dialogs.ClearAsked();
    const QString fresh = PathOf(QStringLiteral("fresh.txt"));
    m_dialogs.SetNextFileName(fresh);
    save->trigger();
    ASSERT_EQ(m_dialogs.AskedOf(Kind::SaveFile).size(), 1);
    // The name of the last saved design must not carry over to the fresh one, or accepting the
    // dialog could write over that file.
    EXPECT_EQ(m_dialogs.AskedOf(Kind::SaveFile)[0].file.selectedFile, QString());
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Saved fresh.txt"));
}

} // namespace
