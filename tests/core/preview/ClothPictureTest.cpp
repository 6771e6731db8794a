// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ClothPicture.h"
#include "design/FabricDesign.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

const QColor Red(0xC0, 0x10, 0x10);
const QColor Blue(0x10, 0x10, 0xC0);
const QColor White(0xF0, 0xF0, 0xF0);
const QColor Black(0x20, 0x20, 0x20);

void Warp(FabricDesign& d, int16_t id, const char* colour, int16_t repeatEnds, int16_t shots)
{
    ++d.WarpYarnCount;
    WarpYarnEntry& e = d.Warp(d.WarpYarnCount);
    e.YarnId = id;
    e.Color = QString::fromLatin1(colour);
    e.Description = QStringLiteral("Yarn %1").arg(id);
    e.RepeatEnds = repeatEnds;
    e.Shots = shots;
}

void Weft(FabricDesign& d, int16_t id, const char* colour, int16_t shots)
{
    ++d.WeftYarnCount;
    WeftYarnEntry& e = d.Weft(d.WeftYarnCount);
    e.YarnId = id;
    e.Color = QString::fromLatin1(colour);
    e.Description = QStringLiteral("Yarn %1").arg(id);
    e.Shots = shots;
}

// Red and blue ends in turn, twice; a white pick, then a black one.
FabricDesign Stripes()
{
    FabricDesign d;
    d.WarpRepeats = 2;
    d.ReedWidth = 2;
    d.PicksPerInch = 8;
    Warp(d, 1, "", 1, 2);
    Warp(d, 2, "", 1, 2);
    Weft(d, 3, "", 1);
    Weft(d, 4, "", 1);
    return d;
}

YarnColours StripeColours()
{
    return YarnColours({{1, Red}, {2, Blue}, {3, White}, {4, Black}});
}

class ClothWeaveTest : public ::testing::TestWithParam<Weave> {};

TEST_P(ClothWeaveTest, EachCellHoldsTheThreadTheWeaveBringsToTheTop)
{
    const FabricDesign d = Stripes();
    const ClothThreads threads(d);
    const ClothPalette palette = ClothPaletteOf(d, StripeColours());
    ClothView view;
    view.weave = GetParam();
    view.pixelsPerInch = 30;
    view.size = QSize(15, 24); // four ends of 3 pixels, then the background; eight picks
    const QImage image = DrawCloth(threads, palette, ClothScale{0.1, 0.1}, view);
    ASSERT_EQ(image.size(), view.size);
    for (int pick = 0; pick < 8; ++pick)
        for (int end = 0; end < 4; ++end) {
            const QColor warp = end % 2 == 0 ? Red : Blue;
            const QColor weft = pick % 2 == 0 ? White : Black;
            const QColor expected = WarpUp(GetParam(), end, pick) ? warp : weft;
            for (int dx : {0, 1, 2})
                for (int dy : {0, 1, 2})
                    EXPECT_EQ(image.pixelColor(end * 3 + dx, pick * 3 + dy), expected)
                        << "end " << end << " pick " << pick;
        }
    for (int y = 0; y < 24; ++y)
        EXPECT_EQ(image.pixelColor(13, y), ClothBackground());
}

