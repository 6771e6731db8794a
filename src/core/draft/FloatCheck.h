// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace carvolin {

// One float: a run of one thread over or under others without being tied.
// A warp float runs along end `thread` over `length` picks from pick
// `first`; a weft float along pick `thread` over `length` ends from end
// `first`. The cloth repeats the draft both ways, so a float may run past
// the last pick (or end) into the first of the next repeat.
struct DraftFloat {
    bool warp = true;
    bool back = false; // under the cloth: where the other side shows on the face
    int64_t thread = 0;
    int64_t first = 0;
    int64_t length = 0;

    bool operator==(const DraftFloat&) const = default;
};

// The floats of a whole draft, worked out once per distinct end and pick so
// that a large draft is checked in a few passes over 64-bit words.
class DraftFloats final {
public:
    // Floats longer than `warpLimit` picks along an end, or `weftLimit` ends
    // along a pick, are the long ones (0: none is).
    DraftFloats(const Draft& draft, int64_t warpLimit, int64_t weftLimit);

    int64_t Ends() const { return m_ends; }
    int64_t Picks() const { return m_picks; }
    // The longest float of each kind, face and back alike; length 0 when
    // the draft has no threads.
    DraftFloat LongestWarp() const { return m_longestWarp; }
    DraftFloat LongestWeft() const { return m_longestWeft; }

    // Every float longer than its limit, the warp's by end and then pick,
    // then the weft's by pick and then end; at most `most` of them.
    std::vector<DraftFloat> LongFloats(size_t most) const;
    int64_t LongFloatCount() const { return m_longCount; }

    // True when the cell of end, pick lies on a long float.
    bool Marked(int64_t end, int64_t pick) const;

private:
    struct Run {
        bool value; // the warp shows
        int64_t first;
        int64_t length;
    };
    // the long runs of each distinct column (along the picks) and row
    std::vector<std::vector<Run>> m_columnRuns;
    std::vector<std::vector<Run>> m_rowRuns;
    std::vector<int> m_columnOf; // per end
    std::vector<int> m_rowOf;    // per pick
    int64_t m_ends = 0;
    int64_t m_picks = 0;
    int64_t m_longCount = 0;
    DraftFloat m_longestWarp;
    DraftFloat m_longestWeft;

    static bool InRuns(const std::vector<Run>& runs, int64_t at, int64_t n);
};

// "Warp float of 9 ends over picks 12–20 at end 44", "Weft float of 6 picks
// over ends 3–8 at pick 5", numbered from 1 as the weaver counts, with " on
// the back" for a float under the cloth. A float past the edge reads from
// its first thread to its last in the next repeat ("picks 19–2").
QString FloatText(const DraftFloat& f, int64_t ends, int64_t picks);

// A float's length in inches: a warp float spans picks, a weft float ends.
// 0 when the sett it needs is unknown.
double FloatInches(const DraftFloat& f, double endsPerInch, double picksPerInch);

// The most threads a float may span within `inches` at `perInch`.
int64_t ThreadsWithin(double inches, double perInch);

} // namespace carvolin
