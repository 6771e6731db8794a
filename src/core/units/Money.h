// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace carvolin {

// The sign of the weaver's money, as captions, headers and exports show it
// ("$/Yard", "Cost Per Pound - $"). Figures themselves keep their decimals
// and carry no sign, so files and the yarn bank stay as they are.
QString CurrencySymbol();

// A money figure's text with the sign where the weaver's currency puts it:
// "$12.50" or "12.50 kr".
QString WithCurrency(const QString& figure);

} // namespace carvolin
