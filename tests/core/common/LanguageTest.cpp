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

// Every language counts in its own forms: French says "0 fil" as it says
// "1 fil", the others count 0 as many, each with a form for one of its own.
class PluralInLanguageTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PluralInLanguageTest, OneAndManyHaveTheirOwnFormsAndFrenchCountsNoneAsOne)
{
    const QString code = QString::fromStdString(GetParam());
    ASSERT_TRUE(InstallLanguage(code));
    // the form a count takes, its figure left out
    // (a repeat has a plural in every one of them, as a yarn has not in all)
    const auto form = [](int n) {
        return QCoreApplication::translate("FinishedSizePlan", "Warp pattern: %n repeats of %1 ends", nullptr,
                                           n)
            .arg(QStringLiteral("X"))
            .remove(QString::number(n));
    };
    const QString english = QStringLiteral("Warp pattern:  repeats of X ends");
    EXPECT_NE(form(2), english) << "translated";
    EXPECT_NE(form(1), form(2));
    EXPECT_EQ(form(2), form(21));
    EXPECT_EQ(form(0), code == u"fr" ? form(1) : form(2));
    InstallLanguage(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PluralInLanguageTest,
                         ::testing::Values("da", "de", "fi", "fr", "nb", "nl", "sv"),
                         [](const auto& info) { return info.param; });

TEST(GuideFileTest, EnglishHasTheGuideItselfEveryOtherItsOwn)
{
    EXPECT_EQ(GuideFileOf(QStringLiteral("en")), QStringLiteral("instructions.htm"));
    EXPECT_EQ(GuideFileOf(QString()), QStringLiteral("instructions.htm"));
    EXPECT_EQ(GuideFileOf(QStringLiteral("nb")), QStringLiteral("instructions_nb.htm"));
}

} // namespace
