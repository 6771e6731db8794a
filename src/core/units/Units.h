// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace carvolin {

// The units the pages speak. Whatever is chosen, the fabric file, the yarn
// bank's columns and the yarn CSV keep inches, yards, pounds and yards per
// pound: conversion happens only where a figure is shown or typed.
enum class UnitSystem { Imperial, Metric };

// The exact factors, by definition of the inch, the yard and the pound.
inline constexpr double CentimetresPerInch = 2.54;
inline constexpr double MetresPerYard = 0.9144;
inline constexpr double KilogramsPerPound = 0.45359237;
// 1 yd/lb = 0.9144 m / 0.45359237 kg = 2.015907... m/kg
inline constexpr double MetresPerKgPerYardPerPound = MetresPerYard / KilogramsPerPound;

// The weaver's choice, remembered between runs. Until one is made it
// follows the system's measurement system (the United States and Myanmar
// and Liberia measure in imperial; everyone else metric); a plain C locale
// keeps imperial.
UnitSystem RememberedUnits();
void RememberUnits(UnitSystem units);
UnitSystem UnitsOfSystemLocale();
UnitSystem UnitsOfLocale(const QLocale& locale);

// A weight kept in pounds, in the units on show (pounds or kilograms), and
// back. The word for it: "Pounds" / "Kilograms", short "lb" / "kg".
double ShownWeight(double pounds, UnitSystem units);
double PoundsFromShown(double shown, UnitSystem units);
QString WeightWord(UnitSystem units);
QString WeightSymbol(UnitSystem units);

// How a count on hand is typed and shown: in the larger weight of the
// units on show (pounds, kilograms) or the smaller (ounces, grams), as the
// weaver weighs her yarn. Remembered between runs; pounds or kilograms
// until a choice is made. The stash keeps pounds whatever is chosen.
enum class WeightScale { Large, Small };
WeightScale RememberedOnHandScale();
void RememberOnHandScale(WeightScale scale);

// One of the four weights a count is written in: pounds, ounces,
// kilograms or grams. A UnitSystem alone names its larger weight.
struct WeightMeasure {
    UnitSystem units = UnitSystem::Imperial;
    WeightScale scale = WeightScale::Large;

    WeightMeasure() = default;
    WeightMeasure(UnitSystem u, WeightScale s = WeightScale::Large) : units(u), scale(s) {}
    bool operator==(const WeightMeasure&) const = default;
};
// Pounds in the measure, and back: 16 ounces a pound, 1,000 grams a kilogram.
double InMeasure(double pounds, WeightMeasure measure);
double PoundsFromMeasure(double shown, WeightMeasure measure);
// A figure in the measure as the larger weight of its units (ounces as
// pounds, grams as kilograms).
double LargeOfMeasure(double shown, WeightMeasure measure);
QString MeasureWord(WeightMeasure measure);   // "Pounds" / "Ounces" / "Kilograms" / "Grams"
QString MeasureSymbol(WeightMeasure measure); // "lb" / "oz" / "kg" / "g"
// The decimals a count is shown to: a thousandth of a pound or a kilogram,
// a hundredth of an ounce, a whole gram.
int MeasureDecimals(WeightMeasure measure);

// A length of cloth or warp kept in yards, in yards or metres, and back.
double ShownLength(double yards, UnitSystem units);
double YardsFromShown(double shown, UnitSystem units);
QString LengthWord(UnitSystem units);   // "Yards" / "Metres"
QString LengthSymbol(UnitSystem units); // "yd" / "m"

// A yield kept in yards per pound, in yd/lb or m/kg, and back.
double ShownYield(double yardsPerPound, UnitSystem units);
double YardsPerPoundFromShown(double shown, UnitSystem units);
QString YieldSymbol(UnitSystem units); // "yd/lb" / "m/kg"

// A price kept per pound, per pound or per kilogram (to the nearest
// ten-thousandth), and back. Empty when the figure does not fit.
std::optional<Currency> ShownCostPerWeight(Currency perPound, UnitSystem units);
std::optional<Currency> CostPerPoundFromShown(Currency shown, UnitSystem units);

} // namespace carvolin
