// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnBankModel.h"

#include "yarndb/ServerLocation.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseHealth.h"
#include "yarndb/YarnSearch.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>
#include <utility>

namespace carvolin {

namespace {

const QString KeyName = QStringLiteral("YARNID");

// The count a description starts with, as weavers write it: "8/2", "10/2",
// "2/24", "16.5/2".
QString SizeOf(const QString& description)
{
    // Anchored at the start, so "16.5/2 wool" gives "16.5/2" while "Wool 8/2" gives nothing.
    // Leading blanks are skipped and stay out of the captured text.
    static const QRegularExpression count(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?/\\d+)"));
    const QRegularExpressionMatch match = count.match(description);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool IsNumberColumn(int column)
{
    return column == YarnBankModel::NumberColumn || column == YarnBankModel::YieldColumn ||
           column == YarnBankModel::CostColumn || column == YarnBankModel::OnHandColumn;
}

} // namespace

YarnBankModel::YarnBankModel(QObject* parent) : QAbstractTableModel(parent) {}

TableReadResult YarnBankModel::Open(const QString& path)
{
    beginResetModel();
    m_path = path;
    m_yarns.clear();
    m_order.clear();
    m_shown.clear();
    m_complete = false;
    m_stopped = false;
    m_columnNames.clear();
    if (m_editor) {
        delete m_editor;
        m_editor = nullptr;
    }
    const TableReadResult result = ReadMore(FetchSize);
    ShowRows();
    endResetModel();
    // the words typed were found among the rows just read; a sort is made again
    if (result && m_sortColumn >= 0) {
        const int column = m_sortColumn;
        m_sortColumn = -1;
        sort(column, m_sortOrder);
    }
    return result;
}

TableReadResult YarnBankModel::Reread()
{
    return Open(m_path);
}

TableReadResult YarnBankModel::ReadMore(int limit)
{
    if (m_complete)
        return TableReadResult::Done();
    // The rest of the bank is read from the start in one statement, not
    // after the last yarn held: a statement with a bound value costs a
    // server three round trips (prepare, execute, let go), and a sort must
    // answer at once. Nothing sorts after a yarn with no number (a table
    // made by another program may have one), so the rest is read from the
    // start then too.
    if (!m_yarns.empty() && m_yarns.back().values.at(IdYarnColumn).isNull())
        limit = 0;
    if (limit <= 0) {
        m_yarns.clear();
        m_order.clear();
    }
    // the swatches and the quantities on hand come with the rows, in the
    // same statement
    RowsWanted wanted;
    wanted.besides = true;
    wanted.limit = std::max(limit, 0);
    if (!m_yarns.empty())
        wanted.after = m_yarns.back().values.at(IdYarnColumn);
    const size_t before = m_yarns.size();
    ++m_reading;
    const RowsRead read = ReadStoredRows(m_path, wanted, [&](const StoredRow& row) {
        Yarn yarn;
        yarn.values.reserve(row.Count());
        for (int i = 0; i < row.Count(); ++i)
            yarn.values << row.Value(i);
        yarn.swatch = row.Swatch();
        yarn.onHand = row.Stock();
        MakeSearchText(yarn);
        m_yarns.push_back(std::move(yarn));
    });
    if (m_columnNames.isEmpty() && !read.columns.isEmpty()) {
        m_columnNames = read.columns;
        // the notes may stand before the supplier, as another program left them
        const bool swapped =
            m_columnNames[NeverReadYarnColumn].compare(QStringLiteral("Supplier"), Qt::CaseInsensitive) == 0;
        m_supplierColumn = swapped ? NeverReadYarnColumn : SupplierYarnColumn;
        m_notesColumn = swapped ? SupplierYarnColumn : NeverReadYarnColumn;
    }
    // a failed read, or one cut short, has read all it can
    if (!read.result || limit <= 0 || read.rows < limit)
        m_complete = true;
    for (size_t i = before; i < m_yarns.size(); ++i)
        m_order.push_back(static_cast<int>(i));
    return read.result;
}

bool YarnBankModel::ReadAll()
{
    if (m_complete)
        return true;
    beginResetModel();
    const TableReadResult r = ReadMore(0);
    ShowRows();
    endResetModel();
    Stopped(r);
    return r.ok;
}

void YarnBankModel::Stopped(const TableReadResult& read)
{
    if (read || m_stopped)
        return;
    m_stopped = true;
    if (!read.message.isEmpty())
        emit ReadingStopped(read.message);
}

void YarnBankModel::MakeSearchText(Yarn& yarn) const
{
    // texts held are shared, not copied
    const QString number = yarn.values.at(IdYarnColumn).toString();
    const QString other[] = {
        yarn.values.at(DescriptionYarnColumn).toString(), yarn.values.at(ColorYarnColumn).toString(),
        yarn.values.at(FiberYarnColumn).toString(), yarn.values.at(m_supplierColumn).toString(),
        yarn.values.at(m_notesColumn).toString()};
    yarn.search = YarnSearchText(number, {other[0], other[1], other[2], other[3], other[4]});
}

int YarnBankModel::StoredColumn(int column) const
{
    switch (column) {
    case NumberColumn:
        return IdYarnColumn;
    case DescriptionColumn:
        return DescriptionYarnColumn;
    case ColourColumn:
        return ColorYarnColumn;
    case FibreColumn:
        return FiberYarnColumn;
    case YieldColumn:
        return YieldYarnColumn;
    case CostColumn:
        return CostYarnColumn;
    case SupplierColumn:
        return m_supplierColumn;
    case NotesColumn:
        return m_notesColumn;
    default:
        return -1;
    }
}

QString YarnBankModel::CellText(const Yarn& yarn, int column) const
{
    if (column == SizeColumn)
        return SizeOf(yarn.values.at(DescriptionYarnColumn).toString());
    if (column == OnHandColumn)
        return OnHandText(yarn.onHand, UnitSystem::Imperial);
    const QVariant& value = yarn.values.at(StoredColumn(column));
    if (value.isNull())
        return {};
    if (column == YieldColumn)
        return StoredYieldText(value);
    if (column == CostColumn)
        return StoredCostText(value);
    return value.toString();
}

int YarnBankModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int YarnBankModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant YarnBankModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Yarn& yarn = m_yarns[static_cast<size_t>(m_shown[static_cast<size_t>(index.row())])];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return CellText(yarn, index.column());
    case Qt::DecorationRole:
        if (index.column() != ColourColumn)
            return {};
        return yarn.swatch.isValid() ? yarn.swatch
                                     : m_guesses
                                           .Lookup(yarn.values.at(IdYarnColumn).toLongLong(),
                                                   yarn.values.at(ColorYarnColumn).toString())
                                           .colour;
    case OnHandRole:
        return yarn.onHand ? QVariant(yarn.onHand->pounds) : QVariant();
    case Qt::TextAlignmentRole:
        if (IsNumberColumn(index.column()))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant YarnBankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("Number");
    case DescriptionColumn:
        return tr("Description");
    case ColourColumn:
        return tr("Color");
    case FibreColumn:
        return tr("Fiber Contents");
    case SizeColumn:
        //: column heading: the yarn's count, such as 8/2
        return tr("Size");
    case YieldColumn:
        return tr("Yield - Yards/Pound");
    case CostColumn:
        return tr("Cost Per Pound");
    case OnHandColumn:
        return OnHandCaption(UnitSystem::Imperial);
    case SupplierColumn:
        return tr("Supplier");
    case NotesColumn:
        return tr("Notes");
    default:
        return {};
    }
}

