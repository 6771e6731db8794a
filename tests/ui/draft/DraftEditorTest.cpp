// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/MainMenuPage.h"
#include "design/ConstructionPage.h"
#include "draft/DraftCanvas.h"
#include "draft/DraftEditing.h"
#include "draft/DraftEditorWindow.h"
#include "draft/FloatCheck.h"
#include "draft/WifReader.h"
#include "materials/MaterialBillPage.h"
#include "preview/FabricPreviewWindow.h"
#include "print/DraftPrint.h"
#include "widgets/PrinterSurface.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Pane = DraftCanvas::Pane;

// Drives the draft editor as a weaver would, through menu actions, mouse clicks and keys, then
// checks the shared application state as well as the window. A test opens the editor from the main
// frame, queues answers for the scripted dialogs before the call that asks for them, edits through
// the canvas and reads the result with Woven(). Ends and picks are counted from 0 in calls and
// from 1 in the texts shown, while shafts and treadles count from 1 in both. In a draft's masks,
// shaft or treadle n is bit n - 1, so shaft 3 reads 0b0100.
class DraftEditorTest : public FrameFixture {
protected:
    // Goes through the menu action, so the menu wiring is tested too. The checks are EXPECT
    // because GoogleTest's ASSERT macros return without a value and so fit only void functions. A
    // null window is still returned, for the caller to check.
    DraftEditorWindow* Open()
    {
        m_frame->findChild<QAction*>(QStringLiteral("MnuViewDraftEditor"))->trigger();
        DraftEditorWindow* w = m_frame->DraftEditor();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    // A new draft of `ends` ends and `picks` picks on four shafts and treadles.
    DraftEditorWindow* OpenNew(int ends, int picks)
    {
        DraftEditorWindow* w = Open();
        // Answers are queued first because NewDraft asks its questions while it runs. Yes picks
        // the straight draw, then the inputs are taken in order: ends, picks and the two fours.
        m_dialogs.SetNextAnswer(MessageAnswer::Yes); // from a straight draw
        for (int n : {ends, picks, 4, 4})
            m_dialogs.SetNextInput(QString::number(n));
        EXPECT_TRUE(w->NewDraft());
        m_dialogs.ClearAsked(); // the questions the start asks are not a test's messages
        return w;
    }
    // Looks at the state afresh on each call, so it shows the draft after the latest edit, undo or
    // redo. It needs a draft to be there, and a test that compares with an earlier draft must take
    // a copy.
    const Draft& Woven() { return *m_state->WovenDraft; }
    // What col and row mean depends on the pane: end and shaft in the threading, treadle and shaft
    // in the tie-up, treadle and pick in the treadling. Ends and picks start at 0, shafts and
    // treadles at 1.
    void ClickCell(DraftCanvas* c, Pane pane, int64_t col, int64_t row)
    {
        // Cell rectangles are in the viewport's coordinates, so the click is sent there and not to
        // the canvas itself.
        QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, c->CellRect(pane, col, row).center());
    }
    // Stores a construction as the weaver types it: 10 yards, 18 inches of
    // waste, a 10 inch reed, 20 picks an inch.
    void Construct()
    {
        ConstructionPage* page = m_frame->Construct();
        const std::pair<const char*, const char*> boxes[] = {
            {"Text8", "24"}, {"Text1", "1"},  {"Text2", "18"}, {"Text5", "10"},
            {"Text3", "10"}, {"Text6", "12"}, {"Text4", "20"}};
        for (const auto& [box, text] : boxes)
            Find<QLineEdit>(page, QString::fromLatin1(box))->setText(QString::fromLatin1(text));
        FrameFixture::Click(page, QStringLiteral("Command2"));
        // A failed ASSERT here leaves this helper only; the calling test runs on.
        ASSERT_EQ(m_state->Design.WarpLength, 10.0f);
    }
};

