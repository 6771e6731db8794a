// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace carvolin::test {

// A whole program for widget tests: a fresh application state, scripted
// dialogs and the real frame with every page, started in a temporary
// program folder (so it creates its own database there).
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the frame; tests that prepare the program folder first call
    // this themselves after setting m_autoStart to false.
    void StartFrame();

    // The named child of a page (objectName), failing the test if absent.
    template <typename T> T* Find(QWidget* page, const QString& name)
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << "no " << name.toStdString() << " on " << page->objectName().toStdString();
        return w;
    }

    // Clicks a button of a page by objectName.
    void Click(QWidget* page, const QString& name);

    // The names of the pages at Left 0.
    QStringList ShownPages() const;

    // The texts of the messages shown so far, in order.
    QStringList Messages() const;

    QTemporaryDir m_dir;
    QString m_programFolder;
    bool m_autoStart = true;
    // how StartFrame's frame opens its yarn bank
    YarnBankOpening m_yarnBankOpening = YarnBankOpening::AtOnce;
    // the units the frame starts in, whatever this computer's locale
    // measures in: a test of the metric pages asks for Metric
    UnitSystem m_units = UnitSystem::Imperial;
    // the language the frame starts in ("de"), English again after the test
    QString m_language = QStringLiteral("en");
    std::unique_ptr<LanguageForTest> m_speaking;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<MainFrame> m_frame;
};

} // namespace carvolin::test
