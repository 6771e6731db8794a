// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFrameFixture.h"
#include "common/NumberText.h"
#include "support/TestSupport.h"

#include "app/Twips.h"

#include <QLabel>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using ConstructionPageTest = DesignFrameFixture;

TEST_F(ConstructionPageTest, BoxesStartBlankBesideTheirLabels)
{
    Page* page = m_frame->Construct();
    // Box name, label caption and top edge in twips. The boxes share their left edge and size, so
    // the top is the one part of the geometry that varies.
    const QList<std::tuple<const char*, const char*, int>> boxes = {
        {"Text8", "Warp Pattern Repeat:", 2040},
        {"Text1", "Number of Repeats of Warp Pattern:", 2520},
        {"Text2", "Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches", 3000},
        {"Text5", "Length of Warp - Yards:", 3480},
        {"Text3", "Reed Width - Width of Yarn In Reed - Inches:", 4560},
        {"Text6", "Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:", 5040},
        {"Text4", "Number Of Weft Shots / Inch - Picks / Inch:", 5520}};
    for (const auto& [name, caption, top] : boxes) {
        auto* box = Find<QLineEdit>(page, QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral(" "));
        EXPECT_EQ(box->geometry(), TwipsRect(7080, top, 1215, 285)) << name;
        // simplified() folds runs of blanks into one: the label shows "Waste -  Yarn" with two
        // blanks, the accessible name has just one.
        EXPECT_EQ(box->accessibleName(), QString::fromLatin1(caption).simplified());
        QLabel* label = nullptr;
        // The label is found through its buddy and not by name, which also proves that the two are
        // linked.
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->buddy() == box)
                label = l;
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromLatin1(caption));
        EXPECT_LE(label->geometry().right(), box->geometry().left()) << "the label ends left of its box";
    }
    EXPECT_EQ(Find<QLabel>(page, QStringLiteral("Label1"))->text(),
              QStringLiteral("Enter Basic Construction Of Fabric"));
    EXPECT_TRUE(Find<QLabel>(page, QStringLiteral("Label1"))->font().bold());
    EXPECT_EQ(Find<QLabel>(page, QStringLiteral("Label10"))->text(), QStringLiteral("Warp:"));
    EXPECT_EQ(Find<QLabel>(page, QStringLiteral("Label11"))->text(), QStringLiteral("Weft:"));
    EXPECT_EQ(Find<QPushButton>(page, QStringLiteral("Command2"))->geometry(),
              TwipsRect(4320, 6600, 1455, 615));
}

