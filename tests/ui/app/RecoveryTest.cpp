// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "design/ConstructionPage.h"
#include "design/WeftPage.h"
#include "file/FabricFileReader.h"
#include "file/RecoveryFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <signal.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

const QByteArray kScarf = "File Name:C:\\Fabrics\\scarf.txt\r\n"
                          "Reed Width: 10.5\r\n"
                          "Pattern Repeat: 12\r\n"
                          "Picks Per Inch: 20\r\n"
                          "Start Weft: *\r\n"
                          "Number Of Weft Yarns: 1\r\n"
                          "Weft #: 1\r\n"
                          "Yarn ID: 7\r\n"
                          "Description: Cotton 8/2\r\n"
                          "Color: Sea blue\r\n"
                          "Yield: 3360\r\n"
                          "Shots: 12\r\n"
                          "Weight:0.125\r\n"
                          "Cost:1.500\r\n";

QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

class RecoveryTest : public FrameFixture {
protected:
    RecoveryTest() { m_autoStart = false; }

    void SetUp() override
    {
        FrameFixture::SetUp();
        m_design = m_dir.path() + QStringLiteral("/scarf 2 \u00e9t\u00e9.txt");
        ASSERT_TRUE(WriteBytes(m_design, kScarf));
    }

    // A real program works on the design until it is killed outright: no
    // clean end, no destructor, as in a crash or a power cut.
    void KillAProgramWorkingOnTheDesign()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(CARVOLIN_RECOVERY_CHILD), {m_dir.path(), m_design});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        // a bound against a child that never gets there, not a measure of speed
        while (!said.contains("written") && child.state() == QProcess::Running &&
               child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("written")) << child.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        ASSERT_EQ(RecoveryFiles().size(), 1);
    }

    QString m_design;
};

TEST_F(RecoveryTest, AfterAKilledProgramYesRestoresTheDesignUnsavedUnderItsName)
{
    KillAProgramWorkingOnTheDesign();
    const QString left = RecoveryFiles().first();
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    StartFrame();

    const auto asked = m_dialogs.AskedOf(Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith(
        QStringLiteral("Recover The Fabric You Were Working On?\nscarf 2 \u00e9t\u00e9.txt, Last Changed ")))
        << asked[0].text.toStdString();
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);

    // the design as it was when the program was killed, change and all
    EXPECT_EQ(m_state->Design.ReedWidth, 17.5f);
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_EQ(m_state->Design.Weft(1).Shots, 12);
    EXPECT_EQ(m_frame->Filling()->Box(QStringLiteral("Text2")), QStringLiteral("17.5"));
    EXPECT_EQ(m_frame->DesignPath(), m_design);
    EXPECT_TRUE(m_state->HasUnsavedChanges());
    EXPECT_TRUE(m_frame->isWindowModified());
    EXPECT_EQ(m_frame->Recent().Paths().count(m_design), 0) << "recovered, not read";

    // the left file is gone; this program keeps the design in a file of its own
    EXPECT_FALSE(RecoveryFiles().contains(left));
    ASSERT_EQ(RecoveryFiles().size(), 1);
    EXPECT_TRUE(FindLeftRecoveries(RecoveryFolder()).empty()) << "held while this program runs";

    // saving leaves nothing to recover
    m_dialogs.SetNextFileName(m_dir.path() + QStringLiteral("/saved.txt"));
    ASSERT_TRUE(m_frame->SaveFabricData());
    EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(RecoveryTest, AfterAKilledProgramNoRemovesTheFile)
{
    KillAProgramWorkingOnTheDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    StartFrame();
    EXPECT_EQ(m_dialogs.AskedOf(Kind::Message).size(), 1);
    EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
    EXPECT_FALSE(m_state->HasUnsavedChanges());
    EXPECT_TRUE(RecoveryFiles().isEmpty());

    // and the next start asks nothing
    m_frame.reset();
    m_dialogs.ClearAsked();
    StartFrame();
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
}

TEST_F(RecoveryTest, DismissedTheQuestionLeavesTheFileForTheNextStart)
{
    KillAProgramWorkingOnTheDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::Cancel);
    StartFrame();
    EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
    m_frame.reset();
    EXPECT_EQ(RecoveryFiles().size(), 1);
    m_dialogs.ClearAsked();
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    StartFrame();
    EXPECT_EQ(m_dialogs.AskedOf(Kind::Message).size(), 1);
    EXPECT_EQ(m_state->Design.ReedWidth, 17.5f);
}

// A change is written to the recovery file without waiting for a save; a
// clean quit takes it away.
TEST_F(RecoveryTest, AChangeIsKeptUntilACleanQuit)
{
    StartFrame();
    m_dialogs.SetNextFileName(m_design);
    m_frame->ReadFabricData();
    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 30;
    }
    // the waits are bounds against a file that never comes, not measures
    ASSERT_TRUE(QTest::qWaitFor([] { return !RecoveryFiles().isEmpty(); }, 10000));
    const QString kept = RecoveryFolder() + u'/' + RecoveryFiles().first();
    const FabricReadResult read = ParseFabricData(ReadBytes(kept), FabricDesign(), kept);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.design.ReedWidth, 30.0f);

    // undone back to the design on file: nothing left to recover
    m_frame->UndoDesign();
    ASSERT_TRUE(QTest::qWaitFor([] { return RecoveryFiles().isEmpty(); }, 10000));

    m_frame->RedoDesign();
    ASSERT_TRUE(QTest::qWaitFor([] { return !RecoveryFiles().isEmpty(); }, 10000));
    m_dialogs.SetNextAnswer(MessageAnswer::No); // quit without saving
    m_frame->close();
    ASSERT_TRUE(m_frame->HasEnded());
    EXPECT_TRUE(RecoveryFiles().isEmpty());
}

// Taking up the recovered design is not a step of its own: there is nothing
// to undo after it, and Undo then takes back the weaver's own next change
// and no more.
TEST_F(RecoveryTest, TheRecoveryIsNotAStepToUndo)
{
    KillAProgramWorkingOnTheDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    StartFrame();
    ASSERT_EQ(m_state->Design.ReedWidth, 17.5f);
    QAction* undo = m_frame->findChild<QAction*>(QStringLiteral("MnuEditUndo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    m_frame->UndoDesign();
    EXPECT_EQ(m_state->Design.ReedWidth, 17.5f) << "nothing undone";
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_EQ(m_frame->Filling()->Box(QStringLiteral("Text2")), QStringLiteral("17.5"));
    EXPECT_TRUE(m_state->HasUnsavedChanges()) << "still not saved";

    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 30;
    }
    ASSERT_TRUE(undo->isEnabled());
    m_frame->UndoDesign();
    EXPECT_EQ(m_state->Design.ReedWidth, 17.5f) << "the weaver's change, and only it";
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(m_state->HasUnsavedChanges());
}

} // namespace
