// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reading of a number (the value of a box, a
// reply or a file field) and lays the value out again in every text form.
// Whatever is typed, nothing may crash, a whole-text number must read the
// same both ways, and each text form must stand for the value it was given.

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
        std::fprintf(stderr, "number text: %s (\"%s\")\n", what, text.toUtf8().constData());
        std::abort();
    }
}

// A single laid out in 7 significant digits reads back within half a unit
// of its seventh digit.
void RequireSingleText(float value, const QString& text, const char* what)
{
    const double back = NumericValue(text);
    if (!std::isfinite(value)) {
        Require(!std::isfinite(back) || back == 0, what, text); // "Inf" and "NaN" read as 0
        return;
    }
    Require(std::fabs(back - value) <= std::fabs(value) * 5.0000001e-7, what, text);
}

void RequirePicture(double value, QStringView picture, int decimals)
{
    const QString text = Picture(value, picture);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return; // past 15 digits the text keeps only the leading ones
    const double back = NumericValueSkippingGroups(text);
    const double half = 0.5 * std::pow(10.0, -decimals);
    Require(std::fabs(back - value) <= half * (1 + 1e-9) + std::fabs(value) * 1e-14, "picture strays", text);
    Require(!text.startsWith(u'-') || value < 0, "a picture of a value not below 0 has a sign", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const double value = NumericValue(text);
    Require(!std::isnan(value), "a text reads as not a number", text);
    const double grouped = NumericValueSkippingGroups(text);
    Require(!std::isnan(grouped), "a grouped text reads as not a number", text);
    if (!text.contains(u','))
        Require(grouped == value, "skipping groups changed a text without commas", text);
    if (const std::optional<double> whole = StrictNumber(text))
        Require(*whole == value, "a whole-text number reads otherwise as a leading number", text);

    const float single = Single(value);
    RequireSingleText(single, PlainText(single), "plain text of a single strays");
    RequireSingleText(single, SignSpaced(single), "sign-spaced text of a single strays");
    if (std::isfinite(value)) {
        const double back = NumericValue(PlainText(value));
        // half a unit of the 15th digit, and the reading's own rounding
        Require(std::fabs(back - value) <= std::fabs(value) * 5.2e-15, "plain text of a double strays", text);
    }

    RequirePicture(value, u"##0.000", 3);
    RequirePicture(value, u"#0.0", 1);
    RequirePicture(value, u"##,##0", 0);
    RequirePicture(value, u"######", 0);
    // the three-decimal figure of a single, rounded from its 7-digit text
    if (std::isfinite(single) && std::fabs(single) < 1e15f) {
        const double shown = NumericValue(PictureViaText(single, u"##0.000"));
        Require(std::fabs(shown - single) <= 0.0005 * (1 + 1e-9) + std::fabs(single) * 5.1e-7,
                "a three-decimal figure strays from its single", text);
    }

    if (const std::optional<int16_t> count = ToInt16(value))
        Require(std::fabs(*count - value) <= 0.5, "a count strays from its value", text);
    if (const std::optional<int32_t> count = ToInt32(value))
        Require(std::fabs(*count - value) <= 0.5, "a count strays from its value", text);
    return 0;
}
