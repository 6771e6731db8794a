// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrencyMenu.h"

#include "common/Dialogs.h"
#include "units/Money.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace carvolin {

namespace {

// Ticks the item of the sign in use; a typed sign ticks "Other Sign…".
void TickChoice(QMenu* menu)
{
    const QString chosen = ChosenCurrency();
    QAction* other = nullptr;
    bool ticked = false;
    for (QAction* a : menu->actions()) {
        if (!a->isCheckable())
            continue;
        const QString sign = a->data().toString();
        if (a->objectName() == QLatin1String("MnuViewCurrencyOther")) {
            other = a;
            continue;
        }
        a->setChecked(sign == chosen);
        ticked = ticked || sign == chosen;
    }
    if (other)
        other->setChecked(!ticked);
}

} // namespace

QMenu* AddCurrencyMenu(QMenu* view, Dialogs& ask, std::function<void()> changed)
{
    QMenu* menu = view->addMenu(QCoreApplication::translate("CurrencyMenu", "&Currency"));
    menu->setObjectName(QStringLiteral("MnuViewCurrency"));
    auto* group = new QActionGroup(menu);
    auto choose = [menu, changed](const QString& sign) {
        ChooseCurrency(sign);
        TickChoice(menu);
        changed();
    };
    // the system's item names the sign it stands for, which only the
    // locale knows, so it is worded when the menu opens
    QAction* system = menu->addAction(QString());
    system->setObjectName(QStringLiteral("MnuViewCurrencySystem"));
    system->setCheckable(true);
    system->setData(QString());
    group->addAction(system);
    QObject::connect(system, &QAction::triggered, menu, [choose] { choose(QString()); });
    // each sign with its money's name, so it reads whole to a screen reader too
    for (const CommonCurrency& money : CommonCurrencies()) {
        const QString sign = money.sign;
        QAction* a = menu->addAction(sign + QStringLiteral(" - ") + money.name);
        a->setObjectName(QStringLiteral("MnuViewCurrency_") + sign);
        a->setCheckable(true);
        a->setData(sign);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, menu, [choose, sign] { choose(sign); });
    }
    QAction* other = menu->addAction(QCoreApplication::translate("CurrencyMenu", "&Other Sign…"));
    other->setObjectName(QStringLiteral("MnuViewCurrencyOther"));
    other->setCheckable(true);
    group->addAction(other);
    QObject::connect(other, &QAction::triggered, menu, [menu, &ask, changed] {
        const QString typed = ask.Input(
            QCoreApplication::translate(
                "CurrencyMenu", "The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):"),
            QCoreApplication::translate("CurrencyMenu", "Currency"));
        if (typed.trimmed().isEmpty()) {
            TickChoice(menu);
            return;
        }
        if (!ChooseCurrency(typed)) {
            ask.Message(
                QCoreApplication::translate(
                    "CurrencyMenu", "\"%1\" Is Too Long For A Currency Sign - Please Use Up To 4 Characters")
                    .arg(typed.trimmed()));
            TickChoice(menu);
            return;
        }
        TickChoice(menu);
        changed();
    });
    const auto word = [menu, system] {
        system->setText(QCoreApplication::translate("CurrencyMenu", "&As The System Sets It (%1)")
                            .arg(SystemCurrencySymbol()));
        TickChoice(menu);
    };
    QObject::connect(menu, &QMenu::aboutToShow, menu, word);
    word();
    return menu;
}

} // namespace carvolin
