// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "common/CsvFormat.h"
#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "materials/MaterialBill.h"
#include "print/PrintoutLayout.h"
#include "session/AppState.h"
#include "stash/StashLists.h"
#include "stash/StashPrint.h"
#include "support/RecordingPrintSurface.h"
#include "yarndb/PutUpStore.h"
#include "yarndb/StashStore.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A weft or warp entry of 1000 yd/lb with its price and pounds a yard, and
// the cost a yard the pages work from them (the price times the weight and
// the half-thousandth).
template <typename Entry>
void Fill(Entry& e, int16_t id, const char* description, const char* color, const char* cost, float weight)
{
    e.YarnId = id;
    e.Description = QString::fromUtf8(description);
    e.Color = QString::fromUtf8(color);
    // With 1000 yards to the pound, the lengths expected further down are simply the pounds times
    // 1000.
    e.Yield = 1000;
    e.CostPerPound = *Currency::FromText(QString::fromUtf8(cost));
    e.Weight = weight;
    // For yarn 1 in the weft this is 10 x 0.125 + 0.0005 = 1.2505 a yard, narrowed to a single.
    // The added half-thousandth is why a cost on the bill can lie slightly above weight times
    // price.
    e.Cost = Single(e.CostPerPound.ToDouble() * weight + 0.0005);
}

void AddWeft(FabricDesign& d, int16_t id, const char* description, const char* color, const char* cost,
             float weight)
{
    // The count is raised first and then used as the slot, so the slots start at 1 and the count
    // is also the number of the last yarn.
    Fill(d.Weft(++d.WeftYarnCount), id, description, color, cost, weight);
}

// Warp yarns have their own slots and count. A yarn used in both directions is therefore entered
// twice with the same number, and the lists have to bring the two together.
void AddWarp(FabricDesign& d, int16_t id, const char* description, const char* color, const char* cost,
             float weight)
{
    Fill(d.Warp(++d.WarpYarnCount), id, description, color, cost, weight);
}

// Yarn 1 in the weft and the warp, yarn 2 in the weft, yarns 3 and 4 in the
// warp, for 8 yards: yarn 1 needs 1.000 + 0.800 lb, yarn 2 1.600, yarn 3
// 0.400, yarn 4 0.016.
FabricDesign Cloth()
{
    FabricDesign d;
    d.WarpLength = 8;
    AddWeft(d, 1, "8/2 Cotton", "natural", "10", 0.125f);
    AddWeft(d, 2, "Wool Singles", "red", "20", 0.2f);
    // The small c is on purpose: this is the same yarn as in the weft by its number, though its
    // text differs.
    AddWarp(d, 1, "8/2 cotton", "natural", "10", 0.1f);
    AddWarp(d, 3, "Linen 20/2", "flax", "30", 0.05f);
    AddWarp(d, 4, "Silk Noil", "gold", "50", 0.002f);
    return d;
}

// 2.5 lb of yarn 1 (more than needed), 1.6 of yarn 2 (just enough), 0.1
// of yarn 3 (too little), nothing recorded of yarn 4.
std::map<int64_t, OnHand> Stash()
{
    // The key is the yarn's number, the value its pounds and the day it was counted. A yarn
    // missing here has no count, which the lists treat differently from a count of 0.
    return {{1, {2.5, QDate(2026, 12, 1)}}, {2, {1.6, QDate(2026, 12, 1)}}, {3, {0.1, QDate(2026, 12, 2)}}};
}

struct NeedCase {
    const char* name;
    UnitSystem units;
    int64_t yarnId;
    // Weights are texts to the thousandth in the units of the case, so the tests compare what the
    // weaver reads.
    const char* needed;
    const char* onHand; // "" when none is recorded
    const char* toBuy;
    const char* costToBuy;
};

class StashNeedTest : public ::testing::TestWithParam<NeedCase> {};

// Follows one yarn through the whole calculation: the design's rows are added up by yarn number,
// the count on hand is taken off, and the rest is priced.
TEST_P(StashNeedTest, NeededOnHandAndToBuy)
{
    const NeedCase& c = GetParam();
    const StashNeeds needs = WorkOutStashNeeds(Cloth(), Stash(), c.units);
    // Five entries in the cloth give four lines, and the assertion stops the test before a line is
    // looked up.
    ASSERT_EQ(needs.lines.size(), 4u) << "yarn 1 of the weft and the warp is one line";
    const auto line = std::find_if(needs.lines.begin(), needs.lines.end(),
                                   [&](const StashNeed& n) { return n.yarnId == c.yarnId; });
    ASSERT_NE(line, needs.lines.end());
    EXPECT_EQ(ThousandthsText(line->needed), c.needed);
    // A missing count becomes an empty text, which is how the cases write it. A recorded 0 would
    // show as "0.000".
    EXPECT_EQ(line->onHand ? ThousandthsText(*line->onHand) : QString(), c.onHand);
    EXPECT_EQ(ThousandthsText(line->toBuy), c.toBuy);
    EXPECT_EQ(CentsText(line->costToBuyCents), c.costToBuy);
}

