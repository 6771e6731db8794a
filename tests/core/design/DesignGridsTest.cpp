// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "design/DesignGrids.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

TEST(GridHeaderTest, WeftHeaderTextsAndWidths)
{
    AppState s;
    s.WeftGrid.SetRows(4);
    s.WeftGrid.SetRow(3);
    s.WeftGrid.SetText(QStringLiteral("old"));
    DrawWeftGridHeader(s);
    const GridModel& g = s.WeftGrid;
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.Rows(), 4) << "the header leaves the number of rows";
    EXPECT_EQ(g.TextAt(3, 0), QString()) << "every cell is cleared";
    EXPECT_EQ(RowTexts(g, 0), (QStringList{"Yarn Description", "Color", "Yield", "Shots/Repeat", "Lbs/Yard",
                                           "$/Yard", "YID"}));
    const int widths[] = {2600, 2000, 1200, 1200, 1200, 1200, 1200};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 6);
    EXPECT_FALSE(g.At(0, 0).bold);
}

TEST(GridHeaderTest, WarpHeaderTextsAndWidths)
{
    AppState s;
    DrawWarpGridHeader(s);
    const GridModel& g = s.WarpGrid;
    EXPECT_EQ(g.Cols(), 8);
    EXPECT_EQ(RowTexts(g, 0), (QStringList{"Yarn Description", "Color", "Ends/Repeat", "Yield", "Warp Ends",
                                           "Lbs/Yard", "$/Yard", ""}));
    const int widths[] = {2600, 2000, 1200, 1200, 1200, 1200, 1200, -1};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
}

TEST(WeftGridTest, EmptyTableShowsZeroTotalsInRowOne)
{
    AppState s;
    RefreshWeftGrid(s);
    EXPECT_EQ(s.WeftGrid.Rows(), 2);
    EXPECT_EQ(RowTexts(s.WeftGrid, 1), (QStringList{"", "", "Totals = ", " 0  ", " 0.000", " 0.000", ""}));
}

TEST(WeftGridTest, RowTextsAndWhatIsStoredBack)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.WeftYarnCount = 2;
    d.Weft(1) =
        WeftYarnEntry{12, Text30(" cotton 8/2"), Text30("RED"), 1200, Currency(), 4, 0.0123f, 0.0618f};
    d.Weft(2) =
        WeftYarnEntry{3, Text30(" WOOL  tweed"), Text30("navy blue"), 800, Currency(), 8, 0.25f, 1.0625f};
    d.WeftShotsTotal = 12;
    d.WeftWeightTotal = 0.2623f;
    d.WeftCostTotal = 1.1243f;
    RefreshWeftGrid(s);
    const GridModel& g = s.WeftGrid;
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(RowTexts(g, 1), (QStringList{QStringLiteral("  Cotton 8/2").leftJustified(32),
                                           QStringLiteral(" Red").leftJustified(32), " 1200  ", " 4  ",
                                           " 0.012", " 0.062", "12"}));
    // a letter after two blanks stays lower case
    EXPECT_EQ(g.TextAt(2, 0).left(13), QStringLiteral("  Wool  tweed"));
    EXPECT_EQ(g.TextAt(2, 5), QStringLiteral(" 1.063")) << "a half rounds away from zero";
    // each total is the sum of the figures shown above it: 0.062 + 1.063
    EXPECT_EQ(RowTexts(g, 3), (QStringList{"", "", "Totals = ", " 12  ", " 0.262", " 1.125", ""}));
    EXPECT_EQ(d.Weft(1).Description.Text(), QStringLiteral(" Cotton 8/2").leftJustified(30));
    EXPECT_EQ(d.Weft(1).Color.Text(), QStringLiteral("RED").leftJustified(30))
        << "the colour is not stored back";
}

TEST(WarpGridTest, EmptyTableShowsZeroTotalsInRowOne)
{
    AppState s;
    RefreshWarpGrid(s);
    EXPECT_EQ(RowTexts(s.WarpGrid, 1), (QStringList{"", "Totals = ", "0", "", "0", " 0.000", " 0.000", ""}));
}

TEST(WarpGridTest, RowTextsAndWhatIsStoredBack)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.WarpYarnCount = 1;
    d.Warp(1) =
        WarpYarnEntry{5, Text30("Wool 2/8"), Text30(" navy"), 2400, Currency(), 120, 0.053025f, 0.0536f, 12};
    d.RepeatEndsUsed = 12;
    d.WarpEndsTotal = 120;
    d.WarpWeightTotal = 0.053025f;
    d.WarpCostTotal = 0.0536f;
    RefreshWarpGrid(s);
    const GridModel& g = s.WarpGrid;
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(RowTexts(g, 1), (QStringList{" Wool 2/8", QStringLiteral("  Navy").leftJustified(32), "12",
                                           "2400", "120", " 0.053", " 0.054", "5"}));
    EXPECT_EQ(RowTexts(g, 2), (QStringList{"", "Totals = ", "12", "", "120", " 0.053", " 0.054", ""}));
    EXPECT_EQ(d.Warp(1).Description.Text(), QStringLiteral("Wool 2/8").leftJustified(30));
    EXPECT_EQ(d.Warp(1).Color.Text(), QStringLiteral(" Navy").leftJustified(30));
}

TEST(WarpGridTest, ARefreshAfterARemovalLeavesNoOldRowBehind)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.WarpYarnCount = 3;
    RefreshWarpGrid(s);
    EXPECT_EQ(s.WarpGrid.Rows(), 5);
    d.WarpYarnCount = 1;
    RefreshWarpGrid(s);
    EXPECT_EQ(s.WarpGrid.Rows(), 3);
    EXPECT_EQ(s.WarpGrid.TextAt(2, 1), QStringLiteral("Totals = "));
    d.WarpYarnCount = 0;
    RefreshWarpGrid(s);
    EXPECT_EQ(s.WarpGrid.Rows(), 3) << "the rows are only grown by a yarn";
    EXPECT_EQ(s.WarpGrid.TextAt(1, 1), QStringLiteral("Totals = "));
    EXPECT_EQ(RowTexts(s.WarpGrid, 2), QStringList(8, QString()));
}

} // namespace
