// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ClothThreads.h"
#include "design/FabricDesign.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

void Warp(FabricDesign& d, int16_t repeatEnds, int16_t shots)
{
    ++d.WarpYarnCount;
    d.Warp(d.WarpYarnCount).RepeatEnds = repeatEnds;
    d.Warp(d.WarpYarnCount).Shots = shots;
}

void Weft(FabricDesign& d, int16_t shots)
{
    ++d.WeftYarnCount;
    d.Weft(d.WeftYarnCount).Shots = shots;
}

TEST(ClothThreads, WarpIsTheRepeatLaidOverAndOverWithExtraEndsSplitBetweenTheEdges)
{
    FabricDesign d;
    d.WarpRepeats = 3;
    Warp(d, 0, 3);  // 1: extra, one left and two right
    Warp(d, 2, 6);  // 2: in the repeat
    Warp(d, 0, 2);  // 3: extra, one each side
    Warp(d, 0, 0);  // 4: no ends at all
    Warp(d, 1, 3);  // 5: in the repeat
    Warp(d, 0, -4); // 6: a negative count takes no ends

    const ClothThreads threads(d);
    const std::vector<int> expected{1, 3, 2, 2, 5, 2, 2, 5, 2, 2, 5, 3, 1, 1};
    EXPECT_EQ(threads.WarpOrder(), expected);
    EXPECT_EQ(threads.WarpEnds(), 14);
    EXPECT_EQ(threads.RepeatEnds(), 3);
    for (size_t end = 0; end < expected.size(); ++end)
        EXPECT_EQ(threads.WarpEntryOfEnd(static_cast<int64_t>(end)), expected[end]) << "end " << end;
}

TEST(ClothThreads, WeftRepeatIsEachEntryWithItsShotsAndRepeatsBeyondIt)
{
    FabricDesign d;
    Weft(d, 2);
    Weft(d, 0);
    Weft(d, 3);
    const ClothThreads threads(d);
    EXPECT_EQ(threads.WeftRepeat(), (std::vector<int>{1, 1, 3, 3, 3}));
    EXPECT_EQ(threads.WeftEntryOfPick(5), 1);
    EXPECT_EQ(threads.WeftEntryOfPick(7), 3);
    EXPECT_EQ(threads.WeftEntryOfPick(1004), 3);
}

TEST(ClothThreads, EmptySidesAreReported)
{
    FabricDesign d;
    d.WarpRepeats = 4;
    Weft(d, 0);
    EXPECT_TRUE(ClothThreads(d).WarpEmpty());
    EXPECT_TRUE(ClothThreads(d).WeftEmpty());
    Warp(d, 0, 1); // one extra end alone is a warp: it goes to the right
    EXPECT_FALSE(ClothThreads(d).WarpEmpty());
    EXPECT_EQ(ClothThreads(d).WarpOrder(), std::vector<int>{1});
}

TEST(ClothThreads, RepeatWithoutRepeatCountIsShownOnce)
{
    FabricDesign d;
    Warp(d, 2, 0);
    EXPECT_EQ(ClothThreads(d).WarpOrder(), (std::vector<int>{1, 1}));
}

TEST(ClothThreads, WidestWarpIsAnsweredWithoutListingItsEnds)
{
    FabricDesign d;
    d.WarpRepeats = 32767;
    for (int i = 0; i < MaxYarns; ++i)
        Warp(d, 32767, 32767);
    const ClothThreads threads(d);
    const int64_t repeat = 30LL * 32767;
    EXPECT_EQ(threads.WarpEnds(), repeat * 32767);
    EXPECT_EQ(threads.WarpEntryOfEnd(threads.WarpEnds() - 1), 30);
    EXPECT_EQ(threads.WarpEntryOfEnd(repeat * 1000 + 32767), 2);
    EXPECT_EQ(threads.WarpEntryOfEnd(repeat * 1000 + 32766), 1);
}

struct WeaveCase {
    const char* id;
    Weave weave;
    const char* name;
    int shafts;
    // one weave repeat, a row per pick from pick 0, '1' where the warp is up
    std::vector<const char*> rows;
};

void PrintTo(const WeaveCase& c, std::ostream* os)
{
    *os << c.id;
}

class WeaveTest : public ::testing::TestWithParam<WeaveCase> {};

TEST_P(WeaveTest, InterlacesAsItsDraftSays)
{
    const WeaveCase& c = GetParam();
    EXPECT_EQ(WeaveName(c.weave).toStdString(), c.name);
    EXPECT_EQ(WeaveFromName(WeaveName(c.weave)), c.weave);
    EXPECT_EQ(WeaveShafts(c.weave), c.shafts);
    const auto size = static_cast<int64_t>(c.rows.size());
    // twice round the repeat, and from far along the cloth, gives the same rows
    for (int64_t offset : {int64_t{0}, size, size * 1000})
        for (int64_t pick = 0; pick < size; ++pick)
            for (int64_t end = 0; end < size; ++end)
                EXPECT_EQ(WarpUp(c.weave, end + offset, pick + offset),
                          c.rows[static_cast<size_t>(pick)][end] == '1')
                    << "end " << end + offset << " pick " << pick + offset;
    for (int64_t end = 0; end < size * 2; ++end) {
        EXPECT_GE(ThreadingShaft(c.weave, end), 1);
        EXPECT_LE(ThreadingShaft(c.weave, end), c.shafts);
        EXPECT_GE(TreadlingTreadle(c.weave, end), 1);
        EXPECT_LE(TreadlingTreadle(c.weave, end), WeaveTreadles(c.weave));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weaves, WeaveTest,
    ::testing::Values(WeaveCase{"Plain", Weave::Plain, "Plain Weave", 2, {"10", "01"}},
                      WeaveCase{"Twill22", Weave::Twill22, "2/2 Twill", 4, {"1100", "0110", "0011", "1001"}},
                      WeaveCase{"Twill31", Weave::Twill31, "3/1 Twill", 4, {"1110", "0111", "1011", "1101"}},
                      WeaveCase{
                          "Basket22", Weave::Basket22, "2/2 Basket", 2, {"1100", "1100", "0011", "0011"}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(Weave, UnknownNameIsPlainWeave)
{
    EXPECT_EQ(WeaveFromName(QStringLiteral("Satin")), Weave::Plain);
}

} // namespace
