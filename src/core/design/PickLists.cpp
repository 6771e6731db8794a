// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickLists.h"

#include "common/NumberText.h"
#include "design/AppState.h"
#include "design/DesignText.h"
#include "units/ShownFigures.h"
#include "yarndb/YarnDatabase.h"

#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringBuilder>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

namespace carvolin {

namespace {

// Positions of the columns the lists read in every column of Yarns (the
// name is quoted: a server keeps it in its own case).
constexpr int IdColumn = 0;
constexpr int NameColumn = 1;
constexpr int YieldColumn = 2;
constexpr int CostColumn = 3;
constexpr int FiberColumn = 4;
constexpr int ColorColumn = 7;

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

// The sign-spaced text of a yield or an identifier. They are whole numbers
// in practice, and the integer's digits are the same text the general
// significant-digit form gives below 10^15, made without a new string.
void AppendSpacedWholeOrNot(QString& out, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        const auto whole = static_cast<int64_t>(value);
        if (whole >= 0)
            out += u' ';
        char digits[24];
        const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), whole);
        out += QLatin1String(digits, static_cast<qsizetype>(end.ptr - digits));
    } else {
        out += SignSpaced(value);
    }
}

// The text without the blanks at either end (blanks only, as the warp list
// has always trimmed them).
QStringView TrimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// Fills the lists and the cache one row at a time, whichever way the rows
// are read. The scratch strings keep their room from row to row, so a row
// makes only the two items and whatever the cache has no room for yet.
class ChoiceFiller final {
public:
    ChoiceFiller(AppState& state, QStringList* weftItems, QStringList* warpItems, PickListForm cacheForm)
        : m_state(state), m_weftItems(weftItems), m_warpItems(warpItems),
          m_weftCache(cacheForm == PickListForm::Weft)
    {}

    // One row, its numbers already read: nullopt is a value that is not a
    // number. A row with a value that does not fit its field is skipped.
    void Add(std::optional<double> id, std::optional<double> yield, std::optional<Currency> cost,
             QStringView name, QStringView fiber, QStringView color)
    {
        const std::optional<int32_t> yards = yield ? ToInt32(*yield) : std::nullopt;
        if (!id || !yards || !cost)
            return;
        // A bank kept by another program may number its yarns past what a
        // design's file keeps (16 bits): such a yarn is offered all the same,
        // with its number in its item, and goes into a design numbered 0.
        const int16_t yarnId = ToInt16(*id).value_or(int16_t{0});

        const QLatin1Char blank(' ');
        m_tail.resize(0);
        m_tail += blank;
        // the yield in the units on show; what a design takes stays yd/lb
        if (m_state.Units == UnitSystem::Metric) {
            m_tail += blank;
            m_tail += ShownYieldText(*yards, m_state.Units);
            m_tail += QLatin1String(" m/kg  ID:");
        } else {
            AppendSpacedWholeOrNot(m_tail, *yield);
            m_tail += QLatin1String(" yds/lb  ID:");
        }
        AppendSpacedWholeOrNot(m_tail, *id);
        // each item is made in one allocation
        if (m_weftItems)
            m_weftItems->append(QString(blank % color % blank % fiber % blank % name % m_tail));
        if (m_warpItems)
            m_warpItems->append(QString(blank % TrimmedBlanks(color) % blank % TrimmedBlanks(fiber) % blank %
                                        TrimmedBlanks(name) % m_tail));

        ++m_loaded;
        if (m_state.YarnChoices.size() < m_loaded)
            m_state.YarnChoices.resize(m_loaded);
        YarnChoice& choice = m_state.Choice(static_cast<int>(m_loaded));
        choice.YarnId = yarnId;
        choice.Yield = *yards;
        choice.CostPerPound = *cost;
        m_scratch.resize(0);
        if (m_weftCache) {
            m_scratch += blank % fiber % blank % name;
            choice.Description.Set(m_scratch);
            m_scratch.resize(0);
            m_scratch += blank % color;
            choice.Color.Set(m_scratch);
        } else {
            m_scratch += fiber % blank % name;
            choice.Description.Set(m_scratch);
            choice.Color.Set(color);
        }
    }

private:
    AppState& m_state;
    QStringList* m_weftItems;
    QStringList* m_warpItems;
    bool m_weftCache;
    size_t m_loaded = 0;
    QString m_tail;
    QString m_scratch;
};

// Rows that other programs left with gaps are offered all the same: missing
// texts are empty, and a missing yield is 0, which adding the yarn to the
// design then refuses with its own message.
void ReadThroughQtSql(QSqlDatabase& db, const QString& path, ChoiceFiller& filler)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM \"Yarns\""))) {
        NoteYarnDatabaseError(path, query.lastError());
        return;
    }
    if (query.record().count() <= ColorColumn)
        return;
    while (query.next()) {
        const QVariant yield = query.value(YieldColumn);
        const bool noYield = yield.isNull() || IsBlankText(yield);
        filler.Add(NumberOf(query.value(IdColumn)), noYield ? std::optional<double>(0.0) : NumberOf(yield),
                   CostOf(query.value(CostColumn)), query.value(NameColumn).toString(),
                   query.value(FiberColumn).toString(), query.value(ColorColumn).toString());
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

void ReadThroughSqlite(sqlite3* handle, const QString& path, ChoiceFiller& filler)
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
        if (std::exchange(first, false) && sqlite3_column_count(statement) <= ColorColumn)
            return;
        filler.Add(row.Number(IdColumn), row.Yield(YieldColumn), row.Cost(CostColumn, cost),
                   row.TextOf(NameColumn, name), row.TextOf(FiberColumn, fiber),
                   row.TextOf(ColorColumn, color));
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

// One pass over "select * from yarns" filling the lists asked for; the
// cache takes cacheForm.
void ReadYarnChoices(AppState& state, QStringList* weftItems, QStringList* warpItems, PickListForm cacheForm,
                     bool throughQtSql)
{
    if (state.DatabasePath.isEmpty() || YarnDatabaseIsInUse(state.DatabasePath))
        return;
    QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
    if (!db.isOpen())
        return;
    // the lists were as long the last time they were read: room for as many
    // items again saves growing them step by step
    const auto expected = static_cast<qsizetype>(state.YarnChoices.size());
    for (QStringList* items : {weftItems, warpItems})
        if (items)
            items->reserve(expected);
    ChoiceFiller filler(state, weftItems, warpItems, cacheForm);
    sqlite3* handle = throughQtSql ? nullptr : SqliteHandleOf(db);
    if (handle)
        ReadThroughSqlite(handle, state.DatabasePath, filler);
    else
        ReadThroughQtSql(db, state.DatabasePath, filler);
}

} // namespace

QStringList LoadYarnChoices(AppState& state, PickListForm form)
{
    QStringList items;
    ReadYarnChoices(state, form == PickListForm::Weft ? &items : nullptr,
                    form == PickListForm::Warp ? &items : nullptr, form, false);
    return items;
}

YarnChoiceLists LoadBothYarnChoices(AppState& state, PickListForm cacheForm)
{
    YarnChoiceLists lists;
    ReadYarnChoices(state, &lists.weft, &lists.warp, cacheForm, false);
    return lists;
}

YarnChoiceLists LoadBothYarnChoicesThroughQtSql(AppState& state, PickListForm cacheForm)
{
    YarnChoiceLists lists;
    ReadYarnChoices(state, &lists.weft, &lists.warp, cacheForm, true);
    return lists;
}

} // namespace carvolin
