// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishedSizePlan.h"

#include "common/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace carvolin {

namespace {

constexpr double InchesPerYard = 36;
constexpr double CentimetresPerMetre = 100;
constexpr int32_t MostEnds = 32767;

// What each box is called in messages, and how a blank box reads.
enum class Blank { Refused, Zero, Absent };
enum class Range { Positive, NotNegative, Percent };

struct BoxRule {
    const char16_t* box;
    const char* caption;
    // the caption when the plan is in centimetres, where it names the unit
    const char* metricCaption;
    Blank blank;
    Range range;
};

struct Reading {
    std::optional<double> value;
    std::optional<PlanRefusal> refusal;
};

Reading ReadBox(const QString& text, const BoxRule& rule, const QString& caption)
{
    const QString box = QString::fromUtf16(rule.box);
    if (text.trimmed().isEmpty()) {
        switch (rule.blank) {
        case Blank::Zero:
            return {0.0, std::nullopt};
        case Blank::Absent:
            return {std::nullopt, std::nullopt};
        case Blank::Refused:
            return {std::nullopt,
                    PlanRefusal{
                        box,
                        QCoreApplication::translate("FinishedSizePlan", "Please Enter The %1").arg(caption)}};
        }
    }
    const std::optional<double> value = StrictNumber(text);
    if (!value || !std::isfinite(*value) || std::abs(*value) > 1e9)
        return {std::nullopt,
                PlanRefusal{box, QCoreApplication::translate("FinishedSizePlan",
                                                             "The %1 Must Be A Number - Please Correct It")
                                     .arg(caption)}};
    switch (rule.range) {
    case Range::Positive:
        if (*value <= 0)
            return {std::nullopt, PlanRefusal{box, QCoreApplication::translate(
                                                       "FinishedSizePlan",
                                                       "The %1 Must Be Greater Than 0 - Please Correct It")
                                                       .arg(caption)}};
        break;
    case Range::NotNegative:
        if (*value < 0)
            return {std::nullopt,
                    PlanRefusal{box, QCoreApplication::translate(
                                         "FinishedSizePlan", "The %1 Cannot Be Negative - Please Correct It")
                                         .arg(caption)}};
        break;
    case Range::Percent:
        if (*value < 0 || *value >= 100)
            return {std::nullopt,
                    PlanRefusal{box, QCoreApplication::translate("FinishedSizePlan",
                                                                 "The %1 Must Be A Percentage From 0 To Less "
                                                                 "Than 100 - Please Correct It")
                                         .arg(caption)}};
        break;
    }
    return {value, std::nullopt};
}

bool IsWhole(double v)
{
    return v == std::floor(v);
}

// Rounds up to a whole end, forgiving the last bits of a product that is
// whole on paper (18 / 0.9 x 20 is 400 ends, not 401).
int32_t EndsUp(double ends)
{
    return static_cast<int32_t>(std::ceil(ends - 1e-9 * std::max(1.0, ends)));
}

double LengthFactor(PlanUnits from, PlanUnits to)
{
    if (from == to)
        return 1;
    return to == PlanUnits::Centimetres ? CentimetresPerInch : 1 / CentimetresPerInch;
}

} // namespace

