// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFrameFixture.h"

#include <QAction>
#include <QFile>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

// The question asked before a design is replaced, compared word for word. Quitting asks a
// different one, which QuitWithChangesTest checks.
const QString kQuestion = QStringLiteral("Save Changes To This Fabric?");

// The three ways a design is replaced by another.
enum class Replace { NewFabric, ReadFile, RecentDesign };

// One row of the table for ReplaceTest: a way to replace the design, the answer given, and whether
// the replacement should then take place.
struct ReplaceCase {
    const char* name;
    Replace how;
    MessageAnswer answer;
    bool saveNamed; // a Yes goes on to the save dialog; false cancels it
    // False for Cancel and for a Yes whose save dialog is cancelled; the old design must then
    // stay.
    bool goesOn;
};

// Lets GoogleTest print the case's name when it fails.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnsavedChangesTest : public DesignFrameFixture {
protected:
    // Reads a small file first, so that it is among the recent designs, then enters a new design
    // over it. Tests begin with that design on the weft page: reed width 10, one weft yarn, never
    // saved.
    void SetUp() override
    {
        DesignFrameFixture::SetUp();
        m_other = m_dir.path() + QStringLiteral("/other.txt");
        m_saved = m_dir.path() + QStringLiteral("/saved.txt");
        ASSERT_TRUE(WriteBytes(m_other, "Reed Width: 22\r\nPicks Per Inch: 16\r\n"));
        // the other design is among the recent ones
        m_dialogs.SetNextFileName(m_other);
        Click(m_frame->Main1(), QStringLiteral("Command4"));
        ASSERT_EQ(m_state->Design.ReedWidth, 22.0f);
        // Entering the construction starts with the new fabric button, which would ask about
        // saving if anything were unsaved here.
        ASSERT_FALSE(m_state->HasUnsavedChanges());
        EnterStandardConstruction();
        Choose(m_frame->Filling(), 0, "12");
        Click(m_frame->Filling(), QStringLiteral("Command2"));
        ASSERT_EQ(m_state->Design.WeftYarnCount, 1);
        // Drops the record of the dialogs above, so that the tests can look at the first thing
        // asked.
        m_dialogs.ClearAsked();
    }

    // Answers and file names must be queued before this is called. ReadFile takes a name from the
    // open dialog, while RecentDesign needs none.
    void ReplaceDesign(Replace how)
    {
        switch (how) {
        case Replace::NewFabric:
            Click(m_frame->Main1(), QStringLiteral("Command7"));
            break;
        case Replace::ReadFile:
            Click(m_frame->Main1(), QStringLiteral("Command4"));
            break;
        case Replace::RecentDesign: {
            // The first entry of the recent designs, which after the set-up is the other file.
            auto* recent = m_frame->findChild<QAction*>(QStringLiteral("MnuRecent1"));
            ASSERT_NE(recent, nullptr);
            recent->trigger();
            break;
        }
        }
    }

    // The file read in the set-up. Its reed width of 22 tells it apart from the design on hand,
    // which has 10.
    QString m_other;
    // Only a path at first: no file exists here until a test saves one, so its existence shows
    // that a save took place.
    QString m_saved;
};

// Saves once, then replaces the design in each of the three ways in turn. None may ask, since each
// leaves a design with nothing unsaved for the next.
TEST_F(UnsavedChangesTest, EveryWayToReplaceTheDesignAsksNothingWhenAllIsSaved)
{
    m_dialogs.SetNextFileName(m_saved);
    ASSERT_TRUE(m_frame->SaveFabricData());
    EXPECT_FALSE(m_state->HasUnsavedChanges());
    // The save dialog itself was recorded, so the record is emptied before the replacements.
    m_dialogs.ClearAsked();

    ReplaceDesign(Replace::NewFabric);
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty());
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
    EXPECT_FALSE(m_state->HasUnsavedChanges());

    m_dialogs.SetNextFileName(m_saved);
    ReplaceDesign(Replace::ReadFile);
    ReplaceDesign(Replace::RecentDesign); // the saved design heads the list
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty());
    // One weft yarn shows that the recent entry opened the saved design, as the other file lists
    // none.
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_FALSE(m_state->HasUnsavedChanges());
}

