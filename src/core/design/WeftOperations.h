// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "design/DesignText.h"
#include "units/ShownFigures.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace carvolin {

struct DesignWorkspace;
struct FabricDesign;

// The weft side of the design: adding and removing weft yarns, rescaling them
// when the reed width, weft repeat or picks per inch change, and the test
// before the warp page. The weft totals are running sums: every operation
// adds, subtracts or scales them and none sums the entries afresh.

// Appends a weft yarn with its pounds and dollars per yard of fabric, adds it
// to the totals and redraws the weft grid. Refused, with nothing changed,
// when the table is full or the weft repeat or the yield is 0.
Refusal AddWeftYarn(DesignWorkspace& state, const QString& description, const QString& colour, int32_t yield,
                    Currency costPerPound, int16_t shots, int16_t yarnId);

// Takes entry `row` out of the totals and the table, moves the later entries
// up one and redraws. A row that holds no yarn changes nothing.
void RemoveWeftYarn(DesignWorkspace& state, int row);

// A refusal of "Add Yarn" and where the page puts the focus afterwards.
struct AddYarnRefusal {
    QString text;
    QString title;       // null: the application's title
    bool focusAmountBox; // the shots (or ends) box; otherwise the pick list
};

// "Add Yarn" of the weft page: the shots typed, and the chosen pick-list
// item (-1 when none is chosen). Empty when the yarn was added.
std::optional<AddYarnRefusal> AddChosenWeftYarn(DesignWorkspace& state, QStringView shotsText,
                                                int chosenItem);

// The three values the weft page can change, each rescaling the weft.
enum class WeftChange { ReedWidth, PatternRepeat, PicksPerInch };

struct ChangeQuestion {
    QString prompt;
    QString title;
};

// The input box a change asks, and the refusal when it cannot run at all
// because the old value, the divisor of the rescale, is 0 while weft yarns
// are there to be rescaled. Without weft yarns every change may run.
// In Metric the box asks in centimetres, the current value shown as the
// pages show it (as typed, when it was typed).
ChangeQuestion AskWeftChange(const FabricDesign& design, WeftChange which,
                             UnitSystem units = UnitSystem::Imperial, const TypedFigures* typed = nullptr);
Refusal WeftChangeRefused(const FabricDesign& design, WeftChange which,
                          UnitSystem units = UnitSystem::Imperial);

// The result of a change: the plain text of the value now stored, for the
// boxes that show it.
struct ChangeResult {
    Refusal refusal;
    QString valueText;
};

// Each takes the reply of its input box. A reply that is not wholly a number
// (an empty one from a cancelled box, or "12abc") changes nothing at all.
// A new value rescales every weft figure by the exact ratio of the new value
// to the old one and redraws the grid.
ChangeResult ChangeReedWidth(DesignWorkspace& state, QStringView reply);
ChangeResult ChangeWeftPatternRepeat(DesignWorkspace& state, QStringView reply);
ChangeResult ChangePicksPerInch(DesignWorkspace& state, QStringView reply);
ChangeResult ChangeWeft(DesignWorkspace& state, WeftChange which, QStringView reply);

// The weft page lets the user go on to the warp only when the weft shots fill
// the weft pattern repeat exactly; otherwise this is the message (two lines).
std::optional<QString> WeftShotsMismatch(const FabricDesign& design);

} // namespace carvolin
