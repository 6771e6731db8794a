// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace carvolin {

struct FabricDesign;

// The weaves the cloth picture can show, each as a small draft: a threading
// (the shaft of every end), a tie-up (the shafts each treadle lifts) and a
// treadling (the treadle of every pick). Ends and picks count from 0; shafts
// and treadles from 1, as weavers number them.
enum class Weave { Plain, Twill22, Twill31, Basket22 };

// In the order the window offers them, plain weave first.
const std::array<Weave, 4>& AllWeaves();

// "Plain Weave", "2/2 Twill", "3/1 Twill", "2/2 Basket": the English name,
// as a project record or a file keeps it.
QString WeaveName(Weave weave);
// The name as the weaver reads it, in the language on show.
QString WeaveCaption(Weave weave);

// A weave as a project record keeps it (its WeaveName, a draft's name or
// the weaver's own words) as the weaver reads it: a weave's caption in the
// language on show, any other text as it is.
QString StoredWeaveCaption(const QString& stored);

// The weave whose WeaveName is name; plain weave for any other text.
Weave WeaveFromName(const QString& name);

int WeaveShafts(Weave weave);
int WeaveTreadles(Weave weave);

// The shaft end `end` is threaded through (1-based shaft).
int ThreadingShaft(Weave weave, int64_t end);

// The treadle pressed for pick `pick` (1-based treadle).
int TreadlingTreadle(Weave weave, int64_t pick);

// True when treadle lifts shaft (a rising shed).
bool TieUp(Weave weave, int treadle, int shaft);

// True when the warp lies over the weft where end `end` crosses pick `pick`.
bool WarpUp(Weave weave, int64_t end, int64_t pick);

// The order of the threads of a design, as 1-based indexes into its weft and
// warp tables.
//
// Warp: the entries with ends in the pattern repeat, in entry order, make one
// repeat, laid WarpRepeats times. The extra ends (entries outside the repeat)
// go to the edges: each such entry gives half its ends to the left edge and
// the rest to the right, so an odd end goes right; the edges mirror each
// other, the first extra entry outermost on both sides. End 0 is the left
// edge.
//
// Weft: the entries in order, each with its shots, make one weft repeat;
// picks beyond it repeat it.
//
// Entries with no ends or shots (or a negative count) take no threads. The
// order is worked out from the repeat, not stored end by end, so a warp of
// many thousand ends costs no more than its repeat.
class ClothThreads final {
public:
    ClothThreads() = default;
    explicit ClothThreads(const FabricDesign& design);

    // Ends across the whole warp, extra ends included.
    int64_t WarpEnds() const { return m_left.size() + m_repeatEnds * m_repeats + m_right.size(); }
    int64_t RepeatEnds() const { return m_repeatEnds; }
    int64_t WarpRepeats() const { return m_repeats; }

    // The warp entry of end `end` (0 <= end < WarpEnds()).
    int WarpEntryOfEnd(int64_t end) const;

    // Every end's entry, left to right (for a draft that lists each end).
    std::vector<int> WarpOrder() const;

    // One weft repeat, an entry per pick.
    const std::vector<int>& WeftRepeat() const { return m_weft; }
    int64_t WeftRepeatPicks() const { return static_cast<int64_t>(m_weft.size()); }

    // The weft entry of pick `pick` (pick >= 0), repeating the weft repeat.
    int WeftEntryOfPick(int64_t pick) const;

    // True when there is nothing to weave with: no warp ends or no weft picks.
    bool WarpEmpty() const { return WarpEnds() == 0; }
    bool WeftEmpty() const { return m_weft.empty(); }

private:
    // one repeat as runs of ends (entry, first end of the run within the repeat)
    struct Run {
        int entry;
        int64_t start;
    };
    std::vector<Run> m_runs;
    int64_t m_repeatEnds = 0;
    int64_t m_repeats = 0;
    std::vector<int> m_left;
    std::vector<int> m_right;
    std::vector<int> m_weft;
};

} // namespace carvolin
