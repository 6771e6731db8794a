// SPDX-License-Identifier: GPL-3.0-or-later
#include "StashLists.h"

#include "common/NumberText.h"
#include "common/ProperCase.h"
#include "design/FabricDesign.h"
#include "materials/MaterialBill.h"
#include "session/AppState.h"
#include "units/Money.h"
#include "units/ShownFigures.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace carvolin {

namespace {

QString Shown(const QString& stored)
{
    QString text = stored.trimmed(); // trimmed first: a leading blank would take the capital
    return ProperCase(text);
}

// thousandths of a weight times ten-thousandths of money per unit, in cents,
// a half cent going up
// The cents of a quantity that fits the lists (see MostShownThousandths) at
// any price: counted in 128 bits, so the product cannot overflow; a result
// past 64 bits is empty.
std::optional<int64_t> CheckedCentsOf(int64_t thousandths, const Currency& perUnit)
{
    const __int128 product = static_cast<__int128>(thousandths) * perUnit.TenThousandths(); // ten-millionths
    const __int128 half = 50000;
    const __int128 cents = product >= 0 ? (product + half) / 100000 : -((-product + half) / 100000);
    if (cents > std::numeric_limits<int64_t>::max() / 4 || cents < -(std::numeric_limits<int64_t>::max() / 4))
        return std::nullopt;
    return static_cast<int64_t>(cents);
}

// The cents of the share bought / needed of a cost in thousandths of
// money, a half cent going up; nothing bought or nothing needed costs 0.
int64_t CostShareCents(int64_t costThousandths, int64_t bought, int64_t needed)
{
    if (bought <= 0 || needed <= 0)
        return 0;
    const __int128 numerator = static_cast<__int128>(costThousandths) * bought;
    const __int128 denominator = static_cast<__int128>(needed) * 10;
    const __int128 cents = numerator >= 0 ? (2 * numerator + denominator) / (2 * denominator)
                                          : -((-2 * numerator + denominator) / (2 * denominator));
    return static_cast<int64_t>(cents);
}

int64_t CentsOf(int64_t thousandths, const Currency& perUnit)
{
    return CheckedCentsOf(thousandths, perUnit).value_or(0);
}

// The largest weight a line may count, in thousandths (a trillion pounds or
// kilograms): the sums of sixty rows stay far inside 64 bits, and so do
// their cents at any price in 128.
constexpr int64_t MostShownThousandths = 1'000'000'000'000'000;

QString Key(const QString& name)
{
    return name.trimmed().toLower();
}

//: column heading: %1 is what the column holds, %2 its unit, as "Needed - lb"
QString MoneyHeader(const QString& caption)
{
    return QCoreApplication::translate("StashLists", "%1 - %2").arg(caption, CurrencySymbol());
}

QString WeightHeader(const QString& caption, WeightMeasure measure)
{
    return QCoreApplication::translate("StashLists", "%1 - %2").arg(caption, MeasureSymbol(measure));
}

// A weight in steps of its measure as the lists write it: "1.250" pounds or
// kilograms, "20.00" ounces, "567" grams.
QString StepsText(int64_t steps, WeightMeasure measure)
{
    switch (MeasureDecimals(measure)) {
    case 3:
        return ThousandthsText(steps);
    case 2:
        return CentsText(steps); // hundredths, written as cents are
    default:
        return QString::number(steps);
    }
}

// Stored pounds in steps of the measure, rounded as the yarn bank's box
// shows the count (OnHandText), so the lists and the box agree.
int64_t StepsOfPounds(double pounds, WeightMeasure measure)
{
    double scale = 1;
    for (int i = 0; i < MeasureDecimals(measure); ++i)
        scale *= 10;
    const double steps = std::round(InMeasure(pounds, measure) * scale);
    if (!std::isfinite(steps))
        return 0;
    return static_cast<int64_t>(std::clamp(steps, -1e18, 1e18));
}

// Thousandths of the units on show in steps of the measure: the same
// integer but for ounces (a thousandth of a pound is 0.016 oz, so 1.6
// hundredths), a half going up; a grams figure is the kilograms' thousandths.
int64_t StepsOfThousandths(int64_t thousandths, WeightMeasure measure)
{
    if (measure.units == UnitSystem::Metric || measure.scale == WeightScale::Large)
        return thousandths;
    const __int128 sixteen = static_cast<__int128>(thousandths) * 16;
    return static_cast<int64_t>(sixteen >= 0 ? (sixteen + 5) / 10 : -((-sixteen + 5) / 10));
}

QString PerWeightHeader(UnitSystem units)
{
    return CurrencySymbol() + u'/' + WeightSymbol(units);
}

QString ShownCost(const Currency& c)
{
    return CentsText(CentsOf(1000, c));
}

// "To Buy", or with the margin the weaver chose, "To Buy +10%"
QString ToBuyCaption(int marginPercent)
{
    return marginPercent > 0 ? QCoreApplication::translate("StashLists", "To Buy +%1%").arg(marginPercent)
                             : QCoreApplication::translate("StashLists", "To Buy");
}

} // namespace

