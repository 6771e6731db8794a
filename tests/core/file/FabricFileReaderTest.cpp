// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/FabricFileReader.h"
#include "design/FabricDesign.h"
#include "file/FabricFileWriter.h"
#include "session/AppState.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace carvolin;
using namespace carvolin::test;

namespace {

const QString kPath = QStringLiteral("/home/weaver/scarf.txt");

QByteArray Lines(std::initializer_list<const char*> lines, const char* end = "\r\n")
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + end;
    return out;
}

FabricReadResult Parse(const QByteArray& bytes, const FabricDesign& current = FabricDesign())
{
    return ParseFabricData(bytes, current, kPath);
}

// Totals are rebuilt by adding singles, so they may differ from a fresh
// double sum by single rounding.
void ExpectTotalsAreTheSums(const FabricDesign& d)
{
    double shots = 0, weftWeight = 0, weftCost = 0, ends = 0, warpWeight = 0, warpCost = 0;
    int repeatEnds = 0;
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        shots += d.Weft(i).Shots;
        weftWeight += d.Weft(i).Weight;
        weftCost += d.Weft(i).Cost;
    }
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        ends += d.Warp(i).Shots;
        warpWeight += d.Warp(i).Weight;
        warpCost += d.Warp(i).Cost;
        repeatEnds += d.Warp(i).RepeatEnds;
    }
    EXPECT_EQ(d.WeftShotsTotal, shots);
    EXPECT_FLOAT_EQ(d.WeftWeightTotal, weftWeight);
    EXPECT_FLOAT_EQ(d.WeftCostTotal, weftCost);
    EXPECT_EQ(d.WarpEndsTotal, ends);
    EXPECT_FLOAT_EQ(d.WarpWeightTotal, warpWeight);
    EXPECT_FLOAT_EQ(d.WarpCostTotal, warpCost);
    EXPECT_EQ(d.RepeatEndsUsed, repeatEnds);
}

FabricDesign SampleDesign()
{
    FabricDesign d;
    d.ReedWidth = 10.25f;
    d.WeftPatternRepeat = 18;
    d.PicksPerInch = 22.5f;
    d.WarpPatternRepeat = 24;
    d.WarpRepeats = 10;
    d.WarpEnds = 244;
    d.WarpLength = 6.5f;
    d.WarpWaste = 27;
    d.WeftYarnCount = 2;
    d.Weft(1) = WeftYarnEntry{7,
                              Text30(QStringLiteral(" Cotton 8/2, Mercerised")),
                              Text30(QStringLiteral("Crème")),
                              3360,
                              Currency::FromTenThousandths(185000),
                              12,
                              1.2345f,
                              12.5f};
    d.Weft(2) = WeftYarnEntry{9,
                              Text30(QStringLiteral("Linen 16/1 Line Spun Wet")),
                              Text30(QStringLiteral("Natural")),
                              4800,
                              Currency::FromTenThousandths(250000),
                              6,
                              0.0421f,
                              0.3337f};
    d.WarpYarnCount = 2;
    d.Warp(1) = WarpYarnEntry{3,
                              Text30(QStringLiteral("Wool, Worsted")),
                              Text30(QStringLiteral("NAVY")),
                              2400,
                              Currency::FromTenThousandths(10000),
                              240,
                              0.9876f,
                              4.0004f,
                              24};
    d.Warp(2) = WarpYarnEntry{4,
                              Text30(QStringLiteral("Silk")),
                              Text30(QStringLiteral("Red")),
                              5000,
                              Currency::FromTenThousandths(30000),
                              4,
                              0.0005f,
                              0.0061f,
                              0};
    d.WeftShotsTotal = 18;
    d.RepeatEndsUsed = 24;
    return d;
}

float ThreeDecimalsRead(float v)
{
    return static_cast<float>(std::round(static_cast<double>(v) * 1000.0) / 1000.0);
}

