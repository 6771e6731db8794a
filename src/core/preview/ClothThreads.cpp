// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClothThreads.h"

#include "design/FabricDesign.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace carvolin {

namespace {

// A weave as a repeat of threading and treadling over its tie-up: shaft and
// treadle numbers, 1-based; tieUp[t - 1] lists the shafts treadle t lifts.
struct Draft {
    const char* name;
    int shafts;
    std::vector<int> threading;
    std::vector<int> treadling;
    std::vector<std::vector<int>> tieUp;
};

const Draft& DraftOf(Weave weave)
{
    // basket: two ends through each shaft and two picks on each treadle
    static const std::array<Draft, 4> drafts{{
        {QT_TRANSLATE_NOOP("ClothThreads", "Plain Weave"), 2, {1, 2}, {1, 2}, {{1}, {2}}},
        {QT_TRANSLATE_NOOP("ClothThreads", "2/2 Twill"),
         4,
         {1, 2, 3, 4},
         {1, 2, 3, 4},
         {{1, 2}, {2, 3}, {3, 4}, {4, 1}}},
        {QT_TRANSLATE_NOOP("ClothThreads", "3/1 Twill"),
         4,
         {1, 2, 3, 4},
         {1, 2, 3, 4},
         {{1, 2, 3}, {2, 3, 4}, {3, 4, 1}, {4, 1, 2}}},
        {QT_TRANSLATE_NOOP("ClothThreads", "2/2 Basket"), 2, {1, 1, 2, 2}, {1, 1, 2, 2}, {{1}, {2}}},
    }};
    const auto index = static_cast<size_t>(weave);
    return drafts.at(index < drafts.size() ? index : 0);
}

int64_t Wrap(int64_t value, int64_t period)
{
    const int64_t r = value % period;
    return r < 0 ? r + period : r;
}

} // namespace

const std::array<Weave, 4>& AllWeaves()
{
    static const std::array<Weave, 4> weaves{Weave::Plain, Weave::Twill22, Weave::Twill31, Weave::Basket22};
    return weaves;
}

QString WeaveName(Weave weave)
{
    return QString::fromLatin1(DraftOf(weave).name);
}

QString WeaveCaption(Weave weave)
{
    return QCoreApplication::translate("ClothThreads", DraftOf(weave).name);
}

QString StoredWeaveCaption(const QString& stored)
{
    for (Weave w : AllWeaves())
        if (WeaveName(w) == stored)
            return WeaveCaption(w);
    // an untitled draft is kept as "4-Shaft Draft 1A2B3C" (its shafts and a
    // code of its threading and lifts), the same in every language
    static const QRegularExpression untitledDraft(QStringLiteral("^(\\d+)-Shaft Draft ([0-9A-F]{6})$"));
    if (const QRegularExpressionMatch m = untitledDraft.match(stored); m.hasMatch())
        //: the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart
        return QCoreApplication::translate("ClothThreads", "%1-Shaft Draft %2")
            .arg(m.captured(1), m.captured(2));
    return stored;
}

Weave WeaveFromName(const QString& name)
{
    for (Weave w : AllWeaves())
        if (WeaveName(w) == name)
            return w;
    return Weave::Plain;
}

int WeaveShafts(Weave weave)
{
    return DraftOf(weave).shafts;
}

int WeaveTreadles(Weave weave)
{
    return static_cast<int>(DraftOf(weave).tieUp.size());
}

int ThreadingShaft(Weave weave, int64_t end)
{
    const Draft& d = DraftOf(weave);
    return d.threading[static_cast<size_t>(Wrap(end, static_cast<int64_t>(d.threading.size())))];
}

int TreadlingTreadle(Weave weave, int64_t pick)
{
    const Draft& d = DraftOf(weave);
    return d.treadling[static_cast<size_t>(Wrap(pick, static_cast<int64_t>(d.treadling.size())))];
}

