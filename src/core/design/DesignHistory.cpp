// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignHistory.h"

#include <utility>

namespace carvolin {

void DesignHistory::Record(DesignSnapshot before)
{
    if (m_savedAt > Position())
        m_savedAt = -1; // the saved design was only in the redo steps dropped here
    m_redo.clear();
    m_undo.push_back(std::move(before));
}

DesignSnapshot DesignHistory::Undo(DesignSnapshot current)
{
    if (m_undo.empty())
        return current;
    DesignSnapshot earlier = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(std::move(current));
    return earlier;
}

DesignSnapshot DesignHistory::Redo(DesignSnapshot current)
{
    if (m_redo.empty())
        return current;
    DesignSnapshot later = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(std::move(current));
    return later;
}

void DesignHistory::Renamed(const QString& from, const QString& to)
{
    for (std::vector<DesignSnapshot>* steps : {&m_undo, &m_redo})
        for (DesignSnapshot& s : *steps)
            if (s.Path == from)
                s.Path = to;
}

} // namespace carvolin
