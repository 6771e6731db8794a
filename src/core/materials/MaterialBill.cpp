// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaterialBill.h"

#include "common/NumberText.h"
#include "common/ProperCase.h"
#include "design/Construction.h"
#include "design/DesignGrids.h"
#include "design/WarpOperations.h"
#include "session/AppState.h"
#include "units/Money.h"
#include "units/ShownFigures.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>

namespace carvolin {

namespace {

constexpr int HeaderWidths[MaterialGridCols] = {3200, 1300, 1200, 1200, 1200, 1200, 1200, 1200};

} // namespace

QString MaterialColumnHeading(int col, UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    const char* source = nullptr;
    switch (col) {
    case 0:
        source = QT_TRANSLATE_NOOP("MaterialBill", "Yarn Description");
        break;
    case 1:
        source = QT_TRANSLATE_NOOP("MaterialBill", "Color ");
        break;
    case 2:
        source =
            metric ? QT_TRANSLATE_NOOP("MaterialBill", "m/kg ") : QT_TRANSLATE_NOOP("MaterialBill", "Yield ");
        break;
    case 3:
        source = QT_TRANSLATE_NOOP("MaterialBill", "Shots/Ends ");
        break;
    case 4:
        source = metric ? QT_TRANSLATE_NOOP("MaterialBill", "g/Metre ")
                        : QT_TRANSLATE_NOOP("MaterialBill", "Lbs/Yard ");
        break;
    case 5:
        return CurrencySymbol() + u'/' + LengthSingular(units) + u' ';
    case 6:
        source = metric ? QT_TRANSLATE_NOOP("MaterialBill", "Total kg ")
                        : QT_TRANSLATE_NOOP("MaterialBill", "Total Lbs. ");
        break;
    default:
        source = QT_TRANSLATE_NOOP("MaterialBill", "Total Cost ");
        break;
    }
    return QCoreApplication::translate("MaterialBill", source);
}

namespace {

// How the rows show their figures: in the units on show, for the woven
// length as the design keeps it.
struct RowUnits {
    UnitSystem units;
    float yards;
    const TypedFigures* typed; // the yields as the weaver typed them
};

const QString Blank = QStringLiteral(" ");

// Writes one cell: the grid's current cell becomes (row, col).
void Put(GridModel& g, int row, int col, const QString& text, bool underline = false)
{
    g.SetRow(row);
    g.SetCol(col);
    g.SetText(text);
    g.SetCellFontBold(true);
    if (underline)
        g.SetCellFontUnderline(true);
}

void PutLabel(GridModel& g, int row, const QString& label)
{
    g.SetRow(row);
    g.SetCol(0);
    g.SetText(label);
    g.SetCellFontBold(true);
}

// The label of a totals row stands out in blue at the right of its cell.
void PutTotalsLabel(GridModel& g, int row, const QString& label)
{
    PutLabel(g, row, label);
    g.SetCellForeColor(ColorBlue);
    g.SetCellAlignment(AlignRightTop);
}

// A padded cell: one blank, the text, one blank.
QString Padded(const QString& text)
{
    return Blank + text + Blank;
}

// The colour as the bill shows it: proper-cased, without the padding of the
// stored field. The entry keeps the colour as it was stored.
QString ShownColor(const Text30& color)
{
    QString text = color.Text().trimmed(); // trimmed first: a leading blank would take the capital
    return ProperCase(text);
}

// The sums of one block (the weft or the warp), each figure counted as its
// cell shows it, so every total reads as the sum of the rows above it. The
// shots or ends of a block are kept in a wider count than the 16-bit fields
// they add up, so a block that passes 32767 still shows its true count.
struct BlockSums {
    int32_t count = 0;
    ShownSum lbs;       // per yard
    ShownSum cost;      // per yard
    ShownSum totalLbs;  // for the woven length
    ShownSum totalCost; // for the woven length

