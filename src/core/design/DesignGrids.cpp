// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignGrids.h"

#include "common/NumberText.h"
#include "common/ProperCase.h"
#include "design/AppState.h"
#include "design/DesignText.h"

namespace carvolin {

namespace {

struct HeaderColumn {
    const char16_t* text;
    int width; // twips; -1 keeps the grid's default
};

void DrawHeader(GridModel& g, std::initializer_list<HeaderColumn> columns)
{
    g.Clear();
    g.SetCols(static_cast<int>(columns.size()));
    g.SetRow(0);
    int col = 0;
    for (const HeaderColumn& c : columns) {
        g.SetCol(col);
        if (c.width >= 0)
            g.SetColWidth(col, c.width);
        g.SetText(QString::fromUtf16(c.text));
        ++col;
    }
}

void Put(GridModel& g, int col, const QString& text)
{
    g.SetCol(col);
    g.SetText(text);
}

// Rounded from the single's 7-digit text, as the bill of materials and the
// fabric file round it, so a figure reads the same wherever it is shown.
QString ThreeDecimals(float value)
{
    return QStringLiteral(" ") + PictureViaText(value, u"##0.000");
}

// A row's figure, counted into the total below it as it is shown.
void PutFigure(GridModel& g, int col, float value, ShownSum& total)
{
    const QString shown = ThreeDecimals(value);
    Put(g, col, shown);
    total.Add(shown);
}

// A total is the sum of the figures shown above it, not the running total
// the design keeps, whose unrounded parts can tip the last decimal.
QString ShownTotal(const ShownSum& total)
{
    return QStringLiteral(" ") + Picture(total.Value(), u"##0.000");
}

// A colour proper-cased from its first letter, its leading blanks kept:
// proper-casing the blanks as well would give their capital to a blank and
// leave the first word in lower case ("  navy Blue").
QString ProperCaseColor(const QString& color)
{
    qsizetype lead = 0;
    while (lead < color.size() && color[lead] == u' ')
        ++lead;
    QString words = color.mid(lead);
    return color.left(lead) + ProperCase(words);
}

} // namespace

void DrawWeftGridHeader(AppState& state)
{
    DrawHeader(state.WeftGrid, {{u"Yarn Description", 2600},
                                {u"Color", 2000},
                                {u"Yield", 1200},
                                {u"Shots/Repeat", 1200},
                                {u"Lbs/Yard", 1200},
                                {u"$/Yard", 1200},
                                {u"YID", 1200}});
}

void DrawWarpGridHeader(AppState& state)
{
    DrawHeader(state.WarpGrid, {{u"Yarn Description", 2600},
                                {u"Color", 2000},
                                {u"Ends/Repeat", 1200},
                                {u"Yield", 1200},
                                {u"Warp Ends", 1200},
                                {u"Lbs/Yard", 1200},
                                {u"$/Yard", 1200},
                                {u"", -1}});
}

void RefreshWeftGrid(AppState& state)
{
    DrawWeftGridHeader(state);
    GridModel& g = state.WeftGrid;
    FabricDesign& d = state.Design;
    const QString twoBlanks = QStringLiteral("  ");
    ShownSum weights, costs;
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        g.SetRows(i + 2);
        g.SetRow(i);
        WeftYarnEntry& e = d.Weft(i);
        Put(g, 0, QStringLiteral(" ") + ProperCase(e.Description));
        Put(g, 1, QStringLiteral(" ") + ProperCaseColor(e.Color.Text())); // kept as stored
        Put(g, 2, SignSpaced(e.Yield) + twoBlanks);
        Put(g, 3, SignSpaced(e.Shots) + twoBlanks);
        PutFigure(g, 4, e.Weight, weights);
        PutFigure(g, 5, e.Cost, costs);
        Put(g, 6, PlainText(e.YarnId));
    }
    g.SetRow(g.Row() + 1);
    Put(g, 2, QStringLiteral("Totals = "));
    Put(g, 3, SignSpaced(d.WeftShotsTotal) + twoBlanks);
    Put(g, 4, ShownTotal(weights));
    Put(g, 5, ShownTotal(costs));
    // every change of the weft ends in this redraw
    state.Changes.Notify();
}

void RefreshWarpGrid(AppState& state)
{
    GridModel& g = state.WarpGrid;
    g.Clear();
    DrawWarpGridHeader(state);
    FabricDesign& d = state.Design;
    ShownSum weights, costs;
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        g.SetRows(i + 2);
        g.SetRow(i);
        WarpYarnEntry& e = d.Warp(i);
        Put(g, 0, QStringLiteral(" ") + TrimBlanks(ProperCase(e.Description)));
        const QString color = ProperCaseColor(e.Color.Text());
        e.Color = color; // stored back proper-cased
        Put(g, 1, QStringLiteral(" ") + color);
        Put(g, 2, PlainText(e.RepeatEnds));
        Put(g, 3, PlainText(e.Yield));
        Put(g, 4, PlainText(e.Shots));
        PutFigure(g, 5, e.Weight, weights);
        PutFigure(g, 6, e.Cost, costs);
        Put(g, 7, PlainText(e.YarnId));
    }
    g.SetRow(g.Row() + 1);
    Put(g, 1, QStringLiteral("Totals = "));
    Put(g, 2, PlainText(d.RepeatEndsUsed));
    Put(g, 4, PlainText(d.WarpEndsTotal));
    Put(g, 5, ShownTotal(weights));
    Put(g, 6, ShownTotal(costs));
    state.Changes.Notify();
}

} // namespace carvolin
