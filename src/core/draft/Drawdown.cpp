// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drawdown.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace carvolin {

namespace {

QRgb Shade(QRgb c)
{
    return qRgb(qRed(c) * 3 / 4, qGreen(c) * 3 / 4, qBlue(c) * 3 / 4);
}

QRgb PaletteColour(const Draft& d, int index)
{
    const auto i = static_cast<size_t>(index);
    return index >= 0 && i < d.palette.size() ? d.palette[i].rgb() : qRgb(0x80, 0x80, 0x80);
}

int64_t Wrap(int64_t value, int64_t period)
{
    const int64_t r = value % period;
    return r < 0 ? r + period : r;
}

constexpr QRgb Marked = qRgb(0x30, 0x30, 0x30);
constexpr QRgb Unmarked = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb GridLine = qRgb(0xB0, 0xB0, 0xB0);

// The columns a pick's row in the right band has: its treadles, or its
// shafts for a liftplan.
int BandColumns(const Draft& d)
{
    return d.liftplan ? d.shafts : d.treadles;
}

} // namespace

bool DrawdownCells::WarpUp(int64_t end, int64_t pick) const
{
    if (end < 0 || end >= Ends() || pickShafts.empty())
        return false;
    return WarpShows(draft->risingShed, draft->threading[static_cast<size_t>(end)],
                     pickShafts[static_cast<size_t>(Wrap(pick, Picks()))]);
}

DrawdownCells MakeDrawdownCells(std::shared_ptr<const Draft> draft)
{
    DrawdownCells cells;
    if (!draft)
        return cells;
    cells.pickShafts = AllPickShafts(*draft);
    cells.warp.resize(draft->threading.size());
    for (size_t e = 0; e < cells.warp.size(); ++e)
        cells.warp[e] = PaletteColour(*draft, e < draft->warpColours.size() ? draft->warpColours[e] : -1);
    cells.weft.resize(cells.pickShafts.size());
    for (size_t p = 0; p < cells.weft.size(); ++p)
        cells.weft[p] = PaletteColour(*draft, p < draft->weftColours.size() ? draft->weftColours[p] : -1);
    cells.draft = std::move(draft);
    return cells;
}

DrawdownCells MakeDrawdownCells(std::shared_ptr<const Draft> draft, const std::vector<QColor>& endColours,
                                const std::vector<QColor>& pickColours)
{
    DrawdownCells cells = MakeDrawdownCells(std::move(draft));
    for (size_t e = 0; e < cells.warp.size() && e < endColours.size(); ++e)
        if (endColours[e].isValid())
            cells.warp[e] = endColours[e].rgb();
    for (size_t p = 0; p < cells.weft.size() && p < pickColours.size(); ++p)
        if (pickColours[p].isValid())
            cells.weft[p] = pickColours[p].rgb();
    return cells;
}

ClothScale DraftScale(const Draft& draft, const ClothScale& otherwise)
{
    ClothScale scale = otherwise;
    if (draft.endsPerInch > 0)
        scale.endInches = 1 / draft.endsPerInch;
    if (draft.picksPerInch > 0)
        scale.pickInches = 1 / draft.picksPerInch;
    if (draft.endsPerInch > 0 && draft.picksPerInch <= 0)
        scale.pickInches = scale.endInches;
    if (draft.picksPerInch > 0 && draft.endsPerInch <= 0)
        scale.endInches = scale.pickInches;
    return scale;
}

int DraftBorderCell(double cellPixels)
{
    return static_cast<int>(std::clamp(std::floor(cellPixels), 3.0, 12.0));
}

QSize DraftBorderSize(const DrawdownCells& cells, const ClothScale& scale, double pixelsPerInch)
{
    if (!cells.draft)
        return {0, 0};
    const int across = DraftBorderCell(scale.pickInches * pixelsPerInch);
    const int down = DraftBorderCell(scale.endInches * pixelsPerInch);
    // a gap of one cell between the band and the cloth
    return {(BandColumns(*cells.draft) + 1) * across, (cells.draft->shafts + 1) * down};
}

