// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/AppState.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

void FillGrid(GridModel& g)
{
    g.SetCols(7);
    g.SetRows(3);
    for (int r = 0; r < 3; ++r) {
        g.SetRow(r);
        g.SetCol(1);
        g.SetText(QStringLiteral("cell"));
    }
}

TEST(ResetDesignTest, EmptiesTheDesignButKeepsWhatItShould)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.ReedWidth = 10;
    d.WarpPatternRepeat = 12;
    d.WarpRepeats = 10;
    d.WarpEnds = 120;
    d.WarpWaste = 18;
    d.PicksPerInch = 20;
    d.WeftPatternRepeat = 12;
    d.WarpLength = 10;
    d.WarpWasteFactor = 1.05f;
    d.WeftYarnCount = 2;
    d.WarpYarnCount = 1;
    d.RepeatEndsUsed = 12;
    d.WeftShotsTotal = 12;
    d.WeftWeightTotal = 0.2f;
    d.WeftCostTotal = 1.5f;
    d.WarpEndsTotal = 120;
    d.WarpWeightTotal = 0.05f;
    d.WarpCostTotal = 0.9f;
    for (int i = 1; i <= 3; ++i) {
        d.Weft(i) = WeftYarnEntry{7,
                                  Text30(QStringLiteral(" Cotton 8/2")),
                                  Text30(QStringLiteral("Blue")),
                                  3360,
                                  Currency::FromTenThousandths(185000),
                                  6,
                                  0.1f,
                                  0.7f};
    }
    d.Warp(1) = WarpYarnEntry{3,
                              Text30(QStringLiteral("Wool")),
                              Text30(QStringLiteral("Navy")),
                              2400,
                              Currency::FromTenThousandths(10000),
                              120,
                              0.05f,
                              0.9f,
                              12};
    FillGrid(s.WeftGrid);
    FillGrid(s.WarpGrid);
    FillGrid(s.MaterialGrid);

    ResetDesign(s);

    EXPECT_EQ(d.WeftYarnCount, 0);
    EXPECT_EQ(d.WarpYarnCount, 0);
    for (float v : {d.ReedWidth, d.WarpPatternRepeat, d.WarpEnds, d.WarpWaste, d.PicksPerInch,
                    d.WeftPatternRepeat, d.WarpLength, d.WeftShotsTotal, d.WeftWeightTotal, d.WeftCostTotal,
                    d.WarpEndsTotal, d.WarpWeightTotal, d.WarpCostTotal})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(d.RepeatEndsUsed, 0);
    EXPECT_EQ(d.WarpRepeats, 10) << "the number of repeats outlives a reset";
    EXPECT_EQ(d.WarpWasteFactor, 1.05f);

    // entries in use are emptied but keep their yield
    for (int i = 1; i <= 2; ++i) {
        const WeftYarnEntry& e = d.Weft(i);
        EXPECT_EQ(e.Description.Text(), QString(30, u' '));
        EXPECT_EQ(e.Color.Text(), QString(30, u' '));
        EXPECT_EQ(e.Yield, 3360);
        EXPECT_EQ(e.Shots, 0);
        EXPECT_EQ(e.Weight, 0.0f);
        EXPECT_EQ(e.Cost, 0.0f);
        EXPECT_EQ(e.YarnId, 0);
        EXPECT_EQ(e.CostPerPound, Currency());
    }
    EXPECT_EQ(d.Weft(3).Shots, 6) << "an entry past the old count is untouched";
    EXPECT_EQ(d.Warp(1).Yield, 2400);
    EXPECT_EQ(d.Warp(1).RepeatEnds, 0);

    EXPECT_EQ(s.WeftGrid.TextAt(1, 1), QString());
    EXPECT_EQ(s.WarpGrid.TextAt(0, 1), QString()) << "the header row is cleared too";
    EXPECT_EQ(s.WeftGrid.Rows(), 3);
    EXPECT_EQ(s.MaterialGrid.TextAt(1, 1), QStringLiteral("cell")) << "the bill of materials is not touched";
}

TEST(ResetDesignTest, OnAnEmptyDesignOnlyClearsTheGrids)
{
    AppState s;
    s.Design.WarpRepeats = 4;
    const FabricDesign before = s.Design;
    FillGrid(s.WeftGrid);
    ResetDesign(s);
    EXPECT_EQ(s.Design, before);
    EXPECT_EQ(s.WeftGrid.TextAt(2, 1), QString());
}

} // namespace
