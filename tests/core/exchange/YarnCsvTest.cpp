// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/YarnCsv.h"
#include "common/CsvFormat.h"
#include "preview/YarnColours.h"
#include "support/TestSupport.h"
#include "yarndb/StashStore.h"
#include "yarndb/SwatchStore.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

int Count(QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ") + table));
    q.next();
    return q.value(0).toInt();
}

QStringList SupplierNames(QSqlDatabase& db)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT SupplierName FROM Suppliers ORDER BY SupplierID")));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

class YarnCsvTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override
    {
        for (const QString& p : m_paths)
            CloseYarnDatabase(p);
    }

    QSqlDatabase Database(const QString& name, const QList<YarnRecord>& yarns,
                          const QStringList& suppliers = {})
    {
        const QString path = m_dir.filePath(name);
        MakeYarnDatabase(path, yarns, suppliers);
        m_paths << path;
        return YarnDatabaseConnection(path);
    }

    YarnImportPlan Plan(QSqlDatabase& db, const QByteArray& bytes)
    {
        QString error;
        std::optional<YarnImportPlan> plan = PlanYarnImport(bytes, db, &error);
        EXPECT_TRUE(plan) << error.toStdString();
        return plan.value_or(YarnImportPlan{});
    }

    QTemporaryDir m_dir;
    QStringList m_paths;
};

