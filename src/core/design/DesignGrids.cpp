// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignGrids.h"

#include "common/NumberText.h"
#include "common/ProperCase.h"
#include "design/DesignText.h"
#include "design/DesignWorkspace.h"
#include "units/Money.h"
#include "units/ShownFigures.h"

#include <QCoreApplication>

namespace carvolin {

namespace {

struct HeaderColumn {
    QString text;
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
        g.SetText(c.text);
        ++col;
    }
}

void Put(GridModel& g, int col, const QString& text)
{
    g.SetCol(col);
    g.SetText(text);
}

// What a weight or cost column holds.
enum class Figure { WeightPerLength, CostPerLength };

// Grams per metre are shown to a tenth of a gram, finer than any scale.
QStringView FigurePicture(Figure figure, UnitSystem units)
{
    return figure == Figure::WeightPerLength && units == UnitSystem::Metric ? u"##0.0" : u"##0.000";
}

// A row's figure, counted into the total below it as it is shown. A metric
// figure is the imperial one as shown converted, so it is the figure the
// fabric file keeps and reads the same after a save and a read.
void PutFigure(GridModel& g, int col, float value, Figure figure, UnitSystem units, ShownSum& total)
{
    const QString shown =
        QStringLiteral(" ") + (figure == Figure::WeightPerLength ? WeightPerLengthText(value, units)
                                                                 : CostPerLengthText(value, units));
    Put(g, col, shown);
    total.Add(shown);
}

// A total is the sum of the figures shown above it, not the running total
// the design keeps, whose unrounded parts can tip the last decimal.
QString ShownTotal(const ShownSum& total, Figure figure, UnitSystem units)
{
    return QStringLiteral(" ") + Picture(total.Value(), FigurePicture(figure, units));
}

QString WeightPerLengthHeader(UnitSystem units)
{
    return units == UnitSystem::Metric ? QCoreApplication::translate("DesignGrids", "g/Metre")
                                       : QCoreApplication::translate("DesignGrids", "Lbs/Yard");
}

QString CostPerLengthHeader(UnitSystem units)
{
    return CurrencySymbol() + u'/' + LengthSingular(units);
}

QString YieldHeader(UnitSystem units)
{
    return units == UnitSystem::Metric ? QCoreApplication::translate("DesignGrids", "Yield m/kg")
                                       : QCoreApplication::translate("DesignGrids", "Yield");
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

void DrawWeftGridHeader(DesignWorkspace& state)
{
    const UnitSystem u = state.Units;
    DrawHeader(state.WeftGrid, {{QCoreApplication::translate("DesignGrids", "Yarn Description"), 2600},
                                {QCoreApplication::translate("DesignGrids", "Color"), 2000},
                                {YieldHeader(u), 1200},
                                {QCoreApplication::translate("DesignGrids", "Shots/Repeat"), 1200},
                                {WeightPerLengthHeader(u), 1200},
                                {CostPerLengthHeader(u), 1200},
                                //: column heading: the yarn's number in the yarn bank
                                {QCoreApplication::translate("DesignGrids", "YID"), 1200}});
}

void DrawWarpGridHeader(DesignWorkspace& state)
{
    const UnitSystem u = state.Units;
    DrawHeader(state.WarpGrid, {{QCoreApplication::translate("DesignGrids", "Yarn Description"), 2600},
                                {QCoreApplication::translate("DesignGrids", "Color"), 2000},
                                {QCoreApplication::translate("DesignGrids", "Ends/Repeat"), 1200},
                                {YieldHeader(u), 1200},
                                {QCoreApplication::translate("DesignGrids", "Warp Ends"), 1200},
                                {WeightPerLengthHeader(u), 1200},
                                {CostPerLengthHeader(u), 1200},
                                {QString(), -1}});
}

void RefreshWeftGrid(DesignWorkspace& state)
{
    DrawWeftGridHeader(state);
    GridModel& g = state.WeftGrid;
    FabricDesign& d = state.Design;
    const UnitSystem u = state.Units;
    const QString twoBlanks = QStringLiteral("  ");
    ShownSum weights, costs;
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        g.SetRows(i + 2);
        g.SetRow(i);
        WeftYarnEntry& e = d.Weft(i);
        Put(g, 0, QStringLiteral(" ") + ProperCase(e.Description));
        Put(g, 1, QStringLiteral(" ") + ProperCaseColor(e.Color.Text())); // kept as stored
        Put(g, 2, YieldCellText(e.Yield, u, &state.Typed) + twoBlanks);
        Put(g, 3, SignSpaced(e.Shots) + twoBlanks);
        PutFigure(g, 4, e.Weight, Figure::WeightPerLength, u, weights);
        PutFigure(g, 5, e.Cost, Figure::CostPerLength, u, costs);
        Put(g, 6, PlainText(e.YarnId));
    }
    g.SetRow(g.Row() + 1);
    Put(g, 2, QCoreApplication::translate("DesignGrids", "Totals = "));
    Put(g, 3, SignSpaced(d.WeftShotsTotal) + twoBlanks);
    Put(g, 4, ShownTotal(weights, Figure::WeightPerLength, u));
    Put(g, 5, ShownTotal(costs, Figure::CostPerLength, u));
    // every change of the weft ends in this redraw
    state.Changes.Notify();
}

void RefreshWarpGrid(DesignWorkspace& state)
{
    GridModel& g = state.WarpGrid;
    g.Clear();
    DrawWarpGridHeader(state);
    FabricDesign& d = state.Design;
    const UnitSystem u = state.Units;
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
        Put(g, 3, ShownYieldText(e.Yield, u, &state.Typed));
        Put(g, 4, PlainText(e.Shots));
        PutFigure(g, 5, e.Weight, Figure::WeightPerLength, u, weights);
        PutFigure(g, 6, e.Cost, Figure::CostPerLength, u, costs);
        Put(g, 7, PlainText(e.YarnId));
    }
    g.SetRow(g.Row() + 1);
    Put(g, 1, QCoreApplication::translate("DesignGrids", "Totals = "));
    Put(g, 2, PlainText(d.RepeatEndsUsed));
    Put(g, 4, PlainText(d.WarpEndsTotal));
    Put(g, 5, ShownTotal(weights, Figure::WeightPerLength, u));
    Put(g, 6, ShownTotal(costs, Figure::CostPerLength, u));
    state.Changes.Notify();
}

} // namespace carvolin
