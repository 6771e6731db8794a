// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnDatabase.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Three yarns and three suppliers on file, a navigator on the yarns.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a directory
        // that was not made.
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("myyarn.db");
        // The order matters to the tests: rows count from 0 and yarn numbers from 1, so 8/2 is row
        // 0 with YARNID 1, and 5/2 is row 2 with YARNID 3.
        MakeYarnDatabase(
            m_path,
            {TestYarn("8/2", 3360, "18.5").Fiber("Cotton").Supplier("Riverbend").Color("Natural"),
             TestYarn("10/2", 4200, "24").Fiber("Cotton").Supplier("Riverbend").Color("White"),
             TestYarn("5/2", 2100, "22.5").Fiber("Cotton").Supplier("Riverbend").Color("Navy")},
            {"Riverbend", "Old Mill", "Prairie Loom"});
        Open(m_nav, "Yarns");
    }
    // Runs before the members are destroyed, so the connection is closed by the time QTemporaryDir
    // removes the file; some platforms refuse to delete a file that is still open.
    void TearDown() override { CloseYarnDatabase(m_path); }

    // Points a navigator at the test file, picks the source, then reads it; Refresh comes last
    // because it needs both. A failed ASSERT returns only from this helper, and the calling test
    // goes on with its failure recorded.
    void Open(RecordNavigator& nav, const QString& source)
    {
        nav.SetDatabase(m_path);
        ASSERT_TRUE(nav.SetRecordSource(source));
        const TableReadResult r = nav.Refresh();
        ASSERT_TRUE(r) << r.message.toStdString();
    }

    // The rows as they are in the file: one text per row of the named column.
    QStringList Stored(const QString& column, const QString& table = "Yarns")
    {
        // Reads with its own SQL and not through a navigator, so what is typed but not yet saved
        // does not show up here.
        QSqlQuery q(YarnDatabaseConnection(m_path));
        // The column is quoted because names such as "Yarn Description" hold blanks. Ordering by
        // rowid puts a newly added row at the end, which the tests count on when they look at
        // last().
        EXPECT_TRUE(q.exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(QuoteIdentifier(column), table)));
        QStringList texts;
        // A missing value becomes the text "<null>", so a test can tell it from an empty text.
        while (q.next())
            texts << (q.value(0).isNull() ? QString("<null>") : q.value(0).toString());
        return texts;
    }

    // Declared before the navigator and so destroyed after it: the directory is still there while
    // m_nav goes away.
    QTemporaryDir m_dir;
    QString m_path;
    RecordNavigator m_nav;
};

TEST_F(NavigatorTest, MovesThroughTheRowsInTableOrderAndStopsAtTheEnds)
{
    EXPECT_EQ(m_nav.RecordCount(), 3);
    EXPECT_EQ(m_nav.CurrentRow(), 0);
    EXPECT_EQ(m_nav.Field(1).toString(), "8/2");
    m_nav.MoveNext();
    EXPECT_EQ(m_nav.Field(1).toString(), "10/2");
    m_nav.MoveLast();
    EXPECT_EQ(m_nav.CurrentRow(), 2);
    EXPECT_EQ(m_nav.Field(1).toString(), "5/2");
    // Already on the last row, so the move leaves row 2 current; there is no position past the end
    // and no wrapping to the first row.
    m_nav.MoveNext();
    EXPECT_EQ(m_nav.CurrentRow(), 2);
    m_nav.MovePrevious();
    EXPECT_EQ(m_nav.Field(1).toString(), "10/2");
    m_nav.MoveFirst();
    m_nav.MovePrevious();
    EXPECT_EQ(m_nav.CurrentRow(), 0);
}

TEST_F(NavigatorTest, ReadsFieldsByPositionAndByNameWithoutRegardToCase)
{
    m_nav.MoveNext();
    EXPECT_EQ(m_nav.FieldNames(), YarnColumns());
    EXPECT_EQ(m_nav.Field(0).toInt(), 2);
    EXPECT_EQ(m_nav.Field(2).toDouble(), 4200.0);
    // Field gives the cost as it is stored, with four decimals, while FieldText below gives the
    // text for a box, without the trailing zeros: "24.0000" against "24".
    EXPECT_EQ(m_nav.Field(3).toString(), "24.0000");
    EXPECT_EQ(m_nav.Field(7).toString(), "White");
    EXPECT_EQ(m_nav.Field("color").toString(), "White");
    EXPECT_EQ(m_nav.Field("SUPPLIER"), m_nav.Field("Supplier"));
    EXPECT_EQ(m_nav.FieldIndex("fiber contents"), 4);
    // The yarn columns are numbered 0 to 7, so 8 is the first position past them. Like an unknown
    // name, it gives an invalid QVariant and no error.
    EXPECT_FALSE(m_nav.Field(8).isValid());
    EXPECT_FALSE(m_nav.Field("Shafts").isValid());
    // what a bound field shows
    EXPECT_EQ(m_nav.FieldText("Yield"), "4200");
    EXPECT_EQ(m_nav.FieldText("Cost"), "24");
    EXPECT_EQ(m_nav.FieldText("YARNID"), "2");
}

