// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnDatabase.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Drives a yarn bank table model against a real database file in a temporary folder, checking what
// it shows, finds, sorts, stores and refuses. The fixture fills the file and opens the model on
// it; tests then act through the model and read the file back by direct SQL, so a cell that merely
// looks right is not taken for a stored one. Changes by others are played by writing past the
// model, which goes on holding what it read until it rereads or an edit runs into the difference.
// The derived fixtures add counts on hand and tables of refused input, and the last test uses a
// bank of several pages.
class YarnBankModelTest : public ::testing::Test {
protected:
    // The four yarns are numbered 1 to 4 in the order listed, so row 0 is yarn 1 until a sort or a
    // filter moves it. Many tests count on this. Yarns 2 and 4 differ only in supplier, which
    // gives sorts a tie and makes a search need the supplier to tell them apart; yarn 3 carries
    // the accented note.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("myyarn.db");
        MakeYarnDatabase(
            m_path, {TestYarn("8/2 Unmercerized", 3360, "18.5")
                         .Fiber("Cotton")
                         .Supplier("Riverbend")
                         .Notes("Towels; sett 20-24 epi")
                         .Color("Natural"),
                     TestYarn("5/2 Perle", 2100, "22.5").Fiber("Cotton").Supplier("Riverbend").Color("Navy"),
                     TestYarn("20/2", 5600, "31")
                         .Fiber("Linen")
                         .Supplier("Old Mill")
                         .Notes("Crème undertone")
                         .Color("Navy"),
                     TestYarn("5/2 Perle", 2100, "22.5").Fiber("Cotton").Supplier("Old Mill").Color("Navy")});
        // Opened last, so that the model's first reading already holds the four yarns. Rows
        // written to the file after this stay unknown to it until a reread or a refused edit.
        const TableReadResult r = m_model.Open(m_path);
        ASSERT_TRUE(r) << r.message.toStdString();
    }
    // Runs while the members still exist, so the database is closed before the temporary folder is
    // removed along with its file.
    void TearDown() override { CloseYarnDatabase(m_path); }

    QString Cell(int row, int column) { return m_model.index(row, column).data().toString(); }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(); ++row)
            texts << Cell(row, column);
        return texts;
    }
    // Reads one value straight from the file, whatever the model holds. A column name cannot be
    // bound as a value can, so it is quoted into the statement, which also lets names with spaces
    // through. The check is an EXPECT because gtest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    QString Stored(const QString& column, int id)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        q.prepare(QString("SELECT %1 FROM Yarns WHERE YARNID = ?").arg(QuoteIdentifier(column)));
        q.addBindValue(id);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0).toString();
    }
    // Plays the other program: the statement goes to the file without passing through the model,
    // whose cells are now out of date.
    void StoreElsewhere(const QString& sql)
    {
        QSqlQuery q(YarnDatabaseConnection(m_path));
        ASSERT_TRUE(q.exec(sql));
    }

    // Members are destroyed in reverse order, so the model goes first and the folder last. Keep
    // the folder declared above whatever uses the file in it.
    QTemporaryDir m_dir;
    QString m_path;
    YarnBankModel m_model;
};

TEST_F(YarnBankModelTest, ShowsEveryYarnWithItsNotesAndTheSizeOfItsDescription)
{
    // Fatal, unlike the checks below it, since they address rows 0 to 2 and mean nothing if the
    // yarns are not there.
    ASSERT_EQ(m_model.rowCount(), 4);
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Column(YarnBankModel::NotesColumn),
              QStringList({"Towels; sett 20-24 epi", "", "Crème undertone", ""}));
    // The size is not a stored column of its own in these yarns: it is taken from the front of the
    // description, "8/2 Unmercerized" giving "8/2".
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
    // Each word narrows the rows, and each may match in a different column: "navy" leaves yarns 2,
    // 3 and 4 by colour, "5/2" leaves 2 and 4 by description, and "old" leaves 4 by supplier.
    m_model.SetFilter("navy 5/2 old");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"4"}));
    // the notes are searched too, accents or not
    m_model.SetFilter("creme");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3"}));
    // One word that matches is not enough: "navy" alone would show three yarns, but none has
    // "silk".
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
    // Old Mill (3 and 4) comes before Riverbend (1 and 2), and yarns of the same supplier come out
    // in the order of their numbers.
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3", "4", "1", "2"}));
    // the sort holds while finding
    m_model.SetFilter("navy");
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"3", "4", "2"}));
    // Rows count from 0 among the yarns on show, after both filter and sort: with 3, 4, 2 showing,
    // yarn 2 is at row 2. Keys are the yarns' numbers and do not move with the rows.
    EXPECT_EQ(m_model.RowOfKey(2), 2);
    EXPECT_EQ(m_model.KeyAt(0).toInt(), 3);
}

