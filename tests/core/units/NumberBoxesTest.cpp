// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/NumberBoxes.h"
#include "support/TestSupport.h"
#include "units/Money.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;
using namespace Qt::StringLiterals;

namespace {

using Verdict = NumberReading::Verdict;

// Checks how the text typed in a number box is judged: taken as a value, questioned because the
// figure is unlikely, or refused. The cases build a box from its kind or weight measure, its
// caption and its units, pass it with the text to ReadNumberBox, and compare the verdict, the
// message or the figure that comes back. The chosen currency and the installed translator belong
// to the whole process rather than to the box, so the tests set them before the box is made and
// put them back afterwards.
struct BoxCase {
    NumberKind kind;
    UnitSystem units;
    const char* currency;
    const char* text;
    Verdict verdict;
    const char* message;
};

class NumberBoxForTest : public ::testing::TestWithParam<BoxCase> {
protected:
    // An empty choice clears the currency. Without this the sign of one case, such as "kr", would
    // still be in force for the tests after it.
    void TearDown() override { ChooseCurrency(QString()); }
};

// The words a box takes after its figure and the words its questions use
// are those of the units and the currency on show.
TEST_P(NumberBoxForTest, SpeaksTheUnitsAndCurrencyOnShow)
{
    const BoxCase& c = GetParam();
    // Comes before the box is made, because NumberBoxFor is given no currency and has to find the
    // one in force.
    ASSERT_TRUE(ChooseCurrency(QString::fromUtf8(c.currency)));
    const NumberBox box = NumberBoxFor(c.kind, QStringLiteral("Box"), c.units);
    // The C locale fixes the decimal point and the comma between thousands, so "4.8" and "2,205"
    // don't depend on the machine.
    const NumberReading r = ReadNumberBox(box, QString::fromUtf8(c.text), QLocale::c());
    EXPECT_EQ(r.verdict, c.verdict) << c.text << ": " << r.message.toStdString();
    // The whole message is compared, and a figure that passes has to come with an empty one.
    EXPECT_EQ(r.message.toStdString(), c.message) << c.text;
}

// Several rows sit on either side of a limit that is the same in both systems once converted. A
// sett of 78 per centimetre is 198.12 per inch, under 200, and passes; 80 is 203.2 and is
// questioned. A unit of the other system is refused, not converted, as with "3150 yd/lb" in a
// metric box and "60 cm" in an imperial one. A questioned figure is written out with its unit in
// full, so "1500 kr" comes back as "1,500 kr Per Pound".
INSTANTIATE_TEST_SUITE_P(
    Table, NumberBoxForTest,
    ::testing::Values(
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "4.8", Verdict::Question,
                "4.8 Metres Per Kilogram: Is That Right?"},
        BoxCase{NumberKind::Yield, UnitSystem::Imperial, "$", "4.8", Verdict::Question,
                "4.8 Yards Per Pound: Is That Right?"},
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "3150 m/kg", Verdict::Value, ""},
        BoxCase{NumberKind::Yield, UnitSystem::Metric, "€", "3150 yd/lb", Verdict::Refused,
                "Box: \"3150 yd/lb\" Is Not A Number - Please Type The Number Alone Or Followed By \"m/kg\""},
        // 1,000 a pound is 2,204.62 a kilogram
        BoxCase{NumberKind::Price, UnitSystem::Metric, "€", "2204", Verdict::Value, ""},
        BoxCase{NumberKind::Price, UnitSystem::Metric, "€", "2205", Verdict::Question,
                "€2,205 Per Kilogram: Is That Right?"},
        BoxCase{NumberKind::Price, UnitSystem::Imperial, "kr", "1500 kr", Verdict::Question,
                "1,500 kr Per Pound: Is That Right?"},
        BoxCase{NumberKind::Price, UnitSystem::Imperial, "$", "$17.50", Verdict::Value, ""},
        // 100 lb is 45.36 kg
        BoxCase{NumberKind::OnHand, UnitSystem::Metric, "€", "45 kg", Verdict::Value, ""},
        BoxCase{NumberKind::OnHand, UnitSystem::Metric, "€", "300", Verdict::Question,
                "300 Kilograms On Hand: Is That Right?"},
        BoxCase{NumberKind::OnHand, UnitSystem::Imperial, "$", "300 lbs", Verdict::Question,
                "300 Pounds On Hand: Is That Right?"},
        // 200 per inch is 78.74 per centimetre
        BoxCase{NumberKind::Sett, UnitSystem::Metric, "€", "78 /cm", Verdict::Value, ""},
        BoxCase{NumberKind::Sett, UnitSystem::Metric, "€", "80", Verdict::Question,
                "80 Ends Per Centimetre: Is That Right?"},
        BoxCase{NumberKind::Picks, UnitSystem::Imperial, "$", "240", Verdict::Question,
                "240 Picks Per Inch: Is That Right?"},
        BoxCase{NumberKind::Width, UnitSystem::Metric, "€", "60 cm", Verdict::Value, ""},
        BoxCase{NumberKind::Width, UnitSystem::Imperial, "$", "60 cm", Verdict::Refused,
                "Box: \"60 cm\" Is Not A Number - Please Type The Number Alone Or Followed By \"in\""},
        BoxCase{NumberKind::Length, UnitSystem::Imperial, "$", "12.5 yds", Verdict::Value, ""},
        BoxCase{NumberKind::Percentage, UnitSystem::Metric, "€", "8 %", Verdict::Value, ""}));

