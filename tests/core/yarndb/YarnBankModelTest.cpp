// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnDatabase.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

YarnRecord Yarn(const QString& description, double yield, const char* cost, const QString& fiber,
                const QString& supplier, const QString& color, const QString& notes = {})
{
    YarnRecord y;
    y.description = description;
    y.yield = yield;
    y.cost = *Currency::FromText(QString::fromLatin1(cost));
    y.fiber = fiber;
    y.supplier = supplier;
    y.color = color;
    y.notes = notes;
    return y;
}

class YarnBankModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("myyarn.db");
        MakeYarnDatabase(m_path, {Yarn("8/2 Unmercerized", 3360, "18.5", "Cotton", "Riverbend", "Natural",
                                       "Towels; sett 20-24 epi"),
                                  Yarn("5/2 Perle", 2100, "22.5", "Cotton", "Riverbend", "Navy"),
                                  Yarn("20/2", 5600, "31", "Linen", "Old Mill", "Navy", "Crème undertone"),
                                  Yarn("5/2 Perle", 2100, "22.5", "Cotton", "Old Mill", "Navy")});
        const NavigatorResult r = m_model.Open(m_path);
        ASSERT_TRUE(r) << r.message.toStdString();
    }
    void TearDown() override { CloseYarnDatabase(m_path); }

    QString Cell(int row, int column) { return m_model.index(row, column).data().toString(); }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(); ++row)
            texts << Cell(row, column);
        return texts;
    }
    QString Stored(const QString& column, int id)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        q.prepare(QString("SELECT %1 FROM Yarns WHERE YARNID = ?").arg(QuoteIdentifier(column)));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0).toString();
    }
    void StoreElsewhere(const QString& sql)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        ASSERT_TRUE(q.exec(sql));
    }

    QTemporaryDir m_dir;
    QString m_path;
    YarnBankModel m_model;
};

TEST_F(YarnBankModelTest, ShowsEveryYarnWithItsNotesAndTheSizeOfItsDescription)
{
    ASSERT_EQ(m_model.rowCount(), 4);
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Column(YarnBankModel::NotesColumn),
              QStringList({"Towels; sett 20-24 epi", "", "Crème undertone", ""}));
    EXPECT_EQ(Column(YarnBankModel::SizeColumn), QStringList({"8/2", "5/2", "20/2", "5/2"}));
    EXPECT_EQ(Cell(0, YarnBankModel::CostColumn), "18.5");
    EXPECT_EQ(Cell(2, YarnBankModel::YieldColumn), "5600");
    EXPECT_EQ(Cell(2, YarnBankModel::SupplierColumn), "Old Mill");
    // the number and the size are not for typing into
    EXPECT_FALSE(m_model.flags(m_model.index(0, YarnBankModel::NumberColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m_model.flags(m_model.index(0, YarnBankModel::SizeColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m_model.flags(m_model.index(0, YarnBankModel::NotesColumn)) & Qt::ItemIsEditable);
}

TEST_F(YarnBankModelTest, FindsByEveryWordAcrossTheTextColumns)
{
    m_model.SetFilter("navy 5/2 old");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"4"}));
    // the notes are searched too, accents or not
    m_model.SetFilter("creme");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3"}));
    m_model.SetFilter("navy silk");
    EXPECT_EQ(m_model.rowCount(), 0);
    m_model.SetFilter("");
    EXPECT_EQ(m_model.rowCount(), 4);
}

TEST_F(YarnBankModelTest, SortsAnyColumnNumbersAsNumbers)
{
    m_model.sort(YarnBankModel::YieldColumn, Qt::DescendingOrder);
    EXPECT_EQ(Column(YarnBankModel::YieldColumn), QStringList({"5600", "3360", "2100", "2100"}));
    m_model.sort(YarnBankModel::SupplierColumn, Qt::AscendingOrder);
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3", "4", "1", "2"}));
    // the sort holds while finding
    m_model.SetFilter("navy");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3", "4", "2"}));
    EXPECT_EQ(m_model.RowOfKey(2), 2);
    EXPECT_EQ(m_model.KeyAt(0).toInt(), 3);
}

TEST_F(YarnBankModelTest, ANoteTypedIntoItsCellIsStored)
{
    ASSERT_TRUE(m_model.setData(m_model.index(1, YarnBankModel::NotesColumn), "Warp at 16 epi"));
    EXPECT_EQ(Stored("Notes", 2), "Warp at 16 epi");
    EXPECT_EQ(Cell(1, YarnBankModel::NotesColumn), "Warp at 16 epi");
    // and it is found by its words at once
    m_model.SetFilter("epi warp");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"2"}));
}

