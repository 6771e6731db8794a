// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWindow>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using StartupTest = FrameFixture;

TEST_F(StartupTest, FirstStartMakesTheDatabaseAndFillsTheSupplierList)
{
    // FrameFixture has already started the frame by the time the body runs, so everything checked
    // here comes from that one start. The file is expected in the program folder, and no dialog
    // may have been put up while it was made.
    const QString path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
    EXPECT_EQ(m_state->DatabasePath, path);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());

    // The expected names come from the starter CSV in the program's own resources, so a longer or
    // shorter list needs no edit here. Names are compared by index, which means the combo has to
    // keep the order of the CSV rows.
    QFile starter(":/data/starter_suppliers.csv");
    ASSERT_TRUE(starter.open(QIODevice::ReadOnly));
    QString error;
    const auto suppliers = ParseCsv(QString::fromUtf8(starter.readAll()), &error);
    ASSERT_TRUE(suppliers.has_value()) << error.toStdString();
    auto* list = Find<QComboBox>(m_frame->YarnBank(), "Combo1");
    // Fatal on purpose: the loop indexes the CSV rows by the combo's count, so the two must agree
    // before it runs.
    ASSERT_EQ(list->count(), suppliers->rows.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i), suppliers->rows[i][0]);
    // Text in both boxes shows that each page came up on a record and not on a blank form.
    EXPECT_FALSE(Find<QLineEdit>(m_frame->YarnBank(), "Text1")->text().isEmpty());
    EXPECT_FALSE(Find<QLineEdit>(m_frame->Supplier(), "Text2")->text().isEmpty());
    CloseYarnDatabase(path);
}
// Run from its build folder, the program keeps the yarn bank in the user's
// data folder and says where the first time.
class DataFolderStartupTest : public FrameFixture {
protected:
    // The constructor runs before SetUp, so automatic starting is off in time. The frame is then
    // built only when the test calls StartFrame, with the environment variable already set.
    DataFolderStartupTest() { m_autoStart = false; }
    void SetUp() override
    {
        FrameFixture::SetUp();
        qputenv("CARVOLIN_YARN_BANK_IN_DATA_FOLDER", "1");
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        // The variable belongs to the whole process. Left set, it would reach the tests that run
        // after this one.
        qunsetenv("CARVOLIN_YARN_BANK_IN_DATA_FOLDER");
    }
};

TEST_F(DataFolderStartupTest, TheYarnBankIsMadeInTheDataFolderAndTheFirstStartSaysWhere)
{
    StartFrame();
    const QString path =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absoluteFilePath("myyarn.db");
    EXPECT_EQ(m_state->DatabasePath, path);
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Finding the file in the data folder is not enough; a second one must not have been made in
    // the program folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_programFolder).absoluteFilePath("myyarn.db")));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Your Yarn Bank Has Been Made")) << Messages()[0].toStdString();
    EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(path)));
    // and File > Yarn Bank Location's file on this computer is the same one
    EXPECT_EQ(m_frame->FileYarnBankPath(), path);
    // Checked again because asking for FileYarnBankPath must not create a file in the program
    // folder either.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_programFolder).absoluteFilePath("myyarn.db")));

    // The second start needs a new frame and a new connection, so the frame goes first and its
    // database is closed after it. The file stays on disk, which is why this start has nothing to
    // announce.
    m_frame.reset();
    CloseYarnDatabase(path);
    m_dialogs.ClearAsked();
    StartFrame();
    EXPECT_EQ(m_state->DatabasePath, path);
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    m_frame.reset();
    CloseYarnDatabase(path);
}

class CorruptStartupTest : public YarnPagesFixture {
protected:
    // Calls FrameFixture::SetUp by name and so passes over the direct base, YarnPagesFixture. That
    // is why m_path is set here, and why the frame is started by hand once the unreadable file is
    // in place.
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
        // 51 bytes repeated 100 times make 5,100 bytes without SQLite's header. The length
        // matters, since SQLite takes a file of no bytes for a new, empty database.
        m_bytes = QByteArray("Not a yarn database, just a note about 8/2 cotton.\n").repeated(100);
        ASSERT_TRUE(WriteBytes(m_path, m_bytes));
        StartFrame();
    }

    QByteArray m_bytes;
};

TEST_F(CorruptStartupTest, TellsTheUserOnceAndLeavesTheFileAlone)
{
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(m_path))) << Messages()[0].toStdString();
    // The path still names the unreadable file; the program does not turn to another one or make a
    // replacement.
    EXPECT_EQ(m_state->DatabasePath, m_path);
    EXPECT_EQ(ShownPages(), QStringList{"Main1"});
    EXPECT_EQ(Find<QComboBox>(m_frame->YarnBank(), "Combo1")->count(), 0);
    EXPECT_EQ(Text(m_frame->YarnBank(), "Text1"), "");
    EXPECT_EQ(Text(m_frame->Supplier(), "Text2"), "");

    // the pages carry on and cannot write into the file
    Click(m_frame->YarnBank(), "Command1");
    Click(m_frame->YarnBank(), "Command2");
    Click(m_frame->Supplier(), "Command1");
    Click(m_frame->Supplier(), "Command2");
    EXPECT_EQ(ReadBytes(m_path), m_bytes);
    // SQLite keeps its rollback journal beside the database under this name, so one left here
    // would mean a write had been started.
    EXPECT_FALSE(QFileInfo::exists(m_programFolder + "/myyarn.db-journal"));
}

