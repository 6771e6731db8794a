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

    bool operator==(const ConstructionTexts&) const = default;
};

// The box "Next" stops at and what it says.
struct ConstructionRefusal {
    QString box; // objectName on the construction page
    QString message;
};

struct ConstructionResult {
    std::optional<ConstructionRefusal> refusal;
};

struct FabricDesign;

// Whether the design holds a construction: a new or emptied design has none,
// and the pages then show their construction boxes blank.
bool HasConstruction(const FabricDesign& design);

// The construction as the weft, warp and bill pages show it, each figure the
// imperial plain text of the design's own; a single blank each for a design
// without a construction.
struct ConstructionFigures {
    QString reedWidth;
    QString weftRepeat;
    QString picksPerInch;
    QString warpEnds;
    QString warpPatternRepeat;
    QString warpRepeats;
    QString warpWaste;
    QString warpLength;
};
ConstructionFigures ConstructionFiguresOf(const FabricDesign& design);

// "Next" of the construction page: refuses at the first empty box, or at a
// weft pattern repeat or warp length of 0, a number of repeats that does
// not fit 16 bits or a value too large for a single, changing nothing. Otherwise stores the construction,
// takes the weft out of use (count and weft totals 0), clears the weft grid
// and tells the design's change. The warp side is not touched.
ConstructionResult StoreConstruction(DesignWorkspace& state, const ConstructionTexts& texts);

enum class UnitSystem;

// A construction far outside any hand loom is more likely a slip of the
// keyboard than a cloth: more than 200 ends or picks per inch, a reed wider
// than 200 inches or a warp longer than 1,000 yards. The question for the
// first such figure ("4,012 Ends Per Inch: Is That Right?", in Metric "1,580
// Ends Per Centimetre: Is That Right?") and the box that holds it; nothing
// for a construction a loom could weave.
std::optional<ConstructionRefusal> ImplausibleConstruction(const FabricDesign& design, UnitSystem units);

} // namespace carvolin
