// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectRecord.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "design/FabricDesign.h"
#include "planner/FinishedSizePlan.h"

#include <QCoreApplication>

#include <cmath>

namespace carvolin {

namespace {

// the part of the earlier figure the later one lacks, in percent
Measure Loss(const Measure& earlier, const Measure& later)
{
    // An earlier figure of 0 or less has no ratio to take, and a missing figure gives nothing
    // rather than a loss of 0.
    if (!earlier || !later || *earlier <= 0)
        return std::nullopt;
    // 40 in the reed and 36 off the loom give (1 - 36 / 40) * 100 = 10. A later figure larger than
    // the earlier one gives a negative loss.
    return (1 - *later / *earlier) * 100;
}

// Shown units in one inch. Lengths in inches are multiplied by it for display and typed lengths
// divided by it; figures per length go the other way round.
double LengthFactor(UnitSystem units)
{
    return units == UnitSystem::Metric ? CentimetresPerInch : 1;
}

// One row for each measurement. The member pointers tie the typed text to the stored value, so
// reading, showing and listing the boxes all run over the same table and cannot disagree about
// which text belongs to which figure.
struct MeasurementBox {
    const char16_t* name;
    // what messages call the box, in inches and in centimetres
    const char* caption[2];
    // the caption beside the box, which names the unit its figure is in
    const char* shown[2];
    QString MeasurementTexts::*text;
    Measure ProjectMeasurements::*value;
    // True for a count per inch or centimetre, which converts by the inverse of the length factor.
    bool perLength;
};

// The order matters twice: it is the order in which the boxes are listed, and ReadMeasurements
// picks rows by position for its cross checks (0 reed width, 2 woven length, 3 and 4 off the loom,
// 5 and 6 finished). Moving or inserting a row means changing those numbers too.
const MeasurementBox MeasurementBoxes[] = {
    {u"WidthInReed",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width In The Reed"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width In The Reed")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width In The Reed - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width In The Reed - Centimetres")},
     &MeasurementTexts::WidthInReed,
     &ProjectMeasurements::WidthInReed,
     false},
    {u"PicksPerInch",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Picks Per Inch Measured"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Picks Per Centimetre Measured")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Picks Per Inch Measured"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Picks Per Centimetre Measured")},
     &MeasurementTexts::PicksPerInch,
     &ProjectMeasurements::PicksPerInch,
     true},
    {u"WovenLength",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length Woven Under Tension"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length Woven Under Tension")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length Woven Under Tension - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length Woven Under Tension - Centimetres")},
     &MeasurementTexts::WovenLength,
     &ProjectMeasurements::WovenLength,
     false},
    {u"OffLoomWidth",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width Off The Loom"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width Off The Loom")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width Off The Loom - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width Off The Loom - Centimetres")},
     &MeasurementTexts::OffLoomWidth,
     &ProjectMeasurements::OffLoomWidth,
     false},
    {u"OffLoomLength",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length Off The Loom"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length Off The Loom")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length Off The Loom - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length Off The Loom - Centimetres")},
     &MeasurementTexts::OffLoomLength,
     &ProjectMeasurements::OffLoomLength,
     false},
    {u"FinishedWidth",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width After Wet Finishing"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width After Wet Finishing")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Width After Wet Finishing - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Width After Wet Finishing - Centimetres")},
     &MeasurementTexts::FinishedWidth,
     &ProjectMeasurements::FinishedWidth,
     false},
    {u"FinishedLength",
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length After Wet Finishing"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length After Wet Finishing")},
     {QT_TRANSLATE_NOOP("ProjectRecord", "Length After Wet Finishing - Inches"),
      QT_TRANSLATE_NOOP("ProjectRecord", "Length After Wet Finishing - Centimetres")},
     &MeasurementTexts::FinishedLength,
     &ProjectMeasurements::FinishedLength,
     false},
};

// The table holds strings only marked for translation, so the lookup happens here on each call,
// under the same "ProjectRecord" context they were marked with.
QString BoxCaption(const MeasurementBox& box, UnitSystem units)
{
    return QCoreApplication::translate("ProjectRecord", box.caption[units == UnitSystem::Metric ? 1 : 0]);
}

