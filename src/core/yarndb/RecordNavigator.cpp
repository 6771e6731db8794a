// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordNavigator.h"

#include "common/Currency.h"
#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace carvolin {

namespace {

// An empty text that reaches the file as '' rather than as a missing value.
QString EmptyText()
{
    return QStringLiteral("");
}
} // namespace

RecordNavigator::RecordNavigator(QObject* parent) : QObject(parent) {}

void RecordNavigator::SetDatabase(const QString& path)
{
    m_path = path;
}

bool RecordNavigator::SetRecordSource(const QString& source)
{
    const QString s = source.simplified();
    if (s.compare(YarnsTable, Qt::CaseInsensitive) == 0)
        m_source = YarnsTable;
    else if (s.compare(SuppliersTable, Qt::CaseInsensitive) == 0)
        m_source = SuppliersTable;
    else if (s.compare(QStringLiteral("select * from yarns"), Qt::CaseInsensitive) == 0)
        m_source = QStringLiteral("select * from yarns");
    else
        return false;
    return true;
}

QString RecordNavigator::TableName() const
{
    // the query reads every column of Yarns in table order: the table itself
    return m_source == SuppliersTable ? SuppliersTable : YarnsTable;
}

bool RecordNavigator::IsYarns() const
{
    return TableName() == YarnsTable;
}

bool RecordNavigator::IsReadOnly() const
{
    return !m_path.isEmpty() && YarnDatabaseIsDamaged(m_path);
}

void RecordNavigator::Close()
{
    m_open = false;
    m_set.columns.clear();
    m_set.keyColumn = -1;
    m_set.keys.clear();
    m_row = {};
    m_rowKey = {};
    m_current = -1;
    m_currentBeforeAdd = -1;
    m_mode = EditMode::None;
    m_pending.clear();
}

TableReadResult RecordNavigator::Refresh()
{
    Close();
    auto fail = [this](const QString& why) {
        emit CurrentChanged();
        return TableReadResult::Failed(why);
    };
    if (m_path.isEmpty() || m_source.isEmpty())
        return fail(tr("No yarn database has been chosen."));
    if (const TableReadResult read = m_set.Open(m_path, TableName()); !read)
        return fail(read.message);
    m_open = true;
    m_current = m_set.keys.empty() ? -1 : 0;
    ReadCurrent();
    emit CurrentChanged();
    return TableReadResult::Done();
}

void RecordNavigator::OpenOn(RecordSet rows)
{
    Close();
    m_path = rows.path;
    m_source = rows.table;
    m_set = std::move(rows);
    m_open = m_set.keyColumn >= 0;
    ReadCurrent();
    emit CurrentChanged();
}

