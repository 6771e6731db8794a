// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a weaver orders yarn by, at lengths other than the one the
// design was planned at: the loom waste is a length added once to the warp,
// every total is the sum of the figures shown above it, and a design read
// back from its file shows every figure it showed before it was saved.
#include "common/NumberText.h"
#include "design/Construction.h"
#include "design/CostsPerPound.h"
#include "design/DesignGrids.h"
#include "design/WarpOperations.h"
#include "design/WeftOperations.h"
#include "file/FabricFileReader.h"
#include "file/FabricFileWriter.h"
#include "materials/MaterialBill.h"
#include "session/AppState.h"

#include <gtest/gtest.h>

#include <random>

using namespace carvolin;

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

Currency Dollars(double value)
{
    return *Currency::FromDouble(value);
}

// A towel warp planned at 4.723 yards with 27" of loom waste: 22 ends a
// repeat, 10 repeats.
void PlanTowels(AppState& s)
{
    FabricDesign& d = s.Design;
    d.ReedWidth = 22;
    d.WarpPatternRepeat = 22;
    d.WarpRepeats = 10;
    d.WarpEnds = 220;
    d.WarpWaste = 27;
    d.PicksPerInch = 20;
    d.WeftPatternRepeat = 4;
    d.WarpLength = 4.723f;
}

void AddCotton(AppState& s)
{
    ASSERT_FALSE(AddWarpYarn(s, QStringLiteral("Cotton 8/2"), QStringLiteral("Natural"), 3360, Dollars(12.5),
                             22, 7, s.Design.WarpRepeats, false, 22)
                     .refusal);
}

// The first warp row of the bill (no weft yarns: the warp rows start at row 6).
constexpr int FirstWarpRow = 6;

// The bill for N yards needs, of a warp yarn, its ends over its yield (plus
// the half-thousandth every per-yard weight carries) times N and the loom
// waste once.
struct BillLength {
    const char* typed;
    double yards;
};

class BillAtAnyLength : public ::testing::TestWithParam<BillLength> {};

TEST_P(BillAtAnyLength, TheLoomWasteIsAddedOnceToTheLengthWoven)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    CalculateWovenLength(s, QString::fromUtf8(GetParam().typed));

    const double n = GetParam().yards;
    const double needed = (220.0 / 3360 + 0.0005) * (n + 27.0 / 36);
    const double shown = NumericValue(s.MaterialGrid.TextAt(FirstWarpRow, 6));
    EXPECT_NEAR(shown, needed, 0.0005 + 1e-9) << "pounds of warp for " << n << " yards";
    const double cost = NumericValue(s.MaterialGrid.TextAt(FirstWarpRow, 7));
    // every dollar figure a yard carries its own half-thousandth too
    EXPECT_NEAR(cost, needed * 12.5 + 0.0005 * n, 0.0005 + 1e-4) << "dollars of warp for " << n << " yards";
    // the warp page shows the same per-yard figure as the bill
    EXPECT_EQ(s.WarpGrid.TextAt(1, 5).trimmed(), s.MaterialGrid.TextAt(FirstWarpRow, 4).trimmed());
}

INSTANTIATE_TEST_SUITE_P(Table, BillAtAnyLength,
                         ::testing::Values(BillLength{"4.723", 4.723}, BillLength{"10", 10},
                                           BillLength{"2", 2}, BillLength{"100", 100},
                                           BillLength{"0.5", 0.5}));

TEST(BillAtAnyLength, TenYardsOfTheTowelWarpNeedSevenTenthsOfAPound)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    CalculateWovenLength(s, u"10");
    EXPECT_EQ(s.MaterialGrid.TextAt(FirstWarpRow, 6), QStringLiteral(" 0.709 "))
        << "not the 0.765 of a share";
}

TEST(BillAtAnyLength, AtTheDesignsOwnLengthEveryFigureStaysAsAdded)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    const WarpYarnEntry added = s.Design.Warp(1);
    const float weightTotal = s.Design.WarpWeightTotal;
    const float costTotal = s.Design.WarpCostTotal;

    CalculateWovenLength(s, u"4.723");

    EXPECT_EQ(s.Design.Warp(1), added);
    EXPECT_EQ(s.Design.WarpWeightTotal, weightTotal);
    EXPECT_EQ(s.Design.WarpCostTotal, costTotal);
}

TEST(BillAtAnyLength, AYarnAddedAfterALengthChangeWeighsAsItsTwinAddedBefore)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    CalculateWovenLength(s, u"10");
    AddCotton(s);
    CalculateWovenLength(s, u"10");

    EXPECT_EQ(s.Design.Warp(1).Weight, s.Design.Warp(2).Weight);
    EXPECT_EQ(s.Design.Warp(1).Cost, s.Design.Warp(2).Cost);
    for (int col : {4, 5, 6, 7})
        EXPECT_EQ(s.MaterialGrid.TextAt(FirstWarpRow, col), s.MaterialGrid.TextAt(FirstWarpRow + 1, col))
            << col;
}

