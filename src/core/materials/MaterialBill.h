// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/DesignText.h"
#include "design/WarpOperations.h"

#include <QString>
#include <QStringView>

namespace carvolin {

struct AppState;
struct FabricDesign;
struct WeftYarnEntry;
struct WarpYarnEntry;

// Column headers of the material grid and of the printed sheet.
inline constexpr int MaterialGridCols = 8;

// The display boxes of the bill-of-materials page, imperial plain texts
// (the warp figures in the units on show).
struct MaterialBoxTexts {
    QString Text1;        // yards woven
    QString Text2;        // reed width
    QString Text3;        // weft shots per inch
    QString Text5;        // weft pattern repeat
    WarpToWindTexts warp; // warp to wind, total ends and sett
    QString Text4;        // warp waste
};

// What the bill's boxes show, and the printed sheet with them: the design's
// construction (blanks for a design without one), and the warp to wind,
// total ends and sett once a list has been worked out.
MaterialBoxTexts MaterialBoxesOf(const AppState& state);

// Clears the material grid and writes its bold header row.
void SetUpMaterialGrid(AppState& state);

// Fills the material grid for a woven length: the weft yarns and their
// totals, the warp yarns and their totals, the fabric totals. Sets
// MaterialRowCount and stores every warp description back in its proper-cased
// form. A length of 0 or below (or one that is not a finite number) is taken
// as 0, so every length column shows 0.000.
MaterialBoxTexts FillMaterialGrid(AppState& state, float wovenLength);

// The heading of a column of the material grid ("Total Lbs. "), padded as
// the grid shows it, in the language of the texts in use: English for the
// files other programs read while EnglishTexts lives.
QString MaterialColumnHeading(int col, UnitSystem units);

// The woven length a bill is worked for: 0 for a length of 0 or below or
// one that is not a finite number.
float BillLength(float wovenLength);

// The "Total Lbs." (or "Total kg") figure of one yarn's row for a woven
// length in yards, exactly as the row shows it in those units (without its
// padding), for whatever else must agree with the bill.
QString WeftWeightForLength(const WeftYarnEntry& e, float yards, UnitSystem units);
QString WarpWeightForLength(const WarpYarnEntry& e, float yards, UnitSystem units);
// The "Total Cost" figure of one yarn's row for a woven length in yards, as
// the row shows it: the same money whatever units are on show.
QString WeftCostForLength(const WeftYarnEntry& e, float yards);
QString WarpCostForLength(const WarpYarnEntry& e, float yards);

// The refusal, naming the "Yards Woven" box, of a woven length whose weights
// or costs would be too large for a single to hold; nothing otherwise.
Refusal WovenLengthRefused(const FabricDesign& design, QStringView yardsWovenText,
                           UnitSystem units = UnitSystem::Imperial);

// The weft, warp and material grids redrawn in the state's units and the
// weaver's currency sign, each as far as it was drawn: a header stays a
// header, a filled list is filled again for the length it was made for.
// The design does not change.
void RedrawInUnits(AppState& state);

// "Calculate New Woven Length": the woven length is the number at the start
// of the typed text, it becomes the design's warp length, and the grid is set
// up and filled for it.
MaterialBoxTexts CalculateWovenLength(AppState& state, QStringView yardsWovenText);

} // namespace carvolin
