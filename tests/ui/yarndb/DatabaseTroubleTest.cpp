// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program over a yarn database in trouble: damaged, held by
// another program, and yarns saved with fields left untouched.

#include "YarnPagesFixture.h"

#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlError>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// The yarn number runs from 2 to 31 and starts over, and the yield follows it at 840 yards times
// the number over 2 plies: yarn 0 is 2/2 at 840, yarn 29 is 31/2 at 13,020, yarn 30 is 2/2 again.
// The cone number keeps the descriptions distinct, and the long texts help the table spread over
// many database pages.
QList<YarnRecord> ManyYarns(int count)
{
    QList<YarnRecord> yarns;
    for (int i = 0; i < count; ++i)
        yarns << TestYarn(QStringLiteral("%1/2 unmercerized cotton, cone %2").arg(2 + i % 30).arg(i),
                          840.0 * (2 + i % 30) / 2, "12.5")
                     .Fiber("Cotton")
                     .Supplier("Riverbend")
                     .Color(QStringLiteral("Shade number %1 of the dye book").arg(i));
    return yarns;
}

// SetUp only works out the path. Each test makes its database, spoils or locks it, and then calls
// StartFrame, because the trouble has to be there before the program first looks.
class TroubleStartTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
    }
    void TearDown() override
    {
        YarnPagesFixture::TearDown();
        // What is known of a file's health is kept by path and outlives the frame, so it is
        // dropped here before another test can meet it.
        ForgetYarnDatabaseHealth(m_path);
    }

    // Button names repeat from page to page. On the main menu Command8 leads to the yarn bank,
    // Command6 to the weft page and Command5 to the warp page, while Command6 on those pages is a
    // different button.
    void Open(const char* mainMenuButton) { Click(m_frame->Main1(), mainMenuButton); }
};

TEST_F(TroubleStartTest, ADamagedFileIsReportedOnceShownReadOnlyAndLeftByteForByte)
{
    MakeYarnDatabase(m_path, ManyYarns(300), {"Riverbend"});
    // Closed before the bytes are read, so that the copy in memory is the finished file.
    CloseYarnDatabase(m_path);
    QByteArray bytes = ReadBytes(m_path);
    const int pages = static_cast<int>(bytes.size() / 4096);
    ASSERT_GE(pages, 8);
    // Overwrites one 4,096-byte block in the middle and keeps the file's length. With 8 blocks
    // that is bytes 16,384 to 20,479. The header at the front survives, so the file still opens as
    // a database and only part of it cannot be read.
    bytes.replace((pages / 2) * 4096, 4096, QByteArray(4096, '\x5A'));
    ASSERT_TRUE(WriteBytes(m_path, bytes));

    StartFrame();
    ASSERT_EQ(Messages().size(), 1) << Messages().join("\n---\n").toStdString();
    EXPECT_TRUE(Messages()[0].contains("Is Damaged"));
    EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(m_path)));

    YarnBankPage* bank = m_frame->YarnBank();
    Open("Command8");
    EXPECT_TRUE(Shown(bank, "ReadOnlyNotice"));
    // Both bounds matter: some yarns are still shown, but the ones in the spoiled block are
    // missing from the 300.
    EXPECT_GT(bank->Data1().RecordCount(), 0);
    EXPECT_LT(bank->Data1().RecordCount(), 300);
    EXPECT_TRUE(Find<QLineEdit>(bank, "Text1")->isReadOnly());

    // adding, editing and deleting each say why they are refused
    m_dialogs.ClearAsked();
    for (const char* button : {"Command1", "Command5", "Command3"}) {
        Click(bank, button);
        // The messages are cleared after each button, so a count of one belongs to this click
        // alone.
        ASSERT_EQ(Messages().size(), 1) << button;
        EXPECT_TRUE(Messages()[0].contains("Will Not Change It")) << Messages()[0].toStdString();
        m_dialogs.ClearAsked();
    }
    Click(m_frame->Supplier(), "Command1");
    EXPECT_EQ(Messages().size(), 1);

    // the pick lists offer the yarns that could be read, and say nothing more
    Click(bank, "Command6");
    Open("Command6");
    EXPECT_EQ(Find<QComboBox>(m_frame->Filling(), "Combo1")->count(), bank->Data1().RecordCount());
    // Frame and connection both go before the comparison, so that anything written on closing
    // would show up in the bytes.
    m_frame.reset();
    CloseYarnDatabase(m_path);
    EXPECT_EQ(ReadBytes(m_path), bytes);
}

