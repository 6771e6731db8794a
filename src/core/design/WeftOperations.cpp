// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeftOperations.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "design/DesignGrids.h"
#include "design/DesignWorkspace.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include <QCoreApplication>

namespace carvolin {

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The single a reply stands for: 0 when the reply is not wholly a number, or
// when it is a number too large or too small for a single.
float ReplyValue(QStringView reply)
{
    const std::optional<double> number = StrictNumber(reply);
    if (!number)
        return 0;
    const float value = Single(*number);
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

Refusal AddWeftYarn(DesignWorkspace& state, const QString& description, const QString& colour, int32_t yield,
                    Currency costPerPound, int16_t shots, int16_t yarnId)
{
    FabricDesign& d = state.Design;
    if (d.WeftYarnCount >= MaxYarns)
        return QCoreApplication::translate(
            "WeftOperations", "The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another");
    if (d.WeftPatternRepeat == 0)
        return QCoreApplication::translate(
            "WeftOperations",
            "The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With \"Change "
            "Weft Repeat\" First");
    if (yield == 0)
        return QCoreApplication::translate(
                   "WeftOperations", "This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn "
                                     "Information First")
            .arg(YieldWords(state.Units));

    // yards of this yarn per yard of fabric, left to right
    const float yards =
        Single(static_cast<double>(Single(shots)) / d.WeftPatternRepeat * d.PicksPerInch * d.ReedWidth);
    const double weight = yards / static_cast<double>(yield) + 0.0005;
    const float weightTotal = Single(d.WeftWeightTotal + weight);
    const float cost = Single(weight * costPerPound.ToDouble() + 0.0005);
    const float costTotal = Single(d.WeftCostTotal + cost);
    const float shotsTotal = Single(d.WeftShotsTotal + static_cast<double>(shots));
    if (!AllFinite({Single(weight), cost, weightTotal, costTotal, shotsTotal}))
        return QCoreApplication::translate(
            "WeftOperations",
            "The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction "
            "Of The Fabric");

    d.WeftWeightTotal = weightTotal;
    d.WeftCostTotal = costTotal;
    d.WeftShotsTotal = shotsTotal;
    d.WeftYarnCount = static_cast<int16_t>(d.WeftYarnCount + 1);
    WeftYarnEntry& e = d.Weft(d.WeftYarnCount);
    e.Description = description;
    e.Color = TrimBlanks(colour);
    e.Shots = shots;
    e.Yield = yield;
    e.CostPerPound = costPerPound;
    e.Weight = Single(weight);
    e.Cost = cost;
    e.YarnId = yarnId;
    RefreshWeftGrid(state);
    return std::nullopt;
}

void RemoveWeftYarn(DesignWorkspace& state, int row)
{
    FabricDesign& d = state.Design;
    if (row < 1 || row > d.WeftYarnCount)
        return;
    const WeftYarnEntry& removed = d.Weft(row);
    d.WeftShotsTotal = Single(d.WeftShotsTotal - static_cast<double>(removed.Shots));
    d.WeftWeightTotal = Single(d.WeftWeightTotal - static_cast<double>(removed.Weight));
    d.WeftCostTotal = Single(d.WeftCostTotal - static_cast<double>(removed.Cost));
    for (int i = row; i < d.WeftYarnCount; ++i)
        d.Weft(i) = d.Weft(i + 1);
    d.WeftYarnCount = static_cast<int16_t>(d.WeftYarnCount - 1);
    RefreshWeftGrid(state);
}

std::optional<AddYarnRefusal> AddChosenWeftYarn(DesignWorkspace& state, QStringView shotsText, int chosenItem)
{
    const double typed = NumericValue(shotsText);
    if (typed == 0)
        return AddYarnRefusal{
            QCoreApplication::translate("WeftOperations", "Please Enter Number Of Weft Shots In Text Box"),
            QCoreApplication::translate("WeftOperations", "Need To Enter Number"), true};
    if (chosenItem < 0 || chosenItem >= static_cast<int>(state.YarnChoices.size()))
        return AddYarnRefusal{QCoreApplication::translate(
                                  "WeftOperations", "Please Select A Yarn From The List Before Adding It"),
                              QString(), false};
    const std::optional<int16_t> shots = ToInt16(typed);
    if (!shots)
        return AddYarnRefusal{
            QCoreApplication::translate("WeftOperations",
                                        "Please Enter A Number Of Weft Shots From -32768 To 32767"),
            QString(), true};
    const YarnChoice& choice = state.Choice(chosenItem + 1);
    const QString description = QStringLiteral(" ") + TrimBlanks(choice.Description);
    const QString colour = QStringLiteral(" ") + TrimBlanks(choice.Color);
    if (Refusal refused =
            AddWeftYarn(state, description, colour, choice.Yield, choice.CostPerPound, *shots, choice.YarnId))
        return AddYarnRefusal{*refused, QString(), false};
    return std::nullopt;
}

ChangeQuestion AskWeftChange(const FabricDesign& design, WeftChange which, UnitSystem units,
                             const TypedFigures* typed)
{
    if (units == UnitSystem::Metric) {
        const TypedFigures none;
        auto shown = [&](float value, Quantity quantity) {
            return QStringLiteral(" ") +
                   LocalFigureText(ShownBoxText(PlainText(value), quantity, units, typed ? *typed : none));
        };
        switch (which) {
        case WeftChange::ReedWidth:
            return {QCoreApplication::translate("WeftOperations", "Enter New Reed Width In Centimetres"),
                    QCoreApplication::translate("WeftOperations", "Current Reed Width = %1 cm")
                        .arg(shown(design.ReedWidth, Quantity::Width))};
        case WeftChange::PatternRepeat:
            break;
        case WeftChange::PicksPerInch:
            return {QCoreApplication::translate("WeftOperations", "Enter New Shots / Centimetre"),
                    QCoreApplication::translate("WeftOperations", "Current Weft Shots / Centimetre = %1")
                        .arg(shown(design.PicksPerInch, Quantity::PerWidth))};
        }
    }
    switch (which) {
    case WeftChange::ReedWidth:
        return {QCoreApplication::translate("WeftOperations", "Enter New Reed Width"),
                QCoreApplication::translate("WeftOperations", "Current Reed Width = %1")
                    .arg(LocalFigureText(SignSpaced(design.ReedWidth)))};
    case WeftChange::PatternRepeat:
        return {QCoreApplication::translate("WeftOperations", "Enter New Pattern Repeat"),
                QCoreApplication::translate("WeftOperations", "Current Pattern Repeat = %1")
                    .arg(LocalFigureText(SignSpaced(design.WeftPatternRepeat)))};
    case WeftChange::PicksPerInch:
        break;
    }
    return {QCoreApplication::translate("WeftOperations", "Enter New Shots / Inch"),
            QCoreApplication::translate("WeftOperations", "Current Weft Shots / Inch = %1")
                .arg(LocalFigureText(SignSpaced(design.PicksPerInch)))};
}

Refusal WeftChangeRefused(const FabricDesign& design, WeftChange which, UnitSystem units)
{
    // The old value divides every weight and cost of the rescale. Without
    // weft yarns nothing is rescaled, so any old value may be replaced.
    if (design.WeftYarnCount == 0)
        return std::nullopt;
    switch (which) {
    case WeftChange::ReedWidth:
        if (design.ReedWidth == 0)
            return QCoreApplication::translate(
                "WeftOperations",
                "The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove "
                "The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again");
        break;
    case WeftChange::PatternRepeat:
        if (design.WeftPatternRepeat == 0)
            return QCoreApplication::translate(
                "WeftOperations",
                "The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please "
                "Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them "
                "Again");
        break;
    case WeftChange::PicksPerInch:
        if (design.PicksPerInch == 0)
            return QCoreApplication::translate(
                       "WeftOperations",
                       "The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - "
                       "Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / "
                       "%1 And Add Them Again")
                .arg(PerWidthWord(units));
        break;
    }
    return std::nullopt;
}

ChangeResult ChangeWeft(DesignWorkspace& state, WeftChange which, QStringView reply)
{
    FabricDesign& d = state.Design;
    if (Refusal refused = WeftChangeRefused(d, which, state.Units))
        return {refused, QString()};
    const float replied = ReplyValue(reply);

    // The new value and how an entry's figure and a total are rescaled; each
    // change keeps its own order of operations.
    float* value = nullptr;
    float newValue = 0;
    double old = 0;
    switch (which) {
    case WeftChange::ReedWidth:
        value = &d.ReedWidth;
        old = d.ReedWidth;
        newValue = replied > 0 ? replied : d.ReedWidth;
        break;
    case WeftChange::PatternRepeat:
        // the exact old repeat: a repeat of 12.6 rescales by 12.6, not 13
        value = &d.WeftPatternRepeat;
        old = d.WeftPatternRepeat;
        newValue = replied != 0 ? replied : d.WeftPatternRepeat;
        break;
    case WeftChange::PicksPerInch:
        value = &d.PicksPerInch;
        old = d.PicksPerInch;
        newValue = replied != 0 ? replied : d.PicksPerInch;
        break;
    }
    // a cancelled box, a reply that is no number, or the same value again
    // leaves every figure exactly as it was
    if (newValue == *value)
        return {std::nullopt, PlainText(*value)};
    // without weft yarns there is nothing to rescale, whatever the old value
    if (d.WeftYarnCount == 0) {
        *value = newValue;
        RefreshWeftGrid(state);
        return {std::nullopt, PlainText(*value)};
    }
    const double now = newValue;
    auto scaleEntry = [&](float figure) -> float {
        switch (which) {
        case WeftChange::ReedWidth:
            return Single(Single(now * figure) / old);
        case WeftChange::PatternRepeat:
            return Single(old * figure / now);
        case WeftChange::PicksPerInch:
            break;
        }
        return Single(now * figure / old);
    };
    auto scaleTotal = [&](float total) -> float {
        switch (which) {
        case WeftChange::ReedWidth:
            return Single(Single(now / old) * static_cast<double>(total));
        case WeftChange::PatternRepeat:
            return Single(old / now * total);
        case WeftChange::PicksPerInch:
            break;
        }
        return Single(now / old * total);
    };

    std::array<WeftYarnEntry, MaxYarns> entries = d.WeftYarns;
    bool finite = true;
    for (int i = 0; i < d.WeftYarnCount; ++i) {
        WeftYarnEntry& e = entries[static_cast<size_t>(i)];
        e.Weight = scaleEntry(e.Weight);
        e.Cost = scaleEntry(e.Cost);
        finite = finite && AllFinite({e.Weight, e.Cost});
    }
    const float weightTotal = scaleTotal(d.WeftWeightTotal);
    const float costTotal = scaleTotal(d.WeftCostTotal);
    if (!finite || !AllFinite({weightTotal, costTotal}))
        return {QCoreApplication::translate(
                    "WeftOperations",
                    "That Value Makes The Weft Figures Too Large To Compute - Please Enter Another"),
                QString()};

    *value = newValue;
    d.WeftYarns = entries;
    d.WeftWeightTotal = weightTotal;
    d.WeftCostTotal = costTotal;
    RefreshWeftGrid(state);
    return {std::nullopt, PlainText(*value)};
}

ChangeResult ChangeReedWidth(DesignWorkspace& state, QStringView reply)
{
    return ChangeWeft(state, WeftChange::ReedWidth, reply);
}

ChangeResult ChangeWeftPatternRepeat(DesignWorkspace& state, QStringView reply)
{
    return ChangeWeft(state, WeftChange::PatternRepeat, reply);
}

ChangeResult ChangePicksPerInch(DesignWorkspace& state, QStringView reply)
{
    return ChangeWeft(state, WeftChange::PicksPerInch, reply);
}

std::optional<QString> WeftShotsMismatch(const FabricDesign& design)
{
    if (design.WeftShotsTotal == design.WeftPatternRepeat)
        return std::nullopt;
    const QString total = SignSpaced(design.WeftShotsTotal);
    const QString repeat = SignSpaced(design.WeftPatternRepeat);
    const QString text =
        design.WeftPatternRepeat > design.WeftShotsTotal
            ? QCoreApplication::translate(
                  "WeftOperations",
                  "Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )\r\nAdjust Pattern Repeat Or Add "
                  "Weft Yarns")
            : QCoreApplication::translate(
                  "WeftOperations",
                  "Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )\r\nAdjust Pattern Repeat Or "
                  "Subtract Weft Yarns");
    return text.arg(total, repeat);
}

} // namespace carvolin