TEST_F(NavigatorTest, TakesOnlyItsFixedSources)
{
    RecordNavigator nav;
    // Outer blanks and case are forgiven, but the rest of the text has to match a known source as
    // a whole: a second statement or a where clause after a valid beginning is refused.
    EXPECT_TRUE(nav.SetRecordSource("  select * from YARNS "));
    EXPECT_TRUE(nav.SetRecordSource("suppliers"));
    EXPECT_FALSE(nav.SetRecordSource("Yarns; DROP TABLE Yarns"));
    EXPECT_FALSE(nav.SetRecordSource("select * from suppliers where 1=1"));
    // The two refused texts left the last accepted source in place, and it reads back as
    // "Suppliers" although it was given in lower case.
    EXPECT_EQ(nav.RecordSource(), "Suppliers");

    Open(nav, "select * from yarns");
    EXPECT_EQ(nav.RecordCount(), 3);
    EXPECT_EQ(nav.FieldNames(), YarnColumns());
    Open(nav, "Suppliers");
    EXPECT_EQ(nav.Field(1).toString(), "Riverbend");
    EXPECT_EQ(nav.FieldIndex("web url  www"), SupplierColumns().indexOf("Web URL  www"));
}

TEST_F(NavigatorTest, AddNewStoresTheRowAtTheEndAndGoesBackToTheRowBefore)
{
    // Starts from row 1, so that coming back to the row before cannot be mistaken for a jump to
    // the first or the last row.
    m_nav.MoveNext();
    ASSERT_TRUE(m_nav.AddNew());
    EXPECT_EQ(m_nav.Mode(), RecordNavigator::EditMode::Adding);
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "");
    EXPECT_EQ(Stored("Yarn Description").size(), 3); // nothing stored yet
    m_nav.SetFieldText("Yarn Description", "20/2");
    m_nav.SetFieldText("fiber contents", "Linen");
    // The blanks around the figure are dropped when the row is stored: the file gets "3000".
    m_nav.SetFieldText("Yield", " 3000 ");
    m_nav.SetFieldText("Cost", "42.25");
    m_nav.SetFieldText("Color", "Natural Gray");
    const RecordChangeResult r = m_nav.Update();
    ASSERT_TRUE(r) << r.message.toStdString();

    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "5/2", "20/2"}));
    EXPECT_EQ(Stored("Fiber Contents").last(), "Linen");
    EXPECT_EQ(Stored("Yield").last(), "3000");
    EXPECT_EQ(Stored("Cost").last(), "42.2500");
    EXPECT_EQ(Stored("Supplier").last(), ""); // untouched: empty, never missing
    EXPECT_EQ(m_nav.RecordCount(), 4);
    // The new row is at position 3, yet Update goes back to row 1, where AddNew was called.
    EXPECT_EQ(m_nav.CurrentRow(), 1);
    EXPECT_EQ(m_nav.Mode(), RecordNavigator::EditMode::None);
    m_nav.MoveLast();
    EXPECT_EQ(m_nav.Field(0).toInt(), 4); // the identifier comes from the database
    EXPECT_EQ(m_nav.FieldText("Cost"), "42.25");
}