INSTANTIATE_TEST_SUITE_P(
    Yarns, StashNeedTest,
    ::testing::Values(
        NeedCase{"WeftAndWarpAddedMoreOnHand", UnitSystem::Imperial, 1, "1.800", "2.500", "0.000", "0.00"},
        NeedCase{"JustEnoughOnHand", UnitSystem::Imperial, 2, "1.600", "1.600", "0.000", "0.00"},
        NeedCase{"TooLittleOnHand", UnitSystem::Imperial, 3, "0.400", "0.100", "0.300", "9.00"},
        NeedCase{"NothingRecorded", UnitSystem::Imperial, 4, "0.016", "", "0.016", "0.80"},
        // the bill's kilograms added: the weft's 62.0 g/m for 7.3152 m is
        // 0.454 kg, the warp's 0.8 lb is 0.363 kg; 2.5 lb = 1.134 kg
        NeedCase{"MetricMoreOnHand", UnitSystem::Metric, 1, "0.817", "1.134", "0.000", "0.00"},
        NeedCase{"MetricJustEnough", UnitSystem::Metric, 2, "0.726", "0.726", "0.000", "0.00"},
        // 0.181 - 0.045 kg; the money is the share of the bill's 12.004 that
        // the 0.300 lb to buy are of the 0.400 needed, as in pounds
        NeedCase{"MetricTooLittle", UnitSystem::Metric, 3, "0.181", "0.045", "0.136", "9.00"},
        // 0.007 kg, at the bill's own 0.804
        NeedCase{"MetricNothingRecorded", UnitSystem::Metric, 4, "0.007", "", "0.007", "0.80"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lengths the bill still works out (its figures fit a single) but whose
// pounds and money no list can count: the lists say so instead of showing
// a figure that wrapped around.
TEST(StashNeeds, ALengthPastWhatTheListsCountIsSaidToBeTooLarge)
{
    for (const float length : {1e13f, 1e30f}) {
        FabricDesign d = Cloth();
        d.WarpLength = length;
        for (UnitSystem units : {UnitSystem::Imperial, UnitSystem::Metric}) {
            const StashNeeds needs = WorkOutStashNeeds(d, Stash(), units);
            // The flag is the only sign to go by: the lines are empty and the total is 0, which
            // would otherwise look like a cloth that needs nothing bought.
            EXPECT_TRUE(needs.tooLarge) << length;
            EXPECT_TRUE(needs.lines.empty());
            EXPECT_EQ(needs.totalToBuyCents, 0);
            const StashSheet sheet = NeedsSheet(needs);
            // The sheet turns the flag into one line of text, so a printed or exported list is not
            // just blank.
            ASSERT_EQ(sheet.lines.size(), 1);
            EXPECT_TRUE(sheet.lines[0].cells[0].startsWith(QStringLiteral("Too Large To Compute")));
            // The flag has to be handed on, because a shopping list without groups could also mean
            // that everything is on hand.
            EXPECT_TRUE(MakeShoppingList(needs, {}).tooLarge);
        }
    }
    // a long warp that still fits is counted as ever
    FabricDesign d = Cloth();
    d.WarpLength = 1e6f;
    // A million yards take 125,000 lb of yarn 1 in the weft alone, so the limit does not get in
    // the way of long warps.
    EXPECT_FALSE(WorkOutStashNeeds(d, Stash(), UnitSystem::Imperial).tooLarge);
}

TEST(StashFigures, CountsAtTheEdgesOf64BitsNeitherWrapNorOverflow)
{
    // Values outside the range stop at its end. Converting such a double straight to an integer is
    // undefined in C++.
    EXPECT_EQ(ThousandthsOf(1e300), std::numeric_limits<int64_t>::max());
    // One above the smallest integer, so the two ends mirror each other and the result can be
    // negated without overflow.
    EXPECT_EQ(ThousandthsOf(-1e300), std::numeric_limits<int64_t>::min() + 1);
    // NaN compares false with both limits, so it needs an answer of its own.
    EXPECT_EQ(ThousandthsOf(std::nan("")), 0);
    EXPECT_EQ(ThousandthsOf(2.5), 2500);
    // The smallest 64-bit integer has no positive counterpart, so its text cannot be made by
    // simply dropping the sign first.
    EXPECT_EQ(ThousandthsText(std::numeric_limits<int64_t>::min()), QStringLiteral("-9223372036854775.808"));
    // Integer division splits -1500 into -1 and -500. The sign may appear once, in front, and not
    // again in the decimals.
    EXPECT_EQ(ThousandthsText(-1500), QStringLiteral("-1.500"));
}

class StashAgreesWithTheBill : public ::testing::TestWithParam<UnitSystem> {};

// Fills the real material grid from the same design and holds the list against its cells, so that
// the list and the bill cannot drift apart unnoticed.
TEST_P(StashAgreesWithTheBill, EachYarnNeedsTheTotalsItsRowsShow)
{
    AppState state;
    state.Units = GetParam();
    // Units and design go into the state before the grid is set up and filled, since both calls
    // work from the state.
    state.Design = Cloth();
    SetUpMaterialGrid(state);
    FillMaterialGrid(state, state.Design.WarpLength);
    // yarn 1 is weft row 1 (grid row 3) and warp row 1 (grid row 2 + 5 + 1)
    const double weft = NumericValue(state.MaterialGrid.TextAt(3, 6));
    const double warp = NumericValue(state.MaterialGrid.TextAt(8, 6));
    const StashNeeds needs = WorkOutStashNeeds(state.Design, {}, state.Units);
    // Each row is rounded first and the thousandths are added afterwards. In kilograms that is
    // 0.454 + 0.363 = 0.817, while the 1.800 lb converted at once would give 0.816. The list
    // follows the bill so that its figure matches what the rows add up to.
    EXPECT_EQ(needs.lines[0].needed, ThousandthsOf(weft) + ThousandthsOf(warp));
    // with nothing on hand each yarn costs to buy what the bill's "Total
    // Cost" cells of its rows add up to, to the cent, in either units
    const GridModel& bill = state.MaterialGrid;
    int64_t total = 0;
    for (const StashNeed& n : needs.lines) {
        double billCost = 0;
        // Row 0 holds the headings. Case is ignored because the two rows of yarn 1 are spelled
        // "8/2 Cotton" and "8/2 cotton".
        for (int r = 1; r < bill.Rows(); ++r)
            if (bill.TextAt(r, 0).trimmed().compare(n.description, Qt::CaseInsensitive) == 0)
                billCost += NumericValue(bill.TextAt(r, 7));
        // Guards the comparison below: if no row matched the description, the cost would be 0 and
        // the failure would look like one of pricing.
        EXPECT_GT(billCost, 0) << n.description.toStdString();
        // The cells are added first and rounded to whole cents once, with llround, since a sum of
        // decimals in binary can end just under the cent.
        EXPECT_EQ(CentsText(n.costToBuyCents), CentsText(std::llround(billCost * 100)))
            << n.description.toStdString();
        total += n.costToBuyCents;
    }
    EXPECT_EQ(needs.totalToBuyCents, total) << "the total is the sum of the lines";
}

// 1.800 lb of yarn 1 on hand is exactly what the bill needs: nothing to buy
// in pounds, nor in the kilograms the bill shows (0.817, where 1.8 lb are
// 0.816 kg), and a take leaves nothing.
class ExactlyEnough : public ::testing::TestWithParam<UnitSystem> {};

TEST_P(ExactlyEnough, InPoundsIsNothingToBuyInEitherUnits)
{
    // Only yarn 1 is recorded, so the take below has a single yarn to change.
    const std::map<int64_t, OnHand> stash{{1, {1.8, QDate(2026, 12, 1)}}};
    const StashNeeds needs = WorkOutStashNeeds(Cloth(), stash, GetParam());
    ASSERT_EQ(needs.lines[0].yarnId, 1);
    EXPECT_EQ(ThousandthsText(needs.lines[0].toBuy), "0.000");
    EXPECT_EQ(needs.lines[0].costToBuyCents, 0);
    const StashTake take = PlanStashTake(needs, stash, QDate(2027, 1, 3));
    // Yarns without a count are left out of the changes. Nothing is known of them that could be
    // reduced.
    ASSERT_EQ(take.changes.size(), 1u);
    // Must be exactly 0. A tiny remainder from 1.8 - 1.8 worked out in floating point or by way of
    // kilograms would leave a yarn that seems to be still in stock.
    EXPECT_EQ(take.changes[0].wanted->pounds, 0);
    // The list of stopped yarns is for those that ran short. Reaching 0 exactly is not running
    // short.
    EXPECT_TRUE(take.stopped.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, ExactlyEnough, ::testing::Values(UnitSystem::Imperial, UnitSystem::Metric));

// 2 kg on hand are 4.409245 lb; the bill takes 1.800 lb of it, and what is
// left is kept to the thousandth of a pound in either units.
class TakeInUnits : public ::testing::TestWithParam<UnitSystem> {};

TEST_P(TakeInUnits, LeavesTheThousandthsOfAPound)
{
    // 4.409245 lb has more decimals than the lists show, so the rounding can be seen in the
    // result.
    const std::map<int64_t, OnHand> stash{{1, {2 / 0.45359237, QDate(2026, 12, 1)}}};
    const StashTake take =
        PlanStashTake(WorkOutStashNeeds(Cloth(), stash, GetParam()), stash, QDate(2027, 1, 3));
    ASSERT_EQ(take.changes.size(), 1u);
    // 4.409245 - 1.800 is 2.609245, kept as 2.609. EXPECT_DOUBLE_EQ allows only the last few bits,
    // so an unrounded remainder would fail.
    EXPECT_DOUBLE_EQ(take.changes[0].wanted->pounds, 2.609);
}

INSTANTIATE_TEST_SUITE_P(Units, TakeInUnits, ::testing::Values(UnitSystem::Imperial, UnitSystem::Metric));

INSTANTIATE_TEST_SUITE_P(Units, StashAgreesWithTheBill,
                         ::testing::Values(UnitSystem::Imperial, UnitSystem::Metric));

TEST(StashNeeds, TheTotalToBuyIsTheSumOfTheLinesShown)
{
    const StashNeeds needs = WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial);
    // In cents: 0 for yarns 1 and 2, 900 for yarn 3 and 80 for yarn 4.
    EXPECT_EQ(needs.totalToBuyCents, 980);
    const StashSheet sheet = NeedsSheet(needs);
    EXPECT_EQ(sheet.title, "Yarn Needed For 8 Yards");
    EXPECT_EQ(sheet.headers[2], "Needed - lb");
    // The last line of the sheet is the total, and its last cell is the money.
    EXPECT_EQ(sheet.lines.last().cells.last(), "9.80");
}

struct LengthCase {
    const char* name;
    UnitSystem units;
    float yards; // the warp length as the design keeps it
    const char* title;
};

class StashLengthTest : public ::testing::TestWithParam<LengthCase> {};

// A length typed in metres is kept as a single in yards: its title says
// the metres the bill's box shows, not the float's last digits.
TEST_P(StashLengthTest, TheListIsTitledWithTheLengthAsTheBillShowsIt)
{
    FabricDesign d = Cloth();
    // The length is set in yards as a single, as it is after a weaver has typed metres, and the
    // title has to be made from that.
    d.WarpLength = GetParam().yards;
    const StashNeeds needs = WorkOutStashNeeds(d, Stash(), GetParam().units);
    EXPECT_EQ(NeedsSheet(needs).title.toStdString(), GetParam().title);
}

// 3 m are 3.2808399 yards, which a single can hold only roughly, so converting back need not give
// exactly 3. The title must read "3 Metres" all the same. The third case asks for the same stored
// length in yards and gets 3.28084.
INSTANTIATE_TEST_SUITE_P(Lengths, StashLengthTest,
                         ::testing::Values(LengthCase{"ThreeMetres", UnitSystem::Metric, Single(3 / 0.9144),
                                                      "Yarn Needed For 3 Metres"},
                                           LengthCase{"MetresAndAHalf", UnitSystem::Metric,
                                                      Single(2.5 / 0.9144), "Yarn Needed For 2.5 Metres"},
                                           LengthCase{"ThreeMetresInYards", UnitSystem::Imperial,
                                                      Single(3 / 0.9144), "Yarn Needed For 3.28084 Yards"},
                                           LengthCase{"EightYards", UnitSystem::Imperial, 8,
                                                      "Yarn Needed For 8 Yards"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StashPrint, TheBillsSheetCarriesWhatToBuyOnAPageAfterItsOwnLines)
{
    AppState state;
    state.Design = Cloth();
    SetUpMaterialGrid(state);
    FillMaterialGrid(state, 8);
    // The list is worked out beforehand and captured by the callback, so that printing only lays
    // it out.
    const StashSheet needs = NeedsSheet(WorkOutStashNeeds(state.Design, Stash(), UnitSystem::Imperial));
    RecordingPrintSurface s;
    // PrintSpecification prints the bill and then calls the function given last for what follows
    // on the same job. A false from either would make the whole print fail.
    ASSERT_TRUE(
        PrintSpecification(s, SpecificationHead{}, state.MaterialGrid, state.MaterialRowCount, nullptr,
                           [&](PrintSurface& p) { return PrintStashLines(p, needs, QDate(2027, 1, 3)); }));
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.Pages(), 2);
    QStringList first;
    QStringList second;
    // The pieces are parted by the page they were printed on, so each page can be searched by
    // itself.
    for (const auto& piece : s.Pieces())
        (piece.page == 1 ? first : second) << piece.text;
    EXPECT_TRUE(first.contains("Fabric Totals:")) << "the list comes first, as it always has";
    EXPECT_FALSE(first.contains("Total To Buy:"));
    // The added list starts a page of its own: its title is the first thing there.
    EXPECT_EQ(second.first(), "Yarn Needed For 8 Yards");
    for (const char* text :
         {"Needed - lb", "On Hand - lb", "To Buy - lb", "Linen 20/2", "0.300", "Total To Buy:", "9.80"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    // a figure ends where its column does, under its header's end
    int linenToBuyEnd = 0;
    // On the list 0.300 is found in one place, the linen's amount to buy, so the text is enough to
    // find the piece.
    for (const auto& piece : s.Pieces())
        if (piece.text == "0.300")
            linenToBuyEnd = piece.endX;
    // Figures are set to the right, so it is the end that is fixed. It lies 200 units before the
    // next column's position, which keeps figures of different lengths in line and apart from
    // their neighbours.
    EXPECT_EQ(linenToBuyEnd, StashPrintColumnX[5] - 200);
}

// ---- a yarn bank file with three suppliers ----

class StashBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("myyarn.db");
        // Makes a yarn that differs from the others in description and supplier only. The bank's
        // price is 10 for each, while Cloth() has prices of its own, so a cost tells whether it
        // was worked from the design or from the bank.
        auto yarn = [](const char* description, const char* supplier) {
            YarnRecord r;
            r.description = QString::fromUtf8(description);
            r.yield = 1000;
            r.cost = *Currency::FromText(QStringLiteral("10"));
            r.supplier = QString::fromUtf8(supplier);
            r.color = "Natural";
            return r;
        };
        // numbers 1 to 5, in this order
        MakeYarnDatabase(m_path, {yarn("8/2 Cotton", "Zephyr Yarns"), yarn("Wool Singles", "apple fibers"),
                                  yarn("Linen 20/2", "Maple Mill"), yarn("Silk Noil", ""),
                                  yarn("Tencel", "Zephyr Yarns")});
        QSqlDatabase db = Db();
        QString error;
        // The bank's second yarn spells this supplier "apple fibers". The two have to be matched
        // without regard to case for the address to be found.
        ASSERT_TRUE(InsertSupplier(db,
                                   {{"SupplierName", "Apple Fibers"},
                                    {"Address", "12 Orchard Lane"},
                                    {"City", "Hood River"},
                                    {"StateOrProvince", "OR"},
                                    {"PhoneNumber", "541-555-0101"},
                                    {"EmailAddress", "orders@apple.example"}},
                                   &error))
            << error.toStdString();
        // A supplier with only a name, so the lists also meet one that has no address, phone or
        // e-mail.
        ASSERT_TRUE(InsertSupplier(db, {{"SupplierName", "Maple Mill"}}, &error));
        ASSERT_TRUE(InsertSupplier(db, {{"SupplierName", "Zephyr Yarns"}, {"City", "Taos"}}, &error));
    }
    // Closes the file before the folder that holds it is removed with the fixture's members.
    void TearDown() override { CloseYarnDatabase(m_path); }
    QSqlDatabase Db() { return YarnDatabaseConnection(m_path); }

    QTemporaryDir m_dir;
    QString m_path;
};

// The needs come from the design, and the supplier of each yarn from the bank by the yarn's
// number. The shopping list joins the two and drops what need not be bought.
TEST_F(StashBankTest, TheShoppingListGroupsByTheSupplierAndTotalsEach)
{
    FabricDesign d = Cloth();
    AddWarp(d, 5, "Tencel", "natural", "12.5", 0.1f);  // 0.800 lb, Zephyr's second yarn
    // Now yarn 2 needs 2.000 lb against 1.600 on hand, which brings Apple Fibers onto the list
    // with a single line from two entries.
    AddWarp(d, 2, "Wool Singles", "red", "20", 0.05f); // yarn 2 again: 1.600 + 0.400
    const StashNeeds needs = WorkOutStashNeeds(d, Stash(), UnitSystem::Imperial);
    SupplierBook book;
    QString error;
    QSqlDatabase db = Db();
    // The book has to be read before the list is made, because MakeShoppingList itself is given no
    // database.
    ASSERT_TRUE(ReadSupplierBook(db, &book, &error)) << error.toStdString();
    const ShoppingList list = MakeShoppingList(needs, book);

    // yarn 1 has enough and is not on the list; the yarn without a supplier is last
    ASSERT_EQ(list.groups.size(), 4u);
    EXPECT_EQ(list.groups[0].supplier.name, "Apple Fibers") << "the name as the suppliers table has it";
    // Street, city and state are joined with commas.
    EXPECT_EQ(list.groups[0].supplier.address, "12 Orchard Lane, Hood River, OR");
    EXPECT_EQ(list.groups[0].supplier.phone, "541-555-0101");
    EXPECT_EQ(list.groups[0].supplier.email, "orders@apple.example");
    EXPECT_EQ(list.groups[1].supplier.name, "Maple Mill");
    EXPECT_EQ(list.groups[2].supplier.name, "Zephyr Yarns");
    EXPECT_EQ(list.groups[3].supplier.name, "No Supplier Recorded");

    ASSERT_EQ(list.groups[0].lines.size(), 1u);
    EXPECT_EQ(ThousandthsText(list.groups[0].lines[0].toBuy), "0.400"); // 2.000 needed, 1.600 on hand
    // 0.400 lb at 1000 yards to the pound.
    EXPECT_EQ(list.groups[0].lines[0].length, 400);
    // 0.400 lb at the design's 20 a pound, in cents. The bank's price of 10 would give 400.
    EXPECT_EQ(list.groups[0].totalCents, 800);
    EXPECT_EQ(list.groups[1].totalCents, 900); // 0.300 lb at 30
    ASSERT_EQ(list.groups[2].lines.size(), 1u) << "yarn 1, Zephyr's other yarn, has enough on hand";
    EXPECT_EQ(list.groups[2].lines[0].description, "Tencel");
    EXPECT_EQ(list.groups[2].totalCents, 1000); // 0.800 lb at 12.50
    EXPECT_EQ(list.groups[3].lines[0].description, "Silk Noil");
    EXPECT_EQ(list.groups[3].totalCents, 80);
    // The total is the sum of the groups' totals, so it can be checked by hand from the printed
    // list.
    EXPECT_EQ(list.totalCents, 800 + 900 + 1000 + 80);

    const StashSheet sheet = ShoppingSheet(list);
    EXPECT_EQ(sheet.headers, (QStringList{"Yarn", "Color", "To Buy - lb", "Yards", "$/lb", "Cost - $"}));
    // A line with a single cell is text across the sheet: the supplier's name, then the address,
    // then phone and e-mail. The yarn lines that follow have a cell for each heading.
    EXPECT_EQ(sheet.lines[0].cells, QStringList{"Apple Fibers"});
    EXPECT_EQ(sheet.lines[1].cells, QStringList{"12 Orchard Lane, Hood River, OR"});
    EXPECT_EQ(sheet.lines[2].cells, QStringList{"Phone: 541-555-0101   E-mail: orders@apple.example"});
    // The colour is entered as "red" in the design and shown with a capital.
    EXPECT_EQ(sheet.lines[3].cells, (QStringList{"Wool Singles", "Red", "0.400", "400", "20.00", "8.00"}));
    EXPECT_EQ(sheet.lines[4].cells.first(), "Total For Apple Fibers:");
    // The cells between the caption and the money stay empty but are there, so the amount stands
    // under the cost heading.
    EXPECT_EQ(sheet.lines.last().cells, (QStringList{"Total To Buy:", "", "", "", "", "27.80"}));
}

TEST_F(StashBankTest, TheExportedListKeepsAFormulaFromRunning)
{
    FabricDesign d;
    // One yard at one pound a yard with nothing on hand: the yarn has to be bought, otherwise it
    // would not reach the list.
    d.WarpLength = 1;
    // A text that begins with an equals sign is taken as a formula when a spreadsheet opens the
    // CSV.
    AddWeft(d, 4, "=HYPERLINK(\"x\")", "red", "10", 1.0f);
    SupplierBook book;
    QSqlDatabase db = Db();
    ASSERT_TRUE(ReadSupplierBook(db, &book, nullptr));
    const QByteArray csv = WriteCsvRecords(
        SheetTable(ShoppingSheet(MakeShoppingList(WorkOutStashNeeds(d, {}, UnitSystem::Imperial), book))));
    // The apostrophe in front makes a spreadsheet take the cell as plain text.
    EXPECT_TRUE(csv.contains("'=HYPERLINK")) << csv.constData();
    // Yarn 4 has an empty supplier in the bank and must still be listed, under a heading of its
    // own.
    EXPECT_TRUE(csv.contains("No Supplier Recorded"));
}

TEST_F(StashBankTest, TheStashReportValuesWhatIsOnHand)
{
    QSqlDatabase db = Db();
    std::vector<StashChange> counts;
    // A change holds the yarn, the count it expects to find and the count it wants. The empty
    // middle says that no count is expected to be recorded yet.
    for (const auto& [id, onHand] : Stash())
        counts.push_back({id, std::nullopt, onHand});
    counts.push_back({5, std::nullopt, OnHand{0, QDate(2026, 12, 3)}}); // used up: not listed
    // All the counts go in with one call. The report reads them from the database, not from this
    // list.
    ASSERT_TRUE(WriteStash(db, counts));
    StashReport report;
    QString error;
    ASSERT_TRUE(MakeStashReport(db, UnitSystem::Imperial, &report, &error)) << error.toStdString();
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[0].description, "8/2 Cotton");
    EXPECT_EQ(report.lines[0].length, 2500);
    // The value is in cents, 2.5 lb at the bank's 10 a pound. That it equals the length of 2500
    // yards is chance.
    EXPECT_EQ(report.lines[0].valueCents, 2500);
    EXPECT_EQ(report.lines[0].supplier, "Zephyr Yarns");
    // 1.6 lb and 0.1 lb at the same price give the other two amounts.
    EXPECT_EQ(report.totalValueCents, 2500 + 1600 + 100);
    ASSERT_TRUE(MakeStashReport(db, UnitSystem::Metric, &report, &error));
    // 2.5 lb = 1.134 kg, at 22.0462 a kilogram; 2286 m
    EXPECT_EQ(ThousandthsText(report.lines[0].quantity), "1.134");
    // 2500 yards x 0.9144.
    EXPECT_EQ(report.lines[0].length, 2286);
    EXPECT_EQ(report.lines[0].valueCents, 2500);
    // 0.1 lb of the linen is 1.00 of money, though its 0.045 kg at 22.0462
    // would be 0.99: a value is the same money in both units
    EXPECT_EQ(report.lines[2].valueCents, 100);
    EXPECT_EQ(report.totalValueCents, 2500 + 1600 + 100);
    EXPECT_EQ(ReportSheet(report).headers[2], "On Hand - kg");
    // counts in the weaver's smaller weight: the same yarn, length and money
    ASSERT_TRUE(MakeStashReport(db, WeightMeasure{UnitSystem::Metric, WeightScale::Small}, &report, &error));
    const StashSheet grams = ReportSheet(report);
    EXPECT_EQ(grams.headers[2], "On Hand - g");
    // Grams are shown whole.
    EXPECT_EQ(grams.lines[0].cells[2], "1134"); // 2.5 lb = 1,133.98 g
    EXPECT_EQ(report.lines[0].length, 2286);
    EXPECT_EQ(report.lines[0].valueCents, 2500);
    ASSERT_TRUE(
        MakeStashReport(db, WeightMeasure{UnitSystem::Imperial, WeightScale::Small}, &report, &error));
    EXPECT_EQ(ReportSheet(report).headers[2], "On Hand - oz");
    // 2.5 lb x 16, and ounces are shown with two decimals.
    EXPECT_EQ(ReportSheet(report).lines[0].cells[2], "40.00");
}

TEST_F(StashBankTest, TakingFromTheStashStopsAtZeroAndIsPutBack)
{
    QSqlDatabase db = Db();
    std::vector<StashChange> counts;
    for (const auto& [id, onHand] : Stash())
        counts.push_back({id, std::nullopt, onHand});
    ASSERT_TRUE(WriteStash(db, counts));
    std::map<int64_t, OnHand> stash;
    ASSERT_TRUE(ReadStash(db, &stash, nullptr));
    // Storing and reading must give the same pounds and dates. The take below depends on it, since
    // it is refused if a count differs from the one expected.
    EXPECT_EQ(stash, Stash());

    const QDate today(2027, 1, 3);
    // Planning only works out the changes and the texts to show. Nothing is stored until
    // WriteStash is called with them.
    const StashTake take =
        PlanStashTake(WorkOutStashNeeds(Cloth(), stash, UnitSystem::Imperial), stash, today);
    // The lines name what the cloth needs, not what can be taken: the linen shows 0.400 lb
    // although only 0.100 is there.
    EXPECT_EQ(take.lines, (QStringList{"8/2 Cotton Natural: 1.800 lb", "Wool Singles Red: 1.600 lb",
                                       "Linen 20/2 Flax: 0.400 lb"}));
    // This is where the weaver learns that the linen did not reach. Its change goes to 0 and not
    // to -0.300.
    EXPECT_EQ(take.stopped, QStringList{"Linen 20/2 Flax"});
    // Silk Noil is needed but has no count, so it is reported and left alone.
    EXPECT_EQ(take.unrecorded, QStringList{"Silk Noil Gold"});
    ASSERT_TRUE(WriteStash(db, take.changes));
    std::map<int64_t, OnHand> after;
    ASSERT_TRUE(ReadStash(db, &after, nullptr));
    // 2.5 - 1.8, compared with a small tolerance as it is a difference of binary fractions.
    EXPECT_NEAR(after[1].pounds, 0.7, 1e-9);
    // A take counts as a new count, so the date moves to the day it was made.
    EXPECT_EQ(after[1].date, today);
    EXPECT_EQ(after[2].pounds, 0) << "just enough leaves 0";
    EXPECT_EQ(after[3].pounds, 0) << "never below 0";
    // No row may be made for a yarn without a count, as it would then look as if it had been
    // counted at 0.
    EXPECT_EQ(after.count(4), 0u);

    // Reversing swaps the count expected and the count wanted. The undo therefore expects what the
    // take left, and would itself be refused if someone had counted in between.
    ASSERT_TRUE(WriteStash(db, ReversedChanges(take.changes)));
    ASSERT_TRUE(ReadStash(db, &after, nullptr));
    EXPECT_EQ(after, Stash()) << "undo gives back the quantities and their dates";
}

TEST_F(StashBankTest, AQuantityChangedSinceItWasReadIsNotOverwritten)
{
    QSqlDatabase db = Db();
    ASSERT_TRUE(WriteStash(db, {{3, std::nullopt, OnHand{0.1, QDate(2026, 12, 2)}}}));
    // someone counts again after the weaver read 0.1
    ASSERT_TRUE(WriteStash(db, {{3, OnHand{0.1, QDate(2026, 12, 2)}, OnHand{4, QDate(2026, 12, 5)}}}));
    // Yarn 1 comes first and could be stored without trouble; yarn 3 expects 0.1 but finds 4. With
    // this order the refusal comes after a good change, which then has to be undone.
    const StashWriteResult r = WriteStash(
        db, {{1, std::nullopt, OnHand{9, {}}}, {3, OnHand{0.1, QDate(2026, 12, 2)}, OnHand{0, {}}}});
    ASSERT_EQ(r.outcome, StashWriteResult::Outcome::ChangedElsewhere);
    // The result names the yarn that stopped the write and gives the count found there, so the
    // weaver can be shown both.
    EXPECT_EQ(r.yarnId, 3);
    EXPECT_EQ(r.theirs, (OnHand{4, QDate(2026, 12, 5)}));
    std::map<int64_t, OnHand> stash;
    ASSERT_TRUE(ReadStash(db, &stash, nullptr));
    // A take that was half stored could not be repeated without taking the first yarns twice.
    EXPECT_EQ(stash.size(), 1u) << "all or nothing: yarn 1 was not stored either";
    EXPECT_EQ(stash[3].pounds, 4);
}

// The counting date is read the quick way for the form the program writes,
// and any other text as Qt's own reading of yyyy-MM-dd takes it.
class StashDateTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StashDateTest, ADateIsReadAsQtReadsIt)
{
    const QString text = QString::fromLatin1(GetParam());
    const std::optional<OnHand> read = StoredOnHand(2.5, text);
    // A date that cannot be read does not lose the quantity: the count is still returned, with an
    // invalid date.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pounds, 2.5);
    // The expected value is Qt's own reading and not a fixed date, so the quick way is held to the
    // same answer for bad texts as for good ones.
    EXPECT_EQ(read->date, QDate::fromString(text, QStringLiteral("yyyy-MM-dd"))) << GetParam();
}

// Beside plain dates there are a leap day in a leap year and in a common year, a month of 13 and
// of 00, a missing digit, a letter, other separators, a leading space and the ends of the range of
// years.
INSTANTIATE_TEST_SUITE_P(Dates, StashDateTest,
                         ::testing::Values("2026-12-01", "1999-02-28", "2024-02-29", "2026-02-29",
                                           "2026-13-01", "2026-00-10", "2026-1-01", "2026-01-1x",
                                           "2026/01/01", " 2026-01-01", "", "0000-01-01", "9999-12-31"));

TEST(StashDate, NoQuantityIsNoCount)
{
    // Without a quantity there is no count, even though a date is stored.
    EXPECT_EQ(StoredOnHand(QVariant(), QStringLiteral("2026-12-01")), std::nullopt);
    // The reverse case: a quantity of 0 is a count, and a missing date leaves only the date
    // invalid.
    EXPECT_EQ(StoredOnHand(0.0, QVariant()), (OnHand{0, QDate()}));
}

// ---- buying by the put-up ----

struct PutUpTypedCase {
    const char* typed;
    const char* stored; // "" when refused
};

class PutUpTypedTest : public ::testing::TestWithParam<PutUpTypedCase> {};

// One test covers both outcomes: a case with an empty stored text is expected to be refused, and
// one with a text to be taken and written back in the program's own form.
TEST_P(PutUpTypedTest, ThePutUpBoxTakesAWeightWithItsUnitAndAKind)
{
    const PutUpTypedCase& c = GetParam();
    std::optional<PutUp> wanted;
    QString refusal;
    const bool taken = PutUpFromTyped(QString::fromUtf8(c.typed), &wanted, &refusal);
    if (QString::fromUtf8(c.stored).isEmpty()) {
        EXPECT_FALSE(taken) << c.typed;
        // A refusal leaves nothing behind that a caller could store by mistake.
        EXPECT_FALSE(wanted);
        EXPECT_TRUE(refusal.contains("\"Put-Up\"")) << refusal.toStdString();
        // Runs of spaces are reduced before comparing, since the message quotes the typed text in
        // that form.
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.typed).simplified()))
            << "the refusal says what was typed";
        return;
    }
    ASSERT_TRUE(taken) << refusal.toStdString();
    ASSERT_TRUE(wanted);
    // The text is made from the weight, unit and kind that were read, so different ways of typing
    // end in the same wording.
    EXPECT_EQ(PutUpText(*wanted).toStdString(), c.stored);
}

