// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace carvolin {

// The sign of the weaver's money, as captions, headers and exports show it
// ("$/Yard", "Cost Per Pound - $"). Figures themselves keep their decimals
// and carry no sign, so files and the yarn bank stay as they are.
//
// The weaver either leaves it to the system's locale (its currency sign,
// or "$" where the locale names none) or chooses one; the choice is
// remembered between runs.
QString CurrencySymbol();

// A money figure's text with the sign where the weaver's currency puts it:
// "$12.50", "CHF 12.50" or "12.50 kr".
QString WithCurrency(const QString& figure);

// The remembered choice: empty means "as the system sets it". Any sign of
// one to four characters can be chosen; others are refused (false).
QString ChosenCurrency();
bool ChooseCurrency(const QString& symbol);

// The sign the system's locale gives, whatever is chosen ("$" where the
// locale names none).
QString SystemCurrencySymbol();

// The signs offered in the menu, besides the system's own, each with the
// name of its money.
struct CommonCurrency {
    QString sign;
    QString name;
};
QList<CommonCurrency> CommonCurrencies();

} // namespace carvolin
