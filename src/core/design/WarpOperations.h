// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include "common/Currency.h"
#include "design/DesignText.h"
#include "design/WeftOperations.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace carvolin {

struct DesignWorkspace;

// The warp side of the design. The warp totals and RepeatEndsUsed are
// running sums, kept by adding and subtracting as yarns come and go.

struct FabricDesign;

// The text of the balance box: the ends of a pattern repeat of
// `patternRepeat` ends that are still without a yarn.
QString WarpBalance(double patternRepeat, const FabricDesign& design);

struct WarpAddResult {
    Refusal refusal;
    // The new text of the balance box: the ends of the pattern repeat still
    // without a yarn. Empty when the box keeps its text (extra ends, refusal).
    std::optional<QString> balance;
    // the refusal is about the number of ends typed
    bool endsRefused = false;
};

// Appends a warp yarn: `ends` per pattern repeat times `repeats`, or, with
// extraEnds, `ends` in the whole warp outside the repeat. Its weight per yard
// of warp includes the waste allowance. patternRepeat is the pattern repeat
// the page shows, for the balance. Refused, with nothing changed, when the
// table is full, a count does not fit 16 bits, or the yield or the warp
// length is 0. Redraws the warp grid.
WarpAddResult AddWarpYarn(DesignWorkspace& state, const QString& description, const QString& colour,
                          int32_t yield, Currency costPerPound, int16_t ends, int16_t yarnId, int16_t repeats,
                          bool extraEnds, double patternRepeat);

// The share of loom waste in a yard of warp: 1 + waste / length, the waste
// in inches and the warp length in yards.
float WarpWasteFactorOf(const FabricDesign& design);
// Pounds per yard of warp of `ends` ends of a yarn of `yield` yards per
// pound, the waste included (yield must not be 0).
float WarpYarnWeight(int16_t ends, int32_t yield, float wasteFactor);
// Dollars per yard of warp of that weight.
float WarpYarnCost(Currency costPerPound, float weight);

// Works every warp yarn's weight and cost out again for the warp length and
// loom waste the design holds now, the way AddWarpYarn works out a new yarn,
// and the warp totals afresh as their sums. The loom waste is a length, so
// its share of each yard of warp changes with the length: whenever the
// length or the waste changes, every row must carry the new share, or yarns
// added before and after the change would disagree. A warp length of 0
// changes nothing; a yarn whose yield is 0 keeps its figures. Returns false
// when nothing could be changed.
bool RecomputeWarpYarns(FabricDesign& design);

// What the weaver winds and sleys. The warp length is the length to weave;
// the loom waste comes on top of it, so the warp to wind is the warp length
// plus the waste, in yards to three decimals. The ends are every end to
// wind: those of the yarns chosen, extra ends among them, and those of the
// pattern repeat still without a yarn; the sett is those ends over the reed
// width, in ends per inch. A figure that cannot be worked out yet is empty.
struct WarpToWindTexts {
    QString toWind;
    QString totalEnds;
    QString sett;
};
// In Metric the length to wind is in metres and the sett per centimetre.
WarpToWindTexts WarpToWind(const FabricDesign& design, UnitSystem units = UnitSystem::Imperial);

// Takes entry `row` out of the totals, RepeatEndsUsed and the table, moves the
// later entries up one and redraws. A row that holds no yarn changes nothing.
Refusal RemoveWarpYarn(DesignWorkspace& state, int row);

// "Add Yarn" of the warp page: the ends typed, the chosen pick-list item (-1
// when none), the "Extra Ends" tick and the text of the pattern repeat box.
struct ChosenWarpResult {
    std::optional<AddYarnRefusal> refusal;
    std::optional<QString> balance;
};
ChosenWarpResult AddChosenWarpYarn(DesignWorkspace& state, QStringView endsText, int chosenItem,
                                   bool extraEnds, QStringView patternRepeatText);

} // namespace carvolin
