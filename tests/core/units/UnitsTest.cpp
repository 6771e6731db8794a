// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace carvolin;

namespace {

// Figures worked by hand from the definitions (1 in = 2.54 cm exactly,
// 1 yd = 0.9144 m, 1 lb = 0.45359237 kg), not from the program.
struct Conversion {
    const char* what;
    double imperial;
    double metric;
    // Takes the stored imperial figure and gives the one shown in the chosen system; fromShown
    // below goes the other way, so each row checks both directions against the same pair of
    // figures.
    double (*toShown)(double, UnitSystem);
    double (*fromShown)(double, UnitSystem);
};

class UnitConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(UnitConversion, ShowsMetricAndComesBack)
{
    const Conversion c = GetParam();
    // The tolerance grows with the figure above 1 and stays at 1e-9 below it: 4838 m/kg may be off
    // by 0.000004838, 0.45359237 kg by 0.000000001. A fixed 1e-9 would ask relatively more of the
    // large figures.
    EXPECT_NEAR(c.toShown(c.imperial, UnitSystem::Metric), c.metric, 1e-9 * std::max(1.0, c.metric))
        << c.what;
    EXPECT_NEAR(c.fromShown(c.metric, UnitSystem::Metric), c.imperial, 1e-9 * std::max(1.0, c.imperial))
        << c.what;
    // imperial shows what is stored, untouched
    EXPECT_EQ(c.toShown(c.imperial, UnitSystem::Imperial), c.imperial) << c.what;
    // Compared exactly, with no tolerance: a conversion there and back could change the last bit
    // of a double, so imperial has to hand the figure straight through.
    EXPECT_EQ(c.fromShown(c.imperial, UnitSystem::Imperial), c.imperial) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ExactFactors, UnitConversion,
    ::testing::Values(Conversion{"one pound", 1.0, 0.45359237, ShownWeight, PoundsFromShown},
                      Conversion{"a kilogram", 2.2046226218487757, 1.0, ShownWeight, PoundsFromShown},
                      Conversion{"one yard", 1.0, 0.9144, ShownLength, YardsFromShown},
                      Conversion{"a 3 m warp", 3.280839895013123, 3.0, ShownLength, YardsFromShown},
                      Conversion{"1 yd/lb", 1.0, 2.0159069254185207, ShownYield, YardsPerPoundFromShown},
                      Conversion{"16/2 linen, 4838 m/kg", 2399.9123863298337, 4838.0, ShownYield,
                                 YardsPerPoundFromShown}));

TEST(CostPerWeight, PerKilogramIsPerPoundOverTheKilogramsInAPound)
{
    // 42.00 a kilogram is 19.0509 a pound (42 x 0.45359237 = 19.05087954)
    const auto perKg = Currency::FromText(u"42");
    // The optional is dereferenced on the next line, so a failed parse has to end the test here.
    ASSERT_TRUE(perKg);
    const auto perPound = CostPerPoundFromShown(*perKg, UnitSystem::Metric);
    ASSERT_TRUE(perPound);
    // The text has four decimals, so 19.05087954 rounds up to 19.0509; cutting it off would give
    // 19.0508.
    EXPECT_EQ(perPound->ToFixedText(), QStringLiteral("19.0509"));
    // and 10.00 a pound is 22.0462 a kilogram (10 / 0.45359237 = 22.046226...)
    const auto back = ShownCostPerWeight(*Currency::FromText(u"10"), UnitSystem::Metric);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToFixedText(), QStringLiteral("22.0462"));
    EXPECT_EQ(ShownCostPerWeight(*perKg, UnitSystem::Imperial), perKg);
}

TEST(CostPerWeight, AFigureTooLargeIsRefusedNotWrapped)
{
    // One less than the largest count of ten-thousandths an int64_t holds. Per kilogram it would
    // be about 2.2 times that, past the range, so the result has to be an empty optional.
    const Currency huge = Currency::FromTenThousandths(std::numeric_limits<int64_t>::max() - 1);
    EXPECT_FALSE(ShownCostPerWeight(huge, UnitSystem::Metric));
}

TEST(UnitWords, FollowTheChoice)
{
    EXPECT_EQ(WeightWord(UnitSystem::Metric), QStringLiteral("Kilograms"));
    EXPECT_EQ(WeightWord(UnitSystem::Imperial), QStringLiteral("Pounds"));
    EXPECT_EQ(LengthSymbol(UnitSystem::Metric), QStringLiteral("m"));
    EXPECT_EQ(YieldSymbol(UnitSystem::Imperial), QStringLiteral("yd/lb"));
}

} // namespace

namespace {

TEST(UnitsOfLocale, FollowTheCountryAndKeepImperialForThePlainCLocale)
{
    EXPECT_EQ(UnitsOfLocale(QLocale(QStringLiteral("en_US"))), UnitSystem::Imperial);
    // Britain measures cloth both ways; its locale says imperial
    EXPECT_EQ(UnitsOfLocale(QLocale(QStringLiteral("en_GB"))), UnitSystem::Imperial);
    EXPECT_EQ(UnitsOfLocale(QLocale(QStringLiteral("de_DE"))), UnitSystem::Metric);
    EXPECT_EQ(UnitsOfLocale(QLocale(QStringLiteral("fr_CA"))), UnitSystem::Metric);
    EXPECT_EQ(UnitsOfLocale(QLocale::c()), UnitSystem::Imperial);
}

} // namespace