QString StashTooLargeText(UnitSystem units)
{
    return units == UnitSystem::Metric
               ? QCoreApplication::translate("StashLists",
                                             "Too Large To Compute - Please Enter Fewer \"Metres Woven\"")
               : QCoreApplication::translate("StashLists",
                                             "Too Large To Compute - Please Enter Fewer \"Yards Woven\"");
}

namespace {

// Adds a totals line: its label first, the money in the column given, the
// sheet's other columns empty.
void AddTotal(StashSheet& sheet, const QString& label, int64_t cents, int moneyColumn)
{
    StashSheet::Line line{StashSheet::LineKind::Total, QStringList(sheet.headers.size(), QString())};
    line.cells[0] = label;
    line.cells[moneyColumn] = CentsText(cents);
    sheet.lines.append(line);
}

void AddWordColumn(StashSheet& sheet, const QString& header, bool putUps)
{
    if (putUps)
        sheet.putUpColumn = static_cast<int>(sheet.headers.size());
    sheet.wordColumns << static_cast<int>(sheet.headers.size());
    sheet.headers << header;
}

} // namespace

int RememberedSafetyMargin()
{
    const int percent = QSettings().value(QStringLiteral("Stash/SafetyMarginPercent"), 0).toInt();
    return std::clamp(percent, 0, MostSafetyMargin);
}

void RememberSafetyMargin(int percent)
{
    QSettings().setValue(QStringLiteral("Stash/SafetyMarginPercent"),
                         std::clamp(percent, 0, MostSafetyMargin));
}

bool ReadStashBuying(QSqlDatabase& db, StashBuying* buying, QString* error)
{
    buying->marginPercent = RememberedSafetyMargin();
    return ReadPutUps(db, &buying->putUps, error);
}