// Weight with unit and kind may come in either order, in capitals or the plural, and without a
// kind it is a cone. A weight without a unit is refused, as are a length, two kinds at once and an
// unknown kind such as ball. The bounds show in pairs: 1 g is taken while 0.5 g is not, and 200 lb
// is too much.
INSTANTIATE_TEST_SUITE_P(
    Typed, PutUpTypedTest,
    ::testing::Values(PutUpTypedCase{"250 g cone", "250 g cone"}, PutUpTypedCase{"1 lb skein", "1 lb skein"},
                      PutUpTypedCase{"Tube 8 oz", "8 oz tube"}, PutUpTypedCase{"250g", "250 g cone"},
                      PutUpTypedCase{"  1.5  KG  cones ", "1.5 kg cone"},
                      PutUpTypedCase{"skein of 100 grams", "100 g skein"}, PutUpTypedCase{"1 g", "1 g cone"},
                      PutUpTypedCase{"250", ""}, PutUpTypedCase{"250 m cone", ""}, PutUpTypedCase{"0 g", ""},
                      PutUpTypedCase{"0.5 g", ""}, PutUpTypedCase{"200 lb cone", ""},
                      PutUpTypedCase{"cone 250 g skein", ""}, PutUpTypedCase{"ball 50 g", ""},
                      PutUpTypedCase{"-250 g", ""}, PutUpTypedCase{"two cones", ""}));

