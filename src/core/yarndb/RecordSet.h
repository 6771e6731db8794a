// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace carvolin {

// What an operation on the yarn bank came to. A failure carries a plain
// sentence for the user; a failure with an empty message means there was
// simply nothing to act on (no current record), which the pages pass over
// in silence. Kind keeps a reading apart from a change, so a function's type
// says which it does and the result of one cannot be handed on as the other.
template <typename Kind> struct YarnBankOutcome {
    bool ok = true;
    QString message;

    explicit operator bool() const { return ok; }
    static YarnBankOutcome Done() { return {}; }
    static YarnBankOutcome Failed(const QString& why) { return {false, why}; }
};

struct TableReadKind;
struct RecordChangeKind;
// Opening the yarn bank and reading one of its tables, or more of its rows.
using TableReadResult = YarnBankOutcome<TableReadKind>;
// A change of a record: a row added, edited, stored or deleted, or the typed
// changes stored before a move to another row.
using RecordChangeResult = YarnBankOutcome<RecordChangeKind>;

// The reading of one table of the yarn bank that every view of it shares:
// the checks made before the table is read (a chosen bank, a file that is
// there, not held by another program, a yarn database), its columns, the
// keys of its rows in table order, and a row read by its key. The record
// page's navigator keeps its place in these rows and stores changes; the
// table reads its own rows a page at a time.
struct RecordSet {
    QString path;
    QString table; // "Yarns" or "Suppliers"
    QStringList columns;
    int keyColumn = -1;
    std::vector<QVariant> keys;

    // The key column quoted for SQL.
    QString QuotedKey() const;

    // Reads the columns and every key of table at path afresh; on failure
    // no keys are held and the result says why.
    TableReadResult Open(const QString& path, const QString& table);

    // Reads the row whose keyColumn (quoted for SQL: "rowid" or a quoted
    // name) is key, every column in table order. lockForUpdate holds the
    // row on a server until the transaction ends; missing tells a row that
    // is not there from a read that failed.
    bool ReadRow(const QString& keyColumnSql, const QVariant& key, QVariantList* values, QString* error,
                 bool lockForUpdate = false, bool* missing = nullptr, QSqlError* queryError = nullptr) const;
};

// The message for a server that cannot be reached, so that what (a
// sentence such as "The Yarn Was Not Saved") did not happen.
QString LostServerMessage(const QString& what);

// A stored yield or cost as the yarn bank shows it ("3360", "18.5"); a value
// that is not a number shows as it is stored.
QString StoredYieldText(const QVariant& value);
QString StoredCostText(const QVariant& value);

// The longest text a text column takes, as in the database the yarn bank
// was first kept in.
inline constexpr int MaxFieldTextLength = 255;

// Yarn identifiers are read back as 16-bit numbers.
inline constexpr qint64 MaxYarnId = 32767;

} // namespace carvolin
