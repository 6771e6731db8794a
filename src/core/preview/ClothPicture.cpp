// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClothPicture.h"

#include "design/FabricDesign.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace carvolin {

ClothScale ClothScaleOf(const FabricDesign& design, const ClothThreads& threads)
{
    const double endsPerInch =
        design.ReedWidth > 0 ? static_cast<double>(threads.WarpEnds()) / static_cast<double>(design.ReedWidth)
                             : 0;
    const double picksPerInch = design.PicksPerInch > 0 ? static_cast<double>(design.PicksPerInch) : 0;
    ClothScale scale;
    if (endsPerInch > 0 && picksPerInch > 0)
        scale = {1 / endsPerInch, 1 / picksPerInch};
    else if (endsPerInch > 0)
        scale = {1 / endsPerInch, 1 / endsPerInch};
    else if (picksPerInch > 0)
        scale = {1 / picksPerInch, 1 / picksPerInch};
    return scale;
}

ClothPalette ClothPaletteOf(const FabricDesign& design, const YarnColours& colours)
{
    ClothPalette palette;
    for (int i = 1; i <= std::clamp<int>(design.WarpYarnCount, 0, MaxYarns); ++i)
        palette.warp.push_back(colours.Lookup(design.Warp(i).YarnId, design.Warp(i).Color.Text().trimmed()));
    for (int i = 1; i <= std::clamp<int>(design.WeftYarnCount, 0, MaxYarns); ++i)
        palette.weft.push_back(colours.Lookup(design.Weft(i).YarnId, design.Weft(i).Color.Text().trimmed()));
    return palette;
}

QColor ClothBackground()
{
    return QColor(0xF4, 0xF1, 0xEA);
}

namespace {

QRgb Shade(QRgb c)
{
    return qRgb(qRed(c) * 3 / 4, qGreen(c) * 3 / 4, qBlue(c) * 3 / 4);
}

QRgb ColourOf(const std::vector<YarnColour>& side, int entry)
{
    const auto index = static_cast<size_t>(entry - 1);
    return index < side.size() ? side[index].colour.rgb() : NeutralGrey().rgb();
}

// A pixel's thread and where in its cell it lies: 0 inside, 1 on the edge.
struct Place {
    int64_t thread;
    bool edge;
};

} // namespace

QImage DrawCloth(const ClothThreads& threads, const ClothPalette& palette, const ClothScale& scale,
                 const ClothView& view)
{
    if (threads.WarpEmpty() || threads.WeftEmpty() || view.size.isEmpty() || view.pixelsPerInch <= 0)
        return {};
    const int width = view.size.width();
    const int height = view.size.height();
    QImage image(width, height, QImage::Format_RGB32);

    const double endPixels = scale.endInches * view.pixelsPerInch;
    const double pickPixels = scale.pickInches * view.pixelsPerInch;
    const bool shadeEnds = endPixels >= 4;
    const bool shadePicks = pickPixels >= 4;
    const double x0 = view.originInches.x() * view.pixelsPerInch;
    const double y0 = view.originInches.y() * view.pixelsPerInch;
    auto place = [](double at, double cell, bool shade) {
        const double t = std::floor(at / cell);
        const double within = at - t * cell;
        return Place{static_cast<int64_t>(t), shade && (within < 1 || within >= cell - 1)};
    };

    // across: each column's end, its warp colour and its shaft
    const int64_t ends = threads.WarpEnds();
    const int shafts = WeaveShafts(view.weave);
    std::vector<Place> columns(static_cast<size_t>(width));
    std::vector<QRgb> warpColour(static_cast<size_t>(width));
    std::vector<int> shaft(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const Place p = place(x0 + x, endPixels, shadeEnds);
        columns[static_cast<size_t>(x)] = p;
        if (p.thread >= 0 && p.thread < ends) {
            warpColour[static_cast<size_t>(x)] = ColourOf(palette.warp, threads.WarpEntryOfEnd(p.thread));
            shaft[static_cast<size_t>(x)] = ThreadingShaft(view.weave, p.thread);
        } else {
            shaft[static_cast<size_t>(x)] = 0;
        }
    }
    const QRgb background = ClothBackground().rgb();

    int64_t lastPick = -1;
    bool lastEdge = false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Place row = place(y0 + y, pickPixels, shadePicks);
        if (y > 0 && row.thread == lastPick && row.edge == lastEdge) {
            // every pixel row of a pick is the same as the one above it
            std::memcpy(line, image.constScanLine(y - 1), static_cast<size_t>(width) * sizeof(QRgb));
            continue;
        }
        lastPick = row.thread;
        lastEdge = row.edge;
        const int64_t pick = std::max<int64_t>(row.thread, 0);
        const QRgb weft = ColourOf(palette.weft, threads.WeftEntryOfPick(pick));
        const QRgb weftShaded = Shade(weft);
        const int treadle = TreadlingTreadle(view.weave, pick);
        bool lifted[8] = {};
        for (int s = 1; s <= shafts && s < 8; ++s)
            lifted[s] = TieUp(view.weave, treadle, s);
        for (int x = 0; x < width; ++x) {
            const auto ix = static_cast<size_t>(x);
            const int s = shaft[ix];
            if (s == 0)
                line[x] = background;
            else if (lifted[s])
                line[x] = columns[ix].edge ? Shade(warpColour[ix]) : warpColour[ix];
            else
                line[x] = row.edge ? weftShaded : weft;
        }
    }
    return image;
}

