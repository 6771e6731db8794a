// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test executable runs with a QApplication, so core and widget tests
// share one main. Widget tests get the offscreen platform from CTest.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    // settings go to a folder of the test run's own, never to the
    // developer's real ones; fixtures give each test a fresh folder
    QApplication::setOrganizationName(QStringLiteral("CarvolinTests"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    // so is the user's data folder (the recovery files, a yarn bank copied there)
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsFolder.path() + QStringLiteral("/data")));
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
