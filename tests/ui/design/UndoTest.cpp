// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFrameFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

// Every operation on the design, as the weaver reaches it.
enum class Operation {
    // Prepare and Act each switch over these values, and UndoTest runs just the rows listed in its
    // Table, so a new operation needs a branch in both and a row there.
    Construction,
    AddWeftYarn,
    RemoveWeftYarn,
    ChangeReedWidth,
    ChangeWeftRepeat,
    ChangePicksPerInch,
    AddWarpYarn,
    RemoveWarpYarn,
    WovenLength,
    NewFabric,
    ReadFile,
};

// One row of the Table for UndoTest. The name ends up in the test's own name, so it must be unique
// and made of letters, digits or underscores.
struct OperationCase {
    const char* name;
    Operation operation;
    bool leavesUnsavedChanges; // a new or read design has nothing unsaved
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// instead of as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << c.name;
}

// A design of one weft and one warp yarn, entered through the pages.
class DesignOperationsTest : public DesignFrameFixture {
protected:
    // Leaves a design of reed width 10, a weft repeat of 12 and 20 picks per inch, with one weft
    // and one warp yarn. It is never saved, and adding the warp yarn is its last step, which is
    // the first one an undo takes back.
    void SetUp() override
    {
        DesignFrameFixture::SetUp();
        EnterStandardConstruction();
        FillWeftAndOpenWarp();
        Choose(m_frame->Warp(), 1, "12");
        Click(m_frame->Warp(), QStringLiteral("Command2"));
        ASSERT_EQ(m_state->Design.WarpYarnCount, 1);
        m_file = m_dir.path() + QStringLiteral("/shawl.txt");
        // The figures differ from those of the design on hand (reed 22 against 10, picks 16
        // against 20), so reading this file is bound to change the design. It is opened only by
        // the ReadFile operation.
        ASSERT_TRUE(WriteBytes(m_file, "Reed Width: 22\r\nPattern Repeat: 4\r\nPicks Per Inch: 16\r\n"
                                       "Warp Length: 3\r\nStart Weft: *\r\nNumber Of Weft Yarns: 1\r\n"
                                       "Weft #: 1\r\nYarn ID: 9\r\nDescription: linen\r\nColor: flax\r\n"
                                       "Yield: 3000\r\nShots: 4\r\nWeight:0.100\r\nCost:1.250\r\n"));
        // Forgets what the set-up asked, so that LastMessage can report only what a test itself
        // brings up.
        m_dialogs.ClearAsked();
    }

    // Every "Text" box of the pages that show the design, by "Page.Box", as
    // the pages read them.
    QMap<QString, QString> ShownBoxes() const
    {
        // The pages share box names such as Text1, so the page's name is part of the key; without
        // it one page's box would overwrite another's in the map.
        QMap<QString, QString> boxes;
        for (Page* page : std::initializer_list<Page*>{m_frame->Construct(), m_frame->Filling(),
                                                       m_frame->Warp(), m_frame->MaterialBill()})
            for (const QLineEdit* box : page->findChildren<QLineEdit*>())
                if (box->objectName().startsWith(QStringLiteral("Text")))
                    boxes.insert(page->objectName() + u'.' + box->objectName(), page->Box(box->objectName()));
        return boxes;
    }

    // What the weaver types or chooses before the operation itself.
    void Prepare(Operation op)
    {
        // Whatever is typed or selected here happens before UndoTest takes its snapshot, so it
        // belongs to the state an undo must give back. The values differ from the design on hand,
        // such as 14 against a reed width of 10, because an operation that changes nothing fails
        // the test.
        auto* frame = m_frame.get();
        switch (op) {
        case Operation::Construction:
            frame->ShowPage(frame->Construct());
            Find<QLineEdit>(frame->Construct(), QStringLiteral("Text3"))->setText(QStringLiteral("14"));
            break;
        case Operation::AddWeftYarn:
            frame->ShowPage(frame->Filling());
            Choose(frame->Filling(), 2, "4");
            break;
        case Operation::RemoveWeftYarn:
            frame->ShowPage(frame->Filling());
            // Only the single click is sent here and Act sends the double-click, so whatever the
            // first click changes on the page is already part of the state before the operation.
            ClickFirstRow(frame->Filling(), false);
            break;
        case Operation::AddWarpYarn:
            frame->ShowPage(frame->Warp());
            Find<QCheckBox>(frame->Warp(), QStringLiteral("Check1"))->setChecked(true);
            Choose(frame->Warp(), 2, "8");
            break;
        case Operation::RemoveWarpYarn:
            frame->ShowPage(frame->Warp());
            ClickFirstRow(frame->Warp(), false);
            break;
        case Operation::WovenLength:
            // 25 stands against the 10 yards entered in the set-up, so working the bill again
            // gives the design another length.
            frame->MaterialBill()->SetBox(QStringLiteral("Text1"), QStringLiteral("25"));
            break;
        // These need nothing on a page beforehand; Act scripts their dialogs instead.
        case Operation::ChangeReedWidth:
        case Operation::ChangeWeftRepeat:
        case Operation::ChangePicksPerInch:
        case Operation::NewFabric:
        case Operation::ReadFile:
            break;
        }
    }

