// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/SampleDesigns.h"

#include "design/DesignGrids.h"
#include "materials/MaterialBill.h"
#include "session/AppState.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

// readable texts in the failure messages
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Row = QStringList;

Row RowTexts(const GridModel& g, int row)
{
    Row out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextAt(row, c);
    return out;
}

const Row Empty(8, QString());

QString Padded30(const QString& text, int width)
{
    return text + QString(width - text.size(), u' ');
}

class MaterialBillTest : public ::testing::Test {
protected:
    MaterialBoxTexts Fill(float length)
    {
        m_state.Design.WarpLength = length;
        SetUpMaterialGrid(m_state);
        return FillMaterialGrid(m_state, length);
    }

    AppState m_state;
    FabricDesign& d = m_state.Design;
    GridModel& g = m_state.MaterialGrid;
};

TEST_F(MaterialBillTest, TwoWeftAndThreeWarpYarnsFillEighteenRows)
{
    TwoWeftThreeWarp(d);
    Fill(10);

    ASSERT_EQ(g.Rows(), 18);
    ASSERT_EQ(g.Cols(), 8);
    EXPECT_EQ(m_state.MaterialRowCount, 18);
    const QList<Row> expected = {
        {"Yarn Description", "Color ", "Yield ", "Shots/Ends ", "Lbs/Yard ", "$/Yard ", "Total Lbs. ",
         "Total Cost "},
        Empty,
        {"Weft Yarns:", "", "", "", "", "", "", ""},
        {"  Cotton 8/2 ", " Natural White ", "  3360 ", "  12 ", " 0.123 ", " 0.500 ", " 1.230 ", " 5.000 "},
        {"  wool SINGLES ", " Red ", "  1600 ", "  8 ", " 0.200 ", " 0.988 ", " 2.000 ", " 9.880 "},
        {"Weft Totals:", "", "", " 20 ", "0.323 ", "1.488 ", "3.230 ", "14.880 "},
        Empty,
        {"Warp Yarns:", "", "", "", "", "", "", ""},
        // the whole stored description, proper-cased: its trailing blanks stay
        {"  " + Padded30("Tencel  fine 8/2", 30), " Teal ", "  3360 ", "  120 ", " 0.071 ", " 0.250 ",
         " 0.714 ", " 2.500 "},
        {"  " + Padded30("Wet Spun Linen", 30), " Flax ", "  2400 ", "  120 ", " 0.100 ", " 0.400 ",
         " 1.000 ", " 4.000 "},
        // an odd run of trailing blanks gains one in the proper-cased text
        {"  " + Padded30("Silk Noil", 31), " Gold ", "  5000 ", "  4 ", " 0.002 ", " 0.030 ", " 0.020 ",
         " 0.300 "},
        {"Warp Totals:", "", "", " 244 ", "0.173 ", "0.680 ", "1.734 ", "6.800 "},
        Empty,
        {"  Fabric Totals:", "", "", "", "0.496 ", "2.168 ", "4.964 ", "21.680 "},
        Empty,
        Empty,
        Empty,
        Empty,
    };
    for (int r = 0; r < 18; ++r)
        EXPECT_EQ(RowTexts(g, r), expected[r]) << "row " << r;
}

TEST_F(MaterialBillTest, FormatsHeaderYarnRowsAndTotalsRows)
{
    TwoWeftThreeWarp(d);
    Fill(10);

    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    const int widths[] = {3200, 1300, 1200, 1200, 1200, 1200, 1200, 1200};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
        EXPECT_EQ(g.ColAlignment(c), c == 0 ? AlignGeneral : AlignRightTop) << c;
        EXPECT_TRUE(g.At(0, c).bold) << c;
    }
    // the last row of each block is underlined, and only that row
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(g.At(r, c).underline, r == 4 || r == 10) << r << "," << c;
    for (int r : {3, 4, 8, 9, 10})
        for (int c = 0; c < 8; ++c) {
            EXPECT_TRUE(g.At(r, c).bold) << r << "," << c;
            EXPECT_EQ(g.At(r, c).foreColor, ColorDefault);
            EXPECT_EQ(g.At(r, c).alignment, AlignGeneral) << "yarn cells take their column's alignment";
        }
    for (int r : {2, 7}) {
        EXPECT_TRUE(g.At(r, 0).bold);
        EXPECT_EQ(g.At(r, 0).foreColor, ColorDefault);
    }
    for (int r : {5, 11, 13}) {
        const GridCell& label = g.At(r, 0);
        EXPECT_TRUE(label.bold) << r;
        EXPECT_EQ(label.foreColor, ColorBlue) << r;
        EXPECT_EQ(label.alignment, AlignRightTop) << r;
        for (int c = r == 13 ? 4 : 3; c < 8; ++c) {
            EXPECT_TRUE(g.At(r, c).bold) << r << "," << c;
            EXPECT_EQ(g.At(r, c).foreColor, ColorDefault);
        }
    }
}

