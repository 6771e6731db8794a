// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/AppState.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Texts in failure messages read as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace carvolin::test {

// A weft construction: repeat, picks per inch and reed width.
inline void SetWeftConstruction(AppState& s, float repeat, float picks, float reed)
{
    s.Design.WeftPatternRepeat = repeat;
    s.Design.PicksPerInch = picks;
    s.Design.ReedWidth = reed;
}

// A pick-list entry as a loader leaves it.
inline YarnChoice Choice(int16_t id, const QString& description, const QString& color, int32_t yield,
                         int64_t costTenThousandths)
{
    YarnChoice c;
    c.YarnId = id;
    c.Description = description;
    c.Color = color;
    c.Yield = yield;
    c.CostPerPound = Currency::FromTenThousandths(costTenThousandths);
    return c;
}

// The grid's texts of one row, columns 0 to cols - 1.
inline QStringList RowTexts(const GridModel& g, int row)
{
    QStringList texts;
    for (int c = 0; c < g.Cols(); ++c)
        texts << g.TextAt(row, c);
    return texts;
}

} // namespace carvolin::test
