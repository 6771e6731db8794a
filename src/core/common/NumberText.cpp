// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace carvolin {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks count for nothing wherever they stand in a number read leniently.
QString WithoutBlanks(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!IsBlank(c))
            s.append(c);
    return s;
}

// Length of the longest prefix of s that forms a decimal number, 0 if none.
qsizetype NumberPrefixLength(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && IsDigit(s[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    return end;
}

// The program runs under the user's locale (the application object sets it
// up), so reading and writing numbers go through the C locale explicitly:
// "." stays the decimal point on any system.
double ParseDecimal(const QString& s)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string ascii = s.toStdString();
    return strtod_l(ascii.c_str(), nullptr, cLocale);
}

// Decimal digits of |value| rounded to `sig` significant digits, and the
// power of ten of the first digit. Trailing zeros are removed.
struct Decimal {
    std::string digits; // at least one digit, no trailing zeros ("0" for zero)
    int exponent = 0;   // value = 0.d1d2d3... * 10^(exponent + 1)
};

Decimal ToDecimal(double value, int sig)
{
    Decimal d;
    if (value == 0.0) {
        d.digits = "0";
        return d;
    }
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, sig - 1);
    std::string s(buf, written.ptr);
    const auto ePos = s.find('e');
    std::string mant = s.substr(0, ePos);
    d.exponent = std::atoi(s.c_str() + ePos + 1);
    for (char c : mant)
        if (c != '.')
            d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Shared layout of the plain and sign-spaced texts.
QString FormatSignificant(double value, int sig, int maxFixedExponent, bool leadingZero, bool signSpace)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    QString sign;
    if (value < 0)
        sign = QStringLiteral("-");
    else if (signSpace)
        sign = QStringLiteral(" ");
    if (std::isinf(value))
        return sign + QStringLiteral("Inf");
    const Decimal d = ToDecimal(value, sig);
    if (d.digits == "0")
        return sign + QStringLiteral("0");
    std::string body;
    if (d.exponent > maxFixedExponent || d.exponent < -5 + 1) {
        // exponent form: 1E+08, 1.5E-05
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            body += "." + d.digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        body += exp;
    } else if (d.exponent >= 0) {
        std::string digits = d.digits;
        const auto intLen = static_cast<size_t>(d.exponent) + 1;
        if (digits.size() < intLen)
            digits.append(intLen - digits.size(), '0');
        body = digits.substr(0, intLen);
        if (digits.size() > intLen)
            body += "." + digits.substr(intLen);
    } else {
        body = leadingZero ? "0." : ".";
        body.append(static_cast<size_t>(-d.exponent - 1), '0');
        body += d.digits;
    }
    return sign + QString::fromStdString(body);
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kSingleMaxFixed = 6;
constexpr int kDoubleMaxFixed = 14;

} // namespace

double NumericValue(QStringView text)
{
    const QString s = WithoutBlanks(text);
    const qsizetype len = NumberPrefixLength(s);
    if (len == 0)
        return 0.0;
    return ParseDecimal(s.left(len));
}

bool BeginsWithNumber(QStringView text)
{
    return NumberPrefixLength(WithoutBlanks(text)) > 0;
}

double NumericValueSkippingGroups(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool groupComma =
            c == u',' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() && IsDigit(text[i + 1]);
        if (!groupComma)
            s.append(c);
    }
    return NumericValue(s);
}

std::optional<QStringView> StrictNumberText(QStringView text)
{
    // the blanks around it are those NumericValue skips, so that a text both
    // readings take stands for one number
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const QStringView s = text.sliced(begin, end - begin);
    if (s.isEmpty() || NumberPrefixLength(s) != s.size())
        return std::nullopt;
    return s;
}

std::optional<double> StrictNumber(QStringView text)
{
    const std::optional<QStringView> s = StrictNumberText(text);
    if (!s)
        return std::nullopt;
    return ParseDecimal(s->toString());
}

std::optional<int16_t> ToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding: half to even
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