INSTANTIATE_TEST_SUITE_P(Weaves, ClothWeaveTest,
                         ::testing::Values(Weave::Plain, Weave::Twill22, Weave::Twill31, Weave::Basket22),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST(ClothPicture, PlainWeaveCornerIsWarpThenWeft)
{
    const FabricDesign d = Stripes();
    ClothView view;
    view.pixelsPerInch = 10;
    view.size = QSize(4, 2);
    const QImage image = DrawCloth(ClothThreads(d), ClothPaletteOf(d, StripeColours()), {0.1, 0.1}, view);
    EXPECT_EQ(image.pixelColor(0, 0), Red);   // end 0 over pick 0
    EXPECT_EQ(image.pixelColor(1, 0), White); // pick 0 over end 1
    EXPECT_EQ(image.pixelColor(0, 1), Black); // pick 1 over end 0
    EXPECT_EQ(image.pixelColor(1, 1), Blue);
}

TEST(ClothPicture, CellsHaveTheSettsProportions)
{
    // four ends in two inches: half an inch each; eight picks an inch
    const FabricDesign d = Stripes();
    const ClothThreads threads(d);
    const ClothScale scale = ClothScaleOf(d, threads);
    EXPECT_DOUBLE_EQ(scale.endInches, 0.5);
    EXPECT_DOUBLE_EQ(scale.pickInches, 0.125);

    ClothView view;
    view.pixelsPerInch = 6; // ends 3 pixels wide, picks 0.75 pixels high
    view.size = QSize(12, 6);
    const QImage image = DrawCloth(threads, ClothPaletteOf(d, StripeColours()), scale, view);
    // row 1 starts at 1 pixel = 1.33 picks: pick 1, black weft over end 0
    EXPECT_EQ(image.pixelColor(2, 1), Black);
    EXPECT_EQ(image.pixelColor(3, 1), Blue); // end 1 is up on pick 1
    // row 3: 4 picks down, pick 4: end 0 up
    EXPECT_EQ(image.pixelColor(0, 3), Red);
}

TEST(ClothPicture, MissingSettGivesSquareCells)
{
    FabricDesign d = Stripes();
    d.ReedWidth = 0;
    EXPECT_DOUBLE_EQ(ClothScaleOf(d, ClothThreads(d)).endInches, 0.125);
    d.PicksPerInch = 0;
    d.ReedWidth = 2;
    EXPECT_DOUBLE_EQ(ClothScaleOf(d, ClothThreads(d)).pickInches, 0.5);
}

TEST(ClothPicture, OriginMovesTheViewAlongTheCloth)
{
    const FabricDesign d = Stripes();
    ClothView view;
    view.pixelsPerInch = 10;
    view.size = QSize(2, 2);
    view.originInches = QPointF(0.1, 0.3); // end 1, pick 3
    const QImage image = DrawCloth(ClothThreads(d), ClothPaletteOf(d, StripeColours()), {0.1, 0.1}, view);
    EXPECT_EQ(image.pixelColor(0, 0), Blue);  // end 1 up on pick 3
    EXPECT_EQ(image.pixelColor(1, 0), Black); // end 2 down under pick 3
}

TEST(ClothPicture, LargeCellsShadeTheEdgesOfTheThreadOnTop)
{
    const FabricDesign d = Stripes();
    ClothView view;
    view.pixelsPerInch = 100; // 10-pixel cells
    view.size = QSize(20, 20);
    const QImage image = DrawCloth(ClothThreads(d), ClothPaletteOf(d, StripeColours()), {0.1, 0.1}, view);
    EXPECT_EQ(image.pixelColor(5, 5), Red);
    EXPECT_NE(image.pixelColor(0, 5), Red); // the warp's sides
    EXPECT_EQ(image.pixelColor(5, 0), Red); // not its top: it runs on
    EXPECT_EQ(image.pixelColor(15, 5), White);
    EXPECT_NE(image.pixelColor(15, 0), White);
    EXPECT_EQ(image.pixelColor(10, 5), White);
}

TEST(ClothPicture, EmptySideGivesAMessageAndNoPicture)
{
    FabricDesign d = Stripes();
    d.WeftYarnCount = 0;
    ClothView view;
    view.size = QSize(10, 10);
    EXPECT_TRUE(DrawCloth(ClothThreads(d), ClothPaletteOf(d, {}), {}, view).isNull());
    EXPECT_EQ(EmptyClothMessage(ClothThreads(d)),
              QStringLiteral("There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth"));
    d = Stripes();
    d.WarpYarnCount = 0;
    EXPECT_TRUE(EmptyClothMessage(ClothThreads(d)).contains(QStringLiteral("No Warp Yarns")));
    EXPECT_TRUE(EmptyClothMessage(ClothThreads(Stripes())).isEmpty());
}

TEST(ClothPicture, WidestWarpFitsInAWindowWidth)
{
    FabricDesign d;
    d.WarpRepeats = 1;
    d.ReedWidth = 100;
    const char* colours[] = {"Red", "Navy"};
    for (int i = 0; i < MaxYarns; ++i)
        Warp(d, static_cast<int16_t>(i + 1), colours[i % 2], 32767, 32767);
    Weft(d, 40, "Natural", 3);
    const ClothThreads threads(d);
    const ClothScale scale = ClothScaleOf(d, threads);
    ClothView view;
    view.size = QSize(600, 50);
    view.pixelsPerInch = 600 / (scale.endInches * static_cast<double>(threads.WarpEnds()));
    const QImage image = DrawCloth(threads, ClothPaletteOf(d, YarnColours()), scale, view);
    ASSERT_FALSE(image.isNull());
    // the last column shows the thirtieth yarn, navy, where it is up
    bool navySeen = false;
    for (int y = 0; y < 50; ++y)
        navySeen = navySeen || image.pixelColor(599, y) == QColor(0, 0, 0x80);
    EXPECT_TRUE(navySeen);
}

TEST(ClothLegend, SharesOfWarpAndWeftAndGuesses)
{
    FabricDesign d;
    d.WarpRepeats = 3;
    Warp(d, 1, "Navy", 3, 9);
    Warp(d, 2, "", 1, 3);
    Warp(d, 3, "Sunset", 0, 4); // extra ends
    Weft(d, 4, "Natural", 1);
    Weft(d, 5, "", 0);
    Weft(d, 6, "Red", 3);
    const ClothThreads threads(d);
    const ClothPalette palette = ClothPaletteOf(d, YarnColours({{2, Blue}}));
    const std::vector<LegendLine> legend = ClothLegend(d, threads, palette);
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_TRUE(legend[0].warp);
    EXPECT_EQ(ShareText(legend[0].share), QStringLiteral("56.3%")); // 9 of 16 ends
    EXPECT_EQ(ShareText(legend[1].share), QStringLiteral("18.8%"));
    EXPECT_EQ(ShareText(legend[2].share), QStringLiteral("25.0%"));
    EXPECT_EQ(GuessText(legend[0].colour), QStringLiteral("(guessed from its name)"));
    EXPECT_EQ(GuessText(legend[1].colour), QString());
    EXPECT_EQ(GuessText(legend[2].colour), QStringLiteral("(no colour known)"));
    EXPECT_FALSE(legend[3].warp);
    EXPECT_EQ(legend[3].colourName, QStringLiteral("Natural"));
    EXPECT_EQ(ShareText(legend[3].share), QStringLiteral("25.0%"));
    EXPECT_EQ(legend[4].entry, 3);
    EXPECT_EQ(ShareText(legend[4].share), QStringLiteral("75.0%"));
}

} // namespace