    // The click (or double-click) that runs the operation.
    void Act(Operation op)
    {
        // Answers for dialogs are queued before the click, since the dialog is opened and answered
        // while the click is being handled.
        auto* frame = m_frame.get();
        switch (op) {
        case Operation::Construction:
            Click(frame->Construct(), QStringLiteral("Command2"));
            break;
        case Operation::AddWeftYarn:
            Click(frame->Filling(), QStringLiteral("Command2"));
            break;
        case Operation::RemoveWeftYarn:
            ClickFirstRow(frame->Filling(), true);
            break;
        case Operation::ChangeReedWidth:
            // 15 replaces a reed width of 10; likewise 24 below replaces a weft repeat of 12, and
            // 30 replaces 20 picks per inch.
            m_dialogs.SetNextInput(QStringLiteral("15"));
            Click(frame->Filling(), QStringLiteral("Command1"));
            break;
        case Operation::ChangeWeftRepeat:
            m_dialogs.SetNextInput(QStringLiteral("24"));
            Click(frame->Filling(), QStringLiteral("Command3"));
            break;
        case Operation::ChangePicksPerInch:
            m_dialogs.SetNextInput(QStringLiteral("30"));
            Click(frame->Filling(), QStringLiteral("Command4"));
            break;
        case Operation::AddWarpYarn:
            Click(frame->Warp(), QStringLiteral("Command2"));
            break;
        case Operation::RemoveWarpYarn:
            ClickFirstRow(frame->Warp(), true);
            break;
        case Operation::WovenLength:
            Click(frame->MaterialBill(), QStringLiteral("Command1"));
            break;
        case Operation::NewFabric:
            m_dialogs.SetNextAnswer(MessageAnswer::No); // drop the unsaved design
            Click(frame->Main1(), QStringLiteral("Command7"));
            break;
        case Operation::ReadFile:
            // Two dialogs are scripted: No to the question about the unsaved design, then the file
            // to read.
            m_dialogs.SetNextAnswer(MessageAnswer::No);
            m_dialogs.SetNextFileName(m_file);
            Click(frame->Main1(), QStringLiteral("Command4"));
            break;
        }
    }

    // For tests that need no look at the state between the typing and the click.
    void Run(Operation op)
    {
        Prepare(op);
        Act(op);
    }

