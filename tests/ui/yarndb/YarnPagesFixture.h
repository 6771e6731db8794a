// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/MainMenuPage.h"
#include "yarndb/YarnDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace carvolin::test {

// The whole program started on a database of two yarns and three suppliers.
class YarnPagesFixture : public FrameFixture {
protected:
    YarnPagesFixture() { m_autoStart = false; }

    void SetUp() override
    {
        FrameFixture::SetUp();
        m_path = m_programFolder + "/myyarn.db";
        MakeYarnDatabase(
            m_path,
            {TestYarn("8/2", 3360, "18.5").Fiber("Cotton").Supplier("Riverbend").Color("Natural"),
             TestYarn("10/2", 4200, "24").Fiber("Cotton").Supplier("Old Mill").Color("White")},
            {"Riverbend", "Old Mill", "Prairie Loom"});
        StartFrame();
        m_frame->show();
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        CloseYarnDatabase(m_path);
    }

    // Types into a text box of a page as the user would, over what it shows.
    void Type(QWidget* page, const QString& name, const QString& text)
    {
        auto* edit = Find<QLineEdit>(page, name);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    QString Text(QWidget* page, const QString& name)
    {
        auto* edit = Find<QLineEdit>(page, name);
        return edit ? edit->text() : QString();
    }

    // Shown on its page (the page itself may wait hidden).
    bool Shown(QWidget* page, const QString& name)
    {
        auto* w = Find<QWidget>(page, name);
        return w && w->isVisibleTo(page);
    }

    QStringList Items(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // The rows as they are in the file: one text per row of the column.
    QStringList Stored(const QString& column, const QString& table = "Yarns")
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        EXPECT_TRUE(q.exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(QuoteIdentifier(column), table)));
        QStringList texts;
        while (q.next())
            texts << (q.value(0).isNull() ? QString("<null>") : q.value(0).toString());
        return texts;
    }

    QString m_path;
};

} // namespace carvolin::test
