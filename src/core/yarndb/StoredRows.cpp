// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredRows.h"

#include "preview/YarnColours.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace carvolin {

namespace {

// Reads the rows of a bank table in key order and hands them one at a time to a caller's function.
// OpenYarnBank checks the location and yields a connection; RowReading then builds one SELECT and
// runs it through SQLite's C calls or through Qt SQL. Both routes fill the same StoredRow, which
// holds no values itself but reads the current record of the live statement or query. For a
// server, the first row may also answer whether the swatch and stash tables exist, and the
// statement is then run again with the joins. Errors are noted against the bank's path and turned
// into the result's message.
bool IsBlankText(QStringView text)
{
    return text.trimmed().isEmpty();
}

// Only a string can be blank here: a stored 0 or a blob is a value, even where its text form would
// be short or empty.
bool IsBlankText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && IsBlankText(QStringView(value.toString()));
}

std::optional<double> NumberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Blank text is a cost of 0, while text that is not an amount is left to FromText to turn down, so
// the two stay distinct.
std::optional<Currency> CostOfText(QStringView text)
{
    return IsBlankText(text) ? Currency() : Currency::FromText(text);
}

// The cast is needed where char is signed: the byte 0xC3 would be negative there, and so pass as
// less than 0x80. No bytes at all count as ASCII.
bool IsAscii(const char* bytes, int size)
{
    return std::all_of(bytes, bytes + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decides whether a key may be written into the SQL as digits; keys of other types are bound, so
// their text needs no quoting.
bool IsWholeNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
           type == QMetaType::ULongLong;
}

// The message belongs to the handle's latest call, so this has to run before anything else uses
// the handle. The text is copied into the QString.
QSqlError SqliteError(sqlite3* handle, const QString& what, QSqlError::ErrorType type, int code)
{
    return QSqlError(what, QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle))), type,
                     QString::number(code));
}

