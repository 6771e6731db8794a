// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace carvolin {

// A language the program speaks: its code ("de", "nb") and its name in
// itself ("Deutsch"), as the View menu offers it.
struct Language {
    QString code;
    QString name;
};

// English first, then the others by their own names.
const QList<Language>& Languages();
// A language's name in itself ("Suomi"); the code itself for one the
// program does not speak.
QString LanguageName(const QString& code);

// The program's language for a system whose languages, most wanted first,
// are these ("de-DE", "nb-NO", "en-US"): the first one the program speaks,
// else English. Norwegian ("no", "nn") is taken as Bokmål.
QString LanguageForSystem(const QStringList& uiLanguages);

// The language the weaver chose on the View menu; empty to follow the system.
QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// The language to start in: the one chosen, else the system's.
QString StartingLanguage();

// Replaces the program's translations with those of `code` (the program's
// own and Qt's dialogs'). English needs only the program's plural forms.
// Returns false when the program has no translation for `code`; English is
// then in use.
bool InstallLanguage(const QString& code);

// The language whose translations are installed.
QString InstalledLanguage();

// How figures are written in a language chosen on the View menu: its own
// country's way. Following the system keeps the system's own locale.
QLocale LocaleOfLanguage(const QString& code);

// The program's texts in English while it lives, whatever language is on
// show: for files other programs read, such as an export's column headings.
class EnglishTexts final {
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    QString m_shown;
};

// The guide's file name in a language ("instructions_de.htm"); English's is
// "instructions.htm".
QString GuideFileOf(const QString& code);

} // namespace carvolin
