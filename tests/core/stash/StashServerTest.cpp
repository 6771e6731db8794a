// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ServerFixture.h"
#include "support/TestCluster.h"
#include "support/TestSupport.h"

#include "support/ScriptedDialogs.h"
#include "yarndb/PutUpStore.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// a fresh database on the shared cluster, the yarn bank's tables made
class StashServerTest : public ServerFixture {};

// Runs the stash and put-up reads and writes against a server database, reached through m_key,
// while Admin() plays another weaver at the same tables. A stash write carries the yarn's id, the
// on-hand value its sender last saw and the new one, so a row changed in between is reported
// rather than overwritten. Put-ups are keyed by the same yarn id but carry no such earlier value.
// The last case fills a file's yarn bank first and copies it to the server.
TEST_F(StashServerTest, AQuantityChangedByAnotherWeaverIsCaughtAndKept)
{
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    // With nullopt as the value last seen, the writer says that no count was on record, which
    // holds for a fresh database.
    ASSERT_TRUE(WriteStash(db, {{1, std::nullopt, OnHand{2.5, QDate(2026, 12, 1)}}}));
    const std::optional<OnHand> seen = ReadOnHand(db, 1);
    ASSERT_EQ(seen, (OnHand{2.5, QDate(2026, 12, 1)}));

    // another weaver of the studio counts the yarn again
    QSqlQuery other(Admin());
    ASSERT_TRUE(
        other.exec("UPDATE yarnstash SET quantity = 1.25, onhanddate = '2026-12-20' WHERE yarnid = 1"))
        << other.lastError().text().toStdString();

    // seen still says 2.5 of 1 December while the row now says 1.25 of 20 December, so the 0.5 is
    // held back and r.theirs brings the row's own value.
    const StashWriteResult r = WriteStash(db, {{1, seen, OnHand{0.5, QDate(2027, 1, 3)}}});
    ASSERT_EQ(r.outcome, StashWriteResult::Outcome::ChangedElsewhere);
    EXPECT_EQ(r.theirs, (OnHand{1.25, QDate(2026, 12, 20)}));
    QSqlQuery check(Admin());
    // Read through Admin() so that the check rests on what the server holds, not on what the
    // writer's connection reports.
    ASSERT_TRUE(check.exec("SELECT quantity FROM yarnstash WHERE yarnid = 1") && check.next());
    EXPECT_EQ(check.value(0).toDouble(), 1.25) << "their count stands";

    // saving again, knowing their count, goes through
    ASSERT_TRUE(WriteStash(db, {{1, r.theirs, OnHand{0.5, QDate(2027, 1, 3)}}}));
    EXPECT_EQ(ReadOnHand(db, 1), (OnHand{0.5, QDate(2027, 1, 3)}));
}

TEST_F(StashServerTest, AYarnBankWithAStashIsStillAYarnBank)
{
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    // The date is left null here: a quantity may be stored without one.
    ASSERT_TRUE(WriteStash(db, {{7, std::nullopt, OnHand{3, {}}}}));
    QString problem;
    EXPECT_TRUE(CheckServerYarnSchema(db, &problem)) << problem.toStdString();
}

TEST_F(StashServerTest, PutUpsAreKeptOnTheServerBesideTheStash)
{
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    QString error;
    ASSERT_TRUE(WritePutUp(db, 2, PutUp{PutUpKind::Skein, 1, PutUpUnit::Pounds}, &error))
        << error.toStdString();
    // A second write for yarn 2 replaces the first, so the map read below has a tube of 8 ounces
    // and no skein.
    ASSERT_TRUE(WritePutUp(db, 2, PutUp{PutUpKind::Tube, 8, PutUpUnit::Ounces}, &error))
        << error.toStdString();
    ASSERT_TRUE(WritePutUp(db, 3, PutUp{PutUpKind::Cone, 0.5, PutUpUnit::Kilograms}, &error));
    std::map<int64_t, PutUp> all;
    ASSERT_TRUE(ReadPutUps(db, &all, &error)) << error.toStdString();
    EXPECT_EQ(all, (std::map<int64_t, PutUp>{{2, PutUp{PutUpKind::Tube, 8, PutUpUnit::Ounces}},
                                             {3, PutUp{PutUpKind::Cone, 0.5, PutUpUnit::Kilograms}}}));
    // Writing nullopt takes the put-up away, and reading it then gives nullopt, not a default.
    ASSERT_TRUE(WritePutUp(db, 3, std::nullopt, &error));
    EXPECT_EQ(ReadPutUp(db, 3), std::nullopt);
    // another weaver of the studio sees the same put-up
    QSqlQuery other(Admin());
    ASSERT_TRUE(other.exec("SELECT kind, amount, unit FROM yarnputup WHERE yarnid = 2") && other.next())
        << other.lastError().text().toStdString();
    // Kind and unit are stored as words, so changing a word here changes what rows already written
    // mean.
    EXPECT_EQ(other.value(0).toString(), "tube");
    EXPECT_EQ(other.value(2).toString(), "oz");
    QString problem;
    EXPECT_TRUE(CheckServerYarnSchema(db, &problem)) << "still a yarn bank: " << problem.toStdString();
}

TEST_F(StashServerTest, TheCopyOfAFileYarnBankTakesItsStash)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("myyarn.db");
    YarnRecord a;
    a.description = "8/2 Cotton";
    a.yield = 3360;
    MakeYarnDatabase(file, {a}, {"Riverbend"});
    {
        // The handle f stays inside this block, so it is gone before the copy and before the file
        // is closed.
        QSqlDatabase f = YarnDatabaseConnection(file);
        ASSERT_TRUE(WriteStash(f, {{1, std::nullopt, OnHand{1.75, QDate(2026, 11, 30)}}}));
        ASSERT_TRUE(WritePutUp(f, 1, PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams}, nullptr));
    }
    const CopyResult copied = CopyFileYarnBankToServer(file, m_key);
    ASSERT_TRUE(copied.ok) << copied.message.toStdString();
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    // The yarn must keep its id in the copy, since stash and put-up are both looked up by it.
    EXPECT_EQ(ReadOnHand(db, 1), (OnHand{1.75, QDate(2026, 11, 30)}));
    EXPECT_EQ(ReadPutUp(db, 1), (PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams})) << "and its put-up";
    // Closed before dir goes out of scope and deletes the folder, as some systems won't remove a
    // file that is still open.
    CloseYarnDatabase(file);
}

} // namespace