QString ShownCaption(const MeasurementBox& box, UnitSystem units)
{
    return QCoreApplication::translate("ProjectRecord", box.shown[units == UnitSystem::Metric ? 1 : 0]);
}

} // namespace

Measure ProjectYarn::UsedPounds() const
{
    // The test is whether a figure is present, not whether it is above 0, so a set-aside weight of
    // 0 still wins over the asked one. With 1.5 asked, 2 set aside and 0.5 left, 1.5 was used.
    const Measure had = SetAsidePounds ? SetAsidePounds : AskedPounds;
    if (!had || !LeftPounds)
        return std::nullopt;
    return *had - *LeftPounds;
}

QString ProjectStage(const ProjectRecord& r)
{
    // The latest stage is tested first, so a record with a finishing date counts as finished even
    // when its earlier dates are blank.
    if (r.Finished.isValid())
        return QCoreApplication::translate("ProjectRecord", "Finished");
    if (r.OffLoom.isValid())
        return QCoreApplication::translate("ProjectRecord", "Off The Loom");
    if (r.Warped.isValid())
        return QCoreApplication::translate("ProjectRecord", "Warped");
    return QCoreApplication::translate("ProjectRecord", "Planned");
}

// The pointer leads into record.Yarns, so it lasts only as long as that vector is neither changed
// nor destroyed. On equal thread counts the strict comparison keeps the yarn listed first.
const ProjectYarn* MainWarpYarn(const ProjectRecord& record)
{
    const ProjectYarn* main = nullptr;
    for (const ProjectYarn& y : record.Yarns)
        if (y.Role == YarnRole::Warp && (!main || y.Threads > main->Threads))
            main = &y;
    return main;
}

// Each loss is taken from the stage before it, not from the start: 40 in the reed, 36 off the loom
// and 33.3 finished give a draw-in of 10 and a width shrinkage of 7.5. Any figure whose
// measurements are missing stays empty.
RealFigures ComputeRealFigures(const ProjectRecord& r)
{
    const ProjectMeasurements& m = r.Measured;
    RealFigures f;
    f.DrawIn = Loss(m.WidthInReed ? m.WidthInReed : r.Plan.WidthInReed, m.OffLoomWidth);
    f.TakeUp = Loss(m.WovenLength, m.OffLoomLength);
    f.LengthShrinkage = Loss(m.OffLoomLength, m.FinishedLength);
    f.WidthShrinkage = Loss(m.OffLoomWidth, m.FinishedWidth);
    return f;
}

// In percentage points, real less planned: 10 planned and 11.5 real give 1.5, so a positive result
// means the cloth lost more than planned.
Measure FigureComparison::Difference() const
{
    if (!planned || !real)
        return std::nullopt;
    return *real - *planned;
}

// The same four lines come back whatever was measured; a missing figure leaves its side empty
// instead of dropping the line.
std::vector<FigureComparison> CompareWithPlan(const ProjectRecord& record)
{
    const RealFigures real = ComputeRealFigures(record);
    const ProjectPlan& p = record.Plan;
    return {
        {QCoreApplication::translate("ProjectRecord", "Take-Up In Length"), p.TakeUp, real.TakeUp},
        {QCoreApplication::translate("ProjectRecord", "Shrinkage In Length"), p.LengthShrinkage,
         real.LengthShrinkage},
        {QCoreApplication::translate("ProjectRecord", "Draw-In In Width"), p.DrawIn, real.DrawIn},
        {QCoreApplication::translate("ProjectRecord", "Shrinkage In Width"), p.WidthShrinkage,
         real.WidthShrinkage},
    };
}

QString PercentText(const Measure& percent)
{
    return percent ? PlanNumber(*percent, 1) + QStringLiteral(" %") : QString();
}

QString DifferenceText(const Measure& percent)
{
    if (!percent)
        return QString();
    const QString text = PlanNumber(*percent, 1);
    // The sign is decided on the rounded text, not on the value, so a small gain that is written
    // as "0" gets no plus in front of it.
    return (text.startsWith(u'-') || text == u"0" ? text : u'+' + text) + QStringLiteral(" %");
}

QString RecordLength(const Measure& inches, UnitSystem units)
{
    // 10 inches become 25.4 in metric.
    return inches ? PlanNumber(*inches * LengthFactor(units), 3) : QString();
}

