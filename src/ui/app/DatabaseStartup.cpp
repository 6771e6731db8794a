// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"
#include "common/Dialogs.h"
#include "design/AppState.h"
#include "yarndb/YarnDatabaseLocation.h"

namespace carvolin
{

void MainFrame::LocateYarnDatabase()
{
    const YarnDatabaseLocation found = carvolin::LocateYarnDatabase(ProgramFolder());
    State().DatabasePath = found.path;
    // a studio's shared yarn bank, when one is chosen, takes the file's place
    const QString server = ServerChosenAtStartup();
    if (!server.isEmpty()) {
        State().DatabasePath = server;
        return;
    }
    // a database that cannot be used is reported once, here; the pages then
    // carry on with empty lists and never write to the file
    if (!found.notice.isEmpty())
        Ask().Message(found.notice);
    if (!found.problem.isEmpty())
        Ask().Message(found.problem);
}

} // namespace carvolin