TEST_F(DraftEditorTest, OpensFromTheViewMenuAndFromTheFabricPreview)
{
    DraftEditorWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Draft Editor"));
    // opening shows a draft of the design but changes nothing
    EXPECT_FALSE(m_state->WovenDraft);
    EXPECT_FALSE(m_state->History.CanUndo());
    w->close();
    // Closing takes effect through the event loop, so the test waits until the frame has let go of
    // the window before it tries the second way in.
    QTRY_VERIFY(!m_frame->DraftEditor());
    m_frame->ShowFabricPreview();
    ASSERT_NE(m_frame->FabricPreview(), nullptr);
    FrameFixture::Click(m_frame->FabricPreview(), QStringLiteral("EditDraft"));
    QTRY_VERIFY(m_frame->DraftEditor() && m_frame->DraftEditor()->isVisible());
}

TEST_F(DraftEditorTest, AClickSetsACellADragPaintsARowAndEachIsOneUndoStep)
{
    DraftEditorWindow* w = OpenNew(8, 8);
    DraftCanvas* c = w->Canvas();
    // The straight draw puts end 1 on shaft 1, end 2 on shaft 2 and so on, starting over at end 5.
    // The masks expected below build on this.
    ASSERT_EQ(Woven().threading[0], 0b0001u);

    // The click moves the end instead of adding a shaft: 0b0001 becomes 0b0100, not 0b0101. A
    // second click on the same cell leaves the end on no shaft.
    ClickCell(c, Pane::Threading, 0, 3); // end 1 to shaft 3
    EXPECT_EQ(Woven().threading[0], 0b0100u);
    ClickCell(c, Pane::Threading, 0, 3); // and off it
    EXPECT_EQ(Woven().threading[0], 0u);

    // a drag along shaft 2 from end 1 to end 4
    QWidget* v = c->viewport();
    // The press decides what the drag paints. End 1 is on no shaft, so the drag sets shaft 2 all
    // along; end 2 is already there and must stay on, which it would not if each cell were
    // toggled.
    QTest::mousePress(v, Qt::LeftButton, {}, c->CellRect(Pane::Threading, 0, 2).center());
    for (int e = 1; e < 4; ++e)
        QTest::mouseMove(v, c->CellRect(Pane::Threading, e, 2).center());
    QTest::mouseRelease(v, Qt::LeftButton, {}, c->CellRect(Pane::Threading, 3, 2).center());
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(Woven().threading[static_cast<size_t>(e)], 0b0010u) << e;
    // End 5 lies just past the drag and keeps its shaft 1 from the straight draw.
    EXPECT_EQ(Woven().threading[4], 0b0001u);

    // Unlike an end in the threading, a treadle holds several shafts: shaft 4 joins shaft 1,
    // giving 0b1001.
    ClickCell(c, Pane::TieUp, 1, 4);
    EXPECT_EQ(Woven().tieUp[0], 0b1001u);
    ClickCell(c, Pane::Treadling, 3, 0); // one treadle a pick: pick 1 moves to treadle 3
    EXPECT_EQ(Woven().treadling[0], 0b0100u);

    m_frame->UndoDesign(); // the treadle
    EXPECT_EQ(Woven().treadling[0], 0b0001u);
    m_frame->UndoDesign(); // the tie-up
    m_frame->UndoDesign(); // the whole drag at once
    // Back to the state after the two clicks: end 1 empty, ends 2 and 3 on their straight-draw
    // shafts. A drag stored cell by cell would still show end 3 on shaft 2 here.
    EXPECT_EQ(Woven().threading[0], 0u);
    EXPECT_EQ(Woven().threading[1], 0b0010u);
    EXPECT_EQ(Woven().threading[2], 0b0100u);
    m_frame->RedoDesign();
    EXPECT_EQ(Woven().threading[2], 0b0010u);
    // the panes follow undo and redo
    QTRY_COMPARE(c->Shown().threading[2], 0b0010u);
}

