// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/ProjectRecord.h"
#include "design/FabricDesign.h"
#include "planner/FinishedSizePlan.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

// A cloth as the weaver measured it, typed in the units of the pages, and
// the losses worked out by hand from those figures.
struct WorkedProject {
    // Ends up in the test's own name through the lambda of the suite below, so it has to be unique
    // and made of letters, digits and underscores.
    const char* name;
    UnitSystem units;
    // Filled by position, so the order counts: width in the reed, picks, woven length, width and
    // length off the loom, then finished width and length. A blank text is a figure that was not
    // measured.
    MeasurementTexts typed;
    Measure plannedReed; // inches, for a reed width not measured
    // Percentages in the order draw-in, take-up, length shrinkage, width shrinkage. std::nullopt
    // says the loss cannot be worked out from what was typed, which is not the same as a loss of
    // 0.
    Measure drawIn, takeUp, lengthShrinkage, widthShrinkage;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// WorkedProject. Without it a failing case would be printed as raw bytes.
void PrintTo(const WorkedProject& p, std::ostream* os)
{
    *os << p.name;
}

class RealFiguresTest : public ::testing::TestWithParam<WorkedProject> {};

// Two percentages agree when both are absent, or when both are present and nearly equal. An ASSERT
// leaves only the function it stands in, so a mismatch here ends this one comparison and the
// caller still checks the other losses.
void ExpectPercent(const Measure& got, const Measure& want, const char* what)
{
    // Presence comes first: past this line got has a value whenever want has one, so reading *got
    // below is allowed.
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        // The tolerance takes up the rounding of binary fractions, as when 27.6 cm and 30 cm are
        // turned into inches before they are divided.
        EXPECT_NEAR(*got, *want, 1e-9) << what;
    }
}

// Each loss is measured against the stage just before it and not against the loom. In the linen
// towels the washed 17.67" is compared with the 18.6" off the loom, giving 5 %; against the 20" in
// the reed it would be 11.65 %.
TEST_P(RealFiguresTest, LossesAreTheMissingPartOfTheEarlierFigure)
{
    const WorkedProject& p = GetParam();
    // The planned reed goes in as well because the widths are checked against it when no reed
    // width was typed.
    const MeasurementReading reading = ReadMeasurements(p.typed, p.units, p.plannedReed);
    // The text after << is evaluated only when the assertion fails, that is when there is a
    // refusal, so the dereference never meets an empty one.
    ASSERT_FALSE(reading.refusal) << reading.refusal->message.toStdString();
    ProjectRecord record;
    record.Measured = reading.measured;
    // ComputeRealFigures sees only the record, so the planned width has to be put into its plan
    // too. In the wool blanket the draw-in comes from this 40" alone: 1 - 36/40 = 10 %. With
    // neither a measured nor a planned reed, as in JustOffTheLoom, the draw-in stays empty.
    record.Plan.WidthInReed = p.plannedReed;
    const RealFigures f = ComputeRealFigures(record);
    ExpectPercent(f.DrawIn, p.drawIn, "draw-in");
    ExpectPercent(f.TakeUp, p.takeUp, "take-up");
    ExpectPercent(f.LengthShrinkage, p.lengthShrinkage, "length shrinkage");
    ExpectPercent(f.WidthShrinkage, p.widthShrinkage, "width shrinkage");
}

