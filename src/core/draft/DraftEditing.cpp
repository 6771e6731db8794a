// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftEditing.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace carvolin {

namespace {

// The most threads a side may have: far beyond any loom, small enough that
// a slip of the keyboard asking for millions is refused rather than obeyed.
constexpr int64_t MostThreads = 100000;

// Shafts and treadles count from 1 but bits from 0, so number 1 is bit 0 and number 4 gives binary
// 1000. The number must be 1 to 64: a shift by a negative amount or by 64 is undefined, which is
// why callers deal with "no shaft" (0) before calling.
uint64_t Bit(int n)
{
    return uint64_t{1} << (n - 1);
}

// The set of numbers 1 to n, so 4 gives binary 1111. Shifting a 64-bit value by 64 is undefined,
// hence the separate answer for a full set of 64.
uint64_t LowMask(int n)
{
    return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
}

// The inverse of Bit for a single number, with 0 standing for an empty set. A pick on treadles 2
// and 5 (binary 10010) gives 2.
int Lowest(uint64_t set)
{
    return set == 0 ? 0 : std::countr_zero(set) + 1;
}

// The threads of a side kept together, so that every command moves a
// thread's pattern, colour and yarn as one.
struct SideRows {
    // These are references into the draft, so a change made through a copy of SideRows still lands
    // in the draft, and a SideRows must not outlive it. Each pattern entry is a set of shafts or
    // treadles, one bit apiece.
    std::vector<uint64_t>& pattern;
    // Indices into the draft's palette, one per thread.
    std::vector<int>& colours;
    // Indices into the draft's yarns, with -1 for a thread in no yarn.
    std::vector<int>& yarns;
};

// Picks are described by lifts in a liftplan and by treadling otherwise. Choosing here lets the
// run commands work on either without asking which kind of draft they have.
SideRows Rows(Draft& d, DraftSide side)
{
    if (side == DraftSide::Ends)
        return {d.threading, d.warpColours, d.warpYarns};
    return {d.liftplan ? d.lifts : d.treadling, d.weftColours, d.weftYarns};
}

// A draft read from elsewhere may name fewer colours or yarns than threads;
// the commands keep the three the same length.
void Align(SideRows r)
{
    // The pattern decides the length. Short lists are filled with their last entry, empty ones
    // with colour 0 and no yarn, and longer ones are cut. It must run before a command indexes
    // colours or yarns by thread, or inserts into or erases from the three lists.
    const size_t n = r.pattern.size();
    r.colours.resize(n, r.colours.empty() ? 0 : r.colours.back());
    r.yarns.resize(n, r.yarns.empty() ? -1 : r.yarns.back());
}

// The callback has to be generic, since the pattern holds 64-bit sets while colours and yarns hold
// ints.
template <typename F> void EachRow(SideRows r, F f)
{
    f(r.pattern);
    f(r.colours);
    f(r.yarns);
}

// The common check of the run commands, made before they touch the draft so that a refusal leaves
// it unchanged. An empty run is refused, as is one reaching past the edge: with 10 threads, first
// 8 and count 3 would end at 11.
DraftRefusal RunRefusal(const Draft& d, DraftSide side, int64_t first, int64_t count)
{
    const int64_t n = ThreadCount(d, side);
    if (count < 1 || first < 0 || first + count > n)
        return side == DraftSide::Ends
                   ? QCoreApplication::translate("DraftEditing", "Choose The Ends To Work On First")
                   : QCoreApplication::translate("DraftEditing", "Choose The Picks To Work On First");
    return std::nullopt;
}

DraftRefusal TooMany(DraftSide side)
{
    return side == DraftSide::Ends
               ? QCoreApplication::translate("DraftEditing", "A Draft Can Have At Most 100,000 Ends")
               : QCoreApplication::translate("DraftEditing", "A Draft Can Have At Most 100,000 Picks");
}

// Grows a side to at least `n` threads, the new ones empty in the last
// thread's yarn.
void GrowTo(Draft& d, DraftSide side, int64_t n)
{
    // The refusal of InsertThreads is dropped here, so callers compare the final size with
    // MostThreads beforehand. Nothing happens when the side is already long enough, and in that
    // case nothing is aligned either.
    const int64_t have = ThreadCount(d, side);
    if (n > have)
        InsertThreads(d, side, have, n - have);
}

// Looks for an equal colour before adding one, so painting repeatedly in one colour doesn't
// lengthen the palette. New colours go at the end, which keeps the indices already stored in
// threads valid.
int PaletteIndex(Draft& d, const QColor& colour)
{
    for (size_t i = 0; i < d.palette.size(); ++i)
        if (d.palette[i] == colour)
            return static_cast<int>(i);
    d.palette.push_back(colour);
    return static_cast<int>(d.palette.size()) - 1;
}

} // namespace