QString PlainText(float value)
{
    return FormatSignificant(value, kSingleDigits, kSingleMaxFixed, true, false);
}

QString PlainText(double value)
{
    return FormatSignificant(value, kDoubleDigits, kDoubleMaxFixed, true, false);
}

QString PlainText(int64_t value)
{
    return QString::number(value);
}

QString SignSpaced(float value)
{
    return FormatSignificant(value, kSingleDigits, kSingleMaxFixed, false, true);
}

QString SignSpaced(double value)
{
    return FormatSignificant(value, kDoubleDigits, kDoubleMaxFixed, false, true);
}

QString SignSpaced(int64_t value)
{
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString Picture(double value, QStringView picture)
{
    const qsizetype point = picture.indexOf(u'.');
    const QStringView intPart = point < 0 ? picture : picture.left(point);
    const int decimals = point < 0 ? 0 : static_cast<int>(picture.size() - point - 1);
    const bool group = intPart.contains(u',');
    const bool forceDigit = intPart.contains(u'0');

    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : QStringLiteral("Inf");

    // Work on the 15-digit decimal text of the value, so that a figure that
    // reads as an exact half rounds away from zero as a weaver expects.
    const Decimal d = ToDecimal(value, kDoubleDigits);
    // digits as a fixed string with `point` digits before the decimal point
    std::string digits = d.digits;
    int intLen = d.exponent + 1;
    if (intLen <= 0) {
        digits.insert(0, static_cast<size_t>(-intLen), '0');
        intLen = 0;
    }
    if (static_cast<int>(digits.size()) < intLen)
        digits.append(static_cast<size_t>(intLen) - digits.size(), '0');
    const int keep = intLen + decimals;
    bool carry = false;
    if (static_cast<int>(digits.size()) > keep) {
        carry = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
    } else {
        digits.append(static_cast<size_t>(keep) - digits.size(), '0');
    }
    if (carry) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            digits.insert(0, 1, '1');
            ++intLen;
        }
    }
    std::string intDigits = digits.substr(0, static_cast<size_t>(intLen));
    const std::string fracDigits = digits.substr(static_cast<size_t>(intLen));
    // drop leading zeros of the whole part
    const auto firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
    if (intDigits.empty() && forceDigit)
        intDigits = "0";
    if (group && intDigits.size() > 3) {
        std::string grouped;
        const size_t n = intDigits.size();
        for (size_t i = 0; i < n; ++i) {
            grouped.push_back(intDigits[i]);
            const size_t left = n - i - 1;
            if (left > 0 && left % 3 == 0)
                grouped.push_back(',');
        }
        intDigits = grouped;
    }
    std::string body = intDigits;
    if (decimals > 0)
        body += "." + fracDigits;
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero)
        body.insert(0, 1, '-');
    return QString::fromStdString(body);
}

QString PictureViaText(float value, QStringView picture)
{
    return Picture(NumericValue(SignSpaced(value)), picture);
}

void ShownSum::Add(QStringView shown)
{
    const double value = NumericValue(shown);
    if (std::isfinite(value))
        m_thousandths += std::nearbyint(value * 1000);
}

namespace {

QString SignedFixed(int64_t value, int decimals)
{
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // the most negative count has no positive twin
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto unit = static_cast<uint64_t>(scale);
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / unit) + u'.' +
           QStringLiteral("%1").arg(magnitude % unit, decimals, 10, QLatin1Char('0'));
}

} // namespace

int64_t ThousandthsOf(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double thousandths = std::round(value * 1000.0);
    // 2^63 is exact in a double; anything from it on does not fit
    constexpr double edge = 9223372036854775808.0;
    if (thousandths >= edge)
        return std::numeric_limits<int64_t>::max();
    if (thousandths < -edge)
        return std::numeric_limits<int64_t>::min() + 1;
    return static_cast<int64_t>(thousandths);
}

QString ThousandthsText(int64_t thousandths)
{
    return SignedFixed(thousandths, 3);
}

QString CentsText(int64_t cents)
{
    return SignedFixed(cents, 2);
}

} // namespace carvolin
