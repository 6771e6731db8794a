// SPDX-License-Identifier: GPL-3.0-or-later
#include "WarpOperations.h"

#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/DesignWorkspace.h"
#include "units/ShownFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QCoreApplication>

namespace carvolin {

QString WarpBalance(double patternRepeat, const FabricDesign& design)
{
    return PlainText(patternRepeat - design.RepeatEndsUsed);
}

WarpAddResult AddWarpYarn(DesignWorkspace& state, const QString& description, const QString& colour,
                          int32_t yield, Currency costPerPound, int16_t ends, int16_t yarnId, int16_t repeats,
                          bool extraEnds, double patternRepeat)
{
    FabricDesign& d = state.Design;
    if (d.WarpYarnCount >= MaxYarns)
        return {QCoreApplication::translate(
                    "WarpOperations",
                    "The Warp Already Holds 30 Yarns - Please Remove One Before Adding Another"),
                {}};
    if (yield == 0)
        return {QCoreApplication::translate(
                    "WarpOperations", "This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn "
                                      "Information First")
                    .arg(YieldWords(state.Units)),
                {}};
    if (d.WarpLength == 0)
        return {QCoreApplication::translate(
                    "WarpOperations",
                    "The Length Of Warp Is 0 - Please Enter The \"%1 Woven\" On The List Of Materials "
                    "Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)")
                    .arg(LengthWord(state.Units)),
                {}};

    int16_t repeatEnds = 0;
    int16_t repeatEndsUsed = d.RepeatEndsUsed;
    int16_t warpEnds = ends;
    if (!extraEnds) {
        const std::optional<int16_t> used = ToInt16(static_cast<double>(d.RepeatEndsUsed) + ends);
        if (!used)
            return {QCoreApplication::translate(
                        "WarpOperations",
                        "The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 "
                        "To 32767 Can Hold - Please Enter Fewer Ends"),
                    {},
                    true};
        const std::optional<int16_t> total = ToInt16(static_cast<double>(ends) * repeats);
        if (!total)
            return {QCoreApplication::translate(
                        "WarpOperations",
                        "The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 "
                        "To 32767 Can Hold - Please Enter Fewer Ends"),
                    {},
                    true};
        repeatEndsUsed = *used;
        repeatEnds = ends;
        warpEnds = *total;
    }

    const float wasteFactor = WarpWasteFactorOf(d);
    const float weight = WarpYarnWeight(warpEnds, yield, wasteFactor);
    const float weightTotal = Single(static_cast<double>(d.WarpWeightTotal) + weight);
    const float cost = WarpYarnCost(costPerPound, weight);
    const float costTotal = Single(static_cast<double>(d.WarpCostTotal) + cost);
    const float endsTotal = Single(static_cast<double>(d.WarpEndsTotal) + warpEnds);
    for (float v : {wasteFactor, weight, weightTotal, cost, costTotal})
        if (!std::isfinite(v))
            return {QCoreApplication::translate(
                        "WarpOperations",
                        "The Figures Of This Yarn Are Too Large To Compute - Please Check The "
                        "Construction Of The Fabric"),
                    {}};

    WarpAddResult result;
    if (!extraEnds) {
        d.RepeatEndsUsed = repeatEndsUsed;
        result.balance = WarpBalance(patternRepeat, d);
    }
    d.WarpWasteFactor = wasteFactor;
    d.WarpWeightTotal = weightTotal;
    d.WarpCostTotal = costTotal;
    d.WarpEndsTotal = endsTotal;
    d.WarpYarnCount = static_cast<int16_t>(d.WarpYarnCount + 1);
    WarpYarnEntry& e = d.Warp(d.WarpYarnCount);
    e.RepeatEnds = repeatEnds;
    e.Description = description;
    e.Color = colour;
    e.Shots = warpEnds;
    e.Yield = yield;
    e.CostPerPound = costPerPound;
    e.Weight = weight;
    e.Cost = cost;
    e.YarnId = yarnId;
    RefreshWarpGrid(state);
    return result;
}

float WarpWasteFactorOf(const FabricDesign& d)
{
    return Single(d.WarpWaste / (static_cast<double>(d.WarpLength) * 36) + 1);
}

// The half-thousandth is added before the waste factor, so it is scaled
// with the weight.
float WarpYarnWeight(int16_t ends, int32_t yield, float wasteFactor)
{
    const float perYard = Single(ends / static_cast<double>(yield) + 0.0005);
    return Single(static_cast<double>(wasteFactor) * perYard);
}

float WarpYarnCost(Currency costPerPound, float weight)
{
    return Single(costPerPound.ToDouble() * weight + 0.0005);
}

bool RecomputeWarpYarns(FabricDesign& d)
{
    if (!(d.WarpLength != 0) || !std::isfinite(d.WarpLength))
        return false;
    const float wasteFactor = WarpWasteFactorOf(d);
    if (!std::isfinite(wasteFactor))
        return false;
    // worked out aside first, so a figure too large to hold changes nothing
    std::array<std::pair<float, float>, MaxYarns> figures{};
    float weightTotal = 0, costTotal = 0, endsTotal = 0;
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        const WarpYarnEntry& e = d.Warp(i);
        float weight = e.Weight;
        float cost = e.Cost;
        if (e.Yield != 0) {
            weight = WarpYarnWeight(e.Shots, e.Yield, wasteFactor);
            cost = WarpYarnCost(e.CostPerPound, weight);
        }
        weightTotal = Single(static_cast<double>(weightTotal) + weight);
        costTotal = Single(static_cast<double>(costTotal) + cost);
        endsTotal = Single(static_cast<double>(endsTotal) + e.Shots);
        for (float v : {weight, cost, weightTotal, costTotal})
            if (!std::isfinite(v))
                return false;
        figures[static_cast<size_t>(i - 1)] = {weight, cost};
    }
    d.WarpWasteFactor = wasteFactor;
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        d.Warp(i).Weight = figures[static_cast<size_t>(i - 1)].first;
        d.Warp(i).Cost = figures[static_cast<size_t>(i - 1)].second;
    }
    d.WarpWeightTotal = weightTotal;
    d.WarpCostTotal = costTotal;
    d.WarpEndsTotal = endsTotal;
    return true;
}

