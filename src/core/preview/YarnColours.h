// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <optional>

namespace carvolin {

// Where a yarn's colour in the picture came from. Only a swatch is the
// weaver's own choice; the others are guesses the legend owns up to.
enum class ColourSource { Swatch, Name, Unknown };

struct YarnColour {
    QColor colour;
    ColourSource source = ColourSource::Unknown;

    bool Guessed() const { return source != ColourSource::Swatch; }
};

// The grey a yarn takes when nothing tells its colour.
QColor NeutralGrey();

// The colour a colour name stands for: the weaver's words for undyed and
// natural fibres ("Natural", "Oatmeal", "Linen Grey"...), then the SVG colour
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

// The swatches live in a table of their own, YarnSwatches (YarnId, Swatch
// as "#RRGGBB"), so the Yarns table keeps its columns and a yarn bank made
// without swatches is read as it is. The SQL is plain enough for any engine
// the yarn bank is kept in, with bound values throughout.

// Every swatch in db; empty when the table is not there. A row whose swatch
// is not a colour is passed over. False with a message when the table is
// there but cannot be read.
bool ReadSwatches(QSqlDatabase& db, std::map<int64_t, QColor>* swatches, QString* error);

// The swatch of one yarn, if it has one.
std::optional<QColor> ReadSwatch(QSqlDatabase& db, int64_t yarnId);

// Whether a swatch write is a transaction of its own, or part of one the
// caller has begun and will end (an import, a copy): then a failure is left
// for the caller to roll back.
enum class SwatchWrite { OwnTransaction, CallersTransaction };

// Stores the swatch of a yarn, replacing any it had; an invalid colour takes
// the swatch away. Makes the table on the first write of a swatch (taking one
// away never makes it). False with a message, nothing changed, on failure.
bool WriteSwatch(QSqlDatabase& db, int64_t yarnId, const QColor& colour, QString* error,
                 SwatchWrite how = SwatchWrite::OwnTransaction);

// Takes away the swatch of a removed yarn; true when there was nothing to take.
bool RemoveSwatch(QSqlDatabase& db, int64_t yarnId, QString* error);

inline const QString SwatchTable = QStringLiteral("YarnSwatches");

} // namespace carvolin
