// SPDX-License-Identifier: GPL-3.0-or-later
#include "Draft.h"

namespace carvolin {

uint64_t PickShafts(const Draft& draft, int64_t pick)
{
    const auto p = static_cast<size_t>(pick);
    if (draft.liftplan)
        return p < draft.lifts.size() ? draft.lifts[p] : 0;
    if (p >= draft.treadling.size())
        return 0;
    uint64_t shafts = 0;
    uint64_t treadles = draft.treadling[p];
    for (size_t t = 0; treadles != 0 && t < draft.tieUp.size(); ++t, treadles >>= 1) {
        if (treadles & 1)
            shafts |= draft.tieUp[t];
    }
    return shafts;
}

std::vector<uint64_t> AllPickShafts(const Draft& draft)
{
    std::vector<uint64_t> shafts(static_cast<size_t>(draft.Picks()));
    for (size_t p = 0; p < shafts.size(); ++p)
        shafts[p] = PickShafts(draft, static_cast<int64_t>(p));
    return shafts;
}

bool WarpUp(const Draft& draft, int64_t end, int64_t pick)
{
    const auto e = static_cast<size_t>(end);
    if (e >= draft.threading.size())
        return false;
    return WarpShows(draft.risingShed, draft.threading[e], PickShafts(draft, pick));
}

} // namespace carvolin