TEST_F(MaterialBillTest, WarpDescriptionsAreStoredProperCasedWeftOnesKeepTheirCase)
{
    TwoWeftThreeWarp(d);
    const Text30 weftColor = d.Weft(2).Color;
    Fill(10);
    EXPECT_EQ(d.Warp(1).Description.Text(), Padded30("Tencel  fine 8/2", 30));
    EXPECT_EQ(d.Warp(3).Description.Text(), Padded30("Silk Noil", 30));
    EXPECT_EQ(d.Weft(2).Description.Text(), Padded30("wool SINGLES", 30));
    EXPECT_EQ(d.Weft(2).Color, weftColor) << "colours are shown proper-cased, not stored";
    EXPECT_EQ(d.Warp(1).Color.Text(), Padded30("teal", 30));
}

TEST_F(MaterialBillTest, WithoutWeftYarnsTheWeftTotalsFollowTheLabel)
{
    SetConstruction(d);
    AddWarp(d, "cotton", "blue", 840, 100, 0.5f, 2.0f, 10);
    Fill(10);

    ASSERT_EQ(g.Rows(), 14);
    EXPECT_EQ(m_state.MaterialRowCount, 14);
    EXPECT_EQ(RowTexts(g, 2), (Row{"Weft Yarns:", "", "", "", "", "", "", ""}));
    // an empty block needs nothing
    EXPECT_EQ(RowTexts(g, 3), (Row{"Weft Totals:", "", "", " 0 ", "0.000 ", "0.000 ", "0.000 ", "0.000 "}));
    EXPECT_EQ(g.TextAt(5, 0), "Warp Yarns:");
    EXPECT_EQ(g.TextAt(7, 0), "Warp Totals:");
    EXPECT_EQ(g.TextAt(9, 0), "  Fabric Totals:");
    EXPECT_TRUE(g.At(6, 0).underline) << "the only warp row is the block's last";
}

TEST_F(MaterialBillTest, WithoutAnyYarnsTheGridHasThirteenRows)
{
    SetConstruction(d);
    Fill(10);

    ASSERT_EQ(g.Rows(), 13);
    EXPECT_EQ(m_state.MaterialRowCount, 13);
    EXPECT_EQ(g.TextAt(2, 0), "Weft Yarns:");
    EXPECT_EQ(g.TextAt(3, 0), "Weft Totals:");
    EXPECT_EQ(g.TextAt(5, 0), "Warp Yarns:");
    // nothing has added to the warp's total cost: it shows 0.000
    EXPECT_EQ(RowTexts(g, 6), (Row{"Warp Totals:", "", "", " 0 ", "0.000 ", "0.000 ", "0.000 ", "0.000 "}));
    EXPECT_EQ(RowTexts(g, 8), (Row{"  Fabric Totals:", "", "", "", "0.000 ", "0.000 ", "0.000 ", "0.000 "}));
    for (int r : {1, 4, 7, 9, 10, 11, 12})
        EXPECT_EQ(RowTexts(g, r), Empty) << r;
}

TEST_F(MaterialBillTest, OneWeftYarnOfAQuarterPoundPerYard)
{
    SetConstruction(d);
    AddWeft(d, "Cotton", "Red", 1000, 20, 0.25f, 0.25f);
    Fill(10);

    EXPECT_EQ(g.TextAt(3, 4), " 0.250 ");
    // the totals are the one row's figures: nothing is added to them
    EXPECT_EQ(RowTexts(g, 4), (Row{"Weft Totals:", "", "", " 20 ", "0.250 ", "0.250 ", "2.500 ", "2.500 "}));
    EXPECT_EQ(RowTexts(g, 9), (Row{"  Fabric Totals:", "", "", "", "0.250 ", "0.250 ", "2.500 ", "2.500 "}));
}

