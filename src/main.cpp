// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramLook.h"
#include "app/QtDialogs.h"
#include "common/Language.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "yarndb/ServerLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    QApplication::setOrganizationName(QStringLiteral("Carvolin"));
    QApplication::setApplicationVersion(QStringLiteral(CARVOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("carvolin"));
    carvolin::SetUpProgramLook();
    // the weaver's language before the first text is made; a language chosen
    // on the View menu brings its country's way of writing figures with it
    const QString language = carvolin::StartingLanguage();
    carvolin::InstallLanguage(language);
    if (!carvolin::ChosenLanguage().isEmpty())
        QLocale::setDefault(carvolin::LocaleOfLanguage(language));

    // Qt's own words of the help, which Qt looks up in its contexts
    // through every installed translator, come into the program's
    // translations with these
    [[maybe_unused]] static constexpr const char* QtHelpWords[] = {
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    };
    QCommandLineParser arguments;
    const QCommandLineOption yarnBank(
        QStringLiteral("yarn-bank"),
        QCoreApplication::translate(
            "main", "Use the shared yarn bank at a server, as postgresql://user@host:5432/database."),
        //: the value the --yarn-bank option takes, in the command-line help
        QCoreApplication::translate("main", "address"));
    arguments.addOption(yarnBank);
    arguments.addHelpOption();
    arguments.parse(QApplication::arguments());
    if (arguments.isSet(QStringLiteral("help")))
        arguments.showHelp();
    carvolin::SetCommandLineYarnBank(arguments.value(yarnBank));

    carvolin::AppState state;
    carvolin::QtDialogs dialogs;
    // the main menu comes up first; the yarn bank is opened just after
    carvolin::MainFrame frame(state, dialogs, QCoreApplication::applicationDirPath(),
                              carvolin::YarnBankOpening::AfterWindowShown);
    dialogs.SetParent(&frame);
    QObject::connect(&frame, &carvolin::MainFrame::ProgramEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frame.show();
    return QApplication::exec();
}