StashNeeds WorkOutStashNeeds(const FabricDesign& d, const std::map<int64_t, OnHand>& stash,
                             WeightMeasure measure, const StashBuying& buying)
{
    const UnitSystem units = measure.units;
    StashNeeds needs;
    needs.units = units;
    needs.measure = measure;
    needs.marginPercent = std::clamp(buying.marginPercent, 0, MostSafetyMargin);
    needs.length = BillLength(d.WarpLength);
    // what each yarn needs in thousandths of the units shown (pounds or
    // kilograms), as the bill's rows show them, so the two agree; the same in
    // pounds, and the bill's money for it
    struct Sums {
        int64_t shown = 0;
        int64_t pounds = 0;
        int64_t cost = 0;
    };
    std::vector<Sums> sums;
    // held just past the most a line may need, so the sums cannot overflow
    const auto held = [](const QString& text) {
        return std::clamp(ThousandthsOf(NumericValue(text)), -MostShownThousandths - 1,
                          MostShownThousandths + 1);
    };
    auto add = [&](int64_t yarnId, const QString& description, const QString& color, int32_t yield,
                   const Currency& cost, const QString& weightText, const QString& poundsText,
                   const QString& costText) {
        const Sums row{held(weightText), held(poundsText), held(costText)};
        auto same = std::find_if(needs.lines.begin(), needs.lines.end(), [&](const StashNeed& n) {
            // a yarn without a number is the same yarn only by its name and colour
            return yarnId > 0 ? n.yarnId == yarnId
                              : n.yarnId == 0 && Key(n.description) == Key(description) &&
                                    Key(n.color) == Key(color);
        });
        if (same != needs.lines.end()) {
            Sums& sum = sums[static_cast<size_t>(same - needs.lines.begin())];
            sum.shown += row.shown;
            sum.pounds += row.pounds;
            sum.cost += row.cost;
            return;
        }
        StashNeed n;
        n.yarnId = yarnId;
        n.description = description;
        n.color = color;
        n.yield = yield;
        n.costPerPound = cost;
        needs.lines.push_back(n);
        sums.push_back(row);
    };
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        const WeftYarnEntry& e = d.Weft(i);
        add(e.YarnId, e.Description.Text().trimmed(), Shown(e.Color.Text()), e.Yield, e.CostPerPound,
            WeftWeightForLength(e, needs.length, units),
            WeftWeightForLength(e, needs.length, UnitSystem::Imperial), WeftCostForLength(e, needs.length));
    }
    for (int j = 1; j <= d.WarpYarnCount; ++j) {
        const WarpYarnEntry& e = d.Warp(j);
        add(e.YarnId, Shown(e.Description.Text()), Shown(e.Color.Text()), e.Yield, e.CostPerPound,
            WarpWeightForLength(e, needs.length, units),
            WarpWeightForLength(e, needs.length, UnitSystem::Imperial), WarpCostForLength(e, needs.length));
    }
    const bool metric = units == UnitSystem::Metric;
    // the margin on a need, a half thousandth going up
    const auto withMargin = [&](int64_t need) {
        return need > 0 ? static_cast<int64_t>(
                              (static_cast<__int128>(need) * (100 + needs.marginPercent) + 50) / 100)
                        : need;
    };
    for (size_t k = 0; k < needs.lines.size(); ++k) {
        StashNeed& n = needs.lines[k];
        n.needed = sums[k].shown;
        n.neededThousandthsOfPound = sums[k].pounds;
        n.neededPounds = static_cast<double>(sums[k].pounds) / 1000.0;
        n.billCostThousandths = sums[k].cost;
        if (n.yarnId > 0) {
            if (const auto found = stash.find(n.yarnId); found != stash.end()) {
                n.onHand = ThousandthsOf(ShownWeight(found->second.pounds, units));
                n.onHandThousandthsOfPound = ThousandthsOf(found->second.pounds);
                n.onHandInMeasure = StepsOfPounds(found->second.pounds, measure);
            }
        }
        if (std::abs(n.needed) > MostShownThousandths ||
            std::abs(n.neededThousandthsOfPound) > MostShownThousandths ||
            std::abs(n.billCostThousandths) > MostShownThousandths) {
            needs.tooLarge = true;
            break;
        }
        const int64_t toBuyPounds = std::max<int64_t>(0, withMargin(n.neededThousandthsOfPound) -
                                                             n.onHandThousandthsOfPound.value_or(0));
        // in kilograms the kilograms the bill shows less those on hand, but
        // nothing when the pounds say nothing, and never nothing when they
        // say something: the two roundings never disagree on whether to buy
        n.toBuy = !metric || toBuyPounds == 0
                      ? toBuyPounds
                      : std::max<int64_t>(1, withMargin(n.needed) - n.onHand.value_or(0));
        // in pounds, kilograms and grams the steps are the thousandths above;
        // in ounces the same rule as in kilograms: the ounces needed less the
        // ounces the yarn bank shows on hand, to buy or not as the pounds say
        n.neededInMeasure = StepsOfThousandths(n.needed, measure);
        const bool ounces = !metric && measure.scale == WeightScale::Small;
        n.toBuyInMeasure =
            !ounces || toBuyPounds == 0
                ? StepsOfThousandths(n.toBuy, measure)
                : std::max<int64_t>(1, withMargin(n.neededInMeasure) - n.onHandInMeasure.value_or(0));
        int64_t boughtPounds = toBuyPounds;
        if (const auto found = n.yarnId > 0 ? buying.putUps.find(n.yarnId) : buying.putUps.end();
            found != buying.putUps.end()) {
            n.putUp = found->second;
            needs.anyPutUp = true;
            n.putUps = PutUpsFor(static_cast<double>(toBuyPounds) / 1000.0, *n.putUp);
            boughtPounds = ThousandthsOf(static_cast<double>(n.putUps) * n.putUp->Pounds());
        }
        // a price per kilogram too large to hold is past what the lists count,
        // never the price per pound shown as if it were one
        const std::optional<Currency> perShown = ShownCostPerWeight(n.costPerPound, units);
        n.costPerShown = perShown.value_or(Currency());
        // whole put-ups cost what they weigh in pounds at the price of a
        // pound, so a cone costs the same whichever units are on show;
        // otherwise what is bought is a share of what the bill says the yarn costs
        const std::optional<int64_t> cents =
            n.putUp ? CheckedCentsOf(boughtPounds, n.costPerPound)
                    : std::optional<int64_t>(
                          CostShareCents(n.billCostThousandths, boughtPounds, n.neededThousandthsOfPound));
        if (!perShown || boughtPounds > MostShownThousandths || !cents) {
            needs.tooLarge = true;
            break;
        }
        n.costToBuyCents = *cents;
        needs.totalToBuyCents += n.costToBuyCents;
    }
    if (needs.tooLarge) {
        needs.lines.clear();
        needs.totalToBuyCents = 0;
    }
    return needs;
}

