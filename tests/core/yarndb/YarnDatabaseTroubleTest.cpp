// SPDX-License-Identifier: GPL-3.0-or-later
// The unhappy paths of the yarn database file: damaged, held by another
// program, read-only, beside a program folder that cannot be written, and
// kept by another tool with its own name for the never-read column.

#include "support/TestSupport.h"

#include "session/AppState.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseHealth.h"
#include "yarndb/YarnDatabaseLocation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

constexpr int YarnsOnFile = 400;

QList<YarnRecord> ManyYarns()
{
    QList<YarnRecord> yarns;
    for (int i = 0; i < YarnsOnFile; ++i) {
        YarnRecord y;
        // long enough texts that the yarns fill many pages of the file
        y.description = QStringLiteral("%1/2 unmercerized cotton, cone %2").arg(2 + i % 30).arg(i);
        y.yield = 840.0 * (2 + i % 30) / 2;
        y.cost = Currency::FromTenThousandths(120000 + i);
        y.fiber = QStringLiteral("Cotton");
        y.supplier = QStringLiteral("Riverbend Weaving Supply");
        y.color = QStringLiteral("Shade number %1 of the dye book").arg(i);
        yarns << y;
    }
    return yarns;
}

// Overwrites the page in the middle of the file, as a failing disk or a
// careless copy would.
void DamageMiddlePage(const QString& path)
{
    CloseYarnDatabase(path);
    QByteArray bytes = ReadBytes(path);
    constexpr int pageSize = 4096;
    const int pages = static_cast<int>(bytes.size() / pageSize);
    ASSERT_GE(pages, 8) << "the fixture must span many pages";
    bytes.replace((pages / 2) * pageSize, pageSize, QByteArray(pageSize, '\xA5'));
    ASSERT_TRUE(WriteBytes(path, bytes));
}

class TroubleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.path() + "/program";
        ASSERT_TRUE(QDir().mkpath(m_program));
        m_path = QDir(m_program).absoluteFilePath(DatabaseFileName);
        m_savedCurrent = QDir::currentPath();
        // the test mode's data folder lies under the home folder, which every
        // test program running beside this one shares: give this test its own
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir.path() + "/home"));
    }
    void TearDown() override
    {
        CloseYarnDatabase(m_path);
        ForgetYarnDatabaseHealth(m_path);
        QDir::setCurrent(m_savedCurrent);
        qputenv("HOME", m_savedHome);
    }

    QTemporaryDir m_dir;
    QString m_program;
    QString m_path;
    QString m_savedCurrent;
    QByteArray m_savedHome;
};

// Every way of changing the file is refused with the reason.
void ExpectEveryChangeRefused(RecordNavigator& nav)
{
    EXPECT_TRUE(nav.IsReadOnly());
    for (const RecordChangeResult& r : {nav.AddNew(), nav.Edit(), nav.Delete()}) {
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message.contains("Is Damaged, So Carvolin Will Not Change It"))
            << r.message.toStdString();
    }
    EXPECT_FALSE(nav.SetFieldText("Color", "Changed"));
    EXPECT_EQ(nav.Mode(), RecordNavigator::EditMode::None);
}

TEST_F(TroubleTest, ADamagedFileIsFoundAtStartReadAsFarAsItGoesAndNeverWritten)
{
    MakeYarnDatabase(m_path, ManyYarns(), {"Riverbend Weaving Supply"});
    DamageMiddlePage(m_path);
    const QByteArray before = ReadBytes(m_path);

    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_EQ(found.path, m_path);
    EXPECT_TRUE(found.problem.contains("Is Damaged")) << found.problem.toStdString();
    EXPECT_TRUE(found.problem.contains(QDir::toNativeSeparators(m_path)));
    EXPECT_TRUE(found.problem.contains("Will Not Change The File"));
    EXPECT_TRUE(found.problem.contains("From Your Backup"));
    EXPECT_TRUE(YarnDatabaseIsDamaged(m_path));
    EXPECT_TRUE(TakeYarnDatabaseReport(m_path).isEmpty()) << "reported once, at the start";

    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("Yarns");
    EXPECT_TRUE(yarns.Refresh()) << "the yarns before the damage are shown";
    EXPECT_GT(yarns.RecordCount(), 0);
    EXPECT_LT(yarns.RecordCount(), YarnsOnFile);
    ExpectEveryChangeRefused(yarns);
    EXPECT_FALSE(yarns.Update());

    AppState state;
    state.DatabasePath = m_path;
    const QStringList items = LoadYarnChoices(state, PickListForm::Weft);
    EXPECT_EQ(items.size(), yarns.RecordCount());
    EXPECT_TRUE(TakeYarnDatabaseReport(m_path).isEmpty()) << "still only once";

    // even a write past the navigator finds the file opened read-only
    QSqlQuery q(YarnDatabaseConnection(m_path));
    EXPECT_FALSE(q.exec("DELETE FROM Suppliers"));
    CloseYarnDatabase(m_path);
    EXPECT_EQ(ReadBytes(m_path), before);
    EXPECT_FALSE(QFileInfo::exists(m_path + "-journal"));
}

