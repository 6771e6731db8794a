// SPDX-License-Identifier: GPL-3.0-or-later
#include "StashPrint.h"

#include "common/NumberEntry.h"
#include "print/PrintSurface.h"
#include "print/PrintoutLayout.h"
#include "units/Regional.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

namespace carvolin {

namespace {

bool IsFigure(const StashSheet& sheet, int column)
{
    return !IsTextColumn(sheet, column);
}

// The left edges of the columns and the right edge of the last: the fixed
// ones, or for a sheet with put-ups ("2 cones of 250 g", wider than any
// figure) each column as wide as its widest text, header included, and the
// room left over shared out, so no header runs into the next.
std::vector<int> ColumnEdges(PrintSurface& s, const StashSheet& sheet, int columns)
{
    constexpr int gap = 300; // between a column's text and the next column's
    // a header of another language may not fit the fixed columns (a word
    // cut, or a figure's header reaching into the one before): then the
    // columns are sized to their texts as for put-ups
    bool headersFit = true;
    int before = INT_MIN;
    for (int c = 0; c < columns && c + 1 < int(std::size(StashPrintColumnX)); ++c) {
        const int width = s.TextWidth(sheet.headers[c]);
        const int left = StashPrintColumnX[c];
        const int right = StashPrintColumnX[c + 1] - 200;
        const int start = IsFigure(sheet, c) ? right - width : left;
        if ((!IsFigure(sheet, c) && width > right - left + 150) || start <= before)
            headersFit = false;
        before = start + width;
    }
    if ((sheet.putUpColumn < 0 || sheet.putUpColumn >= columns) && headersFit)
        return std::vector<int>(std::begin(StashPrintColumnX), std::end(StashPrintColumnX));
    std::vector<double> widths;
    for (int c = 0; c < columns; ++c) {
        int widest = s.TextWidth(sheet.headers[c]);
        for (const StashSheet::Line& line : sheet.lines)
            // a heading or a note runs across the row and sets no column's width
            if (line.kind == StashSheet::LineKind::Item && c < line.cells.size())
                widest = std::max(widest, s.TextWidth(line.cells[c]));
        widths.push_back(widest + gap);
    }
    double sum = 0;
    for (const double w : widths)
        sum += w;
    const int first = StashPrintColumnX[0];
    const int width = StashPrintColumnX[7] - first;
    std::vector<int> edges{first};
    double reached = 0;
    for (const double w : widths) {
        reached += w;
        edges.push_back(first + static_cast<int>(width * reached / sum));
    }
    return edges;
}

void PutCell(PrintSurface& s, const StashSheet& sheet, const std::vector<int>& edges, int column,
             const QString& text)
{
    if (text.isEmpty())
        return;
    const int left = edges[static_cast<size_t>(column)];
    const int right = edges[static_cast<size_t>(column) + 1] - 200;
    // the sheet keeps the point files are written with; paper shows the locale's figures
    QString shown = IsFigure(sheet, column) ? LocalFigureText(text) : text;
    if (IsFigure(sheet, column)) {
        s.SetCurrentX(right - s.TextWidth(shown));
    } else {
        s.SetCurrentX(left);
    }
    // a long name is cut where the next column begins
    while (!IsFigure(sheet, column) && shown.size() > 1 && s.TextWidth(shown) > right - left + 150)
        shown.chop(1);
    s.PrintText(shown);
}

} // namespace

bool IsTextColumn(const StashSheet& sheet, int column)
{
    if (column < 2 || column >= sheet.headers.size())
        return true;
    return sheet.wordColumns.contains(column);
}

bool PrintStashLines(PrintSurface& s, const StashSheet& sheet, const QDate& date)
{
    const int columns = std::min<int>(static_cast<int>(sheet.headers.size()), 8);
    const std::vector<int> edges = ColumnEdges(s, sheet, columns);
    s.SetCurrentX(StashPrintColumnX[0]);
    s.PrintText(LocalFiguresIn(sheet.title));
    s.SetCurrentX(StashPrintColumnX[5]);
    s.PrintText(QCoreApplication::translate("StashPrint", "Date: %1").arg(SheetDate(date)));
    s.EndLine();
    s.EndLine();
    s.SetUnderline(true);
    for (int c = 0; c < columns; ++c)
        PutCell(s, sheet, edges, c, sheet.headers[c]);
    s.SetUnderline(false);
    s.EndLine();
    for (qsizetype i = 0; i < sheet.lines.size(); ++i) {
        const StashSheet::Line& line = sheet.lines[i];
        const bool beforeTotal =
            i + 1 < sheet.lines.size() && sheet.lines[i + 1].kind == StashSheet::LineKind::Total;
        // the grand total stands a line apart from the last supplier's
        if (line.kind == StashSheet::LineKind::Total && i > 0 &&
            sheet.lines[i - 1].kind == StashSheet::LineKind::Total)
            s.EndLine();
        // the line above a total is underlined, as on the specification sheet
        s.SetUnderline(line.kind == StashSheet::LineKind::Item && beforeTotal);
        switch (line.kind) {
        case StashSheet::LineKind::Heading:
            s.EndLine();
            [[fallthrough]];
        case StashSheet::LineKind::Detail:
            s.SetCurrentX(StashPrintColumnX[0]);
            s.PrintText(line.cells.value(0));
            break;
        case StashSheet::LineKind::Total:
            s.SetCurrentX(StashPrintColumnX[0] + 400);
            s.PrintText(line.cells.value(0));
            for (int c = 2; c < columns && c < line.cells.size(); ++c)
                PutCell(s, sheet, edges, c, line.cells[c]);
            break;
        case StashSheet::LineKind::Item:
            for (int c = 0; c < columns && c < line.cells.size(); ++c)
                PutCell(s, sheet, edges, c, line.cells[c]);
            break;
        }
        s.SetUnderline(false);
        s.EndLine();
        if (!s.Ok())
            return false;
    }
    return s.Ok();
}

bool PrintStashSheet(PrintSurface& s, const StashSheet& sheet, const QDate& date)
{
    s.SetCurrentY(1440);
    return PrintStashLines(s, sheet, date) && s.EndDocument();
}

} // namespace carvolin
