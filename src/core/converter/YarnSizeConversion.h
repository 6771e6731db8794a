// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Conversion of a yarn size between the thirteen count systems of the
// converter. Every size passes through one base quantity, the yards per
// pound of one ply, plus the number of plies.
namespace carvolin {

inline constexpr int YarnSizeFieldCount = 13;

// A yarn as the converter sees it.
struct YarnSize {
    double SingleYardsPerPound = 0; // B: yards per pound of one ply
    double Ply = 1;                 // P: number of plies, 1 for a single yarn
};

// The converter's field number (1 for Text1 ... 13 for Text13) of a system
// code letter, in any case; 0 for a letter that names no system.
//   c Cotton Count (1)   l Lea and Cut (13)  m Metric Count (8)
//   w Worsted Count (2)  r Wool Run (3)      y Yards / Pound (5)
//   x Ply / Grains (4)   g Grains / 50 yards (6)  a Grains / 120 yards (7)
//   d Denier (9)         b Dtex (10)         f Tex (12)  e Meters / Kilogram (11)
int SystemField(QChar code);

// The yarn that an entry describes in the system of the code: the entry is
// split at its first "/", the size and ply are read in the system's order
// (count / ply for c, l, m; ply / count for the others) and turned into
// the base. A base of exactly 0 becomes 1. Empty for an unknown code. The
// figures may be infinite or not a number when the entry divides by zero
// (a zero weight-per-length size, a zero ply); WriteYarnSize rejects those.
std::optional<YarnSize> ReadYarnSize(QStringView entry, QChar code);

// The texts of all thirteen fields for a yarn, Texts[n - 1] for field
// Text<n>; empty when a figure would not be a finite number.
std::optional<std::array<QString, YarnSizeFieldCount>> WriteYarnSize(const YarnSize& yarn);

struct YarnSizeConversion {
    // False when the entry cannot be converted (it would divide by zero, or
    // the code names no system): then the entry's own field keeps the entry
    // and the other twelve are empty.
    bool Converted = false;
    std::array<QString, YarnSizeFieldCount> Texts;

    const QString& Text(int field) const { return Texts.at(static_cast<size_t>(field - 1)); }
};

// The whole conversion of one entry: its field's code and the thirteen
// field texts. The one-argument form takes the entry with the code letter
// appended ("20/2c"), the last character being the code.
YarnSizeConversion ConvertYarnSize(QStringView entry, QChar code);
YarnSizeConversion ConvertYarnSize(QStringView entryAndCode);

} // namespace carvolin
