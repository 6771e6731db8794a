// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnBankTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolTip>

#include <functional>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// The program on a bank of five yarns, three of them navy, with the yarn
// bank table opened from the View menu.
class YarnBankTableTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        YarnPagesFixture::SetUp();
        {
            QSqlDatabase db = YarnDatabaseConnection(m_path);
            QString error;
            YarnRecord navy =
                TestYarn("5/2 Perle", 2100, "22.5").Fiber("Cotton").Supplier("Riverbend").Color("Navy");
            navy.notes = "Mercerized";
            ASSERT_TRUE(InsertYarn(db, navy, &error)) << error.toStdString();
            ASSERT_TRUE(InsertYarn(
                db, TestYarn("5/2 Perle", 2100, "21").Fiber("Cotton").Supplier("Old Mill").Color("Navy"),
                &error));
            YarnRecord linen =
                TestYarn("20/2", 5600, "31").Fiber("Cotton").Supplier("Old Mill").Color("Navy");
            linen.fiber = "Linen";
            ASSERT_TRUE(InsertYarn(db, linen, &error));
        }
        auto* action = m_frame->findChild<QAction*>("MnuViewYarnBankTable");
        ASSERT_NE(action, nullptr);
        action->trigger();
        m_table = m_frame->YarnBank()->Table();
        ASSERT_NE(m_table, nullptr);
        ASSERT_TRUE(m_table->isVisible());
        m_view = m_table->View();
        m_find = Find<QLineEdit>(m_table, "FindBox");
    }

    // Hides the base fixture's Stored, which reads a whole column, and reads one yarn by its ID
    // instead. A column name cannot be bound as a value, so it is quoted into the text. If no row
    // is found the test is marked as failed and an empty string comes back.
    QString Stored(const QString& column, int id)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        q.prepare(QString("SELECT %1 FROM Yarns WHERE YARNID = ?").arg(QuoteIdentifier(column)));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0).toString();
    }

    // Types into the cell of the current row and column, as a user starts typing over it.
    void TypeIntoCell(int column, const QString& text)
    {
        m_view->setFocus();
        // Keeps the row and changes only the column, so the caller must have made a row current
        // first; with none, row() is -1 and no cell would open.
        m_view->setCurrentIndex(m_view->model()->index(m_view->currentIndex().row(), column));
        QTest::keyClick(m_view, Qt::Key_F2);
        QLineEdit* editor = CellEditor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // Leaves the editor open with the text not yet stored. The caller decides what follows:
        // Return, or closing the window.
        QTest::keyClicks(editor, text);
    }

    QLineEdit* CellEditor() { return m_table->OpenCell(); }

    YarnBankTableWindow* m_table = nullptr;
    QTableView* m_view = nullptr;
    QLineEdit* m_find = nullptr;
};

// Every heading of the table reads whole ("Yield - Yards/Pound" was cut
// at both ends in its narrow column), in every language the program speaks.
class YarnBankHeadingTest : public YarnBankTableTest, public ::testing::WithParamInterface<std::string> {
protected:
    YarnBankHeadingTest() { m_language = QString::fromStdString(GetParam()); }
};

TEST_P(YarnBankHeadingTest, EveryHeadingShowsWhole)
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int column = 0; column < m_view->model()->columnCount(); ++column) {
        const QString heading = m_view->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(header->fontMetrics().horizontalAdvance(heading) + 8, m_view->columnWidth(column))
            << heading.toStdString();
    }
}

TEST_F(YarnBankTableTest, TwoWordsFindAYarnAndEnterOpensItOnThePage)
{
    EXPECT_EQ(m_view->model()->rowCount(), 5);
    EXPECT_EQ(m_table->findChild<QLabel*>("YarnCount")->text(), "5 yarns");
    m_find->setFocus();
    // Each word may match in a different column: "old" finds the supplier Old Mill and "navy" the
    // color, which leaves yarns 4 and 5. Adding "cot" drops the linen one.
    QTest::keyClicks(m_find, "old navy");
    ASSERT_EQ(m_view->model()->rowCount(), 2);
    QTest::keyClicks(m_find, " cot");
    ASSERT_EQ(m_view->model()->rowCount(), 1);
    EXPECT_EQ(m_table->findChild<QLabel*>("YarnCount")->text(), "1 of 5 yarns found");

    QTest::keyClick(m_find, Qt::Key_Down);
    EXPECT_EQ(m_table->focusWidget(), m_view) << "Down goes from the box into the table";
    QTest::keyClick(m_view, Qt::Key_Return);
    YarnBankPage* page = m_frame->YarnBank();
    EXPECT_TRUE(ShownPages().contains(page->objectName()));
    // Text6 holds the yarn's ID. Yarn 3 has the same description and color, so the ID and the
    // supplier show that the right one was opened.
    EXPECT_EQ(Text(page, "Text6"), "4");
    EXPECT_EQ(Text(page, "Text5"), "Old Mill");
    EXPECT_EQ(Text(page, "Text1"), "5/2 Perle");
}

