// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The text forms of numbers shared by every page, grid, file and printout.
// All of them are locale independent: "." is the decimal point and ","
// groups thousands, because weavers compare these figures with printed tables.
namespace carvolin {

// The number formed by the leading numeric part of a text. Blanks are
// skipped wherever they stand; reading stops at the first character that
// cannot continue a decimal number (sign, digits, one point, an exponent
// with E). "1,200" reads 1; a text that does not begin with a number gives 0.
double NumericValue(QStringView text);

// True when NumericValue finds a number at the start of text, false when it
// reads 0 for want of one: "12 in" and " -.5" begin with a number, "abc",
// "about 20" and "" do not.
bool BeginsWithNumber(QStringView text);

// The same reading, but grouping commas between digits are skipped first,
// so "1,063" reads 1063. Used where a field shows grouped figures.
double NumericValueSkippingGroups(QStringView text);

// The value when the whole text (blanks around it allowed) is one number,
// nothing otherwise: "12" and " -1.5E3 " are numbers, "12abc" and "" are not.
std::optional<double> StrictNumber(QStringView text);
// The number's own text within text, without the blanks around it, when
// StrictNumber would take text; nullopt when it would not.
std::optional<QStringView> StrictNumberText(QStringView text);

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Empty when the value does not fit the type or is not a number.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// A double rounded to single precision: the single(x) step of the formulas.
inline float Single(double value)
{
    return static_cast<float>(value);
}

// Plain text: the shortest decimal text, at most 7 significant digits for a
// single and 15 for a double, no leading blank, "0." before a fraction
// (240, 12.5, 0.5, -3). Very large or small values take exponent form (1E+08).
QString PlainText(float value);
QString PlainText(double value);
QString PlainText(int64_t value);
inline QString PlainText(int32_t value)
{
    return PlainText(static_cast<int64_t>(value));
}
inline QString PlainText(int16_t value)
{
    return PlainText(static_cast<int64_t>(value));
}

// Sign-spaced text: one blank in front of a value that is not negative, and
// no 0 before the decimal point of a fraction (" 240", " .5", "-.5", " 1E+08").
QString SignSpaced(float value);
QString SignSpaced(double value);
QString SignSpaced(int64_t value);
inline QString SignSpaced(int32_t value)
{
    return SignSpaced(static_cast<int64_t>(value));
}
inline QString SignSpaced(int16_t value)
{
    return SignSpaced(static_cast<int64_t>(value));
}

// A number laid out by a picture such as "##0.000", "#0.0", "##,##0" or
// "######": as many decimals as the picture shows, a half at the last one
// rounded away from zero, at least one digit before the point where the
// picture has a 0 there, thousands grouped with "," where it has a comma.
// "######" gives an empty text for 0.
QString Picture(double value, QStringView picture);

// The picture taken through the sign-spaced text of a single: the 7-digit
// text is what gets rounded, so a single of 0.2505 gives "0.251".
QString PictureViaText(float value, QStringView picture);

// The sum of figures as they are shown, to three decimals: each figure is
// taken as the whole thousandths its text shows, so a total reads exactly
// as the sum of the rows above it, however the figures were rounded.
class ShownSum final {
public:
    // Adds the figure at the start of a cell's text.
    void Add(QStringView shown);
    void Add(const ShownSum& other) { m_thousandths += other.m_thousandths; }
    double Value() const { return m_thousandths / 1000.0; }

private:
    double m_thousandths = 0; // whole numbers, exact in a double far past any weight or cost
};

// A weight in thousandths as the pages show it ("2.500"), money in cents ("12.34").
QString ThousandthsText(int64_t thousandths);
QString CentsText(int64_t cents);
// Whole thousandths of a figure; 0 for one that is not finite, and a
// figure past what 64 bits count stops at their edge (the stash lists refuse
// such lengths before they show them).
int64_t ThousandthsOf(double value);

} // namespace carvolin
