// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NumberBoxes.h"

#include "units/Money.h"
#include "units/Units.h"

namespace carvolin {

namespace {

// The measure a kind of box holds when the page does not say.
std::optional<Quantity> KindsQuantity(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Width:
    case NumberKind::Measure:
        return Quantity::Width;
    case NumberKind::Length:
        return Quantity::Length;
    case NumberKind::Picks:
    case NumberKind::Sett:
        return Quantity::PerWidth;
    case NumberKind::Yield:
        return Quantity::Yield;
    case NumberKind::Price:
        return Quantity::CostPerWeight;
    default:
        return std::nullopt;
    }
}

QStringList WordsFor(Quantity quantity, bool metric)
{
    switch (quantity) {
    case Quantity::Count:
        return {};
    case Quantity::Width:
        return metric ? QStringList{QStringLiteral("cm"), QStringLiteral("centimetres"),
                                    QStringLiteral("centimetre"), QStringLiteral("centimeters"),
                                    QStringLiteral("centimeter")}
                      : QStringList{QStringLiteral("in"), QStringLiteral("inches"), QStringLiteral("inch"),
                                    QStringLiteral("\"")};
    case Quantity::Length:
        return metric ? QStringList{QStringLiteral("m"), QStringLiteral("metres"), QStringLiteral("metre"),
                                    QStringLiteral("meters"), QStringLiteral("meter")}
                      : QStringList{QStringLiteral("yds"), QStringLiteral("yd"), QStringLiteral("yards"),
                                    QStringLiteral("yard")};
    case Quantity::PerWidth:
        return metric ? QStringList{QStringLiteral("/cm"), QStringLiteral("per cm"),
                                    QStringLiteral("per centimetre")}
                      : QStringList{QStringLiteral("/in"), QStringLiteral("per inch"), QStringLiteral("epi"),
                                    QStringLiteral("ppi")};
    case Quantity::Yield:
        return metric ? QStringList{QStringLiteral("m/kg")}
                      : QStringList{QStringLiteral("yd/lb"), QStringLiteral("ypp")};
    case Quantity::CostPerWeight:
        return metric ? QStringList{QStringLiteral("/kg"), QStringLiteral("per kg")}
                      : QStringList{QStringLiteral("/lb"), QStringLiteral("per lb")};
    }
    return {};
}

// The things a count's caption may name, which may follow its figure
// ("10 repeats" where the caption says "Number of Repeats").
QStringList CountedWords(const QString& caption)
{
    static const char16_t* const nouns[] = {u"end", u"repeat", u"shot", u"pick", u"thread", u"yarn"};
    QStringList words;
    const QString lower = caption.toLower();
    for (const char16_t* noun : nouns) {
        const QString one = QString::fromUtf16(noun);
        if (lower.contains(one))
            words << one + u's' << one;
    }
    return words;
}

} // namespace

NumberBox NumberBoxFor(NumberKind kind, const QString& caption, UnitSystem units,
                       std::optional<Quantity> quantity)
{
    const bool metric = units == UnitSystem::Metric;
    NumberBox box;
    box.kind = kind;
    box.caption = caption;
    if (!quantity)
        quantity = KindsQuantity(kind);
    if (quantity) {
        box.unitWords = WordsFor(*quantity, metric);
        box.shownPerKept = metric ? MetricPerImperial(*quantity) : 1;
    }
    box.unitWords += CountedWords(caption);
    switch (kind) {
    case NumberKind::Picks:
    case NumberKind::Sett:
        box.questionForm =
            (kind == NumberKind::Picks ? QStringLiteral("%1 Picks Per ") : QStringLiteral("%1 Ends Per ")) +
            PerWidthWord(units);
        break;
    case NumberKind::Yield:
        box.questionForm = QStringLiteral("%1 ") + YieldWords(units);
        break;
    case NumberKind::Price:
        box.leadingWords = {CurrencySymbol()};
        box.questionForm =
            WithCurrency(QStringLiteral("%1")) + QStringLiteral(" Per ") + WeightSingular(units);
        break;
    case NumberKind::OnHand:
        box.unitWords = metric ? QStringList{QStringLiteral("kg"), QStringLiteral("kilograms"),
                                             QStringLiteral("kilogram")}
                               : QStringList{QStringLiteral("lb"), QStringLiteral("lbs"),
                                             QStringLiteral("pounds"), QStringLiteral("pound")};
        box.shownPerKept = metric ? KilogramsPerPound : 1;
        box.questionForm = QStringLiteral("%1 ") + WeightWord(units) + QStringLiteral(" On Hand");
        break;
    case NumberKind::Percentage:
        box.unitWords = {QStringLiteral("%"), QStringLiteral("percent")};
        break;
    default:
        break;
    }
    return box;
}

NumberBox OnHandNumberBox(const QString& caption, WeightMeasure measure)
{
    NumberBox box;
    box.kind = NumberKind::OnHand;
    box.caption = caption;
    const QString word = MeasureWord(measure).toLower();
    box.unitWords = {MeasureSymbol(measure), word, word.chopped(1)};
    if (measure == WeightMeasure(UnitSystem::Imperial))
        box.unitWords << QStringLiteral("lbs");
    box.shownPerKept = InMeasure(1, measure);
    box.questionForm = QStringLiteral("%1 ") + MeasureWord(measure) + QStringLiteral(" On Hand");
    return box;
}

QString BoxCaption(const QString& labelCaption)
{
    QString caption = labelCaption.simplified();
    while (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace carvolin