// The page a yarn is opened on comes in front of the table with the
// keyboard, out of the task bar too: given the keyboard alone, it stayed
// behind the table, and what the weaver typed went to a page out of sight.
TEST_F(YarnBankTableTest, OpeningAYarnBringsTheFrameToTheFront)
{
    m_frame->showMinimized();
    m_table->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
    m_find->setFocus();
    QTest::keyClicks(m_find, "linen");
    QTest::keyClick(m_find, Qt::Key_Return);
    EXPECT_FALSE(m_frame->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_frame.get(); }));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text1");
    EXPECT_EQ(Text(m_frame->YarnBank(), "Text1"), "20/2");

    // and the table comes back in front on its key, from the task bar too
    m_table->showMinimized();
    m_frame->findChild<QAction*>("MnuViewYarnBankTable")->trigger();
    EXPECT_FALSE(m_table->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
}

// Back in the table after opening a yarn, the weaver is still on that yarn:
// the table is read afresh, and it had moved to the first yarn, so a note
// typed next went to another yarn.
TEST_F(YarnBankTableTest, BackInTheTableTheYarnOpenedIsStillTheCurrentOne)
{
    m_find->setFocus();
    QTest::keyClicks(m_find, "navy");
    QTest::keyClick(m_find, Qt::Key_Down);
    QTest::keyClick(m_view, Qt::Key_Down);
    QTest::keyClick(m_view, Qt::Key_End);
    const QVariant opened = m_table->Model().KeyAt(m_view->currentIndex().row());
    ASSERT_EQ(opened, QVariant(4));
    QTest::keyClick(m_view, Qt::Key_Return);
    ASSERT_EQ(Text(m_frame->YarnBank(), "Text6"), "4");

    m_frame->findChild<QAction*>("MnuViewYarnBankTable")->trigger();
    ASSERT_TRUE(m_view->currentIndex().isValid());
    EXPECT_EQ(m_table->Model().KeyAt(m_view->currentIndex().row()), opened);
    EXPECT_EQ(m_view->currentIndex().column(), YarnBankModel::NotesColumn);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_F2);
    ASSERT_NE(CellEditor(), nullptr);
    CellEditor()->selectAll();
    QTest::keyClicks(CellEditor(), "Sample first");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Notes", 4), "Sample first");
    EXPECT_EQ(Stored("Notes", 3), "Mercerized");
}

// In a bank larger than the first rows read, a yarn far down is found
// again when the reading on brings it back, sorted or not.
TEST_F(YarnBankTableTest, BackInALargeTableTheYarnFarDownIsStillTheCurrentOne)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        QString error;
        for (int i = 0; i < YarnBankModel::FetchSize + 50; ++i)
            ASSERT_TRUE(InsertYarn(db,
                                   TestYarn("8/2", 3360, "18.5")
                                       .Fiber("Cotton")
                                       .Supplier("Riverbend")
                                       .Color(QString("Shade %1").arg(i)),
                                   &error));
        ASSERT_TRUE(db.commit());
    }
    for (const bool sorted : {false, true}) {
        m_table->Open(m_path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_table->Model().HasReadAll(); }));
        if (sorted)
            m_view->sortByColumn(YarnBankModel::NumberColumn, Qt::DescendingOrder);
        const int far = sorted ? 20 : YarnBankModel::FetchSize + 20;
        m_view->setCurrentIndex(m_view->model()->index(far, YarnBankModel::NotesColumn));
        const QVariant kept = m_table->Model().KeyAt(far);
        m_frame->findChild<QAction*>("MnuViewYarnBankTable")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->currentIndex().isValid(); })) << "sorted " << sorted;
        EXPECT_EQ(m_table->Model().KeyAt(m_view->currentIndex().row()), kept) << "sorted " << sorted;
        EXPECT_EQ(m_view->currentIndex().column(), YarnBankModel::NotesColumn);
    }
}

