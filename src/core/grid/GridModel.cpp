// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include <algorithm>
#include <stdexcept>

namespace carvolin {

GridModel::GridModel(QObject* parent) : QObject(parent)
{
    Resize(m_rows, m_cols);
}

void GridModel::Resize(int rows, int cols)
{
    m_cells.resize(static_cast<size_t>(rows));
    for (auto& r : m_cells)
        r.resize(static_cast<size_t>(cols));
    m_colWidth.resize(static_cast<size_t>(cols), -1);
    m_colAlignment.resize(static_cast<size_t>(cols), AlignGeneral);
    m_rows = rows;
    m_cols = cols;
    m_row = std::min(m_row, rows - 1);
    m_col = std::min(m_col, cols - 1);
}

void GridModel::SetRows(int rows)
{
    if (rows < 1)
        throw std::out_of_range("a grid keeps at least one row");
    if (rows == m_rows)
        return;
    Resize(rows, m_cols);
    emit ShapeChanged();
}

void GridModel::SetCols(int cols)
{
    if (cols < 1)
        throw std::out_of_range("a grid keeps at least one column");
    if (cols == m_cols)
        return;
    Resize(m_rows, cols);
    emit ShapeChanged();
}

void GridModel::SetFixedRows(int rows)
{
    m_fixedRows = std::clamp(rows, 0, m_rows);
    emit ShapeChanged();
}

void GridModel::SetFixedCols(int cols)
{
    m_fixedCols = std::clamp(cols, 0, m_cols);
    emit ShapeChanged();
}

void GridModel::SetRow(int row)
{
    if (row < 0 || row >= m_rows)
        throw std::out_of_range("grid row out of range");
    m_row = row;
}

void GridModel::SetCol(int col)
{
    if (col < 0 || col >= m_cols)
        throw std::out_of_range("grid column out of range");
    m_col = col;
}

GridCell& GridModel::Current()
{
    return m_cells[static_cast<size_t>(m_row)][static_cast<size_t>(m_col)];
}

const GridCell& GridModel::At(int row, int col) const
{
    static const GridCell empty;
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return empty;
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void GridModel::SetText(const QString& text)
{
    Current().text = text;
    emit CellChanged(m_row, m_col);
}

void GridModel::SetCellFontBold(bool bold)
{
    Current().bold = bold;
    emit CellChanged(m_row, m_col);
}

void GridModel::SetCellFontUnderline(bool underline)
{
    Current().underline = underline;
    emit CellChanged(m_row, m_col);
}

void GridModel::SetCellForeColor(uint32_t color)
{
    Current().foreColor = color;
    emit CellChanged(m_row, m_col);
}

void GridModel::SetCellAlignment(int alignment)
{
    Current().alignment = alignment;
    emit CellChanged(m_row, m_col);
}

int GridModel::ColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return -1;
    return m_colWidth[static_cast<size_t>(col)];
}

void GridModel::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        throw std::out_of_range("grid column out of range");
    m_colWidth[static_cast<size_t>(col)] = twips;
    emit ShapeChanged();
}

int GridModel::ColAlignment(int col) const
{
    if (col < 0 || col >= m_cols)
        return AlignGeneral;
    return m_colAlignment[static_cast<size_t>(col)];
}

void GridModel::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols)
        throw std::out_of_range("grid column out of range");
    m_colAlignment[static_cast<size_t>(col)] = alignment;
    emit ShapeChanged();
}

void GridModel::Clear()
{
    for (auto& r : m_cells)
        std::fill(r.begin(), r.end(), GridCell{});
    emit ShapeChanged();
}

GridContents GridModel::Contents() const
{
    return {m_rows, m_cols, m_fixedRows, m_fixedCols, m_row, m_col, m_cells, m_colWidth, m_colAlignment};
}

void GridModel::Restore(const GridContents& c)
{
    if (c.rows < 1 || c.cols < 1 || c.cells.size() != static_cast<size_t>(c.rows))
        throw std::invalid_argument("grid contents do not match their shape");
    m_rows = c.rows;
    m_cols = c.cols;
    m_fixedRows = c.fixedRows;
    m_fixedCols = c.fixedCols;
    m_row = c.row;
    m_col = c.col;
    m_cells = c.cells;
    m_colWidth = c.colWidth;
    m_colAlignment = c.colAlignment;
    emit ShapeChanged();
}

} // namespace carvolin
