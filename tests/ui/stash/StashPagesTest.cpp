// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"

#include "common/NumberText.h"
#include "materials/MaterialBill.h"
#include "materials/MaterialBillPage.h"
#include "shell/StashActions.h"
#include "stash/StashWindow.h"
#include "units/Money.h"
#include "yarndb/PutUpStore.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnBankTableWindow.h"
#include "yarndb/YarnDatabase.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A cloth of two yarns of the frame's own yarn bank: the cotton in the weft
// (0.125 lb a yard) and the warp (0.100), the linen in the warp (0.050).
class StashPagesTest : public FrameFixture {
protected:
    // The yarns must be stored before the design is filled, because its entries carry the ids that
    // the insert hands back. The fatal asserts work here since SetUp returns nothing, and a
    // failure in them keeps the test body from running.
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The yarn bank is opened before the first call of Db(), which connects by the database
        // path held in the state.
        m_frame->OpenYarnBank();
        QSqlDatabase db = Db();
        // Stores one yarn and returns its id. A lambda that returns a value cannot use a fatal
        // assert, so a failed insert is recorded with EXPECT and gives id 0. The id is narrowed to
        // 16 bits because the design's entries keep it in that width.
        auto add = [&](const char* description, const char* cost, const char* supplier) {
            YarnRecord r;
            r.description = QString::fromUtf8(description);
            // With 1000 yards to the pound, a length in the lists reads as a thousand times the
            // weight: 1.300 lb shows as 1300.
            r.yield = 1000;
            r.cost = *Currency::FromText(QString::fromUtf8(cost));
            r.supplier = QString::fromUtf8(supplier);
            r.color = "Natural";
            QString error;
            const std::optional<qint64> id = InsertYarn(db, r, &error);
            EXPECT_TRUE(id) << error.toStdString();
            return static_cast<int16_t>(id.value_or(0));
        };
        // The cotton names a supplier and the linen does not, so the shopping list has to group
        // one under its supplier and the other under "No Supplier Recorded".
        m_cotton = add("Stash Cotton", "10", "Zephyr Yarns");
        m_linen = add("Stash Linen", "30", "");
        FabricDesign& d = m_state->Design;
        d.WeftYarnCount = 1;
        // Weft and warp entries are counted from 1. Over 8 yards this weft takes 0.125 x 8 = 1.000
        // lb of cotton and the warp another 0.800, which the list of what to buy joins in one line
        // of 1.800.
        d.Weft(1) = Entry<WeftYarnEntry>(m_cotton, "Stash Cotton", "10", 0.125f);
        d.WarpYarnCount = 2;
        d.Warp(1) = Entry<WarpYarnEntry>(m_cotton, "Stash Cotton", "10", 0.1f);
        d.Warp(2) = Entry<WarpYarnEntry>(m_linen, "Stash Linen", "30", 0.05f);
        // Each entry names the yarn, the count that was there before (none yet) and the new count.
        // The 2.500 lb of cotton cover the 1.800 needed, while the 0.100 lb of linen fall 0.300
        // short of the 0.400 needed, so the tests start with one yarn of each sort.
        ASSERT_TRUE(WriteStash(db, {{m_cotton, std::nullopt, OnHand{2.5, QDate(2026, 12, 1)}},
                                    {m_linen, std::nullopt, OnHand{0.1, QDate(2026, 12, 1)}}}));
        m_bill = m_frame->MaterialBill();
        m_frame->ShowPage(m_bill);
        // the bill as it stands for 8 yards (a calculation would work the
        // warp's weights out again from a construction this cloth has not got)
        d.WarpLength = 8;
        // Lays the bill's grid out, fills it for 8 yards and then draws the strip. A test that
        // adds yarns to the design by hand has to go through these calls again, as nothing tells
        // the page of such a change.
        SetUpMaterialGrid(*m_state);
        FillMaterialGrid(*m_state, 8);
        m_bill->ShowStashNeeds();
    }

    // Serves weft and warp entries alike, since both have the fields set here. An id of 0 makes a
    // yarn that stands in the design but has no number in the yarn bank.
    template <typename E> static E Entry(int16_t id, const char* description, const char* cost, float weight)
    {
        E e;
        e.YarnId = id;
        e.Description = QString::fromUtf8(description);
        e.Color = QStringLiteral("Natural");
        e.Yield = 1000;
        // The text must be an amount that Currency can read, because the result is used without a
        // check.
        e.CostPerPound = *Currency::FromText(QString::fromUtf8(cost));
        e.Weight = weight;
        // the cost a yard the pages work from the price and the weight
        e.Cost = Single(e.CostPerPound.ToDouble() * weight + 0.0005);
        return e;
    }

    // Tests write through this connection behind the frame's back to stand for a count made
    // elsewhere, and read through it to see what was really stored rather than what a page shows.
    QSqlDatabase Db() { return YarnDatabaseConnection(m_state->DatabasePath); }
    double Pounds(int16_t id)
    {
        QSqlDatabase db = Db();
        // A yarn with no count at all gives -1, so that a count which has gone down to 0 can be
        // told from one that is missing.
        return ReadOnHand(db, id).value_or(OnHand{-1, {}}).pounds;
    }

    QStringList Row(QTableWidget* table, int row)
    {
        // A cell without an item is read as an empty text, so the result has one entry for each
        // column and the tests can index it by column, even on heading rows.
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return cells;
    }

    // Looks the action up by its object name and gives null when there is none, so a misspelt name
    // shows up at the caller.
    QAction* MenuAction(const QString& name) { return m_frame->menuBar()->findChild<QAction*>(name); }

    // Saves a picture of the widget when CARVOLIN_SHOTS names a folder (the walk under xvfb).
    static void Shot(QWidget* w, const char* name)
    {
        const QString folder = qEnvironmentVariable("CARVOLIN_SHOTS");
        if (!folder.isEmpty())
            w->grab().save(folder + u'/' + QString::fromUtf8(name));
    }

    // Both ids are 0 until SetUp has stored the yarns, the same value that marks a yarn without a
    // number.
    int16_t m_cotton = 0;
    int16_t m_linen = 0;
    // The page is got from the frame and is not deleted by the tests.
    MaterialBillPage* m_bill = nullptr;
};

// With more yarns than the strip holds, the rows scroll under a total that
// stays at the list's foot, and every column stays in view.
TEST_F(StashPagesTest, AListLongerThanItsStripKeepsItsTotalAndEveryColumnInView)
{
    QTableWidget* grid = m_bill->StashGrid();
    EXPECT_FALSE(m_bill->StashTotal()->isVisible()) << "three rows fit the strip";
    m_frame->show();
    FabricDesign& d = m_state->Design;
    // Weft and warp cotton share one line, so five warp yarns give five lines and the total:
    // cotton, linen and the three yarns added here. Those three all have id 0 and are told apart
    // by their descriptions.
    d.WarpYarnCount = 5;
    d.Warp(3) = Entry<WarpYarnEntry>(0, "Jumperweight Shetland Heather Mix", "12", 0.02f);
    d.Warp(4) = Entry<WarpYarnEntry>(0, "Second Yarn Of No Number", "14", 0.02f);
    d.Warp(5) = Entry<WarpYarnEntry>(0, "Third Yarn Of No Number", "16", 0.02f);
    SetUpMaterialGrid(*m_state);
    FillMaterialGrid(*m_state, 8);
    m_bill->ShowStashNeeds();
    // Pending layout and scroll events have to run first, or the sizes and the scroll range read
    // below would be those from before the rows were added.
    QCoreApplication::processEvents();
    const int last = grid->rowCount() - 1;
    ASSERT_EQ(Row(grid, last).first(), "Total To Buy:");
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0) << "the rows overflow the strip";
    // With the list at its top and more rows than fit, the total's own row at the end is out of
    // view, which is when the separate total has to stand in for it.
    grid->scrollToTop();
    QCoreApplication::processEvents();
    QTableView* total = m_bill->StashTotal();
    ASSERT_TRUE(total->isVisible());
    // Reads whichever row lies at the top edge of the total's view, so the check is on what the
    // weaver sees there and not on a row number.
    EXPECT_EQ(total->model()->index(total->rowAt(0), 0).data().toString(), "Total To Buy:");
    // Both rectangles are in the coordinates of their parents, so they can be compared as long as
    // the total is a child of the grid, as the viewport is.
    const QRect view = grid->viewport()->geometry();
    EXPECT_EQ(total->geometry().bottom(), view.bottom());
    EXPECT_GE(total->geometry().top(), view.top());
    int widths = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        widths += grid->columnWidth(c);
    EXPECT_LE(widths, grid->viewport()->width()) << "every column in view, Cost To Buy too";
    // Row 2 is the first yarn added above, after the lines of the cotton and the linen.
    ASSERT_TRUE(grid->item(2, 0)->text().startsWith("Jumperweight Shetland"));
    EXPECT_EQ(grid->item(2, 0)->toolTip(), grid->item(2, 0)->text()) << "a cut name shows whole in its tip";
}