WarpToWindTexts WarpToWind(const FabricDesign& d, UnitSystem units)
{
    WarpToWindTexts t;
    const double toWind = static_cast<double>(d.WarpLength) + d.WarpWaste / 36.0;
    if (d.WarpLength > 0 && std::isfinite(toWind))
        t.toWind = Picture(ShownLength(toWind, units), u"##0.000");
    // the ends of the yarns chosen, extra ends among them, and the ends of
    // the pattern repeat that have no yarn yet
    const double unchosen = std::max(0.0, static_cast<double>(d.WarpPatternRepeat) - d.RepeatEndsUsed);
    const double ends = static_cast<double>(d.WarpEndsTotal) + unchosen * d.WarpRepeats;
    t.totalEnds = PlainText(ends);
    if (d.ReedWidth > 0 && std::isfinite(ends / d.ReedWidth)) {
        const double perInch = ends / d.ReedWidth;
        t.sett = Picture(units == UnitSystem::Metric ? perInch / CentimetresPerInch : perInch, u"##0.00");
    }
    return t;
}

Refusal RemoveWarpYarn(DesignWorkspace& state, int row)
{
    FabricDesign& d = state.Design;
    if (row < 1 || row > d.WarpYarnCount)
        return std::nullopt;
    const WarpYarnEntry& removed = d.Warp(row);
    // with ends of both signs a partial sum can leave the 16-bit range
    const std::optional<int16_t> used = ToInt16(static_cast<double>(d.RepeatEndsUsed) - removed.RepeatEnds);
    if (!used)
        return QCoreApplication::translate(
            "WarpOperations",
            "Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number "
            "From -32768 To 32767 Can Hold - Please Remove Another Yarn First");
    d.WarpWeightTotal = Single(static_cast<double>(d.WarpWeightTotal) - removed.Weight);
    d.WarpCostTotal = Single(static_cast<double>(d.WarpCostTotal) - removed.Cost);
    d.WarpEndsTotal = Single(static_cast<double>(d.WarpEndsTotal) - removed.Shots);
    d.RepeatEndsUsed = *used;
    for (int i = row; i < d.WarpYarnCount; ++i)
        d.Warp(i) = d.Warp(i + 1);
    d.WarpYarnCount = static_cast<int16_t>(d.WarpYarnCount - 1);
    RefreshWarpGrid(state);
    return std::nullopt;
}

ChosenWarpResult AddChosenWarpYarn(DesignWorkspace& state, QStringView endsText, int chosenItem,
                                   bool extraEnds, QStringView patternRepeatText)
{
    const double typed = NumericValue(endsText);
    if (typed == 0)
        return {AddYarnRefusal{
                    QCoreApplication::translate("WarpOperations", "Please Enter Number Of Ends In Text Box"),
                    QCoreApplication::translate("WarpOperations", "Need To Enter Number"), true},
                {}};
    if (chosenItem < 0 || chosenItem >= static_cast<int>(state.YarnChoices.size()))
        return {AddYarnRefusal{QCoreApplication::translate(
                                   "WarpOperations", "Please Select A Yarn From The List Before Adding It"),
                               QString(), false},
                {}};
    const std::optional<int16_t> ends = ToInt16(typed);
    if (!ends)
        return {AddYarnRefusal{QCoreApplication::translate(
                                   "WarpOperations", "Please Enter A Number Of Ends From -32768 To 32767"),
                               QString(), true},
                {}};
    const YarnChoice& choice = state.Choice(chosenItem + 1);
    const WarpAddResult added =
        AddWarpYarn(state, choice.Description, choice.Color, choice.Yield, choice.CostPerPound, *ends,
                    choice.YarnId, state.Design.WarpRepeats, extraEnds, NumericValue(patternRepeatText));
    if (added.refusal)
        return {AddYarnRefusal{*added.refusal, QString(), added.endsRefused}, {}};
    return {std::nullopt, added.balance};
}

} // namespace carvolin