// The connection's own SQLite handle, or null for another kind of database.
sqlite3* SqliteHandleOf(const QSqlDatabase& db)
{
    if (db.driverName() != QLatin1String("QSQLITE") || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver wraps its pointer in a QVariant under this type name. Checking the name first is
    // what makes the cast below valid; constData points at the stored pointer, hence the extra
    // dereference.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

// The checks run from cheapest to dearest, and db is assigned only once the path has passed those
// that need no connection. When the connection will not open, db is still set, as its last error
// goes into the message.
TableReadResult OpenYarnBank(const QString& path, const QString& table, QSqlDatabase* db)
{
    if (path.isEmpty())
        return TableReadResult::Failed(
            QCoreApplication::translate("StoredRows", "No yarn database has been chosen."));
    const bool server = IsServerLocation(path);
    // opening a missing file would create an empty one in its place
    if (!server && !QFileInfo(path).isFile())
        return TableReadResult::Failed(
            QCoreApplication::translate("StoredRows", "The yarn database %1 is missing.").arg(path));
    // another program held it at the last try: wait for a page to be opened
    // before trying again, rather than making every loader wait in turn
    if (YarnDatabaseIsInUse(path))
        return TableReadResult::Failed(InUseMessage(path, QString()));
    *db = YarnDatabaseConnection(path);
    if (!db->isOpen() && server)
        return TableReadResult::Failed(LostServerMessage(
            table == SuppliersTable ? QCoreApplication::translate("StoredRows", "No Supplier Could Be Read")
                                    : QCoreApplication::translate("StoredRows", "No Yarn Could Be Read")));
    if (!db->isOpen())
        return TableReadResult::Failed(
            QCoreApplication::translate("StoredRows", "The yarn database %1 cannot be opened: %2")
                .arg(path, db->lastError().text()));
    return TableReadResult::Done();
}

namespace {

// Which of the tables kept beside the yarns a statement joins, and which it
// asks a server about within the read.
struct Besides {
    bool swatches = false;
    bool stash = false;
    bool askSwatches = false;
    bool askStash = false;

    // How many columns the statement adds after the table's own: one for a swatch, two for a stash
    // (quantity and date), one for each question. A joined swatch with a stash question makes 2,
    // so 12 columns in the result mean 10 of the table's. It must change together with
    // StatementOf.
    int Extra() const
    {
        return (swatches ? 1 : 0) + (stash ? 2 : 0) + (askSwatches ? 1 : 0) + (askStash ? 1 : 0);
    }
};

Besides BesidesOf(QSqlDatabase& db, const RowsWanted& wanted)
{
    // Everything stays off for a keys-only read or another table, so the statement then has no
    // joins and no extra columns.
    Besides b;
    if (!wanted.besides || wanted.keysOnly || wanted.table != YarnsTable)
        return b;
    // a file lists its tables at once; a server would take a round trip for
    // it, so it is told what was seen last, or asked within the read
    if (!IsServerYarnBank(db)) {
        const QStringList tables = db.tables();
        b.swatches = tables.contains(SwatchTable, Qt::CaseInsensitive);
        b.stash = tables.contains(StashTable, Qt::CaseInsensitive);
        return b;
    }
    // A table not yet heard of and one noted as absent are treated alike: not joined, but asked
    // about. For a server, each of the two tables is thus either joined or asked about, not both.
    b.swatches = ServerTableSeen(db, SwatchTable).value_or(false);
    b.stash = ServerTableSeen(db, StashTable).value_or(false);
    b.askSwatches = !b.swatches;
    b.askStash = !b.stash;
    return b;
}

// Builds the one SELECT that both routes run. With keysOnly, a whole-number after of 120 and a
// limit of 50 it reads, identifier quoting aside, SELECT y.YARNID FROM Yarns y WHERE y.YARNID >
// 120 ORDER BY y.YARNID LIMIT 50. Added columns come in a fixed order: swatch, quantity, date,
// then the questions. Prepare and Learned find them by that order.
QString StatementOf(const RowsWanted& wanted, const Besides& b, bool bindAfter)
{
    const QString key = QuoteIdentifier(KeyColumnOf(wanted.table));
    QString columns = wanted.keysOnly ? QStringLiteral("y.%1").arg(key) : QStringLiteral("y.*");
    QString joins;
    if (b.swatches) {
        columns += QStringLiteral(", s.Swatch");
        // A left join keeps the yarns that have no swatch; their Swatch column is null.
        joins += QStringLiteral(" LEFT JOIN YarnSwatches s ON s.YarnId = y.%1").arg(key);
    }
    if (b.stash) {
        columns += QStringLiteral(", k.Quantity, k.OnHandDate");
        joins += QStringLiteral(" LEFT JOIN YarnStash k ON k.YarnId = y.%1").arg(key);
    }
    // to_regclass is PostgreSQL's and gives null for a table that is not there, rather than an
    // error. The name is in lower case because PostgreSQL folds unquoted names so.
    if (b.askSwatches)
        columns += QStringLiteral(", to_regclass('yarnswatches') IS NOT NULL");
    if (b.askStash)
        columns += QStringLiteral(", to_regclass('yarnstash') IS NOT NULL");
    // The three-argument arg replaces all the places in one pass, so a percent sign inside an
    // inserted name is not taken for another place.
    QString sql = QStringLiteral("SELECT %1 FROM %2 y%3").arg(columns, QuoteIdentifier(wanted.table), joins);
    if (!wanted.after.isNull())
        sql += bindAfter ? QStringLiteral(" WHERE y.%1 > ?").arg(key)
                         : QStringLiteral(" WHERE y.%1 > %2").arg(key, wanted.after.toString());
    // Paging rests on this order: the last key of one page is the after of the next, so no row is
    // skipped or repeated between them.
    sql += QStringLiteral(" ORDER BY y.%1").arg(key);
    if (wanted.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(wanted.limit);
    return sql;
}

QString ReadFailedSentence(const QString& table)
{
    //: %1 is the table's stored name, Yarns or Suppliers
    return QCoreApplication::translate("StoredRows", "The Table %1 Could Not Be Read.").arg(table);
}

TableReadResult TooFewColumns(const QString& path)
{
    return TableReadResult::Failed(
        QCoreApplication::translate("StoredRows",
                                    "The file %1 is not a yarn database: its table Yarns has too few "
                                    "columns.")
            .arg(path));
}

} // namespace

QString KeyColumnOf(const QString& table)
{
    return table == SuppliersTable ? QStringLiteral("SupplierID") : QStringLiteral("YARNID");
}

// The reading itself, one statement at a time; StoredRow's friend.
class RowReading final {
public:
    // Keeps references, not copies, so the path, the wish and the function must outlive the
    // reading. Both ReadStoredRows overloads use it as a temporary within one statement, which
    // meets that.
    RowReading(const QString& path, const RowsWanted& wanted,
               const std::function<void(const StoredRow&)>& each)
        : m_path(path), m_wanted(wanted), m_each(each)
    {}

    RowsRead Read()
    {
        QSqlDatabase db;
        if (TableReadResult opened = OpenYarnBank(m_path, m_wanted.table, &db); !opened) {
            m_read.result = opened;
            return m_read;
        }
        return Read(db);
    }

    // Again and TablesGone come back before any row has been handed over, so a retry cannot give
    // the caller a row twice.
    RowsRead Read(QSqlDatabase& db)
    {
        Besides b = BesidesOf(db, m_wanted);
        sqlite3* handle = m_wanted.throughQtSql ? nullptr : SqliteHandleOf(db);
        // a server whose tables beside the yarns come and go is asked again
        // a few times at most
        for (int attempt = 0;; ++attempt) {
            // Attempts 0 to 2 may lead to another, so at most four statements run. The SQLite
            // route answers Done even on failure, having already put the failure into the result.
            const Outcome outcome = handle ? ThroughSqlite(handle, b) : ThroughQtSql(db, b);
            if (outcome == Outcome::Again && attempt < 3)
                continue;
            if (outcome == Outcome::TablesGone && attempt < 3) {
                // someone else took a table away since it was seen: ask again
                NoteServerTable(db, SwatchTable, false);
                NoteServerTable(db, StashTable, false);
                b = BesidesOf(db, m_wanted);
                continue;
            }
            // Reached with another outcome only when the last attempt still asked for a retry;
            // other failures have set the result themselves.
            if (outcome != Outcome::Done)
                m_read.result = TableReadResult::Failed(
                    YarnDatabaseErrorMessage(m_path, ReadFailedSentence(m_wanted.table), db.lastError()));
            return m_read;
        }
    }

private:
    enum class Outcome { Done, Again, TablesGone };

    int Stored(int columns, const Besides& b) const { return columns - b.Extra(); }

    // Splits the result's columns into the table's own and the added ones. With 13 columns and
    // both tables joined, Extra is 3, so the count is 10, the swatch stands at 10, the quantity at
    // 11 and the date at 12. Without the swatch join the quantity moves down to the count itself.
    // An index of -1 means not joined.
    void Prepare(StoredRow& row, int columns, const Besides& b) const
    {
        row.m_count = Stored(columns, b);
        row.m_swatchAt = b.swatches ? row.m_count : -1;
        row.m_stashAt = b.stash ? row.m_count + (b.swatches ? 1 : 0) : -1;
    }

    // The answers a server gave within the read about the tables beside the
    // yarns; true when one is there now and the rows must be read with it.
    static bool Learned(QSqlDatabase& db, const StoredRow& row, int askedAt, Besides& b)
    {
        // Moves on only past questions that were asked: when the stash alone is asked about, its
        // answer is the first one.
        int asked = askedAt;
        bool now = false;
        const auto learn = [&](bool ask, const QString& table, bool* seen) {
            if (!ask)
                return;
            *seen = row.Value(asked++).toBool();
            NoteServerTable(db, table, *seen);
            now = now || *seen;
        };
        // This order has to match the order in which StatementOf appends the questions.
        learn(b.askSwatches, SwatchTable, &b.swatches);
        learn(b.askStash, StashTable, &b.stash);
        // The answers are the same on each row, so clearing the flags limits the check to the
        // first one. An empty table gives no row and so no answer, but then there is nothing to
        // read again either.
        b.askSwatches = b.askStash = false;
        return now;
    }

    // Stops a table with too few columns before a row is handed over, since callers index yarn
    // values by fixed position. On false the result already holds the failure, and the routes just
    // return Done.
    bool Columns(const StoredRow& row, const QStringList& names)
    {
        if (m_wanted.keysOnly)
            return true;
        if (m_wanted.table == YarnsTable && row.m_count < YarnColumnCount) {
            m_read.result = TooFewColumns(m_path);
            return false;
        }
        m_read.columns = names;
        return true;
    }

    Outcome ThroughQtSql(QSqlDatabase& db, Besides& b)
    {
        const bool bind = !m_wanted.after.isNull() && !IsWholeNumber(m_wanted.after);
        QSqlQuery q(db);
        // Has to be set before the statement runs; it spares the driver from caching rows that are
        // visited only once.
        q.setForwardOnly(true);
        bool done = false;
        if (bind) {
            q.prepare(StatementOf(m_wanted, b, true));
            q.addBindValue(m_wanted.after);
            done = q.exec();
        } else {
            done = q.exec(StatementOf(m_wanted, b, false));
        }
        // A failed statement that joined something is first put down to a missing table, and
        // nothing is noted against the bank. Once the joins are dropped, a failure with another
        // cause lands in the branch below and is noted there.
        if (!done && IsServerYarnBank(db) && (b.swatches || b.stash))
            return Outcome::TablesGone;
        if (!done) {
            Failed(q.lastError());
            return Outcome::Done;
        }
        const QSqlRecord record = q.record();
        StoredRow row;
        // The row reads through q, so it shows whichever record next() has moved to and needs no
        // refilling.
        row.m_query = &q;
        Prepare(row, record.count(), b);
        QStringList names;
        for (int i = 0; i < row.m_count; ++i)
            names << record.fieldName(i);
        if (!Columns(row, names))
            return Outcome::Done;
        // Worked out before the loop because Learned clears the ask flags, which would shift the
        // position.
        const int askedAt = record.count() - (b.askSwatches ? 1 : 0) - (b.askStash ? 1 : 0);
        while (q.next()) {
            if ((b.askSwatches || b.askStash) && Learned(db, row, askedAt, b)) {
                q.finish();
                return Outcome::Again;
            }
            m_each(row);
            ++m_read.rows;
        }
        // next() answers false both at the end and on an error, so the last error is passed on
        // after the loop either way.
        CutShort(q.lastError());
        return Outcome::Done;
    }

    Outcome ThroughSqlite(sqlite3* handle, const Besides& b)
    {
        const bool bind = !m_wanted.after.isNull() && !IsWholeNumber(m_wanted.after);
        const QByteArray sql = StatementOf(m_wanted, b, bind).toUtf8();
        sqlite3_stmt* statement = nullptr;
        const int prepared =
            sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr);
        // Finalizes the statement on each way out, including an exception from the caller's
        // function. After a failed prepare the pointer is null, which sqlite3_finalize accepts.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(statement, &sqlite3_finalize);
        if (prepared != SQLITE_OK) {
            Failed(SqliteError(handle, QStringLiteral("Unable to execute statement"),
                               QSqlError::StatementError, prepared));
            return Outcome::Done;
        }
        if (bind) {
            // bound as Qt SQL binds them, so the rows after a key are the same either way
            const QVariant& after = m_wanted.after;
            if (after.typeId() == QMetaType::Double) {
                sqlite3_bind_double(statement, 1, after.toDouble());
            } else if (after.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = after.toByteArray();
                // SQLITE_TRANSIENT makes the engine copy the bytes, which it needs because the
                // local array is gone before the first step. The same goes for the text below,
                // whose length is given in bytes: 3 characters are 6.
                sqlite3_bind_blob(statement, 1, bytes.constData(), static_cast<int>(bytes.size()),
                                  SQLITE_TRANSIENT);
            } else {
                const QString text = after.toString();
                sqlite3_bind_text16(statement, 1, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                                    SQLITE_TRANSIENT);
            }
        }
        StoredRow row;
        row.m_statement = statement;
        // The column count and names are known once the statement is prepared, so the columns can
        // be checked before any row is stepped to.
        Prepare(row, sqlite3_column_count(statement), b);
        QStringList names;
        for (int i = 0; i < row.m_count; ++i)
            names << QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(statement, i)));
        if (!Columns(row, names))
            return Outcome::Done;
        bool first = true;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            first = false;
            m_each(row);
            ++m_read.rows;
        }
        if (step == SQLITE_DONE)
            return Outcome::Done;
        // Built while the statement and handle are still as the failed step left them, since the
        // message is read from the handle.
        const QSqlError error =
            SqliteError(handle, QStringLiteral("Unable to fetch row"), QSqlError::ConnectionError, step);
        // the first row failing is the statement failing, as with Qt SQL
        if (first)
            Failed(error);
        else
            CutShort(error);
        return Outcome::Done;
    }

    void Failed(const QSqlError& error)
    {
        NoteYarnDatabaseError(m_path, error);
        m_read.result = TableReadResult::Failed(
            YarnDatabaseErrorMessage(m_path, ReadFailedSentence(m_wanted.table), error));
    }

    // A loop that ends on an error has met damage (or a lock) part way: the
    // rows read so far stay, and the file is noted so it is not written.
    void CutShort(const QSqlError& error)
    {
        // The error is noted first, and only then is the bank asked whether it is in use. Unless
        // both answer yes the result is left alone and the read keeps its rows without a failure.
        if (NoteUnfinishedRead(m_path, error) && YarnDatabaseIsInUse(m_path))
            m_read.result = TableReadResult::Failed(InUseMessage(m_path, error.text()));
    }

    const QString& m_path;
    const RowsWanted& m_wanted;
    const std::function<void(const StoredRow&)>& m_each;
    RowsRead m_read;
};