int64_t ThreadCount(const Draft& draft, DraftSide side)
{
    return side == DraftSide::Ends ? draft.Ends() : draft.Picks();
}

Draft StartDraft(int64_t ends, int64_t picks, int shafts, int treadles, bool risingShed)
{
    Draft d;
    // Sizes out of range are brought to the nearest limit rather than refused, as this function
    // has no way to report a refusal. The later loops and shifts rely on at least one shaft,
    // treadle, end and pick.
    d.shafts = std::clamp(shafts, 1, MostDraftShafts);
    d.treadles = std::clamp(treadles, 1, MostDraftTreadles);
    d.risingShed = risingShed;
    ends = std::clamp<int64_t>(ends, 1, MostThreads);
    picks = std::clamp<int64_t>(picks, 1, MostThreads);
    d.palette = {QColor(Qt::white), QColor(Qt::black)};
    d.threading.resize(static_cast<size_t>(ends));
    for (int64_t e = 0; e < ends; ++e)
        d.threading[static_cast<size_t>(e)] = Bit(FigureStep(DraftFigure::Straight, e, d.shafts));
    d.tieUp.assign(static_cast<size_t>(d.treadles), 0);
    // With more treadles than shafts the tie-up starts over: on 4 shafts, treadle 5 is tied to
    // shaft 1 again.
    for (int t = 1; t <= d.treadles; ++t)
        d.tieUp[static_cast<size_t>(t - 1)] = Bit((t - 1) % d.shafts + 1);
    d.treadling.resize(static_cast<size_t>(picks));
    for (int64_t p = 0; p < picks; ++p)
        d.treadling[static_cast<size_t>(p)] = Bit(FigureStep(DraftFigure::Straight, p, d.treadles));
    // the warp drawn dark over a light weft, as drawdowns are read
    d.warpColours.assign(static_cast<size_t>(ends), 1);
    // Index 0 is white and 1 is black, by the order of the palette set above.
    d.weftColours.assign(static_cast<size_t>(picks), 0);
    d.warpYarns.assign(static_cast<size_t>(ends), -1);
    d.weftYarns.assign(static_cast<size_t>(picks), -1);
    // On a sinking shed the tied shafts go down, so each treadle gets the shafts it left alone
    // before. With 4 shafts, binary 0001 becomes 1110; the mask keeps bits above the draft's
    // shafts clear.
    if (!risingShed)
        for (uint64_t& t : d.tieUp)
            t = ~t & LowMask(d.shafts); // the same cloth on a sinking shed
    return d;
}

Draft StartEmptyDraft(int64_t ends, int64_t picks, int shafts, int treadles, bool risingShed)
{
    Draft d = StartDraft(ends, picks, shafts, treadles, risingShed);
    // Only the cells are zeroed and the vectors keep their sizes, so the draft still has its ends,
    // picks and treadles. Clearing after StartDraft also wipes the tie-up it turned over for a
    // sinking shed.
    std::fill(d.threading.begin(), d.threading.end(), uint64_t{0});
    std::fill(d.tieUp.begin(), d.tieUp.end(), uint64_t{0});
    std::fill(d.treadling.begin(), d.treadling.end(), uint64_t{0});
    return d;
}

bool ThreadingSet(const Draft& d, int64_t end, int shaft)
{
    return end >= 0 && end < d.Ends() && (d.threading[static_cast<size_t>(end)] & Bit(shaft)) != 0;
}

bool TreadlingSet(const Draft& d, int64_t pick, int treadle)
{
    // A liftplan answers false here, and LiftSet does the same for a treadled draft, so neither
    // reads a vector that the draft's present form doesn't use.
    return !d.liftplan && pick >= 0 && pick < d.Picks() &&
           (d.treadling[static_cast<size_t>(pick)] & Bit(treadle)) != 0;
}