TEST(BillAtAnyLength, BackToTheDesignsLengthEveryFigureReturns)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    const WarpYarnEntry added = s.Design.Warp(1);
    CalculateWovenLength(s, u"2");
    CalculateWovenLength(s, u"4.723");
    EXPECT_EQ(s.Design.Warp(1), added);
}

TEST(BillAtAnyLength, ANewConstructionCarriesItsWasteIntoTheWarpAlreadyChosen)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    ConstructionTexts t{QStringLiteral("10"), QStringLiteral("36"), QStringLiteral("22"),
                        QStringLiteral("20"), QStringLiteral("9"),  QStringLiteral("4"),
                        QStringLiteral("22")};
    ASSERT_FALSE(StoreConstruction(s, t).refusal);

    // one yard of waste over nine yards: a factor of 10/9
    const float expected =
        Single(static_cast<double>(Single(36 / (9.0 * 36) + 1)) * Single(220 / 3360.0 + 0.0005));
    EXPECT_EQ(s.Design.Warp(1).Weight, expected);
    EXPECT_EQ(s.WarpGrid.TextAt(1, 5), QStringLiteral(" ") + PictureViaText(expected, u"##0.000"));
}

TEST(BillAtAnyLength, AZeroLengthLeavesTheWarpRowsAsTheyAre)
{
    AppState s;
    PlanTowels(s);
    AddCotton(s);
    const WarpYarnEntry added = s.Design.Warp(1);
    CalculateWovenLength(s, u"0");
    EXPECT_EQ(s.Design.Warp(1), added);
    EXPECT_EQ(s.MaterialGrid.TextAt(FirstWarpRow, 6), QStringLiteral(" 0.000 "));
}

// Every total is the sum of the figures shown in its rows.
TEST(TotalsAddUp, TwoRowsOfSeventySixThousandthsMakeAHundredAndFiftyTwo)
{
    AppState s;
    PlanTowels(s);
    // 110 yards of weft a yard of cloth: 0.0764 lb a yard each, shown as
    // 0.076, summed unrounded to 0.1528
    ASSERT_FALSE(AddWeftYarn(s, QStringLiteral("Linen"), QStringLiteral("Flax"), 1449, Dollars(10), 1, 1));
    ASSERT_FALSE(AddWeftYarn(s, QStringLiteral("Linen"), QStringLiteral("Flax"), 1449, Dollars(10), 1, 1));
    const QString row = s.WeftGrid.TextAt(1, 4);
    ASSERT_EQ(s.WeftGrid.TextAt(2, 4), row);
    const double each = NumericValue(row);
    EXPECT_EQ(row, QStringLiteral(" 0.076"));
    EXPECT_EQ(s.WeftGrid.TextAt(3, 4), QStringLiteral(" ") + Picture(2 * each, u"##0.000")) << "not 0.153";
    EXPECT_EQ(NumericValue(s.WeftGrid.TextAt(3, 5)),
              NumericValue(s.WeftGrid.TextAt(1, 5)) + NumericValue(s.WeftGrid.TextAt(2, 5)));

    s.Design.WarpLength = 10;
    s.Design.WarpWaste = 0;
    s.Design.WarpRepeats = 1;
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(AddWarpYarn(s, QStringLiteral("Wool"), QStringLiteral("Red"), 2000, Dollars(10), 152, 2,
                                 1, true, 0)
                         .refusal);
    EXPECT_EQ(s.WarpGrid.TextAt(1, 5), QStringLiteral(" 0.077"));
    EXPECT_EQ(s.WarpGrid.TextAt(3, 5), QStringLiteral(" 0.154"));
}

TEST(TotalsAddUp, OneWeftYarnsTotalsAreItsOwnFigures)
{
    AppState s;
    PlanTowels(s);
    s.Design.WeftYarnCount = 1;
    WeftYarnEntry& e = s.Design.Weft(1);
    e.Description = QStringLiteral("Cotton");
    e.Shots = 4;
    e.Weight = 0.25f;
    e.Cost = 2.404f;
    CalculateWovenLength(s, u"10");
    const GridModel& g = s.MaterialGrid;
    EXPECT_EQ(g.TextAt(4, 4), QStringLiteral("0.250 "));
    EXPECT_EQ(g.TextAt(4, 5), QStringLiteral("2.404 ")) << "not 2.405";
    EXPECT_EQ(g.TextAt(4, 7), QStringLiteral("24.040 "));
    EXPECT_EQ(g.TextAt(9, 5), QStringLiteral("2.404 ")) << "fabric totals";
}

