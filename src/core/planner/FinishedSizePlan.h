// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Planning a warp from the finished piece: the weaver gives the size a piece
// should have off the loom, washed and hemmed, and the losses on the way; the
// plan gives the length to wind, the width in the reed and the ends.
//
// Losses are divided out, never added: a piece that shrinks 10 % must be
// woven at 28 / 0.9 = 31.1", because 28 + 10 % = 30.8" shrinks back to 27.7".
namespace carvolin {

enum class PlanUnits {
    Inches,      // sizes in inches, loom lengths in yards, sett per inch
    Centimetres, // sizes in centimetres, loom lengths in metres, sett per centimetre
};

// The planner's boxes as typed. Blank allowances and percentages count as 0;
// the picks box may stay blank; the pattern repeat box is optional.
struct PlanTexts {
    QString Pieces;
    QString FinishedLength;
    QString FinishedWidth;
    QString HemAllowance; // per piece, both ends together
    QString Sampling;     // extra length woven once
    QString LoomWaste;    // warp that cannot be woven
    QString EndsPerUnit;  // sett
    QString PicksPerUnit;
    QString TakeUp;          // percent of the woven length lost to interlacing
    QString LengthShrinkage; // percent lost in finishing
    QString DrawIn;          // percent of the reed width lost to draw-in
    QString WidthShrinkage;  // percent lost in finishing
    QString PatternRepeat;   // ends in one warp pattern repeat
    PlanUnits Units = PlanUnits::Inches;

    bool operator==(const PlanTexts&) const = default;
};

// The box the plan stops at (its objectName on the planner page) and what it says.
struct PlanRefusal {
    QString box;
    QString message;
};

// Figures in the units of the plan (inches or centimetres).
struct PlanFigures {
    double WovenLength = 0;   // one piece on the loom
    double LengthToWeave = 0; // pieces x woven length + sampling
    double LoomWaste = 0;
    double WarpLength = 0; // length to weave + loom waste
    double WidthInReed = 0;
    int32_t WarpEnds = 0;        // width in the reed x sett, rounded up to a whole end
    std::optional<double> Picks; // picks per unit when given

    // What the common shortcut of adding the percentages would give, so a
    // weaver checking against a book sees where the difference comes from.
    double AdditiveWovenLength = 0;
    double AdditiveWarpLength = 0;
    double AdditiveWidthInReed = 0;
    int32_t AdditiveWarpEnds = 0;

    // The warp pattern repeat proposed for the construction page and how
    // many of them; their product is the ends the design will have.
    int32_t PatternRepeat = 0;
    int32_t Repeats = 0;
    int32_t EndsFromRepeats() const { return PatternRepeat * Repeats; }

    double Sett = 0; // ends per unit, as typed
    // The width in the reed the construction page is given: the ends the
    // repeats make at the sett, so the design's sett is the plan's.
    double ReedWidthForEnds() const { return Sett > 0 ? EndsFromRepeats() / Sett : WidthInReed; }
};

struct PlanResult {
    std::optional<PlanRefusal> refusal;
    PlanFigures figures;
};

// Reads the boxes and works out the plan; refuses at the first box that is
// not a number, a negative size, a percentage of 100 or more, or a count
// that is not whole.
PlanResult ComputePlan(const PlanTexts& texts);

// The construction page's boxes from a plan, in its own units: yards of warp
// to weave (the program adds the waste itself), inches of waste and reed
// width, picks per inch, the warp pattern repeat and repeats.
struct PlanConstruction {
    QString WarpPatternRepeat; // Text8
    QString Repeats;           // Text1
    QString WarpWasteInches;   // Text2
    QString WarpLengthYards;   // Text5
    QString ReedWidthInches;   // Text3
    QString PicksPerInch;      // Text4, blank when the plan has none
};
// The texts are in the units the construction page shows: inches, yards
// and per inch, or in Metric centimetres, metres and per centimetre, each
// rounded in its own units, so a metric page shows the plan's own figures.
PlanConstruction ConstructionFromPlan(const PlanFigures& figures, PlanUnits units,
                                      UnitSystem shown = UnitSystem::Imperial);

// The boxes converted when the weaver switches units: lengths by 2.54 cm to
// the inch, setts the other way; counts and percentages stay. A box that is
// not a number is left as typed.
PlanTexts ConvertPlanTexts(const PlanTexts& texts, PlanUnits to);

// The plan's figures as the page shows them, one line each, with the
// additive figure beside each.
QString DescribePlan(const PlanFigures& figures, PlanUnits units);

// A short text of a length or count: at most the given decimals, trailing
// zeros dropped ("31.11", "4", "0.5").
QString PlanNumber(double value, int decimals);

// The last plan is kept between runs in the program's settings.
void SavePlan(const PlanTexts& texts);
PlanTexts LoadPlan();

// A design made from a plan keeps the plan beside its fabric file, whose
// fields stay as they are: a file of its own, the same name ending in
// .plan, of "Key=Value" lines under a heading that says whose it is.
QString DesignPlanPath(const QString& designPath);
QByteArray WritePlanFile(const PlanTexts& texts);
// Nothing when the bytes are not such a file.
std::optional<PlanTexts> ReadPlanFile(const QByteArray& bytes);

// The plan as the specification sheet gives it: what the weaver asked
// for (pieces, finished size, allowances, take-up, shrinkage, draw-in) and
// what the plan worked out; empty when the plan no longer works out.
QStringList PlanSheetLines(const PlanTexts& texts);

} // namespace carvolin
