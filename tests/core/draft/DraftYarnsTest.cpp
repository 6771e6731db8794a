// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/DraftYarns.h"
#include "draft/WifReader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace carvolin;
using carvolin::test::ReadBytes;

namespace {

struct RepeatCase {
    std::vector<int> sequence;
    int64_t repeat;
};

class Repeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeat, IsTheShortestRunLaidAtLeastTwice)
{
    EXPECT_EQ(RepeatLength(GetParam().sequence), GetParam().repeat);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Repeat,
    ::testing::Values(RepeatCase{{}, 0}, RepeatCase{{7}, 1}, RepeatCase{{1, 1, 1, 1}, 1},
                      RepeatCase{{1, 2, 3, 4, 1, 2, 3, 4}, 4},
                      // a point threading with its closing end: the last time is cut short
                      RepeatCase{{1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1}, 6},
                      // laid less than twice: no repeat, the whole is one
                      RepeatCase{{1, 2, 3, 1, 2}, 5}, RepeatCase{{1, 2, 3, 4}, 4},
                      // the same start is not enough: it must hold to the end
                      RepeatCase{{1, 2, 1, 2, 1, 3}, 6}));

Draft Read(const QByteArray& bytes)
{
    const WifReadResult read = ReadWif(bytes);
    EXPECT_TRUE(read.draft) << read.problem.Message().toStdString();
    return read.draft.value_or(Draft{});
}

TEST(DraftConstruction, PointTwillIsTwoRepeatsAndAClosingEnd)
{
    const DraftConstruction c =
        ConstructionOf(Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/point-twill.wif"))));
    EXPECT_EQ(c.warpRepeatEnds, 6);
    EXPECT_EQ(c.warpRepeats, 2);
    ASSERT_EQ(c.warp.yarns.size(), 1u);
    EXPECT_EQ(c.warp.yarns[0].name, QStringLiteral("Navy 8/2 Cotton"));
    EXPECT_EQ(c.warp.yarns[0].threads, 13);
    EXPECT_EQ(c.repeatEnds, std::vector<int64_t>{6});
    EXPECT_EQ(c.extraEnds, std::vector<int64_t>{1});
    EXPECT_EQ(c.weftRepeatPicks, 1);
    EXPECT_EQ(c.repeatPicks, std::vector<int64_t>{1});
}

TEST(DraftConstruction, ColourStripesSplitTheWarpByColourWhereNoYarnIsNamed)
{
    // straight draw on 4 shafts, stripes of 4 red and 2 blue ends: the
    // threading repeats every 4, the colours every 6, so the pattern every 12
    QByteArray wif = "[WIF]\n[WEAVING]\nShafts=4\nTreadles=1\n[TIEUP]\n1=1\n[TREADLING]\n1=1\n2=1\n"
                     "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n[WARP]\nThreads=26\n[THREADING]\n";
    for (int end = 1; end <= 26; ++end)
        wif += QByteArray::number(end) + '=' + QByteArray::number((end - 1) % 4 + 1) + '\n';
    wif += "[WARP COLORS]\n";
    for (int end = 1; end <= 26; ++end)
        wif += QByteArray::number(end) + '=' + ((end - 1) % 6 < 4 ? "1" : "2") + '\n';
    const DraftConstruction c = ConstructionOf(Read(wif));
    EXPECT_EQ(c.warpRepeatEnds, 12);
    EXPECT_EQ(c.warpRepeats, 2);
    ASSERT_EQ(c.warp.yarns.size(), 2u);
    EXPECT_TRUE(c.warp.yarns[0].name.isEmpty());
    EXPECT_EQ(DraftYarnLabel(c.warp.yarns[1]), QStringLiteral("Warp colour 2 (#0000FF)"));
    EXPECT_EQ(c.repeatEnds, (std::vector<int64_t>{8, 4}));
    EXPECT_EQ(c.extraEnds, (std::vector<int64_t>{2, 0}));
    // the ends add up to the draft's
    EXPECT_EQ(c.warpRepeatEnds * c.warpRepeats + c.extraEnds[0] + c.extraEnds[1], 26);
    EXPECT_EQ(c.warp.yarns[0].threads + c.warp.yarns[1].threads, 26);
}

struct GuessCase {
    const char* name;
    QString yarnName;
    QColor colour;
    int16_t yarnId;
    int expected;
};

class Guess : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guess, ByNumberThenNameThenNearestColour)
{
    const std::vector<BankYarn> bank{
        {1, QStringLiteral("Navy 8/2 Cotton"), QStringLiteral("Navy"), QColor(0, 0, 128), QString()},
        {2, QStringLiteral("Natural Linen"), QStringLiteral("Natural"), QColor(0xE8, 0xDC, 0xC4), QString()},
        {3, QStringLiteral("Tomato Wool"), QString(), QColor(0xFF, 0x63, 0x47), QString()},
        {4, QStringLiteral("Mystery"), QString(), QColor(), QString()},
        {5, QStringLiteral("Navy 8/2 Cotton"), QStringLiteral("Navy"), QColor(0, 0, 128), QString()},
        // the fibre in front of the bank's own description, as the design takes it
        {6, QStringLiteral("Cotton 5/2 Perle"), QStringLiteral("Brick Red"), QColor(0xA3, 0x3A, 0x2A),
         QStringLiteral("5/2 Perle")},
        {7, QStringLiteral("Carpet Warp"), QStringLiteral("Black"), QColor(Qt::black), QString()},
    };
    DraftSideYarn y;
    y.name = GetParam().yarnName;
    y.colour = GetParam().colour;
    y.yarnId = GetParam().yarnId;
    EXPECT_EQ(GuessBankYarn(y, bank), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, Guess,
    ::testing::Values(GuessCase{"SameName", QStringLiteral("navy  8/2 cotton"), QColor(Qt::red), 0, 0},
                      GuessCase{"OwnNumber", QStringLiteral("Navy 8/2 Cotton"), QColor(Qt::red), 5, 4},
                      GuessCase{"NearestColour", QString(), QColor(250, 90, 70), 0, 2},
                      GuessCase{"NearestPale", QStringLiteral("Unknown Yarn"), QColor(240, 230, 200), 0, 1},
                      GuessCase{"DarkBlue", QString(), QColor(10, 10, 90), 0, 0},
                      GuessCase{"OwnDescription", QStringLiteral("5/2  perle"), QColor(Qt::blue), 0, 5},
                      GuessCase{"WithItsFibre", QStringLiteral("cotton 5/2 Perle"), QColor(Qt::blue), 0, 5},
                      // by the eye a strong red is nearer a brick red than a tomato or black
                      GuessCase{"StrongRed", QString(), QColor(160, 30, 30), 0, 5},
                      GuessCase{"NearBlack", QString(), QColor(30, 25, 25), 0, 6}),
    [](const ::testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.name); });

