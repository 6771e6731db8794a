// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

QStringList ColumnTexts(const QString& path, const QString& table, int position)
{
    RecordNavigator nav;
    nav.SetDatabase(path);
    nav.SetRecordSource(table);
    EXPECT_TRUE(nav.Refresh()) << nav.Refresh().message.toStdString();
    QStringList texts;
    for (int i = 0; i < nav.RecordCount(); ++i) {
        texts << nav.Field(position).toString();
        nav.MoveNext();
    }
    return texts;
}

class LocateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.path() + "/program";
        ASSERT_TRUE(QDir().mkpath(m_program));
        m_savedCurrent = QDir::currentPath();
        // the test mode's data folder lies under the home folder, which every
        // test program running beside this one shares: give this test its own
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir.path() + "/home"));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_savedCurrent);
        qputenv("HOME", m_savedHome);
    }

    QTemporaryDir m_dir;
    QString m_program;
    QString m_savedCurrent;
    QByteArray m_savedHome;
};

TEST_F(LocateTest, FirstStartMakesTheDatabaseWithTheStarterYarnsAndSuppliers)
{
    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_TRUE(found.problem.isEmpty()) << found.problem.toStdString();
    EXPECT_TRUE(found.created);
    EXPECT_EQ(found.path, QDir(m_program).absoluteFilePath("myyarn.db"));
    EXPECT_TRUE(QFileInfo(found.path).isFile());
    EXPECT_EQ(QDir::currentPath(), QDir(m_program).absolutePath());

    const QStringList suppliers = ColumnTexts(found.path, "Suppliers", 1);
    EXPECT_GE(suppliers.size(), 2);
    const QStringList descriptions = ColumnTexts(found.path, "Yarns", 1);
    EXPECT_GE(descriptions.size(), 10);

    // every starter yarn is complete: a whole yield, an exact cost and a
    // supplier that is on file, so the pick lists take each of them
    RecordNavigator yarns;
    yarns.SetDatabase(found.path);
    yarns.SetRecordSource("select * from yarns");
    ASSERT_TRUE(yarns.Refresh());
    for (int i = 0; i < yarns.RecordCount(); ++i, yarns.MoveNext()) {
        const QString what = yarns.FieldText("Yarn Description");
        EXPECT_FALSE(what.isEmpty());
        EXPECT_FALSE(yarns.FieldText("Color").isEmpty()) << what.toStdString();
        EXPECT_FALSE(yarns.FieldText("Fiber Contents").isEmpty()) << what.toStdString();
        const double yield = yarns.Field(2).toDouble();
        EXPECT_GT(yield, 500) << what.toStdString();
        EXPECT_EQ(yield, static_cast<int>(yield)) << what.toStdString();
        EXPECT_TRUE(Currency::FromText(yarns.Field(3).toString()).has_value()) << what.toStdString();
        EXPECT_TRUE(suppliers.contains(yarns.FieldText("Supplier"))) << what.toStdString();
    }
    // the weaver's classic: 8/2 cotton at 3360 yards per pound
    yarns.MoveFirst();
    EXPECT_EQ(yarns.FieldText("Yarn Description"), "8/2 Unmercerized");
    EXPECT_EQ(yarns.FieldText("Yield"), "3360");
    EXPECT_EQ(yarns.Field(3).toString(), "18.5000");
}

TEST_F(LocateTest, FindsTheSameFileFromAnotherCurrentFolderWithoutTouchingIt)
{
    const YarnDatabaseLocation first = LocateYarnDatabase(m_program);
    ASSERT_TRUE(first.problem.isEmpty());
    const QByteArray bytes = ReadBytes(first.path);
    const QString elsewhere = m_dir.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir::setCurrent(elsewhere));

    const YarnDatabaseLocation again = LocateYarnDatabase(m_program);
    EXPECT_TRUE(again.problem.isEmpty()) << again.problem.toStdString();
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.path, first.path);
    EXPECT_EQ(QDir::currentPath(), QDir(m_program).absolutePath());
    EXPECT_EQ(ReadBytes(again.path), bytes);
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/myyarn.db"));
}