StashNeeds StashNeedsOf(AppState& state)
{
    std::map<int64_t, OnHand> stash;
    StashBuying buying;
    buying.marginPercent = RememberedSafetyMargin();
    if (!state.DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
        ReadStash(db, &stash, nullptr);
        ReadPutUps(db, &buying.putUps, nullptr);
    }
    return WorkOutStashNeeds(state.Design, stash, state.OnHandMeasure(), buying);
}

bool ReadSupplierBook(QSqlDatabase& db, SupplierBook* book, QString* error)
{
    *book = {};
    auto fail = [&](const QSqlQuery& q) {
        if (error)
            *error = q.lastError().text();
        return false;
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT YARNID, \"Supplier\" FROM \"Yarns\"")))
        return fail(q);
    while (q.next())
        book->supplierOfYarn[q.value(0).toLongLong()] = q.value(1).toString().trimmed();
    if (!q.exec(QStringLiteral("SELECT \"SupplierName\", \"Address\", \"City\", \"StateOrProvince\", "
                               "\"PostalCode\", \"PhoneNumber\", \"EmailAddress\" FROM \"Suppliers\"")))
        return fail(q);
    while (q.next()) {
        SupplierContact c;
        c.name = q.value(0).toString().trimmed();
        QStringList place;
        for (int i = 1; i <= 4; ++i)
            if (const QString part = q.value(i).toString().trimmed(); !part.isEmpty())
                place << part;
        c.address = place.join(QStringLiteral(", "));
        c.phone = q.value(5).toString().trimmed();
        c.email = q.value(6).toString().trimmed();
        // the first of two suppliers of one name is the one the yarn bank shows
        book->contacts.emplace(Key(c.name), c);
    }
    return true;
}

QString NoSupplierRecorded()
{
    return QCoreApplication::translate("StashLists", "No Supplier Recorded");
}

