// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Money.h"

namespace carvolin {

QString CurrencySymbol() { return QStringLiteral("$"); }

QString WithCurrency(const QString& figure) { return CurrencySymbol() + figure; }

} // namespace carvolin
