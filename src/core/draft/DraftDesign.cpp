// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftDesign.h"

#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/DesignWorkspace.h"
#include "design/FabricDesign.h"
#include "design/WarpOperations.h"
#include "design/WeftOperations.h"
#include "draft/DraftEditing.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace carvolin {

namespace {

constexpr int64_t MostCount = std::numeric_limits<int16_t>::max();

int64_t Lines(const std::vector<int64_t>& counts)
{
    int64_t n = 0;
    for (int64_t c : counts)
        n += c > 0 ? 1 : 0;
    return n;
}

} // namespace

std::optional<QString> DraftDesignRefusal(const DraftConstruction& c)
{
    if (Lines(c.repeatEnds) + Lines(c.extraEnds) > MaxYarns)
        return QCoreApplication::translate("DraftDesign",
                                           "The Draft's Warp Has More Yarns Than The 30 A Design Can Hold");
    if (Lines(c.repeatPicks) > MaxYarns)
        return QCoreApplication::translate("DraftDesign",
                                           "The Draft's Weft Has More Yarns Than The 30 A Design Can Hold");
    if (c.warpRepeatEnds * c.warpRepeats > MostCount || c.warpRepeatEnds > MostCount)
        return QCoreApplication::translate("DraftDesign",
                                           "The Draft's Warp Has More Ends Than A Design Can Hold (32767)");
    if (c.weftRepeatPicks > MostCount)
        return QCoreApplication::translate(
            "DraftDesign", "The Draft's Weft Repeat Has More Picks Than A Design Can Hold (32767)");
    return std::nullopt;
}

DraftDesignPlan MakeDraftDesignPlan(const DraftConstruction& c, double endsPerInch, double picksPerInch,
                                    const std::vector<DraftYarnChoice>& warpYarns,
                                    const std::vector<DraftYarnChoice>& weftYarns)
{
    DraftDesignPlan plan;
    int64_t ends = 0;
    for (const DraftSideYarn& y : c.warp.yarns)
        ends += y.threads;
    plan.reedWidth =
        endsPerInch > 0 ? PlainText(static_cast<float>(static_cast<double>(ends) / endsPerInch)) : QString();
    plan.picksPerInch = picksPerInch > 0 ? PlainText(static_cast<float>(picksPerInch)) : QString();
    plan.warpPatternRepeat = PlainText(c.warpRepeatEnds);
    plan.warpRepeats = PlainText(c.warpRepeats);
    plan.weftPatternRepeat = PlainText(c.weftRepeatPicks);
    for (size_t i = 0; i < c.repeatPicks.size() && i < weftYarns.size(); ++i)
        if (c.repeatPicks[i] > 0)
            plan.weft.push_back({weftYarns[i], static_cast<int16_t>(c.repeatPicks[i]), false});
    for (size_t i = 0; i < c.repeatEnds.size() && i < warpYarns.size(); ++i)
        if (c.repeatEnds[i] > 0)
            plan.warp.push_back({warpYarns[i], static_cast<int16_t>(c.repeatEnds[i]), false});
    // ends past the repeats in a yarn the repeat has too would be a second
    // row just like the first: they are named for what they are, the one
    // end that closes a point or a border of several
    int64_t extra = 0;
    for (int64_t n : c.extraEnds)
        extra += n;
    for (size_t i = 0; i < c.extraEnds.size() && i < warpYarns.size(); ++i) {
        if (c.extraEnds[i] <= 0)
            continue;
        DraftYarnChoice yarn = warpYarns[i];
        if (c.repeatEnds[i] > 0)
            yarn.description = extra == 1 ? QCoreApplication::translate("DraftDesign", "Closing End")
                                          : QCoreApplication::translate("DraftDesign", "Extra Ends");
        plan.warp.push_back({yarn, static_cast<int16_t>(c.extraEnds[i]), true});
    }
    return plan;
}

namespace {

// The design entries MakeDraftDesignPlan makes of a draft's yarns, in its
// order (0-based; -1 for none).
struct EntriesOfDraft {
    DraftConstruction c;
    std::vector<int> repeatEntry;
    std::vector<int> extraEntry;
    std::vector<int> weftEntry;
    int warp = 0;
    int weft = 0;
};

EntriesOfDraft EntriesOf(const Draft& draft)
{
    EntriesOfDraft e{ConstructionOf(draft), {}, {}, {}, 0, 0};
    const DraftConstruction& c = e.c;
    e.repeatEntry.assign(c.warp.yarns.size(), -1);
    e.extraEntry.assign(c.warp.yarns.size(), -1);
    e.weftEntry.assign(c.weft.yarns.size(), -1);
    for (size_t i = 0; i < c.repeatEnds.size(); ++i)
        if (c.repeatEnds[i] > 0)
            e.repeatEntry[i] = e.warp++;
    for (size_t i = 0; i < c.extraEnds.size(); ++i)
        if (c.extraEnds[i] > 0)
            e.extraEntry[i] = e.warp++;
    for (size_t i = 0; i < c.repeatPicks.size(); ++i)
        if (c.repeatPicks[i] > 0)
            e.weftEntry[i] = e.weft++;
    return e;
}

} // namespace

