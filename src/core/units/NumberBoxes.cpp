// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NumberBoxes.h"

#include "units/Money.h"
#include "units/Units.h"

#include <QCoreApplication>

#include <vector>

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

// The things a count may name after its figure ("10 repeats", "20 ends"),
// by what the box counts: the English words, which every box takes as it
// takes "yds" and "cm", and the language's own, whatever the caption says.
struct CountedNoun {
    const char* one;
    const char* many;
};
//: a word the weaver may type after a count of warp ends ("20 ends"), lower case
constexpr CountedNoun EndNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "end"),
                                 QT_TRANSLATE_NOOP("NumberBoxes", "ends")};
//: a word the weaver may type after a count of threads ("20 threads"), lower case
constexpr CountedNoun ThreadNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "thread"),
                                    QT_TRANSLATE_NOOP("NumberBoxes", "threads")};
//: a word the weaver may type after a count of pattern repeats ("10 repeats"), lower case
constexpr CountedNoun RepeatNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "repeat"),
                                    QT_TRANSLATE_NOOP("NumberBoxes", "repeats")};
//: a word the weaver may type after a count of weft shots ("6 shots"), lower case
constexpr CountedNoun ShotNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "shot"),
                                  QT_TRANSLATE_NOOP("NumberBoxes", "shots")};
//: a word the weaver may type after a count of picks ("24 picks"), lower case
constexpr CountedNoun PickNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "pick"),
                                  QT_TRANSLATE_NOOP("NumberBoxes", "picks")};
//: a word the weaver may type after a count of yarns ("3 yarns"), lower case
constexpr CountedNoun YarnNoun = {QT_TRANSLATE_NOOP("NumberBoxes", "yarn"),
                                  QT_TRANSLATE_NOOP("NumberBoxes", "yarns")};

QStringList CountedWords(NumberKind kind)
{
    std::vector<CountedNoun> nouns;
    switch (kind) {
    case NumberKind::Ends:
    case NumberKind::Sett:
        nouns = {EndNoun, ThreadNoun};
        break;
    case NumberKind::Repeat:
        // a repeat's size in ends, a number of repeats, the shots of a weft
        nouns = {RepeatNoun, EndNoun, ThreadNoun, ShotNoun, PickNoun};
        break;
    case NumberKind::Picks:
        nouns = {PickNoun, ShotNoun};
        break;
    case NumberKind::Count:
        nouns = {YarnNoun, EndNoun, ThreadNoun, RepeatNoun, ShotNoun, PickNoun};
        break;
    default:
        break;
    }
    QStringList words;
    for (const CountedNoun& noun : nouns)
        for (const char* word : {noun.many, noun.one}) {
            const QString english = QString::fromLatin1(word);
            const QString own = QCoreApplication::translate("NumberBoxes", word);
            words << english;
            if (own.compare(english, Qt::CaseInsensitive) != 0 && !own.trimmed().isEmpty())
                words << own.trimmed();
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
    box.unitWords += CountedWords(kind);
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