QString RecordPerLength(const Measure& perInch, UnitSystem units)
{
    // Divided where a length is multiplied: 10 picks per inch are about 3.94 per centimetre.
    return perInch ? PlanNumber(*perInch / LengthFactor(units), 2) : QString();
}

QString RecordWeight(const Measure& pounds, UnitSystem units)
{
    return pounds ? PlanNumber(ShownWeight(*pounds, units), 3) : QString();
}

QString RecordLengthSymbol(UnitSystem units)
{
    return units == UnitSystem::Metric ? QStringLiteral("cm") : QStringLiteral("in");
}

// Works in two passes: each box on its own, then the boxes against each other. The first problem
// found fills the refusal and ends the checks. The measurements may already be partly or wholly
// filled by then, so a caller must look at the refusal before using them.
MeasurementReading ReadMeasurements(const MeasurementTexts& texts, UnitSystem units,
                                    const Measure& plannedReedWidth)
{
    MeasurementReading reading;
    const double factor = LengthFactor(units);
    // Sets the refusal on the captured reading and also returns a copy of it. The first pass
    // returns that copy, while the cross checks ignore it and rely on the captured reading having
    // changed.
    auto refuse = [&](const MeasurementBox& box, const QString& message) {
        reading.refusal = MeasurementRefusal{QString::fromUtf16(box.name), message};
        return reading;
    };
    for (const MeasurementBox& box : MeasurementBoxes) {
        const QString text = (texts.*box.text).trimmed();
        // A blank box leaves its measurement empty, which is how "not measured" is stored.
        if (text.isEmpty())
            continue;
        const QString caption = BoxCaption(box, units);
        const std::optional<double> value = StrictNumber(text);
        // The finite test is needed because NaN fails every comparison and would slip past the
        // limits below. The limit of 1e6 applies to the figure as typed, before conversion.
        if (!value || !std::isfinite(*value) || std::abs(*value) > 1e6)
            return refuse(box, QCoreApplication::translate("ProjectRecord",
                                                           "The %1 Must Be A Number - \"%2\" Was Not Stored")
                                   .arg(caption, text));
        if (*value < 0)
            return refuse(box,
                          QCoreApplication::translate(
                              "ProjectRecord", "The %1 Cannot Be Negative - Please Measure It Again; \"%2\" "
                                               "Was Not Stored")
                              .arg(caption, text));
        // Zero is kept apart from blank because Loss cannot divide by it.
        if (*value == 0)
            return refuse(box,
                          QCoreApplication::translate(
                              "ProjectRecord", "The %1 Must Be Greater Than 0 - Leave The Box Blank When It "
                                               "Was Not Measured")
                              .arg(caption));
        // In metric, 100 cm are stored as about 39.37 inches, and 4 picks per centimetre as 10.16
        // per inch.
        reading.measured.*box.value = box.perLength ? *value * factor : *value / factor;
    }
    // a cloth only loses width and length on its way from the loom
    const ProjectMeasurements& m = reading.measured;
    // The planned width stands in for the comparisons only; it is not put into the measurements
    // returned.
    const Measure reed = m.WidthInReed ? m.WidthInReed : plannedReedWidth;
    const QString unit = RecordLengthSymbol(units);
    auto larger = [&](const Measure& later, const Measure& earlier, int laterBox, int earlierBox,
                      const QString& why) -> bool {
        // A missing figure on either side passes. The small margin keeps rounding in the unit
        // conversion from refusing two equal figures.
        if (!later || !earlier || *later <= *earlier + 1e-9)
            return false;
        const MeasurementBox& box = MeasurementBoxes[laterBox];
        refuse(box,
               QCoreApplication::translate(
                   "ProjectRecord", "The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; "
                                    "Nothing Was Stored.")
                   .arg(BoxCaption(box, units), LocalFigureText(RecordLength(later, units)), unit,
                        earlierBox < 0
                            ? QCoreApplication::translate("ProjectRecord", "Planned Width In The Reed")
                            : BoxCaption(MeasurementBoxes[earlierBox], units),
                        LocalFigureText(RecordLength(earlier, units)), why));
        return true;
    };
    const QString wider =
        QCoreApplication::translate("ProjectRecord", "A Cloth Cannot Come Out Wider Than It Was Sleyed.");
    const QString longer =
        QCoreApplication::translate("ProjectRecord", "A Cloth Cannot Come Out Longer Than It Was Woven.");
    // -1 makes the message name the planned width, since no box holds it. Finished sizes are
    // checked against the reed and the woven length, not against the sizes off the loom: 36.5
    // finished after 36 off the loom is accepted with a reed width of 40.
    const int reedBox = m.WidthInReed ? 0 : -1;
    // the first that cannot be right is the one told
    (void)(larger(m.OffLoomWidth, reed, 3, reedBox, wider) ||
           larger(m.FinishedWidth, reed, 5, reedBox, wider) ||
           larger(m.OffLoomLength, m.WovenLength, 4, 2, longer) ||
           larger(m.FinishedLength, m.WovenLength, 6, 2, longer));
    // Reached with or without a refusal, since a failed cross check has only marked the reading.
    return reading;
}