class ReplaceTest : public UnsavedChangesTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Checks the question, then the save dialog and its file, and last the design on hand, which is
// either untouched or the replacement.
TEST_P(ReplaceTest, AsksToSaveFirstAndGoesOnOnlyAsAnswered)
{
    const ReplaceCase& c = GetParam();
    const FabricDesign before = m_state->Design;
    m_dialogs.SetNextAnswer(c.answer);
    if (c.answer == MessageAnswer::Yes)
        m_dialogs.SetNextFileName(c.saveNamed ? m_saved : QString()); // empty: the save dialog is cancelled
    // File names are used in the order they are queued, so the one for the save dialog comes
    // first. ReadFileYes queues the saved path and then the other one; if the save is cancelled,
    // the second is left unused.
    if (c.how == Replace::ReadFile)
        m_dialogs.SetNextFileName(m_other);

    ReplaceDesign(c.how);

    const auto messages = m_dialogs.AskedOf(Kind::Message);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages[0].text, kQuestion);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages[0].title, AppTitle());
    EXPECT_EQ(m_dialogs.Asked()[0].kind, Kind::Message); // asked before any file dialog
    // A cancelled save dialog still counts as asked, so the answer alone decides the number.
    EXPECT_EQ(m_dialogs.AskedOf(Kind::SaveFile).size(), c.answer == MessageAnswer::Yes ? 1 : 0);
    EXPECT_EQ(QFile::exists(m_saved), c.answer == MessageAnswer::Yes && c.saveNamed);
    if (QFile::exists(m_saved)) {
        // The file must hold the design that was on hand, with its one weft yarn, and not the one
        // that replaced it.
        EXPECT_TRUE(ReadBytes(m_saved).contains("Number Of Weft Yarns: 1"));
    }

    if (!c.goesOn) {
        EXPECT_EQ(m_state->Design, before);
        // Stopping has to happen before the open dialog, not after a file has been picked.
        EXPECT_TRUE(m_dialogs.AskedOf(Kind::OpenFile).isEmpty());
        EXPECT_TRUE(m_state->HasUnsavedChanges());
        return;
    }
    if (c.how == Replace::NewFabric) {
        EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
        EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
        // A new fabric goes straight to the construction page, and no other page stays open.
        EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
    } else {
        EXPECT_EQ(m_state->Design.ReedWidth, 22.0f);
        // For RecentDesignYes this also shows that the entry still opens the file it named when it
        // was chosen, although another design was saved in between.
        EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text7")), m_other);
    }
    EXPECT_FALSE(m_state->HasUnsavedChanges());
}

// A Yes goes on only with a file name, a No goes on without saving, and a Cancel stops. The flag
// for the name matters only in the Yes rows.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"NewFabricYes", Replace::NewFabric, MessageAnswer::Yes, true, true},
        ReplaceCase{"NewFabricYesButSaveCancelled", Replace::NewFabric, MessageAnswer::Yes, false, false},
        ReplaceCase{"NewFabricNo", Replace::NewFabric, MessageAnswer::No, false, true},
        ReplaceCase{"NewFabricCancel", Replace::NewFabric, MessageAnswer::Cancel, false, false},
        ReplaceCase{"ReadFileYes", Replace::ReadFile, MessageAnswer::Yes, true, true},
        ReplaceCase{"ReadFileYesButSaveCancelled", Replace::ReadFile, MessageAnswer::Yes, false, false},
        ReplaceCase{"ReadFileNo", Replace::ReadFile, MessageAnswer::No, false, true},
        ReplaceCase{"ReadFileCancel", Replace::ReadFile, MessageAnswer::Cancel, false, false},
        ReplaceCase{"RecentDesignYes", Replace::RecentDesign, MessageAnswer::Yes, true, true},
        ReplaceCase{"RecentDesignNo", Replace::RecentDesign, MessageAnswer::No, false, true},
        ReplaceCase{"RecentDesignCancel", Replace::RecentDesign, MessageAnswer::Cancel, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A Yes followed by a failing save must not lose the design: the replacement is given up and the
// changes stay unsaved.
TEST_F(UnsavedChangesTest, ASaveThatFailsKeepsTheDesign)
{
    const FabricDesign before = m_state->Design;
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    // The folder does not exist, so the file cannot be created.
    m_dialogs.SetNextFileName(m_dir.path() + QStringLiteral("/no such folder/scarf.txt"));
    ReplaceDesign(Replace::NewFabric);
    // The last message is taken because the question about saving comes before it, and only its
    // beginning is compared.
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message)
                    .last()
                    .text.startsWith(QStringLiteral("The Fabric Data Could Not Be Saved To:")));
    EXPECT_EQ(m_state->Design, before);
    EXPECT_TRUE(m_state->HasUnsavedChanges());
}

