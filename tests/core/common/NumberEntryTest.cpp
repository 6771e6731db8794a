// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NumberEntry.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

using namespace carvolin;

namespace {

using Verdict = NumberReading::Verdict;

// One box of every kind, with a figure such a box usually holds and a unit
// word its caption could name.
struct KindBox {
    NumberKind kind;
    const char* name;
    // It must be whole digits, since AllCases puts ",5" after it and also writes it with a 5
    // joined on. It must also stay clear of a question with the half added: 2400 and 2400.5 both
    // do for a yield.
    const char* typical; // a whole figure the box takes without a question
    // EveryBoxTest gives the box this as its one unit word, so the figure followed by it must read
    // the same as the figure alone.
    const char* unit;
};

const KindBox Kinds[] = {
    {NumberKind::Width, "Width", "24", "in"},
    {NumberKind::Length, "Length", "12", "yds"},
    {NumberKind::Measure, "Measure", "18", "in"},
    {NumberKind::Picks, "Picks", "20", "/in"},
    {NumberKind::Sett, "Sett", "24", "epi"},
    {NumberKind::Ends, "Ends", "240", "ends"},
    {NumberKind::Repeat, "Repeat", "8", "shots"},
    {NumberKind::Yield, "Yield", "2400", "yd/lb"},
    {NumberKind::Price, "Price", "17", "/lb"},
    {NumberKind::OnHand, "OnHand", "3", "lb"},
    {NumberKind::Percentage, "Percentage", "10", "%"},
    {NumberKind::ConverterSize, "ConverterSize", "10", "NeC"},
    {NumberKind::Count, "Count", "4", "skeins"},
    {NumberKind::Any, "Any", "7", "units"},
};

// Tells which kinds refuse 0. The kinds named here take it, and Any takes figures below it too. A
// kind added to the enum counts as above zero until it is named here, so its Zero and Negative
// cases would expect a refusal.
bool AboveZero(NumberKind k)
{
    return k != NumberKind::Measure && k != NumberKind::Price && k != NumberKind::OnHand &&
           k != NumberKind::Percentage && k != NumberKind::Count && k != NumberKind::ConverterSize &&
           k != NumberKind::Any;
}

struct Case {
    std::string locale;
    // Points into Kinds, which lasts as long as the program, so the cases stay valid after
    // AllCases has returned.
    const KindBox* box;
    std::string form; // which of the eight forms of text
    std::string text;
    Verdict verdict;
    // Compared only when the reading is taken; in a refused case it has no effect.
    double value;
    std::string said; // a part of the message, when there is one
};

// Knows just the locales AllCases goes through. Another one that writes a decimal comma must be
// added here as well, or its Comma cases would expect a refusal.
bool CommaLocale(const std::string& locale)
{
    return locale == "de_DE" || locale == "sv_SE";
}

// Every kind of box, every locale, the eight forms a weaver's text takes.
std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    // Two locales that write a point and two that write a comma, with 14 kinds and eight forms
    // each, make 448 cases.
    for (const char* locale : {"C", "en_US", "de_DE", "sv_SE"}) {
        for (const KindBox& k : Kinds) {
            const std::string typical = k.typical;
            // std::stod follows the C library's locale, which makes no difference to a figure
            // without a decimal sign.
            const double value = std::stod(typical);
            // Decides the Comma form: for a width, "24,5" is 24.5 under de_DE, but under en_US it
            // is refused as either 24.5 or 245.
            const bool comma = CommaLocale(locale);
            cases.push_back({locale, &k, "Number", typical, Verdict::Value, value, ""});
            cases.push_back({locale, &k, "UnitWord", typical + " " + k.unit, Verdict::Value, value, ""});
            // a decimal comma is the locale's decimal, or a question of which
            // was meant where the locale writes a point
            cases.push_back(
                {locale, &k, "Comma", typical + ",5", comma ? Verdict::Value : Verdict::Refused, value + 0.5,
                 comma ? ""
                       : "Could Be " + typical + ".5 Or " + typical + "5 - Please Write A Decimal Point"});
            cases.push_back(
                {locale, &k, "Letters", "abc", Verdict::Refused, 0, "Box: \"abc\" Is Not A Number"});
            // The word is not one of the box's unit words, so the figure before it is not picked
            // out of the text; the message gives advice instead.
            cases.push_back(
                {locale, &k, "TrailingWord", typical + " apples", Verdict::Refused, 0,
                 "Box: \"" + typical + " apples\" Is Not A Number - Please Type The Number Alone"});
            cases.push_back({locale, &k, "Zero", "0", AboveZero(k.kind) ? Verdict::Refused : Verdict::Value,
                             0, AboveZero(k.kind) ? "Please Enter A Number Greater Than 0" : ""});
            // Three outcomes for one text: Any takes -3, the kinds that refuse 0 ask for more than
            // 0, and the others ask for 0 or more. The message thus names the lowest figure the
            // box would have taken.
            cases.push_back({locale, &k, "Negative", "-3",
                             k.kind == NumberKind::Any ? Verdict::Value : Verdict::Refused, -3,
                             k.kind == NumberKind::Any ? ""
                             : AboveZero(k.kind)       ? "Please Enter A Number Greater Than 0"
                                                       : "Please Enter 0 Or More"});
            // The same message is expected of every kind, so for Ends and Repeat it comes before
            // the one that names their limit of 32,767.
            cases.push_back({locale, &k, "Huge", "1e39", Verdict::Refused, 0, "Is Too Large"});
        }
    }
    return cases;
}

