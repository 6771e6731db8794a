// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace carvolin {
namespace {

const QString LanguageKey = QStringLiteral("view/language");

// the translators in use, replaced as one when the language changes
struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

bool Speaks(const QString& code)
{
    for (const Language& l : Languages())
        if (l.code == code)
            return true;
    return false;
}

std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

const QList<Language>& Languages()
{
    static const QList<Language> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("da"), QStringLiteral("Dansk")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("nb"), QStringLiteral("Norsk bokmål")},
        {QStringLiteral("fi"), QStringLiteral("Suomi")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
    };
    return languages;
}

QString LanguageName(const QString& code)
{
    for (const Language& l : Languages())
        if (l.code == code)
            return l.name;
    return code;
}

QString LanguageForSystem(const QStringList& uiLanguages)
{
    for (const QString& wanted : uiLanguages) {
        QString code = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == u"no" || code == u"nn")
            code = QStringLiteral("nb");
        if (Speaks(code))
            return code;
    }
    return QStringLiteral("en");
}

QString ChosenLanguage()
{
    const QString code = QSettings().value(LanguageKey).toString();
    return Speaks(code) ? code : QString();
}

void SetChosenLanguage(const QString& code)
{
    QSettings settings;
    if (code.isEmpty())
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, code);
}

QString StartingLanguage()
{
    const QString chosen = ChosenLanguage();
    return chosen.isEmpty() ? LanguageForSystem(QLocale::system().uiLanguages()) : chosen;
}

bool InstallLanguage(const QString& code)
{
    Installed& installed = Current();
    installed.program.reset();
    installed.qt.reset();
    const QString wanted = Speaks(code) ? code : QStringLiteral("en");
    installed.program = Load(QStringLiteral("carvolin_") + wanted, QStringLiteral(":/i18n"));
    if (wanted != u"en") {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        installed.qt = Load(QStringLiteral("qtbase_") + wanted, folder);
        if (!installed.qt)
            installed.qt = Load(QStringLiteral("qt_") + wanted, folder);
    }
    installed.code = installed.program ? wanted : QStringLiteral("en");
    return installed.program != nullptr && wanted == code;
}

QString InstalledLanguage()
{
    return Current().code;
}

EnglishTexts::EnglishTexts() : m_shown(InstalledLanguage())
{
    if (m_shown != u"en")
        InstallLanguage(QStringLiteral("en"));
}

EnglishTexts::~EnglishTexts()
{
    if (m_shown != u"en")
        InstallLanguage(m_shown);
}

QLocale LocaleOfLanguage(const QString& code)
{
    if (code == u"en")
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(code);
}

QString GuideFileOf(const QString& code)
{
    if (code.isEmpty() || code == u"en")
        return QStringLiteral("instructions.htm");
    return QStringLiteral("instructions_") + code + QStringLiteral(".htm");
}

} // namespace carvolin
