// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace carvolin {

// What a number box holds, as far as the figures it can take go. Every box
// the weaver types a figure into is one of these, and is read by
// ReadNumberBox, so one text means the same figure in every box.
enum class NumberKind {
    Width,         // reed width, cloth width: more than 0
    Length,        // warp length, length woven, yarn length: more than 0
    Measure,       // warp waste, allowances, fringe: 0 or more
    Picks,         // picks per inch: more than 0, questioned past 200 per inch
    Sett,          // ends per inch: more than 0, questioned past 200 per inch
    Ends,          // ends of a warp or a yarn: more than 0, at most 32,767
    Repeat,        // a pattern repeat, a number of repeats, shots: more than 0, at most 32,767
    Yield,         // yards per pound: more than 0, questioned under 100 or past 100,000
    Price,         // cost per pound: 0 or more, questioned past 1,000
    OnHand,        // weight on hand in pounds: 0 or more, questioned past 100
    Percentage,    // take-up, shrinkage, draw-in, a margin: 0 or more (what each allows past that is its own)
    ConverterSize, // a yarn count's size or ply: 0 or more (a size of 0 converts to nothing)
    Count,         // a whole count that may be 0 (a stash count, a row number): 0 to 32,767
    Any,           // any figure, signed
};

// One box as the weaver sees it.
struct NumberBox {
    NumberKind kind = NumberKind::Any;
    // The box's name in the messages: its caption without the colon.
    QString caption;
    // Words the caption names that may stand after the figure ("yds",
    // "cm"), compared without regard to case.
    QStringList unitWords;
    // Signs that may stand before the figure as well as after it (the
    // currency's sign in a price box).
    QStringList leadingWords;
    // The figure on show for one of the unit the limits are kept in (inches,
    // yards, pounds): 2.54 for centimetres, 1 in imperial.
    double shownPerKept = 1;
    // How a questioned figure is named: "%1 Metres Per Kilogram", with %1
    // standing for the figure.
    QString questionForm = QStringLiteral("%1");
};

// What a box's text comes to.
struct NumberReading {
    enum class Verdict {
        Value,    // a figure the box takes
        Empty,    // nothing but blanks: the page decides what that means
        Refused,  // not a figure this box can take; message says why
        Question, // a figure the box takes that is seldom meant; message asks
    };
    // Why a text is refused.
    enum class Refusal {
        None,
        NotANumber,   // letters, or words after the figure the box does not name
        Grouped,      // digits grouped in thousands
        DecimalPoint, // a comma where the locale writes a point
        TooLarge,     // past what the design can hold
        Impossible,   // 0 or less where only more can be, or too many for a count
    };
    Verdict verdict = Verdict::Empty;
    Refusal refusal = Refusal::None;
    double value = 0;
    // The figure in the form files and the core read: a decimal point, no
    // grouping, no unit word ("2.5" for "2,5 cm").
    QString numberText;
    QString message;

    bool Taken() const { return verdict == Verdict::Value || verdict == Verdict::Question; }
};

// Reads a box's text by the one rule every number box follows. The figure
// may be written with a decimal point in every locale, and with the
// locale's own decimal comma where it writes one;
// digits are never grouped, so "5,797" under a decimal point and "1.234,5"
// anywhere are refused rather than guessed. After the figure only one of
// the box's unit words may stand.
NumberReading ReadNumberBox(const NumberBox& box, QStringView text, const QLocale& locale = QLocale());

// The refusal of a figure the box reads but the place it goes cannot keep
// (a yield past what the yarn bank holds), in the same words as the rule's
// own: the box, what was typed, and the most it takes when that is known
// ("100,000", in the locale's grouping).
NumberReading TooLargeToKeep(const NumberBox& box, QStringView text, const QString& most = QString());

// Whether the locale writes decimals with a comma ("2,5").
bool WritesDecimalComma(const QLocale& locale = QLocale());

// A figure as a message shows it: the shortest plain text (at most 7
// significant digits), thousands grouped, in the locale's separators.
QString LocalFigure(double value, const QLocale& locale = QLocale());
// A text of the program's own forms ("12.5", " .5", "1,063.50") as the
// weaver's locale writes it: under a decimal comma the point becomes a comma
// and a grouping comma the locale's own grouping sign. A text that is not
// a figure stays as it is, and under a decimal point every text does.
QString LocalFigureText(const QString& text, const QLocale& locale = QLocale());
// A sentence or a line of the program's own ("Warp Length With Loom Waste
// 4.5 m, 420 Ends") with every figure in it as the locale writes it. A
// figure is a run of digits with points or commas between them, so a comma
// or full stop that ends a clause stays as it is. Only for texts the program
// makes: a weaver's own words (a yarn called "20.5/2 Linen") are not figures.
QString LocalFiguresIn(const QString& text, const QLocale& locale = QLocale());
// The way back for a box's text: under a decimal comma the one comma of
// the figure at its start becomes a point ("2,5 cm" gives "2.5 cm"), so the
// program reads it as it reads files. Whether the figure is one the box
// takes is ReadNumberBox's to say; under a decimal point, and for a figure
// with no comma or with grouping, the text stays as it is.
QString PointFigureText(const QString& text, const QLocale& locale = QLocale());

} // namespace carvolin