// At the frame's opening size the strip shows every column whole, with no
// scroll bar across it, and at least two yarns with the total below them,
// in either units, with the widest headings (a margin) and cells (put-ups);
// the buttons and the margin that came with it sit wholly on the page,
// clear of every other control.
struct StripCase {
    // Becomes part of the test's name and of the picture's file name, so it is kept to plain
    // letters.
    const char* name;
    UnitSystem units;
    // The percentage added to the weight needed before the count on hand is taken off: at 10 the
    // linen's 0.400 lb become 0.440, and 0.340 are to buy.
    int margin;
    // When set, the test gives the cotton and the linen a put-up, which adds a column with the
    // count of cones or skeins to buy.
    bool putUps;
};

// In every language the program speaks.
class StashStripFitTest : public StashPagesTest,
                          public ::testing::WithParamInterface<std::tuple<StripCase, std::string>> {
protected:
    // The language is set in the constructor because googletest runs that before SetUp, so it is
    // already in place when the frame is made ready.
    StashStripFitTest() { m_language = QString::fromStdString(std::get<1>(GetParam())); }
};

// The geometry is checked in each language, while words such as the total's label are compared
// with fixed texts in English alone, since other languages may put them differently.
TEST_P(StashStripFitTest, EveryColumnAndTwoYarnsWithTheTotalShowAtTheOpeningSize)
{
    const StripCase& c = std::get<0>(GetParam());
    const bool english = m_language == u"en";
    FabricDesign& d = m_state->Design;
    // Gives four lines, cotton, linen and two yarns of no number, with the total in row 4.
    d.WarpYarnCount = 4;
    d.Warp(3) = Entry<WarpYarnEntry>(0, "Jumperweight Shetland Heather Mix", "12", 0.02f);
    d.Warp(4) = Entry<WarpYarnEntry>(0, "Second Yarn Of No Number", "14", 0.02f);
    if (c.putUps) {
        // With 0.200 lb of cotton left, 1.600 lb are to buy, which takes three cones of 250 g
        // (0.551 lb each). With the margin of 10 it is 1.980 - 0.200 = 1.780 lb and so four cones.
        QSqlDatabase db = Db();
        QString error;
        ASSERT_TRUE(WritePutUp(db, m_cotton, PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams}, &error))
            << error.toStdString();
        ASSERT_TRUE(WritePutUp(db, m_linen, PutUp{PutUpKind::Skein, 1, PutUpUnit::Pounds}, &error))
            << error.toStdString();
        // more than the 0.100 lb of linen on hand: a count of put-ups to buy
        ASSERT_TRUE(
            WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{0.2, QDate(2026, 12, 1)}}}));
    }
    // The units go first because the bill's headings and weights are written in the units in force
    // when the grid is filled.
    m_frame->SetUnits(c.units);
    SetUpMaterialGrid(*m_state);
    FillMaterialGrid(*m_state, 8);
    // A spin box given the value it already has sends no signal, so the list cannot count on this
    // line to be drawn again; ShowStashNeeds below does that for a margin of 0 as well.
    Find<QSpinBox>(m_bill, "SafetyMargin")->setValue(c.margin);
    m_frame->show();
    // A widget counts as visible once its window is shown, and its size settles with the window's,
    // so positions and visibility are not read before this point.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    m_bill->ShowStashNeeds();
    QCoreApplication::processEvents();
    Shot(m_frame.get(),
         (std::string("bill-strip-") + c.name + "-" + std::get<1>(GetParam()) + ".png").c_str());

    QTableWidget* grid = m_bill->StashGrid();
    const int last = grid->rowCount() - 1;
    if (english) {
        ASSERT_EQ(grid->item(last, 0)->text(), "Total To Buy:");
    }
    // The checks below would prove little on a shorter list, so the test stops here if a yarn has
    // gone missing.
    ASSERT_GE(last, 4) << "four yarns to show";
    // Column 5 holds the count of put-ups when some yarn has one; without put-ups the cost stands
    // there. One yarn counted in cones or skeins is enough, and the text is matched from "of" on
    // so that the number of them does not matter.
    if (c.putUps && english) {
        bool counted = false;
        for (int r = 0; r < last; ++r)
            counted = counted || grid->item(r, 5)->text().contains("of 250 g") ||
                      grid->item(r, 5)->text().contains("of 1 lb");
        EXPECT_TRUE(counted) << "a count of put-ups in the list";
    }
    // A column's left edge in the viewport plus its width is its right edge, which must not pass
    // the viewport's. Each column is checked by itself so that a failure names the heading that is
    // cut.
    const int room = grid->viewport()->width();
    for (int col = 0; col < grid->columnCount(); ++col)
        EXPECT_LE(grid->columnViewportPosition(col) + grid->columnWidth(col), room)
            << grid->horizontalHeaderItem(col)->text().toStdString() << " cut";
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    // A scroll bar can be hidden and still have a range to scroll, so the range is checked too.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);

    // the lines wholly in view above the total, wherever the total is shown
    QTableView* total = m_bill->StashTotal();
    const int height = grid->viewport()->height();
    const bool lastInView = grid->rowViewportPosition(last) >= 0 &&
                            grid->rowViewportPosition(last) + grid->rowHeight(last) <= height;
    // The lowest point a yarn line may reach, counted from the top of the viewport. It is the
    // viewport's height, or the top edge of the separate total when that covers the foot of the
    // list; the total's position is in the grid's coordinates, so the viewport's own offset is
    // taken off.
    int foot = height;
    if (total->isVisible()) {
        EXPECT_EQ(total->model()->index(total->rowAt(0), 0).data().toString(), grid->item(last, 0)->text());
        EXPECT_EQ(total->geometry().bottom(), grid->viewport()->geometry().bottom());
        foot = total->geometry().top() - grid->viewport()->geometry().top();
    } else {
        // With no separate total on show, the total's own row has to be wholly in view, or the
        // weaver would see no total at all.
        EXPECT_TRUE(lastInView) << "the total in view";
    }
    // A row cut by the top edge has a negative position and one cut at the foot ends below it;
    // neither is counted.
    int lines = 0;
    for (int r = 0; r < last; ++r)
        if (grid->rowViewportPosition(r) >= 0 && grid->rowViewportPosition(r) + grid->rowHeight(r) <= foot)
            ++lines;
    EXPECT_GE(lines, 2) << "yarn lines wholly in view";

    // the strip and the controls placed with it: on the page and over nothing else
    const QRect page = m_bill->rect();
    for (const char* name :
         {"StashGrid", "CommandShopping", "CommandTake", "SafetyMargin", "SafetyMarginLabel"}) {
        // The search goes through all levels, but geometry() is relative to the parent, so the
        // comparisons hold for controls that lie directly on the page. One moved into a container
        // would need its position mapped first.
        const QWidget* placed = m_bill->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(placed, nullptr) << name;
        EXPECT_TRUE(page.contains(placed->geometry())) << name << " off the page";
        for (const QWidget* other : m_bill->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The control itself would overlap itself, a window has screen coordinates, and a
            // hidden control may share its place with a visible one, so all three are passed over.
            if (other == placed || other->isWindow() || !other->isVisible())
                continue;
            EXPECT_FALSE(placed->geometry().intersects(other->geometry()))
                << name << " over " << other->objectName().toStdString();
        }
    }
}