// 100 lb on hand is 1,600 oz, 45.36 kg, 45,359 g
// A count box takes the words for what it counts after its figure
// ("10 repeats"), known by the box's kind rather than read out of its
// caption, which is in the weaver's language: the English words always, and
// the language's own. The German words come from a translator of the test's
// own, so the case holds whatever the German file says.
class GermanCountWords final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts go
        // on to the next translator or stay as they are in the source.
        if (qstrcmp(context, "NumberBoxes") != 0)
            return {};
        static const QHash<QByteArray, QString> words = {{"repeats", u"Wiederholungen"_s},
                                                         {"repeat", u"Wiederholung"_s},
                                                         {"ends", u"Fäden"_s},
                                                         {"end", u"Faden"_s},
                                                         {"shots", u"Schüsse"_s}};
        // A word that isn't in the table gives a null string too, and so falls through in the same
        // way.
        return words.value(QByteArray(source));
    }
    // QTranslator counts as empty until a file is loaded, and installTranslator() doesn't report
    // success for an empty one. The words here come from the table, so the class has to say that
    // it isn't empty.
    bool isEmpty() const override { return false; }
};

struct CountWordCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold nothing but
    // letters and digits, without spaces.
    const char* name;
    const char* language;
    NumberKind kind;
    const char* caption;
    // Needs a single space between figure and word where taken is true, since the test cuts the
    // expected figure off at the first space.
    const char* text;
    bool taken;
};

class CountWordsTest : public ::testing::TestWithParam<CountWordCase> {};

TEST_P(CountWordsTest, TakesTheWordsForWhatTheBoxCounts)
{
    const CountWordCase& c = GetParam();
    const LanguageForTest language(QString::fromUtf8(c.language));
    GermanCountWords german;
    const bool inGerman = qstrcmp(c.language, "de") == 0;
    // Qt asks the translator installed last before the others, so these words win over any German
    // ones loaded earlier.
    if (inGerman)
        QCoreApplication::installTranslator(&german);
    const NumberBox box = NumberBoxFor(c.kind, QString::fromUtf8(c.caption), UnitSystem::Imperial);
    const NumberReading r = ReadNumberBox(box, QString::fromUtf8(c.text), QLocale::c());
    // Stays installed until the box has been both made and read, then goes at once so that no
    // later case finds German words.
    if (inGerman)
        QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(r.Taken(), c.taken) << c.text << ": " << r.message.toStdString();
    if (c.taken) {
        // The figure must come back without its word: "10 repeats" gives "10", "20 Fäden" gives
        // "20".
        EXPECT_EQ(r.numberText, QString::fromUtf8(c.text).section(u' ', 0, 0));
    }
}