RowsRead ReadStoredRows(const QString& path, const RowsWanted& wanted,
                        const std::function<void(const StoredRow&)>& each)
{
    return RowReading(path, wanted, each).Read();
}

RowsRead ReadStoredRows(QSqlDatabase& db, const QString& path, const RowsWanted& wanted,
                        const std::function<void(const StoredRow&)>& each)
{
    return RowReading(path, wanted, each).Read(db);
}

QVariant StoredRow::Value(int column) const
{
    // Each value is read by its own stored type, not the column's declared one, as SQLite lets the
    // rows of a column differ.
    if (m_query)
        return m_query->value(column);
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        // The 64-bit integer type is one IsWholeNumber accepts, so a key read here can go back as
        // after and be written into the statement.
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        // A null that still carries the string type: isNull is true for it, and IsBlankText counts
        // it as blank too.
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default: {
        // plain ASCII is widened here; other text is left to the engine's
        // own conversion, as Qt SQL leaves it
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        const int size = sqlite3_column_bytes(m_statement, column);
        if (bytes && IsAscii(bytes, size))
            return QString::fromLatin1(bytes, size);
        // Asking for UTF-16 may convert the value in place and invalidate the earlier pointer, so
        // bytes is not used after this. The size is in bytes again: a lone "é" takes 2, which
        // makes one QChar.
        const void* text = sqlite3_column_text16(m_statement, column);
        const int wide = sqlite3_column_bytes16(m_statement, column);
        return QString(static_cast<const QChar*>(text), wide / static_cast<int>(sizeof(QChar)));
    }
    }
}

