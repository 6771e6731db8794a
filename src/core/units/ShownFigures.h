// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace carvolin {

// What a box or a grid column holds, as far as its units go. The design
// keeps every figure in imperial; in Metric a page shows and takes it in
// the metric unit named here.
enum class Quantity {
    Count,         // ends, shots, repeats: the same in both
    Width,         // inches / centimetres (reed width, warp waste)
    Length,        // yards / metres (warp length, woven length, warp to wind)
    PerWidth,      // per inch / per centimetre (picks, sett)
    Yield,         // whole yards per pound / metres per kilogram
    CostPerWeight, // per pound / per kilogram
};

// The metric figure of one imperial unit of the quantity: 2.54 cm an inch,
// 0.9144 m a yard, 1/2.54 per centimetre an inch, 2.015907 m/kg a yd/lb,
// 1/0.45359237 per kilogram a per pound.
double MetricPerImperial(Quantity quantity);

// The figures the weaver typed in metric this run, by the imperial figure
// they were stored as. A stored figure shows again exactly as it was typed
// although the imperial figure it became cannot say how it was written
// (a yield is kept in whole yards per pound, so 4,839 m/kg and 4,838 m/kg
// are both kept as 2,400 yd/lb).
// The stored figure is known by the imperial text the pages show for it,
// so a figure read back through a 7-digit text still finds its typing.
class TypedFigures final {
public:
    void Remember(Quantity quantity, const QString& storedText, const QString& typed);
    // The text typed for a stored figure; empty when none was.
    QString Typed(Quantity quantity, const QString& storedText) const;

    // A figure shown rounded (a price a kilogram to the cent), by the stored
    // figure it stands for, so that the text read back from its box is kept
    // as that figure and not as the rounded one converted.
    void RememberShown(Quantity quantity, const QString& shownText, const QString& storedText) const;
    // The stored figure a rounded text was shown for; empty when none was.
    QString StoredForShown(Quantity quantity, const QString& shownText) const;

private:
    QHash<QString, QString> m_typed;
    // filled as figures are shown, which does not change what was typed
    mutable QHash<QString, QString> m_shown;
};

// The text a box shows for the imperial text the program keeps: the same
// text in Imperial; in Metric the figure as typed when it was typed this
// run, else a price a kilogram to the cent and any other figure as the
// shortest decimal that stores back as the same imperial figure ("50" for
// 19.68504 inches). A text that holds no number is shown as it is.
QString ShownBoxText(QStringView imperialText, Quantity quantity, UnitSystem units,
                     const TypedFigures& typed);

// The imperial text the program keeps for what a box shows: the same text
// in Imperial; in Metric the figure a rounded price was shown for when the
// box still shows it, else the number at the start of the box converted,
// with every digit a single or a whole yield needs, and the typed text
// remembered. A text that does not begin with a number is kept as it is,
// so the page's own check finds it.
QString StoredBoxText(QStringView shownText, Quantity quantity, UnitSystem units, TypedFigures& typed);

// The same figure moved from the units the boxes showed to the units they
// show now (a switch of units): through the imperial figure it stands for.
QString ConvertedBoxText(QStringView shownText, Quantity quantity, UnitSystem from, UnitSystem to,
                         TypedFigures& typed);

// Caption words. Singular for "per" ("Centimetre"), plural for amounts.
QString WidthWord(UnitSystem units);      // "Inches" / "Centimetres"
QString PerWidthWord(UnitSystem units);   // "Inch" / "Centimetre"
QString LengthSingular(UnitSystem units); // "Yard" / "Metre"
QString WeightSingular(UnitSystem units); // "Pound" / "Kilogram"
QString YieldWords(UnitSystem units);     // "Yards Per Pound" / "Metres Per Kilogram"

// Weights per length of fabric as the grids show them: pounds per yard or
// grams per metre.
double ShownWeightPerLength(double poundsPerYard, UnitSystem units);
// Costs per length of fabric: per yard or per metre.
double ShownCostPerLength(double costPerYard, UnitSystem units);
// A whole yield in yd/lb as the grids show it, whole m/kg in Metric: the
// m/kg the weaver typed for it this run when there is such a figure in
// typed, so a pick list or a grid never shows 3151 for the 3150 typed.
QString ShownYieldText(int32_t yardsPerPound, UnitSystem units, const TypedFigures* typed = nullptr);
// The same as a cell of the weft grid and the bill: sign-spaced yd/lb, or
// the m/kg after a blank.
QString YieldCellText(int32_t yardsPerPound, UnitSystem units, const TypedFigures* typed = nullptr);

// A weight or cost per length of fabric as every grid shows it: pounds (or
// money) per yard to three decimals through the single's text, or, in
// Metric, those three decimals converted, grams per metre to a tenth and
// money per metre to three decimals. The imperial thousandth is what the
// fabric file keeps, so a figure reads the same after a save and a read.
QString WeightPerLengthText(float poundsPerYard, UnitSystem units);
QString CostPerLengthText(float costPerYard, UnitSystem units);

} // namespace carvolin