TEST(FabricFileReaderTest, SaveThenReadGivesTheDesignBackButForLowerCaseAndRounding)
{
    const FabricDesign saved = SampleDesign();
    const FabricReadResult r = Parse(FabricDataBytes(saved, kPath));
    ASSERT_TRUE(r.Ok()) << r.problem->reason.toStdString();
    const FabricDesign& d = r.design;

    EXPECT_EQ(d.ReedWidth, saved.ReedWidth);
    EXPECT_EQ(d.WeftPatternRepeat, saved.WeftPatternRepeat);
    EXPECT_EQ(d.PicksPerInch, saved.PicksPerInch);
    EXPECT_EQ(d.WarpPatternRepeat, saved.WarpPatternRepeat);
    EXPECT_EQ(d.WarpRepeats, saved.WarpRepeats);
    EXPECT_EQ(d.WarpEnds, saved.WarpEnds);
    EXPECT_EQ(d.WarpLength, saved.WarpLength);
    EXPECT_EQ(d.WarpWaste, saved.WarpWaste);
    ASSERT_EQ(d.WeftYarnCount, 2);
    ASSERT_EQ(d.WarpYarnCount, 2);
    for (int i = 1; i <= 2; ++i) {
        const WeftYarnEntry& a = saved.Weft(i);
        const WeftYarnEntry& b = d.Weft(i);
        EXPECT_EQ(b.YarnId, a.YarnId);
        EXPECT_EQ(b.Description.Text(), a.Description.Text().toLower());
        EXPECT_EQ(b.Color.Text(), a.Color.Text().toLower());
        EXPECT_EQ(b.Yield, a.Yield);
        EXPECT_EQ(b.Shots, a.Shots);
        EXPECT_EQ(b.Weight, ThreeDecimalsRead(a.Weight));
        EXPECT_EQ(b.Cost, ThreeDecimalsRead(a.Cost));
        EXPECT_EQ(b.CostPerPound, Currency());
    }
    for (int i = 1; i <= 2; ++i) {
        const WarpYarnEntry& a = saved.Warp(i);
        const WarpYarnEntry& b = d.Warp(i);
        EXPECT_EQ(b.YarnId, a.YarnId);
        EXPECT_EQ(b.Description.Text(), a.Description.Text().toLower());
        EXPECT_EQ(b.Color.Text(), a.Color.Text().toLower());
        EXPECT_EQ(b.Yield, a.Yield);
        EXPECT_EQ(b.RepeatEnds, a.RepeatEnds);
        EXPECT_EQ(b.Shots, a.Shots);
        EXPECT_EQ(b.Weight, ThreeDecimalsRead(a.Weight));
        EXPECT_EQ(b.Cost, ThreeDecimalsRead(a.Cost));
    }
    // a comma is an ordinary character, and leading blanks survive
    EXPECT_EQ(d.Weft(1).Description.Text(), QStringLiteral(" cotton 8/2, mercerised       "));
    EXPECT_EQ(d.Warp(1).Description.Text(), QStringLiteral("wool, worsted                 "));
    EXPECT_EQ(d.Weft(1).Weight, 1.235f);
    EXPECT_EQ(d.Weft(1).Cost, 12.5f);
    ExpectTotalsAreTheSums(d);
    EXPECT_EQ(d.WeftShotsTotal, 18.0f);
    EXPECT_EQ(d.RepeatEndsUsed, 24);
    EXPECT_TRUE(r.headers.ReedWidth && r.headers.PicksPerInch && r.headers.PatternRepeat &&
                r.headers.WarpLength && r.headers.WarpWaste);
}