TEST_F(MaterialBillTest, WeftLengthsComeFromTheShownFigureWarpLengthsFromTheStoredOne)
{
    SetConstruction(d);
    AddWeft(d, "Cotton", "Red", 1000, 20, 0.12349f, 0);
    AddWarp(d, "Cotton", "Red", 1000, 100, 0.12349f, 0, 10);
    Fill(10);

    EXPECT_EQ(g.TextAt(3, 4), " 0.123 ");
    EXPECT_EQ(g.TextAt(3, 6), " 1.230 ") << "0.123 x 10";
    EXPECT_EQ(g.TextAt(7, 4), " 0.123 ");
    EXPECT_EQ(g.TextAt(7, 6), " 1.235 ") << "single product 1.2349";
    // the warp's pounds add the stored weight, the weft's the shown one
    EXPECT_EQ(g.TextAt(8, 6), "1.235 ");
    EXPECT_EQ(g.TextAt(10, 4), "0.246 ");
}

TEST_F(MaterialBillTest, WarpTotalCostIsTheSumOfTheRowsAsShown)
{
    SetConstruction(d);
    for (int j = 0; j < 3; ++j)
        AddWarp(d, "Cotton", "Red", 1000, 10, 0.1f, 0.12345f, 1);
    Fill(10);

    for (int r = 6; r <= 8; ++r) {
        EXPECT_EQ(g.TextAt(r, 5), " 0.123 ");
        EXPECT_EQ(g.TextAt(r, 7), " 1.235 ") << "single product 1.2345, rounded from its text";
    }
    EXPECT_EQ(g.TextAt(9, 5), "0.369 ");
    EXPECT_EQ(g.TextAt(9, 7), "3.705 ") << "not 0.369 x 10";
    EXPECT_EQ(g.TextAt(11, 7), "3.705 ") << "the fabric's cost is the sum of its blocks as shown";
}

TEST_F(MaterialBillTest, ABlockPastTheSixteenBitRangeShowsItsTrueCount)
{
    SetConstruction(d);
    AddWeft(d, "Cotton", "Red", 1000, 30000, 0.1f, 0.1f);
    AddWeft(d, "Cotton", "Red", 1000, 30000, 0.1f, 0.1f);
    AddWarp(d, "Wool", "Red", 1000, 32767, 0.1f, 0.1f);
    AddWarp(d, "Wool", "Red", 1000, 32767, 0.1f, 0.1f);
    Fill(1);

    EXPECT_EQ(g.TextAt(5, 3), " 60000 ");
    EXPECT_EQ(g.TextAt(10, 3), " 65534 ");
    EXPECT_EQ(g.TextAt(12, 0), "  Fabric Totals:");
    EXPECT_EQ(m_state.MaterialRowCount, 17);
}

TEST_F(MaterialBillTest, ARefillStartsFromACleanGrid)
{
    TwoWeftThreeWarp(d);
    Fill(10);
    ResetDesign(m_state);
    Fill(10);

    ASSERT_EQ(g.Rows(), 13);
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_FALSE(g.At(r, c).underline) << r << "," << c;
    EXPECT_EQ(g.At(4, 0), GridCell{}) << "a former weft row leaves nothing behind";
    EXPECT_EQ(g.At(3, 0).foreColor, ColorBlue);
}

// "Calculate New Woven Length": the typed text, the length used, the design's
// warp length afterwards and the figures of a 0.25 lb, $1.50 weft yarn.
struct LengthCase {
    const char* typed;
    float length;      // WarpLength afterwards
    const char* text1; // Yards Woven box afterwards
    const char* lbs;   // Total Lbs. of the yarn
    const char* cost;  // Total Cost of the yarn
};

class WovenLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WovenLengthTest, SetsTheWarpLengthAndFillsForIt)
{
    const LengthCase& c = GetParam();
    AppState state;
    SetConstruction(state.Design);
    AddWeft(state.Design, "Cotton", "Red", 1000, 20, 0.25f, 1.5f);
    AddWarp(state.Design, "Wool", "Red", 1000, 200, 0.25f, 1.5f, 20);