QImage DrawDrawdown(const DrawdownCells& cells, const ClothScale& scale, const ClothView& view, bool border)
{
    if (!cells.draft || cells.Ends() == 0 || cells.Picks() == 0 || view.size.isEmpty() ||
        view.pixelsPerInch <= 0)
        return {};
    const Draft& d = *cells.draft;
    const int width = view.size.width();
    const int height = view.size.height();
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb background = ClothBackground().rgb();

    const QSize band = border ? DraftBorderSize(cells, scale, view.pixelsPerInch) : QSize(0, 0);
    const int top = std::min(band.height(), height);
    const int clothWidth = std::max(0, width - band.width());
    const double endPixels = scale.endInches * view.pixelsPerInch;
    const double pickPixels = scale.pickInches * view.pixelsPerInch;
    const bool shadeEnds = endPixels >= 4;
    const bool shadePicks = pickPixels >= 4;
    const double x0 = view.originInches.x() * view.pixelsPerInch;
    const double y0 = view.originInches.y() * view.pixelsPerInch;

    // across: each column's end (-1 beyond the warp) and whether it lies on an edge of its cell
    std::vector<int64_t> columnEnd(static_cast<size_t>(clothWidth));
    std::vector<uint8_t> columnEdge(static_cast<size_t>(clothWidth));
    for (int x = 0; x < clothWidth; ++x) {
        const double at = x0 + x;
        const double t = std::floor(at / endPixels);
        const double within = at - t * endPixels;
        // compared as a double first: a column far past the warp must not
        // overflow the count it is turned into
        const bool onWarp = t >= 0 && t < static_cast<double>(cells.Ends());
        columnEnd[static_cast<size_t>(x)] = onWarp ? static_cast<int64_t>(t) : -1;
        columnEdge[static_cast<size_t>(x)] = shadeEnds && (within < 1 || within >= endPixels - 1);
    }

    int64_t lastPick = -1;
    bool lastEdge = false;
    for (int y = top; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double at = y0 + (y - top);
        const double t = std::floor(at / pickPixels);
        const double within = at - t * pickPixels;
        const int64_t pick = t > 0 ? static_cast<int64_t>(std::min(t, 9.0e18)) : 0;
        const bool edge = shadePicks && (within < 1 || within >= pickPixels - 1);
        if (y > top && pick == lastPick && edge == lastEdge) {
            // every pixel row of a pick is the same as the one above it
            std::memcpy(line, image.constScanLine(y - 1), static_cast<size_t>(width) * sizeof(QRgb));
            continue;
        }
        lastPick = pick;
        lastEdge = edge;
        const size_t p = static_cast<size_t>(Wrap(pick, cells.Picks()));
        const uint64_t lifted = cells.pickShafts[p];
        const QRgb weft = edge ? Shade(cells.weft[p]) : cells.weft[p];
        for (int x = 0; x < clothWidth; ++x) {
            const int64_t end = columnEnd[static_cast<size_t>(x)];
            if (end < 0) {
                line[x] = background;
                continue;
            }
            const auto e = static_cast<size_t>(end);
            if (WarpShows(d.risingShed, d.threading[e], lifted))
                line[x] = columnEdge[static_cast<size_t>(x)] ? Shade(cells.warp[e]) : cells.warp[e];
            else
                line[x] = weft;
        }
        // the treadling (or liftplan) of this pick down the right
        if (band.width() > 0) {
            const int cell = band.width() / (BandColumns(d) + 1);
            const uint64_t marks = d.liftplan ? d.lifts[p] : d.treadling[p];
            for (int x = clothWidth; x < width; ++x) {
                const int column = (x - clothWidth) / cell - 1; // the first cell is the gap
                const bool grid = (x - clothWidth) % cell == 0 || edge;
                if (column < 0)
                    line[x] = background;
                else if (grid)
                    line[x] = GridLine;
                else
                    line[x] = (marks >> column) & 1 ? Marked : Unmarked;
            }
        }
    }

    // the threading along the top, shaft 1 at the bottom of the band, and the tie-up beside it
    if (top > 0) {
        const int cell = band.height() / (d.shafts + 1);
        const int across = band.width() / (BandColumns(d) + 1);
        for (int y = 0; y < top; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const int row = y / cell;         // 0 at the top
            const int shaft = d.shafts - row; // the last row is the gap
            const bool gridRow = y % cell == 0;
            for (int x = 0; x < clothWidth; ++x) {
                const int64_t end = columnEnd[static_cast<size_t>(x)];
                if (shaft < 1 || end < 0)
                    line[x] = background;
                else if (gridRow || columnEdge[static_cast<size_t>(x)])
                    line[x] = GridLine;
                else
                    line[x] = (d.threading[static_cast<size_t>(end)] >> (shaft - 1)) & 1 ? Marked : Unmarked;
            }
            for (int x = clothWidth; x < width; ++x) {
                const int column = (x - clothWidth) / across - 1;
                if (shaft < 1 || column < 0 || d.liftplan)
                    line[x] = background;
                else if (gridRow || (x - clothWidth) % across == 0)
                    line[x] = GridLine;
                else
                    line[x] = (d.tieUp[static_cast<size_t>(column)] >> (shaft - 1)) & 1 ? Marked : Unmarked;
            }
        }
    }
    return image;
}

} // namespace carvolin
