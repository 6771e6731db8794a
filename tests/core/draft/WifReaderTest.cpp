// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/WifReader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace carvolin;
using carvolin::test::ReadBytes;

namespace {

QByteArray Fixture(const char* name)
{
    return ReadBytes(QStringLiteral(DRAFT_FIXTURES "/") + QString::fromLatin1(name));
}

Draft MustRead(const QByteArray& bytes)
{
    const WifReadResult read = ReadWif(bytes);
    EXPECT_TRUE(read.draft.has_value()) << read.problem.Message().toStdString();
    return read.draft.value_or(Draft{});
}

// A fixture as the reader should see it: its loom, its size, the colour of
// its first end and first pick, its threads per inch.
struct GoodFile {
    const char* file;
    int shafts;
    int treadles;
    bool rising;
    bool liftplan;
    int64_t ends;
    int64_t picks;
    QRgb firstEnd;
    QRgb firstPick;
    double endsPerInch;
    double picksPerInch;
    size_t yarns;
};

class WifFixture : public ::testing::TestWithParam<GoodFile> {};

TEST_P(WifFixture, ReadsTheLoomTheThreadsAndTheirColours)
{
    const GoodFile& f = GetParam();
    const Draft d = MustRead(Fixture(f.file));
    EXPECT_EQ(d.shafts, f.shafts);
    EXPECT_EQ(d.treadles, f.treadles);
    EXPECT_EQ(d.risingShed, f.rising);
    EXPECT_EQ(d.liftplan, f.liftplan);
    EXPECT_EQ(d.Ends(), f.ends);
    EXPECT_EQ(d.Picks(), f.picks);
    ASSERT_EQ(d.warpColours.size(), static_cast<size_t>(f.ends));
    ASSERT_EQ(d.weftColours.size(), static_cast<size_t>(f.picks));
    EXPECT_EQ(d.palette.at(static_cast<size_t>(d.warpColours[0])).rgb(), f.firstEnd);
    EXPECT_EQ(d.palette.at(static_cast<size_t>(d.weftColours[0])).rgb(), f.firstPick);
    EXPECT_NEAR(d.endsPerInch, f.endsPerInch, 1e-9);
    EXPECT_NEAR(d.picksPerInch, f.picksPerInch, 1e-9);
    EXPECT_EQ(d.yarns.size(), f.yarns);
}

INSTANTIATE_TEST_SUITE_P(HandMade, WifFixture,
                         ::testing::Values(
                             // rising shed, yarn table, spacing in inches
                             GoodFile{"point-twill.wif", 4, 4, true, false, 13, 8, qRgb(20, 40, 120),
                                      qRgb(240, 230, 200), 20, 16, 2},
                             // sinking shed, no colour table: the drafting books' dark warp on a light weft;
                             // no spacing: nothing per inch
                             GoodFile{"sinking.wif", 2, 2, false, false, 4, 2, qRgb(0x20, 0x20, 0x20),
                                      qRgb(0xF0, 0xF0, 0xF0), 0, 0, 0},
                             // liftplan alone, colours 0-999, spacing in centimetres
                             GoodFile{"liftplan-999.wif", 4, 0, true, true, 4, 4, qRgb(255, 0, 0),
                                      qRgb(0, 0, 255), 2.54 / 0.2, 0, 0},
                             // colours 0-65535 given once for each side, spacing in decipoints (1/720 inch)
                             GoodFile{"range-65535.wif", 2, 2, true, false, 2, 2, qRgb(0, 128, 255),
                                      qRgb(255, 255, 255), 20, 0, 0}));

TEST(WifReader, ReadsThreadingTieUpAndTreadlingAsSets)
{
    const Draft d = MustRead(Fixture("point-twill.wif"));
    EXPECT_EQ(d.title, QStringLiteral("Point Twill Scarf"));
    const std::vector<uint64_t> threading{1, 2, 4, 8, 4, 2, 1, 2, 4, 8, 4, 2, 1};
    EXPECT_EQ(d.threading, threading);
    EXPECT_EQ(d.tieUp, (std::vector<uint64_t>{0b0011, 0b0110, 0b1100, 0b1001}));
    EXPECT_EQ(d.treadling, (std::vector<uint64_t>{1, 2, 4, 8, 4, 2, 1, 2}));
}

TEST(WifReader, YarnTableGivesNamesAndYardsAndEveryThreadItsYarn)
{
    const Draft d = MustRead(Fixture("point-twill.wif"));
    ASSERT_EQ(d.yarns.size(), 2u);
    EXPECT_EQ(d.yarns[0].name, QStringLiteral("Navy 8/2 Cotton"));
    EXPECT_EQ(d.yarns[0].yardsPerPound, 3360);
    // a name with no number after it keeps its whole text
    EXPECT_EQ(d.yarns[1].name, QStringLiteral("Natural Linen"));
    EXPECT_EQ(d.yarns[1].yardsPerPound, 0);
    EXPECT_EQ(d.warpYarns, std::vector<int>(13, 0));
    EXPECT_EQ(d.weftYarns, std::vector<int>(8, 1));
}

TEST(WifReader, WithoutYarnSectionsNoThreadHasAYarn)
{
    const Draft d = MustRead(Fixture("liftplan-999.wif"));
    EXPECT_TRUE(d.yarns.empty());
    EXPECT_EQ(d.warpYarns, std::vector<int>(4, -1));
    EXPECT_EQ(d.weftYarns, std::vector<int>(4, -1));
    EXPECT_EQ(d.warpColours, (std::vector<int>{0, 0, 1, 1}));
}

TEST(WifReader, ThreadsCountIsTakenFromTheListsWhenLeftOut)
{
    QByteArray bytes = Fixture("point-twill.wif");
    bytes.replace("Threads=13\n", "");
    EXPECT_EQ(MustRead(bytes).Ends(), 13);
}

TEST(WifReader, ReadsWindowsLineEndsAndCodePage)
{
    QByteArray bytes = Fixture("point-twill.wif");
    bytes.replace("Title=Point Twill Scarf", "Title=Caf\xe9 Twill");
    bytes.replace("\n", "\r\n");
    EXPECT_EQ(MustRead(bytes).title, QStringLiteral("Caf\u00e9 Twill"));
}

// A fault put into an otherwise good file: what is replaced, the line the
// message must name (0 for the file as a whole) and a part of the message.
struct BadFile {
    const char* name;
    const char* from;
    const char* to;
    int line;
    const char* says;
};

class WifRefusal : public ::testing::TestWithParam<BadFile> {};

TEST_P(WifRefusal, RefusesNamingTheLine)
{
    const BadFile& b = GetParam();
    QByteArray bytes = Fixture("point-twill.wif");
    ASSERT_TRUE(bytes.contains(b.from)) << b.from;
    bytes.replace(b.from, b.to);
    const WifReadResult read = ReadWif(bytes);
    ASSERT_FALSE(read.draft.has_value());
    EXPECT_EQ(read.problem.line, b.line) << read.problem.Message().toStdString();
    EXPECT_TRUE(read.problem.text.contains(QString::fromUtf8(b.says)))
        << read.problem.Message().toStdString();
    if (b.line > 0) {
        EXPECT_TRUE(read.problem.Message().startsWith(QStringLiteral("Line %1: ").arg(b.line)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, WifRefusal,
    ::testing::Values(
        BadFile{"NotWif", "[WIF]", "[NOT WIF]", 0, "no [WIF] section"},
        BadFile{"NoShafts", "Shafts=4\n", "", 23, "how many shafts"},
        BadFile{"ShaftPastLoom", "10=4\n", "10=9\n", 66, "End 10 names shaft 9, but the draft has 4 shafts"},
        BadFile{"TieUpPastLoom", "4=4,1\n", "4=4,5\n", 75, "Treadle 4 names shaft 5"},
        BadFile{"TreadlePastLoom", "[TREADLING]\n1=1", "[TREADLING]\n1=5", 78, "Pick 1 names treadle 5"},
        BadFile{"EndPastWarp", "13=1\n", "14=1\n", 69, "End 14 is past the 13"},
        BadFile{"EndTwice", "13=1\n", "12=1\n", 69, "End 12 is given twice"},
        BadFile{"ColourPastTable", "Color=2\n", "Color=3\n", 40, "from 1 to 2"},
        BadFile{"ColourOutsideRange", "2=240,230,200", "2=240,230,300", 50,
                "outside the colour range 0 to 255"},
        BadFile{"ColourNotThree", "2=240,230,200", "2=240,230", 50, "three numbers"},
        BadFile{"YarnPastTable", "Yarn=2\n", "Yarn=3\n", 41, "from 1 to 2"},
        BadFile{"CountTooBig", "Threads=8\n", "Threads=99999999999\n", 37, "from 0 to 100000"},
        BadFile{"CountNotNumber", "Threads=13\n", "Threads=thirteen\n", 30, "\"thirteen\""},
        BadFile{"ShaftNotNumber", "[THREADING]\n1=1", "[THREADING]\n1=one", 57,
                "not a list of shaft numbers"},
        BadFile{"ShedNotTrueFalse", "Rising Shed=true", "Rising Shed=maybe", 26, "true or false"},
        BadFile{"UnknownUnits", "Units=Inches\nSpacing=0.05", "Units=Furlongs\nSpacing=0.05", 31, "Furlongs"},
        BadFile{"NegativeSpacing", "Spacing=0.05", "Spacing=-1", 32, "above 0"},
        // found by fuzzing: a spacing this fine once overflowed the drawdown
        BadFile{"SpacingFinerThanAnyCloth", "Spacing=0.05", "Spacing=0.0000000000000000000000001811562296",
                32, "more than 1000 threads an inch"},
        BadFile{"PaletteNotRgb", "Form=RGB", "Form=HSV", 45, "RGB"},
        BadFile{"RangeUpsideDown", "Range=0,255", "Range=255,0", 46, "two numbers"},
        BadFile{"NoThreading", "[THREADING]", "[THREADINGS]", 0, "no [THREADING]"},
        BadFile{"NoTreadling", "[TREADLING]", "[TREADLINGS]", 0, "neither"},
        BadFile{"LineNotKeyValue", "3=3,4\n", "3 3 4\n", 74, "not a key=value line"},
        BadFile{"SectionUnclosed", "[TIEUP]", "[TIEUP", 71, "closing"},
        BadFile{"TooManyShafts", "Shafts=4", "Shafts=65", 24, "from 1 to 64"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(WifReader, PrivateAndUnknownSectionsArePassedOver)
{
    QByteArray bytes = Fixture("point-twill.wif");
    bytes.append("\n[PRIVATE OTHER PROGRAM]\nanything at all\n[WARP SYMBOLS]\n1=x\n");
    EXPECT_EQ(MustRead(bytes).Ends(), 13);
}

} // namespace
