// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ServerFixture.h"
#include "support/TestCluster.h"
#include "support/TestSupport.h"

#include "project/ProjectStore.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/YarnDatabase.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// a fresh database on the shared cluster, the yarn bank's tables made
class ProjectServerTest : public ServerFixture {};

// Builds a record that was never stored: its number and version are left at their defaults and
// WriteProject fills them in. A test that stores a second one gives it another DesignKey, as that
// is the key a design's record is found by.
ProjectRecord Scarf()
{
    ProjectRecord r;
    r.DesignKey = "a1b2c3d4-0000-4000-8000-00000000000a";
    r.Name = "Linen Scarf";
    r.Weave = "Plain Weave";
    r.Finished = QDate(2026, 5, 2);
    r.Measured.OffLoomLength = 72;
    r.Measured.FinishedLength = 64.8;
    ProjectYarn warp;
    warp.YarnId = 3;
    warp.Description = "20/2 Linen";
    warp.Fibre = "Linen";
    warp.Threads = 240;
    warp.AskedPounds = 0.5;
    r.Yarns = {warp};
    return r;
}

// WriteProject compares the version the weaver read with the one in the table. A mismatch refuses
// the write and hands back the stored record in theirs.
TEST_F(ProjectServerTest, AnEditByAnotherWeaverIsCaughtAndTheirsStands)
{
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    ProjectRecord mine = Scarf();
    const ProjectWriteResult first = WriteProject(db, &mine);
    ASSERT_TRUE(first) << first.message.toStdString();
    QString error;
    // Comparing the whole record also covers the number and version that WriteProject wrote into
    // mine.
    ASSERT_EQ(ReadProjectByKey(db, mine.DesignKey, &error), mine) << error.toStdString();

    // another weaver of the studio saves the record from their own computer
    QSqlQuery other(Admin());
    // Goes past the program with plain SQL, so it has to raise the version itself. The version is
    // what shows the next write that the row has changed.
    ASSERT_TRUE(other.exec("UPDATE projects SET name = 'Scarf For The Fair', version = version + 1 "
                           "WHERE projectid = " +
                           QString::number(mine.Id)))
        << other.lastError().text().toStdString();

    mine.Notes = "washed hot";
    // The record in hand still has the version from before the other weaver's save, so this must
    // be refused, although notes and name are different columns that could have been merged.
    const ProjectWriteResult r = WriteProject(db, &mine);
    ASSERT_EQ(r.outcome, ProjectWriteResult::Outcome::ChangedElsewhere) << r.message.toStdString();
    ASSERT_TRUE(r.theirs);
    EXPECT_EQ(r.theirs->Name, "Scarf For The Fair");
    QSqlQuery check(Admin());
    ASSERT_TRUE(check.exec("SELECT name, notes FROM projects") && check.next());
    EXPECT_EQ(check.value(0).toString(), "Scarf For The Fair");
    EXPECT_EQ(check.value(1).toString(), "") << "nothing of the refused edit was stored";
    // A delete follows the same rule, or it would throw away an edit this weaver has never seen.
    EXPECT_EQ(DeleteProject(db, mine).outcome, ProjectWriteResult::Outcome::ChangedElsewhere);

    // saving again from their version goes through
    ProjectRecord again = *r.theirs;
    again.Notes = "washed hot";
    ASSERT_TRUE(WriteProject(db, &again));
    EXPECT_EQ(ReadProject(db, mine.Id, &error)->Notes, "washed hot");
}

// A restored record gets back its old number, so the equality check after the undo covers the
// number as well as the contents.
TEST_F(ProjectServerTest, PhotosAndAnUndoneDeleteOnTheServer)
{
    QSqlDatabase db = YarnDatabaseConnection(m_key);
    ProjectRecord r = Scarf();
    ASSERT_TRUE(WriteProject(db, &r));
    // The picture is drawn in memory and saved as PNG, so the test needs no image file.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    const PreparedPhoto photo = *PreparePhoto(png, "scarf.png", nullptr);
    QString error;
    const std::optional<int64_t> id = AddProjectPhoto(db, r.Id, photo, &error);
    ASSERT_TRUE(id) << error.toStdString();
    // Adding the same picture again returns the number it already has, which is why only one photo
    // is taken by the delete below.
    EXPECT_EQ(AddProjectPhoto(db, r.Id, photo, &error), id);

    std::vector<StoredPhoto> taken;
    // The deleted photos are handed out through taken. They are all that RestoreProject has to put
    // the pictures back from.
    ASSERT_TRUE(DeleteProject(db, r, &taken));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].Photo.Data, photo.Data) << "the picture comes back byte for byte";
    ASSERT_TRUE(RestoreProject(db, r, taken));
    EXPECT_EQ(ReadProject(db, r.Id, &error), r);
    // a new record after the undo is numbered past the restored one
    ProjectRecord next = Scarf();
    next.DesignKey = "next";
    ASSERT_TRUE(WriteProject(db, &next));
    // A new record that reused the restored number would collide with it.
    EXPECT_GT(next.Id, r.Id);

    // the tables beside the yarns leave it a yarn bank
    QString problem;
    EXPECT_TRUE(CheckServerYarnSchema(db, &problem)) << problem.toStdString();
}

// Copies from a database file to the server through two connections. The numbers must survive the
// move, since photos refer to their record by number.
TEST_F(ProjectServerTest, AFileYarnBanksRecordsMoveToTheServerWithTheirPhotosAndNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("myyarn.db");
    MakeYarnDatabase(file, {}, {});
    QSqlDatabase from = YarnDatabaseConnection(file);
    ProjectRecord first = Scarf();
    ProjectRecord second = Scarf();
    // A key of its own makes this a second record and not another version of the first.
    second.DesignKey = "second";
    second.Name = "Second Scarf";
    ASSERT_TRUE(WriteProject(from, &first));
    ASSERT_TRUE(WriteProject(from, &second));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    QString error;
    ASSERT_TRUE(AddProjectPhoto(from, second.Id, *PreparePhoto(png, "g.png", nullptr), &error));

    QSqlDatabase to = YarnDatabaseConnection(m_key);
    // The result is the number of records copied and is empty on a refusal, as the second copy
    // below shows.
    ASSERT_EQ(CopyProjects(from, to, &error), 2) << error.toStdString();
    EXPECT_EQ(ReadProject(to, second.Id, &error), second);
    std::vector<StoredPhoto> photos;
    ASSERT_TRUE(ReadProjectPhotos(to, second.Id, &photos, &error));
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].Image().pixel(0, 0), QColor(Qt::green).rgb());
    // the server numbers new records past the copied ones
    ProjectRecord next = Scarf();
    next.DesignKey = "next";
    ASSERT_TRUE(WriteProject(to, &next));
    // The copied numbers came from the file and not from the server's own counting. Unless the
    // copy moves that counter on, the first new record could be given a number already in use.
    EXPECT_GT(next.Id, second.Id);
    // a second copy would mix two shelves: refused, nothing added
    EXPECT_FALSE(CopyProjects(from, to, &error));
    std::vector<ProjectRecord> all;
    ASSERT_TRUE(ReadProjects(to, &all, &error));
    // Two copied records and the new one: the refused copy left nothing behind.
    EXPECT_EQ(all.size(), 3u);
    // The connection is closed before the temporary folder is removed at the end of the test.
    CloseYarnDatabase(file);
}

} // namespace
