// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "preview/ClothThreads.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

namespace carvolin {

struct FabricDesign;
class YarnColours;

// A design as a weaving draft in the Weaving Information File format,
// version 1.1 (1997), which drafting programs read.

// What WIF has no place for, kept in a private section that other programs
// pass over: each yarn's number in the yarn bank, description, colour name,
// yield and cost per pound.
struct WifYarn {
    bool warp = true;
    int entry = 0;   // the design's warp or weft entry, from 1
    int palette = 0; // its colour in the palette, from 1
    int16_t yarnId = 0;
    QString description;
    QString colourName;
    int32_t yield = 0;
    Currency costPerPound;
};

struct WifDraft {
    QString title;
    int shafts = 0;
    int treadles = 0;
    std::vector<int> threading;          // the shaft of every end, from the left
    std::vector<std::vector<int>> tieUp; // the shafts each treadle lifts
    std::vector<int> treadling;          // the treadle of every pick
    std::vector<int> warpColours;        // the palette entry of every end
    std::vector<int> weftColours;        // the palette entry of every pick
    std::vector<QColor> palette;
    double endsPerInch = 0; // 0 when the design does not say
    double picksPerInch = 0;
    int weftRepeats = 0; // whole weft repeats in the picks
    std::vector<WifYarn> yarns;
};

// The longest treadling written: the most picks older drafting programs count.
inline constexpr int64_t WifMostPicks = 32767;

// The draft of a design woven in `weave`. The ends are the whole warp in the
// order the cloth picture draws it (repeats with the extra ends at the
// edges). The picks are as many whole weft repeats as the woven length
// holds at the design's picks per inch, at least one, and no more than fit
// in WifMostPicks. Every warp and weft entry has a palette colour: its
// swatch, else what its colour name stands for, else grey.
WifDraft MakeWifDraft(const FabricDesign& design, const QString& title, Weave weave,
                      const YarnColours& colours);

// The file's bytes: key=value lines ended by CR LF, in Windows-1252.
QByteArray WriteWif(const WifDraft& draft, const QString& sourceVersion);

} // namespace carvolin
