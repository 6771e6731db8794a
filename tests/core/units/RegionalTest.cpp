// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Regional.h"
#include "units/Money.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

// Pins down what changes with the country: the form of the sheet's date, the default paper, and
// the sign and place of the currency. Dates and paper are worked out from a locale handed in, so
// those cases stand alone. The currency depends on a remembered choice and, when there is none, on
// the default locale; both outlive a test and have to be put back.
struct DateCase {
    const char* locale;
    const char* expected;
};

class SheetDateByLocale : public ::testing::TestWithParam<DateCase> {};

TEST_P(SheetDateByLocale, WritesTheDateAsTheLocaleDoes)
{
    const DateCase c = GetParam();
    EXPECT_EQ(SheetDate(QDate(2026, 12, 6), QLocale(QString::fromLatin1(c.locale))),
              QString::fromUtf8(c.expected))
        << c.locale;
}

// the sheet's own form stays where it was made for; elsewhere the long
// date of the country, without its weekday
INSTANTIATE_TEST_SUITE_P(
    Locales, SheetDateByLocale,
    ::testing::Values(DateCase{"C", "December/06/2026"}, DateCase{"en_US", "December/06/2026"},
                      DateCase{"en_GB", "6 December 2026"}, DateCase{"de_DE", "6. Dezember 2026"},
                      DateCase{"fr_FR", "6 décembre 2026"}, DateCase{"sv_SE", "6 december 2026"}));

TEST(DefaultPaper, LetterInNorthAmericaA4Elsewhere)
{
    EXPECT_EQ(DefaultPaper(QLocale(QStringLiteral("en_US"))), QPageSize::Letter);
    // The territory decides and not the language: French in Canada gets Letter, English in Britain
    // gets A4.
    EXPECT_EQ(DefaultPaper(QLocale(QStringLiteral("fr_CA"))), QPageSize::Letter);
    EXPECT_EQ(DefaultPaper(QLocale(QStringLiteral("en_GB"))), QPageSize::A4);
    EXPECT_EQ(DefaultPaper(QLocale(QStringLiteral("de_DE"))), QPageSize::A4);
    EXPECT_EQ(DefaultPaper(QLocale(QStringLiteral("ja_JP"))), QPageSize::A4);
}

class CurrencyChoice : public ::testing::Test {
protected:
    // The choice is kept in QSettings, so it would otherwise reach later tests.
    void TearDown() override { ChooseCurrency(QString()); }
};

TEST_F(CurrencyChoice, TheSignGoesWhereItsCurrencyPutsIt)
{
    // A chosen sign has its own place whatever the locale: "kr" follows the figure, "CHF" leads
    // with a space, the others lead without one.
    const struct {
        const char* sign;
        const char* shown;
    } cases[] = {{"$", "$12.50"}, {"€", "€12.50"}, {"£", "£12.50"}, {"kr", "12.50 kr"}, {"CHF", "CHF 12.50"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ChooseCurrency(QString::fromUtf8(c.sign))) << c.sign;
        EXPECT_EQ(CurrencySymbol(), QString::fromUtf8(c.sign));
        EXPECT_EQ(WithCurrency(QStringLiteral("12.50")), QString::fromUtf8(c.shown)) << c.sign;
    }
}

TEST_F(CurrencyChoice, IsRememberedAndALongSignIsRefused)
{
    // Spaces around the sign are trimmed before it is stored.
    ASSERT_TRUE(ChooseCurrency(QStringLiteral(" € ")));
    EXPECT_EQ(QSettings().value(QStringLiteral("view/currency")).toString(), QStringLiteral("€"));
    EXPECT_FALSE(ChooseCurrency(QStringLiteral("Dollars")));
    EXPECT_FALSE(ChooseCurrency(QStringLiteral("a\nb")));
    // A refused sign leaves the earlier choice in force.
    EXPECT_EQ(CurrencySymbol(), QStringLiteral("€"));
}

TEST_F(CurrencyChoice, TheSystemsSignWhenNoneIsChosen)
{
    ChooseCurrency(QString());
    // the tests run under the C locale, which names no currency
    EXPECT_EQ(CurrencySymbol(), QStringLiteral("$"));
    // No new choice is made from here on, so the sign has to be looked up from the default locale
    // at each call.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(CurrencySymbol(), QStringLiteral("€"));
    // Taken from the system, the euro follows the German custom and stands after the figure;
    // chosen by hand it stands before it.
    EXPECT_EQ(WithCurrency(QStringLiteral("12,50")), QStringLiteral("12,50 €"));
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(WithCurrency(QStringLiteral("12.50")), QStringLiteral("£12.50"));
    // The default locale is shared by the whole process, so the C locale is set again for the
    // tests that follow.
    QLocale::setDefault(QLocale::c());
}

} // namespace
