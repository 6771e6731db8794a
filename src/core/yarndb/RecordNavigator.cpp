// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordNavigator.h"

#include "common/Currency.h"
#include "common/NumberText.h"
#include "yarndb/YarnDatabase.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace carvolin
{

namespace
{
const QString YarnsTable = QStringLiteral("Yarns");
const QString SuppliersTable = QStringLiteral("Suppliers");

QString KeyColumnOf(const QString& table)
{
    return table == YarnsTable ? QStringLiteral("YARNID") : QStringLiteral("SupplierID");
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

QString RecordNavigator::RowNoun() const
{
    return TableName() == YarnsTable ? QStringLiteral("yarn") : QStringLiteral("supplier");
}

void RecordNavigator::Close()
{
    m_open = false;
    m_columns.clear();
    m_keyColumn = -1;
    m_rows.clear();
    m_current = -1;
    m_currentBeforeAdd = -1;
    m_mode = EditMode::None;
    m_pending.clear();
}

NavigatorResult RecordNavigator::Refresh()
{
    Close();
    auto fail = [this](const QString& why) {
        emit CurrentChanged();
        return NavigatorResult::Failed(why);
    };
    if (m_path.isEmpty() || m_source.isEmpty())
        return fail(QStringLiteral("No yarn database has been chosen."));
    // opening a missing file would create an empty one in its place
    if (!QFileInfo(m_path).isFile())
        return fail(QStringLiteral("The yarn database %1 is missing.").arg(m_path));
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    if (!db.isOpen())
        return fail(
            QStringLiteral("The yarn database %1 cannot be opened: %2").arg(m_path, db.lastError().text()));
    QString problem;
    if (!CheckYarnSchema(db, &problem))
        return fail(QStringLiteral("The file %1 is not a yarn database: %2").arg(m_path, problem));

    const QString table = TableName();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                    .arg(QuoteIdentifier(table), QuoteIdentifier(KeyColumnOf(table)))))
        return fail(QStringLiteral("The table %1 cannot be read: %2").arg(table, q.lastError().text()));
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        m_columns << record.fieldName(i);
    m_keyColumn = FieldIndex(KeyColumnOf(table));
    while (q.next()) {
        Row row;
        row.values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.values << q.value(i);
        m_rows.push_back(std::move(row));
    }
    m_open = true;
    m_current = m_rows.empty() ? -1 : 0;
    emit CurrentChanged();
    return NavigatorResult::Done();
}

int RecordNavigator::FieldIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

RecordNavigator::ColumnKind RecordNavigator::KindOf(int column) const
{
    if (column == m_keyColumn)
        return ColumnKind::Key;
    if (TableName() == YarnsTable) {
        if (m_columns[column].compare(QStringLiteral("Yield"), Qt::CaseInsensitive) == 0)
            return ColumnKind::Number;
        if (m_columns[column].compare(QStringLiteral("Cost"), Qt::CaseInsensitive) == 0)
            return ColumnKind::Money;
    }
    return ColumnKind::Text;
}

QString RecordNavigator::ColumnLabel(int column) const
{
    switch (KindOf(column)) {
    case ColumnKind::Number:
        return QStringLiteral("yield (yards per pound)");
    case ColumnKind::Money:
        return QStringLiteral("cost per pound");
    default:
        return m_columns[column];
    }
}

QVariant RecordNavigator::Field(int position) const
{
    if (m_mode == EditMode::Adding || m_current < 0 || position < 0 || position >= m_columns.size())
        return {};
    return m_rows[static_cast<size_t>(m_current)].values[position];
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
    case ColumnKind::Number: {
        bool isNumber = false;
        const double v = value.toDouble(&isNumber);
        return isNumber ? PlainText(v) : value.toString();
    }
    case ColumnKind::Money: {
        std::optional<Currency> money;
        if (value.typeId() == QMetaType::QString)
            money = Currency::FromText(value.toString());
        else
            money = Currency::FromDouble(value.toDouble());
        return money ? money->ToText() : value.toString();
    }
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
    m_pending.remove(column);
    if (text == FieldText(name))
        return true; // back to what is stored: nothing to store
    m_pending.insert(column, text);
    if (m_mode == EditMode::None)
        m_mode = EditMode::Editing;
    return true;
}

NavigatorResult RecordNavigator::StorePending()
{
    if (m_pending.isEmpty()) {
        if (m_mode == EditMode::Adding)
            m_current = m_currentBeforeAdd; // an empty new row is let go
        m_mode = EditMode::None;
        return NavigatorResult::Done();
    }
    return Update();
}

NavigatorResult RecordNavigator::MoveFirst()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(0);
}

