// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFrameFixture.h"

#include "app/Twips.h"
#include "common/NumberText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <functional>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// The warp page after "Next" with 12 ends in the pattern repeat, 10 repeats,
// 18 inches of waste and 10 yards of warp; the weft is filled so that its
// "Warp" button opens this page.
class WarpPageTest : public DesignFrameFixture {
protected:
    // DesignFrameFixture::SetUp has to come first, since the steps after it drive m_frame. The
    // weft must also be filled before the warp page can open, because the weft page refuses while
    // its shots differ from the pattern repeat. A failed ASSERT here keeps the test body from
    // running, so no test goes on with an unset m_page.
    void SetUp() override
    {
        DesignFrameFixture::SetUp();
        EnterStandardConstruction();
        FillWeftAndOpenWarp();
        ASSERT_EQ(ShownPages(), QStringList{QStringLiteral("Warp")});
        m_page = m_frame->Warp();
        m_extraEnds = Find<QCheckBox>(m_page, QStringLiteral("Check1"));
    }

    // Chooses the list item, types the ends and presses "Add Yarn". Items count from 0 while yarn
    // numbers count from 1, so item 2 is yarn 3; an item of -1 stands for no choice. Check1 is
    // left as it is, so once a test ticks it the next yarns go in as extra ends.
    void AddYarn(int item, const char* ends)
    {
        Choose(m_page, item, ends);
        Click(m_page, QStringLiteral("Command2"));
    }

    // Both pointers are borrowed: the page comes from the frame and the check box is its child, so
    // neither is deleted here.
    WarpPage* m_page = nullptr;
    QCheckBox* m_extraEnds = nullptr;
};

TEST_F(WarpPageTest, ControlsOfThePage)
{
    // Each entry is the object name, the caption and then left, top, width and height in twips.
    // The leading space in some captions is part of the text and is compared too.
    const QList<std::tuple<const char*, const char*, int, int, int, int>> buttons = {
        {"Command2", "Add Yarn", 8520, 5640, 1095, 615},
        {"Command7", "Weft", 720, 360, 1215, 615},
        {"Command6", " Main", 2560, 360, 1215, 615},
        {"Command3", "Save Fabric Construction", 4400, 360, 1215, 615},
        {"Command8", " List Of Materials", 6240, 360, 1215, 615}};
    for (const auto& [name, caption, left, top, width, height] : buttons) {
        auto* b = Find<QPushButton>(m_page, QString::fromLatin1(name));
        // Ends the test before the pointer is used when a button has been renamed or removed.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(caption));
        EXPECT_EQ(b->geometry(), TwipsRect(left, top, width, height)) << name;
    }
    auto* frame1 = Find<QGroupBox>(m_page, QStringLiteral("Frame1"));
    EXPECT_EQ(frame1->geometry(), TwipsRect(960, 6480, 8295, 1215));
    EXPECT_EQ(frame1->palette().color(QPalette::Window), QColor(0, 192, 192));
    EXPECT_EQ(Find<GridView>(m_page, QStringLiteral("Grid1"))->geometry(), TwipsRect(240, 360, 9495, 4095));
    auto* list = Find<QComboBox>(m_page, QStringLiteral("Combo1"));
    EXPECT_EQ(list->geometry(), TwipsRect(240, 5760, 4215, 315));
    EXPECT_FALSE(list->font().bold()) << "the warp list is in regular type";
    EXPECT_EQ(Find<QLineEdit>(m_page, QStringLiteral("Text5"))->geometry(), TwipsRect(4560, 4680, 1215, 285));
    EXPECT_EQ(Find<QLineEdit>(m_page, QStringLiteral("Text1"))->geometry(), TwipsRect(4680, 5760, 975, 285));
    EXPECT_EQ(m_extraEnds->text(), QStringLiteral("Extra Ends"));
    EXPECT_EQ(m_extraEnds->geometry(), TwipsRect(7080, 5760, 1335, 255));
    auto* times = Find<QLabel>(m_page, QStringLiteral("Label6"));
    EXPECT_EQ(times->text(), QStringLiteral("X"));
    EXPECT_TRUE(times->font().bold());
    EXPECT_EQ(Find<QLabel>(m_page, QStringLiteral("Label2"))->text(),
              QStringLiteral(" Number Of      Warp Ends"));
    EXPECT_EQ(Find<QLabel>(m_page, QStringLiteral("Label7"))->text(), QStringLiteral("Balance:"));
}

