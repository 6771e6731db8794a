// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "yarndb/RecordSet.h"
#include "yarndb/StashStore.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3_stmt;

namespace carvolin {

// The yarn bank's one reading of the rows of its tables. The yarn bank
// page's record set takes its keys here, the yarn bank table its rows a
// page at a time, and the weft and warp pick lists every yarn: all in the
// order of the rows' numbers, so every view lists the same yarns in the same
// order and sees the same values. A SQLite file is read through the engine's
// own calls, which are several times quicker; a server through Qt SQL. Both
// give each value as Qt SQL would, so a row read one way compares equal to
// the same row read the other.

// The tables a view of the bank reads.
inline const QString YarnsTable = QStringLiteral("Yarns");
inline const QString SuppliersTable = QStringLiteral("Suppliers");

// The column that numbers a table's rows.
QString KeyColumnOf(const QString& table);

// The checks every view of the bank makes before it reads it: a bank
// chosen, a file that is there (opening a missing one would make an empty
// one in its place), not held by another program at the last try, and a
// connection that opens; db is the connection when they pass.
TableReadResult OpenYarnBank(const QString& path, const QString& table, QSqlDatabase* db);

// What is wanted of a table.
struct RowsWanted {
    QString table = YarnsTable;
    // Only the rows numbered after this one (a key the bank gave: nothing
    // is after a missing one); null starts at the first. A
    // whole number is written into the statement, which a server answers in
    // one round trip where a bound value takes three.
    QVariant after;
    // At most this many rows; 0 for every one.
    int limit = 0;
    // Only the numbers (the value of column 0 is the key).
    bool keysOnly = false;
    // For the Yarns table: each yarn's swatch and count on hand from the
    // tables kept beside it, read in the same statement.
    bool besides = false;
    // Qt SQL's general values even for a SQLite file (to check that both
    // ways give the same rows).
    bool throughQtSql = false;
};

// One row as read, good only until the next one is handed over.
class StoredRow {
public:
    // The table's columns (1 with keysOnly).
    int Count() const { return m_count; }
    // A value as Qt SQL gives it.
    QVariant Value(int column) const;
    // A value as text; held in scratch when it has to be made.
    QStringView Text(int column, QString& scratch) const;
    // A value as a number; nullopt when it is not a finite number.
    std::optional<double> Number(int column) const;
    // A value as money, by StoredCost's rule.
    std::optional<Currency> Cost(int column, QString& scratch) const;
    // True when the value is missing or blank text.
    bool IsEmpty(int column) const;
    // From the tables beside the yarns (with besides): an invalid colour or
    // nullopt when none is kept.
    QColor Swatch() const;
    std::optional<OnHand> Stock() const;

private:
    friend class RowReading;
    StoredRow() = default;

    sqlite3_stmt* m_statement = nullptr;
    QSqlQuery* m_query = nullptr;
    int m_count = 0;
    int m_swatchAt = -1;
    int m_stashAt = -1;
};

// What a reading came to.
struct RowsRead {
    // A failure carries the sentence for the user; rows handed over before
    // a read was cut short stay with the caller.
    TableReadResult result;
    // The table's column names in table order (not with keysOnly).
    QStringList columns;
    int rows = 0;
};

// Hands each row wanted of the bank at path to each, in the order of the
// rows' numbers, after OpenYarnBank's checks. A
// statement that fails or a read cut short by damage is noted against the
// bank (see YarnDatabaseHealth.h), so it is reported and never written.
RowsRead ReadStoredRows(const QString& path, const RowsWanted& wanted,
                        const std::function<void(const StoredRow&)>& each);
// The same on a connection that OpenYarnBank has just opened and checked,
// which a server is not asked to confirm again.
RowsRead ReadStoredRows(QSqlDatabase& db, const QString& path, const RowsWanted& wanted,
                        const std::function<void(const StoredRow&)>& each);

// A stored cost as money: its exact decimal text, a number stored by
// another program to the nearest ten-thousandth, and no cost at all (a
// missing value or blank text) a cost of 0; nullopt for anything else.
std::optional<Currency> StoredCost(const QVariant& value);

} // namespace carvolin