ShoppingList MakeShoppingList(const StashNeeds& needs, const SupplierBook& book)
{
    ShoppingList list;
    list.units = needs.units;
    list.measure = needs.measure;
    list.tooLarge = needs.tooLarge;
    list.marginPercent = needs.marginPercent;
    std::map<QString, ShoppingGroup> named; // by lower-cased name, so in order of the name
    ShoppingGroup none;
    none.supplier.name = NoSupplierRecorded();
    for (const StashNeed& n : needs.lines) {
        if (n.toBuy <= 0)
            continue;
        QString supplier;
        if (const auto found = book.supplierOfYarn.find(n.yarnId);
            n.yarnId > 0 && found != book.supplierOfYarn.end())
            supplier = found->second;
        ShoppingGroup* group = &none;
        if (!supplier.isEmpty()) {
            group = &named[Key(supplier)];
            if (group->supplier.name.isEmpty()) {
                const auto contact = book.contacts.find(Key(supplier));
                group->supplier =
                    contact != book.contacts.end() ? contact->second : SupplierContact{supplier, {}, {}, {}};
            }
        }
        ShoppingLine line;
        line.description = n.description;
        line.color = n.color;
        line.toBuy = n.toBuy;
        line.toBuyInMeasure = n.toBuyInMeasure;
        line.length = std::llround(static_cast<double>(n.toBuy) / 1000.0 * ShownYield(n.yield, needs.units));
        line.costPerShown = n.costPerShown;
        line.cents = n.costToBuyCents;
        if (n.putUp) {
            line.putUps = PutUpCountText(n.putUps, *n.putUp);
            list.anyPutUp = true;
        }
        group->lines.push_back(line);
        group->totalCents += line.cents;
        list.totalCents += line.cents;
    }
    for (auto& [key, group] : named)
        list.groups.push_back(std::move(group));
    if (!none.lines.empty())
        list.groups.push_back(std::move(none));
    return list;
}

bool MakeStashReport(QSqlDatabase& db, WeightMeasure measure, StashReport* report, QString* error)
{
    *report = {};
    const UnitSystem units = measure.units;
    report->units = units;
    report->measure = measure;
    std::map<int64_t, OnHand> stash;
    if (!ReadStash(db, &stash, error))
        return false;
    if (stash.empty())
        return true;
    std::map<int64_t, PutUp> putUps;
    if (!ReadPutUps(db, &putUps, error))
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT YARNID, \"Yarn Description\", \"Yield\", \"Cost\", \"Supplier\", \"Color\" "
            "FROM \"Yarns\" ORDER BY YARNID"))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next()) {
        const auto found = stash.find(q.value(0).toLongLong());
        if (found == stash.end())
            continue;
        StashReportLine line;
        // the pages and imports keep counts within MostOnHand; a larger one
        // written by other means is shown at the lists' edge rather than overflow
        line.quantity =
            std::min(ThousandthsOf(ShownWeight(found->second.pounds, units)), MostShownThousandths);
        if (line.quantity <= 0)
            continue;
        line.onHand = OnHandText(found->second, measure);
        line.description = q.value(1).toString().trimmed();
        line.color = Shown(q.value(5).toString());
        line.length = std::llround(static_cast<double>(line.quantity) / 1000.0 *
                                   ShownYield(q.value(2).toDouble(), units));
        const Currency perPound = StoredCost(q.value(3)).value_or(Currency());
        // the pounds kept, to the thousandth, at the price of a pound: the
        // same money whichever units the quantity is shown in
        line.valueCents =
            CentsOf(std::min(ThousandthsOf(found->second.pounds), MostShownThousandths), perPound);
        line.supplier = q.value(4).toString().trimmed();
        line.date = found->second.date;
        if (const auto putUp = putUps.find(found->first); putUp != putUps.end()) {
            line.putUps = PutUpsOnHandText(found->second.pounds, putUp->second);
            report->anyPutUp = true;
        }
        report->totalValueCents += line.valueCents;
        report->lines.push_back(line);
    }
    return true;
}

QString NeedsLengthText(const StashNeeds& needs)
{
    return ShownBoxText(PlainText(needs.length), Quantity::Length, needs.units, TypedFigures{}) + u' ' +
           LengthWord(needs.units);
}

