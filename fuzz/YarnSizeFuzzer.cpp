// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary entries to the converter's size entry, the last character
// standing for the count system as the page appends it. Whatever is typed,
// nothing may crash; a conversion fills all thirteen fields with figures,
// and an entry that cannot be converted stays in its own field, alone.

#include "converter/YarnSizeConversion.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace carvolin;

void Require(bool holds, const char* what, const QString& text)
{
    if (!holds) {
        std::fprintf(stderr, "yarn size: %s (\"%s\")\n", what, text.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString entry =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const YarnSizeConversion result = ConvertYarnSize(entry);
    if (entry.isEmpty())
        return 0;
    const int own = SystemField(entry.back());
    if (own == 0) {
        Require(!result.Converted, "an unknown system converted", entry);
        return 0;
    }
    if (!result.Converted) {
        for (int n = 1; n <= YarnSizeFieldCount; ++n)
            Require(n == own ? result.Text(n) == entry.chopped(1) : result.Text(n).isEmpty(),
                    "an entry that was not converted is not alone in its field", entry);
        return 0;
    }
    for (int n = 1; n <= YarnSizeFieldCount; ++n) {
        const QString& t = result.Text(n);
        Require(!t.contains(QStringLiteral("Inf")) && !t.contains(QStringLiteral("NaN")),
                "a field shows a figure that is no number", entry);
        // yards per pound is blank when it rounds to 0; every other field shows a figure
        Require(n == 5 || !t.isEmpty(), "a converted field is empty", entry);
    }
    // the figures shown can be typed in again
    for (int n = 1; n <= YarnSizeFieldCount; ++n) {
        static const char16_t codes[YarnSizeFieldCount + 1] = u"cwrxygamdbefl";
        const QChar code(codes[n - 1]);
        if (SystemField(code) == n)
            (void)ConvertYarnSize(result.Text(n), code);
    }
    return 0;
}
