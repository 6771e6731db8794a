// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFrameFixture.h"

#include "app/Twips.h"
#include "design/DesignStyle.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>
#include <QStatusBar>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// The weft page after "Next" with a weft repeat of 12, 20 picks per inch and
// a 10 inch reed.
class WeftPageTest : public DesignFrameFixture {
protected:
    // The construction has to be entered before the weft page opens, and the ASSERT stops the test
    // if another page is shown. m_list stays valid when the choices are reloaded: the combo box is
    // filled again, not replaced.
    void SetUp() override
    {
        DesignFrameFixture::SetUp();
        EnterStandardConstruction();
        ASSERT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
        m_page = m_frame->Filling();
        m_list = Find<QComboBox>(m_page, QStringLiteral("Combo1"));
    }

    // Chooses a list item, types the shots and presses "Add Yarn". Item 0 is yarn 1, and -1 stands
    // for no choice. The shots are text, so that a test can also pass a blank or a word.
    void AddYarn(int item, const char* shots)
    {
        Choose(m_page, item, shots);
        Click(m_page, QStringLiteral("Command2"));
    }

    WeftPage* m_page = nullptr;
    QComboBox* m_list = nullptr;
};

TEST_F(WeftPageTest, ControlsOfThePage)
{
    const QList<std::tuple<const char*, const char*, int, int, int, int>> buttons = {
        {"Command1", "Change Reed Width", 1320, 4680, 2055, 615},
        {"Command3", "Change Weft Repeat", 3840, 4680, 2055, 615},
        {"Command4", "Change Weft Shots/Inch", 6360, 4680, 2055, 615},
        {"Command2", "Add Yarn", 7200, 5760, 1215, 615},
        {"Command8", " List Of Materials", 960, 360, 1215, 615},
        {"Command7", "Warp", 2760, 360, 1215, 615},
        {"Command6", " Main", 4680, 360, 1215, 615}};
    // The captions are compared with their leading spaces, and the rectangles are given in twips,
    // the way the page lays them out.
    for (const auto& [name, caption, left, top, width, height] : buttons) {
        auto* b = Find<QPushButton>(m_page, QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(caption));
        EXPECT_EQ(b->geometry(), TwipsRect(left, top, width, height)) << name;
        EXPECT_TRUE(b->font().bold());
    }
    auto* frame1 = Find<QGroupBox>(m_page, QStringLiteral("Frame1"));
    EXPECT_EQ(frame1->geometry(), TwipsRect(1440, 6480, 6735, 1215));
    EXPECT_EQ(frame1->palette().color(QPalette::Window), QColor(0, 192, 192));
    // The button is a child of the frame, so its 2760, 360 is measured from the frame's corner and
    // not from the page's. Moving it out of the frame would change where it appears without
    // changing its geometry.
    EXPECT_EQ(Find<QPushButton>(m_page, QStringLiteral("Command7"))->parentWidget(), frame1);
    EXPECT_EQ(Find<GridView>(m_page, QStringLiteral("Grid1"))->geometry(), TwipsRect(240, 360, 9375, 3495));
    EXPECT_EQ(m_list->geometry(), TwipsRect(720, 5880, 4815, 315));
    // The weft list is bold, while the list on the warp page is in regular type, so the two can't
    // share one font setting.
    EXPECT_TRUE(m_list->font().bold());
    EXPECT_EQ(Find<QLabel>(m_page, QStringLiteral("Label1"))->text(), QStringLiteral("Select Yarn"));
    EXPECT_EQ(Find<QLabel>(m_page, QStringLiteral("Label2"))->text(), QStringLiteral(" Shots/Repeat"));
    EXPECT_EQ(Find<QLineEdit>(m_page, QStringLiteral("Text1"))->geometry(), TwipsRect(5760, 5880, 1215, 285));
}

TEST_F(WeftPageTest, PickListShowsEveryYarnWithNothingChosen)
{
    // Loads the list again on a page already filled: it must replace the three yarns, not append
    // to them, and must leave nothing chosen.
    m_frame->Filling()->LoadWeftChoices();
    ASSERT_EQ(m_list->count(), 3);
    EXPECT_EQ(m_list->itemText(0), QStringLiteral(" Blue Cotton 8/2  2400 yds/lb  ID: 1"));
    EXPECT_EQ(m_list->itemText(1), QStringLiteral(" navy  Wool 2/8  1200 yds/lb  ID: 2"));
    EXPECT_EQ(m_list->currentIndex(), -1);
    EXPECT_EQ(m_list->currentText(), QString());
    // Choice counts from 1, so Choice(2) belongs to list item 1. Its color is padded to 30
    // characters, and its case is still that of the yarn bank.
    EXPECT_EQ(m_state->Choice(2).Color.Text(), QStringLiteral(" navy ").leftJustified(30));
}