TEST_F(DraftEditorTest, AnEmptyStartIsBlankAndClicksBuildAPointTwill)
{
    DraftEditorWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Kept to show that a dismissed start question leaves the stored draft as it was and goes on
    // to none of the number questions.
    const auto before = m_state->WovenDraft;
    m_dialogs.SetNextAnswer(MessageAnswer::Cancel); // the start question dismissed
    EXPECT_FALSE(w->NewDraft());
    EXPECT_EQ(m_state->WovenDraft, before);
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Input).isEmpty());

    m_dialogs.SetNextAnswer(MessageAnswer::No); // empty
    for (int n : {12, 10, 4, 4})
        m_dialogs.SetNextInput(QString::number(n));
    ASSERT_TRUE(w->NewDraft());
    ASSERT_EQ(Woven().Ends(), 12);
    ASSERT_EQ(Woven().Picks(), 10);
    EXPECT_EQ(Woven().shafts, 4);
    EXPECT_EQ(Woven().treadles, 4);
    EXPECT_FALSE(Woven().liftplan);
    EXPECT_TRUE(Woven().risingShed);
    // There is one mask for each treadle, end and pick, so the vectors already have their full
    // length with every mask zero.
    EXPECT_EQ(Woven().tieUp, std::vector<uint64_t>(4, 0));
    EXPECT_EQ(Woven().threading, std::vector<uint64_t>(12, 0));
    EXPECT_EQ(Woven().treadling, std::vector<uint64_t>(10, 0));
    for (int64_t p = 0; p < 10; ++p)
        for (int64_t e = 0; e < 12; ++e)
            EXPECT_FALSE(WarpUp(Woven(), e, p)) << e << "," << p;

    // a four-shaft point twill, every cell clicked: threaded 1234 32 1234 32,
    // a 2/2 tie-up, treadled as drawn in
    DraftCanvas* c = w->Canvas();
    // Six steps make one repeat, with the turning points 4 and 1 not doubled. End 8 is index 7,
    // and 7 % 6 = 1 gives shaft 2.
    const int point[] = {1, 2, 3, 4, 3, 2};
    for (int e = 0; e < 12; ++e)
        ClickCell(c, Pane::Threading, e, point[e % 6]);
    // Pairs of treadle and shaft. Each treadle takes its own shaft and the next, and treadle 4
    // wraps round to shaft 1.
    const std::pair<int, int> ties[] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 1}};
    for (const auto& [treadle, shaft] : ties)
        ClickCell(c, Pane::TieUp, treadle, shaft);
    for (int p = 0; p < 10; ++p)
        ClickCell(c, Pane::Treadling, point[p % 6], p);

    // worked by hand, end 1 first, pick 1 at the top; X the warp on the face
    const char* const cloth[] = {
        "XX...XXX...X", // treadle 1: shafts 1 and 2
        ".XX.XX.XX.XX", // treadle 2: 2 and 3
        "..XXX...XXX.", // treadle 3: 3 and 4
        "X..X..X..X..", // treadle 4: 4 and 1
        "..XXX...XXX.", ".XX.XX.XX.XX", "XX...XXX...X", ".XX.XX.XX.XX", "..XXX...XXX.", "X..X..X..X..",
    };
    for (int64_t p = 0; p < 10; ++p) {
        QString row;
        // With a rising shed the warp shows where the pressed treadle lifts the end's shaft. On
        // pick 1, treadle 1 lifts shafts 1 and 2, so ends 1, 2 and 6 of each repeat show, which is
        // "XX...X".
        for (int64_t e = 0; e < 12; ++e)
            row += WarpUp(Woven(), e, p) ? u'X' : u'.';
        EXPECT_EQ(row, QString::fromLatin1(cloth[p])) << "pick " << p + 1;
    }
    // each click was a step of its own: undo takes back the last treadle only
    m_frame->UndoDesign();
    // Pick 10 is index 9, the last cell clicked, and is empty again. Pick 9 keeps treadle 3, from
    // point[8 % 6].
    EXPECT_EQ(Woven().treadling[9], 0u);
    EXPECT_EQ(Woven().treadling[8], 0b0100u);
}

