// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "common/FixedText.h"

#include <array>
#include <cstdint>

namespace carvolin {

// Weft and warp tables hold entries 1 to 30.
inline constexpr int MaxYarns = 30;

// One yarn of the weft.
struct WeftYarnEntry {
    int16_t YarnId = 0;
    Text30 Description;
    Text30 Color;
    int32_t Yield = 0;     // yards per pound
    Currency CostPerPound; // dollars per pound when the entry was added
    int16_t Shots = 0;     // weft shots of this yarn in one weft repeat
    float Weight = 0;      // pounds per yard of fabric
    float Cost = 0;        // dollars per yard of fabric

    bool operator==(const WeftYarnEntry&) const = default;
};

// One yarn of the warp.
struct WarpYarnEntry {
    int16_t YarnId = 0;
    Text30 Description;
    Text30 Color;
    int32_t Yield = 0;
    Currency CostPerPound;
    int16_t Shots = 0;      // ends of this yarn in the whole warp
    float Weight = 0;       // pounds per yard of warp, waste included
    float Cost = 0;         // dollars per yard of warp
    int16_t RepeatEnds = 0; // ends within one pattern repeat; 0 for extra ends

    bool operator==(const WarpYarnEntry&) const = default;
};

// The one fabric design the program works on.
struct FabricDesign {
    // construction
    float ReedWidth = 0;         // inches
    float WarpPatternRepeat = 0; // ends
    int16_t WarpRepeats = 0;
    float WarpEnds = 0;  // WarpRepeats x WarpPatternRepeat
    float WarpWaste = 0; // inches
    float PicksPerInch = 0;
    float WeftPatternRepeat = 0; // shots
    float WarpLength = 0;        // yards

    // tables, numbered 1 to 30: use Weft(i) and Warp(i)
    std::array<WeftYarnEntry, MaxYarns> WeftYarns{};
    std::array<WarpYarnEntry, MaxYarns> WarpYarns{};
    int16_t WeftYarnCount = 0;
    int16_t WarpYarnCount = 0;
    int16_t RepeatEndsUsed = 0;

    // running totals: kept by adding, subtracting and scaling, never summed afresh
    float WeftShotsTotal = 0;
    float WeftWeightTotal = 0;
    float WeftCostTotal = 0;
    float WarpEndsTotal = 0;
    float WarpWeightTotal = 0;
    float WarpCostTotal = 0;

    float WarpWasteFactor = 0;

    WeftYarnEntry& Weft(int i) { return WeftYarns.at(static_cast<size_t>(i - 1)); }
    const WeftYarnEntry& Weft(int i) const { return WeftYarns.at(static_cast<size_t>(i - 1)); }
    WarpYarnEntry& Warp(int i) { return WarpYarns.at(static_cast<size_t>(i - 1)); }
    const WarpYarnEntry& Warp(int i) const { return WarpYarns.at(static_cast<size_t>(i - 1)); }

    bool operator==(const FabricDesign&) const = default;
};

} // namespace carvolin
