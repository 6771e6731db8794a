// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridAccessible.h"

#include "app/GridView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include <utility>

namespace carvolin {

namespace {

constexpr char CellWidgetsSpokenProperty[] = "carvolinCellWidgetsSpoken";

// One cell of a grid to a screen reader. Row -1 is the header row and
// column -1 the fixed column, so (-1, -1) is the corner.
class AccessibleCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(QTableView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    int Row() const { return m_row; }
    int Column() const { return m_column; }

    bool isValid() const override
    {
        if (!m_view || !m_view->model())
            return false;
        const QAbstractItemModel* model = m_view->model();
        return m_row >= -1 && m_row < model->rowCount() && m_column >= -1 && m_column < model->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    // A box placed in the cell (a choice among yarns) is the cell's child, so
    // a screen reader reaches it and its list without first giving it focus.
    QAccessibleInterface* child(int index) const override
    {
        QWidget* widget = index == 0 ? CellWidget() : nullptr;
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    int childCount() const override { return CellWidget() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QWidget* widget = CellWidget();
        return widget && child && child->object() == widget ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* inside = child(0);
        return inside && inside->rect().contains(x, y) ? inside : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        if (m_row >= 0 && m_column >= 0)
            return QAccessible::Cell;
        if (m_row >= 0)
            return QAccessible::RowHeader;
        if (m_column >= 0 || CornerShown())
            return QAccessible::ColumnHeader;
        return QAccessible::Pane; // no fixed column: nothing stands there
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        const QAbstractItemModel* model = m_view->model();
        const auto read = [t](auto data) {
            if (t == QAccessible::Description)
                return data(Qt::AccessibleDescriptionRole).toString();
            const QString told = data(Qt::AccessibleTextRole).toString();
            return told.isEmpty() ? data(Qt::DisplayRole).toString() : told;
        };
        if (m_row >= 0 && m_column >= 0)
            return read([&](int role) { return model->data(model->index(m_row, m_column), role); });
        if (m_row >= 0)
            return read([&](int role) { return model->headerData(m_row, Qt::Vertical, role); });
        if (m_column >= 0)
            return read([&](int role) { return model->headerData(m_column, Qt::Horizontal, role); });
        const auto* grid = qobject_cast<const GridView*>(m_view.data());
        return t == QAccessible::Name && grid ? grid->CornerText() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !rect().intersects(QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size())) ||
                      !m_view->isVisible();
        if (m_row >= 0 && m_column >= 0) {
            const QModelIndex index = m_view->model()->index(m_row, m_column);
            s.selectable = m_view->selectionMode() != QAbstractItemView::NoSelection;
            s.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(index);
            s.focusable = true;
            s.focused = m_view->hasFocus() && m_view->currentIndex() == index;
        }
        return s;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (m_row >= 0 && m_column >= 0) {
            const QRect r = m_view->visualRect(m_view->model()->index(m_row, m_column));
            return r.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        if (m_row >= 0 || m_column >= 0) {
            const QHeaderView* h = m_row >= 0 ? m_view->verticalHeader() : m_view->horizontalHeader();
            const int section = m_row >= 0 ? m_row : m_column;
            const int at = h->sectionViewportPosition(section);
            const QRect r = h->orientation() == Qt::Horizontal
                                ? QRect(at, 0, h->sectionSize(section), h->height())
                                : QRect(0, at, h->width(), h->sectionSize(section));
            return h->isVisible() ? r.translated(h->viewport()->mapToGlobal(QPoint(0, 0))) : QRect();
        }
        const QWidget* corner = m_view->findChild<QAbstractButton*>(QStringLiteral("CornerButton"));
        return corner && corner->isVisible() ? QRect(corner->mapToGlobal(QPoint(0, 0)), corner->size())
                                             : QRect();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && m_row >= 0 && m_column >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // the table cell's own questions
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {Table(-1, m_column)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {Table(m_row, -1)}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    bool isSelected() const override { return state().selected; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QWidget* CellWidget() const
    {
        if (!isValid() || m_row < 0 || m_column < 0)
            return nullptr;
        return m_view->indexWidget(m_view->model()->index(m_row, m_column));
    }

    bool CornerShown() const
    {
        return m_view->verticalHeader()->isVisible() && m_view->horizontalHeader()->isVisible();
    }

    QAccessibleInterface* Table(int row, int column) const
    {
        QAccessibleInterface* grid = parent();
        if (!grid)
            return nullptr;
        const int columns = m_view->model()->columnCount() + 1;
        return grid->child((row + 1) * columns + column + 1);
    }

    QPointer<QTableView> m_view;
    int m_row;
    int m_column;
};

// A choice in a cell to a screen reader. Qt's own combo box takes its
// current text for its name on Linux and leaves the name to a label beside
// it, which a cell has not: so the box is said by its own name ("Yarn From
// The Yarn Bank For Navy 8/2 Cotton"), its choice is its value, its list is
// its child and it opens from the bus.
class CellChoiceAccessible final : public QAccessibleWidget {
public:
    explicit CellChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box()->currentText();
        if (t == QAccessible::Name && !Box()->accessibleName().isEmpty())
            return Box()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& name) const override
    {
        if (name == showMenuAction() || name == pressAction())
            return QCoreApplication::translate("GridAccessible", "Open the list of yarns");
        return {};
    }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

} // namespace

GridAccessible::GridAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

GridAccessible::~GridAccessible()
{
    Forget();
}

QTableView* GridAccessible::View() const
{
    return static_cast<QTableView*>(widget());
}

void SpeakCellWidgets(QTableView* view)
{
    view->setProperty(CellWidgetsSpokenProperty, true);
}

bool CellWidgetsSpoken(const QObject* object)
{
    return qobject_cast<const QTableView*>(object) && object->property(CellWidgetsSpokenProperty).toBool();
}

QAccessibleInterface* CellChoiceInterface(QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box || box->isEditable())
        return nullptr;
    // the box is made on the table and moves to its viewport when placed in a cell
    QWidget* holder = box->parentWidget();
    if (!holder || !(CellWidgetsSpoken(holder) || CellWidgetsSpoken(holder->parentWidget())))
        return nullptr;
    return new CellChoiceAccessible(box);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::Columns() const
{
    return View()->model() ? View()->model()->columnCount() + 1 : 0;
}

int GridAccessible::IndexOf(int row, int column) const
{
    return (row + 1) * Columns() + column + 1;
}

int GridAccessible::childCount() const
{
    const QAbstractItemModel* model = View()->model();
    return model ? (model->rowCount() + 1) * Columns() : 0;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_children.constFind(index); known != m_children.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto* cell = new AccessibleCell(View(), index / Columns() - 1, index % Columns() - 1);
    m_children.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const AccessibleCell*>(child);
    if (!cell || !cell->isValid() || cell->parent() != this)
        return -1;
    return IndexOf(cell->Row(), cell->Column());
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = View()->indexAt(at);
    return index.isValid() ? child(IndexOf(index.row(), index.column())) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const
{
    const QModelIndex current = View()->currentIndex();
    return current.isValid() ? child(IndexOf(current.row(), current.column())) : nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return child(IndexOf(row, column));
}

int GridAccessible::columnCount() const
{
    return View()->model() ? View()->model()->columnCount() : 0;
}

int GridAccessible::rowCount() const
{
    return View()->model() ? View()->model()->rowCount() : 0;
}

int GridAccessible::selectedCellCount() const
{
    return View()->selectionModel() ? static_cast<int>(View()->selectionModel()->selectedIndexes().size())
                                    : 0;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (View()->selectionModel())
        for (const QModelIndex& index : View()->selectionModel()->selectedIndexes())
            cells << child(IndexOf(index.row(), index.column()));
    return cells;
}

QString GridAccessible::columnDescription(int column) const
{
    return View()->model() ? View()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString GridAccessible::rowDescription(int row) const
{
    return View()->model() ? View()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int GridAccessible::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int GridAccessible::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

QList<int> GridAccessible::selectedColumns() const
{
    QList<int> columns;
    if (View()->selectionModel())
        for (const QModelIndex& index : View()->selectionModel()->selectedColumns())
            columns << index.column();
    return columns;
}

QList<int> GridAccessible::selectedRows() const
{
    QList<int> rows;
    if (View()->selectionModel())
        for (const QModelIndex& index : View()->selectionModel()->selectedRows())
            rows << index.row();
    return rows;
}

bool GridAccessible::isColumnSelected(int column) const
{
    return View()->selectionModel() && View()->selectionModel()->isColumnSelected(column, QModelIndex());
}

bool GridAccessible::isRowSelected(int row) const
{
    return View()->selectionModel() && View()->selectionModel()->isRowSelected(row, QModelIndex());
}

// The grids choose one cell at a time: a screen reader may choose a cell,
// never a whole row or column.
bool GridAccessible::selectRow(int)
{
    return false;
}

bool GridAccessible::selectColumn(int)
{
    return false;
}

bool GridAccessible::unselectRow(int row)
{
    if (!View()->selectionModel() || row < 0 || row >= rowCount())
        return false;
    View()->selectionModel()->select(View()->model()->index(row, 0),
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool GridAccessible::unselectColumn(int column)
{
    if (!View()->selectionModel() || column < 0 || column >= columnCount())
        return false;
    View()->selectionModel()->select(View()->model()->index(0, column),
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // rows and columns come and go with the design: the cells are made afresh
    Forget();
}

void GridAccessible::Forget()
{
    const QHash<int, QAccessible::Id> children = std::exchange(m_children, {});
    for (const QAccessible::Id id : children)
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace carvolin
