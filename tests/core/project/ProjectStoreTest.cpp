// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "project/ProjectStore.h"
#include "yarndb/YarnDatabase.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Stores project records with their yarns and photos in a fresh yarn bank file and reads them
// back. WriteProject gives a new record its number and version 1, and each later write raises the
// version; a write or delete that carries an old version is refused. DeleteProject hands out the
// photos it removes, and RestoreProject needs exactly these and the deleted record to undo it.
// Each test opens its connection by the path the fixture made, and the fixture closes it before
// the folder goes.
ProjectRecord LinenTowels()
{
    ProjectRecord r;
    r.DesignKey = "3f2c1d9e-0000-4000-8000-000000000001";
    r.DesignPath = "/home/w/Towels.txt";
    r.Name = "Kitchen Towels";
    r.Weave = "Plain Weave";
    r.Planned = QDate(2026, 2, 1);
    r.Warped = QDate(2026, 2, 10);
    r.OffLoom = QDate(2026, 3, 1);
    r.Finished = QDate(2026, 3, 4);
    // The quotes would break an SQL statement put together from raw text, so storing this also
    // shows that the values are passed apart from the statement.
    r.Notes = "Beat firmly; the 'natural' weft bloomed in the wash";
    r.Plan.FromPlanner = true;
    r.Plan.TakeUp = 10;
    r.Plan.LengthShrinkage = 8.5;
    r.Plan.WidthInReed = 19.95;
    r.Measured.WidthInReed = 20;
    r.Measured.OffLoomWidth = 18.6;
    r.Measured.FinishedLength = 87.48;
    ProjectYarn warp;
    warp.YarnId = 12;
    warp.Description = "16/2 Linen";
    warp.Color = "Natural";
    warp.Fibre = "Linen";
    warp.Threads = 400;
    warp.AskedPounds = 1.25;
    warp.LeftPounds = 0.2;
    // A copy of the warp, so colour, fibre and the weight asked are shared. Only what is set below
    // tells the two yarns apart.
    ProjectYarn weft = warp;
    weft.Role = YarnRole::Weft;
    weft.YarnId = 13;
    weft.Description = "8/2 Cottolin";
    weft.Threads = 1;
    weft.SetAsidePounds = 2;
    // Not recorded, as against 0 left. The comparison after reading shows whether the database
    // keeps the two apart.
    weft.LeftPounds = std::nullopt;
    r.Yarns = {warp, weft};
    return r;
}

// Makes a small PNG of one colour. Another colour gives other bytes and so counts as another
// photo; the same colour gives the same picture again.
PreparedPhoto Photo(Qt::GlobalColor colour)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return *PreparePhoto(png, "towel.png", nullptr);
}

class ProjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("myyarn.db");
        // Makes the yarn bank's tables without yarns or suppliers. No project is stored yet.
        MakeYarnDatabase(m_path, {}, {});
    }
    // Runs before the members are destroyed, so the file is closed by the time QTemporaryDir
    // removes its folder.
    void TearDown() override { CloseYarnDatabase(m_path); }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(ProjectStoreTest, ARecordComesBackAsItWasStored)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    std::vector<ProjectRecord> none;
    ASSERT_TRUE(ReadProjects(db, &none, nullptr)) << "a yarn bank without records reads as empty";
    EXPECT_TRUE(none.empty());

    ProjectRecord r = LinenTowels();
    ASSERT_TRUE(WriteProject(db, &r));
    // WriteProject changes the record it is given. Without the number and version put in here, the
    // next write could not tell which row and which state it is meant for.
    EXPECT_GT(r.Id, 0);
    EXPECT_EQ(r.Version, 1);
    QString error;
    const std::optional<ProjectRecord> back = ReadProjectByKey(db, r.DesignKey, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, r);
    EXPECT_FALSE(ReadProjectByKey(db, "another design", &error));

    // an edit raises the version and replaces the yarns
    r.Yarns.pop_back();
    r.Measured.FinishedWidth = 17.67;
    ASSERT_TRUE(WriteProject(db, &r));
    EXPECT_EQ(r.Version, 2);
    // Equality includes the list of yarns, so it would fail if the removed weft were still in the
    // table.
    EXPECT_EQ(*ReadProject(db, r.Id, &error), r);

    // the yarn bank is still a yarn bank
    QString problem;
    EXPECT_TRUE(CheckYarnSchema(db, &problem)) << problem.toStdString();
}

