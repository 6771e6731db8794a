// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CsvFormat.h"
#include "yarndb/YarnDatabase.h"

#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace carvolin {

// The yarn bank and the supplier list as spreadsheet tables, and yarn lists
// from spreadsheets (or from an older Access yarn bank) brought into the
// yarn bank. All SQL goes through the one connection the caller hands in,
// with bound parameters.

// The columns of an exported yarn bank, in this order, the swatch last as
// "#RRGGBB" (empty for a yarn without one). The yarn's number is left out:
// the database gives every yarn its own when it is stored, so a file read
// back into another bank gives the same rows.
QStringList YarnCsvColumns();
// After them, from a yarn bank that keeps quantities on hand, one more
// column: the pounds on hand (empty for a yarn without a count). An import
// takes it when the file has it; a file without it leaves the stash alone.
inline const QString OnHandCsvColumn = QStringLiteral("On Hand - Pounds");

// The header row and one row per yarn, in the order they were stored.
std::optional<QList<QStringList>> YarnBankTable(QSqlDatabase& db, QString* error);

// The header row (every supplier column but the number) and one row per supplier.
std::optional<QList<QStringList>> SupplierTable(QSqlDatabase& db, QString* error);

struct RefusedRow {
    int row = 0;  // the record's place in the file, the header being row 1, as a spreadsheet numbers it
    int line = 0; // the line of the file where the record starts (further on than row after a line
                  // break inside a field or an empty line)
    QString reason;
};

// What importing a file would do; nothing is stored while it is made.
struct YarnImportPlan {
    TextEncoding encoding = TextEncoding::Utf8;
    QList<YarnRecord> yarns;             // the good rows, in file order
    QList<QColor> swatches;              // the swatch of each good yarn; invalid for none
    QList<std::optional<double>> onHand; // the pounds on hand of each good yarn, if the file gives them
    QList<int> rows;                     // the file row of each good yarn
    QList<bool> alreadyPresent;          // a yarn of the same description, colour and supplier is in the bank
    QList<RefusedRow> refused;           // rows that will not be stored, with the reason
    QStringList newSuppliers;            // supplier names not yet in the supplier list
    QStringList unusedColumns;           // header names that match no yarn bank column

    int PresentCount() const;
};

// Reads the file's bytes and checks every row against the yarn bank. The
// header row names the columns (case and blanks do not matter, any order);
// a file without a description or a yield column, or one that is not
// well-formed CSV, is refused as a whole, with a message in error that
// names the line at fault.
std::optional<YarnImportPlan> PlanYarnImport(QByteArrayView bytes, QSqlDatabase& db, QString* error);

struct YarnImportResult {
    int yarnsAdded = 0;
    int suppliersAdded = 0;
};

// Stores the plan's yarns, and the suppliers they name that are not on file,
// in one transaction: all of them, or nothing when anything fails. With
// skipPresent the yarns already in the bank are left out.
std::optional<YarnImportResult> ApplyYarnImport(QSqlDatabase& db, const YarnImportPlan& plan,
                                                bool skipPresent, QString* error);

} // namespace carvolin