TEST(FabricFileReaderTest, ReadSaveReadSaveGivesTheSameBytes)
{
    // a file edited by hand: odd case, more decimals than the program writes,
    // a record out of order, LF line ends
    const QByteArray edited =
        Lines({"Reed Width: 12.345678", "Picks Per Inch:18", "Pattern Repeat: 9.5", "Warp Repeat: 1e3",
               "Number Of Warp Repeats: 2.5", "Start Weft: *", "Number Of Weft Yarns: 1", "WEIGHT: 0.12345",
               "Weft #: 1", "Shots: 9", "Yarn ID: 3", "Description:   Tencel, 8/2  ", "COLOR: Sea Green",
               "Yield: 3360.5", "Cost: 1.0005", "Start Warp: *", "Number Of Warp Yarns: 0"},
              "\n");
    const FabricReadResult first = Parse(edited);
    ASSERT_TRUE(first.Ok()) << first.problem->reason.toStdString();
    EXPECT_EQ(first.design.WarpRepeats, 2); // a half goes to the even neighbour
    EXPECT_EQ(first.design.Weft(1).Yield, 3360);
    const QByteArray save1 = FabricDataBytes(first.design, kPath);
    const FabricReadResult second = Parse(save1);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(FabricDataBytes(second.design, kPath), save1);
}

TEST(FabricFileReaderTest, LineEndsOfOtherSystemsReadTheSame)
{
    const QByteArray crlf = FabricDataBytes(SampleDesign(), kPath);
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray cr = crlf;
    cr.replace("\r\n", "\r");
    QByteArray noLastEnd = crlf;
    noLastEnd.chop(2);
    const FabricReadResult expected = Parse(crlf);
    ASSERT_TRUE(expected.Ok());
    for (const QByteArray& bytes : {lf, cr, noLastEnd}) {
        const FabricReadResult r = Parse(bytes);
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(r.design, expected.design);
    }
}

TEST(FabricFileReaderTest, ReadingStartsFromTheDesignAsResetDesignLeavesIt)
{
    FabricDesign current = SampleDesign();
    current.WarpWasteFactor = 1.25f;
    FabricDesign reset = current;
    ResetDesign(reset);

    const FabricReadResult none =
        Parse(Lines({"File Name: C:\\old.txt", "Just a note", "", "reed width: 5"}), current);
    ASSERT_TRUE(none.Ok());
    EXPECT_EQ(none.design, reset);
    EXPECT_EQ(none.design.WarpRepeats, 10);
    EXPECT_EQ(none.design.Weft(1).Yield, 3360);
    EXPECT_FALSE(none.headers.ReedWidth);

    // a record without a yield line keeps the yield ResetDesign kept
    const FabricReadResult partial = Parse(Lines({"Start Weft: *", "Number Of Weft Yarns: 1", "Yarn ID: 5",
                                                  "Shots: 2", "a", "b", "c", "d", "e", "f"}),
                                           current);
    ASSERT_TRUE(partial.Ok());
    EXPECT_EQ(partial.design.Weft(1).Yield, 3360);
    EXPECT_EQ(partial.design.Weft(1).YarnId, 5);
    EXPECT_EQ(partial.design.Weft(1).Description.Text(), QString(30, u' '));
}

TEST(FabricFileReaderTest, HeaderLabelsMatchExactlyAndTheirNumbersAreLenient)
{
    const FabricReadResult r = Parse(
        Lines({"Reed Width:-2.5", "  Picks Per Inch:  24 shots", "Warp Length: 1,200", "Warp Waste: 0 yards",
               "WARP REPEAT: 99", "Pattern Repeat 12", "Number Of Warp Repeats: -3"}));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.design.ReedWidth, -2.5f);
    EXPECT_EQ(r.design.PicksPerInch, 24.0f);
    EXPECT_EQ(r.design.WarpLength, 1.0f);
    EXPECT_EQ(r.design.WarpWaste, 0.0f);
    EXPECT_EQ(r.design.WarpEnds, 0.0f);
    EXPECT_EQ(r.design.WarpPatternRepeat, 0.0f); // wrong case: not a header line
    EXPECT_EQ(r.design.WeftPatternRepeat, 0.0f); // no colon: matches nothing
    EXPECT_EQ(r.design.WarpRepeats, -3);
    EXPECT_TRUE(r.headers.ReedWidth && r.headers.PicksPerInch && r.headers.WarpLength && r.headers.WarpWaste);
    EXPECT_FALSE(r.headers.PatternRepeat);
}