// The view may point into scratch or into the engine's own memory. It is good only until scratch
// is reused or the row moves on, so a caller that keeps the text must copy it.
QStringView StoredRow::Text(int column, QString& scratch) const
{
    if (m_query) {
        scratch = m_query->value(column).toString();
        return scratch;
    }
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_TEXT: {
        // Plain ASCII text, as nearly every yarn's is, is widened into
        // scratch, whose room is kept from row to row; other text is left to
        // the engine's own conversion, valid until the next row.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        const int size = sqlite3_column_bytes(m_statement, column);
        // The engine gives a null pointer for a text value when it runs out of memory; the answer
        // is then an empty view.
        if (!bytes)
            return {};
        if (IsAscii(bytes, size)) {
            scratch = QLatin1StringView(bytes, size);
            return scratch;
        }
        const void* text = sqlite3_column_text16(m_statement, column);
        const int wide = sqlite3_column_bytes16(m_statement, column);
        return QStringView(static_cast<const QChar*>(text), wide / static_cast<int>(sizeof(QChar)));
    }
    case SQLITE_NULL:
        return {};
    default:
        // Numbers and blobs have no text of their own to point at, so one is made: a stored 12
        // becomes "12" in scratch.
        scratch = Value(column).toString();
        return scratch;
    }
}

