// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/NumberEntry.h"
#include "units/ShownFigures.h"

#include <QString>

#include <optional>

namespace carvolin {

// The box the weaver sees for a figure of this kind in the units on show:
// the unit words its caption names (in, inches, cm; yd, m; /in, /cm; yd/lb,
// m/kg; lb, kg; the currency's sign), how a shown figure compares with the
// limits kept in inches, yards and pounds, and the words a question names
// it by ("4.8 Metres Per Kilogram"). The quantity is what the page converts
// the box as; a box it does not convert takes the kind's own measure.
NumberBox NumberBoxFor(NumberKind kind, const QString& caption, UnitSystem units,
                       std::optional<Quantity> quantity = std::nullopt);

struct WeightMeasure;
// A count on hand in the weaver's measure (pounds, ounces, kilograms or
// grams): its words, and the limit compared in pounds.
NumberBox OnHandNumberBox(const QString& caption, WeightMeasure measure);

// A label's caption as the messages name its box: blanks closed up and the
// colon at the end taken off ("Length of Warp - Yards:" gives "Length of
// Warp - Yards").
QString BoxCaption(const QString& labelCaption);

} // namespace carvolin
