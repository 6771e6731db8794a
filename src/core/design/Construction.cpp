// SPDX-License-Identifier: GPL-3.0-or-later
#include "Construction.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/DesignText.h"
#include "design/DesignWorkspace.h"
#include "design/WarpOperations.h"
#include "units/ShownFigures.h"

#include <QCoreApplication>

#include <cmath>

namespace carvolin {

namespace {

bool IsEmptyBox(const QString& text)
{
    return TrimBlanks(text).isEmpty();
}

} // namespace

ConstructionResult StoreConstruction(DesignWorkspace& state, const ConstructionTexts& texts)
{
    struct Required {
        const QString& text;
        const char16_t* box;
        const char* message; // translated where it is shown
    };
    const QString perWidth = PerWidthWord(state.Units);
    const Required required[] = {
        {texts.WarpRepeats, u"Text1", QT_TRANSLATE_NOOP("Construction", "Please Enter Warp Pattern Repeat")},
        {texts.WarpLength, u"Text5", QT_TRANSLATE_NOOP("Construction", "Please Enter Length Of Warp")},
        {texts.WarpWaste, u"Text2", QT_TRANSLATE_NOOP("Construction", "Please Enter Warp Waste")},
        {texts.ReedWidth, u"Text3", QT_TRANSLATE_NOOP("Construction", "Please Enter Width of Yarn In Reed")},
        {texts.PicksPerInch, u"Text4", QT_TRANSLATE_NOOP("Construction", "Please Enter Weft Yarns / %1")},
        {texts.WeftPatternRepeat, u"Text6",
         QT_TRANSLATE_NOOP("Construction", "Please Enter Pattern Repeat Of Weft")},
    };
    ConstructionResult result;
    for (const Required& r : required) {
        if (IsEmptyBox(r.text)) {
            result.refusal = ConstructionRefusal{QString::fromUtf16(r.box),
                                                 QCoreApplication::translate("Construction", r.message)
                                                     .replace(QStringLiteral("%1"), perWidth)};
            return result;
        }
    }
    // The values the weft and warp computations divide by, and the one count
    // that must fit its 16-bit field.
    const std::optional<int16_t> repeats = ToInt16(NumericValue(texts.WarpRepeats));
    if (!repeats) {
        result.refusal = ConstructionRefusal{
            QStringLiteral("Text1"),
            QCoreApplication::translate(
                "Construction", "Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767")};
        return result;
    }
    // Every value is held as a single; a number past its range has none.
    const Required singles[] = {
        {texts.WarpLength, u"Text5",
         QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Length Of Warp")},
        {texts.WarpWaste, u"Text2", QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Warp Waste")},
        {texts.ReedWidth, u"Text3",
         QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Width of Yarn In Reed")},
        {texts.PicksPerInch, u"Text4",
         QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Number Of Weft Yarns / %1")},
        {texts.WeftPatternRepeat, u"Text6",
         QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Pattern Repeat Of Weft")},
        {texts.WarpPatternRepeat, u"Text8",
         QT_TRANSLATE_NOOP("Construction", "Please Enter A Smaller Warp Pattern Repeat")},
    };
    for (const Required& r : singles) {
        if (!std::isfinite(Single(NumericValue(r.text)))) {
            result.refusal = ConstructionRefusal{QString::fromUtf16(r.box),
                                                 QCoreApplication::translate("Construction", r.message)
                                                     .replace(QStringLiteral("%1"), perWidth)};
            return result;
        }
    }
    const float warpPatternRepeat = Single(NumericValue(texts.WarpPatternRepeat));
    const float warpEnds = Single(static_cast<double>(Single(*repeats)) * warpPatternRepeat);
    if (!std::isfinite(warpEnds)) {
        result.refusal = ConstructionRefusal{
            QStringLiteral("Text8"),
            QCoreApplication::translate("Construction", "Please Enter A Smaller Warp Pattern Repeat")};
        return result;
    }
    const float warpLength = Single(NumericValue(texts.WarpLength));
    if (warpLength == 0) {
        result.refusal = ConstructionRefusal{
            QStringLiteral("Text5"),
            QCoreApplication::translate("Construction", "Please Enter A Length Of Warp Other Than 0")};
        return result;
    }
    const float weftRepeat = Single(NumericValue(texts.WeftPatternRepeat));
    if (weftRepeat == 0) {
        result.refusal =
            ConstructionRefusal{QStringLiteral("Text6"),
                                QCoreApplication::translate(
                                    "Construction", "Please Enter A Pattern Repeat Of Weft Other Than 0")};
        return result;
    }

    FabricDesign& d = state.Design;
    d.WeftWeightTotal = 0;
    d.WeftCostTotal = 0;
    d.WeftShotsTotal = 0;
    d.WarpPatternRepeat = warpPatternRepeat;
    d.WarpRepeats = *repeats;
    d.WarpEnds = warpEnds;
    d.WarpWaste = Single(NumericValue(texts.WarpWaste));
    d.ReedWidth = Single(NumericValue(texts.ReedWidth));
    d.PicksPerInch = Single(NumericValue(texts.PicksPerInch));
    d.WeftPatternRepeat = weftRepeat;
    d.WarpLength = warpLength;
    d.WeftYarnCount = 0;
    state.WeftGrid.Clear();
    // a warp already chosen carries the loom waste's share for the new length
    if (d.WarpYarnCount > 0 && RecomputeWarpYarns(d))
        RefreshWarpGrid(state);

    state.Changes.Notify();
    return result;
}

bool HasConstruction(const FabricDesign& d)
{
    // "Next" never stores a warp length or weft repeat of 0 and a file read
    // gives at least one figure; the emptied design has none. The number of
    // repeats is left out: emptying a design keeps it.
    return d.WarpLength != 0 || d.WeftPatternRepeat != 0 || d.ReedWidth != 0 || d.PicksPerInch != 0 ||
           d.WarpPatternRepeat != 0 || d.WarpEnds != 0 || d.WarpWaste != 0;
}

ConstructionFigures ConstructionFiguresOf(const FabricDesign& d)
{
    if (!HasConstruction(d)) {
        const QString blank = QStringLiteral(" ");
        return {blank, blank, blank, blank, blank, blank, blank, blank};
    }
    return {PlainText(d.ReedWidth), PlainText(d.WeftPatternRepeat), PlainText(d.PicksPerInch),
            PlainText(d.WarpEnds),  PlainText(d.WarpPatternRepeat), PlainText(d.WarpRepeats),
            PlainText(d.WarpWaste), PlainText(d.WarpLength)};
}

std::optional<ConstructionRefusal> ImplausibleConstruction(const FabricDesign& d, UnitSystem units)
{
    struct Limit {
        double value;
        double most;
        Quantity quantity;
        QString what;
        const char16_t* box;
    };
    const double endsPerInch = d.ReedWidth > 0 ? static_cast<double>(d.WarpEnds) / d.ReedWidth : 0.0;
    const QString perWidth = PerWidthWord(units);
    const Limit limits[] = {
        {endsPerInch, 200, Quantity::PerWidth,
         QCoreApplication::translate("Construction", "Ends Per %1").arg(perWidth), u"Text8"},
        {d.PicksPerInch, 200, Quantity::PerWidth,
         QCoreApplication::translate("Construction", "Picks Per %1").arg(perWidth), u"Text4"},
        {d.ReedWidth, 200, Quantity::Width,
         QCoreApplication::translate("Construction", "%1 In The Reed").arg(WidthWord(units)), u"Text3"},
        {d.WarpLength, 1000, Quantity::Length,
         QCoreApplication::translate("Construction", "%1 Of Warp").arg(LengthWord(units)), u"Text5"},
    };
    for (const Limit& l : limits)
        if (l.value > l.most) {
            const double shown =
                units == UnitSystem::Metric ? l.value * MetricPerImperial(l.quantity) : l.value;
            return ConstructionRefusal{QString::fromUtf16(l.box),
                                       //: %1 a figure, %2 what it measures ("Picks Per Inch")
                                       QCoreApplication::translate("Construction", "%1 %2: Is That Right?")
                                           .arg(LocalFigureText(Picture(shown, u"##,##0")), l.what)};
        }
    return std::nullopt;
}

} // namespace carvolin