// The cases run from complete sets of measurements to sparse ones. Picks are typed in two of them
// and left blank in the rest, and no expected loss depends on them. The last case also shows that
// a finished length above the length off the loom is accepted, as 46 is still below the 50 woven.
INSTANTIATE_TEST_SUITE_P(Worked, RealFiguresTest,
                         ::testing::Values(
                             // 20" in the reed, 18.6" off the loom (1 - 18.6/20 = 7 %), 17.67" washed
                             // (1 - 17.67/18.6 = 5 %); 108" woven, 97.2" off (10 %), 87.48" washed (10 %)
                             WorkedProject{"LinenTowelsInInches",
                                           UnitSystem::Imperial,
                                           {"20", "18", "108", "18.6", "97.2", "17.67", "87.48"},
                                           std::nullopt,
                                           7.0,
                                           10.0,
                                           10.0,
                                           5.0},
                             // measured in centimetres: 30 cm, 27.6 cm (8 %), 26.22 cm (5 %);
                             // 200 cm woven, 180 cm off (10 %), 171 cm washed (5 %)
                             WorkedProject{"CottonScarfInCentimetres",
                                           UnitSystem::Metric,
                                           {"30", "7", "200", "27.6", "180", "26.22", "171"},
                                           std::nullopt,
                                           8.0,
                                           10.0,
                                           5.0,
                                           5.0},
                             // the reed width not measured: the plan's 40" stands in, 36" off (10 %),
                             // 30.6" fulled (15 %); 100" woven, 92" off (8 %), 78.2" fulled (15 %)
                             WorkedProject{"WoolBlanketWithThePlannedReed",
                                           UnitSystem::Imperial,
                                           {"", "", "100", "36", "92", "30.6", "78.2"},
                                           40.0,
                                           10.0,
                                           8.0,
                                           15.0,
                                           15.0},
                             // still on its way: only the take-up can be known, 1 - 45/50 = 10 %
                             WorkedProject{"JustOffTheLoom",
                                           UnitSystem::Imperial,
                                           {"", "", "50", "", "45", "", ""},
                                           std::nullopt,
                                           std::nullopt,
                                           10.0,
                                           std::nullopt,
                                           std::nullopt},
                             // a cloth that grew in the wash shows a negative shrinkage: 1 - 46/45
                             WorkedProject{"GrewInTheWash",
                                           UnitSystem::Imperial,
                                           {"10", "", "50", "9", "45", "8.1", "46"},
                                           std::nullopt,
                                           10.0,
                                           10.0,
                                           -100.0 / 45.0,
                                           10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lengths and densities convert in opposite directions: 30 cm become 30 / 2.54 = 11.811 inches,
// while 8 picks per centimetre become 8 x 2.54 = 20.32 per inch. Mixing up the two would still
// give plausible figures, so both are checked.
TEST(ProjectRecordTest, MeasurementsInCentimetresAreKeptInInchesAndShownBackAsTyped)
{
    // The planned reed is left to its default, as a reed width was typed.
    const MeasurementReading r =
        ReadMeasurements({"30", "8", "200", "27.6", "180", "26.22", "171"}, UnitSystem::Metric);
    ASSERT_FALSE(r.refusal);
    EXPECT_NEAR(*r.measured.WidthInReed, 30 / 2.54, 1e-12);
    EXPECT_NEAR(*r.measured.PicksPerInch, 8 * 2.54, 1e-12);
    EXPECT_NEAR(*r.measured.WovenLength, 200 / 2.54, 1e-12);
    // Going to inches and back can leave a tail of digits in the double. The texts must
    // nevertheless be exactly those typed, or the weaver would see her own figures change.
    const MeasurementTexts shown = ShowMeasurements(r.measured, UnitSystem::Metric);
    EXPECT_EQ(shown.WidthInReed, "30");
    EXPECT_EQ(shown.PicksPerInch, "8");
    EXPECT_EQ(shown.FinishedWidth, "26.22");
    // The same stored width is 11.81102... inches and is shown to three decimals. The rounding
    // belongs to the text, while the record keeps the full value checked above.
    EXPECT_EQ(ShowMeasurements(r.measured, UnitSystem::Imperial).WidthInReed, "11.811");
}

struct BadMeasurement {
    const char* name;
    UnitSystem units;
    MeasurementTexts typed;
    // In inches even when the case is typed in centimetres, hence the 50 / 2.54 in the metric case
    // below.
    Measure plannedReed;
    // Names the measurement at fault. When two figures contradict each other it is the later one,
    // such as the finished width and not the reed width.
    const char* box;
    // Compared as a whole, so the figures quoted in it must be in the units typed: the planned
    // 19.685 inches have to come back as "50 cm".
    const char* message;
};

void PrintTo(const BadMeasurement& p, std::ostream* os)
{
    *os << p.name;
}

class BadMeasurementTest : public ::testing::TestWithParam<BadMeasurement> {};

TEST_P(BadMeasurementTest, IsQuestionedAtItsBoxAndNothingIsRead)
{
    const BadMeasurement& p = GetParam();
    const MeasurementReading r = ReadMeasurements(p.typed, p.units, p.plannedReed);
    // An ASSERT and not an EXPECT, because the next lines read through the refusal.
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->box, p.box);
    EXPECT_EQ(r.refusal->message.toStdString(), p.message);
}

// The first three cases fail on one text alone: a negative number, a text that is no number, and a
// zero, which is not taken as a blank. The others hold two valid figures that contradict each
// other. A width is held against the reed, measured or else planned, even when the stage between
// is blank; a length is held against the length woven.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadMeasurementTest,
    ::testing::Values(
        BadMeasurement{
            "NegativeLength",
            UnitSystem::Imperial,
            {"20", "", "-108", "", "", "", ""},
            std::nullopt,
            "WovenLength",
            "The Length Woven Under Tension Cannot Be Negative - Please Measure It Again; \"-108\" Was "
            "Not Stored"},
        BadMeasurement{"NotANumber",
                       UnitSystem::Metric,
                       {"", "about 7", "", "", "", "", ""},
                       std::nullopt,
                       "PicksPerInch",
                       "The Picks Per Centimetre Measured Must Be A Number - \"about 7\" Was Not Stored"},
        BadMeasurement{"Zero",
                       UnitSystem::Imperial,
                       {"", "", "", "0", "", "", ""},
                       std::nullopt,
                       "OffLoomWidth",
                       "The Width Off The Loom Must Be Greater Than 0 - Leave The Box Blank When It Was Not "
                       "Measured"},
        BadMeasurement{
            "FinishedWiderThanTheReed",
            UnitSystem::Imperial,
            {"20", "", "", "", "", "21", ""},
            std::nullopt,
            "FinishedWidth",
            "The Width After Wet Finishing (21 in) Is Larger Than The Width In The Reed (20 in). A "
            "Cloth Cannot Come Out Wider Than It Was Sleyed. Please Check Both; Nothing Was Stored."},
        BadMeasurement{
            "OffTheLoomWiderThanThePlannedReedInCentimetres",
            UnitSystem::Metric,
            {"", "", "", "52", "", "", ""},
            50 / 2.54,
            "OffLoomWidth",
            "The Width Off The Loom (52 cm) Is Larger Than The Planned Width In The Reed (50 cm). A "
            "Cloth Cannot Come Out Wider Than It Was Sleyed. Please Check Both; Nothing Was Stored."},
        BadMeasurement{
            "LongerOffTheLoomThanWoven",
            UnitSystem::Imperial,
            {"", "", "100", "", "101", "", ""},
            std::nullopt,
            "OffLoomLength",
            "The Length Off The Loom (101 in) Is Larger Than The Length Woven Under Tension (100 in). "
            "A Cloth Cannot Come Out Longer Than It Was Woven. Please Check Both; Nothing Was "
            "Stored."}),
    [](const auto& info) { return std::string(info.param.name); });

// The difference is the real percentage less the planned one, so a plus sign means the cloth lost
// more than was planned.
TEST(ProjectRecordTest, ThePlanIsComparedWithWhatHappened)
{
    ProjectRecord r;
    r.Plan.TakeUp = 8;
    r.Plan.LengthShrinkage = 10;
    r.Plan.DrawIn = 7;
    r.Plan.WidthShrinkage = 6;
    // These are the linen towels of the worked cases, so the real losses are known: 10 % take-up,
    // 10 % length shrinkage, 7 % draw-in and 5 % width shrinkage.
    r.Measured =
        ReadMeasurements({"20", "", "108", "18.6", "97.2", "17.67", "87.48"}, UnitSystem::Imperial).measured;
    const std::vector<FigureComparison> c = CompareWithPlan(r);
    // The comparisons come in a fixed order and are read by index below, so the count has to be
    // right before going on.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].caption, "Take-Up In Length");
    EXPECT_EQ(PercentText(c[0].real), "10 %");
    EXPECT_EQ(DifferenceText(c[0].Difference()), "+2 %");
    // 87.48 / 97.2 gives 10 % only to within binary rounding. The text must still be a plain 0
    // without a sign.
    EXPECT_EQ(DifferenceText(c[1].Difference()), "0 %");
    // The width shrinkage was planned at 6 % and came out at 5 %.
    EXPECT_EQ(DifferenceText(c[3].Difference()), "-1 %");
    // a construction without a plan has nothing to compare
    r.Plan = {};
    // The comparison lines are still returned when the plan is cleared; it is their difference
    // that becomes empty, although the real figures are there.
    EXPECT_FALSE(CompareWithPlan(r)[0].Difference());
}

// ReadYarnWeights returns the text of a refusal, so an empty result means the weights were
// accepted and written into the yarn. The texts are what was set aside, then what was left.
TEST(ProjectRecordTest, YarnUsedIsWhatWasSetAsideLessWhatWasLeft)
{
    ProjectYarn y;
    y.Description = "16/2 Linen";
    y.AskedPounds = 1.5;
    // the bill's figure stands for what was set aside until the weaver says otherwise
    ASSERT_FALSE(ReadYarnWeights({"", "0.25"}, UnitSystem::Imperial, &y));
    // 1.5 asked less 0.25 left, as the box for what was set aside was blank.
    EXPECT_NEAR(*y.UsedPounds(), 1.25, 1e-12);
    ASSERT_FALSE(ReadYarnWeights({"2", "0.25"}, UnitSystem::Imperial, &y));
    // A weight set aside that was typed takes the place of the 1.5 asked: 2 - 0.25.
    EXPECT_NEAR(*y.UsedPounds(), 1.75, 1e-12);
    // kilograms typed are kept in pounds: 0.5 kg set aside, 0.1 kg left
    ASSERT_FALSE(ReadYarnWeights({"0.5", "0.1"}, UnitSystem::Metric, &y));
    // The used weight is in pounds, so it is turned back into kilograms to be compared with 0.5 -
    // 0.1.
    EXPECT_NEAR(*y.UsedPounds() * 0.45359237, 0.4, 1e-12);

    // The blank text means the bill's 1.5 lb again, not the 0.5 kg read just before. That is why
    // 1.6 lb left is too much and why the message names 1.5 lb.
    const std::optional<QString> refused = ReadYarnWeights({"", "1.6"}, UnitSystem::Imperial, &y);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->toStdString(), "More Of 16/2 Linen Is Left (1.6 lb) Than Was Set Aside For The Cloth "
                                      "(1.5 lb) - Please Check Both; Nothing Was Stored");
    // The half kilogram from the last accepted call is still there, though the refused call had a
    // blank in its place.
    EXPECT_TRUE(y.SetAsidePounds) << "a refusal keeps what was read before";
    EXPECT_TRUE(ReadYarnWeights({"", "-1"}, UnitSystem::Imperial, &y));
}

