// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace carvolin {

struct DesignWorkspace;
struct FabricDesign;

// The yarn bank's cost per pound of the yarn with this number, when the bank
// still holds it with this yield.
using BankCostPerPound = std::function<std::optional<Currency>(int16_t yarnId, int32_t yield)>;

// A fabric file keeps each yarn's cost per yard but not the cost per pound it
// was worked from, which the warp needs when its length changes and an
// exported draft names. After a read each entry gets it back: the yarn bank's
// price when the yarn is still there with the same yield and that price still
// gives the cost the file holds; otherwise the price the file's own cost and
// weight imply. The saved figures therefore stay as they were saved; a warp
// saved at another length than the one read keeps its price, so its cost a
// yard follows its new weight.
void RestoreCostsPerPound(FabricDesign& design, const BankCostPerPound& bankCost);

// The yarn bank as the pick lists last read it.
BankCostPerPound PickListCosts(const DesignWorkspace& state);

} // namespace carvolin