TEST_F(NavigatorTest, AddingToAnEmptyTableLeavesTheNewRowCurrent)
{
    RecordNavigator suppliers;
    Open(suppliers, "Suppliers");
    // Each Delete makes another row current until none is left, so the loop needs no moves. The
    // ASSERT ends the test if a delete fails; otherwise the count would stay up and the loop would
    // not end.
    while (suppliers.RecordCount() > 0)
        ASSERT_TRUE(suppliers.Delete());
    EXPECT_EQ(suppliers.CurrentRow(), -1);
    EXPECT_TRUE(Stored("SupplierName", "Suppliers").isEmpty());
    ASSERT_TRUE(suppliers.AddNew());
    suppliers.SetFieldText("SupplierName", "Harbor Loom Works");
    suppliers.SetFieldText("Web URL  www", "harborloom.example");
    ASSERT_TRUE(suppliers.Update());
    // With no row to go back to, the position was -1 before AddNew, and Update settles on the row
    // just stored.
    EXPECT_EQ(suppliers.CurrentRow(), 0);
    EXPECT_EQ(suppliers.FieldText("suppliername"), "Harbor Loom Works");
    EXPECT_EQ(Stored("Web URL  www", "Suppliers"), QStringList{"harborloom.example"});
}

TEST_F(NavigatorTest, CancelDropsTheNewOrEditedRow)
{
    m_nav.MoveLast();
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "16/2");
    m_nav.CancelUpdate();
    EXPECT_EQ(m_nav.CurrentRow(), 2);
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "5/2");

    // While an edit is under way FieldText answers with the typed text, so "Red" shows before it
    // is saved; cancelling brings back the "Navy" that was read from the file.
    ASSERT_TRUE(m_nav.Edit());
    m_nav.SetFieldText("Color", "Red");
    EXPECT_EQ(m_nav.FieldText("Color"), "Red");
    m_nav.CancelUpdate();
    EXPECT_EQ(m_nav.FieldText("Color"), "Navy");
    EXPECT_FALSE(m_nav.HasPendingChanges());
    // A move stores pending changes first, so a cancelled text that was still held would reach the
    // file here and the checks below would see it.
    m_nav.MoveFirst(); // nothing left to store
    EXPECT_EQ(Stored("Yarn Description").size(), 3);
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "White", "Navy"}));
}

TEST_F(NavigatorTest, EditStoresOnlyTheChangedFields)
{
    m_nav.MoveNext();
    ASSERT_TRUE(m_nav.Edit());
    m_nav.SetFieldText("Color", "Ecru");
    ASSERT_TRUE(m_nav.Update());
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "Ecru", "Navy"}));
    EXPECT_EQ(Stored("Cost"), (QStringList{"18.5000", "24.0000", "22.5000"}));
    EXPECT_EQ(m_nav.CurrentRow(), 1);
    EXPECT_EQ(m_nav.FieldText("Color"), "Ecru");
    // saving with nothing under way does nothing and says nothing
    const RecordChangeResult again = m_nav.Update();
    EXPECT_FALSE(again);
    EXPECT_TRUE(again.message.isEmpty());
}

TEST_F(NavigatorTest, DeleteRemovesTheRowAtOnceAndTheNextBecomesCurrent)
{
    // Deletes the middle row first: 5/2 moves up to position 1 and becomes current. The second
    // delete takes that last row, and with no next row the one before it, 8/2, becomes current.
    m_nav.MoveNext();
    ASSERT_TRUE(m_nav.Delete());
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "5/2"}));
    EXPECT_EQ(m_nav.RecordCount(), 2);
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "5/2");
    ASSERT_TRUE(m_nav.Delete());
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "8/2");
    ASSERT_TRUE(m_nav.Delete());
    EXPECT_EQ(m_nav.CurrentRow(), -1);
    // nothing to act on: no failure message, nothing changes
    for (const RecordChangeResult& r : {m_nav.Delete(), m_nav.Edit()}) {
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message.isEmpty());
    }
    // With no current row there is nothing to start an edit on, so the text is turned down and not
    // held for later.
    EXPECT_FALSE(m_nav.SetFieldText("Color", "Red"));
    EXPECT_TRUE(Stored("Yarn Description").isEmpty());
}

TEST_F(NavigatorTest, DeleteWhileAddingDropsOnlyTheNewRow)
{
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "16/2");
    // While a row is being added, Delete acts on the unsaved row only. 8/2, current when AddNew
    // was called, has to stay in the file and become current again.
    ASSERT_TRUE(m_nav.Delete());
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "5/2"}));
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "8/2");
}

