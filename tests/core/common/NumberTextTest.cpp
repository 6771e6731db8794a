// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NumberText.h"
#include "common/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace carvolin;

namespace {

struct ValueCase {
    const char* text;
    double expected;
};

class NumericValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValueTest, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumericValueTest,
    ::testing::Values(ValueCase{"240", 240}, ValueCase{"12.5", 12.5}, ValueCase{" .5", 0.5},
                      ValueCase{"1,200", 1}, ValueCase{"  12 yards", 12}, ValueCase{"12.5 yards", 12.5},
                      ValueCase{"-3.25", -3.25}, ValueCase{"+7", 7}, ValueCase{"1.5E3", 1500},
                      ValueCase{"2e-2", 0.02}, ValueCase{"1.5E", 1.5}, ValueCase{"1 2", 12}, ValueCase{"", 0},
                      ValueCase{" ", 0}, ValueCase{"abc", 0}, ValueCase{"x12", 0}, ValueCase{"1.2.3", 1.2},
                      ValueCase{"-", 0}, ValueCase{".", 0}, ValueCase{"12abc", 12}));

// A zero read from "0" is a number; a zero read for want of digits is not.
struct BeginsCase {
    const char* text;
    bool expected;
};

class BeginsWithNumberTest : public ::testing::TestWithParam<BeginsCase> {};

