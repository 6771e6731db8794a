// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnColours.h"

#include <QStringList>

#include <array>
#include <utility>

namespace carvolin {

namespace {

// A colour name with blanks, hyphens and underscores taken out, in lower case.
QString Squeezed(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (!c.isSpace() && c != u'-' && c != u'_')
            out += c.toLower();
    return out;
}

// Undyed and natural-fibre words weavers use for colours. Looked at before
// the SVG names: to a weaver "linen" is the grey-brown of the fibre, not the
// SVG's near-white.
const std::array<std::pair<const char16_t*, QRgb>, 20>& NaturalColours()
{
    static const std::array<std::pair<const char16_t*, QRgb>, 20> table{{
        {u"natural", 0xE6DCC8},     {u"undyed", 0xE6DCC8},   {u"unbleached", 0xE3D7BF},
        {u"raw", 0xE3D7BF},         {u"bleached", 0xF8F8F4}, {u"bleachedwhite", 0xF8F8F4},
        {u"oatmeal", 0xD8CBB0},     {u"ecru", 0xE4D8BC},     {u"cream", 0xF2EAD3},
        {u"flax", 0xCDBB8E},        {u"linen", 0xC9BFA8},    {u"linengrey", 0xB4AD9E},
        {u"linengray", 0xB4AD9E},   {u"charcoal", 0x3B3B3B}, {u"heathergrey", 0x9C9A96},
        {u"heathergray", 0x9C9A96}, {u"oyster", 0xDCD5C5},   {u"bone", 0xE3DAC9},
        {u"taupe", 0x8B7D6B},       {u"camel", 0xC19A6B},
    }};
    return table;
}

const QStringList& SvgNames()
{
    static const QStringList names = QColor::colorNames();
    return names;
}

} // namespace

QColor NeutralGrey()
{
    return QColor(0x9E, 0x9E, 0x9E);
}

std::optional<QColor> ColourFromName(QStringView name)
{
    const QString key = Squeezed(name);
    if (key.isEmpty())
        return std::nullopt;
    for (const auto& [word, rgb] : NaturalColours())
        if (key == QStringView(word))
            return QColor::fromRgb(rgb);
    // only the names themselves: a text such as "#123456" or "transparent"
    // in the Color field is not taken as a colour
    if (key == u"transparent" || !SvgNames().contains(key))
        return std::nullopt;
    return QColor::fromString(key);
}

QString SwatchText(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

std::optional<QColor> SwatchFromText(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.size() != 7 || !trimmed.startsWith(u'#'))
        return std::nullopt;
    bool ok = false;
    const uint rgb = QStringView(trimmed).mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

YarnColour YarnColours::Lookup(int64_t yarnId, QStringView colourName) const
{
    if (const auto found = m_swatches.find(yarnId); found != m_swatches.end() && found->second.isValid())
        return {found->second, ColourSource::Swatch};
    if (const std::optional<QColor> named = ColourFromName(colourName))
        return {*named, ColourSource::Name};
    return {NeutralGrey(), ColourSource::Unknown};
}

} // namespace carvolin
