// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/ClothThreads.h"
#include "preview/YarnColours.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

namespace carvolin {

struct FabricDesign;

// The size of one end and one pick in inches: an end is 1/(ends per inch)
// wide, a pick 1/(picks per inch) high, so a warp-faced sett looks so. Where
// the design does not say one of them (no reed width or no picks per inch)
// the cells are square.
struct ClothScale {
    double endInches = 0.05;
    double pickInches = 0.05;
};
ClothScale ClothScaleOf(const FabricDesign& design, const ClothThreads& threads);

// The colour of every warp and weft entry, index 0 for entry 1.
struct ClothPalette {
    std::vector<YarnColour> warp;
    std::vector<YarnColour> weft;
};
ClothPalette ClothPaletteOf(const FabricDesign& design, const YarnColours& colours);

// What part of the cloth a picture shows: its size in pixels, how many
// pixels an inch of cloth takes, and which inch of the cloth lies at its top
// left (x across the warp from its left edge, y down the picks from pick 0).
struct ClothView {
    QSize size;
    double pixelsPerInch = 96;
    QPointF originInches;
    Weave weave = Weave::Plain;
};

// The cloth background beyond the warp's edges.
QColor ClothBackground();

// The interlaced cloth: the cell of end i and pick j holds the warp colour of
// end i where the weave lifts the warp over pick j, the weft colour of pick j
// where it does not. Beyond the last end the background shows. Cells of four
// pixels or more shade their edges along the thread that lies on top, so the
// threads read as threads. Every pixel is worked out from its end and pick
// alone, so the work grows with the picture, not with the warp.
// A null image when the warp or the weft is empty.
QImage DrawCloth(const ClothThreads& threads, const ClothPalette& palette, const ClothScale& scale,
                 const ClothView& view);

// The cloth of a design in a picture of the given size: at pixelsPerInch,
// or, when that is 0, with the whole width of the warp across the picture.
QImage DrawClothPicture(const FabricDesign& design, const YarnColours& colours, Weave weave, QSize size,
                        double pixelsPerInch = 0);

// One line of the legend: a yarn, its colour and its share of its side.
struct LegendLine {
    bool warp = false;
    int entry = 0; // 1-based
    QString description;
    QString colourName;
    YarnColour colour;
    double share = 0; // of the warp's ends or the weft repeat's picks, 0 to 1
};

// The warp entries, then the weft entries, each that takes threads.
std::vector<LegendLine> ClothLegend(const FabricDesign& design, const ClothThreads& threads,
                                    const ClothPalette& palette);

// "42.5%" and, for a colour the weaver did not choose, what it was guessed
// from: "(guessed from its name)", "(no colour known)" or "(the draft's own
// colour)"; empty for a swatch.
QString ShareText(double share);
QString GuessText(const YarnColour& colour);

// The message shown instead of a picture, empty when there is one.
QString EmptyClothMessage(const ClothThreads& threads);

} // namespace carvolin