// Down from Find comes to the first yarn found on its description, as the
// weaver names it; the table took the focus first and put itself on the
// yarn's number.
TEST_F(YarnBankTableTest, DownFromFindComesToTheDescriptionOfTheFirstYarnFound)
{
    m_table->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
    m_find->setFocus();
    QTest::keyClicks(m_find, "old mill");
    QTest::keyClick(m_find, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), m_view);
    EXPECT_EQ(m_view->currentIndex().row(), 0);
    EXPECT_EQ(m_view->currentIndex().column(), YarnBankModel::DescriptionColumn);
}

// A note longer than its column is cut short with an ellipsis; its tip
// shows it whole. A cell that shows its text whole has no tip.
TEST_F(YarnBankTableTest, ACutNoteShowsWholeInItsTip)
{
    const QString note = QString("Sett 20 epi for towels, 24 for napkins; ").repeated(4).trimmed();
    m_view->setCurrentIndex(m_view->model()->index(1, 0));
    TypeIntoCell(YarnBankModel::NotesColumn, note);
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(Stored("Notes", 2), note) << Messages().join("|").toStdString();
    const auto tipAt = [&](int column) {
        const QRect cell = m_view->visualRect(m_view->model()->index(1, column));
        QHelpEvent hover(QEvent::ToolTip, cell.center(), m_view->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(m_view->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    ASSERT_LT(m_view->columnWidth(YarnBankModel::NotesColumn), m_view->fontMetrics().horizontalAdvance(note));
    EXPECT_EQ(tipAt(YarnBankModel::NotesColumn), note);
    tipAt(YarnBankModel::SupplierColumn);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// Esc in Find lets the words go, as it does in the weft and warp lists.
TEST_F(YarnBankTableTest, EscInFindShowsEveryYarnAgain)
{
    m_find->setFocus();
    QTest::keyClicks(m_find, "navy zebra");
    ASSERT_EQ(m_view->model()->rowCount(), 0);
    EXPECT_EQ(m_table->findChild<QLabel*>("YarnCount")->text(), "0 of 5 yarns found");
    QTest::keyClick(m_find, Qt::Key_Escape);
    EXPECT_EQ(m_find->text(), "");
    EXPECT_EQ(m_view->model()->rowCount(), 5);
    EXPECT_EQ(m_table->findChild<QLabel*>("YarnCount")->text(), "5 yarns");
    EXPECT_EQ(m_table->focusWidget(), m_find);
}

struct CloseKeyCase {
    const char* name;
    QKeyCombination key;
};

class YarnBankTableCloseKeyTest : public YarnBankTableTest,
                                  public ::testing::WithParamInterface<CloseKeyCase> {};

TEST_P(YarnBankTableCloseKeyTest, TheTableClosesFromTheKeyboardAsTheGuideDoes)
{
    m_table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_table));
    // in a cell being typed into Esc only lets the typing go
    m_view->setFocus();
    m_view->setCurrentIndex(m_view->model()->index(0, YarnBankModel::NotesColumn));
    QTest::keyClick(m_view, Qt::Key_F2);
    ASSERT_NE(CellEditor(), nullptr);
    QTest::keyClick(CellEditor(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CellEditor() == nullptr; }));
    EXPECT_TRUE(m_table->isVisible());
    QTest::keyClick(m_view, GetParam().key.key(), GetParam().key.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_table->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Keys, YarnBankTableCloseKeyTest,
                         ::testing::Values(CloseKeyCase{"Esc", QKeyCombination(Qt::Key_Escape)},
                                           CloseKeyCase{"CtrlW", QKeyCombination(Qt::CTRL, Qt::Key_W)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YarnBankTableTest, OpeningAYarnAsksAboutTypingLeftOnThePage)
{
    YarnBankPage* page = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    Type(page, "Text7", "Indigo");
    m_dialogs.SetNextAnswer(MessageAnswer::Cancel);
    m_view->setFocus();
    // Row 2 is yarn 3, a different yarn from the one on the page, so opening it means leaving the
    // typing behind.
    m_view->setCurrentIndex(m_view->model()->index(2, 0));
    QTest::keyClick(m_view, Qt::Key_Return);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().last().startsWith("Save Changes To This Yarn?"));
    EXPECT_EQ(Text(page, "Text6"), "1") << "Cancel stays on the yarn being typed into";
    EXPECT_EQ(Text(page, "Text7"), "Indigo");
}

TEST_F(YarnBankTableTest, ANoteTypedIntoItsCellIsStored)
{
    m_view->setCurrentIndex(m_view->model()->index(2, 0));
    EXPECT_EQ(m_view->model()->index(2, YarnBankModel::NotesColumn).data().toString(), "Mercerized");
    TypeIntoCell(YarnBankModel::NotesColumn, "Warp at 16 epi");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    // Lets work queued by closing the cell finish before the table is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Notes", 3), "Warp at 16 epi");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

// A cost typed into its cell with the locale's decimal comma is kept with a
// point, as the page's boxes keep it.
TEST_F(YarnBankTableTest, ACostTypedWithTheLocalesCommaIsStoredWithAPoint)
{
    const LocaleForTest german("de_DE");
    m_view->setCurrentIndex(m_view->model()->index(2, 0));
    TypeIntoCell(YarnBankModel::CostColumn, "17,25");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Cost", 3), "17.2500");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

// The Enter that stores a cell stays in the table: it opened the yarn on the
// page as well and gave the page the keyboard, so what the weaver typed
// next went into the page's boxes.
TEST_F(YarnBankTableTest, TheEnterThatStoresACellOpensNoYarn)
{
    YarnBankPage* page = m_frame->YarnBank();
    const QString shown = Text(page, "Text6");
    m_view->setCurrentIndex(m_view->model()->index(4, 0));
    TypeIntoCell(YarnBankModel::NotesColumn, "Slubby");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("Notes", 5), "Slubby");
    EXPECT_EQ(Text(page, "Text6"), shown) << "the page stays on its yarn";
    EXPECT_EQ(CellEditor(), nullptr);
    // the next Enter, with no cell open, opens the yarn
    QTest::keyClick(m_view, Qt::Key_Return);
    EXPECT_EQ(Text(page, "Text6"), "5");
}

TEST_F(YarnBankTableTest, ARefusedYieldIsToldAndComesBackIntoItsCell)
{
    m_view->setCurrentIndex(m_view->model()->index(0, 0));
    TypeIntoCell(YarnBankModel::YieldColumn, "lots");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    // the cell closes, then the refusal is told and the cell opened again
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty() && CellEditor(); }));
    ASSERT_EQ(Messages().size(), 1)
        << m_view->model()->index(0, YarnBankModel::YieldColumn).data().toString().toStdString();
    EXPECT_TRUE(Messages()[0].contains("\"lots\" Is Not A Number")) << Messages()[0].toStdString();
    EXPECT_EQ(Stored("Yield", 1), "3360");
    QLineEdit* editor = CellEditor();
    ASSERT_NE(editor, nullptr) << "the cell is open again";
    EXPECT_EQ(editor->text(), "lots");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(m_view->model()->index(0, YarnBankModel::YieldColumn).data().toString(), "3360");
}

// The program's messages stand over the frame and bring it in front of the
// table; once the refusal is read, the keys go back to the cell it opened
// again, not to a box of the page.
TEST_F(YarnBankTableTest, AfterARefusalTheKeysGoBackToTheCell)
{
    m_table->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
    m_view->setCurrentIndex(m_view->model()->index(0, 0));
    TypeIntoCell(YarnBankModel::YieldColumn, "lots");
    // leaving the cell for the frame stores it, as a message box would take the keyboard
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty() && CellEditor(); }));
    EXPECT_TRUE(Messages()[0].contains("\"lots\" Is Not A Number")) << Messages()[0].toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
    EXPECT_EQ(QApplication::focusWidget(), CellEditor());
    EXPECT_EQ(Stored("Yield", 1), "3360");
}