class EveryBoxTest : public ::testing::TestWithParam<Case> {};

TEST_P(EveryBoxTest, ReadsTheTextAsTheWeaverMeantIt)
{
    const Case& c = GetParam();
    NumberBox box;
    box.kind = c.box->kind;
    // The messages expected in AllCases start with this caption, so the two must be changed
    // together.
    box.caption = QStringLiteral("Box");
    box.unitWords = {QString::fromUtf8(c.box->unit)};
    const NumberReading r =
        ReadNumberBox(box, QString::fromStdString(c.text), QLocale(QString::fromStdString(c.locale)));
    // No case in this table expects a question, so a typical figure that began to raise one would
    // fail here.
    EXPECT_EQ(r.verdict, c.verdict) << r.message.toStdString();
    if (r.Taken()) {
        EXPECT_DOUBLE_EQ(r.value, c.value);
        // the core reads the figure with a point whatever the locale
        EXPECT_DOUBLE_EQ(r.numberText.toDouble(), c.value) << r.numberText.toStdString();
    } else {
        // An empty part is found in any message, so a case that should have been taken but was
        // refused is caught by the verdict check above, not by this one.
        EXPECT_NE(r.message.indexOf(QString::fromStdString(c.said)), -1) << r.message.toStdString();
        // every refusal names the box and what was typed
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("Box: \"") + QString::fromStdString(c.text) + u'"'))
            << r.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryBoxTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Gives names such as de_DE_Yield_Comma. They are unique because each
                             // locale, kind and form meet only once.
                             return info.param.locale + "_" + info.param.box->name + "_" + info.param.form;
                         });

// The edges of each kind's figures, the questions, and the forms of text
// besides the eight above.
struct EdgeCase {
    const char* locale;
    NumberKind kind;
    const char* text;
    Verdict verdict;
    // Also filled in for a question, where it is the figure being asked about; refused and empty
    // cases put 0, which is not compared.
    double value;
    const char* message; // the whole message, or a part of it after "~"
};

class NumberEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(NumberEdgeTest, TakesRefusesOrAsks)
{
    const EdgeCase& c = GetParam();
    NumberBox box;
    box.kind = c.kind;
    // The same caption serves every kind in the table, which is why a message about Ends also
    // starts with "Yards Woven".
    box.caption = QStringLiteral("Yards Woven");
    // The advice in a refusal quotes the first of these words, so their order matters to the "12
    // ft" case. They match without regard to case, without a blank before them and with a full
    // stop after: "12.5YARDS" and "12.5 yds." are both 12.5.
    box.unitWords = {QStringLiteral("yds"), QStringLiteral("yards"), QStringLiteral("m/kg")};
    // A leading word is taken after the figure too: "17,50 €" reads as 17.5 although the sign is
    // not among the unit words.
    box.leadingWords = {QStringLiteral("€")};
    // The figure goes in for %1 in the locale's form and ": Is That Right?" follows; unlike a
    // refusal, a question does not start with the caption.
    box.questionForm = QStringLiteral("%1 Units");
    const NumberReading r =
        ReadNumberBox(box, QString::fromUtf8(c.text), QLocale(QString::fromUtf8(c.locale)));
    EXPECT_EQ(r.verdict, c.verdict) << c.text << " under " << c.locale << ": " << r.message.toStdString();
    if (r.Taken()) {
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
    }
    const QString message = QString::fromUtf8(c.message);
    // Without the mark the whole message must match, so a row with an empty text also checks that
    // a plain value or an empty box says nothing.
    if (message.startsWith(u'~'))
        EXPECT_NE(r.message.indexOf(message.mid(1)), -1) << r.message.toStdString();
    else
        EXPECT_EQ(r.message, message) << c.text;
}