TEST(ProjectRecordTest, ThePlannersFiguresDescribeTheDesignItMade)
{
    PlanTexts plan;
    plan.Pieces = "4";
    plan.FinishedLength = "28";
    plan.FinishedWidth = "18";
    plan.HemAllowance = "2";
    // Loom waste takes no part in the length to weave checked below: 4 x 30 / 0.81 contains no 27.
    plan.LoomWaste = "27";
    plan.EndsPerUnit = "20";
    plan.TakeUp = "10";
    plan.LengthShrinkage = "10";
    plan.DrawIn = "5";
    plan.WidthShrinkage = "5";
    const std::optional<ProjectPlan> p = PlanFromPlanner(plan);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->FromPlanner);
    EXPECT_EQ(*p->TakeUp, 10);
    EXPECT_EQ(*p->DrawIn, 5);
    // 18 / (0.95 x 0.95) = 19.945" in the reed, rounded up to 399 ends at 20 per inch: 19.95"
    EXPECT_NEAR(*p->WidthInReed, 19.95, 1e-9);
    // 4 x (28 + 2) / 0.81 = 148.148"
    EXPECT_NEAR(*p->LengthToWeave, 4 * 30 / 0.81, 1e-9);

    // The figures take the way a design takes: computed plan, construction texts, then the
    // design's single-precision sizes. The reed is in inches and the warp in yards.
    // DesignCameFromPlan has to recognise the plan in spite of the rounding on that way.
    FabricDesign design;
    const PlanResult result = ComputePlan(plan);
    const PlanConstruction c = ConstructionFromPlan(result.figures, plan.Units);
    design.ReedWidth = c.ReedWidthInches.toFloat();
    design.WarpLength = c.WarpLengthYards.toFloat();
    EXPECT_TRUE(DesignCameFromPlan(design, plan));
    // One inch more in the reed is enough for the design to count as changed since it was planned.
    design.ReedWidth += 1;
    EXPECT_FALSE(DesignCameFromPlan(design, plan));

    // in centimetres the plan is kept in inches
    const PlanTexts metric = ConvertPlanTexts(plan, PlanUnits::Centimetres);
    const std::optional<ProjectPlan> m = PlanFromPlanner(metric);
    ASSERT_TRUE(m);
    // The tolerances are wider here than above because converting a plan writes texts, which are
    // rounded: 18 inches become 45.72 cm, and 20 ends per inch become about 7.874 per centimetre
    // before they are read back.
    EXPECT_NEAR(*m->FinishedWidth, 18, 1e-3);
    EXPECT_NEAR(*m->Sett, 20, 1e-2);
}

// The dates are added one after the other while the earlier ones stay set, so each step shows that
// the furthest stage wins. A record without any date already counts as planned.
TEST(ProjectRecordTest, StageFollowsTheLastDate)
{
    ProjectRecord r;
    EXPECT_EQ(ProjectStage(r), "Planned");
    r.Warped = QDate(2026, 3, 1);
    EXPECT_EQ(ProjectStage(r), "Warped");
    r.OffLoom = QDate(2026, 3, 20);
    EXPECT_EQ(ProjectStage(r), "Off The Loom");
    r.Finished = QDate(2026, 3, 22);
    EXPECT_EQ(ProjectStage(r), "Finished");
}

} // namespace
