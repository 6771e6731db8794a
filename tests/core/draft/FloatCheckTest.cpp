// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/FloatCheck.h"
#include "draft/DraftEditing.h"

#include <gtest/gtest.h>

#include <string>

using namespace carvolin;

namespace {

// A cloth drawn as the weaver sees it from the top, a row per pick and a
// column per end, 'X' where the warp shows. Each end goes on a shaft of its
// own, so each row is the pick's lift; a sinking shed lowers the rest.
Draft FromPicture(const std::vector<std::string>& rows, bool rising)
{
    Draft d;
    const int ends = static_cast<int>(rows.front().size());
    d.shafts = ends;
    d.liftplan = true;
    d.risingShed = rising;
    for (int e = 0; e < ends; ++e)
        d.threading.push_back(uint64_t{1} << e);
    for (const std::string& row : rows) {
        uint64_t up = 0;
        for (int e = 0; e < ends; ++e)
            if (row[static_cast<size_t>(e)] == 'X')
                up |= uint64_t{1} << e;
        d.lifts.push_back(rising ? up : ~up & ((uint64_t{1} << ends) - 1));
    }
    d.palette = {QColor(Qt::white), QColor(Qt::black)};
    d.warpColours.assign(d.threading.size(), 0);
    d.weftColours.assign(d.lifts.size(), 1);
    d.warpYarns.assign(d.threading.size(), -1);
    d.weftYarns.assign(d.lifts.size(), -1);
    return d;
}

// End 1 floats three picks over the edge of the repeat (picks 6, 1, 2),
// end 2 three picks in the middle, pick 4 three ends over the edge (ends 3,
// 4, 1); worked out on squared paper.
const std::vector<std::string> EdgeCloth = {
    "X.X.", //
    "X.X.", //
    ".X.X", //
    ".X..", //
    ".X.X", //
    "X.X.", //
};

const std::vector<QString> EdgeFloatsOverTwo = {
    QStringLiteral("Warp float of 3 ends over picks 3–5 at end 1 on the back"),
    QStringLiteral("Warp float of 3 ends over picks 6–2 at end 1"),
    QStringLiteral("Warp float of 3 ends over picks 3–5 at end 2"),
    QStringLiteral("Warp float of 3 ends over picks 6–2 at end 2 on the back"),
    QStringLiteral("Warp float of 3 ends over picks 3–5 at end 3 on the back"),
    QStringLiteral("Warp float of 3 ends over picks 6–2 at end 3"),
    QStringLiteral("Warp float of 3 ends over picks 6–2 at end 4 on the back"),
    QStringLiteral("Weft float of 3 picks over ends 3–1 at pick 4"),
};

std::vector<QString> Texts(const DraftFloats& f)
{
    std::vector<QString> out;
    for (const DraftFloat& x : f.LongFloats(100))
        out.push_back(FloatText(x, f.Ends(), f.Picks()));
    return out;
}

enum class Loom { RisingLiftplan, SinkingLiftplan, RisingTreadles, SinkingTreadles };

class EdgeFloats : public ::testing::TestWithParam<Loom> {};

TEST_P(EdgeFloats, AreFoundAcrossTheRepeatOnEveryLoom)
{
    const Loom loom = GetParam();
    const bool rising = loom == Loom::RisingLiftplan || loom == Loom::RisingTreadles;
    Draft d = FromPicture(EdgeCloth, rising);
    if (loom == Loom::RisingTreadles || loom == Loom::SinkingTreadles) {
        ASSERT_FALSE(ToTieUp(d).has_value());
    }

    const DraftFloats f(d, 2, 2);
    EXPECT_EQ(f.LongestWarp().length, 3);
    EXPECT_EQ(f.LongestWeft().length, 3);
    EXPECT_EQ(f.LongestWeft().thread, 3);
    EXPECT_EQ(f.LongestWeft().first, 2);
    EXPECT_EQ(Texts(f), EdgeFloatsOverTwo);
    EXPECT_EQ(f.LongFloatCount(), 8);

    // the cells of the marked floats, and two cells that lie on none
    EXPECT_TRUE(f.Marked(0, 5));  // end 1, pick 6: the float over the edge
    EXPECT_TRUE(f.Marked(0, 1));  // and where it ends in the next repeat
    EXPECT_TRUE(f.Marked(0, 3));  // pick 4 over ends 3, 4, 1
    EXPECT_TRUE(f.Marked(3, 0));  // end 4 under picks 6 to 2
    EXPECT_FALSE(f.Marked(3, 2)); // end 4, pick 3: tied on both sides
    EXPECT_FALSE(f.Marked(3, 4)); // end 4, pick 5 likewise
    EXPECT_TRUE(f.Marked(1, 2));  // end 2 over picks 3 to 5

    const DraftFloats none(d, 3, 3);
    EXPECT_EQ(none.LongFloatCount(), 0);
    EXPECT_TRUE(Texts(none).empty());
    EXPECT_EQ(none.LongestWarp().length, 3);
}

INSTANTIATE_TEST_SUITE_P(Looms, EdgeFloats,
                         ::testing::Values(Loom::RisingLiftplan, Loom::SinkingLiftplan, Loom::RisingTreadles,
                                           Loom::SinkingTreadles));

TEST(FloatCheck, AnUnthreadedEndFloatsUnderTheWholeRepeat)
{
    Draft d = FromPicture({"X.X.", ".X.X", "X.X.", ".X.X"}, true);
    d.threading[2] = 0; // plain weave with end 3 left out of the heddles
    const DraftFloats f(d, 3, 3);
    EXPECT_EQ(f.LongestWarp().length, 4);
    EXPECT_EQ(f.LongestWarp().thread, 2);
    EXPECT_TRUE(f.LongestWarp().back);
    EXPECT_EQ(Texts(f), std::vector<QString>{
                            QStringLiteral("Warp float of 4 ends over picks 1–4 at end 3 on the back")});
    // on picks 1 and 3 the weft floats over ends 2 to 4, not over the limit
    EXPECT_FALSE(f.LongestWeft().back);
    EXPECT_EQ(f.LongestWeft().length, 3);
}

TEST(FloatCheck, PlainWeaveHasNoFloatLongerThanOne)
{
    Draft d = StartDraft(10000, 100, 2, 2, true);
    const DraftFloats f(d, 1, 1);
    EXPECT_EQ(f.LongestWarp().length, 1);
    EXPECT_EQ(f.LongestWeft().length, 1);
    EXPECT_EQ(f.LongFloatCount(), 0);
}

TEST(FloatCheck, TwillFloatsOnSixtyFourShaftsRunTheLengthOfTheLift)
{
    // pick p lifts 8 shafts from shaft p + 1: every end is up for 8 picks
    // and down for 56, the weft over 56 ends and under 8, wherever the
    // repeat's edges fall
    Draft d = StartDraft(64 * 3, 64 * 2, 64, 64, true);
    for (int t = 0; t < 64; ++t) {
        uint64_t lift = 0;
        for (int k = 0; k < 8; ++k)
            lift |= uint64_t{1} << ((t + k) % 64);
        d.tieUp[static_cast<size_t>(t)] = lift;
    }
    const DraftFloats f(d, 56, 56);
    EXPECT_EQ(f.LongestWarp().length, 56);
    EXPECT_TRUE(f.LongestWarp().back);
    EXPECT_EQ(f.LongestWeft().length, 56);
    EXPECT_FALSE(f.LongestWeft().back);
    EXPECT_EQ(f.LongFloatCount(), 0);
    const DraftFloats over(d, 55, 55);
    EXPECT_EQ(over.LongFloatCount(), 64 * 3 * 2 + 64 * 2 * 3);
}

TEST(FloatCheck, LengthsAtTheSett)
{
    const DraftFloat warp{true, false, 43, 11, 9};
    EXPECT_EQ(FloatText(warp, 100, 100), QStringLiteral("Warp float of 9 ends over picks 12–20 at end 44"));
    EXPECT_DOUBLE_EQ(FloatInches(warp, 24, 12), 0.75);
    const DraftFloat weft{false, false, 4, 2, 6};
    EXPECT_DOUBLE_EQ(FloatInches(weft, 24, 12), 0.25);
    EXPECT_DOUBLE_EQ(FloatInches(weft, 0, 12), 0);
    EXPECT_EQ(ThreadsWithin(0.25, 20), 5);
    EXPECT_EQ(ThreadsWithin(0.3, 10), 3); // 2.9999999 in binary
    EXPECT_EQ(ThreadsWithin(0.25, 0), 0);
}

} // namespace