// The eight cases are each mix of the two units, a margin of 0 or 10, and put-ups or none. Each is
// run in each language, so a new language code is covered without a change here.
INSTANTIATE_TEST_SUITE_P(
    Strip, StashStripFitTest,
    ::testing::Combine(::testing::Values(StripCase{"Imperial", UnitSystem::Imperial, 0, false},
                                         StripCase{"ImperialMargin", UnitSystem::Imperial, 10, false},
                                         StripCase{"ImperialPutUps", UnitSystem::Imperial, 0, true},
                                         StripCase{"ImperialMarginPutUps", UnitSystem::Imperial, 10, true},
                                         StripCase{"Metric", UnitSystem::Metric, 0, false},
                                         StripCase{"MetricMargin", UnitSystem::Metric, 10, false},
                                         StripCase{"MetricPutUps", UnitSystem::Metric, 0, true},
                                         StripCase{"MetricMarginPutUps", UnitSystem::Metric, 10, true}),
                       ::testing::ValuesIn(LanguageCodes())),
    [](const auto& info) {
        // googletest allows letters, digits and underscores in a test's name and wants each name
        // once, so the case and the language are joined by an underscore, as in
        // "ImperialMargin_en".
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

// Checks the figures of the plain case, which the other tests build on: 1.800 lb of cotton needed
// against 2.500 leave nothing to buy, and 0.400 lb of linen against 0.100 leave 0.300 lb, which at
// 30 a pound cost 9.00.
TEST_F(StashPagesTest, TheBillShowsWhatToBuyBelowItsOwnList)
{
    QTableWidget* grid = m_bill->StashGrid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(Row(grid, 0), (QStringList{"Stash Cotton", "Natural", "1.800", "2.500", "0.000", "0.00"}));
    EXPECT_EQ(Row(grid, 1), (QStringList{"Stash Linen", "Natural", "0.400", "0.100", "0.300", "9.00"}));
    EXPECT_EQ(Row(grid, 2).first(), "Total To Buy:");
    EXPECT_EQ(Row(grid, 2).last(), "9.00");
    EXPECT_EQ(m_state->MaterialGrid.TextAt(0, 6), "Total Lbs. ") << "the list keeps its columns";
    m_frame->show();
    QTest::qWait(50);
    Shot(m_frame.get(), "bill-with-stash.png");

    // the sheet gains a page of its own, after the list and the cloth
    const QString pdf = m_dir.filePath("sheet.pdf");
    // The file name is set before the click because the export asks for it and is finished by the
    // time the click returns.
    m_dialogs.SetNextFileName(pdf);
    Click(m_bill, "CommandPdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Messages().join(" | ").toStdString();
    const QByteArray bytes = file.readAll();
    // Counts the page objects in the PDF's own text. The character after "Page" is part of each
    // pattern so that the "/Type /Pages" node, which holds the page tree, is not counted as a
    // page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << "the list, the cloth and what to buy";
    if (const QString folder = qEnvironmentVariable("CARVOLIN_SHOTS"); !folder.isEmpty())
        QFile::copy(pdf, folder + "/bill-sheet.pdf");
}

// Under a decimal comma the strip shows its figures with commas; its words
// stay as they are.
TEST_F(StashPagesTest, UnderADecimalCommaWhatToBuyShowsCommas)
{
    // The locale lasts as long as this object, so it needs a name and has to stay in scope for the
    // whole test. The strip was drawn in SetUp with points and must be drawn again under the new
    // locale.
    const LocaleForTest german("de_DE");
    m_bill->ShowStashNeeds();
    QTableWidget* grid = m_bill->StashGrid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(Row(grid, 0), (QStringList{"Stash Cotton", "Natural", "1,800", "2,500", "0,000", "0,00"}));
    EXPECT_EQ(Row(grid, 2).last(), "9,00");
}

// The columns of what to buy take the room the list has, at the designed
// size and enlarged with the frame, and never less than their texts need.
// The bill and what to buy on one screen, in either units.
class StashInUnitsTest : public StashPagesTest, public ::testing::WithParamInterface<UnitSystem> {
protected:
    // The base class first makes the bill in its starting units, and SetUnits then redraws it with
    // the list of what to buy, so both lists come from a change of units as in real use.
    void SetUp() override
    {
        StashPagesTest::SetUp();
        m_frame->SetUnits(GetParam());
    }

    // What the bill's "Total Cost" cells of a yarn's rows add up to.
    double BillCost(const QString& description) const
    {
        const GridModel& bill = m_state->MaterialGrid;
        double sum = 0;
        // Row 0 holds the headings. The cells are padded with blanks and have to be trimmed before
        // they are compared or read as numbers. A yarn may have several rows, as the cotton has
        // for weft and warp, hence the sum.
        for (int r = 1; r < bill.Rows(); ++r)
            if (bill.TextAt(r, 0).trimmed() == description)
                sum += bill.TextAt(r, 7).trimmed().toDouble();
        return sum;
    }

    // Gives an empty list when the yarn has no line, so a caller that takes a cell from the result
    // relies on the yarn being listed.
    QStringList StashRow(const QString& description)
    {
        QTableWidget* grid = m_bill->StashGrid();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (Row(grid, r).first() == description)
                return Row(grid, r);
        return {};
    }
};

TEST_P(StashInUnitsTest, WhatToBuyCostsWhatTheBillSaysTheYarnCosts)
{
    QSqlDatabase db = Db();
    // Without a count on hand the whole 1.800 lb are to buy, so the cost in the list can be
    // compared directly with the sum on the bill.
    ASSERT_TRUE(RemoveOnHand(db, m_cotton, nullptr));
    m_bill->ShowStashNeeds();
    // nothing on hand: the bill's 10.008 + 8.004 for the cotton, to the cent
    const double cotton = BillCost(QStringLiteral("Stash Cotton"));
    EXPECT_NEAR(cotton, 18.012, 1e-9);
    EXPECT_EQ(StashRow(QStringLiteral("Stash Cotton")).last(), QString::number(cotton, 'f', 2));
    // 0.100 of the 0.400 lb of linen on hand: three quarters of the bill's 12.004
    EXPECT_NEAR(BillCost(QStringLiteral("Stash Linen")), 12.004, 1e-9);
    EXPECT_EQ(StashRow(QStringLiteral("Stash Linen")).last(), "9.00");
    QTableWidget* grid = m_bill->StashGrid();
    // This is the sum of the two costs as shown, 18.01 and 9.00.
    EXPECT_EQ(Row(grid, grid->rowCount() - 1).last(), "27.01");
}

// 1.800 lb of cotton on hand is exactly what the bill needs; in kilograms
// the bill shows 0.817 (the weft's 62.0 g/m for 7.3152 m and the warp's
// 0.8 lb) where 1.8 lb are 0.816 kg.
TEST_P(StashInUnitsTest, ExactlyEnoughInPoundsLeavesNothingToBuy)
{
    QSqlDatabase db = Db();
    ASSERT_TRUE(
        WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{1.8, QDate(2026, 12, 1)}}}));
    m_bill->ShowStashNeeds();
    const QStringList row = StashRow(QStringLiteral("Stash Cotton"));
    // Six cells mean that the yarn was found and that there is no column of put-ups, which would
    // move the cost one place on.
    ASSERT_EQ(row.size(), 6);
    // Taking one rounded weight from the other in kilograms would leave 0.817 - 0.816 = 0.001 to
    // buy, a purchase that no weaver needs.
    EXPECT_EQ(row.at(4), "0.000") << row.join(u' ').toStdString();
    EXPECT_EQ(row.at(5), "0.00");
    // and the shopping list leaves it out
    MenuAction("MnuFileShoppingList")->trigger();
    auto* window = m_frame->findChild<StashWindow*>("ShoppingList");
    ASSERT_NE(window, nullptr);
    auto* table = window->findChild<QTableWidget*>("StashTable");
    // Supplier headings and totals are rows of the same table, so all rows are looked through
    // instead of a fixed one.
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_NE(Row(table, r).first(), "Stash Cotton");
}