TEST(PutUpTyped, NothingTypedTakesThePutUpAway)
{
    // Filled beforehand, so the test can tell clearing the put-up from merely leaving it alone.
    std::optional<PutUp> wanted = PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams};
    EXPECT_TRUE(PutUpFromTyped("  ", &wanted, nullptr));
    EXPECT_FALSE(wanted);
}

struct PutUpNeedCase {
    const char* name;
    UnitSystem units;
    // Per cent added to what is needed, before the count on hand is taken off.
    int margin;
    int64_t yarnId;
    // Given to this yarn alone. The others in the cloth are bought by weight.
    PutUp putUp;
    const char* toBuy;  // with the margin
    const char* putUps; // the count beside it
    const char* cost;   // of the whole put-ups bought
    const char* header; // of the to-buy column
};

class PutUpNeedTest : public ::testing::TestWithParam<PutUpNeedCase> {};

// Cloth(): yarn 3 needs 0.400 lb with 0.100 on hand, yarn 2 needs 1.600 with
// 1.600 on hand, yarn 4 needs 0.016 with none recorded.
TEST_P(PutUpNeedTest, WhatToBuyIsRoundedUpToWholePutUpsAfterTheMargin)
{
    const PutUpNeedCase& c = GetParam();
    StashBuying buying;
    // The margin holds for the whole list while put-ups are kept by yarn number.
    buying.marginPercent = c.margin;
    buying.putUps[c.yarnId] = c.putUp;
    const StashNeeds needs = WorkOutStashNeeds(Cloth(), Stash(), c.units, buying);
    const auto line = std::find_if(needs.lines.begin(), needs.lines.end(),
                                   [&](const StashNeed& n) { return n.yarnId == c.yarnId; });
    ASSERT_NE(line, needs.lines.end());
    EXPECT_EQ(ThousandthsText(line->toBuy).toStdString(), c.toBuy);
    // The put-up stays on the line even when nothing is to be bought, so it is the count that says
    // whether there is anything to show.
    ASSERT_TRUE(line->putUp);
    // A count of 0 is shown as a blank, so PutUpCountText is asked only for one or more.
    EXPECT_EQ(line->putUps > 0 ? PutUpCountText(line->putUps, *line->putUp).toStdString() : std::string(),
              c.putUps);
    EXPECT_EQ(CentsText(line->costToBuyCents).toStdString(), c.cost);

    const StashSheet sheet = NeedsSheet(needs);
    // One put-up on one yarn is enough to add the column for the whole sheet, making seven instead
    // of six.
    ASSERT_EQ(sheet.headers.size(), 7);
    EXPECT_EQ(sheet.headers[4].toStdString(), c.header);
    EXPECT_EQ(sheet.headers[5], "Put-Ups To Buy");
    // Rows of the sheet carry no yarn number, so the description links a row to its line.
    const auto row = std::find_if(sheet.lines.begin(), sheet.lines.end(), [&](const StashSheet::Line& l) {
        return l.cells.value(0) == line->description;
    });
    ASSERT_NE(row, sheet.lines.end());
    EXPECT_EQ(row->cells[4].toStdString(), c.toBuy) << "the exact need stands beside the count";
    EXPECT_EQ(row->cells[5].toStdString(), c.putUps);
    int64_t total = 0;
    for (const StashNeed& n : needs.lines)
        total += n.costToBuyCents;
    // Whole put-ups cost more than the exact weight, and the total has to add up the dearer
    // amounts that the lines show.
    EXPECT_EQ(needs.totalToBuyCents, total);
    EXPECT_EQ(sheet.lines.last().cells[6], CentsText(total));
}