TEST(FabricFileReaderTest, RecordLinesMatchInAnyCaseAndAnyOrder)
{
    const FabricReadResult r = Parse(
        Lines({"Start Warp: *", "Count: 1", "  COST: 2.5 ", "Shots: 40", "Made by hand: yes", "RepeatEnds: 4",
               "Warp Yarn #:  1", "DESCRIPTION: Mohair Loop", "Yield: 900", "Color:", "yarn id: 12"}));
    ASSERT_TRUE(r.Ok());
    ASSERT_EQ(r.design.WarpYarnCount, 1);
    const WarpYarnEntry& e = r.design.Warp(1);
    EXPECT_EQ(e.Cost, 2.5f);
    EXPECT_EQ(e.Shots, 40);
    EXPECT_EQ(e.RepeatEnds, 4);
    EXPECT_EQ(e.Description.Text().trimmed(), QStringLiteral("mohair loop"));
    EXPECT_EQ(e.Yield, 900);
    EXPECT_EQ(e.Color.Text(), QString(30, u' '));
    EXPECT_EQ(e.Weight, 0.0f); // no weight line: the record's 9th line was "yarn id:"
    EXPECT_EQ(e.YarnId, 12);
    ExpectTotalsAreTheSums(r.design);
}

TEST(FabricFileReaderTest, ALabelTwiceInARecordLeavesTotalsThatAgreeWithTheEntry)
{
    const FabricReadResult r =
        Parse(Lines({"Start Weft: *", "Number Of Weft Yarns: 1", "Shots: 4", "Shots: 6", "Weight: 1",
                     "Weight: 0.25", "Cost: 3", "x", "y", "z"}));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.design.Weft(1).Shots, 6);
    EXPECT_EQ(r.design.Weft(1).Weight, 0.25f);
    ExpectTotalsAreTheSums(r.design);
}

TEST(FabricFileReaderTest, AShortWeftSectionTakesTheWarpLinesAsItsLastRecord)
{
    FabricDesign d = SampleDesign();
    d.WeftYarnCount = 2;
    QStringList lines = FabricDataLines(d, kPath);
    // keep the count of 2 but drop the second weft record
    lines.remove(11 + 8, 8);
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";

    const FabricReadResult r = Parse(bytes);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.design.WeftYarnCount, 2);
    EXPECT_EQ(r.design.WarpYarnCount, 0);
    // "Start Warp: *", the count and the first six lines of warp record 1
    const WeftYarnEntry& second = r.design.Weft(2);
    EXPECT_EQ(second.YarnId, 3);
    EXPECT_EQ(second.Description.Text().trimmed(), QStringLiteral("wool, worsted"));
    EXPECT_EQ(second.Color.Text().trimmed(), QStringLiteral("navy"));
    EXPECT_EQ(second.Yield, 2400);
    EXPECT_EQ(second.Shots, 0);
    EXPECT_EQ(r.design.WeftShotsTotal, 12.0f);
    ExpectTotalsAreTheSums(r.design);
}

TEST(FabricFileReaderTest, SectionsAreFoundAnywhereInALineButNeverInTheFileName)
{
    const FabricReadResult r = Parse(Lines(
        {"File Name:/home/weaver/Start Weft and Start Warp/scarf.txt", "Reed Width: 10",
         "-- Start Warp here --", "Number Of Warp Yarns: -2", "Start Weft: *", "Number Of Weft Yarns: 0"}));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.design.ReedWidth, 10.0f);
    EXPECT_EQ(r.design.WarpYarnCount, 0); // a count below 0 reads as 0
    EXPECT_EQ(r.design.WeftYarnCount, 0);
}

struct ProblemCase {
    const char* name;
    const char* text; // lines separated by "|"
    int line;
    const char* reason;
};

