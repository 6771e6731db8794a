// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/GridView.h"
#include "app/MainMenuPage.h"
#include "design/ConstructionPage.h"
#include "design/DesignGrids.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"
#include "yarndb/YarnDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace carvolin::test {

// The whole program over a yarn bank of three yarns (or the test's own), both pick lists loaded
// in the order of start-up (weft, then warp), the frame on screen so that
// focus and mouse clicks behave as for a user.
class DesignFrameFixture : public FrameFixture {
protected:
    DesignFrameFixture() { m_autoStart = false; }

    void SetUp() override
    {
        FrameFixture::SetUp();
        m_databasePath = m_programFolder + QStringLiteral("/myyarn.db");
        if (m_yarns.isEmpty())
            m_yarns = {
                TestYarn("8/2", 2400, Currency::FromTenThousandths(185000)).Fiber("Cotton").Color("Blue"),
                TestYarn("2/8", 1200, Currency::FromTenThousandths(90000)).Fiber("Wool").Color("navy "),
                TestYarn("20/2", 5000, Currency::FromTenThousandths(300000)).Fiber("Silk").Color("Gold")};
        MakeYarnDatabase(m_databasePath, m_yarns);
        StartFrame();
        m_state->DatabasePath = m_databasePath;
        m_frame->Filling()->LoadWeftChoices();
        m_frame->Warp()->LoadWarpChoices();
        m_frame->show();
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    void TearDown() override
    {
        FrameFixture::TearDown();
        CloseYarnDatabase(m_databasePath);
    }

    // Types the construction into the construction page and presses "Next".
    void EnterConstruction(const QList<std::pair<const char*, const char*>>& boxes)
    {
        Click(m_frame->Main1(), QStringLiteral("Command7"));
        for (const auto& [name, text] : boxes)
            Find<QLineEdit>(m_frame->Construct(), QString::fromLatin1(name))
                ->setText(QString::fromLatin1(text));
        Click(m_frame->Construct(), QStringLiteral("Command2"));
    }

    // The construction most design tests start from: a 12-end warp repeat
    // (unless another is named) ten times over, 18 inches of waste, 10 yards
    // of warp, 10 inches in the reed and a 12-pick weft repeat at 20 picks
    // per inch.
    void EnterStandardConstruction(const char* warpRepeat = "12")
    {
        EnterConstruction({{"Text8", warpRepeat},
                           {"Text1", "10"},
                           {"Text2", "18"},
                           {"Text5", "10"},
                           {"Text3", "10"},
                           {"Text6", "12"},
                           {"Text4", "20"}});
    }

    // On the weft page: 12 picks of the first yarn fill the repeat, then
    // "Warp" opens the warp page.
    void FillWeftAndOpenWarp()
    {
        Choose(m_frame->Filling(), 0, "12");
        Click(m_frame->Filling(), QStringLiteral("Command2"));
        Click(m_frame->Filling(), QStringLiteral("Command7"));
    }

    // Chooses pick-list item `item` and types `amount` into Text1 of a page.
    void Choose(Page* page, int item, const char* amount)
    {
        Find<QComboBox>(page, QStringLiteral("Combo1"))->setCurrentIndex(item);
        Find<QLineEdit>(page, QStringLiteral("Text1"))->setText(QString::fromLatin1(amount));
    }

    void DoubleClickRow(Page* page, int row, int col = 0)
    {
        auto* grid = Find<GridView>(page, QStringLiteral("Grid1"));
        const QModelIndex index = grid->model()->index(row - 1, col);
        ASSERT_TRUE(index.isValid()) << row;
        grid->scrollTo(index);
        QCoreApplication::processEvents(); // lets the view lay out its rows
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    static QStringList RowTexts(const GridModel& g, int row)
    {
        QStringList texts;
        for (int c = 0; c < g.Cols(); ++c)
            texts << g.TextAt(row, c);
        return texts;
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    QString LastMessage() const
    {
        const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
        return asked.isEmpty() ? QString() : asked.last().text;
    }

    QString m_databasePath;
    // the yarn bank's yarns; a test that needs others sets them first
    QList<YarnRecord> m_yarns;
};

} // namespace carvolin::test
