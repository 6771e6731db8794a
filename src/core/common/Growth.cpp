// SPDX-License-Identifier: GPL-3.0-or-later
#include "Growth.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace carvolin {

namespace {

// The stretch along one axis: the stretches the growing controls cover
// (taken together where they overlap) share the extra room in proportion
// to their lengths; what lies past a stretch moves on by its share.
class AxisStretch {
public:
    AxisStretch(QList<std::pair<int, int>> spans, int extra) : m_extra(extra)
    {
        std::sort(spans.begin(), spans.end());
        for (const auto& [from, to] : spans) {
            if (to <= from)
                continue;
            if (!m_spans.isEmpty() && from <= m_spans.back().second)
                m_spans.back().second = std::max(m_spans.back().second, to);
            else
                m_spans.append({from, to});
        }
        for (const auto& [from, to] : m_spans)
            m_total += to - from;
    }

    int Map(int at) const
    {
        if (m_total == 0 || m_extra <= 0)
            return at;
        std::int64_t covered = 0;
        for (const auto& [from, to] : m_spans)
            covered += std::clamp(at, from, to) - from;
        return at + static_cast<int>(covered * m_extra / m_total);
    }

private:
    QList<std::pair<int, int>> m_spans;
    std::int64_t m_total = 0;
    int m_extra;
};

bool Overlap(int from1, int to1, int from2, int to2)
{
    return from1 < to2 && from2 < to1;
}

} // namespace

QList<QRect> GrownPlaces(QSize designed, QSize now, const QList<GrowingPlace>& places)
{
    const int extraWidth = std::max(0, now.width() - designed.width());
    const int extraHeight = std::max(0, now.height() - designed.height());
    QList<std::pair<int, int>> across;
    QList<std::pair<int, int>> down;
    for (const GrowingPlace& p : places) {
        if (!p.grows)
            continue;
        across.append({p.designed.left(), p.designed.left() + p.designed.width()});
        down.append({p.designed.top(), p.designed.top() + p.designed.height()});
    }
    QList<QRect> result;
    result.reserve(places.size());
    if (across.isEmpty()) {
        for (const GrowingPlace& p : places)
            result.append(p.designed.translated(extraWidth / 2, extraHeight / 2));
        return result;
    }
    const AxisStretch x(across, extraWidth);
    const AxisStretch y(down, extraHeight);
    const auto grown = [&](const QRect& r) {
        return QRect(QPoint(x.Map(r.left()), y.Map(r.top())),
                     QPoint(x.Map(r.left() + r.width()) - 1, y.Map(r.top() + r.height()) - 1));
    };
    for (const GrowingPlace& p : places) {
        const QRect& r = p.designed;
        if (p.grows) {
            result.append(grown(r));
            continue;
        }
        // under or over a growing control: centred against it, the nearest
        // one above before any below, as the controls under a grid belong
        // to it
        std::optional<int> centred;
        std::pair<bool, int> nearest; // (below it, distance)
        for (const GrowingPlace& g : places) {
            const QRect& d = g.designed;
            if (!g.grows || !Overlap(r.left(), r.left() + r.width(), d.left(), d.left() + d.width()) ||
                Overlap(r.top(), r.top() + r.height(), d.top(), d.top() + d.height()))
                continue;
            const bool under = r.top() >= d.top() + d.height();
            const std::pair<bool, int> rank(!under, under ? r.top() - (d.top() + d.height())
                                                          : d.top() - (r.top() + r.height()));
            if (centred && rank >= nearest)
                continue;
            const QRect moved = grown(d);
            centred = (moved.left() + moved.right() - d.left() - d.right()) / 2;
            nearest = rank;
        }
        int dx = centred ? *centred : x.Map(r.left()) - r.left();
        // beside a growing control: level with it as designed, so the
        // buttons beside a list stay together at its side, and never over
        // it: right of one, at least as far as its right edge goes; left of
        // one, no further than its left
        std::optional<int> level;
        for (const GrowingPlace& g : places) {
            const QRect& d = g.designed;
            if (!g.grows || !Overlap(r.top(), r.top() + r.height(), d.top(), d.top() + d.height()))
                continue;
            level = std::max(level.value_or(0), y.Map(d.top()) - d.top());
            if (r.left() >= d.left() + d.width())
                dx = std::max(dx, x.Map(d.left() + d.width()) - (d.left() + d.width()));
            else if (r.left() + r.width() <= d.left())
                dx = std::min(dx, x.Map(d.left()) - d.left());
        }
        result.append(r.translated(dx, level ? *level : y.Map(r.top()) - r.top()));
    }
    return result;
}

} // namespace carvolin