    const MaterialBoxTexts boxes = CalculateWovenLength(state, QString::fromUtf8(c.typed));

    EXPECT_EQ(state.Design.WarpLength, c.length);
    EXPECT_EQ(boxes.Text1, c.text1);
    EXPECT_EQ(boxes.Text2, "20");
    EXPECT_EQ(boxes.Text3, "16");
    EXPECT_EQ(boxes.Text5, "20");
    const GridModel& g = state.MaterialGrid;
    ASSERT_EQ(g.Rows(), 15);
    // the weft yarn; the warp's figures follow the loom waste's share of
    // each length (tested on their own)
    EXPECT_EQ(g.TextAt(3, 6), QStringLiteral(" %1 ").arg(QString::fromUtf8(c.lbs)));
    EXPECT_EQ(g.TextAt(3, 7), QStringLiteral(" %1 ").arg(QString::fromUtf8(c.cost)));
    EXPECT_EQ(g.TextAt(4, 6), QStringLiteral("%1 ").arg(QString::fromUtf8(c.lbs))) << "weft totals";
}

INSTANTIATE_TEST_SUITE_P(Table, WovenLengthTest,
                         ::testing::Values(LengthCase{"12.5 yards", 12.5f, "12.5", "3.125", "18.750"},
                                           LengthCase{" 10", 10, "10", "2.500", "15.000"},
                                           LengthCase{"0.5", 0.5f, "0.5", "0.125", "0.750"},
                                           LengthCase{"yards", 0, "0", "0.000", "0.000"},
                                           LengthCase{" ", 0, "0", "0.000", "0.000"},
                                           LengthCase{"0", 0, "0", "0.000", "0.000"},
                                           LengthCase{"-5", 0, "0", "0.000", "0.000"}));

// Blanks in front of a stored colour are trimmed before it is proper-cased:
// otherwise the capital goes to a blank and the first word stays in lower case.
struct ColourCase {
    const char* name;
    const char* stored;
    const char* shown;
};

class ColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourTest, IsTrimmedBeforeItIsProperCased)
{
    const ColourCase& c = GetParam();
    const QString shown = QString::fromLatin1(c.shown);
    AppState state;
    AddWeft(state.Design, QStringLiteral(" Cotton"), QString::fromLatin1(c.stored), 800, 12, 0.1f, 0.2f);
    AddWarp(state.Design, QStringLiteral(" Linen"), QString::fromLatin1(c.stored), 2400, 120, 0.1f, 0.2f, 12);
    CalculateWovenLength(state, u"1");
    EXPECT_EQ(state.MaterialGrid.TextAt(3, 1), QStringLiteral(" ") + shown + QStringLiteral(" "))
        << "weft row";
    EXPECT_EQ(state.MaterialGrid.TextAt(7, 1), QStringLiteral(" ") + shown + QStringLiteral(" "))
        << "warp row";
    RefreshWeftGrid(state);
    RefreshWarpGrid(state);
    EXPECT_EQ(state.WeftGrid.TextAt(1, 1).trimmed(), shown);
    EXPECT_EQ(state.WarpGrid.TextAt(1, 1).trimmed(), shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ColourTest,
                         ::testing::Values(ColourCase{"LeadingBlanks", "  navy blue", "Navy Blue"},
                                           ColourCase{"OneLeadingBlank", " navy blue", "Navy Blue"},
                                           ColourCase{"TrailingBlanks", "navy blue   ", "Navy Blue"},
                                           ColourCase{"CapitalsAndBlanks", "   NAVY BLUE ", "Navy Blue"},
                                           ColourCase{"OneWord", "   teal", "Teal"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialBillFill, ALengthBelowNothingFillsZeroLengths)
{
    AppState state;
    SetConstruction(state.Design);
    AddWeft(state.Design, "Cotton", "Red", 1000, 20, 0.25f, 1.5f);
    SetUpMaterialGrid(state);
    FillMaterialGrid(state, -3);
    for (int r : {3, 4, 7, 9})
        for (int c : {6, 7})
            EXPECT_EQ(state.MaterialGrid.TextAt(r, c).trimmed(), "0.000") << r << "," << c;
}

} // namespace