TEST_F(TroubleTest, DamageMetWhileReadingTheRowsIsCaughtAndReportedOnce)
{
    MakeYarnDatabase(m_path, ManyYarns(), {"Riverbend Weaving Supply"});
    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    ASSERT_TRUE(found.problem.isEmpty()) << found.problem.toStdString();
    // the file goes bad after the start-up check
    DamageMiddlePage(m_path);
    const QByteArray before = ReadBytes(m_path);

    AppState state;
    state.DatabasePath = m_path;
    const QStringList items = LoadYarnChoices(state, PickListForm::Warp);
    EXPECT_LT(items.size(), YarnsOnFile);
    EXPECT_TRUE(YarnDatabaseIsDamaged(m_path));
    const QString report = TakeYarnDatabaseReport(m_path);
    EXPECT_TRUE(report.contains("Is Damaged")) << report.toStdString();
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(m_path)));

    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("select * from yarns");
    yarns.Refresh();
    ExpectEveryChangeRefused(yarns);
    EXPECT_TRUE(TakeYarnDatabaseReport(m_path).isEmpty());
    CloseYarnDatabase(m_path);
    EXPECT_EQ(ReadBytes(m_path), before);
}

// Another program holds the file with an exclusive lock.
class LockedTest : public TroubleTest {
protected:
    void SetUp() override
    {
        TroubleTest::SetUp();
        MakeYarnDatabase(m_path, ManyYarns().mid(0, 3), {"Riverbend"});
        CloseYarnDatabase(m_path);
        m_other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        m_other.setDatabaseName(m_path);
        ASSERT_TRUE(m_other.open());
        QSqlQuery lock(m_other);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE")) << lock.lastError().text().toStdString();
    }
    void TearDown() override
    {
        Release();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other program");
        TroubleTest::TearDown();
    }
    void Release()
    {
        if (m_other.isOpen()) {
            QSqlQuery(m_other).exec("ROLLBACK");
            m_other.close();
        }
    }

    QSqlDatabase m_other;
};

TEST_F(LockedTest, IsReportedAsInUseAfterOneShortWaitAndTriedAgainOnRequest)
{
    QElapsedTimer clock;
    clock.start();
    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_TRUE(found.problem.contains("Is In Use By Another Program")) << found.problem.toStdString();
    EXPECT_TRUE(found.problem.contains(QDir::toNativeSeparators(m_path)));
    EXPECT_FALSE(found.problem.contains("not a yarn database", Qt::CaseInsensitive));
    EXPECT_FALSE(found.created);

    // the loaders that follow at start-up do not wait again
    AppState state;
    state.DatabasePath = m_path;
    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("Yarns");
    EXPECT_FALSE(yarns.Refresh());
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Weft).isEmpty());
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Warp).isEmpty());
    // the engine's old wait was five seconds for each of these
    EXPECT_LT(clock.elapsed(), 4000);

    // still held: trying again says so again
    ForgetYarnDatabaseInUse(m_path);
    const TableReadResult again = yarns.Refresh();
    EXPECT_FALSE(again);
    EXPECT_TRUE(again.message.contains("Is In Use By Another Program")) << again.message.toStdString();
    EXPECT_FALSE(TakeYarnDatabaseReport(m_path).isEmpty());

    // released: the next try reads everything, and nothing was damaged
    Release();
    ForgetYarnDatabaseInUse(m_path);
    ASSERT_TRUE(yarns.Refresh());
    EXPECT_EQ(yarns.RecordCount(), 3);
    EXPECT_EQ(LoadYarnChoices(state, PickListForm::Weft).size(), 3);
    EXPECT_FALSE(yarns.IsReadOnly());
}