// The open list is as wide as the longest yarn on show, measured when it
// opens: after a reload without that yarn it is narrower again.
TEST_F(WeftPageTest, TheOpenListIsAsWideAsItsLongestYarn)
{
    // Measures with the font of the open list, which need not be the font of the box.
    const auto widthOf = [this](const QString& text) {
        return QFontMetrics(m_list->view()->font()).horizontalAdvance(text);
    };
    // The list has to be opened for each measurement, because its width is set at that moment and
    // not when the yarns are loaded.
    const auto openWidth = [this] {
        m_list->showPopup();
        const int width = m_list->view()->minimumWidth();
        m_list->hidePopup();
        return width;
    };
    // Changes the description in the yarn bank itself and then reloads the list. An ASSERT in a
    // lambda leaves only the lambda.
    const auto describeFirstYarn = [this](const QString& text) {
        QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
        q.prepare(QStringLiteral("UPDATE Yarns SET \"Yarn Description\" = ? WHERE YARNID = 1"));
        q.addBindValue(text);
        ASSERT_TRUE(q.exec());
        m_page->LoadWeftChoices();
    };
    describeFirstYarn(QStringLiteral("Handspun Wensleydale Longwool Singles, Worsted Drawn"));
    const int wide = openWidth();
    EXPECT_GT(wide, widthOf(m_list->itemText(0)));

    describeFirstYarn(QStringLiteral("8/2"));
    const int narrow = openWidth();
    // The width must come down again: one that only ever grew would pass the first half of the
    // test. The loop then makes sure that it did not shrink below what any of the yarns needs.
    EXPECT_LT(narrow, wide);
    for (int i = 0; i < m_list->count(); ++i)
        EXPECT_GT(narrow, widthOf(m_list->itemText(i))) << i;
}