NavigatorResult RecordNavigator::MovePrevious()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(std::max(m_current - 1, 0));
}

NavigatorResult RecordNavigator::MoveNext()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(m_current + 1);
}

NavigatorResult RecordNavigator::MoveLast()
{
    if (auto r = StorePending(); !r)
        return r;
    return MoveTo(RecordCount() - 1);
}

NavigatorResult RecordNavigator::MoveTo(int row)
{
    m_current = m_rows.empty() ? -1 : std::clamp(row, 0, RecordCount() - 1);
    emit CurrentChanged();
    return NavigatorResult::Done();
}

NavigatorResult RecordNavigator::AddNew()
{
    if (!m_open)
        return NavigatorResult::Failed(
            QStringLiteral("The yarn database is not open, so no %1 can be added.").arg(RowNoun()));
    if (auto r = StorePending(); !r)
        return r;
    m_currentBeforeAdd = m_current;
    m_mode = EditMode::Adding;
    emit CurrentChanged();
    return NavigatorResult::Done();
}

NavigatorResult RecordNavigator::Edit()
{
    if (m_mode != EditMode::None)
        return NavigatorResult::Done();
    if (!m_open || m_current < 0)
        return NavigatorResult::Failed(QString());
    m_mode = EditMode::Editing;
    return NavigatorResult::Done();
}

void RecordNavigator::CancelUpdate()
{
    if (m_mode == EditMode::Adding)
        m_current = m_currentBeforeAdd;
    m_mode = EditMode::None;
    m_pending.clear();
    emit CurrentChanged();
}

NavigatorResult RecordNavigator::ConvertPending(QMap<int, QVariant>* values) const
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
                return NavigatorResult::Failed(
                    QStringLiteral("The %1 is too long: at most %2 characters fit, and it has %3.")
                        .arg(ColumnLabel(column))
                        .arg(MaxFieldTextLength)
                        .arg(text.size()));
            values->insert(column, text);
            break;
        case ColumnKind::Number: {
            if (trimmed.isEmpty()) {
                values->insert(column, QVariant(QMetaType::fromType<double>()));
                break;
            }
            const std::optional<double> number = StrictNumber(trimmed);
            if (!number)
                return NavigatorResult::Failed(
                    QStringLiteral("The %1 must be a number, such as 3360; \"%2\" is not a number.")
                        .arg(ColumnLabel(column), trimmed));
            if (!ToInt32(*number))
                return NavigatorResult::Failed(QStringLiteral("The %1 %2 is too big; it can be at most %3.")
                                                   .arg(ColumnLabel(column), trimmed)
                                                   .arg(std::numeric_limits<int32_t>::max()));
            values->insert(column, *number);
            break;
        }
        case ColumnKind::Money: {
            if (trimmed.isEmpty()) {
                values->insert(column, QVariant(QMetaType::fromType<QString>()));
                break;
            }
            const std::optional<Currency> money = Currency::FromText(trimmed);
            if (!money) {
                if (StrictNumber(trimmed))
                    return NavigatorResult::Failed(
                        QStringLiteral("The %1 %2 is too big to keep.").arg(ColumnLabel(column), trimmed));
                return NavigatorResult::Failed(
                    QStringLiteral(
                        "The %1 must be a number of dollars, such as 18.50; \"%2\" is not a number.")
                        .arg(ColumnLabel(column), trimmed));
            }
            values->insert(column, money->ToFixedText());
            break;
        }
        }
    }
    return NavigatorResult::Done();
}

bool RecordNavigator::ReadRow(const QString& keyColumn, const QVariant& key, Row* row, QString* error) const
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QuoteIdentifier(TableName()), keyColumn));
    q.addBindValue(key);
    if (!q.exec() || !q.next()) {
        *error = q.lastError().text();
        return false;
    }
    row->values.clear();
    for (int i = 0; i < m_columns.size(); ++i)
        row->values << q.value(i);
    return true;
}

