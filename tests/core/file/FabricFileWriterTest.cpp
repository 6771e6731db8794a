// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/FabricFileWriter.h"
#include "common/Cp1252.h"
#include "design/FabricDesign.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

QByteArray Crlf(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

TEST(FabricFileWriterTest, EmptyDesignIsThirteenExactLines)
{
    const FabricDesign empty;
    EXPECT_EQ(FabricDataBytes(empty, QStringLiteral("  /home/weaver/plain.txt ")),
              Crlf({"File Name:/home/weaver/plain.txt", "Reed Width: 0", "Pattern Repeat: 0",
                    "Picks Per Inch: 0", "Warp Repeat: 0", "Number Of Warp Repeats: 0", "Warp Ends: 0",
                    "Warp Length: 0", "Warp Waste: 0", "Start Weft: *", "Number Of Weft Yarns: 0",
                    "Start Warp: *", "Number Of Warp Yarns: 0"}));
}

FabricDesign TwoYarnDesign()
{
    FabricDesign d;
    d.ReedWidth = 10.25f;
    d.WeftPatternRepeat = 12;
    d.PicksPerInch = 0.5f;
    d.WarpPatternRepeat = 24;
    d.WarpRepeats = 10;
    d.WarpEnds = 240;
    d.WarpLength = 100000000.0f;
    d.WarpWaste = -3;
    d.WeftYarnCount = 1;
    d.Weft(1) = WeftYarnEntry{7,
                              Text30(QStringLiteral(" Cotton 8/2, mercerised")),
                              Text30(QStringLiteral("Crème")),
                              3360,
                              Currency::FromTenThousandths(185000),
                              12,
                              1.2345f,
                              12.5f};
    d.WarpYarnCount = 1;
    d.Warp(1) = WarpYarnEntry{-4,
                              Text30(QStringLiteral("Wool")),
                              Text30(QStringLiteral("Navy \u2014 dark")),
                              2400,
                              Currency::FromTenThousandths(10000),
                              240,
                              0.0625f,
                              0,
                              24};
    return d;
}

TEST(FabricFileWriterTest, EveryLineHasItsLabelAndNumberForm)
{
    const QByteArray bytes = FabricDataBytes(TwoYarnDesign(), QStringLiteral("C:/fabrics/two.txt"));
    EXPECT_EQ(bytes, Crlf({"File Name:C:/fabrics/two.txt",
                           "Reed Width: 10.25",
                           "Pattern Repeat: 12",
                           "Picks Per Inch: .5",
                           "Warp Repeat: 24",
                           "Number Of Warp Repeats: 10",
                           "Warp Ends: 240",
                           "Warp Length: 1E+08",
                           "Warp Waste:-3",
                           "Start Weft: *",
                           "Number Of Weft Yarns: 1",
                           "Weft #: 1",
                           "Yarn ID: 7",
                           "Description:  Cotton 8/2, mercerised       ",
                           "Color: Cr\xE8me                         ",
                           "Yield: 3360",
                           "Shots: 12",
                           "Weight:1.235",
                           "Cost:12.500",
                           "Start Warp: *",
                           "Number Of Warp Yarns: 1",
                           "Warp Yarn #:  1",
                           "Yarn ID:-4",
                           "Description: Wool                          ",
                           "Color: Navy \x97 dark                   ",
                           "Yield: 2400",
                           "RepeatEnds: 24",
                           "Shots: 240",
                           "Weight:0.063",
                           "Cost:0.000"}));
    EXPECT_EQ(FabricDataLines(TwoYarnDesign(), QString()).size(), 11 + 8 + 2 + 9);
}

struct ThreeDecimalCase {
    float value;
    const char* text;
};

void PrintTo(const ThreeDecimalCase& c, std::ostream* os)
{
    *os << c.value << " -> " << c.text;
}

class ThreeDecimalTest : public ::testing::TestWithParam<ThreeDecimalCase> {};

TEST_P(ThreeDecimalTest, WeightAndCostLines)
{
    FabricDesign d;
    d.WeftYarnCount = 1;
    d.Weft(1).Weight = GetParam().value;
    d.Weft(1).Cost = GetParam().value;
    const QStringList lines = FabricDataLines(d, QString());
    EXPECT_EQ(lines[17], QStringLiteral("Weight:") + QString::fromLatin1(GetParam().text));
    EXPECT_EQ(lines[18], QStringLiteral("Cost:") + QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThreeDecimalTest,
    ::testing::Values(ThreeDecimalCase{1.2345f, "1.235"}, ThreeDecimalCase{12.5f, "12.500"},
                      ThreeDecimalCase{0.0625f, "0.063"}, ThreeDecimalCase{12.3456f, "12.346"},
                      ThreeDecimalCase{0.0f, "0.000"}, ThreeDecimalCase{0.0004f, "0.000"},
                      ThreeDecimalCase{-0.5f, "-0.500"}, ThreeDecimalCase{1234.5f, "1234.500"}));

TEST(FabricFileWriterTest, ATextWithALineBreakStaysOnItsLine)
{
    FabricDesign d;
    d.WeftYarnCount = 1;
    d.Weft(1).Description = QStringLiteral("two\r\nlines");
    const QStringList lines = FabricDataLines(d, QString());
    EXPECT_EQ(lines.size(), 13 + 8);
    EXPECT_EQ(lines[13], QStringLiteral("Description: two  lines") + QString(20, u' '));
}

TEST(Cp1252Test, EncodesWhatTheCodePageHoldsAndQuestionMarksTheRest)
{
    EXPECT_EQ(EncodeCp1252(u"a\u00E9\u20AC\u2014\u0178\u00FF"), QByteArray("a\xE9\x80\x97\x9F\xFF"));
    // one "?" per character, also for one beyond the basic plane
    EXPECT_EQ(EncodeCp1252(u"\u4E2D|\U0001F9F6|\u0100"), QByteArray("?|?|?"));
    EXPECT_EQ(DecodeCp1252("\x80\x8A\xE9"), QString::fromUtf16(u"\u20AC\u0160\u00E9"));
}

TEST(Cp1252Test, EveryByteReadsAndWritesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeCp1252(text), all);
}

struct ExtensionCase {
    const char* chosen;
    const char* saved;
};

void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << '"' << c.chosen << '"';
}

class TextExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(TextExtensionTest, AddsTxtOnlyWhenTheNameHoldsNone)
{
    EXPECT_EQ(WithTextExtension(QString::fromUtf8(GetParam().chosen)), QString::fromUtf8(GetParam().saved));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextExtensionTest,
    ::testing::Values(ExtensionCase{"/home/weaver/scarf", "/home/weaver/scarf.txt"},
                      ExtensionCase{"  /home/weaver/scarf  ", "/home/weaver/scarf.txt"},
                      ExtensionCase{"/home/weaver/scarf.TXT", "/home/weaver/scarf.TXT.txt"},
                      ExtensionCase{"/home/weaver/scarf.txt", "/home/weaver/scarf.txt"},
                      ExtensionCase{" /home/weaver/scarf.txt ", " /home/weaver/scarf.txt "},
                      ExtensionCase{"/home/weaver/old.txt/scarf", "/home/weaver/old.txt/scarf"},
                      ExtensionCase{"/home/weaver/scarf.txt.bak", "/home/weaver/scarf.txt.bak"},
                      ExtensionCase{"/home/weaver/scarf.bat", "/home/weaver/scarf.bat.txt"}));

// Passes everything to the real file, but fails at the step it is told to.
class FailingOutput final : public FabricOutput {
public:
    enum class Step { Open, Write, Commit };
    FailingOutput(const QString& path, Step step, int failingWrite = 0)
        : m_real(path), m_step(step), m_failingWrite(failingWrite)
    {}
    bool Open() override { return m_step != Step::Open && m_real.Open(); }
    bool Write(QByteArrayView bytes) override
    {
        if (m_step == Step::Write && m_writes++ == m_failingWrite)
            return false;
        return m_real.Write(bytes);
    }
    bool Commit() override { return m_step != Step::Commit && m_real.Commit(); }
    QString ErrorString() const override { return QStringLiteral("disk full"); }

private:
    SaveFileOutput m_real;
    Step m_step;
    int m_failingWrite;
    int m_writes = 0;
};

struct FailureCase {
    const char* name;
    FailingOutput::Step step;
    int failingWrite;
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheEarlierFileByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scarf.txt"));
    const QByteArray earlier("File Name:scarf.txt\r\nReed Width: 12\r\n");
    ASSERT_TRUE(WriteBytes(path, earlier));