std::optional<DraftEntryColours> DraftColoursOfEntries(const Draft& draft, int warpEntries, int weftEntries)
{
    const EntriesOfDraft e = EntriesOf(draft);
    if (e.warp != warpEntries || e.weft != weftEntries)
        return std::nullopt;
    DraftEntryColours colours;
    colours.warp.resize(static_cast<size_t>(e.warp));
    colours.weft.resize(static_cast<size_t>(e.weft));
    for (size_t yarn = 0; yarn < e.c.warp.yarns.size(); ++yarn)
        for (const int entry : {e.repeatEntry[yarn], e.extraEntry[yarn]})
            if (entry >= 0)
                colours.warp[static_cast<size_t>(entry)] = e.c.warp.yarns[yarn].colour;
    for (size_t yarn = 0; yarn < e.c.weft.yarns.size(); ++yarn)
        if (e.weftEntry[yarn] >= 0)
            colours.weft[static_cast<size_t>(e.weftEntry[yarn])] = e.c.weft.yarns[yarn].colour;
    return colours;
}

void TakeDraftColours(ClothPalette& palette, const Draft& draft, int warpEntries, int weftEntries)
{
    const std::optional<DraftEntryColours> own = DraftColoursOfEntries(draft, warpEntries, weftEntries);
    if (!own)
        return;
    for (size_t i = 0; i < own->warp.size() && i < palette.warp.size(); ++i)
        palette.warp[i] = {own->warp[i], ColourSource::Draft};
    for (size_t i = 0; i < own->weft.size() && i < palette.weft.size(); ++i)
        palette.weft[i] = {own->weft[i], ColourSource::Draft};
}

std::optional<DraftThreadColours> DesignColoursOfDraft(const Draft& draft, int warpEntries, int weftEntries,
                                                       const std::vector<QColor>& warpEntryColours,
                                                       const std::vector<QColor>& weftEntryColours)
{
    const EntriesOfDraft entries = EntriesOf(draft);
    const DraftConstruction& c = entries.c;
    const std::vector<int>& repeatEntry = entries.repeatEntry;
    const std::vector<int>& extraEntry = entries.extraEntry;
    const std::vector<int>& weftEntry = entries.weftEntry;
    const int warp = entries.warp;
    const int weft = entries.weft;
    if (warp != warpEntries || weft != weftEntries || static_cast<int>(warpEntryColours.size()) < warp ||
        static_cast<int>(weftEntryColours.size()) < weft)
        return std::nullopt;
    DraftThreadColours colours;
    const int64_t inRepeats = c.warpRepeatEnds * c.warpRepeats;
    colours.ends.reserve(c.warp.ofThread.size());
    for (size_t end = 0; end < c.warp.ofThread.size(); ++end) {
        const auto yarn = static_cast<size_t>(c.warp.ofThread[end]);
        int entry = static_cast<int64_t>(end) < inRepeats ? repeatEntry[yarn] : extraEntry[yarn];
        if (entry < 0)
            entry = repeatEntry[yarn] >= 0 ? repeatEntry[yarn] : extraEntry[yarn];
        colours.ends.push_back(warpEntryColours[static_cast<size_t>(entry)]);
    }
    colours.picks.reserve(c.weft.ofThread.size());
    for (const int yarn : c.weft.ofThread) {
        const int entry = weftEntry[static_cast<size_t>(yarn)];
        // a yarn only past the weft's repeat has no entry of its own
        colours.picks.push_back(entry >= 0 ? weftEntryColours[static_cast<size_t>(entry)] : QColor());
    }
    return colours;
}

Refusal AddDraftYarns(DesignWorkspace& state, const DraftDesignPlan& plan)
{
    const FabricDesign before = state.Design;
    auto undo = [&](const QString& why) -> Refusal {
        state.Design = before;
        RefreshWeftGrid(state);
        RefreshWarpGrid(state);
        return why;
    };
    for (const DraftDesignPlan::Line& l : plan.weft) {
        if (Refusal r = AddWeftYarn(state, l.yarn.description, l.yarn.colour, l.yarn.yield,
                                    l.yarn.costPerPound, l.count, l.yarn.yarnId))
            return undo(QStringLiteral("%1: %2").arg(l.yarn.description, *r));
    }
    const FabricDesign& d = state.Design;
    for (const DraftDesignPlan::Line& l : plan.warp) {
        const WarpAddResult r =
            AddWarpYarn(state, l.yarn.description, l.yarn.colour, l.yarn.yield, l.yarn.costPerPound, l.count,
                        l.yarn.yarnId, d.WarpRepeats, l.extraEnds, d.WarpPatternRepeat);
        if (r.refusal)
            return undo(QStringLiteral("%1: %2").arg(l.yarn.description, *r.refusal));
    }
    return std::nullopt;
}