TEST_F(WarpPageTest, PickListTrimsTheTexts)
{
    auto* list = Find<QComboBox>(m_page, QStringLiteral("Combo1"));
    ASSERT_EQ(list->count(), 3);
    // The warp list joins color and description with one space, where the weft list keeps two for
    // this same yarn (" navy  Wool 2/8"). Code that looks a yarn up by its text can't treat the
    // two lists as equal.
    EXPECT_EQ(list->itemText(1), QStringLiteral(" navy Wool 2/8  1200 yds/lb  ID: 2"));
}

TEST_F(WarpPageTest, AddYarnComputesTheWorkedExampleAndTheBalance)
{
    // Before a yarn is added the boxes already hold the construction: 12 ends in the repeat times
    // 10 repeats make 120 ends.
    EXPECT_EQ(m_page->Box(QStringLiteral("Text2")), QStringLiteral("120"));
    EXPECT_EQ(m_page->Box(QStringLiteral("Text3")), QStringLiteral("12"));
    EXPECT_EQ(m_page->Box(QStringLiteral("Text4")), QStringLiteral("10"));
    AddYarn(0, "12");
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    const FabricDesign& d = m_state->Design;
    // 18 inches of waste on 10 yards, which are 360 inches, give 1 + 18 / 360 = 1.05.
    EXPECT_EQ(d.WarpWasteFactor, 1.05f);
    EXPECT_EQ(d.RepeatEndsUsed, 12);
    const GridModel& g = m_state->WarpGrid;
    // The 12 ends times 10 repeats are 120, the fifth column. The weight is 120 / 2400 = 0.05,
    // plus 0.0005, times the waste factor 1.05: 0.053025, shown as 0.053. The last column is the
    // yarn's number.
    EXPECT_EQ(RowTexts(g, 1), (QStringList{" Cotton 8/2", QStringLiteral(" Blue").leftJustified(31), "12",
                                           "2400", "120", " 0.053", " 0.981", "1"}));
    // The totals row comes straight after the last yarn, so it moves down by one with each yarn
    // added: row 2 here, row 3 after the next one.
    EXPECT_EQ(RowTexts(g, 2), (QStringList{"", "Totals = ", "12", "", "120", " 0.053", " 0.981", ""}));
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("0"))
        << "no end of the repeat left without a yarn";

    // the same yarn as extra ends: not multiplied, not in the repeat
    m_extraEnds->setChecked(true);
    // Nothing is chosen or typed again: the page keeps both the yarn and the 12 ends after an add,
    // and only the tick differs.
    Click(m_page, QStringLiteral("Command2"));
    // A yarn of the repeat would count 12 x 10 = 120 ends here. Extra ends stay 12, so the total
    // below goes from 120 to 132, and RepeatEnds of 0 keeps them out of the balance.
    EXPECT_EQ(d.Warp(2).Shots, 12);
    EXPECT_EQ(d.Warp(2).RepeatEnds, 0);
    EXPECT_EQ(d.RepeatEndsUsed, 12);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("0"));
    EXPECT_TRUE(m_extraEnds->isChecked()) << "the box stays ticked";
    EXPECT_EQ(g.TextAt(3, 4), QStringLiteral("132"));
}

TEST_F(WarpPageTest, TheBalanceCountsTheEndsStillWithoutAYarn)
{
    m_state->Design.WarpPatternRepeat = 24;
    // The repeat is written straight into the design, so the pages have to be notified by hand
    // before their boxes can follow it.
    m_state->Changes.Notify();
    EXPECT_EQ(m_page->Box(QStringLiteral("Text3")), QStringLiteral("24"));
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("24")) << "it follows the repeat";
    AddYarn(0, "10");
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("14"));
    AddYarn(1, "4");
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("10"));
    // Removing row 1 gives back its 10 ends: 4 stay in use and the balance is 24 - 4 = 20. The 10
    // ends are counted per repeat, not as the 100 that get wound.
    DoubleClickRow(m_page, 1);
    EXPECT_EQ(m_state->Design.RepeatEndsUsed, 4);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("20")) << "a removal frees its ends";
}

