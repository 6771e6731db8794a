// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/NumberText.h"
#include "session/AppState.h"

#include <QString>

namespace carvolin::test {

// Designs built straight into the record, with the running totals kept as
// the weft and warp pages keep them.
inline void AddWeft(FabricDesign& d, const QString& description, const QString& color, int32_t yield,
                    int16_t shots, float weight, float cost)
{
    ++d.WeftYarnCount;
    WeftYarnEntry& e = d.Weft(d.WeftYarnCount);
    e.Description = description;
    e.Color = color;
    e.Yield = yield;
    e.Shots = shots;
    e.Weight = weight;
    e.Cost = cost;
    d.WeftShotsTotal = Single(d.WeftShotsTotal + shots);
    d.WeftWeightTotal = Single(static_cast<double>(d.WeftWeightTotal) + weight);
    d.WeftCostTotal = Single(static_cast<double>(d.WeftCostTotal) + cost);
}

inline void AddWarp(FabricDesign& d, const QString& description, const QString& color, int32_t yield,
                    int16_t shots, float weight, float cost, int16_t repeatEnds = 0)
{
    ++d.WarpYarnCount;
    WarpYarnEntry& e = d.Warp(d.WarpYarnCount);
    e.Description = description;
    e.Color = color;
    e.Yield = yield;
    e.Shots = shots;
    e.Weight = weight;
    e.Cost = cost;
    e.RepeatEnds = repeatEnds;
    d.RepeatEndsUsed = static_cast<int16_t>(d.RepeatEndsUsed + repeatEnds);
    d.WarpEndsTotal = Single(d.WarpEndsTotal + shots);
    d.WarpWeightTotal = Single(static_cast<double>(d.WarpWeightTotal) + weight);
    d.WarpCostTotal = Single(static_cast<double>(d.WarpCostTotal) + cost);
}

inline void SetConstruction(FabricDesign& d)
{
    d.ReedWidth = 20;
    d.WarpPatternRepeat = 24;
    d.WarpRepeats = 10;
    d.WarpEnds = 240;
    d.WarpWaste = 27;
    d.PicksPerInch = 16;
    d.WeftPatternRepeat = 20;
    d.WarpLength = 8;
}

// Two weft yarns and three warp yarns: a grid of 18 rows.
inline void TwoWeftThreeWarp(FabricDesign& d)
{
    SetConstruction(d);
    AddWeft(d, QStringLiteral("Cotton 8/2"), QStringLiteral("natural white"), 3360, 12, 0.12349f, 0.5f);
    AddWeft(d, QStringLiteral("wool SINGLES"), QStringLiteral("RED"), 1600, 8, 0.2f, 0.9876f);
    AddWarp(d, QStringLiteral("TENCEL  fine 8/2"), QStringLiteral("teal"), 3360, 120, 0.0714f, 0.25f, 12);
    AddWarp(d, QStringLiteral("wet spun linen"), QStringLiteral("flax"), 2400, 120, 0.1f, 0.4f, 12);
    AddWarp(d, QStringLiteral("silk noil"), QStringLiteral("gold"), 5000, 4, 0.002f, 0.03f);
}

} // namespace carvolin::test
