// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlError>
#include <QString>

#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace carvolin {

// What is wrong with the yarn database file, as far as the engine's errors
// tell. The program reacts to each in its own way: a damaged file is only
// read for the rest of the run, a file in use is tried again when a page
// that shows yarns or suppliers is opened.
enum class YarnFileFault { None, Damaged, InUse, ReadOnly, NotADatabase, CannotOpen, DiskFull, Other };

// The file engine's reading of its own error codes. A server's errors have
// codes of their own and are never read this way: the functions below that
// take the yarn bank's location leave them to the server's own words.
YarnFileFault FaultOf(const QSqlError& error);

// How long one statement waits for another program's lock before giving up.
// Short, so a locked file costs the start-up one brief wait and no more.
inline constexpr int YarnDatabaseBusyMilliseconds = 500;

// Messages in the program's own words, naming the file and saying what to do
// next; the engine's own text follows after "Detail:".
QString DamagedFileMessage(const QString& path, const QString& detail);
QString InUseMessage(const QString& path, const QString& detail);
QString NotAYarnDatabaseMessage(const QString& path, const QString& detail);
// Why adding, editing or deleting is refused on a damaged file.
QString DamagedRefusalMessage(const QString& path);
// A failed read or write: `failed` says what did not happen ("The Yarn Could
// Not Be Saved."), the rest is chosen by the kind of error.
QString YarnDatabaseErrorMessage(const QString& path, const QString& failed, const QSqlError& error);

// Runs the engine's own quick check of the whole file. Nothing when the file
// is sound; otherwise the engine's findings (or its error when the check
// itself could not run).
std::optional<QSqlError> CheckYarnDatabaseIntegrity(QSqlDatabase& db);

// What this run has learnt about each file.
//
// A damaged file stays damaged for the run: it is opened read-only from then
// on and every change is refused. Noting it the first time leaves a report
// for the user, taken once by TakeYarnDatabaseReport.
void NoteYarnDatabaseDamaged(const QString& path, const QString& detail);
bool YarnDatabaseIsDamaged(const QString& path);

// A file in use by another program is not tried again by the loaders until
// ForgetYarnDatabaseInUse, which a page being opened calls. Noting it leaves
// a report each time.
void NoteYarnDatabaseInUse(const QString& path, const QString& detail);
bool YarnDatabaseIsInUse(const QString& path);
void ForgetYarnDatabaseInUse(const QString& path);

// Notes a failed statement by its kind (damaged or in use); true when it was
// one of those.
bool NoteYarnDatabaseError(const QString& path, const QSqlError& error);

// A row loop that stopped on an error has not read every row: in use, or
// else the file is taken as damaged. True when the read was cut short.
bool NoteUnfinishedRead(const QString& path, const QSqlError& error);

// The message the user has not yet seen about path, once; empty otherwise.
QString TakeYarnDatabaseReport(const QString& path);

// Forgets everything noted about path (tests that start afresh).
void ForgetYarnDatabaseHealth(const QString& path);

} // namespace carvolin
