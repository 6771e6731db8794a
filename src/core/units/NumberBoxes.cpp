// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NumberBoxes.h"

#include "units/Money.h"
#include "units/Units.h"

#include <QCoreApplication>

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

// The words a weight may be typed with, in English whatever the language
// shown, as the other boxes' unit words are.
QStringList MeasureInputWords(WeightMeasure measure)
{
    const bool metric = measure.units == UnitSystem::Metric;
    if (measure.scale == WeightScale::Small)
        return metric ? QStringList{QStringLiteral("g"), QStringLiteral("grams"), QStringLiteral("gram")}
                      : QStringList{QStringLiteral("oz"), QStringLiteral("ounces"), QStringLiteral("ounce")};
    return metric ? QStringList{QStringLiteral("kg"), QStringLiteral("kilograms"), QStringLiteral("kilogram")}
                  : QStringList{QStringLiteral("lb"), QStringLiteral("pounds"), QStringLiteral("pound"),
                                QStringLiteral("lbs")};
}

QString OnHandQuestion(WeightMeasure measure)
{
    const bool metric = measure.units == UnitSystem::Metric;
    if (measure.scale == WeightScale::Small)
        return metric ? QCoreApplication::translate("NumberBoxes", "%1 Grams On Hand")
                      : QCoreApplication::translate("NumberBoxes", "%1 Ounces On Hand");
    return metric ? QCoreApplication::translate("NumberBoxes", "%1 Kilograms On Hand")
                  : QCoreApplication::translate("NumberBoxes", "%1 Pounds On Hand");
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
        if (kind == NumberKind::Picks)
            box.questionForm = metric ? QCoreApplication::translate("NumberBoxes", "%1 Picks Per Centimetre")
                                      : QCoreApplication::translate("NumberBoxes", "%1 Picks Per Inch");
        else
            box.questionForm = metric ? QCoreApplication::translate("NumberBoxes", "%1 Ends Per Centimetre")
                                      : QCoreApplication::translate("NumberBoxes", "%1 Ends Per Inch");
        break;
    case NumberKind::Yield:
        box.questionForm = metric ? QCoreApplication::translate("NumberBoxes", "%1 Metres Per Kilogram")
                                  : QCoreApplication::translate("NumberBoxes", "%1 Yards Per Pound");
        break;
    case NumberKind::Price:
        box.leadingWords = {CurrencySymbol()};
        //: %1 is a price with its currency sign, as "$12.50"
        box.questionForm = (metric ? QCoreApplication::translate("NumberBoxes", "%1 Per Kilogram")
                                   : QCoreApplication::translate("NumberBoxes", "%1 Per Pound"))
                               .arg(WithCurrency(QStringLiteral("%1")));
        break;
    case NumberKind::OnHand:
        box.unitWords = metric ? QStringList{QStringLiteral("kg"), QStringLiteral("kilograms"),
                                             QStringLiteral("kilogram")}
                               : QStringList{QStringLiteral("lb"), QStringLiteral("lbs"),
                                             QStringLiteral("pounds"), QStringLiteral("pound")};
        box.shownPerKept = metric ? KilogramsPerPound : 1;
        box.questionForm = OnHandQuestion(WeightMeasure(units));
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
    box.unitWords = MeasureInputWords(measure);
    box.shownPerKept = InMeasure(1, measure);
    box.questionForm = OnHandQuestion(measure);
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