int RecordNavigator::FieldIndex(const QString& name) const
{
    for (int i = 0; i < m_set.columns.size(); ++i)
        if (m_set.columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

RecordNavigator::ColumnKind RecordNavigator::KindOf(int column) const
{
    if (column == m_set.keyColumn)
        return ColumnKind::Key;
    if (TableName() == YarnsTable) {
        if (m_set.columns[column].compare(QStringLiteral("Yield"), Qt::CaseInsensitive) == 0)
            return ColumnKind::Number;
        if (m_set.columns[column].compare(QStringLiteral("Cost"), Qt::CaseInsensitive) == 0)
            return ColumnKind::Money;
    }
    return ColumnKind::Text;
}

QString RecordNavigator::ColumnLabel(int column) const
{
    // the stored column names, as messages name them; a column added by
    // other means keeps its own name
    static const char* const captions[] = {QT_TR_NOOP("Yarn Description"),
                                           QT_TR_NOOP("Yield"),
                                           QT_TR_NOOP("Cost"),
                                           QT_TR_NOOP("Fiber Contents"),
                                           QT_TR_NOOP("Supplier"),
                                           QT_TR_NOOP("Notes"),
                                           QT_TR_NOOP("Color"),
                                           QT_TR_NOOP("SupplierName"),
                                           QT_TR_NOOP("ContactName"),
                                           QT_TR_NOOP("Address"),
                                           QT_TR_NOOP("City"),
                                           QT_TR_NOOP("StateOrProvince"),
                                           QT_TR_NOOP("PostalCode"),
                                           QT_TR_NOOP("PhoneNumber"),
                                           QT_TR_NOOP("FaxNumber"),
                                           QT_TR_NOOP("EmailAddress"),
                                           QT_TR_NOOP("Web URL  www")};
    const QString& name = m_set.columns[column];
    for (const char* caption : captions)
        if (name == QLatin1String(caption))
            return tr(caption);
    return name;
}

QVariant RecordNavigator::Field(int position) const
{
    if (m_mode == EditMode::Adding || m_current < 0 || position < 0 || position >= m_row.values.size())
        return {};
    return m_row.values[position];
}

QVariant RecordNavigator::Field(const QString& name) const
{
    return Field(FieldIndex(name));
}

QString RecordNavigator::FieldText(const QString& name) const
{
    const int column = FieldIndex(name);
    if (column < 0)
        return {};
    if (const auto typed = m_pending.constFind(column); typed != m_pending.constEnd())
        return *typed;
    const QVariant value = Field(column);
    if (value.isNull())
        return {};
    switch (KindOf(column)) {
    case ColumnKind::Key:
        return QString::number(value.toLongLong());
    case ColumnKind::Number:
        return StoredYieldText(value);
    case ColumnKind::Money:
        return StoredCostText(value);
    case ColumnKind::Text:
        break;
    }
    return value.toString();
}

bool RecordNavigator::SetFieldText(const QString& name, const QString& text)
{
    const int column = FieldIndex(name);
    if (column < 0 || KindOf(column) == ColumnKind::Key)
        return false;
    if (m_mode != EditMode::Adding && m_current < 0)
        return false;
    if (IsReadOnly())
        return false;
    m_pending.remove(column);
    if (text == FieldText(name))
        return true; // back to what is stored: nothing to store
    m_pending.insert(column, text);
    if (m_mode == EditMode::None)
        m_mode = EditMode::Editing;
    return true;
}

RecordChangeResult RecordNavigator::StorePending()
{
    if (m_pending.isEmpty()) {
        if (m_mode == EditMode::Adding)
            m_current = m_currentBeforeAdd; // an empty new row is let go
        m_mode = EditMode::None;
        return RecordChangeResult::Done();
    }
    return Update();
}

RecordChangeResult RecordNavigator::MoveFirst()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(0);
}

RecordChangeResult RecordNavigator::MovePrevious()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(std::max(m_current - 1, 0));
}

RecordChangeResult RecordNavigator::MoveNext()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(m_current + 1);
}

RecordChangeResult RecordNavigator::MoveLast()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(RecordCount() - 1);
}

