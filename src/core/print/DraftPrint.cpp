// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftPrint.h"

#include "draft/DraftYarns.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace carvolin {

namespace {

// The limit holds for ends and picks separately and bounds the sheet, whose cells are all drawn
// one by one.
constexpr int64_t MostPrinted = 1000;
constexpr int NumberRows = 2;    // the ends' numbers above
constexpr int NumberColumns = 3; // the picks' numbers beyond

// A liftplan marks shafts for each pick and not treadles, so its block beside the picks is as wide
// as the shaft count.
int TieColumns(const Draft& d)
{
    return d.liftplan ? d.shafts : d.treadles;
}

// The lookup takes two steps, from thread to palette index and from index to colour. A thread past
// the list, or an index outside the palette, gives the fallback, so callers may pass incomplete
// colour data.
QColor PaletteColour(const Draft& d, const std::vector<int>& colours, int64_t i, const QColor& otherwise)
{
    if (i < 0 || i >= static_cast<int64_t>(colours.size()))
        return otherwise;
    const int c = colours[static_cast<size_t>(i)];
    return c >= 0 && c < static_cast<int>(d.palette.size()) ? d.palette[static_cast<size_t>(c)] : otherwise;
}

} // namespace

DraftPrintExtent PrintedExtent(const Draft& d)
{
    const DraftConstruction c = ConstructionOf(d);
    // the picks repeat when both their treadling and their yarns do
    std::vector<std::pair<uint64_t, int>> picks(static_cast<size_t>(d.Picks()));
    // Each pick is paired as lifted shafts and yarn, so both must recur together. Lifts that
    // repeat every 4 picks and yarns that repeat every 6 meet again only after 12.
    for (size_t p = 0; p < picks.size(); ++p)
        picks[p] = {PickShafts(d, static_cast<int64_t>(p)), c.weft.ofThread[p]};
    return {std::min(c.warpRepeatEnds, MostPrinted), std::min(RepeatLength(picks), MostPrinted)};
}

// The sum follows the layout in DraftSheetPart, blank columns and rows included, and must change
// with it. With 16 ends, 8 picks, 4 shafts and 6 treadles the sheet is 16+1+6+1+1+3 = 28 cells
// wide and 2+1+1+4+1+8 = 17 high.
QSize DraftSheetCells(const Draft& d, const DraftPrintExtent& e)
{
    return QSize(static_cast<int>(e.ends) + 1 + TieColumns(d) + 1 + 1 + NumberColumns,
                 NumberRows + 1 + 1 + d.shafts + 1 + static_cast<int>(e.picks));
}