TEST_P(BeginsWithNumberTest, TellsAZeroReadFromDigitsFromNoNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(BeginsWithNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Table, BeginsWithNumberTest,
                         ::testing::Values(BeginsCase{"0", true}, BeginsCase{" -0.0 ", true},
                                           BeginsCase{"12 in", true}, BeginsCase{".5", true},
                                           BeginsCase{"1 2", true}, BeginsCase{"", false},
                                           BeginsCase{" ", false}, BeginsCase{"abc", false},
                                           BeginsCase{"about 20", false}, BeginsCase{"-", false},
                                           BeginsCase{".", false}, BeginsCase{"E5", false}));

TEST(NumericValueSkippingGroupsTest, ReadsGroupedFigures)
{
    EXPECT_DOUBLE_EQ(NumericValueSkippingGroups(u"1,063"), 1063);
    EXPECT_DOUBLE_EQ(NumericValueSkippingGroups(u"16,934"), 16934);
    EXPECT_DOUBLE_EQ(NumericValueSkippingGroups(u" 2 /5.250"), 2);
    EXPECT_DOUBLE_EQ(NumericValueSkippingGroups(u"12,"), 12);
}

TEST(StrictNumberTest, AcceptsOnlyWholeNumbers)
{
    EXPECT_EQ(StrictNumber(u"12"), 12.0);
    EXPECT_EQ(StrictNumber(u"  -1.5E3 "), -1500.0);
    EXPECT_EQ(StrictNumber(u".5"), 0.5);
    EXPECT_EQ(StrictNumber(u"\t12\r\n"), 12.0);
    // a cost too large to keep is refused, never taken as 0
    for (const char16_t* huge : {u"-1e307", u"1e305", u"9.3e14", u"1E+20"})
        EXPECT_FALSE(Currency::FromText(huge).has_value()) << QString::fromUtf16(huge).toStdString();
    // other white space is no blank to NumericValue, which reads such a text as 0
    for (const char16_t* bad :
         {u"", u"  ", u"12abc", u"abc", u"1,200", u"1 2", u"-", u".", u"\v12", u"\u00a012", u"12\f"}) {
        EXPECT_FALSE(StrictNumber(bad).has_value()) << QString::fromUtf16(bad).toStdString();
        EXPECT_FALSE(Currency::FromText(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    }
}

struct IntCase {
    double value;
    std::optional<int> expected16;
};

class IntegerConversionTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerConversionTest, RoundsHalfToEvenAndChecksRange)
{
    const auto& c = GetParam();
    const auto r = ToInt16(c.value);
    ASSERT_EQ(r.has_value(), c.expected16.has_value()) << c.value;
    if (r) {
        EXPECT_EQ(*r, *c.expected16) << c.value;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerConversionTest,
                         ::testing::Values(IntCase{2.5, 2}, IntCase{3.5, 4}, IntCase{-2.5, -2},
                                           IntCase{0.4, 0}, IntCase{12.6, 13}, IntCase{32767, 32767},
                                           IntCase{32767.4, 32767}, IntCase{32767.5, std::nullopt},
                                           IntCase{-32768, -32768}, IntCase{-32768.6, std::nullopt},
                                           IntCase{1e9, std::nullopt}, IntCase{std::nan(""), std::nullopt},
                                           IntCase{std::numeric_limits<double>::infinity(), std::nullopt}));

TEST(IntegerConversionTest, ThirtyTwoBit)
{
    EXPECT_EQ(ToInt32(3360.5), 3360);
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(ToInt32(2147483648.0).has_value());
    EXPECT_FALSE(ToInt32(-2147483649.0).has_value());
}

struct TextCase {
    double value;
    bool isSingle;
    const char* plain;
    const char* signSpaced;
};

class NumberTextFormsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextFormsTest, PlainAndSignSpaced)
{
    const auto& c = GetParam();
    if (c.isSingle) {
        const float f = static_cast<float>(c.value);
        EXPECT_EQ(PlainText(f).toStdString(), c.plain);
        EXPECT_EQ(SignSpaced(f).toStdString(), c.signSpaced);
    } else {
        EXPECT_EQ(PlainText(c.value).toStdString(), c.plain);
        EXPECT_EQ(SignSpaced(c.value).toStdString(), c.signSpaced);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextFormsTest,
    ::testing::Values(TextCase{240, true, "240", " 240"}, TextCase{12.5, true, "12.5", " 12.5"},
                      TextCase{0.5, true, "0.5", " .5"}, TextCase{-0.5, true, "-0.5", "-.5"},
                      TextCase{0, true, "0", " 0"}, TextCase{24, true, "24", " 24"},
                      TextCase{0.12349, true, "0.12349", " .12349"}, TextCase{10.1, true, "10.1", " 10.1"},
                      TextCase{1.05, true, "1.05", " 1.05"}, TextCase{0.053025, true, "0.053025", " .053025"},
                      TextCase{1234567, true, "1234567", " 1234567"},
                      TextCase{12345678, true, "1.234568E+07", " 1.234568E+07"},
                      TextCase{1e8, true, "1E+08", " 1E+08"}, TextCase{0.0001, true, "0.0001", " .0001"},
                      TextCase{0.00001, true, "1E-05", " 1E-05"}, TextCase{-1e8, true, "-1E+08", "-1E+08"},
                      TextCase{2.0 / 3.0, true, "0.6666667", " .6666667"},
                      TextCase{2.0 / 3.0, false, "0.666666666666667", " .666666666666667"},
                      TextCase{0.1, false, "0.1", " .1"}, TextCase{-12, false, "-12", "-12"},
                      TextCase{1e15, false, "1E+15", " 1E+15"}));

TEST(NumberTextFormsTest, Integers)
{
    EXPECT_EQ(PlainText(int16_t{-7}), QStringLiteral("-7"));
    EXPECT_EQ(SignSpaced(int32_t{3360}), QStringLiteral(" 3360"));
    EXPECT_EQ(SignSpaced(int16_t{-3}), QStringLiteral("-3"));
    EXPECT_EQ(SignSpaced(int16_t{0}), QStringLiteral(" 0"));
}

struct PictureCase {
    double value;
    const char16_t* picture;
    const char* expected;
};

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, LaysOutTheNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(Picture(c.value, c.picture).toStdString(), c.expected)
        << c.value << " " << QString::fromUtf16(c.picture).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureTest,
    ::testing::Values(PictureCase{0.0625, u"##0.000", "0.063"}, PictureCase{12.3456, u"##0.000", "12.346"},
                      PictureCase{1.2345, u"##0.000", "1.235"}, PictureCase{12.5, u"##0.000", "12.500"},
                      PictureCase{0, u"##0.000", "0.000"}, PictureCase{0.0005, u"##0.000", "0.001"},
                      PictureCase{0.00049, u"##0.000", "0.000"},
                      PictureCase{1234.5678, u"##0.000", "1234.568"},
                      PictureCase{-0.0625, u"##0.000", "-0.063"}, PictureCase{-0.0001, u"##0.000", "0.000"},
                      PictureCase{0.9995, u"#0.000", "1.000"},
                      PictureCase{99999.9996, u"####0.000", "100000.000"}, PictureCase{0.25, u"#0.0", "0.3"},
                      PictureCase{2.345, u"#0.00", "2.35"}, PictureCase{1063.2, u"##,##0", "1,063"},
                      PictureCase{16934.4, u"##,##0", "16,934"}, PictureCase{1234567, u"##,##0", "1,234,567"},
                      PictureCase{999.5, u"##,##0", "1,000"}, PictureCase{0.4, u"##,##0", "0"},
                      PictureCase{0, u"######", ""}, PictureCase{0.4, u"######", ""},
                      PictureCase{150, u"######", "150"}, PictureCase{2.5, u"######", "3"}));

TEST(PictureTest, ThroughTheSignSpacedText)
{
    // the float nearest 0.2505 lies below it, but its 7-digit text does not
    const float f = 0.2505f;
    EXPECT_EQ(Picture(static_cast<double>(f), u"##0.000"), QStringLiteral("0.250"));
    EXPECT_EQ(PictureViaText(f, u"##0.000"), QStringLiteral("0.251"));
    EXPECT_EQ(PictureViaText(0.12349f, u"##0.000"), QStringLiteral("0.123"));
}

} // namespace