// Sizes sort by their numbers, the first and then the second, not as text
// (where "20/2" would come before "5/2").
TEST_F(YarnBankModelTest, SizesSortByTheirNumbersNotAsText)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    QString error;
    for (const char* description : {"10/2 Perle", "8/4 Carpet Warp", "3/2", "Boucle", "16.5/2"})
        ASSERT_TRUE(InsertYarn(
            db, TestYarn(description, 1000, "10").Fiber("Cotton").Supplier("Riverbend").Color("White"),
            &error));
    // The five yarns were inserted past the model, so it must read the bank again before it can
    // sort them in.
    ASSERT_TRUE(m_model.Reread());
    m_model.sort(YarnBankModel::SizeColumn, Qt::AscendingOrder);
    // "Boucle" has no size and sorts first as an empty one. 8/2 and 8/4 tie on the first number
    // and are settled by the second, and 16.5 is compared as a decimal, falling between 10 and 20.
    EXPECT_EQ(Column(YarnBankModel::SizeColumn),
              QStringList({"", "3/2", "5/2", "5/2", "8/2", "8/4", "10/2", "16.5/2", "20/2"}));
    m_model.sort(YarnBankModel::SizeColumn, Qt::DescendingOrder);
    EXPECT_EQ(Column(YarnBankModel::SizeColumn).first(3), QStringList({"20/2", "16.5/2", "10/2"}));
}

TEST_F(YarnBankModelTest, ANoteTypedIntoItsCellIsStored)
{
    ASSERT_TRUE(m_model.setData(m_model.index(1, YarnBankModel::NotesColumn), "Warp at 16 epi"));
    EXPECT_EQ(Stored("Notes", 2), "Warp at 16 epi");
    EXPECT_EQ(Cell(1, YarnBankModel::NotesColumn), "Warp at 16 epi");
    // and it is found by its words at once
    m_model.SetFilter("epi warp");
    // Yarn 1's note has "epi" too but not "warp", so only the new note matches. The words are
    // typed in another order and case than the note has them.
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"2"}));
}

// One typing that must be refused. The messageWord is a piece the message has to contain, not the
// whole of it; the name becomes part of the test's name.
struct RefusedCase {
    const char* name;
    int column;
    const char* typed;
    const char* messageWord;
};

// The parameter comes from WithParamInterface rather than TestWithParam, because the latter brings
// its own ::testing::Test base and the fixture already has one.
class YarnBankModelRefusalTest : public YarnBankModelTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(YarnBankModelRefusalTest, ARefusedCellChangesNothingAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    // The signal's second argument is the text typed and its third the message, which is why the
    // checks below read positions 1 and 2.
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    const QString before = Cell(0, c.column);
    EXPECT_FALSE(m_model.setData(m_model.index(0, c.column), QString::fromUtf8(c.typed)));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][1].toString(), QString::fromUtf8(c.typed)) << "the typing is handed back";
    EXPECT_TRUE(refused[0][2].toString().contains(QString::fromUtf8(c.messageWord)))
        << refused[0][2].toString().toStdString();
    EXPECT_EQ(Cell(0, c.column), before);
    // Both stored values are checked whichever column the case typed into, so a refusal that wrote
    // to a neighbouring column would show. The cost is kept with four decimals, "18.5000", though
    // its cell shows "18.5".
    EXPECT_EQ(Stored("Yield", 1), "3360");
    EXPECT_EQ(Stored("Cost", 1), "18.5000");
}