TEST_F(ProjectStoreTest, AnEditMadeElsewhereInTheMeantimeIsCaughtAndKept)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    ProjectRecord mine = LinenTowels();
    ASSERT_TRUE(WriteProject(db, &mine));

    // another copy of the program saves the same record first
    ProjectRecord theirs = mine;
    theirs.Name = "Towels For Anna";
    ASSERT_TRUE(WriteProject(db, &theirs));

    mine.Notes = "my notes";
    const ProjectWriteResult r = WriteProject(db, &mine);
    ASSERT_EQ(r.outcome, ProjectWriteResult::Outcome::ChangedElsewhere);
    ASSERT_TRUE(r.theirs);
    EXPECT_EQ(r.theirs->Name, "Towels For Anna");
    // A refused write leaves the version alone. Had it gone up, simply saving again could
    // overwrite the other edit.
    EXPECT_EQ(mine.Version, 1) << "the weaver's record stays as it was";
    EXPECT_EQ(ReadProject(db, mine.Id, nullptr)->Notes, theirs.Notes) << "their edit stands";
    EXPECT_TRUE(ProjectChangedElsewhereMessage(r).contains("Towels For Anna"));

    // a delete of the version they replaced is refused too
    EXPECT_EQ(DeleteProject(db, mine).outcome, ProjectWriteResult::Outcome::ChangedElsewhere);
    // This copy took on the new version when it was saved, so its delete is allowed.
    ASSERT_TRUE(DeleteProject(db, theirs));
    // A row that no longer exists is reported as Gone and is not stored afresh, so the weaver can
    // be told that the record was deleted and not merely edited.
    EXPECT_EQ(WriteProject(db, &theirs).outcome, ProjectWriteResult::Outcome::Gone);
}

TEST_F(ProjectStoreTest, ADeleteTakesThePhotosAndAnUndoPutsEverythingBack)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    ProjectRecord r = LinenTowels();
    ASSERT_TRUE(WriteProject(db, &r));
    // A second record stands by to show that the delete takes nothing that belongs to others.
    ProjectRecord other = LinenTowels();
    other.DesignKey = "other";
    ASSERT_TRUE(WriteProject(db, &other));
    QString error;
    const std::optional<int64_t> red = AddProjectPhoto(db, r.Id, Photo(Qt::red), &error);
    ASSERT_TRUE(red) << error.toStdString();
    // The same picture for the same record gives back the first number, so two photos and not
    // three are taken later.
    EXPECT_EQ(AddProjectPhoto(db, r.Id, Photo(Qt::red), &error), red) << "one picture is stored once";
    ASSERT_TRUE(AddProjectPhoto(db, r.Id, Photo(Qt::blue), &error));
    ASSERT_TRUE(AddProjectPhoto(db, other.Id, Photo(Qt::green), &error));

    std::vector<std::pair<int64_t, StoredPhoto>> firsts;
    // One entry for each record that has photos: the record's number and the first photo stored
    // for it, here red and not blue.
    ASSERT_TRUE(ReadFirstPhotos(db, &firsts, &error));
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0].first, r.Id);
    EXPECT_EQ(firsts[0].second.Id, *red);
    EXPECT_EQ(qRed(firsts[0].second.Image().pixel(0, 0)), 255);

    std::vector<StoredPhoto> taken;
    ASSERT_TRUE(DeleteProject(db, r, &taken));
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_FALSE(ReadProject(db, r.Id, &error));
    std::vector<StoredPhoto> left;
    // Reading the photos of a deleted record succeeds with an empty list. It is not an error.
    ASSERT_TRUE(ReadProjectPhotos(db, r.Id, &left, &error));
    EXPECT_TRUE(left.empty());
    QSqlQuery yarns(db);
    ASSERT_TRUE(yarns.exec("SELECT COUNT(*) FROM ProjectYarns") && yarns.next());
    // Each record was stored with a warp and a weft, four rows in all, of which two went with the
    // deleted one.
    EXPECT_EQ(yarns.value(0).toInt(), 2) << "only the other record's yarns are left";

    ASSERT_TRUE(RestoreProject(db, r, taken));
    EXPECT_EQ(*ReadProject(db, r.Id, &error), r);
    ASSERT_TRUE(ReadProjectPhotos(db, r.Id, &left, &error));
    ASSERT_EQ(left.size(), 2u);
    // Photos get their old numbers back too, so a number held from before the delete still finds
    // its picture, as the removal below does.
    EXPECT_EQ(left[0].Id, *red);
    EXPECT_EQ(left[1].Photo.Data, taken[1].Photo.Data);
    ASSERT_TRUE(RemoveProjectPhoto(db, *red, &error));
    ASSERT_TRUE(ReadProjectPhotos(db, r.Id, &left, &error));
    EXPECT_EQ(left.size(), 1u);
}

} // namespace