TEST_F(YarnCsvTest, ExportImportIntoAnEmptyBankAndExportAgainGivesTheSameFile)
{
    QSqlDatabase first = Database(
        QStringLiteral("first.db"),
        {TestYarn("8/2 Unmercerized", 3360, "18.5")
             .Fiber("Cotton")
             .Supplier("Riverbend")
             .Notes("Towels, table linens")
             .Color("Natural"),
         TestYarn("Perle \"3/2\"", 1260, "21.0001")
             .Fiber("Cotton")
             .Supplier("Old Mill")
             .Notes("two lines:\r\nwarp")
             .Color("Brick Red"),
         TestYarn("Bouclé Mohair", 950.5, "42.125").Fiber("Mohair").Supplier("Laine & Fils").Color("Crème"),
         TestYarn("Linen 16/2", 2400, "0").Fiber("Linen").Notes(QStringLiteral("  padded  "))},
        {QStringLiteral("Riverbend")});
    QString error;
    ASSERT_TRUE(WriteSwatch(first, 3, QColor(0xF5, 0xF0, 0xE1), &error)) << error.toStdString();
    const std::optional<QList<QStringList>> table = YarnBankTable(first, &error);
    ASSERT_TRUE(table) << error.toStdString();
    ASSERT_EQ(table->size(), 5);
    EXPECT_EQ(table->at(0), YarnCsvColumns());
    EXPECT_EQ(table->at(3), (QStringList{"Bouclé Mohair", "950.5", "42.1250", "Mohair", "Laine & Fils", "",
                                         "Crème", "#F5F0E1"}));
    EXPECT_EQ(table->at(1).last(), "");
    const QByteArray exported = WriteCsvRecords(*table);

    QSqlDatabase second = Database(QStringLiteral("second.db"), {});
    const YarnImportPlan plan = Plan(second, exported);
    EXPECT_TRUE(plan.refused.isEmpty());
    EXPECT_EQ(plan.yarns.size(), 4);
    const std::optional<YarnImportResult> result = ApplyYarnImport(second, plan, false, &error);
    ASSERT_TRUE(result) << error.toStdString();
    EXPECT_EQ(result->yarnsAdded, 4);
    EXPECT_EQ(result->suppliersAdded, 3);
    EXPECT_EQ(SupplierNames(second), (QStringList{"Riverbend", "Old Mill", "Laine & Fils"}));

    const std::optional<QList<QStringList>> again = YarnBankTable(second, &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(WriteCsvRecords(*again), exported);
}

TEST_F(YarnCsvTest, AwkwardSpreadsheetFileImportsItsGoodRowsAndSaysWhyTheOthersAreRefused)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {}, {QStringLiteral("Riverbend Weaving Supply")});
    const YarnImportPlan plan = Plan(db, ReadBytes(QStringLiteral(EXCHANGE_FIXTURES "/awkward-utf8.csv")));
    EXPECT_EQ(plan.encoding, TextEncoding::Utf8);
    EXPECT_EQ(plan.unusedColumns, QStringList{"Shelf"});
    EXPECT_EQ(plan.rows, (QList<int>{2, 3, 4, 9}));
    ASSERT_EQ(plan.yarns.size(), 4);

    const YarnRecord& barn = plan.yarns[1];
    EXPECT_EQ(barn.description, "Perle, 3/2");
    EXPECT_EQ(barn.color, "Brick \"Barn\" Red");
    EXPECT_EQ(barn.yield, 1260);
    EXPECT_EQ(barn.cost, Currency::FromTenThousandths(210000));
    EXPECT_EQ(barn.notes, "Two lines:\r\nwarp and weft");
    EXPECT_EQ(plan.yarns[2].description, "Bouclé Mohair");
    EXPECT_EQ(plan.yarns[2].color, "Crème");
    EXPECT_EQ(plan.yarns[2].cost, Currency::FromTenThousandths(421250));
    EXPECT_EQ(plan.yarns[3].cost, Currency());
    EXPECT_EQ(plan.yarns[3].supplier, QString());

    ASSERT_EQ(plan.refused.size(), 5);
    EXPECT_EQ(plan.refused[0].row, 5);
    EXPECT_EQ(plan.refused[0].reason, "It Has No Yarn Description.");
    EXPECT_EQ(plan.refused[1].row, 6);
    EXPECT_EQ(plan.refused[1].reason, "The Yield \"about 1800\" Is Not A Number.");
    EXPECT_EQ(plan.refused[2].row, 7);
    EXPECT_EQ(plan.refused[2].reason, "The Cost 99999999999999999999 Does Not Fit A Cost Per Pound.");
    EXPECT_EQ(plan.refused[3].row, 8);
    EXPECT_EQ(plan.refused[3].reason, "The Cost -4 Is Below Zero.");
    // the record of row 11 starts on line 12: the notes of row 3 hold a line break
    EXPECT_EQ(plan.refused[4].row, 11);
    EXPECT_EQ(plan.refused[4].line, 12);
    EXPECT_EQ(plan.refused[4].reason, "It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.");
    EXPECT_EQ(plan.newSuppliers, (QStringList{"Old Mill Yarn Company", "Laine & Fils"}));

    QString error;
    ASSERT_TRUE(ApplyYarnImport(db, plan, false, &error)) << error.toStdString();
    EXPECT_EQ(Count(db, QStringLiteral("Yarns")), 4);
    EXPECT_EQ(SupplierNames(db),
              (QStringList{"Riverbend Weaving Supply", "Old Mill Yarn Company", "Laine & Fils"}));
}

TEST_F(YarnCsvTest, AccessExportInWindows1252ImportsAsItIs)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    const YarnImportPlan plan = Plan(db, ReadBytes(QStringLiteral(EXCHANGE_FIXTURES "/access-cp1252.csv")));
    EXPECT_EQ(plan.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(plan.refused.isEmpty());
    EXPECT_EQ(plan.unusedColumns, QStringList{"YARNID"});
    ASSERT_EQ(plan.yarns.size(), 3);
    EXPECT_EQ(plan.yarns[0].description, "Laine mérinos");
    EXPECT_EQ(plan.yarns[0].notes, "für Decken");
    EXPECT_EQ(plan.yarns[1].description, "Piña \"fine\"");
    EXPECT_EQ(plan.yarns[1].cost, Currency::FromTenThousandths(602500));
    EXPECT_EQ(plan.yarns[2].color, "Blé");
    EXPECT_EQ(plan.newSuppliers, QStringList{"Filature Müller"});
}