    void Add(const BlockSums& other)
    {
        lbs.Add(other.lbs);
        cost.Add(other.cost);
        totalLbs.Add(other.totalLbs);
        totalCost.Add(other.totalCost);
    }
};

// Writes a figure cell and counts it into its sum as shown.
void PutFigure(GridModel& g, int row, int col, const QString& text, bool last, ShownSum& sum)
{
    Put(g, row, col, text, last);
    sum.Add(text);
}

// The figures taken from a cell's text are the rounded ones the cell shows.
// In Metric the grams per metre shown, times the metres, are the kilograms.
void WriteWeftRow(GridModel& g, int row, const WeftYarnEntry& e, const RowUnits& u, bool last, BlockSums& s)
{
    Put(g, row, 0, QStringLiteral("  ") + e.Description.Text().trimmed() + Blank, last);
    Put(g, row, 1, Padded(ShownColor(e.Color)), last);
    Put(g, row, 2, Padded(YieldCellText(e.Yield, u.units, u.typed)), last);
    const QString shots = Padded(SignSpaced(e.Shots));
    Put(g, row, 3, shots, last);
    s.count += ToInt32(NumericValue(shots)).value_or(0);
    const QString lbs = Padded(WeightPerLengthText(e.Weight, u.units));
    PutFigure(g, row, 4, lbs, last, s.lbs);
    const QString cost = Padded(CostPerLengthText(e.Cost, u.units));
    PutFigure(g, row, 5, cost, last, s.cost);
    PutFigure(g, row, 6, Padded(WeftWeightForLength(e, u.yards, u.units)), last, s.totalLbs);
    PutFigure(g, row, 7, Padded(WeftCostForLength(e, u.yards)), last, s.totalCost);
}

// The warp figures are per yard of warp and carry the share of the loom
// waste for the warp length the bill is worked for; the lengths are single
// products of the stored figures.
// In Metric the pounds of the length are the kilograms, and the cost of
// the length is the same money whatever it is measured in.
void WriteWarpRow(GridModel& g, int row, WarpYarnEntry& e, const RowUnits& u, bool last, BlockSums& s)
{
    Put(g, row, 0, QStringLiteral("  ") + ProperCase(e.Description), last);
    Put(g, row, 1, Padded(ShownColor(e.Color)), last);
    Put(g, row, 2, Padded(YieldCellText(e.Yield, u.units, u.typed)), last);
    Put(g, row, 3, Padded(SignSpaced(e.Shots)), last);
    s.count += e.Shots;
    PutFigure(g, row, 4, Padded(WeightPerLengthText(e.Weight, u.units)), last, s.lbs);
    PutFigure(g, row, 5, Padded(CostPerLengthText(e.Cost, u.units)), last, s.cost);
    PutFigure(g, row, 6, Padded(WarpWeightForLength(e, u.yards, u.units)), last, s.totalLbs);
    PutFigure(g, row, 7, Padded(WarpCostForLength(e, u.yards)), last, s.totalCost);
}

QString Figure(const ShownSum& sum, QStringView picture)
{
    return Picture(sum.Value(), picture) + Blank;
}

// The figures of a totals row: per yard and for the woven length; grams
// per metre to a tenth.
void PutTotals(GridModel& g, int row, const BlockSums& s, UnitSystem units, QStringView perYard,
               QStringView lbsForLength, QStringView costForLength)
{
    Put(g, row, 4, Figure(s.lbs, units == UnitSystem::Metric ? QStringView(u"##0.0") : perYard));
    Put(g, row, 5, Figure(s.cost, perYard));
    Put(g, row, 6, Figure(s.totalLbs, lbsForLength));
    Put(g, row, 7, Figure(s.totalCost, costForLength));
}

} // namespace

QString WeftWeightForLength(const WeftYarnEntry& e, float yards, UnitSystem units)
{
    // the weight per length as the row shows it (pounds per yard, or grams
    // per metre), times the length in the same units
    const double shownLength = ShownLength(yards, units);
    const double perLength = NumericValue(WeightPerLengthText(e.Weight, units));
    return Picture(perLength * shownLength / (units == UnitSystem::Metric ? 1000.0 : 1.0), u"##0.000");
}

QString WarpWeightForLength(const WarpYarnEntry& e, float yards, UnitSystem units)
{
    // the single product of the stored pounds a yard and the yards, in
    // kilograms where those are shown
    const float pounds = Single(static_cast<double>(e.Weight) * yards);
    return units == UnitSystem::Metric ? Picture(ShownWeight(pounds, units), u"##0.000")
                                       : PictureViaText(pounds, u"##0.000");
}

QString WeftCostForLength(const WeftYarnEntry& e, float yards)
{
    // the money for the length is the same in either units: the price of a
    // yard as the imperial list shows it, times the yards
    const double perYard = NumericValue(PictureViaText(e.Cost, u"##0.000"));
    return Picture(perYard * yards, u"##0.000");
}

QString WarpCostForLength(const WarpYarnEntry& e, float yards)
{
    return PictureViaText(Single(static_cast<double>(e.Cost) * yards), u"##0.000");
}

float BillLength(float wovenLength)
{
    return std::isfinite(wovenLength) && wovenLength > 0 ? wovenLength : 0.0f;
}

void SetUpMaterialGrid(AppState& state)
{
    GridModel& g = state.MaterialGrid;
    g.Clear();
    g.SetCols(MaterialGridCols);
    g.SetRow(0);
    for (int c = 0; c < MaterialGridCols; ++c) {
        g.SetColWidth(c, HeaderWidths[c]);
        if (c > 0)
            g.SetColAlignment(c, AlignRightTop);
        g.SetCol(c);
        g.SetText(MaterialColumnHeading(c, state.Units));
        g.SetCellFontBold(true);
    }
}

MaterialBoxTexts FillMaterialGrid(AppState& state, float wovenLength)
{
    const float length = BillLength(wovenLength);
    GridModel& g = state.MaterialGrid;
    FabricDesign& d = state.Design;
    const int n = d.WeftYarnCount;
    const int m = d.WarpYarnCount;
    const RowUnits u{state.Units, length, &state.Typed};

    state.MaterialRowCount = 0;
    g.SetRows(3);
    PutLabel(g, 2, QCoreApplication::translate("MaterialBill", "Weft Yarns:"));
    BlockSums weft;
    for (int i = 1; i <= n; ++i) {
        g.SetRows(i + 3);
        WriteWeftRow(g, i + 2, d.Weft(i), u, i == n, weft);
    }

    g.SetRows(n + 5);
    const int weftTotals = n + 3;
    PutTotalsLabel(g, weftTotals, QCoreApplication::translate("MaterialBill", "Weft Totals:"));
    Put(g, weftTotals, 3, SignSpaced(weft.count) + Blank);
    PutTotals(g, weftTotals, weft, u.units, u"#0.000", u"#0.000", u"#0.000");

    g.SetRows(n + 8);
    PutLabel(g, n + 5, QCoreApplication::translate("MaterialBill", "Warp Yarns:"));
    BlockSums warp;
    for (int j = 1; j <= m; ++j) {
        g.SetRows(n + j + 8);
        WriteWarpRow(g, n + 5 + j, d.Warp(j), u, j == m, warp);
    }

    g.SetRows(n + m + 9);
    const int warpTotals = n + m + 6;
    PutTotalsLabel(g, warpTotals, QCoreApplication::translate("MaterialBill", "Warp Totals:"));
    Put(g, warpTotals, 3, SignSpaced(warp.count) + Blank);
    PutTotals(g, warpTotals, warp, u.units, u"#0.000", u"##0.000", u"####0.000");

    // the fabric is its two blocks, figure by figure as they are shown
    g.SetRows(n + m + 13);
    const int fabricTotals = n + m + 8;
    PutTotalsLabel(g, fabricTotals, QCoreApplication::translate("MaterialBill", "  Fabric Totals:"));
    BlockSums fabric;
    fabric.Add(weft);
    fabric.Add(warp);
    PutTotals(g, fabricTotals, fabric, u.units, u"##0.000", u"##0.000", u"##0.000");

    state.MaterialRowCount = n + m + 13;
    return {PlainText(d.WarpLength),        PlainText(d.ReedWidth),     PlainText(d.PicksPerInch),
            PlainText(d.WeftPatternRepeat), WarpToWind(d, state.Units), PlainText(d.WarpWaste)};
}

Refusal WovenLengthRefused(const FabricDesign& d, QStringView yardsWovenText, UnitSystem units)
{
    const double typed = NumericValue(yardsWovenText);
    const float length = Single(typed);
    if (!(typed > 0))
        return std::nullopt; // taken as 0
    // Every length figure is a per-yard figure (at most the sum of them all,
    // plus the rounding it is shown with) times the length: if that bound
    // fits a single, every product does.
    double bound = 1;
    for (int i = 1; i <= d.WeftYarnCount; ++i)
        bound += std::fabs(d.Weft(i).Weight) + std::fabs(d.Weft(i).Cost);
    for (int j = 1; j <= d.WarpYarnCount; ++j)
        bound += std::fabs(d.Warp(j).Weight) + std::fabs(d.Warp(j).Cost);
    if (std::isfinite(length) && std::isfinite(Single(bound * length)))
        return std::nullopt;
    return QCoreApplication::translate(
               "MaterialBill",
               "The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer \"%1 "
               "Woven\"")
        .arg(LengthWord(units));
}

void RedrawInUnits(AppState& state)
{
    FabricDesign& d = state.Design;
    if (d.WeftYarnCount > 0)
        RefreshWeftGrid(state);
    else if (state.WeftGrid.Cols() > 0)
        DrawWeftGridHeader(state);
    if (d.WarpYarnCount > 0)
        RefreshWarpGrid(state);
    else if (state.WarpGrid.Cols() > 0)
        DrawWarpGridHeader(state);
    if (state.MaterialGrid.Cols() > 0) {
        const bool filled = state.MaterialRowCount > 0;
        SetUpMaterialGrid(state);
        if (filled)
            FillMaterialGrid(state, d.WarpLength);
    }
}

MaterialBoxTexts CalculateWovenLength(AppState& state, QStringView yardsWovenText)
{
    float length = Single(NumericValue(yardsWovenText));
    // a length below 0 is taken as 0, like a text that is no number, rather
    // than turning every figure of the warp negative
    if (!std::isfinite(length) || length < 0)
        length = 0;
    state.Design.WarpLength = length;
    // the warp rows carry the loom waste's share of a yard of this length
    if (state.Design.WarpYarnCount > 0 && RecomputeWarpYarns(state.Design))
        RefreshWarpGrid(state);
    SetUpMaterialGrid(state);
    return FillMaterialGrid(state, length);
}

MaterialBoxTexts MaterialBoxesOf(const AppState& state)
{
    const ConstructionFigures c = ConstructionFiguresOf(state.Design);
    MaterialBoxTexts boxes{c.warpLength, c.reedWidth, c.picksPerInch, c.weftRepeat, {}, c.warpWaste};
    if (state.MaterialRowCount > 0)
        boxes.warp = WarpToWind(state.Design, state.Units);
    else
        boxes.warp = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    return boxes;
}

} // namespace carvolin