// The lambda names each test after its case. gtest needs these names to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Refusals, YarnBankModelRefusalTest,
    ::testing::Values(
        RefusedCase{"YieldNotANumber", YarnBankModel::YieldColumn, "lots", "not a number"},
        RefusedCase{"YieldEmpty", YarnBankModel::YieldColumn, "", "Yield - Yards/Pound Box Is Empty"},
        RefusedCase{"CostNotMoney", YarnBankModel::CostColumn, "cheap", "amount of money"},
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
    // The edit is to the colour while the other program changed the cost: a difference anywhere in
    // the two is enough to refuse, though the typed column itself was untouched.
    EXPECT_FALSE(m_model.setData(m_model.index(0, YarnBankModel::ColourColumn), "Indigo"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][2].toString().contains("Someone Else Changed This Yarn"));
    EXPECT_TRUE(refused[0][2].toString().contains("Press Enter To Store Yours Over Theirs"));
    EXPECT_EQ(Stored("Color", 1), "Natural");
    // their row is shown now, and typing again is on purpose
    EXPECT_EQ(Cell(0, YarnBankModel::CostColumn), "19.25");
    ASSERT_TRUE(m_model.setData(m_model.index(0, YarnBankModel::ColourColumn), "Indigo"));
    EXPECT_EQ(Stored("Color", 1), "Indigo");
    // The second try stores the colour on top of their row, so their cost stays and does not fall
    // back to the 18.5 first read.
    EXPECT_EQ(Stored("Cost", 1), "19.2500");
}

TEST_F(YarnBankModelTest, AYarnDeletedElsewhereLeavesTheTable)
{
    StoreElsewhere("DELETE FROM Yarns WHERE YARNID = 2");
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    EXPECT_FALSE(m_model.setData(m_model.index(1, YarnBankModel::NotesColumn), "gone?"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][2].toString().contains("Deleted")) << refused[0][2].toString().toStdString();
    // The refused edit itself takes the yarn out of the table; no reread is asked for here.
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"1", "3", "4"}));
}

// The quantities on hand, from the stash table beside the yarns: 2.5 lb of
// yarn 1, none left of yarn 3, 12.25 lb of yarn 4, no count of yarn 2.
class YarnBankModelOnHandTest : public YarnBankModelTest {
protected:
    // The base fixture must come first, as it makes the file and the yarns these counts belong to.
    // The model has already read the bank by then, so it rereads to pick the counts up. Yarn 2 is
    // left out on purpose, to keep "no count" apart from yarn 3's count of 0.
    void SetUp() override
    {
        YarnBankModelTest::SetUp();
        const QDate counted(2026, 11, 2);
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        ASSERT_TRUE(WriteStash(db, {{1, std::nullopt, OnHand{2.5, counted}},
                                    {3, std::nullopt, OnHand{0, counted}},
                                    {4, std::nullopt, OnHand{12.25, counted}}}));
        ASSERT_TRUE(m_model.Reread());
    }
    // The count as the file has it, or nullopt when the yarn has none, so tests can tell a removed
    // count from one of 0.
    std::optional<OnHand> Kept(int64_t id)
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        return ReadOnHand(db, id);
    }
    QModelIndex OnHandCell(int row) { return m_model.index(row, YarnBankModel::OnHandColumn); }
};