TEST_F(YarnCsvTest, ImportingTheSameFileTwiceFindsEveryYarnPresentAndCanSkipThem)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    const QByteArray bytes = ReadBytes(QStringLiteral(EXCHANGE_FIXTURES "/access-cp1252.csv"));
    QString error;
    const YarnImportPlan first = Plan(db, bytes);
    EXPECT_EQ(first.PresentCount(), 0);
    ASSERT_TRUE(ApplyYarnImport(db, first, true, &error)) << error.toStdString();

    const YarnImportPlan second = Plan(db, bytes);
    EXPECT_EQ(second.PresentCount(), 3);
    EXPECT_TRUE(second.newSuppliers.isEmpty());
    const std::optional<YarnImportResult> skipped = ApplyYarnImport(db, second, true, &error);
    ASSERT_TRUE(skipped) << error.toStdString();
    EXPECT_EQ(skipped->yarnsAdded, 0);
    EXPECT_EQ(Count(db, QStringLiteral("Yarns")), 3);

    const std::optional<YarnImportResult> doubled = ApplyYarnImport(db, second, false, &error);
    ASSERT_TRUE(doubled) << error.toStdString();
    EXPECT_EQ(doubled->yarnsAdded, 3);
    EXPECT_EQ(Count(db, QStringLiteral("Yarns")), 6);
    EXPECT_EQ(Count(db, QStringLiteral("Suppliers")), 1);
}

TEST_F(YarnCsvTest, PresentYarnsAreKnownWithoutCaseOrEndBlanks)
{
    QSqlDatabase db = Database(
        QStringLiteral("bank.db"),
        {TestYarn("8/2 Cotton", 3360, "18").Fiber("").Supplier("Riverbend").Notes("").Color("Natural")});
    const YarnImportPlan plan = Plan(
        db,
        "Description,Color,Supplier,Yield\r\n8/2 COTTON , natural,riverbend,3360\r\n8/2 Cotton,Natural,Old "
        "Mill,3360\r\n");
    EXPECT_EQ(plan.alreadyPresent, (QList<bool>{true, false}));
}

TEST_F(YarnCsvTest, SwatchesComeInWithTheirYarnsAndABadSwatchRefusesItsRow)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    const YarnImportPlan plan = Plan(
        db, "Description,Swatch,Yield\r\nTeal Tencel,#1f4e79,3360\r\nPlain,,3360\r\nOdd,teal-ish,3360\r\n"
            "Green,#00FF00,3360\r\n");
    ASSERT_EQ(plan.refused.size(), 1);
    EXPECT_EQ(plan.refused[0].row, 4);
    EXPECT_EQ(plan.refused[0].reason, "The Swatch \"teal-ish\" Is Not A Colour Written Like #1F4E79.");
    QString error;
    ASSERT_TRUE(ApplyYarnImport(db, plan, false, &error)) << error.toStdString();
    EXPECT_EQ(ReadSwatch(db, 1), QColor(0x1F, 0x4E, 0x79));
    EXPECT_EQ(ReadSwatch(db, 2), std::nullopt);
    EXPECT_EQ(ReadSwatch(db, 3), QColor(0, 255, 0));
}

TEST_F(YarnCsvTest, QuantitiesOnHandGoOutAndComeBackInAColumnOfTheirOwnAfterTheOthers)
{
    QSqlDatabase first =
        Database(QStringLiteral("first.db"),
                 {TestYarn("Counted Not", 3360, "1").Fiber("").Supplier("").Notes("").Color(""),
                  TestYarn("Counted", 2400, "2").Fiber("").Supplier("").Notes("").Color("")});
    ASSERT_TRUE(WriteStash(first, {{2, std::nullopt, OnHand{1.75, QDate(2026, 12, 1)}}}));
    QString error;
    const std::optional<QList<QStringList>> table = YarnBankTable(first, &error);
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_EQ(table->at(0), YarnCsvColumns() << "On Hand - Pounds") << "the columns before it as they were";
    EXPECT_EQ(table->at(1).last(), "");
    EXPECT_EQ(table->at(2).last(), "1.75");

    QSqlDatabase second = Database(QStringLiteral("second.db"), {});
    ASSERT_TRUE(ApplyYarnImport(second, Plan(second, WriteCsvRecords(*table)), false, &error))
        << error.toStdString();
    EXPECT_EQ(ReadOnHand(second, 1), std::nullopt);
    ASSERT_TRUE(ReadOnHand(second, 2));
    EXPECT_EQ(ReadOnHand(second, 2)->pounds, 1.75);

    // a file without the column leaves the quantities as they are
    ASSERT_TRUE(
        ApplyYarnImport(second, Plan(second, "Yarn Description,Yield\r\nNew,100\r\n"), false, &error));
    std::map<int64_t, OnHand> stash;
    ASSERT_TRUE(ReadStash(second, &stash, &error));
    EXPECT_EQ(stash.size(), 1u);
    EXPECT_EQ(stash[2].pounds, 1.75);
}

