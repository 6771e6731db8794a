// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "design/AppState.h"
#include "stash/StashStore.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

class StoredRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("myyarn.db");
        MakeYarnDatabase(m_path, {});
    }
    void TearDown() override { CloseYarnDatabase(m_path); }

    void Exec(const QString& sql)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // Every value of every row, read one way.
    std::vector<QVariantList> ReadAll(RowsWanted wanted, RowsRead* read = nullptr)
    {
        std::vector<QVariantList> rows;
        const RowsRead r = ReadStoredRows(m_path, wanted, [&](const StoredRow& row) {
            QVariantList values;
            for (int i = 0; i < row.Count(); ++i)
                values << row.Value(i);
            rows.push_back(values);
        });
        if (read)
            *read = r;
        return rows;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// The table's rows and the yarn bank page's stored rows are compared to
// tell someone else's change: a value must come out of the engine's own
// reading exactly as Qt SQL gives it, type and all.
TEST_F(StoredRowsTest, TheEnginesOwnReadingGivesWhatQtSqlGives)
{
    // a table made by another program, with no column types to convert what is stored
    Exec("DROP TABLE Yarns");
    Exec(
        "CREATE TABLE Yarns (YARNID, \"Yarn Description\", Yield, Cost, \"Fiber Contents\", Supplier, Notes, "
        "Color)");
    Exec("INSERT INTO Yarns VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    Exec("INSERT INTO Yarns VALUES (2, '8/2', 3360.25, '18.5000', 'Cotton', 'Riverbend', '', 'Navy')");
    Exec("INSERT INTO Yarns VALUES (3, 'Bouclé ✓ 20/2', 5000000000, 18.5, 'Mérino', 7, 'Crème', 'Écru "
         "🧶')");
    Exec("INSERT INTO Yarns VALUES (4, X'436166E9', ' 1200 ', '  ', CAST(X'436166E920A7' AS TEXT), 1.5, -3, "
         "'  Red')");
    Exec("INSERT INTO Yarns VALUES ('x', 'text key', 1, 1, '', '', '', '')");
    for (const bool keysOnly : {false, true}) {
        RowsWanted wanted;
        wanted.keysOnly = keysOnly;
        const std::vector<QVariantList> direct = ReadAll(wanted);
        wanted.throughQtSql = true;
        const std::vector<QVariantList> viaQt = ReadAll(wanted);
        ASSERT_EQ(direct.size(), 5u);
        ASSERT_EQ(direct.size(), viaQt.size());
        for (size_t r = 0; r < direct.size(); ++r) {
            ASSERT_EQ(direct[r].size(), keysOnly ? 1 : YarnColumnCount);
            ASSERT_EQ(direct[r].size(), viaQt[r].size());
            for (qsizetype c = 0; c < direct[r].size(); ++c) {
                EXPECT_EQ(direct[r][c].typeId(), viaQt[r][c].typeId()) << r << "," << c;
                EXPECT_EQ(direct[r][c].isNull(), viaQt[r][c].isNull()) << r << "," << c;
                EXPECT_EQ(direct[r][c], viaQt[r][c]) << r << "," << c;
            }
        }
    }
}

// The table reads a page at a time after the last yarn it holds; the pages
// together are the whole bank, each yarn once, in the order of the numbers.
TEST_F(StoredRowsTest, PagesAfterTheLastHeldMakeTheWholeBank)
{
    // another program's table, whose numbers need not be whole
    Exec("DROP TABLE Yarns");
    Exec(
        "CREATE TABLE Yarns (YARNID, \"Yarn Description\", Yield, Cost, \"Fiber Contents\", Supplier, Notes, "
        "Color)");
    for (int id : {9, 3, 12, 5, 1})
        Exec(QString("INSERT INTO Yarns (YARNID, \"Yarn Description\", Yield, Cost) VALUES (%1, 'y', 1, '1')")
                 .arg(id));
    Exec("INSERT INTO Yarns (YARNID, \"Yarn Description\", Yield, Cost) VALUES (7.5, 'y', 1, '1')");
    for (const bool throughQtSql : {false, true}) {
        QVariantList keys;
        RowsWanted wanted;
        wanted.keysOnly = true;
        wanted.limit = 2;
        wanted.throughQtSql = throughQtSql;
        for (int page = 0; page < 10; ++page) {
            RowsRead read;
            const std::vector<QVariantList> rows = ReadAll(wanted, &read);
            ASSERT_TRUE(read.result) << read.result.message.toStdString();
            for (const QVariantList& row : rows)
                keys << row[0];
            if (read.rows < wanted.limit)
                break;
            wanted.after = keys.back();
        }
        // a number that is not whole is bound rather than written into the statement
        EXPECT_EQ(keys, QVariantList({1, 3, 5, 7.5, 9, 12})) << throughQtSql;
    }
}

// Every view checks the bank before it reads it: a yarn bank file that has
// gone is told as missing, and no empty file is made in its place.
TEST_F(StoredRowsTest, AMissingFileIsToldAndNeverMadeAgain)
{
    CloseYarnDatabase(m_path);
    ASSERT_TRUE(QFile::remove(m_path));

    YarnBankModel table;
    const NavigatorResult opened = table.Open(m_path);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.message, QString("The yarn database %1 is missing.").arg(m_path));
    EXPECT_EQ(table.rowCount(), 0);

    AppState state;
    state.DatabasePath = m_path;
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Weft).isEmpty());

    RecordNavigator page;
    page.SetDatabase(m_path);
    ASSERT_TRUE(page.SetRecordSource("Yarns"));
    EXPECT_EQ(page.Refresh().message, QString("The yarn database %1 is missing.").arg(m_path));

    EXPECT_FALSE(QFileInfo::exists(m_path)) << "no empty yarn bank was made in its place";
}

// A yarn bank whose Yarns table lacks columns is not read as one, whichever
// view reads it.
TEST_F(StoredRowsTest, ATableWithTooFewColumnsIsNotAYarnBank)
{
    Exec("DROP TABLE Yarns");
    Exec("CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY, \"Yarn Description\" TEXT)");
    Exec("INSERT INTO Yarns VALUES (1, '8/2')");
    YarnBankModel table;
    const NavigatorResult opened = table.Open(m_path);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.message.contains("too few columns")) << opened.message.toStdString();
    EXPECT_EQ(table.rowCount(), 0);
    AppState state;
    state.DatabasePath = m_path;
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Warp).isEmpty());
}

} // namespace
