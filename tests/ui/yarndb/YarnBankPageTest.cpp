// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "converter/ConverterPage.h"
#include "design/WeftPage.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnBankPage.h"

#include <QFocusEvent>
#include <QLabel>

using namespace carvolin;
using namespace carvolin::test;

namespace {

class YarnBankTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        YarnPagesFixture::SetUp();
        m_page = m_frame->YarnBank();
        m_frame->HidePage(m_frame->Main1());
        m_frame->ShowPage(m_page);
    }

    // All six widgets have to agree, so a single leftover from an edit, such as Combo1 still
    // showing, makes this false. A page in between the two states, as after a refused move, has to
    // be checked widget by widget.
    bool Browsing()
    {
        return Shown(m_page, "Text5") && Shown(m_page, "Label5") && !Shown(m_page, "Label6") &&
               !Shown(m_page, "Combo1") && !Shown(m_page, "Command2") && !Shown(m_page, "Command4");
    }

    QComboBox* PickList() { return Find<QComboBox>(m_page, "Combo1"); }

    // A supplier chosen from the pick list, as a click on its entry.
    void Pick(const QString& name)
    {
        QComboBox* list = PickList();
        const int index = list->findText(name);
        // A fatal failure in a helper returns from the helper alone; the calling test carries on
        // with nothing picked.
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal
        // is sent by hand. Without it, code that listens for a pick would not run.
        emit list->activated(index);
    }

    void LeaveSupplierBox()
    {
        // The event is made by hand, so the test does not depend on the window really having the
        // focus. sendEvent delivers it at once, and the box has dealt with it on return.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Find<QLineEdit>(m_page, "Text5"), &out);
    }

    YarnBankPage* m_page = nullptr;
};

TEST_F(YarnBankTest, StartsBrowsingOnTheFirstYarnWithTheSuppliersInTableOrder)
{
    EXPECT_TRUE(Browsing());
    EXPECT_EQ(Text(m_page, "Text1"), "8/2");
    EXPECT_EQ(Text(m_page, "Text7"), "Natural");
    EXPECT_EQ(Text(m_page, "Text2"), "Cotton");
    EXPECT_EQ(Text(m_page, "Text3"), "3360");
    EXPECT_EQ(Text(m_page, "Text4"), "18.5");
    EXPECT_EQ(Text(m_page, "Text5"), "Riverbend");
    EXPECT_EQ(Text(m_page, "Text6"), "1");
    // the yarn's number is on show, so yarns described alike are told apart
    EXPECT_TRUE(Shown(m_page, "Text6"));
    EXPECT_FALSE(Shown(m_page, "Data2"));
    EXPECT_TRUE(Shown(m_page, "Data1"));
    EXPECT_EQ(Items(PickList()), (QStringList{"Riverbend", "Old Mill", "Prairie Loom"}));
    EXPECT_EQ(PickList()->currentText(), "Riverbend");

    // every field is found by its label's caption, every button by its own
    const QList<std::pair<const char*, const char*>> buddies = {
        {"Label1", "Text1"}, {"Label7", "Text7"}, {"Label2", "Text2"},  {"Label3", "Text3"},
        {"Label4", "Text4"}, {"Label5", "Text5"}, {"Label6", "Combo1"}, {"LabelYarnNumber", "Text6"}};
    for (const auto& [label, field] : buddies) {
        auto* l = Find<QLabel>(m_page, label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->buddy(), Find<QWidget>(m_page, field)) << label;
        EXPECT_EQ(l->buddy()->accessibleName(), l->text().simplified()) << label;
    }
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
        auto* b = Find<QPushButton>(m_page, button);
        EXPECT_EQ(b->accessibleName(), b->text().simplified()) << button;
    }
}