bool TieUp(Weave weave, int treadle, int shaft)
{
    const Draft& d = DraftOf(weave);
    if (treadle < 1 || treadle > static_cast<int>(d.tieUp.size()))
        return false;
    const std::vector<int>& lifted = d.tieUp[static_cast<size_t>(treadle - 1)];
    return std::find(lifted.begin(), lifted.end(), shaft) != lifted.end();
}

bool WarpUp(Weave weave, int64_t end, int64_t pick)
{
    return TieUp(weave, TreadlingTreadle(weave, pick), ThreadingShaft(weave, end));
}

ClothThreads::ClothThreads(const FabricDesign& design)
{
    const int warpCount = std::clamp<int>(design.WarpYarnCount, 0, MaxYarns);
    for (int i = 1; i <= warpCount; ++i) {
        const WarpYarnEntry& e = design.Warp(i);
        if (e.RepeatEnds > 0) {
            m_runs.push_back({i, m_repeatEnds});
            m_repeatEnds += e.RepeatEnds;
        }
    }
    // a design whose repeats were never entered still shows its one repeat
    m_repeats = m_repeatEnds > 0 ? std::max<int64_t>(design.WarpRepeats, 1) : 0;

    std::vector<std::pair<int, int>> extras; // entry, ends
    for (int i = 1; i <= warpCount; ++i) {
        const WarpYarnEntry& e = design.Warp(i);
        if (e.RepeatEnds == 0 && e.Shots > 0)
            extras.emplace_back(i, e.Shots);
    }
    // left edge: outermost first; right edge: the mirror, outermost last
    for (const auto& [entry, ends] : extras)
        m_left.insert(m_left.end(), static_cast<size_t>(ends / 2), entry);
    for (auto it = extras.rbegin(); it != extras.rend(); ++it)
        m_right.insert(m_right.end(), static_cast<size_t>(it->second - it->second / 2), it->first);

    const int weftCount = std::clamp<int>(design.WeftYarnCount, 0, MaxYarns);
    for (int i = 1; i <= weftCount; ++i) {
        const WeftYarnEntry& e = design.Weft(i);
        if (e.Shots > 0)
            m_weft.insert(m_weft.end(), static_cast<size_t>(e.Shots), i);
    }
}

int ClothThreads::WarpEntryOfEnd(int64_t end) const
{
    const auto left = static_cast<int64_t>(m_left.size());
    if (end < left)
        return m_left[static_cast<size_t>(std::max<int64_t>(end, 0))];
    end -= left;
    if (end < m_repeatEnds * m_repeats) {
        const int64_t within = end % m_repeatEnds;
        // the last run that starts at or before `within`
        auto run = std::upper_bound(m_runs.begin(), m_runs.end(), within,
                                    [](int64_t v, const Run& r) { return v < r.start; });
        return std::prev(run)->entry;
    }
    end -= m_repeatEnds * m_repeats;
    return m_right[static_cast<size_t>(std::min<int64_t>(end, static_cast<int64_t>(m_right.size()) - 1))];
}

std::vector<int> ClothThreads::WarpOrder() const
{
    std::vector<int> order;
    order.reserve(static_cast<size_t>(WarpEnds()));
    order.insert(order.end(), m_left.begin(), m_left.end());
    for (int64_t r = 0; r < m_repeats; ++r)
        for (size_t k = 0; k < m_runs.size(); ++k) {
            const int64_t next = k + 1 < m_runs.size() ? m_runs[k + 1].start : m_repeatEnds;
            order.insert(order.end(), static_cast<size_t>(next - m_runs[k].start), m_runs[k].entry);
        }
    order.insert(order.end(), m_right.begin(), m_right.end());
    return order;
}

int ClothThreads::WeftEntryOfPick(int64_t pick) const
{
    return m_weft[static_cast<size_t>(Wrap(pick, static_cast<int64_t>(m_weft.size())))];
}

} // namespace carvolin