// What is bought is weighed to the thousandth of a pound before it is priced: a kilogram counts as
// 2.205 lb and costs 110.25 at 50 a pound, where 2.20462 lb would give 110.23. The tubes test the
// rounding up: 0.300 / 0.1 can land a hair above 3 in binary, and a plain ceiling would then buy a
// fourth.
INSTANTIATE_TEST_SUITE_P(Yarns, PutUpNeedTest,
                         ::testing::Values(
                             // 0.300 lb of a 250 g (0.551 lb) cone: one, at 30 a pound
                             PutUpNeedCase{"OneConeCoversIt",
                                           UnitSystem::Imperial,
                                           0,
                                           3,
                                           {PutUpKind::Cone, 250, PutUpUnit::Grams},
                                           "0.300",
                                           "1 cone of 250 g",
                                           "16.53",
                                           "To Buy - lb"},
                             // 0.300 lb in 4 oz skeins: two, 0.5 lb
                             PutUpNeedCase{"TwoSkeins",
                                           UnitSystem::Imperial,
                                           0,
                                           3,
                                           {PutUpKind::Skein, 4, PutUpUnit::Ounces},
                                           "0.300",
                                           "2 skeins of 4 oz",
                                           "15.00",
                                           "To Buy - lb"},
                             // exactly three 0.1 lb tubes is three, not four
                             PutUpNeedCase{"ExactlyWholeTubes",
                                           UnitSystem::Imperial,
                                           0,
                                           3,
                                           {PutUpKind::Tube, 0.1, PutUpUnit::Pounds},
                                           "0.300",
                                           "3 tubes of 0.1 lb",
                                           "9.00",
                                           "To Buy - lb"},
                             // 0.400 + 20% = 0.480, less 0.100 on hand
                             PutUpNeedCase{"MarginBeforeRounding",
                                           UnitSystem::Imperial,
                                           20,
                                           3,
                                           {PutUpKind::Tube, 0.1, PutUpUnit::Pounds},
                                           "0.380",
                                           "4 tubes of 0.1 lb",
                                           "12.00",
                                           "To Buy +20% - lb"},
                             // just enough on hand is short once the margin is added
                             PutUpNeedCase{"MarginMakesEnoughShort",
                                           UnitSystem::Imperial,
                                           10,
                                           2,
                                           {PutUpKind::Skein, 4, PutUpUnit::Ounces},
                                           "0.160",
                                           "1 skein of 4 oz",
                                           "5.00",
                                           "To Buy +10% - lb"},
                             // nothing to buy shows no count of cones
                             PutUpNeedCase{"NothingToBuy",
                                           UnitSystem::Imperial,
                                           0,
                                           2,
                                           {PutUpKind::Cone, 1, PutUpUnit::Pounds},
                                           "0.000",
                                           "",
                                           "0.00",
                                           "To Buy - lb"},
                             // a pound cone costs a pound's price in either units,
                             // not 0.454 kg at the price of a kilogram (30.03)
                             PutUpNeedCase{"PoundCone",
                                           UnitSystem::Imperial,
                                           0,
                                           3,
                                           {PutUpKind::Cone, 1, PutUpUnit::Pounds},
                                           "0.300",
                                           "1 cone of 1 lb",
                                           "30.00",
                                           "To Buy - lb"},
                             PutUpNeedCase{"PoundConeMetric",
                                           UnitSystem::Metric,
                                           0,
                                           3,
                                           {PutUpKind::Cone, 1, PutUpUnit::Pounds},
                                           "0.136",
                                           "1 cone of 1 lb",
                                           "30.00",
                                           "To Buy - kg"},
                             // 0.181 - 0.045 kg in 100 g skeins: 0.441 lb at 30 a pound
                             PutUpNeedCase{"MetricSkeins",
                                           UnitSystem::Metric,
                                           0,
                                           3,
                                           {PutUpKind::Skein, 100, PutUpUnit::Grams},
                                           "0.136",
                                           "2 skeins of 100 g",
                                           "13.23",
                                           "To Buy - kg"},
                             // 0.007 kg + 50% with nothing recorded: a kilogram is
                             // 2.205 lb at 50 a pound
                             PutUpNeedCase{"MetricMarginNothingOnHand",
                                           UnitSystem::Metric,
                                           50,
                                           4,
                                           {PutUpKind::Cone, 1, PutUpUnit::Kilograms},
                                           "0.011",
                                           "1 cone of 1 kg",
                                           "110.25",
                                           "To Buy +50% - kg"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The weights of the lists in ounces or grams: the need as the bill gives
// it, the count as the yarn bank's box shows it, and what to buy the one less
// the other, to buy or not as the pounds say. Yarn 3 comes in 4 oz skeins.
struct MeasureNeedCase {
    const char* name;
    // Units and scale together: small means ounces in imperial and grams in metric.
    WeightMeasure measure;
    int margin;
    int64_t yarnId;
    const char* needed;
    const char* onHand;
    const char* toBuy;
    const char* header; // of the to-buy column
};

class MeasureNeedTest : public ::testing::TestWithParam<MeasureNeedCase> {};

// Works out the same cloth twice, in the small weight and in the units' usual one. Only the three
// weights may differ between the two.
TEST_P(MeasureNeedTest, TheWeightsAreInTheMeasureAndTheRestAsInTheUnitsOwn)
{
    const MeasureNeedCase& c = GetParam();
    StashBuying buying;
    buying.marginPercent = c.margin;
    // Yarn 3 has a put-up in each case, whichever yarn is looked at, so the sheet has its seven
    // columns throughout.
    buying.putUps[3] = {PutUpKind::Skein, 4, PutUpUnit::Ounces};
    const StashNeeds needs = WorkOutStashNeeds(Cloth(), Stash(), c.measure, buying);
    // Passing the units alone gives pounds or kilograms.
    const StashNeeds large = WorkOutStashNeeds(Cloth(), Stash(), c.measure.units, buying);
    // Finds a yarn's row on either kind of sheet by its description. An empty list means that the
    // yarn is not there, and the shopping list check below relies on this.
    const auto rowOf = [&](const StashSheet& sheet) {
        const auto description =
            std::find_if(needs.lines.begin(), needs.lines.end(), [&](const StashNeed& n) {
                return n.yarnId == c.yarnId;
            })->description;
        for (const StashSheet::Line& l : sheet.lines)
            if (l.cells.value(0) == description)
                return l.cells;
        return QStringList();
    };
    const StashSheet sheet = NeedsSheet(needs);
    const QStringList row = rowOf(sheet);
    ASSERT_EQ(row.size(), 7) << row.join(u'|').toStdString();
    // Needed, on hand and to buy are compared as one joined text, so a failure shows the three
    // side by side.
    EXPECT_EQ(row.mid(2, 3).join(u'|').toStdString(),
              (QStringList{c.needed, c.onHand, c.toBuy}).join(u'|').toStdString());
    EXPECT_EQ(sheet.headers[4].toStdString(), c.header);
    // the put-ups and the money are those of the units' own measure
    const QStringList largeRow = rowOf(NeedsSheet(large));
    // From the sixth cell on come the put-ups and the cost. Two 4 oz skeins are two skeins and
    // cost the same whether the need reads 0.300 lb or 4.80 oz.
    EXPECT_EQ(row.mid(5), largeRow.mid(5));
    EXPECT_EQ(NeedsSheet(needs).lines.last().cells, NeedsSheet(large).lines.last().cells);
    // and a take leaves the same pounds whichever measure the weaver reads
    const StashTake take = PlanStashTake(needs, Stash(), QDate(2027, 1, 3));
    const StashTake takeLarge = PlanStashTake(large, Stash(), QDate(2027, 1, 3));
    ASSERT_EQ(take.changes.size(), takeLarge.changes.size());
    for (size_t i = 0; i < take.changes.size(); ++i)
        EXPECT_EQ(take.changes[i].wanted->pounds, takeLarge.changes[i].wanted->pounds);

    // the shopping list buys the same weight, headed the same way
    const StashSheet list = ShoppingSheet(MakeShoppingList(needs, {}));
    EXPECT_EQ(list.headers[2].toStdString(), c.header);
    const QStringList bought = rowOf(list);
    // A yarn with nothing to buy has no line on the shopping list, so the two cases need different
    // checks.
    if (QString::fromUtf8(c.toBuy).toDouble() > 0)
        EXPECT_EQ(bought.value(2).toStdString(), c.toBuy);
    else
        EXPECT_TRUE(bought.isEmpty()) << "nothing to buy is not on the list";
}

// Ounces have two decimals and are the pounds times 16: 0.380 lb is 6.08 oz and 0.016 lb is 0.256,
// shown as 0.26. Grams are whole: 0.400 lb less 0.100 reads 181, 45 and 136. For yarn 4 the margin
// takes 7.26 g to 10.9, shown as 11.
INSTANTIATE_TEST_SUITE_P(Yarns, MeasureNeedTest,
                         ::testing::Values(
                             // 0.400 lb needed, 0.100 on hand
                             MeasureNeedCase{"OuncesTooLittle",
                                             {UnitSystem::Imperial, WeightScale::Small},
                                             0,
                                             3,
                                             "6.40",
                                             "1.60",
                                             "4.80",
                                             "To Buy - oz"},
                             // 6.40 + 20% = 7.68, less 1.60: the 0.380 lb to buy in pounds
                             MeasureNeedCase{"OuncesMargin",
                                             {UnitSystem::Imperial, WeightScale::Small},
                                             20,
                                             3,
                                             "6.40",
                                             "1.60",
                                             "6.08",
                                             "To Buy +20% - oz"},
                             MeasureNeedCase{"OuncesJustEnough",
                                             {UnitSystem::Imperial, WeightScale::Small},
                                             0,
                                             2,
                                             "25.60",
                                             "25.60",
                                             "0.00",
                                             "To Buy - oz"},
                             MeasureNeedCase{"OuncesMarginMakesEnoughShort",
                                             {UnitSystem::Imperial, WeightScale::Small},
                                             10,
                                             2,
                                             "25.60",
                                             "25.60",
                                             "2.56",
                                             "To Buy +10% - oz"},
                             // 0.016 lb is 0.256 oz, none recorded
                             MeasureNeedCase{"OuncesNothingRecorded",
                                             {UnitSystem::Imperial, WeightScale::Small},
                                             0,
                                             4,
                                             "0.26",
                                             "",
                                             "0.26",
                                             "To Buy - oz"},
                             MeasureNeedCase{"GramsTooLittle",
                                             {UnitSystem::Metric, WeightScale::Small},
                                             0,
                                             3,
                                             "181",
                                             "45",
                                             "136",
                                             "To Buy - g"},
                             MeasureNeedCase{"GramsJustEnough",
                                             {UnitSystem::Metric, WeightScale::Small},
                                             0,
                                             2,
                                             "726",
                                             "726",
                                             "0",
                                             "To Buy - g"},
                             MeasureNeedCase{"GramsMarginNothingRecorded",
                                             {UnitSystem::Metric, WeightScale::Small},
                                             50,
                                             4,
                                             "7",
                                             "",
                                             "11",
                                             "To Buy +50% - g"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving out the buying options must mean the same as passing empty ones, and neither may add a
// column.
TEST(PutUpNeeds, WithoutPutUpsOrMarginTheListIsAsItWas)
{
    const StashSheet plain = NeedsSheet(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial));
    const StashSheet none =
        NeedsSheet(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial, StashBuying{}));
    // Comparing the whole tables covers headings, figures and totals at once.
    EXPECT_EQ(SheetTable(plain), SheetTable(none));
    EXPECT_EQ(plain.headers.size(), 6);
    EXPECT_FALSE(plain.headers.join(' ').contains("Put-Ups"));
}

TEST(PutUpNeeds, ThePrintedListHasRoomForTheCountAndEveryHeader)
{
    StashBuying buying;
    // A put-up brings in the extra column and the margin lengthens a heading, so this is the
    // fullest sheet the page has to hold.
    buying.putUps[3] = PutUp{PutUpKind::Skein, 4, PutUpUnit::Ounces};
    buying.marginPercent = 10; // the longest header: "To Buy +10% - lb"
    const StashSheet sheet = NeedsSheet(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial, buying));
    RecordingPrintSurface s;
    ASSERT_TRUE(PrintStashLines(s, sheet, QDate(2027, 1, 3)));
    QStringList texts;
    // Grouped by printed line, because only texts on the same line can run into each other.
    QMap<int, QList<RecordingPrintSurface::Piece>> lines;
    for (const auto& piece : s.Pieces()) {
        texts << piece.text;
        lines[piece.line].append(piece);
    }
    EXPECT_TRUE(texts.contains("2 skeins of 4 oz")) << "printed whole: " << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Put-Ups To Buy"));
    EXPECT_TRUE(texts.contains("To Buy +10% - lb"));
    // no text runs into the next on any line, the headers' above all
    for (QList<RecordingPrintSurface::Piece> line : lines) {
        // Pieces are recorded as they were printed, which need not be from left to right. After
        // sorting, each has its right-hand neighbour next to it.
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (qsizetype i = 1; i < line.size(); ++i)
            EXPECT_LT(line[i - 1].endX, line[i].x)
                << line[i - 1].text.toStdString() << " | " << line[i].text.toStdString();
    }
}

// The printed list shows its figures as the weaver's locale writes them;
// the sheet itself (which the CSV is written from) keeps its point.
TEST(StashPrintFigures, UnderADecimalCommaThePrintedListHasCommas)
{
    const StashSheet sheet = NeedsSheet(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial));
    const QList<QStringList> table = SheetTable(sheet);
    // A digit, a point and a digit: a decimal figure, and not the end of a sentence or an
    // abbreviation.
    const QRegularExpression pointFigure(QStringLiteral("\\d\\.\\d"));
    // Makes sure the test has something to test. Without a decimal figure on the sheet the checks
    // below would pass whatever the printing did.
    ASSERT_TRUE(std::any_of(table.begin(), table.end(), [&](const QStringList& row) {
        return !row.filter(pointFigure).isEmpty();
    })) << "the list has decimal figures to show";
    // Printed before the locale is changed, as the plain text to compare with.
    RecordingPrintSurface english;
    ASSERT_TRUE(PrintStashLines(english, sheet, QDate(2027, 1, 3)));
    RecordingPrintSurface german;
    {
        // The braces keep the German locale to this one print. The comparisons after them run
        // under the usual one.
        const LocaleForTest locale("de_DE");
        ASSERT_TRUE(PrintStashLines(german, sheet, QDate(2027, 1, 3)));
    }
    // Both prints come from the same sheet, so equal counts let the pieces be compared one by one.
    ASSERT_EQ(german.Pieces().size(), english.Pieces().size());
    for (qsizetype i = 0; i < german.Pieces().size(); ++i) {
        const QString& shown = german.Pieces()[i].text;
        const QString& plain = english.Pieces()[i].text;
        if (i == 1)
            continue; // the date, in the locale's own form
        EXPECT_FALSE(shown.contains(pointFigure)) << shown.toStdString();
        // A text with a decimal figure must be its localized form, and all other texts, such as
        // yarn names, must come through unchanged.
        if (plain.contains(pointFigure))
            EXPECT_EQ(shown, LocalFigureText(plain, QLocale(QStringLiteral("de_DE"))));
        else
            EXPECT_EQ(shown, plain);
    }
    // Printing must not write its commas into the sheet, since the CSV is made from the same
    // object.
    EXPECT_EQ(SheetTable(sheet), table);
}

// The printed list's headings and totals stand whole in every language,
// each before the next text on its line.
class StashPrintLanguageTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StashPrintLanguageTest, EveryHeadingIsWholeAndApartFromTheNext)
{
    // Set before the sheet is made, because its headings are written in the language of that
    // moment.
    const LanguageForTest language(QString::fromStdString(GetParam()));
    const StashSheet sheet = NeedsSheet(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial));
    RecordingPrintSurface s(100, 240, 10800, 14400);
    ASSERT_TRUE(PrintStashLines(s, sheet, QDate(2027, 1, 3)));
    QMap<int, QList<RecordingPrintSurface::Piece>> lines;
    QStringList texts;
    for (const auto& piece : s.Pieces()) {
        lines[piece.line].append(piece);
        texts << piece.text;
    }
    // Looks for each heading as a piece of its own, with or without the spaces around it. A
    // heading cut short to fit its column would not be found.
    for (const QString& heading : sheet.headers)
        EXPECT_TRUE(texts.contains(heading.trimmed()) || texts.contains(heading))
            << heading.toStdString() << " in " << texts.join(u'|').toStdString();
    for (QList<RecordingPrintSurface::Piece> line : lines) {
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        // Longer words in some languages are the risk here: each text has to end before the next
        // one on its line begins.
        for (qsizetype i = 1; i < line.size(); ++i)
            EXPECT_LT(line[i - 1].endX, line[i].x)
                << line[i - 1].text.toStdString() << " | " << line[i].text.toStdString();
    }
}

