// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/DraftEditing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace carvolin;

namespace {

// A draft as it is written on paper: the shaft of each end and the treadle
// of each pick as a digit ('0' for none), and each thread's yarn as a letter
// ('A' the draft's first yarn, '-' none). Four shafts, four treadles, the
// plain tie-up unless a case says otherwise.
struct Paper {
    // One character for each end, so it must be as long as warpYarns; FromPaper appends what it
    // reads and pads nothing. The same holds for treadling and weftYarns.
    std::string threading;
    std::string warpYarns;
    std::string treadling;
    std::string weftYarns;
};

// Letters carry on after 9, so 'a' is 10 and 'c' is 12. The character is not checked: anything but
// a digit or a lower-case letter gives a meaningless number.
int Digit(char c)
{
    return c >= 'a' ? c - 'a' + 10 : c - '0';
}

// The inverse of Digit, good for 0 to 35; 12 gives 'c', and past 35 the result runs beyond 'z'.
char DigitOf(int n)
{
    return n >= 10 ? static_cast<char>('a' + n - 10) : static_cast<char>('0' + n);
}

// Shafts and treadles count from 1 but bits from 0, so shaft 3 is 0b100 and shaft 64 the top bit.
// Zero is handled apart because it means no shaft, and a shift by -1 would be undefined; n must
// not exceed 64.
uint64_t BitOf(int n)
{
    return n == 0 ? 0 : uint64_t{1} << (n - 1);
}

// Fills the fields directly instead of calling the editing commands, so the starting draft does
// not depend on the code under test.
Draft FromPaper(const Paper& p, int shafts = 4, int treadles = 4)
{
    Draft d;
    d.shafts = shafts;
    d.treadles = treadles;
    // One colour for each of the four yarns in the same order, which lets a letter give both the
    // yarn index and the colour index.
    d.palette = {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)};
    for (char y : std::string("ABCD")) {
        DraftYarn yarn;
        yarn.name = QString(QChar(y));
        yarn.colour = d.palette[static_cast<size_t>(y - 'A')];
        d.yarns.push_back(yarn);
    }
    // Treadle t is tied to shaft t alone, starting over when there are more treadles than shafts:
    // on 4 shafts treadle 5 would get (5 - 1) % 4 + 1 = 1.
    for (int t = 1; t <= treadles; ++t)
        d.tieUp.push_back(BitOf((t - 1) % shafts + 1));
    for (char c : p.threading)
        d.threading.push_back(BitOf(Digit(c)));
    for (char c : p.treadling)
        d.treadling.push_back(BitOf(Digit(c)));
    // A thread without yarn gets -1 as its yarn but 0 as its colour, so its colour index still
    // points into the palette. Yarns expects the same pair when it reads a draft back.
    auto yarns = [](const std::string& s, std::vector<int>& yarn, std::vector<int>& colour) {
        for (char c : s) {
            yarn.push_back(c == '-' ? -1 : c - 'A');
            colour.push_back(c == '-' ? 0 : c - 'A');
        }
    };
    yarns(p.warpYarns, d.warpYarns, d.warpColours);
    yarns(p.weftYarns, d.weftYarns, d.weftColours);
    return d;
}

// Reads each mask back as one digit, taken from its lowest set bit: 0b0100 has two trailing zeros
// and gives '3'. A mask with several bits shows just the lowest, so tests that set more than one
// compare the masks themselves.
std::string Pattern(const std::vector<uint64_t>& v)
{
    std::string s;
    for (uint64_t b : v)
        s += b == 0 ? '0' : DigitOf(std::countr_zero(b) + 1);
    return s;
}

// Besides writing the letters it checks the colour index of each thread, so every command case
// that reaches ToPaper tests colours as well without listing them.
std::string Yarns(const std::vector<int>& yarns, const std::vector<int>& colours)
{
    std::string s;
    for (size_t i = 0; i < yarns.size(); ++i) {
        s += yarns[i] < 0 ? '-' : static_cast<char>('A' + yarns[i]);
        // a thread's colour moves with its yarn
        EXPECT_EQ(colours.at(i), yarns[i] < 0 ? 0 : yarns[i]) << "thread " << i;
    }
    return s;
}

// Tie-up, lifts and palette are not carried over, so a comparison on paper says nothing about
// them.
Paper ToPaper(const Draft& d)
{
    return {Pattern(d.threading), Yarns(d.warpYarns, d.warpColours), Pattern(d.treadling),
            Yarns(d.weftYarns, d.weftColours)};
}

