// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/YarnSizeConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

using namespace carvolin;

namespace {

struct FieldText {
    int field; // n of Text<n>
    const char* text;
};

using Fields = std::vector<FieldText>;

// Cotton Count 10/2: 8400 yards per pound of one ply, two plies.
const Fields TenTwoPly = {
    {1, "10.0 / 2"},  {13, "28.0 / 2"}, {2, " 2 /15.0"}, {3, " 2 /5.250"}, {6, "83.33"},
    {4, " 2 /41.67"}, {5, "4200"},      {9, "1,063"},    {7, "200.00"},    {8, "16.9 / 2"},
    {10, "1,181"},    {11, "16,934"},   {12, "118"},
};

// An empty entry stands for one yard per pound, one ply.
const Fields OneYardPerPound = {
    {1, "0.0 / 1"},       {13, "0.0 / 1"}, {2, " 1 /0.0"},   {3, " 1 /0.001"}, {6, "350000.00"},
    {4, " 1 /350000.00"}, {5, "1"},        {9, "4,464,600"}, {7, "840000.00"}, {8, "0.0 / 1"},
    {10, "4,960,667"},    {11, "2"},       {12, "496,067"},
};

// Cotton Count 10 with one ply.
const Fields TenSingle = {
    {1, "10.0 / 1"},  {13, "28.0 / 1"}, {2, " 1 /15.0"}, {3, " 1 /5.250"}, {6, "41.67"},
    {4, " 1 /41.67"}, {5, "8400"},      {9, "532"},      {7, "100.00"},    {8, "16.9 / 1"},
    {10, "591"},      {11, "16,934"},   {12, "59"},
};

struct ConversionCase {
    const char* name;
    const char* argument; // entry with the code letter appended
    Fields expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << '"' << c.argument << '"';
}

class ConvertYarnSizeTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertYarnSizeTest, WritesEveryField)
{
    const auto& c = GetParam();
    const YarnSizeConversion r = ConvertYarnSize(QString::fromUtf8(c.argument));
    ASSERT_TRUE(r.Converted);
    for (const auto& f : c.expected)
        EXPECT_EQ(r.Text(f.field).toStdString(), f.text) << "Text" << f.field;
    for (const QString& t : r.Texts) {
        EXPECT_FALSE(t.contains(u"inf", Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_FALSE(t.contains(u"nan", Qt::CaseInsensitive)) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConvertYarnSizeTest,
    ::testing::Values(
        ConversionCase{"CottonTenTwoPly", "10/2c", TenTwoPly},
        ConversionCase{"EmptyCotton", "c", OneYardPerPound},
        ConversionCase{"CottonWithoutPly", "10c", TenSingle},
        ConversionCase{"CottonZeroPly", "10/0c", TenSingle},
        ConversionCase{
            "Denier", "150d", {{5, "29764"}, {10, "167"}, {12, "17"}, {1, "35.4 / 1"}, {11, "60,002"}}},
        ConversionCase{"YardsPerPoundTwoPly", "2/5000y", {{5, "2500"}, {6, "140.00"}, {4, " 2 /70.00"}}},
        ConversionCase{"TexTwoPlyFoldsThePly",
                       "2/30f",
                       {{12, "60"}, {10, "600"}, {5, "8268"}, {1, "9.8 / 1"}, {13, "27.6 / 1"}}},
        ConversionCase{"MetersPerKilogramTwoPly",
                       "2/20000e",
                       {{11, "10,000"},
                        {1, "5.9 / 1"},
                        {13, "16.5 / 1"},
                        {2, " 1 /8.9"},
                        {3, " 1 /3.100"},
                        {4, " 1 /70.56"},
                        {5, "4961"},
                        {6, "70.56"},
                        {8, "10.0 / 1"},
                        {9, "900"},
                        {10, "1,000"},
                        {12, "100"}}},
        ConversionCase{"FurtherSlashStaysInTheSecondPart",
                       "2/20/3w",
                       {{2, " 2 /20.0"}, {1, "13.3 / 2"}, {3, " 2 /7.000"}, {5, "5600"}}},
        ConversionCase{"SizeFirstPutsThePlySecond", "2/20c", {{1, "2.0 / 20"}, {5, "84"}}},
        ConversionCase{"PlyFirstPutsThePlyFirst", "2/20w", {{2, " 2 /20.0"}, {5, "5600"}}},
        ConversionCase{"UpperCaseCode", "10/2C", TenTwoPly},
        ConversionCase{"UpperCaseCodePlyFirst", "150D", {{5, "29764"}, {10, "167"}}},
        // Enter again in a field that shows a count and a ply
        ConversionCase{"CottonAgain", "10.0 / 2c", TenTwoPly},
        ConversionCase{"LeaAgain", "28.0 / 2l", TenTwoPly},
        ConversionCase{"WorstedAgain", " 2 /15.0w", TenTwoPly},
        ConversionCase{"WoolRunAgain", " 2 /5.250r", TenTwoPly},
        // grouped figures read whole, not up to the comma
        ConversionCase{"GroupedDenier", "1,063d", {{5, "4200"}, {1, "5.0 / 1"}, {9, "1,063"}}},
        ConversionCase{"GroupedMetersPerKilogram", "16,934e", {{5, "8400"}, {1, "10.0 / 1"}, {11, "16,934"}}},
        ConversionCase{"FractionalPly", "10/1.5c", {{1, "10.0 / 1.5"}, {2, " 1.5 /15.0"}, {5, "5600"}}},
        // each metre-to-yard factor stays where it stands
        ConversionCase{"MetricCountBothWays", "1000m", {{8, "1000.0 / 1"}, {11, "1,000,000"}, {5, "496054"}}},
        ConversionCase{"MetersPerKilogramEntryFactor", "1000000e", {{11, "1,000,026"}, {5, "496067"}}},
        // a product base of 0 becomes one yard per pound
        ConversionCase{"ZeroYardsPerPound", "0y", OneYardPerPound},
        ConversionCase{"EmptyMetersPerKilogram", "e", OneYardPerPound},
        ConversionCase{"TextOnlyWorsted", "fine w", OneYardPerPound},
        // yards per pound that comes to 0 shows nothing
        ConversionCase{"YardsPerPoundBelowAHalf", "0.4y", {{5, ""}, {9, "11,161,500"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadYarnSizeTest, GivesBaseAndPly)
{
    struct Case {
        const char16_t* entry;
        char16_t code;
        double base;
        double ply;
    };
    const Case cases[] = {
        {u"10/2", u'c', 8400, 2},
        {u"", u'c', 1, 1},
        {u"2/30", u'f', 496066.67 / 30 / 2, 1},
        {u"2/20000", u'e', 20000 * 496.06667 / 1000 / 2, 1},
        {u"150", u'd', 4464600.0 / 150, 1},
        {u"2/41.67", u'x', 350000 / 41.67, 2},
        {u"10", u'M', 10 * 496.0537, 1},
    };
    for (const auto& c : cases) {
        const auto yarn = ReadYarnSize(c.entry, QChar(c.code));
        ASSERT_TRUE(yarn.has_value()) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(yarn->SingleYardsPerPound, c.base) << QString::fromUtf16(c.entry).toStdString();
        EXPECT_EQ(yarn->Ply, c.ply) << QString::fromUtf16(c.entry).toStdString();
    }
    EXPECT_FALSE(ReadYarnSize(u"10/2", u'z').has_value());
}

TEST(SystemFieldTest, NamesTheFieldOfEveryCodeInAnyCase)
{
    const std::pair<char16_t, int> codes[] = {{u'c', 1},  {u'w', 2},  {u'r', 3}, {u'x', 4}, {u'y', 5},
                                              {u'g', 6},  {u'a', 7},  {u'm', 8}, {u'd', 9}, {u'b', 10},
                                              {u'e', 11}, {u'f', 12}, {u'l', 13}};
    for (const auto& [code, field] : codes) {
        EXPECT_EQ(SystemField(QChar(code)), field);
        EXPECT_EQ(SystemField(QChar(code).toUpper()), field);
    }
    EXPECT_EQ(SystemField(u'z'), 0);
    EXPECT_EQ(SystemField(u'/'), 0);
}

// Entries that would divide by zero, or overflow: the entry stays in its
// field and every other field is emptied.
struct RejectedCase {
    const char* entry;
    char16_t code;
};

void PrintTo(const RejectedCase& c, std::ostream* os)
{
    *os << '"' << c.entry << "\" in " << static_cast<char>(c.code);
}

class RejectedEntryTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedEntryTest, KeepsTheEntryAndEmptiesTheOtherFields)
{
    const auto& c = GetParam();
    const QString entry = QString::fromUtf8(c.entry);
    const YarnSizeConversion r = ConvertYarnSize(entry, QChar(c.code));
    EXPECT_FALSE(r.Converted);
    const int own = SystemField(QChar(c.code));
    for (int field = 1; field <= YarnSizeFieldCount; ++field) {
        if (field == own)
            EXPECT_EQ(r.Text(field), entry);
        else
            EXPECT_TRUE(r.Text(field).isEmpty()) << "Text" << field << ": " << r.Text(field).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DivideByZero, RejectedEntryTest,
                         ::testing::Values(
                             // zero or empty weight-per-length size
                             RejectedCase{"", u'x'}, RejectedCase{"0", u'g'}, RejectedCase{"0/0", u'g'},
                             RejectedCase{"", u'a'}, RejectedCase{"0.0", u'd'}, RejectedCase{"none", u'b'},
                             RejectedCase{"", u'f'}, RejectedCase{"/0/5", u'x'},
                             // zero ply with a size
                             RejectedCase{"0/30", u'f'}, RejectedCase{"0/20000", u'e'},
                             RejectedCase{"0/20", u'w'}, RejectedCase{"0/5000", u'y'},
                             RejectedCase{"two/5000", u'y'}, RejectedCase{"/150", u'd'},
                             RejectedCase{"0/41.67", u'x'},
                             // figures beyond a double
                             RejectedCase{"1E400", u'c'}, RejectedCase{"1E-320", u'y'},
                             RejectedCase{"1E308", u'c'}));

TEST(ConvertYarnSizeTest, ZeroPlyInASizeFirstSystemMeansOnePly)
{
    const YarnSizeConversion r = ConvertYarnSize(u"0/0c");
    ASSERT_TRUE(r.Converted);
    EXPECT_EQ(r.Text(1), u"0.0 / 1");
    EXPECT_EQ(r.Text(5), u"1");
}

TEST(ConvertYarnSizeTest, UnknownCodeOrNoCodeConvertsNothing)
{
    for (const char16_t* argument : {u"10/2z", u"10/2", u""}) {
        const YarnSizeConversion r = ConvertYarnSize(argument);
        EXPECT_FALSE(r.Converted) << QString::fromUtf16(argument).toStdString();
        for (const QString& t : r.Texts)
            EXPECT_TRUE(t.isEmpty()) << QString::fromUtf16(argument).toStdString();
    }
}

// The figures use "." and "," whatever the user's regional settings say.
TEST(ConvertYarnSizeTest, IgnoresTheRegionalNumberFormat)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            comma = name;
            break;
        }
    }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma is installed on this system";
    const YarnSizeConversion r = ConvertYarnSize(u"10.0 / 2c");
    const YarnSizeConversion pointed = ConvertYarnSize(u"2/5.250r");
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_TRUE(r.Converted);
    for (const auto& f : TenTwoPly)
        EXPECT_EQ(r.Text(f.field).toStdString(), f.text) << "Text" << f.field << " under " << comma;
    EXPECT_EQ(pointed.Text(5), u"4200");
}

} // namespace
