// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"

#include "draft/Draft.h"
#include "draft/DraftDesign.h"
#include "planner/FinishedSizePlan.h"

namespace carvolin {

AppState::AppState()
{
    // the bill of materials has a fixed column; the two design grids do not
    MaterialGrid.SetFixedCols(1);
    // the construction page's boxes start with a blank in each
    ConstructionTexts& e = ConstructionEntry;
    for (QString* box : {&e.WarpRepeats, &e.WarpWaste, &e.ReedWidth, &e.PicksPerInch, &e.WarpLength,
                         &e.WeftPatternRepeat, &e.WarpPatternRepeat})
        *box = QStringLiteral(" ");
}

void ResetDesign(AppState& state)
{
    ResetDesign(state.Design);
    state.WovenDraft.reset();
    state.DraftYarnsToAdd.reset();
    state.DesignPlan.reset();
    state.WeftGrid.Clear();
    state.WarpGrid.Clear();
    state.Changes.Notify();
}

} // namespace carvolin
