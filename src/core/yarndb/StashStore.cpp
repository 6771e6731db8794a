// SPDX-License-Identifier: GPL-3.0-or-later
#include "StashStore.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace carvolin {

namespace {

// Keeps the weight on hand of each yarn in the YarnStash table and turns it into the text the
// weaver reads and types. Reading goes through StoredOnHand, so one rule decides what a row means.
// Typed text passes through OnHandFromTyped to become the wanted half of a StashChange, and
// WriteStash stores it only if the row still equals the seen half. A missing table counts as no
// quantities, so readers look for it before querying; the lookup ignores case because PostgreSQL
// folds unquoted names to lower case.
bool HasStashTable(QSqlDatabase& db)
{
    return db.tables().contains(StashTable, Qt::CaseInsensitive);
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// The date as the table keeps it. The yarn bank table reads one for every
// yarn counted, so the form the program writes is read digit by digit
// (QDate::fromString takes several times as long); any other text the
// same as fromString would.
QDate StoredDate(const QString& text)
{
    // Reads count digits starting at from, or gives -1 when one of them is not 0 to 9. It does no
    // bounds check, so the length test below has to come first.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return -1;
            value = value * 10 + (text[i].unicode() - '0');
        }
        return value;
    };
    // "2024-03-09" gives 2024, 3 and 9 from positions 0, 5 and 8. A day that does not exist, such
    // as month 13, still comes out as an invalid QDate.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, DateFormat);
}

// first is the column of the quantity, and the date must be the column right after it. A null
// quantity becomes 0 pounds with no date.
OnHand FromRow(const QSqlQuery& q, int first)
{
    return StoredOnHand(q.value(first), q.value(first + 1)).value_or(OnHand{});
}

} // namespace

// The quantity alone decides whether anything is recorded. A null or unreadable date still gives
// an OnHand, with an invalid date.
std::optional<OnHand> StoredOnHand(const QVariant& quantity, const QVariant& date)
{
    if (quantity.isNull())
        return std::nullopt;
    return OnHand{quantity.toDouble(), StoredDate(date.toString())};
}

bool ReadStash(QSqlDatabase& db, std::map<int64_t, OnHand>* stash, QString* error)
{
    // Cleared before any early return, so the caller never keeps entries from an earlier read.
    stash->clear();
    if (!db.isOpen() || !HasStashTable(db))
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT YarnId, Quantity, OnHandDate FROM YarnStash"))) {
        SetError(error, q.lastError().text());
        return false;
    }
    while (q.next())
        (*stash)[q.value(0).toLongLong()] = FromRow(q, 1);
    return true;
}

// Nothing also comes back when the connection is closed or the query fails, and no error text is
// passed on.
std::optional<OnHand> ReadOnHand(QSqlDatabase& db, int64_t yarnId)
{
    if (!db.isOpen() || !HasStashTable(db))
        return std::nullopt;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Quantity, OnHandDate FROM YarnStash WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return FromRow(q, 0);
}

StashWriteResult WriteStash(QSqlDatabase& db, const std::vector<StashChange>& changes, bool own)
{
    StashWriteResult result;
    if (!db.isOpen()) {
        result.outcome = StashWriteResult::Outcome::Failed;
        result.message = db.lastError().text();
        return result;
    }
    // True only when this call began the transaction itself, so a caller's transaction is never
    // committed or rolled back here. With own false, the caller must roll back after any result
    // but Stored, since earlier changes in the list may already be written.
    const bool mine = own && db.transaction();
    auto fail = [&](const QString& why) {
        if (mine)
            db.rollback();
        result.outcome = StashWriteResult::Outcome::Failed;
        result.message = why;
        return result;
    };
    const bool server = IsServerYarnBank(db);
    QSqlQuery q(db);
    // Made after the transaction begins, so a rollback takes the new table away again too.
    if (!HasStashTable(db) &&
        !q.exec(QStringLiteral("CREATE TABLE YarnStash (YarnId BIGINT PRIMARY KEY, Quantity DOUBLE PRECISION "
                               "NOT NULL, OnHandDate VARCHAR(10))")))
        return fail(q.lastError().text());
    // Each change is checked and written before the next is looked at, so a yarn listed twice is
    // compared the second time with what the first change stored.
    for (const StashChange& change : changes) {
        // the row as it is kept now, held on a server until the commit
        q.prepare(QStringLiteral("SELECT Quantity, OnHandDate FROM YarnStash WHERE YarnId = ?") +
                  (server ? QStringLiteral(" FOR UPDATE") : QString()));
        q.addBindValue(static_cast<qlonglong>(change.yarnId));
        if (!q.exec())
            return fail(q.lastError().text());
        std::optional<OnHand> stored;
        if (q.next())
            stored = FromRow(q, 0);
        q.finish();
        // The comparison is exact and covers the date: 2.5 pounds counted on another day is a
        // change. So seen must be the value as it was read, not one rebuilt from the rounded text
        // of OnHandText. Nothing seen and no row stored count as equal.
        if (stored != change.seen) {
            if (mine)
                db.rollback();
            result.outcome = StashWriteResult::Outcome::ChangedElsewhere;
            result.yarnId = change.yarnId;
            result.theirs = stored;
            return result;
        }
        // Replacing is a delete followed by an insert, which both kinds of database understand.
        // Taking a quantity away stops after the delete.
        q.prepare(QStringLiteral("DELETE FROM YarnStash WHERE YarnId = ?"));
        q.addBindValue(static_cast<qlonglong>(change.yarnId));
        if (!q.exec())
            return fail(q.lastError().text());
        if (!change.wanted)
            continue;
        q.prepare(QStringLiteral("INSERT INTO YarnStash (YarnId, Quantity, OnHandDate) VALUES (?, ?, ?)"));
        q.addBindValue(static_cast<qlonglong>(change.yarnId));
        q.addBindValue(change.wanted->pounds);
        // An invalid date is stored as NULL and read back as invalid, so the row still matches on
        // the next check.
        q.addBindValue(change.wanted->date.isValid() ? change.wanted->date.toString(DateFormat) : QString());
        if (!q.exec())
            return fail(q.lastError().text());
    }
    if (mine && !db.commit())
        return fail(db.lastError().text());
    return result;
}