DraftYarn DraftYarnOf(int16_t yarnId, const QString& description, const QString& colourName, int32_t yield,
                      Currency costPerPound)
{
    DraftYarn y;
    y.name = description;
    y.yardsPerPound = yield;
    y.yarnId = yarnId;
    y.colourName = colourName;
    y.costTenThousandths = costPerPound.TenThousandths();
    return y;
}

Draft StartDraftFromDesign(const FabricDesign& design, int shafts, int treadles,
                           const std::function<QColor(int16_t, const QString&)>& colourOf)
{
    struct Run {
        DraftYarn yarn;
        QColor colour;
        int64_t threads;
    };
    std::vector<Run> warpRepeat, extras, weft;
    for (int i = 1; i <= design.WarpYarnCount; ++i) {
        const WarpYarnEntry& e = design.Warp(i);
        const Run r{DraftYarnOf(e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(), e.Yield,
                                e.CostPerPound),
                    colourOf(e.YarnId, e.Color.Text().trimmed()), e.RepeatEnds > 0 ? e.RepeatEnds : e.Shots};
        (e.RepeatEnds > 0 ? warpRepeat : extras).push_back(r);
    }
    for (int i = 1; i <= design.WeftYarnCount; ++i) {
        const WeftYarnEntry& e = design.Weft(i);
        weft.push_back({DraftYarnOf(e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(),
                                    e.Yield, e.CostPerPound),
                        colourOf(e.YarnId, e.Color.Text().trimmed()), e.Shots});
    }
    const int64_t repeats = std::max<int64_t>(design.WarpRepeats, 1);
    auto sum = [](const std::vector<Run>& runs) {
        int64_t n = 0;
        for (const Run& r : runs)
            n += std::max<int64_t>(r.threads, 0);
        return n;
    };
    const int64_t ends = sum(warpRepeat) * repeats + sum(extras);
    const int64_t picks = sum(weft);
    Draft d = StartDraft(ends > 0 ? ends : 24, picks > 0 ? picks : 24, shafts, treadles, true);
    auto lay = [&d](DraftSide side, const std::vector<Run>& runs, int64_t& at) {
        for (const Run& r : runs) {
            if (r.threads <= 0)
                continue;
            PaintYarn(d, side, at, r.threads, DraftYarnIndex(d, r.yarn), r.colour);
            at += r.threads;
        }
    };
    int64_t end = 0;
    for (int64_t k = 0; k < repeats && !warpRepeat.empty(); ++k)
        lay(DraftSide::Ends, warpRepeat, end);
    lay(DraftSide::Ends, extras, end);
    int64_t pick = 0;
    lay(DraftSide::Picks, weft, pick);
    return d;
}

Refusal DesignFollowsDraft(DesignWorkspace& state, const Draft& draft)
{
    const DraftConstruction c = ConstructionOf(draft);
    if (std::optional<QString> why = DraftDesignRefusal(c))
        return why;
    auto choices = [](const SideYarns& side) {
        std::vector<DraftYarnChoice> out;
        for (const DraftSideYarn& y : side.yarns)
            out.push_back({y.yarnId, y.name, y.colourName, y.yardsPerPound,
                           Currency::FromTenThousandths(y.costTenThousandths)});
        return out;
    };
    DraftDesignPlan plan = MakeDraftDesignPlan(c, 0, 0, choices(c.warp), choices(c.weft));
    // a thread in no yarn the design knows has nothing to weigh
    auto known = [](const DraftDesignPlan::Line& l) { return l.yarn.yield <= 0; };
    plan.weft.erase(std::remove_if(plan.weft.begin(), plan.weft.end(), known), plan.weft.end());
    plan.warp.erase(std::remove_if(plan.warp.begin(), plan.warp.end(), known), plan.warp.end());

    const FabricDesign before = state.Design;
    FabricDesign& d = state.Design;
    d.WeftYarns = {};
    d.WarpYarns = {};
    d.WeftYarnCount = 0;
    d.WarpYarnCount = 0;
    d.RepeatEndsUsed = 0;
    d.WeftShotsTotal = d.WeftWeightTotal = d.WeftCostTotal = 0;
    d.WarpEndsTotal = d.WarpWeightTotal = d.WarpCostTotal = 0;
    d.WarpPatternRepeat = static_cast<float>(c.warpRepeatEnds);
    d.WarpRepeats = static_cast<int16_t>(c.warpRepeats);
    d.WarpEnds = Single(static_cast<double>(Single(d.WarpRepeats)) * d.WarpPatternRepeat);
    d.WeftPatternRepeat = static_cast<float>(c.weftRepeatPicks);
    RefreshWeftGrid(state);
    RefreshWarpGrid(state);
    if (Refusal r = AddDraftYarns(state, plan)) {
        state.Design = before;
        RefreshWeftGrid(state);
        RefreshWarpGrid(state);
        return r;
    }
    return std::nullopt;
}

} // namespace carvolin