struct RefusedCase {
    const char* name;
    int column;
    const char* typed;
    const char* messageWord;
};

class YarnBankModelRefusalTest : public YarnBankModelTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(YarnBankModelRefusalTest, ARefusedCellChangesNothingAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    const QString before = Cell(0, c.column);
    EXPECT_FALSE(m_model.setData(m_model.index(0, c.column), QString::fromUtf8(c.typed)));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][1].toString(), QString::fromUtf8(c.typed)) << "the typing is handed back";
    EXPECT_TRUE(refused[0][2].toString().contains(QString::fromUtf8(c.messageWord)))
        << refused[0][2].toString().toStdString();
    EXPECT_EQ(Cell(0, c.column), before);
    EXPECT_EQ(Stored("Yield", 1), "3360");
    EXPECT_EQ(Stored("Cost", 1), "18.5000");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, YarnBankModelRefusalTest,
    ::testing::Values(
        RefusedCase{"YieldNotANumber", YarnBankModel::YieldColumn, "lots", "not a number"},
        RefusedCase{"YieldEmpty", YarnBankModel::YieldColumn, "", "Yield - Yards/Pound Box Is Empty"},
        RefusedCase{"CostNotMoney", YarnBankModel::CostColumn, "cheap", "number of dollars"},
        RefusedCase{
            "NoteTooLong", YarnBankModel::NotesColumn,
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
            "too long"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YarnBankModelTest, SomeoneElsesChangeIsNotOverwrittenAndIsShown)
{
    // the table read the yarn; another program changes its cost
    StoreElsewhere("UPDATE Yarns SET Cost = '19.2500' WHERE YARNID = 1");
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    EXPECT_FALSE(m_model.setData(m_model.index(0, YarnBankModel::ColourColumn), "Indigo"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][2].toString().contains("Someone Else Changed This Yarn"));
    EXPECT_TRUE(refused[0][2].toString().contains("Press Enter To Store Yours Over Theirs"));
    EXPECT_EQ(Stored("Color", 1), "Natural");
    // their row is shown now, and typing again is on purpose
    EXPECT_EQ(Cell(0, YarnBankModel::CostColumn), "19.25");
    ASSERT_TRUE(m_model.setData(m_model.index(0, YarnBankModel::ColourColumn), "Indigo"));
    EXPECT_EQ(Stored("Color", 1), "Indigo");
    EXPECT_EQ(Stored("Cost", 1), "19.2500");
}

TEST_F(YarnBankModelTest, AYarnDeletedElsewhereLeavesTheTable)
{
    StoreElsewhere("DELETE FROM Yarns WHERE YARNID = 2");
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    EXPECT_FALSE(m_model.setData(m_model.index(1, YarnBankModel::NotesColumn), "gone?"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][2].toString().contains("Deleted")) << refused[0][2].toString().toStdString();
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"1", "3", "4"}));
}

TEST(YarnBankModelFetch, ABigBankIsReadAsItIsScrolledAndWholeToFind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("myyarn.db");
    QList<YarnRecord> yarns;
    for (int i = 1; i <= 3 * YarnBankModel::FetchSize + 10; ++i)
        yarns << Yarn(QString("%1/2").arg(i), 1000 + i, "10", "Wool", "Prairie",
                      i % 100 == 0 ? "Navy" : "Grey");
    MakeYarnDatabase(path, {});
    {
        QSqlDatabase db = YarnDatabaseConnection(path);
        ASSERT_TRUE(db.transaction());
        QString error;
        for (const YarnRecord& y : yarns)
            ASSERT_TRUE(InsertYarn(db, y, &error));
        ASSERT_TRUE(db.commit());
    }
    {
        YarnBankModel model;
        ASSERT_TRUE(model.Open(path));
        EXPECT_EQ(model.rowCount(), YarnBankModel::FetchSize);
        EXPECT_TRUE(model.canFetchMore({}));
        model.fetchMore({});
        EXPECT_EQ(model.rowCount(), 2 * YarnBankModel::FetchSize);
        EXPECT_EQ(model.index(YarnBankModel::FetchSize, 0).data().toInt(), YarnBankModel::FetchSize + 1);
        // finding reads the rest and looks at every yarn
        model.SetFilter("navy");
        EXPECT_FALSE(model.canFetchMore({}));
        ASSERT_EQ(model.rowCount(), 7);
        EXPECT_EQ(model.index(6, 0).data().toInt(), 700);
        model.SetFilter("");
        EXPECT_EQ(model.rowCount(), 3 * YarnBankModel::FetchSize + 10);
    }
    CloseYarnDatabase(path);
}

} // namespace