TEST_F(DraftEditorTest, TheKeyboardMovesThroughEveryPaneAndTabLeavesTheEditor)
{
    DraftEditorWindow* w = OpenNew(8, 8);
    DraftCanvas* c = w->Canvas();
    // Qt reports focus only within the active window, so the window is activated first and the
    // focus then waited for.
    w->activateWindow();
    c->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c->hasFocus());
    // The accessible name describes the cell under the cursor and its state, so it serves here to
    // check both the cursor and what a screen reader is told.
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 1, shaft 1, threaded"));
    QTest::keyClick(c, Qt::Key_Left); // end 1 is at the right: left is end 2
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 2, shaft 1, not threaded"));
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 2, shaft 2, threaded"));
    QTest::keyClick(c, Qt::Key_Space);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 2, shaft 2, not threaded"));
    EXPECT_EQ(Woven().threading[1], 0u);
    QTest::keyClick(c, Qt::Key_End);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 8, shaft 2, not threaded"));
    QTest::keyClick(c, Qt::Key_Home);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("End 1, shaft 2, not threaded"));

    // Tab goes from pane to pane in a fixed order: threading, tie-up, treadling, warp colours,
    // weft colours, and then out of the canvas.
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_EQ(c->CurrentPane(), Pane::TieUp);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Treadle 1, shaft 1, tied"));
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Pick 1, treadle 1, pressed"));
    QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Right);
    QTest::keyClick(c, Qt::Key_Right);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Pick 2, treadle 3, not pressed"));
    QTest::keyClick(c, Qt::Key_Space);
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Pick 2, treadle 3, pressed"));
    // Space on treadle 3 replaces treadle 2, which the straight draw had given pick 2, as a click
    // would.
    EXPECT_EQ(Woven().treadling[1], 0b0100u);
    QTest::keyClick(c, Qt::Key_PageDown);
    EXPECT_EQ(c->CursorPick(), 7) << "a page down goes as far as the draft";
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_EQ(c->CurrentPane(), Pane::WarpColours);
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_EQ(c->CurrentPane(), Pane::WeftColours);
    // The pick reached by Page Down in the treadling is still the current one in the weft colours,
    // so the panes share their cursor's pick.
    EXPECT_TRUE(c->accessibleName().startsWith(QStringLiteral("Pick 8, yarn ")));
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_FALSE(c->hasFocus()) << "Tab goes on out of the editor";
    // Backtab is sent to whichever widget took the focus. Coming back that way enters the canvas
    // at its last pane, not its first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_VERIFY(c->hasFocus());
    EXPECT_EQ(c->CurrentPane(), Pane::WeftColours);
}

TEST_F(DraftEditorTest, CommandsFromTheMenusWorkOnTheChosenRunAndUndo)
{
    DraftEditorWindow* w = OpenNew(4, 4);
    DraftCanvas* c = w->Canvas();
    c->SetPane(Pane::Threading);
    c->SelectRun(DraftSide::Ends, 0, 4);
    // Mirroring 1 2 3 4 adds 3 2 and repeats neither turning point, so four ends become six.
    w->findChild<QAction*>(QStringLiteral("MnuMirrorRun"))->trigger();
    EXPECT_EQ(Woven().Ends(), 6);
    EXPECT_EQ(Woven().threading[4], 0b0100u);
    EXPECT_EQ(Woven().threading[5], 0b0010u);

    c->SelectRun(DraftSide::Ends, 0, 6);
    // The picks copy the threading 1 2 3 4 3 2, which also takes the draft from four picks to six;
    // pick 5 lands on treadle 3.
    w->findChild<QAction*>(QStringLiteral("MnuTreadleAsDrawnIn"))->trigger();
    EXPECT_EQ(Woven().Picks(), 6);
    EXPECT_EQ(Woven().treadling[4], 0b0100u);

    m_dialogs.SetNextInput(QStringLiteral("2"));
    // The cursor says where the ends go in. At end 1 the two new ones come first and are on no
    // shaft.
    c->SetCursor(Pane::Threading, 0, 1);
    w->findChild<QAction*>(QStringLiteral("MnuInsertEnds"))->trigger();
    EXPECT_EQ(Woven().Ends(), 8);
    EXPECT_EQ(Woven().threading[0], 0u);

    // Text that is no number must be refused with a message and leave the draft alone. It must add
    // no undo step either, which the count of undos below depends on.
    m_dialogs.SetNextInput(QStringLiteral("none"));
    w->findChild<QAction*>(QStringLiteral("MnuDeleteEnds"))->trigger();
    EXPECT_EQ(Messages().last(), QStringLiteral("Please Enter A Whole Number Of 1 Or More"));
    EXPECT_EQ(Woven().Ends(), 8);

    w->findChild<QAction*>(QStringLiteral("MnuLiftplan"))->trigger();
    EXPECT_TRUE(Woven().liftplan);
    // Pick 5 presses treadle 3, which is tied to shaft 3 alone, so its lift is shaft 3. Going
    // back, the six lifts hold four different sets of shafts, and four treadles are expected.
    EXPECT_EQ(Woven().lifts[4], 0b0100u);
    w->findChild<QAction*>(QStringLiteral("MnuLiftplan"))->trigger();
    EXPECT_FALSE(Woven().liftplan);
    EXPECT_EQ(Woven().treadles, 4);

    // Five steps to take back: mirror, treadle as drawn in, insert, liftplan on and liftplan off.
    // Had the refused delete been stored, six ends would be left.
    for (int i = 0; i < 5; ++i)
        w->findChild<QAction*>(QStringLiteral("MnuDraftUndo"))->trigger();
    EXPECT_EQ(Woven().Ends(), 4);
    EXPECT_EQ(Woven().Picks(), 4);
}

