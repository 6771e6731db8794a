// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabaseLocation.h"

#include <QDir>
#include <QFile>

using namespace carvolin;
using namespace carvolin::test;

namespace
{

using StartupTest = FrameFixture;

TEST_F(StartupTest, FirstStartMakesTheDatabaseAndFillsTheSupplierList)
{
    const QString path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
    EXPECT_EQ(m_state->DatabasePath, path);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());

    QFile starter(":/data/starter_suppliers.csv");
    ASSERT_TRUE(starter.open(QIODevice::ReadOnly));
    QString error;
    const auto suppliers = ParseCsv(QString::fromUtf8(starter.readAll()), &error);
    ASSERT_TRUE(suppliers.has_value()) << error.toStdString();
    auto* list = Find<QComboBox>(m_frame->YarnBank(), "Combo1");
    ASSERT_EQ(list->count(), suppliers->rows.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i), suppliers->rows[i][0]);
    EXPECT_FALSE(Find<QLineEdit>(m_frame->YarnBank(), "Text1")->text().isEmpty());
    EXPECT_FALSE(Find<QLineEdit>(m_frame->Supplier(), "Text2")->text().isEmpty());
    CloseYarnDatabase(path);
}

class CorruptStartupTest : public YarnPagesFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_path = QDir(m_programFolder).absoluteFilePath("myyarn.db");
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
    EXPECT_FALSE(QFileInfo::exists(m_programFolder + "/myyarn.db-journal"));
}

} // namespace