QImage DrawClothPicture(const FabricDesign& design, const YarnColours& colours, Weave weave, QSize size,
                        double pixelsPerInch)
{
    const ClothThreads threads(design);
    const ClothScale scale = ClothScaleOf(design, threads);
    ClothView view;
    view.size = size;
    view.weave = weave;
    view.pixelsPerInch = pixelsPerInch;
    if (pixelsPerInch <= 0 && threads.WarpEnds() > 0)
        view.pixelsPerInch = size.width() / (static_cast<double>(threads.WarpEnds()) * scale.endInches);
    return DrawCloth(threads, ClothPaletteOf(design, colours), scale, view);
}

std::vector<LegendLine> ClothLegend(const FabricDesign& design, const ClothThreads& threads,
                                    const ClothPalette& palette)
{
    std::vector<LegendLine> lines;
    std::vector<int64_t> warpEnds(MaxYarns + 1, 0);
    if (threads.WarpEnds() > 0) {
        // counted from the repeat rather than from a list of every end
        for (int i = 1; i <= std::clamp<int>(design.WarpYarnCount, 0, MaxYarns); ++i) {
            const WarpYarnEntry& e = design.Warp(i);
            if (e.RepeatEnds > 0)
                warpEnds[static_cast<size_t>(i)] = static_cast<int64_t>(e.RepeatEnds) * threads.WarpRepeats();
            else if (e.RepeatEnds == 0 && e.Shots > 0)
                warpEnds[static_cast<size_t>(i)] = e.Shots;
        }
    }
    for (int i = 1; i <= std::clamp<int>(design.WarpYarnCount, 0, MaxYarns); ++i) {
        if (warpEnds[static_cast<size_t>(i)] <= 0)
            continue;
        const WarpYarnEntry& e = design.Warp(i);
        lines.push_back({true, i, e.Description.Text().trimmed(), e.Color.Text().trimmed(),
                         palette.warp.at(static_cast<size_t>(i - 1)),
                         static_cast<double>(warpEnds[static_cast<size_t>(i)]) /
                             static_cast<double>(threads.WarpEnds())});
    }
    for (int i = 1; i <= std::clamp<int>(design.WeftYarnCount, 0, MaxYarns); ++i) {
        const WeftYarnEntry& e = design.Weft(i);
        if (e.Shots <= 0)
            continue;
        lines.push_back({false, i, e.Description.Text().trimmed(), e.Color.Text().trimmed(),
                         palette.weft.at(static_cast<size_t>(i - 1)),
                         static_cast<double>(e.Shots) / static_cast<double>(threads.WeftRepeatPicks())});
    }
    return lines;
}

QString ShareText(double share)
{
    return QLocale::c().toString(share * 100, 'f', 1) + u'%';
}

QString GuessText(const YarnColour& colour)
{
    switch (colour.source) {
    case ColourSource::Swatch:
        return {};
    case ColourSource::Name:
        return QCoreApplication::translate("ClothPicture", "(guessed from its name)");
    case ColourSource::Draft:
        return QCoreApplication::translate("ClothPicture", "(the draft's own colour)");
    case ColourSource::Unknown:
        break;
    }
    return QCoreApplication::translate("ClothPicture", "(no colour known)");
}

QString EmptyClothMessage(const ClothThreads& threads)
{
    if (threads.WarpEmpty() && threads.WeftEmpty())
        return QCoreApplication::translate("ClothPicture",
                                           "There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And "
                                           "Warp Pages To See The Cloth");
    if (threads.WarpEmpty())
        return QCoreApplication::translate(
            "ClothPicture", "There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth");
    if (threads.WeftEmpty())
        return QCoreApplication::translate(
            "ClothPicture", "There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth");
    return {};
}

} // namespace carvolin
