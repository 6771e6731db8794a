// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "session/AppState.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/StashStore.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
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
    // and numbers as text and as bytes, which sort after every number
    Exec("INSERT INTO Yarns (YARNID, \"Yarn Description\", Yield, Cost) VALUES ('a', 'y', 1, '1')");
    Exec("INSERT INTO Yarns (YARNID, \"Yarn Description\", Yield, Cost) VALUES (X'01', 'y', 1, '1')");
    Exec("INSERT INTO Yarns (YARNID, \"Yarn Description\", Yield, Cost) VALUES (X'02', 'y', 1, '1')");
    for (const bool throughQtSql : {false, true}) {
        QVariantList keys;
        RowsWanted wanted;
        wanted.keysOnly = true;
        wanted.limit = 2;
        wanted.throughQtSql = throughQtSql;
        for (int page = 0; page < 20; ++page) {
            RowsRead read;
            const std::vector<QVariantList> rows = ReadAll(wanted, &read);
            ASSERT_TRUE(read.result) << read.result.message.toStdString();
            for (const QVariantList& row : rows)
                keys << row[0];
            if (read.rows < wanted.limit)
                break;
            wanted.after = keys.back();
        }
        // a key that is not a whole number is bound rather than written into the statement
        EXPECT_EQ(keys, QVariantList({1, 3, 5, 7.5, 9, 12, "a", QByteArray("\x01"), QByteArray("\x02")}))
            << throughQtSql;
    }
}

// A table made by another program may leave yarns without a number, which
// come first: the table reads on past them with each yarn once.
TEST_F(StoredRowsTest, YarnsWithoutANumberAreEachReadOnce)
{
    Exec("DROP TABLE Yarns");
    Exec(
        "CREATE TABLE Yarns (YARNID, \"Yarn Description\", Yield, Cost, \"Fiber Contents\", Supplier, Notes, "
        "Color)");
    const int unnumbered = YarnBankModel::FetchSize + 10;
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        for (int i = 0; i < unnumbered + 5; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO Yarns VALUES (?, ?, 1000, '1', 'Wool', '', '', 'Grey')");
            q.addBindValue(i < unnumbered ? QVariant() : QVariant(i));
            q.addBindValue(QString("Shade %1").arg(i));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(db.commit());
    }
    YarnBankModel table;
    ASSERT_TRUE(table.Open(m_path));
    EXPECT_EQ(table.rowCount(), YarnBankModel::FetchSize);
    for (int step = 0; step < 5 && table.canFetchMore({}); ++step)
        table.ReadAhead();
    EXPECT_TRUE(table.HasReadAll());
    ASSERT_EQ(table.rowCount(), unnumbered + 5);
    QSet<QString> names;
    for (int row = 0; row < table.rowCount(); ++row)
        names.insert(table.index(row, YarnBankModel::DescriptionColumn).data().toString());
    EXPECT_EQ(names.size(), unnumbered + 5) << "no yarn twice";
}

// The reading on that fails part way is told once, and the table does not
// pass the yarns read so far off as the whole bank.
TEST_F(StoredRowsTest, AReadingOnThatFailsIsToldOnce)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(db.transaction());
        QString error;
        for (int i = 0; i < YarnBankModel::FetchSize + 10; ++i) {
            YarnRecord y;
            y.description = QString("8/2 Shade %1").arg(i);
            y.yield = 3360;
            y.cost = Currency::FromTenThousandths(185000);
            ASSERT_TRUE(InsertYarn(db, y, &error)) << error.toStdString();
        }
        ASSERT_TRUE(db.commit());
    }
    YarnBankModel table;
    ASSERT_TRUE(table.Open(m_path));
    QSignalSpy stopped(&table, &YarnBankModel::ReadingStopped);
    // another program takes the table away while the rest is still to be read
    Exec("ALTER TABLE Yarns RENAME TO Gone");
    table.ReadAhead();
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_TRUE(stopped[0][0].toString().contains("Yarns Could Not Be Read"))
        << stopped[0][0].toString().toStdString();
    EXPECT_FALSE(table.HasReadAll());
    EXPECT_FALSE(table.canFetchMore({}));
    EXPECT_EQ(table.rowCount(), YarnBankModel::FetchSize) << "the yarns read so far stay";
    table.sort(YarnBankModel::NumberColumn);
    table.ReadAhead();
    EXPECT_EQ(stopped.size(), 1) << "told once";
    Exec("ALTER TABLE Gone RENAME TO Yarns");
}

// Every view checks the bank before it reads it: a yarn bank file that has
// gone is told as missing, and no empty file is made in its place.
TEST_F(StoredRowsTest, AMissingFileIsToldAndNeverMadeAgain)
{
    CloseYarnDatabase(m_path);
    ASSERT_TRUE(QFile::remove(m_path));

    YarnBankModel table;
    const TableReadResult opened = table.Open(m_path);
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
    const TableReadResult opened = table.Open(m_path);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.message.contains("too few columns")) << opened.message.toStdString();
    EXPECT_EQ(table.rowCount(), 0);
    AppState state;
    state.DatabasePath = m_path;
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Warp).isEmpty());
}

} // namespace