struct WordsCase {
    const char* name;
    QString yarnName;
    QColor colour;
    int expected;
};

class GuessByWords : public ::testing::TestWithParam<WordsCase> {};

// The bank lists the longer names first, so a guess that takes the first
// yarn holding the words picks the wrong one.
TEST_P(GuessByWords, EveryWordOfTheNameInAnyOrder)
{
    const std::vector<BankYarn> bank{
        {1, QStringLiteral("Cotton 8/2 Unmercerized Heather"), QStringLiteral("Heather"),
         QColor(0x9E, 0x8C, 0xA8), QStringLiteral("8/2 Unmercerized Heather")},
        {2, QStringLiteral("Cotton 8/2 Unmercerized"), QStringLiteral("Red"), QColor(Qt::red),
         QStringLiteral("8/2 Unmercerized")},
        {3, QStringLiteral("Cotton 8/2 Unmercerized"), QStringLiteral("Navy"), QColor(0, 0, 128),
         QStringLiteral("8/2 Unmercerized")},
        {4, QStringLiteral("5/2 Perle Cotton Navy"), QStringLiteral("Navy"), QColor(0, 0, 128), QString()},
        {5, QStringLiteral("5/2 Perle"), QStringLiteral("Gold"), QColor(0xD4, 0xA0, 0x17), QString()},
        {6, QStringLiteral("Wool 2/8 Worsted"), QStringLiteral("Black"), QColor(Qt::black),
         QStringLiteral("2/8 Worsted")},
    };
    DraftSideYarn y;
    y.name = GetParam().yarnName;
    y.colour = GetParam().colour;
    EXPECT_EQ(GuessBankYarn(y, bank), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, GuessByWords,
    ::testing::Values(
        // fewest other words, then the nearer of two colours
        WordsCase{"CountThenFibre", QStringLiteral("8/2 Cotton"), QColor(0, 0, 140), 2},
        WordsCase{"NearerColourAmongEqual", QStringLiteral("8/2 Cotton"), QColor(230, 20, 20), 1},
        WordsCase{"CaseFolded", QStringLiteral("UNMERCERIZED cotton 8/2"), QColor(0, 0, 140), 2},
        WordsCase{"UnknownColourStillByWords", QStringLiteral("8/2 Cotton"), QColor(), 1},
        // a name the bank holds exactly wins over one holding more words
        WordsCase{"ExactWins", QStringLiteral("5/2 Perle"), QColor(0, 0, 128), 4},
        WordsCase{"OneWordMissing", QStringLiteral("8/2 Cotton Mercerized"), QColor(0, 0, 0), 5},
        // the count is one word: 8/2 is not 2/8
        WordsCase{"CountIsOneWord", QStringLiteral("8/2 Worsted"), QColor(0x9E, 0x8C, 0xA8), 0},
        WordsCase{"NoMatchTakesTheColour", QStringLiteral("Tencel 8/2"), QColor(0xD0, 0xA0, 0x20), 4}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

TEST(Guess, AnEmptyBankGuessesNothing)
{
    EXPECT_EQ(GuessBankYarn(DraftSideYarn{}, {}), -1);
}

} // namespace