TEST_F(YarnBankTest, AddTypeAndSaveStoresTheYarnAndStaysOnIt)
{
    Click(m_page, "Command1");
    // The flag is kept in m_state, outside the page, and TheYieldComesBackFromTheConverter needs
    // it set during an add.
    EXPECT_TRUE(m_state->YarnBankEditing);
    EXPECT_FALSE(Shown(m_page, "Text5"));
    EXPECT_FALSE(Shown(m_page, "Label5"));
    EXPECT_TRUE(Shown(m_page, "Label6"));
    EXPECT_TRUE(Shown(m_page, "Combo1"));
    EXPECT_TRUE(Shown(m_page, "Command2"));
    EXPECT_TRUE(Shown(m_page, "Command4"));
    for (const char* field : {"Text1", "Text7", "Text2", "Text3", "Text4"})
        EXPECT_EQ(Text(m_page, field), "") << field;

    Type(m_page, "Text1", "20/2 Line");
    Type(m_page, "Text7", "Natural Gray");
    Type(m_page, "Text2", "Linen");
    Type(m_page, "Text3", "3000");
    Type(m_page, "Text4", "42.125");
    Pick("Prairie Loom");
    // Text5 is hidden during an add but still receives the picked name, and that name is what ends
    // up in the Supplier column.
    EXPECT_EQ(Text(m_page, "Text5"), "Prairie Loom");
    Click(m_page, "Command2");

    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "20/2 Line"}));
    EXPECT_EQ(Stored("Color").last(), "Natural Gray");
    EXPECT_EQ(Stored("Fiber Contents").last(), "Linen");
    EXPECT_EQ(Stored("Yield").last(), "3000");
    // The cost comes back with four decimals, so 42.125 typed reads as 42.1250.
    EXPECT_EQ(Stored("Cost").last(), "42.1250");
    EXPECT_EQ(Stored("Supplier").last(), "Prairie Loom");
    EXPECT_TRUE(Browsing());
    EXPECT_EQ(Text(m_page, "Text1"), "20/2 Line");
    EXPECT_EQ(Text(m_page, "Text7"), "Natural Gray");
    // Save/Update is gone; the focus is on Add New Yarn, not on Delete
    EXPECT_EQ(m_page->focusWidget(), Find<QWidget>(m_page, "Command1"));
}

TEST_F(YarnBankTest, SavingPastTheLastYarnStaysOnTheLast)
{
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveLast")->click();
    Click(m_page, "Command5");
    EXPECT_TRUE(Shown(m_page, "Command2"));
    EXPECT_TRUE(Shown(m_page, "Command4"));
    Type(m_page, "Text7", "Ivory");
    Click(m_page, "Command2");
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "Ivory"}));
    // The edited yarn is the second of two, with none after it. The page has to stay there and
    // neither go blank nor jump back to 8/2.
    EXPECT_EQ(Text(m_page, "Text1"), "10/2");
    EXPECT_EQ(Text(m_page, "Text7"), "Ivory");
    EXPECT_TRUE(Browsing());
}

TEST_F(YarnBankTest, MovingAwayFromANewYarnStoresItAndEndsTheAdd)
{
    Click(m_page, "Command1");
    Type(m_page, "Text1", "3/2 Perle");
    Type(m_page, "Text3", "1260");
    // The move stores the new yarn first and only then goes to the last row. New rows come last,
    // so it lands on the yarn just stored. Only Text1 and Text3 were filled in, so the empty boxes
    // do not stop the store.
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveLast")->click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "3/2 Perle"}));
    EXPECT_EQ(Text(m_page, "Text1"), "3/2 Perle");
    EXPECT_TRUE(Browsing());
}

TEST_F(YarnBankTest, AddThenCancelStoresNothingAndKeepsTheEditingFlag)
{
    Click(m_page, "Command1");
    Type(m_page, "Text1", "Never kept");
    Click(m_page, "Command4");
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2"}));
    EXPECT_TRUE(Browsing());
    // Cancel leaves the flag set although the page is browsing again, so the flag alone does not
    // tell whether an add is under way.
    EXPECT_TRUE(m_state->YarnBankEditing);
    EXPECT_EQ(Text(m_page, "Text1"), "8/2");
    // moving on afterwards stores nothing either
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2"}));
}

