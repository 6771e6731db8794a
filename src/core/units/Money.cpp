// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Money.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <optional>

namespace carvolin {

namespace {

QString SettingsKey()
{
    return QStringLiteral("view/currency");
}

// Read once: every grid header asks for the sign.
std::optional<QString>& CachedChoice()
{
    static std::optional<QString> choice;
    return choice;
}

} // namespace

QString SystemCurrencySymbol()
{
    const QString sign = QLocale().currencySymbol(QLocale::CurrencySymbol);
    return sign.isEmpty() ? QStringLiteral("$") : sign;
}

namespace {

// Whether the locale writes its own sign after the figure ("12,50 €").
bool LocaleSignAfter()
{
    const QLocale locale;
    const QString sample = locale.toCurrencyString(1.0);
    const QString sign = locale.currencySymbol(QLocale::CurrencySymbol);
    return !sign.isEmpty() && sample.endsWith(sign) && !sample.startsWith(sign);
}

} // namespace

QString ChosenCurrency()
{
    if (!CachedChoice())
        CachedChoice() = QSettings().value(SettingsKey()).toString();
    return *CachedChoice();
}

bool ChooseCurrency(const QString& symbol)
{
    const QString sign = symbol.trimmed();
    if (sign.size() > 4 || sign.contains(u'\n') || sign.contains(u'\r') || sign.contains(u'\t'))
        return false;
    QSettings().setValue(SettingsKey(), sign);
    CachedChoice() = sign;
    return true;
}

QString CurrencySymbol()
{
    const QString chosen = ChosenCurrency();
    return chosen.isEmpty() ? SystemCurrencySymbol() : chosen;
}

QString WithCurrency(const QString& figure)
{
    const QString chosen = ChosenCurrency();
    if (chosen.isEmpty())
        return LocaleSignAfter() ? figure + QChar(u' ') + SystemCurrencySymbol()
                                 : SystemCurrencySymbol() + figure;
    // a sign of letters reads apart from the figure; the Scandinavian
    // crowns follow it, the franc and other codes come before
    const bool letters = chosen.front().isLetter();
    if (chosen == QLatin1String("kr"))
        return figure + QStringLiteral(" kr");
    if (letters)
        return chosen + QChar(u' ') + figure;
    return chosen + figure;
}

QList<CommonCurrency> CommonCurrencies()
{
    return {{QStringLiteral("$"), QCoreApplication::translate("Money", "Dollar")},
            {QStringLiteral("€"), QCoreApplication::translate("Money", "Euro")},
            //: the money of Britain
            {QStringLiteral("£"), QCoreApplication::translate("Money", "Pound")},
            {QStringLiteral("kr"), QCoreApplication::translate("Money", "Krona, Krone")},
            {QStringLiteral("CHF"), QCoreApplication::translate("Money", "Swiss Franc")},
            {QStringLiteral("¥"), QCoreApplication::translate("Money", "Yen")}};
}

} // namespace carvolin