TEST_F(TroubleStartTest, ALockedFileIsSaidToBeInUseAndThePagesReadItOnceItIsFree)
{
    MakeYarnDatabase(m_path, ManyYarns(4), {"Riverbend", "Old Mill"});
    CloseYarnDatabase(m_path);
    {
        // The inner block ends the life of this handle before removeDatabase is called below; Qt
        // warns that a connection is still in use if a handle to it is left.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another program");
        other.setDatabaseName(m_path);
        ASSERT_TRUE(other.open());
        // An exclusive transaction keeps other connections from reading as well as writing, so the
        // program cannot even load its lists.
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));

        QElapsedTimer clock;
        clock.start();
        StartFrame();
        // the engine's old waits came to half a minute; now there is one short one
        EXPECT_LT(clock.elapsed(), 4000);
        ASSERT_EQ(Messages().size(), 1) << Messages().join("\n---\n").toStdString();
        EXPECT_TRUE(Messages()[0].contains("Is In Use By Another Program"));
        EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(m_path)));
        // A lock is a passing state, and the message must not tell the user that the file is the
        // wrong kind.
        EXPECT_FALSE(Messages()[0].contains("not a yarn database", Qt::CaseInsensitive));
        EXPECT_EQ(Find<QComboBox>(m_frame->Filling(), "Combo1")->count(), 0);

        // still held: opening a page tries again and says so again
        m_dialogs.ClearAsked();
        Open("Command8");
        EXPECT_EQ(Messages().size(), 1);
        EXPECT_EQ(m_frame->YarnBank()->Data1().RecordCount(), 0);
        Click(m_frame->YarnBank(), "Command6");

        // Gives up the lock without having changed anything, so the four yarns and two suppliers
        // are all there to be read.
        QSqlQuery(other).exec("ROLLBACK");
        other.close();
    }
    QSqlDatabase::removeDatabase("another program");

    m_dialogs.ClearAsked();
    // The same frame is still running: opening a page is enough to read the file again, without a
    // restart.
    Open("Command8");
    EXPECT_EQ(m_frame->YarnBank()->Data1().RecordCount(), 4);
    EXPECT_EQ(Find<QComboBox>(m_frame->YarnBank(), "Combo1")->count(), 2);
    Click(m_frame->YarnBank(), "Command6");
    Open("Command6");
    EXPECT_EQ(Find<QComboBox>(m_frame->Filling(), "Combo1")->count(), 4);
    Click(m_frame->Filling(), "Command6");
    Open("Command5");
    EXPECT_EQ(Find<QComboBox>(m_frame->Warp(), "Combo1")->count(), 4);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n---\n").toStdString();
}

using BlankFieldsTest = YarnPagesFixture;

TEST_F(BlankFieldsTest, AYarnSavedWithUntouchedFieldsIsOfferedByThePickLists)
{
    YarnBankPage* bank = m_frame->YarnBank();
    // Counted before the save, this number is also the index at which the new yarn should appear,
    // at the end of the list.
    const int before = Find<QComboBox>(m_frame->Filling(), "Combo1")->count();
    Click(m_frame->Main1(), "Command8");
    Click(bank, "Command1");
    Type(bank, "Text1", "Mystery cone");
    Click(bank, "Command2");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("Yield - Yards/Pound")) << Messages()[0].toStdString();
    // The fixture's database starts with two yarns, so two means that the refused save added no
    // row.
    EXPECT_EQ(Stored("Yarn Description").size(), 2) << "nothing saved without a yield";

    m_dialogs.ClearAsked();
    // Only the yield is typed now. The description has to survive the refusal, as the check on the
    // new list entry shows.
    Type(bank, "Text3", "1800");
    Click(bank, "Command2");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
    // Fields never touched read back as empty text and the cost as zero, and neither may keep the
    // yarn out of the weft and warp lists.
    EXPECT_EQ(Stored("Color").last(), "");
    EXPECT_EQ(Stored("Supplier").last(), "");
    EXPECT_EQ(Stored("Cost").last(), "0.0000");
    auto* weft = Find<QComboBox>(m_frame->Filling(), "Combo1");
    ASSERT_EQ(weft->count(), before + 1);
    EXPECT_TRUE(weft->itemText(before).contains("Mystery cone"));
    EXPECT_EQ(Find<QComboBox>(m_frame->Warp(), "Combo1")->count(), before + 1);
}

} // namespace