void PrintTo(const ProblemCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ReadProblemTest, NamesTheLineAndWhy)
{
    QByteArray bytes = QByteArray(GetParam().text).replace('|', "\r\n");
    const FabricReadResult r = Parse(bytes, SampleDesign());
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.problem->path, kPath);
    EXPECT_EQ(r.problem->line, GetParam().line);
    EXPECT_EQ(r.problem->reason, QString::fromUtf8(GetParam().reason));
    const QString message = ReadProblemMessage(*r.problem);
    EXPECT_TRUE(message.contains(kPath));
    EXPECT_TRUE(message.contains(QStringLiteral("Line %1: ").arg(GetParam().line)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadProblemTest,
    ::testing::Values(
        ProblemCase{"ThirtyOneYarns", "Reed Width: 5|Start Weft: *|Number Of Weft Yarns: 31|Weft #: 1", 3,
                    "The file announces 31 weft yarns, but a fabric holds at most 30."},
        ProblemCase{"CountBeyondAnyNumber", "Start Warp: *|Number Of Warp Yarns: 1e9 yarns", 2,
                    "The file announces 1000000000 warp yarns, but a fabric holds at most 30."},
        ProblemCase{"EndsInsideARecord",
                    "Start Weft: *|Number Of Weft Yarns: 1|Weft #: 1|Yarn ID: 2|Shots: 3", 5,
                    "The file ends inside weft yarn 1: line 2 announces 1 weft yarn of 8 lines each."},
        ProblemCase{"EndsAtTheMarker", "Reed Width: 5|Start Warp: *", 2,
                    "The file ends where the number of warp yarns should follow."},
        ProblemCase{"NotANumber",
                    "Start Weft: *|Number Of Weft Yarns: 1|Weft #: 1|Yield: 3360 ypp|a|b|c|d|e|f", 4,
                    "The value \"3360 ypp\" given for the yield of weft yarn 1 is not a number."},
        ProblemCase{"EmptyNumber", "Start Weft: *|Number Of Weft Yarns: 1|Weft #: 1|a|b|c|d|e|Shots:|f", 9,
                    "The value \"\" given for the shots of weft yarn 1 is not a number."},
        ProblemCase{
            "IdTooLarge", "Start Warp: *|Number Of Warp Yarns: 1|a|b|c|d|e|f|g|h|Yarn ID: 40000", 11,
            "The value \"40000\" given for the yarn ID of warp yarn 1 is out of the range this program can "
            "hold (-32768 to 32767)."},
        ProblemCase{
            "WeightTooLarge", "Start Warp: *|Number Of Warp Yarns: 1|Weight: 1e39|a|b|c|d|e|f|g|h", 3,
            "The value \"1e39\" given for the weight of warp yarn 1 is out of the range this program can "
            "hold."},
        ProblemCase{
            "RepeatEndsAddUpTooFar",
            "Start Warp: *|Number Of Warp Yarns: 2|RepeatEnds: 20000|a|b|c|d|e|f|g|h|RepeatEnds: "
            "20000|a|b|c|d|e|f|g|h",
            20,
            "The repeat ends of the warp yarns add up to 40000, more than this program can hold (32767)."},
        ProblemCase{
            "WarpRepeatsTooLarge", "Reed Width: 5|Number Of Warp Repeats: 99999", 2,
            "The value \"99999\" given for the number of warp repeats is out of the range this program can "
            "hold (-32768 to 32767)."},
        ProblemCase{"HeaderWithoutANumber", "File Name: C:\\scarf.txt|Reed Width: abc", 2,
                    "Reed Width Is Not A Number"},
        ProblemCase{"HeaderWithWordsBeforeItsNumber", "Reed Width: 5|Warp Waste: about 20", 2,
                    "Warp Waste Is Not A Number"},
        ProblemCase{"EmptyHeader", "Reed Width: 5|Picks Per Inch: 20|Warp Ends:", 3,
                    "Warp Ends Is Not A Number"},
        ProblemCase{"WarpRepeatsWithoutANumber", "Number Of Warp Repeats: ten", 1,
                    "Number Of Warp Repeats Is Not A Number"},
        ProblemCase{
            "ReedWidthTooLarge", "Reed Width: 1E+39", 1,
            "The value \"1E+39\" given for the reed width is out of the range this program can hold."}),
    [](const auto& info) { return std::string(info.param.name); });

// A file picked by mistake holds none of the lines only a fabric data file
// has; it is refused as a whole rather than read as an empty design.
class NotADesignTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NotADesignTest, IsRefusedByName)
{
    const FabricReadResult r = Parse(QByteArray(GetParam()), SampleDesign());
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(*r.problem, (FabricFileProblem{kPath, 0, QStringLiteral("scarf.txt Is Not A Fabric Design")}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotADesignTest,
    ::testing::Values("", "Buy more warp, and a new reed.\r\n",
                      "Yarn ID,Description,Color,Yield\r\n7,Cotton 8/2,Sea blue,3360\r\n",
                      // labels in the wrong case, or without their colon
                      "reed width: 10\r\nPicks Per Inch 20\r\nweight: 2\r\n"));

TEST(NotADesign, AWeavingDraftIsToldToGoThroughImportWif)
{
    const FabricReadResult r =
        Parse(QByteArray("[WIF]\r\nVersion=1.1\r\n\r\n [wif] \r\n[WEAVING]\r\nShafts=4\r\n"), SampleDesign());
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.problem->reason.toStdString(),
              "scarf.txt Is A WIF Draft, Not A Fabric Design - Use File > Import WIF To Read It");
}

// The open dialog takes any existing path; a device or a pipe is refused
// before it is opened (opening a pipe would wait for a writer, and a device
// may never end), and the design on show stays.
class NotAnOrdinaryFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NotAnOrdinaryFileTest, IsReportedWithoutReadingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = QString::fromLatin1(GetParam());
    if (path == QStringLiteral("pipe")) {
        path = dir.filePath(QStringLiteral("pipe.txt"));
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << path.toStdString() << " is not on this system";
    const FabricReadResult r = ReadFabricFile(path, SampleDesign());
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.problem->path, path);
    EXPECT_EQ(
        r.problem->reason,
        QStringLiteral(
            "It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file."));
    EXPECT_EQ(r.design, SampleDesign());
}

