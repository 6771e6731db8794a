// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnColours.h"

#include <QStringList>

#include <utility>
#include <vector>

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

// Undyed and natural-fibre words weavers use for colours, and the dyed
// colours yarn makers name that are no SVG names ("Brick Red", "Rust",
// "Sage"). Looked at before the SVG names: to a weaver "linen" is the
// grey-brown of the fibre, not the SVG's near-white.
const std::vector<std::pair<const char16_t*, QRgb>>& WeaversColours()
{
    static const std::vector<std::pair<const char16_t*, QRgb>> table{
        {u"natural", 0xE6DCC8},     {u"undyed", 0xE6DCC8},     {u"unbleached", 0xE3D7BF},
        {u"raw", 0xE3D7BF},         {u"bleached", 0xF8F8F4},   {u"bleachedwhite", 0xF8F8F4},
        {u"oatmeal", 0xD8CBB0},     {u"ecru", 0xE4D8BC},       {u"cream", 0xF2EAD3},
        {u"flax", 0xCDBB8E},        {u"linen", 0xC9BFA8},      {u"linengrey", 0xB4AD9E},
        {u"linengray", 0xB4AD9E},   {u"charcoal", 0x3B3B3B},   {u"heathergrey", 0x9C9A96},
        {u"heathergray", 0x9C9A96}, {u"oyster", 0xDCD5C5},     {u"bone", 0xE3DAC9},
        {u"taupe", 0x8B7D6B},       {u"camel", 0xC19A6B},      {u"brickred", 0xA33A2A},
        {u"brick", 0xA33A2A},       {u"barnred", 0x7C0A02},    {u"rust", 0xB7410E},
        {u"terracotta", 0xC66B4E},  {u"burgundy", 0x800020},   {u"wine", 0x722F37},
        {u"cranberry", 0x9F1D35},   {u"scarlet", 0xFF2400},    {u"ruby", 0x9B111E},
        {u"cherry", 0xB0103A},      {u"madder", 0xA52A2A},     {u"cardinal", 0xC41E3A},
        {u"rose", 0xE8A0A8},        {u"dustyrose", 0xC9A0A0},  {u"blush", 0xE9C4C0},
        {u"mauve", 0xB784A7},       {u"lilac", 0xC8A2C8},      {u"aubergine", 0x3D0C2C},
        {u"eggplant", 0x614051},    {u"raspberry", 0xB3446C},  {u"fuchsia", 0xC2185B},
        {u"mustard", 0xD4A017},     {u"ochre", 0xCC7722},      {u"saffron", 0xF4C430},
        {u"goldenrod", 0xDAA520},   {u"butter", 0xF3E3A0},     {u"pumpkin", 0xE07020},
        {u"copper", 0xB87333},      {u"paprika", 0x9E3A26},    {u"rustorange", 0xC45A1A},
        {u"sage", 0x9CAF88},        {u"moss", 0x6B7A3A},       {u"mossgreen", 0x6B7A3A},
        {u"loden", 0x4F5D3A},       {u"hunter", 0x355E3B},     {u"huntergreen", 0x355E3B},
        {u"bottlegreen", 0x006A4E}, {u"emerald", 0x1F8A52},    {u"jade", 0x00A86B},
        {u"kelly", 0x4CBB17},       {u"kellygreen", 0x4CBB17}, {u"avocado", 0x568203},
        {u"denim", 0x1560BD},       {u"cobalt", 0x0047AB},     {u"cobaltblue", 0x0047AB},
        {u"sapphire", 0x0F52BA},    {u"periwinkle", 0xCCCCFF}, {u"sky", 0x87CEEB},
        {u"babyblue", 0xA8C8E8},    {u"frenchblue", 0x0072BB}, {u"slate", 0x6D7B8D},
        {u"slateblue", 0x6A5ACD},   {u"midnight", 0x191970},   {u"marine", 0x1B3A6B},
        {u"ocean", 0x1D5D8A},       {u"peacock", 0x00676B},    {u"espresso", 0x4B3621},
        {u"coffee", 0x6F4E37},      {u"mocha", 0x7B5B45},      {u"walnut", 0x5C4033},
        {u"rustbrown", 0x8B4513},   {u"cinnamon", 0xA0522D},   {u"pewter", 0x8E9196},
        {u"ash", 0xB2BEB5},         {u"stone", 0xA9A294},      {u"pearl", 0xEAE0C8},
        {u"ivory", 0xFFFFF0},       {u"snow", 0xFFFAFA},
    };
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
    for (const auto& [word, rgb] : WeaversColours())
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
