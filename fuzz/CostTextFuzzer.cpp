// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reading of a cost per pound, as the yarn bank
// reads it before saving. A cost that is a number within the range the
// program keeps must be taken exactly to the ten-thousandth; one outside it
// must be refused, never wrapped round; nothing may crash.

#include "common/Currency.h"
#include "common/NumberText.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace carvolin;

void Require(bool holds, const char* what, const QString& text)
{
    if (!holds) {
        std::fprintf(stderr, "cost text: %s (\"%s\")\n", what, text.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Currency> cost = Currency::FromText(text);
    const std::optional<double> number = StrictNumber(text);

    if (!cost) {
        // a refusal is either "not a number" or "too big to keep"
        if (number)
            Require(std::fabs(*number) >= 9.2e14, "a number within range is refused", text);
        return 0;
    }
    Require(number.has_value(), "a text that is not a number is taken as a cost", text);
    const double dollars = cost->ToDouble();
    Require(std::fabs(dollars - *number) <= 0.00005 * (1 + 1e-9) + std::fabs(*number) * 1e-14,
            "a cost strays from its text", text);
    Require(*number >= 0 ? dollars >= 0 : dollars <= 0, "a cost changed its sign", text);

    // what the yarn bank stores and shows reads back to the very same cost
    Require(Currency::FromText(cost->ToFixedText()) == cost, "the stored text reads back otherwise", text);
    Require(Currency::FromText(cost->ToText()) == cost, "the shown text reads back otherwise", text);
    Require(Currency::FromDouble(dollars).has_value() || std::fabs(dollars) >= 9.2e14,
            "a cost cannot be made from its own value", text);
    return 0;
}