TEST_F(YarnBankModelOnHandTest, ShowsEachCountToTheThousandthAndSortsThemAsNumbers)
{
    EXPECT_EQ(m_model.headerData(YarnBankModel::OnHandColumn, Qt::Horizontal).toString(), "On Hand - Pounds");
    EXPECT_EQ(Column(YarnBankModel::OnHandColumn), QStringList({"2.500", "", "0.000", "12.250"}));
    // OnHandRole gives the count as a number, where the display text is fixed to three decimals.
    EXPECT_EQ(OnHandCell(3).data(YarnBankModel::OnHandRole).toDouble(), 12.25);
    EXPECT_TRUE(OnHandCell(1).data(YarnBankModel::OnHandRole).isNull()) << "no count is not 0";
    // as numbers (12.25 after 2.5), no count before none left, as an empty yield sorts first
    m_model.sort(YarnBankModel::OnHandColumn, Qt::AscendingOrder);
    // Compared as text, "12.250" would come before "2.500" and yarn 4 before yarn 1.
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"2", "3", "1", "4"}));
    m_model.sort(YarnBankModel::OnHandColumn, Qt::DescendingOrder);
    EXPECT_EQ(Column(YarnBankModel::NumberColumn), QStringList({"4", "1", "3", "2"}));
    // the sort is kept when the bank is read again
    ASSERT_TRUE(m_model.Reread());
    EXPECT_EQ(Column(YarnBankModel::OnHandColumn), QStringList({"12.250", "2.500", "0.000", ""}));
}

TEST_F(YarnBankModelOnHandTest, ACountTypedIsStoredDatedTodayAndAnEmptyCellTakesItAway)
{
    ASSERT_TRUE(m_model.setData(OnHandCell(1), "3.5"));
    // The parentheses around OnHand{...} are needed: the preprocessor does not treat braces as
    // grouping, so the comma inside would split the macro's arguments.
    EXPECT_EQ(Kept(2), (OnHand{3.5, QDate::currentDate()}));
    EXPECT_EQ(Cell(1, YarnBankModel::OnHandColumn), "3.500");
    // Blanks alone count as an empty cell, and this takes the count away instead of storing 0.
    ASSERT_TRUE(m_model.setData(OnHandCell(0), "  "));
    EXPECT_EQ(Kept(1), std::nullopt);
    EXPECT_EQ(Cell(0, YarnBankModel::OnHandColumn), "");
    // typed in kilograms, stored in pounds to every digit, not through a rounded text
    ASSERT_TRUE(m_model.StoreOnHand(OnHandCell(2), "1", UnitSystem::Metric));
    ASSERT_TRUE(Kept(3));
    // 1 kg is 2.20462... lb. Had the count been stored from the text shown, 2.205, this comparison
    // would fail, as it allows only the last few bits to differ.
    EXPECT_DOUBLE_EQ(Kept(3)->pounds, 1 / 0.45359237);
    EXPECT_EQ(Cell(2, YarnBankModel::OnHandColumn), "2.205");
    ASSERT_TRUE(m_model.Reread());
    EXPECT_EQ(Column(YarnBankModel::OnHandColumn), QStringList({"", "3.500", "2.205", "12.250"}));
}

// One count that must be refused, with the units it was typed in. Here the message is the whole
// text expected, since it names the units and repeats the typing.
struct OnHandRefusal {
    const char* name;
    const char* typed;
    UnitSystem units;
    const char* message;
};

class YarnBankModelOnHandRefusalTest : public YarnBankModelOnHandTest,
                                       public ::testing::WithParamInterface<OnHandRefusal> {};

TEST_P(YarnBankModelOnHandRefusalTest, ABadCountIsRefusedWithTheOnHandBoxsWordsAndNothingStored)
{
    const OnHandRefusal& c = GetParam();
    QSignalSpy refused(&m_model, &YarnBankModel::EditRefused);
    // StoreOnHand reports through its result alone, while SetOnHand below reports through the
    // signal. The spy watches both calls, so the single signal expected later also shows that this
    // one sends none.
    const RecordChangeResult r = m_model.StoreOnHand(OnHandCell(0), QString::fromUtf8(c.typed), c.units);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message.toStdString(), c.message);
    // The date is checked along with the pounds: a refused count must not mark the old one as
    // counted today.
    EXPECT_EQ(Kept(1), (OnHand{2.5, QDate(2026, 11, 2)}));
    EXPECT_EQ(Cell(0, YarnBankModel::OnHandColumn), "2.500");
    // through the cell, the refusal is told with the typing handed back
    EXPECT_FALSE(m_model.SetOnHand(OnHandCell(0), QString::fromUtf8(c.typed), c.units));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][1].toString(), QString::fromUtf8(c.typed));
    EXPECT_EQ(refused[0][2].toString().toStdString(), c.message);
}

