// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintoutLayout.h"

#include "units/Regional.h"
#include "units/ShownFigures.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "draft/DraftDesign.h"
#include "draft/Drawdown.h"
#include "grid/GridModel.h"
#include "materials/MaterialBill.h"
#include "planner/FinishedSizePlan.h"
#include "preview/ClothPicture.h"
#include "print/PrintSurface.h"
#include "session/AppState.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace carvolin {

namespace {

// A totals row is known by its label's blue, which only the bill's totals
// labels have, not by the label's words, which are the weaver's language.
bool IsTotalsRow(const GridModel& grid, int row)
{
    return row < grid.Rows() && grid.Cols() > 0 && grid.At(row, 0).foreColor == ColorBlue;
}

void HeadLine(PrintSurface& s, const QString& text)
{
    s.SetCurrentX(PrintColumnX[0]);
    s.PrintText(text);
    s.EndLine();
}

void PrintAt(PrintSurface& s, int x, const QString& text)
{
    s.SetCurrentX(x);
    s.PrintText(text);
}

// A label and its value on one line, spaced as the sheet has them; where
// neither brings a blank (a figure without a sign space), one goes between,
// so a value never touches its label.
QString LabelAndValue(const QString& label, const QString& value)
{
    if (label.endsWith(u' ') || value.startsWith(u' ') || value.isEmpty())
        return label + value;
    return label + u' ' + value;
}

// The legend's columns: each at its place, or, after a text too long for
// its column, a blank's width further on, so the two never run together.
void PrintAfter(PrintSurface& s, int x, const QString& text)
{
    PrintAt(s, std::max(x, s.CurrentX() + s.TextWidth(QStringLiteral("  "))), text);
}

// A text that would run into the next column is cut at that column's edge,
// so a long colour never reads as part of a figure.
void PrintClipped(PrintSurface& s, int x, int nextX, QString text)
{
    const int room = nextX - x;
    while (!text.isEmpty() && s.TextWidth(text) > room)
        text.chop(1);
    PrintAt(s, x, text.trimmed());
}

int NextColumnX(int c)
{
    return c + 1 < MaterialGridCols ? PrintColumnX[c + 1] : INT_MAX / 2;
}

// A figure of the grid as the sheet prints it, in the locale's form (the
// grid itself keeps a point, as files do). Grams per metre are printed to
// the tenth the list shows them with.
QString SheetFigure(double value, int c, UnitSystem units)
{
    const bool grams = c == 4 && units == UnitSystem::Metric;
    return LocalFigureText(Picture(value, grams ? u"##0.0" : u"##0.000"));
}

// Where the text of a cell would start on its line, or nowhere (INT_MAX / 2)
// for an empty cell.
int CellStart(const PrintSurface& s, const GridModel& grid, int row, int c, UnitSystem units)
{
    const QString t = grid.TextAt(row, c);
    if (t.trimmed().isEmpty())
        return INT_MAX / 2;
    const double value = NumericValue(t);
    if (c >= 4 && value > 0)
        return PrintColumnX[c] + NumberEdge - s.TextWidth(SheetFigure(value, c, units));
    return PrintColumnX[c];
}

// One grid row on one line. A totals label goes where the colour column
// starts, figures end at their column's edge, everything else starts at its
// column's left edge.
void PrintRow(PrintSurface& s, const GridModel& grid, int row, UnitSystem units)
{
    for (int c = 0; c < MaterialGridCols; ++c) {
        const QString t = grid.TextAt(row, c);
        if (c == 0 && IsTotalsRow(grid, row)) {
            // the yield column of a totals row is empty: the label may use it,
            // and a label longer than that (another language's) the empty
            // columns after it, up to a blank before the first figure
            int nextX = PrintColumnX[3];
            if (s.TextWidth(t.trimmed()) > nextX - PrintColumnX[1]) {
                int first = INT_MAX / 2;
                for (int after = 2; after < MaterialGridCols; ++after)
                    first = std::min(first, CellStart(s, grid, row, after, units));
                nextX = std::max(nextX, first - s.TextWidth(QStringLiteral(" ")));
            }
            PrintClipped(s, PrintColumnX[1], nextX, t.trimmed());
            ++c;
            continue;
        }
        const double value = NumericValue(t);
        if (c >= 4 && value > 0) {
            const QString figure = SheetFigure(value, c, units);
            PrintAt(s, PrintColumnX[c] + NumberEdge - s.TextWidth(figure), figure);
        } else {
            PrintClipped(s, PrintColumnX[c], NextColumnX(c), LocalFigureText(t.trimmed()));
        }
    }
}

// A column heading too wide for its column (another language's words) as
// the lines it takes there, broken at blanks. A word wider than the column
// keeps its line whole (the header lifts it clear of the next heading); only
// one wider than the page itself is broken, after a hyphen, so every letter
// of it shows.
QStringList HeadingLines(const PrintSurface& s, const QString& heading, int room, int pageRoom)
{
    QStringList lines;
    QString line;
    const QString hyphen = QStringLiteral("-");
    for (QString word : heading.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (s.TextWidth(joined) <= room) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        while (word.size() > 1 && s.TextWidth(word) > pageRoom) {
            qsizetype take = word.size() - 1;
            while (take > 1 && s.TextWidth(word.first(take) + hyphen) > pageRoom)
                --take;
            lines << word.first(take) + hyphen;
            word = word.sliced(take);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

int HeaderX(int c)
{
    return c == 3 ? ShotsHeaderX : PrintColumnX[c];
}

// The underlined column headings. They share their line with row 1, which
// a fill always leaves empty. A heading wider than its column (in another
// language) takes more lines, above that one, and a line still wider than
// its column is lifted above the headings it would run into, so every
// heading shows whole and the rows stay in their columns. Each heading's
// last line is underlined.
void PrintHeader(PrintSurface& s, const GridModel& grid)
{
    constexpr int last = MaterialGridCols - 1;
    // a surface no wider than the columns (no page known yet) gives the last
    // the width of the one before it
    const int lastRoom = std::max(s.PrintableWidth() - HeaderX(last), HeaderX(last) - HeaderX(last - 1));
    QList<QStringList> headings;
    for (int c = 0; c < MaterialGridCols; ++c) {
        const QString text = grid.TextAt(0, c);
        const int room = c < last ? HeaderX(c + 1) - HeaderX(c) : lastRoom;
        if (s.TextWidth(c < last ? text : text.trimmed()) <= room)
            headings << QStringList{text};
        else if (s.TextWidth(text.trimmed()) <= room)
            headings << QStringList{text.trimmed()};
        else
            headings << HeadingLines(s, text, room, std::max(room, s.PrintableWidth() - HeaderX(c)));
    }
    // lift[c]: how many lines above the last the last line of heading c stands
    std::vector<qsizetype> lift(MaterialGridCols, 0);
    auto up = [&](int c, qsizetype i) { return headings[c].size() - 1 - i + lift[size_t(c)]; };
    auto has = [&](int d, qsizetype row) {
        const qsizetype i = headings[d].size() - 1 - (row - lift[size_t(d)]);
        return i >= 0 && i < headings[d].size();
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (int c = 0; c < last && !moved; ++c)
            for (qsizetype i = 0; i < headings[c].size() && !moved; ++i) {
                const int end = HeaderX(c) + s.TextWidth(headings[c][i].trimmed());
                for (int d = c + 1; d < MaterialGridCols && HeaderX(d) < end && !moved; ++d)
                    if (has(d, up(c, i))) {
                        ++lift[size_t(c)];
                        moved = true;
                    }
            }
    }
    qsizetype rows = 1;
    for (int c = 0; c < MaterialGridCols; ++c)
        rows = std::max(rows, headings[c].size() + lift[size_t(c)]);
    for (qsizetype row = rows - 1; row >= 0; --row) {
        for (int c = 0; c < MaterialGridCols; ++c)
            if (has(c, row)) {
                s.SetUnderline(row == lift[size_t(c)]);
                PrintAt(s, HeaderX(c), headings[c][headings[c].size() - 1 - (row - lift[size_t(c)])]);
            }
        s.SetUnderline(false);
        if (row > 0)
            s.EndLine();
    }
}

// What the draft is, under its drawdown: its shafts and treadles (or its
// liftplan), its shed and its size, so the border around the cloth reads.
QString DraftLine(const Draft& d)
{
    const QString moves =
        d.liftplan
            ? QCoreApplication::translate("PrintoutLayout", "Liftplan")
            : QCoreApplication::translate(
                  "PrintoutLayout", "%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right")
                  .arg(d.treadles);
    //: %3 is "Liftplan" or the treadles and where the tie-up and treadling are drawn
    const QString line =
        d.risingShed
            ? QCoreApplication::translate("PrintoutLayout",
                                          "Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; "
                                          "Rising Shed")
            : QCoreApplication::translate("PrintoutLayout",
                                          "Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; "
                                          "Sinking Shed");
    return line.arg(d.shafts).arg(d.Ends()).arg(moves).arg(d.Picks());
}

void PrintCloth(PrintSurface& s, const ClothPage& cloth)
{
    s.BreakPage();
    s.SetCurrentY(720);
    const ClothThreads threads(*cloth.design);
    // the design's own draft is the cloth designed; the weaves are for a design without one
    const Draft* draft =
        cloth.draft && cloth.draft->Ends() > 0 && cloth.draft->Picks() > 0 ? cloth.draft.get() : nullptr;
    const QString name = !draft ? WeaveCaption(cloth.weave)
                         : draft->title.trimmed().isEmpty()
                             ? QCoreApplication::translate("PrintoutLayout", "The Design's Draft")
                             : draft->title.trimmed();
    HeadLine(s, QCoreApplication::translate("PrintoutLayout", "Fabric Preview - %1 - Actual Size").arg(name));
    s.EndLine();
    const QString empty = EmptyClothMessage(threads);
    if (!draft && !empty.isEmpty()) {
        HeadLine(s, empty);
        return;
    }
    const QSize size(ClothPictureWidth * ClothPictureDpi / 1440, ClothPictureHeight * ClothPictureDpi / 1440);
    QImage picture;
    int pictureWidth = ClothPictureWidth;
    if (draft) {
        ClothView view;
        view.size = size;
        view.pixelsPerInch = ClothPictureDpi;
        const DrawdownCells cells = MakeDrawdownCells(cloth.draft);
        const ClothScale scale = DraftScale(*draft, ClothScaleOf(*cloth.design, threads));
        // a draft narrower than the page keeps its treadling beside its last end
        const double clothPixels = static_cast<double>(draft->Ends()) * scale.endInches * ClothPictureDpi;
        const int needed =
            static_cast<int>(std::ceil(clothPixels)) + DraftBorderSize(cells, scale, ClothPictureDpi).width();
        if (needed < size.width()) {
            view.size.setWidth(needed);
            pictureWidth = needed * 1440 / ClothPictureDpi;
        }
        picture = DrawDrawdown(cells, scale, view, true);
    } else {
        picture = DrawClothPicture(*cloth.design, cloth.colours, cloth.weave, size, ClothPictureDpi);
    }
    s.SetCurrentX(PrintColumnX[0]);
    s.PrintPicture(picture, pictureWidth, ClothPictureHeight);
    s.EndLine();
    if (draft) {
        HeadLine(s, DraftLine(*draft));
        s.EndLine();
    }
    ClothPalette palette = ClothPaletteOf(*cloth.design, cloth.colours);
    // the draft is drawn in its own colours, and the legend says so
    if (draft)
        TakeDraftColours(palette, *draft, cloth.design->WarpYarnCount, cloth.design->WeftYarnCount);
    for (const LegendLine& line : ClothLegend(*cloth.design, threads, palette)) {
        PrintAt(s, PrintColumnX[0],
                line.warp ? QCoreApplication::translate("PrintoutLayout", "Warp")
                          : QCoreApplication::translate("PrintoutLayout", "Weft"));
        PrintAfter(s, PrintColumnX[0] + 700, line.description);
        PrintAfter(s, PrintColumnX[2], line.colourName);
        PrintAfter(s, PrintColumnX[3], LocalFiguresIn(ShareText(line.share)));
        PrintAfter(s, PrintColumnX[4],
                   line.colour.Guessed() ? GuessText(line.colour)
                   : line.colour.source == ColourSource::Draft
                       ? SwatchText(line.colour.colour) + u' ' + GuessText(line.colour)
                       : SwatchText(line.colour.colour));
        s.EndLine();
        if (!s.Ok())
            return;
    }
    if (cloth.plan) {
        const QStringList lines = PlanSheetLines(*cloth.plan);
        if (!lines.isEmpty())
            s.EndLine();
        for (const QString& line : lines)
            HeadLine(s, LocalFiguresIn(line));
    }
}

} // namespace

void PreparePrinter(PrintSurface& surface)
{
    surface.SetFont(QStringLiteral("arial"), 10);
    surface.SetLandscape(true);
}

SpecificationHead SheetHead(const AppState& state, const QDate& date)
{
    const MaterialBoxTexts b = MaterialBoxesOf(state);
    const auto shown = [&state](const QString& text, Quantity quantity) {
        return ShownBoxText(text, quantity, state.Units, state.Typed);
    };
    return {.date = date,
            .reedWidth = shown(b.Text2, Quantity::Width),
            .weftRepeat = b.Text5,
            .picksPerInch = shown(b.Text3, Quantity::PerWidth),
            .warpWaste = shown(b.Text4, Quantity::Width),
            .yardsWoven = shown(b.Text1, Quantity::Length),
            .warpToWind = b.warp.toWind,
            .totalEnds = b.warp.totalEnds,
            .sett = b.warp.sett,
            .units = state.Units};
}

bool PrintSpecification(PrintSurface& s, const SpecificationHead& head, const GridModel& grid, int rowCount,
                        const ClothPage* cloth, const std::function<bool(PrintSurface&)>& more)
{
    s.SetCurrentY(1440);
    HeadLine(s, QCoreApplication::translate("PrintoutLayout", "Date: %1").arg(SheetDate(head.date)));
    const UnitSystem u = head.units;
    HeadLine(s,
             LabelAndValue(QCoreApplication::translate("PrintoutLayout", "Reed Width - %1").arg(WidthWord(u)),
                           LocalFiguresIn(head.reedWidth)));
    HeadLine(s, LabelAndValue(QCoreApplication::translate("PrintoutLayout", "Weft Repeat: "),
                              LocalFiguresIn(head.weftRepeat)));
    HeadLine(s, LabelAndValue(
                    QCoreApplication::translate("PrintoutLayout", "Weft Shots / %1: ").arg(PerWidthWord(u)),
                    LocalFiguresIn(head.picksPerInch)));
    HeadLine(
        s, LabelAndValue(QCoreApplication::translate("PrintoutLayout", "Warp Waste - %1:").arg(WidthWord(u)),
                         LocalFiguresIn(head.warpWaste)));
    // the length to wind and the ends to sley, which the weaver works from
    if (!head.warpToWind.isEmpty())
        HeadLine(s,
                 LabelAndValue(
                     QCoreApplication::translate("PrintoutLayout", "Warp To Wind - %1: ").arg(LengthWord(u)),
                     LocalFiguresIn(head.warpToWind)));
    if (!head.totalEnds.isEmpty())
        HeadLine(s, LabelAndValue(QCoreApplication::translate("PrintoutLayout", "Total Warp Ends: "),
                                  LocalFiguresIn(head.totalEnds)));
    if (!head.sett.isEmpty())
        HeadLine(
            s, LabelAndValue(
                   QCoreApplication::translate("PrintoutLayout", "Sett - Ends Per %1: ").arg(PerWidthWord(u)),
                   LocalFiguresIn(head.sett)));
    s.EndLine();
    PrintAt(s, PrintColumnX[6],
            //: the weight and cost of the yarns for the woven length: %1 the figure, %2 "Yards" or "Metres"
            QCoreApplication::translate("PrintoutLayout", "Wt & Cost For %1 %2")
                .arg(LocalFigureText(SignSpaced(NumericValue(head.yardsWoven))), LengthWord(u)));
    s.EndLine();
    if (!s.Ok())
        return false;

    PrintHeader(s, grid);

    for (int r = 1; r < rowCount; ++r) {
        if (r < rowCount - 1 && IsTotalsRow(grid, r + 1))
            s.SetUnderline(true);
        PrintRow(s, grid, r, head.units);
        s.SetUnderline(false);
        s.EndLine();
        if (!s.Ok())
            return false;
    }
    if (cloth && cloth->design) {
        PrintCloth(s, *cloth);
        if (!s.Ok())
            return false;
    }
    if (more) {
        s.BreakPage();
        s.SetCurrentY(720);
        if (!more(s))
            return false;
    }
    return s.EndDocument();
}

} // namespace carvolin
