// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace carvolin {

// Where the yarn database was found and whether it can be used.
struct YarnDatabaseLocation {
    QString path;         // absolute path of the database file
    QString problem;      // empty when usable; otherwise a message for the user naming the file
    QString notice;       // something the user should know, such as where the file was copied
    bool created = false; // made on this start, with the starter yarns and suppliers
};

// Finds the yarn database of a program kept in programFolder: myyarn.db in
// that folder, or, where the folder cannot be written (an installed program),
// in the user's application data folder, which is made when missing. A
// myyarn.db beside such a program is copied there once (the notice says
// where) and the copy is used from then on. The chosen folder becomes the
// current working folder, so file dialogs open there.
//
// When the file exists in neither place it is made with both tables and the
// starter yarns and suppliers. A file that exists but cannot be opened, is
// not a database, lacks the tables, is held by another program or fails the
// engine's own check for damage is reported in problem and left exactly as
// it is: it is never overwritten or repaired. Damage and the lock are noted
// for the run (YarnDatabaseHealth.h).
//
// programFolderWritable overrides the check of the folder (tests).
//
// A program run from its build folder is kept there only for the build's
// sake: it keeps the yarn bank in the user's data folder as an installed one
// does (its folder taken as not writable), and whatever it has to say of a
// myyarn.db left in the build folder names the build folder as the reason.
enum class ProgramFolder { Checked, Build };
YarnDatabaseLocation LocateYarnDatabase(const QString& programFolder,
                                        std::optional<bool> programFolderWritable = std::nullopt,
                                        ProgramFolder kind = ProgramFolder::Checked);

// One table read from a comma-separated text with a header line of column
// names. Fields may be quoted with "..." (a doubled "" inside stands for one
// quote), so they can hold commas and line breaks.
struct CsvTable {
    QStringList columns;
    QList<QStringList> rows; // each as long as columns
};
std::optional<CsvTable> ParseCsv(const QString& text, QString* error);

} // namespace carvolin