// "2 lb" is here because the whole text must be a number; one that begins with a number is refused
// as well, not cut down to 2.
INSTANTIATE_TEST_SUITE_P(
    Refusals, YarnBankModelOnHandRefusalTest,
    ::testing::Values(
        OnHandRefusal{
            "NotANumber", "lots", UnitSystem::Imperial,
            "The \"On Hand\" Box Takes The Pounds You Have Of This Yarn, From 0 To 100,000, Like 2.5 - "
            "\"lots\" Was Not Stored"},
        OnHandRefusal{
            "Negative", "-1", UnitSystem::Imperial,
            "The \"On Hand\" Box Takes The Pounds You Have Of This Yarn, From 0 To 100,000, Like 2.5 - "
            "\"-1\" Was Not Stored"},
        // 100,000 in the units typed is the most
        OnHandRefusal{
            "TooLargeInKilograms", "100001", UnitSystem::Metric,
            "The \"On Hand\" Box Takes The Kilograms You Have Of This Yarn, From 0 To 100,000, Like 2.5 - "
            "\"100001\" Was Not Stored"},
        OnHandRefusal{
            "NumberThenWords", "2 lb", UnitSystem::Imperial,
            "The \"On Hand\" Box Takes The Pounds You Have Of This Yarn, From 0 To 100,000, Like 2.5 - "
            "\"2 lb\" Was Not Stored"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another copy of the program changes a count after the table read it.
TEST_F(YarnBankModelOnHandTest, ACountChangedElsewhereIsNotOverwrittenAndTheirsIsShown)
{
    {
        QSqlDatabase db = YarnDatabaseConnection(m_path);
        // The middle value of each entry is the count kept up to then, none for yarn 2, and the
        // last is the new one. The model still holds 2.5 for yarn 1 and nothing for yarn 2.
        ASSERT_TRUE(WriteStash(db, {{1, OnHand{2.5, QDate(2026, 11, 2)}, OnHand{4, QDate(2026, 12, 1)}},
                                    {2, std::nullopt, OnHand{1.125, QDate(2026, 12, 1)}}}));
    }
    RecordChangeResult r = m_model.StoreText(OnHandCell(0), "3");
    EXPECT_FALSE(r);
    EXPECT_EQ(
        r.message.toStdString(),
        "Someone Else Changed The Quantity On Hand Of Cotton 8/2 Unmercerized Natural Since You Read It, "
        "So Nothing Was Saved.\n\nTheir Quantity Now: 4.000 lb\n\nPlease Look At It And Enter Yours "
        "Again If It Is Still Right.");
    EXPECT_EQ(Kept(1), (OnHand{4, QDate(2026, 12, 1)}));
    EXPECT_EQ(Cell(0, YarnBankModel::OnHandColumn), "4.000") << "their count is shown";
    // a count recorded elsewhere where the table read none, told in the units on show
    r = m_model.StoreOnHand(OnHandCell(1), "", UnitSystem::Metric);
    EXPECT_TRUE(r) << "an empty cell over an empty cell is nothing to store";
    // The empty store just before changed nothing and did not pick up their count either, so the
    // model still believes there is none and this one is refused. Their 1.125 lb is told as 1.125
    // x 0.45359237, or 0.510 kg.
    r = m_model.StoreOnHand(OnHandCell(1), "2", UnitSystem::Metric);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.contains("Their Quantity Now: 0.510 kg")) << r.message.toStdString();
    EXPECT_EQ(Kept(2), (OnHand{1.125, QDate(2026, 12, 1)}));
    // typing again, now knowing theirs, goes through
    ASSERT_TRUE(m_model.StoreText(OnHandCell(0), "3"));
    EXPECT_EQ(Kept(1), (OnHand{3, QDate::currentDate()}));
}

// A bank kept before there was a stash has no table for it: the column is
// empty, and the first count stored makes the table.
TEST_F(YarnBankModelTest, ABankWithoutAStashShowsNoCountsAndTheFirstOneMakesItsTable)
{
    // The model has already opened and read this bank, so this also shows that reading does not
    // make the stash table. Names are compared without regard to case, as SQLite treats table
    // names.
    EXPECT_FALSE(YarnDatabaseConnection(m_path).tables().contains(StashTable, Qt::CaseInsensitive));
    EXPECT_EQ(Column(YarnBankModel::OnHandColumn), QStringList({"", "", "", ""}));
    ASSERT_TRUE(m_model.setData(m_model.index(2, YarnBankModel::OnHandColumn), "0.75"));
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    EXPECT_EQ(ReadOnHand(db, 3), (OnHand{0.75, QDate::currentDate()}));
    ASSERT_TRUE(m_model.Reread());
    EXPECT_EQ(Column(YarnBankModel::OnHandColumn), QStringList({"", "", "0.750", ""}));
}

// Stands apart from the fixture because it needs a bank of more than three pages and models opened
// at moments of its own choosing.
TEST(YarnBankModelFetch, ABigBankIsReadAsItIsScrolledAndWholeToFind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("myyarn.db");
    QList<YarnRecord> yarns;
    // Three full pages and a short one of 10. Every hundredth yarn is navy, so the number found
    // tells how far the reading has come.
    for (int i = 1; i <= 3 * YarnBankModel::FetchSize + 10; ++i)
        yarns << TestYarn(QString("%1/2").arg(i), 1000 + i, "10")
                     .Fiber("Wool")
                     .Supplier("Prairie")
                     .Color(i % 100 == 0 ? "Navy" : "Grey");
    MakeYarnDatabase(path, {});
    {
        QSqlDatabase db = YarnDatabaseConnection(path);
        // One transaction for the lot: otherwise SQLite would commit each of the several hundred
        // inserts by itself, which is far slower.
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
        // The second page carries on where the first ended: with rows counted from 0, the row at
        // FetchSize holds yarn FetchSize + 1.
        EXPECT_EQ(model.index(YarnBankModel::FetchSize, 0).data().toInt(), YarnBankModel::FetchSize + 1);
        // finding answers at once from the yarns held, and finds among the
        // rest as they are read on
        model.SetFilter("navy");
        // Two pages are held, and the navy yarns among them are 100, 200, 300, 400 and 500.
        // Changing FetchSize so that two pages no longer end between 500 and 599 breaks this
        // count.
        EXPECT_EQ(model.rowCount(), 5);
        EXPECT_TRUE(model.canFetchMore({}));
        model.ReadAhead();
        EXPECT_FALSE(model.canFetchMore({}));
        // Reading on adds yarns 600 and 700 to the five while the filter stands, and the last row
        // is 700.
        ASSERT_EQ(model.rowCount(), 7);
        EXPECT_EQ(model.index(6, 0).data().toInt(), 700);
        model.SetFilter("");
        EXPECT_EQ(model.rowCount(), 3 * YarnBankModel::FetchSize + 10);
    }
    {
        // an edit before and an edit after more yarns were read: both are stored
        YarnBankModel model;
        // A fresh model, so the first edit is made while only one page is held.
        ASSERT_TRUE(model.Open(path));
        const RecordChangeResult first = model.StoreText(model.index(0, YarnBankModel::NotesColumn), "first");
        ASSERT_TRUE(first) << first.message.toStdString();
        while (model.canFetchMore({}))
            model.fetchMore({});
        const int last = model.rowCount() - 1;
        const RecordChangeResult later =
            model.StoreText(model.index(last, YarnBankModel::NotesColumn), "later");
        ASSERT_TRUE(later) << later.message.toStdString();
        // Reading again makes the two checks below see what the file has, not the cells as edited.
        // The later pages are then fetched again before the last row is looked at.
        ASSERT_TRUE(model.Reread());
        EXPECT_EQ(model.index(0, YarnBankModel::NotesColumn).data().toString(), "first");
        while (model.canFetchMore({}))
            model.fetchMore({});
        EXPECT_EQ(model.index(last, YarnBankModel::NotesColumn).data().toString(), "later");
    }
    // Both models are gone by now, each having ended with its block, and the folder is removed
    // only after this.
    CloseYarnDatabase(path);
}

} // namespace
