// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Language.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct SystemCase {
    const char* name;
    QStringList uiLanguages;
    const char* expected;
};

class LanguageForSystemTest : public ::testing::TestWithParam<SystemCase> {};

TEST_P(LanguageForSystemTest, TakesTheFirstLanguageTheProgramSpeaks)
{
    EXPECT_EQ(LanguageForSystem(GetParam().uiLanguages), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LanguageForSystemTest,
    ::testing::Values(
        SystemCase{"German", {QStringLiteral("de-DE"), QStringLiteral("en-US")}, "de"},
        SystemCase{"SwissGerman", {QStringLiteral("de-CH")}, "de"},
        SystemCase{"UnderscoreForm", {QStringLiteral("sv_SE")}, "sv"},
        SystemCase{"SpanishThenFrench", {QStringLiteral("es-ES"), QStringLiteral("fr-BE")}, "fr"},
        SystemCase{"EnglishBeforeGerman", {QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
        SystemCase{"NorwegianIsBokmal", {QStringLiteral("no-NO")}, "nb"},
        SystemCase{"NynorskIsBokmal", {QStringLiteral("nn-NO")}, "nb"},
        SystemCase{"BokmalItself", {QStringLiteral("nb-NO")}, "nb"},
        SystemCase{"FinnishUpperCase", {QStringLiteral("FI")}, "fi"},
        SystemCase{"NoneSpoken", {QStringLiteral("es-ES"), QStringLiteral("pt-BR")}, "en"},
        SystemCase{"NothingGiven", {}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

class ChosenLanguageTest : public ::testing::Test {
protected:
    ~ChosenLanguageTest() override { SetChosenLanguage(QString()); }
};

TEST_F(ChosenLanguageTest, IsKeptAndAnUnknownOneIsNotTaken)
{
    EXPECT_TRUE(ChosenLanguage().isEmpty());
    SetChosenLanguage(QStringLiteral("fi"));
    EXPECT_EQ(ChosenLanguage(), QStringLiteral("fi"));
    EXPECT_EQ(StartingLanguage(), QStringLiteral("fi"));
    SetChosenLanguage(QString());
    EXPECT_TRUE(ChosenLanguage().isEmpty());
    // a settings file from elsewhere naming a language the program lacks
    QSettings().setValue(QStringLiteral("view/language"), QStringLiteral("xx"));
    EXPECT_TRUE(ChosenLanguage().isEmpty());
}

TEST(LanguageListTest, EveryLanguageIsBuiltInAndNamedInItself)
{
    const QList<Language>& languages = Languages();
    ASSERT_EQ(languages.size(), 8);
    EXPECT_EQ(languages.first().code, QStringLiteral("en"));
    for (const Language& language : languages) {
        EXPECT_TRUE(InstallLanguage(language.code)) << language.code.toStdString();
        EXPECT_EQ(InstalledLanguage(), language.code);
        // the figures of a language chosen by the weaver follow its country
        EXPECT_EQ(LocaleOfLanguage(language.code).language(), QLocale(language.code).language());
    }
    EXPECT_FALSE(InstallLanguage(QStringLiteral("xx")));
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral("en")).decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral("de")).decimalPoint(), QStringLiteral(","));
}

// A count takes the form its language gives it: English says "1 yarn" and
// "0 yarns", as the program always did.
TEST(PluralTest, EnglishCountsOneAsOneAndEveryOtherAsMany)
{
    const auto added = [](int n) {
        return QCoreApplication::translate("ExchangeActions", "%n Yarns Were Added To The Yarn Bank.",
                                           nullptr, n);
    };
    EXPECT_EQ(added(0), QStringLiteral("0 Yarns Were Added To The Yarn Bank."));
    EXPECT_EQ(added(1), QStringLiteral("1 Yarn Was Added To The Yarn Bank."));
    EXPECT_EQ(added(2), QStringLiteral("2 Yarns Were Added To The Yarn Bank."));
    EXPECT_EQ(added(21), QStringLiteral("21 Yarns Were Added To The Yarn Bank."));
}

TEST(GuideFileTest, EnglishHasTheGuideItselfEveryOtherItsOwn)
{
    EXPECT_EQ(GuideFileOf(QStringLiteral("en")), QStringLiteral("instructions.htm"));
    EXPECT_EQ(GuideFileOf(QString()), QStringLiteral("instructions.htm"));
    EXPECT_EQ(GuideFileOf(QStringLiteral("nb")), QStringLiteral("instructions_nb.htm"));
}

} // namespace
