// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/ShownFigures.h"

#include "common/Currency.h"
#include "common/NumberText.h"

#include <QCoreApplication>

#include <cmath>

namespace carvolin {

namespace {

// Turns the imperial figures the program keeps into the text of a box or grid cell, and typed text
// back into imperial. ShownBoxText and StoredBoxText are the two directions, and ConvertedBoxText
// chains them when the units change. Both know a figure by the text CanonicalText gives it and
// share a TypedFigures that carries what rounding would lose. Storing a metric figure records its
// typing, and showing looks that up before computing anything, so the same object has to serve
// both directions. The grid functions only format, apart from a yield, which may look up its
// typing too.
bool Metric(UnitSystem units)
{
    return units == UnitSystem::Metric;
}

// The quantity is part of the key because equal texts stand for different figures: 50 as a width
// is filed under "1|50", 50 as a length under "2|50".
QString Key(Quantity quantity, const QString& storedText)
{
    return QString::number(static_cast<int>(quantity)) + u'|' + storedText;
}

// The imperial figure as the pages know it: the plain text of its single,
// of its whole yield, or of its ten-thousandths of money.
QString CanonicalText(double imperial, Quantity quantity)
{
    switch (quantity) {
    case Quantity::Yield:
        if (const auto whole = ToInt32(imperial))
            return PlainText(*whole);
        return PlainText(imperial);
    case Quantity::CostPerWeight:
        if (const auto money = Currency::FromDouble(imperial))
            return money->ToText();
        return PlainText(imperial);
    default:
        return PlainText(Single(imperial));
    }
}

// The imperial figure a metric one stands for, as the program keeps it.
double ImperialOf(double metric, Quantity quantity)
{
    // A price takes the same rounding here as when it is stored, so comparing canonical texts
    // tests the figure really kept. When either step does not fit a Currency, the unrounded
    // quotient stands in.
    if (quantity == Quantity::CostPerWeight) {
        const auto money = Currency::FromDouble(metric);
        if (!money)
            return metric / MetricPerImperial(quantity);
        const auto perPound = CostPerPoundFromShown(*money, UnitSystem::Metric);
        return perPound ? perPound->ToDouble() : metric / MetricPerImperial(quantity);
    }
    return metric / MetricPerImperial(quantity);
}

} // namespace

double MetricPerImperial(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Count:
        return 1;
    case Quantity::Width:
        return CentimetresPerInch;
    case Quantity::Length:
        return MetresPerYard;
    case Quantity::PerWidth:
        return 1 / CentimetresPerInch;
    case Quantity::Yield:
        return MetresPerKgPerYardPerPound;
    case Quantity::CostPerWeight:
        return 1 / KilogramsPerPound;
    }
    return 1;
}

void TypedFigures::Remember(Quantity quantity, const QString& storedText, const QString& typed)
{
    m_typed.insert(Key(quantity, storedText), typed);
}

QString TypedFigures::Typed(Quantity quantity, const QString& storedText) const
{
    return m_typed.value(Key(quantity, storedText));
}

void TypedFigures::RememberShown(Quantity quantity, const QString& shownText, const QString& storedText) const
{
    m_shown.insert(Key(quantity, shownText), storedText);
}

QString TypedFigures::StoredForShown(Quantity quantity, const QString& shownText) const
{
    return m_shown.value(Key(quantity, shownText));
}

QString ShownBoxText(QStringView imperialText, Quantity quantity, UnitSystem units, const TypedFigures& typed)
{
    if (!Metric(units) || quantity == Quantity::Count || !BeginsWithNumber(imperialText))
        return imperialText.toString();
    const double imperial = NumericValue(imperialText);
    // Put into canonical form before the lookup, because StoredBoxText files its typing under that
    // form. A width kept with all its digits and one read back as 19.68504 both find the same
    // entry.
    const QString canonical = CanonicalText(imperial, quantity);
    const QString asTyped = typed.Typed(quantity, canonical);
    if (!asTyped.isEmpty())
        return asTyped;
    const double metric = imperial * MetricPerImperial(quantity);
    if (!std::isfinite(metric))
        return imperialText.toString();
    if (quantity == Quantity::CostPerWeight) {
        // money is read to the cent; the price of a pound it stands for is
        // remembered, so the rounding never changes what is kept
        const QString cents = QString::number(metric, 'f', 2);
        // 5 a pound is 11.0231 a kilogram and shows as 11.02, which alone would come back as
        // 4.9986. The pair is recorded just when the cents do not lead back to the same price.
        if (CanonicalText(ImperialOf(cents.toDouble(), quantity), quantity) != canonical)
            typed.RememberShown(quantity, cents, canonical);
        return cents;
    }
    // the fewest decimals that are kept as the same imperial figure
    for (int decimals = 0; decimals <= 9; ++decimals) {
        // Each candidate is converted back and compared. A length of 1.5 yards is 1.3716 m: 1,
        // 1.4, 1.37 and 1.372 come back as other figures, and 1.3716 is the first to give 1.5
        // again.
        const QString text = QString::number(metric, 'f', decimals);
        if (CanonicalText(ImperialOf(text.toDouble(), quantity), quantity) == canonical)
            return text;
    }
    // Reached when nine decimals still do not lead back to the figure, as can happen with a very
    // small one.
    return QString::number(metric, 'G', 9);
}

