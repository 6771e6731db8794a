// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace carvolin {

// Money as a whole number of ten-thousandths of a dollar, so a cost per pound
// keeps exactly the four decimals it was given.
class Currency final {
public:
    constexpr Currency() = default;
    static constexpr Currency FromTenThousandths(int64_t units) { return Currency(units); }

    // Nearest ten-thousandth, a half going to the even neighbour; empty when
    // the value is not finite or does not fit.
    static std::optional<Currency> FromDouble(double value);

    // Exact reading of a decimal text such as "12.5" or "-0.0001"; digits past
    // the fourth decimal round half to even. Empty for anything else.
    static std::optional<Currency> FromText(QStringView text);

    constexpr int64_t TenThousandths() const { return m_units; }
    double ToDouble() const { return static_cast<double>(m_units) / 10000.0; }

    // Shortest text of the value: "12.5", "3", "0.0001".
    QString ToText() const;
    // All four decimals: "18.5000", "-0.0001".
    QString ToFixedText() const;

    constexpr bool operator==(const Currency&) const = default;

private:
    constexpr explicit Currency(int64_t units) : m_units(units) {}
    int64_t m_units = 0;
};

} // namespace carvolin
