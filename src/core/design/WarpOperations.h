// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "design/DesignText.h"
#include "design/WeftOperations.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace carvolin {

struct AppState;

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
WarpAddResult AddWarpYarn(AppState& state, const QString& description, const QString& colour, int32_t yield,
                          Currency costPerPound, int16_t ends, int16_t yarnId, int16_t repeats,
                          bool extraEnds, double patternRepeat);

// Takes entry `row` out of the totals, RepeatEndsUsed and the table, moves the
// later entries up one and redraws. A row that holds no yarn changes nothing.
Refusal RemoveWarpYarn(AppState& state, int row);

// "Add Yarn" of the warp page: the ends typed, the chosen pick-list item (-1
// when none), the "Extra Ends" tick and the text of the pattern repeat box.
struct ChosenWarpResult {
    std::optional<AddYarnRefusal> refusal;
    std::optional<QString> balance;
};
ChosenWarpResult AddChosenWarpYarn(AppState& state, QStringView endsText, int chosenItem, bool extraEnds,
                                   QStringView patternRepeatText);

} // namespace carvolin