// The program itself shows its main menu first and opens the yarn bank just
// after: the window is not kept waiting, and what the opening has to say
// comes up over it.
class ShownFirstTest : public FrameFixture {
protected:
    ShownFirstTest()
    {
        m_autoStart = false;
        m_yarnBankOpening = YarnBankOpening::AfterWindowShown;
    }
    // Does not start the frame, so that a test can first put a file at m_path or look at the
    // folder while it is still empty.
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        CloseYarnDatabase(m_path);
    }

    // Shows the window and lets the program carry on until it is idle.
    void ShowAndSettle()
    {
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        // QTRY_VERIFY runs the event loop while it polls, and the postponed opening needs that
        // loop to happen at all. The extra processEvents afterwards delivers whatever the opening
        // itself queued.
        QTRY_VERIFY(m_frame->YarnBankOpened());
        QCoreApplication::processEvents();
    }

    // A failed assertion in here leaves only this helper, and the calling test carries on.
    void WriteNotADatabase() { ASSERT_TRUE(WriteBytes(m_path, m_notADatabase)); }

    QString m_path;
    const QByteArray m_notADatabase =
        QByteArray("A note about 8/2 cotton, not a yarn database.\n").repeated(100);
};

TEST_F(ShownFirstTest, TheMainMenuComesUpBeforeTheYarnBankIsOpened)
{
    StartFrame();
    // StartFrame alone must leave no trace of an opening: no file on disk and no path in the
    // state.
    EXPECT_FALSE(m_frame->YarnBankOpened());
    EXPECT_FALSE(QFileInfo::exists(m_path));
    EXPECT_TRUE(m_state->DatabasePath.isEmpty());
    EXPECT_EQ(ShownPages(), QStringList{"Main1"});

    ShowAndSettle();
    EXPECT_EQ(m_state->DatabasePath, m_path);
    EXPECT_TRUE(QFileInfo(m_path).isFile());
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_GT(Find<QComboBox>(m_frame->YarnBank(), "Combo1")->count(), 0);
}

TEST_F(ShownFirstTest, ADamagedFileIsReportedOnceAfterTheWindowIsUp)
{
    WriteNotADatabase();
    StartFrame();
    EXPECT_TRUE(Messages().isEmpty());

    ShowAndSettle();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(m_path))) << Messages()[0].toStdString();
    EXPECT_EQ(Find<QComboBox>(m_frame->YarnBank(), "Combo1")->count(), 0);
    // Counted a second time because the line before went through the yarn bank page, which must
    // not bring the report up again.
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(ReadBytes(m_path), m_notADatabase);
}

// Whatever reads the yarn bank before the window is up opens it first, once.
TEST_F(ShownFirstTest, APageAskedForEarlyOpensTheYarnBankFirst)
{
    WriteNotADatabase();
    StartFrame();
    // The call to YarnBank() sets off the opening, although the window has not been shown. By the
    // time the combo is in hand the failure has been reported and the list is empty.
    auto* suppliers = Find<QComboBox>(m_frame->YarnBank(), "Combo1");
    EXPECT_TRUE(m_frame->YarnBankOpened());
    EXPECT_EQ(m_state->DatabasePath, m_path);
    EXPECT_EQ(suppliers->count(), 0);
    ASSERT_EQ(Messages().size(), 1);

    // The opening due after the window is shown must notice that it has been done already; a
    // second try would add a second message.
    ShowAndSettle();
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(ShownFirstTest, AYarnBankChosenBeforeTheOpeningStays)
{
    const QString other = m_dir.path() + "/studio.db";
    // No yarns and a single supplier, so one entry in the combo is enough to tell this file from
    // the starter one.
    MakeYarnDatabase(other, {}, {"Studio Looms"});
    StartFrame();
    m_frame->UseYarnBank(other);

    ShowAndSettle();
    // The postponed opening must not put the default path back over the chosen one.
    EXPECT_EQ(m_state->DatabasePath, other);
    auto* suppliers = Find<QComboBox>(m_frame->YarnBank(), "Combo1");
    ASSERT_EQ(suppliers->count(), 1);
    EXPECT_EQ(suppliers->itemText(0), "Studio Looms");
    // TearDown closes m_path only, so this second database is closed here.
    CloseYarnDatabase(other);
}

} // namespace
