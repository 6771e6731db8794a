// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace carvolin {

namespace {

using Bits = std::vector<uint64_t>;

// Positions are packed 64 to a word, so n is rounded up to whole words: 70 cells take (70 + 63) /
// 64 = 2. The bits past n in the last word start at 0.
Bits NewBits(int64_t n)
{
    return Bits(static_cast<size_t>((n + 63) / 64), 0);
}

void SetBit(Bits& b, int64_t i)
{
    b[static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
}

bool GetBit(const Bits& b, int64_t i)
{
    return ((b[static_cast<size_t>(i / 64)] >> (i % 64)) & 1) != 0;
}

// The first position at or after `from` (below n) whose bit is not
// `value`, or n: a jump over a whole run a word at a time.
int64_t NextChange(const Bits& b, int64_t n, int64_t from, bool value)
{
    // Flipping turns the search for a bit that differs into a search for a set bit. The mask drops
    // positions before `from`, which must be below n so that its word exists. With cells 1 1 0 0 0
    // 1 and a search for the end of the zeros from 2, only bit 5 is left and 5 is returned.
    const uint64_t flip = value ? ~uint64_t{0} : 0;
    auto word = static_cast<size_t>(from / 64);
    uint64_t w = (b[word] ^ flip) & (~uint64_t{0} << (from % 64));
    while (w == 0) {
        if (++word >= b.size())
            return n;
        w = b[word] ^ flip;
    }
    // The spare bits of the last word can end a run of ones beyond the line, hence the cap at n.
    return std::min<int64_t>(n, static_cast<int64_t>(word) * 64 + std::countr_zero(w));
}

// Both arrays are indexed by the cell's value: 1 where the warp shows, 0 where the weft does.
struct RunStats {
    int64_t longest[2] = {0, 0}; // by value
    int64_t longestFirst[2] = {0, 0};
};

// Every run of a cyclic line of n cells, the run across the edge (from the
// last cells into the first) counted as one.
template <typename F> void EachCyclicRun(const Bits& b, int64_t n, F f)
{
    if (n == 0)
        return;
    const bool v0 = GetBit(b, 0);
    const int64_t firstEnd = NextChange(b, n, 0, v0);
    // One value fills the line, so the float goes right round. It is reported once, with length n,
    // instead of being joined to itself.
    if (firstEnd == n) {
        f(v0, int64_t{0}, n);
        return;
    }
    // When first and last cell agree, the run at 0 is held back and its length added to the last
    // run. Cells 1 1 0 0 0 1 give zeros at 2 for 3 and ones at 5 for 1 + 2 = 3.
    const bool wraps = GetBit(b, n - 1) == v0;
    int64_t pos = firstEnd;
    while (pos < n) {
        const bool v = GetBit(b, pos);
        const int64_t next = NextChange(b, n, pos, v);
        if (next == n && wraps)
            f(v, pos, next - pos + firstEnd); // on into the next repeat
        else
            f(v, pos, next - pos);
        pos = next;
    }
    // The run at 0 comes last here, so callers can't count on runs arriving in order of position.
    if (!wraps)
        f(v0, int64_t{0}, firstEnd);
}

} // namespace

// Turns the draft into one bit line per shaft, joins those lines into a column for each distinct
// end and a row for each distinct pick, and stores the long runs of each. Threads on the same
// shafts share one stored list through m_columnOf and m_rowOf.
DraftFloats::DraftFloats(const Draft& draft, int64_t warpLimit, int64_t weftLimit)
    : m_ends(draft.Ends()), m_picks(draft.Picks())
{
    // Set before the early return, so that an empty draft still reports one warp and one weft
    // float, each of length 0.
    m_longestWarp.warp = true;
    m_longestWeft.warp = false;
    if (m_ends == 0 || m_picks == 0)
        return;
    const std::vector<uint64_t> pickShafts = AllPickShafts(draft);

    // the picks each shaft moves in, and the ends each shaft carries
    std::vector<Bits> picksOf(MostDraftShafts, NewBits(m_picks));
    std::vector<Bits> endsOf(MostDraftShafts, NewBits(m_ends));
    // `s &= s - 1` clears the lowest set bit, so the loop runs once per shaft in the set.
    for (int64_t p = 0; p < m_picks; ++p)
        for (uint64_t s = pickShafts[static_cast<size_t>(p)]; s != 0; s &= s - 1)
            SetBit(picksOf[static_cast<size_t>(std::countr_zero(s))], p);
    for (int64_t e = 0; e < m_ends; ++e)
        for (uint64_t s = draft.threading[static_cast<size_t>(e)]; s != 0; s &= s - 1)
            SetBit(endsOf[static_cast<size_t>(std::countr_zero(s))], e);

    // A line of cells, each set where the warp shows: an end shows where any
    // of its shafts rises (rising shed) or stays up (sinking shed).
    auto line = [&](uint64_t shafts, const std::vector<Bits>& of, int64_t n, bool invert) {
        Bits b = NewBits(n);
        for (uint64_t s = shafts; s != 0; s &= s - 1) {
            const Bits& o = of[static_cast<size_t>(std::countr_zero(s))];
            if (invert)
                for (size_t w = 0; w < b.size(); ++w)
                    b[w] |= ~o[w];
            else
                for (size_t w = 0; w < b.size(); ++w)
                    b[w] |= o[w];
        }
        // Inverting also sets the spare bits past n, so they are cleared: for n = 70 the mask
        // keeps the low 6 bits. The test matters, because for n = 128 the mask would be 0 and wipe
        // the last 64 cells.
        if (n % 64 != 0)
            b.back() &= (uint64_t{1} << (n % 64)) - 1;
        return b;
    };

    auto runsOf = [](const Bits& b, int64_t n, int64_t limit, RunStats& stats) {
        std::vector<Run> runs;
        EachCyclicRun(b, n, [&](bool v, int64_t first, int64_t length) {
            // A tie keeps the run reported first, which need not be the one with the lowest start.
            if (length > stats.longest[v]) {
                stats.longest[v] = length;
                stats.longestFirst[v] = first;
            }
            if (limit > 0 && length > limit)
                runs.push_back({v, first, length});
        });
        // InRuns searches this list by halves and LongFloats promises order along the thread, so
        // the late run at 0 has to be moved to the front.
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
        return runs;
    };

    // The face is tried first and only a longer run replaces the record, so on equal lengths the
    // face wins over the back, and an earlier thread over a later one.
    auto keep = [](DraftFloat& longest, const RunStats& stats, bool faceValue, int64_t thread) {
        for (bool v : {faceValue, !faceValue}) {
            if (stats.longest[v] > longest.length) {
                longest.length = stats.longest[v];
                longest.first = stats.longestFirst[v];
                longest.thread = thread;
                longest.back = v != faceValue;
            }
        }
    };

    // each distinct end: its column over the picks
    std::unordered_map<uint64_t, int> columnOf;
    m_columnOf.resize(static_cast<size_t>(m_ends));
    for (int64_t e = 0; e < m_ends; ++e) {
        const uint64_t shafts = draft.threading[static_cast<size_t>(e)];
        // The size is taken before the push below, so the stored number is the index of the list
        // about to be added.
        auto [it, added] = columnOf.try_emplace(shafts, static_cast<int>(m_columnRuns.size()));
        if (added) {
            RunStats stats;
            m_columnRuns.push_back(
                runsOf(line(shafts, picksOf, m_picks, !draft.risingShed), m_picks, warpLimit, stats));
            keep(m_longestWarp, stats, true, e);
        }
        m_columnOf[static_cast<size_t>(e)] = it->second;
        // Counted per end, not per distinct column: 100 ends sharing a column with 2 long runs add
        // 200.
        m_longCount += static_cast<int64_t>(m_columnRuns[static_cast<size_t>(it->second)].size());
    }

    // each distinct pick: its row over the ends; a sinking shed shows the
    // warp of every shaft the pick leaves up
    std::unordered_map<uint64_t, int> rowOf;
    m_rowOf.resize(static_cast<size_t>(m_picks));
    for (int64_t p = 0; p < m_picks; ++p) {
        const uint64_t moved = pickShafts[static_cast<size_t>(p)];
        auto [it, added] = rowOf.try_emplace(moved, static_cast<int>(m_rowRuns.size()));
        if (added) {
            RunStats stats;
            // The complement also sets bits for shafts the draft lacks. Their lines in endsOf are
            // empty and add nothing, but an entry must exist for each of the 64 bits.
            const uint64_t showing = draft.risingShed ? moved : ~moved;
            m_rowRuns.push_back(runsOf(line(showing, endsOf, m_ends, false), m_ends, weftLimit, stats));
            keep(m_longestWeft, stats, false, p);
        }
        m_rowOf[static_cast<size_t>(p)] = it->second;
        m_longCount += static_cast<int64_t>(m_rowRuns[static_cast<size_t>(it->second)].size());
    }
}

std::vector<DraftFloat> DraftFloats::LongFloats(size_t most) const
{
    std::vector<DraftFloat> out;
    for (int64_t e = 0; e < m_ends && out.size() < most; ++e)
        for (const Run& r : m_columnRuns[static_cast<size_t>(m_columnOf[static_cast<size_t>(e)])]) {
            if (out.size() >= most)
                break;
            // A warp float is on the back where the warp does not show; for the weft below it is
            // the reverse.
            out.push_back({true, !r.value, e, r.first, r.length});
        }
    for (int64_t p = 0; p < m_picks && out.size() < most; ++p)
        for (const Run& r : m_rowRuns[static_cast<size_t>(m_rowOf[static_cast<size_t>(p)])]) {
            if (out.size() >= most)
                break;
            out.push_back({false, r.value, p, r.first, r.length});
        }
    return out;
}

bool DraftFloats::InRuns(const std::vector<Run>& runs, int64_t at, int64_t n)
{
    if (runs.empty())
        return false;
    // the run starting at or before `at`, else the last, which may reach
    // across the edge to it
    auto it =
        std::upper_bound(runs.begin(), runs.end(), at, [](int64_t a, const Run& r) { return a < r.first; });
    // Example with 20 picks and one long run from 18 for 4: pick 1 lies before it, so the last run
    // is taken, the offset is (1 - 18 + 20) % 20 = 3, below 4, and the cell is marked. Pick 2
    // gives 4 and is not.
    const Run& r = it == runs.begin() ? runs.back() : *std::prev(it);
    const int64_t offset = (at - r.first + n) % n;
    return offset < r.length;
}

bool DraftFloats::Marked(int64_t end, int64_t pick) const
{
    if (end < 0 || end >= m_ends || pick < 0 || pick >= m_picks)
        return false;
    return InRuns(m_columnRuns[static_cast<size_t>(m_columnOf[static_cast<size_t>(end)])], pick, m_picks) ||
           InRuns(m_rowRuns[static_cast<size_t>(m_rowOf[static_cast<size_t>(pick)])], end, m_ends);
}

QString FloatText(const DraftFloat& f, int64_t ends, int64_t picks)
{
    const int64_t across = f.warp ? picks : ends;
    // The remainder brings a float past the edge back into the draft: first 18, length 4 of 20
    // picks gives (18 + 4 - 1) % 20 = 1, shown as 2.
    const int64_t last = across > 0 ? (f.first + f.length - 1) % across : 0;
    QString text;
    if (f.warp)
        text = f.back ? QCoreApplication::translate(
                            "FloatCheck", "Warp float of %1 ends over picks %2–%3 at end %4 on the back")
                      : QCoreApplication::translate("FloatCheck",
                                                    "Warp float of %1 ends over picks %2–%3 at end %4");
    else
        text = f.back ? QCoreApplication::translate(
                            "FloatCheck", "Weft float of %1 picks over ends %2–%3 at pick %4 on the back")
                      : QCoreApplication::translate("FloatCheck",
                                                    "Weft float of %1 picks over ends %2–%3 at pick %4");
    return text.arg(f.length).arg(f.first + 1).arg(last + 1).arg(f.thread + 1);
}

double FloatInches(const DraftFloat& f, double endsPerInch, double picksPerInch)
{
    // A warp float crosses picks, so its length is divided by the picks per inch: 12 picks at 24
    // to the inch are 0.5.
    const double perInch = f.warp ? picksPerInch : endsPerInch;
    return perInch > 0 ? static_cast<double>(f.length) / perInch : 0;
}

int64_t ThreadsWithin(double inches, double perInch)
{
    // As a limit for DraftFloats, this 0 means that no float counts as long.
    if (inches <= 0 || perInch <= 0)
        return 0;
    // a hair under a whole thread is a rounding of the figures, not a thread short
    return static_cast<int64_t>(std::floor(inches * perInch + 1e-9));
}

} // namespace carvolin