QString PlanNumber(double value, int decimals)
{
    const QString picture =
        decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    QString text = Picture(value, picture);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

PlanResult ComputePlan(const PlanTexts& t)
{
    PlanResult result;
    const BoxRule rules[] = {
        {u"Pieces", QT_TRANSLATE_NOOP("FinishedSizePlan", "Number Of Pieces"), nullptr, Blank::Refused,
         Range::Positive},
        {u"FinishedLength", QT_TRANSLATE_NOOP("FinishedSizePlan", "Finished Length Of One Piece"), nullptr,
         Blank::Refused, Range::Positive},
        {u"FinishedWidth", QT_TRANSLATE_NOOP("FinishedSizePlan", "Finished Width"), nullptr, Blank::Refused,
         Range::Positive},
        {u"HemAllowance", QT_TRANSLATE_NOOP("FinishedSizePlan", "Hem Or Fringe Allowance"), nullptr,
         Blank::Zero, Range::NotNegative},
        {u"Sampling", QT_TRANSLATE_NOOP("FinishedSizePlan", "Extra Length For Sampling"), nullptr,
         Blank::Zero, Range::NotNegative},
        {u"LoomWaste", QT_TRANSLATE_NOOP("FinishedSizePlan", "Loom Waste"), nullptr, Blank::Zero,
         Range::NotNegative},
        {u"EndsPerUnit", QT_TRANSLATE_NOOP("FinishedSizePlan", "Ends Per Inch"),
         QT_TRANSLATE_NOOP("FinishedSizePlan", "Ends Per Centimetre"), Blank::Refused, Range::Positive},
        {u"PicksPerUnit", QT_TRANSLATE_NOOP("FinishedSizePlan", "Picks Per Inch"),
         QT_TRANSLATE_NOOP("FinishedSizePlan", "Picks Per Centimetre"), Blank::Absent, Range::Positive},
        {u"TakeUp", QT_TRANSLATE_NOOP("FinishedSizePlan", "Take-Up In Length"), nullptr, Blank::Zero,
         Range::Percent},
        {u"LengthShrinkage", QT_TRANSLATE_NOOP("FinishedSizePlan", "Shrinkage In Length"), nullptr,
         Blank::Zero, Range::Percent},
        {u"DrawIn", QT_TRANSLATE_NOOP("FinishedSizePlan", "Draw-In In Width"), nullptr, Blank::Zero,
         Range::Percent},
        {u"WidthShrinkage", QT_TRANSLATE_NOOP("FinishedSizePlan", "Shrinkage In Width"), nullptr, Blank::Zero,
         Range::Percent},
        {u"PatternRepeat", QT_TRANSLATE_NOOP("FinishedSizePlan", "Ends In One Warp Pattern Repeat"), nullptr,
         Blank::Absent, Range::Positive},
    };
    const QString* texts[] = {&t.Pieces,       &t.FinishedLength,  &t.FinishedWidth, &t.HemAllowance,
                              &t.Sampling,     &t.LoomWaste,       &t.EndsPerUnit,   &t.PicksPerUnit,
                              &t.TakeUp,       &t.LengthShrinkage, &t.DrawIn,        &t.WidthShrinkage,
                              &t.PatternRepeat};
    std::optional<double> v[std::size(rules)];
    for (size_t i = 0; i < std::size(rules); ++i) {
        const char* source = t.Units == PlanUnits::Centimetres && rules[i].metricCaption
                                 ? rules[i].metricCaption
                                 : rules[i].caption;
        const QString caption = QCoreApplication::translate("FinishedSizePlan", source);
        Reading r = ReadBox(*texts[i], rules[i], caption);
        if (r.refusal) {
            result.refusal = r.refusal;
            return result;
        }
        v[i] = r.value;
    }
    const double pieces = *v[0];
    if (!IsWhole(pieces)) {
        result.refusal = PlanRefusal{
            QStringLiteral("Pieces"),
            QCoreApplication::translate("FinishedSizePlan",
                                        "The Number Of Pieces Must Be A Whole Number - Please Correct It")};
        return result;
    }
    if (v[12] && !IsWhole(*v[12])) {
        result.refusal = PlanRefusal{
            QStringLiteral("PatternRepeat"),
            QCoreApplication::translate("FinishedSizePlan",
                                        "The Ends In One Warp Pattern Repeat Must Be A Whole Number - "
                                        "Please Correct It")};
        return result;
    }
    const double length = *v[1], width = *v[2], hem = *v[3], sampling = *v[4], waste = *v[5], sett = *v[6];
    const double takeUp = *v[8] / 100, lengthShrink = *v[9] / 100, drawIn = *v[10] / 100,
                 widthShrink = *v[11] / 100;

    PlanFigures& f = result.figures;
    f.WovenLength = (length + hem) / ((1 - takeUp) * (1 - lengthShrink));
    f.LengthToWeave = pieces * f.WovenLength + sampling;
    f.LoomWaste = waste;
    f.WarpLength = f.LengthToWeave + waste;
    f.WidthInReed = width / ((1 - drawIn) * (1 - widthShrink));
    f.Picks = v[7];
    f.Sett = sett;

    f.AdditiveWovenLength = (length + hem) * (1 + takeUp + lengthShrink);
    f.AdditiveWarpLength = pieces * f.AdditiveWovenLength + sampling + waste;
    f.AdditiveWidthInReed = width * (1 + drawIn + widthShrink);

    const double ends = f.WidthInReed * sett;
    const double additiveEnds = f.AdditiveWidthInReed * sett;
    if (ends > MostEnds || additiveEnds > MostEnds)
        return {PlanRefusal{
                    QStringLiteral("EndsPerUnit"),
                    QCoreApplication::translate("FinishedSizePlan",
                                                "This Plan Needs More Than %1 Warp Ends - Please Check The "
                                                "Finished Width And The Sett")
                        .arg(MostEnds)},
                {}};
    f.WarpEnds = std::max(1, EndsUp(ends));
    f.AdditiveWarpEnds = std::max(1, EndsUp(additiveEnds));

    if (v[12]) {
        f.PatternRepeat = static_cast<int32_t>(*v[12]);
        if (f.PatternRepeat > f.WarpEnds)
            return {PlanRefusal{QStringLiteral("PatternRepeat"),
                                QCoreApplication::translate(
                                    "FinishedSizePlan",
                                    "The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - "
                                    "Please Correct It")
                                    .arg(f.WarpEnds)},
                    {}};
        // The nearest whole number of repeats; the page says when that
        // changes the ends.
        f.Repeats = std::max(1, static_cast<int32_t>(std::floor(double(f.WarpEnds) / f.PatternRepeat + 0.5)));
    } else {
        f.PatternRepeat = f.WarpEnds;
        f.Repeats = 1;
    }
    return result;
}

PlanConstruction ConstructionFromPlan(const PlanFigures& f, PlanUnits units, UnitSystem shown)
{
    PlanConstruction c;
    c.WarpPatternRepeat = PlainText(static_cast<int64_t>(f.PatternRepeat));
    c.Repeats = PlainText(static_cast<int64_t>(f.Repeats));
    // the plan's units to the construction's: centimetres and metres, or inches and yards
    const bool metric = shown == UnitSystem::Metric;
    const bool inCentimetres = units == PlanUnits::Centimetres;
    const double toShown =
        metric ? (inCentimetres ? 1 : CentimetresPerInch) : (inCentimetres ? 1 / CentimetresPerInch : 1);
    const double perLength = metric ? CentimetresPerMetre : InchesPerYard;
    c.WarpWasteInches = PlanNumber(f.LoomWaste * toShown, 2);
    c.WarpLengthYards = PlanNumber(f.LengthToWeave * toShown / perLength, 3);
    // four decimals, so the sett the construction works out is the plan's
    c.ReedWidthInches = PlanNumber(f.ReedWidthForEnds() * toShown, 4);
    if (f.Picks)
        c.PicksPerInch = PlanNumber(*f.Picks / toShown, 2);
    return c;
}

PlanTexts ConvertPlanTexts(const PlanTexts& t, PlanUnits to)
{
    PlanTexts out = t;
    out.Units = to;
    const double lengths = LengthFactor(t.Units, to);
    if (lengths == 1)
        return out;
    auto convert = [](QString& text, double factor) {
        const std::optional<double> value = StrictNumber(text);
        if (value && std::isfinite(*value))
            text = PlanNumber(*value * factor, 3);
    };
    for (QString* box :
         {&out.FinishedLength, &out.FinishedWidth, &out.HemAllowance, &out.Sampling, &out.LoomWaste})
        convert(*box, lengths);
    for (QString* box : {&out.EndsPerUnit, &out.PicksPerUnit})
        convert(*box, 1 / lengths);
    return out;
}

QString DescribePlan(const PlanFigures& f, PlanUnits units)
{
    const bool metric = units == PlanUnits::Centimetres;
    const QString unit = metric ? QStringLiteral("cm") : QStringLiteral("in");
    auto length = [&](double v) { return PlanNumber(v, 2) + u' ' + unit; };
    auto loomLength = [&](double v) {
        return metric
                   ? QStringLiteral("%1 m (%2 cm)")
                         .arg(PlanNumber(v / CentimetresPerMetre, 3), PlanNumber(v, 1))
                   : QStringLiteral("%1 yd (%2 in)").arg(PlanNumber(v / InchesPerYard, 3), PlanNumber(v, 1));
    };
    // Each figure on a line of its own, the shortcut's figure indented below it.
    //: the same figure worked out the shortcut way, by adding the loss percentages
    const QString additive =
        QCoreApplication::translate("FinishedSizePlan", "      adding the percentages: %1");
    QStringList lines;
    lines << QCoreApplication::translate("FinishedSizePlan", "Woven length of one piece: %1")
                 .arg(length(f.WovenLength))
          << additive.arg(length(f.AdditiveWovenLength));
    lines << QCoreApplication::translate("FinishedSizePlan", "Length to weave: %1")
                 .arg(loomLength(f.LengthToWeave));
    lines << QCoreApplication::translate("FinishedSizePlan", "Warp length with loom waste: %1")
                 .arg(loomLength(f.WarpLength))
          << additive.arg(loomLength(f.AdditiveWarpLength));
    lines
        << QCoreApplication::translate("FinishedSizePlan", "Width in the reed: %1").arg(length(f.WidthInReed))
        << additive.arg(length(f.AdditiveWidthInReed));
    lines << QCoreApplication::translate("FinishedSizePlan", "Warp ends (rounded up to a whole end): %1")
                 .arg(f.WarpEnds)
          << additive.arg(f.AdditiveWarpEnds);
    if (f.EndsFromRepeats() != f.WarpEnds) {
        lines << QCoreApplication::translate(
                     "FinishedSizePlan",
                     "%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5")
                     .arg(f.Repeats)
                     .arg(f.PatternRepeat)
                     .arg(f.EndsFromRepeats())
                     .arg(f.WarpEnds)
                     .arg(length(f.ReedWidthForEnds()));
    } else {
        lines << QCoreApplication::translate("FinishedSizePlan", "Warp pattern: %n repeats of %1 ends",
                                             nullptr, f.Repeats)
                     .arg(f.PatternRepeat);
        lines << QCoreApplication::translate("FinishedSizePlan",
                                             "Width in the reed for %1 ends at the sett: %2")
                     .arg(f.EndsFromRepeats())
                     .arg(length(f.ReedWidthForEnds()));
    }
    return lines.join(u'\n');
}

namespace {

struct SettingKey {
    const char16_t* key;
    QString PlanTexts::*member;
};

const SettingKey SettingKeys[] = {
    {u"Pieces", &PlanTexts::Pieces},
    {u"FinishedLength", &PlanTexts::FinishedLength},
    {u"FinishedWidth", &PlanTexts::FinishedWidth},
    {u"HemAllowance", &PlanTexts::HemAllowance},
    {u"Sampling", &PlanTexts::Sampling},
    {u"LoomWaste", &PlanTexts::LoomWaste},
    {u"EndsPerUnit", &PlanTexts::EndsPerUnit},
    {u"PicksPerUnit", &PlanTexts::PicksPerUnit},
    {u"TakeUp", &PlanTexts::TakeUp},
    {u"LengthShrinkage", &PlanTexts::LengthShrinkage},
    {u"DrawIn", &PlanTexts::DrawIn},
    {u"WidthShrinkage", &PlanTexts::WidthShrinkage},
    {u"PatternRepeat", &PlanTexts::PatternRepeat},
};

} // namespace

void SavePlan(const PlanTexts& texts)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Planner"));
    for (const SettingKey& k : SettingKeys)
        settings.setValue(QString::fromUtf16(k.key), texts.*k.member);
    settings.setValue(QStringLiteral("Units"),
                      texts.Units == PlanUnits::Centimetres ? QStringLiteral("cm") : QStringLiteral("in"));
}