// The part is given in cells of the whole sheet, and each cell is worked out from its sheet
// position, so neighbouring parts fit together without shared state.
QImage DraftSheetPart(const Draft& d, const DraftPrintExtent& e, QPoint from, QSize cells, int px)
{
    QImage img(cells.width() * px, cells.height() * px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(std::max(6, px * 2 / 3));
    p.setFont(font);
    const int ends = static_cast<int>(e.ends);
    const int tie = TieColumns(d);
    // For 16 ends, 6 treadles and 4 shafts the offsets are tieX 17, weftX 24, threadY 4 and picksY
    // 9.
    const int tieX = ends + 1;
    const int weftX = tieX + tie + 1;
    const int warpY = NumberRows;
    const int threadY = warpY + 2;
    const int picksY = threadY + d.shafts + 1;
    // Both lists hold one bit mask per pick, with bit 0 for the first shaft or treadle, so the
    // same drawing code serves either kind of draft.
    const std::vector<uint64_t>& marks = d.liftplan ? d.lifts : d.treadling;
    auto endAt = [&](int x) { return static_cast<int64_t>(ends - 1 - x); }; // end 1 at the right
    const QColor set(30, 30, 30);
    const QPen grid(QColor(150, 150, 150), 1);
    for (int cy = 0; cy < cells.height(); ++cy) {
        const int y = from.y() + cy;
        for (int cx = 0; cx < cells.width(); ++cx) {
            const int x = from.x() + cx;
            const QRect r(cx * px, cy * px, px, px);
            // It stays empty for the gaps and the number cells, which then get neither colour nor
            // grid.
            std::optional<QColor> fill;
            if (x < ends && y == warpY)
                fill = PaletteColour(d, d.warpColours, endAt(x), Qt::white);
            else if (x < ends && y >= threadY && y < threadY + d.shafts) {
                // Shaft 1 lies in the lowest row: with 4 shafts the top row gives 4 and the bottom
                // row 1.
                const int shaft = d.shafts - (y - threadY);
                fill =
                    (d.threading[static_cast<size_t>(endAt(x))] >> (shaft - 1)) & 1 ? set : QColor(Qt::white);
            } else if (x < ends && y >= picksY && y < picksY + e.picks) {
                const int64_t pick = y - picksY;
                const int64_t end = endAt(x);
                // The fallbacks differ, dark for warp and light for weft, so the structure still
                // shows when a draft has no colours.
                fill = WarpShows(d.risingShed, d.threading[static_cast<size_t>(end)], PickShafts(d, pick))
                           ? PaletteColour(d, d.warpColours, end, Qt::darkGray)
                           : PaletteColour(d, d.weftColours, pick, Qt::lightGray);
            } else if (x >= tieX && x < tieX + tie && y >= threadY && y < threadY + d.shafts && !d.liftplan) {
                const int shaft = d.shafts - (y - threadY);
                const size_t t = static_cast<size_t>(x - tieX);
                // A treadle without a tie-up entry is drawn as an empty column.
                fill = t < d.tieUp.size() && (d.tieUp[t] >> (shaft - 1)) & 1 ? set : QColor(Qt::white);
            } else if (x >= tieX && x < tieX + tie && y >= picksY && y < picksY + e.picks) {
                fill = (marks[static_cast<size_t>(y - picksY)] >> (x - tieX)) & 1 ? set : QColor(Qt::white);
            } else if (x == weftX && y >= picksY && y < picksY + e.picks) {
                fill = PaletteColour(d, d.weftColours, y - picksY, Qt::white);
            }
            if (fill) {
                p.fillRect(r, *fill);
                p.setPen(grid);
                // A one-pixel outline reaches a pixel past the rectangle's width and height, so it
                // is shrunk to stay inside its cell.
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            // numbers every fourth end, pick, shaft and treadle
            p.setPen(Qt::black);
            // The box is three cells wide and centred on the column, leaving room for longer
            // numbers. Nothing fills the two number rows, so the next cells don't paint over the
            // text.
            if (y == 0 && x < ends && (endAt(x) + 1) % 4 == 0)
                p.drawText(QRect(cx * px - px, cy * px, 3 * px, 2 * px), Qt::AlignCenter,
                           QString::number(endAt(x) + 1));
            if (y == 0 && x >= tieX && x < tieX + tie && (x - tieX + 1) % 4 == 0)
                p.drawText(QRect(cx * px - px, cy * px, 3 * px, 2 * px), Qt::AlignCenter,
                           QString::number(x - tieX + 1));
            if (x == weftX + 1 && y >= picksY && y < picksY + e.picks && (y - picksY + 1) % 4 == 0)
                p.drawText(QRect(cx * px + 2, cy * px, 3 * px, px), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::number(y - picksY + 1));
            // Shaft numbers share the column of the pick numbers; the two never meet, as their
            // rows are separate.
            if (x == weftX + 1 && y >= threadY && y < threadY + d.shafts &&
                (d.shafts - (y - threadY)) % 4 == 0)
                p.drawText(QRect(cx * px + 2, cy * px, 3 * px, px), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::number(d.shafts - (y - threadY)));
        }
    }
    return img;
}

QSize DraftPageCells(int pageWidth, int pageHeight, int lineHeight)
{
    // Division rounds down, so only whole cells count. The minimum of one cell holds even when the
    // heading takes the whole page height.
    return QSize(std::max(1, pageWidth / DraftPrintCellTwips),
                 std::max(1, (pageHeight - DraftPrintHeadLines * lineHeight) / DraftPrintCellTwips));
}

std::vector<QRect> DraftPageParts(QSize sheet, QSize page)
{
    std::vector<QRect> parts;
    // A step of at least one cell keeps both loops moving, whatever page size is passed.
    const int across = std::max(1, page.width());
    const int down = std::max(1, page.height());
    for (int top = 0; top < sheet.height(); top += down)
        for (int right = sheet.width(); right > 0; right -= across) {
            // Pages are cut from the right, where end 1 lies, and the narrower rest falls at the
            // left. A sheet 28 cells wide on pages of 12 gives columns 16 to 27, 4 to 15 and 0 to
            // 3.
            const int left = std::max(0, right - across);
            parts.emplace_back(left, top, right - left, std::min(down, sheet.height() - top));
        }
    return parts;
}

bool PrintDraftPages(PrintSurface& s, const Draft& d)
{
    const DraftPrintExtent e = PrintedExtent(d);
    const QSize all = DraftSheetCells(d, e);
    const QString loom = d.liftplan
                             ? QCoreApplication::translate("DraftPrint", "%1 Shafts, Liftplan").arg(d.shafts)
                             : QCoreApplication::translate("DraftPrint", "%1 Shafts, %2 Treadles")
                                   .arg(d.shafts)
                                   .arg(d.treadles);
    const QString shed = d.risingShed ? QCoreApplication::translate("DraftPrint", "Rising Shed")
                                      : QCoreApplication::translate("DraftPrint", "Sinking Shed");
    // the page's own size, asked now that the document has begun: a small
    // page takes more pages, never smaller cells
    const QSize page = DraftPageCells(s.PrintableWidth(), s.PrintableHeight(), s.LineTwips());
    bool first = true;
    for (const QRect& piece : DraftPageParts(all, page)) {
        const int left = piece.left();
        // This is one past the last column; QRect::right() would give the last column itself.
        const int right = piece.left() + piece.width();
        const int top = piece.top();
        const QSize cells = piece.size();
        // Breaking before each later page, not after each one, leaves no blank page at the end.
        if (!first)
            s.BreakPage();
        first = false;
        s.PrintText(d.title.isEmpty() ? QCoreApplication::translate("DraftPrint", "Draft") : d.title);
        s.PrintText(QCoreApplication::translate("DraftPrint", " - %1 Ends, %2 Picks In The Repeat; %3; %4")
                        .arg(e.ends)
                        .arg(e.picks)
                        .arg(loom, shed));
        s.EndLine();
        // which threads the page holds, counted as the weaver counts them
        const int64_t lastEnd = std::clamp<int64_t>(e.ends - left, 1, e.ends);
        const int64_t firstEnd = std::clamp<int64_t>(e.ends - (right - 1), 1, e.ends);
        // This must equal picksY in DraftSheetPart, or the pick numbers in the heading won't match
        // the picture.
        const int picksTop = NumberRows + 2 + d.shafts + 1;
        const int64_t firstPick = std::clamp<int64_t>(top - picksTop + 1, 1, e.picks);
        const int64_t lastPick = std::clamp<int64_t>(top + cells.height() - picksTop, 1, e.picks);
        s.PrintText(QCoreApplication::translate("DraftPrint", "Ends %1–%2, Picks %3–%4")
                        .arg(firstEnd)
                        .arg(lastEnd)
                        .arg(firstPick)
                        .arg(lastPick));
        s.EndLine();
        s.EndLine();
        // The 24 pixels per cell set only the sharpness; the printed size comes from the twips
        // passed to PrintPicture.
        const QImage part = DraftSheetPart(d, e, QPoint(left, top), cells, 24);
        s.PrintPicture(part, cells.width() * DraftPrintCellTwips, cells.height() * DraftPrintCellTwips);
        // A failed surface stops the run here, before more pages are drawn for it.
        if (!s.Ok())
            return false;
    }
    return s.Ok();
}

bool LayOutDraft(PrintSurface& s, const Draft& d)
{
    // EndDocument is called only when all pages were printed; after a failure the document is not
    // ended here.
    return PrintDraftPages(s, d) && s.EndDocument();
}

} // namespace carvolin