bool LiftSet(const Draft& d, int64_t pick, int shaft)
{
    return d.liftplan && pick >= 0 && pick < d.Picks() &&
           (d.lifts[static_cast<size_t>(pick)] & Bit(shaft)) != 0;
}

bool TieUpSet(const Draft& d, int treadle, int shaft)
{
    // The bound is the tie-up's own size, not the treadle count, because the tie-up may be shorter
    // than the count; SetTieUp lengthens it when needed.
    return treadle >= 1 && treadle <= static_cast<int>(d.tieUp.size()) &&
           (d.tieUp[static_cast<size_t>(treadle - 1)] & Bit(shaft)) != 0;
}

void SetThreading(Draft& d, int64_t end, int shaft, bool on)
{
    if (end < 0 || end >= d.Ends() || shaft < 1 || shaft > d.shafts)
        return;
    uint64_t& e = d.threading[static_cast<size_t>(end)];
    // Setting replaces the whole set, while clearing removes just the named shaft. An end on shaft
    // 3 (binary 0100) set to shaft 1 becomes 0001, but clearing shaft 1 from it changes nothing.
    if (on)
        e = Bit(shaft);
    else
        e &= ~Bit(shaft);
}

void SetTreadling(Draft& d, int64_t pick, int treadle, bool on, bool severalTreadles)
{
    if (d.liftplan || pick < 0 || pick >= d.Picks() || treadle < 1 || treadle > d.treadles)
        return;
    uint64_t& p = d.treadling[static_cast<size_t>(pick)];
    // Without severalTreadles the new treadle replaces the others: a pick on 1 and 3 (binary 101)
    // set to 2 becomes 010. Clearing ignores the flag and leaves the pick's other treadles
    // pressed.
    if (on)
        p = severalTreadles ? p | Bit(treadle) : Bit(treadle);
    else
        p &= ~Bit(treadle);
}

void SetLift(Draft& d, int64_t pick, int shaft, bool on)
{
    if (!d.liftplan || pick < 0 || pick >= d.Picks() || shaft < 1 || shaft > d.shafts)
        return;
    uint64_t& p = d.lifts[static_cast<size_t>(pick)];
    p = on ? p | Bit(shaft) : p & ~Bit(shaft);
}

void SetTieUp(Draft& d, int treadle, int shaft, bool on)
{
    // ToLiftplan leaves the treadle count at 0, so in such a draft this test turns away whatever
    // treadle is given.
    if (treadle < 1 || treadle > d.treadles || shaft < 1 || shaft > d.shafts)
        return;
    if (d.tieUp.size() < static_cast<size_t>(d.treadles))
        d.tieUp.resize(static_cast<size_t>(d.treadles), 0);
    uint64_t& t = d.tieUp[static_cast<size_t>(treadle - 1)];
    t = on ? t | Bit(shaft) : t & ~Bit(shaft);
}

void ToggleThreading(Draft& d, int64_t end, int shaft)
{
    SetThreading(d, end, shaft, !ThreadingSet(d, end, shaft));
}

void ToggleTieUp(Draft& d, int treadle, int shaft)
{
    SetTieUp(d, treadle, shaft, !TieUpSet(d, treadle, shaft));
}

// The new state is the opposite of this one treadle's. With severalTreadles false, toggling a
// treadle that isn't pressed therefore releases the others, while toggling a pressed one releases
// only it.
void ToggleTreadling(Draft& d, int64_t pick, int treadle, bool severalTreadles)
{
    SetTreadling(d, pick, treadle, !TreadlingSet(d, pick, treadle), severalTreadles);
}

void ToggleLift(Draft& d, int64_t pick, int shaft)
{
    SetLift(d, pick, shaft, !LiftSet(d, pick, shaft));
}