TEST_P(YarnBankHeadingTest, EveryHeadingFitsItsColumn)
{
    QHeaderView* header = m_view->horizontalHeader();
    for (int column = 0; column < YarnBankModel::ColumnCount; ++column)
        EXPECT_GE(m_view->columnWidth(column), header->sectionSizeHint(column))
            << header->model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, YarnBankHeadingTest, ::testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

// A bank too large to be read at once is read on while the table is idle,
// so the first word typed finds among every yarn without reading them then.
TEST_F(YarnBankTableTest, AClosedTableReadsNoFurther)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        QString error;
        for (int i = 0; i < 2 * YarnBankModel::ReadAheadSize; ++i)
            ASSERT_TRUE(InsertYarn(db,
                                   TestYarn("8/2", 3360, "18.5")
                                       .Fiber("Cotton")
                                       .Supplier("Riverbend")
                                       .Color(QString("Shade %1").arg(i)),
                                   &error))
                << error.toStdString();
        ASSERT_TRUE(db.commit());
    }
    m_table->show();
    m_table->Open(m_path);
    ASSERT_TRUE(m_table->close());
    const int held = m_table->Model().HeldCount();
    QTest::qWait(100);
    EXPECT_EQ(m_table->Model().HeldCount(), held);
    EXPECT_FALSE(m_table->Model().HasReadAll());
}

