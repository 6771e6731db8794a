// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/RecoveryFile.h"
#include "file/FabricFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace carvolin;

namespace {

FabricDesign Scarf()
{
    FabricDesign d;
    d.ReedWidth = 12.5f;
    d.PicksPerInch = 20;
    d.WeftYarnCount = 1;
    d.Weft(1).Description = QStringLiteral("cotton");
    d.Weft(1).Shots = 12;
    d.WeftShotsTotal = 12;
    return d;
}

class RecoveryFileTest : public ::testing::Test {
protected:
    QString Folder() const { return m_dir.path() + QStringLiteral("/recovery"); }
    QTemporaryDir m_dir;
};

TEST_F(RecoveryFileTest, TwoProgramsNeverShareAFileAndNeitherIsLeftWhileTheyRun)
{
    RecoveryFile first(Folder());
    RecoveryFile second(Folder());
    ASSERT_FALSE(first.Write(Scarf(), QString()));
    ASSERT_FALSE(second.Write(FabricDesign(), QString()));
    EXPECT_NE(first.Path(), second.Path());
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.txt")}, QDir::Files).size(), 2);
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
}

// Made one after another, many within the same millisecond, each still
// gets a file of its own.
TEST_F(RecoveryFileTest, ManyMadeAtOnceEachGetAFileOfTheirOwn)
{
    std::vector<std::unique_ptr<RecoveryFile>> programs;
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        programs.push_back(std::make_unique<RecoveryFile>(Folder()));
        ASSERT_FALSE(programs.back()->Write(Scarf(), QString())) << i;
        paths << programs.back()->Path();
    }
    paths.removeDuplicates();
    EXPECT_EQ(paths.size(), 20);
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.txt")}, QDir::Files).size(), 20);
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
}

// A path with blanks, accents, a percent sign and the words that open a
// section comes back whole, and the design with it.
TEST_F(RecoveryFileTest, ALeftFileGivesBackTheDesignAndItsFileName)
{
    const QString designPath = QStringLiteral("/home/weaver/Start Weft & Start Warp/\u00e9t\u00e9 100%.txt");
    {
        auto program = std::make_unique<RecoveryFile>(Folder());
        ASSERT_FALSE(program->Write(FabricDesign(), designPath));
        ASSERT_FALSE(program->Write(Scarf(), designPath)); // the later write replaces the first
        // the program ends without removing its file, as in a crash
    }
    std::vector<LeftRecovery> left = FindLeftRecoveries(Folder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].DesignPath(), designPath);
    EXPECT_EQ(left[0].DesignName(), QStringLiteral("\u00e9t\u00e9 100%.txt"));
    const FabricReadResult read = ParseFabricData(left[0].Bytes(), FabricDesign(), left[0].Path());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.design.ReedWidth, 12.5f);
    EXPECT_EQ(read.design.WeftYarnCount, 1);
    EXPECT_EQ(read.design.WeftShotsTotal, 12.0f);

    // while in hand it is offered to nobody else
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
    left[0].Remove();
    left.clear();
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(RecoveryFileTest, ALeftFileLetGoIsOfferedAgainAndAnUntitledOneSaysSo)
{
    {
        RecoveryFile program(Folder());
        ASSERT_FALSE(program.Write(Scarf(), QString()));
    }
    {
        const std::vector<LeftRecovery> left = FindLeftRecoveries(Folder());
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].DesignName(), QStringLiteral("Untitled"));
    }
    EXPECT_EQ(FindLeftRecoveries(Folder()).size(), 1u);
}

TEST_F(RecoveryFileTest, RemoveTakesTheFileAwayAndTheProgramMayWriteAgain)
{
    RecoveryFile program(Folder());
    program.Remove(); // nothing written yet: nothing to do
    ASSERT_FALSE(program.Write(Scarf(), QString()));
    const QString path = program.Path();
    program.Remove();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_FALSE(program.Write(Scarf(), QString()));
    EXPECT_EQ(program.Path(), path);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(RecoveryFileTest, AFolderThatCannotBeMadeIsReported)
{
    ASSERT_TRUE(
        QFile(m_dir.path() + QStringLiteral("/recovery")).open(QIODevice::WriteOnly)); // a file in the way
    RecoveryFile program(Folder());
    const auto problem = program.Write(Scarf(), QString());
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QDir::toNativeSeparators(Folder())));
}

} // namespace