// The limits themselves are taken without a question: a yield of 100 or 100000 passes while 99 and
// 100001 are asked about, and a sett of 200 passes while 200.5 is not. A thousands point typed
// under de_DE shows up through these limits: "4.800" is read as 4.8, which is far too low for a
// yield and so is asked about. No names are given to the cases, so they go by their position, and
// a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberEdgeTest,
    ::testing::Values(
        // the bill's length woven: a comma under a point is never taken as either figure
        EdgeCase{"en_US", NumberKind::Length, "5,797", Verdict::Refused, 0,
                 "Yards Woven: \"5,797\" Could Be 5.797 Or 5797 - Please Write A Decimal Point (5.797)"},
        EdgeCase{"C", NumberKind::Length, "5,797", Verdict::Refused, 0, "~Please Write A Decimal Point"},
        EdgeCase{"de_DE", NumberKind::Length, "5,797", Verdict::Value, 5.797, ""},
        EdgeCase{"sv_SE", NumberKind::Length, "5,797", Verdict::Value, 5.797, ""},
        // a point is a decimal point everywhere; grouping is never guessed
        EdgeCase{"de_DE", NumberKind::Length, "5.797", Verdict::Value, 5.797, ""},
        EdgeCase{"de_DE", NumberKind::Length, "1.234,5", Verdict::Refused, 0,
                 "Yards Woven: \"1.234,5\" - Please Type The Number Without Separating Its Thousands"},
        EdgeCase{"en_US", NumberKind::Length, "1,234.5", Verdict::Refused, 0,
                 "~Without Separating Its Thousands"},
        EdgeCase{"en_US", NumberKind::Length, "1.234.567", Verdict::Refused, 0,
                 "~Without Separating Its Thousands"},
        EdgeCase{"sv_SE", NumberKind::Length, "1 000", Verdict::Refused, 0,
                 "~Without Separating Its Thousands"},
        EdgeCase{"sv_SE", NumberKind::Length, "1\u00a0000", Verdict::Refused, 0,
                 "~Without Separating Its Thousands"},
        // the forms the program itself writes, and blanks around
        EdgeCase{"en_US", NumberKind::Length, " .5", Verdict::Value, 0.5, ""},
        EdgeCase{"de_DE", NumberKind::Length, ",5", Verdict::Value, 0.5, ""},
        EdgeCase{"C", NumberKind::Length, "  12  ", Verdict::Value, 12, ""},
        EdgeCase{"C", NumberKind::Length, "1.5E3", Verdict::Value, 1500, ""},
        EdgeCase{"C", NumberKind::Length, "12.5 yds.", Verdict::Value, 12.5, ""},
        EdgeCase{"C", NumberKind::Length, "12.5YARDS", Verdict::Value, 12.5, ""},
        EdgeCase{"de_DE", NumberKind::Length, "12,5 yds", Verdict::Value, 12.5, ""},
        EdgeCase{"C", NumberKind::Length, "+7", Verdict::Value, 7, ""},
        EdgeCase{
            "C", NumberKind::Length, "12 ft", Verdict::Refused, 0,
            "Yards Woven: \"12 ft\" Is Not A Number - Please Type The Number Alone Or Followed By \"yds\""},
        EdgeCase{"C", NumberKind::Length, "about 20", Verdict::Refused, 0,
                 "Yards Woven: \"about 20\" Is Not A Number"},
        EdgeCase{"C", NumberKind::Length, "-", Verdict::Refused, 0, "~Is Not A Number"},
        EdgeCase{"C", NumberKind::Length, ".", Verdict::Refused, 0, "~Is Not A Number"},
        EdgeCase{"C", NumberKind::Length, "1.2.3", Verdict::Refused, 0, "~Without Separating Its Thousands"},
        EdgeCase{"C", NumberKind::Length, "", Verdict::Empty, 0, ""},
        EdgeCase{"de_DE", NumberKind::Length, "   ", Verdict::Empty, 0, ""},
        // the currency's sign before or after a price
        EdgeCase{"de_DE", NumberKind::Price, "€ 17,50", Verdict::Value, 17.5, ""},
        EdgeCase{"de_DE", NumberKind::Price, "17,50 €", Verdict::Value, 17.5, ""},
        // counts that must fit the design's 16-bit fields
        EdgeCase{"C", NumberKind::Ends, "32767", Verdict::Value, 32767, ""},
        EdgeCase{"en_US", NumberKind::Ends, "32768", Verdict::Refused, 0,
                 "Yards Woven: \"32768\" - Please Enter No More Than 32,767"},
        EdgeCase{"de_DE", NumberKind::Repeat, "40000", Verdict::Refused, 0, "~No More Than 32.767"},
        EdgeCase{"C", NumberKind::Repeat, "2.5", Verdict::Value, 2.5, ""},
        EdgeCase{"C", NumberKind::Count, "0", Verdict::Value, 0, ""},
        EdgeCase{"C", NumberKind::Percentage, "-0.5", Verdict::Refused, 0, "~Please Enter 0 Or More"},
        EdgeCase{"C", NumberKind::Percentage, "99.5", Verdict::Value, 99.5, ""},
        // figures that can be but seldom are: asked about, with the figure in the locale's form
        EdgeCase{"C", NumberKind::Yield, "99", Verdict::Question, 99, "99 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::Yield, "100", Verdict::Value, 100, ""},
        EdgeCase{"C", NumberKind::Yield, "100000", Verdict::Value, 100000, ""},
        EdgeCase{"en_US", NumberKind::Yield, "100001", Verdict::Question, 100001,
                 "100,001 Units: Is That Right?"},
        EdgeCase{"de_DE", NumberKind::Yield, "4.800", Verdict::Question, 4.8, "4,8 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::Sett, "200", Verdict::Value, 200, ""},
        EdgeCase{"C", NumberKind::Sett, "200.5", Verdict::Question, 200.5, "200.5 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::Picks, "201", Verdict::Question, 201, "201 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::Price, "1000", Verdict::Value, 1000, ""},
        EdgeCase{"sv_SE", NumberKind::Price, "1500,25", Verdict::Question, 1500.25,
                 "1\u00a0500,25 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::OnHand, "100", Verdict::Value, 100, ""},
        EdgeCase{"C", NumberKind::OnHand, "300", Verdict::Question, 300, "300 Units: Is That Right?"},
        EdgeCase{"C", NumberKind::Any, "-2.5", Verdict::Value, -2.5, ""}));

// Limits are kept in inches, yards and pounds: a figure shown in metric is
// compared through its conversion, and the question names it as typed.
TEST(NumberEntryTest, ComparesAMetricFigureWithTheImperialLimits)
{
    NumberBox yield;
    yield.kind = NumberKind::Yield;
    yield.caption = QStringLiteral("Yield");
    // Metres per kilogram for one yard per pound. The figure typed is divided by it before it
    // meets the limits: 4.8 becomes about 2.4, well under 100.
    yield.shownPerKept = 2.015907;
    yield.questionForm = QStringLiteral("%1 Metres Per Kilogram");
    const NumberReading low = ReadNumberBox(yield, u"4.8", QLocale::c());
    EXPECT_EQ(low.verdict, Verdict::Question);
    // The question must show 4.8, the figure the weaver typed, and not the converted one.
    EXPECT_EQ(low.message, u"4.8 Metres Per Kilogram: Is That Right?");
    // 150 m/kg is 74 yd/lb, and 190,000 m/kg is 94,250 yd/lb
    EXPECT_EQ(ReadNumberBox(yield, u"150", QLocale::c()).verdict, Verdict::Question);
    // Above the limit of 100,000 as typed, so this passes only if the converted figure is the one
    // compared.
    EXPECT_EQ(ReadNumberBox(yield, u"190000", QLocale::c()).verdict, Verdict::Value);
    // Refused for its comma before any limit counts. Written without it, the figure would be about
    // 104,171 yards per pound, past the upper limit.
    EXPECT_EQ(ReadNumberBox(yield, u"210,000", QLocale(QStringLiteral("en_US"))).verdict, Verdict::Refused);
}

// The program sets the C library's locale from the system at start, which
// makes strtod and printf read and write a comma: the figures must not
// follow it.
TEST(NumberEntryTest, IgnoresTheCLibrarysLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text this pointer
    // leads to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Systems spell the name of the encoding differently, so the second form is tried when the
    // first is not known. A failed call leaves the locale as it was, so skipping the test needs no
    // restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "de_DE is not installed (scripts/deps.sh makes it)";
    NumberBox box;
    box.kind = NumberKind::Length;
    box.caption = QStringLiteral("Length");
    // This reading, the next one and the figure shown must be made while the German locale is in
    // force, or the test would prove nothing.
    const NumberReading point = ReadNumberBox(box, u"2.5", QLocale::c());
    const NumberReading comma = ReadNumberBox(box, u"2,5", QLocale(QStringLiteral("de_DE")));
    const QString shown = LocalFigure(2.5, QLocale::c());
    // The locale belongs to the whole process, so it is put back as soon as the results are in,
    // before they are checked, and later tests do not run under the German one.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_DOUBLE_EQ(point.value, 2.5);
    EXPECT_DOUBLE_EQ(comma.value, 2.5);
    EXPECT_EQ(comma.numberText, u"2.5");
    EXPECT_EQ(shown, u"2.5");
}

// Used by three tables. For LocalFigureText and LocalFiguresIn the text is in the program's form
// and shown is in the locale's; for PointFigureText it is the other way round.
struct ShownCase {
    const char* locale;
    const char* text;
    const char* shown;
};

class LocalFigureTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(LocalFigureTextTest, ShowsTheProgramsFiguresInTheLocalesForm)
{
    const ShownCase& c = GetParam();
    // Compared as UTF-8, so the no-break space that sv_SE puts between thousands must match
    // exactly; a plain blank would fail.
    EXPECT_EQ(LocalFigureText(QString::fromUtf8(c.text), QLocale(QString::fromUtf8(c.locale))).toStdString(),
              c.shown);
}

// The input has commas between thousands and a decimal point, and both signs change together:
// 1,063.50 becomes 1.063,50 under de_DE. Leading blanks stay. Text that is more than a figure
// comes back untouched, even where it holds one, as in "12.5 yds" and "Cotton 8.2".
INSTANTIATE_TEST_SUITE_P(
    Table, LocalFigureTextTest,
    ::testing::Values(ShownCase{"C", "12.5", "12.5"}, ShownCase{"en_US", "1,063.50", "1,063.50"},
                      ShownCase{"de_DE", "12.5", "12,5"}, ShownCase{"de_DE", " .5", " ,5"},
                      ShownCase{"de_DE", "1,063.50", "1.063,50"},
                      ShownCase{"sv_SE", "1,063.50", "1\u00a0063,50"}, ShownCase{"de_DE", "-0.25", "-0,25"},
                      ShownCase{"de_DE", " 1E+08", " 1E+08"}, ShownCase{"de_DE", "240", "240"},
                      ShownCase{"de_DE", "10/2", "10/2"}, ShownCase{"de_DE", "12.5 yds", "12.5 yds"},
                      ShownCase{"de_DE", "", ""}, ShownCase{"de_DE", "Cotton 8.2", "Cotton 8.2"}));

class LocalFiguresInTest : public ::testing::TestWithParam<ShownCase> {};

// Here figures are found inside longer text, which LocalFigureText leaves alone. Digits joined by
// a slash or hyphens, such as the yarn size 10/2 or the date, must come through unchanged.
TEST_P(LocalFiguresInTest, ShowsEveryFigureOfASentenceInTheLocalesForm)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(LocalFiguresIn(QString::fromUtf8(c.text), QLocale(QString::fromUtf8(c.locale))).toStdString(),
              c.shown);
}

// the clause's comma and the sentence's full stop are no part of a figure
INSTANTIATE_TEST_SUITE_P(
    Table, LocalFiguresInTest,
    ::testing::Values(
        ShownCase{"en_US", "Woven Length 4.5 m, Warp 1,063.50 m.", "Woven Length 4.5 m, Warp 1,063.50 m."},
        ShownCase{"C", "Hems 2.5 in", "Hems 2.5 in"},
        ShownCase{"de_DE", "Woven Length 4.5 m, Warp 1,063.50 m.", "Woven Length 4,5 m, Warp 1.063,50 m."},
        ShownCase{"de_DE", "12.5", "12,5"}, ShownCase{"de_DE", "Take-Up .5 %, 10 %", "Take-Up ,5 %, 10 %"},
        ShownCase{"de_DE", "21 repeats of 20 ends make 420 ends.", "21 repeats of 20 ends make 420 ends."},
        ShownCase{"de_DE", "10/2, 2024-03-05", "10/2, 2024-03-05"},
        ShownCase{"fr_FR", "Sett 12.5 Ends Per 2.54 cm", "Sett 12,5 Ends Per 2,54 cm"},
        ShownCase{"de_DE", "1E+08 yds", "1E+08 yds"}, ShownCase{"de_DE", "", ""}));

class PointFigureTextTest : public ::testing::TestWithParam<ShownCase> {};

// Turns a figure typed in the locale's form into the one with a point. Where the locale writes a
// point already, a comma is left standing, so "5,797" under en_US stays open to question.
TEST_P(PointFigureTextTest, GivesTheFigureWithAPoint)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(PointFigureText(QString::fromUtf8(c.text), QLocale(QString::fromUtf8(c.locale))).toStdString(),
              c.shown);
}

