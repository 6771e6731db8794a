// SPDX-License-Identifier: GPL-3.0-or-later
// A program that works on a design and then waits to be killed, for the
// recovery tests: it reads the design file named by its second argument,
// changes the reed width, says "written" once the recovery file is on disk
// and runs until it is ended from outside.
#include "file/RecoveryFile.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    QApplication::setOrganizationName(QStringLiteral("CarvolinTests"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       folder + QStringLiteral("/child-settings"));
    const QString program = folder + QStringLiteral("/child-program");
    QDir().mkpath(program);

    carvolin::AppState state;
    carvolin::ScriptedDialogs dialogs;
    carvolin::MainFrame frame(state, dialogs, program);
    dialogs.SetNextFileName(QString::fromLocal8Bit(argv[2]));
    frame.ReadFabricData();
    {
        const carvolin::DesignChange change(frame);
        state.Design.ReedWidth = 17.5f;
    }

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll] {
        if (QDir(carvolin::RecoveryFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty())
            return;
        poll.stop();
        std::fputs("written\n", stdout);
        std::fflush(stdout);
    });
    poll.start(20);
    return QApplication::exec();
}
