// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/ProjectPhoto.h"
#include "project/ProjectRecord.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace carvolin {

// Project records live in the yarn database beside the yarns, in tables of
// their own (ProjectsTable, ProjectYarnsTable, ProjectPhotosTable in
// yarndb/YarnDatabase.h), made on the first record stored, so a yarn bank
// without them is read as it is. The SQL is the same for a file and a
// server but for the numbering and the picture column, and every value is
// bound.

// Every record (without photos); empty when the tables are not there.
// False with the database's words when they cannot be read.
bool ReadProjects(QSqlDatabase& db, std::vector<ProjectRecord>* projects, QString* error);
// The record of a design, by the identifier beside it.
std::optional<ProjectRecord> ReadProjectByKey(QSqlDatabase& db, const QString& designKey, QString* error);
std::optional<ProjectRecord> ReadProject(QSqlDatabase& db, int64_t id, QString* error);

struct ProjectWriteResult {
    enum class Outcome { Stored, ChangedElsewhere, Gone, Failed };
    Outcome outcome = Outcome::Stored;
    // when someone else stored an edit since the record was read: theirs
    std::optional<ProjectRecord> theirs;
    QString message; // the database's own words on failure

    explicit operator bool() const { return outcome == Outcome::Stored; }
};

// Stores a record: a new one (Id 0) is given its number, an edit is stored
// only while the record kept is still the version the weaver read, so in a
// studio sharing a server one weaver's edit never overwrites another's
// unseen. On success the record carries its number and new version.
ProjectWriteResult WriteProject(QSqlDatabase& db, ProjectRecord* record);

// Takes a record away with its yarns and photos, only while it is the
// version the weaver saw. The photos are handed back so an undo can put
// everything back as it was.
ProjectWriteResult DeleteProject(QSqlDatabase& db, const ProjectRecord& record,
                                 std::vector<StoredPhoto>* photos = nullptr);
// Puts a deleted record back under its own number, with its photos.
ProjectWriteResult RestoreProject(QSqlDatabase& db, const ProjectRecord& record,
                                  const std::vector<StoredPhoto>& photos);

// The photos of a record, in the order they were added.
bool ReadProjectPhotos(QSqlDatabase& db, int64_t projectId, std::vector<StoredPhoto>* photos, QString* error);
// The first photo of each record that has one, by record (for the list).
bool ReadFirstPhotos(QSqlDatabase& db, std::vector<std::pair<int64_t, StoredPhoto>>* photos, QString* error);

// Adds a prepared photo to a record. A picture the record holds already is
// not stored again (its number is handed back).
std::optional<int64_t> AddProjectPhoto(QSqlDatabase& db, int64_t projectId, const PreparedPhoto& photo,
                                       QString* error);
bool RemoveProjectPhoto(QSqlDatabase& db, int64_t photoId, QString* error);

// Copies every record of one yarn bank, with its yarns and photos and under
// its own number, into another that holds none yet (a file's yarn bank
// moving to the studio's server), all in one transaction; the count copied,
// or nothing with the database's words.
std::optional<int> CopyProjects(QSqlDatabase& from, QSqlDatabase& to, QString* error);

// The fibre contents the yarn bank gives a yarn; empty when it has none.
QString StoredYarnFibre(QSqlDatabase& db, int64_t yarnId);

// The sentence the weaver reads when a record changed under them.
QString ProjectChangedElsewhereMessage(const ProjectWriteResult& result);

} // namespace carvolin
