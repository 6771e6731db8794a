// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankLocationDialog.h"
#include "yarndb/YarnBankPage.h"

#include <QSettings>

namespace carvolin {

QString MainFrame::ServerChosenAtStartup()
{
    std::optional<ServerLocation> where;
    const QString argument = CommandLineYarnBank();
    if (!argument.isEmpty()) {
        QString error;
        where = ParseServerUri(argument, &error);
        if (!where)
            Ask().Message(tr("%1\n\nThe Yarn Bank Chosen Before Is Used Instead.").arg(error),
                          MessageButtons::Ok, QStringLiteral("--yarn-bank"));
    }
    if (!where) {
        QSettings settings;
        where = RememberedServer(settings);
    }
    if (!where)
        return {};
    const ServerCheck check = ConnectToServer(*where, Ask(), true);
    if (!check)
        Ask().Message(tr("%1\n\nThe Yarn Bank Shows No Yarns Until The Server Answers; "
                         "File > Yarn Bank Location… Chooses Another Place.")
                          .arg(check.message));
    // The address is returned even when the check failed, so a server that is down stays the
    // chosen one.
    return where->ToUri();
}

void MainFrame::ShowYarnBankLocation()
{
    OpenYarnBank(); // the dialog shows where the yarn bank is now
    if (findChild<YarnBankLocationDialog*>())
        return;
    auto* dialog = new YarnBankLocationDialog(*this, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainFrame::UseYarnBank(const QString& key)
{
    OpenYarnBank(); // the choice made at start-up is behind this one, never after it
    if (m_state.DatabasePath == key)
        return;
    m_state.DatabasePath = key;
    // pages not made yet read the new yarn bank when they are first shown
    if (m_yarnBank) {
        m_yarnBank->BindRecordSets();
        m_yarnBank->LoadSupplierChoices();
    } else {
        m_startupSuppliers = YarnBankPage::SupplierChoices(key);
    }
    if (m_supplier)
        m_supplier->Reread();
    if (m_filling || m_warp) {
        ReloadPickLists();
    } else {
        // With neither page made there is nothing to reload: the lists are marked unread and the
        // items waiting for them dropped, so that none from the former yarn bank are left over.
        m_pickListsRead = false;
        m_waitingWeftItems.clear();
        m_waitingWarpItems.clear();
    }
}

} // namespace carvolin
