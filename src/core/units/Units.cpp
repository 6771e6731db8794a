// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

namespace carvolin {

namespace {

// Converts weights, lengths, yields and prices between the imperial figures the program keeps and
// the units on show, supplies the matching unit words, and keeps the weaver's two choices in
// QSettings. The caller passes the units in, so the conversions never read the settings
// themselves. The four-way weight measure is layered on the two-way one: pounds first become the
// larger weight, then ounces or grams. QSettings is opened with its default constructor, so it
// depends on the application's names being set beforehand.
QString SettingsKey()
{
    return QStringLiteral("view/units");
}

bool Metric(UnitSystem units)
{
    return units == UnitSystem::Metric;
}

} // namespace

UnitSystem UnitsOfSystemLocale()
{
    return UnitsOfLocale(QLocale::system());
}

UnitSystem UnitsOfLocale(const QLocale& locale)
{
    // the plain C locale names no country: it keeps the program's own
    // inches, yards and pounds rather than the metric Qt gives it
    if (locale.language() == QLocale::C)
        return UnitSystem::Imperial;
    // Qt knows a United States and a United Kingdom imperial system; both give Imperial here.
    return locale.measurementSystem() == QLocale::MetricSystem ? UnitSystem::Metric : UnitSystem::Imperial;
}

UnitSystem RememberedUnits()
{
    const QString stored = QSettings().value(SettingsKey()).toString();
    if (stored == QLatin1String("metric"))
        return UnitSystem::Metric;
    if (stored == QLatin1String("imperial"))
        return UnitSystem::Imperial;
    // A missing or unknown word follows the locale, and nothing is written back, so a later change
    // of the system's locale still counts until the weaver chooses.
    return UnitsOfSystemLocale();
}

void RememberUnits(UnitSystem units)
{
    // RememberedUnits compares these words exactly, so both places have to change together.
    QSettings().setValue(SettingsKey(),
                         Metric(units) ? QStringLiteral("metric") : QStringLiteral("imperial"));
}

namespace {

QString ScaleKey()
{
    return QStringLiteral("view/onHandScale");
}

bool Small(WeightMeasure m)
{
    return m.scale == WeightScale::Small;
}

} // namespace

WeightScale RememberedOnHandScale()
{
    // Anything but the exact word small, a missing entry included, reads as the larger weight.
    return QSettings().value(ScaleKey()).toString() == QLatin1String("small") ? WeightScale::Small
                                                                              : WeightScale::Large;
}

void RememberOnHandScale(WeightScale scale)
{
    QSettings().setValue(ScaleKey(),
                         scale == WeightScale::Small ? QStringLiteral("small") : QStringLiteral("large"));
}

double InMeasure(double pounds, WeightMeasure m)
{
    // The step to the larger weight has to come first, since 1000 and 16 count from it: 0.5 lb is
    // 0.2268 kg and then 226.8 g, or simply 8 oz.
    const double large = ShownWeight(pounds, m.units);
    if (!Small(m))
        return large;
    return Metric(m.units) ? large * 1000 : large * 16;
}

double LargeOfMeasure(double shown, WeightMeasure m)
{
    if (!Small(m))
        return shown;
    return Metric(m.units) ? shown / 1000 : shown / 16;
}

double PoundsFromMeasure(double shown, WeightMeasure m)
{
    // Undoes InMeasure in reverse order: 250 g is 0.25 kg, and that is 0.5512 lb.
    return PoundsFromShown(LargeOfMeasure(shown, m), m.units);
}

QString MeasureWord(WeightMeasure m)
{
    if (!Small(m))
        return WeightWord(m.units);
    return Metric(m.units) ? QCoreApplication::translate("Units", "Grams")
                           : QCoreApplication::translate("Units", "Ounces");
}

QString MeasureSymbol(WeightMeasure m)
{
    if (!Small(m))
        return WeightSymbol(m.units);
    return Metric(m.units) ? QCoreApplication::translate("Units", "g")
                           : QCoreApplication::translate("Units", "oz");
}

int MeasureDecimals(WeightMeasure m)
{
    if (!Small(m))
        return 3;
    return Metric(m.units) ? 0 : 2;
}

double ShownWeight(double pounds, UnitSystem units)
{
    return Metric(units) ? pounds * KilogramsPerPound : pounds;
}
double PoundsFromShown(double shown, UnitSystem units)
{
    return Metric(units) ? shown / KilogramsPerPound : shown;
}
QString WeightWord(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("Units", "Kilograms")
                         : QCoreApplication::translate("Units", "Pounds");
}
QString WeightSymbol(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("Units", "kg")
                         : QCoreApplication::translate("Units", "lb");
}

double ShownLength(double yards, UnitSystem units)
{
    return Metric(units) ? yards * MetresPerYard : yards;
}
double YardsFromShown(double shown, UnitSystem units)
{
    return Metric(units) ? shown / MetresPerYard : shown;
}
QString LengthWord(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("Units", "Metres")
                         : QCoreApplication::translate("Units", "Yards");
}
QString LengthSymbol(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("Units", "m")
                         : QCoreApplication::translate("Units", "yd");
}

double ShownYield(double yardsPerPound, UnitSystem units)
{
    // Not rounded, unlike the whole figure ShownYieldText gives: 2400 yd/lb is 4838.18 m/kg here.
    return Metric(units) ? yardsPerPound * MetresPerKgPerYardPerPound : yardsPerPound;
}
double YardsPerPoundFromShown(double shown, UnitSystem units)
{
    return Metric(units) ? shown / MetresPerKgPerYardPerPound : shown;
}
QString YieldSymbol(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("Units", "m/kg")
                         : QCoreApplication::translate("Units", "yd/lb");
}

std::optional<Currency> ShownCostPerWeight(Currency perPound, UnitSystem units)
{
    // In imperial the price passes through untouched, without a trip through a double that could
    // round it or leave it empty.
    if (!Metric(units))
        return perPound;
    return Currency::FromDouble(perPound.ToDouble() / KilogramsPerPound);
}

std::optional<Currency> CostPerPoundFromShown(Currency shown, UnitSystem units)
{
    if (!Metric(units))
        return shown;
    // Rounding to ten-thousandths closes the round trip here: 5 a pound shows as 11.0231 a
    // kilogram, which comes back as 4.999994 and is kept as 5.
    return Currency::FromDouble(shown.ToDouble() * KilogramsPerPound);
}

} // namespace carvolin
