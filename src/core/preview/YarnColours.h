// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <optional>

namespace carvolin {

// Where a yarn's colour in the picture came from. Only a swatch is the
// weaver's own choice; the others are guesses the legend owns up to.
// Where a yarn's colour came from: its swatch, its colour name, nothing, or
// the draft it was imported from (the colour the draft gives its threads).
enum class ColourSource { Swatch, Name, Unknown, Draft };

struct YarnColour {
    QColor colour;
    ColourSource source = ColourSource::Unknown;

    bool Guessed() const { return source == ColourSource::Name || source == ColourSource::Unknown; }
};

// The grey a yarn takes when nothing tells its colour.
QColor NeutralGrey();

// The colour a colour name stands for: the weaver's words for undyed and
// natural fibres ("Natural", "Oatmeal", "Linen Grey"...) and the dyed colours
// yarn makers name ("Brick Red", "Rust", "Sage"), then the SVG colour
// names ("Navy", "Dark Olive Green"), blanks, hyphens and case ignored.
// Nothing for any other text.
std::optional<QColor> ColourFromName(QStringView name);

// "#RRGGBB" and back; nothing for a text that is not one.
QString SwatchText(const QColor& colour);
std::optional<QColor> SwatchFromText(QStringView text);

// The colours of the yarns: each yarn's swatch by its yarn id, else the
// colour its colour name stands for, else the neutral grey.
class YarnColours final {
public:
    YarnColours() = default;
    explicit YarnColours(std::map<int64_t, QColor> swatches) : m_swatches(std::move(swatches)) {}

    void SetSwatch(int64_t yarnId, const QColor& colour) { m_swatches[yarnId] = colour; }
    const std::map<int64_t, QColor>& Swatches() const { return m_swatches; }

    YarnColour Lookup(int64_t yarnId, QStringView colourName) const;

private:
    std::map<int64_t, QColor> m_swatches;
};

} // namespace carvolin