struct CommandCase {
    const char* name;
    Paper before;
    // Edits the draft in place; an empty result means it was carried out, otherwise it holds the
    // reason for the refusal.
    std::function<DraftRefusal(Draft&)> command;
    Paper after; // empty threading: the command is refused and the draft kept
};

class DraftCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(DraftCommand, GivesTheDraftWorkedByHand)
{
    const CommandCase& c = GetParam();
    Draft d = FromPaper(c.before);
    // The command works on d itself, so the copy is needed to show that a refusal left no
    // half-made edit.
    const Draft original = d;
    const DraftRefusal refusal = c.command(d);
    if (c.after.threading.empty()) {
        EXPECT_TRUE(refusal.has_value());
        EXPECT_EQ(d, original) << "a refused command changes nothing";
        return;
    }
    ASSERT_FALSE(refusal.has_value()) << refusal->toStdString();
    const Paper got = ToPaper(d);
    EXPECT_EQ(got.threading, c.after.threading);
    EXPECT_EQ(got.warpYarns, c.after.warpYarns);
    EXPECT_EQ(got.treadling, c.after.treadling);
    EXPECT_EQ(got.weftYarns, c.after.weftYarns);
}

// Each end and pick has its own number and letter, so any thread that is moved, lost or doubled
// can be told from its neighbours in the result.
const Paper Base{"1234", "ABCD", "1234", "ABCD"};
constexpr auto Ends = DraftSide::Ends;
constexpr auto Picks = DraftSide::Picks;

