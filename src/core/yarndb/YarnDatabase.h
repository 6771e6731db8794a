// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

namespace carvolin {

// The yarn database: one SQLite file with the tables Yarns and Suppliers.
//
// Yarns, in this column order (the pick lists read some columns by place):
//   0 YARNID           integer key, assigned by the database
//   1 "Yarn Description"  text
//   2 "Yield"          number, yards per pound
//   3 "Cost"           dollars per pound, kept as an exact decimal text with
//                      four decimals ("18.5000") so it never drifts
//   4 "Fiber Contents" text
//   5 "Supplier"       text, a supplier's name
//   6 "Notes"          text the program keeps but never reads; found by its
//                      place, so another program may call it anything, and
//                      it may stand before "Supplier" instead
//   7 "Color"          text
// Suppliers: "SupplierID" first, "SupplierName" second, then the contact
// columns, "Web URL  www" with its two blanks.

inline const QString DatabaseFileName = QStringLiteral("myyarn.db");

// The tables of the project records kept beside the yarns (core/project
// reads and writes them); made unquoted, so a server keeps them in lower case.
inline const QString ProjectsTable = QStringLiteral("Projects");
inline const QString ProjectYarnsTable = QStringLiteral("ProjectYarns");
inline const QString ProjectPhotosTable = QStringLiteral("ProjectPhotos");

QStringList YarnColumns();
// The places of the Yarns columns above, by which they are read.
inline constexpr int IdYarnColumn = 0;
inline constexpr int DescriptionYarnColumn = 1;
inline constexpr int YieldYarnColumn = 2;
inline constexpr int CostYarnColumn = 3;
inline constexpr int FiberYarnColumn = 4;
inline constexpr int SupplierYarnColumn = 5;
inline constexpr int NeverReadYarnColumn = 6;
inline constexpr int ColorYarnColumn = 7;
inline constexpr int YarnColumnCount = 8;
QStringList SupplierColumns();

// The connection to the database file at path, opened on first use and shared
// by every reader of that file. Invalid (not open) when it cannot be opened.
QSqlDatabase YarnDatabaseConnection(const QString& path);

// Closes and forgets the connection to path (tests that remove the file).
void CloseYarnDatabase(const QString& path);

// Creates both tables in an empty database; false with a message otherwise.
bool CreateYarnSchema(QSqlDatabase& db, QString* error);

// True when both tables are present with the columns the program needs;
// otherwise false with a plain description of what is wrong and its kind:
// in use by another program, damaged, or simply not a yarn database.
bool CheckYarnSchema(QSqlDatabase& db, QString* problem, YarnFileFault* fault = nullptr);

struct YarnRecord {
    QString description;
    double yield = 0;
    Currency cost;
    QString fiber;
    QString supplier;
    QString notes;
    QString color;
};

// Adds one yarn through bound parameters; the new YARNID, or nothing with a message.
std::optional<qint64> InsertYarn(QSqlDatabase& db, const YarnRecord& yarn, QString* error);

// Adds one supplier; values are by column name, missing ones stay empty.
std::optional<qint64> InsertSupplier(QSqlDatabase& db, const QList<std::pair<QString, QString>>& values,
                                     QString* error);

// True when db is a yarn bank on a server rather than in a file.
bool IsServerYarnBank(const QSqlDatabase& db);

// An INSERT reads back the new row's key the engine's own way: the server
// returns it from the statement (" RETURNING key", empty for a file).
QString ReturningKey(const QSqlDatabase& db, const QString& keyColumn);
qint64 InsertedKey(const QSqlDatabase& db, QSqlQuery& insert);

// A column name quoted for SQL ("Web URL  www" needs it).
QString QuoteIdentifier(const QString& name);

} // namespace carvolin
