// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

TEST(GridModelTest, StartsAsTwoByTwoWithOneFixedRow)
{
    GridModel g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Text(), QString());
}

TEST(GridModelTest, CurrentCellTextAndFormat)
{
    GridModel g;
    g.SetCols(3);
    g.SetRows(4);
    g.SetRow(2);
    g.SetCol(1);
    g.SetText(QStringLiteral(" 0.084"));
    g.SetCellFontBold(true);
    g.SetCellFontUnderline(true);
    g.SetCellForeColor(ColorBlue);
    g.SetCellAlignment(AlignRightTop);
    EXPECT_EQ(g.Text(), QStringLiteral(" 0.084"));
    const GridCell& c = g.At(2, 1);
    EXPECT_TRUE(c.bold);
    EXPECT_TRUE(c.underline);
    EXPECT_EQ(c.foreColor, ColorBlue);
    EXPECT_EQ(c.alignment, AlignRightTop);
    // only the current cell was formatted
    EXPECT_EQ(g.At(2, 0), GridCell{});
    EXPECT_EQ(g.At(1, 1), GridCell{});
}

TEST(GridModelTest, GrowingKeepsRowsAndAddsUnformattedOnes)
{
    GridModel g;
    g.SetRows(3);
    g.SetRow(2);
    g.SetText(QStringLiteral("kept"));
    g.SetCellFontBold(true);
    g.SetRows(5);
    EXPECT_EQ(g.TextAt(2, 0), QStringLiteral("kept"));
    EXPECT_TRUE(g.At(2, 0).bold);
    EXPECT_EQ(g.At(4, 0), GridCell{});
    g.SetRows(2); // shrinking drops rows from the bottom
    g.SetRows(3);
    EXPECT_EQ(g.At(2, 0), GridCell{});
    EXPECT_EQ(g.Row(), 1) << "the current row stays inside the grid";
}

TEST(GridModelTest, ClearEmptiesEveryCellButKeepsTheShape)
{
    GridModel g;
    g.SetCols(7);
    g.SetRows(4);
    g.SetColWidth(0, 2600);
    for (int r = 0; r < 4; ++r) {
        g.SetRow(r);
        g.SetCol(r);
        g.SetText(QStringLiteral("x"));
        g.SetCellFontUnderline(true);
    }
    QSignalSpy spy(&g, &GridModel::ShapeChanged);
    g.Clear();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.ColWidth(0), 2600);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(g.At(r, c), GridCell{});
}

TEST(GridModelTest, ColumnSettingsAndOutOfRange)
{
    GridModel g;
    g.SetCols(8);
    EXPECT_EQ(g.ColWidth(7), -1);
    g.SetColAlignment(3, AlignRightTop);
    EXPECT_EQ(g.ColAlignment(3), AlignRightTop);
    EXPECT_THROW(g.SetRow(2), std::out_of_range);
    EXPECT_THROW(g.SetCol(8), std::out_of_range);
    EXPECT_EQ(g.TextAt(10, 10), QString());
}

TEST(GridModelTest, RestoreBringsBackShapeCellsWidthsAndTheCurrentCell)
{
    GridModel g;
    g.SetCols(3);
    g.SetRows(4);
    g.SetFixedCols(1);
    g.SetColWidth(2, 1500);
    g.SetColAlignment(1, AlignRightTop);
    g.SetRow(3);
    g.SetCol(2);
    g.SetText(QStringLiteral("Totals = "));
    g.SetCellFontBold(true);
    g.SetRow(1);
    const GridContents kept = g.Contents();

    g.Clear();
    g.SetRows(2);
    g.SetCols(5);
    g.SetColWidth(2, 900);
    QSignalSpy reshaped(&g, &GridModel::ShapeChanged);
    g.Restore(kept);

    EXPECT_EQ(reshaped.count(), 1); // the views redraw the whole grid
    EXPECT_EQ(g.Contents(), kept);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.TextAt(3, 2), QStringLiteral("Totals = "));
    EXPECT_TRUE(g.At(3, 2).bold);
    EXPECT_EQ(g.ColWidth(2), 1500);
    EXPECT_EQ(g.ColAlignment(1), AlignRightTop);
}

} // namespace