bool RecordNavigator::MoveToKey(const QVariant& key)
{
    if (m_set.keyColumn < 0 || key.isNull())
        return false;
    for (size_t i = 0; i < m_set.keys.size(); ++i) {
        if (m_set.keys[i] == key) {
            if (!StorePending())
                return false;
            MoveTo(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool RecordNavigator::MoveToRowAsRead(const QVariant& key, const QVariantList& values)
{
    if (m_set.keyColumn < 0 || key.isNull() || values.size() != m_set.columns.size())
        return false;
    const auto found = std::find(m_set.keys.begin(), m_set.keys.end(), key);
    if (found == m_set.keys.end())
        return false;
    m_pending.clear();
    m_mode = EditMode::None;
    m_current = static_cast<int>(found - m_set.keys.begin());
    m_row.values = values;
    m_rowKey = key;
    emit CurrentChanged();
    return true;
}

RecordChangeResult RecordNavigator::MoveTo(int row)
{
    m_current = m_set.keys.empty() ? -1 : std::clamp(row, 0, RecordCount() - 1);
    ReadCurrent();
    emit CurrentChanged();
    return RecordChangeResult::Done();
}

void RecordNavigator::ReadCurrent()
{
    if (m_current < 0) {
        m_row = {};
        m_rowKey = {};
        return;
    }
    const QVariant& key = m_set.keys[static_cast<size_t>(m_current)];
    if (!m_rowKey.isNull() && m_rowKey == key)
        return;
    Row row;
    QString error;
    // a row gone from the file since the set was opened shows empty fields
    m_set.ReadRow(m_set.QuotedKey(), key, &row.values, &error);
    m_row = std::move(row);
    m_rowKey = key;
}

RecordChangeResult RecordNavigator::AddNew()
{
    if (!m_open)
        return RecordChangeResult::Failed(
            IsYarns() ? tr("The yarn database is not open, so no yarn can be added.")
                      : tr("The yarn database is not open, so no supplier can be added."));
    if (IsReadOnly())
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    if (auto r = StorePending(); !r)
        return r;
    m_currentBeforeAdd = m_current;
    m_mode = EditMode::Adding;
    emit CurrentChanged();
    return RecordChangeResult::Done();
}

RecordChangeResult RecordNavigator::Edit()
{
    if (m_mode != EditMode::None)
        return RecordChangeResult::Done();
    if (!m_open || m_current < 0)
        return RecordChangeResult::Failed(QString());
    if (IsReadOnly())
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    m_mode = EditMode::Editing;
    return RecordChangeResult::Done();
}

void RecordNavigator::CancelUpdate()
{
    if (m_mode == EditMode::Adding)
        m_current = m_currentBeforeAdd;
    m_mode = EditMode::None;
    m_pending.clear();
    emit CurrentChanged();
}

RecordChangeResult RecordNavigator::ConvertPending(QMap<int, QVariant>* values) const
{
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        const int column = it.key();
        const QString& text = it.value();
        const QString trimmed = text.trimmed();
        switch (KindOf(column)) {
        case ColumnKind::Key:
            break;
        case ColumnKind::Text:
            if (text.size() > MaxFieldTextLength)
                return RecordChangeResult::Failed(
                    tr("The %1 is too long: at most %2 characters fit, and it has %3.")
                        .arg(ColumnLabel(column))
                        .arg(MaxFieldTextLength)
                        .arg(text.size()));
            values->insert(column, text.isNull() ? EmptyText() : text);
            break;
        case ColumnKind::Number: {
            if (trimmed.isEmpty())
                return RecordChangeResult::Failed(EmptyYieldMessage());
            const std::optional<double> number = StrictNumber(trimmed);
            if (!number)
                return RecordChangeResult::Failed(
                    tr("The yield (yards per pound) must be a number, such as 3360; \"%1\" is not a number.")
                        .arg(trimmed));
            if (!ToInt32(*number))
                return RecordChangeResult::Failed(
                    tr("The yield (yards per pound) %1 is too big; it can be at most %2.")
                        .arg(trimmed)
                        .arg(std::numeric_limits<int32_t>::max()));
            values->insert(column, *number);
            break;
        }
        case ColumnKind::Money: {
            if (trimmed.isEmpty()) {
                values->insert(column, Currency().ToFixedText()); // no cost given is no cost
                break;
            }
            const std::optional<Currency> money = Currency::FromText(trimmed);
            if (!money) {
                if (StrictNumber(trimmed))
                    return RecordChangeResult::Failed(
                        tr("The cost per pound %1 is too big to keep.").arg(trimmed));
                return RecordChangeResult::Failed(tr("The cost per pound must be an amount of money, such as "
                                                     "18.50; \"%1\" is not a number.")
                                                      .arg(trimmed));
            }
            values->insert(column, money->ToFixedText());
            break;
        }
        }
    }
    // A row is stored whole: a text left untouched is an empty text and a cost
    // left untouched is 0, never a missing value that the pick lists could
    // not offer. The yield has no such stand-in, as every figure needs it.
    const Row* stored = m_mode == EditMode::Adding || m_current < 0 ? nullptr : &m_row;
    for (int column = 0; column < m_set.columns.size(); ++column) {
        if (values->contains(column) || (stored && !stored->values[column].isNull()))
            continue;
        switch (KindOf(column)) {
        case ColumnKind::Key:
            break;
        case ColumnKind::Text:
            values->insert(column, EmptyText());
            break;
        case ColumnKind::Money:
            values->insert(column, Currency().ToFixedText());
            break;
        case ColumnKind::Number:
            return RecordChangeResult::Failed(EmptyYieldMessage());
        }
    }
    return RecordChangeResult::Done();
}

QString RecordNavigator::EmptyYieldMessage()
{
    return tr("The Yield - Yards/Pound Box Is Empty.\n"
              "Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), "
              "Or Double-Click The Box To Work It Out With The Converter, Then Save Again.");
}

RecordChangeResult RecordNavigator::InsertRow(const QMap<int, QVariant>& values)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    if (!db.isOpen() || !db.transaction())
        return SaveFailed(db.lastError());
    QSqlQuery q(db);
    if (values.isEmpty()) {
        q.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(TableName())) +
                  ReturningKey(db, m_set.columns[m_set.keyColumn]));
    } else {
        QStringList names;
        QStringList marks;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            names << QuoteIdentifier(m_set.columns[it.key()]);
            marks << QStringLiteral("?");
        }
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuoteIdentifier(TableName()), names.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", "))) +
                  ReturningKey(db, m_set.columns[m_set.keyColumn]));
        for (const QVariant& v : values)
            q.addBindValue(v);
    }
    if (!q.exec()) {
        const QSqlError why = q.lastError();
        db.rollback();
        return SaveFailed(why);
    }
    // the file reads the row back by its rowid, the server by the key it returned
    const bool server = IsServerYarnBank(db);
    const QVariant rowid = server ? QVariant(InsertedKey(db, q)) : q.lastInsertId();
    q.finish();
    Row row;
    QString error;
    QSqlError readError;
    if (!m_set.ReadRow(server ? m_set.QuotedKey() : QStringLiteral("rowid"), rowid, &row.values, &error,
                       false, nullptr, &readError)) {
        db.rollback();
        return SaveFailed(readError);
    }
    if (TableName() == YarnsTable && row.values[m_set.keyColumn].toLongLong() > MaxYarnId) {
        db.rollback();
        return RecordChangeResult::Failed(
            tr("The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.")
                .arg(MaxYarnId));
    }
    if (!db.commit()) {
        const QSqlError why = db.lastError();
        db.rollback();
        return SaveFailed(why);
    }
    m_set.keys.push_back(row.values[m_set.keyColumn]);
    m_lastAddedKey = m_set.keys.back();
    return RecordChangeResult::Done();
}