TEST_F(YarnBankTest, APickedSupplierGoesIntoTheSupplierField)
{
    // A double click on the supplier opens the pick list straight from browsing, with no edit
    // button pressed first.
    QTest::mouseDClick(Find<QLineEdit>(m_page, "Text5"), Qt::LeftButton);
    EXPECT_TRUE(Shown(m_page, "Combo1"));
    EXPECT_TRUE(Shown(m_page, "Label6"));
    Pick("Old Mill");
    EXPECT_EQ(Text(m_page, "Text5"), "Old Mill");
    // moving on asks about the change, as about any typed change, and Yes stores it
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    // The question names the yarn by fiber, description and color, that is Text2, Text1 and Text7.
    EXPECT_EQ(Messages(), QStringList{"Save Changes To This Yarn?\nCotton 8/2 Natural"});
    // The second yarn had Old Mill from the start; only the first one has changed, from Riverbend.
    EXPECT_EQ(Stored("Supplier"), (QStringList{"Old Mill", "Old Mill"}));
}

TEST_F(YarnBankTest, ATypedSupplierGivesWayToThePickListWhenLeft)
{
    Type(m_page, "Text5", "Someone Else");
    // The typed name is replaced when the focus leaves the box, so the event has to go out before
    // Text5 is read. Someone Else then gives way to the yarn's own supplier, and the move below
    // has no strange name to store.
    LeaveSupplierBox();
    EXPECT_EQ(Text(m_page, "Text5"), "Riverbend");
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    EXPECT_EQ(Stored("Supplier"), (QStringList{"Riverbend", "Old Mill"}));

    // while adding, the name last picked comes back
    Click(m_page, "Command1");
    Pick("Prairie Loom");
    Type(m_page, "Text5", "Typo");
    LeaveSupplierBox();
    EXPECT_EQ(Text(m_page, "Text5"), "Prairie Loom");
}

TEST_F(YarnBankTest, ACostThatIsNotANumberIsRefusedAndTheTypingKept)
{
    Click(m_page, "Command1");
    Type(m_page, "Text1", "Mystery cone");
    Type(m_page, "Text3", "2240");
    Type(m_page, "Text4", "abc");
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Cost Per Pound: \"abc\"")) << Messages()[0].toStdString();
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2"}));
    // still adding, with what was typed
    EXPECT_TRUE(Shown(m_page, "Command2"));
    EXPECT_TRUE(Shown(m_page, "Command4"));
    EXPECT_EQ(Text(m_page, "Text4"), "abc");
    EXPECT_EQ(Text(m_page, "Text1"), "Mystery cone");

    Type(m_page, "Text4", "9.99");
    Click(m_page, "Command2");
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "Mystery cone"}));
    EXPECT_EQ(Stored("Cost").last(), "9.9900");
}

TEST_F(YarnBankTest, AMoveThatCannotStoreTellsTheUserAndLeavesThePickList)
{
    Click(m_page, "Command1");
    Type(m_page, "Text1", "Bad yield");
    Type(m_page, "Text3", "lots");
    // The move has to store the new yarn first, and since the yield is not a number it does not
    // leave the yarn either.
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("yield")) << Messages()[0].toStdString();
    EXPECT_EQ(Stored("Yarn Description").size(), 2);
    EXPECT_EQ(Text(m_page, "Text3"), "lots");
    // The typing stays in its boxes but the pick list gives way to Text5, so the page no longer
    // has the full layout of an add.
    EXPECT_FALSE(Shown(m_page, "Combo1"));
    EXPECT_FALSE(Shown(m_page, "Label6"));
    EXPECT_TRUE(Shown(m_page, "Text5"));
}

