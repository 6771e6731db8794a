// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace carvolin {

// Alignment code of a cell or column: right and top is the only one set.
inline constexpr int AlignGeneral = 0;
inline constexpr int AlignRightTop = 6;

// Colours are 0xBBGGRR: red in the lowest byte, so 0xFF0000 is blue.
inline constexpr uint32_t ColorDefault = 0xFFFFFFFFu;
inline constexpr uint32_t ColorBlue = 0xFF0000u;

struct GridCell {
    QString text;
    bool bold = false;
    bool underline = false;
    uint32_t foreColor = ColorDefault;
    int alignment = AlignGeneral;

    bool operator==(const GridCell&) const = default;
};

// Everything a grid holds, as a plain value: kept by the undo history so a
// grid comes back exactly as it was shown.
struct GridContents {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    int row = 0;
    int col = 0;
    std::vector<std::vector<GridCell>> cells;
    std::vector<int> colWidth;
    std::vector<int> colAlignment;

    bool operator==(const GridContents&) const = default;
};

// A table of cells with a current cell, in the manner of a flex grid: the
// weft, warp and bill-of-materials fills write it, the pages show it and the
// printout reads it. Rows at the top and columns at the left may be fixed.
class GridModel final : public QObject {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int Rows() const { return m_rows; }
    void SetRows(int rows); // growing adds empty rows; kept rows keep texts and formats
    int Cols() const { return m_cols; }
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);

    // The current cell.
    QString Text() const { return At(m_row, m_col).text; }
    void SetText(const QString& text);
    void SetCellFontBold(bool bold);
    void SetCellFontUnderline(bool underline);
    void SetCellForeColor(uint32_t color);
    void SetCellAlignment(int alignment);

    // Any cell, for the views and the printout.
    const GridCell& At(int row, int col) const;
    QString TextAt(int row, int col) const { return At(row, col).text; }

    int ColWidth(int col) const; // twips; -1 is the default width
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);

    // Empties the text and format of every cell, the fixed ones included;
    // the numbers of rows and columns stay.
    void Clear();

    GridContents Contents() const;
    // Puts back contents taken earlier, shape and current cell included.
    void Restore(const GridContents& contents);

signals:
    void CellChanged(int row, int col);
    void ShapeChanged(); // rows, columns, widths or a whole clear

private:
    GridCell& Current();
    void Resize(int rows, int cols);

    int m_rows = 2;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    std::vector<std::vector<GridCell>> m_cells;
    std::vector<int> m_colWidth;
    std::vector<int> m_colAlignment;
};

} // namespace carvolin
