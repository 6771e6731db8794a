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

} // namespace

void RestoreCostsPerPound(FabricDesign& d, const BankCostPerPound& bankCost)
{
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        WeftYarnEntry& e = d.Weft(i);
        // the weight read is rounded to three decimals, and so is the cost
        // worked from the bank's price: they may differ by that rounding
        const std::optional<Currency> bank = bankCost ? bankCost(e.YarnId, e.Yield) : std::nullopt;
        const double slack = 0.0005 + 0.0005 * (bank ? std::fabs(bank->ToDouble()) : 0) + 1e-6;
        if (bank && std::fabs(static_cast<double>(e.Weight) * bank->ToDouble() + 0.0005 - e.Cost) <= slack)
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
        // the warp's weight can be worked out again exactly, and the bank's
        // price must give the very cost the file holds
        const float weight = WarpYarnWeight(e.Shots, e.Yield, wasteFactor);
        const std::optional<Currency> bank = bankCost ? bankCost(e.YarnId, e.Yield) : std::nullopt;
        if (bank && SameThreeDecimals(WarpYarnCost(*bank, weight), e.Cost))
            e.CostPerPound = *bank;
        else
            e.CostPerPound = ImpliedPrice(e.Cost, weight);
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