NavigatorResult RecordNavigator::InsertRow(const QMap<int, QVariant>& values)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    const QString couldNot = QStringLiteral("The %1 could not be saved: %2").arg(RowNoun());
    if (!db.transaction())
        return NavigatorResult::Failed(couldNot.arg(db.lastError().text()));
    QSqlQuery q(db);
    if (values.isEmpty()) {
        q.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(TableName())));
    } else {
        QStringList names;
        QStringList marks;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            names << QuoteIdentifier(m_columns[it.key()]);
            marks << QStringLiteral("?");
        }
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuoteIdentifier(TableName()), names.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", "))));
        for (const QVariant& v : values)
            q.addBindValue(v);
    }
    if (!q.exec()) {
        const QString why = q.lastError().text();
        db.rollback();
        return NavigatorResult::Failed(couldNot.arg(why));
    }
    const QVariant rowid = q.lastInsertId();
    q.finish();
    Row row;
    QString error;
    if (!ReadRow(QStringLiteral("rowid"), rowid, &row, &error)) {
        db.rollback();
        return NavigatorResult::Failed(couldNot.arg(error));
    }
    if (TableName() == YarnsTable && row.values[m_keyColumn].toLongLong() > MaxYarnId) {
        db.rollback();
        return NavigatorResult::Failed(
            QStringLiteral(
                "The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.")
                .arg(MaxYarnId));
    }
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        return NavigatorResult::Failed(couldNot.arg(why));
    }
    m_rows.push_back(std::move(row));
    return NavigatorResult::Done();
}

NavigatorResult RecordNavigator::UpdateRow(const QMap<int, QVariant>& values)
{
    Row& current = m_rows[static_cast<size_t>(m_current)];
    const QVariant key = current.values[m_keyColumn];
    const QString couldNot = QStringLiteral("The %1 could not be saved: %2").arg(RowNoun());
    if (!values.isEmpty()) {
        QStringList sets;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            sets << QuoteIdentifier(m_columns[it.key()]) + QStringLiteral(" = ?");
        QSqlQuery q(YarnDatabaseConnection(m_path));
        q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(QuoteIdentifier(TableName()), sets.join(QStringLiteral(", ")),
                           QuoteIdentifier(m_columns[m_keyColumn])));
        for (const QVariant& v : values)
            q.addBindValue(v);
        q.addBindValue(key);
        if (!q.exec())
            return NavigatorResult::Failed(couldNot.arg(q.lastError().text()));
        if (q.numRowsAffected() == 0)
            return NavigatorResult::Failed(
                QStringLiteral("The %1 could not be saved: it is no longer in the yarn database.")
                    .arg(RowNoun()));
    }
    Row fresh;
    QString error;
    if (ReadRow(QuoteIdentifier(m_columns[m_keyColumn]), key, &fresh, &error))
        current = std::move(fresh);
    return NavigatorResult::Done();
}

NavigatorResult RecordNavigator::Update()
{
    if (m_mode == EditMode::None && m_pending.isEmpty())
        return NavigatorResult::Failed(QString());
    if (!m_open)
        return NavigatorResult::Failed(
            QStringLiteral("The yarn database is not open, so the %1 cannot be saved.").arg(RowNoun()));
    QMap<int, QVariant> values;
    if (auto r = ConvertPending(&values); !r)
        return r;
    if (m_mode == EditMode::Adding) {
        if (auto r = InsertRow(values); !r)
            return r;
        m_current = m_currentBeforeAdd >= 0 ? m_currentBeforeAdd : RecordCount() - 1;
    } else {
        if (auto r = UpdateRow(values); !r)
            return r;
    }
    m_mode = EditMode::None;
    m_pending.clear();
    emit CurrentChanged();
    return NavigatorResult::Done();
}

NavigatorResult RecordNavigator::Delete()
{
    if (m_mode == EditMode::Adding) {
        CancelUpdate();
        return NavigatorResult::Done();
    }
    if (!m_open || m_current < 0)
        return NavigatorResult::Failed(QString());
    const QVariant key = m_rows[static_cast<size_t>(m_current)].values[m_keyColumn];
    QSqlQuery q(YarnDatabaseConnection(m_path));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                  .arg(QuoteIdentifier(TableName()), QuoteIdentifier(m_columns[m_keyColumn])));
    q.addBindValue(key);
    if (!q.exec())
        return NavigatorResult::Failed(
            QStringLiteral("The %1 could not be deleted: %2").arg(RowNoun(), q.lastError().text()));
    m_rows.erase(m_rows.begin() + m_current);
    m_mode = EditMode::None;
    m_pending.clear();
    m_current = m_rows.empty() ? -1 : std::min(m_current, RecordCount() - 1);
    emit CurrentChanged();
    return NavigatorResult::Done();
}

} // namespace carvolin
