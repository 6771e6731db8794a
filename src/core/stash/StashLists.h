// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "common/NumberText.h"
#include "units/Units.h"
#include "yarndb/PutUpStore.h"
#include "yarndb/StashStore.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace carvolin {

struct AppState;
struct FabricDesign;

// Every weight here is in the units on show, in thousandths (the three
// decimals the bill shows), and every sum is the sum of the figures shown,
// so what the weaver reads adds up. Money is in cents. The lists show the
// weights in the measure the weaver chose for counts on hand: beside each
// figure the same weight in steps of that measure (thousandths of a pound or
// kilogram, hundredths of an ounce, whole grams), worked so that they too
// add up as shown.

// What one yarn of the cloth needs against what is on hand. A yarn in the
// weft and in the warp (the same yarn number) is one line.
struct StashNeed {
    int64_t yarnId = 0; // 0 for a yarn typed in without a number
    QString description;
    QString color;
    int32_t yield = 0;       // yards per pound
    Currency costPerPound;   // as the cloth's yarns carry it
    double neededPounds = 0; // the bill's own figures added, in pounds
    // The same in thousandths of a pound, against the count on hand in
    // them: whether anything is to buy is decided in the pounds the stash
    // is kept in, so it is the same in either units.
    int64_t neededThousandthsOfPound = 0;
    std::optional<int64_t> onHandThousandthsOfPound;
    int64_t billCostThousandths = 0; // the bill's "Total Cost" figures of the yarn added
    int64_t needed = 0;
    std::optional<int64_t> onHand; // nothing when no quantity is recorded
    int64_t toBuy = 0;             // needed and its margin - on hand, never below 0
    // the same three in steps of the measure shown
    int64_t neededInMeasure = 0;
    std::optional<int64_t> onHandInMeasure;
    int64_t toBuyInMeasure = 0;
    Currency costPerShown; // per pound or per kilogram
    // of what is bought: the share of the bill's cost of the yarn that the
    // pounds bought are of the pounds needed, so with nothing on hand it is
    // the bill's own cost; whole put-ups, when the yarn's is recorded, at
    // the yarn's price for what they weigh
    int64_t costToBuyCents = 0;
    std::optional<PutUp> putUp;
    int64_t putUps = 0; // whole put-ups that hold toBuy
};

// How the weaver buys: the put-ups of the yarns (by yarn number) and the
// safety margin, a whole percentage added to each need before what is on
// hand is taken off and the rest rounded up to whole put-ups.
struct StashBuying {
    std::map<int64_t, PutUp> putUps;
    int marginPercent = 0;
};

// The margin the weaver last chose (0, none, until one is), remembered
// between runs, and the most she may choose.
inline constexpr int MostSafetyMargin = 100;
int RememberedSafetyMargin();
void RememberSafetyMargin(int percent);

struct StashNeeds {
    UnitSystem units = UnitSystem::Imperial;
    WeightMeasure measure; // of the weights shown: the units' own or their smaller one
    float length = 0;      // the woven length the bill is worked for, in yards
    std::vector<StashNeed> lines;
    int64_t totalToBuyCents = 0;
    int marginPercent = 0;
    bool anyPutUp = false; // a line with a put-up recorded
    // a length whose weights or costs are past what the lists can count:
    // no lines then, and the lists say so rather than show a wrong figure
    bool tooLarge = false;
};

// The needs of the design at the bill's woven length (its warp length),
// from the bill's own "Total Lbs." figures, against the stash, the weights
// shown in the measure given (pounds or kilograms by the units alone).
StashNeeds WorkOutStashNeeds(const FabricDesign& design, const std::map<int64_t, OnHand>& stash,
                             WeightMeasure measure, const StashBuying& buying = {});

// The put-ups of the yarn bank and the remembered margin; no put-ups when
// they cannot be read (false, with the reason).
bool ReadStashBuying(QSqlDatabase& db, StashBuying* buying, QString* error);

// The same for the design on hand, against the stash of the state's yarn
// bank, in the units on show and the measure chosen for counts. A yarn bank
// that cannot be read leaves every quantity unrecorded: the pages that read
// it say why, and the bill, its sheet and its export are not held up.
StashNeeds StashNeedsOf(AppState& state);

// The woven length the needs are worked for, as the bill's box shows it
// ("3 Metres", "8 Yards"): a length kept in yards is a single, so its metres
// are rounded as the box rounds them, not shown to the last float digit.
QString NeedsLengthText(const StashNeeds& needs);