// After every operation that changes the repeat or the ends in it, the
// balance box shows what is still without a yarn (the repeat is 12 ends).
class BalanceTest;
// One row of the balance table. The operation takes a reference to BalanceTest, which is only
// declared at this point; that is enough, as the lambdas that use its members come after the class
// is complete.
struct BalanceCase {
    const char* name;
    std::function<void(BalanceTest&)> operation;
    const char* balance;
};

// The table's lambdas are not members of the fixture, so they can't reach its protected helpers.
// The using declarations and the small accessors make public what the operations need.
class BalanceTest : public WarpPageTest, public ::testing::WithParamInterface<BalanceCase> {
public:
    using WarpPageTest::AddYarn;
    using WarpPageTest::DoubleClickRow;
    using WarpPageTest::EnterConstruction;
    using WarpPageTest::EnterStandardConstruction;
    // Saves the design, runs the given change and reads the same file back, so that the change
    // must be gone afterwards. The file name is scripted once for the save and once for the read.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void SaveAndRead(const std::function<void()>& between)
    {
        const QString path = m_dir.path() + QStringLiteral("/towel.txt");
        m_dialogs.SetNextFileName(path);
        ASSERT_TRUE(m_frame->SaveFabricData());
        between();
        m_dialogs.SetNextFileName(path);
        m_frame->ReadFabricData();
    }
    WarpPage* Page() const { return m_page; }
    MainFrame& Frame() const { return *m_frame; }
};

// Each operation starts from the same state, 5 of the 12 ends used and 7 left, which is asserted
// first so that a wrong start is not blamed on the operation. The answers must be queued before
// the operation runs, since a question is put while it is running.
TEST_P(BalanceTest, TheBoxIsRightAfterTheOperation)
{
    AddYarn(0, "5");
    ASSERT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("7"));
    // a new fabric or a file read first asks about the unsaved yarn: let it go
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    GetParam().operation(*this);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QString::fromLatin1(GetParam().balance));
}

// Balances from the start of 7: "Add" uses 3 more and leaves 4; "Remove" adds 3 and then drops the
// first 5, so 12 - 3 = 9; "NewRepeat" starts over with 16; "Read" loses the 3 added after the save
// and is back at 7. The last argument names each case, and googletest wants such names unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BalanceTest,
    ::testing::Values(
        BalanceCase{"Add", [](BalanceTest& t) { t.AddYarn(1, "3"); }, "4"},
        BalanceCase{"ExtraEndsLeaveIt",
                    [](BalanceTest& t) {
                        t.Page()->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
                        t.AddYarn(1, "3");
                    },
                    "7"},
        BalanceCase{"Remove",
                    [](BalanceTest& t) {
                        t.AddYarn(1, "3");
                        t.DoubleClickRow(t.Page(), 1);
                    },
                    "9"},
        BalanceCase{"NewFabric",
                    [](BalanceTest& t) {
                        t.Frame().Main1()->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
                    },
                    " "}, // the new design has no repeat to count from yet

        BalanceCase{"NewRepeat", [](BalanceTest& t) { t.EnterStandardConstruction("16"); }, "16"},
        BalanceCase{"SameRepeatAfterNewFabric", [](BalanceTest& t) { t.EnterStandardConstruction(); }, "12"},
        BalanceCase{"Read", [](BalanceTest& t) { t.SaveAndRead([&t] { t.AddYarn(1, "3"); }); }, "7"}),
    [](const auto& info) { return std::string(info.param.name); });