// The text member pointer goes along with each caption, so a caller can reach the matching field
// of MeasurementTexts without a list of its own.
std::vector<MeasurementBoxShown> MeasurementBoxesShown(UnitSystem units)
{
    std::vector<MeasurementBoxShown> shown;
    for (const MeasurementBox& box : MeasurementBoxes)
        shown.push_back({QString::fromUtf16(box.name), ShownCaption(box, units), box.text});
    return shown;
}

// The reverse of ReadMeasurements. A missing measurement becomes empty text, which reads back as
// not measured; others are rounded for display, so reading the texts again can differ slightly
// from the stored figures.
MeasurementTexts ShowMeasurements(const ProjectMeasurements& measured, UnitSystem units)
{
    MeasurementTexts texts;
    for (const MeasurementBox& box : MeasurementBoxes)
        texts.*box.text = box.perLength ? RecordPerLength(measured.*box.value, units)
                                        : RecordLength(measured.*box.value, units);
    return texts;
}

// Returns the refusal sentence, so nothing means success. The yarn must not be null; its weights
// are assigned only after both boxes pass, so a refusal leaves it unchanged.
std::optional<QString> ReadYarnWeights(const YarnWeightTexts& texts, UnitSystem units, ProjectYarn* yarn)
{
    // Index 0 is what was set aside and 1 what was left, here and in the two arrays below.
    Measure read[2];
    const QString* boxes[] = {&texts.SetAside, &texts.Left};
    // the whole sentence for each box: the box's caption is not a word to glue into another
    const char* const refusals[] = {
        QT_TRANSLATE_NOOP(
            "ProjectRecord",
            "The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - \"%3\" Was Not Stored"),
        QT_TRANSLATE_NOOP("ProjectRecord",
                          "The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - \"%3\" Was Not Stored"),
    };
    for (int i = 0; i < 2; ++i) {
        const QString text = boxes[i]->trimmed();
        if (text.isEmpty())
            continue;
        const std::optional<double> value = StrictNumber(text);
        // Zero is accepted here, unlike in the measurements, because a yarn can be used up with
        // nothing left.
        if (!value || !std::isfinite(*value) || *value < 0 || *value > 100000)
            return QCoreApplication::translate("ProjectRecord", refusals[i])
                .arg(yarn->Description.trimmed(), WeightWord(units), text);
        read[i] = PoundsFromShown(*value, units);
    }
    // The asked weight stands in for a blank set-aside box in this check but is not stored as set
    // aside. When neither is known, the weight left is taken without a comparison.
    const Measure had = read[0] ? read[0] : yarn->AskedPounds;
    if (had && read[1] && *read[1] > *had + 1e-9)
        return QCoreApplication::translate(
                   "ProjectRecord", "More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - "
                                    "Please Check Both; Nothing Was Stored")
            .arg(yarn->Description.trimmed(), LocalFigureText(RecordWeight(read[1], units)),
                 LocalFigureText(RecordWeight(had, units)), WeightSymbol(units));
    // A blank box clears the weight stored before, as the empty value is assigned too.
    yarn->SetAsidePounds = read[0];
    yarn->LeftPounds = read[1];
    return std::nullopt;
}