TEST_F(LocateTest, AnInstalledProgramKeepsItsDatabaseInTheUsersDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(data.isEmpty());
    QDir(data).removeRecursively();

    const YarnDatabaseLocation found = LocateYarnDatabase(m_program, false);
    EXPECT_TRUE(found.problem.isEmpty()) << found.problem.toStdString();
    EXPECT_TRUE(found.created);
    EXPECT_EQ(found.path, QDir(data).absoluteFilePath("myyarn.db"));
    EXPECT_TRUE(QFileInfo(found.path).isFile());
    EXPECT_EQ(QDir::currentPath(), QDir(data).absolutePath());
    EXPECT_FALSE(QFileInfo::exists(m_program + "/myyarn.db"));

    CloseYarnDatabase(found.path);
    QDir::setCurrent(m_savedCurrent);
    QDir(data).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

// A weaver's myyarn.db beside a program that keeps its yarn bank in the
// data folder is copied there once, and the notice says why in the words of
// the case: an installed program's folder, or a build folder.
struct CopyCase {
    const char* name;
    ProgramFolder kind;
    const char* reason;
};

class CopiedDatabaseTest : public LocateTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopiedDatabaseTest, IsCopiedOnceWithANoticeNamingWhy)
{
    // a data folder of this test's own, as other tests run beside it
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + "/data"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(data.startsWith(m_dir.path())) << data.toStdString();
    const QString beside = m_program + "/myyarn.db";
    YarnRecord yarn;
    yarn.description = "Cotton 8/2 of the weaver's own";
    yarn.yield = 3360;
    MakeYarnDatabase(beside, {yarn});
    CloseYarnDatabase(beside);
    const QByteArray bytes = ReadBytes(beside);

    const YarnDatabaseLocation found = LocateYarnDatabase(
        m_program, GetParam().kind == ProgramFolder::Build ? std::nullopt : std::optional<bool>(false),
        GetParam().kind);
    EXPECT_TRUE(found.problem.isEmpty()) << found.problem.toStdString();
    EXPECT_FALSE(found.created);
    EXPECT_EQ(found.path, QDir(data).absoluteFilePath("myyarn.db"));
    EXPECT_EQ(ReadBytes(found.path), bytes);
    EXPECT_EQ(ReadBytes(beside), bytes) << "the file beside the program is left as it was";
    EXPECT_TRUE(
        found.notice.startsWith("Your Yarn Database " + QDir::toNativeSeparators(beside) + GetParam().reason))
        << found.notice.toStdString();
    EXPECT_TRUE(found.notice.contains("So It Has Been Copied To " + QDir::toNativeSeparators(found.path)));
    CloseYarnDatabase(found.path);