DraftRefusal InsertThreads(Draft& d, DraftSide side, int64_t at, int64_t count)
{
    const int64_t n = ThreadCount(d, side);
    if (count < 1 || at < 0 || at > n)
        return QCoreApplication::translate("DraftEditing", "Put The Cursor Where The New Threads Go First");
    // Both refusals come before Align, so a refused insert leaves even the lengths of the colour
    // and yarn lists alone.
    if (n + count > MostThreads)
        return TooMany(side);
    SideRows r = Rows(d, side);
    Align(r);
    // The thread to copy from is the one now at the insertion point, or the last one at the far
    // edge: with 10 threads, 4 copies thread 4 and 10 copies thread 9. A side with no threads has
    // none to copy, marked by -1, and takes StartDraft's colours and no yarn.
    const int64_t like = n == 0 ? -1 : (at < n ? at : n - 1);
    const int colour = like < 0 ? (side == DraftSide::Ends ? 1 : 0) : r.colours[static_cast<size_t>(like)];
    const int yarn = like < 0 ? -1 : r.yarns[static_cast<size_t>(like)];
    // The default colour indices 0 and 1 need these two entries to point at.
    if (d.palette.empty())
        d.palette = {QColor(Qt::white), QColor(Qt::black)};
    const auto pos = static_cast<size_t>(at);
    const auto k = static_cast<size_t>(count);
    r.pattern.insert(r.pattern.begin() + static_cast<std::ptrdiff_t>(pos), k, 0);
    r.colours.insert(r.colours.begin() + static_cast<std::ptrdiff_t>(pos), k, colour);
    r.yarns.insert(r.yarns.begin() + static_cast<std::ptrdiff_t>(pos), k, yarn);
    return std::nullopt;
}

DraftRefusal DeleteThreads(Draft& d, DraftSide side, int64_t at, int64_t count)
{
    const int64_t n = ThreadCount(d, side);
    if (count < 1 || at < 0 || at >= n)
        return QCoreApplication::translate("DraftEditing", "Put The Cursor On The First Thread To Delete");
    // A count running past the edge is cut to what is there, so the refusal below can only arise
    // when deleting from thread 0. With 10 threads, deleting 5 from 8 removes 2.
    count = std::min(count, n - at);
    if (count >= n)
        return side == DraftSide::Ends
                   ? QCoreApplication::translate("DraftEditing", "A Draft Keeps At Least One End")
                   : QCoreApplication::translate("DraftEditing", "A Draft Keeps At Least One Pick");
    SideRows r = Rows(d, side);
    Align(r);
    EachRow(r, [&](auto& v) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at),
                v.begin() + static_cast<std::ptrdiff_t>(at + count));
    });
    return std::nullopt;
}

DraftRefusal RepeatRun(Draft& d, DraftSide side, int64_t first, int64_t count, int64_t times)
{
    if (DraftRefusal r = RunRefusal(d, side, first, count))
        return r;
    if (times < 1)
        return QCoreApplication::translate("DraftEditing", "Repeat A Run At Least Once");
    // The run itself is the first laying, so only times - 1 copies are added. Three threads laid 3
    // times add 6, and once adds none.
    if (ThreadCount(d, side) + count * (times - 1) > MostThreads)
        return TooMany(side);
    SideRows r = Rows(d, side);
    Align(r);
    EachRow(r, [&](auto& v) {
        using V = std::remove_reference_t<decltype(v)>;
        // The run is copied out first because a vector can't be given a range of its own elements
        // to insert: making room may move them.
        const V run(v.begin() + static_cast<std::ptrdiff_t>(first),
                    v.begin() + static_cast<std::ptrdiff_t>(first + count));
        V copies;
        copies.reserve(static_cast<size_t>(count * (times - 1)));
        for (int64_t i = 1; i < times; ++i)
            copies.insert(copies.end(), run.begin(), run.end());
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(first + count), copies.begin(), copies.end());
    });
    return std::nullopt;
}

DraftRefusal ReverseRun(Draft& d, DraftSide side, int64_t first, int64_t count)
{
    if (DraftRefusal r = RunRefusal(d, side, first, count))
        return r;
    SideRows r = Rows(d, side);
    Align(r);
    EachRow(r, [&](auto& v) {
        std::reverse(v.begin() + static_cast<std::ptrdiff_t>(first),
                     v.begin() + static_cast<std::ptrdiff_t>(first + count));
    });
    return std::nullopt;
}

DraftRefusal MirrorRun(Draft& d, DraftSide side, int64_t first, int64_t count)
{
    if (DraftRefusal r = RunRefusal(d, side, first, count))
        return r;
    // The turn leaves out both the first and last thread of the run, so one or two threads have
    // nothing to add.
    if (count < 3)
        return QCoreApplication::translate("DraftEditing", "A Point Needs A Run Of At Least Three Threads");
    // The turn adds count - 2 threads: a run 1 2 3 4 is followed by 3 2, and the next repeat can
    // start on 1 again.
    if (ThreadCount(d, side) + count - 2 > MostThreads)
        return TooMany(side);
    SideRows r = Rows(d, side);
    Align(r);
    EachRow(r, [&](auto& v) {
        using V = std::remove_reference_t<decltype(v)>;
        // the turn: from the one before the last back to the second
        V back(v.begin() + static_cast<std::ptrdiff_t>(first + 1),
               v.begin() + static_cast<std::ptrdiff_t>(first + count - 1));
        std::reverse(back.begin(), back.end());
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(first + count), back.begin(), back.end());
    });
    return std::nullopt;
}