QString StoredBoxText(QStringView shownText, Quantity quantity, UnitSystem units, TypedFigures& typed)
{
    if (!Metric(units) || quantity == Quantity::Count || !BeginsWithNumber(shownText))
        return shownText.toString();
    // This comes before any conversion and records no typing: the box still holds what the program
    // put there, so a price of 5 shown as 11.02 is stored as 5 again.
    if (const QString shownFor = typed.StoredForShown(quantity, shownText.trimmed().toString());
        !shownFor.isEmpty())
        return shownFor;
    const double imperial = ImperialOf(NumericValue(shownText), quantity);
    QString stored;
    if (quantity == Quantity::Yield || quantity == Quantity::CostPerWeight)
        stored = CanonicalText(imperial, quantity);
    else
        stored = QString::number(imperial, 'G', 17); // every digit, so the single is the metric figure's own
    // The key is the canonical text, not the longer stored one, since that is what ShownBoxText
    // looks up. Typing 50 for a width files it under 19.68504.
    typed.Remember(quantity, CanonicalText(imperial, quantity), shownText.trimmed().toString());
    return stored;
}

QString ConvertedBoxText(QStringView shownText, Quantity quantity, UnitSystem from, UnitSystem to,
                         TypedFigures& typed)
{
    if (from == to)
        return shownText.toString();
    // Going from metric to imperial also remembers the typing, so 50 cm becomes 19.68504 inches
    // and shows as 50 again when the units go back.
    const QString stored = StoredBoxText(shownText, quantity, from, typed);
    // an imperial box shows its figure as the imperial pages always have
    if (to == UnitSystem::Imperial && quantity != Quantity::Count && BeginsWithNumber(stored))
        return CanonicalText(NumericValue(stored), quantity);
    return ShownBoxText(stored, quantity, to, typed);
}

QString WidthWord(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("ShownFigures", "Centimetres")
                         : QCoreApplication::translate("ShownFigures", "Inches");
}
QString PerWidthWord(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("ShownFigures", "Centimetre")
                         : QCoreApplication::translate("ShownFigures", "Inch");
}
QString LengthSingular(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("ShownFigures", "Metre")
                         : QCoreApplication::translate("ShownFigures", "Yard");
}
QString WeightSingular(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("ShownFigures", "Kilogram")
                         : QCoreApplication::translate("ShownFigures", "Pound");
}

QString YieldWords(UnitSystem units)
{
    return Metric(units) ? QCoreApplication::translate("ShownFigures", "Metres Per Kilogram")
                         : QCoreApplication::translate("ShownFigures", "Yards Per Pound");
}

double ShownWeightPerLength(double poundsPerYard, UnitSystem units)
{
    // 1 lb/yd is 453.59237 g over 0.9144 m, about 496.05 g/m.
    return Metric(units) ? poundsPerYard * KilogramsPerPound * 1000 / MetresPerYard : poundsPerYard;
}

double ShownCostPerLength(double costPerYard, UnitSystem units)
{
    return Metric(units) ? costPerYard / MetresPerYard : costPerYard;
}

QString ShownYieldText(int32_t yardsPerPound, UnitSystem units, const TypedFigures* typed)
{
    if (!Metric(units))
        return PlainText(yardsPerPound);
    if (typed) {
        // only a plain figure: a box may also have taken a unit word after it
        const QString asTyped = typed->Typed(Quantity::Yield, PlainText(yardsPerPound));
        if (const auto figure = StrictNumberText(asTyped))
            return figure->toString();
    }
    // Without a usable typing the whole yards are multiplied out, which can differ from what was
    // typed: 3150 is kept as 1563 yd/lb, and 1563 gives 3150.86, shown as 3151.
    return Picture(yardsPerPound * MetresPerKgPerYardPerPound, u"#########0");
}

QString YieldCellText(int32_t yardsPerPound, UnitSystem units, const TypedFigures* typed)
{
    return Metric(units) ? QStringLiteral(" ") + ShownYieldText(yardsPerPound, units, typed)
                         : SignSpaced(yardsPerPound);
}

QString WeightPerLengthText(float poundsPerYard, UnitSystem units)
{
    // Rounding to the thousandth of a pound comes before the conversion: 0.3456 becomes 0.346 and
    // then 171.6 g/m. Converting first would give 171.4, a figure that changes once the file is
    // read back.
    const QString imperial = PictureViaText(poundsPerYard, u"##0.000");
    if (Metric(units))
        return Picture(ShownWeightPerLength(NumericValue(imperial), units), u"##0.0");
    return imperial;
}

QString CostPerLengthText(float costPerYard, UnitSystem units)
{
    // The order decides the result as it does for weights: 1.2346 a yard is first 1.235 and then
    // 1.351 a metre, not 1.350.
    const QString imperial = PictureViaText(costPerYard, u"##0.000");
    if (Metric(units))
        return Picture(ShownCostPerLength(NumericValue(imperial), units), u"##0.000");
    return imperial;
}

} // namespace carvolin