Qt::ItemFlags YarnBankModel::flags(const QModelIndex& index) const
{
    // StoreText relies on these flags to turn away cells that cannot be stored, so a new computed
    // column has to be excluded here too.
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // the number is the database's and the size is read from the description
    if (index.isValid() && index.column() != NumberColumn && index.column() != SizeColumn &&
        !YarnDatabaseIsDamaged(m_path))
        f |= Qt::ItemIsEditable;
    return f;
}

bool YarnBankModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_complete;
}

void YarnBankModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        FetchRows(FetchSize);
}

void YarnBankModel::ReadAhead()
{
    FetchRows(ReadAheadSize);
}

void YarnBankModel::FetchRows(int count)
{
    if (m_complete)
        return;
    // no sort while rows are still being read (a sort reads them all), so
    // the rows read come after those on show: the ones that hold the words
    // typed, if any, join them
    const size_t before = m_yarns.size();
    Stopped(ReadMore(count));
    std::vector<int> found;
    for (size_t i = before; i < m_yarns.size(); ++i)
        if (HoldsEveryWord(m_yarns[i].search, m_words))
            found.push_back(static_cast<int>(i));
    if (found.empty())
        return;
    beginInsertRows(QModelIndex(), static_cast<int>(m_shown.size()),
                    static_cast<int>(m_shown.size() + found.size()) - 1);
    m_shown.insert(m_shown.end(), found.begin(), found.end());
    endInsertRows();
}

void YarnBankModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    ReadAll();
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    m_order.resize(m_yarns.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    if (IsNumberColumn(column)) {
        const int stored = StoredColumn(column);
        std::vector<double> keys(m_yarns.size());
        for (size_t i = 0; i < m_yarns.size(); ++i) {
            if (column == OnHandColumn) {
                // no count recorded comes before none left, as an empty yield comes first
                keys[i] = m_yarns[i].onHand ? m_yarns[i].onHand->pounds : -1;
                continue;
            }
            const QVariant& v = m_yarns[i].values.at(stored);
            if (column == CostColumn) {
                // the cost as money, by the rule every view reads it by
                const std::optional<Currency> cost = StoredCost(v);
                keys[i] = cost ? cost->ToDouble() : 0;
                continue;
            }
            const QString text = v.typeId() == QMetaType::QString ? v.toString() : QString();
            keys[i] = text.isNull() ? v.toDouble() : text.trimmed().toDouble();
        }
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? keys[size_t(a)] < keys[size_t(b)]
                                               : keys[size_t(b)] < keys[size_t(a)];
        });
    } else if (column == SizeColumn) {
        // a size sorts by its first number, then by its second, as numbers
        // (3/2, 5/2, 8/2, 8/4, 10/2, 20/2); a yarn with no size comes first
        std::vector<std::pair<double, double>> keys(m_yarns.size(), {-1.0, -1.0});
        for (size_t i = 0; i < m_yarns.size(); ++i) {
            const QString size = CellText(m_yarns[i], SizeColumn);
            const qsizetype slash = size.indexOf(u'/');
            if (slash > 0)
                keys[i] = {QStringView(size).first(slash).toDouble(),
                           QStringView(size).sliced(slash + 1).toDouble()};
        }
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? keys[size_t(a)] < keys[size_t(b)]
                                               : keys[size_t(b)] < keys[size_t(a)];
        });
    } else {
        // each text folded once here, so the sort compares plainly
        std::vector<QString> keys(m_yarns.size());
        for (size_t i = 0; i < m_yarns.size(); ++i) {
            keys[i] = CellText(m_yarns[i], column).trimmed().toCaseFolded();
        }
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)], Qt::CaseSensitive);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
    }
    ShowRows();
    endResetModel();
}

void YarnBankModel::SetFilter(const QString& typed)
{
    const QStringList words = SearchWords(typed);
    m_filter = typed;
    if (words == m_words)
        return;
    // Words typed find among the yarns held at once; the yarns still to come
    // are found as the reading on (ReadAhead, or a view fetching more)
    // brings them, so no keystroke waits for the whole bank to be read.
    beginResetModel();
    m_words = words;
    ShowRows();
    endResetModel();
}

// Rebuilds m_shown from m_order, keeping its order and leaving out yarns that lack a word. Call it
// only inside a model reset, as it signals nothing itself.
void YarnBankModel::ShowRows()
{
    m_shown.clear();
    m_shown.reserve(m_order.size());
    for (int i : m_order)
        if (HoldsEveryWord(m_yarns[size_t(i)].search, m_words))
            m_shown.push_back(i);
}

QVariant YarnBankModel::KeyAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_yarns[size_t(m_shown[size_t(row)])].values.at(IdYarnColumn);
}

int YarnBankModel::RowOfKey(const QVariant& key) const
{
    for (size_t row = 0; row < m_shown.size(); ++row)
        if (m_yarns[size_t(m_shown[row])].values.at(IdYarnColumn) == key)
            return static_cast<int>(row);
    return -1;
}

void YarnBankModel::OpenEditor()
{
    // the editor is opened again only when yarns have been read since
    if (m_editor && m_editorReading == m_reading)
        return;
    if (!m_editor) {
        m_editor = new RecordNavigator(this);
        m_editor->SetRetryAdvice(tr("Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs."));
    }
    m_editorReading = m_reading;
    // the editor stands on the rows read here rather than reading the bank again
    RecordSet rows;
    rows.path = m_path;
    rows.table = QStringLiteral("Yarns");
    rows.columns = m_columnNames;
    rows.keyColumn = IdYarnColumn;
    rows.keys.reserve(m_yarns.size());
    for (const Yarn& yarn : m_yarns)
        rows.keys.push_back(yarn.values.at(IdYarnColumn));
    m_editor->OpenOn(std::move(rows));
}

bool YarnBankModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const QString typed = value.toString();
    return Told(index, typed, StoreText(index, typed));
}