    FailingOutput output(path, GetParam().step, GetParam().failingWrite);
    const auto problem = WriteFabricData(TwoYarnDesign(), path, output);

    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->path, path);
    EXPECT_EQ(problem->reason, QString::fromLatin1(GetParam().reason));
    EXPECT_EQ(ReadBytes(path), earlier);
    // nothing half-written is left beside it either
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("scarf.txt")});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailureTest,
    ::testing::Values(
        FailureCase{"Open", FailingOutput::Step::Open, 0, "The file could not be created (disk full)."},
        FailureCase{"FirstLine", FailingOutput::Step::Write, 0, "Writing the file failed (disk full)."},
        FailureCase{"MiddleLine", FailingOutput::Step::Write, 14, "Writing the file failed (disk full)."},
        FailureCase{"LastLine", FailingOutput::Step::Write, 29, "Writing the file failed (disk full)."},
        FailureCase{"Commit", FailingOutput::Step::Commit, 0,
                    "The file could not be completed (disk full)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FabricFileSaveTest, ReplacesAnEarlierFileWithTheWholeNewOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scarf.txt"));
    ASSERT_TRUE(WriteBytes(path, QByteArray(5000, 'x')));
    EXPECT_FALSE(SaveFabricFile(TwoYarnDesign(), path).has_value());
    EXPECT_EQ(ReadBytes(path), FabricDataBytes(TwoYarnDesign(), path));
}

TEST(FabricFileSaveTest, AFolderThatDoesNotExistIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/scarf.txt"));
    const auto problem = SaveFabricFile(FabricDesign(), path);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->path, path);
    EXPECT_TRUE(problem->reason.startsWith(QStringLiteral("The file could not be created (")))
        << problem->reason.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    const QString message = SaveProblemMessage(*problem);
    EXPECT_TRUE(message.contains(path));
    EXPECT_TRUE(message.contains(problem->reason));
}

// A folder that lets no new file be made, as a weaver meets it in a shared
// folder: the replace-by-rename cannot make its file beside the old one.
// As root the rights would not hold, so the save runs in a child process
// that has given them up; the reason of a failure comes back through a pipe.
std::optional<QString> SaveAsOrdinaryUser(const FabricDesign& design, const QString& path)
{
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        const auto problem = SaveFabricFile(design, path);
        const QByteArray reason = problem ? problem->reason.toUtf8() : QByteArray();
        if (write(channel[1], reason.constData(), static_cast<size_t>(reason.size())) < 0)
            _exit(3);
        _exit(problem ? 1 : 0);
    }
    close(channel[1]);
    QByteArray reason;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return QStringLiteral("the child failed");
    if (WEXITSTATUS(status) == 0)
        return std::nullopt;
    return QString::fromUtf8(reason);
}

struct LockedFolderCase {
    const char* name;
    bool fileThere;
    QFile::Permissions fileRights;
    bool saved;
    const char* named; // what the reason names, after the folder's path
};

class LockedFolderTest : public ::testing::TestWithParam<LockedFolderCase> {};

TEST_P(LockedFolderTest, WritesInPlaceOrNamesWhatRefused)
{
    const LockedFolderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/scarf.txt");
    const QByteArray earlier("File Name:scarf.txt\r\nReed Width: 12\r\n");
    if (c.fileThere) {
        ASSERT_TRUE(WriteBytes(path, earlier));
        ASSERT_TRUE(QFile::setPermissions(path, c.fileRights));
    }
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), everyone));
    // new files may not be made there; as root the child is another user
    ASSERT_TRUE(QFile::setPermissions(folder, geteuid() == 0 ? everyone : everyone & ~QFile::WriteOwner));

    const std::optional<QString> problem = SaveAsOrdinaryUser(TwoYarnDesign(), path);
    QFile::setPermissions(folder, everyone | QFile::WriteOwner);
    if (c.saved) {
        EXPECT_FALSE(problem) << problem->toStdString();
        EXPECT_EQ(ReadBytes(path), FabricDataBytes(TwoYarnDesign(), path)) << "written in place";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("scarf.txt")});
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->startsWith(QStringLiteral("The file could not be created (")))
        << problem->toStdString();
    EXPECT_TRUE(problem->contains(QStringLiteral("the folder ") + QDir::toNativeSeparators(folder)))
        << problem->toStdString();
    EXPECT_TRUE(problem->contains(QString::fromLatin1(c.named))) << problem->toStdString();
    if (c.fileThere)
        EXPECT_EQ(ReadBytes(path), earlier);
    else
        EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockedFolderTest,
    ::testing::Values(LockedFolderCase{"WritableFile", true,
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther,
                                       true, ""},
                      LockedFolderCase{"ReadOnlyFile", true,
                                       QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, false,
                                       "takes no new files and the file itself is read-only"},
                      LockedFolderCase{"NoFile", false, {}, false, "takes no new files"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