// The title names the design's file and marks unsaved changes, through
// every way the design changes hands.
TEST_F(UnsavedChangesTest, TheTitleNamesTheFileAndMarksUnsavedChanges)
{
    // Qt keeps the [*] placeholder in windowTitle() and shows a mark in its place only while the
    // window is modified, so the text and the flag are checked separately.
    const auto expectTitle = [this](const char* caption, const char* name, bool modified) {
        EXPECT_EQ(m_frame->windowTitle(), QString::fromLatin1(caption) + QStringLiteral(" - ") +
                                              QString::fromLatin1(name) + QStringLiteral("[*]"));
        EXPECT_EQ(m_frame->isWindowModified(), modified);
    };
    // a new fabric with a weft yarn, never saved
    expectTitle("Enter Weft Information", "Untitled", true);
    EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text7")), QString()); // "File Read:"

    m_dialogs.SetNextFileName(m_saved);
    ASSERT_TRUE(m_frame->SaveFabricData());
    expectTitle("Enter Weft Information", "saved.txt", false);
    // The name stays while the mark comes back, as the design no longer matches its file.
    m_frame->UndoDesign(); // the weft yarn taken back: a change from the file
    expectTitle("Enter Weft Information", "saved.txt", true);
    // Redoing returns to the design as saved, so the mark must go without another save.
    m_frame->RedoDesign();
    expectTitle("Enter Weft Information", "saved.txt", false);

    Click(m_frame->Filling(), QStringLiteral("Command6")); // Main
    m_dialogs.SetNextFileName(m_other);
    Click(m_frame->Main1(), QStringLiteral("Command4")); // Read File
    expectTitle("Main Form - Make Selection To Proceed", "other.txt", false);

    // No answer is queued, because the design just read has nothing unsaved and no question is
    // expected.
    Click(m_frame->Main1(), QStringLiteral("Command7")); // Make New Fabric
    expectTitle("Enter Basic Construction Of Fabric", "Untitled", false);
    EXPECT_EQ(m_frame->Construct()->Box(QStringLiteral("Text7")), QString());

    // undoing the new fabric brings back the design read, under its name
    m_frame->UndoDesign();
    // The caption stays that of the construction page, since the undo changes the design and not
    // the page. Unlike the redo to the saved design above, coming back past a new fabric counts as
    // unsaved.
    expectTitle("Enter Basic Construction Of Fabric", "other.txt", true);
    EXPECT_EQ(m_frame->DesignPath(), m_other);
}

TEST_F(UnsavedChangesTest, QuittingJustAfterASaveAsksNothing)
{
    m_dialogs.SetNextFileName(m_saved);
    ASSERT_TRUE(m_frame->SaveFabricData());
    ASSERT_FALSE(m_state->HasUnsavedChanges());
    m_dialogs.ClearAsked();
    m_frame->close();
    // The whole record is checked, so a file dialog would fail the test as well as a message.
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_TRUE(m_frame->HasEnded());
}

// The unsaved mark must follow the design and not the number of steps taken since the save.
TEST_F(UnsavedChangesTest, QuittingAfterComingBackToTheSavedDesignAsksNothing)
{
    m_dialogs.SetNextFileName(m_saved);
    ASSERT_TRUE(m_frame->SaveFabricData());
    m_frame->UndoDesign();
    // Makes sure the undo really left the saved design; otherwise the quiet exit below would prove
    // nothing.
    ASSERT_TRUE(m_state->HasUnsavedChanges());
    m_frame->RedoDesign();
    m_dialogs.ClearAsked();
    m_frame->close();
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_TRUE(m_frame->HasEnded());
}

// One row of the table for QuitWithChangesTest: the answer to the question and whether the program
// may then end.
struct QuitCase {
    const char* name;
    MessageAnswer answer;
    const char* file; // the name given to the save dialog; nullptr cancels it
    bool ends;
};

