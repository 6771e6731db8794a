// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace carvolin {

struct DesignWorkspace;

// The texts the weaver typed for the construction, each as its box on the
// construction page holds it (the box's object name after it).
struct ConstructionTexts {
    QString WarpRepeats;       // Text1: number of repeats of the warp pattern
    QString WarpWaste;         // Text2: warp waste, inches
    QString ReedWidth;         // Text3: reed width, inches
    QString PicksPerInch;      // Text4: picks per inch
    QString WarpLength;        // Text5: length of warp, yards
    QString WeftPatternRepeat; // Text6: weft pattern repeat
    QString WarpPatternRepeat; // Text8: warp pattern repeat
};

// The box "Next" stops at and what it says.
struct ConstructionRefusal {
    QString box; // objectName on the construction page
    QString message;
};

// The plain texts "Next" copies into the other pages' display boxes.
struct ConstructionCopies {
    QString weftReedWidth;     // Filling Text2
    QString weftRepeat;        // Filling Text3
    QString weftPicksPerInch;  // Filling Text4
    QString warpEnds;          // Warp Text2
    QString warpPatternRepeat; // Warp Text3
    QString warpRepeats;       // Warp Text4
    QString warpWaste;         // MaterialBill Text4
    QString yardsWoven;        // MaterialBill Text1
};

struct ConstructionResult {
    std::optional<ConstructionRefusal> refusal;
    ConstructionCopies copies;
};

// "Next" of the construction page: refuses at the first empty box, or at a
// weft pattern repeat or warp length of 0, a number of repeats that does
// not fit 16 bits or a value too large for a single, changing nothing. Otherwise stores the construction,
// takes the weft out of use (count and weft totals 0), clears the weft grid
// and returns the texts for the other pages. The warp side is not touched.
ConstructionResult StoreConstruction(DesignWorkspace& state, const ConstructionTexts& texts);

struct FabricDesign;
enum class UnitSystem;

// A construction far outside any hand loom is more likely a slip of the
// keyboard than a cloth: more than 200 ends or picks per inch, a reed wider
// than 200 inches or a warp longer than 1,000 yards. The question for the
// first such figure ("4,012 Ends Per Inch: Is That Right?", in Metric "1,580
// Ends Per Centimetre: Is That Right?") and the box that holds it; nothing
// for a construction a loom could weave.
std::optional<ConstructionRefusal> ImplausibleConstruction(const FabricDesign& design, UnitSystem units);

} // namespace carvolin