// The planner's own calculation runs first, so texts it refuses never become a plan. The typed
// boxes are then read again for the inputs, while the reed width and the length to weave come from
// the calculated figures.
std::optional<ProjectPlan> PlanFromPlanner(const PlanTexts& texts)
{
    const PlanResult result = ComputePlan(texts);
    if (result.refusal)
        return std::nullopt;
    // Inches in one unit of the planner's boxes: 100 cm become about 39.37.
    const double toInches = texts.Units == PlanUnits::Centimetres ? 1 / CentimetresPerInch : 1;
    auto number = [](const QString& text) -> Measure {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        return StrictNumber(text);
    };
    auto length = [&](const QString& text) -> Measure {
        const Measure v = number(text);
        return v ? Measure(*v * toInches) : std::nullopt;
    };
    // 8 ends per centimetre divided by 1 / 2.54 are 20.32 per inch.
    auto perLength = [&](const QString& text) -> Measure {
        const Measure v = number(text);
        return v ? Measure(*v / toInches) : std::nullopt;
    };
    // a blank percentage is a loss of 0, as the planner reads it
    auto percent = [&](const QString& text) -> Measure { return number(text).value_or(0); };
    ProjectPlan p;
    p.FromPlanner = true;
    p.Pieces = number(texts.Pieces);
    p.FinishedLength = length(texts.FinishedLength);
    p.FinishedWidth = length(texts.FinishedWidth);
    p.HemAllowance = length(texts.HemAllowance);
    p.Sampling = length(texts.Sampling);
    p.LoomWaste = length(texts.LoomWaste);
    p.Sett = perLength(texts.EndsPerUnit);
    p.Picks = perLength(texts.PicksPerUnit);
    p.TakeUp = percent(texts.TakeUp);
    p.LengthShrinkage = percent(texts.LengthShrinkage);
    p.DrawIn = percent(texts.DrawIn);
    p.WidthShrinkage = percent(texts.WidthShrinkage);
    // The calculated figures are in the units of the planner's boxes, so they need the same
    // conversion.
    p.WidthInReed = result.figures.ReedWidthForEnds() * toInches;
    p.LengthToWeave = result.figures.LengthToWeave * toInches;
    return p;
}

// FromPlanner stays false and the percentages stay empty, so CompareWithPlan has no planned side
// for such a record. A design figure of 0 or less is taken as not given.
ProjectPlan PlanFromConstruction(const FabricDesign& design)
{
    ProjectPlan p;
    auto given = [](float v) -> Measure { return v > 0 ? Measure(double(v)) : std::nullopt; };
    p.WidthInReed = given(design.ReedWidth);
    // The design holds yards and the plan inches: 5 yards become 180.
    p.LengthToWeave = design.WarpLength > 0 ? Measure(double(design.WarpLength) * 36) : std::nullopt;
    p.Picks = given(design.PicksPerInch);
    p.LoomWaste = given(design.WarpWaste);
    // The design has no sett to copy here, so it is worked out: 400 ends over 20 inches are 20 per
    // inch. Both must be above 0, which also rules out dividing by zero.
    if (design.ReedWidth > 0 && design.WarpEnds > 0)
        p.Sett = double(design.WarpEnds) / double(design.ReedWidth);
    return p;
}

// Repeats the conversion from plan to construction and compares the reed width and the warp
// length. The other construction figures are not looked at, so a different pick count does not
// change the answer.
bool DesignCameFromPlan(const FabricDesign& design, const PlanTexts& texts)
{
    const PlanResult result = ComputePlan(texts);
    if (result.refusal)
        return false;
    // what "Use These Figures" put on the construction page, as the design keeps it
    const PlanConstruction c = ConstructionFromPlan(result.figures, texts.Units, UnitSystem::Imperial);
    const std::optional<double> reed = StrictNumber(c.ReedWidthInches);
    const std::optional<double> yards = StrictNumber(c.WarpLengthYards);
    // The margin is relative but never below 0.0005: about 0.014 at a reed width of 28.5. It
    // absorbs the rounding between the design's floats and figures that have passed through text.
    auto near = [](double a, double b) { return std::abs(a - b) <= 0.0005 * std::max(1.0, std::abs(b)); };
    return reed && yards && near(design.ReedWidth, *reed) && near(design.WarpLength, *yards);
}

} // namespace carvolin
