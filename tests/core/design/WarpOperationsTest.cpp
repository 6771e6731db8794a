// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/WarpOperations.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

const Currency Dollars18_50 = Currency::FromTenThousandths(185000);

void SetWarpConstruction(AppState& s, int16_t repeats, float waste, float length)
{
    s.Design.WarpRepeats = repeats;
    s.Design.WarpWaste = waste;
    s.Design.WarpLength = length;
}

// ---- AddWarpYarn: pounds and dollars per yard of warp, waste included ----

struct WarpAddCase {
    const char* name;
    int16_t ends, repeats;
    float waste, length;
    int32_t yield;
    int64_t costPerPound;
    float wasteFactor, weight, cost;
    const char* weightText;
    const char* costText;
};

class WarpAddTest : public ::testing::TestWithParam<WarpAddCase> {};

TEST_P(WarpAddTest, StoresTheSinglesAndShowsThreeDecimals)
{
    const WarpAddCase& c = GetParam();
    AppState s;
    SetWarpConstruction(s, c.repeats, c.waste, c.length);
    const WarpAddResult r =
        AddWarpYarn(s, "Wool 2/8", "Navy", c.yield, Currency::FromTenThousandths(c.costPerPound), c.ends, 5,
                    c.repeats, false, 0);
    ASSERT_FALSE(r.refusal);
    const WarpYarnEntry& e = s.Design.Warp(1);
    EXPECT_EQ(e.Shots, c.ends * c.repeats);
    EXPECT_EQ(e.RepeatEnds, c.ends);
    EXPECT_EQ(s.Design.WarpWasteFactor, c.wasteFactor);
    EXPECT_EQ(e.Weight, c.weight);
    EXPECT_EQ(e.Cost, c.cost);
    EXPECT_EQ(s.Design.WarpWeightTotal, c.weight);
    EXPECT_EQ(s.Design.WarpCostTotal, c.cost);
    EXPECT_EQ(s.Design.WarpEndsTotal, static_cast<float>(c.ends * c.repeats));
    EXPECT_EQ(s.WarpGrid.TextAt(1, 5), QString::fromLatin1(c.weightText));
    EXPECT_EQ(s.WarpGrid.TextAt(1, 6), QString::fromLatin1(c.costText));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WarpAddTest,
    ::testing::Values(
        // 12 ends x 10 repeats, 18 inches of waste on 10 yards: 1.05 x (120 / 2400 + 0.0005)
        WarpAddCase{"WorkedExample", 12, 10, 18, 10, 2400, 10000, 1.0499999523162842f, 0.05302499979734421f,
                    0.05352500081062317f, " 0.053", " 0.054"},
        // the 0.0005 is added before the waste factor
        WarpAddCase{"AllowanceBeforeWaste", 56, 4, 11, 4.5f, 3990, 572500, 1.0679012537002563f,
                    0.06048630177974701f, 3.4633407592773438f, " 0.060", " 3.463"},
        // the waste factor is rounded to a single
        WarpAddCase{"WasteFactorSingle", 53, 11, 9, 19, 3030, 452500, 1.013157844543457f,
                    0.19544750452041626f, 8.844499588012695f, " 0.195", " 8.845"}, // its text is 8.8445
        // the pounds per yard before the waste are rounded to a single
        WarpAddCase{"PerYardSingle", 44, 7, 36, 7, 3850, 342500, 1.1428571939468384f, 0.09200000017881393f,
                    3.1514999866485596f, " 0.092", " 3.152"}), // its text is 3.1515
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarpAddTest, KeepsTheCachedTextsAndTheBalance)
{
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    const WarpAddResult first = AddWarpYarn(s, QStringLiteral("Wool 2/8").leftJustified(30), " navy", 2400,
                                            Dollars18_50, 12, 5, 10, false, 24);
    ASSERT_FALSE(first.refusal);
    ASSERT_TRUE(first.balance);
    EXPECT_EQ(*first.balance, QStringLiteral("12")) << "24 ends of the repeat, 12 given a yarn";
    const WarpAddResult second = AddWarpYarn(s, "Cotton", "Red", 2400, Dollars18_50, 10, 6, 10, false, 24);
    EXPECT_EQ(*second.balance, QStringLiteral("2"));
    EXPECT_EQ(s.Design.RepeatEndsUsed, 22);

    const WarpYarnEntry& e = s.Design.Warp(1);
    EXPECT_EQ(e.Description.Text(), QStringLiteral("Wool 2/8").leftJustified(30));
    EXPECT_EQ(e.Color.Text(), QStringLiteral(" Navy").leftJustified(30)) << "stored back proper-cased";
    EXPECT_EQ(e.YarnId, 5);
    EXPECT_EQ(e.CostPerPound, Dollars18_50);
    EXPECT_EQ(RowTexts(s.WarpGrid, 1), (QStringList{" Wool 2/8", QStringLiteral("  Navy").leftJustified(32),
                                                    "12", "2400", "120", " 0.053", " 0.981", "5"}));
    EXPECT_EQ(RowTexts(s.WarpGrid, 3),
              (QStringList{"", "Totals = ", "22", "", "220", " 0.097", " 1.801", ""}));
}