TEST_F(WeftPageTest, AddYarnComputesTheWorkedExampleAndKeepsTheShots)
{
    AddYarn(0, "12");
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    const GridModel& g = m_state->WeftGrid;
    EXPECT_EQ(g.TextAt(0, 0), QStringLiteral("Yarn Description"));
    EXPECT_EQ(g.TextAt(1, 0).trimmed(), QStringLiteral("Cotton 8/2"));
    EXPECT_TRUE(g.TextAt(1, 0).startsWith(QStringLiteral("  Cotton")));
    EXPECT_EQ(g.TextAt(1, 1).trimmed(), QStringLiteral("Blue"));
    // The spaces around the number are part of the cell's text. They differ from the warp grid,
    // which has a bare "2400", so the comparison is made untrimmed.
    EXPECT_EQ(g.TextAt(1, 2), QStringLiteral(" 2400  "));
    EXPECT_EQ(g.TextAt(1, 3), QStringLiteral(" 12  "));
    // 20 picks over 10 inches use 200 inches of weft for an inch of cloth, so 200 yards for a
    // yard. 200 / 2400 is 0.0833, and the figure shown is slightly above that.
    EXPECT_EQ(g.TextAt(1, 4), QStringLiteral(" 0.084"));
    EXPECT_EQ(g.TextAt(1, 5), QStringLiteral(" 1.551"));
    EXPECT_EQ(g.TextAt(1, 6), QStringLiteral("1"));
    EXPECT_EQ(g.TextAt(2, 2), QStringLiteral("Totals = "));
    // The shots stay in the box after an add, which is what lets the next click add the same yarn
    // again without typing.
    EXPECT_EQ(m_page->Box(QStringLiteral("Text1")), QStringLiteral("12"));

    Click(m_page, QStringLiteral("Command2"));
    EXPECT_EQ(m_state->Design.WeftYarnCount, 2) << "pressing again adds the same yarn again";
    // With two yarns the totals are in row 3, and the shots add up to 12 + 12 = 24.
    EXPECT_EQ(g.TextAt(3, 3), QStringLiteral(" 24  "));
    auto* view = Find<GridView>(m_page, QStringLiteral("Grid1"));
    // The grid model counts its heading as row 0, but the view's model does not: two yarns and the
    // totals make 3 rows. A row number taken from the view is thus one less than the grid's.
    EXPECT_EQ(view->model()->rowCount(), 3) << "the header is the view's column header";
    EXPECT_EQ(view->model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Lbs/Yard"));
}

// One refused add: the list item (-1 for none), the shots as typed, then the text and title
// expected and the object name of the widget that must end up with the focus.
struct AddMessageCase {
    const char* name;
    int item;
    const char* shots;
    const char* message;
    const char* title; // nullptr: the application's
    const char* focus;
};

class WeftAddMessageTest : public WeftPageTest, public ::testing::WithParamInterface<AddMessageCase> {};

TEST_P(WeftAddMessageTest, TellsWhatToDoAndAddsNothing)
{
    const AddMessageCase& c = GetParam();
    AddYarn(c.item, c.shots);
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    // A second message would mean that the add went on after the first refusal. The ASSERT also
    // keeps asked[0] from being read in an empty list.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(asked[0].title, c.title ? QString::fromLatin1(c.title) : AppTitle());
    EXPECT_EQ(Focused(), m_page->findChild<QWidget*>(QString::fromLatin1(c.focus)));
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
}

// A blank and a 0 are told apart: one asks for a number to be entered, the other names the 0 and
// asks for a greater number. 99999 is stopped by the limit of 32,767, the largest signed 16-bit
// number.
INSTANTIATE_TEST_SUITE_P(
    Table, WeftAddMessageTest,
    ::testing::Values(
        AddMessageCase{"NoShots", 0, " ", "Please Enter Number Of Weft Shots In Text Box",
                       "Need To Enter Number", "Text1"},
        AddMessageCase{"NothingChosen", -1, "6", "Please Select A Yarn From The List Before Adding It",
                       nullptr, "Combo1"},
        AddMessageCase{"TooManyShots", 0, "99999",
                       "Shots/Repeat: \"99999\" - Please Enter No More Than 32,767", nullptr, "Text1"},
        AddMessageCase{"NoShotsAtAll", 0, "0", "Shots/Repeat: \"0\" - Please Enter A Number Greater Than 0",
                       nullptr, "Text1"},
        AddMessageCase{"ShotsInWords", 0, "six", "Shots/Repeat: \"six\" Is Not A Number", nullptr, "Text1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeftPageTest, TextTypedOverTheChoiceIsNoChoice)
{
    Choose(m_page, 1, "6");
    // The text is replaced after a valid choice. The add must go by what the box now says and not
    // by the item chosen earlier, or it would add a yarn that the weaver no longer sees.
    m_list->setEditText(QStringLiteral("something else"));
    Click(m_page, QStringLiteral("Command2"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please Select A Yarn From The List Before Adding It"));
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
}

// Goes through both sides of the rule: 6 shots are too few for the repeat of 12 and the message
// says "Add", then 6 + 8 = 14 are too many and it says "Subtract". Only 12 exactly opens the warp
// page.
TEST_F(WeftPageTest, WarpOpensOnlyWhenTheShotsFillTheRepeat)
{
    AddYarn(0, "6");
    Click(m_page, QStringLiteral("Command7"));
    auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Total Weft Shots ( 6 ) Has To Equal Pattern Repeat ( 12 )\r\n"
                                            "Adjust Pattern Repeat Or Add Weft Yarns"));
    EXPECT_EQ(asked[0].title, QStringLiteral("  "));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});

    AddYarn(1, "8");
    Click(m_page, QStringLiteral("Command7"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Total Weft Shots ( 14 ) Has To Equal Pattern Repeat ( 12 )\r\n"
                                            "Adjust Pattern Repeat Or Subtract Weft Yarns"));

    // Row 2 holds the 8 shots. Without them, and with 6 more, the total is 6 + 6 = 12.
    DoubleClickRow(m_page, 2);
    AddYarn(1, "6");
    // Forgets the two refusals, so that the empty list below speaks for the last click alone.
    m_dialogs.ClearAsked();
    Click(m_page, QStringLiteral("Command7"));
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Warp")});
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Warp Form - Make Selection To Proceed"));
}

TEST_F(WeftPageTest, DoubleClickRemovesTheYarnOfThatRowOnly)
{
    AddYarn(0, "4");
    AddYarn(1, "4");
    AddYarn(2, "4");
    const FabricDesign three = m_state->Design;

    // Three yarns fill rows 1 to 3, which puts the totals in row 4. A double-click there must not
    // be taken for a fourth yarn.
    DoubleClickRow(m_page, 4, 3); // the totals row
    EXPECT_EQ(m_state->Design, three);

    DoubleClickRow(m_page, 1, 2);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 2);
    EXPECT_EQ(m_state->Design.Weft(1).YarnId, 2);
    // Column 6 holds the yarn's number and not the row's: yarn 2 has moved up into row 1 and keeps
    // its 2.
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 6), QStringLiteral("2"));
    EXPECT_EQ(m_state->WeftGrid.TextAt(3, 2), QStringLiteral("Totals = "));
    // The heading, two yarns and the totals: the grid shrinks with the removal.
    EXPECT_EQ(m_state->WeftGrid.Rows(), 4);

    // Row 1 twice, since the second yarn moves up into it after the first is gone.
    DoubleClickRow(m_page, 1);
    DoubleClickRow(m_page, 1);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 2), QStringLiteral("Totals = "));
    const FabricDesign none = m_state->Design;
    DoubleClickRow(m_page, 2); // the empty row left below the totals
    // With no yarns left row 1 is the totals row, so the same double-click that removed a yarn a
    // moment ago must now do nothing.
    DoubleClickRow(m_page, 1);
    EXPECT_EQ(m_state->Design, none);
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
}