TEST_F(LockedTest, ASaveWhileLockedSaysInUseAndKeepsTheTyping)
{
    Release();
    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("Yarns");
    ASSERT_TRUE(yarns.Refresh());
    ASSERT_TRUE(m_other.open());
    ASSERT_TRUE(QSqlQuery(m_other).exec("BEGIN EXCLUSIVE"));
    yarns.SetFieldText("Color", "Madder red");
    const RecordChangeResult r = yarns.Update();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.startsWith("The Yarn Could Not Be Saved.")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("Is In Use By Another Program"));
    EXPECT_TRUE(r.message.contains("Detail: database is locked"));
    EXPECT_EQ(yarns.FieldText("Color"), "Madder red");
}

TEST_F(TroubleTest, AReadOnlyFileIsNamedAndTheEngineTextComesAfterOurSentence)
{
    MakeYarnDatabase(m_path, ManyYarns().mid(0, 2), {"Riverbend"});
    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("Yarns");
    ASSERT_TRUE(yarns.Refresh());
    // the file as a user without write permission has it (root ignores modes)
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        db.close();
        db.setConnectOptions(db.connectOptions() + ";QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
    }
    yarns.SetFieldText("Color", "Indigo");
    for (const RecordChangeResult& r : {yarns.Update(), (yarns.MoveFirst(), yarns.Delete())}) {
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message.startsWith("The Yarn Could Not Be ")) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(m_path) + " Is Read Only"));
        EXPECT_TRUE(r.message.contains("Make The File Writable"));
        const qsizetype detail = r.message.indexOf("Detail: ");
        ASSERT_GT(detail, 0);
        EXPECT_TRUE(r.message.indexOf("readonly database") > detail) << "the engine's words come last";
    }
}

TEST_F(TroubleTest, AWeaversFileBesideAnInstalledProgramIsCopiedOnceAndTheCopyUsed)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    YarnRecord own = ManyYarns().first();
    own.description = "Grandmother's linen";
    MakeYarnDatabase(m_path, {own}, {"Riverbend"});
    CloseYarnDatabase(m_path);
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray original = ReadBytes(m_path);
    const QString copy = QDir(data).absoluteFilePath(DatabaseFileName);

    const YarnDatabaseLocation first = LocateYarnDatabase(m_program, false);
    EXPECT_TRUE(first.problem.isEmpty()) << first.problem.toStdString();
    EXPECT_FALSE(first.created);
    EXPECT_EQ(first.path, copy);
    EXPECT_TRUE(first.notice.contains(QDir::toNativeSeparators(m_path))) << first.notice.toStdString();
    EXPECT_TRUE(first.notice.contains(QDir::toNativeSeparators(copy)));
    EXPECT_TRUE(QFileInfo(copy).permissions().testFlag(QFileDevice::WriteOwner));

    // the copy takes changes; the weaver's own file stays as it was
    RecordNavigator yarns;
    yarns.SetDatabase(copy);
    yarns.SetRecordSource("Yarns");
    ASSERT_TRUE(yarns.Refresh());
    ASSERT_EQ(yarns.RecordCount(), 1);
    EXPECT_EQ(yarns.FieldText("Yarn Description"), "Grandmother's linen");
    yarns.SetFieldText("Color", "Unbleached");
    ASSERT_TRUE(yarns.Update());
    CloseYarnDatabase(copy);
    EXPECT_EQ(ReadBytes(m_path), original);

    // the next start uses the copy and copies nothing again
    const YarnDatabaseLocation second = LocateYarnDatabase(m_program, false);
    EXPECT_EQ(second.path, copy);
    EXPECT_TRUE(second.notice.isEmpty());
    EXPECT_TRUE(second.problem.isEmpty());
    yarns.Refresh();
    EXPECT_EQ(yarns.FieldText("Color"), "Unbleached");

    CloseYarnDatabase(copy);
    ForgetYarnDatabaseHealth(copy);
    QDir::setCurrent(m_savedCurrent);
    QDir(data).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

// Another tool's yarn bank: the never-read column under another name, or
// before "Supplier".
struct ForeignLayout {
    const char* name;
    const char* columns5to7;
};

