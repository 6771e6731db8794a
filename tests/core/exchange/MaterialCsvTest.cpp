// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/MaterialCsv.h"
#include "../materials/SampleDesigns.h"
#include "materials/MaterialBill.h"
#include "session/AppState.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

TEST(MaterialCsvTest, OneRowPerYarnAndPerTotalsWithPlainFiguresAndTheWovenLength)
{
    AppState state;
    TwoWeftThreeWarp(state.Design);
    // filled straight from the entries: the table carries the bill as it stands
    state.Design.WarpLength = 10;
    SetUpMaterialGrid(state);
    FillMaterialGrid(state, 10);

    const QList<QStringList> expected{
        {"Row", "Yarn Description", "Color", "Yield", "Shots/Ends", "Lbs/Yard", "$/Yard", "Total Lbs.",
         "Total Cost", "Yards Woven"},
        {"Weft Yarn", "Cotton 8/2", "Natural White", "3360", "12", "0.123", "0.500", "1.230", "5.000", "10"},
        {"Weft Yarn", "wool SINGLES", "Red", "1600", "8", "0.200", "0.988", "2.000", "9.880", "10"},
        {"Weft Totals", "", "", "", "20", "0.323", "1.488", "3.230", "14.880", "10"},
        {"Warp Yarn", "Tencel  fine 8/2", "Teal", "3360", "120", "0.071", "0.250", "0.714", "2.500", "10"},
        {"Warp Yarn", "Wet Spun Linen", "Flax", "2400", "120", "0.100", "0.400", "1.000", "4.000", "10"},
        {"Warp Yarn", "Silk Noil", "Gold", "5000", "4", "0.002", "0.030", "0.020", "0.300", "10"},
        {"Warp Totals", "", "", "", "244", "0.173", "0.680", "1.734", "6.800", "10"},
        {"Fabric Totals", "", "", "", "", "0.496", "2.168", "4.964", "21.680", "10"},
    };
    const QList<QStringList> table = MaterialTable(state);
    ASSERT_EQ(table.size(), expected.size());
    for (qsizetype r = 0; r < table.size(); ++r)
        EXPECT_EQ(table[r], expected[r]) << "row " << r;
}

TEST(MaterialCsvTest, ABillNotYetFilledGivesTheHeaderOnly)
{
    AppState state;
    TwoWeftThreeWarp(state.Design);
    EXPECT_EQ(MaterialTable(state).size(), 1);
}

TEST(MaterialCsvTest, AWovenLengthWithAFractionIsWrittenAsANumber)
{
    AppState state;
    TwoWeftThreeWarp(state.Design);
    CalculateWovenLength(state, u"2.5");
    const QList<QStringList> table = MaterialTable(state);
    ASSERT_EQ(table.size(), 9);
    EXPECT_EQ(table[1].last(), "2.5");
    EXPECT_EQ(table[1][8], "1.250"); // total cost: 0.500 a yard for 2.5 yards
}

} // namespace