INSTANTIATE_TEST_SUITE_P(Units, StashInUnitsTest, ::testing::Values(UnitSystem::Imperial, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "Imperial");
                         });

// Measures the columns at three moments, as first shown, after the frame has grown and after the
// list has been made again, by the same rules each time.
TEST_F(StashPagesTest, WhatToBuyWidensItsColumnsWithTheFrame)
{
    QTableWidget* table = m_bill->StashGrid();
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // Each column must be wider than its heading and its texts, and together the columns must fill
    // the viewport to the pixel, with neither a gap nor a need to scroll.
    auto expectFilled = [&](const char* when) {
        QCoreApplication::processEvents();
        int total = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString header = table->horizontalHeaderItem(c)->text();
            EXPECT_GT(table->columnWidth(c),
                      table->horizontalHeader()->fontMetrics().horizontalAdvance(header))
                << when << " " << header.toStdString();
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->item(r, c);
                // A text in a cell that spans several columns may run on over them, so it is not
                // measured against its first column.
                if (item && table->columnSpan(r, c) == 1) {
                    EXPECT_GT(table->columnWidth(c),
                              QFontMetrics(item->font()).horizontalAdvance(item->text()))
                        << when << " " << item->text().toStdString();
                }
            }
            total += table->columnWidth(c);
        }
        EXPECT_EQ(total, table->viewport()->width()) << when;
    };
    expectFilled("designed");
    const int designed = table->columnWidth(0);
    const int designedRoom = table->viewport()->width();
    // Of the 600 pixels added to the frame, more than 300 have to reach the list, and more than 50
    // of those its first column.
    m_frame->resize(m_frame->width() + 600, m_frame->height() + 300);
    expectFilled("enlarged");
    EXPECT_GT(table->viewport()->width(), designedRoom + 300) << "the list grows with the frame";
    EXPECT_GT(table->columnWidth(0), designed + 50);
    m_bill->ShowStashNeeds(); // the list made again keeps the new width
    expectFilled("made again");
}

// SetUnits and the menu's actions have to redraw both lists by themselves: the test does not call
// ShowStashNeeds after any of the changes.
TEST_F(StashPagesTest, TheUnitsAndTheCurrencyChosenRedrawTheBillAndWhatToBuy)
{
    QTableWidget* grid = m_bill->StashGrid();
    auto header = [grid](int c) { return grid->horizontalHeaderItem(c)->text(); };
    // View > Units > Metric: the list and what to buy both in kilograms, and agreeing
    m_frame->SetUnits(UnitSystem::Metric);
    EXPECT_EQ(m_state->MaterialGrid.TextAt(0, 6), "Total kg ");
    EXPECT_EQ(header(2), "Needed - kg");
    // the weft's 62.0 g/m for 7.3152 m and the warp's 0.8 lb, as the list shows them
    EXPECT_EQ(m_state->MaterialGrid.TextAt(3, 6).trimmed(), "0.454");
    EXPECT_EQ(Row(grid, 0).at(2), "0.817");
    m_frame->SetUnits(UnitSystem::Imperial);
    // The figure comes back exactly, so going to kilograms and back must not leave rounded weights
    // behind in the design.
    EXPECT_EQ(Row(grid, 0).at(2), "1.800");

    // View > Currency > €: the headers take the sign, the figures stay
    QAction* euro = MenuAction(QStringLiteral("MnuViewCurrency_€"));
    ASSERT_NE(euro, nullptr);
    euro->trigger();
    EXPECT_EQ(m_state->MaterialGrid.TextAt(0, 5), "€/Yard ");
    EXPECT_TRUE(header(5).endsWith(QStringLiteral("€"))) << header(5).toStdString();
    EXPECT_EQ(Row(grid, 1).at(5), "9.00");
    EXPECT_TRUE(euro->isChecked());
    // a sign too long is refused and the one in use stays
    m_dialogs.SetNextInput(QStringLiteral("Dollars"));
    MenuAction(QStringLiteral("MnuViewCurrencyOther"))->trigger();
    EXPECT_TRUE(Messages().last().contains(QStringLiteral("Too Long")))
        << Messages().join(" | ").toStdString();
    EXPECT_EQ(CurrencySymbol(), QStringLiteral("€"));
    EXPECT_TRUE(euro->isChecked());
    // and the system's own sign comes back
    MenuAction(QStringLiteral("MnuViewCurrencySystem"))->trigger();
    EXPECT_EQ(m_state->MaterialGrid.TextAt(0, 5), "$/Yard ");
    // ChosenCurrency is empty while no sign has been picked, whereas CurrencySymbol gives the sign
    // in use either way.
    EXPECT_TRUE(ChosenCurrency().isEmpty());
}

// Reads the file byte for byte, line ends included, since other programs read it too: the list of
// what to buy starts after a blank line with its own title and headings.
TEST_F(StashPagesTest, TheMaterialsExportEndsWithWhatToBuy)
{
    const QString path = m_dir.filePath("materials.csv");
    m_dialogs.SetNextFileName(path);
    Click(m_bill, "CommandCsv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A text that is not found gives -1, so the two comparisons below also fail when either
    // section is missing.
    const qsizetype fabric = bytes.indexOf("Fabric Totals,");
    const qsizetype section = bytes.indexOf("\r\n\r\nYarn Needed For 8 Yards\r\nYarn,Color,Needed - lb,");
    ASSERT_GT(fabric, 0) << bytes.toStdString();
    EXPECT_GT(section, fabric) << "after the list, as a section of its own: " << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nStash Linen,Natural,0.400,0.100,0.300,9.00\r\n"));
    // The five commas put the total under the sixth heading, the cost, and nothing may follow it.
    EXPECT_TRUE(bytes.endsWith("Total To Buy:,,,,,9.00\r\n"));
}

// A take and a change of the design share one undo history, so Undo has to go back through them in
// reverse order, whichever kind each step is.
TEST_F(StashPagesTest, ADesignChangedAfterATakeIsUndoneBeforeTheTake)
{
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_bill, "CommandTake");
    ASSERT_NEAR(Pounds(m_cotton), 0.7, 1e-9);
    {
        // The braces end the DesignChange before Undo is triggered, so that the new reed width is
        // a finished step on top of the take.
        DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 30;
    }
    QAction* undo = MenuAction("MnuEditUndo");
    undo->trigger();
    EXPECT_EQ(m_state->Design.ReedWidth, 0) << "the design's change goes back first";
    EXPECT_NEAR(Pounds(m_cotton), 0.7, 1e-9);
    undo->trigger();
    // Compared exactly, unlike the 0.7 above: the count from before the take is expected back as
    // it was, without the small error that adding 1.800 to the remainder could leave.
    EXPECT_EQ(Pounds(m_cotton), 2.5) << "then the take";
}