TEST_F(WeftPageTest, ChangingTheRepeatAsksAndRescales)
{
    AddYarn(0, "12");
    // Kept before the change, because the new weight is expected to come from scaling this one.
    const float weight = m_state->Design.Weft(1).Weight;
    m_dialogs.SetNextInput(QStringLiteral("24"));
    Click(m_page, QStringLiteral("Command3"));
    const auto inputs = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].text, QStringLiteral("Enter New Pattern Repeat\nCurrent Pattern Repeat =  12"))
        << "the prompt shows the current value whole, which a title bar may cut";
    EXPECT_EQ(inputs[0].title, QStringLiteral("Current Pattern Repeat =  12"));
    // The same 12 shots now come once in 24 picks instead of once in 12, so the yarn weighs 12 /
    // 24 of what it did. Halving a float is exact, which is why EXPECT_EQ will do.
    EXPECT_EQ(m_state->Design.Weft(1).Weight, weight / 2);
    // The shots are not scaled with the repeat: 12 of the 24 are filled now, and the other 12
    // still need a yarn.
    EXPECT_EQ(m_state->Design.WeftShotsTotal, 12.0f);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text3")), QStringLiteral("24"));
    // The bill of materials shows the repeat as well and must be refreshed even though its page is
    // not the one open.
    EXPECT_EQ(m_frame->MaterialBill()->Box(QStringLiteral("Text5")), QStringLiteral("24"));
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 4), QStringLiteral(" 0.042"));
}

TEST_F(WeftPageTest, CancellingTheRepeatBoxKeepsTheRepeat)
{
    // A value that isn't whole, to show that neither the prompt nor the box rounds it and that
    // cancelling doesn't write a rounded 13 back.
    m_state->Design.WeftPatternRepeat = 12.6f;
    const FabricDesign before = m_state->Design;
    Click(m_page, QStringLiteral("Command3")); // nothing scripted: the box is cancelled
    EXPECT_EQ(m_state->Design, before);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text3")), QStringLiteral("12.6"));
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Input).at(0).title,
              QStringLiteral("Current Pattern Repeat =  12.6"));
}

TEST_F(WeftPageTest, ChangingTheReedWidthWritesItsBoxesOnThreePages)
{
    AddYarn(0, "12");
    const float cost = m_state->Design.WeftCostTotal;
    // The spaces around the number are accepted and dropped: the boxes below show a plain "15".
    m_dialogs.SetNextInput(QStringLiteral(" 15 "));
    Click(m_page, QStringLiteral("Command1"));
    const auto inputs = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].text, QStringLiteral("Enter New Reed Width\nCurrent Reed Width =  10"));
    EXPECT_EQ(inputs[0].title, QStringLiteral("Current Reed Width =  10"));
    EXPECT_EQ(m_state->Design.ReedWidth, 15.0f);
    // The weft's cost goes with the width, 15 / 10 = 1.5. The scaled figure may differ in its last
    // bits from this product, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(m_state->Design.WeftCostTotal, cost * 1.5f);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text2")), QStringLiteral("15"));
    EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text3")), QStringLiteral("15"));
    EXPECT_EQ(m_frame->MaterialBill()->Box(QStringLiteral("Text2")), QStringLiteral("15"));

    // A width below 0 is refused, and the 15 from the accepted change stays.
    m_dialogs.SetNextInput(QStringLiteral("-5"));
    Click(m_page, QStringLiteral("Command1"));
    EXPECT_EQ(m_state->Design.ReedWidth, 15.0f);
}