// The words the lists show instead of figures past what they can count.
QString StashTooLargeText(UnitSystem units);

// A supplier as the suppliers table keeps it.
struct SupplierContact {
    QString name;
    QString address; // street, city, state and postal code on one line
    QString phone;
    QString email;
};

// The yarns' suppliers and the suppliers' contacts, read from the yarn bank.
struct SupplierBook {
    std::map<int64_t, QString> supplierOfYarn;
    std::map<QString, SupplierContact> contacts; // by name, without regard to case (lower-cased key)
};
bool ReadSupplierBook(QSqlDatabase& db, SupplierBook* book, QString* error);

// The heading of the yarns whose supplier the yarn bank does not know.
QString NoSupplierRecorded();

struct ShoppingLine {
    QString description;
    QString color;
    int64_t toBuy = 0;          // thousandths of the units on show
    int64_t toBuyInMeasure = 0; // steps of the list's measure
    int64_t length = 0;         // whole yards or metres of it
    Currency costPerShown;
    int64_t cents = 0;
    QString putUps; // "2 cones of 250 g"; empty without a put-up
};

struct ShoppingGroup {
    SupplierContact supplier; // the name is NoSupplierRecorded() for yarns without one
    std::vector<ShoppingLine> lines;
    int64_t totalCents = 0;
};

struct ShoppingList {
    UnitSystem units = UnitSystem::Imperial;
    WeightMeasure measure;             // of the weights; the prices stay a pound or a kilogram
    std::vector<ShoppingGroup> groups; // by supplier name; the yarns without one last
    int64_t totalCents = 0;
    bool tooLarge = false; // as the needs it was made from
    int marginPercent = 0;
    bool anyPutUp = false;
};

// The yarns with something to buy, grouped by their supplier in the yarn bank.
ShoppingList MakeShoppingList(const StashNeeds& needs, const SupplierBook& book);

// One yarn of the stash report.
struct StashReportLine {
    QString description;
    QString color;
    int64_t quantity = 0; // thousandths of the units on show
    QString onHand;       // the count as the weaver's measure shows it ("2.500", "40.00", "1134")
    int64_t length = 0;   // whole yards or metres
    int64_t valueCents = 0;
    QString supplier;
    QDate date;
    QString putUps; // "2.5 cones of 250 g"; empty without a put-up
};

struct StashReport {
    UnitSystem units = UnitSystem::Imperial;
    WeightMeasure measure; // of the counts on hand
    std::vector<StashReportLine> lines;
    int64_t totalValueCents = 0;
    bool anyPutUp = false;
};

// Every yarn of the bank with something on hand, in the order of the bank,
// the counts in the weaver's measure (pounds or kilograms by the units alone).
bool MakeStashReport(QSqlDatabase& db, WeightMeasure measure, StashReport* report, QString* error);

// A list as a window, a printout and a CSV file show it: a title, the column
// headers, and lines of cells; a heading line (a supplier) has its text in
// the first cell, a totals line its label in the first cell.
struct StashSheet {
    enum class LineKind { Heading, Detail, Item, Total };
    struct Line {
        LineKind kind = LineKind::Item;
        QStringList cells;
    };
    QString title;
    QStringList headers;
    QList<Line> lines;
    // the columns of words (put-ups, the supplier, the day counted) besides
    // the yarn and its colour, which read from the left; the others are figures
    QList<int> wordColumns;
    int putUpColumn = -1;
};

StashSheet NeedsSheet(const StashNeeds& needs);
StashSheet ShoppingSheet(const ShoppingList& list);
StashSheet ReportSheet(const StashReport& report);

// The sheet as spreadsheet rows: the title, the headers, then every line.
QList<QStringList> SheetTable(const StashSheet& sheet);

// What Take From Stash would do: one change per yarn with a recorded
// quantity, and the yarns where it stops at 0 (less on hand than needed).
struct StashTake {
    std::vector<StashChange> changes;
    QStringList lines;      // "8/2 Cotton Natural: 1.250 lb" (or "20.00 oz"), for the question
    QStringList stopped;    // the yarns that run out
    QStringList unrecorded; // needed, with no quantity recorded: nothing taken
};
StashTake PlanStashTake(const StashNeeds& needs, const std::map<int64_t, OnHand>& stash, const QDate& today);

// The changes that put a take back: each yarn from what was stored by the
// take to what it was before.
std::vector<StashChange> ReversedChanges(const std::vector<StashChange>& changes);

} // namespace carvolin