// Follows one take through refusal, consent, undo, redo and a redo that can no longer be done,
// checking the database, the bill and the yarn bank page along the way. The steps build on each
// other, so their order matters.
TEST_F(StashPagesTest, TakeFromStashAsksStopsAtZeroAndUndoPutsItBack)
{
    // No changes nothing
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(m_bill, "CommandTake");
    EXPECT_EQ(Pounds(m_cotton), 2.5);
    // value(0) gives an empty text when no message came, so a missing question fails the checks
    // below instead of stopping the program.
    const QString question = Messages().value(0);
    EXPECT_TRUE(question.contains("Stash Cotton Natural: 1.800 lb")) << question.toStdString();
    EXPECT_TRUE(question.contains("Stash Linen Natural: 0.400 lb"));
    EXPECT_TRUE(question.contains("They Will Stop At 0:\n  Stash Linen Natural")) << question.toStdString();

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_bill, "CommandTake");
    EXPECT_NEAR(Pounds(m_cotton), 0.7, 1e-9);
    // The linen needs 0.400 lb and has 0.100, so the take ends at 0 and not at -0.300; the
    // question has already warned of it.
    EXPECT_EQ(Pounds(m_linen), 0);
    EXPECT_TRUE(Messages().last().contains("These Stopped At 0")) << Messages().last().toStdString();
    EXPECT_EQ(Row(m_bill->StashGrid(), 0)[3], "0.700") << "the bill shows the new quantity";

    YarnBankPage* bank = m_frame->YarnBank();
    // The page is set to the cotton now so that the undo below has to refresh a yarn that is
    // already on show.
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_cotton))));
    EXPECT_EQ(Find<QLineEdit>(bank, "TextOnHand")->text(), "0.700");

    QAction* undo = MenuAction("MnuEditUndo");
    ASSERT_TRUE(undo && undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(Pounds(m_cotton), 2.5);
    // Undo must bring back the 0.100 lb that were there, not add the 0.400 asked for, which the
    // linen never had.
    EXPECT_EQ(Pounds(m_linen), 0.1);
    EXPECT_EQ(Find<QLineEdit>(bank, "TextOnHand")->text(), "2.500") << "the yarn bank page shows it back";
    EXPECT_EQ(Row(m_bill->StashGrid(), 0)[3], "2.500");
    EXPECT_FALSE(undo->isEnabled()) << "the take was the only step";

    // Redo takes it again, and Undo puts it back once more
    QAction* redo = MenuAction("MnuEditRedo");
    ASSERT_TRUE(redo && redo->isEnabled());
    redo->trigger();
    EXPECT_NEAR(Pounds(m_cotton), 0.7, 1e-9);
    EXPECT_EQ(Pounds(m_linen), 0);
    EXPECT_EQ(Row(m_bill->StashGrid(), 0)[3], "0.700");
    EXPECT_FALSE(redo->isEnabled());
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(Pounds(m_cotton), 2.5);

    // a count changed elsewhere after the undo is not overwritten by a redo
    QSqlDatabase db = Db();
    ASSERT_TRUE(
        WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{4.0, QDate(2027, 1, 2)}}}));
    // The action is still enabled because a count changed in the database is found out when the
    // redo is tried.
    ASSERT_TRUE(redo->isEnabled());
    const qsizetype told = Messages().size();
    redo->trigger();
    EXPECT_EQ(Pounds(m_cotton), 4.0);
    // The linen's count still matches, but the cotton's does not, so neither is written.
    EXPECT_EQ(Pounds(m_linen), 0.1) << "a take is stored whole or not at all";
    EXPECT_GT(Messages().size(), told) << "the weaver is told why nothing was taken";
    // The step that could not be done is dropped, so it cannot be tried again against the new
    // count.
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(StashPagesTest, TheOnHandBoxTakesKilogramsInMetricAndRefusesANegative)
{
    m_state->Units = UnitSystem::Metric;
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_linen))));
    auto* box = Find<QLineEdit>(bank, "TextOnHand");
    // 0.1 lb are 45.36 g, shown as 0.045 kg.
    EXPECT_EQ(box->text(), "0.045");
    EXPECT_EQ(Find<QLabel>(bank, "LabelOnHand")->text(), "On Hand - Kilograms:");
    box->setText("2");
    // Setting the text from code does not count as finishing an edit in a QLineEdit, so the store
    // is called directly.
    bank->StoreOnHand();
    EXPECT_NEAR(Pounds(m_linen), 2 / 0.45359237, 1e-9);
    EXPECT_EQ(box->text(), "2.000");

    Shot(bank, "yarn-bank-on-hand-metric.png");
    // a count beyond any stash would overflow the lists' thousandths
    for (const char* bad : {"-1", "1e30", "100001", "heavy"}) {
        const qsizetype told = Messages().size();
        box->setText(bad);
        bank->StoreOnHand();
        ASSERT_EQ(Messages().size(), told + 1) << bad;
        EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("On Hand - Kilograms: \"%1\"").arg(bad)))
            << Messages().last().toStdString();
        EXPECT_NEAR(Pounds(m_linen), 2 / 0.45359237, 1e-9) << bad << ": nothing stored";
        EXPECT_EQ(box->selectedText(), bad) << "kept and selected, to be typed again";
    }
}

// View > On Hand Counts In > Ounces Or Grams: a weaver with a kitchen scale
// types grams, not kilograms; the stash keeps pounds all the same.
TEST_F(StashPagesTest, OnHandCountsAreTypedInGramsOrOuncesWhenThatIsChosen)
{
    m_frame->SetUnits(UnitSystem::Metric);
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_linen))));
    auto* box = Find<QLineEdit>(bank, "TextOnHand");
    // The kilogram box rounds this small count to 45 g, and typing 300 into it would mean 300 kg,
    // which is why the smaller measure matters.
    EXPECT_EQ(box->text(), "0.045");
    QAction* small = MenuAction(QStringLiteral("MnuViewOnHandSmall"));
    QAction* large = MenuAction(QStringLiteral("MnuViewOnHandLarge"));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isChecked());
    small->trigger();
    EXPECT_TRUE(small->isChecked());
    EXPECT_EQ(RememberedOnHandScale(), WeightScale::Small) << "remembered for the next run";
    EXPECT_EQ(Find<QLabel>(bank, "LabelOnHand")->text(), "On Hand - Grams:");
    EXPECT_EQ(box->accessibleName(), "On Hand - Grams:");
    EXPECT_EQ(box->text(), "45"); // 0.1 lb = 45.36 g

    box->setText("300");
    bank->StoreOnHand();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    // 0.3 kg / 0.45359237 = 0.661 lb, so the box's text is turned into pounds by the scale in
    // force when it is stored.
    EXPECT_NEAR(Pounds(m_linen), 0.3 / 0.45359237, 1e-9) << "300 g, not 300 kg";
    EXPECT_EQ(box->text(), "300");

    // in Imperial the same choice is ounces: 0.661387 lb = 10.58 oz
    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(Find<QLabel>(bank, "LabelOnHand")->text(), "On Hand - Ounces:");
    EXPECT_EQ(box->text(), "10.58");
    m_frame->findChild<QAction*>("MnuViewYarnBankTable")->trigger();
    ASSERT_NE(bank->Table(), nullptr);
    // The model is kept from here on, so that the later check shows an open table changing its
    // heading with the choice.
    QAbstractItemModel* shown = bank->Table()->View()->model();
    EXPECT_EQ(shown->headerData(YarnBankModel::OnHandColumn, Qt::Horizontal).toString(), "On Hand - Ounces");
    // the stash report counts in ounces too: 2.5 lb of the cotton
    MenuAction("MnuFileStashReport")->trigger();
    auto* report = m_frame->findChild<StashWindow*>("StashReport");
    ASSERT_NE(report, nullptr);
    auto* counts = report->findChild<QTableWidget*>("StashTable");
    EXPECT_EQ(counts->horizontalHeaderItem(2)->text(), "On Hand - oz");
    // 2.5 lb x 16 = 40.00 oz.
    EXPECT_EQ(Row(counts, 0).at(2), "40.00");

    // a count typed and not yet stored moves with the choice, as a figure
    box->setText("8");
    large->trigger();
    EXPECT_EQ(box->text(), "0.500") << "8 oz are half a pound";
    EXPECT_EQ(shown->headerData(YarnBankModel::OnHandColumn, Qt::Horizontal).toString(), "On Hand - Pounds");
    EXPECT_EQ(RememberedOnHandScale(), WeightScale::Large);
}

// The lists of what to buy weigh in the measure chosen for counts on hand:
// the cotton needs 1.800 lb (0.817 kg on the bill) with 0.500 lb on hand,
// the linen 0.400 lb (0.181 kg) with 0.100 lb; their money is the same in
// every measure of the units.
struct MeasureCase {
    const char* name;
    UnitSystem units;
    // Together with the units this picks one of four measures: pounds or ounces, kilograms or
    // grams.
    WeightScale scale;
    const char* symbol;
    QStringList cotton; // needed, on hand, to buy
    QStringList linen;
    // 4 lb are 64 oz, 1.814 kg or 1814 g.
    const char* counted; // 4 lb counted elsewhere, as the message names it
};