TEST_F(DraftEditorTest, PaintingEndsInAYarnMakesTheWarpRowsAndTheCostFollow)
{
    // The construction comes first because the cost checked below needs the cloth's measurements.
    Construct();
    DraftEditorWindow* w = OpenNew(24, 12);
    ASSERT_GE(w->YarnChoiceCount(), 2) << "the yarn bank's yarns are offered";
    auto* yarn = w->findChild<QComboBox*>(QStringLiteral("DraftYarn"));
    DraftCanvas* c = w->Canvas();
    // Paints from first to last, both included, along the end axis for the warp and the pick axis
    // for the weft. The pointer jumps there in a single move, so the canvas has to fill in the
    // cells between.
    auto paint = [&](int choice, Pane pane, int64_t first, int64_t last) {
        yarn->setCurrentIndex(choice);
        QWidget* v = c->viewport();
        const int64_t col = pane == Pane::WarpColours ? first : 0;
        const int64_t row = pane == Pane::WarpColours ? 0 : first;
        QTest::mousePress(v, Qt::LeftButton, {}, c->CellRect(pane, col, row).center());
        const QPoint to = pane == Pane::WarpColours ? c->CellRect(pane, last, 0).center()
                                                    : c->CellRect(pane, 0, last).center();
        QTest::mouseMove(v, to);
        QTest::mouseRelease(v, Qt::LeftButton, {}, to);
    };
    paint(1, Pane::WeftColours, 0, 7);
    paint(2, Pane::WeftColours, 8, 11);
    paint(1, Pane::WarpColours, 0, 23);
    paint(2, Pane::WarpColours, 8, 11); // four ends to the second yarn
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    // A reference, so the checks after the undo below read the restored design and not a copy.
    const FabricDesign& d = m_state->Design;
    ASSERT_EQ(d.WarpYarnCount, 2);
    // The second drag paints over ends 9 to 12 of the 24, leaving 20 in the first yarn and 4 in
    // the second. The weft's 8 and 4 picks add up to its repeat of 12.
    EXPECT_EQ(d.Warp(1).Shots, 20);
    EXPECT_EQ(d.Warp(2).Shots, 4);
    EXPECT_EQ(d.WeftPatternRepeat, 12.0f);
    ASSERT_EQ(d.WeftYarnCount, 2);
    EXPECT_EQ(d.Weft(1).Shots, 8);
    EXPECT_EQ(d.Weft(2).Shots, 4);
    EXPECT_EQ(m_state->WarpGrid.TextAt(2, 0).trimmed(), d.Warp(2).Description.Text().trimmed());
    const QString cost = w->findChild<QLabel*>(QStringLiteral("DraftStatus"))->text();
    EXPECT_TRUE(cost.startsWith(QStringLiteral("Cloth Costs "))) << cost.toStdString();
    EXPECT_TRUE(cost.endsWith(QStringLiteral(" A Yard (Weft And Warp)"))) << cost.toStdString();
    EXPECT_FALSE(cost.contains(QStringLiteral(" 0.000 ")));
    m_frame->UndoDesign();
    // One undo takes back just the last drag, so all 24 ends are in the first yarn again.
    EXPECT_EQ(d.WarpYarnCount, 1);
    EXPECT_EQ(d.Warp(1).Shots, 24);
}