RecordChangeResult RecordNavigator::UpdateRow(const QMap<int, QVariant>& values)
{
    const QVariant key = m_set.keys[static_cast<size_t>(m_current)];
    const Row& current = m_row;
    const QString keyColumn = m_set.QuotedKey();
    if (values.isEmpty())
        return RecordChangeResult::Done();
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    if (!db.isOpen() || !db.transaction())
        return SaveFailed(db.lastError());
    // Someone else may have changed or deleted the row since it was read:
    // compare every column as it is stored now with what was read, and store
    // nothing over a row that is no longer the one this user saw.
    Row stored;
    QString error;
    bool missing = false;
    QSqlError readError;
    if (!m_set.ReadRow(keyColumn, key, &stored.values, &error, true, &missing, &readError)) {
        db.rollback();
        if (missing)
            return DeletedElsewhere();
        return SaveFailed(readError);
    }
    if (!SameRow(stored, current)) {
        db.rollback();
        return ChangedElsewhere(stored, false,
                                !m_retryAdvice.isEmpty()
                                    ? m_retryAdvice
                                    : tr("Press Save/Update Again To Store Yours Over Theirs, Or "
                                         "Cancel To Keep Theirs."));
    }
    QStringList sets;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        sets << QuoteIdentifier(m_set.columns[it.key()]) + QStringLiteral(" = ?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                  .arg(QuoteIdentifier(TableName()), sets.join(QStringLiteral(", ")), keyColumn));
    for (const QVariant& v : values)
        q.addBindValue(v);
    q.addBindValue(key);
    if (!q.exec()) {
        const QSqlError why = q.lastError();
        db.rollback();
        return SaveFailed(why);
    }
    Row fresh;
    const bool reread = m_set.ReadRow(keyColumn, key, &fresh.values, &error);
    if (!db.commit()) {
        const QSqlError why = db.lastError();
        db.rollback();
        return SaveFailed(why);
    }
    if (reread) {
        m_row = std::move(fresh);
        m_rowKey = key;
    }
    return RecordChangeResult::Done();
}

bool RecordNavigator::SameRow(const Row& a, const Row& b)
{
    if (a.values.size() != b.values.size())
        return false;
    for (qsizetype i = 0; i < a.values.size(); ++i) {
        const QVariant& x = a.values[i];
        const QVariant& y = b.values[i];
        if (x.isNull() || y.isNull()) {
            if (x.isNull() != y.isNull())
                return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

QString RecordNavigator::RowText(const Row& row) const
{
    // shown the way the page shows them, one column a line
    QStringList lines;
    for (int i = 0; i < m_set.columns.size(); ++i) {
        if (i == m_set.keyColumn)
            continue;
        const QVariant& v = row.values.value(i);
        QString text;
        if (!v.isNull()) {
            // the page shows its figures as the weaver's locale writes them
            if (KindOf(i) == ColumnKind::Money)
                text = LocalFigureText(StoredCostText(v));
            else if (KindOf(i) == ColumnKind::Number)
                text = LocalFigureText(StoredYieldText(v));
            else
                text = v.toString();
        }
        //: a stored column's name and its value, one of the lines of a row
        lines << tr("%1: %2").arg(ColumnLabel(i), text);
    }
    return lines.join(u'\n');
}

RecordChangeResult RecordNavigator::ChangedElsewhere(const Row& theirs, bool deleting, const QString& next)
{
    // their row becomes the one this user has seen, so that saving again is
    // a choice made knowing what it replaces; what was typed stays
    m_row = theirs;
    m_rowKey = m_set.keys[static_cast<size_t>(m_current)];
    emit CurrentChanged();
    QString text;
    if (IsYarns())
        text = deleting ? tr("Someone Else Changed This Yarn Since You Read It, So Nothing Was Deleted.\n\n"
                             "Their Values Now:\n%1\n\nWhat You Typed Is Still On Screen. %2")
                        : tr("Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.\n\n"
                             "Their Values Now:\n%1\n\nWhat You Typed Is Still On Screen. %2");
    else
        text = deleting
                   ? tr("Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.\n\n"
                        "Their Values Now:\n%1\n\nWhat You Typed Is Still On Screen. %2")
                   : tr("Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.\n\n"
                        "Their Values Now:\n%1\n\nWhat You Typed Is Still On Screen. %2");
    return RecordChangeResult::Failed(text.arg(RowText(theirs), next));
}

RecordChangeResult RecordNavigator::DeletedElsewhere()
{
    // what the user sees becomes a new row, so it can be stored on purpose
    QMap<int, QString> shown;
    for (int i = 0; i < m_set.columns.size(); ++i)
        if (i != m_set.keyColumn)
            shown.insert(i, FieldText(m_set.columns[i]));
    m_set.keys.erase(m_set.keys.begin() + m_current);
    m_currentBeforeAdd = m_set.keys.empty() ? -1 : std::min(m_current, RecordCount() - 1);
    m_current = m_currentBeforeAdd;
    m_mode = EditMode::Adding;
    m_pending = shown;
    emit CurrentChanged();
    return RecordChangeResult::Failed(
        IsYarns() ? tr("Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.\n\nWhat You "
                       "Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To "
                       "Let It Go.")
                  : tr("Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.\n\nWhat "
                       "You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or "
                       "Cancel To Let It Go."));
}

RecordChangeResult RecordNavigator::SaveFailed(const QSqlError& error) const
{
    if (IsServerLocation(m_path) && IsLostServer(error))
        return RecordChangeResult::Failed(
            LostServerMessage(IsYarns() ? tr("The Yarn Was Not Saved") : tr("The Supplier Was Not Saved")));
    NoteYarnDatabaseError(m_path, error);
    return RecordChangeResult::Failed(YarnDatabaseErrorMessage(
        m_path, IsYarns() ? tr("The Yarn Could Not Be Saved.") : tr("The Supplier Could Not Be Saved."),
        error));
}

RecordChangeResult RecordNavigator::Update()
{
    if (m_mode == EditMode::None && m_pending.isEmpty())
        return RecordChangeResult::Failed(QString());
    if (!m_open)
        return RecordChangeResult::Failed(
            IsYarns() ? tr("The yarn database is not open, so the yarn cannot be saved.")
                      : tr("The yarn database is not open, so the supplier cannot be saved."));
    if (IsReadOnly())
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    QMap<int, QVariant> values;
    if (auto r = ConvertPending(&values); !r)
        return r;
    if (m_mode == EditMode::Adding) {
        if (auto r = InsertRow(values); !r)
            return r;
        m_current = m_currentBeforeAdd >= 0 ? m_currentBeforeAdd : RecordCount() - 1;
        ReadCurrent();
    } else {
        if (auto r = UpdateRow(values); !r)
            return r;
    }
    m_mode = EditMode::None;
    m_pending.clear();
    emit CurrentChanged();
    return RecordChangeResult::Done();
}

RecordChangeResult RecordNavigator::Delete()
{
    if (m_mode == EditMode::Adding) {
        CancelUpdate();
        return RecordChangeResult::Done();
    }
    if (!m_open || m_current < 0)
        return RecordChangeResult::Failed(QString());
    if (IsReadOnly())
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    const QVariant key = m_set.keys[static_cast<size_t>(m_current)];
    const Row current = m_row;
    const QString keyColumn = m_set.QuotedKey();
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    auto failed = [&](const QSqlError& why) {
        if (IsServerLocation(m_path) && IsLostServer(why))
            return RecordChangeResult::Failed(LostServerMessage(
                IsYarns() ? tr("The Yarn Was Not Deleted") : tr("The Supplier Was Not Deleted")));
        NoteYarnDatabaseError(m_path, why);
        return RecordChangeResult::Failed(YarnDatabaseErrorMessage(
            m_path,
            IsYarns() ? tr("The Yarn Could Not Be Deleted.") : tr("The Supplier Could Not Be Deleted."),
            why));
    };
    if (!db.isOpen() || !db.transaction())
        return failed(db.lastError());
    // only the row this user saw is deleted: one changed by someone else
    // since is shown instead, and one already gone is reported
    Row stored;
    QString error;
    bool missing = false;
    QSqlError readError;
    if (!m_set.ReadRow(keyColumn, key, &stored.values, &error, true, &missing, &readError)) {
        db.rollback();
        if (!missing)
            return failed(readError);
        m_set.keys.erase(m_set.keys.begin() + m_current);
        m_pending.clear();
        m_mode = EditMode::None;
        m_current = m_set.keys.empty() ? -1 : std::min(m_current, RecordCount() - 1);
        ReadCurrent();
        emit CurrentChanged();
        return RecordChangeResult::Failed(
            IsYarns() ? tr("Someone Else Had Already Deleted This Yarn From The Yarn Bank.")
                      : tr("Someone Else Had Already Deleted This Supplier From The Yarn "
                           "Bank."));
    }
    if (!SameRow(stored, current)) {
        db.rollback();
        return ChangedElsewhere(stored, true, tr("Press Delete Again To Delete It As It Is Now."));
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteIdentifier(TableName()), keyColumn));
    q.addBindValue(key);
    if (!q.exec()) {
        const QSqlError why = q.lastError();
        db.rollback();
        return failed(why);
    }
    if (!db.commit()) {
        const QSqlError why = db.lastError();
        db.rollback();
        return failed(why);
    }
    m_set.keys.erase(m_set.keys.begin() + m_current);
    m_mode = EditMode::None;
    m_pending.clear();
    m_current = m_set.keys.empty() ? -1 : std::min(m_current, RecordCount() - 1);
    ReadCurrent();
    emit CurrentChanged();
    return RecordChangeResult::Done();
}

} // namespace carvolin