class StashInMeasureTest : public StashPagesTest, public ::testing::WithParamInterface<MeasureCase> {
protected:
    // The cotton is brought down to 0.500 lb so that both yarns run short, with 1.300 lb of it to
    // buy. The count is written straight to the database, so the page has to be told to read it
    // again.
    void SetUp() override
    {
        StashPagesTest::SetUp();
        QSqlDatabase db = Db();
        ASSERT_TRUE(
            WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{0.5, QDate(2026, 12, 1)}}}));
        m_frame->SetUnits(GetParam().units);
        m_bill->ShowStashNeeds();
    }

    // Joins the cells in one line so that a failed comparison prints readable rows.
    static std::string Text(const QStringList& cells)
    {
        return cells.join(QStringLiteral(" | ")).toStdString();
    }

    // The weights (needed, on hand, to buy) of a yarn's line of the bill's list.
    QStringList BillWeights(const QString& description)
    {
        QTableWidget* grid = m_bill->StashGrid();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (Row(grid, r).first() == description)
                return Row(grid, r).mid(2, 3);
        return {};
    }
    // Takes the last cell of each row, the total's included, so that one comparison covers all the
    // money in the list.
    QStringList BillMoney()
    {
        QStringList money;
        QTableWidget* grid = m_bill->StashGrid();
        for (int r = 0; r < grid->rowCount(); ++r)
            money << Row(grid, r).last();
        return money;
    }
    static QStringList Headers(QTableWidget* table)
    {
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c)
            headers << table->horizontalHeaderItem(c)->text();
        return headers;
    }
    // The shopping list's line of a yarn.
    static QStringList ListLine(QTableWidget* table, const QString& description)
    {
        // Rows without a first item are passed over, and a yarn that is not listed gives an empty
        // list.
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0) && table->item(r, 0)->text() == description) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c)
                    cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
                return cells;
            }
        return {};
    }
};

// The shopping list is opened before the measure changes, so it has to follow while open. The
// figures of both lists are then compared with the case's own, and the same measure is looked for
// in the messages of a take.
TEST_P(StashInMeasureTest, WhatToBuyAndTheShoppingListWeighInTheChosenMeasureAndFollowIt)
{
    const MeasureCase& c = GetParam();
    const QString symbol = QString::fromUtf8(c.symbol);
    // both lists open in the units' own measure, then the choice changes
    MenuAction("MnuFileShoppingList")->trigger();
    auto* window = m_frame->findChild<StashWindow*>("ShoppingList");
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QTableWidget*>("StashTable");
    // The money and the cotton's line are kept from before the choice, as the measure may change
    // the weights but nothing else.
    const QStringList money = BillMoney();
    const QStringList cottonBefore = ListLine(list, QStringLiteral("Stash Cotton"));
    ASSERT_FALSE(cottonBefore.isEmpty());
    MenuAction(c.scale == WeightScale::Small ? QStringLiteral("MnuViewOnHandSmall")
                                             : QStringLiteral("MnuViewOnHandLarge"))
        ->trigger();

    // In kilograms the bill's 0.817 less 0.227 on hand leaves 0.590, and in grams 817 less 227
    // leaves 590, so the shown figures also add up for the weaver.
    EXPECT_EQ(Text(BillWeights(QStringLiteral("Stash Cotton"))), Text(c.cotton));
    EXPECT_EQ(Text(BillWeights(QStringLiteral("Stash Linen"))), Text(c.linen));
    EXPECT_EQ(Text(Headers(m_bill->StashGrid()).mid(2, 3)),
              Text({"Needed - " + symbol, "On Hand - " + symbol, "To Buy - " + symbol}));
    EXPECT_EQ(Text(BillMoney()), Text(money)) << "the money is the same in every measure";

    // the shopping list buys what the bill's list says, in the same measure
    const QStringList cotton = ListLine(list, QStringLiteral("Stash Cotton"));
    const QStringList linen = ListLine(list, QStringLiteral("Stash Linen"));
    ASSERT_EQ(cotton.size(), cottonBefore.size());
    // Column 2 of the shopping list is the weight to buy, which is the third weight in the bill's
    // line.
    EXPECT_EQ(cotton.at(2).toStdString(), c.cotton.at(2).toStdString());
    EXPECT_EQ(linen.value(2).toStdString(), c.linen.at(2).toStdString());
    EXPECT_EQ(Headers(list).at(2).toStdString(), ("To Buy - " + symbol).toStdString());
    EXPECT_EQ(Text(cotton.mid(3)), Text(cottonBefore.mid(3))) << "its length, price and cost stay";

    // the take asks in the measure too, and a count changed elsewhere is named in it
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(m_bill, "CommandTake");
    const QString question = Messages().value(0);
    EXPECT_TRUE(question.contains("Stash Cotton Natural: " + c.cotton.at(0) + u' ' + symbol))
        << question.toStdString();
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_bill, "CommandTake");
    // The undo puts the 0.500 lb back and leaves the take ready to be redone. The count then goes
    // to 4 lb behind its back, so the redo has to refuse and name the count it found.
    MenuAction("MnuEditUndo")->trigger();
    QSqlDatabase db = Db();
    ASSERT_TRUE(
        WriteStash(db, {{m_cotton, OnHand{0.5, QDate(2026, 12, 1)}, OnHand{4.0, QDate(2027, 1, 2)}}}));
    MenuAction("MnuEditRedo")->trigger();
    EXPECT_TRUE(Messages().last().contains(QString::fromUtf8(c.counted))) << Messages().last().toStdString();
    EXPECT_EQ(Pounds(m_cotton), 4.0);
}

// Each case gives the weights as texts, so the number of decimals is checked too: three for pounds
// and kilograms, two for ounces, none for grams.
INSTANTIATE_TEST_SUITE_P(Measures, StashInMeasureTest,
                         ::testing::Values(MeasureCase{"Pounds",
                                                       UnitSystem::Imperial,
                                                       WeightScale::Large,
                                                       "lb",
                                                       {"1.800", "0.500", "1.300"},
                                                       {"0.400", "0.100", "0.300"},
                                                       "4.000 lb"},
                                           MeasureCase{"Ounces",
                                                       UnitSystem::Imperial,
                                                       WeightScale::Small,
                                                       "oz",
                                                       {"28.80", "8.00", "20.80"},
                                                       {"6.40", "1.60", "4.80"},
                                                       "64.00 oz"},
                                           MeasureCase{"Kilograms",
                                                       UnitSystem::Metric,
                                                       WeightScale::Large,
                                                       "kg",
                                                       {"0.817", "0.227", "0.590"},
                                                       {"0.181", "0.045", "0.136"},
                                                       "1.814 kg"},
                                           MeasureCase{"Grams",
                                                       UnitSystem::Metric,
                                                       WeightScale::Small,
                                                       "g",
                                                       {"817", "227", "590"},
                                                       {"181", "45", "136"},
                                                       "1814 g"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StashPagesTest, ACountTypedBeforeMovingOnIsStoredForTheYarnItWasTypedFor)
{
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_cotton))));
    auto* box = Find<QLineEdit>(bank, "TextOnHand");
    // The text is in the box but not yet stored; moving to the next yarn has to store it first,
    // under the id of the yarn being left.
    box->setText("3.25");
    ASSERT_TRUE(bank->Data1().MoveNext()); // the navigator, without the box losing the focus first
    EXPECT_EQ(Pounds(m_cotton), 3.25);
    EXPECT_EQ(Pounds(m_linen), 0.1) << "the next yarn keeps its own";
    EXPECT_EQ(box->text(), "0.100");
}