TEST_F(WeftPageTest, ChangingThePicksWritesOnlyItsOwnBox)
{
    // A marker that no change of the picks would write: if it is still there after the refusal,
    // the box was not touched, and once "30" replaces it the box was.
    m_page->SetBox(QStringLiteral("Text4"), QStringLiteral("old"));
    m_dialogs.SetNextInput(QStringLiteral("12abc"));
    Click(m_page, QStringLiteral("Command4"));
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Input).at(0).title,
              QStringLiteral("Current Weft Shots / Inch =  20"));
    // a reply that is not wholly a number is refused, naming what was typed,
    // and nothing changes
    EXPECT_EQ(
        m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).at(0).text,
        QStringLiteral("Shots/inch: \"12abc\" Is Not A Number - Please Type The Number Alone Or Followed "
                       "By \"/in\""));
    EXPECT_EQ(m_state->Design.PicksPerInch, 20.0f);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text4")), QStringLiteral("old"));
    // The same button must still work after a refusal, with the next reply taken on its own.
    m_dialogs.SetNextInput(QStringLiteral("30"));
    Click(m_page, QStringLiteral("Command4"));
    EXPECT_EQ(m_state->Design.PicksPerInch, 30.0f);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text4")), QStringLiteral("30"));
}

TEST_F(WeftPageTest, AChangeOfAZeroValueWithWeftYarnsAsksNothingAndSaysWhy)
{
    AddYarn(0, "12");
    // Rescaling multiplies by new over old, as 15 / 10 did for the reed, and an old value of 0
    // gives no such factor. The weft yarn added first is what makes rescaling necessary.
    m_state->Design.ReedWidth = 0;
    const FabricDesign before = m_state->Design;
    Click(m_page, QStringLiteral("Command1"));
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Input).isEmpty());
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("Cannot Be Rescaled"))) << LastMessage().toStdString();
    EXPECT_EQ(m_state->Design, before);
    // The 0 went straight into the design without a notification, and the refused change writes no
    // box either, so the earlier 10 still shows.
    EXPECT_EQ(m_page->Box(QStringLiteral("Text2")), QStringLiteral("10")) << "the box keeps its text";
}

// A weft repeat of 0 refuses "Add Yarn" and points to "Change Weft Repeat",
// which mends it while there are no weft yarns.
TEST_F(WeftPageTest, AWeftRepeatOfZeroIsMendedWithChangeWeftRepeat)
{
    m_state->Design.WeftPatternRepeat = 0;
    AddYarn(0, "12");
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("\"Change Weft Repeat\"")))
        << LastMessage().toStdString();
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
    // A 0 can be replaced here, unlike the reed width of 0 with a yarn entered, because there is
    // no weft yarn whose figures would need rescaling.
    m_dialogs.SetNextInput(QStringLiteral("12"));
    Click(m_page, QStringLiteral("Command3"));
    EXPECT_EQ(m_state->Design.WeftPatternRepeat, 12.0f);
    EXPECT_EQ(m_page->Box(QStringLiteral("Text3")), QStringLiteral("12"));
    AddYarn(0, "12");
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1);
}

TEST_F(WeftPageTest, PickingAYarnShowsTheStartOfItsTextAndTypingGoesForwards)
{
    QLineEdit* edit = m_list->lineEdit();
    // The count so far; the pick must raise it.
    const int before = m_dialogs.PendingEventsCalls();
    m_list->showPopup();
    // Only moves the highlight in the open list; Return is what takes the item.
    m_list->view()->setCurrentIndex(m_list->model()->index(2, 0));
    QTest::keyClick(m_list->view(), Qt::Key_Return);
    // Lets queued events run, so that the cursor is checked where it finally comes to rest and not
    // where it is for a moment.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_list->currentIndex(), 2);
    EXPECT_EQ(edit->cursorPosition(), 0) << "a picked item shows its start";
    EXPECT_GT(m_dialogs.PendingEventsCalls(), before) << "pending events run on a pick";

    // letters that start no item are typed as they come, left to right
    m_list->setFocus();
    // Selects the old text so that the typing replaces it. If the cursor were put back to the
    // start after every key, the letters would come out in the wrong order.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Rust"));
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("Rust"));
    EXPECT_EQ(edit->cursorPosition(), 4);

    QTest::keyClick(edit, Qt::Key_Left);
    QCoreApplication::processEvents();
    // From 4 the Left key goes to 3. Sending the cursor to the start, as a pick does, would make
    // the text impossible to edit.
    EXPECT_EQ(edit->cursorPosition(), 3) << "a key that types nothing is left alone";
}