TEST(TotalsAddUp, AnEmptyDesignShowsNothingNeeded)
{
    AppState s;
    CalculateWovenLength(s, u"10");
    const GridModel& g = s.MaterialGrid;
    for (int row : {3, 6, 8})
        for (int col = 4; col <= 7; ++col)
            EXPECT_EQ(g.TextAt(row, col).trimmed(), QStringLiteral("0.000")) << row << "," << col;
}

// The totals rows of the bill against the sums of the rows above them.
void ExpectBillTotalsAddUp(const AppState& s)
{
    const GridModel& g = s.MaterialGrid;
    const int n = s.Design.WeftYarnCount, m = s.Design.WarpYarnCount;
    for (int col = 4; col <= 7; ++col) {
        ShownSum weft, warp;
        for (int r = 3; r < 3 + n; ++r)
            weft.Add(g.TextAt(r, col));
        for (int r = n + 6; r < n + 6 + m; ++r)
            warp.Add(g.TextAt(r, col));
        EXPECT_EQ(NumericValue(g.TextAt(n + 3, col)), weft.Value()) << "weft, column " << col;
        EXPECT_EQ(NumericValue(g.TextAt(n + m + 6, col)), warp.Value()) << "warp, column " << col;
        ShownSum fabric = weft;
        fabric.Add(warp);
        EXPECT_NEAR(NumericValue(g.TextAt(n + m + 8, col)), fabric.Value(), 1e-9) << "fabric, column " << col;
    }
}

// Random designs built through the pages' own operations, billed for a
// random length, saved, read back and billed again: every cell the same.
class SaveAndRead : public ::testing::TestWithParam<unsigned> {};

struct Cells {
    GridContents weft, warp, bill;
};

Cells Shown(const AppState& s)
{
    return {s.WeftGrid.Contents(), s.WarpGrid.Contents(), s.MaterialGrid.Contents()};
}

TEST_P(SaveAndRead, EveryCellIsTheSameAfterASaveAndARead)
{
    std::mt19937 random(GetParam());
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    AppState s;
    // a small yarn bank in the pick lists: the read finds its prices there
    for (int id = 1; id <= 6; ++id) {
        YarnChoice c;
        c.YarnId = static_cast<int16_t>(id);
        c.Description = QStringLiteral("Yarn %1").arg(id);
        c.Color = QStringLiteral("Colour %1").arg(id);
        c.Yield = pick(300, 8400);
        c.CostPerPound = Currency::FromTenThousandths(pick(10000, 600000));
        s.YarnChoices.push_back(c);
    }
    ConstructionTexts t{QString::number(pick(1, 40)),         QString::number(pick(0, 54)),
                        QString::number(pick(4, 60)),         QString::number(pick(6, 40)),
                        PlainText(pick(500, 20000) / 1000.0), QString::number(pick(1, 12)),
                        QString::number(pick(2, 60))};
    ASSERT_FALSE(StoreConstruction(s, t).refusal);
    for (int i = 0, weft = pick(0, 5); i < weft; ++i)
        ASSERT_FALSE(AddChosenWeftYarn(s, QString::number(pick(1, 6)), pick(0, 5)));
    for (int i = 0, warp = pick(0, 6); i < warp; ++i)
        ASSERT_FALSE(AddChosenWarpYarn(s, QString::number(pick(1, 30)), pick(0, 5), pick(0, 3) == 0,
                                       t.WarpPatternRepeat)
                         .refusal);
    const QString length = PlainText(pick(250, 30000) / 1000.0);
    // a side without yarns has a blank grid until it is first drawn, as a read draws it
    RefreshWeftGrid(s);
    RefreshWarpGrid(s);
    CalculateWovenLength(s, length);
    ExpectBillTotalsAddUp(s);
    const Cells before = Shown(s);

    const FabricReadResult read = ParseFabricData(FabricDataBytes(s.Design, QStringLiteral("towels.txt")),
                                                  s.Design, QStringLiteral("towels.txt"));
    ASSERT_TRUE(read.Ok());
    AppState after;
    after.YarnChoices = s.YarnChoices;
    after.Design = read.design;
    RestoreCostsPerPound(after.Design, PickListCosts(after));
    RecomputeWarpYarns(after.Design);
    RefreshWeftGrid(after);
    RefreshWarpGrid(after);
    CalculateWovenLength(after, length);

    const Cells reread = Shown(after);
    EXPECT_EQ(reread.weft, before.weft);
    EXPECT_EQ(reread.warp, before.warp);
    EXPECT_EQ(reread.bill, before.bill);
    // and the prices the entries were worked from are the bank's
    for (int i = 1; i <= after.Design.WarpYarnCount; ++i)
        EXPECT_EQ(after.Design.Warp(i).CostPerPound, s.Design.Warp(i).CostPerPound) << "warp " << i;
    for (int i = 1; i <= after.Design.WeftYarnCount; ++i)
        EXPECT_EQ(after.Design.Weft(i).CostPerPound, s.Design.Weft(i).CostPerPound) << "weft " << i;
}

