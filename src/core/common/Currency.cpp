// SPDX-License-Identifier: GPL-3.0-or-later
#include "Currency.h"

#include "common/NumberText.h"

#include <cmath>
#include <limits>

namespace carvolin {

std::optional<Currency> Currency::FromDouble(double value)
{
    // a huge value scales past the largest double to infinity, whose text
    // reads back as 0: refuse it before it becomes a free yarn
    const double tenThousandths = value * 10000.0;
    if (!std::isfinite(value) || !std::isfinite(tenThousandths) || std::fabs(tenThousandths) >= 9.2e18)
        return std::nullopt;
    // go through the 15-digit decimal text so 0.1 becomes exactly 1000 units
    const double scaled = std::nearbyint(NumericValue(PlainText(tenThousandths)));
    if (std::fabs(scaled) >= 9.2e18)
        return std::nullopt;
    return Currency(static_cast<int64_t>(scaled));
}

std::optional<Currency> Currency::FromText(QStringView text)
{
    const std::optional<QStringView> number = StrictNumberText(text);
    if (!number)
        return std::nullopt;
    const QStringView s = *number;
    qsizetype i = 0;
    bool negative = false;
    if (s[i] == u'+' || s[i] == u'-') {
        negative = s[i] == u'-';
        ++i;
    }
    if (s.contains(u'e', Qt::CaseInsensitive))
        return FromDouble(*StrictNumber(s));
    __int128 units = 0;
    int decimals = -1;
    int roundDigit = -1;
    bool stickyAfter = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.') {
            decimals = 0;
            continue;
        }
        const int digit = c.unicode() - u'0';
        if (decimals >= 4) {
            if (roundDigit < 0)
                roundDigit = digit;
            else if (digit != 0)
                stickyAfter = true;
            continue;
        }
        units = units * 10 + digit;
        if (decimals >= 0)
            ++decimals;
        if (units > std::numeric_limits<int64_t>::max())
            return std::nullopt;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        units *= 10;
    if (roundDigit > 5 || (roundDigit == 5 && (stickyAfter || (units % 2) != 0)))
        ++units;
    if (units > std::numeric_limits<int64_t>::max())
        return std::nullopt;
    const auto value = static_cast<int64_t>(units);
    return Currency(negative ? -value : value);
}

QString Currency::ToFixedText() const
{
    const int64_t magnitude = m_units < 0 ? -m_units : m_units;
    return QStringLiteral("%1%2.%3")
        .arg(m_units < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

QString Currency::ToText() const
{
    const int64_t whole = m_units / 10000;
    int64_t frac = m_units % 10000;
    QString text = QString::number(whole < 0 || m_units >= 0 ? whole : -whole);
    if (m_units < 0 && whole == 0)
        text = QStringLiteral("-0");
    if (frac < 0)
        frac = -frac;
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, u'0');
        while (f.endsWith(u'0'))
            f.chop(1);
        text += u'.' + f;
    }
    return text;
}

} // namespace carvolin