// Threads are given by first index, from 0, and count. An inserted thread is on no shaft or
// treadle and takes the yarn of the thread it pushes on, or of the last one when added at the end:
// one end put in at 2 turns ABCD into ABCCD. Inserting at 4 of 4 is allowed, at 5 refused. A
// mirror adds the run backwards without its two outer threads, so 1234 gains 32, and a run of two
// is refused because nothing would be added.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, DraftCommand,
    ::testing::Values(
        CommandCase{"InsertEndsAtFirst",
                    Base,
                    [](Draft& d) { return InsertThreads(d, Ends, 0, 2); },
                    {"001234", "AAABCD", "1234", "ABCD"}},
        CommandCase{"InsertEndsInside",
                    Base,
                    [](Draft& d) { return InsertThreads(d, Ends, 2, 1); },
                    {"12034", "ABCCD", "1234", "ABCD"}},
        CommandCase{"InsertEndsPastLast",
                    Base,
                    [](Draft& d) { return InsertThreads(d, Ends, 4, 1); },
                    {"12340", "ABCDD", "1234", "ABCD"}},
        CommandCase{"InsertEndsBeyondTheEdgeRefused",
                    Base,
                    [](Draft& d) { return InsertThreads(d, Ends, 5, 1); },
                    {}},
        CommandCase{"InsertPicksAtFirst",
                    Base,
                    [](Draft& d) { return InsertThreads(d, Picks, 0, 1); },
                    {"1234", "ABCD", "01234", "AABCD"}},
        CommandCase{"DeleteFirstEnd",
                    Base,
                    [](Draft& d) { return DeleteThreads(d, Ends, 0, 1); },
                    {"234", "BCD", "1234", "ABCD"}},
        CommandCase{"DeletePastTheLastStopsThere",
                    Base,
                    [](Draft& d) { return DeleteThreads(d, Ends, 3, 5); },
                    {"123", "ABC", "1234", "ABCD"}},
        CommandCase{"DeleteLastPick",
                    Base,
                    [](Draft& d) { return DeleteThreads(d, Picks, 3, 1); },
                    {"1234", "ABCD", "123", "ABC"}},
        CommandCase{"DeleteEveryEndRefused", Base, [](Draft& d) { return DeleteThreads(d, Ends, 0, 4); }, {}},
        CommandCase{"RepeatRunThreeTimes",
                    Base,
                    [](Draft& d) { return RepeatRun(d, Ends, 0, 2, 3); },
                    {"12121234", "ABABABCD", "1234", "ABCD"}},
        CommandCase{"RepeatLastPicksTwice",
                    Base,
                    [](Draft& d) { return RepeatRun(d, Picks, 2, 2, 2); },
                    {"1234", "ABCD", "123434", "ABCDCD"}},
        CommandCase{
            "RepeatRunPastTheEdgeRefused", Base, [](Draft& d) { return RepeatRun(d, Ends, 3, 2, 2); }, {}},
        CommandCase{"ReverseRun",
                    Base,
                    [](Draft& d) { return ReverseRun(d, Ends, 1, 3); },
                    {"1432", "ADCB", "1234", "ABCD"}},
        CommandCase{"ReversePicks",
                    Base,
                    [](Draft& d) { return ReverseRun(d, Picks, 0, 4); },
                    {"1234", "ABCD", "4321", "DCBA"}},
        CommandCase{"MirrorIntoAPoint",
                    Base,
                    [](Draft& d) { return MirrorRun(d, Ends, 0, 4); },
                    {"123432", "ABCDCB", "1234", "ABCD"}},
        CommandCase{"MirrorInsidePushesTheRestOn",
                    Base,
                    [](Draft& d) { return MirrorRun(d, Ends, 1, 3); },
                    {"12343", "ABCDC", "1234", "ABCD"}},
        CommandCase{"MirrorOfTwoRefused", Base, [](Draft& d) { return MirrorRun(d, Ends, 0, 2); }, {}},
        CommandCase{"StraightDraw",
                    {"00000000", "AAAAAAAA", "1", "A"},
                    [](Draft& d) { return DrawFigure(d, Ends, DraftFigure::Straight, 0, 8); },
                    {"12341234", "AAAAAAAA", "1", "A"}},
        CommandCase{"PointDraw",
                    {"00000000", "AAAAAAAA", "1", "A"},
                    [](Draft& d) { return DrawFigure(d, Ends, DraftFigure::Point, 0, 8); },
                    {"12343212", "AAAAAAAA", "1", "A"}},
        CommandCase{"RosepathOverPartOfTheEnds",
                    {"000000000000", "AAAAAAAAAAAA", "1", "A"},
                    [](Draft& d) { return DrawFigure(d, Ends, DraftFigure::Rosepath, 1, 10); },
                    {"012341432120", "AAAAAAAAAAAA", "1", "A"}},
        CommandCase{"PointTreadling",
                    {"1", "A", "000000", "AAAAAA"},
                    [](Draft& d) { return DrawFigure(d, Picks, DraftFigure::Point, 0, 6); },
                    {"1", "A", "123432", "AAAAAA"}},
        CommandCase{"TreadleAsDrawnInAddsPicks",
                    {"12343212", "AABBAABB", "1", "C"},
                    [](Draft& d) { return TreadleAsDrawnIn(d, 0, 8, 0); },
                    {"12343212", "AABBAABB", "12343212", "CCCCCCCC"}},
        CommandCase{"TreadleAsDrawnInFromTheCursor",
                    {"4321", "AAAA", "1111", "ABCD"},
                    [](Draft& d) { return TreadleAsDrawnIn(d, 1, 2, 1); },
                    {"4321", "AAAA", "1321", "ABCD"}},
        CommandCase{"CopyWarpYarnsToWeft",
                    {"1234", "ABBA", "11", "CC"},
                    [](Draft& d) { return CopyWarpYarnsToWeft(d, 0, 4, 0); },
                    {"1234", "ABBA", "1100", "ABBA"}},
        CommandCase{"ThreadAsTreadled",
                    {"1111", "AAAA", "4321", "AAAA"},
                    [](Draft& d) { return ThreadAsTreadled(d, 0, 4, 2); },
                    {"114321", "AAAAAA", "4321", "AAAA"}},
        CommandCase{"PaintFourEnds",
                    {"12341234", "AAAAAAAA", "1", "A"},
                    [](Draft& d) { return PaintYarn(d, Ends, 2, 4, 1, QColor(Qt::green)); },
                    {"12341234", "AABBBBAA", "1", "A"}},
        CommandCase{"PaintWithNoYarnRefused",
                    Base,
                    [](Draft& d) { return PaintYarn(d, Ends, 0, 1, 7, QColor(Qt::red)); },
                    {}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST(DraftCells, AnEndIsOnOneShaftAndAPickOnOneTreadleUnlessSeveralAreAllowed)
{
    Draft d = FromPaper(Base);
    ToggleThreading(d, 0, 3); // moves end 1 from shaft 1 to shaft 3
    EXPECT_EQ(Pattern(d.threading), "3234");
    ToggleThreading(d, 0, 3); // and clearing it leaves it unthreaded
    EXPECT_EQ(Pattern(d.threading), "0234");
    // With false the new treadle replaces the old one, so pick 2 leaves treadle 2; with true,
    // further down, treadle 1 joins treadle 4.
    ToggleTreadling(d, 1, 4, false);
    EXPECT_EQ(d.treadling[1], BitOf(4));
    ToggleTreadling(d, 1, 1, true);
    EXPECT_EQ(d.treadling[1], BitOf(4) | BitOf(1));
    // Here the first number is a treadle counted from 1, unlike the thread indexes above, so the
    // result is in tieUp[1]. Bit 2 was there from the plain tie-up.
    ToggleTieUp(d, 2, 4);
    EXPECT_EQ(d.tieUp[1], BitOf(2) | BitOf(4));
    ToggleThreading(d, 0, 5); // beyond the draft's shafts: nothing
    EXPECT_EQ(d.threading[0], 0u);
}

// A 2/2 twill on four shafts: treadle t lifts shafts t and t + 1.
Draft Twill()
{
    Draft d = FromPaper({"12341234", "AAAAAAAA", "1234", "BBBB"});
    // The last treadle wraps round to shafts 4 and 1, which keeps the twill line unbroken over the
    // repeat.
    d.tieUp = {BitOf(1) | BitOf(2), BitOf(2) | BitOf(3), BitOf(3) | BitOf(4), BitOf(4) | BitOf(1)};
    return d;
}

TEST(DraftConversion, TieUpAndTreadlingBecomeALiftplanAndBackWithTheFewestTreadles)
{
    Draft d = Twill();
    // Covers the awkward picks: repeated treadles, one pick on two treadles at once and one on
    // none.
    d.treadling = {BitOf(1), BitOf(3), BitOf(1), BitOf(1) | BitOf(3), 0, BitOf(3)};
    // The weft lists must grow with the treadling from four picks to six; index 1 is yarn B, as in
    // the rest of the weft.
    d.weftYarns.resize(6, 1);
    d.weftColours.resize(6, 1);
    const Draft before = d;
    ToLiftplan(d);
    ASSERT_TRUE(d.liftplan);
    // Each lift joins the tie-ups of the treadles pressed: the fourth pick has 1 and 3, so 0b0011
    // | 0b1100 = 0b1111.
    EXPECT_EQ(d.lifts, (std::vector<uint64_t>{0b0011, 0b1100, 0b0011, 0b1111, 0, 0b1100}));
    for (int64_t e = 0; e < d.Ends(); ++e)
        for (int64_t p = 0; p < d.Picks(); ++p)
            EXPECT_EQ(WarpUp(d, e, p), WarpUp(before, e, p)) << e << "," << p;

    ASSERT_FALSE(ToTieUp(d).has_value());
    // three distinct lifts (the empty one needs no treadle), in the order they come
    EXPECT_EQ(d.treadles, 3);
    EXPECT_EQ(d.tieUp, (std::vector<uint64_t>{0b0011, 0b1100, 0b1111}));
    // The pick that pressed two treadles now has treadle 3 to itself, and the empty one stays at
    // 0.
    EXPECT_EQ(Pattern(d.treadling), "121302");
    for (int64_t e = 0; e < d.Ends(); ++e)
        for (int64_t p = 0; p < d.Picks(); ++p)
            EXPECT_EQ(WarpUp(d, e, p), WarpUp(before, e, p)) << e << "," << p;
}

TEST(DraftConversion, SixtyFourShaftsTakeSixtyFourTreadlesAndNoMore)
{
    // 130 ends run through the 64 shafts twice and two ends more, so the draw has to wrap from
    // shaft 64 to shaft 1.
    Draft d = StartDraft(130, 64, 64, 64, true);
    ASSERT_FALSE(DrawFigure(d, Ends, DraftFigure::Straight, 0, 130).has_value());
    EXPECT_EQ(d.threading[63], uint64_t{1} << 63);
    EXPECT_EQ(d.threading[64], 1u);
    ToLiftplan(d);
    // Replaces the lift of shaft 64 alone, so there are still exactly 64 distinct lifts: 63 single
    // shafts and this one.
    d.lifts[63] = ~uint64_t{0}; // every shaft at once
    ASSERT_FALSE(ToTieUp(d).has_value());
    EXPECT_EQ(d.treadles, 64);
    EXPECT_EQ(d.tieUp[63], ~uint64_t{0});
    EXPECT_EQ(d.treadling[63], uint64_t{1} << 63);

    ToLiftplan(d);
    // Adds the pick first, so that lifts[64] exists when it is written.
    ASSERT_FALSE(InsertThreads(d, Picks, 64, 1).has_value());
    d.lifts[64] = 0b101; // a 65th distinct lift
    // Copied after the new lift is set, so the comparison covers the liftplan exactly as ToTieUp
    // received it.
    const Draft held = d;
    EXPECT_TRUE(ToTieUp(d).has_value());
    EXPECT_EQ(d, held);
}

TEST(DraftShafts, FewerShaftsOrTreadlesDropTheirCellsAndTheLimitsHold)
{
    Draft d = StartDraft(64, 64, 64, 64, true);
    ASSERT_FALSE(SetShaftCount(d, 63).has_value());
    EXPECT_EQ(d.threading[63], 0u) << "the end on shaft 64 is left unthreaded";
    // Treadle 64 was tied to shaft 64 alone, so it stays in the tie-up with nothing tied to it.
    EXPECT_EQ(d.tieUp[63], 0u);
    EXPECT_EQ(d.threading[62], uint64_t{1} << 62);
    ASSERT_FALSE(SetTreadleCount(d, 2).has_value());
    // The tie-up shrinks to two entries, but the picks remain: those on treadles 3 and up are
    // cleared, and pick 2 keeps its treadle.
    EXPECT_EQ(d.tieUp.size(), 2u);
    EXPECT_EQ(d.treadling[2], 0u);
    EXPECT_EQ(d.treadling[1], 0b10u);
    EXPECT_TRUE(SetShaftCount(d, 65).has_value());
    EXPECT_TRUE(SetShaftCount(d, 0).has_value());
    EXPECT_TRUE(SetTreadleCount(d, 65).has_value());
    // Still the 63 set at the start, so the refused counts of 65 and 0 left the draft alone.
    EXPECT_EQ(d.shafts, 63);
}

TEST(DraftShed, ASinkingShedWeavesTheSameClothOfEveryPickOnATreadle)
{
    for (bool liftplan : {false, true}) {
        Draft d = Twill();
        if (liftplan)
            ToLiftplan(d);
        const Draft rising = d;
        // For the same warp to stay up, the shafts that move must be the other ones: treadle 1,
        // which raised shafts 1 and 2, has to pull down 3 and 4.
        SetRisingShed(d, false);
        EXPECT_FALSE(d.risingShed);
        EXPECT_NE(d, rising);
        for (int64_t e = 0; e < d.Ends(); ++e)
            for (int64_t p = 0; p < d.Picks(); ++p)
                EXPECT_EQ(WarpUp(d, e, p), WarpUp(rising, e, p)) << liftplan << " " << e << "," << p;
        SetRisingShed(d, true);
        // Compares the whole draft, not just the cloth, so switching there and back must restore
        // every cell.
        EXPECT_EQ(d, rising);
    }
}

TEST(DraftStart, AStraightDrawOnAPlainTieUpWeavesATwillLine)
{
    const Draft d = StartDraft(8, 8, 4, 4, true);
    EXPECT_EQ(Pattern(d.threading), "12341234");
    EXPECT_EQ(Pattern(d.treadling), "12341234");
    // pick p lifts shaft p: the warp shows on the diagonal only
    for (int64_t e = 0; e < 8; ++e)
        for (int64_t p = 0; p < 8; ++p)
            EXPECT_EQ(WarpUp(d, e, p), e % 4 == p % 4) << e << "," << p;
    // The shed is the one difference between the two calls, and the cloth must not depend on it.
    const Draft sinking = StartDraft(8, 8, 4, 4, false);
    for (int64_t e = 0; e < 8; ++e)
        for (int64_t p = 0; p < 8; ++p)
            EXPECT_EQ(WarpUp(sinking, e, p), WarpUp(d, e, p));
}

TEST(DraftYarnIndexTest, AYarnIsAddedOnceAndGetsItsOwnColour)
{
    Draft d = FromPaper(Base);
    DraftYarn navy;
    navy.name = QStringLiteral("Navy Cotton");
    navy.yarnId = 12;
    // The paper draft already has yarns 0 to 3, so a new one is appended at 4. Looking it up again
    // must find it there and not add a second copy.
    const int i = DraftYarnIndex(d, navy);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(DraftYarnIndex(d, navy), 4);
    ASSERT_FALSE(PaintYarn(d, Ends, 0, 1, i, QColor(0, 0, 128)).has_value());
    EXPECT_EQ(d.palette.at(static_cast<size_t>(d.warpColours[0])), QColor(0, 0, 128));
    // The four paper colours plus the new one; the painted end refers to it by index, which is why
    // the line above goes through warpColours.
    EXPECT_EQ(d.palette.size(), 5u);
    // The yarn's own colour was not set above, so this blue can have come in only through
    // PaintYarn.
    EXPECT_EQ(DraftYarnColour(d, i), QColor(0, 0, 128));
    EXPECT_EQ(DraftYarnColour(d, 1), QColor(Qt::green));
    // An index past the last yarn gives an invalid colour instead of reading outside the list.
    EXPECT_FALSE(DraftYarnColour(d, 9).isValid());
}

} // namespace