void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuitWithChangesTest : public UnsavedChangesTest, public ::testing::WithParamInterface<QuitCase> {};

// Closes the window over an unsaved design and checks the question, whether the program ended, and
// what was written.
TEST_P(QuitWithChangesTest, EndsOnlyWhenNothingIsLost)
{
    const QuitCase& c = GetParam();
    const FabricDesign before = m_state->Design;
    const QString file = c.file ? m_dir.path() + u'/' + QString::fromLatin1(c.file) : QString();
    m_dialogs.SetNextAnswer(c.answer);
    // Without a queued name the save dialog counts as cancelled; after No or Cancel it is not
    // needed.
    if (c.file)
        m_dialogs.SetNextFileName(file);
    m_frame->close();

    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_FALSE(asked.isEmpty());
    // The first message is the question; a save that fails may add its own after it.
    EXPECT_EQ(asked[0].text, QStringLiteral("Do You Want To Save Fabric Construction ?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Save Data ?"));
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(m_frame->HasEnded(), c.ends);
    EXPECT_EQ(m_state->Design, before);
    // Ending is not enough by itself: No ends the program with the changes still unsaved. A Yes
    // that does not end it means that the save was cancelled or failed, so no file may exist.
    const bool saved = c.answer == MessageAnswer::Yes && c.ends;
    EXPECT_EQ(c.file && QFile::exists(file), saved);
    EXPECT_EQ(m_state->HasUnsavedChanges(), !saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuitWithChangesTest,
    ::testing::Values(QuitCase{"YesSaves", MessageAnswer::Yes, "saved.txt", true},
                      QuitCase{"YesButTheSaveIsCancelled", MessageAnswer::Yes, nullptr, false},
                      QuitCase{"YesButTheSaveFails", MessageAnswer::Yes, "no such folder/saved.txt", false},
                      QuitCase{"No", MessageAnswer::No, nullptr, true},
                      QuitCase{"CancelEscOrCloseBox", MessageAnswer::Cancel, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a real change makes a design unsaved: a design just read, looked at
// on its pages and worked at its own length, in either units, is as saved.
enum class LookAt { OpenBill, RecalculateSameLength, SwitchUnitsOnTheBill, ShowEveryPage, OpenBillFromWarp };

// One row for LookingChangesNothingTest. The last two fields have defaults, so most rows leave
// them out.
struct LookCase {
    const char* name;
    bool metric; // the units the design is read in
    LookAt what;
    bool shortFile = false;            // a file that gives only a reed width and picks
    // Given in the units of the case, so "2.5" in a metric row means metres, about 2.734 yards.
    const char* shownLength = nullptr; // a woven length typed on the bill before the save, as shown
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class LookingChangesNothingTest : public UnsavedChangesTest, public ::testing::WithParamInterface<LookCase> {
protected:
    // Triggers the menu action as a user would. A missing item ends only this helper, so the test
    // goes on in the old units.
    void ChooseUnits(bool metric)
    {
        auto* item = m_frame->findChild<QAction*>(metric ? QStringLiteral("MnuViewUnitsMetric")
                                                         : QStringLiteral("MnuViewUnitsImperial"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

// Saves a design and reads a file back, then looks at it in the way the case names. Afterwards the
// design, the unsaved mark and the undo action must be as they were right after the reading, and
// quitting must ask nothing.
TEST_P(LookingChangesNothingTest, ADesignReadAndLookedAtIsStillSaved)
{
    const LookCase& c = GetParam();
    // a design with its warp, so the bill has weights to work
    Click(m_frame->Filling(), QStringLiteral("Command7"));
    Choose(m_frame->Warp(), 0, "12");
    Click(m_frame->Warp(), QStringLiteral("Command2"));
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1);
    // Chosen before a length is typed, so that the text is taken in the units of the case.
    if (c.metric)
        ChooseUnits(true);
    if (c.shownLength) {
        Click(m_frame->Warp(), QStringLiteral("Command8")); // List Of Materials
        // Typing alone is not enough; the button below works the bill for this length and brings
        // it into the design.
        Find<QLineEdit>(m_frame->MaterialBill(), QStringLiteral("Text1"))
            ->setText(QString::fromLatin1(c.shownLength));
        Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
        Click(m_frame->MaterialBill(), QStringLiteral("Command5")); // Main
    } else {
        Click(m_frame->Warp(), QStringLiteral("Command6")); // Main
    }
    m_dialogs.SetNextFileName(m_saved);
    // Saved even when the short file is read next, since the reading would otherwise ask about
    // unsaved changes.
    ASSERT_TRUE(m_frame->SaveFabricData());
    m_dialogs.SetNextFileName(c.shortFile ? m_other : m_saved);
    Click(m_frame->Main1(), QStringLiteral("Command4")); // Read File
    ASSERT_FALSE(m_state->HasUnsavedChanges());
    // Reading a file is itself a step that can be undone, so the state of the action is remembered
    // here instead of being expected to be off.
    const bool couldUndo = m_frame->findChild<QAction*>(QStringLiteral("MnuEditUndo"))->isEnabled();
    const FabricDesign read = m_state->Design;

    // The bill can be opened from the warp page or from the main page, and neither way may alter
    // the design.
    if (c.what == LookAt::OpenBillFromWarp) {
        Click(m_frame->Main1(), QStringLiteral("Command5")); // Show Warp
        Click(m_frame->Warp(), QStringLiteral("Command8"));  // List Of Materials
    } else {
        Click(m_frame->Main1(), QStringLiteral("Command3")); // List Of Materials
    }
    switch (c.what) {
    case LookAt::OpenBillFromWarp:
    case LookAt::OpenBill:
        break;
    case LookAt::RecalculateSameLength:
        Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
        break;
    case LookAt::SwitchUnitsOnTheBill:
        // Recalculates while the other units are shown: 10 yards appear as metres, about 9.144. If
        // the converted or rounded text were taken for a new length, the design would no longer
        // equal the one read.
        ChooseUnits(!c.metric);
        Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
        ChooseUnits(c.metric);
        break;
    case LookAt::ShowEveryPage:
        // The casts give the list a single element type, which a braced list in a range-based for
        // needs.
        for (Page* page :
             {static_cast<Page*>(m_frame->Filling()), static_cast<Page*>(m_frame->Warp()),
              static_cast<Page*>(m_frame->Construct()), static_cast<Page*>(m_frame->MaterialBill())})
            m_frame->ShowPage(page);
        break;
    }
    EXPECT_FALSE(m_state->HasUnsavedChanges());
    EXPECT_FALSE(m_frame->isWindowModified()) << "no * in the title";
    EXPECT_EQ(m_frame->findChild<QAction*>(QStringLiteral("MnuEditUndo"))->isEnabled(), couldUndo)
        << "nothing to undo but the reading";
    EXPECT_EQ(m_state->Design, read);
    // Clears the record, so that only what closing the window asks is checked.
    m_dialogs.ClearAsked();
    m_frame->close();
    EXPECT_TRUE(m_dialogs.AskedOf(Kind::Message).isEmpty()) << "quitting asks nothing";
}

// The typed lengths of 2.5 and 7.3 metres are no round number of yards, so a loss in converting
// them would show as a change. The short file rows open the bill for a design without yarns.
INSTANTIATE_TEST_SUITE_P(
    Looks, LookingChangesNothingTest,
    ::testing::Values(LookCase{"OpenBill", false, LookAt::OpenBill},
                      LookCase{"OpenBillMetric", true, LookAt::OpenBill},
                      LookCase{"RecalculateSameLength", false, LookAt::RecalculateSameLength},
                      LookCase{"RecalculateSameLengthMetric", true, LookAt::RecalculateSameLength},
                      LookCase{"SwitchUnits", false, LookAt::SwitchUnitsOnTheBill},
                      LookCase{"SwitchUnitsMetric", true, LookAt::SwitchUnitsOnTheBill},
                      LookCase{"ShowEveryPageMetric", true, LookAt::ShowEveryPage},
                      LookCase{"FromTheWarpPage", false, LookAt::OpenBillFromWarp},
                      LookCase{"ShortFile", false, LookAt::OpenBill, true},
                      LookCase{"ShortFileMetric", true, LookAt::OpenBill, true},
                      LookCase{"MetresTyped", true, LookAt::OpenBill, false, "2.5"},
                      LookCase{"MetresTypedRecalculated", true, LookAt::RecalculateSameLength, false, "7.3"},
                      LookCase{"MetresTypedSwitched", true, LookAt::SwitchUnitsOnTheBill, false, "2.5"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