TEST_F(NavigatorTest, MovingAwayStoresTypedChangesFirst)
{
    // typed into the bound fields of a stored row, without "edit"
    m_nav.SetFieldText("Color", "Bleached");
    EXPECT_EQ(m_nav.Mode(), RecordNavigator::EditMode::Editing);
    // The move saves first and changes the position only when that worked, so its result also
    // reports the save.
    ASSERT_TRUE(m_nav.MoveNext());
    EXPECT_EQ(Stored("Color"), (QStringList{"Bleached", "White", "Navy"}));
    EXPECT_EQ(m_nav.CurrentRow(), 1);

    // a new row with typed text is stored by the move too
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "3/2");
    m_nav.SetFieldText("Yield", "1260");
    // The last row is found after the save, so the move lands on the 3/2 it has just stored.
    // Update on its own would have gone back to the row before.
    ASSERT_TRUE(m_nav.MoveLast());
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "5/2", "3/2"}));
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "3/2");

    // a new row nobody typed into is let go
    ASSERT_TRUE(m_nav.AddNew());
    // An untouched new row is dropped, not saved: a save would ask for its yield and hold the
    // weaver on a row nobody wanted.
    ASSERT_TRUE(m_nav.MoveFirst());
    EXPECT_EQ(Stored("Yarn Description").size(), 4);

    // typing the stored text back is no change at all
    m_nav.SetFieldText("Color", "Red");
    // A change counts as pending only while it differs from the stored text. "Red" makes one and
    // "Bleached" takes it away again, so a later move has nothing to write.
    m_nav.SetFieldText("Color", "Bleached");
    EXPECT_FALSE(m_nav.HasPendingChanges());
}

TEST_F(NavigatorTest, AMoveThatCannotStoreStaysWithWhatWasTyped)
{
    m_nav.MoveNext();
    m_nav.SetFieldText("Color", "Teal");
    // One good change and one bad one in the same row: the good color must not reach the file
    // while the cost is refused.
    m_nav.SetFieldText("Cost", "abc");
    const RecordChangeResult r = m_nav.MoveNext();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.contains("cost per pound")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("abc"));
    EXPECT_EQ(m_nav.CurrentRow(), 1);
    EXPECT_EQ(m_nav.FieldText("Cost"), "abc");
    EXPECT_EQ(m_nav.FieldText("Color"), "Teal");
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "White", "Navy"})); // nothing half stored
    // Only the cost is typed again. The color was kept from the refused try, so the next move
    // stores both.
    m_nav.SetFieldText("Cost", "26.40");
    ASSERT_TRUE(m_nav.MoveNext());
    EXPECT_EQ(Stored("Color"), (QStringList{"Natural", "Teal", "Navy"}));
    EXPECT_EQ(Stored("Cost")[1], "26.4000");
}

// One text that Update has to refuse. The name becomes part of the test's name, and said is looked
// for inside the message, so the rest of the wording may change.
struct BadValue {
    const char* name;
    const char* column;
    QString text;
    const char* said; // part of the message
};

// NavigatorTest is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class BadValueTest : public NavigatorTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadValueTest, IsRefusedWithAMessageNamingTheFieldAndNothingStored)
{
    const BadValue& c = GetParam();
    // The whole file is compared at the end, which also catches a write that the look at the
    // descriptions would miss.
    const QByteArray before = ReadBytes(m_path);
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "adding" : "editing");
        ASSERT_TRUE(adding ? m_nav.AddNew() : m_nav.Edit());
        // A valid change beside the bad one, so a row stored in part would show up as "Kept back".
        // In the DescriptionTooLong case the next line types over it.
        m_nav.SetFieldText("Yarn Description", "Kept back");
        // Typing takes the bad text without complaint; the check comes in Update, so a weaver can
        // pass through unfinished texts on the way to a good one.
        ASSERT_TRUE(m_nav.SetFieldText(c.column, c.text));
        const RecordChangeResult r = m_nav.Update();
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message.contains(c.said)) << r.message.toStdString();
        // After the refusal the text and the mode are still there to be corrected. CancelUpdate
        // then clears them, so the second round starts with nothing pending.
        EXPECT_EQ(m_nav.FieldText(c.column), c.text);
        EXPECT_NE(m_nav.Mode(), RecordNavigator::EditMode::None);
        m_nav.CancelUpdate();
    }
    EXPECT_EQ(Stored("Yarn Description"), (QStringList{"8/2", "10/2", "5/2"}));
    EXPECT_EQ(ReadBytes(m_path), before);
}