// A warp length of 0 is mended on the List Of Materials page, and the yarns
// already chosen stay.
TEST_F(WarpPageTest, AWarpLengthOfZeroIsMendedWithoutLosingTheDesign)
{
    AddYarn(0, "5");
    Click(m_page, QStringLiteral("Command8"));
    // a length of 0 is refused where it is typed
    const float length = m_state->Design.WarpLength;
    Find<QLineEdit>(m_frame->MaterialBill(), QStringLiteral("Text1"))->setText(QStringLiteral("0"));
    Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Yards Woven: \"0\" - Please Enter A Number Greater Than 0"));
    EXPECT_EQ(m_state->Design.WarpLength, length);
    // but a design may still come with one, as an old file can hold it
    m_state->Design.WarpLength = 0;
    Click(m_frame->MaterialBill(), QStringLiteral("Command4"));
    AddYarn(1, "3");
    // The message must name the box and the page where the length can be mended, because the warp
    // page has no box of its own for it. The count stays at 1: the refused yarn is not half added.
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("\"Yards Woven\" On The List Of Materials Page")));
    EXPECT_EQ(m_state->Design.WarpYarnCount, 1);

    Click(m_page, QStringLiteral("Command8"));
    Find<QLineEdit>(m_frame->MaterialBill(), QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
    Click(m_frame->MaterialBill(), QStringLiteral("Command4"));
    // Earlier refusals are still in the list of messages, so the count is taken now and must be
    // the same after the add.
    const int messages = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size();
    AddYarn(1, "3");
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size(), messages);
    EXPECT_EQ(m_state->Design.WarpYarnCount, 2);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1) << "the weft is still there";
}

TEST_F(WarpPageTest, DoubleClickRemovesOnlyAYarnRow)
{
    AddYarn(0, "6");
    AddYarn(2, "6");
    // A full copy, so the comparison below catches a change in any field the design compares, not
    // just in the yarn count.
    const FabricDesign two = m_state->Design;
    DoubleClickRow(m_page, 3); // totals
    EXPECT_EQ(m_state->Design, two);
    // The click lands in column 4, not in the first one: a double-click on a yarn's row removes it
    // whichever of these cells is hit. The second yarn then moves up to become Warp(1).
    DoubleClickRow(m_page, 1, 4);
    EXPECT_EQ(m_state->Design.WarpYarnCount, 1);
    EXPECT_EQ(m_state->Design.Warp(1).YarnId, 3);
    // Only the 6 ends of yarn 3 are left, times 10 repeats.
    EXPECT_EQ(m_state->Design.WarpEndsTotal, 60.0f);
    EXPECT_EQ(m_state->WarpGrid.TextAt(2, 1), QStringLiteral("Totals = "));
}

// One refused add: the list item (-1 for none), the ends as typed, then the text, the title and
// the object name of the widget that must have the focus afterwards, so the weaver can correct the
// entry at once.
struct WarpMessageCase {
    const char* name;
    int item;
    const char* ends;
    const char* message;
    const char* title; // nullptr: the application's
    const char* focus;
};

class WarpAddMessageTest : public WarpPageTest, public ::testing::WithParamInterface<WarpMessageCase> {};

TEST_P(WarpAddMessageTest, TellsWhatToDoAndAddsNothing)
{
    const WarpMessageCase& c = GetParam();
    AddYarn(c.item, c.ends);
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    // Exactly one message may appear; the ASSERT also guards the asked[0] below against an empty
    // list.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(asked[0].title, c.title ? QString::fromLatin1(c.title) : AppTitle());
    EXPECT_EQ(Focused(), m_page->findChild<QWidget*>(QString::fromLatin1(c.focus)));
    EXPECT_EQ(m_state->Design.WarpYarnCount, 0);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text5")), QStringLiteral("12")) << "the balance of the repeat box";
}