// Words typed into the pick list keep the yarns that hold them all, in any
// order and anywhere in the item; Down opens what is left, and the yarn
// picked there is the whole list's item, so its cached figures are taken.
TEST_F(WeftPageTest, WordsTypedFilterTheListAndThePickIsTheWholeListsItem)
{
    QLineEdit* edit = m_list->lineEdit();
    m_list->setFocus();
    QTest::keyClicks(edit, QStringLiteral("wool navy"));
    // The item reads navy before Wool, so finding it by "wool navy" shows that neither the order
    // nor the capitals matter.
    ASSERT_EQ(m_list->count(), 1);
    EXPECT_EQ(m_list->itemText(0), QStringLiteral(" navy  Wool 2/8  1200 yds/lb  ID: 2"));
    EXPECT_EQ(edit->text(), QStringLiteral("wool navy")) << "the typing stays as typed";
    // Being the only yarn left is not the same as being chosen: until it is picked, an add must
    // still be refused.
    EXPECT_EQ(ChosenItem(m_list), -1);

    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_TRUE(m_list->view()->isVisible()) << "Down opens the filtered list";
    // Row 0 of the filtered list is item 1 of the whole one. Taking the row as it stands would add
    // the blue cotton instead of the navy wool.
    m_list->view()->setCurrentIndex(m_list->model()->index(0, 0));
    QTest::keyClick(m_list->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(ChosenItem(m_list), 1) << "the item of the whole list";
    EXPECT_EQ(m_list->count(), 3) << "after a pick the whole list is back";

    // Only the shots are filled in here, since calling Choose would set the list again and hide a
    // wrong pick.
    Find<QLineEdit>(m_page, QStringLiteral("Text1"))->setText(QStringLiteral("12"));
    Click(m_page, QStringLiteral("Command2"));
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_EQ(m_state->Design.Weft(1).Description.Text().trimmed(), QStringLiteral("Wool 2/8"));
    EXPECT_EQ(m_state->Design.Weft(1).YarnId, 2);
}

TEST_F(WeftPageTest, EscBringsTheWholeListBackAndBackspaceWidensIt)
{
    QLineEdit* edit = m_list->lineEdit();
    m_list->setFocus();
    // Seven characters. Two Backspaces leave "20/2 " with a trailing space, which must not count
    // as a word that nothing holds; three more leave "20".
    QTest::keyClicks(edit, QStringLiteral("20/2 si"));
    ASSERT_EQ(m_list->count(), 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(m_list->count(), 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("20"));
    EXPECT_EQ(m_list->count(), 1);
    // Esc must clear the text together with the filter, or the box would show words that the list
    // no longer follows.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(m_list->count(), 3);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(ChosenItem(m_list), -1);
    // the first letters of an item still fill in the rest of it
    QTest::keyClicks(edit, QStringLiteral("go"));
    EXPECT_EQ(ChosenItem(m_list), 2);
    EXPECT_TRUE(m_list->currentText().startsWith(QStringLiteral("gold Silk 20/2")));
}

// The list finds a yarn by the yarn bank table's one rule: its words, and
// its number only whole; a yield is no word of it (typing a yield kept
// every yarn of that yield as well as the yarn of that number).
struct PickFindCase {
    const char* name;
    const char* typed;
    int found;
};

class PickListFindTest : public WeftPageTest, public ::testing::WithParamInterface<PickFindCase> {};

TEST_P(PickListFindTest, FindsAsTheYarnBankTableFinds)
{
    m_list->setFocus();
    QTest::keyClicks(m_list->lineEdit(), QString::fromLatin1(GetParam().typed));
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown << m_list->itemText(i);
    // On a failure the items that were left are printed, separated by bars, as the count alone
    // would not say which yarn is wrong.
    EXPECT_EQ(m_list->count(), GetParam().found) << shown.join(u'|').toStdString();
}

// "1200" stands in the text of the navy wool as its yield and must still find nothing. "3" finds a
// yarn by its number, and "navy 2" shows that a second word narrows the result, from 2 yarns to 1.
INSTANTIATE_TEST_SUITE_P(Table, PickListFindTest,
                         ::testing::Values(PickFindCase{"AYieldIsNoWord", "1200", 0},
                                           PickFindCase{"TheNumberWhole", "3", 1},
                                           PickFindCase{"CountsNotYields", "2", 2},
                                           PickFindCase{"WordsAndCount", "navy 2", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeftPageTest, DownOnAFilteredListHighlightsItsFirstYarnAndEnterTakesIt)
{
    QLineEdit* edit = m_list->lineEdit();
    m_list->setFocus();
    QTest::keyClicks(edit, QStringLiteral("navy 2/8"));
    // the words stay as typed, not as the list's item spells them
    EXPECT_EQ(edit->text(), QStringLiteral("navy 2/8"));
    ASSERT_EQ(m_list->count(), 1);
    QTest::keyClick(edit, Qt::Key_Down);
    QAbstractItemView* view = m_list->view();
    ASSERT_TRUE(view->isVisible());
    // The test sets no highlight itself: Down has to put it on row 0, or Return would have nothing
    // to take.
    EXPECT_EQ(view->currentIndex().row(), 0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(ChosenItem(m_list), 1) << m_list->currentText().toStdString();
    // the yarn chosen shows from its beginning, and whole in the tip
    EXPECT_EQ(edit->cursorPosition(), 0);
    // The list's items begin with a space, which the tip leaves out.
    EXPECT_EQ(m_list->toolTip(), m_list->currentText().trimmed());
}

// Words that no yarn holds empty the list, and Down opens nothing: the
// status bar says so and how to have the list back, until the words find
// a yarn again.
TEST_F(WeftPageTest, WordsThatFindNoYarnAreTold)
{
    const QString told =
        QStringLiteral("No yarn in the list holds every word typed. Esc brings the whole list back.");
    QLineEdit* edit = m_list->lineEdit();
    m_list->setFocus();
    QTest::keyClicks(edit, QStringLiteral("navy zebra"));
    ASSERT_EQ(m_list->count(), 0);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), told);
    // Six Backspaces take away " zebra", the space included, and leave "navy".
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(m_list->count(), 1);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QString()) << "navy finds a yarn";
    QTest::keyClicks(edit, QStringLiteral(" zebra"));
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), told);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(m_list->count(), 3);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QString());
    // nor is it left on the page the weaver goes to
    QTest::keyClicks(edit, QStringLiteral("zebra"));
    ASSERT_EQ(m_frame->statusBar()->currentMessage(), told);
    // Leaving the page must clear the message too: the status bar belongs to the frame, and the
    // advice about Esc means nothing on another page.
    Click(m_page, QStringLiteral("Command6"));
    ASSERT_FALSE(m_page->isVisible());
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QString());
}

