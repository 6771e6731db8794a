// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "design/PickLists.h"
#include "support/TestSupport.h"
#include "yarndb/YarnDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// One row of Yarns by column: id, description, yield, cost, fiber, supplier,
// notes, colour. A null QVariant is a missing value.
struct Row {
    QVariant id, description, yield, cost, fiber, color;
};

Row Yarn(int id, const char* description, double yield, const char* cost, const char* fiber,
         const char* color)
{
    return {id,
            QString::fromLatin1(description),
            yield,
            QString::fromLatin1(cost),
            QString::fromLatin1(fiber),
            QString::fromLatin1(color)};
}

class PickListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_state.DatabasePath = m_dir.filePath(QStringLiteral("myyarn.db"));
        MakeYarnDatabase(m_state.DatabasePath, {});
    }
    void TearDown() override { CloseYarnDatabase(m_state.DatabasePath); }

    void Insert(const Row& r)
    {
        QSqlQuery q(YarnDatabaseConnection(m_state.DatabasePath));
        q.prepare(QStringLiteral("INSERT INTO Yarns VALUES (?, ?, ?, ?, ?, 'Supplier', 'Notes', ?)"));
        for (const QVariant& v : {r.id, r.description, r.yield, r.cost, r.fiber, r.color})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    void Clear()
    {
        QSqlQuery q(YarnDatabaseConnection(m_state.DatabasePath));
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Yarns")));
    }

    QTemporaryDir m_dir;
    AppState m_state;
};

TEST_F(PickListTest, ItemTextsAndCachedFormsOfBothLists)
{
    Insert(Yarn(12, "8/2", 3360, "18.5000", "Cotton", "Blue"));
    Insert(Yarn(13, "2/8 ", 3360.5, "7.2500", " Wool", "Red "));

    const QStringList weft = LoadYarnChoices(m_state, PickListForm::Weft);
    EXPECT_EQ(weft, (QStringList{" Blue Cotton 8/2  3360 yds/lb  ID: 12",
                                 " Red   Wool 2/8   3360.5 yds/lb  ID: 13"}))
        << "the weft list keeps the stored blanks";
    ASSERT_EQ(m_state.YarnChoices.size(), 2u);
    const YarnChoice& blue = m_state.Choice(1);
    EXPECT_EQ(blue.YarnId, 12);
    EXPECT_EQ(blue.Description.Text(), QStringLiteral(" Cotton 8/2").leftJustified(30));
    EXPECT_EQ(blue.Color.Text(), QStringLiteral(" Blue").leftJustified(30));
    EXPECT_EQ(blue.Yield, 3360);
    EXPECT_EQ(blue.CostPerPound, Currency::FromTenThousandths(185000));
    EXPECT_EQ(m_state.Choice(2).Yield, 3360) << "3360.5 goes to the even neighbour";
    EXPECT_EQ(m_state.Choice(2).CostPerPound, Currency::FromTenThousandths(72500));

    const QStringList warp = LoadYarnChoices(m_state, PickListForm::Warp);
    EXPECT_EQ(warp,
              (QStringList{" Blue Cotton 8/2  3360 yds/lb  ID: 12", " Red Wool 2/8  3360.5 yds/lb  ID: 13"}))
        << "the warp list trims the texts";
    EXPECT_EQ(m_state.Choice(1).Description.Text(), QStringLiteral("Cotton 8/2").leftJustified(30));
    EXPECT_EQ(m_state.Choice(1).Color.Text(), QStringLiteral("Blue").leftJustified(30));
    EXPECT_EQ(m_state.Choice(2).Description.Text(), QStringLiteral(" Wool 2/8 ").leftJustified(30))
        << "the warp cache keeps the texts as stored";
    EXPECT_EQ(m_state.Choice(2).Color.Text(), QStringLiteral("Red ").leftJustified(30));
}

TEST_F(PickListTest, LongTextsAreCutToThirtyInTheCacheOnly)
{
    Insert(Yarn(1, "Extra Long Description Of This Yarn", 1200, "1.0000", "Merino", "Blue"));
    const QStringList items = LoadYarnChoices(m_state, PickListForm::Warp);
    EXPECT_EQ(items.at(0),
              QStringLiteral(" Blue Merino Extra Long Description Of This Yarn  1200 yds/lb  ID: 1"));
    EXPECT_EQ(m_state.Choice(1).Description.Text(), QStringLiteral("Merino Extra Long Description "));
}