INSTANTIATE_TEST_SUITE_P(RandomDesigns, SaveAndRead, ::testing::Range(1u, 121u));

// A yarn's price after a read: the bank's when it still gives the saved cost,
// otherwise the one the saved cost and weight imply.
struct PriceCase {
    const char* name;
    bool inBank;
    int32_t bankYield;
    double bankPrice;
    double expected;
};

class PriceAfterARead : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceAfterARead, ComesFromTheBankOrFromTheSavedFigures)
{
    const PriceCase& c = GetParam();
    AppState s;
    PlanTowels(s);
    AddCotton(s); // $12.50 a pound, 3,360 yards a pound
    const FabricReadResult read = ParseFabricData(FabricDataBytes(s.Design, QStringLiteral("a.txt")),
                                                  s.Design, QStringLiteral("a.txt"));
    ASSERT_TRUE(read.Ok());
    FabricDesign d = read.design;
    RestoreCostsPerPound(d, [&](int16_t id, int32_t yield) -> std::optional<Currency> {
        if (!c.inBank || id != 7 || yield != c.bankYield)
            return std::nullopt;
        return Dollars(c.bankPrice);
    });
    EXPECT_NEAR(d.Warp(1).CostPerPound.ToDouble(), c.expected, 0.02) << c.name;
    // whatever the source, the saved cost per yard is what the price gives
    RecomputeWarpYarns(d);
    EXPECT_EQ(PictureViaText(d.Warp(1).Cost, u"##0.000"), PictureViaText(s.Design.Warp(1).Cost, u"##0.000"));
}

INSTANTIATE_TEST_SUITE_P(Table, PriceAfterARead,
                         ::testing::Values(PriceCase{"the bank's yarn as it was", true, 3360, 12.5, 12.5},
                                           PriceCase{"no longer in the bank", false, 0, 0, 12.5},
                                           PriceCase{"its yield changed", true, 2400, 12.5, 12.5},
                                           PriceCase{"its price went up since", true, 3360, 20, 12.5}),
                         [](const auto& info) { return std::to_string(info.index); });

// What the weaver winds and sleys: the ends of the yarns chosen (extra
// ends among them) and those of the repeat still without a yarn.
struct WindCase {
    const char* name;
    float length, waste, reed;
    int16_t repeatEndsChosen; // of a 22-end repeat, 20 times over
    int16_t extraEnds;
    const char* toWind;
    const char* totalEnds;
    const char* sett;
};

class WarpToWindTest : public ::testing::TestWithParam<WindCase> {};

TEST_P(WarpToWindTest, IsTheLengthPlusTheWasteWithEveryEnd)
{
    const WindCase& c = GetParam();
    AppState s;
    FabricDesign& d = s.Design;
    d.WarpLength = c.length;
    d.WarpWaste = c.waste;
    d.ReedWidth = c.reed;
    d.WarpPatternRepeat = 22;
    d.WarpRepeats = 20;
    d.WarpEnds = 440;
    if (c.repeatEndsChosen > 0) {
        ASSERT_FALSE(AddWarpYarn(s, QStringLiteral("Linen"), QStringLiteral("Flax"), 2400, Dollars(20),
                                 c.repeatEndsChosen, 1, 20, false, 22)
                         .refusal);
    }
    if (c.extraEnds > 0) {
        ASSERT_FALSE(AddWarpYarn(s, QStringLiteral("Linen"), QStringLiteral("Flax"), 2400, Dollars(20),
                                 c.extraEnds, 1, 20, true, 22)
                         .refusal);
    }
    const WarpToWindTexts t = WarpToWind(d);
    EXPECT_EQ(t.toWind, QString::fromUtf8(c.toWind));
    EXPECT_EQ(t.totalEnds, QString::fromUtf8(c.totalEnds));
    EXPECT_EQ(t.sett, QString::fromUtf8(c.sett));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WarpToWindTest,
    ::testing::Values(WindCase{"RepeatWholeAndTwoExtra", 4.723f, 27, 22, 22, 2, "5.473", "442", "20.09"},
                      WindCase{"NoYarnYet", 10, 18, 22, 0, 0, "10.500", "440", "20.00"},
                      WindCase{"HalfTheRepeatChosen", 10, 18, 22, 11, 2, "10.500", "442", "20.09"},
                      WindCase{"MoreThanTheRepeat", 10, 18, 22, 24, 0, "10.500", "480", "21.82"},
                      WindCase{"NoLengthNoReed", 0, 27, 0, 0, 0, "", "440", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