TEST_F(YarnCsvTest, AFailureWhileStoringLeavesTheBankAsItWas)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"),
                               {TestYarn("Kept", 100, "1").Fiber("").Supplier("").Notes("").Color("")},
                               {QStringLiteral("Riverbend")});
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Yarns "
                       "WHEN NEW.\"Yarn Description\" = 'Boom' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const YarnImportPlan plan = Plan(
        db,
        "Yarn Description,Supplier,Yield\r\nFirst,New Mill,1\r\nSecond,Riverbend,1\r\nBoom,Riverbend,1\r\n");
    ASSERT_EQ(plan.yarns.size(), 3);
    QString error;
    EXPECT_FALSE(ApplyYarnImport(db, plan, false, &error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
    EXPECT_EQ(Count(db, QStringLiteral("Yarns")), 1);
    EXPECT_EQ(SupplierNames(db), QStringList{"Riverbend"});
}

struct BadFileCase {
    const char* name;
    QByteArray bytes;
    const char* messagePart;
};

class YarnCsvBadFileTest : public YarnCsvTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(YarnCsvBadFileTest, IsRefusedAsAWholeWithAMessage)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    QString error;
    EXPECT_FALSE(PlanYarnImport(GetParam().bytes, db, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().messagePart))) << error.toStdString();
    EXPECT_EQ(Count(db, QStringLiteral("Yarns")), 0);
}

struct BadRowCase {
    const char* name;
    QByteArray bytes;
    int row;
    int line;
    const char* reason;
};

class YarnCsvBadRowTest : public YarnCsvTest, public ::testing::WithParamInterface<BadRowCase> {};

// The row is refused with its row and line; the good row around it still comes in.
TEST_P(YarnCsvBadRowTest, IsRefusedWithItsRowAndLine)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    const YarnImportPlan plan = Plan(db, GetParam().bytes);
    ASSERT_EQ(plan.refused.size(), 1);
    EXPECT_EQ(plan.refused[0].row, GetParam().row);
    EXPECT_EQ(plan.refused[0].line, GetParam().line);
    EXPECT_EQ(plan.refused[0].reason, QString::fromUtf8(GetParam().reason));
    ASSERT_EQ(plan.yarns.size(), 1);
    EXPECT_EQ(plan.yarns[0].description, "Good");
}

