// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace carvolin {

struct FabricDesign;
struct PlanTexts;

// A figure the weaver may or may not have: nothing when it was not taken.
using Measure = std::optional<double>;

// What the cloth was planned to be. Lengths and widths in inches, setts per
// inch, losses in percent: the record keeps imperial whatever the pages
// show, like the design. From the planner when the design came from it,
// otherwise only what the construction says (the reed width, the length to
// weave and the picks), with no percentages.
struct ProjectPlan {
    bool FromPlanner = false;
    Measure Pieces;
    Measure FinishedLength; // one piece
    Measure FinishedWidth;
    Measure HemAllowance;
    Measure Sampling;
    Measure LoomWaste;
    Measure Sett;
    Measure Picks;
    Measure TakeUp;
    Measure LengthShrinkage;
    Measure DrawIn;
    Measure WidthShrinkage;
    Measure WidthInReed;
    Measure LengthToWeave;

    bool operator==(const ProjectPlan&) const = default;
};

// What the weaver measured at each stage, in inches and per inch.
struct ProjectMeasurements {
    Measure WidthInReed;
    Measure PicksPerInch;
    Measure WovenLength;   // on the loom, under tension
    Measure OffLoomWidth;  // relaxed off the loom
    Measure OffLoomLength; // relaxed off the loom
    Measure FinishedWidth; // after wet finishing
    Measure FinishedLength;

    bool operator==(const ProjectMeasurements&) const = default;
};

enum class YarnRole { Warp, Weft };

// One yarn of the cloth: what the bill asked, what the weaver set aside for
// it (the bill's figure unless they say otherwise) and what was left.
// Weights in pounds.
struct ProjectYarn {
    YarnRole Role = YarnRole::Warp;
    int64_t YarnId = 0;
    QString Description;
    QString Color;
    QString Fibre;   // the yarn bank's fibre contents when the record was made
    int Threads = 0; // ends in the warp or shots in a weft repeat
    Measure AskedPounds;
    Measure SetAsidePounds;
    Measure LeftPounds;

    // What went into the cloth: set aside (or asked) less what was left.
    Measure UsedPounds() const;

    bool operator==(const ProjectYarn&) const = default;
};

// One cloth from plan to finish. Id 0 until it is stored; Version counts the
// stored edits, so an edit made by someone else in the meantime is caught.
struct ProjectRecord {
    int64_t Id = 0;
    int Version = 0;
    QString DesignKey; // the identifier kept in the small file beside the design
    QString DesignPath;
    QString Name;
    QString Weave; // "Plain Weave", "2/2 Twill", or a draft's name for its structure
    QDate Planned;
    QDate Warped;
    QDate OffLoom;
    QDate Finished;
    ProjectPlan Plan;
    ProjectMeasurements Measured;
    std::vector<ProjectYarn> Yarns;
    QString Notes;

    bool operator==(const ProjectRecord&) const = default;
};

// How far the cloth has come, from its dates: "Planned", "Warped", "Off The
// Loom", "Finished".
QString ProjectStage(const ProjectRecord& record);

// The warp yarn with the most ends; nothing without warp yarns.
const ProjectYarn* MainWarpYarn(const ProjectRecord& record);

// What really happened, in percent, each by the planner's divisive rule:
// a loss is the part of the earlier figure that the later one lacks,
// 1 - later / earlier, so the planner's division by (1 - loss) gives the
// earlier figure back. Draw-in from the width in the reed (the planned one
// when it was not measured) to the width off the loom; take-up from the
// length woven under tension to the length off the loom; shrinkage from off
// the loom to after wet finishing.
struct RealFigures {
    Measure DrawIn;
    Measure TakeUp;
    Measure LengthShrinkage;
    Measure WidthShrinkage;
};
RealFigures ComputeRealFigures(const ProjectRecord& record);

// One line of what was planned beside what happened.
struct FigureComparison {
    QString caption; // "Take-Up In Length"
    Measure planned; // percent
    Measure real;
    Measure Difference() const;
};
std::vector<FigureComparison> CompareWithPlan(const ProjectRecord& record);

// A percentage as the record shows it: one decimal, "11.5 %"; a difference
// with its sign, "+1.2 %". Empty for nothing.
QString PercentText(const Measure& percent);
QString DifferenceText(const Measure& percent);

// The measurement boxes as the weaver types them, in the units the pages
// show (centimetres and per centimetre in metric). Blank is not measured.
struct MeasurementTexts {
    QString WidthInReed;
    QString PicksPerInch;
    QString WovenLength;
    QString OffLoomWidth;
    QString OffLoomLength;
    QString FinishedWidth;
    QString FinishedLength;
};

// The measurement boxes in the order a weaver fills them: each one's name
// (the member of MeasurementTexts) and its caption with its unit
// ("Width In The Reed - Inches", "Picks Per Centimetre Measured").
struct MeasurementBoxShown {
    QString name;
    QString caption;
    QString MeasurementTexts::*text;
};
std::vector<MeasurementBoxShown> MeasurementBoxesShown(UnitSystem units);

// The box a refusal stops at and what it says.
struct MeasurementRefusal {
    QString box; // the member's name, as the record window names its box
    QString message;
};

// Reads the boxes into inches and per inch. Refuses a box that is not a
// number, a figure of 0 or less, and a cloth that cannot be: wider off the
// loom or after finishing than in the reed, longer off the loom or after
// finishing than it was woven. The reed width of the plan stands in for
// one not measured.
struct MeasurementReading {
    std::optional<MeasurementRefusal> refusal;
    ProjectMeasurements measured;
};
MeasurementReading ReadMeasurements(const MeasurementTexts& texts, UnitSystem units,
                                    const Measure& plannedReedWidth = std::nullopt);

// The boxes for stored measurements, in the units shown.
MeasurementTexts ShowMeasurements(const ProjectMeasurements& measured, UnitSystem units);

// A length or width in inches as the record shows it: inches or
// centimetres, three decimals at most, enough for an eighth of an inch ("28.5", "8.875").
QString RecordLength(const Measure& inches, UnitSystem units);
// A sett or picks per inch, per inch or per centimetre.
QString RecordPerLength(const Measure& perInch, UnitSystem units);
// A weight in pounds, pounds or kilograms to the thousandth.
QString RecordWeight(const Measure& pounds, UnitSystem units);
// "in" / "cm", "per in" / "per cm".
QString RecordLengthSymbol(UnitSystem units);

// A yarn's weights as typed, in pounds or kilograms: blank is not known;
// refused when not a number, below 0, or more left than was set aside.
struct YarnWeightTexts {
    QString SetAside;
    QString Left;
};
std::optional<QString> ReadYarnWeights(const YarnWeightTexts& texts, UnitSystem units, ProjectYarn* yarn);

// The plan from the planner's boxes (converted to inches when typed in
// centimetres); nothing when the planner would refuse them.
std::optional<ProjectPlan> PlanFromPlanner(const PlanTexts& texts);
// The plan the construction holds: its reed width, length to weave and picks.
ProjectPlan PlanFromConstruction(const FabricDesign& design);
// True when the design's construction is what the plan put there, so the
// plan's own figures describe this design.
bool DesignCameFromPlan(const FabricDesign& design, const PlanTexts& texts);

} // namespace carvolin