// The "too big" texts are well-formed numbers, so they need another message than "abc":
// 3000000000, for one, is past the 2,147,483,647 of a signed 32-bit integer. A yield of blanks is
// treated like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    ::testing::Values(BadValue{"CostNotANumber", "Cost", "abc", "cost per pound"},
                      BadValue{"CostWithASign", "Cost", "$18.50", "cost per pound"},
                      BadValue{"CostTooBig", "Cost", "1e300", "too big"},
                      BadValue{"YieldNotANumber", "Yield", "3360 yds", "yield"},
                      BadValue{"YieldTooBig", "Yield", "3000000000", "too big"},
                      BadValue{"YieldEmpty", "Yield", "", "Yield - Yards/Pound Box Is Empty"},
                      BadValue{"YieldBlanks", "Yield", "  ", "Yield - Yards/Pound Box Is Empty"},
                      BadValue{"DescriptionTooLong", "Yarn Description", QString(256, 'x'),
                               "Yarn Description"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigatorTest, KeepsAnExactCostAndStoresNoMissingValues)
{
    // only a description and a yield typed: every other field untouched
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "Mystery cone");
    m_nav.SetFieldText("Yield", "1800");
    ASSERT_TRUE(m_nav.Update());
    for (const char* column : {"Color", "Fiber Contents", "Supplier", "Notes"})
        EXPECT_EQ(Stored(column).last(), "") << column;
    // A cost nobody typed is stored as 0, unlike a yield, which has to be typed before the row can
    // be saved.
    EXPECT_EQ(Stored("Cost").last(), "0.0000");

    // an exact cost is kept exactly; a cost emptied on an edit is 0
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "Mystery cone 2");
    m_nav.SetFieldText("Yield", "900");
    m_nav.SetFieldText("Cost", "12.3456");
    m_nav.SetFieldText("Color", "");
    ASSERT_TRUE(m_nav.Update());
    EXPECT_EQ(Stored("Cost").last(), "12.3456");
    EXPECT_EQ(Stored("Color").last(), "");
    m_nav.MoveFirst();
    // Blanks count as an emptied cost and are stored as "0.0000", where "abc" would be refused.
    m_nav.SetFieldText("Cost", " ");
    ASSERT_TRUE(m_nav.Update());
    EXPECT_EQ(Stored("Cost").first(), "0.0000");

    // A second navigator has to read the row from the file, so the exact cost cannot come from
    // what m_nav still holds.
    RecordNavigator again;
    Open(again, "select * from yarns");
    again.MoveLast();
    EXPECT_EQ(again.Field(3).toString(), "12.3456");
    EXPECT_EQ(again.FieldText("Cost"), "12.3456");
    // Compared as a whole count of ten-thousandths, 12.3456 x 10,000 = 123456, so no rounding of a
    // double can hide a lost digit.
    EXPECT_EQ(Currency::FromText(again.Field(3).toString())->TenThousandths(), 123456);
}

// Rows another program left with missing values: saving an edit fills the
// texts and the cost, and a missing yield has to be typed first.
TEST_F(NavigatorTest, EditingARowWithMissingValuesStoresThemWhole)
{
    QSqlQuery q(YarnDatabaseConnection(m_path));
    // Only the description is given, so the yield, the cost and the other texts are null in the
    // file.
    ASSERT_TRUE(q.exec("INSERT INTO Yarns (\"Yarn Description\") VALUES ('Left by another program')"));
    Open(m_nav, "Yarns");
    m_nav.MoveLast();
    m_nav.SetFieldText("Color", "Rust");
    const RecordChangeResult refused = m_nav.Update();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message.contains("Yield - Yards/Pound")) << refused.message.toStdString();
    EXPECT_EQ(Stored("Color").last(), "<null>");
    // "Rust" is still pending from the refused save; typing the yield is enough for both to be
    // stored, with the missing texts and cost filled in.
    m_nav.SetFieldText("Yield", "2400");
    ASSERT_TRUE(m_nav.Update());
    EXPECT_EQ(Stored("Color").last(), "Rust");
    EXPECT_EQ(Stored("Fiber Contents").last(), "");
    EXPECT_EQ(Stored("Cost").last(), "0.0000");
    EXPECT_EQ(Stored("Yield").last(), "2400");
}

TEST_F(NavigatorTest, TheIdentifierIsNeverTyped)
{
    // The identifier is turned down like a column that does not exist, and neither try starts an
    // edit that a later move would save.
    EXPECT_FALSE(m_nav.SetFieldText("YARNID", "99"));
    EXPECT_FALSE(m_nav.SetFieldText("Shafts", "8"));
    EXPECT_FALSE(m_nav.HasPendingChanges());
}