    // once: the copy is used from then on, without a word
    const YarnDatabaseLocation again =
        LocateYarnDatabase(m_program, std::optional<bool>(false), GetParam().kind);
    EXPECT_EQ(again.path, found.path);
    EXPECT_TRUE(again.notice.isEmpty()) << again.notice.toStdString();
    CloseYarnDatabase(again.path);
    QDir::setCurrent(m_savedCurrent);
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CopiedDatabaseTest,
    ::testing::Values(CopyCase{"Installed", ProgramFolder::Checked,
                               " Is In A Folder Where Carvolin May Not Make Changes, "},
                      CopyCase{
                          "Build", ProgramFolder::Build,
                          " Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, "}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// Files that are there but cannot serve as the yarn database.
struct UnusableCase {
    const char* name;
    // makes the file at path
    void (*make)(const QString& path);
};

void MakeWithSql(const QString& path, const QStringList& statements)
{
    const QString connection = "maker:" + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

const UnusableCase unusableCases[] = {
    {"NotADatabase",
     [](const QString& path) {
         ASSERT_TRUE(WriteBytes(path, QByteArray("Weft: 8/2 cotton, 24 ppi\n").repeated(200)));
     }},
    {"DamagedHeader",
     [](const QString& path) {
         MakeYarnDatabase(path, {});
         CloseYarnDatabase(path);
         QByteArray bytes = ReadBytes(path);
         bytes.replace(0, 16, QByteArray(16, 'x'));
         ASSERT_TRUE(WriteBytes(path, bytes));
     }},
    {"EmptyFile", [](const QString& path) { ASSERT_TRUE(WriteBytes(path, QByteArray())); }},
    {"ForeignDatabase",
     [](const QString& path) {
         MakeWithSql(path, {"CREATE TABLE Looms (Name TEXT, Shafts INTEGER)",
                            "INSERT INTO Looms VALUES ('Countermarch', 8)"});
     }},
    {"YarnsWithoutSuppliers",
     [](const QString& path) {
         MakeWithSql(path, {"CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY, \"Yarn Description\" TEXT, "
                            "\"Yield\" REAL, \"Cost\" TEXT, \"Fiber Contents\" TEXT, \"Supplier\" TEXT, "
                            "\"Notes\" TEXT, \"Color\" TEXT)",
                            "INSERT INTO Yarns (\"Yarn Description\") VALUES ('8/2')"});
     }},
    {"YarnsMissingTheCost",
     [](const QString& path) {
         MakeWithSql(path, {"CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY, \"Yarn Description\" TEXT, "
                            "\"Yield\" REAL, \"Fiber Contents\" TEXT, \"Supplier\" TEXT, \"Color\" TEXT)",
                            "CREATE TABLE Suppliers (SupplierID INTEGER PRIMARY KEY, SupplierName TEXT)"});
     }},
    {"SupplierNameNotSecond",
     [](const QString& path) {
         MakeWithSql(
             path, {"CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY, \"Yarn Description\" TEXT, "
                    "\"Yield\" REAL, \"Cost\" TEXT, \"Fiber Contents\" TEXT, \"Supplier\" TEXT, "
                    "\"Notes\" TEXT, \"Color\" TEXT)",
                    "CREATE TABLE Suppliers (SupplierID INTEGER PRIMARY KEY, ContactName TEXT, "
                    "SupplierName TEXT, Address TEXT, City TEXT, StateOrProvince TEXT, PostalCode TEXT, "
                    "PhoneNumber TEXT, FaxNumber TEXT, EmailAddress TEXT, \"Web URL  www\" TEXT)",
                    "INSERT INTO Suppliers (ContactName, SupplierName) VALUES ('Ann Weaver', 'Riverbend')"});
     }},
};

class UnusableFileTest : public LocateTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFileTest, IsReportedByNameAndLeftByteForByteAsItWas)
{
    const QString path = QDir(m_program).absoluteFilePath("myyarn.db");
    GetParam().make(path);
    if (HasFatalFailure())
        return;
    const QByteArray before = ReadBytes(path);

    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_FALSE(found.created);
    EXPECT_EQ(found.path, path);
    EXPECT_TRUE(found.problem.contains(QDir::toNativeSeparators(path))) << found.problem.toStdString();
    EXPECT_EQ(ReadBytes(path), before);

    // the pages go on with empty lists and cannot write into the file either
    for (const char* source : {"Yarns", "Suppliers"}) {
        RecordNavigator nav;
        nav.SetDatabase(found.path);
        nav.SetRecordSource(source);
        EXPECT_FALSE(nav.Refresh());
        EXPECT_EQ(nav.RecordCount(), 0);
        EXPECT_FALSE(nav.AddNew());
        EXPECT_FALSE(nav.SetFieldText("Yarn Description", "8/2"));
        EXPECT_FALSE(nav.Update());
    }
    EXPECT_EQ(ReadBytes(path), before);
    CloseYarnDatabase(path);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableFileTest, ::testing::ValuesIn(unusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocateTest, AFolderInThePlaceOfTheFileIsReported)
{
    const QString path = QDir(m_program).absoluteFilePath("myyarn.db");
    ASSERT_TRUE(QDir().mkpath(path));
    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_FALSE(found.problem.isEmpty());
    EXPECT_TRUE(found.problem.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(ParseCsvTest, ReadsQuotedFieldsAndPadsShortLines)
{
    QString error;
    const auto table = ParseCsv("Name,Notes,Color\r\n"
                                "8/2,\"Towels, napkins\",Natural\r\n"
                                "\"5/2 \"\"Perle\"\"\",\"two\nlines\"\r\n"
                                "\r\n"
                                "3/2\n",
                                &error);
    ASSERT_TRUE(table.has_value()) << error.toStdString();
    EXPECT_EQ(table->columns, (QStringList{"Name", "Notes", "Color"}));
    ASSERT_EQ(table->rows.size(), 3);
    EXPECT_EQ(table->rows[0], (QStringList{"8/2", "Towels, napkins", "Natural"}));
    EXPECT_EQ(table->rows[1], (QStringList{"5/2 \"Perle\"", "two\nlines", ""}));
    EXPECT_EQ(table->rows[2], (QStringList{"3/2", "", ""}));
}

TEST(ParseCsvTest, RefusesBrokenText)
{
    QString error;
    EXPECT_FALSE(ParseCsv("A,B\n1,2,3\n", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ParseCsv("A,B\n\"open,2\n", &error).has_value());
    EXPECT_FALSE(ParseCsv("", &error).has_value());
}

} // namespace