// The float's length and the cloth's cost read as the locale writes figures.
TEST_F(DraftEditorTest, UnderADecimalCommaTheFloatsLengthAndTheCostHaveAComma)
{
    // Set before any window opens and held to the end of the test, so every text is made under it.
    // Construct types whole numbers only, which read the same with a decimal comma.
    const LocaleForTest german("de_DE");
    Construct();
    DraftEditorWindow* w = OpenNew(8, 8);
    Draft d = Woven();
    for (int e = 0; e < 7; ++e)
        SetThreading(d, e, 1, true);
    // A fractional sett gives the length real decimals: a weft float over 8 ends at 2.5 to the
    // inch is 3.2 inches.
    d.endsPerInch = 2.5;
    ASSERT_TRUE(w->Apply(d, QStringLiteral("Threading")));
    w->findChild<QCheckBox*>(QStringLiteral("CheckFloats"))->setChecked(true);
    const QString longest = w->findChild<QLabel*>(QStringLiteral("LongestFloats"))->text();
    EXPECT_TRUE(longest.contains(QRegularExpression(QStringLiteral("\\(\\d+,\\d\\d in\\)"))))
        << longest.toStdString();
    // The point is checked as well as the comma, so a text that mixes the two styles fails.
    EXPECT_FALSE(longest.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << longest.toStdString();
    const QString cost = w->findChild<QLabel*>(QStringLiteral("DraftStatus"))->text();
    EXPECT_TRUE(cost.contains(QRegularExpression(QStringLiteral("\\d,\\d\\d\\d")))) << cost.toStdString();
    EXPECT_FALSE(cost.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << cost.toStdString();
}

TEST_F(DraftEditorTest, TheFloatCheckListsAndMarksFloatsOverTheRememberedLimit)
{
    DraftEditorWindow* w = OpenNew(8, 8);
    // every end on shaft 1 but the last: picks 2 and 3 lift none of them
    // and float over all 8, pick 4 lifts the last alone
    Draft d = Woven();
    // Works on a copy that Apply then stores as a whole. End 8 keeps shaft 4 from the straight
    // draw, so it is the one end pick 4 lifts.
    for (int e = 0; e < 7; ++e)
        SetThreading(d, e, 1, true);
    ASSERT_TRUE(w->Apply(d, QStringLiteral("Threading")));
    w->findChild<QCheckBox*>(QStringLiteral("CheckFloats"))->setChecked(true);
    // With a limit of 5, the weft floats over 7 and 8 ends both count as too long.
    w->findChild<QDoubleSpinBox*>(QStringLiteral("FloatLimit"))->setValue(5);
    auto* list = w->findChild<QListWidget*>(QStringLiteral("LongFloats"));
    ASSERT_NE(w->Floats(), nullptr);
    EXPECT_GT(w->Floats()->LongFloatCount(), 0);
    EXPECT_TRUE(w->Floats()->Marked(0, 1));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Weft float of 7 picks over ends 1–7 at pick 4")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("LongestFloats"))
                    ->text()
                    .contains(QStringLiteral("weft float: 8 ends")));
    w->close();
    // The old window must be gone before Open() is called, or the settings would be read from the
    // same window and not from what was remembered.
    QTRY_VERIFY(!m_frame->DraftEditor());
    DraftEditorWindow* again = Open();
    EXPECT_TRUE(again->findChild<QCheckBox*>(QStringLiteral("CheckFloats"))->isChecked());
    EXPECT_EQ(again->findChild<QDoubleSpinBox*>(QStringLiteral("FloatLimit"))->value(), 5.0);
    EXPECT_EQ(again->WeftFloatLimit(), 5);
}

TEST_F(DraftEditorTest, TheDraftIsSavedAsPdfAndExportedAsTheSameDraft)
{
    DraftEditorWindow* w = OpenNew(12, 8);
    // Moves end 6 from shaft 2 to shaft 4, so the draft is no longer a plain straight draw and an
    // export of the starting draft would not compare equal.
    ClickCell(w->Canvas(), Pane::Threading, 5, 4);
    const QString pdf = m_dir.filePath(QStringLiteral("draft.pdf"));
    m_dialogs.SetNextFileName(pdf);
    ASSERT_TRUE(w->SaveDraftPdf());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    const QString wif = m_dir.filePath(QStringLiteral("draft.wif"));
    m_dialogs.SetNextFileName(wif);
    w->findChild<QAction*>(QStringLiteral("MnuDraftExportWif"))->trigger();
    const WifReadResult read = ReadWif(ReadBytes(wif));
    ASSERT_TRUE(read.draft);
    EXPECT_EQ(*read.draft, Woven());
}

TEST_F(DraftEditorTest, TheEditedDraftIsKeptWithTheDesignAndReadBackWithIt)
{
    Construct();
    DraftEditorWindow* w = OpenNew(12, 8);
    ClickCell(w->Canvas(), Pane::Threading, 5, 4);
    w->findChild<QAction*>(QStringLiteral("MnuSinkingShed"))->trigger();
    // A copy, because the new fabric below removes the draft from the state.
    const Draft edited = Woven();
    ASSERT_FALSE(edited.risingShed);
    const QString path = m_dir.filePath(QStringLiteral("twill.txt"));
    m_dialogs.SetNextFileName(path);
    ASSERT_TRUE(m_frame->SaveFabricData());
    // The draft goes into a WIF file of the same base name beside the fabric file, and opening the
    // fabric file has to bring it back.
    ASSERT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("twill.wif"))));

    m_dialogs.SetNextAnswer(MessageAnswer::No);
    ASSERT_TRUE(m_frame->MakeNewFabric());
    ASSERT_FALSE(m_state->WovenDraft);
    m_dialogs.SetNextFileName(path);
    FrameFixture::Click(m_frame->Main1(), QStringLiteral("Command4"));
    ASSERT_TRUE(m_state->WovenDraft);
    EXPECT_EQ(Woven(), edited);
    // The editor has stayed open throughout and must show the loaded draft without being reopened.
    QTRY_COMPARE(w->Canvas()->Shown(), edited);
}