// Upper and lower case don't matter, as "20 ENDS" and "6 schüsse" show. A box of picks takes
// "shots" but not "ends", even with "Ends" in its caption, and a width takes no count word at all.
// The English words are tried under German too, so a change that replaces them with the translated
// ones fails EnglishInGerman.
INSTANTIATE_TEST_SUITE_P(
    Table, CountWordsTest,
    ::testing::Values(
        CountWordCase{"Repeats", "en", NumberKind::Repeat, "Number Of Repeats", "10 repeats", true},
        CountWordCase{"OneRepeat", "en", NumberKind::Repeat, "Number Of Repeats", "1 repeat", true},
        CountWordCase{"Ends", "en", NumberKind::Ends, "Ends", "20 ENDS", true},
        CountWordCase{"ShotsOfAPick", "en", NumberKind::Picks, "Picks Per Inch", "24 shots", true},
        // the caption's words no longer decide
        CountWordCase{"CaptionInGerman", "en", NumberKind::Repeat, "Anzahl Rapporte", "10 repeats", true},
        CountWordCase{"NoCountInAWidth", "en", NumberKind::Width, "Repeat Width", "10 repeats", false},
        CountWordCase{"EndsAreNoPicks", "en", NumberKind::Picks, "Picks And Ends", "24 ends", false},
        CountWordCase{"GermanRepeats", "de", NumberKind::Repeat, "Anzahl Rapporte", "10 Wiederholungen",
                      true},
        CountWordCase{"GermanEnds", "de", NumberKind::Ends, "Kettfäden", "20 Fäden", true},
        CountWordCase{"EnglishInGerman", "de", NumberKind::Ends, "Kettfäden", "20 ends", true},
        CountWordCase{"GermanShotsOfARepeat", "de", NumberKind::Repeat, "Schussrapport", "6 schüsse", true},
        CountWordCase{"GermanNoCountInAWidth", "de", NumberKind::Width, "Blattbreite", "10 Wiederholungen",
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnHandNumberBoxTest, AsksInTheWeaversMeasure)
{
    struct Case {
        WeightMeasure measure;
        const char* text;
        Verdict verdict;
        const char* message;
    };
    // The limit itself still passes: 100 lb and 1600 oz are the same weight and raise no question,
    // while 101 lb and 1700 oz, which is 106.25 lb, do. A bare figure is read in the box's own
    // measure, so 300 is questioned as kilograms, though "300 g" is fine. A box in grams refuses
    // "kg" even within the same system.
    const Case cases[] = {
        {WeightMeasure(UnitSystem::Imperial), "100 lb", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Imperial), "101 lbs", Verdict::Question,
         "101 Pounds On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Imperial, WeightScale::Small), "1600 oz", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Imperial, WeightScale::Small), "1700", Verdict::Question,
         "1,700 Ounces On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Metric), "45 kg", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Metric), "300", Verdict::Question,
         "300 Kilograms On Hand: Is That Right?"},
        {WeightMeasure(UnitSystem::Metric, WeightScale::Small), "300 g", Verdict::Value, ""},
        {WeightMeasure(UnitSystem::Metric, WeightScale::Small), "300 kg", Verdict::Refused,
         "Box: \"300 kg\" Is Not A Number - Please Type The Number Alone Or Followed By \"g\""},
    };
    for (const Case& c : cases) {
        const NumberReading r = ReadNumberBox(OnHandNumberBox(QStringLiteral("Box"), c.measure),
                                              QString::fromUtf8(c.text), QLocale::c());
        EXPECT_EQ(r.verdict, c.verdict) << c.text;
        EXPECT_EQ(r.message.toStdString(), c.message) << c.text;
    }
}

TEST(BoxCaptionTest, NamesTheBoxByItsLabel)
{
    // The label's closing colon is dropped; a message puts its own colon after the caption, as in
    // "Box: ...".
    EXPECT_EQ(BoxCaption(QStringLiteral("Length of Warp - Yards:")), u"Length of Warp - Yards");
    // A line break and a run of spaces each become one space, so a label laid out over two lines
    // reads as one line in a message.
    EXPECT_EQ(BoxCaption(QStringLiteral("Estimate of Warp Waste -  Yarn That\nCannot Be Woven - Inches")),
              u"Estimate of Warp Waste - Yarn That Cannot Be Woven - Inches");
}

} // namespace
