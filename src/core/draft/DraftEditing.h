// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace carvolin {

// The drafter's commands on a draft. Each works on the draft in place; the
// editor applies it to a copy and hands the copy to the design as one step,
// so undo is the design's own. A command that cannot run says why and leaves
// the draft as it was. Ends and picks count from 0, shafts and treadles from
// 1, as Draft keeps them.

using DraftRefusal = std::optional<QString>;

// Which threads a run command works on.
enum class DraftSide { Ends, Picks };

// A new draft as a weaver starts one: `ends` ends in a straight draw over
// `shafts` shafts, a plain (one treadle per shaft) tie-up of `treadles`
// treadles, `picks` picks treadled straight, every thread in no yarn, the
// warp black and the weft white.
Draft StartDraft(int64_t ends, int64_t picks, int shafts, int treadles, bool risingShed);
// A blank draft of the same size, for a weaver who builds every cell herself:
// no end threaded, nothing tied up and no pick treadled, so the drawdown
// shows only weft on a rising shed; the colours and yarns as StartDraft's.
Draft StartEmptyDraft(int64_t ends, int64_t picks, int shafts, int treadles, bool risingShed);

// Sets or clears one cell. An end is drawn on one shaft: setting a shaft
// moves the end to it, clearing its shaft leaves it unthreaded. A pick is
// pressed on one treadle unless `severalTreadles`.
void ToggleThreading(Draft& draft, int64_t end, int shaft);
void ToggleTieUp(Draft& draft, int treadle, int shaft);
void ToggleTreadling(Draft& draft, int64_t pick, int treadle, bool severalTreadles);
void ToggleLift(Draft& draft, int64_t pick, int shaft);
// Whether a cell is set, for painting a drag with the first cell's new state.
bool ThreadingSet(const Draft& draft, int64_t end, int shaft);
bool TreadlingSet(const Draft& draft, int64_t pick, int treadle);
bool LiftSet(const Draft& draft, int64_t pick, int shaft);
bool TieUpSet(const Draft& draft, int treadle, int shaft);
// Sets a cell to `on` (a drag paints every cell it crosses alike).
void SetThreading(Draft& draft, int64_t end, int shaft, bool on);
void SetTreadling(Draft& draft, int64_t pick, int treadle, bool on, bool severalTreadles);
void SetLift(Draft& draft, int64_t pick, int shaft, bool on);
void SetTieUp(Draft& draft, int treadle, int shaft, bool on);

// Inserts `count` empty ends (unthreaded) or picks (no treadle, no lift)
// before `at` (at may be the number of threads, to add at the far edge). The
// new threads take the yarn and colour of the thread they push along, or of
// the last thread when added at the edge.
DraftRefusal InsertThreads(Draft& draft, DraftSide side, int64_t at, int64_t count);
// Deletes `count` threads from `at`; a draft keeps at least one end and pick.
DraftRefusal DeleteThreads(Draft& draft, DraftSide side, int64_t at, int64_t count);

// A run of threads [first, first + count): laid `times` times in all (the
// copies follow the run and push the rest along); put in the reverse order;
// or mirrored into a point, its threads from the one before the last back to
// the second following it, so that the point repeats without a doubled end.
DraftRefusal RepeatRun(Draft& draft, DraftSide side, int64_t first, int64_t count, int64_t times);
DraftRefusal ReverseRun(Draft& draft, DraftSide side, int64_t first, int64_t count);
DraftRefusal MirrorRun(Draft& draft, DraftSide side, int64_t first, int64_t count);

// The figures laid over a run: straight (1, 2, .., n, 1, ..), point
// (1 .. n .. 2, 1 ..) and rosepath (1 .. n, 1, n .. 2, ..), n the shafts for
// ends and the treadles (or, in a liftplan, the shafts) for picks.
enum class DraftFigure { Straight, Point, Rosepath };
DraftRefusal DrawFigure(Draft& draft, DraftSide side, DraftFigure figure, int64_t first, int64_t count);
// The figure's number at step k from the run's first thread, of n.
int FigureStep(DraftFigure figure, int64_t k, int n);

// Treadle as drawn in: pick at + k is pressed on the treadle of the shaft
// of end first + k (one treadle per shaft), for `count` ends, adding picks
// where the draft has too few and treadles where it has fewer than shafts.
// In a liftplan each such pick lifts that end's shaft.
DraftRefusal TreadleAsDrawnIn(Draft& draft, int64_t firstEnd, int64_t count, int64_t atPick);

// The yarns (and colours) of ends [firstEnd, firstEnd + count) laid on the
// picks from `atPick`, adding picks as needed: the weft in the warp's order.
DraftRefusal CopyWarpYarnsToWeft(Draft& draft, int64_t firstEnd, int64_t count, int64_t atPick);
// The treadling's order of picks [firstPick, firstPick + count) drawn into
// the ends from `atEnd`: each end on the shaft of its pick's lowest treadle
// (in a liftplan, its lowest lifted shaft), adding ends and shafts as needed.
DraftRefusal ThreadAsTreadled(Draft& draft, int64_t firstPick, int64_t count, int64_t atEnd);

// Tie-up and treadling into a liftplan, every pick lifting what its treadles
// lift; and a liftplan into the fewest treadles that weave it: one treadle
// for each distinct lift, in the order the lifts first come.
void ToLiftplan(Draft& draft);
DraftRefusal ToTieUp(Draft& draft);

// Shafts or treadles, 1 to 64. Fewer drops the cells of those taken away.
DraftRefusal SetShaftCount(Draft& draft, int shafts);
DraftRefusal SetTreadleCount(Draft& draft, int treadles);

// Turns a rising shed into a sinking one or back; the tie-up (or liftplan)
// is turned inside out over the draft's shafts, so the cloth of every pick
// that moves a shaft is unchanged (a pick that moves none is all weft on a
// rising shed and all warp on a sinking one).
void SetRisingShed(Draft& draft, bool rising);

// The index in draft.yarns of `yarn`, adding it when the draft lacks it.
int DraftYarnIndex(Draft& draft, const DraftYarn& yarn);
// Threads [first, first + count) of a side in yarn `yarnIndex`, drawn in
// `colour` (a palette entry is added for a colour the draft lacks).
DraftRefusal PaintYarn(Draft& draft, DraftSide side, int64_t first, int64_t count, int yarnIndex,
                       const QColor& colour);
// The colour the draft draws a yarn in: that of its first thread, else
// invalid.
QColor DraftYarnColour(const Draft& draft, int yarnIndex);

// The number of ends or picks of a side.
int64_t ThreadCount(const Draft& draft, DraftSide side);

} // namespace carvolin
