// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/WeftOperations.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

const Currency Dollars18_50 = Currency::FromTenThousandths(185000);

// ---- AddWeftYarn: pounds and dollars per yard of fabric ----

struct WeftAddCase {
    const char* name;
    int16_t shots;
    float repeat, picks, reed;
    int32_t yield;
    int64_t costPerPound; // ten-thousandths
    float weight, cost;   // stored singles
    const char* weightText;
    const char* costText;
};

class WeftAddTest : public ::testing::TestWithParam<WeftAddCase> {};

TEST_P(WeftAddTest, StoresTheSinglesAndShowsThreeDecimals)
{
    const WeftAddCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, c.repeat, c.picks, c.reed);
    ASSERT_FALSE(AddWeftYarn(s, " Cotton 8/2", " Blue ", c.yield,
                             Currency::FromTenThousandths(c.costPerPound), c.shots, 7));
    const WeftYarnEntry& e = s.Design.Weft(1);
    EXPECT_EQ(e.Weight, c.weight);
    EXPECT_EQ(e.Cost, c.cost);
    EXPECT_EQ(s.Design.WeftWeightTotal, c.weight);
    EXPECT_EQ(s.Design.WeftCostTotal, c.cost);
    EXPECT_EQ(s.Design.WeftShotsTotal, static_cast<float>(c.shots));
    EXPECT_EQ(s.WeftGrid.TextAt(1, 4), QString::fromLatin1(c.weightText));
    EXPECT_EQ(s.WeftGrid.TextAt(1, 5), QString::fromLatin1(c.costText));
    EXPECT_EQ(s.WeftGrid.TextAt(2, 4), QString::fromLatin1(c.weightText)) << "totals row";
}

INSTANTIATE_TEST_SUITE_P(Table, WeftAddTest,
                         ::testing::Values(
                             // 12 shots of 12 at 20 picks in a 10 inch reed: 200 yards per yard of fabric
                             WeftAddCase{"WorkedExample", 12, 12, 20, 10, 2400, 185000, 0.08383333683013916f,
                                         1.5514166355133057f, " 0.084", " 1.551"},
                             // the yards are rounded to a single before the division by the yield
                             WeftAddCase{"YardsRoundedToSingle", 14, 20, 22, 19.5f, 4290, 385000,
                                         0.07049999386072159f, 2.714749813079834f, " 0.070", " 2.715"},
                             // the cost is taken from the weight before it is rounded to a single
                             WeftAddCase{"CostFromUnroundedWeight", 12, 23, 23, 14.5f, 1440, 97500,
                                         0.12133333086967468f, 1.183500051498413f, " 0.121", " 1.184"},
                             WeftAddCase{"NegativeShotsGiveNegativeWeight", -6, 12, 20, 10, 2400, 0,
                                         -0.04116666689515114f, 0.0005f, " -0.041", " 0.001"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeftAddTest, StoresTheEntryAndKeepsRunningTotals)
{
    AppState s;
    SetWeftConstruction(s, 12, 20, 10);
    ASSERT_FALSE(AddWeftYarn(s, " cotton 8/2", "  RED  ", 2400, Dollars18_50, 6, 12));
    ASSERT_FALSE(AddWeftYarn(s, " Wool", "Navy", 1200, Dollars18_50, 6, 3));
    const FabricDesign& d = s.Design;
    ASSERT_EQ(d.WeftYarnCount, 2);
    const WeftYarnEntry& e = d.Weft(1);
    EXPECT_EQ(e.Description.Text(), QStringLiteral(" Cotton 8/2").leftJustified(30))
        << "proper-cased by the refresh";
    EXPECT_EQ(e.Color.Text(), QStringLiteral("RED").leftJustified(30)) << "trimmed, case kept";
    EXPECT_EQ(e.Yield, 2400);
    EXPECT_EQ(e.Shots, 6);
    EXPECT_EQ(e.YarnId, 12);
    EXPECT_EQ(e.CostPerPound, Dollars18_50);
    EXPECT_EQ(d.WeftShotsTotal, 12.0f);
    EXPECT_EQ(d.WeftWeightTotal, Single(static_cast<double>(d.Weft(1).Weight) + (100.0 / 1200 + 0.0005)));
    // a 30-character text that ends in blanks comes out of ProperCase one blank longer
    EXPECT_EQ(RowTexts(s.WeftGrid, 1), (QStringList{QStringLiteral("  Cotton 8/2").leftJustified(32),
                                                    QStringLiteral(" Red").leftJustified(32), " 2400  ",
                                                    " 6  ", " 0.042", " 0.781", "12"}));
    EXPECT_EQ(RowTexts(s.WeftGrid, 3), (QStringList{"", "", "Totals = ", " 12  ", " 0.126", " 2.332", ""}));
}

struct WeftRefusalCase {
    const char* name;
    float repeat;
    int32_t yield;
    int count;
};

class WeftAddRefusalTest : public ::testing::TestWithParam<WeftRefusalCase> {};

TEST_P(WeftAddRefusalTest, LeavesDesignAndGridAsTheyWere)
{
    const WeftRefusalCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, c.repeat, 20, 10);
    s.Design.WeftYarnCount = static_cast<int16_t>(c.count);
    s.Design.WeftWeightTotal = 0.5f;
    RefreshWeftGrid(s);
    const FabricDesign before = s.Design;
    const QStringList totals = RowTexts(s.WeftGrid, c.count + 1);
    const Refusal refused = AddWeftYarn(s, " Wool", "Navy", c.yield, Dollars18_50, 6, 3);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->isEmpty());
    EXPECT_EQ(s.Design, before);
    EXPECT_EQ(RowTexts(s.WeftGrid, c.count + 1), totals);
}