// If the figure stayed in the box while its label changed to kilograms, the 2.5 would be stored as
// 2.5 kg, or 5.512 lb, on moving to another yarn.
TEST_F(StashPagesTest, SwitchingUnitsOnTheYarnBankPageNeverStoresPoundsAsKilograms)
{
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_cotton))));
    auto* box = Find<QLineEdit>(bank, "TextOnHand");
    ASSERT_EQ(box->text(), "2.500");
    // the stored count is shown again in kilograms, and moving on stores nothing
    m_frame->SetUnits(UnitSystem::Metric);
    EXPECT_EQ(box->text(), "1.134");
    EXPECT_EQ(Find<QLabel>(bank, "LabelOnHand")->text(), "On Hand - Kilograms:");
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_linen))));
    // Compared exactly, because storing the box's rounded 1.134 kg would give 2.50004 lb: a count
    // that nobody edited must not be written back.
    EXPECT_EQ(Pounds(m_cotton), 2.5);

    // a count typed and not yet stored is converted with the box
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_cotton))));
    m_frame->SetUnits(UnitSystem::Imperial);
    box->setText("3");
    m_frame->SetUnits(UnitSystem::Metric);
    EXPECT_EQ(box->text(), "1.361");
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_linen))));
    // The typed 3 lb pass through the box as 1.361 kg, which is 3.0005 lb, so the result is
    // allowed to differ by that rounding.
    EXPECT_NEAR(Pounds(m_cotton), 3.0, 0.001);
    m_frame->SetUnits(UnitSystem::Imperial);
}

// The page has read 2.500 lb before the other count is written, so storing from it has to notice
// that the database no longer holds what the page showed.
TEST_F(StashPagesTest, AQuantityCountedElsewhereMeanwhileIsNotOverwritten)
{
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_cotton))));
    QSqlDatabase db = Db();
    ASSERT_TRUE(WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{4, QDate(2026, 12, 9)}}}));
    auto* box = Find<QLineEdit>(bank, "TextOnHand");
    box->setText("1");
    bank->StoreOnHand();
    EXPECT_TRUE(Messages().last().contains("Someone Else Changed The Quantity On Hand"))
        << Messages().last().toStdString();
    EXPECT_TRUE(Messages().last().contains("4.000 lb"));
    EXPECT_EQ(Pounds(m_cotton), 4);
    // The box drops the typed 1 and shows the count found, so the weaver can decide again from the
    // true figure.
    EXPECT_EQ(box->text(), "4.000");
}

TEST_F(StashPagesTest, TheShoppingListOpensFromTheMenuAndSavesAsPdf)
{
    // the cotton runs short too, and its supplier is on file
    QSqlDatabase db = Db();
    ASSERT_TRUE(
        WriteStash(db, {{m_cotton, OnHand{2.5, QDate(2026, 12, 1)}, OnHand{0.5, QDate(2026, 12, 1)}}}));
    // The supplier is found by name, so this must match the text given to the cotton in SetUp. The
    // list takes the address and contact lines from here.
    ASSERT_TRUE(InsertSupplier(db,
                               {{"SupplierName", "Zephyr Yarns"},
                                {"City", "Taos"},
                                {"StateOrProvince", "NM"},
                                {"PhoneNumber", "575-555-0199"},
                                {"EmailAddress", "shop@zephyr.example"}},
                               nullptr));
    QAction* item = MenuAction("MnuFileShoppingList");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* window = m_frame->findChild<StashWindow*>("ShoppingList");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    auto* table = window->findChild<QTableWidget*>("StashTable");
    EXPECT_EQ(Row(table, 0).first(), "Zephyr Yarns");
    EXPECT_EQ(Row(table, 1).first(), "Taos, NM");
    EXPECT_EQ(Row(table, 2).first(), "Phone: 575-555-0199   E-mail: shop@zephyr.example");
    // the share 1.300 / 1.800 of the bill's 10.008 + 8.004 for the cotton
    EXPECT_EQ(Row(table, 3), (QStringList{"Stash Cotton", "Natural", "1.300", "1300", "10.00", "13.01"}));
    // Row 4 is the supplier's own total. The linen's group follows with its heading, yarn and
    // total in rows 5 to 7, and the sum of both groups stands in row 8.
    EXPECT_EQ(Row(table, 4).last(), "13.01");
    EXPECT_EQ(Row(table, 5).first(), "No Supplier Recorded") << "last";
    EXPECT_EQ(Row(table, 6), (QStringList{"Stash Linen", "Natural", "0.300", "300", "30.00", "9.00"}));
    EXPECT_EQ(Row(table, 8).first(), "Total To Buy:");
    EXPECT_EQ(Row(table, 8).last(), "22.01");

    // a change of the design shows in the open list once it is over
    m_state->Design.WarpLength = 16;
    // Both notices are sent before the event loop runs again; the wait below lets the open list be
    // made anew.
    m_state->Changes.Notify();
    m_state->Changes.Notify();
    QTest::qWait(20);
    EXPECT_EQ(Row(table, 3)[2], "3.100") << "3.600 needed for 16 yards, 0.500 on hand";
    // The length goes back to 8 yards because the saved file below is checked against the linen's
    // 0.300 lb.
    m_state->Design.WarpLength = 8;
    m_state->Changes.Notify();
    QTest::qWait(20);
    QTest::qWait(50);
    Shot(window, "shopping-list.png");

    const QString pdf = m_dir.filePath("list.pdf");
    m_dialogs.SetNextFileName(pdf);
    Click(window, "StashPdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << Messages().join(" | ").toStdString();
    // A rough check that the file has real content, as the layout itself is not read here.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (const QString folder = qEnvironmentVariable("CARVOLIN_SHOTS"); !folder.isEmpty())
        QFile::copy(pdf, folder + "/shopping-list.pdf");

    const QString csv = m_dir.filePath("list.csv");
    m_dialogs.SetNextFileName(csv);
    Click(window, "StashCsv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Stash Linen,Natural,0.300,300,30.00,9.00"));

    // printing where no printer is set up is told, as the bill's sheet tells it
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const qsizetype told = Messages().size();
        m_dialogs.SetNextPrinterChoice(true);
        Click(window, "StashPrint");
        ASSERT_EQ(Messages().size(), told + 1);
        EXPECT_EQ(Messages().last(),
                  "No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or "
                  "Use \"Save As PDF\" To Keep The Shopping List As A File");
    }
}

// Checks the value of each yarn as its weight times its price, 2.5 x 10 = 25.00 and 0.1 x 30 =
// 3.00, and that the open report follows a take.
TEST_F(StashPagesTest, TheStashReportValuesEveryYarnOnHand)
{
    MenuAction("MnuFileStashReport")->trigger();
    auto* window = m_frame->findChild<StashWindow*>("StashReport");
    ASSERT_NE(window, nullptr);
    auto* table = window->findChild<QTableWidget*>("StashTable");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(Row(table, 0), (QStringList{"Stash Cotton", "Natural", "2.500", "2500", "25.00", "Zephyr Yarns",
                                          "2026-12-01"}));
    EXPECT_EQ(Row(table, 1)[4], "3.00");
    EXPECT_EQ(Row(table, 2)[0], "Total Value:");
    EXPECT_EQ(Row(table, 2)[4], "28.00");
    QTest::qWait(50);
    Shot(window, "stash-report.png");

    // a take shows in the open report at once
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_bill, "CommandTake");
    EXPECT_EQ(Row(table, 0)[2], "0.700");
    // The linen went down to 0, and a yarn with nothing left has no line, so the total moves up to
    // row 1: 0.700 lb at 10 are 7.00.
    ASSERT_EQ(table->rowCount(), 2) << "the linen is used up: " << Row(table, 1).join(",").toStdString();
    EXPECT_EQ(Row(table, 1)[4], "7.00");
}