PlanTexts LoadPlan()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Planner"));
    PlanTexts texts;
    for (const SettingKey& k : SettingKeys)
        texts.*k.member = settings.value(QString::fromUtf16(k.key)).toString();
    texts.Units = settings.value(QStringLiteral("Units")).toString() == u"cm" ? PlanUnits::Centimetres
                                                                              : PlanUnits::Inches;
    return texts;
}

} // namespace carvolin

namespace carvolin {

namespace {

const QByteArray PlanFileHeading = QByteArrayLiteral("[Carvolin Finished-Size Plan]");

} // namespace

QString DesignPlanPath(const QString& designPath)
{
    const QFileInfo info(designPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".plan"));
}

QByteArray WritePlanFile(const PlanTexts& texts)
{
    QByteArray bytes = PlanFileHeading + '\n';
    for (const SettingKey& k : SettingKeys)
        // a box holds one line; anything else typed into it is no figure anyway
        bytes += QString::fromUtf16(k.key).toUtf8() + '=' + (texts.*k.member).simplified().toUtf8() + '\n';
    bytes += QByteArrayLiteral("Units=") +
             (texts.Units == PlanUnits::Centimetres ? QByteArrayLiteral("cm") : QByteArrayLiteral("in")) +
             '\n';
    return bytes;
}

