// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/FinishedSizePlan.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace carvolin;

namespace {

// Figures worked by hand, the way a weaver checks them on paper.
struct WorkedCase {
    const char* name;
    PlanTexts texts;
    double wovenLength;
    double lengthToWeave;
    double warpLength;
    double widthInReed;
    int warpEnds;
    double additiveWovenLength;
    double additiveWidthInReed;
    int additiveWarpEnds;
    PlanConstruction construction;
};

PlanTexts Texts(const char* pieces, const char* length, const char* width, const char* hem,
                const char* sampling, const char* waste, const char* ends, const char* picks,
                const char* takeUp, const char* lengthShrink, const char* drawIn, const char* widthShrink,
                PlanUnits units = PlanUnits::Inches, const char* repeat = "")
{
    PlanTexts t;
    t.Pieces = QString::fromLatin1(pieces);
    t.FinishedLength = QString::fromLatin1(length);
    t.FinishedWidth = QString::fromLatin1(width);
    t.HemAllowance = QString::fromLatin1(hem);
    t.Sampling = QString::fromLatin1(sampling);
    t.LoomWaste = QString::fromLatin1(waste);
    t.EndsPerUnit = QString::fromLatin1(ends);
    t.PicksPerUnit = QString::fromLatin1(picks);
    t.TakeUp = QString::fromLatin1(takeUp);
    t.LengthShrinkage = QString::fromLatin1(lengthShrink);
    t.DrawIn = QString::fromLatin1(drawIn);
    t.WidthShrinkage = QString::fromLatin1(widthShrink);
    t.PatternRepeat = QString::fromLatin1(repeat);
    t.Units = units;
    return t;
}

void PrintTo(const WorkedCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedPlans : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedPlans, GiveTheFiguresWorkedByHand)
{
    const WorkedCase& c = GetParam();
    const PlanResult r = ComputePlan(c.texts);
    ASSERT_FALSE(r.refusal) << r.refusal->message.toStdString();
    const PlanFigures& f = r.figures;
    EXPECT_NEAR(f.WovenLength, c.wovenLength, 5e-4);
    EXPECT_NEAR(f.LengthToWeave, c.lengthToWeave, 5e-4);
    EXPECT_NEAR(f.WarpLength, c.warpLength, 5e-4);
    EXPECT_NEAR(f.WidthInReed, c.widthInReed, 5e-4);
    EXPECT_EQ(f.WarpEnds, c.warpEnds);
    EXPECT_NEAR(f.AdditiveWovenLength, c.additiveWovenLength, 5e-4);
    EXPECT_NEAR(f.AdditiveWidthInReed, c.additiveWidthInReed, 5e-4);
    EXPECT_EQ(f.AdditiveWarpEnds, c.additiveWarpEnds);

    const PlanConstruction k = ConstructionFromPlan(f, c.texts.Units);
    EXPECT_EQ(k.WarpPatternRepeat, c.construction.WarpPatternRepeat);
    EXPECT_EQ(k.Repeats, c.construction.Repeats);
    EXPECT_EQ(k.WarpWasteInches, c.construction.WarpWasteInches);
    EXPECT_EQ(k.WarpLengthYards, c.construction.WarpLengthYards);
    EXPECT_EQ(k.ReedWidthInches, c.construction.ReedWidthInches);
    EXPECT_EQ(k.PicksPerInch, c.construction.PicksPerInch);
    // the construction's sett is the plan's
    const double inchesPerUnit = c.texts.Units == PlanUnits::Centimetres ? 1 / 2.54 : 1;
    EXPECT_NEAR(f.EndsFromRepeats() / k.ReedWidthInches.toDouble(),
                c.texts.EndsPerUnit.toDouble() / inchesPerUnit, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    FinishedSizePlan, WorkedPlans,
    ::testing::Values(
        // 28" finished with 10 % take-up and 10 % shrinkage: 28 / 0.81, where
        // the shortcut's 28 x 1.2 = 33.6" ends up 27.2" long.
        WorkedCase{"TenAndTenPercent", Texts("1", "28", "20", "", "", "", "10", "", "10", "10", "", ""),
                   34.5679, 34.5679, 34.5679, 20, 200, 33.6, 20, 200,
                   PlanConstruction{u"200"_qs, u"1"_qs, u"0"_qs, u"0.96"_qs, u"20"_qs, QString()}},
        // Four hemmed towels, 18 x 28 finished, at 20 ends and 18 picks per inch.
        WorkedCase{"FourTowels",
                   Texts("4", "28", "18", "2", "12", "27", "20", "18", "10", "10", "5", "10",
                         PlanUnits::Inches, "20"),
                   37.0370, 160.1481, 187.1481, 21.0526, 422, 36.0, 20.7, 414,
                   // 21 repeats of 20 make 420 ends: 21" at 20 ends per inch
                   PlanConstruction{u"20"_qs, u"21"_qs, u"27"_qs, u"4.449"_qs, u"21"_qs, u"18"_qs}},
        // A 70 x 45 cm runner at 8 ends and 7 picks per centimetre.
        WorkedCase{
            "RunnerInCentimetres",
            Texts("1", "70", "45", "5", "", "60", "8", "7", "8", "7", "6", "6", PlanUnits::Centimetres),
            87.6578, 87.6578, 147.6578, 50.9280, 408, 86.25, 50.4, 404,
            // 408 ends at 8 a centimetre: 51 cm
            PlanConstruction{u"408"_qs, u"1"_qs, u"23.62"_qs, u"0.959"_qs, u"20.0787"_qs, u"17.78"_qs}},
        // A product that is whole on paper is not rounded up past it.
        WorkedCase{"WholeEndsStayWhole", Texts("2", "30", "18", "", "", "", "20", "", "", "", "10", ""), 30,
                   60, 60, 20, 400, 30, 19.8, 396,
                   PlanConstruction{u"400"_qs, u"1"_qs, u"0"_qs, u"1.667"_qs, u"20"_qs, QString()}}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

TEST(FinishedSizePlanTest, ARepeatThatDoesNotDivideTheEndsSaysWhatTheWarpBecomes)
{
    // 422 ends in repeats of 20: 21 repeats make 420 ends.
    const PlanResult r = ComputePlan(
        Texts("4", "28", "18", "2", "12", "27", "20", "18", "10", "10", "5", "10", PlanUnits::Inches, "20"));
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(r.figures.EndsFromRepeats(), 420);
    const QString text = DescribePlan(r.figures, PlanUnits::Inches);
    EXPECT_TRUE(
        text.contains(u"21 repeats of 20 ends make 420 ends, not 422: the width in the reed is then 21 in"))
        << text.toStdString();
    EXPECT_EQ(ConstructionFromPlan(r.figures, PlanUnits::Inches).ReedWidthInches, u"21")
        << "the width stated";
    EXPECT_TRUE(text.contains(u"adding the percentages")) << text.toStdString();
}

struct RefusalCase {
    const char* name;
    PlanTexts texts;
    const char16_t* box;
    const char16_t* words; // what the message must name
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedPlans : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedPlans, NameTheBoxAndComputeNothing)
{
    const RefusalCase& c = GetParam();
    const PlanResult r = ComputePlan(c.texts);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->box, QString::fromUtf16(c.box));
    EXPECT_TRUE(r.refusal->message.contains(QString::fromUtf16(c.words))) << r.refusal->message.toStdString();
    EXPECT_EQ(r.figures.WarpEnds, 0);
    EXPECT_EQ(r.figures.WovenLength, 0);
}

INSTANTIATE_TEST_SUITE_P(
    FinishedSizePlan, RefusedPlans,
    ::testing::Values(
        RefusalCase{"BlankPieces", Texts("", "28", "18", "", "", "", "20", "", "", "", "", ""), u"Pieces",
                    u"Number Of Pieces"},
        RefusalCase{"FractionOfAPiece", Texts("2.5", "28", "18", "", "", "", "20", "", "", "", "", ""),
                    u"Pieces", u"Whole Number"},
        RefusalCase{"LengthNotANumber", Texts("1", "28in", "18", "", "", "", "20", "", "", "", "", ""),
                    u"FinishedLength", u"Finished Length Of One Piece Must Be A Number"},
        RefusalCase{"NegativeWidth", Texts("1", "28", "-18", "", "", "", "20", "", "", "", "", ""),
                    u"FinishedWidth", u"Finished Width Must Be Greater Than 0"},
        RefusalCase{"NegativeHem", Texts("1", "28", "18", "-2", "", "", "20", "", "", "", "", ""),
                    u"HemAllowance", u"Hem Or Fringe Allowance Cannot Be Negative"},
        RefusalCase{"NegativeSampling", Texts("1", "28", "18", "", "-1", "", "20", "", "", "", "", ""),
                    u"Sampling", u"Extra Length For Sampling"},
        RefusalCase{"NegativeWaste", Texts("1", "28", "18", "", "", "-27", "20", "", "", "", "", ""),
                    u"LoomWaste", u"Loom Waste"},
        RefusalCase{"NoSett", Texts("1", "28", "18", "", "", "", "", "", "", "", "", ""), u"EndsPerUnit",
                    u"Ends Per Inch"},
        RefusalCase{"SettPerCentimetre",
                    Texts("1", "70", "45", "", "", "", "zero", "", "", "", "", "", PlanUnits::Centimetres),
                    u"EndsPerUnit", u"Ends Per Centimetre"},
        RefusalCase{"PicksNotANumber", Texts("1", "28", "18", "", "", "", "20", "x", "", "", "", ""),
                    u"PicksPerUnit", u"Picks Per Inch"},
        RefusalCase{"TakeUpOfAHundred", Texts("1", "28", "18", "", "", "", "20", "", "100", "", "", ""),
                    u"TakeUp", u"Take-Up In Length Must Be A Percentage"},
        RefusalCase{"NegativeShrinkage", Texts("1", "28", "18", "", "", "", "20", "", "", "-5", "", ""),
                    u"LengthShrinkage", u"Shrinkage In Length"},
        RefusalCase{"DrawInOverAHundred", Texts("1", "28", "18", "", "", "", "20", "", "", "", "150", ""),
                    u"DrawIn", u"Draw-In In Width"},
        RefusalCase{"WidthShrinkageNotANumber",
                    Texts("1", "28", "18", "", "", "", "20", "", "", "", "", "ten"), u"WidthShrinkage",
                    u"Shrinkage In Width"},
        RefusalCase{"RepeatWiderThanTheWarp",
                    Texts("1", "28", "10", "", "", "", "10", "", "", "", "", "", PlanUnits::Inches, "150"),
                    u"PatternRepeat", u"Wider Than The Warp (100 Ends)"},
        RefusalCase{"TooManyEnds", Texts("1", "28", "2000", "", "", "", "60", "", "", "", "", ""),
                    u"EndsPerUnit", u"More Than 32767 Warp Ends"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(FinishedSizePlanTest, SwitchingUnitsConvertsLengthsAndSettsButNotCountsOrPercentages)
{
    const PlanTexts inches =
        Texts("4", "28", "18", "2", "12", "27", "20", "18", "10", "10", "5", "10", PlanUnits::Inches, "20");
    const PlanTexts cm = ConvertPlanTexts(inches, PlanUnits::Centimetres);
    EXPECT_EQ(cm.Units, PlanUnits::Centimetres);
    EXPECT_EQ(cm.FinishedLength, u"71.12");
    EXPECT_EQ(cm.FinishedWidth, u"45.72");
    EXPECT_EQ(cm.HemAllowance, u"5.08");
    EXPECT_EQ(cm.Sampling, u"30.48");
    EXPECT_EQ(cm.LoomWaste, u"68.58");
    EXPECT_EQ(cm.EndsPerUnit, u"7.874");
    EXPECT_EQ(cm.PicksPerUnit, u"7.087");
    EXPECT_EQ(cm.Pieces, u"4");
    EXPECT_EQ(cm.TakeUp, u"10");
    EXPECT_EQ(cm.DrawIn, u"5");
    EXPECT_EQ(cm.PatternRepeat, u"20");

    const PlanTexts back = ConvertPlanTexts(cm, PlanUnits::Inches);
    EXPECT_EQ(back.FinishedLength, u"28");
    EXPECT_EQ(back.FinishedWidth, u"18");
    EXPECT_EQ(back.EndsPerUnit, u"20");

    PlanTexts odd = inches;
    odd.FinishedLength = QStringLiteral("about 28");
    EXPECT_EQ(ConvertPlanTexts(odd, PlanUnits::Centimetres).FinishedLength, u"about 28")
        << "a box that is not a number is left as typed";
    EXPECT_EQ(ConvertPlanTexts(inches, PlanUnits::Inches).FinishedLength, u"28");
}

TEST(FinishedSizePlanTest, TheLastPlanIsKeptInTheSettings)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const PlanTexts plan = Texts("4", "71.12", "45.72", "5", "30", "60", "8", "7", "10", "10", "5", "10",
                                 PlanUnits::Centimetres, "16");
    SavePlan(plan);
    const PlanTexts read = LoadPlan();
    EXPECT_EQ(read.Units, PlanUnits::Centimetres);
    EXPECT_EQ(read.Pieces, u"4");
    EXPECT_EQ(read.FinishedLength, u"71.12");
    EXPECT_EQ(read.PicksPerUnit, u"7");
    EXPECT_EQ(read.WidthShrinkage, u"10");
    EXPECT_EQ(read.PatternRepeat, u"16");
}

TEST(FinishedSizePlanTest, ThePlanOfADesignIsKeptInAFileOfItsOwnBesideIt)
{
    EXPECT_EQ(DesignPlanPath(QStringLiteral("/home/weaver/runners.txt")), u"/home/weaver/runners.plan");
    PlanTexts plan =
        Texts("3", "60", "35", "8", "20", "60", "8", "", "10", "8", "5", "6", PlanUnits::Centimetres, "");
    plan.FinishedWidth = QStringLiteral("35\nTakeUp=99"); // one line a box, whatever was typed
    const QByteArray bytes = WritePlanFile(plan);
    const std::optional<PlanTexts> read = ReadPlanFile(bytes);
    ASSERT_TRUE(read);
    PlanTexts expected = plan;
    expected.FinishedWidth = QStringLiteral("35 TakeUp=99");
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->TakeUp, u"10");

    PlanTexts inches = plan;
    inches.Units = PlanUnits::Inches;
    EXPECT_EQ(ReadPlanFile(WritePlanFile(inches))->Units, PlanUnits::Inches);
    // another program's file of the same name is not taken for a plan
    EXPECT_FALSE(ReadPlanFile(QByteArrayLiteral("Pieces=3\nTakeUp=10\n")));
    EXPECT_FALSE(ReadPlanFile(QByteArray()));
}

} // namespace
