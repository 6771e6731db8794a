// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CsvFormat.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

// Sends awkward fields out through WriteCsvRecords and back through ReadCsvRecords, then holds
// each direction to exact results on its own: the bytes written, and the rows, encoding and
// starting lines read from bytes made by hand. The two directions share one rule that must stay in
// step: the writer puts an apostrophe before a field that would run as a formula, and the reader
// takes one off again. Most checks are tables of cases, whose name field becomes the end of the
// test's name and so must be unique and made of letters, digits or underscores.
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
    // The second row also opens with the field, so it is read straight after a line break as well
    // as between commas and before one.
    const QList<QStringList> rows{{QStringLiteral("a"), field, QStringLiteral("z")},
                                  {field, QStringLiteral("b"), field}};
    QString error;
    const std::optional<CsvRecords> back = ReadCsvRecords(WriteCsvRecords(rows), &error);
    // Stops the test here when reading fails, since the checks below look inside the optional.
    ASSERT_TRUE(back) << error.toStdString();
    // QString compares a null string equal to an empty one, so the Empty case holds whichever of
    // the two the reader gives back.
    EXPECT_EQ(back->rows, rows);
    EXPECT_EQ(back->encoding, TextEncoding::Utf8);
}

// Fields that already start with an apostrophe test whether the guard can be undone: '=1 must not
// come back as =1, while 'Tis linen must not lose an apostrophe that was never added.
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
                      FieldCase{"Empty", QString()},
                      FieldCase{"Equals", QStringLiteral("=HYPERLINK(\"http://x.example\",\"Yarn\")")},
                      FieldCase{"Plus", QStringLiteral("+1+1")}, FieldCase{"Minus", QStringLiteral("-2+3")},
                      FieldCase{"At", QStringLiteral("@SUM(A1)")}, FieldCase{"Tab", QStringLiteral("\t=1")},
                      FieldCase{"CarriageReturn", QStringLiteral("\r=1")},
                      FieldCase{"NegativeNumber", QStringLiteral("-4")},
                      FieldCase{"ApostropheBeforeEquals", QStringLiteral("'=1")},
                      FieldCase{"TwoApostrophesBeforeMinus", QStringLiteral("''-4")},
                      FieldCase{"ApostropheBeforeText", QStringLiteral("'Tis linen")},
                      FieldCase{"OnlyAnApostrophe", QStringLiteral("'")},
                      FieldCase{"ByteOrderMarkFirst", QStringLiteral("\uFEFFcolour")}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(CsvFormatTest, WritesAByteOrderMarkAndCrLfAndQuotesOnlyWhereNeeded)
{
    const QByteArray bytes = WriteCsvRecords({{QStringLiteral("Yield"), QStringLiteral("Notes")},
                                              {QStringLiteral("3360"), QStringLiteral("a, \"b\"")}});
    // The mark comes once, before the first field, and the last row ends in CR LF too. Only the
    // field with a comma and quotes is quoted, each quote inside it doubled: a, "b" becomes "a,
    // ""b""".
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBFYield,Notes\r\n3360,\"a, \"\"b\"\"\"\r\n"));
}

struct WrittenCase {
    const char* name;
    QString field;
    // The field's own bytes only; the test adds the byte order mark before them and the line end
    // after.
    QByteArray written;
};

class CsvFormulaTest : public ::testing::TestWithParam<WrittenCase> {};

// What a spreadsheet finds in the file: a field that would run as a formula
// starts with an apostrophe; a number or plain text is left alone.
TEST_P(CsvFormulaTest, IsWrittenSoThatASpreadsheetDoesNotRunIt)
{
    EXPECT_EQ(WriteCsvRecords({{GetParam().field}}),
              QByteArray("\xEF\xBB\xBF") + GetParam().written + "\r\n");
}

// The guard goes inside the quotes, so =A1,B1 is written "'=A1,B1". A leading minus alone does not
// call for it: -4.5 is a number and stays bare, -2+3 is not and gets the apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFormulaTest,
    ::testing::Values(WrittenCase{"Equals", QStringLiteral("=1+1"), "'=1+1"},
                      WrittenCase{"Plus", QStringLiteral("+1+1"), "'+1+1"},
                      WrittenCase{"Minus", QStringLiteral("-2+3"), "'-2+3"},
                      WrittenCase{"At", QStringLiteral("@SUM(A1)"), "'@SUM(A1)"},
                      WrittenCase{"Tab", QStringLiteral("\tx"), "'\tx"},
                      WrittenCase{"CarriageReturn", QStringLiteral("\rx"), "\"'\rx\""},
                      WrittenCase{"QuotedFormula", QStringLiteral("=A1,B1"), "\"'=A1,B1\""},
                      WrittenCase{"ApostropheBeforeAt", QStringLiteral("'@x"), "''@x"},
                      WrittenCase{"NegativeNumber", QStringLiteral("-4.5"), "-4.5"},
                      WrittenCase{"ApostropheBeforeText", QStringLiteral("'Tis"), "'Tis"},
                      WrittenCase{"EqualsInside", QStringLiteral("a=b"), "a=b"}),
    [](const ::testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

TEST(CsvFormatTest, ReadingTakesOffOneApostropheOnlyBeforeAFormula)
{
    QString error;
    const std::optional<CsvRecords> read =
        ReadCsvRecords(QByteArray("'=1,''+2,'Tis,'a=b,\"'@x\",'\r\n"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    // Field by field: '=1 loses its apostrophe, ''+2 loses one of two, 'Tis and 'a=b keep theirs
    // because no formula follows, the quoted '@x is treated like an unquoted one, and a lone
    // apostrophe stays.
    const QList<QStringList> expected{{"=1", "'+2", "'Tis", "'a=b", "@x", "'"}};
    EXPECT_EQ(read->rows, expected);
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
    // One expected table serves all the encodings, so the same text must come out whichever bytes
    // it was stored in.
    const QList<QStringList> expected{{QStringLiteral("Color"), QStringLiteral("Cost")},
                                      {QStringLiteral("Crème"), QStringLiteral("€5")}};
    EXPECT_EQ(read->rows, expected);
}

// In the last case E8 followed by a plain letter is not valid UTF-8, which forces the other
// reading, and 80 is the euro sign in Windows-1252. The literals are split because a hex escape
// runs on over any hex digit: the C of Color or the 5 would be taken into it.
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
    // The empty lines leave no row, neither between the records nor at the end, and the second row
    // keeps its two fields instead of being filled up to the three of the first.
    const QList<QStringList> expected{{"a", "b", "c"}, {"1", "2"}};
    EXPECT_EQ(read->rows, expected);
}

TEST(CsvFormatTest, EachRecordKnowsTheLineItStartsOn)
{
    QString error;
    const std::optional<CsvRecords> read =
        ReadCsvRecords(QByteArray("a,b\r\n\r\n1,\"x\ny\"\r\n2,z\r3,\"\"\n  \t\n4"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->rows.size(), 5);
    EXPECT_EQ(read->lines, (QList<int>{1, 3, 5, 6, 8}));
    EXPECT_EQ(read->rows[4], QStringList{"4"});
}

} // namespace
