// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwatchStore.h"

#include "preview/YarnColours.h"

#include <QSqlError>
#include <QSqlQuery>

namespace carvolin {

namespace {

// Keeps each yarn's swatch as a row of YarnSwatches, read all at once or one by one, and written
// or removed by yarn number. The functions share no state but the connection, and look for the
// table anew on each call, so a bank without it reads as having no swatches. WriteSwatch is the
// only one to create the table, and it hands an invalid colour to RemoveSwatch.
bool HasSwatchTable(QSqlDatabase& db)
{
    return db.tables().contains(SwatchTable, Qt::CaseInsensitive);
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool ReadSwatches(QSqlDatabase& db, std::map<int64_t, QColor>* swatches, QString* error)
{
    // Cleared before anything can fail, so a caller does not keep swatches of an earlier read.
    swatches->clear();
    if (!db.isOpen() || !HasSwatchTable(db))
        return true;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT YarnId, Swatch FROM YarnSwatches"))) {
        SetError(error, q.lastError().text());
        return false;
    }
    while (q.next()) {
        bool ok = false;
        const qlonglong id = q.value(0).toLongLong(&ok);
        const std::optional<QColor> colour = SwatchFromText(q.value(1).toString());
        if (ok && colour)
            (*swatches)[id] = *colour;
    }
    return true;
}

std::optional<QColor> ReadSwatch(QSqlDatabase& db, int64_t yarnId)
{
    if (!db.isOpen() || !HasSwatchTable(db))
        return std::nullopt;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Swatch FROM YarnSwatches WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    // A failed statement and a yarn without a swatch give the same answer here; only ReadSwatches
    // reports errors.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return SwatchFromText(q.value(0).toString());
}

bool WriteSwatch(QSqlDatabase& db, int64_t yarnId, const QColor& colour, QString* error, SwatchWrite how)
{
    // Comes before the transaction and the table check, so taking a swatch away begins and creates
    // nothing.
    if (!colour.isValid())
        return RemoveSwatch(db, yarnId, error);
    if (!db.isOpen()) {
        SetError(error, db.lastError().text());
        return false;
    }
    // A server takes a second BEGIN as a warning, not a refusal, so whose
    // transaction it is cannot be found out by trying one: the caller says.
    const bool own = how == SwatchWrite::OwnTransaction && db.transaction();
    // The message is taken before the rollback, and only a transaction begun here is rolled back.
    auto fail = [&](const QSqlQuery& q) {
        SetError(error, q.lastError().text());
        if (own)
            db.rollback();
        return false;
    };
    QSqlQuery q(db);
    if (!HasSwatchTable(db) &&
        !q.exec(QStringLiteral(
            "CREATE TABLE YarnSwatches (YarnId BIGINT PRIMARY KEY, Swatch VARCHAR(7) NOT NULL)")))
        return fail(q);
    // Deleting and then inserting replaces a swatch without any engine's own upsert syntax; the
    // primary key would refuse a second row for the yarn.
    q.prepare(QStringLiteral("DELETE FROM YarnSwatches WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec())
        return fail(q);
    q.prepare(QStringLiteral("INSERT INTO YarnSwatches (YarnId, Swatch) VALUES (?, ?)"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    q.addBindValue(SwatchText(colour));
    if (!q.exec())
        return fail(q);
    if (own && !db.commit()) {
        SetError(error, db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

bool RemoveSwatch(QSqlDatabase& db, int64_t yarnId, QString* error)
{
    if (!db.isOpen() || !HasSwatchTable(db))
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM YarnSwatches WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec()) {
        SetError(error, q.lastError().text());
        return false;
    }
    return true;
}

} // namespace carvolin