StashSheet NeedsSheet(const StashNeeds& needs)
{
    const UnitSystem u = needs.units;
    const WeightMeasure m = needs.measure;
    StashSheet sheet;
    //: %1 is a length of cloth with its unit, as "10 Yards"
    sheet.title = QCoreApplication::translate("StashLists", "Yarn Needed For %1").arg(NeedsLengthText(needs));
    sheet.headers = {QCoreApplication::translate("StashLists", "Yarn"),
                     QCoreApplication::translate("StashLists", "Color"),
                     WeightHeader(QCoreApplication::translate("StashLists", "Needed"), m),
                     WeightHeader(QCoreApplication::translate("StashLists", "On Hand"), m),
                     WeightHeader(ToBuyCaption(needs.marginPercent), m)};
    // the put-ups' column only for a bank that records them, so a list
    // without them keeps its width
    if (needs.anyPutUp)
        AddWordColumn(sheet, QCoreApplication::translate("StashLists", "Put-Ups To Buy"), true);
    sheet.headers << MoneyHeader(QCoreApplication::translate("StashLists", "Cost To Buy"));
    if (needs.tooLarge) {
        sheet.lines.append({StashSheet::LineKind::Detail, {StashTooLargeText(u)}});
        return sheet;
    }
    for (const StashNeed& n : needs.lines) {
        QStringList cells{n.description, n.color, StepsText(n.neededInMeasure, m),
                          n.onHandInMeasure ? StepsText(*n.onHandInMeasure, m) : QString(),
                          StepsText(n.toBuyInMeasure, m)};
        if (needs.anyPutUp)
            // nothing to buy needs no count of cones
            cells << (n.putUp && n.putUps > 0 ? PutUpCountText(n.putUps, *n.putUp) : QString());
        cells << CentsText(n.costToBuyCents);
        sheet.lines.append({StashSheet::LineKind::Item, cells});
    }
    AddTotal(sheet, QCoreApplication::translate("StashLists", "Total To Buy:"), needs.totalToBuyCents,
             static_cast<int>(sheet.headers.size()) - 1);
    return sheet;
}

StashSheet ShoppingSheet(const ShoppingList& list)
{
    const UnitSystem u = list.units;
    StashSheet sheet;
    sheet.title = QCoreApplication::translate("StashLists", "Shopping List");
    sheet.headers = {QCoreApplication::translate("StashLists", "Yarn"),
                     QCoreApplication::translate("StashLists", "Color"),
                     WeightHeader(ToBuyCaption(list.marginPercent), list.measure)};
    if (list.anyPutUp)
        AddWordColumn(sheet, QCoreApplication::translate("StashLists", "Put-Ups"), true);
    sheet.headers << LengthWord(u) << PerWeightHeader(u)
                  << MoneyHeader(QCoreApplication::translate("StashLists", "Cost"));
    const int money = static_cast<int>(sheet.headers.size()) - 1;
    if (list.tooLarge) {
        sheet.lines.append({StashSheet::LineKind::Detail, {StashTooLargeText(u)}});
        return sheet;
    }
    for (const ShoppingGroup& g : list.groups) {
        sheet.lines.append({StashSheet::LineKind::Heading, {g.supplier.name}});
        if (!g.supplier.address.isEmpty())
            sheet.lines.append({StashSheet::LineKind::Detail, {g.supplier.address}});
        QStringList reach;
        if (!g.supplier.phone.isEmpty())
            reach << QCoreApplication::translate("StashLists", "Phone: %1").arg(g.supplier.phone);
        if (!g.supplier.email.isEmpty())
            reach << QCoreApplication::translate("StashLists", "E-mail: %1").arg(g.supplier.email);
        if (!reach.isEmpty())
            sheet.lines.append({StashSheet::LineKind::Detail, {reach.join(QStringLiteral("   "))}});
        for (const ShoppingLine& l : g.lines) {
            QStringList cells{l.description, l.color, StepsText(l.toBuyInMeasure, list.measure)};
            if (list.anyPutUp)
                cells << l.putUps;
            cells << QString::number(l.length) << ShownCost(l.costPerShown) << CentsText(l.cents);
            sheet.lines.append({StashSheet::LineKind::Item, cells});
        }
        AddTotal(sheet, QCoreApplication::translate("StashLists", "Total For %1:").arg(g.supplier.name),
                 g.totalCents, money);
    }
    AddTotal(sheet, QCoreApplication::translate("StashLists", "Total To Buy:"), list.totalCents, money);
    return sheet;
}