// In the last case 4000 fits a 16-bit whole number by itself, but 4000 x 10 repeats = 40000 is
// above 32767. The check therefore has to be made on the product, before it is stored.
INSTANTIATE_TEST_SUITE_P(
    Table, WarpAddMessageTest,
    ::testing::Values(
        WarpMessageCase{"NoEnds", 0, "", "Please Enter Number Of Ends In Text Box", "Need To Enter Number",
                        "Text1"},
        WarpMessageCase{"NothingChosen", -1, "12", "Please Select A Yarn From The List Before Adding It",
                        nullptr, "Combo1"},
        WarpMessageCase{"EndsTimesRepeats", 0, "4000",
                        "The Ends Times The Number Of Repeats Come To More Than A Whole Number From "
                        "-32768 To 32767 Can Hold - Please Enter Fewer Ends",
                        nullptr, "Text1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WarpPageTest, WithoutAConstructionTheWarpLengthIsRefused)
{
    Click(m_page, QStringLiteral("Command6"));
    m_dialogs.SetNextAnswer(MessageAnswer::No);          // the unsaved design may go
    Click(m_frame->Main1(), QStringLiteral("Command7")); // a new fabric: the design is empty
    Click(m_frame->Construct(), QStringLiteral("Command1"));
    Click(m_frame->Main1(), QStringLiteral("Command5")); // "Show Warp"
    ASSERT_EQ(ShownPages(), QStringList{QStringLiteral("Warp")});
    // Taken after the way through the pages, so the comparison at the end covers the refused add
    // alone.
    const FabricDesign empty = m_state->Design;
    AddYarn(0, "12");
    EXPECT_EQ(
        LastMessage(),
        QStringLiteral("The Length Of Warp Is 0 - Please Enter The \"Yards Woven\" On The List Of "
                       "Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of "
                       "This Design)"));
    EXPECT_EQ(m_state->Design, empty);
}

// The warp page lets the weaver go with 5 of 12 ends entered and asks nothing. The weft page is
// stricter: its "Warp" button refuses until the shots equal the repeat.
TEST_F(WarpPageTest, WeftLeavesWhateverTheWarpHolds)
{
    AddYarn(0, "5");
    Click(m_page, QStringLiteral("Command7"));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Enter Weft Information"));
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
}

TEST_F(WarpPageTest, AfterAYarnBankSaveTheCachedFormsAreTheWeftOnes)
{
    // the yarn bank reloads the warp list, then the weft list
    m_page->LoadWarpChoices();
    // The order matters: both lists fill the same cached yarn texts, and the one loaded last
    // decides what an add from either page copies.
    m_frame->Filling()->LoadWeftChoices();
    AddYarn(1, "6");
    EXPECT_EQ(m_state->Design.Warp(1).Color.Text(), QStringLiteral(" Navy").leftJustified(30));
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 0), QStringLiteral(" Wool 2/8"));
    // Two spaces stand before the color here, against one in the worked example, where the warp
    // list was the last one loaded.
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 1).left(7), QStringLiteral("  Navy "));
}

} // namespace

namespace {

// What the weaver winds and sleys follows every change: the construction,
// extra ends, and the length of warp changed on the bill of materials.
TEST_F(WarpPageTest, ShowsTheWarpToWindTheTotalEndsAndTheSett)
{
    auto box = [&](const char* name) { return m_page->Box(QString::fromLatin1(name)); };
    // 10 yards and 18 inches of waste; 120 ends in a 10-inch reed
    EXPECT_EQ(box("WarpToWind"), QStringLiteral("10.500"));
    EXPECT_EQ(box("TotalEnds"), QStringLiteral("120"));
    EXPECT_EQ(box("Sett"), QStringLiteral("12.00"));

    AddYarn(0, "12");
    m_extraEnds->setChecked(true);
    // Check1 is ticked, so these 2 ends are not multiplied by the 10 repeats: 120 + 2 = 122, and
    // 122 / 10 inches = 12.20.
    AddYarn(0, "2");
    EXPECT_EQ(box("TotalEnds"), QStringLiteral("122")) << "the extra ends are wound too";
    EXPECT_EQ(box("Sett"), QStringLiteral("12.20"));
    EXPECT_EQ(m_state->WarpGrid.TextAt(3, 4), QStringLiteral("122")) << "as the table totals them";

    // the bill's length becomes the warp's, the waste added once
    Click(m_page, QStringLiteral("Command8"));
    MaterialBillPage* bill = m_frame->MaterialBill();
    EXPECT_EQ(bill->Box(QStringLiteral("WarpToWind")), QStringLiteral("10.500"));
    Find<QLineEdit>(bill, QStringLiteral("Text1"))->setText(QStringLiteral("4"));
    Click(bill, QStringLiteral("Command1"));
    EXPECT_EQ(bill->Box(QStringLiteral("WarpToWind")), QStringLiteral("4.500"));
    EXPECT_EQ(bill->Box(QStringLiteral("TotalEnds")), QStringLiteral("122"));
    EXPECT_EQ(bill->Box(QStringLiteral("Sett")), QStringLiteral("12.20"));
    Click(bill, QStringLiteral("Command4"));
    EXPECT_EQ(box("WarpToWind"), QStringLiteral("4.500"));
    // both warp rows carry the waste's share of a 4-yard warp
    const float factor = Single(18 / (4.0 * 36) + 1);
    // EXPECT_EQ allows no difference in the last bit, so the expected value is rounded to single
    // at the same steps: first 120 / 2400 + 0.0005 = 0.0505, then the product, about 0.0568.
    EXPECT_EQ(m_state->Design.Warp(1).Weight,
              Single(static_cast<double>(factor) * Single(120 / 2400.0 + 0.0005)));
    EXPECT_EQ(m_state->Design.Warp(2).Weight,
              Single(static_cast<double>(factor) * Single(2 / 2400.0 + 0.0005)));
    for (const char* name : {"WarpToWind", "TotalEnds", "Sett"})
        EXPECT_TRUE(Find<QLineEdit>(m_page, QString::fromLatin1(name))->isReadOnly()) << name;

    // the new boxes and their labels sit in free room on both pages, whole
    for (Page* page : std::initializer_list<Page*>{m_page, bill}) {
        for (const char* name :
             {"WarpToWind", "TotalEnds", "Sett", "WarpToWindLabel", "TotalEndsLabel", "SettLabel"}) {
            auto* added = page->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(added, nullptr) << name;
            EXPECT_GE(added->x(), 0) << name;
            // A label narrower than its text would be drawn cut off, which the overlap check below
            // can't notice.
            if (auto* l = qobject_cast<QLabel*>(added)) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << name;
            }
            // Only direct children are compared, because a widget's geometry is relative to its
            // parent: a button inside a frame has coordinates that mean nothing on the page.
            for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Just one page is shown at a time, so isVisible would be false for everything on
                // the other. isVisibleTo asks whether the widget would show if its page did.
                if (other != added && other->isVisibleTo(page)) {
                    EXPECT_FALSE(added->geometry().intersects(other->geometry()))
                        << name << " overlaps " << other->objectName().toStdString();
                }
            }
        }
    }
}

