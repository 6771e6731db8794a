// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

namespace carvolin {

// The most shafts and treadles a draft may have: each end's shafts, each
// treadle's tie-up and each pick's lift are kept as one 64-bit set, which
// keeps a drawdown of millions of cells a matter of single AND operations.
inline constexpr int MostDraftShafts = 64;
inline constexpr int MostDraftTreadles = 64;

// A yarn a draft names: from a yarn table, or from Carvolin's own yarns
// written beside the draft. Empty fields are what the file did not say.
struct DraftYarn {
    QString name;
    QColor colour; // invalid when the draft gives none
    int32_t yardsPerPound = 0;
    // What Carvolin wrote of its own yarns: the yarn bank's number, its
    // colour name and cost per pound in ten-thousandths of a dollar.
    int16_t yarnId = 0;
    QString colourName;
    int64_t costTenThousandths = 0;

    bool operator==(const DraftYarn&) const = default;
};

// A weaving draft: the threading of every end, the tie-up of every treadle
// and the treadling of every pick, or, for a loom without treadles, the
// liftplan of every pick; and the colour and yarn of every thread. Ends and
// picks count from 0, shafts and treadles from 1 (bit s - 1 of a set).
struct Draft {
    QString title;
    int shafts = 0;
    int treadles = 0;
    // In a sinking shed the tie-up (or liftplan) names the shafts that go
    // down; the warp shows where its shaft stays up.
    bool risingShed = true;
    bool liftplan = false;

    std::vector<uint64_t> threading; // shafts of each end; 0 for an end left unthreaded
    std::vector<uint64_t> tieUp;     // shafts of each treadle, index treadle - 1
    std::vector<uint64_t> treadling; // treadles of each pick (when not a liftplan)
    std::vector<uint64_t> lifts;     // shafts of each pick (the liftplan)

    std::vector<QColor> palette;
    std::vector<int> warpColours; // palette index (from 0) of each end
    std::vector<int> weftColours; // of each pick
    std::vector<DraftYarn> yarns;
    std::vector<int> warpYarns; // yarn index (from 0) of each end, -1 for none
    std::vector<int> weftYarns;

    // Threads per inch from the file's spacing; 0 when it does not say.
    double endsPerInch = 0;
    double picksPerInch = 0;

    int64_t Ends() const { return static_cast<int64_t>(threading.size()); }
    int64_t Picks() const { return static_cast<int64_t>(liftplan ? lifts.size() : treadling.size()); }

    bool operator==(const Draft&) const = default;
};

// The shafts a pick moves: its liftplan, or every shaft its treadles are
// tied to.
uint64_t PickShafts(const Draft& draft, int64_t pick);

// Every pick's shafts, worked out once for a whole drawdown.
std::vector<uint64_t> AllPickShafts(const Draft& draft);

// True when the warp shows over the weft where `endShafts` crosses a pick
// that moves `pickShafts`. An unthreaded end is never raised.
inline bool WarpShows(bool risingShed, uint64_t endShafts, uint64_t pickShafts)
{
    if (endShafts == 0)
        return false;
    return risingShed ? (endShafts & pickShafts) != 0 : (endShafts & ~pickShafts) != 0;
}

// True when the warp shows at end `end`, pick `pick`.
bool WarpUp(const Draft& draft, int64_t end, int64_t pick);

} // namespace carvolin