    // With twice set, only the double-click event is sent, unlike DoubleClickRow, which sends a
    // single click first. A failed assertion leaves just this helper, and the calling test runs
    // on.
    void ClickFirstRow(Page* page, bool twice)
    {
        auto* grid = Find<GridView>(page, QStringLiteral("Grid1"));
        // The model counts its rows from 0, so this is the row that RowTexts reads as row 1 of the
        // grid.
        const QModelIndex index = grid->model()->index(0, 0);
        ASSERT_TRUE(index.isValid());
        // Mouse positions are in viewport coordinates, so the row has to be in view and laid out
        // before its rectangle is taken.
        grid->scrollTo(index);
        QCoreApplication::processEvents(); // lets the view lay out its rows
        const QPoint centre = grid->visualRect(index).center();
        if (twice)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        else
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    QAction* Action(const char* name)
    {
        // An ASSERT cannot be used in a function that returns a value, so a missing action is only
        // recorded here and the caller must check for null before using the result.
        auto* action = m_frame->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    QString m_file;
};

class UndoTest : public DesignOperationsTest, public ::testing::WithParamInterface<OperationCase> {};

// Takes the state at three points: before the operation, after it, and again after undo and redo.
// Undo must match the first and redo the second, in the design, the grids, the boxes and the
// unsaved mark.
TEST_P(UndoTest, UndoGivesBackTheDesignAsItWasAndRedoTheChange)
{
    QAction* undo = Action("MnuEditUndo");
    QAction* redo = Action("MnuEditRedo");
    ASSERT_TRUE(undo && redo);
    const Operation op = GetParam().operation;
    Prepare(op);
    // the grids and boxes are checked apart from the snapshot as well
    const DesignSnapshot before = m_frame->Snapshot();
    // Not const, because the woven length case below corrects one entry.
    QMap<QString, QString> boxesBefore = ShownBoxes();
    // The texts are copied now, as the operation may change the grid in the state.
    const QStringList weftRowBefore = RowTexts(m_state->WeftGrid, 1);
    const QString reedBoxBefore = m_frame->Filling()->Box(QStringLiteral("Text2"));
    // Prepare has typed 25 into this box, but the bill was still the one for 10 yards, so 10 is
    // what the undo must show.
    if (op == Operation::WovenLength) // the box shows again the length the list was made for
        boxesBefore[QStringLiteral("MaterialBill.Text1")] = QStringLiteral("10");

    Act(op);
    const DesignSnapshot after = m_frame->Snapshot();
    const QMap<QString, QString> boxesAfter = ShownBoxes();
    // Stops here if the operation was refused, because the undo would then take back a step of the
    // set-up instead.
    ASSERT_NE(after.Design, before.Design) << "the operation changed nothing";
    EXPECT_EQ(m_state->HasUnsavedChanges(), GetParam().leavesUnsavedChanges);
    EXPECT_TRUE(undo->isEnabled());
    // A fresh change leaves nothing to redo.
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_EQ(m_state->Design, before.Design);
    {
        // The parts are compared one by one before the whole snapshot below, so that a failure
        // tells which part differs.
        const DesignSnapshot now = m_frame->Snapshot();
        EXPECT_EQ(now.WeftGrid, before.WeftGrid);
        EXPECT_EQ(now.WarpGrid, before.WarpGrid);
        EXPECT_EQ(now.MaterialGrid, before.MaterialGrid);
        const QMap<QString, QString> boxesNow = ShownBoxes();
        EXPECT_EQ(boxesNow, boxesBefore);
        EXPECT_EQ(now.Path, before.Path);
        EXPECT_EQ(now.MaterialRowCount, before.MaterialRowCount);
        // Names just the boxes that differ, where the comparison of the maps would print them in
        // full.
        for (auto it = boxesNow.begin(); it != boxesNow.end(); ++it)
            if (boxesBefore.value(it.key()) != it.value())
                ADD_FAILURE() << it.key().toStdString() << ": " << it.value().toStdString() << " vs "
                              << boxesBefore.value(it.key()).toStdString();
    }
    EXPECT_EQ(m_frame->Snapshot(), before);
    // Read from the state and the page themselves, so the check does not rest on the snapshot
    // alone.
    EXPECT_EQ(RowTexts(m_state->WeftGrid, 1), weftRowBefore);
    EXPECT_EQ(m_frame->Filling()->Box(QStringLiteral("Text2")), reedBoxBefore);
    // This holds after NewFabric and ReadFile too: they left nothing unsaved, but the undo returns
    // to the design entered in the set-up.
    EXPECT_TRUE(m_state->HasUnsavedChanges()); // the design on hand was never saved
    EXPECT_TRUE(redo->isEnabled());

    redo->trigger();
    EXPECT_EQ(m_frame->Snapshot(), after);
    EXPECT_EQ(ShownBoxes(), boxesAfter);
    // Redoing a new fabric or a read file must clear the unsaved mark again, and redoing an edit
    // must set it.
    EXPECT_EQ(m_state->HasUnsavedChanges(), GetParam().leavesUnsavedChanges);
    EXPECT_FALSE(redo->isEnabled());
}

// Only the operations that replace the whole design expect nothing unsaved. The last argument
// turns each row's name into the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    Table, UndoTest,
    ::testing::Values(OperationCase{"Construction", Operation::Construction, true},
                      OperationCase{"AddWeftYarn", Operation::AddWeftYarn, true},
                      OperationCase{"RemoveWeftYarn", Operation::RemoveWeftYarn, true},
                      OperationCase{"ChangeReedWidth", Operation::ChangeReedWidth, true},
                      OperationCase{"ChangeWeftRepeat", Operation::ChangeWeftRepeat, true},
                      OperationCase{"ChangePicksPerInch", Operation::ChangePicksPerInch, true},
                      OperationCase{"AddWarpYarn", Operation::AddWarpYarn, true},
                      OperationCase{"RemoveWarpYarn", Operation::RemoveWarpYarn, true},
                      OperationCase{"WovenLength", Operation::WovenLength, true},
                      OperationCase{"NewFabric", Operation::NewFabric, false},
                      OperationCase{"ReadFile", Operation::ReadFile, false}),
    [](const auto& info) { return std::string(info.param.name); });

class UndoKeysTest : public DesignOperationsTest {};

// Goes through three designs, start, oneAdded and rescaled, back by two undos and forward by two
// redos, with a refused operation in between that must not count.
TEST_F(UndoKeysTest, TheStandardKeysWalkBackAndForthThroughSeveralSteps)
{
    const FabricDesign start = m_state->Design;
    Run(Operation::AddWeftYarn);
    const FabricDesign oneAdded = m_state->Design;
    Run(Operation::ChangeReedWidth);
    const FabricDesign rescaled = m_state->Design;
    // a refused operation is no step of its own
    Choose(m_frame->Filling(), 0, "");
    // The empty number of shots makes the page refuse the yarn with a message.
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    ASSERT_EQ(LastMessage(), QStringLiteral("Please Enter Number Of Weft Shots In Text Box"));
    EXPECT_EQ(m_state->Design, rescaled);

    // with the cursor in a text box the keys undo the typing there instead
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // Had the refused click been kept as a step, this first undo would still give rescaled instead
    // of oneAdded.
    QTest::keySequence(m_frame.get(), QKeySequence::Undo);
    EXPECT_EQ(m_state->Design, oneAdded);
    QTest::keySequence(m_frame.get(), QKeySequence::Undo);
    EXPECT_EQ(m_state->Design, start);
    QTest::keySequence(m_frame.get(), QKeySequence::Redo);
    QTest::keySequence(m_frame.get(), QKeySequence::Redo);
    EXPECT_EQ(m_state->Design, rescaled);
    // The box must follow the design: 15 is the reed width Act gave to the dialog.
    EXPECT_EQ(m_frame->Filling()->Box(QStringLiteral("Text2")), QStringLiteral("15"));
}

// The keys the guide names: Ctrl+Z takes the last change back, and both
// Ctrl+Y and the desktop's Ctrl+Shift+Z make it again.
struct RedoKeyCase {
    // Used as the suffix of the test's name, so it holds no plus sign.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const RedoKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class RedoKeyTest : public DesignOperationsTest, public ::testing::WithParamInterface<RedoKeyCase> {};

// Undoes the last step of the set-up with Ctrl+Z, then makes it again with the key under test.
TEST_P(RedoKeyTest, TheKeysUndoAndRedoTheLastChangeOfTheDesign)
{
    const FabricDesign added = m_state->Design; // the warp yarn just added
    // on a button: in a text box the keys undo the typing instead
    auto* add = Find<QPushButton>(m_frame->Warp(), QStringLiteral("Command2"));
    add->setFocus();
    // Without the focus on the button, the keys could reach a text box and the test would prove
    // nothing about the design.
    ASSERT_EQ(QApplication::focusWidget(), add);
    QTest::keyClick(add, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(m_state->Design, added) << "Ctrl+Z undid nothing";
    // The set-up's last step added the only warp yarn, so one undo leaves none.
    EXPECT_EQ(m_state->Design.WarpYarnCount, 0);
    // Sent to the widget that has the focus after the undo, as a key pressed by the user would be.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(m_state->Design, added);
}

// Qt's standard redo key differs between platforms, so both combinations are spelled out and
// tested everywhere.
INSTANTIATE_TEST_SUITE_P(
    Keys, RedoKeyTest,
    ::testing::Values(RedoKeyCase{"CtrlY", Qt::Key_Y, Qt::ControlModifier},
                      RedoKeyCase{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}),
    [](const ::testing::TestParamInfo<RedoKeyCase>& info) { return std::string(info.param.name); });

// Builds its own frame without the fixture, because the fixture's set-up would already have filled
// the undo history.
TEST(UndoStartTest, AProgramStartsWithNothingToUndo)
{
    // Locals are destroyed in reverse order, so the folder, state and dialogs outlive the frame
    // that is built on them.
    QTemporaryDir dir;
    AppState state;
    ScriptedDialogs dialogs;
    MainFrame frame(state, dialogs, dir.path());
    for (const char* name : {"MnuEditUndo", "MnuEditRedo"}) {
        auto* action = frame.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
    }
    EXPECT_FALSE(state.HasUnsavedChanges());
    // A QKeySequence made from a standard key takes the platform's primary binding, so the
    // expected shortcut is not tied to one system.
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("MnuEditUndo"))->shortcut(),
              QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("MnuEditRedo"))->shortcut(),
              QKeySequence(QKeySequence::Redo));
}

} // namespace
