// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "common/FixedText.h"
#include "design/DesignHistory.h"
#include "design/DesignNotifier.h"
#include "design/FabricDesign.h"
#include "grid/GridModel.h"
#include "units/ShownFigures.h"
#include "units/Units.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace carvolin {

struct Draft;
struct DraftDesignPlan;

// One cached row of the Yarns table behind the weft and warp pick lists:
// list item k stands for entry k + 1.
struct YarnChoice {
    int16_t YarnId = 0;
    Text30 Description;
    Text30 Color;
    int32_t Yield = 0;
    Currency CostPerPound;
};

// The state the whole program shares: the design, the three grids that show
// it, the pick-list cache and the few values the pages hand to each other.
// The frame owns one; every test makes its own.
struct AppState {
    FabricDesign Design;
    GridModel WeftGrid;     // Filling.Grid1
    GridModel WarpGrid;     // Warp.Grid1
    GridModel MaterialGrid; // MaterialBill.Grid3

    // Entries 1..n after a load, n = the number of rows loaded; entries past
    // n keep what an earlier, longer load left there.
    std::vector<YarnChoice> YarnChoices;

    QString DatabasePath;
    int MaterialRowCount = 0;
    bool YarnBankEditing = false;

    // Undo and redo of the design operations; it also knows whether the
    // design has changes since it was made, read or saved.
    DesignHistory History;
    bool HasUnsavedChanges() const { return History.HasUnsavedChanges(); }
    // The weaving draft the design was made from or read with, when it has
    // one: the preview draws it and a save writes it beside the design.
    std::shared_ptr<const Draft> WovenDraft;
    // The yarns of an imported draft, waiting for the weaver to complete the
    // construction; "Next" of the construction page adds them.
    std::shared_ptr<const DraftDesignPlan> DraftYarnsToAdd;

    // Changes of the design are told through here.
    DesignNotifier Changes;

    // The units the pages show and take; what is stored stays imperial.
    // The frame sets it from the weaver's remembered choice at start.
    UnitSystem Units = UnitSystem::Imperial;
    // What the weaver typed in metric this run, shown again as typed.
    TypedFigures Typed;

    AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    YarnChoice& Choice(int i) { return YarnChoices.at(static_cast<size_t>(i - 1)); }
};

// Empties the design and clears the weft and warp grids. Yield of the
// entries, WarpRepeats and WarpWasteFactor stay as they were.
void ResetDesign(AppState& state);

// The same emptying of a design on its own, without the grids (the file
// reader builds its design apart and shows it only once it is whole).
void ResetDesign(FabricDesign& design);

} // namespace carvolin
