// SPDX-License-Identifier: GPL-3.0-or-later
// The yarn bank's reading of its yarns for the weft and warp pick lists: the
// design's pick lists say what they take of each yarn (design/YarnChoiceRows.h),
// and this is where those rows come from.
#include "design/YarnChoiceRows.h"

#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace carvolin {

namespace {

bool IsBlankText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

std::optional<double> NumberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Money keeps its exact decimal text; a number stored by another program is
// taken to the nearest ten-thousandth. No cost at all is a cost of 0.
std::optional<Currency> CostOf(const QVariant& value)
{
    if (value.isNull() || IsBlankText(value))
        return Currency();
    if (value.typeId() == QMetaType::QString)
        return Currency::FromText(value.toString());
    const std::optional<double> number = NumberOf(value);
    return number ? Currency::FromDouble(*number) : std::nullopt;
}

// Rows that other programs left with gaps are offered all the same: missing
// texts are empty, and a missing yield is 0, which adding the yarn to the
// design then refuses with its own message.
void ReadThroughQtSql(QSqlDatabase& db, const QString& path, YarnChoiceRowSink& sink)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM \"Yarns\""))) {
        NoteYarnDatabaseError(path, query.lastError());
        return;
    }
    if (query.record().count() <= ColorYarnColumn)
        return;
    while (query.next()) {
        const QVariant yield = query.value(YieldYarnColumn);
        const bool noYield = yield.isNull() || IsBlankText(yield);
        const QString name = query.value(DescriptionYarnColumn).toString();
        const QString fiber = query.value(FiberYarnColumn).toString();
        const QString color = query.value(ColorYarnColumn).toString();
        sink.Add({NumberOf(query.value(IdYarnColumn)), noYield ? std::optional<double>(0.0) : NumberOf(yield),
                  CostOf(query.value(CostYarnColumn)), name, fiber, color});
    }
    // a loop cut short by damage keeps the yarns read so far; the file is
    // noted, so it is reported and never written
    NoteUnfinishedRead(path, query.lastError());
}

// The SQLite engine's own reading of the same rows, a few times quicker than
// going through Qt SQL's general values. Each value is taken as Qt SQL would
// give it, so both ways offer exactly the same choices: numbers and texts
// the usual way straight from the engine, anything unusual through the same
// QVariant Qt SQL would make.
class SqliteRow final {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : m_statement(statement) {}

    QVariant Value(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_statement, column));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        default:
            return Text(column).toString();
        }
    }

    // The engine's UTF-16 form of a text value, valid until the next row.
    QStringView Text(int column) const
    {
        const void* text = sqlite3_column_text16(m_statement, column);
        const int bytes = sqlite3_column_bytes16(m_statement, column);
        return QStringView(static_cast<const QChar*>(text), bytes / static_cast<int>(sizeof(QChar)));
    }

    bool IsText(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_TEXT; }

    std::optional<double> Number(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(m_statement, column);
            return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
        }
        case SQLITE_NULL:
            return std::nullopt;
        default:
            return NumberOf(Value(column));
        }
    }

    std::optional<double> Yield(int column) const
    {
        const int type = sqlite3_column_type(m_statement, column);
        if (type == SQLITE_NULL || (type == SQLITE_TEXT && Text(column).trimmed().isEmpty()))
            return 0.0;
        return Number(column);
    }

    std::optional<Currency> Cost(int column, QString& owned) const
    {
        if (IsText(column)) {
            const QStringView text = TextOf(column, owned);
            return text.trimmed().isEmpty() ? Currency() : Currency::FromText(text);
        }
        return CostOf(Value(column));
    }

    // A text column's value as text; other kinds as Qt SQL's text of them,
    // kept in owned until the next row. Plain ASCII text, as nearly every
    // yarn's is, is widened into owned, whose room is kept from row to row;
    // only other text is left to the engine's own conversion, which makes a
    // copy of its own each time.
    QStringView TextOf(int column, QString& owned) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_TEXT: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
            const int size = sqlite3_column_bytes(m_statement, column);
            if (!bytes)
                return {};
            if (std::all_of(bytes, bytes + size,
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                owned = QLatin1StringView(bytes, size);
                return owned;
            }
            return Text(column);
        }
        case SQLITE_NULL:
            return {};
        default:
            owned = Value(column).toString();
            return owned;
        }
    }

private:
    sqlite3_stmt* m_statement;
};

QSqlError SqliteError(sqlite3* handle, const QString& what, QSqlError::ErrorType type, int code)
{
    return QSqlError(what, QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle))), type,
                     QString::number(code));
}

void ReadThroughSqlite(sqlite3* handle, const QString& path, YarnChoiceRowSink& sink)
{
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(handle, "select * from yarns", -1, &statement, nullptr);
    if (prepared != SQLITE_OK) {
        NoteYarnDatabaseError(path, SqliteError(handle, QStringLiteral("Unable to execute statement"),
                                                QSqlError::StatementError, prepared));
        sqlite3_finalize(statement);
        return;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(statement, &sqlite3_finalize);
    const SqliteRow row(statement);
    QString name;
    QString fiber;
    QString color;
    QString cost;
    bool first = true;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (std::exchange(first, false) && sqlite3_column_count(statement) <= ColorYarnColumn)
            return;
        sink.Add({row.Number(IdYarnColumn), row.Yield(YieldYarnColumn), row.Cost(CostYarnColumn, cost),
                  row.TextOf(DescriptionYarnColumn, name), row.TextOf(FiberYarnColumn, fiber),
                  row.TextOf(ColorYarnColumn, color)});
    }
    if (step == SQLITE_DONE)
        return;
    const QSqlError error =
        SqliteError(handle, QStringLiteral("Unable to fetch row"), QSqlError::ConnectionError, step);
    // the first row failing is the statement failing, as with Qt SQL; a
    // loop cut short by damage keeps the yarns read so far, and the file is
    // noted, so it is reported and never written
    if (first)
        NoteYarnDatabaseError(path, error);
    else
        NoteUnfinishedRead(path, error);
}

// The connection's own SQLite handle, or null for another kind of database.
sqlite3* SqliteHandleOf(const QSqlDatabase& db)
{
    if (db.driverName() != QLatin1String("QSQLITE") || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool ReadYarnChoiceRows(const QString& path, YarnChoiceReading how, YarnChoiceRowSink& sink)
{
    if (path.isEmpty() || YarnDatabaseIsInUse(path))
        return false;
    QSqlDatabase db = YarnDatabaseConnection(path);
    if (!db.isOpen())
        return false;
    sqlite3* handle = how == YarnChoiceReading::ThroughQtSql ? nullptr : SqliteHandleOf(db);
    if (handle)
        ReadThroughSqlite(handle, path, sink);
    else
        ReadThroughQtSql(db, path, sink);
    return true;
}

} // namespace carvolin
