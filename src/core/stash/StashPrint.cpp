// SPDX-License-Identifier: GPL-3.0-or-later
#include "StashPrint.h"

#include "print/PrintSurface.h"
#include "print/PrintoutLayout.h"
#include "units/Regional.h"

namespace carvolin {

namespace {

// The yarn and colour columns are text; the others hold figures, except a
// supplier's name or a date, which read as text too.
bool IsFigure(const StashSheet& sheet, int column)
{
    if (column < 2 || column >= sheet.headers.size())
        return false;
    const QString& header = sheet.headers[column];
    return header != QStringLiteral("Supplier") && header != QStringLiteral("Counted");
}

void PutCell(PrintSurface& s, const StashSheet& sheet, int column, const QString& text)
{
    if (text.isEmpty())
        return;
    const int left = StashPrintColumnX[column];
    const int right = StashPrintColumnX[column + 1] - 200;
    if (IsFigure(sheet, column)) {
        s.SetCurrentX(right - s.TextWidth(text));
    } else {
        s.SetCurrentX(left);
    }
    QString shown = text;
    // a long name is cut where the next column begins
    while (!IsFigure(sheet, column) && shown.size() > 1 && s.TextWidth(shown) > right - left + 150)
        shown.chop(1);
    s.PrintText(shown);
}

} // namespace

bool PrintStashLines(PrintSurface& s, const StashSheet& sheet, const QDate& date)
{
    const int columns = std::min<int>(static_cast<int>(sheet.headers.size()), 7);
    s.SetCurrentX(StashPrintColumnX[0]);
    s.PrintText(sheet.title);
    s.SetCurrentX(StashPrintColumnX[5]);
    s.PrintText(QStringLiteral("Date: ") + SheetDate(date));
    s.EndLine();
    s.EndLine();
    s.SetUnderline(true);
    for (int c = 0; c < columns; ++c)
        PutCell(s, sheet, c, sheet.headers[c]);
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
                PutCell(s, sheet, c, line.cells[c]);
            break;
        case StashSheet::LineKind::Item:
            for (int c = 0; c < columns && c < line.cells.size(); ++c)
                PutCell(s, sheet, c, line.cells[c]);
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