class ForeignLayoutTest : public TroubleTest, public ::testing::WithParamInterface<ForeignLayout> {};

TEST_P(ForeignLayoutTest, IsAcceptedAndItsYarnsListed)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        QString error;
        ASSERT_TRUE(CreateYarnSchema(db, &error));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("DROP TABLE Yarns"));
        ASSERT_TRUE(
            q.exec(QString("CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY, \"Yarn Description\" TEXT, "
                           "\"Yield\" REAL, \"Cost\" TEXT, \"Fiber Contents\" TEXT, %1)")
                       .arg(GetParam().columns5to7)));
        ASSERT_TRUE(
            q.exec("INSERT INTO Yarns (\"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", "
                   "\"Supplier\", \"Color\") VALUES ('8/2', 3360, '18.5000', 'Cotton', 'Riverbend', "
                   "'Natural')"));
    }
    CloseYarnDatabase(m_path);
    const YarnDatabaseLocation found = LocateYarnDatabase(m_program);
    EXPECT_TRUE(found.problem.isEmpty()) << found.problem.toStdString();
    AppState state;
    state.DatabasePath = m_path;
    EXPECT_EQ(LoadYarnChoices(state, PickListForm::Warp),
              QStringList{" Natural Cotton 8/2  3360 yds/lb  ID: 1"});
    RecordNavigator yarns;
    yarns.SetDatabase(m_path);
    yarns.SetRecordSource("Yarns");
    ASSERT_TRUE(yarns.Refresh());
    EXPECT_EQ(yarns.FieldText("Supplier"), "Riverbend");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ForeignLayoutTest,
    ::testing::Values(ForeignLayout{"Remarks", "\"Supplier\" TEXT, \"Remarks\" TEXT, \"Color\" TEXT"},
                      ForeignLayout{"Unnamed", "\"Supplier\" TEXT, \"Field8\" TEXT, \"Color\" TEXT"},
                      ForeignLayout{"BeforeSupplier", "\"Memo\" TEXT, \"Supplier\" TEXT, \"Color\" TEXT"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file engine's codes are read only for a file: a server's codes are its
// own, and some of them, read as the engine's, would name the wrong trouble
// (42501, a refused right, would be a file in use).
struct ErrorCase {
    const char* name;
    const char* location;
    const char* code;
    const char* says;  // in the message
    const char* never; // never in the message
    bool notedInUse;
};

class ErrorReadingTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReadingTest, NamesTheTroubleTheLocationCanHave)
{
    const ErrorCase& c = GetParam();
    const QString location = QString::fromLatin1(c.location);
    ForgetYarnDatabaseHealth(location);
    const QSqlError error(QStringLiteral("driver text"), QStringLiteral("engine text"),
                          QSqlError::StatementError, QString::fromLatin1(c.code));
    const QString message =
        YarnDatabaseErrorMessage(location, QStringLiteral("The Yarn Could Not Be Saved."), error);
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << message.toStdString();
    EXPECT_FALSE(message.contains(QString::fromLatin1(c.never))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("engine text"))) << message.toStdString();

    EXPECT_EQ(NoteYarnDatabaseError(location, error), c.notedInUse);
    EXPECT_EQ(YarnDatabaseIsInUse(location), c.notedInUse);
    NoteUnfinishedRead(location, error);
    EXPECT_EQ(YarnDatabaseIsDamaged(location), !c.notedInUse && !IsServerLocation(location));
    ForgetYarnDatabaseHealth(location);
}

constexpr const char* File = "/home/weaver/myyarn.db";
constexpr const char* Server = "postgresql://weaver@loom.local:5432/yarns";

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReadingTest,
    ::testing::Values(ErrorCase{"FileBusy", File, "5", "In Use By Another Program", "Server", true},
                      ErrorCase{"FileReadOnly", File, "8", "Is Read Only", "Server", false},
                      ErrorCase{"ServerRightRefused", Server, "42501", "Ask Whoever Looks After The Server",
                                "In Use", false},
                      ErrorCase{"ServerOutOfResources", Server, "53000", "Refused It", "Read Only", false},
                      ErrorCase{"ServerTrimError", Server, "22027", "Refused It", "Damaged", false},
                      ErrorCase{"ServerLettersInCode", Server, "42P01", "Refused It", "Backup", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