// Each row holds one value that cannot be cached; it is skipped whole and the
// rows around it keep their places in list and cache.
struct SkipCase {
    const char* name;
    Row row;
};

class PickListSkipTest : public PickListTest, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(PickListSkipTest, SkipsTheRowWhole)
{
    Insert(Yarn(1, "8/2", 3360, "18.5000", "Cotton", "Blue"));
    Insert(GetParam().row);
    Insert(Yarn(3, "2/8", 1200, "9.0000", "Wool", "Red"));
    for (PickListForm form : {PickListForm::Weft, PickListForm::Warp}) {
        m_state.YarnChoices.clear();
        const QStringList items = LoadYarnChoices(m_state, form);
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items.at(1).endsWith(QStringLiteral("ID: 3")));
        ASSERT_EQ(m_state.YarnChoices.size(), 2u);
        EXPECT_EQ(m_state.Choice(1).YarnId, 1);
        EXPECT_EQ(m_state.Choice(2).YarnId, 3);
        EXPECT_EQ(m_state.Choice(2).Yield, 1200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickListSkipTest,
    ::testing::Values(SkipCase{"NoDescription", {2, QVariant(), 1000, "1.0000", "Silk", "Gold"}},
                      SkipCase{"NoYield", {2, "20/2", QVariant(), "1.0000", "Silk", "Gold"}},
                      SkipCase{"NoCost", {2, "20/2", 1000, QVariant(), "Silk", "Gold"}},
                      SkipCase{"NoFiber", {2, "20/2", 1000, "1.0000", QVariant(), "Gold"}},
                      SkipCase{"NoColor", {2, "20/2", 1000, "1.0000", "Silk", QVariant()}},
                      SkipCase{"YieldPastThirtyTwoBits", {2, "20/2", 3e9, "1.0000", "Silk", "Gold"}},
                      SkipCase{"YieldNotANumber", {2, "20/2", "lots", "1.0000", "Silk", "Gold"}},
                      SkipCase{"CostNotANumber", {2, "20/2", 1000, "cheap", "Silk", "Gold"}},
                      SkipCase{"CostEmpty", {2, "20/2", 1000, "", "Silk", "Gold"}},
                      SkipCase{"IdPastSixteenBits", {40000, "20/2", 1000, "1.0000", "Silk", "Gold"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickListTest, EmptyTextsAndANumericCostAreKept)
{
    Insert({7, QString(""), 1000, 18.5, QString(""), QString("")});
    const QStringList items = LoadYarnChoices(m_state, PickListForm::Weft);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0), QStringLiteral("     1000 yds/lb  ID: 7"));
    EXPECT_EQ(m_state.Choice(1).CostPerPound, Currency::FromTenThousandths(185000));
}

TEST_F(PickListTest, EveryRowIsLoadedAndAShorterLoadLeavesTheHigherEntries)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_state.DatabasePath);
        ASSERT_TRUE(db.transaction());
        for (int i = 1; i <= 600; ++i)
            Insert(Yarn(i, "8/2", 1000 + i, "1.0000", "Cotton", "Blue"));
        ASSERT_TRUE(db.commit());
    }
    EXPECT_EQ(LoadYarnChoices(m_state, PickListForm::Warp).size(), 600) << "no limit of 500";
    EXPECT_EQ(m_state.Choice(600).Yield, 1600);

    Clear();
    Insert(Yarn(9, "2/8", 1200, "9.0000", "Wool", "Red"));
    EXPECT_EQ(LoadYarnChoices(m_state, PickListForm::Warp).size(), 1);
    ASSERT_EQ(m_state.YarnChoices.size(), 600u);
    EXPECT_EQ(m_state.Choice(1).YarnId, 9);
    EXPECT_EQ(m_state.Choice(2).YarnId, 2) << "left from the longer load, never offered";

    Clear();
    EXPECT_TRUE(LoadYarnChoices(m_state, PickListForm::Weft).isEmpty());
}

TEST_F(PickListTest, NoDatabaseOrNoTableGivesEmptyLists)
{
    AppState s;
    EXPECT_TRUE(LoadYarnChoices(s, PickListForm::Weft).isEmpty()) << "no database path yet";
    s.DatabasePath = m_dir.filePath(QStringLiteral("other.db"));
    EXPECT_TRUE(LoadYarnChoices(s, PickListForm::Warp).isEmpty()) << "a database without the table";
    EXPECT_TRUE(s.YarnChoices.empty());
    CloseYarnDatabase(s.DatabasePath);
}

} // namespace
