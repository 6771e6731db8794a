// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NumberBoxes.h"
#include "units/Money.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

using Verdict = NumberReading::Verdict;

struct BoxCase {
    NumberKind kind;
    UnitSystem units;
    const char* currency;
    const char* text;
    Verdict verdict;
    const char* message;
};

class NumberBoxForTest : public ::testing::TestWithParam<BoxCase> {
protected:
    void TearDown() override { ChooseCurrency(QString()); }
};

// The words a box takes after its figure and the words its questions use
// are those of the units and the currency on show.
TEST_P(NumberBoxForTest, SpeaksTheUnitsAndCurrencyOnShow)
{
    const BoxCase& c = GetParam();
    ASSERT_TRUE(ChooseCurrency(QString::fromUtf8(c.currency)));
    const NumberBox box = NumberBoxFor(c.kind, QStringLiteral("Box"), c.units);
    const NumberReading r = ReadNumberBox(box, QString::fromUtf8(c.text), QLocale::c());
    EXPECT_EQ(r.verdict, c.verdict) << c.text << ": " << r.message.toStdString();
    EXPECT_EQ(r.message.toStdString(), c.message) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberBoxForTest,
    ::testing::Values(
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "4.8", Verdict::Question,
                "4.8 Metres Per Kilogram: Is That Right?"},
        BoxCase{NumberKind::Yield, UnitSystem::Imperial, "$", "4.8", Verdict::Question,
                "4.8 Yards Per Pound: Is That Right?"},
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "3150 m/kg", Verdict::Value, ""},
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "3150 yd/lb", Verdict::Refused,
                "Box: \"3150 yd/lb\" Is Not A Number - Please Type The Number Alone Or Followed By \"m/kg\""},
        // 1,000 a pound is 2,204.62 a kilogram
        BoxCase{NumberKind::Price, UnitSystem::Metric, "€", "2204", Verdict::Value, ""},
        BoxCase{NumberKind::Price, UnitSystem::Metric, "€", "2205", Verdict::Question,
                "€2,205 Per Kilogram: Is That Right?"},
        BoxCase{NumberKind::Price, UnitSystem::Imperial, "kr", "1500 kr", Verdict::Question,
                "1,500 kr Per Pound: Is That Right?"},
        BoxCase{NumberKind::Price, UnitSystem::Imperial, "$", "$17.50", Verdict::Value, ""},
        // 100 lb is 45.36 kg
        BoxCase{NumberKind::OnHand, UnitSystem::Metric, "€", "45 kg", Verdict::Value, ""},
        BoxCase{NumberKind::OnHand, UnitSystem::Metric, "€", "300", Verdict::Question,
                "300 Kilograms On Hand: Is That Right?"},
        BoxCase{NumberKind::OnHand, UnitSystem::Imperial, "$", "300 lbs", Verdict::Question,
                "300 Pounds On Hand: Is That Right?"},
        // 200 per inch is 78.74 per centimetre
        BoxCase{NumberKind::Sett, UnitSystem::Metric, "€", "78 /cm", Verdict::Value, ""},
        BoxCase{NumberKind::Sett, UnitSystem::Metric, "€", "80", Verdict::Question,
                "80 Ends Per Centimetre: Is That Right?"},
        BoxCase{NumberKind::Picks, UnitSystem::Imperial, "$", "240", Verdict::Question,
                "240 Picks Per Inch: Is That Right?"},
        BoxCase{NumberKind::Width, UnitSystem::Metric, "€", "60 cm", Verdict::Value, ""},
        BoxCase{NumberKind::Width, UnitSystem::Imperial, "$", "60 cm", Verdict::Refused,
                "Box: \"60 cm\" Is Not A Number - Please Type The Number Alone Or Followed By \"in\""},
        BoxCase{NumberKind::Length, UnitSystem::Imperial, "$", "12.5 yds", Verdict::Value, ""},
        BoxCase{NumberKind::Percentage, UnitSystem::Metric, "€", "8 %", Verdict::Value, ""}));

// 100 lb on hand is 1,600 oz, 45.36 kg, 45,359 g
TEST(OnHandNumberBoxTest, AsksInTheWeaversMeasure)
{
    struct Case {
        WeightMeasure measure;
        const char* text;
        Verdict verdict;
        const char* message;
    };
    const Case cases[] = {
        {WeightMeasure(UnitSystem::Imperial), "100 lb", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Imperial), "101 lbs", Verdict::Question,
         "101 Pounds On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Imperial, WeightScale::Small), "1600 oz", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Imperial, WeightScale::Small), "1700", Verdict::Question,
         "1,700 Ounces On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Metric), "45 kg", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Metric), "300", Verdict::Question,
         "300 Kilograms On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Metric, WeightScale::Small), "300 g", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Metric, WeightScale::Small), "300 kg", Verdict::Refused,
         "Box: \"300 kg\" Is Not A Number - Please Type The Number Alone Or Followed By \"g\""},
    };
    for (const Case& c : cases) {
        const NumberReading r = ReadNumberBox(OnHandNumberBox(QStringLiteral("Box"), c.measure),
                                              QString::fromUtf8(c.text), QLocale::c());
        EXPECT_EQ(r.verdict, c.verdict) << c.text;
        EXPECT_EQ(r.message.toStdString(), c.message) << c.text;
    }
}

TEST(BoxCaptionTest, NamesTheBoxByItsLabel)
{
    EXPECT_EQ(BoxCaption(QStringLiteral("Length of Warp - Yards:")), u"Length of Warp - Yards");
    EXPECT_EQ(BoxCaption(QStringLiteral("Estimate of Warp Waste -  Yarn That\nCannot Be Woven - Inches")),
              u"Estimate of Warp Waste - Yarn That Cannot Be Woven - Inches");
}

} // namespace
