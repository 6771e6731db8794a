// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GridView.h"
#include "app/QtDialogs.h"
#include "app/Twips.h"
#include "support/QuestionBox.h"
#include "support/ScriptedDialogs.h"

#include <QFont>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Exercises the dialog layer and the grid widget through what a user would see of them. The
// scripted dialogs are asked directly and their record is read back. The real message box holds up
// QtDialogs::Message until it is left, so the tests hand AnswerNextQuestion a callback first, and
// that callback works the box from inside the call. The grid tests write to GridModel's current
// cell and read the result through the view's Qt model, whose indexes leave out the fixed row and
// column.
TEST(ScriptedDialogsTest, AnswersInTurnAndRecordsEachQuestion)
{
    ScriptedDialogs d;
    d.SetNextAnswer(MessageAnswer::Yes);
    d.SetNextInput(QStringLiteral("24"));
    d.SetNextFileName(QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(d.Message(QStringLiteral("Save?"), MessageButtons::YesNo, QStringLiteral("T")),
              MessageAnswer::Yes);
    // The queued Yes served one question only; with nothing queued, a YesNo box falls back to No
    // and an Ok box to Ok.
    EXPECT_EQ(d.Message(QStringLiteral("Again?"), MessageButtons::YesNo, QString()), MessageAnswer::No);
    EXPECT_EQ(d.Message(QStringLiteral("Note"), MessageButtons::Ok, QString()), MessageAnswer::Ok);
    EXPECT_EQ(d.Input(QStringLiteral("Enter New Reed Width"), QStringLiteral("Current")),
              QStringLiteral("24"));
    EXPECT_EQ(d.Input(QStringLiteral("Again"), QStringLiteral("Current")), QString()) << "cancel gives empty";
    FileDialogSettings s{QStringLiteral("Save Fabric Data"), {}, 1, QStringLiteral("/tmp"), {}};
    EXPECT_EQ(d.SaveFileName(s), QStringLiteral("/tmp/a.txt"));
    // Three messages, two inputs and one file question make six. This is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(d.Asked().size(), 6);
    EXPECT_EQ(d.Asked()[1].title, QStringLiteral("Carvolin")) << "no title gives the application's title";
    EXPECT_EQ(d.Asked()[5].file.title, QStringLiteral("Save Fabric Data"));
    EXPECT_EQ(d.AskedOf(ScriptedDialogs::Kind::Input).size(), 2);
}

// The real question box: each way of leaving it and the answer it gives.
// Esc and the close box answer nothing, so whoever asked does nothing.
struct LeaveCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Runs while the box is open and has to close it, or Message would not return.
    std::function<void(QMessageBox*)> leave;
    MessageAnswer answer;
    // Stands last with a default, so cases about a plain Yes/No question can leave it out.
    MessageButtons buttons = MessageButtons::YesNo;
};

class QtQuestionTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(QtQuestionTest, GivesTheAnswerOfTheWayItWasLeft)
{
    QtDialogs dialogs;
    // Without this flag a box that never opened would go unnoticed, since the checks inside the
    // callback would simply not run.
    bool shown = false;
    AnswerNextQuestion([&](QMessageBox* box) {
        shown = true;
        EXPECT_EQ(box->text(), QStringLiteral("Do You Want To Save Fabric Construction ?"));
        GetParam().leave(box);
    });
    const MessageAnswer answer = dialogs.Message(QStringLiteral("Do You Want To Save Fabric Construction ?"),
                                                 GetParam().buttons, QStringLiteral("Save Data ?"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(answer, GetParam().answer);
}

// EnterTakesYes and DestroyingEnterTakesNo press the same key and differ only in the buttons
// value, so together they pin down which button is the default. Leaving by Esc must give Cancel
// under both values, never the default button's answer.
INSTANTIATE_TEST_SUITE_P(
    Table, QtQuestionTest,
    ::testing::Values(
        LeaveCase{"Yes",
                  [](QMessageBox* b) { QTest::mouseClick(b->button(QMessageBox::Yes), Qt::LeftButton); },
                  MessageAnswer::Yes},
        LeaveCase{"No", [](QMessageBox* b) { QTest::mouseClick(b->button(QMessageBox::No), Qt::LeftButton); },
                  MessageAnswer::No},
        LeaveCase{"EnterTakesYes", [](QMessageBox* b) { PressKey(b, Qt::Key_Return); }, MessageAnswer::Yes},
        LeaveCase{"Esc", [](QMessageBox* b) { PressKey(b, Qt::Key_Escape); }, MessageAnswer::Cancel},
        LeaveCase{"CloseBox", [](QMessageBox* b) { b->close(); }, MessageAnswer::Cancel},
        // a question whose Yes destroys something: Enter alone takes No
        LeaveCase{"DestroyingEnterTakesNo", [](QMessageBox* b) { PressKey(b, Qt::Key_Return); },
                  MessageAnswer::No, MessageButtons::YesNoDefaultNo},
        LeaveCase{"DestroyingYes",
                  [](QMessageBox* b) { QTest::mouseClick(b->button(QMessageBox::Yes), Qt::LeftButton); },
                  MessageAnswer::Yes, MessageButtons::YesNoDefaultNo},
        LeaveCase{"DestroyingEsc", [](QMessageBox* b) { PressKey(b, Qt::Key_Escape); }, MessageAnswer::Cancel,
                  MessageButtons::YesNoDefaultNo}),
    [](const auto& info) { return std::string(info.param.name); });

// A box stands over the window the weaver is working in: over the frame it
// brought the frame in front of the yarn bank table where the weaver had
// typed, and the keys went to the frame once it was answered.
struct OwnerCase {
    const char* name;
    // When false, neither window is shown, and the box has to fall back to the parent given by
    // SetParent.
    bool tableActive;
};

class QtDialogsOwnerTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(QtDialogsOwnerTest, ABoxStandsOverTheWindowInUse)
{
    QWidget frame;
    // Qt::Window makes the table a window of its own although the frame is its parent. It is
    // declared after the frame so that it is destroyed first and leaves the frame's child list;
    // the other way round the frame would delete an object on the stack.
    QWidget table(&frame, Qt::Window);
    if (GetParam().tableActive) {
        frame.show();
        table.show();
        table.activateWindow();
        // Activation comes through the event loop, so the test waits for it; asking at once could
        // still find another window active, or none.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &table; }));
    }
    QtDialogs dialogs;
    dialogs.SetParent(&frame);
    QWidget* over = nullptr;
    AnswerNextQuestion([&](QMessageBox* box) {
        over = box->parentWidget();
        PressKey(box, Qt::Key_Return);
    });
    dialogs.Message(QStringLiteral("The yield (yards per pound) must be a number."), MessageButtons::Ok,
                    QString());
    EXPECT_EQ(over, GetParam().tableActive ? &table : &frame);
}

INSTANTIATE_TEST_SUITE_P(Table, QtDialogsOwnerTest,
                         ::testing::Values(OwnerCase{"TheActiveWindow", true},
                                           OwnerCase{"TheFrameWhenNoneIsActive", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwipsTest, ConvertsByTheLogicalDpi)
{
    // A twip is 1/1440 inch, so 1440 twips give exactly the logical DPI: 96 pixels at 96 DPI.
    EXPECT_EQ(TwipsToPixelsX(1440), qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
    EXPECT_EQ(TwipsToPixelsX(0), 0);
    // 720 twips are half an inch, 48 pixels at 96 DPI. Heights go by the vertical DPI, which may
    // differ from the horizontal one.
    EXPECT_EQ(TwipsRect(0, 0, 1440, 720).height(),
              qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 2));
}

TEST(GridViewTest, ShowsCellsHeadersFormatsAndRaisesDoubleClickWithTheRowCurrent)
{
    GridModel g;
    g.SetCols(3);
    g.SetRows(4);
    g.SetColWidth(0, 2600);
    // SetRow and SetCol choose the current cell, and the text, font, colour and alignment setters
    // act on that cell, so the position must be set first.
    g.SetRow(0);
    g.SetCol(0);
    g.SetText(QStringLiteral("Yarn Description"));
    g.SetRow(2);
    g.SetCol(1);
    g.SetText(QStringLiteral(" 0.084"));
    g.SetCellFontBold(true);
    g.SetCellForeColor(ColorBlue);
    g.SetCellAlignment(AlignRightTop);

    GridView view(g);
    view.resize(600, 300);
    view.show();
    QAbstractItemModel* m = view.model();
    EXPECT_EQ(m->rowCount(), 3) << "the fixed header row is the column header";
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Yarn Description"));
    // Row 2 of the grid is row 1 here, because the header row is not counted; the column number
    // stays the same as no column is fixed.
    const QModelIndex cell = m->index(1, 1);
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), QStringLiteral(" 0.084"));
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), QStringLiteral(" 0.084"));
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_EQ(view.columnWidth(0), TwipsToPixelsX(2600));

    // writes to the model show at once
    g.SetRow(3);
    g.SetCol(2);
    g.SetText(QStringLiteral("Totals = "));
    EXPECT_EQ(m->index(2, 2).data().toString(), QStringLiteral("Totals = "));

    // The spy must exist before the clicks, as it records only what is raised after it is made.
    QSignalSpy spy(&view, &GridView::DblClick);
    const QRect r = view.visualRect(m->index(1, 0));
    // a double click arrives after the press and release of its first click
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(spy.count(), 1);
    // The writes above left row 3 current, so a 2 here can only come from the click on view row 1.
    EXPECT_EQ(g.Row(), 2) << "the clicked row is current when DblClick is raised";
}

TEST(GridViewTest, FixedColumnIsTheRowHeader)
{
    GridModel g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetFixedCols(1);
    g.SetRow(0);
    g.SetCol(0);
    g.SetText(QStringLiteral("Description"));
    g.SetRow(1);
    g.SetCol(0);
    g.SetText(QStringLiteral("Weft Yarns"));
    GridView view(g);
    // Three columns less the fixed one.
    EXPECT_EQ(view.model()->columnCount(), 2);
    // Section 0 is grid row 1, the first below the header row.
    EXPECT_EQ(view.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
              QStringLiteral("Weft Yarns"));
    // The view is never shown, so isVisible() would be false whatever the header's state;
    // isVisibleTo tells whether it would appear along with the view.
    EXPECT_TRUE(view.verticalHeader()->isVisibleTo(&view));
    auto* corner = view.findChild<QLabel*>("CornerCell");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text(), QStringLiteral("Description")) << "the fixed corner cell shows its text";
}

} // namespace