// Counts page objects by the character after "/Type /Page", so that the page tree's "/Type /Pages"
// is left out. It works as long as those objects stand uncompressed in the file.
int PdfPages(const QString& path)
{
    const QByteArray pdf = ReadBytes(path);
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>"));
}

TEST_F(DraftEditorTest, TheSpecificationSheetGainsTheDraftAsAPageOfItsOwn)
{
    Construct();
    DraftEditorWindow* w = OpenNew(24, 12);
    ClickCell(w->Canvas(), Pane::Threading, 5, 4);
    auto sheet = [&](const char* name) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        m_dialogs.SetNextFileName(path);
        m_frame->MaterialBill()->SaveSpecificationAsPdf();
        return PdfPages(path);
    };
    const int withDraft = sheet("with.pdf");
    // Stops as soon as the draft is gone, which leaves the construction stored before it in place.
    // The two sheets then differ by the draft alone.
    while (m_state->WovenDraft && m_state->History.CanUndo())
        m_frame->UndoDesign();
    ASSERT_FALSE(m_state->WovenDraft);
    const int without = sheet("without.pdf");
    // Guards the comparison below: if no page could be counted without the draft, a difference of
    // one would prove little.
    EXPECT_GT(without, 0);
    EXPECT_EQ(withDraft, without + 1);
}

} // namespace

namespace {

// The real printer's surface tells its page: a PDF on A5 portrait with 10 mm
// margins holds 48 cells across, so a draft 134 cells wide and 77 down takes
// three pages across and two down, each cell 2.6 mm.
TEST(DraftPrintOnAPrinter, AnA5PageTakesAsManyPagesAsItsSizeNeeds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a5.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrinterSurface surface(printer);
    // after the surface, which offers the weaver's usual paper, as the printer dialog would
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    surface.SetFont(QStringLiteral("Sans Serif"), 10);
    ASSERT_TRUE(surface.Begin());
    // 128 mm by 190 mm printable, in twips, to half a millimetre (the PDF
    // measures its paper in points)
    EXPECT_NEAR(surface.PrintableWidth(), 7257, 28);
    EXPECT_NEAR(surface.PrintableHeight(), 10772, 28);
    const Draft d = StartDraft(240, 8, 64, 64, true); // 64 ends by 8 picks printed
    ASSERT_TRUE(LayOutDraft(surface, d));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // each page is an object of type Page (the tree above them is of type Pages)
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 6);
}

} // namespace
