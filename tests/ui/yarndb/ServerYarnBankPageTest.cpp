// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "support/ServerFixture.h"
#include "support/TestCluster.h"

#include "design/WeftPage.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankLocationDialog.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QAction>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlError>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// The whole program started on a shared yarn bank of two yarns and two
// suppliers, chosen earlier and remembered.
class ServerPagesTest : public YarnPagesFixture, protected ServerDatabase {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeServerDatabase());
        ASSERT_NO_FATAL_FAILURE(ConnectAsWeaver(m_dialogs));
        QSqlQuery q(ServerConnection(m_key));
        ASSERT_TRUE(
            q.exec("INSERT INTO \"Yarns\" (\"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", "
                   "\"Supplier\", \"Notes\", \"Color\") VALUES ('8/2', 3360, 18.5, 'Cotton', 'Riverbend', "
                   "'', 'Natural'), ('10/2', 4200, 24, 'Cotton', 'Old Mill', '', 'White')"))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(
            q.exec("INSERT INTO \"Suppliers\" (\"SupplierName\") VALUES ('Riverbend'), ('Old Mill')"));
        QSettings settings;
        RememberYarnBankLocation(settings, m_where);
        StartFrame();
        m_frame->show();
    }
    void TearDown() override
    {
        m_second.reset();
        FrameFixture::TearDown();
        QSettings settings;
        RememberYarnBankLocation(settings, std::nullopt);
        ReleaseServerDatabase();
        SetCommandLineYarnBank({});
    }

    void ShowYarnBank(MainFrame& frame)
    {
        frame.HidePage(frame.Main1());
        frame.ShowPage(frame.YarnBank());
    }

    // A second copy of the program on the same server.
    void StartSecond()
    {
        m_secondState = std::make_unique<AppState>();
        m_second = std::make_unique<MainFrame>(*m_secondState, m_secondDialogs, m_programFolder);
    }

    std::unique_ptr<AppState> m_secondState;
    ScriptedDialogs m_secondDialogs;
    std::unique_ptr<MainFrame> m_second;
};

TEST_F(ServerPagesTest, TheRememberedServerIsUsedAndAddEditDeleteGoThroughThePage)
{
    EXPECT_EQ(m_state->DatabasePath, m_key);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    YarnBankPage* page = m_frame->YarnBank();
    ShowYarnBank(*m_frame);
    EXPECT_EQ(Text(page, "Text1"), "8/2");
    EXPECT_EQ(Text(page, "Text4"), "18.5");
    EXPECT_EQ(Items(Find<QComboBox>(page, "Combo1")), (QStringList{"Riverbend", "Old Mill"}));

    Click(page, "Command1");
    Type(page, "Text1", "20/2 Line");
    Type(page, "Text7", "Gray");
    Type(page, "Text2", "Linen");
    Type(page, "Text3", "3000");
    Type(page, "Text4", "42.125");
    m_dialogs.SetNextColour(QColor(0x80, 0x80, 0x70));
    Click(page, "SwatchButton");
    Click(page, "Command2");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(
        AdminColumn("SELECT \"Yarn Description\" || ' ' || \"Cost\" FROM \"Yarns\" ORDER BY \"YARNID\""),
        (QStringList{"8/2 18.5000", "10/2 24.0000", "20/2 Line 42.1250"}));
    // the new yarn's swatch is stored under the number the server gave it
    EXPECT_EQ(AdminColumn("SELECT YarnId || ' ' || Swatch FROM YarnSwatches"), QStringList{"3 #808070"});
    // the weft pick list has it too
    EXPECT_EQ(Find<QComboBox>(m_frame->Filling(), "Combo1")->count(), 3);

    Click(page, "Command5");
    Type(page, "Text7", "Ecru");
    Click(page, "Command2");
    m_dialogs.SetNextAnswer(MessageAnswer::Yes); // "Delete This Yarn?"
    Click(page, "Command3");
    ASSERT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    EXPECT_TRUE(Messages().constFirst().startsWith("Delete This Yarn?"))
        << Messages().join('|').toStdString();
    EXPECT_EQ(
        AdminColumn("SELECT \"Yarn Description\" || ' ' || \"Color\" FROM \"Yarns\" ORDER BY \"YARNID\""),
        (QStringList{"8/2 Natural", "10/2 White"}))
        << "the page stays on the yarn just saved: the edit and the delete both reach it";
}

