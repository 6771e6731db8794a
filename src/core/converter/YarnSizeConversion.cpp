// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnSizeConversion.h"

#include "common/NumberText.h"

#include <cmath>

namespace carvolin {

namespace {

// Grains in one pound times 50 and times 120 yards.
constexpr double GrainsPer50 = 350000;
constexpr double GrainsPer120 = 840000;
// Denier, dtex and tex constants: grams per 9000, 10000 and 1000 meters of
// a yarn of one yard per pound. They serve both directions.
constexpr double DenierOfOneYardPerPound = 4464600;
constexpr double DtexOfOneYardPerPound = 4960666.7;
constexpr double TexOfOneYardPerPound = 496066.67;
// Yards per pound in one metric count unit. Only the Meters / Kilogram
// entry uses the finer factor; the metric count (both ways) and the
// Meters / Kilogram result use the other.
constexpr double YardsPerPoundPerMetric = 496.0537;
constexpr double YardsPerPoundPerMetricEntry = 496.06667;

bool IsSizeFirst(QChar code)
{
    return code == u'c' || code == u'l' || code == u'm';
}

// Grouping commas are skipped, so a field that shows "16,934" reads as the
// figure it shows.
double ValueOf(QStringView text)
{
    return NumericValueSkippingGroups(text);
}

} // namespace

int SystemField(QChar code)
{
    switch (code.toLower().unicode()) {
    case u'c':
        return 1;
    case u'w':
        return 2;
    case u'r':
        return 3;
    case u'x':
        return 4;
    case u'y':
        return 5;
    case u'g':
        return 6;
    case u'a':
        return 7;
    case u'm':
        return 8;
    case u'd':
        return 9;
    case u'b':
        return 10;
    case u'e':
        return 11;
    case u'f':
        return 12;
    case u'l':
        return 13;
    default:
        return 0;
    }
}

std::optional<YarnSize> ReadYarnSize(QStringView entry, QChar code)
{
    code = code.toLower();
    if (SystemField(code) == 0)
        return std::nullopt;

    const qsizetype slash = entry.indexOf(u'/');
    const QStringView first = slash < 0 ? entry : entry.left(slash);
    const QStringView second = slash < 0 ? QStringView(u"0") : entry.mid(slash + 1);

    double size = 0;
    double ply = 1;
    if (IsSizeFirst(code)) {
        size = ValueOf(first);
        ply = ValueOf(second);
        if (ply == 0)
            ply = 1;
    } else if (ValueOf(second) != 0) {
        ply = ValueOf(first);
        size = ValueOf(second);
    } else {
        size = ValueOf(first);
        ply = 1;
    }

    double base = 0;
    switch (code.unicode()) {
    case u'c':
        base = size * 840;
        break;
    case u'l':
        base = size * 300;
        break;
    case u'm':
        base = size * YardsPerPoundPerMetric;
        break;
    case u'w':
        base = size * 560;
        break;
    case u'r':
        base = size * 1600;
        break;
    case u'y':
        base = size;
        break;
    case u'x':
    case u'g':
        base = GrainsPer50 / size;
        break;
    case u'a':
        base = GrainsPer120 / size;
        break;
    case u'd':
        base = DenierOfOneYardPerPound / size;
        break;
    case u'b':
        base = DtexOfOneYardPerPound / size;
        break;
    case u'f':
        // Tex and meters per kilogram describe the plied yarn as one strand.
        base = TexOfOneYardPerPound / size / ply;
        ply = 1;
        break;
    case u'e':
        base = size * YardsPerPoundPerMetricEntry / 1000 / ply;
        ply = 1;
        break;
    }
    if (base == 0)
        base = 1;
    return YarnSize{base, ply};
}

std::optional<std::array<QString, YarnSizeFieldCount>> WriteYarnSize(const YarnSize& yarn)
{
    const double b = yarn.SingleYardsPerPound;
    const double p = yarn.Ply;

    const double cotton = b / 840;
    const double lea = b / 300;
    const double worsted = b / 560;
    const double woolRun = b / 1600;
    const double grains50 = GrainsPer50 * p / b;
    const double grainsOfOnePly = GrainsPer50 / b;
    const double yardsPerPound = b / p;
    const double denier = DenierOfOneYardPerPound * p / b;
    const double grains120 = GrainsPer120 * p / b;
    const double metric = b / YardsPerPoundPerMetric;
    const double dtex = DtexOfOneYardPerPound * p / b;
    const double metersPerKilogram = b * 1000 / YardsPerPoundPerMetric;
    const double tex = TexOfOneYardPerPound * p / b;

    for (double v : {p, cotton, lea, worsted, woolRun, grains50, grainsOfOnePly, yardsPerPound, denier,
                     grains120, metric, dtex, metersPerKilogram, tex})
        if (!std::isfinite(v))
            return std::nullopt;

    const QString ply = SignSpaced(p);
    const QString joint = QStringLiteral(" /");
    std::array<QString, YarnSizeFieldCount> t;
    t[1 - 1] = Picture(cotton, u"#0.0") + joint + ply;
    t[13 - 1] = Picture(lea, u"#0.0") + joint + ply;
    t[2 - 1] = ply + joint + Picture(worsted, u"#0.0");
    t[3 - 1] = ply + joint + Picture(woolRun, u"#0.000");
    t[6 - 1] = Picture(grains50, u"#0.00");
    t[4 - 1] = ply + joint + Picture(grainsOfOnePly, u"#0.00");
    t[5 - 1] = Picture(yardsPerPound, u"######");
    t[9 - 1] = Picture(denier, u"##,##0");
    t[7 - 1] = Picture(grains120, u"#0.00");
    t[8 - 1] = Picture(metric, u"#0.0") + joint + ply;
    t[10 - 1] = Picture(dtex, u"##,##0");
    t[11 - 1] = Picture(metersPerKilogram, u"##,##0");
    t[12 - 1] = Picture(tex, u"##,##0");
    return t;
}

YarnSizeConversion ConvertYarnSize(QStringView entry, QChar code)
{
    YarnSizeConversion result;
    const int field = SystemField(code);
    if (field == 0)
        return result;
    if (const auto yarn = ReadYarnSize(entry, code)) {
        if (auto texts = WriteYarnSize(*yarn)) {
            result.Converted = true;
            result.Texts = std::move(*texts);
            return result;
        }
    }
    // Nothing sensible to show: keep what was typed so it can be corrected.
    result.Texts[static_cast<size_t>(field - 1)] = entry.toString();
    return result;
}

YarnSizeConversion ConvertYarnSize(QStringView entryAndCode)
{
    if (entryAndCode.isEmpty())
        return {};
    return ConvertYarnSize(entryAndCode.chopped(1), entryAndCode.back());
}

} // namespace carvolin