TEST_F(YarnBankTableTest, ALargeBankIsReadWhileTheTableIsIdle)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        QString error;
        // the last yarn read is the one looked for
        const int made = YarnBankModel::ReadAheadSize + YarnBankModel::FetchSize;
        for (int i = 0; i < made; ++i)
            ASSERT_TRUE(InsertYarn(db,
                                   TestYarn("8/2", 3360, "18.5")
                                       .Fiber("Cotton")
                                       .Supplier("Riverbend")
                                       .Color(i + 1 < made ? QString("Shade %1").arg(i) : "Madder Red"),
                                   &error))
                << error.toStdString();
        ASSERT_TRUE(db.commit());
    }
    const int yarns = 5 + YarnBankModel::ReadAheadSize + YarnBankModel::FetchSize;
    QLabel* count = m_table->findChild<QLabel*>("YarnCount");
    m_table->Open(m_path);
    EXPECT_EQ(m_view->model()->rowCount(), YarnBankModel::FetchSize) << "the first rows at once";
    EXPECT_EQ(count->text(), QString("%1 yarns so far").arg(YarnBankModel::FetchSize));
    // a word typed while the rest is still being read finds among the
    // yarns read, and then among the rest as they come
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->model()->rowCount() > YarnBankModel::FetchSize; }));
    ASSERT_FALSE(m_table->Model().HasReadAll());
    QTest::keyClicks(m_find, "madder");
    EXPECT_EQ(m_view->model()->rowCount(), 0);
    EXPECT_TRUE(count->text().endsWith("yarns found so far")) << count->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_table->Model().HasReadAll(); }));
    ASSERT_EQ(m_view->model()->rowCount(), 1);
    EXPECT_EQ(m_view->model()->index(0, YarnBankModel::ColourColumn).data().toString(), "Madder Red");
    EXPECT_EQ(count->text(), QString("1 of %1 yarns found").arg(yarns));
    m_find->clear();
    EXPECT_EQ(m_view->model()->rowCount(), yarns);
    EXPECT_EQ(count->text(), QString("%1 yarns").arg(yarns));
}

// The reading on stops when the bank is taken away part way: the weaver
// is told, and the count says the yarns shown are only those read so far.
TEST_F(YarnBankTableTest, AReadingOnThatFailsIsToldAndTheCountSaysSoFar)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        QString error;
        for (int i = 0; i < 2 * YarnBankModel::ReadAheadSize; ++i)
            ASSERT_TRUE(InsertYarn(db,
                                   TestYarn("8/2", 3360, "18.5")
                                       .Fiber("Cotton")
                                       .Supplier("Riverbend")
                                       .Color(QString("Shade %1").arg(i)),
                                   &error));
        ASSERT_TRUE(db.commit());
    }
    m_table->Open(m_path);
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        ASSERT_TRUE(q.exec("ALTER TABLE Yarns RENAME TO Gone"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty(); }));
    EXPECT_TRUE(Messages()[0].contains("Yarns Could Not Be Read")) << Messages()[0].toStdString();
    QTest::qWait(50);
    EXPECT_EQ(Messages().size(), 1) << "told once";
    EXPECT_TRUE(Find<QLabel>(m_table, "YarnCount")->text().endsWith("yarns so far"))
        << Find<QLabel>(m_table, "YarnCount")->text().toStdString();
    QSqlQuery q(YarnDatabaseConnection(m_path));
    ASSERT_TRUE(q.exec("ALTER TABLE Gone RENAME TO Yarns"));
}