INSTANTIATE_TEST_SUITE_P(Table, WeftAddRefusalTest,
                         ::testing::Values(WeftRefusalCase{"TableFull", 12, 2400, 30},
                                           WeftRefusalCase{"RepeatZero", 0, 2400, 0},
                                           WeftRefusalCase{"YieldZero", 12, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- RemoveWeftYarn ----

TEST(WeftRemoveTest, TakesOutExactlyTheStoredValuesAndClosesTheGap)
{
    AppState s;
    SetWeftConstruction(s, 12, 20, 10);
    ASSERT_FALSE(AddWeftYarn(s, " A", "Red", 2400, Dollars18_50, 4, 1));
    ASSERT_FALSE(AddWeftYarn(s, " B", "Green", 1800, Dollars18_50, 5, 2));
    ASSERT_FALSE(AddWeftYarn(s, " C", "Blue", 3000, Dollars18_50, 3, 3));
    FabricDesign& d = s.Design;
    const WeftYarnEntry first = d.Weft(1);
    const WeftYarnEntry second = d.Weft(2);
    const WeftYarnEntry third = d.Weft(3);
    const float weight = d.WeftWeightTotal;
    const float cost = d.WeftCostTotal;

    RemoveWeftYarn(s, 1);

    EXPECT_EQ(d.WeftYarnCount, 2);
    EXPECT_EQ(d.Weft(1), second);
    EXPECT_EQ(d.Weft(2), third);
    EXPECT_EQ(d.Weft(3), third) << "the former last entry is not cleared";
    EXPECT_EQ(d.WeftShotsTotal, 8.0f);
    EXPECT_EQ(d.WeftWeightTotal, Single(static_cast<double>(weight) - first.Weight));
    EXPECT_EQ(d.WeftCostTotal, Single(static_cast<double>(cost) - first.Cost));
    EXPECT_EQ(s.WeftGrid.TextAt(1, 6), QStringLiteral("2"));
    EXPECT_EQ(s.WeftGrid.TextAt(3, 2), QStringLiteral("Totals = "));
}

TEST(WeftRemoveTest, ARowWithoutAYarnChangesNothing)
{
    AppState s;
    SetWeftConstruction(s, 12, 20, 10);
    ASSERT_FALSE(AddWeftYarn(s, " A", "Red", 2400, Dollars18_50, 4, 1));
    const FabricDesign before = s.Design;
    for (int row : {0, 2, 3, -1, 31})
        RemoveWeftYarn(s, row);
    EXPECT_EQ(s.Design, before);
}

// ---- "Add Yarn": the shots box and the chosen item ----

struct ChosenWeftCase {
    const char* name;
    const char* shotsText;
    int chosen;
    const char* message; // nullptr: added
    bool focusShots;
    int16_t shots;
};

class ChosenWeftTest : public ::testing::TestWithParam<ChosenWeftCase> {};

TEST_P(ChosenWeftTest, ChecksTheShotsAndTheChoice)
{
    const ChosenWeftCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, 12, 20, 10);
    s.YarnChoices = {Choice(4, "  Cotton 8/2 ", " Blue ", 3360, 185000),
                     Choice(9, "Wool", "navy", 1200, 90000)};
    const FabricDesign before = s.Design;
    const auto refused = AddChosenWeftYarn(s, QString::fromLatin1(c.shotsText), c.chosen);
    if (c.message) {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, QString::fromLatin1(c.message));
        EXPECT_EQ(refused->focusAmountBox, c.focusShots);
        EXPECT_EQ(s.Design, before);
        return;
    }
    ASSERT_FALSE(refused) << refused->text.toStdString();
    ASSERT_EQ(s.Design.WeftYarnCount, 1);
    const WeftYarnEntry& e = s.Design.Weft(1);
    EXPECT_EQ(e.Shots, c.shots);
    EXPECT_EQ(e.YarnId, s.Choice(c.chosen + 1).YarnId);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChosenWeftTest,
    ::testing::Values(
        ChosenWeftCase{"EmptyBox", " ", 0, "Please Enter Number Of Weft Shots In Text Box", true, 0},
        ChosenWeftCase{"Zero", "0", 0, "Please Enter Number Of Weft Shots In Text Box", true, 0},
        ChosenWeftCase{"Letters", "abc", 0, "Please Enter Number Of Weft Shots In Text Box", true, 0},
        ChosenWeftCase{"NothingChosen", "6", -1, "Please Select A Yarn From The List Before Adding It", false,
                       0},
        ChosenWeftCase{"PastTheCache", "6", 2, "Please Select A Yarn From The List Before Adding It", false,
                       0},
        ChosenWeftCase{"TooManyShots", "40000", 0, "Please Enter A Number Of Weft Shots From -32768 To 32767",
                       true, 0},
        ChosenWeftCase{"HalfToEvenDown", "2.5", 1, nullptr, false, 2},
        ChosenWeftCase{"HalfToEvenUp", "3.5", 0, nullptr, false, 4},
        ChosenWeftCase{"SmallFractionAddsNoShots", "0.4", 0, nullptr, false, 0},
        ChosenWeftCase{"Negative", "-3", 0, nullptr, false, -3},
        ChosenWeftCase{"NumberWithUnit", "6 shots", 1, nullptr, false, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChosenWeftTest, TrimsTheCachedTextsAndPutsOneBlankInFront)
{
    AppState s;
    SetWeftConstruction(s, 12, 20, 10);
    // as the warp loader caches them, and as the weft loader does
    s.YarnChoices = {Choice(4, "cotton 8/2", "Blue", 3360, 185000),
                     Choice(4, " cotton 8/2", " Blue", 3360, 185000)};
    ASSERT_FALSE(AddChosenWeftYarn(s, u"6", 0));
    ASSERT_FALSE(AddChosenWeftYarn(s, u"6", 1));
    EXPECT_EQ(s.Design.Weft(1), s.Design.Weft(2));
    EXPECT_EQ(s.Design.Weft(1).Description.Text(), QStringLiteral(" Cotton 8/2").leftJustified(30));
    EXPECT_EQ(s.Design.Weft(1).Color.Text(), QStringLiteral("Blue").leftJustified(30));
    EXPECT_EQ(s.WeftGrid.TextAt(1, 0).left(12), QStringLiteral("  Cotton 8/2"));
}

// ---- the three changes ----

// A weft of two yarns against a repeat of 12, 20 picks, a 10 inch reed.
class WeftChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWeftConstruction(s, 12, 20, 10);
        ASSERT_FALSE(AddWeftYarn(s, " Cotton 8/2", "Blue", 2400, Dollars18_50, 8, 1));
        ASSERT_FALSE(AddWeftYarn(s, " Wool", "Red", 1200, Dollars18_50, 4, 2));
        before = s.Design;
    }

    // every weight and cost and both totals times ratio, as a single
    void ExpectScaled(double ratio)
    {
        for (int i = 1; i <= 2; ++i) {
            EXPECT_FLOAT_EQ(s.Design.Weft(i).Weight, before.Weft(i).Weight * ratio) << i;
            EXPECT_FLOAT_EQ(s.Design.Weft(i).Cost, before.Weft(i).Cost * ratio) << i;
            EXPECT_EQ(s.Design.Weft(i).Shots, before.Weft(i).Shots);
        }
        EXPECT_FLOAT_EQ(s.Design.WeftWeightTotal, before.WeftWeightTotal * ratio);
        EXPECT_FLOAT_EQ(s.Design.WeftCostTotal, before.WeftCostTotal * ratio);
        EXPECT_EQ(s.Design.WeftShotsTotal, before.WeftShotsTotal);
    }

    AppState s;
    FabricDesign before;
};

TEST_F(WeftChangeTest, DoublingTheRepeatHalvesEveryWeightAndCost)
{
    const ChangeResult r = ChangeWeftPatternRepeat(s, u"24");
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(s.Design.WeftPatternRepeat, 24.0f);
    EXPECT_EQ(r.valueText, QStringLiteral("24"));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(s.Design.Weft(i).Weight, before.Weft(i).Weight / 2);
        EXPECT_EQ(s.Design.Weft(i).Cost, before.Weft(i).Cost / 2);
    }
    EXPECT_EQ(s.Design.WeftWeightTotal, before.WeftWeightTotal / 2);
    EXPECT_EQ(s.Design.WeftCostTotal, before.WeftCostTotal / 2);
    EXPECT_EQ(s.Design.WeftShotsTotal, 12.0f);
    EXPECT_EQ(s.WeftGrid.TextAt(3, 4), QStringLiteral(" ") + Picture(before.WeftWeightTotal / 2, u"##0.000"));
}