// Boxes are checked one after the other, and Next stops at the first that fails with one message
// and the focus set for the correction.
TEST_F(ConstructionPageTest, BlankBoxesAreReportedAndFocused)
{
    EnterConstruction({});
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
    auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Please Enter Warp Pattern Repeat"));
    EXPECT_EQ(asked[0].title, AppTitle());
    EXPECT_EQ(Focused(), Find<QLineEdit>(m_frame->Construct(), QStringLiteral("Text1")));

    // With Text1 filled the next complaint is about Text5, although Text8 and Text2 are still
    // blank; blanks in those two do not hold Next up at this point.
    Find<QLineEdit>(m_frame->Construct(), QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    Click(m_frame->Construct(), QStringLiteral("Command2"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please Enter Length Of Warp"));
    EXPECT_EQ(Focused(), Find<QLineEdit>(m_frame->Construct(), QStringLiteral("Text5")));
    // Text1 already held a usable 10 at the second refusal, so a zero here shows that figures are
    // not stored one by one as they pass.
    EXPECT_EQ(m_state->Design.WarpRepeats, 0) << "nothing stored";
}

// One bad text for one box, with the full message it must bring up.
struct RefusedValueCase {
    const char* name;
    const char* box;
    const char* text;
    const char* message;
};

class ConstructionRefusedValueTest : public DesignFrameFixture,
                                     public ::testing::WithParamInterface<RefusedValueCase> {};

TEST_P(ConstructionRefusedValueTest, FocusesTheBox)
{
    const RefusedValueCase& c = GetParam();
    // A complete set that would be accepted. Exactly one box is then spoiled, so the message can
    // only come from that one.
    QList<std::pair<const char*, const char*>> boxes = {{"Text8", "24"}, {"Text1", "10"}, {"Text2", "18"},
                                                        {"Text5", "10"}, {"Text3", "10"}, {"Text6", "12"},
                                                        {"Text4", "20"}};
    for (auto& b : boxes)
        if (qstrcmp(b.first, c.box) == 0)
            b.second = c.text;
    EnterConstruction(boxes);
    EXPECT_EQ(LastMessage(), QString::fromLatin1(c.message));
    auto* box = Find<QLineEdit>(m_frame->Construct(), QString::fromLatin1(c.box));
    EXPECT_EQ(Focused(), box);
    // The Picks case types two blanks, where the check for a selection is left out.
    if (!box->text().trimmed().isEmpty()) {
        EXPECT_EQ(box->selectedText(), box->text()) << "the text is selected to be typed over";
    }
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
    // Zero is the untouched value. Most cases carry a good reed width of 10, which must not be
    // stored when another box is refused.
    EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
}

// The cases cover blank, zero, negative, too large, wrong unit, plain letters and an ambiguous
// comma. 40000 repeats exceed the largest accepted number, 32,767. The messages name the box by
// its caption with double blanks folded, as the Text2 case shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstructionRefusedValueTest,
    ::testing::Values(
        RefusedValueCase{"Picks", "Text4", "  ", "Please Enter Weft Yarns / Inch"},
        // figures no loom weaves, letters and words after a figure are refused
        // naming the box and what was typed
        RefusedValueCase{"WeftRepeatZero", "Text6", "0",
                         "Weft Pattern Repeat - Number of Weft Shots in 1 Repeat: \"0\" - Please Enter A "
                         "Number Greater Than 0"},
        RefusedValueCase{"WarpLengthZero", "Text5", "0.0",
                         "Length of Warp - Yards: \"0.0\" - Please Enter A Number Greater Than 0"},
        RefusedValueCase{"RepeatsTooMany", "Text1", "40000",
                         "Number of Repeats of Warp Pattern: \"40000\" - Please Enter No More Than 32,767"},
        RefusedValueCase{"ReedWidthZero", "Text3", "0",
                         "Reed Width - Width of Yarn In Reed - Inches: \"0\" - Please Enter A Number Greater "
                         "Than 0"},
        RefusedValueCase{"ReedWidthLetters", "Text3", "wide",
                         "Reed Width - Width of Yarn In Reed - Inches: \"wide\" Is Not A Number"},
        RefusedValueCase{
            "PicksNegative", "Text4", "-20",
            "Number Of Weft Shots / Inch - Picks / Inch: \"-20\" - Please Enter A Number Greater "
            "Than 0"},
        RefusedValueCase{"WasteInFeet", "Text2", "18 feet",
                         "Estimate of Warp Waste - Yarn That Cannot Be Woven - Inches: \"18 feet\" Is Not A "
                         "Number - Please Type The Number Alone Or Followed By \"in\""},
        RefusedValueCase{"LengthWithAComma", "Text5", "5,797",
                         "Length of Warp - Yards: \"5,797\" Could Be 5.797 Or 5797 - Please Write A Decimal "
                         "Point (5.797)"},
        RefusedValueCase{"PatternRepeatZero", "Text8", "0",
                         "Warp Pattern Repeat: \"0\" - Please Enter A Number Greater Than 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a decimal comma the construction is typed and shown with commas,
// and stores the very figures a decimal point gives elsewhere.
TEST_F(DesignFrameFixture, TheConstructionTakesTheLocalesDecimalComma)
{
    const QList<std::pair<const char*, const char*>> pointed = {
        {"Text8", "24"},   {"Text1", "10"}, {"Text2", "18,5"}, {"Text5", "10,25"},
        {"Text3", "10,1"}, {"Text6", "12"}, {"Text4", "20,5"}};
    // Kept outside the block so that the design stored under the German locale can be compared
    // after the locale has changed.
    FabricDesign german;
    {
        const LocaleForTest locale("de_DE");
        EnterConstruction(pointed);
        EXPECT_TRUE(m_dialogs.Asked().isEmpty()) << LastMessage().toStdString();
        german = m_state->Design;
        // The design holds single precision. 10.1 has no exact binary form, so the expected value
        // must be rounded the same way; a plain double 10.1 would not be equal.
        EXPECT_EQ(german.ReedWidth, Single(10.1));
        EXPECT_EQ(german.WarpLength, Single(10.25));
        EXPECT_EQ(Find<QLineEdit>(m_frame->Filling(), QStringLiteral("Text2"))->text(),
                  QStringLiteral("10,1"));
        EXPECT_EQ(Find<QLineEdit>(m_frame->Filling(), QStringLiteral("Text4"))->text(),
                  QStringLiteral("20,5"));
    }
    const LocaleForTest locale("en_US");
    // Leaves the weft page that the first entry led to, so that the construction can be entered a
    // second time.
    Click(m_frame->Filling(), QStringLiteral("Command6")); // Main
    QList<std::pair<const char*, const char*>> english = pointed;
    // Swaps the comma for a point in the four decimal entries and leaves the whole numbers alone.
    // qstrcmp compares the characters, as == on two const char pointers would compare addresses.
    for (auto& [name, text] : english)
        if (qstrcmp(text, "18,5") == 0)
            text = "18.5";
        else if (qstrcmp(text, "10,25") == 0)
            text = "10.25";
        else if (qstrcmp(text, "10,1") == 0)
            text = "10.1";
        else if (qstrcmp(text, "20,5") == 0)
            text = "20.5";
    EnterConstruction(english);
    // Compares the complete designs, so a figure read differently in either locale fails here even
    // if it is not checked singly above.
    EXPECT_EQ(m_state->Design, german);
}

// A typed number of repeats, the whole number it becomes, and the warp ends that follow from it.
struct RepeatsCase {
    const char* typed;
    const char* repeats;
    const char* ends;
};

class ConstructionNextTest : public DesignFrameFixture, public ::testing::WithParamInterface<RepeatsCase> {};

// Next hands the construction on to three other pages at once: the weft page, the warp page and
// the material bill. Each gets its own part of the figures in its own boxes.
TEST_P(ConstructionNextTest, CopiesTheConstructionAndShowsTheWeftPage)
{
    const RepeatsCase& c = GetParam();
    RefreshWeftGrid(*m_state);
    // The blanks around 18 are there on purpose: the material bill must show it trimmed, while the
    // construction page keeps it as typed.
    EnterConstruction({{"Text8", "40"},
                       {"Text1", c.typed},
                       {"Text2", " 18 "},
                       {"Text5", "10"},
                       {"Text3", "10.1"},
                       {"Text6", "12"},
                       {"Text4", "20"}});
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Enter Weft Information"));
    WeftPage* weft = m_frame->Filling();
    EXPECT_EQ(weft->Box(QStringLiteral("Text2")), QStringLiteral("10.1"));
    EXPECT_EQ(weft->Box(QStringLiteral("Text3")), QStringLiteral("12"));
    EXPECT_EQ(weft->Box(QStringLiteral("Text4")), QStringLiteral("20"));
    WarpPage* warp = m_frame->Warp();
    // The ends are the pattern repeat times the rounded repeats, so 40 x 2 = 80 for a typed 2.5.
    EXPECT_EQ(warp->Box(QStringLiteral("Text2")), QString::fromLatin1(c.ends));
    EXPECT_EQ(warp->Box(QStringLiteral("Text3")), QStringLiteral("40"));
    EXPECT_EQ(warp->Box(QStringLiteral("Text4")), QString::fromLatin1(c.repeats));
    MaterialBillPage* bill = m_frame->MaterialBill();
    EXPECT_EQ(bill->Box(QStringLiteral("Text4")), QStringLiteral("18"));
    EXPECT_EQ(bill->Box(QStringLiteral("Text1")), QStringLiteral("10"));
    // the weft grid is emptied of yarns but keeps its column headers
    EXPECT_EQ(m_state->WeftGrid.TextAt(0, 0), QStringLiteral("Yarn Description"));
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 0), QString());
    // the construction page keeps what was typed
    EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text2")), QStringLiteral(" 18 "));
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, giving 80 and 160 ends. In "10
// repeats" the word after the figure is accepted, and 40 x 10 gives 400.
INSTANTIATE_TEST_SUITE_P(Table, ConstructionNextTest,
                         ::testing::Values(RepeatsCase{"2.5", "2", "80"}, RepeatsCase{"3.5", "4", "160"},
                                           RepeatsCase{"10 repeats", "10", "400"}));

// A figure outside any hand loom is asked about before Next goes on; No
// goes back to its box with nothing stored, Yes goes on.
struct OddCase {
    const char* name;
    const char* box;
    const char* text;
    const char* question; // nullptr: nothing asked
};

// Lets GoogleTest show the name of the case; the struct holds only pointers, whose raw bytes would
// tell nothing.
void PrintTo(const OddCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImplausibleConstructionTest : public DesignFrameFixture, public ::testing::WithParamInterface<OddCase> {
protected:
    // Fills in an ordinary construction with the one odd figure of the case. With 12 ends to the
    // repeat, 10 repeats and a 10 inch reed it has 12 x 10 / 10 = 12 ends per inch.
    void Enter()
    {
        QList<std::pair<const char*, const char*>> boxes = {{"Text8", "12"}, {"Text1", "10"}, {"Text2", "18"},
                                                            {"Text5", "10"}, {"Text3", "10"}, {"Text6", "12"},
                                                            {"Text4", "20"}};
        for (auto& [box, text] : boxes)
            if (qstrcmp(box, GetParam().box) == 0)
                text = GetParam().text;
        EnterConstruction(boxes);
    }
};

TEST_P(ImplausibleConstructionTest, AsksOnceAndNoGoesBackToTheBox)
{
    const OddCase& c = GetParam();
    const FabricDesign before = m_state->Design;
    // The answer must be waiting before Enter, because the question comes up while the boxes are
    // being submitted.
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Enter();
    // Without a question the prepared No is not used, and Next goes straight on to the weft page.
    if (!c.question) {
        EXPECT_TRUE(m_dialogs.Asked().isEmpty());
        EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
        return;
    }
    ASSERT_EQ(Messages(), QStringList{QString::fromLatin1(c.question)});
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
    // No leaves the design as it was and adds no undo step, so a declined figure leaves no trace
    // in the history.
    EXPECT_EQ(m_state->Design, before);
    EXPECT_FALSE(m_state->History.CanUndo());
    EXPECT_EQ(Focused(), Find<QLineEdit>(m_frame->Construct(), QString::fromLatin1(c.box)));

    // The boxes still hold the odd figure, so pressing Next again raises the same question, this
    // time answered with Yes.
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_frame->Construct(), QStringLiteral("Command2"));
    // The list still contains the first question, so two in all means that the second press asked
    // just once more.
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
}

// The first case is a derived figure: 4012 ends x 10 repeats / 10 inches gives 4,012 per inch. The
// other three questions quote the typed figure itself. Exactly 200 picks is still accepted without
// a question, while 250 is not.
INSTANTIATE_TEST_SUITE_P(
    Table, ImplausibleConstructionTest,
    ::testing::Values(OddCase{"EndsPerInch", "Text8", "4012", "4,012 Ends Per Inch: Is That Right?"},
                      OddCase{"PicksPerInch", "Text4", "250", "250 Picks Per Inch: Is That Right?"},
                      OddCase{"ReedWidth", "Text3", "240", "240 Inches In The Reed: Is That Right?"},
                      OddCase{"WarpLength", "Text5", "1500", "1,500 Yards Of Warp: Is That Right?"},
                      OddCase{"AtTheLimits", "Text4", "200", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