TEST_F(ServerPagesTest, TwoCopiesSeeEachOthersYarnsAndAConflictingEditIsCaught)
{
    StartSecond();
    YarnBankPage* mine = m_frame->YarnBank();
    YarnBankPage* theirs = m_second->YarnBank();
    ShowYarnBank(*m_frame);
    ShowYarnBank(*m_second);

    // the other copy adds a yarn; this one sees it when it shows its pages again
    Click(theirs, "Command1");
    Type(theirs, "Text1", "Silk 60/2");
    Type(theirs, "Text7", "Black");
    Type(theirs, "Text2", "Silk");
    Type(theirs, "Text3", "15000");
    Type(theirs, "Text4", "96");
    Click(theirs, "Command2");
    ASSERT_TRUE(m_secondDialogs.Asked().isEmpty());
    m_frame->HidePage(mine);
    ShowYarnBank(*m_frame);
    EXPECT_EQ(mine->Data1().RecordCount(), 3);
    m_frame->ShowPage(m_frame->Filling());
    EXPECT_EQ(Find<QComboBox>(m_frame->Filling(), "Combo1")->count(), 3);
    m_frame->HidePage(m_frame->Filling());

    // both edit the first yarn; the other saves first
    mine->Data1().MoveFirst();
    theirs->Data1().MoveFirst();
    ASSERT_EQ(Text(mine, "Text1"), "8/2");
    ASSERT_EQ(Text(theirs, "Text1"), "8/2");
    Click(mine, "Command5");
    Type(mine, "Text4", "20");
    Click(theirs, "Command5");
    Type(theirs, "Text4", "19.75");
    Click(theirs, "Command2");
    Click(mine, "Command2");

    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("Someone Else Changed This Yarn")) << Messages()[0].toStdString();
    EXPECT_TRUE(Messages()[0].contains("Cost: 19.75")) << Messages()[0].toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Cost\" FROM \"Yarns\" WHERE \"Yarn Description\" = '8/2'"),
              QStringList{"19.7500"});
    EXPECT_EQ(Text(mine, "Text4"), "20") << "what this weaver typed stays on screen";
    EXPECT_TRUE(Shown(mine, "Command2"));

    // saving again, now on purpose, stores it
    Click(mine, "Command2");
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(AdminColumn("SELECT \"Cost\" FROM \"Yarns\" WHERE \"Yarn Description\" = '8/2'"),
              QStringList{"20.0000"});
}

TEST_F(ServerPagesTest, AServerStoppedMidRunRefusesTheSaveAndKeepsTheTextAndTheDesign)
{
    YarnBankPage* page = m_frame->YarnBank();
    ShowYarnBank(*m_frame);
    m_state->Design.WeftPatternRepeat = 12.5f;
    Click(page, "Command5");
    Type(page, "Text1", "8/2 Unmercerized");

    ASSERT_TRUE(TestCluster::Shared().Stop());
    Click(page, "Command2");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("Cannot Be Reached")) << Messages()[0].toStdString();
    EXPECT_EQ(Text(page, "Text1"), "8/2 Unmercerized");
    EXPECT_EQ(m_state->Design.WeftPatternRepeat, 12.5f);

    // the next action, once the server is back, connects again and saves
    ASSERT_TRUE(TestCluster::Shared().Start());
    Click(page, "Command2");
    EXPECT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Yarn Description\" FROM \"Yarns\" ORDER BY \"YARNID\""),
              (QStringList{"8/2 Unmercerized", "10/2"}));
}