// The weaver records how the linen is sold where she records what she has
// of it, sets a margin on the bill, and both lists count whole cones.
TEST_F(StashPagesTest, APutUpTypedOnTheYarnBankPageMakesTheListsCountWholeCones)
{
    YarnBankPage* bank = m_frame->YarnBank();
    m_frame->ShowYarnBankPage();
    ASSERT_TRUE(bank->ShowYarn(QVariant(static_cast<qlonglong>(m_linen))));
    auto* box = Find<QLineEdit>(bank, "TextPutUp");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Find<QLabel>(bank, "LabelPutUp")->buddy(), box) << "found by its label";
    // Typed with the kind first and no blank before the unit, to show that the text is read for
    // its meaning and then written back in one set form.
    box->setText("cone 250g");
    bank->StorePutUp();
    EXPECT_EQ(box->text(), "250 g cone") << "shown as stored";
    QSqlDatabase db = Db();
    EXPECT_EQ(ReadPutUp(db, m_linen), (PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams}));
    const qsizetype told = Messages().size();
    // A bare number names neither a unit nor a kind and is refused. Here the box goes back to the
    // stored text, unlike the box for the count on hand, which keeps what was typed.
    box->setText("250");
    bank->StorePutUp();
    ASSERT_EQ(Messages().size(), told + 1);
    EXPECT_TRUE(Messages().last().contains("\"Put-Up\"")) << Messages().last().toStdString();
    EXPECT_EQ(ReadPutUp(db, m_linen), (PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams})) << "nothing stored";
    EXPECT_EQ(box->text(), "250 g cone");
    Shot(bank, "yarn-bank-put-up.png");

    m_frame->ShowPage(m_bill);
    QTableWidget* grid = m_bill->StashGrid();
    // The put-up adds a seventh column before the cost. A 250 g cone weighs 0.551 lb, so one
    // covers the 0.300 lb, and the cost is that of the whole cone: 16.53 instead of 9.00.
    EXPECT_EQ(Row(grid, 1),
              (QStringList{"Stash Linen", "Natural", "0.400", "0.100", "0.300", "1 cone of 250 g", "16.53"}));
    auto* margin = Find<QSpinBox>(m_bill, "SafetyMargin");
    EXPECT_EQ(margin->value(), 0) << "no margin until the weaver sets one";
    // 0.400 lb + 60% = 0.640, less 0.100 on hand: 0.540 lb, under one 0.551 lb cone
    margin->setValue(60);
    EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "To Buy +60% - lb");
    EXPECT_EQ(Row(grid, 1).mid(4), (QStringList{"0.540", "1 cone of 250 g", "16.53"}));
    // 0.400 lb + 70% = 0.680, less the 0.100 on hand leaves 0.580 lb, just over one cone of 0.551.
    margin->setValue(70); // 0.580 lb: two cones, 1.102 lb at 30
    EXPECT_EQ(Row(grid, 1).mid(4), (QStringList{"0.580", "2 cones of 250 g", "33.06"}));
    EXPECT_EQ(RememberedSafetyMargin(), 70) << "remembered for the next run";

    MenuAction("MnuFileShoppingList")->trigger();
    auto* window = m_frame->findChild<StashWindow*>("ShoppingList");
    ASSERT_NE(window, nullptr);
    auto* table = window->findChild<QTableWidget*>("StashTable");
    // Without this flag the loop would pass unnoticed if the linen were not in the list at all.
    bool found = false;
    for (int r = 0; r < table->rowCount(); ++r)
        if (Row(table, r).first() == "Stash Linen") {
            // The length of 580 yards belongs to the 0.580 lb needed, while the cost is for the
            // two whole cones.
            EXPECT_EQ(Row(table, r), (QStringList{"Stash Linen", "Natural", "0.580", "2 cones of 250 g",
                                                  "580", "30.00", "33.06"}));
            found = true;
        }
    EXPECT_TRUE(found);
    margin->setValue(0); // the list open follows the margin
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "To Buy - lb");
    m_frame->show();
    Shot(m_frame.get(), "bill-put-ups.png");
    Shot(window, "shopping-put-ups.png");
}

// Undo and redo put back what they name: the take in either units, a woven
// length with every list worked at it; whatever they undo, the bill's box,
// its rows, its yarn to buy and the shopping list all show the design as it
// is then.
TEST_F(StashPagesTest, UndoAndRedoPutBackWhatTheyNameAndEveryListFollows)
{
    QSqlDatabase db = Db();
    SupplierBook book;
    ASSERT_TRUE(ReadSupplierBook(db, &book, nullptr));
    // The check below captures this by reference, so the shopping list has to be opened before the
    // check is first called.
    StashWindow* shopping = nullptr;
    // Works out afresh what each list should say from the design and the stash as they are now,
    // and compares that with the cells on show. The same check then serves after each step, and
    // the trace names the step that failed.
    const auto expectCurrent = [&](const char* when) {
        SCOPED_TRACE(when);
        const StashSheet needs = NeedsSheet(StashNeedsOf(*m_state));
        QTableWidget* grid = m_bill->StashGrid();
        // A table row has as many cells as there are columns, while a line of the sheet may have
        // fewer, so each row is cut to its line's length. A row beyond the sheet's lines becomes
        // an empty list, which still makes the comparison fail.
        const auto rows = [this](QTableWidget* table, const StashSheet& sheet) {
            QList<QStringList> shown;
            for (int r = 0; r < table->rowCount(); ++r)
                shown << Row(table, r).mid(0, r < sheet.lines.size() ? sheet.lines[r].cells.size() : 0);
            return shown;
        };
        const auto cells = [](const StashSheet& sheet) {
            QList<QStringList> all;
            for (const StashSheet::Line& line : sheet.lines)
                all << line.cells;
            return all;
        };
        // each list is made again once the change is over
        const bool billCurrent = QTest::qWaitFor([&] { return rows(grid, needs) == cells(needs); }, 5000);
        EXPECT_TRUE(billCurrent);
        EXPECT_EQ(rows(grid, needs), cells(needs)) << "the bill's yarn to buy";
        EXPECT_TRUE(needs.title.contains(m_bill->ShownBox("Text1")))
            << "the box says the length the list is worked for: " << needs.title.toStdString() << " / "
            << m_bill->ShownBox("Text1").toStdString();
        // Box gives the length as the design holds it, whatever the units, whereas ShownBox is the
        // text the weaver sees and is compared with the list's title.
        EXPECT_EQ(m_bill->Box("Text1"), PlainText(m_state->Design.WarpLength));
        const StashSheet list = ShoppingSheet(MakeShoppingList(StashNeedsOf(*m_state), book));
        auto* table = shopping->findChild<QTableWidget*>("StashTable");
        const bool listCurrent = QTest::qWaitFor([&] { return rows(table, list) == cells(list); }, 5000);
        EXPECT_TRUE(listCurrent);
        EXPECT_EQ(rows(table, list), cells(list)) << "the shopping list";
    };

    // a new woven length, then the take, then the units changed
    Find<QLineEdit>(m_bill, "Text1")->setText("16");
    Click(m_bill, "Command1");
    ASSERT_EQ(m_state->Design.WarpLength, 16.0f);
    shopping = ShowShoppingList(*m_frame);
    ASSERT_NE(shopping, nullptr);
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_bill, "CommandTake");
    // The weight taken is kept rather than given as a figure, because working the bill out for the
    // new length computes the warp's weights again from the construction.
    const double cottonTaken = Pounds(m_cotton);
    ASSERT_LT(cottonTaken, 2.5);
    // The units change after the take, so the first Undo below has to pass over that change and
    // reach the take, and it must restore pounds while the lists show kilograms.
    MenuAction("MnuViewUnitsMetric")->trigger();
    ASSERT_EQ(m_state->Units, UnitSystem::Metric);
    expectCurrent("after the units changed");

    QAction* undo = MenuAction("MnuEditUndo");
    QAction* redo = MenuAction("MnuEditRedo");
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(Pounds(m_cotton), 2.5) << "the take is put back in metric too";
    EXPECT_EQ(Pounds(m_linen), 0.1);
    EXPECT_EQ(m_state->Design.WarpLength, 16.0f) << "the units were not a step";
    expectCurrent("after undoing the take");

    undo->trigger();
    EXPECT_EQ(m_state->Design.WarpLength, 8.0f) << "then the new length";
    EXPECT_EQ(Pounds(m_cotton), 2.5);
    expectCurrent("after undoing the length");

    // Redo goes through the steps in the order they were first made, the length before the take,
    // since the weight taken depends on the length.
    redo->trigger();
    EXPECT_EQ(m_state->Design.WarpLength, 16.0f);
    expectCurrent("after redoing the length");
    redo->trigger();
    EXPECT_NEAR(Pounds(m_cotton), cottonTaken, 1e-9) << "the take again";
    expectCurrent("after redoing the take");
}

} // namespace