// Under de_DE a single decimal comma is changed and what surrounds it is kept: " 2,5 cm" becomes "
// 2.5 cm". With more than one sign, as in "1.234,5" or "1,2,3", the text comes back as typed
// instead of being turned into a guess.
INSTANTIATE_TEST_SUITE_P(
    Table, PointFigureTextTest,
    ::testing::Values(ShownCase{"en_US", "5,797", "5,797"}, ShownCase{"C", "2,5", "2,5"},
                      ShownCase{"de_DE", "5,797", "5.797"}, ShownCase{"de_DE", " 2,5 cm", " 2.5 cm"},
                      ShownCase{"sv_SE", "-0,25", "-0.25"}, ShownCase{"de_DE", "2.5", "2.5"},
                      ShownCase{"de_DE", "1.234,5", "1.234,5"}, ShownCase{"de_DE", "1,2,3", "1,2,3"},
                      ShownCase{"de_DE", "Wolle, 8/2", "Wolle, 8/2"}, ShownCase{"de_DE", "", ""}));

TEST(NumberEntryTest, TellsTheLocalesThatWriteADecimalComma)
{
    // The name is put into the failure's text because one test covers the whole list, and EXPECT
    // lets the loop go on to the rest after a failure.
    for (const char* name : {"de_DE", "sv_SE", "fi_FI", "nb_NO", "da_DK", "nl_NL", "fr_FR"})
        EXPECT_TRUE(WritesDecimalComma(QLocale(QString::fromUtf8(name)))) << name;
    // The C locale belongs here, since it writes a decimal point.
    for (const char* name : {"C", "en_US", "en_GB", "ja_JP"})
        EXPECT_FALSE(WritesDecimalComma(QLocale(QString::fromUtf8(name)))) << name;
}

} // namespace