int FigureStep(DraftFigure figure, int64_t k, int n)
{
    // Besides being the only possible answer for one shaft, this keeps the point's period, 2n - 2,
    // from being 0 in the remainder below.
    if (n <= 1)
        return 1;
    switch (figure) {
    case DraftFigure::Straight:
        return static_cast<int>(k % n) + 1;
    case DraftFigure::Point: {
        const int64_t r = k % (2 * n - 2);
        // With n = 4 the period is 6 and gives 1 2 3 4 3 2. Step 4 falls on the way down: 8 - 1 -
        // 4 = 3.
        return static_cast<int>(r < n ? r + 1 : 2 * n - 1 - r);
    }
    case DraftFigure::Rosepath: {
        // up the shafts, back to the first, then down from the top
        const int64_t r = k % (2 * n);
        if (r < n)
            return static_cast<int>(r + 1);
        if (r == n)
            return 1;
        // With n = 4 the period is 8 and gives 1 2 3 4 1 4 3 2. Step 5 is 8 - 5 + 1 = 4 and step 7
        // is 2.
        return static_cast<int>(2 * n - r + 1);
    }
    }
    return 1;
}

DraftRefusal DrawFigure(Draft& d, DraftSide side, DraftFigure figure, int64_t first, int64_t count)
{
    if (DraftRefusal r = RunRefusal(d, side, first, count))
        return r;
    const int n = side == DraftSide::Ends || d.liftplan ? d.shafts : d.treadles;
    if (n < 1)
        return side == DraftSide::Ends || d.liftplan
                   ? QCoreApplication::translate("DraftEditing", "The Draft Has No Shafts")
                   : QCoreApplication::translate("DraftEditing", "The Draft Has No Treadles");
    // Only the pattern is overwritten, so colours and yarns stay and no Align is needed. Whatever
    // was pressed or lifted in the run is replaced by a single treadle or shaft.
    std::vector<uint64_t>& pattern = Rows(d, side).pattern;
    for (int64_t k = 0; k < count; ++k)
        pattern[static_cast<size_t>(first + k)] = Bit(FigureStep(figure, k, n));
    return std::nullopt;
}

DraftRefusal TreadleAsDrawnIn(Draft& d, int64_t firstEnd, int64_t count, int64_t atPick)
{
    if (DraftRefusal r = RunRefusal(d, DraftSide::Ends, firstEnd, count))
        return r;
    if (atPick < 0 || atPick > d.Picks())
        return QCoreApplication::translate("DraftEditing", "Put The Cursor On The First Pick To Treadle");
    if (atPick + count > MostThreads)
        return TooMany(DraftSide::Picks);
    int highest = 0;
    for (int64_t k = 0; k < count; ++k)
        highest = std::max(highest, Lowest(d.threading[static_cast<size_t>(firstEnd + k)]));
    // Treadles are added before any pick is pressed on them. They come with an empty tie-up, and
    // the existing tie-up isn't altered, so what the picks lift still depends on how the treadles
    // are tied.
    if (!d.liftplan && highest > d.treadles)
        SetTreadleCount(d, highest);
    GrowTo(d, DraftSide::Picks, atPick + count);
    std::vector<uint64_t>& pattern = Rows(d, DraftSide::Picks).pattern;
    for (int64_t k = 0; k < count; ++k) {
        const int shaft = Lowest(d.threading[static_cast<size_t>(firstEnd + k)]);
        // An unthreaded end gives an empty pick, and the test also keeps 0 away from Bit.
        pattern[static_cast<size_t>(atPick + k)] = shaft == 0 ? 0 : Bit(shaft);
    }
    return std::nullopt;
}

