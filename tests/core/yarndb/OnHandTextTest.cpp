// SPDX-License-Identifier: GPL-3.0-or-later
// A count on hand typed and shown in pounds, ounces, kilograms or grams,
// and kept in pounds whichever it was.

#include "yarndb/StashStore.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct MeasureCase {
    const char* name;
    UnitSystem units;
    WeightScale scale;
    double pounds;          // as the stash keeps it
    const char* shown;      // as the box shows it
    const char* typed;      // what the weaver types for the same yarn
    double typedPounds;     // what that is kept as
    const char* typedShown; // and shown back as
    const char* caption;
};

class OnHandMeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(OnHandMeasureTest, ShowsAndTakesTheCountInTheMeasureChosen)
{
    const MeasureCase& c = GetParam();
    const WeightMeasure measure{c.units, c.scale};
    EXPECT_EQ(OnHandText(OnHand{c.pounds, {}}, measure).toStdString(), c.shown);
    EXPECT_EQ(OnHandCaption(measure).toStdString(), c.caption);
    std::optional<OnHand> wanted;
    QString refusal;
    ASSERT_TRUE(OnHandFromTyped(QString::fromLatin1(c.typed), measure, &wanted, &refusal))
        << refusal.toStdString();
    ASSERT_TRUE(wanted);
    EXPECT_NEAR(wanted->pounds, c.typedPounds, 1e-12);
    // what was typed shows again as typed, to the measure's decimals
    EXPECT_EQ(OnHandText(wanted, measure).toStdString(), c.typedShown);
}

INSTANTIATE_TEST_SUITE_P(
    Measures, OnHandMeasureTest,
    ::testing::Values(MeasureCase{"Pounds", UnitSystem::Imperial, WeightScale::Large, 2.5, "2.500", "1.25",
                                  1.25, "1.250", "On Hand - Pounds"},
                      // 16 ounces a pound, to the hundredth
                      MeasureCase{"Ounces", UnitSystem::Imperial, WeightScale::Small, 2.5, "40.00", "12.5",
                                  12.5 / 16, "12.50", "On Hand - Ounces"},
                      MeasureCase{"Kilograms", UnitSystem::Metric, WeightScale::Large, 2.5, "1.134", "0.3",
                                  0.3 / 0.45359237, "0.300", "On Hand - Kilograms"},
                      // 2.5 lb = 1,133.98 g, to the whole gram; 300 g is not 300 kg
                      MeasureCase{"Grams", UnitSystem::Metric, WeightScale::Small, 2.5, "1134", "300",
                                  0.3 / 0.45359237, "300", "On Hand - Grams"}),
    [](const auto& info) { return std::string(info.param.name); });

// The most a count may be is the same weight in whichever measure it is
// typed: 100,000 pounds are 1,600,000 ounces.
TEST(OnHandMeasure, TheLimitIsTheSameWeightInEveryMeasure)
{
    struct Limit {
        WeightMeasure measure;
        const char* most;
        const char* past;
        const char* word;
        const char* shownMost;
    };
    for (const Limit& l :
         {Limit{{UnitSystem::Imperial, WeightScale::Large}, "100000", "100001", "Pounds", "100,000"},
          Limit{{UnitSystem::Imperial, WeightScale::Small}, "1600000", "1600001", "Ounces", "1,600,000"},
          Limit{
              {UnitSystem::Metric, WeightScale::Small}, "100000000", "100000001", "Grams", "100,000,000"}}) {
        std::optional<OnHand> wanted;
        QString refusal;
        EXPECT_TRUE(OnHandFromTyped(QString::fromLatin1(l.most), l.measure, &wanted, &refusal)) << l.most;
        EXPECT_FALSE(OnHandFromTyped(QString::fromLatin1(l.past), l.measure, &wanted, &refusal)) << l.past;
        EXPECT_FALSE(wanted);
        EXPECT_TRUE(
            refusal.contains(QStringLiteral("Takes The %1 You Have").arg(QString::fromLatin1(l.word))))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("From 0 To ") + QString::fromLatin1(l.shownMost) + u','))
            << refusal.toStdString();
    }
}

} // namespace