TEST(WarpAddTest, ExtraEndsStayOutOfTheRepeat)
{
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    ASSERT_FALSE(AddWarpYarn(s, "Wool", "Navy", 2400, Dollars18_50, 12, 5, 10, false, 24).refusal);
    const WarpAddResult extra = AddWarpYarn(s, "Wool", "Navy", 2400, Dollars18_50, 12, 5, 10, true, 24);
    ASSERT_FALSE(extra.refusal);
    EXPECT_FALSE(extra.balance) << "the balance box keeps its text";
    const WarpYarnEntry& e = s.Design.Warp(2);
    EXPECT_EQ(e.Shots, 12);
    EXPECT_EQ(e.RepeatEnds, 0);
    EXPECT_EQ(s.Design.RepeatEndsUsed, 12);
    EXPECT_EQ(s.Design.WarpEndsTotal, 132.0f);
    EXPECT_EQ(s.Design.WarpYarnCount, 2);
}

struct WarpRefusalCase {
    const char* name;
    int count;
    int32_t yield;
    float length;
    int16_t ends, repeats, usedBefore;
    bool extraEnds;
    bool aboutEnds;
};

class WarpAddRefusalTest : public ::testing::TestWithParam<WarpRefusalCase> {};

TEST_P(WarpAddRefusalTest, LeavesTheDesignAsItWas)
{
    const WarpRefusalCase& c = GetParam();
    AppState s;
    SetWarpConstruction(s, c.repeats, 18, c.length);
    s.Design.WarpYarnCount = static_cast<int16_t>(c.count);
    s.Design.RepeatEndsUsed = c.usedBefore;
    s.Design.WarpWasteFactor = 1.5f;
    const FabricDesign before = s.Design;
    const WarpAddResult r =
        AddWarpYarn(s, "Wool", "Navy", c.yield, Dollars18_50, c.ends, 5, c.repeats, c.extraEnds, 24);
    ASSERT_TRUE(r.refusal);
    EXPECT_FALSE(r.refusal->isEmpty());
    EXPECT_FALSE(r.balance);
    EXPECT_EQ(r.endsRefused, c.aboutEnds);
    EXPECT_EQ(s.Design, before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WarpAddRefusalTest,
    ::testing::Values(WarpRefusalCase{"TableFull", 30, 2400, 10, 12, 10, 0, false, false},
                      WarpRefusalCase{"YieldZero", 0, 0, 10, 12, 10, 0, false, false},
                      WarpRefusalCase{"WarpLengthZero", 0, 2400, 0, 12, 10, 0, false, false},
                      WarpRefusalCase{"WarpLengthZeroExtraEnds", 0, 2400, 0, 12, 10, 0, true, false},
                      WarpRefusalCase{"EndsTimesRepeats", 0, 2400, 10, 4000, 10, 0, false, true},
                      WarpRefusalCase{"EndsTimesNegativeRepeats", 0, 2400, 10, 4000, -10, 0, false, true},
                      WarpRefusalCase{"RepeatEndsUsed", 0, 2400, 10, 300, 1, 32600, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarpAddTest, ExtraEndsNeedNotFitTheRepeatCount)
{
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    s.Design.RepeatEndsUsed = 32700;
    // 4000 extra ends are not multiplied and not counted in the repeat
    ASSERT_FALSE(AddWarpYarn(s, "Wool", "Navy", 2400, Dollars18_50, 4000, 5, 10, true, 24).refusal);
    EXPECT_EQ(s.Design.Warp(1).Shots, 4000);
}

// ---- RemoveWarpYarn ----

TEST(WarpRemoveTest, TakesOutExactlyTheStoredValues)
{
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    ASSERT_FALSE(AddWarpYarn(s, "A", "Red", 2400, Dollars18_50, 12, 1, 10, false, 24).refusal);
    ASSERT_FALSE(AddWarpYarn(s, "B", "Green", 1800, Dollars18_50, 8, 2, 10, false, 24).refusal);
    ASSERT_FALSE(AddWarpYarn(s, "C", "Blue", 3000, Dollars18_50, 6, 3, 10, true, 24).refusal);
    FabricDesign& d = s.Design;
    const WarpYarnEntry first = d.Warp(1);
    const WarpYarnEntry third = d.Warp(3);
    const float weight = d.WarpWeightTotal;
    const float cost = d.WarpCostTotal;

    ASSERT_FALSE(RemoveWarpYarn(s, 1));

    EXPECT_EQ(d.WarpYarnCount, 2);
    EXPECT_EQ(d.Warp(2), third);
    EXPECT_EQ(d.Warp(3), third) << "the former last entry is not cleared";
    EXPECT_EQ(d.RepeatEndsUsed, 8);
    EXPECT_EQ(d.WarpEndsTotal, 86.0f);
    EXPECT_EQ(d.WarpWeightTotal, Single(static_cast<double>(weight) - first.Weight));
    EXPECT_EQ(d.WarpCostTotal, Single(static_cast<double>(cost) - first.Cost));
    EXPECT_EQ(s.WarpGrid.TextAt(3, 1), QStringLiteral("Totals = "));
    EXPECT_EQ(s.WarpGrid.TextAt(3, 2), QStringLiteral("8"));
}

TEST(WarpRemoveTest, ARowWithoutAYarnChangesNothing)
{
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    ASSERT_FALSE(AddWarpYarn(s, "A", "Red", 2400, Dollars18_50, 12, 1, 10, false, 24).refusal);
    const FabricDesign before = s.Design;
    for (int row : {0, 2, 3, -1, 31})
        EXPECT_FALSE(RemoveWarpYarn(s, row));
    EXPECT_EQ(s.Design, before);
}

TEST(WarpRemoveTest, RefusedWhenTheRepeatCountWouldLeaveSixteenBits)
{
    AppState s;
    SetWarpConstruction(s, 1, 18, 10);
    ASSERT_FALSE(AddWarpYarn(s, "A", "Red", 2400, Dollars18_50, 30000, 1, 1, false, 0).refusal);
    ASSERT_FALSE(AddWarpYarn(s, "B", "Red", 2400, Dollars18_50, -30000, 2, 1, false, 0).refusal);
    ASSERT_FALSE(AddWarpYarn(s, "C", "Red", 2400, Dollars18_50, 30000, 3, 1, false, 0).refusal);
    const FabricDesign before = s.Design;
    EXPECT_TRUE(RemoveWarpYarn(s, 2));
    EXPECT_EQ(s.Design, before);
    EXPECT_FALSE(RemoveWarpYarn(s, 1));
    EXPECT_EQ(s.Design.RepeatEndsUsed, 0);
}

// ---- "Add Yarn" of the warp page ----

struct ChosenWarpCase {
    const char* name;
    const char* endsText;
    int chosen;
    bool extraEnds;
    const char* message; // nullptr: added
    bool focusEnds;
    int16_t shots;
};

class ChosenWarpTest : public ::testing::TestWithParam<ChosenWarpCase> {};

TEST_P(ChosenWarpTest, ChecksTheEndsAndTheChoice)
{
    const ChosenWarpCase& c = GetParam();
    AppState s;
    SetWarpConstruction(s, 10, 18, 10);
    s.YarnChoices = {Choice(4, "Cotton 8/2", "Blue", 3360, 185000), Choice(9, " Wool", " navy", 1200, 90000)};
    const FabricDesign before = s.Design;
    const ChosenWarpResult r =
        AddChosenWarpYarn(s, QString::fromLatin1(c.endsText), c.chosen, c.extraEnds, u"24");
    if (c.message) {
        ASSERT_TRUE(r.refusal);
        EXPECT_EQ(r.refusal->text, QString::fromLatin1(c.message));
        EXPECT_EQ(r.refusal->focusAmountBox, c.focusEnds);
        EXPECT_EQ(s.Design, before);
        return;
    }
    ASSERT_FALSE(r.refusal) << r.refusal->text.toStdString();
    const WarpYarnEntry& e = s.Design.Warp(1);
    EXPECT_EQ(e.Shots, c.shots);
    EXPECT_EQ(e.YarnId, s.Choice(c.chosen + 1).YarnId);
    EXPECT_EQ(e.Description.Text(), s.Choice(c.chosen + 1).Description.Text()) << "taken as cached";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChosenWarpTest,
    ::testing::Values(
        ChosenWarpCase{"EmptyBox", " ", 0, false, "Please Enter Number Of Ends In Text Box", true, 0},
        ChosenWarpCase{"Zero", "0.0", 0, false, "Please Enter Number Of Ends In Text Box", true, 0},
        ChosenWarpCase{"NothingChosen", "12", -1, false,
                       "Please Select A Yarn From The List Before Adding It", false, 0},
        ChosenWarpCase{"TooManyEnds", "33000", 0, true, "Please Enter A Number Of Ends From -32768 To 32767",
                       true, 0},
        ChosenWarpCase{"TimesRepeats", "12", 1, false, nullptr, false, 120},
        ChosenWarpCase{"HalfToEven", "2.5", 0, false, nullptr, false, 20},
        ChosenWarpCase{"Extra", "12", 1, true, nullptr, false, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChosenWarpTest, UsesTheDesignsRepeatsAndThePatternRepeatBox)
{
    AppState s;
    SetWarpConstruction(s, 3, 18, 10);
    s.YarnChoices = {Choice(4, "Cotton 8/2", "Blue", 3360, 185000)};
    const ChosenWarpResult r = AddChosenWarpYarn(s, u"12", 0, false, u" 40 ends");
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(s.Design.Warp(1).Shots, 36);
    EXPECT_EQ(r.balance, QStringLiteral("28"));
    const ChosenWarpResult none = AddChosenWarpYarn(s, u"12", 0, false, u" ");
    EXPECT_EQ(none.balance, QStringLiteral("-24")) << "a blank pattern repeat box counts as 0";
}

} // namespace
