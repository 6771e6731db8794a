// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "design/Construction.h"
#include "design/DesignGrids.h"

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// 24 ends x 10 repeats, 18 inches of waste, 10 yards; a 10 inch reed, a
// weft repeat of 12 at 20 picks per inch.
ConstructionTexts Filled()
{
    ConstructionTexts t;
    t.WarpPatternRepeat = "24";
    t.WarpRepeats = "10";
    t.WarpWaste = "18";
    t.WarpLength = "10";
    t.ReedWidth = "10";
    t.WeftPatternRepeat = "12";
    t.PicksPerInch = "20";
    return t;
}

TEST(ConstructionTest, StoresTheConstructionAndTheTextsForTheOtherPages)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.WeftYarnCount = 2;
    d.WeftShotsTotal = 12;
    d.WeftWeightTotal = 0.5f;
    d.WeftCostTotal = 3;
    d.WarpYarnCount = 1;
    d.RepeatEndsUsed = 12;
    d.WarpWeightTotal = 0.25f;
    RefreshWeftGrid(s);
    RefreshWarpGrid(s);

    ConstructionTexts t = Filled();
    t.ReedWidth = " 10.1 ";
    const ConstructionResult r = StoreConstruction(s, t);
    ASSERT_FALSE(r.refusal);

    EXPECT_EQ(d.WarpPatternRepeat, 24.0f);
    EXPECT_EQ(d.WarpRepeats, 10);
    EXPECT_EQ(d.WarpEnds, 240.0f);
    EXPECT_EQ(d.WarpWaste, 18.0f);
    EXPECT_EQ(d.WarpLength, 10.0f);
    EXPECT_EQ(d.ReedWidth, 10.1f) << "the nearest single to the number typed";
    EXPECT_EQ(d.WeftPatternRepeat, 12.0f);
    EXPECT_EQ(d.PicksPerInch, 20.0f);
    EXPECT_EQ(d.WeftYarnCount, 0);
    EXPECT_EQ(d.WeftShotsTotal, 0.0f);
    EXPECT_EQ(d.WeftWeightTotal, 0.0f);
    EXPECT_EQ(d.WeftCostTotal, 0.0f);
    // the warp keeps its yarns; their figures and totals are worked out
    // again for the new length and waste (this one yarn weighs nothing)
    EXPECT_EQ(d.WarpYarnCount, 1);
    EXPECT_EQ(d.RepeatEndsUsed, 12);
    EXPECT_EQ(d.WarpWeightTotal, 0.0f);
    // the weft grid is blank, header included, until the weft page redraws it
    EXPECT_EQ(s.WeftGrid.TextAt(0, 0), QString());
    EXPECT_EQ(s.WeftGrid.TextAt(3, 2), QString());
    EXPECT_EQ(s.WarpGrid.TextAt(0, 0), QStringLiteral("Yarn Description"));

    // what the weft, warp and bill pages show of it
    const ConstructionFigures c = ConstructionFiguresOf(d);
    EXPECT_EQ(c.reedWidth, QStringLiteral("10.1"));
    EXPECT_EQ(c.weftRepeat, QStringLiteral("12"));
    EXPECT_EQ(c.picksPerInch, QStringLiteral("20"));
    EXPECT_EQ(c.warpEnds, QStringLiteral("240"));
    EXPECT_EQ(c.warpPatternRepeat, QStringLiteral("24"));
    EXPECT_EQ(c.warpRepeats, QStringLiteral("10"));
    EXPECT_EQ(c.warpWaste, QStringLiteral("18"));
    EXPECT_EQ(c.warpLength, QStringLiteral("10"));
}

struct StoredCase {
    const char* name;
    const char* warpPatternRepeat; // Text8
    const char* repeats;           // Text1
    int16_t warpRepeats;
    float warpEnds;
    const char* reed; // Text3
    float reedWidth;
};

class ConstructionValuesTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(ConstructionValuesTest, ReadsTheLeadingNumber)
{
    const StoredCase& c = GetParam();
    AppState s;
    ConstructionTexts t = Filled();
    t.WarpPatternRepeat = QString::fromLatin1(c.warpPatternRepeat);
    t.WarpRepeats = QString::fromLatin1(c.repeats);
    t.ReedWidth = QString::fromLatin1(c.reed);
    ASSERT_FALSE(StoreConstruction(s, t).refusal);
    EXPECT_EQ(s.Design.WarpRepeats, c.warpRepeats);
    EXPECT_EQ(s.Design.WarpEnds, c.warpEnds);
    EXPECT_EQ(s.Design.ReedWidth, c.reedWidth);
}

