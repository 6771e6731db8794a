// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/Construction.h"
#include "design/DesignHistory.h"
#include "design/DesignWorkspace.h"
#include "grid/GridModel.h"
#include "units/ShownFigures.h"

#include <QString>

#include <memory>

namespace carvolin {

struct Draft;
struct DraftDesignPlan;
struct PlanTexts;

// The state the whole program shares: the design with its grids and
// pick-list cache, its history, the draft it came with, the bill's grid and
// the few values the pages hand to each other. It gathers the design, the
// draft and the units, so it sits above all three. The frame owns one; every
// test makes its own.
struct AppState : DesignWorkspace {
    GridModel MaterialGrid; // MaterialBill.Grid3

    QString DatabasePath;
    int MaterialRowCount = 0;
    // Counts on hand in pounds or kilograms, or in ounces or grams; the
    // frame sets it from the weaver's remembered choice at start.
    WeightScale OnHandScale = WeightScale::Large;
    WeightMeasure OnHandMeasure() const { return {Units, OnHandScale}; }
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
    // The finished-size plan the design was made from, when it was: the
    // sheet gives its figures and a save keeps it beside the design.
    std::shared_ptr<const PlanTexts> DesignPlan;

    // The design file last read, named on the construction page; a new
    // fabric has none.
    QString FileRead;
    // What the construction page's boxes hold, imperial as Box reads them:
    // the weaver's typing, or figures put there for the weaver to check and
    // complete (the planner's, an imported draft's, a reed width changed on
    // the weft page). The page shows it again after an undo.
    ConstructionTexts ConstructionEntry;

    AppState();
};

// Empties the design, forgets its draft and clears the weft and warp grids.
// Yield of the entries, WarpRepeats and WarpWasteFactor stay as they were.
void ResetDesign(AppState& state);

} // namespace carvolin