INSTANTIATE_TEST_SUITE_P(
    BadRows, YarnCsvBadRowTest,
    ::testing::Values(
        BadRowCase{"EmptyYield", QByteArray("Yarn Description,Yield,Cost\r\nGood,3360,5\r\nNo Yield,,6\r\n"),
                   3, 3, "It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound."},
        BadRowCase{"BlankYield",
                   QByteArray("Yarn Description,Yield,Cost\r\nGood,3360,5\r\nNo Yield,  ,6\r\n"), 3, 3,
                   "It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound."},
        BadRowCase{"MissingYieldOfAShortRow",
                   QByteArray("Yarn Description,Notes,Yield\r\nGood,\"two\nlines\",3360\r\nShort,x\r\n"), 3,
                   4, "It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound."},
        BadRowCase{"UnquotedCommaInTheDescription",
                   QByteArray("Yarn Description,Yield,Cost\r\nCotton, 8/2,3360,5\r\n\r\nGood,3360,5\r\n"), 2,
                   2, "It Has 4 Fields, But The First Row Names 3 Columns."},
        BadRowCase{"OnHandBelowZero",
                   QByteArray("Yarn Description,Yield,On Hand\r\nGood,3360,2\r\nOdd,3360,-1\r\n"), 3, 3,
                   "The On Hand \"-1\" Is Not A Weight In Pounds From 0 To 100,000."},
        // beyond any stash, and its thousandths would not fit the lists' sums
        BadRowCase{"OnHandBeyondAnyStash",
                   QByteArray("Yarn Description,Yield,On Hand\r\nGood,3360,2\r\nOdd,3360,1e30\r\n"), 3, 3,
                   "The On Hand \"1e30\" Is Not A Weight In Pounds From 0 To 100,000."},
        BadRowCase{"YieldAWordAfterAnEmptyLine",
                   QByteArray("Yarn Description,Yield\r\n\r\nGood,3360\r\nOdd,3360 yds\r\n"), 3, 4,
                   "The Yield \"3360 yds\" Is Not A Number."}),
    [](const ::testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

TEST_F(YarnCsvTest, EmptyCellsPastTheLastColumnAreNoFault)
{
    QSqlDatabase db = Database(QStringLiteral("bank.db"), {});
    const YarnImportPlan plan = Plan(db, "Yarn Description,Yield\r\nGood,3360,, ,\r\n");
    EXPECT_TRUE(plan.refused.isEmpty());
    EXPECT_EQ(plan.yarns.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, YarnCsvBadFileTest,
    ::testing::Values(
        BadFileCase{"Empty", QByteArray(), "The File Is Empty"},
        BadFileCase{"OnlyABom", QByteArray("\xEF\xBB\xBF"), "The File Is Empty"},
        BadFileCase{"NoHeaderRow", QByteArray("8/2 Cotton,3360,18.50\r\n"), "No \"Yarn Description\" Column"},
        BadFileCase{"NoYieldColumn", QByteArray("Yarn Description,Cost\r\n8/2 Cotton,18.50\r\n"),
                    "No \"Yield\" Column"},
        // without strict reading this file was one yarn whose
        // description ran over all three lines
        BadFileCase{"QuoteNeverClosed",
                    QByteArray("Yarn Description,Yield,Cost\n\"Open quote,100,5\nNext Yarn,200,6\n"
                               "Third Yarn,300,7\n"),
                    "The Quote Opened On Line 2 Is Never Closed."},
        // the line counts the line break inside the quoted
        // notes and the empty line
        BadFileCase{"QuoteNeverClosedAfterALineBreakInAField",
                    QByteArray("Yarn Description,Yield,Notes\r\nFirst,100,\"two\r\nlines\"\r\n\r\n"
                               "Second,200,\"open\r\nThird,300,x\r\n"),
                    "The Quote Opened On Line 5 Is Never Closed."},
        BadFileCase{"QuoteNeverClosedInTheFirstField",
                    QByteArray("Yarn Description,Yield\r\n\r\n  \r\n\"Open,100\r\n"),
                    "The Quote Opened On Line 4 Is Never Closed."},
        BadFileCase{"TextAfterTheClosingQuote",
                    QByteArray("Yarn Description,Yield,Cost\r\nFine,100,5\r\n\"Quoted\"tail,200,6\r\n"),
                    "Line 3 Has A Quote Out Of Place."},
        BadFileCase{"QuoteInAnUnquotedField",
                    QByteArray("Yarn Description,Yield,Notes\r\nFirst,100,\"a\nb\"\r\nLinen 16\"/2,200,\r\n"),
                    "Line 4 Has A Quote Out Of Place."},
        BadFileCase{"QuoteOutOfPlaceInWindows1252",
                    QByteArray("Yarn Description,Yield\r\nCr\xE8me,100\r\nBl\xE9\"\"\"\",200\r\n"),
                    "Line 3 Has A Quote Out Of Place."}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

} // namespace