bool YarnBankModel::SetOnHand(const QModelIndex& index, const QString& typed, WeightMeasure measure)
{
    return Told(index, typed, StoreOnHand(index, typed, measure));
}

bool YarnBankModel::Told(const QModelIndex& index, const QString& typed, const RecordChangeResult& result)
{
    if (!result && !result.message.isEmpty())
        emit EditRefused(index, typed, result.message);
    return result.ok;
}

QString YarnBankModel::YarnName(const Yarn& yarn)
{
    QStringList parts;
    for (int position : {FiberYarnColumn, DescriptionYarnColumn, ColorYarnColumn}) {
        const QString text = yarn.values.at(position).toString().trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

RecordChangeResult YarnBankModel::StoreOnHand(const QModelIndex& index, const QString& typed,
                                              WeightMeasure measure)
{
    if (!index.isValid() || index.column() != OnHandColumn || !(flags(index) & Qt::ItemIsEditable) ||
        index.row() >= rowCount())
        return RecordChangeResult::Failed(QString());
    if (YarnDatabaseIsDamaged(m_path))
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    Yarn& yarn = m_yarns[size_t(m_shown[size_t(index.row())])];
    if (typed == OnHandText(yarn.onHand, measure))
        return RecordChangeResult::Done();
    std::optional<OnHand> wanted;
    if (QString refusal; !OnHandFromTyped(typed, measure, &wanted, &refusal))
        return RecordChangeResult::Failed(refusal);
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    // stored only while the count kept is still the one this table read
    const StashWriteResult r =
        WriteStash(db, {{yarn.values.at(IdYarnColumn).toLongLong(), yarn.onHand, wanted}});
    if (r.outcome == StashWriteResult::Outcome::Failed)
        return RecordChangeResult::Failed(OnHandNotStoredMessage(r.message));
    // the first count stored made the table, which the reads now join
    if (IsServerYarnBank(db))
        NoteServerTable(db, StashTable, true);
    yarn.onHand = r ? wanted : r.theirs;
    emit dataChanged(index, index);
    if (!r)
        return RecordChangeResult::Failed(StashChangedElsewhereMessage(YarnName(yarn), r.theirs, measure));
    return RecordChangeResult::Done();
}

RecordChangeResult YarnBankModel::StoreText(const QModelIndex& index, const QString& text)
{
    if (index.isValid() && index.column() == OnHandColumn)
        return StoreOnHand(index, text, UnitSystem::Imperial);
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable) || index.row() >= rowCount())
        return RecordChangeResult::Failed(QString());
    if (YarnDatabaseIsDamaged(m_path))
        return RecordChangeResult::Failed(DamagedRefusalMessage(m_path));
    const int held = m_shown[size_t(index.row())];
    if (CellText(m_yarns[size_t(held)], index.column()) == text)
        return RecordChangeResult::Done();
    OpenEditor();
    const QVariant key = m_yarns[size_t(held)].values.at(IdYarnColumn);
    // a yarn gone from the bank since it was read here: its row goes
    const auto deletedElsewhere = [&] {
        beginRemoveRows(QModelIndex(), index.row(), index.row());
        m_shown.erase(m_shown.begin() + index.row());
        m_order.erase(std::find(m_order.begin(), m_order.end(), held));
        endRemoveRows();
        return RecordChangeResult::Failed(
            tr("Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved."));
    };
    if (!m_editor->MoveToRowAsRead(key, m_yarns[size_t(held)].values))
        return RecordChangeResult::Failed(tr("This Yarn Could Not Be Found In The Yarn Bank Table."));
    m_editor->SetFieldText(m_columnNames[StoredColumn(index.column())], text);
    const RecordChangeResult r = m_editor->Update();
    const auto showStored = [&] {
        Yarn& yarn = m_yarns[size_t(held)];
        for (int i = 0; i < yarn.values.size(); ++i)
            yarn.values[i] = m_editor->Field(i);
        MakeSearchText(yarn);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    };
    if (r) {
        showStored();
        return r;
    }
    if (m_editor->Mode() == RecordNavigator::EditMode::Adding) {
        // gone from the bank: the navigator offers to store it anew, which a
        // cell cannot; the row goes
        m_editor->CancelUpdate();
        return deletedElsewhere();
    }
    // after someone else's change the navigator holds their row: show it
    bool theirs = false;
    for (int i = 0; i < m_yarns[size_t(held)].values.size(); ++i)
        theirs = theirs || m_editor->Field(i) != m_yarns[size_t(held)].values.at(i);
    if (theirs)
        showStored();
    m_editor->CancelUpdate();
    return r;
}

} // namespace carvolin
