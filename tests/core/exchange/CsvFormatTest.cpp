// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvFormat.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct FieldCase {
    const char* name;
    QString field;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

// Every awkward field comes back exactly as it went out, in the middle of a
// row and at its end.
TEST_P(CsvFieldTest, WrittenFieldReadsBackUnchanged)
{
    const QString field = GetParam().field;
    const QList<QStringList> rows{{QStringLiteral("a"), field, QStringLiteral("z")},
                                  {field, QStringLiteral("b"), field}};
    QString error;
    const std::optional<CsvRecords> back = ReadCsvRecords(WriteCsvRecords(rows), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->rows, rows);
    EXPECT_EQ(back->encoding, TextEncoding::Utf8);
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardFields, CsvFieldTest,
    ::testing::Values(FieldCase{"Plain", QStringLiteral("8/2 Cotton")},
                      FieldCase{"Comma", QStringLiteral("Towels, table linens")},
                      FieldCase{"Quotes", QStringLiteral("Brick \"Barn\" Red")},
                      FieldCase{"OnlyAQuote", QStringLiteral("\"")},
                      FieldCase{"CrLfInside", QStringLiteral("two lines:\r\nwarp and weft")},
                      FieldCase{"LfInside", QStringLiteral("one\ntwo")},
                      FieldCase{"BlanksAtTheEnds", QStringLiteral("  padded  ")},
                      FieldCase{"Accents", QStringLiteral("Crème bouclé, Müller ñ €")},
                      FieldCase{"Empty", QString()}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(CsvFormatTest, WritesAByteOrderMarkAndCrLfAndQuotesOnlyWhereNeeded)
{
    const QByteArray bytes = WriteCsvRecords({{QStringLiteral("Yield"), QStringLiteral("Notes")},
                                              {QStringLiteral("3360"), QStringLiteral("a, \"b\"")}});
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBFYield,Notes\r\n3360,\"a, \"\"b\"\"\"\r\n"));
}

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
};

class CsvEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CsvEncodingTest, ReadsUtf8WithOrWithoutBomAndAnythingElseAsWindows1252)
{
    QString error;
    const std::optional<CsvRecords> read = ReadCsvRecords(GetParam().bytes, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->encoding, GetParam().encoding);
    const QList<QStringList> expected{{QStringLiteral("Color"), QStringLiteral("Cost")},
                                      {QStringLiteral("Crème"), QStringLiteral("€5")}};
    EXPECT_EQ(read->rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, CsvEncodingTest,
                         ::testing::Values(EncodingCase{"Utf8WithBom",
                                                        QByteArray("\xEF\xBB\xBF"
                                                                   "Color,Cost\r\nCr\xC3\xA8me,\xE2\x82\xAC"
                                                                   "5\r\n"),
                                                        TextEncoding::Utf8},
                                           EncodingCase{"Utf8WithoutBom",
                                                        QByteArray("Color,Cost\nCr\xC3\xA8me,\xE2\x82\xAC"
                                                                   "5"),
                                                        TextEncoding::Utf8},
                                           EncodingCase{"Windows1252",
                                                        QByteArray("Color,Cost\r\nCr\xE8me,\x80"
                                                                   "5\r\n"),
                                                        TextEncoding::Windows1252}),
                         [](const ::testing::TestParamInfo<EncodingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CsvFormatTest, SkipsEmptyLinesAndKeepsShortRowsShort)
{
    QString error;
    const std::optional<CsvRecords> read = ReadCsvRecords(QByteArray("a,b,c\r\n\r\n1,2\r\n\r\n"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    const QList<QStringList> expected{{"a", "b", "c"}, {"1", "2"}};
    EXPECT_EQ(read->rows, expected);
}

} // namespace