DraftRefusal CopyWarpYarnsToWeft(Draft& d, int64_t firstEnd, int64_t count, int64_t atPick)
{
    if (DraftRefusal r = RunRefusal(d, DraftSide::Ends, firstEnd, count))
        return r;
    if (atPick < 0 || atPick > d.Picks())
        return QCoreApplication::translate("DraftEditing", "Put The Cursor On The First Pick To Colour");
    if (atPick + count > MostThreads)
        return TooMany(DraftSide::Picks);
    Align(Rows(d, DraftSide::Ends));
    GrowTo(d, DraftSide::Picks, atPick + count);
    // Needed even after GrowTo, which leaves the lists unaligned when the draft already has enough
    // picks. The loop below writes to both by index.
    Align(Rows(d, DraftSide::Picks));
    for (int64_t k = 0; k < count; ++k) {
        d.weftColours[static_cast<size_t>(atPick + k)] = d.warpColours[static_cast<size_t>(firstEnd + k)];
        d.weftYarns[static_cast<size_t>(atPick + k)] = d.warpYarns[static_cast<size_t>(firstEnd + k)];
    }
    return std::nullopt;
}

DraftRefusal ThreadAsTreadled(Draft& d, int64_t firstPick, int64_t count, int64_t atEnd)
{
    if (DraftRefusal r = RunRefusal(d, DraftSide::Picks, firstPick, count))
        return r;
    if (atEnd < 0 || atEnd > d.Ends())
        return QCoreApplication::translate("DraftEditing", "Put The Cursor On The First End To Draw In");
    if (atEnd + count > MostThreads)
        return TooMany(DraftSide::Ends);
    const std::vector<uint64_t>& pattern = Rows(d, DraftSide::Picks).pattern;
    // The shafts are gathered first so the highest is known before the draft changes. RunRefusal
    // has ensured at least one pick, so there is a largest element to find.
    std::vector<int> shafts(static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k)
        shafts[static_cast<size_t>(k)] = Lowest(pattern[static_cast<size_t>(firstPick + k)]);
    const int highest = *std::max_element(shafts.begin(), shafts.end());
    // This can only raise the count, so SetShaftCount's masking doesn't drop cells within the
    // present shafts.
    if (highest > d.shafts)
        SetShaftCount(d, highest);
    GrowTo(d, DraftSide::Ends, atEnd + count);
    for (int64_t k = 0; k < count; ++k) {
        const int s = shafts[static_cast<size_t>(k)];
        d.threading[static_cast<size_t>(atEnd + k)] = s == 0 ? 0 : Bit(s);
    }
    return std::nullopt;
}

void ToLiftplan(Draft& d)
{
    if (d.liftplan)
        return;
    // The lifts must be worked out before the treadling and tie-up they come from are cleared.
    d.lifts = AllPickShafts(d);
    d.liftplan = true;
    d.treadling.clear();
    d.tieUp.clear();
    d.treadles = 0;
}

DraftRefusal ToTieUp(Draft& d)
{
    if (!d.liftplan)
        return std::nullopt;
    std::unordered_map<uint64_t, int> treadleOf;
    std::vector<uint64_t> tieUp;
    // The tie-up is built in a local, so a refusal partway leaves the draft a liftplan. Lifts 3,
    // 5, 0, 3 give a tie-up of 3 and 5 and picks on treadles 1, 2, none and 1; an empty lift takes
    // no treadle.
    for (uint64_t lift : d.lifts) {
        if (lift == 0 || treadleOf.count(lift))
            continue;
        if (tieUp.size() == static_cast<size_t>(MostDraftTreadles))
            return QCoreApplication::translate(
                "DraftEditing", "The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It");
        treadleOf.emplace(lift, static_cast<int>(tieUp.size()) + 1);
        tieUp.push_back(lift);
    }
    d.treadling.assign(d.lifts.size(), 0);
    for (size_t p = 0; p < d.lifts.size(); ++p)
        if (d.lifts[p] != 0)
            d.treadling[p] = Bit(treadleOf[d.lifts[p]]);
    d.tieUp = std::move(tieUp);
    // When no pick lifts anything there is still one treadle, tied to nothing, as a tie-up draft
    // has 1 to 64 of them.
    d.treadles = std::max<int>(1, static_cast<int>(d.tieUp.size()));
    d.tieUp.resize(static_cast<size_t>(d.treadles), 0);
    d.lifts.clear();
    d.liftplan = false;
    return std::nullopt;
}

