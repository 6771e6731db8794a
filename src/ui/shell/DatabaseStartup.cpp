// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "yarndb/YarnDatabaseLocation.h"

#include <QDir>

#include <optional>

namespace carvolin {

namespace {

// A program run from its build folder (scripts/run.sh says so) keeps the
// yarn bank in the user's data folder, as an installed one does, so that
// cleaning or removing the build cannot take the weaver's yarns with it.
bool RunFromBuildFolder()
{
    return qEnvironmentVariableIntValue("CARVOLIN_YARN_BANK_IN_DATA_FOLDER") == 1;
}

YarnDatabaseLocation LocateFileYarnBank(const QString& programFolder)
{
    return carvolin::LocateYarnDatabase(programFolder, std::nullopt,
                                        RunFromBuildFolder() ? ProgramFolder::Build : ProgramFolder::Checked);
}

} // namespace

QString MainFrame::FileYarnBankPath()
{
    return LocateFileYarnBank(ProgramFolder()).path;
}

void MainFrame::LocateYarnDatabase()
{
    const bool inDataFolder = RunFromBuildFolder();
    YarnDatabaseLocation found = LocateFileYarnBank(ProgramFolder());
    if (inDataFolder && found.created && found.notice.isEmpty())
        found.notice = tr("Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:\n%1\n\n"
                          "Copy This File To Keep A Backup Of Your Yarns.")
                           .arg(QDir::toNativeSeparators(found.path));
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
