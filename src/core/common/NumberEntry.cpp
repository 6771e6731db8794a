// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberEntry.h"

#include "common/NumberText.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace carvolin {

namespace {

// The design holds its figures as singles: past the largest one a figure
// cannot be kept at all.
constexpr double LargestFigure = std::numeric_limits<float>::max();
constexpr double LargestCount = 32767;

bool IsBlank(QChar c)
{
    return c.isSpace(); // the no-break space a pasted figure may carry included
}

QStringView Trimmed(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsUnitWord(QStringView rest, const QStringList& words)
{
    // "12.5 yds." ends its word with a full stop as a sentence would
    const QStringView word = rest.endsWith(u'.') ? Trimmed(rest.chopped(1)) : rest;
    for (const QString& w : words)
        if (!w.isEmpty() &&
            (rest.compare(w, Qt::CaseInsensitive) == 0 || word.compare(w, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

// The sentence says why, with the box's caption as %1 and what was typed as %2.
NumberReading Refused(NumberReading::Refusal refusal, const QString& message)
{
    NumberReading r;
    r.verdict = NumberReading::Verdict::Refused;
    r.refusal = refusal;
    r.message = message;
    return r;
}

bool MustBeAboveZero(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Width:
    case NumberKind::Length:
    case NumberKind::Picks:
    case NumberKind::Sett:
    case NumberKind::Ends:
    case NumberKind::Repeat:
    case NumberKind::Yield:
        return true;
    default:
        return false;
    }
}

bool MayNotBeNegative(NumberKind kind)
{
    return kind != NumberKind::Any && !MustBeAboveZero(kind);
}

bool IsCount(NumberKind kind)
{
    return kind == NumberKind::Ends || kind == NumberKind::Repeat || kind == NumberKind::Count;
}

// A figure that can be but seldom is, in the units the limits are kept in.
bool IsSeldomMeant(NumberKind kind, double kept)
{
    switch (kind) {
    case NumberKind::Picks:
    case NumberKind::Sett:
        return kept > 200;
    case NumberKind::Yield:
        return kept < 100 || kept > 100000;
    case NumberKind::Price:
        return kept > 1000;
    case NumberKind::OnHand:
        return kept > 100;
    default:
        return false;
    }
}

QString GroupedDigits(QStringView digits, const QString& group)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

} // namespace

bool WritesDecimalComma(const QLocale& locale)
{
    return locale.decimalPoint() == QStringLiteral(",");
}

NumberReading ReadNumberBox(const NumberBox& box, QStringView text, const QLocale& locale)
{
    const bool comma = WritesDecimalComma(locale);
    QStringView s = Trimmed(text);
    const QString typed = s.toString();
    if (s.isEmpty())
        return NumberReading{};
    for (const QString& sign : box.leadingWords)
        if (!sign.isEmpty() && s.startsWith(sign, Qt::CaseInsensitive)) {
            s = Trimmed(s.sliced(sign.size()));
            break;
        }

    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        number += s[i++];
    // the run of digits and separators the figure is written with
    const qsizetype runStart = i;
    int digits = 0;
    int separators = 0;
    QChar separator;
    while (i < s.size() && (IsDigit(s[i]) || s[i] == u'.' || s[i] == u',')) {
        if (IsDigit(s[i])) {
            ++digits;
        } else {
            ++separators;
            separator = s[i];
        }
        ++i;
    }
    const QStringView run = s.sliced(runStart, i - runStart);
    if (digits == 0)
        return Refused(
            NumberReading::Refusal::NotANumber,
            QCoreApplication::translate("NumberEntry", "%1: \"%2\" Is Not A Number").arg(box.caption, typed));
    // digits grouped by blanks ("1 000") are grouping too
    qsizetype afterBlanks = i;
    while (afterBlanks < s.size() && IsBlank(s[afterBlanks]))
        ++afterBlanks;
    const bool blankGroups = afterBlanks > i && afterBlanks < s.size() && IsDigit(s[afterBlanks]);
    if (separators > 1 || blankGroups)
        return Refused(
            NumberReading::Refusal::Grouped,
            QCoreApplication::translate(
                "NumberEntry", "%1: \"%2\" - Please Type The Number Without Separating Its Thousands")
                .arg(box.caption, typed));
    if (separators == 1 && separator == u',' && !comma) {
        // "5,797" is five and a bit to some and five thousand to others
        QString asDecimal = run.toString();
        asDecimal.replace(u',', u'.');
        QString asWhole = run.toString();
        asWhole.remove(u',');
        return Refused(NumberReading::Refusal::DecimalPoint,
                       QCoreApplication::translate(
                           "NumberEntry", "%1: \"%2\" Could Be %3 Or %4 - Please Write A Decimal Point (%3)")
                           .arg(box.caption, typed, number + asDecimal, number + asWhole));
    }
    number += run.toString().replace(u',', u'.');
    // an exponent, the form the program itself shows for very large figures
    if (i + 1 < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < s.size() && (s[e] == u'-' || s[e] == u'+'))
            ++e;
        if (e < s.size() && IsDigit(s[e])) {
            while (e < s.size() && IsDigit(s[e]))
                ++e;
            number += s.sliced(i, e - i).toString();
            i = e;
        }
    }
    const QStringView rest = Trimmed(s.sliced(i));
    if (!rest.isEmpty() && !IsUnitWord(rest, box.unitWords) && !IsUnitWord(rest, box.leadingWords)) {
        if (box.unitWords.isEmpty())
            return Refused(NumberReading::Refusal::NotANumber,
                           QCoreApplication::translate(
                               "NumberEntry", "%1: \"%2\" Is Not A Number - Please Type The Number Alone")
                               .arg(box.caption, typed));
        //: %3 is a unit word the box also takes after its figure, as "yds"
        return Refused(NumberReading::Refusal::NotANumber,
                       QCoreApplication::translate(
                           "NumberEntry",
                           "%1: \"%2\" Is Not A Number - Please Type The Number Alone Or Followed By \"%3\"")
                           .arg(box.caption, typed, box.unitWords.constFirst()));
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > LargestFigure)
        return Refused(
            NumberReading::Refusal::TooLarge,
            QCoreApplication::translate("NumberEntry", "%1: \"%2\" Is Too Large").arg(box.caption, typed));
    if (MustBeAboveZero(box.kind) && value <= 0)
        return Refused(
            NumberReading::Refusal::Impossible,
            QCoreApplication::translate("NumberEntry", "%1: \"%2\" - Please Enter A Number Greater Than 0")
                .arg(box.caption, typed));
    if (MayNotBeNegative(box.kind) && value < 0)
        return Refused(NumberReading::Refusal::Impossible,
                       QCoreApplication::translate("NumberEntry", "%1: \"%2\" - Please Enter 0 Or More")
                           .arg(box.caption, typed));
    if (IsCount(box.kind) && std::nearbyint(value) > LargestCount)
        return Refused(NumberReading::Refusal::Impossible,
                       QCoreApplication::translate("NumberEntry", "%1: \"%2\" - Please Enter No More Than %3")
                           .arg(box.caption, typed, LocalFigure(LargestCount, locale)));

    NumberReading r;
    r.verdict = NumberReading::Verdict::Value;
    r.value = value;
    r.numberText = number;
    const double kept = box.shownPerKept != 0 ? value / box.shownPerKept : value;
    if (IsSeldomMeant(box.kind, kept)) {
        r.verdict = NumberReading::Verdict::Question;
        //: %1 is the figure with its unit, as "250 Ends Per Inch"
        r.message = QCoreApplication::translate("NumberEntry", "%1: Is That Right?")
                        .arg(box.questionForm.arg(LocalFigure(value, locale)));
    }
    return r;
}

NumberReading TooLargeToKeep(const NumberBox& box, QStringView text, const QString& most)
{
    const QString typed = Trimmed(text).toString();
    if (most.isEmpty())
        return Refused(
            NumberReading::Refusal::TooLarge,
            QCoreApplication::translate("NumberEntry", "%1: \"%2\" Is Too Large").arg(box.caption, typed));
    return Refused(
        NumberReading::Refusal::TooLarge,
        QCoreApplication::translate("NumberEntry", "%1: \"%2\" Is Too Large - Please Enter No More Than %3")
            .arg(box.caption, typed, most));
}

QString LocalFigure(double value, const QLocale& locale)
{
    const QString plain = PlainText(value);
    if (plain.contains(u'E'))
        return LocalFigureText(plain, locale);
    const qsizetype point = plain.indexOf(u'.');
    QStringView whole = QStringView(plain).first(point < 0 ? plain.size() : point);
    QString out;
    if (whole.startsWith(u'-')) {
        out += u'-';
        whole = whole.sliced(1);
    }
    out += GroupedDigits(whole, locale.groupSeparator());
    if (point >= 0)
        out += locale.decimalPoint() + plain.sliced(point + 1);
    return out;
}

QString LocalFigureText(const QString& text, const QLocale& locale)
{
    if (!WritesDecimalComma(locale))
        return text;
    const QStringView figure = Trimmed(text);
    qsizetype i = 0;
    if (i < figure.size() && (figure[i] == u'-' || figure[i] == u'+'))
        ++i;
    bool digit = false;
    for (; i < figure.size(); ++i) {
        const QChar c = figure[i];
        if (IsDigit(c))
            digit = true;
        else if (c != u'.' && c != u',')
            break;
    }
    if (!digit)
        return text;
    if (i < figure.size()) {
        // only an exponent may follow the digits of a figure
        qsizetype e = i + 1;
        if (figure[i] != u'E' && figure[i] != u'e')
            return text;
        if (e < figure.size() && (figure[e] == u'-' || figure[e] == u'+'))
            ++e;
        if (e >= figure.size())
            return text;
        for (; e < figure.size(); ++e)
            if (!IsDigit(figure[e]))
                return text;
    }
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'.')
            out += decimal;
        else if (c == u',')
            out += group;
        else
            out += c;
    }
    return out;
}

QString LocalFiguresIn(const QString& text, const QLocale& locale)
{
    if (!WritesDecimalComma(locale))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // a figure starts with a digit, or with a point right before one (" .5")
        const bool starts =
            IsDigit(text[i]) || (text[i] == u'.' && i + 1 < text.size() && IsDigit(text[i + 1]) &&
                                 (i == 0 || !text[i - 1].isLetterOrNumber()));
        if (!starts) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        qsizetype lastDigit = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == u'.' || text[end] == u',')) {
            if (IsDigit(text[end]))
                lastDigit = end;
            ++end;
        }
        out += LocalFigureText(text.sliced(i, lastDigit + 1 - i), locale);
        i = lastDigit + 1;
    }
    return out;
}

QString PointFigureText(const QString& text, const QLocale& locale)
{
    if (!WritesDecimalComma(locale))
        return text;
    qsizetype from = 0;
    while (from < text.size() && IsBlank(text[from]))
        ++from;
    if (from < text.size() && (text[from] == u'-' || text[from] == u'+'))
        ++from;
    qsizetype to = from;
    while (to < text.size() && (IsDigit(text[to]) || text[to] == u',' || text[to] == u'.'))
        ++to;
    const QStringView run = QStringView(text).sliced(from, to - from);
    if (run.count(u',') != 1 || run.contains(u'.'))
        return text;
    QString point = text;
    point[from + run.indexOf(u',')] = u'.';
    return point;
}

} // namespace carvolin
