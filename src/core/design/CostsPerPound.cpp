// SPDX-License-Identifier: GPL-3.0-or-later
#include "CostsPerPound.h"

#include "common/NumberText.h"
#include "design/DesignWorkspace.h"
#include "design/WarpOperations.h"

#include <cmath>

namespace carvolin {

namespace {

// The price a cost per yard of `weight` pounds implies: every cost was
// worked as price x weight + 0.0005, so the half-thousandth comes off first.
Currency ImpliedPrice(float cost, double weight)
{
    if (weight == 0)
        return {};
    const double price = (static_cast<double>(cost) - 0.0005) / weight;
    return Currency::FromDouble(std::isfinite(price) ? price : 0).value_or(Currency());
}

bool SameThreeDecimals(float a, float b)
{
    return PictureViaText(a, u"##0.000") == PictureViaText(b, u"##0.000");
}

// Whether a price gives the cost read for the weight read, both rounded to
// three decimals in the file: they may differ by that rounding.
bool GivesTheCostRead(Currency price, float weight, float cost)
{
    const double slack = 0.0005 + 0.0005 * std::fabs(price.ToDouble()) + 1e-6;
    return std::fabs(static_cast<double>(weight) * price.ToDouble() + 0.0005 - cost) <= slack;
}

} // namespace

void RestoreCostsPerPound(FabricDesign& d, const BankCostPerPound& bankCost)
{
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        WeftYarnEntry& e = d.Weft(i);
        const std::optional<Currency> bank = bankCost ? bankCost(e.YarnId, e.Yield) : std::nullopt;
        if (bank && GivesTheCostRead(*bank, e.Weight, e.Cost))
            e.CostPerPound = *bank;
        else
            e.CostPerPound = ImpliedPrice(e.Cost, e.Weight);
    }
    if (d.WarpLength == 0)
        return;
    const float wasteFactor = WarpWasteFactorOf(d);
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        WarpYarnEntry& e = d.Warp(i);
        if (e.Yield == 0)
            continue;
        const float weight = WarpYarnWeight(e.Shots, e.Yield, wasteFactor);
        const std::optional<Currency> bank = bankCost ? bankCost(e.YarnId, e.Yield) : std::nullopt;
        if (SameThreeDecimals(weight, e.Weight)) {
            // worked at the length read: the weight can be worked out again
            // exactly, and the bank's price must give the very cost the file holds
            if (bank && SameThreeDecimals(WarpYarnCost(*bank, weight), e.Cost))
                e.CostPerPound = *bank;
            else
                e.CostPerPound = ImpliedPrice(e.Cost, weight);
            continue;
        }
        // worked at another length (or waste): the cost read is the price
        // times the weight read, and the new weight takes that price, not
        // the old cost a yard
        if (bank && GivesTheCostRead(*bank, e.Weight, e.Cost))
            e.CostPerPound = *bank;
        else
            e.CostPerPound = ImpliedPrice(e.Cost, e.Weight);
    }
}

BankCostPerPound PickListCosts(const DesignWorkspace& state)
{
    return [&state](int16_t yarnId, int32_t yield) -> std::optional<Currency> {
        for (const YarnChoice& c : state.YarnChoices)
            if (c.YarnId == yarnId)
                return c.Yield == yield ? std::optional<Currency>(c.CostPerPound) : std::nullopt;
        return std::nullopt;
    };
}

} // namespace carvolin