// One run for each language code the program knows, so a new language is tested without a change
// here. The code serves as the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, StashPrintLanguageTest, ::testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

// Goes the whole way from stored put-ups to the shopping list and the stash report, with the
// margin taken from the remembered setting.
TEST_F(StashBankTest, PutUpsAreKeptBesideTheStashAndCountedInTheListsAndTheReport)
{
    QSqlDatabase db = Db();
    QString error;
    ASSERT_TRUE(WritePutUp(db, 3, PutUp{PutUpKind::Cone, 250, PutUpUnit::Grams}, &error))
        << error.toStdString();
    ASSERT_TRUE(WritePutUp(db, 1, PutUp{PutUpKind::Skein, 1, PutUpUnit::Pounds}, &error));
    // The second put-up for yarn 1 replaces the first, as the reading below shows; a yarn has one
    // put-up.
    ASSERT_TRUE(WritePutUp(db, 1, PutUp{PutUpKind::Skein, 8, PutUpUnit::Ounces}, &error)) << "stored again";
    EXPECT_EQ(ReadPutUp(db, 1), (PutUp{PutUpKind::Skein, 8, PutUpUnit::Ounces}));
    EXPECT_EQ(ReadPutUp(db, 2), std::nullopt);
    ASSERT_TRUE(WritePutUp(db, 5, PutUp{PutUpKind::Tube, 2, PutUpUnit::Ounces}, &error));
    // Writing an empty value removes what was stored. Yarn 5 then reads the same as yarn 2, which
    // never had one.
    ASSERT_TRUE(WritePutUp(db, 5, std::nullopt, &error));
    EXPECT_EQ(ReadPutUp(db, 5), std::nullopt) << "taken away";
    // Put-ups are kept outside the Yarns table, so its columns must be as many as before.
    EXPECT_EQ(db.record("Yarns").count(), YarnColumns().size()) << "the yarns keep their columns";

    RememberSafetyMargin(10);
    StashBuying buying;
    ASSERT_TRUE(ReadStashBuying(db, &buying, &error)) << error.toStdString();
    // The margin is remembered beyond this test, so it is set back as soon as it has been read.
    // Otherwise later lists would grow by 10 %.
    RememberSafetyMargin(0);
    EXPECT_EQ(buying.marginPercent, 10) << "the margin is remembered";
    // Yarns 1 and 3. The one taken away from yarn 5 must not come back as an empty entry.
    EXPECT_EQ(buying.putUps.size(), 2u);

    // 0.400 lb + 10% - 0.1 on hand = 0.340 lb: one cone; Linen 20/2 is Maple Mill's
    SupplierBook book;
    ASSERT_TRUE(ReadSupplierBook(db, &book, &error));
    const StashSheet list = ShoppingSheet(
        MakeShoppingList(WorkOutStashNeeds(Cloth(), Stash(), UnitSystem::Imperial, buying), book));
    // The shopping list leaves out needed and on hand, so the put-ups stand in the fourth column
    // here and not in the sixth.
    EXPECT_EQ(list.headers,
              (QStringList{"Yarn", "Color", "To Buy +10% - lb", "Put-Ups", "Yards", "$/lb", "Cost - $"}));
    const auto linen = std::find_if(list.lines.begin(), list.lines.end(), [](const StashSheet::Line& l) {
        return l.cells.value(0) == "Linen 20/2";
    });
    ASSERT_NE(linen, list.lines.end());
    // The length belongs to the exact need, 0.340 lb x 1000 yards, while the cost is that of the
    // whole cone, 0.551 lb at 30 a pound.
    EXPECT_EQ(linen->cells,
              (QStringList{"Linen 20/2", "Flax", "0.340", "1 cone of 250 g", "340", "30.00", "16.53"}));

    // on hand: 1.25 lb of 8 oz skeins is 2.5 of them; 250 g cones on 0.1 lb
    std::vector<StashChange> counts;
    for (const auto& [id, onHand] : Stash())
        counts.push_back({id, std::nullopt, onHand});
    // The map is ordered by yarn number, so the first change is yarn 1's.
    counts[0].wanted->pounds = 1.25;
    ASSERT_TRUE(WriteStash(db, counts));
    StashReport report;
    ASSERT_TRUE(MakeStashReport(db, UnitSystem::Metric, &report, &error)) << error.toStdString();
    const StashSheet sheet = ReportSheet(report);
    ASSERT_EQ(sheet.headers.size(), 8);
    EXPECT_EQ(sheet.headers[3], "Put-Ups");
    // The report counts put-ups in parts, since an opened skein is still on hand: 1.25 lb is 20
    // oz, or 2.5 skeins of 8 oz. Only buying rounds up to whole ones.
    EXPECT_EQ(sheet.lines[0].cells[3], "2.5 skeins of 8 oz");
    EXPECT_EQ(sheet.lines[1].cells[3], "") << "yarn 2 has no put-up recorded";
    // 0.1 lb is 45.4 g, or 0.18 of a 250 g cone, shown with one decimal.
    EXPECT_EQ(sheet.lines[2].cells[3], "0.2 cones of 250 g");
    // The put-up column moves the value one place to the right, and the total has to move with it.
    EXPECT_EQ(sheet.lines.last().cells[5], CentsText(report.totalValueCents))
        << "the total stays under Value";

    // the columns of words stay words under headings in another language
    StashSheet german = sheet;
    german.headers = {"Garn",  "Farbe",    "Vorrat - kg", "Aufmachungen",
                      "Meter", "Wert - $", "Lieferant",   "Gezählt"};
    // Yarn, colour, put-ups, supplier and the date counted are words; weight, length and value are
    // figures. With put-ups in the table the later columns shift by one, which the test has to
    // recognise without the English headings.
    for (int c = 0; c < german.headers.size(); ++c)
        EXPECT_EQ(IsTextColumn(german, c), c < 2 || c == 3 || c == 6 || c == 7) << "column " << c;
}

} // namespace