// A server's refusal is told in its own words: its error codes are not the
// file engine's, so a weaver without the right to add yarns is not sent to
// close another program or fetch a backup, and the yarn bank stays usable.
TEST_F(ServerPagesTest, ARefusalByTheServerIsToldAsTheServerGaveIt)
{
    YarnBankPage* page = m_frame->YarnBank();
    ShowYarnBank(*m_frame);
    AdminColumn(QString("REVOKE INSERT ON \"Yarns\" FROM \"%1\"").arg(TestCluster::Weaver()));
    Click(page, "Command1");
    Type(page, "Text1", "20/2 Line");
    Type(page, "Text3", "3000");
    Click(page, "Command2");

    ASSERT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    const QString message = Messages()[0];
    EXPECT_TRUE(message.startsWith("The Yarn Could Not Be Saved.")) << message.toStdString();
    EXPECT_TRUE(message.contains("Ask Whoever Looks After The Server")) << message.toStdString();
    EXPECT_TRUE(message.contains("permission denied")) << message.toStdString();
    for (const char* misleading : {"In Use By Another Program", "Backup", "Read Only", "Damaged"})
        EXPECT_FALSE(message.contains(misleading)) << message.toStdString();
    EXPECT_EQ(Text(page, "Text1"), "20/2 Line");
    EXPECT_FALSE(YarnDatabaseIsInUse(m_key));
    EXPECT_FALSE(YarnDatabaseIsDamaged(m_key));

    // given the right again, the same save goes through
    AdminColumn(QString("GRANT INSERT ON \"Yarns\" TO \"%1\"").arg(TestCluster::Weaver()));
    Click(page, "Command2");
    EXPECT_EQ(Messages().size(), 1) << Messages().join('|').toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Yarn Description\" FROM \"Yarns\" ORDER BY \"YARNID\""),
              (QStringList{"8/2", "10/2", "20/2 Line"}));
}

TEST_F(ServerPagesTest, TheLocationDialogTestsSwitchesAndRemembers)
{
    m_frame->findChild<QAction*>("MnuFileYarnBankLocation")->trigger();
    auto* dialog = m_frame->findChild<YarnBankLocationDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "SharedServer")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(dialog, "Database")->text(), m_where.database);

    // a wrong database name is said plainly and nothing changes
    Find<QLineEdit>(dialog, "Database")->setText("no_such_bank");
    Click(dialog, "TestConnection");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("Has No Database Named no_such_bank")) << Messages()[0].toStdString();
    Find<QLineEdit>(dialog, "Host")->clear();
    Click(dialog, "Use");
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1], "Please Fill In The Host Box With The Shared Server's Host.");
    EXPECT_TRUE(dialog->isVisible());

    // back to this computer: the pages read the file's yarns and the choice is kept
    Find<QRadioButton>(dialog, "ThisComputer")->setChecked(true);
    Click(dialog, "Use");
    EXPECT_FALSE(IsServerLocation(m_state->DatabasePath));
    QSettings settings;
    EXPECT_FALSE(RememberedServer(settings).has_value());
    EXPECT_NE(m_frame->YarnBank()->Data1().RecordCount(), 2) << "still the server's two yarns";
    EXPECT_FALSE(ReadBytes(settings.fileName()).contains(TestCluster::WeaverPassword().toUtf8()));
    CloseYarnDatabase(m_state->DatabasePath);
}

TEST_F(ServerPagesTest, APasswordOnTheCommandLineIsRefusedWithAMessage)
{
    m_frame.reset();
    m_dialogs.ClearAsked();
    SetCommandLineYarnBank("postgresql://weaver:letmein@127.0.0.1:5432/yarns");
    StartFrame();
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages()[0].contains("Holds A Password, Which Is Refused")) << Messages()[0].toStdString();
    EXPECT_FALSE(Messages()[0].contains("letmein"));
    EXPECT_EQ(m_state->DatabasePath, m_key) << "the remembered server is used instead";
}

} // namespace
