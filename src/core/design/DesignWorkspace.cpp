// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignWorkspace.h"

namespace carvolin {

void ResetDesign(FabricDesign& d)
{
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        WeftYarnEntry& e = d.Weft(i);
        e.Color.Clear();
        e.Description.Clear();
        e.Cost = 0;
        e.Weight = 0;
        e.CostPerPound = Currency();
        e.Shots = 0;
        e.YarnId = 0;
    }
    d.WeftYarnCount = 0;
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        WarpYarnEntry& e = d.Warp(i);
        e.Color.Clear();
        e.Description.Clear();
        e.CostPerPound = Currency();
        e.Shots = 0;
        e.Cost = 0;
        e.Weight = 0;
        e.YarnId = 0;
        e.RepeatEnds = 0;
    }
    d.WarpYarnCount = 0;
    d.WarpWeightTotal = 0;
    d.WarpCostTotal = 0;
    d.ReedWidth = 0;
    d.WarpEnds = 0;
    d.WarpWaste = 0;
    d.PicksPerInch = 0;
    d.WeftPatternRepeat = 0;
    d.WarpLength = 0;
    d.WeftShotsTotal = 0;
    d.WeftWeightTotal = 0;
    d.WeftCostTotal = 0;
    d.WarpPatternRepeat = 0;
    d.WarpEndsTotal = 0;
    d.RepeatEndsUsed = 0;
}

} // namespace carvolin
