// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/GridModel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLabel>
#include <QTableView>

namespace carvolin {

// Shows a GridModel: fixed rows become the column header and fixed columns
// the row header, so they stay in view when the grid scrolls.
class GridTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(GridModel& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    GridModel& Grid() { return m_grid; }
    const GridModel& Grid() const { return m_grid; }

    // What a screen reader calls a column whose header shows no text.
    void SetHeaderName(int col, const QString& name) { m_headerNames.insert(col, name); }

private:
    QVariant CellData(const GridCell& cell, int column, int role) const;
    void OnCellChanged(int row, int col);
    void OnShapeChanged();

    GridModel& m_grid;
    QHash<int, QString> m_headerNames; // by grid column
};

class GridView final : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel& grid, QWidget* parent = nullptr);

    GridModel& Grid() { return m_model.Grid(); }
    void SetHeaderName(int col, const QString& name) { m_model.SetHeaderName(col, name); }

    // Narrows the columns, where their designed widths do not fit, until
    // every column is in view; each keeps the room its texts need where
    // there is room for that. Runs by itself after the grid changes.
    void FitColumns();

    // The heading of the fixed column, shown in the corner where the header
    // row meets it; empty when the grid has no fixed column or header row.
    QString CornerText() const;

    // The model row and column shown at a view index.
    int ModelRow(const QModelIndex& index) const;
    int ModelCol(const QModelIndex& index) const;

signals:
    // Raised after a double click on a cell, or the Delete key on one, which
    // is the grid's current cell by then.
    void DblClick();
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyWidths();
    void SizeRows();
    void ScheduleFit();
    void UpdateCorner();
    void OnDoubleClicked(const QModelIndex& index);
    void OnClicked(const QModelIndex& index);

    GridTableModel m_model;
    QLabel* m_corner = nullptr; // the fixed cell where the header row meets the fixed column
    bool m_fitPending = false;
};

} // namespace carvolin