// Begins no transaction, so the delete belongs to whatever transaction the caller has open.
bool RemoveOnHand(QSqlDatabase& db, int64_t yarnId, QString* error)
{
    if (!db.isOpen() || !HasStashTable(db))
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM YarnStash WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec()) {
        SetError(error, q.lastError().text());
        return false;
    }
    return true;
}

namespace {

QString ChangedElsewhereSentence(const QString& yarnName, const QString& theirs)
{
    // Both texts go into one arg call, so a %2 inside a yarn's name is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "StashStore", "Someone Else Changed The Quantity On Hand Of %1 Since You Read It, So "
                             "Nothing Was Saved.\n\nTheir Quantity Now: %2\n\nPlease Look At It And "
                             "Enter Yours Again If It Is Still Right.")
        .arg(yarnName, theirs);
}

} // namespace

QString StashChangedElsewhereMessage(const QString& yarnName, const std::optional<OnHand>& theirs,
                                     WeightMeasure measure)
{
    return ChangedElsewhereSentence(yarnName,
                                    theirs ? OnHandText(theirs, measure) + u' ' + MeasureSymbol(measure)
                                           : QCoreApplication::translate("StashStore", "None Recorded"));
}

QString OnHandText(const std::optional<OnHand>& onHand, WeightMeasure measure)
{
    if (!onHand)
        return {};
    const double shown = InMeasure(onHand->pounds, measure);
    const int decimals = MeasureDecimals(measure);
    if (decimals == 3)
        return ThousandthsText(ThousandthsOf(shown));
    // With two decimals the scale is 100: 3.125 becomes 312.5, rounds to 313 and shows as 3.13.
    const double scale = std::pow(10.0, decimals);
    // a half going up, as the thousandths do, and no "-0" for a trace below 0
    const double rounded = std::round(shown * scale) / scale;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString OnHandCaption(WeightMeasure measure)
{
    const bool metric = measure.units == UnitSystem::Metric;
    if (measure.scale == WeightScale::Small)
        return metric ? QCoreApplication::translate("StashStore", "On Hand - Grams")
                      : QCoreApplication::translate("StashStore", "On Hand - Ounces");
    return metric ? QCoreApplication::translate("StashStore", "On Hand - Kilograms")
                  : QCoreApplication::translate("StashStore", "On Hand - Pounds");
}

bool OnHandFromTyped(const QString& typed, WeightMeasure measure, std::optional<OnHand>* wanted,
                     QString* refusal)
{
    const QString text = typed.trimmed();
    // Reset first, so wanted is empty after a refusal as well as after an empty box. Only the
    // return value tells them apart; ignoring it would turn a typing mistake into a removal.
    wanted->reset();
    if (text.isEmpty())
        return true;
    const std::optional<double> shown = StrictNumber(text);
    // The limit is tested in pounds or kilograms, whichever weight was typed, so ounces and grams
    // are brought up to the large unit first.
    if (!shown || !IsCountOnHand(LargeOfMeasure(*shown, measure))) {
        const bool small = measure.scale == WeightScale::Small;
        const bool metric = measure.units == UnitSystem::Metric;
        // %1 is the most that fits, %2 the example, %3 what was typed
        QString sentence;
        if (small)
            sentence =
                metric ? QCoreApplication::translate("StashStore",
                                                     "The \"On Hand\" Box Takes The Grams You Have Of This "
                                                     "Yarn, From 0 To %1, Like %2 - \"%3\" Was Not Stored")
                       : QCoreApplication::translate("StashStore",
                                                     "The \"On Hand\" Box Takes The Ounces You Have Of This "
                                                     "Yarn, From 0 To %1, Like %2 - \"%3\" Was Not Stored");
        else
            sentence =
                metric
                    ? QCoreApplication::translate("StashStore",
                                                  "The \"On Hand\" Box Takes The Kilograms You Have Of "
                                                  "This Yarn, From 0 To %1, Like %2 - \"%3\" Was Not Stored")
                    : QCoreApplication::translate("StashStore",
                                                  "The \"On Hand\" Box Takes The Pounds You Have Of This "
                                                  "Yarn, From 0 To %1, Like %2 - \"%3\" Was Not Stored");
        // The limit is turned back into the typed unit: at 16 ounces to the pound, 100000 pounds
        // reads as 1,600,000 ounces. The typed text is filled in together with the figures, so
        // percent signs in it stay as they are.
        SetError(
            refusal,
            sentence.arg(LocalFigureText(Picture(MostOnHand / LargeOfMeasure(1, measure), u"###,###,##0")),
                         LocalFigureText(small ? QStringLiteral("250") : QStringLiteral("2.5")), text));
        return false;
    }
    *wanted = OnHand{PoundsFromMeasure(*shown, measure), QDate::currentDate()};
    return true;
}

QString OnHandNotStoredMessage(const QString& why)
{
    return QCoreApplication::translate("StashStore",
                                       "The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again")
        .arg(why);
}

} // namespace carvolin
