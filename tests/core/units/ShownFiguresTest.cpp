// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/ShownFigures.h"

#include "common/NumberText.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

// A figure typed in a metric box, what the program keeps of it, and what
// the box shows for the kept figure in a run that never saw the typing.
// The kept figures were worked by hand: 50 cm / 2.54, 3 m / 0.9144,
// 10 per cm * 2.54, 4,838 m/kg / 2.015907 = 2,399.9 yd/lb, 42.00 a kg
// * 0.45359237 = 19.0509 a pound.
struct Typed {
    const char* what;
    Quantity quantity;
    const char* typed;
    const char* kept; // the imperial figure, as the imperial pages show it
    const char* shownAfresh;
};

const Typed TypedCases[] = {
    {"reed width", Quantity::Width, "50", "19.68504", "50"},
    {"warp waste", Quantity::Width, "60", "23.62205", "60"},
    {"a fraction of a centimetre", Quantity::Width, "0.5", "0.1968504", "0.5"},
    {"warp length", Quantity::Length, "3", "3.28084", "3"},
    {"a length with its unit", Quantity::Length, "3 m", "3.28084", "3"},
    {"picks", Quantity::PerWidth, "10", "25.4", "10"},
    {"yield", Quantity::Yield, "4838", "2400", "4838"},
    // 4,839 m/kg is kept as the same whole 2,400 yd/lb: only the typing says 4,839
    {"a yield the whole yards per pound cannot tell apart", Quantity::Yield, "4839", "2400", "4838"},
    {"price per kilogram", Quantity::CostPerWeight, "42.00", "19.0509", "42.00"},
    {"a count", Quantity::Count, "12", "12", "12"},
};

class TypedMetricFigure : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedMetricFigure, IsKeptInImperialAndShownAgainAsTyped)
{
    const Typed c = GetParam();
    TypedFigures typed;
    const QString stored = StoredBoxText(QString::fromLatin1(c.typed), c.quantity, UnitSystem::Metric, typed);
    // the kept text carries every digit of the single: it reads as the pages' figure
    const QString kept = c.quantity == Quantity::Yield || c.quantity == Quantity::CostPerWeight
                             ? stored
                             : PlainText(Single(NumericValue(stored)));
    EXPECT_EQ(kept, QString::fromLatin1(c.kept)) << c.what;
    // shown again in this run exactly as typed, from the kept figure as any page writes it
    EXPECT_EQ(ShownBoxText(QString::fromLatin1(c.kept), c.quantity, UnitSystem::Metric, typed),
              QString::fromLatin1(c.typed).trimmed())
        << c.what;
    // a run that never saw the typing shows the fewest decimals that keep the
    // same figure, and a price to the cent
    EXPECT_EQ(ShownBoxText(QString::fromLatin1(c.kept), c.quantity, UnitSystem::Metric, TypedFigures()),
              QString::fromLatin1(c.shownAfresh))
        << c.what;
    // Imperial shows and keeps the texts untouched
    EXPECT_EQ(ShownBoxText(QString::fromLatin1(c.kept), c.quantity, UnitSystem::Imperial, typed),
              QString::fromLatin1(c.kept));
    EXPECT_EQ(StoredBoxText(QString::fromLatin1(c.typed), c.quantity, UnitSystem::Imperial, typed),
              QString::fromLatin1(c.typed));
}

INSTANTIATE_TEST_SUITE_P(Table, TypedMetricFigure, ::testing::ValuesIn(TypedCases));

TEST(ShownFigures, ATextThatIsNoNumberIsLeftForThePagesOwnCheck)
{
    TypedFigures typed;
    for (const char* text : {"", " ", "abc", "about 3"}) {
        EXPECT_EQ(StoredBoxText(QString::fromLatin1(text), Quantity::Length, UnitSystem::Metric, typed),
                  QString::fromLatin1(text));
        EXPECT_EQ(ShownBoxText(QString::fromLatin1(text), Quantity::Length, UnitSystem::Metric, typed),
                  QString::fromLatin1(text));
    }
}

TEST(ShownFigures, AFigureTypedInInchesShowsItsCentimetres)
{
    // 20 inches were never typed in metric: 50.8 cm, to the decimals that keep 20
    EXPECT_EQ(ShownBoxText(u"20", Quantity::Width, UnitSystem::Metric, TypedFigures()),
              QStringLiteral("50.8"));
    EXPECT_EQ(ShownBoxText(u"6.5", Quantity::Length, UnitSystem::Metric, TypedFigures()),
              QStringLiteral("5.9436"));
    EXPECT_EQ(ShownBoxText(u"3360", Quantity::Yield, UnitSystem::Metric, TypedFigures()),
              QStringLiteral("6773"));
    // 18.50 a pound is 40.78554 a kilogram, shown to the cent
    EXPECT_EQ(ShownBoxText(u"18.5", Quantity::CostPerWeight, UnitSystem::Metric, TypedFigures()),
              QStringLiteral("40.79"));
}

