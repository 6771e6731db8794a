// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSet.h"

#include "common/Currency.h"
#include "common/NumberText.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace carvolin {

QString RecordSet::QuotedKey() const
{
    return QuoteIdentifier(columns[keyColumn]);
}

TableReadResult RecordSet::Open(const QString& bank, const QString& name)
{
    path = bank;
    table = name;
    columns.clear();
    keyColumn = -1;
    keys.clear();
    QSqlDatabase db;
    if (TableReadResult opened = OpenYarnBank(path, table, &db); !opened)
        return opened;
    QString problem;
    YarnFileFault fault = YarnFileFault::None;
    if (!CheckYarnSchema(db, &problem, &fault)) {
        if (fault == YarnFileFault::InUse) {
            NoteYarnDatabaseInUse(path, problem);
            return TableReadResult::Failed(InUseMessage(path, problem));
        }
        if (fault == YarnFileFault::Damaged) {
            NoteYarnDatabaseDamaged(path, problem);
            return TableReadResult::Failed(DamagedFileMessage(path, problem));
        }
        return TableReadResult::Failed(
            QCoreApplication::translate("RecordSet", "The file %1 is not a yarn database: %2")
                .arg(path, problem));
    }

    const QSqlRecord record = db.record(QuoteIdentifier(table));
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    for (int i = 0; i < columns.size() && keyColumn < 0; ++i)
        if (columns[i].compare(KeyColumnOf(table), Qt::CaseInsensitive) == 0)
            keyColumn = i;
    if (keyColumn < 0)
        return TableReadResult::Failed(YarnDatabaseErrorMessage(
            path,
            //: %1 is the table's stored name, Yarns or Suppliers
            QCoreApplication::translate("RecordSet", "The Table %1 Could Not Be Read.").arg(table),
            QSqlError()));
    // the keys alone: a row's values are read when it is shown. A read cut
    // short by damage keeps the keys read so far (the file is noted, so it is
    // not written); one cut short by another program holding the file keeps none.
    RowsWanted wanted;
    wanted.table = table;
    wanted.keysOnly = true;
    const RowsRead read =
        ReadStoredRows(db, path, wanted, [this](const StoredRow& row) { keys.push_back(row.Value(0)); });
    if (!read.result) {
        keys.clear();
        return read.result;
    }
    return TableReadResult::Done();
}

bool RecordSet::ReadRow(const QString& keyColumnSql, const QVariant& key, QVariantList* values,
                        QString* error, bool lockForUpdate, bool* missing, QSqlError* queryError) const
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // on the server the row is held until the transaction ends, so no one
    // else's change can slip in between the comparison and the write
    const QString lock = lockForUpdate && IsServerYarnBank(db) ? QStringLiteral(" FOR UPDATE") : QString();
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QuoteIdentifier(table), keyColumnSql) +
              lock);
    q.addBindValue(key);
    if (!q.lastError().isValid() && q.exec())
        q.next();
    if (!q.isValid()) {
        *error = q.lastError().text();
        if (queryError)
            *queryError = q.lastError();
        if (missing)
            *missing = q.isActive() && !q.lastError().isValid();
        return false;
    }
    values->clear();
    for (int i = 0; i < columns.size(); ++i)
        *values << q.value(i);
    return true;
}

QString LostServerMessage(const QString& what)
{
    //: %1 is what did not happen, such as "The Yarn Was Not Saved"
    return QCoreApplication::translate(
               "RecordSet",
               "The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; "
               "Try Again When The Server Is Back, And The Program Will Connect Again.")
        .arg(what);
}

QString StoredYieldText(const QVariant& value)
{
    bool isNumber = false;
    const double v = value.toDouble(&isNumber);
    return isNumber ? PlainText(v) : value.toString();
}

QString StoredCostText(const QVariant& value)
{
    // no cost shows as none, where the pick lists take it as 0
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return value.toString();
    const std::optional<Currency> money = StoredCost(value);
    return money ? money->ToText() : value.toString();
}

} // namespace carvolin
