// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef CARVOLIN_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include "common/Language.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test executable runs with an application object, so core and widget
// tests share one main: the widget tests' has widgets, the core tests' only
// what the core draws with (fonts, pictures). Both run on the offscreen
// platform CTest gives them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("Carvolin"));
    // settings go to a folder of the test run's own, never to the
    // developer's real ones; fixtures give each test a fresh folder
    TestApplication::setOrganizationName(QStringLiteral("CarvolinTests"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    // so is the user's data folder (the recovery files, a yarn bank copied there)
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsFolder.path() + QStringLiteral("/data")));
    QLocale::setDefault(QLocale::c());
    // English as the program speaks it, plural forms included
    carvolin::InstallLanguage(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