std::optional<PlanTexts> ReadPlanFile(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != PlanFileHeading)
        return std::nullopt;
    PlanTexts texts;
    for (const QByteArray& raw : lines.mid(1)) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Units")
            texts.Units = value == u"cm" ? PlanUnits::Centimetres : PlanUnits::Inches;
        for (const SettingKey& k : SettingKeys)
            if (key == QString::fromUtf16(k.key))
                texts.*k.member = value;
    }
    return texts;
}

QStringList PlanSheetLines(const PlanTexts& t)
{
    const PlanResult result = ComputePlan(t);
    if (result.refusal)
        return {};
    const bool metric = t.Units == PlanUnits::Centimetres;
    const QString unit = metric ? QStringLiteral("cm") : QStringLiteral("in");
    // a blank box counts as none, and says so
    auto size = [&](const QString& typed) {
        return (typed.trimmed().isEmpty() ? QStringLiteral("0") : typed.trimmed()) + u' ' + unit;
    };
    auto percent = [](const QString& typed) {
        return (typed.trimmed().isEmpty() ? QStringLiteral("0") : typed.trimmed()) + QStringLiteral(" %");
    };
    QStringList lines;
    lines << QCoreApplication::translate("FinishedSizePlan", "Planned With The Finished-Size Planner:");
    lines << (t.Pieces.trimmed() == u"1" // plural
                  ? QCoreApplication::translate("FinishedSizePlan",
                                                "%1 Piece, Each %2 Long And %3 Wide When Finished")
                  : QCoreApplication::translate("FinishedSizePlan",
                                                "%1 Pieces, Each %2 Long And %3 Wide When Finished"))
                 .arg(t.Pieces.trimmed(), size(t.FinishedLength), size(t.FinishedWidth));
    lines << QCoreApplication::translate("FinishedSizePlan", "Hems %1 A Piece, Sampling %2, Loom Waste %3")
                 .arg(size(t.HemAllowance), size(t.Sampling), size(t.LoomWaste));
    lines << QCoreApplication::translate(
                 "FinishedSizePlan", "Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4")
                 .arg(percent(t.TakeUp), percent(t.LengthShrinkage), percent(t.DrawIn),
                      percent(t.WidthShrinkage));
    const QString setts =
        t.PicksPerUnit.trimmed().isEmpty()
            ? QCoreApplication::translate("FinishedSizePlan", "Sett %1 Ends Per %2")
                  .arg(t.EndsPerUnit.trimmed(), unit)
            : QCoreApplication::translate("FinishedSizePlan", "Sett %1 Ends And %2 Picks Per %3")
                  .arg(t.EndsPerUnit.trimmed(), t.PicksPerUnit.trimmed(), unit);
    lines << setts;
    const PlanFigures& f = result.figures;
    lines << QCoreApplication::translate("FinishedSizePlan",
                                         "Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, "
                                         "Width In The Reed %4 %2, %5 Ends")
                 .arg(PlanNumber(f.WovenLength, 2), unit, PlanNumber(f.WarpLength, 1),
                      PlanNumber(f.ReedWidthForEnds(), 2))
                 .arg(f.EndsFromRepeats() > 0 ? f.EndsFromRepeats() : f.WarpEnds);
    return lines;
}

} // namespace carvolin
