// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignTestSupport.h"

#include "support/TestSupport.h"
#include "yarndb/YarnChoices.h"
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

class PickListTest : public ::testing::Test {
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

// A description that already names its fibre is not given it twice; one
// that merely holds the fibre's letters inside a word still is.
struct FibreCase {
    const char* name;
    const char* description;
    const char* fiber;
    const char* weft; // the cached description, weft form then warp form
    const char* warp;
};

class FibreInDescriptionTest : public PickListTest, public ::testing::WithParamInterface<FibreCase> {};

TEST_P(FibreInDescriptionTest, TheDesignsDescriptionNamesTheFibreOnce)
{
    const FibreCase& c = GetParam();
    Insert(Yarn(1, c.description, 2400, "39.5000", c.fiber, "Natural"));
    LoadYarnChoices(m_state, PickListForm::Weft);
    EXPECT_EQ(m_state.Choice(1).Description.Text().toStdString(),
              QString::fromLatin1(c.weft).leftJustified(30).toStdString());
    LoadYarnChoices(m_state, PickListForm::Warp);
    EXPECT_EQ(m_state.Choice(1).Description.Text().toStdString(),
              QString::fromLatin1(c.warp).leftJustified(30).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FibreInDescriptionTest,
    ::testing::Values(
        FibreCase{"FibreFirst", "Linen 16/2 Natural", "Linen", " Linen 16/2 Natural", "Linen 16/2 Natural"},
        FibreCase{"FibreLastOtherCase", "16/2 line LINEN", "Linen", " 16/2 line LINEN", "16/2 line LINEN"},
        FibreCase{"FibreNotSaid", "16/2 Line", "Linen", " Linen 16/2 Line", "Linen 16/2 Line"},
        FibreCase{"InsideAWordOnly", "Linenette 8/2", "Linen", " Linen Linenette 8/2", "Linen Linenette 8/2"},
        FibreCase{"NoFibre", "5/2 Perle", "", "  5/2 Perle", " 5/2 Perle"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row holds one value that cannot be cached; it is skipped whole and the
// rows around it keep their places in list and cache.
struct SkipCase {
    const char* name;
    Row row;
};

class PickListSkipTest : public PickListTest, public ::testing::WithParamInterface<SkipCase> {};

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
    ::testing::Values(SkipCase{"YieldPastThirtyTwoBits", {2, "20/2", 3e9, "1.0000", "Silk", "Gold"}},
                      SkipCase{"YieldNotANumber", {2, "20/2", "lots", "1.0000", "Silk", "Gold"}},
                      SkipCase{"CostNotANumber", {2, "20/2", 1000, "cheap", "Silk", "Gold"}},
                      SkipCase{"CostTooLargeAsText", {2, "20/2", 1000, "1e305", "Silk", "Gold"}},
                      SkipCase{"CostTooLargeAsNumber", {2, "20/2", 1000, 1e305, "Silk", "Gold"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bank of another program's making may number a yarn past what a design
// file keeps; the yarn is offered with its own number, and its cache entry
// (which a design takes) holds 0 rather than a wrong number.
TEST_F(PickListTest, AYarnNumberedPastSixteenBitsIsOfferedAndCachedWithoutItsNumber)
{
    Insert(Yarn(1, "8/2", 3360, "18.5000", "Cotton", "Blue"));
    Insert(Yarn(40000, "20/2", 5600, "31.0000", "Linen", "Navy"));
    for (PickListForm form : {PickListForm::Weft, PickListForm::Warp}) {
        const QStringList items = LoadYarnChoices(m_state, form);
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items.at(1).endsWith(QStringLiteral("ID: 40000"))) << items.at(1).toStdString();
        EXPECT_EQ(m_state.Choice(2).YarnId, 0);
        EXPECT_EQ(m_state.Choice(2).Yield, 5600);
        EXPECT_EQ(m_state.Choice(2).CostPerPound, *Currency::FromText(QStringLiteral("31")));
    }
}

// Rows that other tools left with gaps are offered all the same: a missing
// text is empty, a missing cost 0, and a missing yield 0 (which adding the
// yarn to the design then refuses with its own message).
struct GapCase {
    const char* name;
    Row row;
    const char* warpItem;
    int32_t yield;
    int64_t costTenThousandths;
};

class PickListGapTest : public PickListTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(PickListGapTest, OffersTheRowWithEmptyTextsAndZeroes)
{
    Insert(Yarn(1, "8/2", 3360, "18.5000", "Cotton", "Blue"));
    Insert(GetParam().row);
    const QStringList items = LoadYarnChoices(m_state, PickListForm::Warp);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(1), QString::fromLatin1(GetParam().warpItem));
    EXPECT_EQ(m_state.Choice(2).YarnId, 2);
    EXPECT_EQ(m_state.Choice(2).Yield, GetParam().yield);
    EXPECT_EQ(m_state.Choice(2).CostPerPound, Currency::FromTenThousandths(GetParam().costTenThousandths));
}

INSTANTIATE_TEST_SUITE_P(Table, PickListGapTest,
                         ::testing::Values(GapCase{"NoDescription",
                                                   {2, QVariant(), 1000, "1.0000", "Silk", "Gold"},
                                                   " Gold Silk   1000 yds/lb  ID: 2",
                                                   1000,
                                                   10000},
                                           GapCase{"NoYield",
                                                   {2, "20/2", QVariant(), "1.0000", "Silk", "Gold"},
                                                   " Gold Silk 20/2  0 yds/lb  ID: 2",
                                                   0,
                                                   10000},
                                           GapCase{"YieldEmpty",
                                                   {2, "20/2", "", "1.0000", "Silk", "Gold"},
                                                   " Gold Silk 20/2  0 yds/lb  ID: 2",
                                                   0,
                                                   10000},
                                           GapCase{"NoCost",
                                                   {2, "20/2", 1000, QVariant(), "Silk", "Gold"},
                                                   " Gold Silk 20/2  1000 yds/lb  ID: 2",
                                                   1000,
                                                   0},
                                           GapCase{"CostEmpty",
                                                   {2, "20/2", 1000, "", "Silk", "Gold"},
                                                   " Gold Silk 20/2  1000 yds/lb  ID: 2",
                                                   1000,
                                                   0},
                                           GapCase{"NoFiber",
                                                   {2, "20/2", 1000, "1.0000", QVariant(), "Gold"},
                                                   " Gold  20/2  1000 yds/lb  ID: 2",
                                                   1000,
                                                   10000},
                                           GapCase{"NoColor",
                                                   {2, "20/2", 1000, "1.0000", "Silk", QVariant()},
                                                   "  Silk 20/2  1000 yds/lb  ID: 2",
                                                   1000,
                                                   10000},
                                           GapCase{"NothingButTheId",
                                                   {2, QVariant(), QVariant(), QVariant(), QVariant(),
                                                    QVariant()},
                                                   "     0 yds/lb  ID: 2",
                                                   0,
                                                   0}),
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

namespace {

// One read for both lists gives what the two loads give one after the
// other, the cache in the form of the later one.
class BothPickListsTest : public PickListTest, public ::testing::WithParamInterface<PickListForm> {};

TEST_P(BothPickListsTest, MatchTwoLoadsInTurn)
{
    Insert(Yarn(3, "8/2", 3360, "18.5000", "Cotton", "Blue"));
    Insert(Yarn(4, " 2/8 ", 3360.25, "7.2500", " Wool", "Red "));
    Insert({5, "20/2", 1000, "cheap", "Silk", "Gold"}); // skipped
    Insert(Yarn(6, "Boucle", 0, "0.0000", "Mohair", "Rust"));
    Insert(Yarn(7, "Rag", -12, "1.0000", "Cotton", "Mixed"));
    Insert(Yarn(8, "Thread", 2147483647, "1.0000", "Linen", "White"));

    const PickListForm last = GetParam();
    const PickListForm first = last == PickListForm::Weft ? PickListForm::Warp : PickListForm::Weft;
    const QStringList firstItems = LoadYarnChoices(m_state, first);
    const QStringList lastItems = LoadYarnChoices(m_state, last);
    const std::vector<YarnChoice> expected = m_state.YarnChoices;

    m_state.YarnChoices.clear();
    const YarnChoiceLists both = LoadBothYarnChoices(m_state, last);
    EXPECT_EQ(last == PickListForm::Weft ? both.weft : both.warp, lastItems);
    EXPECT_EQ(last == PickListForm::Weft ? both.warp : both.weft, firstItems);
    ASSERT_EQ(both.weft.size(), 5);
    EXPECT_EQ(both.weft.at(1), QStringLiteral(" Red   Wool  2/8   3360.25 yds/lb  ID: 4"));
    EXPECT_EQ(both.warp.at(3), QStringLiteral(" Mixed Cotton Rag -12 yds/lb  ID: 7"));
    ASSERT_EQ(m_state.YarnChoices.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const YarnChoice& got = m_state.YarnChoices[i];
        EXPECT_EQ(got.YarnId, expected[i].YarnId) << i;
        EXPECT_EQ(got.Description, expected[i].Description) << i;
        EXPECT_EQ(got.Color, expected[i].Color) << i;
        EXPECT_EQ(got.Yield, expected[i].Yield) << i;
        EXPECT_EQ(got.CostPerPound, expected[i].CostPerPound) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BothPickListsTest, ::testing::Values(PickListForm::Weft, PickListForm::Warp),
                         [](const auto& info) {
                             return std::string(info.param == PickListForm::Weft ? "WeftLast" : "WarpLast");
                         });

} // namespace

namespace {

// A SQLite yarn bank is read through the engine's own calls; every value
// that another program may have left must give exactly what Qt SQL's
// general values give: the same items, the same rows skipped, the same cache.
struct AwkwardCase {
    const char* name;
    std::vector<Row> rows;
};

class DirectReadTest : public PickListTest, public ::testing::WithParamInterface<AwkwardCase> {};

TEST_P(DirectReadTest, GivesWhatQtSqlGives)
{
    {
        // a table made by another program, with no column types to convert
        // what is stored in it
        QSqlQuery q(YarnDatabaseConnection(m_state.DatabasePath));
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Yarns")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Yarns (YARNID, \"Yarn Description\", Yield, Cost, "
                                          "\"Fiber Contents\", Supplier, Notes, Color)")));
    }
    for (const Row& r : GetParam().rows)
        Insert(r);
    for (const PickListForm form : {PickListForm::Weft, PickListForm::Warp}) {
        m_state.YarnChoices.clear();
        const YarnChoiceLists viaQt = LoadBothYarnChoicesThroughQtSql(m_state, form);
        const std::vector<YarnChoice> expected = m_state.YarnChoices;
        m_state.YarnChoices.clear();
        const YarnChoiceLists direct = LoadBothYarnChoices(m_state, form);
        EXPECT_EQ(direct.weft, viaQt.weft);
        EXPECT_EQ(direct.warp, viaQt.warp);
        ASSERT_EQ(m_state.YarnChoices.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const YarnChoice& got = m_state.YarnChoices[i];
            EXPECT_EQ(got.YarnId, expected[i].YarnId) << i;
            EXPECT_EQ(got.Description, expected[i].Description) << i;
            EXPECT_EQ(got.Color, expected[i].Color) << i;
            EXPECT_EQ(got.Yield, expected[i].Yield) << i;
            EXPECT_EQ(got.CostPerPound, expected[i].CostPerPound) << i;
        }
    }
}

const QVariant Null;

INSTANTIATE_TEST_SUITE_P(
    Table, DirectReadTest,
    ::testing::Values(AwkwardCase{"Nulls",
                                  {{1, Null, Null, Null, Null, Null},
                                   {Null, "8/2", 1000, "1.0000", "Cotton", "Blue"},
                                   {2, "8/2", 1000, "1.0000", "Cotton", "Blue"}}},
                      AwkwardCase{
                          "NumbersAsText",
                          {{QString("3"), "8/2", QString(" 1200 "), QString("18.5"), "Wool", "Red"},
                           {QString("4.5"), "8/2", QString("1e3"), QString(" 2 "), "Wool", "Red"},
                           {QString("x"), "8/2", 1000, "1.0000", "Wool", "Red"},
                           {5, "8/2", QString("12abc"), "1.0000", "Wool", "Red"},
                           {6, "8/2", QString("  "), QString("  "), "Wool", "Red"},
                           {17, "8/2", 1000, QString("\t18.50 \n"), "Wool", "Red"},
                           {18, "8/2", 1000, QString::fromUtf8("\xef\xbc\x91\xef\xbc\x98"), "Wool", "Red"},
                           {19, "8/2", 1000, QString("1.5e2"), "Wool", "Red"},
                           {20, "8/2", 1000, QString("-18.123456"), "Wool", "Red"},
                           {21, "8/2", 1000, QString("99999999999999999999"), "Wool", "Red"}}},
                      AwkwardCase{"RealsAndIntegers",
                                  {{7.0, "8/2", 3360.25, 18.5, "Silk", "Gold"},
                                   {8, "8/2", qlonglong(5000000000), 1, "Silk", "Gold"},
                                   {9, "8/2", -12.5, -3, "Silk", "Gold"},
                                   {10, "8/2", 1e20, 0.00005, "Silk", "Gold"},
                                   {11, "8/2", 2147483647, 1e305, "Silk", "Gold"}}},
                      AwkwardCase{"BigIds",
                                  {{32767, "8/2", 1000, "1", "Linen", "White"},
                                   {32768, "8/2", 1000, "1", "Linen", "White"},
                                   {-32768, "8/2", 1000, "1", "Linen", "White"},
                                   {qlonglong(1) << 40, "8/2", 1000, "1", "Linen", "White"}}},
                      AwkwardCase{"TextsInAnyForm",
                                  {{12, QString::fromUtf8("Bouclé ✓ 20/2"), 1000, "1",
                                    QString::fromUtf8("Mérino"), QString::fromUtf8("Écru 🧶")},
                                   {13, QByteArray("Caf\xe9 blob"), 1000, "1", QByteArray("\xe9\xe8"), 42},
                                   {14, 3.75, 1000, "1", 7, QString("")},
                                   {15, "   padded   ", 1000, "1", " Wool ", "  Red"},
                                   {16, "a description longer than thirty characters in all", 1000, "1",
                                    "a fiber name longer than thirty characters",
                                    "a colour longer than thirty characters"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that are not UTF-8 (a file written under a Windows code page) are
// stored as they are, with no conversion by the writer.
TEST_F(PickListTest, DirectReadOfCodePageBytesGivesWhatQtSqlGives)
{
    Insert(Yarn(1, "8/2", 1000, "1", "Cotton", "Blue"));
    {
        QSqlQuery q(YarnDatabaseConnection(m_state.DatabasePath));
        ASSERT_TRUE(
            q.exec(QStringLiteral("UPDATE Yarns SET \"Yarn Description\" = CAST(X'436166E920A7' AS TEXT)")));
    }
    const YarnChoiceLists viaQt = LoadBothYarnChoicesThroughQtSql(m_state, PickListForm::Weft);
    const QString expected = m_state.Choice(1).Description;
    const YarnChoiceLists direct = LoadBothYarnChoices(m_state, PickListForm::Weft);
    ASSERT_EQ(direct.weft.size(), 1);
    EXPECT_EQ(direct.weft, viaQt.weft);
    EXPECT_EQ(direct.warp, viaQt.warp);
    EXPECT_EQ(m_state.Choice(1).Description.Text(), expected);
}

} // namespace
