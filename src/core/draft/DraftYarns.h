// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

namespace carvolin {

// One distinct yarn of a side of a draft: a yarn the draft names, or, for
// threads it names no yarn for, a colour of its palette.
struct DraftSideYarn {
    bool warp = true;
    int yarn = -1;         // index in Draft::yarns, -1 for a yarn known by its colour alone
    int paletteIndex = -1; // of its first thread
    QString name;          // the draft's name for it; empty for a colour alone
    QColor colour;         // the colour it is drawn in
    int32_t yardsPerPound = 0;
    int16_t yarnId = 0; // Carvolin's own number for it, when the draft came from Carvolin
    QString colourName; // likewise
    int64_t costTenThousandths = 0;
    int64_t threads = 0; // ends or picks of it in the whole draft
};

// The side's yarns in the order their first threads come, and, for every
// thread, the index of its yarn among them.
struct SideYarns {
    std::vector<DraftSideYarn> yarns;
    std::vector<int> ofThread;
};
SideYarns DistinctYarns(const Draft& draft, bool warp);

// "Warp yarn 2 (#1F3A5C)": what the weaver sees of a yarn the draft does
// not name.
QString DraftYarnLabel(const DraftSideYarn& yarn);

// The smallest run of a sequence that, laid again and again, gives the whole
// of it (the last time cut short where the sequence ends), when it is laid
// at least twice; otherwise the whole length.
template <typename T> int64_t RepeatLength(const std::vector<T>& sequence)
{
    // the failure function of Knuth, Morris and Pratt: n - border is the
    // shortest period of the whole sequence
    const size_t n = sequence.size();
    if (n == 0)
        return 0;
    std::vector<size_t> border(n, 0);
    for (size_t i = 1; i < n; ++i) {
        size_t k = border[i - 1];
        while (k > 0 && !(sequence[i] == sequence[k]))
            k = border[k - 1];
        if (sequence[i] == sequence[k])
            ++k;
        border[i] = k;
    }
    const size_t period = n - border[n - 1];
    return static_cast<int64_t>(period * 2 <= n ? period : n);
}

// How the draft's threads make a design's construction: the warp's pattern
// repeat (from the threading and the yarn order together), laid so many
// times, with the ends left over as extra ends; and the weft's repeat from
// the yarn order of the picks. Counts per distinct yarn, by the index in
// DistinctYarns.
struct DraftConstruction {
    SideYarns warp;
    SideYarns weft;
    int64_t warpRepeatEnds = 0;
    int64_t warpRepeats = 0;
    std::vector<int64_t> repeatEnds; // per warp yarn, in one repeat
    std::vector<int64_t> extraEnds;  // per warp yarn, outside the repeats
    int64_t weftRepeatPicks = 0;
    std::vector<int64_t> repeatPicks; // per weft yarn, in one repeat
};
DraftConstruction ConstructionOf(const Draft& draft);

// A yarn of the yarn bank as the matching sees it.
struct BankYarn {
    int16_t yarnId = 0;
    QString description;
    QString colourName;
    QColor colour; // its swatch, else what its colour name stands for; invalid when neither
    // The bank's own "Yarn Description", before the fibre is put in front of
    // it for the design; empty when it is the description above.
    QString ownDescription;
};

// The yarn bank's yarn most like a draft's yarn, as an index into bank, or
// -1 when the bank is empty: the one Carvolin itself wrote the draft from,
// then one of the same name (case and blanks aside; the bank's own
// description or the one with its fibre), then one whose description and
// fibre hold every word of the name in any order (the fewest other words,
// then the nearest colour), then the one whose colour lies nearest.
int GuessBankYarn(const DraftSideYarn& yarn, const std::vector<BankYarn>& bank);

// How far apart two colours look: the distance in CIE L*a*b* (Delta E 1976),
// where equal steps look about equally large to the eye, so a strong red
// lies nearer a brick red than a black.
double ColourDistance(const QColor& a, const QColor& b);

} // namespace carvolin