struct CloseCase {
    const char* name;
    MessageAnswer answer;
    bool closes;
    const char* stored;
};

class YarnBankTableCloseTest : public YarnBankTableTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(YarnBankTableCloseTest, ClosingWithTypingInACellAsksFirst)
{
    const CloseCase& c = GetParam();
    m_view->setCurrentIndex(m_view->model()->index(1, 0));
    TypeIntoCell(YarnBankModel::NotesColumn, "Dyes well");
    m_dialogs.SetNextAnswer(c.answer);
    // The cell is still open here, so the typed note exists only in its editor and the window has
    // to ask before it goes.
    m_table->close();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].toStdString(), "Save Changes To This Yarn?\nCotton 10/2 White");
    // After Cancel the window must still be showing; after Yes and No it must be gone, with the
    // note stored only for Yes.
    EXPECT_EQ(!m_table->isVisible(), c.closes);
    EXPECT_EQ(Stored("Notes", 2), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Answers, YarnBankTableCloseTest,
                         ::testing::Values(CloseCase{"Yes", MessageAnswer::Yes, true, "Dyes well"},
                                           CloseCase{"No", MessageAnswer::No, true, ""},
                                           CloseCase{"Cancel", MessageAnswer::Cancel, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A heading sorts at a click only; the Menu key on a cell, or Shift+F10,
// offers the same sorts by the cell's column, so the keyboard sorts too,
// and the weaver stays on the yarn they were on.
struct SortKeyCase {
    const char* name;
    std::function<void(QTableView*)> press;
};

class YarnBankTableSortKeyTest : public YarnBankTableTest,
                                 public ::testing::WithParamInterface<SortKeyCase> {};

TEST_P(YarnBankTableSortKeyTest, SortsByTheColumnOfTheCell)
{
    m_table->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_table; }));
    m_view->setFocus();
    // yarn 4, 2100 yards a pound
    m_view->setCurrentIndex(m_view->model()->index(3, YarnBankModel::YieldColumn));
    GetParam().press(m_view);
    auto* menu = m_table->findChild<QMenu*>("SortMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QStringList captions;
    for (QAction* sort : menu->actions())
        captions << sort->text();
    EXPECT_EQ(captions,
              (QStringList{"&Sort By Yield - Yards/Pound", "Sort By Yield - Yards/Pound, &Reversed"}));
    QTest::keyClick(menu, Qt::Key_R);
    EXPECT_FALSE(menu->isVisible());
    QStringList yields;
    for (int row = 0; row < m_view->model()->rowCount(); ++row)
        yields << m_view->model()->index(row, YarnBankModel::YieldColumn).data().toString();
    EXPECT_EQ(yields, (QStringList{"5600", "4200", "3360", "2100", "2100"}));
    EXPECT_TRUE(m_view->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(m_view->horizontalHeader()->sortIndicatorSection(), YarnBankModel::YieldColumn);
    ASSERT_TRUE(m_view->currentIndex().isValid());
    EXPECT_EQ(m_table->Model().KeyAt(m_view->currentIndex().row()), QVariant(4));
    EXPECT_EQ(m_view->currentIndex().column(), YarnBankModel::YieldColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YarnBankTableSortKeyTest,
    ::testing::Values(SortKeyCase{"MenuKey",
                                  [](QTableView* view) {
                                      const QPoint cell = view->visualRect(view->currentIndex()).center();
                                      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, cell,
                                                                view->viewport()->mapToGlobal(cell));
                                      QApplication::sendEvent(view->viewport(), &menuKey);
                                  }},
                      SortKeyCase{
                          "ShiftF10",
                          [](QTableView* view) { QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same table in Metric, 2.5 lb of the first yarn on hand.
class MetricYarnBankTableTest : public YarnBankTableTest {
protected:
    MetricYarnBankTableTest() { m_units = UnitSystem::Metric; }
    void SetUp() override
    {
        YarnBankTableTest::SetUp();
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(WriteStash(db, {{1, std::nullopt, OnHand{2.5, QDate(2026, 11, 2)}}}));
        m_table->Open(m_path);
    }
    std::optional<OnHand> Kept(int64_t id)
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        return ReadOnHand(db, id);
    }
    QString OnHandShown(int row)
    {
        return m_view->model()->index(row, YarnBankModel::OnHandColumn).data().toString();
    }
};

TEST_F(MetricYarnBankTableTest, TheOnHandColumnShowsAndTakesKilograms)
{
    QAbstractItemModel* shown = m_view->model();
    EXPECT_EQ(shown->headerData(YarnBankModel::OnHandColumn, Qt::Horizontal).toString(),
              "On Hand - Kilograms");
    // 2.5 lb * 0.45359237 = 1.13398 kg
    EXPECT_EQ(OnHandShown(0), "1.134");
    EXPECT_EQ(OnHandShown(1), "");

    m_view->setCurrentIndex(shown->index(1, 0));
    TypeIntoCell(YarnBankModel::OnHandColumn, "2");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    ASSERT_TRUE(Kept(2));
    EXPECT_DOUBLE_EQ(Kept(2)->pounds, 2 / 0.45359237);
    EXPECT_EQ(Kept(2)->date, QDate::currentDate());
    EXPECT_EQ(OnHandShown(1), "2.000");

    // refused in the units typed, the typing back in its cell
    m_view->setCurrentIndex(shown->index(0, 0));
    TypeIntoCell(YarnBankModel::OnHandColumn, "-1");
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty() && CellEditor(); }));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].toStdString(), "On Hand - Kilograms: \"-1\" - Please Enter 0 Or More");
    EXPECT_EQ(Kept(1), (OnHand{2.5, QDate(2026, 11, 2)}));
    ASSERT_NE(CellEditor(), nullptr);
    EXPECT_EQ(CellEditor()->text(), "-1");

    // left with a count typed: Yes stores it in kilograms too
    CellEditor()->selectAll();
    QTest::keyClicks(CellEditor(), "1");
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    m_table->close();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1].toStdString(), "Save Changes To This Yarn?\nCotton 8/2 Natural");
    ASSERT_TRUE(Kept(1));
    EXPECT_DOUBLE_EQ(Kept(1)->pounds, 1 / 0.45359237);

    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(shown->headerData(YarnBankModel::OnHandColumn, Qt::Horizontal).toString(), "On Hand - Pounds");
    EXPECT_EQ(OnHandShown(0), "2.205");
    EXPECT_EQ(OnHandShown(1), "4.409");
}

} // namespace