// A repeat that is not a whole number rescales by its exact value; a reply
// that gives no new value changes nothing at all.
struct FractionalRepeatCase {
    const char* name;
    float old;
    const char* reply;
    float stored;
    double ratio; // of the weights and costs: old / stored
};

class FractionalRepeatTest : public WeftChangeTest,
                             public ::testing::WithParamInterface<FractionalRepeatCase> {};

TEST_P(FractionalRepeatTest, RescalesByTheExactOldRepeat)
{
    const FractionalRepeatCase& c = GetParam();
    s.Design.WeftPatternRepeat = c.old;
    before = s.Design;
    const ChangeResult r = ChangeWeftPatternRepeat(s, QString::fromLatin1(c.reply));
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(s.Design.WeftPatternRepeat, c.stored);
    EXPECT_EQ(r.valueText, PlainText(c.stored));
    if (c.stored == c.old)
        EXPECT_EQ(s.Design, before) << "nothing changes, not even by a rounding";
    else
        ExpectScaled(c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FractionalRepeatTest,
    ::testing::Values(FractionalRepeatCase{"Halved", 12.6f, "6.3", 6.3f, double(12.6f) / double(6.3f)},
                      FractionalRepeatCase{"ToAWholeNumber", 12.6f, "12", 12, double(12.6f) / 12},
                      FractionalRepeatCase{"BelowOne", 0.4f, "24", 24, double(0.4f) / 24},
                      FractionalRepeatCase{"PastSixteenBits", 40000, "20000", 20000, 2},
                      FractionalRepeatCase{"Cancelled", 12.6f, "", 12.6f, 1},
                      FractionalRepeatCase{"NotANumber", 12.6f, "abc", 12.6f, 1},
                      FractionalRepeatCase{"TheSameAgain", 12.6f, "12.6", 12.6f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReplyCase {
    const char* name;
    WeftChange which;
    const char* reply;
    float value;  // stored afterwards (the old ones are 10, 12 and 20)
    double ratio; // of the weights and costs
};

class WeftReplyTest : public WeftChangeTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(WeftReplyTest, SetsTheValueAndRescales)
{
    const ReplyCase& c = GetParam();
    const ChangeResult r = ChangeWeft(s, c.which, QString::fromLatin1(c.reply));
    ASSERT_FALSE(r.refusal);
    const float stored = c.which == WeftChange::ReedWidth       ? s.Design.ReedWidth
                         : c.which == WeftChange::PatternRepeat ? s.Design.WeftPatternRepeat
                                                                : s.Design.PicksPerInch;
    EXPECT_EQ(stored, c.value);
    EXPECT_EQ(r.valueText, PlainText(c.value));
    ExpectScaled(c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeftReplyTest,
    ::testing::Values(ReplyCase{"ReedWider", WeftChange::ReedWidth, "15", 15, 1.5},
                      ReplyCase{"ReedBlanksAround", WeftChange::ReedWidth, " 20 ", 20, 2},
                      ReplyCase{"ReedNegativeKept", WeftChange::ReedWidth, "-5", 10, 1},
                      ReplyCase{"ReedZeroKept", WeftChange::ReedWidth, "0", 10, 1},
                      ReplyCase{"ReedCancelled", WeftChange::ReedWidth, "", 10, 1},
                      ReplyCase{"ReedNotWhollyANumber", WeftChange::ReedWidth, "12abc", 10, 1},
                      ReplyCase{"RepeatHalved", WeftChange::PatternRepeat, "6", 6, 2},
                      ReplyCase{"RepeatNegative", WeftChange::PatternRepeat, "-24", -24, -0.5},
                      ReplyCase{"RepeatNotWhollyANumber", WeftChange::PatternRepeat, "24x", 12, 1},
                      ReplyCase{"RepeatTooSmallForASingle", WeftChange::PatternRepeat, "1E-50", 12, 1},
                      ReplyCase{"PicksDoubled", WeftChange::PicksPerInch, "40", 40, 2},
                      ReplyCase{"PicksNegative", WeftChange::PicksPerInch, "-10", -10, -0.5},
                      ReplyCase{"PicksZeroKept", WeftChange::PicksPerInch, "0", 20, 1},
                      ReplyCase{"PicksTooLargeForASingle", WeftChange::PicksPerInch, "1E+300", 20, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each change keeps its own order of single roundings; these figures show it
// in the third decimal.
struct RoundingCase {
    const char* name;
    WeftChange which;
    float old;
    const char* reply;
    float weight;     // of the one entry, and the total
    float entryAfter; // exact single
    float totalAfter; // exact single
};

class WeftRescaleRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(WeftRescaleRoundingTest, RoundsWhereTheFormulaDoes)
{
    const RoundingCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, c.old, c.old, c.old);
    s.Design.WeftYarnCount = 1;
    s.Design.Weft(1).Weight = c.weight;
    s.Design.Weft(1).Cost = c.weight;
    s.Design.WeftWeightTotal = c.weight;
    s.Design.WeftCostTotal = c.weight;
    ASSERT_FALSE(ChangeWeft(s, c.which, QString::fromLatin1(c.reply)).refusal);
    EXPECT_EQ(s.Design.Weft(1).Weight, c.entryAfter);
    EXPECT_EQ(s.Design.Weft(1).Cost, c.entryAfter);
    EXPECT_EQ(s.Design.WeftWeightTotal, c.totalAfter);
    EXPECT_EQ(s.Design.WeftCostTotal, c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeftRescaleRoundingTest,
    ::testing::Values(
        // reed: entry single(single(new x w) / old), total single(single(new / old) x total)
        RoundingCase{"ReedEntry", WeftChange::ReedWidth, 4.25f, "47.5", 0.8291078805923462f,
                     9.266500473022461f, 9.266499519348145f},
        RoundingCase{"ReedTotal", WeftChange::ReedWidth, 5.25f, "29", 0.6346163749694824f, 3.505500078201294f,
                     3.505499839782715f},
        // picks: entry single(new x w / old)
        RoundingCase{"PicksEntry", WeftChange::PicksPerInch, 4.25f, "47.5", 0.8291078805923462f,
                     9.266499519348145f, 9.266499519348145f}),
    [](const auto& info) { return std::string(info.param.name); });

struct OldZeroCase {
    const char* name;
    WeftChange which;
    float reed, repeat, picks;
};

class WeftChangeRefusedTest : public ::testing::TestWithParam<OldZeroCase> {};

TEST_P(WeftChangeRefusedTest, AnOldValueOfZeroChangesNothing)
{
    const OldZeroCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, c.repeat, c.picks, c.reed);
    s.Design.WeftYarnCount = 1;
    s.Design.Weft(1).Weight = 0.25f;
    s.Design.WeftWeightTotal = 0.25f;
    const FabricDesign before = s.Design;
    const Refusal refused = WeftChangeRefused(s.Design, c.which);
    ASSERT_TRUE(refused);
    // it says why, and the way out that keeps the rest of the design
    EXPECT_TRUE(refused->contains(QStringLiteral("Cannot Be Rescaled"))) << refused->toStdString();
    EXPECT_TRUE(refused->contains(QStringLiteral("Please Remove The Weft Yarns"))) << refused->toStdString();
    EXPECT_FALSE(refused->contains(QStringLiteral("Basic Construction")));
    const ChangeResult r = ChangeWeft(s, c.which, u"24");
    EXPECT_EQ(r.refusal, refused);
    EXPECT_EQ(s.Design, before);
}

// Without weft yarns nothing is rescaled, so an old value of 0 is simply
// replaced: the way to mend a weft repeat of 0 that "Add Yarn" points to.
TEST_P(WeftChangeRefusedTest, WithoutWeftYarnsAnOldValueOfZeroIsReplaced)
{
    const OldZeroCase& c = GetParam();
    AppState s;
    SetWeftConstruction(s, c.repeat, c.picks, c.reed);
    EXPECT_FALSE(WeftChangeRefused(s.Design, c.which));
    const ChangeResult r = ChangeWeft(s, c.which, u"24");
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(r.valueText, QStringLiteral("24"));
    const float stored = c.which == WeftChange::ReedWidth       ? s.Design.ReedWidth
                         : c.which == WeftChange::PatternRepeat ? s.Design.WeftPatternRepeat
                                                                : s.Design.PicksPerInch;
    EXPECT_EQ(stored, 24.0f);
    if (c.which == WeftChange::PatternRepeat) {
        ASSERT_FALSE(AddWeftYarn(s, " Cotton 8/2", "Blue", 2400, Dollars18_50, 24, 1))
            << "now a yarn can be added";
        EXPECT_EQ(s.Design.WeftYarnCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WeftChangeRefusedTest,
                         ::testing::Values(OldZeroCase{"Reed", WeftChange::ReedWidth, 0, 12, 20},
                                           OldZeroCase{"Repeat", WeftChange::PatternRepeat, 10, 0, 20},
                                           OldZeroCase{"Picks", WeftChange::PicksPerInch, 10, 12, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeftChangeQuestionTest, PromptsAndTitlesShowTheCurrentValue)
{
    FabricDesign d;
    d.ReedWidth = 10;
    d.WeftPatternRepeat = 12.6f;
    d.PicksPerInch = 0.5f;
    const ChangeQuestion reed = AskWeftChange(d, WeftChange::ReedWidth);
    EXPECT_EQ(reed.prompt, QStringLiteral("Enter New Reed Width"));
    EXPECT_EQ(reed.title, QStringLiteral("Current Reed Width =  10"));
    const ChangeQuestion repeat = AskWeftChange(d, WeftChange::PatternRepeat);
    EXPECT_EQ(repeat.prompt, QStringLiteral("Enter New Pattern Repeat"));
    EXPECT_EQ(repeat.title, QStringLiteral("Current Pattern Repeat =  12.6"));
    const ChangeQuestion picks = AskWeftChange(d, WeftChange::PicksPerInch);
    EXPECT_EQ(picks.prompt, QStringLiteral("Enter New Shots / Inch"));
    EXPECT_EQ(picks.title, QStringLiteral("Current Weft Shots / Inch =  .5"));
}

// The questions name the current figure as the weaver's locale writes it.
TEST(WeftChangeQuestionTest, UnderADecimalCommaTheCurrentValueHasAComma)
{
    FabricDesign d;
    d.ReedWidth = 10.5f;
    d.WeftPatternRepeat = 12.6f;
    d.PicksPerInch = 0.5f;
    const LocaleForTest german("de_DE");
    EXPECT_EQ(AskWeftChange(d, WeftChange::ReedWidth).title, QStringLiteral("Current Reed Width =  10,5"));
    EXPECT_EQ(AskWeftChange(d, WeftChange::PatternRepeat).title,
              QStringLiteral("Current Pattern Repeat =  12,6"));
    EXPECT_EQ(AskWeftChange(d, WeftChange::PicksPerInch).title,
              QStringLiteral("Current Weft Shots / Inch =  ,5"));
    EXPECT_EQ(AskWeftChange(d, WeftChange::ReedWidth, UnitSystem::Metric).title,
              QStringLiteral("Current Reed Width =  26,67 cm"));
}

// ---- the test before the warp page ----

struct MismatchCase {
    float shots, repeat;
    const char* message; // nullptr: may go on
};

class WeftShotsMismatchTest : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(WeftShotsMismatchTest, NamesBothFiguresAndWhatToDo)
{
    const MismatchCase& c = GetParam();
    FabricDesign d;
    d.WeftShotsTotal = c.shots;
    d.WeftPatternRepeat = c.repeat;
    const std::optional<QString> message = WeftShotsMismatch(d);
    if (!c.message) {
        EXPECT_FALSE(message);
        return;
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, QString::fromLatin1(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeftShotsMismatchTest,
    ::testing::Values(MismatchCase{12, 12, nullptr}, MismatchCase{0, 0, nullptr},
                      MismatchCase{10, 12,
                                   "Total Weft Shots ( 10 ) Has To Equal Pattern Repeat ( 12 )\r\n"
                                   "Adjust Pattern Repeat Or Add Weft Yarns"},
                      MismatchCase{14, 12,
                                   "Total Weft Shots ( 14 ) Has To Equal Pattern Repeat ( 12 )\r\n"
                                   "Adjust Pattern Repeat Or Subtract Weft Yarns"},
                      MismatchCase{12, 12.5f,
                                   "Total Weft Shots ( 12 ) Has To Equal Pattern Repeat ( 12.5 )\r\n"
                                   "Adjust Pattern Repeat Or Add Weft Yarns"}));

} // namespace