TEST_F(YarnBankTest, TheYieldComesBackFromTheConverter)
{
    Click(m_page, "Command1");
    Type(m_page, "Text1", "2/8 Worsted");
    QTest::mouseDClick(Find<QLineEdit>(m_page, "Text3"), Qt::LeftButton);
    // The list holds the converter's page alone: the double click hides the yarn bank as well as
    // opening the converter.
    EXPECT_EQ(ShownPages(), QStringList{"S"});
    // what the converter's "Use Yield" does while a yarn is being added
    ASSERT_TRUE(m_state->YarnBankEditing);
    m_frame->YarnBank()->SetBox("Text3", "2240");
    m_frame->HidePage(m_frame->S());
    // Coming back to the page must not restart or drop the add: the description typed before the
    // detour is stored together with the yield brought back.
    m_frame->ShowPage(m_page);
    Click(m_page, "Command2");
    EXPECT_EQ(Stored("Yield").last(), "2240");
    EXPECT_EQ(Stored("Yarn Description").last(), "2/8 Worsted");
}

TEST_F(YarnBankTest, DeleteAsksNamingTheYarnAndOnlyYesRemovesIt)
{
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveLast")->click();
    Click(m_page, "Command3"); // nothing scripted: No
    ASSERT_EQ(Messages(), QStringList{"Delete This Yarn?\nCotton 10/2 White"});
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2"}));
    // The refused delete leaves the page on 10/2 too, so the second click below asks about the
    // same yarn.
    EXPECT_EQ(Text(m_page, "Text1"), "10/2");

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_page, "Command3");
    EXPECT_EQ(Stored("Yarn Description"), QStringList{"8/2"});
    EXPECT_EQ(Text(m_page, "Text1"), "8/2");
    // The answer is scripted again for each delete, since SetNextAnswer provides for the next
    // question and an unscripted one counts as No.
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_page, "Command3");
    EXPECT_TRUE(Stored("Yarn Description").isEmpty());
    // Deleting the last remaining yarn leaves the page with empty boxes, not with the values of
    // the yarn just removed.
    EXPECT_EQ(Text(m_page, "Text1"), "");

    // with no yarn left, delete, edit and save do nothing and ask nothing
    m_dialogs.ClearAsked();
    Click(m_page, "Command3");
    Click(m_page, "Command5");
    Click(m_page, "Command2");
    EXPECT_TRUE(Browsing());
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
}

TEST_F(YarnBankTest, TypingWhileBrowsingShowsTheEditAndCancelPutsTheYarnBack)
{
    ASSERT_TRUE(Browsing());
    Type(m_page, "Text7", "Unbleached");
    EXPECT_TRUE(Shown(m_page, "Command2"));
    EXPECT_TRUE(Shown(m_page, "Command4"));
    // Cancel puts the stored color back without asking, unlike a move or a quit with the same
    // typing.
    Click(m_page, "Command4");
    EXPECT_TRUE(Browsing());
    EXPECT_EQ(Text(m_page, "Text7"), "Natural");
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "White"}));
}

