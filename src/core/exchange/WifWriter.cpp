// SPDX-License-Identifier: GPL-3.0-or-later
#include "WifWriter.h"

#include "design/FabricDesign.h"
#include "draft/Draft.h"
#include "draft/DraftWriter.h"
#include "preview/YarnColours.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace carvolin {

WifDraft MakeWifDraft(const FabricDesign& design, const QString& title, Weave weave,
                      const YarnColours& colours)
{
    WifDraft draft;
    draft.title = title;
    draft.shafts = WeaveShafts(weave);
    draft.treadles = WeaveTreadles(weave);
    for (int t = 1; t <= draft.treadles; ++t) {
        std::vector<int> lifted;
        for (int s = 1; s <= draft.shafts; ++s) {
            if (TieUp(weave, t, s))
                lifted.push_back(s);
        }
        draft.tieUp.push_back(lifted);
    }

    // palette: the warp entries, then the weft entries
    const int warpCount = std::clamp<int>(design.WarpYarnCount, 0, MaxYarns);
    const int weftCount = std::clamp<int>(design.WeftYarnCount, 0, MaxYarns);
    auto addYarn = [&](bool warp, int entry, int16_t yarnId, const QString& description,
                       const QString& colour, int32_t yield, Currency cost) {
        draft.palette.push_back(colours.Lookup(yarnId, colour).colour);
        draft.yarns.push_back(
            {warp, entry, static_cast<int>(draft.palette.size()), yarnId, description, colour, yield, cost});
    };
    for (int i = 1; i <= warpCount; ++i) {
        const WarpYarnEntry& e = design.Warp(i);
        addYarn(true, i, e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(), e.Yield,
                e.CostPerPound);
    }
    for (int i = 1; i <= weftCount; ++i) {
        const WeftYarnEntry& e = design.Weft(i);
        addYarn(false, i, e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(), e.Yield,
                e.CostPerPound);
    }

    const ClothThreads threads(design);
    const std::vector<int> warp = threads.WarpOrder();
    for (size_t end = 0; end < warp.size(); ++end) {
        draft.threading.push_back(ThreadingShaft(weave, static_cast<int64_t>(end)));
        draft.warpColours.push_back(warp[end]);
    }

    const int64_t repeat = threads.WeftRepeatPicks();
    if (repeat > 0) {
        const double picks = static_cast<double>(design.WarpLength) * 36.0 * design.PicksPerInch;
        int64_t repeats =
            std::isfinite(picks) && picks > 0 ? static_cast<int64_t>(std::floor(picks / repeat)) : 0;
        repeats = std::clamp<int64_t>(repeats, 1, std::max<int64_t>(WifMostPicks / repeat, 1));
        draft.weftRepeats = static_cast<int>(repeats);
        for (int64_t pick = 0; pick < repeats * repeat; ++pick) {
            draft.treadling.push_back(TreadlingTreadle(weave, pick));
            draft.weftColours.push_back(warpCount + threads.WeftEntryOfPick(pick));
        }
    }

    if (design.ReedWidth > 0 && std::isfinite(design.ReedWidth) && !warp.empty())
        draft.endsPerInch = static_cast<double>(warp.size()) / design.ReedWidth;
    if (design.PicksPerInch > 0 && std::isfinite(design.PicksPerInch))
        draft.picksPerInch = design.PicksPerInch;
    return draft;
}

QByteArray WriteWif(const WifDraft& draft, const QString& sourceVersion)
{
    // one shaft or treadle each, from 1; the sets count from bit 0
    auto set = [](int member) { return member > 0 ? uint64_t{1} << (member - 1) : uint64_t{0}; };
    Draft d;
    d.title = draft.title;
    d.shafts = draft.shafts;
    d.treadles = draft.treadles;
    for (int shaft : draft.threading)
        d.threading.push_back(set(shaft));
    for (const std::vector<int>& lifted : draft.tieUp) {
        uint64_t shafts = 0;
        for (int shaft : lifted)
            shafts |= set(shaft);
        d.tieUp.push_back(shafts);
    }
    for (int treadle : draft.treadling)
        d.treadling.push_back(set(treadle));
    d.palette = draft.palette;
    // the palette entries count from 1 here, from 0 in a draft
    for (int colour : draft.warpColours)
        d.warpColours.push_back(colour - 1);
    for (int colour : draft.weftColours)
        d.weftColours.push_back(colour - 1);
    d.endsPerInch = draft.endsPerInch;
    d.picksPerInch = draft.picksPerInch;

    // what WIF has no place for; readers pass over private sections
    WifSection yarns{QStringLiteral("PRIVATE CARVOLIN YARNS"),
                     {{QStringLiteral("Yarns"), QString::number(draft.yarns.size())}}};
    for (const WifYarn& y : draft.yarns) {
        const QString key = QStringLiteral("%1 %2 ")
                                .arg(y.warp ? QStringLiteral("Warp") : QStringLiteral("Weft"))
                                .arg(y.entry);
        yarns.keys.emplace_back(key + QStringLiteral("Palette"), QString::number(y.palette));
        yarns.keys.emplace_back(key + QStringLiteral("Yarn Id"), QString::number(y.yarnId));
        yarns.keys.emplace_back(key + QStringLiteral("Description"), y.description);
        yarns.keys.emplace_back(key + QStringLiteral("Color"), y.colourName);
        yarns.keys.emplace_back(key + QStringLiteral("Yield"), QString::number(y.yield));
        yarns.keys.emplace_back(key + QStringLiteral("Cost Per Pound"), y.costPerPound.ToFixedText());
    }

    WifLayout layout;
    layout.spacingDigits = 6;
    layout.defaultThreadColours = true;
    layout.privateSections.push_back(std::move(yarns));
    return WriteDraftWif(d, sourceVersion, layout);
}

} // namespace carvolin