INSTANTIATE_TEST_SUITE_P(Table, NotAnOrdinaryFileTest, ::testing::Values("pipe", "/dev/null"));

TEST(FabricFileReaderTest, AFileThatCannotBeOpenedIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const FabricReadResult r = ReadFabricFile(missing, SampleDesign());
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.problem->path, missing);
    EXPECT_EQ(r.problem->line, 0);
    EXPECT_TRUE(r.problem->reason.startsWith(QStringLiteral("The file could not be opened (")));
    EXPECT_FALSE(ReadProblemMessage(*r.problem).contains(QStringLiteral("Line ")));

    const FabricReadResult folder = ReadFabricFile(dir.path(), SampleDesign());
    ASSERT_FALSE(folder.Ok());
    EXPECT_EQ(folder.problem->reason, QStringLiteral("It is a folder, not a file."));

    const QString huge = dir.filePath(QStringLiteral("video.txt"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxFabricFileBytes + 1));
    }
    const FabricReadResult tooLarge = ReadFabricFile(huge, SampleDesign());
    ASSERT_FALSE(tooLarge.Ok());
    EXPECT_EQ(tooLarge.problem->reason,
              QStringLiteral("At %1 bytes it is far too large to be a fabric data file.")
                  .arg(MaxFabricFileBytes + 1));
}

TEST(FabricFileReaderTest, ReadsAFileSavedToDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Crème scarf.txt"));
    ASSERT_FALSE(SaveFabricFile(SampleDesign(), path).has_value());
    const FabricReadResult r = ReadFabricFile(path, FabricDesign());
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.design.Weft(1).Color.Text().trimmed(), QStringLiteral("crème"));
    EXPECT_EQ(r.design, Parse(FabricDataBytes(SampleDesign(), path)).design);
}

} // namespace