// The lists hold every yarn of a bank of 40,000, the last one numbered past
// what a design file keeps; its words find it and it is added with its figures.
TEST_F(WeftPageTest, TheLastYarnOfAFortyThousandYarnBankIsReached)
{
    {
        // The connection and the query live only in this block, so both are released before the
        // list is loaded from the same yarn bank.
        QSqlDatabase db = YarnDatabaseConnection(m_state->DatabasePath);
        // One transaction holds all 39,997 inserts, so there is a single commit instead of one for
        // each row.
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Yarns (\"Yarn Description\", \"Yield\", \"Cost\", "
                                             "\"Fiber Contents\", \"Supplier\", \"Notes\", \"Color\") "
                                             "VALUES (?, ?, '12.0000', 'Linen', '', '', ?)")));
        // Starts at 4 because the bank already has three yarns. The number itself is not inserted,
        // so the test relies on the yarn bank numbering new rows on from 3.
        for (int id = 4; id <= 40000; ++id) {
            // The descriptions run only from "1/2" to "40/2", so "40000" can't be found in one of
            // them and has to match the yarn's number.
            q.addBindValue(QStringLiteral("%1/2").arg(id % 40 + 1));
            // The last yarn alone gets this yield and the color Heather, so the checks at the end
            // can tell its figures from those of the grey yarns.
            q.addBindValue(id == 40000 ? 2222 : 1000);
            q.addBindValue(id == 40000 ? QStringLiteral("Heather") : QStringLiteral("Grey"));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
    }
    m_page->LoadWeftChoices();
    ASSERT_EQ(m_list->count(), 40000);
    QLineEdit* edit = m_list->lineEdit();
    m_list->setFocus();
    QTest::keyClicks(edit, QStringLiteral("40000"));
    ASSERT_EQ(m_list->count(), 1);
    EXPECT_TRUE(m_list->itemText(0).endsWith(QStringLiteral("ID: 40000")));
    QTest::keyClick(edit, Qt::Key_Down);
    m_list->view()->setCurrentIndex(m_list->model()->index(0, 0));
    QTest::keyClick(m_list->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The items count from 0, so yarn 40000 is item 39999 of the whole list, though it was row 0
    // of the filtered one.
    EXPECT_EQ(ChosenItem(m_list), 39999);

    Find<QLineEdit>(m_page, QStringLiteral("Text1"))->setText(QStringLiteral("12"));
    Click(m_page, QStringLiteral("Command2"));
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_EQ(m_state->Design.Weft(1).Color.Text().trimmed(), QStringLiteral("Heather"));
    EXPECT_EQ(m_state->Design.Weft(1).Yield, 2222);
    // The figures are copied into the design even when the number can't be, so a YarnId of 0 does
    // not mean an empty yarn.
    EXPECT_EQ(m_state->Design.Weft(1).YarnId, 0) << "a number past 32767 is not kept in a design";
}