// 40.79 a kilogram converted would be kept as 18.5020 a pound: the text a
// box showed for 18.50 is kept as 18.50, and a switch of units there and
// back leaves the price as it was.
TEST(ShownFigures, APriceShownToTheCentIsKeptAsThePriceItWasShownFor)
{
    TypedFigures typed;
    ASSERT_EQ(ShownBoxText(u"18.5", Quantity::CostPerWeight, UnitSystem::Metric, typed),
              QStringLiteral("40.79"));
    EXPECT_EQ(NumericValue(StoredBoxText(u"40.79", Quantity::CostPerWeight, UnitSystem::Metric, typed)),
              18.5);
    const QString metric =
        ConvertedBoxText(u"18.5", Quantity::CostPerWeight, UnitSystem::Imperial, UnitSystem::Metric, typed);
    EXPECT_EQ(metric, QStringLiteral("40.79"));
    EXPECT_EQ(NumericValue(ConvertedBoxText(metric, Quantity::CostPerWeight, UnitSystem::Metric,
                                            UnitSystem::Imperial, typed)),
              18.5);
    // a price typed to the cent is its own figure
    TypedFigures fresh;
    EXPECT_EQ(StoredBoxText(u"40.79", Quantity::CostPerWeight, UnitSystem::Metric, fresh),
              QStringLiteral("18.502"));
    EXPECT_EQ(ShownBoxText(u"18.502", Quantity::CostPerWeight, UnitSystem::Metric, fresh),
              QStringLiteral("40.79"));
}

TEST(ShownFigures, SwitchingBackToImperialShowsTheImperialPagesText)
{
    TypedFigures typed;
    EXPECT_EQ(ConvertedBoxText(u"50", Quantity::Width, UnitSystem::Metric, UnitSystem::Imperial, typed),
              QStringLiteral("19.68504"));
    EXPECT_EQ(ConvertedBoxText(u"19.68504", Quantity::Width, UnitSystem::Imperial, UnitSystem::Metric, typed),
              QStringLiteral("50"));
    EXPECT_EQ(ConvertedBoxText(u"12", Quantity::Count, UnitSystem::Imperial, UnitSystem::Metric, typed),
              QStringLiteral("12"));
}

TEST(ShownFigures, GramsPerMetreAndPricesPerMetreOfTheImperialFigures)
{
    // 1 lb/yd = 453.59237 g / 0.9144 m = 496.0546 g/m; a price a yard / 0.9144
    EXPECT_NEAR(ShownWeightPerLength(0.126, UnitSystem::Metric), 62.50288, 1e-5);
    EXPECT_NEAR(ShownCostPerLength(2.391, UnitSystem::Metric), 2.614829, 1e-6);
    EXPECT_EQ(ShownWeightPerLength(0.126, UnitSystem::Imperial), 0.126);
    EXPECT_EQ(ShownYieldText(2400, UnitSystem::Metric), QStringLiteral("4838"));
    EXPECT_EQ(ShownYieldText(2400, UnitSystem::Imperial), QStringLiteral("2400"));
}

// 3,150 and 3,151 m/kg are both kept as 1,563 yd/lb: a grid shows the one
// typed, and a figure never typed as what the yield converts to.
TEST(ShownFigures, AWholeYieldShowsTheMetresPerKilogramTypedForIt)
{
    TypedFigures typed;
    EXPECT_EQ(StoredBoxText(u"3150", Quantity::Yield, UnitSystem::Metric, typed), QStringLiteral("1563"));
    EXPECT_EQ(ShownYieldText(1563, UnitSystem::Metric, &typed), QStringLiteral("3150"));
    EXPECT_EQ(YieldCellText(1563, UnitSystem::Metric, &typed), QStringLiteral(" 3150"));
    EXPECT_EQ(ShownYieldText(1563, UnitSystem::Metric), QStringLiteral("3151"));
    EXPECT_EQ(ShownYieldText(1563, UnitSystem::Imperial, &typed), QStringLiteral("1563"));
    EXPECT_EQ(ShownYieldText(1564, UnitSystem::Metric, &typed), QStringLiteral("3153"));
    StoredBoxText(u"3151", Quantity::Yield, UnitSystem::Metric, typed);
    EXPECT_EQ(ShownYieldText(1563, UnitSystem::Metric, &typed), QStringLiteral("3151"));
}

} // namespace
