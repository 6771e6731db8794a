// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTableView;

namespace carvolin {

// Tables whose cells hold boxes of their own (setIndexWidget): Qt's own
// table does not give those boxes to a screen reader until they have focus,
// so such a table is walked as a grid is, each box the child of its cell.
void SpeakCellWidgets(QTableView* view);
bool CellWidgetsSpoken(const QObject* object);
// The interface of a choice (a QComboBox) in a cell of such a table, or null
// for any other object.
QAccessibleInterface* CellChoiceInterface(QObject* object);

// A grid (or a table marked by SpeakCellWidgets) as a screen reader walks it: a table of its cells with the
// header row above them and the fixed column at their left, laid out as Qt lays out every table (the corner
// first, then the column headers, then each row with its row header), so the positions the view reports for
// its focus and selection find the same cells. Unlike Qt's own table, the corner, where the header row meets
// the fixed column, is that column's header and is read out by its heading ("Yarn Description" on the List Of
// Materials).
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QTableView* view);
    ~GridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QTableView* View() const;
    // the place of a cell among the children, the header row and column counted
    int Columns() const;
    int IndexOf(int row, int column) const;
    void Forget();

    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace carvolin