INSTANTIATE_TEST_SUITE_P(Table, ConstructionValuesTest,
                         ::testing::Values(StoredCase{"HalfToEvenDown", "40", "2.5", 2, 80, "10", 10},
                                           StoredCase{"HalfToEvenUp", "40", "3.5", 4, 160, "10", 10},
                                           StoredCase{"EmptyWarpPatternRepeat", " ", "10", 10, 0, "10", 10},
                                           StoredCase{"NumberWithUnit", "24", "10", 10, 240, "12 inches", 12},
                                           StoredCase{"NotANumberIsZero", "24", "10", 10, 240, "wide", 0},
                                           StoredCase{"NegativeRepeats", "24", "-2", -2, -48, "10", 10},
                                           StoredCase{"LargestRepeats", "2", "32767", 32767, 65534, "10",
                                                      10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QString ConstructionTexts::*box;
    const char* text;
    const char* boxName;
    const char* message;
};

class ConstructionRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConstructionRefusalTest, NamesTheBoxAndStoresNothing)
{
    const RefusalCase& c = GetParam();
    AppState s;
    s.Design.WeftYarnCount = 1;
    s.Design.ReedWidth = 7;
    RefreshWeftGrid(s);
    const FabricDesign before = s.Design;
    ConstructionTexts t = Filled();
    t.*c.box = QString::fromLatin1(c.text);
    const ConstructionResult r = StoreConstruction(s, t);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->box, QString::fromLatin1(c.boxName));
    EXPECT_EQ(r.refusal->message, QString::fromLatin1(c.message));
    EXPECT_EQ(s.Design, before);
    EXPECT_EQ(s.WeftGrid.TextAt(0, 0), QStringLiteral("Yarn Description")) << "the weft grid is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConstructionRefusalTest,
    ::testing::Values(
        RefusalCase{"Repeats", &ConstructionTexts::WarpRepeats, " ", "Text1",
                    "Please Enter Warp Pattern Repeat"},
        RefusalCase{"Length", &ConstructionTexts::WarpLength, "", "Text5", "Please Enter Length Of Warp"},
        RefusalCase{"Waste", &ConstructionTexts::WarpWaste, "   ", "Text2", "Please Enter Warp Waste"},
        RefusalCase{"Reed", &ConstructionTexts::ReedWidth, " ", "Text3",
                    "Please Enter Width of Yarn In Reed"},
        RefusalCase{"Picks", &ConstructionTexts::PicksPerInch, " ", "Text4",
                    "Please Enter Weft Yarns / Inch"},
        RefusalCase{"WeftRepeat", &ConstructionTexts::WeftPatternRepeat, " ", "Text6",
                    "Please Enter Pattern Repeat Of Weft"},
        RefusalCase{"RepeatsPastSixteenBits", &ConstructionTexts::WarpRepeats, "32768", "Text1",
                    "Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767"},
        RefusalCase{"RepeatsBelowSixteenBits", &ConstructionTexts::WarpRepeats, "-40000", "Text1",
                    "Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767"},
        RefusalCase{"LengthZero", &ConstructionTexts::WarpLength, "0", "Text5",
                    "Please Enter A Length Of Warp Other Than 0"},
        RefusalCase{"LengthNotANumber", &ConstructionTexts::WarpLength, "ten", "Text5",
                    "Please Enter A Length Of Warp Other Than 0"},
        RefusalCase{"WeftRepeatZero", &ConstructionTexts::WeftPatternRepeat, " 0 ", "Text6",
                    "Please Enter A Pattern Repeat Of Weft Other Than 0"},
        // numbers past the largest single cannot be held by the design
        RefusalCase{"LengthPastSingle", &ConstructionTexts::WarpLength, "1E39", "Text5",
                    "Please Enter A Smaller Length Of Warp"},
        RefusalCase{"WastePastSingle", &ConstructionTexts::WarpWaste, "1E39", "Text2",
                    "Please Enter A Smaller Warp Waste"},
        RefusalCase{"ReedPastSingle", &ConstructionTexts::ReedWidth, "-1E39", "Text3",
                    "Please Enter A Smaller Width of Yarn In Reed"},
        RefusalCase{"PicksPastSingle", &ConstructionTexts::PicksPerInch, "1E39", "Text4",
                    "Please Enter A Smaller Number Of Weft Yarns / Inch"},
        RefusalCase{"WeftRepeatPastSingle", &ConstructionTexts::WeftPatternRepeat, "1E39", "Text6",
                    "Please Enter A Smaller Pattern Repeat Of Weft"},
        RefusalCase{"WarpPatternPastSingle", &ConstructionTexts::WarpPatternRepeat, "1E39", "Text8",
                    "Please Enter A Smaller Warp Pattern Repeat"},
        RefusalCase{"WarpEndsPastSingle", &ConstructionTexts::WarpPatternRepeat, "3E38", "Text8",
                    "Please Enter A Smaller Warp Pattern Repeat"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstructionRefusalTest, EmptyBoxesAreReportedInTheirOrder)
{
    AppState s;
    ConstructionTexts t; // every box holds nothing
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text1"));
    t.WarpRepeats = "10";
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text5"));
    t.WarpLength = "10";
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text2"));
    t.WarpWaste = "18";
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text3"));
    t.ReedWidth = "10";
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text4"));
    t.PicksPerInch = "20";
    EXPECT_EQ(StoreConstruction(s, t).refusal->box, QStringLiteral("Text6"));
    t.WeftPatternRepeat = "12";
    EXPECT_FALSE(StoreConstruction(s, t).refusal) << "the warp pattern repeat is not required";
}

// The weft, warp and bill pages draw the construction from the design: a
// new or emptied design shows blanks, any stored figure shows them all.
TEST(ConstructionFiguresTest, ADesignWithoutAConstructionShowsBlanks)
{
    AppState s;
    EXPECT_EQ(ConstructionFiguresOf(s.Design).reedWidth, QStringLiteral(" "));
    ASSERT_FALSE(StoreConstruction(s, Filled()).refusal);
    EXPECT_EQ(ConstructionFiguresOf(s.Design).warpLength, QStringLiteral("10"));
    ResetDesign(s);
    const ConstructionFigures emptied = ConstructionFiguresOf(s.Design);
    EXPECT_EQ(emptied.warpRepeats, QStringLiteral(" "))
        << "the repeats an emptied design keeps are not shown";
    EXPECT_EQ(emptied.warpWaste, QStringLiteral(" "));

    FabricDesign lengthOnly; // a file that gives only its warp length
    lengthOnly.WarpLength = 8;
    EXPECT_TRUE(HasConstruction(lengthOnly));
    EXPECT_EQ(ConstructionFiguresOf(lengthOnly).reedWidth, QStringLiteral("0"));
}

} // namespace