std::optional<double> StoredRow::Number(int column) const
{
    if (m_query)
        return NumberOf(m_query->value(column));
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        // Whole numbers beyond 2^53 may be rounded here; Value keeps them exact.
        return static_cast<double>(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(m_statement, column);
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    case SQLITE_NULL:
        return std::nullopt;
    default:
        // Text is converted by the same rule as on the Qt SQL route: "2.50" gives 2.5 and "abc"
        // gives nullopt.
        return NumberOf(Value(column));
    }
}

// Null and whitespace-only text are empty; a stored 0 is not. The type is checked first so that
// numbers and blobs are not turned into text just to be tested.
bool StoredRow::IsEmpty(int column) const
{
    if (m_query) {
        const QVariant value = m_query->value(column);
        return value.isNull() || IsBlankText(value);
    }
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_NULL)
        return true;
    if (type != SQLITE_TEXT)
        return false;
    QString scratch;
    return IsBlankText(Text(column, scratch));
}

QColor StoredRow::Swatch() const
{
    if (m_swatchAt < 0)
        return {};
    QString scratch;
    // A yarn without a swatch has null in this column, which gives an empty view and from it an
    // invalid colour.
    return QColor::fromString(Text(m_swatchAt, scratch));
}

std::optional<OnHand> StoredRow::Stock() const
{
    if (m_stashAt < 0)
        return std::nullopt;
    // Relies on StatementOf adding the quantity and the date side by side, in that order.
    return StoredOnHand(Value(m_stashAt), Value(m_stashAt + 1));
}

std::optional<Currency> StoredRow::Cost(int column, QString& scratch) const
{
    // A shortcut for text, which is parsed from the view without making a QVariant. Both ways end
    // in CostOfText, so the amount is the same.
    if (!m_query && sqlite3_column_type(m_statement, column) == SQLITE_TEXT)
        return CostOfText(Text(column, scratch));
    return StoredCost(Value(column));
}

std::optional<Currency> StoredCost(const QVariant& value)
{
    if (value.isNull())
        return Currency();
    // Text is parsed as decimal and does not pass through a double, so "12.50" keeps its exact
    // digits; only values of other types take the rounding way below.
    if (value.typeId() == QMetaType::QString)
        return CostOfText(value.toString());
    const std::optional<double> number = NumberOf(value);
    return number ? Currency::FromDouble(*number) : std::nullopt;
}

} // namespace carvolin