// Saved, read back and billed for another length: every figure the same.
TEST_F(WarpPageTest, ADesignReadBackShowsEveryFigureItShowedBeforeItWasSaved)
{
    AddYarn(0, "7");
    AddYarn(2, "5");
    Click(m_page, QStringLiteral("Command8"));
    MaterialBillPage* bill = m_frame->MaterialBill();
    Find<QLineEdit>(bill, QStringLiteral("Text1"))->setText(QStringLiteral("3.25"));
    Click(bill, QStringLiteral("Command1"));
    const GridContents weft = m_state->WeftGrid.Contents();
    const GridContents warp = m_state->WarpGrid.Contents();
    const GridContents materials = m_state->MaterialGrid.Contents();
    // Every line edit is noted as page, name and text, so a difference after the read tells which
    // box it is in. The same loops build the second list, as the order counts in the comparison.
    QStringList boxes;
    for (Page* page : std::initializer_list<Page*>{m_page, bill})
        for (QLineEdit* b : page->findChildren<QLineEdit*>())
            boxes << page->objectName() + u'.' + b->objectName() + u'=' + b->text();

    const QString path = m_programFolder + QStringLiteral("/towel.txt");
    m_dialogs.SetNextFileName(path);
    ASSERT_TRUE(m_frame->SaveFabricData());
    // Reading must add no message, neither an error nor a question about unsaved work; the count
    // is taken after the save for that reason.
    const auto messages = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size();
    m_dialogs.SetNextFileName(path);
    Click(bill, QStringLiteral("Command5"));
    Click(m_frame->Main1(), QStringLiteral("Command4")); // Read File
    ASSERT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size(), messages)
        << LastMessage().toStdString();
    Click(m_frame->Main1(), QStringLiteral("Command3")); // List Of Materials

    EXPECT_EQ(m_state->WeftGrid.Contents(), weft);
    EXPECT_EQ(m_state->WarpGrid.Contents(), warp);
    EXPECT_EQ(m_state->MaterialGrid.Contents(), materials);
    QStringList after;
    for (Page* page : std::initializer_list<Page*>{m_page, bill})
        for (QLineEdit* b : page->findChildren<QLineEdit*>())
            after << page->objectName() + u'.' + b->objectName() + u'=' + b->text();
    EXPECT_EQ(after, boxes);
}

} // namespace