// A yarn longer than the Select Yarn box, in metric, chosen by keyboard or by
// mouse, shows its start and its yield in the box, and the open list is as
// wide as the yarn.
class LongYarnChoiceTest : public WeftPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LongYarnChoiceTest, TheChosenYarnShowsItsStartAndItsYield)
{
    {
        QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
        // 2637 yards per pound are 5316 metres per kilogram
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO Yarns (\"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", \"Supplier\", "
            "\"Notes\", \"Color\") VALUES ('Shetland Highland Jumperweight', 2637, '30.0000', 'Wool', '', "
            "'', "
            "'Heather Moss Green')")));
    }
    // Units are switched before the list is reloaded, so that its texts, and the yield looked for
    // below, are in m/kg.
    m_frame->findChild<QAction*>(QStringLiteral("MnuViewUnitsMetric"))->trigger();
    m_page->LoadWeftChoices();
    // The item is looked up by its description, so the test does not depend on where the list puts
    // the new yarn.
    int item = -1;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->itemText(i).contains(QStringLiteral("Jumperweight")))
            item = i;
    ASSERT_GE(item, 0);
    const QString whole = m_list->itemText(item);
    ASSERT_TRUE(whole.contains(QStringLiteral("5316 m/kg"))) << whole.toStdString();
    QLineEdit* edit = m_list->lineEdit();
    // A condition for the rest: if the yarn fitted the box, nothing would be shortened and the
    // checks would pass without testing anything.
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(whole), edit->width())
        << "the yarn is longer than the box";

    if (GetParam()) {
        m_list->setFocus();
        QTest::keyClicks(edit, QStringLiteral("jumperweight"));
        // Down highlights the one yarn that is left, so Return can take it with no further key.
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(m_list->view(), Qt::Key_Return);
    } else {
        m_list->showPopup();
        QAbstractItemView* view = m_list->view();
        const QModelIndex index = view->model()->index(item, 0);
        // The row may lie outside the part of the list on show. It is scrolled into view first,
        // since visualRect gives viewport coordinates and the click has to land inside the
        // viewport.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(ChosenItem(m_list), item);

    // Checks what the box displays, which is not its text: the start and the yield must both show
    // and fit the width. The label tells the two calls apart in a failure.
    const auto showsStartAndYield = [&](const char* when) {
        const QString shown = ShownYarn(m_list);
        EXPECT_TRUE(shown.startsWith(whole.left(12))) << when << ": " << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("5316 m/kg"))) << when << ": " << shown.toStdString();
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(shown), edit->width()) << when;
    };
    showsStartAndYield("chosen");
    // Moves the focus away, because the box must show the shortened yarn with and without it.
    Find<QLineEdit>(m_page, QStringLiteral("Text1"))->setFocus();
    QCoreApplication::processEvents();
    showsStartAndYield("after leaving the box");
    // The text itself must not be shortened, as an add compares it with the list's item to know
    // which yarn is chosen.
    EXPECT_EQ(edit->text(), whole) << "the box's text stays the whole yarn";
    EXPECT_EQ(m_list->toolTip(), whole.trimmed());

    m_list->showPopup();
    EXPECT_GE(m_list->view()->width(), QFontMetrics(m_list->view()->font()).horizontalAdvance(whole));
    m_list->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(By, LongYarnChoiceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Keyboard" : "Mouse"; });

// The shortening keeps the start and the yield and fits the room, down to a
// box too narrow for the yield, which is then shortened in its middle.
TEST(ShortenedYarnTest, KeepsTheStartAndTheYieldAndFitsTheRoom)
{
    const QString item =
        QStringLiteral(" Heather Moss Green  Wool Shetland Highland Jumperweight  5316 m/kg  ID: 4");
    const QFontMetrics metrics(QApplication::font());
    const int full = metrics.horizontalAdvance(item);
    // A width of exactly the full text needs no shortening, so the item comes back unchanged; one
    // pixel less, the first width of the loop, is where it starts.
    EXPECT_EQ(ShortenedYarn(item, metrics, full), item);
    for (const int width : {full - 1, full * 3 / 4, full / 2}) {
        const QString shown = ShortenedYarn(item, metrics, width);
        EXPECT_LE(metrics.horizontalAdvance(shown), width) << width;
        EXPECT_TRUE(shown.startsWith(QStringLiteral(" Heather"))) << shown.toStdString();
        // The end has to survive whole, number included, so whatever is left out comes from
        // between the color and the yield.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("  5316 m/kg  ID: 4"))) << shown.toStdString();
    }
    // A fifth of the width has no room for the yield and number. Fitting the room then comes
    // first, and of the rest only the first letters are still promised.
    const QString narrow = ShortenedYarn(item, metrics, full / 5);
    EXPECT_LE(metrics.horizontalAdvance(narrow), full / 5);
    EXPECT_TRUE(narrow.startsWith(QStringLiteral(" He"))) << narrow.toStdString();
}

} // namespace