// A yarn changed by typing while browsing, then the user moves on.
struct MoveCase {
    const char* name;
    MessageAnswer answer;
    const char* storedColor; // of the first yarn afterwards
    const char* shownDescription;
    // Also decides whether the typed color is looked for at the end: after a completed move the
    // boxes show the other yarn.
    bool stillEditing;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class YarnBankMoveTest : public YarnBankTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(YarnBankMoveTest, MovingOnAsksWhetherToSaveTheTyping)
{
    const MoveCase& c = GetParam();
    Type(m_page, "Text7", "Unbleached");
    m_dialogs.SetNextAnswer(c.answer);
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();

    // The yarn is named with its color as typed, not as stored, hence Unbleached while the table
    // still holds Natural.
    ASSERT_EQ(Messages(), QStringList{"Save Changes To This Yarn?\nCotton 8/2 Unbleached"});
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNoCancel);
    // White belongs to the second yarn and must come through each answer unchanged. The first is
    // Unbleached after Yes and still Natural after No or Cancel.
    EXPECT_EQ(Stored("Color"), (QStringList{c.storedColor, "White"}));
    EXPECT_EQ(Text(m_page, "Text1"), c.shownDescription);
    EXPECT_EQ(Shown(m_page, "Command2"), c.stillEditing);
    EXPECT_EQ(Shown(m_page, "Command4"), c.stillEditing);
    if (c.stillEditing) {
        EXPECT_EQ(Text(m_page, "Text7"), "Unbleached");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, YarnBankMoveTest,
                         ::testing::Values(MoveCase{"Yes", MessageAnswer::Yes, "Unbleached", "10/2", false},
                                           MoveCase{"No", MessageAnswer::No, "Natural", "10/2", false},
                                           MoveCase{"Cancel", MessageAnswer::Cancel, "Natural", "8/2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing not yet saved is asked about when the program ends, as when the
// weaver moves to another yarn.
struct YarnQuitCase {
    const char* name;
    const char* field;
    const char* typed;
    MessageAnswer answer;
    // False for Cancel, and also for a Yes whose save is refused, since ending then would lose the
    // typing.
    bool ends;
    const char* storedCost; // of the first yarn afterwards
};

void PrintTo(const YarnQuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class YarnBankQuitTest : public YarnBankTest, public ::testing::WithParamInterface<YarnQuitCase> {};

TEST_P(YarnBankQuitTest, AsksAboutTheTypingFirst)
{
    const YarnQuitCase& c = GetParam();
    Type(m_page, c.field, c.typed);
    m_dialogs.SetNextAnswer(c.answer);
    m_frame->close();

    ASSERT_FALSE(Messages().isEmpty());
    // Only the first message is compared, and the number is left open, because a refused save can
    // add a message of its own after the question. The name still reads Natural here because the
    // cases type into the cost box, which is no part of it.
    EXPECT_EQ(Messages()[0], "Save Changes To This Yarn?\nCotton 8/2 Natural");
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(m_frame->HasEnded(), c.ends);
    // Only a save that succeeds changes this: 19.25 answered with Yes gives 19.2500. The refused
    // 1e305 leaves 18.5000, as do No and Cancel.
    EXPECT_EQ(Stored("Cost").first(), c.storedCost);
    if (!c.ends) {
        EXPECT_EQ(Text(m_page, c.field), c.typed); // the typing is still there to be saved
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, YarnBankQuitTest,
    ::testing::Values(YarnQuitCase{"YesSaves", "Text4", "19.25", MessageAnswer::Yes, true, "19.2500"},
                      YarnQuitCase{"YesButTheSaveIsRefused", "Text4", "1e305", MessageAnswer::Yes, false,
                                   "18.5000"},
                      YarnQuitCase{"NoDrops", "Text4", "19.25", MessageAnswer::No, true, "18.5000"},
                      YarnQuitCase{"CancelStays", "Text4", "19.25", MessageAnswer::Cancel, false, "18.5000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YarnBankTest, QuittingWhileBrowsingAsksNothing)
{
    m_frame->close();
    // With nothing typed there is nothing to save, so the close goes through without any question.
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_TRUE(m_frame->HasEnded());
}

TEST_F(YarnBankTest, AnEditBegunWithItsButtonIsStoredOnAMoveWithoutAsking)
{
    Click(m_page, "Command5");
    Type(m_page, "Text7", "Ecru");
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    // The same kind of typing without Command5 first is what brings up the question in
    // YarnBankMoveTest.
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_EQ(Stored("Color"), (QStringList{"Ecru", "White"}));
    EXPECT_TRUE(Browsing());
}

TEST_F(YarnBankTest, ACostTooLargeToKeepIsRefusedNotStoredAsNothing)
{
    Click(m_page, "Command5");
    Type(m_page, "Text4", "1e305");
    Click(m_page, "Command2");
    ASSERT_EQ(Messages(), QStringList{"Cost Per Pound: \"1e305\" Is Too Large"});
    EXPECT_EQ(Stored("Cost"), (QStringList{"18.5000", "24.0000"}));
    EXPECT_EQ(Text(m_page, "Text4"), "1e305");

    // one already in the file shows as it is stored, not as 0, and no pick
    // list offers that yarn for nothing
    Click(m_page, "Command4");
    QSqlQuery q(YarnDatabaseConnection(m_path));
    ASSERT_TRUE(q.exec("UPDATE Yarns SET Cost = 1e305 WHERE rowid = 2"));
    m_page->Data1().Refresh();
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveLast")->click();
    EXPECT_EQ(Text(m_page, "Text1"), "10/2");
    EXPECT_TRUE(Text(m_page, "Text4").endsWith("e+305")) << Text(m_page, "Text4").toStdString();
    m_state->DatabasePath = m_path;
    m_frame->Filling()->LoadWeftChoices();
    const QStringList offered = Items(Find<QComboBox>(m_frame->Filling(), "Combo1"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered[0].endsWith("ID: 1")) << offered[0].toStdString();
}

} // namespace

namespace {

// A yield or cost typed on the yarn bank page, read by the one rule for
// figures: refused in the rule's words (the box and what was typed), the
// focus back in the box with its text selected and nothing stored, or kept
// with a point whichever separator the locale writes.
struct BankFigureCase {
    const char* name;
    const char* locale;
    const char* box;
    const char* typed;
    const char* message; // empty when the figure is stored
    const char* storedField;
    const char* stored;
};

class YarnBankFigureTest : public YarnBankTest, public ::testing::WithParamInterface<BankFigureCase> {};

TEST_P(YarnBankFigureTest, IsReadByTheOneRuleForFigures)
{
    const BankFigureCase& c = GetParam();
    const LocaleForTest locale(c.locale);
    const qsizetype stored = Stored("Yield").size();
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "Figure Test");
    Type(m_page, "Text3", "3360");
    Type(m_page, "Text4", "18.50");
    Type(m_page, c.box, c.typed);
    Click(m_page, "Command2");
    if (*c.message == 0) {
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
        ASSERT_EQ(Stored("Yield").size(), stored + 1);
        EXPECT_EQ(Stored(c.storedField).last(), c.stored);
        return;
    }
    ASSERT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    EXPECT_EQ(Messages()[0].toStdString(), c.message);
    EXPECT_EQ(Stored("Yield").size(), stored) << "nothing stored";
    auto* box = Find<QLineEdit>(m_page, c.box);
    EXPECT_EQ(m_page->focusWidget(), box);
    EXPECT_EQ(box->selectedText(), c.typed) << "to be typed again";
}

INSTANTIATE_TEST_SUITE_P(
    Table, YarnBankFigureTest,
    ::testing::Values(
        BankFigureCase{"YieldLetters", "en_US", "Text3", "lots",
                       "Yield - Yards/Pound: \"lots\" Is Not A Number", "", ""},
        BankFigureCase{
            "YieldTrailingWord", "en_US", "Text3", "3360 yards",
            "Yield - Yards/Pound: \"3360 yards\" Is Not A Number - Please Type The Number Alone Or "
            "Followed By \"yd/lb\"",
            "", ""},
        BankFigureCase{"YieldUnitWord", "en_US", "Text3", "3000 yd/lb", "", "Yield", "3000"},
        BankFigureCase{"YieldTooLargeToKeep", "en_US", "Text3", "3e9",
                       "Yield - Yards/Pound: \"3e9\" Is Too Large", "", ""},
        BankFigureCase{"CostLetters", "en_US", "Text4", "cheap", "Cost Per Pound: \"cheap\" Is Not A Number",
                       "", ""},
        BankFigureCase{
            "CostCommaUnderAPoint", "en_US", "Text4", "18,50",
            "Cost Per Pound: \"18,50\" Could Be 18.50 Or 1850 - Please Write A Decimal Point (18.50)", "",
            ""},
        BankFigureCase{"CostTooLargeToKeep", "en_US", "Text4", "1e20",
                       "Cost Per Pound: \"1e20\" Is Too Large", "", ""},
        BankFigureCase{"CostCommaUnderAComma", "de_DE", "Text4", "18,25", "", "Cost", "18.2500"},
        BankFigureCase{"CostPointUnderAComma", "de_DE", "Text4", "18.75", "", "Cost", "18.7500"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