TEST_F(NavigatorTest, TwoNavigatorsSeeEachOthersSavedRowsAfterARefresh)
{
    RecordNavigator other;
    Open(other, "select * from yarns");
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "2/8 Worsted");
    m_nav.SetFieldText("Yield", "2240");
    ASSERT_TRUE(m_nav.Update());
    // A navigator's count comes from its own last Refresh, so the row saved through m_nav is not
    // counted here yet.
    EXPECT_EQ(other.RecordCount(), 3);
    ASSERT_TRUE(other.Refresh());
    ASSERT_EQ(other.RecordCount(), 4);
    other.MoveLast();
    EXPECT_EQ(other.Field(1).toString(), "2/8 Worsted");

    ASSERT_TRUE(other.Edit());
    other.SetFieldText("Color", "Heather");
    ASSERT_TRUE(other.Update());
    ASSERT_TRUE(m_nav.Refresh());
    m_nav.MoveLast();
    EXPECT_EQ(m_nav.FieldText("Color"), "Heather");

    // a row deleted through one cannot be saved through the other
    ASSERT_TRUE(other.Delete());
    // m_nav still has the deleted row as its current one, so typing works. The save must fail with
    // a message, and must not put the row back: 4 rows less the deleted one leave 3.
    m_nav.SetFieldText("Color", "Moss");
    const RecordChangeResult r = m_nav.Update();
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(Stored("Yarn Description").size(), 3);
}

TEST_F(NavigatorTest, RefusesAYarnNumberPastWhatThePickListsRead)
{
    QSqlQuery q(YarnDatabaseConnection(m_path));
    // Takes the highest number allowed, the largest a signed 16-bit integer holds; the next row
    // would get 32768.
    ASSERT_TRUE(q.exec("INSERT INTO Yarns (YARNID, \"Yarn Description\") VALUES (32767, 'Last one')"));
    // Brings the inserted row into the record set, so the count of 4 below means that the refused
    // row was not added.
    ASSERT_TRUE(m_nav.Refresh());
    ASSERT_TRUE(m_nav.AddNew());
    m_nav.SetFieldText("Yarn Description", "One too many");
    m_nav.SetFieldText("Yield", "1000");
    const RecordChangeResult r = m_nav.Update();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.contains("32767")) << r.message.toStdString();
    EXPECT_EQ(Stored("Yarn Description").size(), 4);
    EXPECT_EQ(m_nav.RecordCount(), 4);
}

TEST_F(NavigatorTest, AMissingFileIsNotMadeByOpeningIt)
{
    RecordNavigator nav;
    // SQLite normally creates a missing file when it opens one, so Refresh has to report the
    // missing file and leave nothing behind at that path.
    nav.SetDatabase(m_dir.filePath("gone.db"));
    nav.SetRecordSource("Yarns");
    const TableReadResult r = nav.Refresh();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.contains("gone.db"));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("gone.db")));
}

} // namespace

namespace {

// The record set holds the rows' keys; a row's values are read from the
// file when it becomes current, so a row changed or removed by another
// program since the set was opened shows what the file holds now.
TEST_F(NavigatorTest, ARowIsReadFromTheFileWhenItBecomesCurrent)
{
    QSqlQuery q(YarnDatabaseConnection(m_path));
    // Both changes go around m_nav, which still holds the three keys from its last Refresh and the
    // values of row 0.
    ASSERT_TRUE(q.exec("UPDATE Yarns SET Color = 'Indigo' WHERE \"Yarn Description\" = '5/2'"));
    ASSERT_TRUE(q.exec("DELETE FROM Yarns WHERE \"Yarn Description\" = '10/2'"));
    EXPECT_EQ(m_nav.FieldText("Color"), "Natural") << "the current row as it was read";

    m_nav.MoveLast();
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "5/2");
    EXPECT_EQ(m_nav.FieldText("Color"), "Indigo");
    m_nav.MovePrevious();
    // The deleted row keeps its place in the set: position 1 reads as empty with a null
    // identifier, and the rows after it do not move up until a Refresh.
    EXPECT_EQ(m_nav.CurrentRow(), 1);
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "") << "gone from the file";
    EXPECT_TRUE(m_nav.Field(0).isNull());
    m_nav.MoveFirst();
    EXPECT_EQ(m_nav.FieldText("Yarn Description"), "8/2");
    EXPECT_EQ(m_nav.FieldText("Yield"), "3360");
}

} // namespace