namespace {

// A yield, cost or count typed into its cell is read by the same rule as
// the page's boxes: refused in the rule's words with the typing back in the
// cell and nothing stored, or kept with a point whatever the locale writes.
struct CellFigureCase {
    const char* name;
    const char* locale;
    int column;
    const char* typed;
    const char* message; // empty when stored
    const char* storedField;
    const char* stored;
};

class YarnBankCellFigureTest : public YarnBankTableTest,
                               public ::testing::WithParamInterface<CellFigureCase> {};

TEST_P(YarnBankCellFigureTest, IsReadByTheOneRuleForFigures)
{
    const CellFigureCase& c = GetParam();
    const LocaleForTest locale(c.locale);
    const QString yieldBefore = Stored("Yield", 1);
    const QString costBefore = Stored("Cost", 1);
    const QString onHandBefore = m_view->model()->index(0, YarnBankModel::OnHandColumn).data().toString();
    m_view->setCurrentIndex(m_view->model()->index(0, 0));
    TypeIntoCell(c.column, c.typed);
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    if (*c.message == 0) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
        EXPECT_EQ(Stored(c.storedField, 1), c.stored);
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty() && CellEditor(); }));
    ASSERT_EQ(Messages().size(), 1) << Messages().join("|").toStdString();
    EXPECT_EQ(Messages()[0].toStdString(), c.message);
    EXPECT_EQ(CellEditor()->text(), c.typed) << "back in its cell, to be mended";
    EXPECT_EQ(Stored("Yield", 1), yieldBefore) << "nothing stored";
    EXPECT_EQ(Stored("Cost", 1), costBefore);
    QTest::keyClick(CellEditor(), Qt::Key_Escape);
    EXPECT_EQ(m_view->model()->index(0, YarnBankModel::OnHandColumn).data().toString(), onHandBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, YarnBankCellFigureTest,
    ::testing::Values(
        CellFigureCase{
            "YieldTrailingWord", "en_US", YarnBankModel::YieldColumn, "3360 yards",
            "Yield - Yards/Pound: \"3360 yards\" Is Not A Number - Please Type The Number Alone Or "
            "Followed By \"yd/lb\"",
            "", ""},
        CellFigureCase{"CostLetters", "en_US", YarnBankModel::CostColumn, "cheap",
                       "Cost Per Pound: \"cheap\" Is Not A Number", "", ""},
        CellFigureCase{
            "CostCommaUnderAPoint", "en_US", YarnBankModel::CostColumn, "18,50",
            "Cost Per Pound: \"18,50\" Could Be 18.50 Or 1850 - Please Write A Decimal Point (18.50)", "",
            ""},
        CellFigureCase{"OnHandLetters", "en_US", YarnBankModel::OnHandColumn, "some",
                       "On Hand - Pounds: \"some\" Is Not A Number", "", ""},
        CellFigureCase{
            "OnHandTrailingWord", "en_US", YarnBankModel::OnHandColumn, "2 cones",
            "On Hand - Pounds: \"2 cones\" Is Not A Number - Please Type The Number Alone Or Followed "
            "By \"lb\"",
            "", ""},
        CellFigureCase{"OnHandPastWhatTheStashKeeps", "en_US", YarnBankModel::OnHandColumn, "1e30",
                       "On Hand - Pounds: \"1e30\" Is Too Large - Please Enter No More Than 100,000", "", ""},
        CellFigureCase{"YieldCommaUnderAComma", "de_DE", YarnBankModel::YieldColumn, "3360,0", "", "Yield",
                       "3360"},
        CellFigureCase{"CostPointUnderAComma", "de_DE", YarnBankModel::CostColumn, "17.75", "", "Cost",
                       "17.7500"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A yield seldom meant is asked about once through the program's dialogs:
// No takes the typing back into the cell, storing nothing; Yes stores it.
TEST_F(YarnBankTableTest, AYieldSeldomMeantIsAskedBeforeItIsStored)
{
    m_view->setCurrentIndex(m_view->model()->index(0, 0));
    TypeIntoCell(YarnBankModel::YieldColumn, "30");
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages().isEmpty() && CellEditor(); }));
    ASSERT_EQ(Messages(), QStringList{"30 Yards Per Pound: Is That Right?"});
    EXPECT_EQ(Stored("Yield", 1), "3360") << "nothing stored";
    ASSERT_NE(CellEditor(), nullptr);
    EXPECT_EQ(CellEditor()->text(), "30");

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    QTest::keyClick(CellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages().size(), 2) << "asked once";
    EXPECT_EQ(Stored("Yield", 1), "30");
}

