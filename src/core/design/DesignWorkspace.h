// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "common/FixedText.h"
#include "design/DesignNotifier.h"
#include "design/FabricDesign.h"
#include "grid/GridModel.h"
#include "units/ShownFigures.h"
#include "units/Units.h"

#include <cstdint>
#include <vector>

namespace carvolin {

// One cached row of the Yarns table behind the weft and warp pick lists:
// list item k stands for entry k + 1.
struct YarnChoice {
    int16_t YarnId = 0;
    Text30 Description;
    Text30 Color;
    int32_t Yield = 0;
    Currency CostPerPound;
};

// What the design's own operations work on: the design, the two grids that
// show it, the pick-list cache they add yarns from and the units they read
// and show figures in. The program's state object builds on it; the design
// operations need nothing more, so they stay below the draft, the file and
// the yarn bank.
struct DesignWorkspace {
    FabricDesign Design;
    GridModel WeftGrid; // Filling.Grid1
    GridModel WarpGrid; // Warp.Grid1

    // Entries 1..n after a load, n = the number of rows loaded; entries past
    // n keep what an earlier, longer load left there.
    std::vector<YarnChoice> YarnChoices;

    // Changes of the design are told through here.
    DesignNotifier Changes;

    // The units the pages show and take; what is stored stays imperial.
    // The frame sets it from the weaver's remembered choice at start.
    UnitSystem Units = UnitSystem::Imperial;
    // What the weaver typed in metric this run: the grids and the pick lists
    // show a figure again as it was typed.
    TypedFigures Typed;

    DesignWorkspace() = default;
    DesignWorkspace(const DesignWorkspace&) = delete;
    DesignWorkspace& operator=(const DesignWorkspace&) = delete;

    YarnChoice& Choice(int i) { return YarnChoices.at(static_cast<size_t>(i - 1)); }
};

// Empties a design on its own, without the grids (the file reader builds its
// design apart and shows it only once it is whole). Yield of the entries,
// WarpRepeats and WarpWasteFactor stay as they were.
void ResetDesign(FabricDesign& design);

} // namespace carvolin
