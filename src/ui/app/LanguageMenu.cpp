// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageMenu.h"

#include "common/Dialogs.h"
#include "common/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

namespace carvolin {
namespace {

void Choose(const QString& code, Dialogs& tell)
{
    const QString before = StartingLanguage();
    SetChosenLanguage(code);
    const QString after = StartingLanguage();
    if (after == InstalledLanguage() && before == after)
        return;
    if (after == InstalledLanguage()) {
        tell.Message(
            QCoreApplication::translate("LanguageMenu", "Carvolin stays in %1.").arg(LanguageName(after)));
        return;
    }
    const char* const form =
        QT_TRANSLATE_NOOP("LanguageMenu", "Carvolin will be in %1 from its next start. "
                                          "Close Carvolin and start it again to see it.");
    QString message = QCoreApplication::translate("LanguageMenu", form).arg(LanguageName(after));
    // said in the language chosen as well, for a weaver who chose it because
    // she reads it better than the one on show
    QTranslator chosen;
    if (chosen.load(QStringLiteral("carvolin_") + after, QStringLiteral(":/i18n"))) {
        const QString inChosen = chosen.translate("LanguageMenu", form);
        if (!inChosen.isEmpty() && inChosen.arg(LanguageName(after)) != message)
            message += QStringLiteral("\n\n") + inChosen.arg(LanguageName(after));
    }
    tell.Message(message);
}

} // namespace

QMenu* AddLanguageMenu(QMenu* view, Dialogs& tell)
{
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    menu->setObjectName(QStringLiteral("MnuViewLanguage"));
    auto* group = new QActionGroup(menu);
    const QString chosen = ChosenLanguage();
    const QString system = LanguageForSystem(QLocale::system().uiLanguages());
    QAction* followSystem = menu->addAction(
        QCoreApplication::translate("LanguageMenu", "As The System (%1)").arg(LanguageName(system)));
    followSystem->setObjectName(QStringLiteral("MnuViewLanguageSystem"));
    followSystem->setCheckable(true);
    followSystem->setChecked(chosen.isEmpty());
    group->addAction(followSystem);
    QObject::connect(followSystem, &QAction::triggered, menu, [&tell] { Choose(QString(), tell); });
    menu->addSeparator();
    for (const Language& language : Languages()) {
        // each language by its own name, as a weaver who cannot read the
        // present one still finds hers
        QAction* choice = menu->addAction(language.name);
        choice->setObjectName(QStringLiteral("MnuViewLanguage_") + language.code);
        choice->setCheckable(true);
        choice->setChecked(chosen == language.code);
        group->addAction(choice);
        const QString code = language.code;
        QObject::connect(choice, &QAction::triggered, menu, [&tell, code] { Choose(code, tell); });
    }
    return menu;
}

} // namespace carvolin