// Under a decimal comma the table shows its figures with a comma; the cell
// opened for typing, and the bank, keep the point.
TEST_F(YarnBankTableTest, FiguresAreShownWithTheLocalesDecimalComma)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(WriteStash(db, {{1, std::nullopt, OnHand{2.5, QDate(2026, 11, 2)}}}));
    }
    m_table->Open(m_path);
    const QModelIndex cost = m_view->model()->index(0, YarnBankModel::CostColumn);
    const QModelIndex onHand = m_view->model()->index(0, YarnBankModel::OnHandColumn);
    const QString costWithPoint = cost.data().toString();
    ASSERT_TRUE(costWithPoint.contains(u'.')) << costWithPoint.toStdString();
    {
        const LocaleForTest english("en_US");
        EXPECT_EQ(cost.data().toString(), costWithPoint);
        EXPECT_EQ(onHand.data().toString(), "2.500");
    }
    const LocaleForTest german("de_DE");
    QString withComma = costWithPoint;
    withComma.replace(u'.', u',');
    EXPECT_EQ(cost.data().toString(), withComma);
    EXPECT_EQ(cost.data(Qt::EditRole).toString(), costWithPoint);
    EXPECT_EQ(onHand.data().toString(), "2,500");
    EXPECT_EQ(onHand.data(Qt::EditRole).toString(), "2.500");
}