DraftRefusal SetShaftCount(Draft& d, int shafts)
{
    if (shafts < 1 || shafts > MostDraftShafts)
        return QCoreApplication::translate("DraftEditing", "A Draft Has 1 To 64 Shafts");
    const uint64_t keep = LowMask(shafts);
    // These three hold shafts; the treadling holds treadles and is left alone. Going from 8 shafts
    // to 4, a treadle tied to 2, 3 and 5 (binary 10110) keeps 2 and 3 (0110). A higher count keeps
    // the existing cells.
    for (std::vector<uint64_t>* v : {&d.threading, &d.tieUp, &d.lifts})
        for (uint64_t& s : *v)
            s &= keep;
    d.shafts = shafts;
    return std::nullopt;
}

DraftRefusal SetTreadleCount(Draft& d, int treadles)
{
    if (treadles < 1 || treadles > MostDraftTreadles)
        return QCoreApplication::translate("DraftEditing", "A Draft Has 1 To 64 Treadles");
    if (d.liftplan)
        return QCoreApplication::translate("DraftEditing",
                                           "A Liftplan Has No Treadles: Change It To A Tie-Up First");
    const uint64_t keep = LowMask(treadles);
    for (uint64_t& t : d.treadling)
        t &= keep;
    // Treadles taken away lose their tie-up, and added ones start untied. Their presses were
    // dropped from the picks just above, so no pick is left on a treadle without a tie-up entry.
    d.tieUp.resize(static_cast<size_t>(treadles), 0);
    d.treadles = treadles;
    return std::nullopt;
}

void SetRisingShed(Draft& d, bool rising)
{
    // Turning the sets over when the shed isn't changing would reverse the cloth, so asking for
    // the present shed must do nothing.
    if (d.risingShed == rising)
        return;
    d.risingShed = rising;
    const uint64_t all = LowMask(d.shafts);
    if (d.liftplan) {
        for (uint64_t& l : d.lifts)
            l = ~l & all;
        return;
    }
    for (uint64_t& t : d.tieUp)
        t = ~t & all;
    // a pick on no treadle moves no shaft in either shed: rising, every end
    // stays down; sinking, every end stays up. It cannot be kept as it was
    // without a treadle of its own, so it is left as the new shed weaves it.
}

// Yarns are appended and never reordered here, so the indices held by warpYarns and weftYarns stay
// good.
int DraftYarnIndex(Draft& d, const DraftYarn& yarn)
{
    for (size_t i = 0; i < d.yarns.size(); ++i)
        if (d.yarns[i] == yarn)
            return static_cast<int>(i);
    d.yarns.push_back(yarn);
    return static_cast<int>(d.yarns.size()) - 1;
}

DraftRefusal PaintYarn(Draft& d, DraftSide side, int64_t first, int64_t count, int yarnIndex,
                       const QColor& colourOf)
{
    if (DraftRefusal r = RunRefusal(d, side, first, count))
        return r;
    if (yarnIndex < 0 || yarnIndex >= static_cast<int>(d.yarns.size()))
        return QCoreApplication::translate("DraftEditing", "Choose A Yarn To Paint With First");
    SideRows r = Rows(d, side);
    Align(r);
    // An invalid colour is drawn grey, so the painted threads still get a palette entry of their
    // own. The colour is stored per thread, so painting this run doesn't recolour other threads in
    // the same yarn.
    const int colour = PaletteIndex(d, colourOf.isValid() ? colourOf : QColor(Qt::gray));
    for (int64_t k = first; k < first + count; ++k) {
        r.colours[static_cast<size_t>(k)] = colour;
        r.yarns[static_cast<size_t>(k)] = yarnIndex;
    }
    return std::nullopt;
}

QColor DraftYarnColour(const Draft& d, int yarnIndex)
{
    // The warp is searched before the weft. A thread whose colour index lies outside the palette
    // is passed over, and the search goes on to the yarn's next thread.
    for (const auto& [yarns, colours] :
         {std::pair{&d.warpYarns, &d.warpColours}, std::pair{&d.weftYarns, &d.weftColours}})
        for (size_t i = 0; i < yarns->size() && i < colours->size(); ++i)
            if ((*yarns)[i] == yarnIndex) {
                const int c = (*colours)[i];
                if (c >= 0 && c < static_cast<int>(d.palette.size()))
                    return d.palette[static_cast<size_t>(c)];
            }
    return {};
}

} // namespace carvolin