StashSheet ReportSheet(const StashReport& report)
{
    const UnitSystem u = report.units;
    StashSheet sheet;
    sheet.title = QCoreApplication::translate("StashLists", "Stash Report");
    sheet.headers = {QCoreApplication::translate("StashLists", "Yarn"),
                     QCoreApplication::translate("StashLists", "Color"),
                     WeightHeader(QCoreApplication::translate("StashLists", "On Hand"), report.measure)};
    if (report.anyPutUp)
        AddWordColumn(sheet, QCoreApplication::translate("StashLists", "Put-Ups"), true);
    sheet.headers << LengthWord(u) << MoneyHeader(QCoreApplication::translate("StashLists", "Value"));
    AddWordColumn(sheet, QCoreApplication::translate("StashLists", "Supplier"), false);
    //: column heading: the day the yarn on hand was last counted
    AddWordColumn(sheet, QCoreApplication::translate("StashLists", "Counted"), false);
    for (const StashReportLine& l : report.lines) {
        QStringList cells{l.description, l.color,
                          l.onHand.isEmpty() ? ThousandthsText(l.quantity) : l.onHand};
        if (report.anyPutUp)
            cells << l.putUps;
        cells << QString::number(l.length) << CentsText(l.valueCents) << l.supplier
              << (l.date.isValid() ? l.date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        sheet.lines.append({StashSheet::LineKind::Item, cells});
    }
    AddTotal(sheet, QCoreApplication::translate("StashLists", "Total Value:"), report.totalValueCents,
             report.anyPutUp ? 5 : 4);
    return sheet;
}

QList<QStringList> SheetTable(const StashSheet& sheet)
{
    QList<QStringList> rows{{sheet.title}, sheet.headers};
    for (const StashSheet::Line& line : sheet.lines)
        rows.append(line.cells);
    return rows;
}

StashTake PlanStashTake(const StashNeeds& needs, const std::map<int64_t, OnHand>& stash, const QDate& today)
{
    StashTake take;
    const QString symbol = MeasureSymbol(needs.measure);
    for (const StashNeed& n : needs.lines) {
        if (n.neededPounds <= 0)
            continue;
        const QString name = (n.description + u' ' + n.color).trimmed();
        const auto found = n.yarnId > 0 ? stash.find(n.yarnId) : stash.end();
        if (found == stash.end()) {
            take.unrecorded << name;
            continue;
        }
        const OnHand before = found->second;
        // short or not as the weaver sees the figures, and what is left of
        // the count rather than a trace of the subtraction or of the units
        // in the pounds the count is kept in, to the thousandth as the bill
        // shows pounds, whichever units the weaver reads
        const int64_t left = n.onHandThousandthsOfPound.value_or(0) - n.neededThousandthsOfPound;
        const bool stops = left < 0;
        OnHand after{static_cast<double>(left) / 1000.0, today};
        if (stops || ShownWeight(after.pounds, needs.units) < 0.0005)
            after.pounds = 0;
        take.changes.push_back({n.yarnId, before, after});
        take.lines
            << QStringLiteral("%1: %2 %3").arg(name, StepsText(n.neededInMeasure, needs.measure), symbol);
        if (stops)
            take.stopped << name;
    }
    return take;
}

std::vector<StashChange> ReversedChanges(const std::vector<StashChange>& changes)
{
    std::vector<StashChange> back;
    for (const StashChange& c : changes)
        back.push_back({c.yarnId, c.wanted, c.seen});
    return back;
}

} // namespace carvolin
