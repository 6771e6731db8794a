// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "preview/YarnColours.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct NameCase {
    const char* id;
    const char* name;
    const char* expected; // "" when the name is no colour
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.id;
}

class ColourNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ColourNameTest, NameGivesItsColour)
{
    const NameCase& c = GetParam();
    const std::optional<QColor> colour = ColourFromName(QString::fromUtf8(c.name));
    if (*c.expected == 0) {
        EXPECT_FALSE(colour.has_value()) << colour.value_or(QColor()).name().toStdString();
        return;
    }
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(SwatchText(*colour).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ColourNameTest,
    ::testing::Values(
        NameCase{"Navy", "Navy", "#000080"}, NameCase{"BlanksAndCase", " Dark Olive  green ", "#556B2F"},
        NameCase{"OneWord", "DarkOliveGreen", "#556B2F"}, NameCase{"GreyAndGray", "Slate Grey", "#708090"},
        NameCase{"Natural", "Natural", "#E6DCC8"}, NameCase{"BleachedWhite", "Bleached White", "#F8F8F4"},
        NameCase{"LinenGrey", "linen grey", "#B4AD9E"}, NameCase{"LinenIsTheFibre", "Linen", "#C9BFA8"},
        NameCase{"Charcoal", "CHARCOAL", "#3B3B3B"}, NameCase{"Oatmeal", "Oatmeal", "#D8CBB0"},
        NameCase{"Unknown", "Heather Mist", ""}, NameCase{"Empty", "   ", ""},
        NameCase{"HexIsNoName", "#123456", ""}, NameCase{"Transparent", "Transparent", ""},
        NameCase{"TwoColours", "Navy And Red", ""}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(YarnColours, SwatchThenNameThenGrey)
{
    YarnColours colours({{7, QColor(0x12, 0x34, 0x56)}});
    const YarnColour swatch = colours.Lookup(7, u"Navy");
    EXPECT_EQ(swatch.colour, QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(swatch.Guessed());

    const YarnColour named = colours.Lookup(8, u"Navy");
    EXPECT_EQ(named.colour, QColor(0, 0, 0x80));
    EXPECT_EQ(named.source, ColourSource::Name);
    EXPECT_TRUE(named.Guessed());

    const YarnColour unknown = colours.Lookup(8, u"Sunset Mix");
    EXPECT_EQ(unknown.colour, NeutralGrey());
    EXPECT_EQ(unknown.source, ColourSource::Unknown);
    EXPECT_TRUE(unknown.Guessed());
}

TEST(YarnColours, SwatchTextRoundTrip)
{
    EXPECT_EQ(SwatchText(QColor(0xAB, 0x0C, 0xEF)), QStringLiteral("#AB0CEF"));
    EXPECT_EQ(SwatchFromText(u"#ab0cef"), QColor(0xAB, 0x0C, 0xEF));
    for (const char16_t* bad : {u"", u"#12345", u"#1234567", u"123456 ", u"#12345G", u"red"})
        EXPECT_FALSE(SwatchFromText(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

class SwatchStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("myyarn.db"));
        test::MakeYarnDatabase(
            m_path, {YarnRecord{QStringLiteral("Wool"), 800, {}, {}, {}, {}, QStringLiteral("Navy")},
                     YarnRecord{QStringLiteral("Cotton"), 840, {}, {}, {}, {}, QStringLiteral("Red")}});
    }
    void TearDown() override { CloseYarnDatabase(m_path); }

    QSqlDatabase Db() { return YarnDatabaseConnection(m_path); }
    QStringList Tables() { return Db().tables(); }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(SwatchStorageTest, OldYarnBankIsReadWithoutBeingChanged)
{
    const QByteArray before = test::ReadBytes(m_path);
    QSqlDatabase db = Db();
    std::map<int64_t, QColor> swatches{{1, Qt::red}};
    QString error;
    EXPECT_TRUE(ReadSwatches(db, &swatches, &error)) << error.toStdString();
    EXPECT_TRUE(swatches.empty());
    EXPECT_FALSE(ReadSwatch(db, 1).has_value());
    // taking away a swatch that was never there, or storing no colour, makes no table
    EXPECT_TRUE(RemoveSwatch(db, 1, &error));
    EXPECT_TRUE(WriteSwatch(db, 1, QColor(), &error));
    EXPECT_FALSE(Tables().contains(SwatchTable));
    db = QSqlDatabase();
    CloseYarnDatabase(m_path);
    EXPECT_EQ(test::ReadBytes(m_path), before);
}

TEST_F(SwatchStorageTest, SwatchSurvivesRestartAndYarnsKeepTheirColumns)
{
    QSqlDatabase db = Db();
    QString error;
    ASSERT_TRUE(WriteSwatch(db, 2, QColor(0x80, 0x20, 0x10), &error)) << error.toStdString();
    ASSERT_TRUE(WriteSwatch(db, 1, QColor(0x11, 0x22, 0x33), &error)) << error.toStdString();
    ASSERT_TRUE(WriteSwatch(db, 1, QColor(0x44, 0x55, 0x66), &error)) << error.toStdString();
    db = QSqlDatabase();
    CloseYarnDatabase(m_path);

    db = Db();
    std::map<int64_t, QColor> swatches;
    ASSERT_TRUE(ReadSwatches(db, &swatches, &error)) << error.toStdString();
    EXPECT_EQ(swatches,
              (std::map<int64_t, QColor>{{1, QColor(0x44, 0x55, 0x66)}, {2, QColor(0x80, 0x20, 0x10)}}));
    EXPECT_EQ(ReadSwatch(db, 2), QColor(0x80, 0x20, 0x10));

    const QSqlRecord yarns = db.record(QStringLiteral("Yarns"));
    QStringList columns;
    for (int i = 0; i < yarns.count(); ++i)
        columns << yarns.fieldName(i);
    EXPECT_EQ(columns, YarnColumns());
    QString problem;
    EXPECT_TRUE(CheckYarnSchema(db, &problem)) << problem.toStdString();

    ASSERT_TRUE(RemoveSwatch(db, 1, &error));
    ASSERT_TRUE(WriteSwatch(db, 2, QColor(), &error));
    ASSERT_TRUE(ReadSwatches(db, &swatches, &error));
    EXPECT_TRUE(swatches.empty());
}

TEST_F(SwatchStorageTest, DamagedSwatchRowIsPassedOver)
{
    QSqlDatabase db = Db();
    QString error;
    ASSERT_TRUE(WriteSwatch(db, 1, Qt::blue, &error));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO YarnSwatches (YarnId, Swatch) VALUES (2, 'red')")));
    std::map<int64_t, QColor> swatches;
    ASSERT_TRUE(ReadSwatches(db, &swatches, &error));
    EXPECT_EQ(swatches, (std::map<int64_t, QColor>{{1, QColor(Qt::blue)}}));
}

TEST_F(SwatchStorageTest, ClosedDatabaseIsAFailureWithAMessage)
{
    QSqlDatabase db = Db();
    db.close();
    QString error;
    EXPECT_FALSE(WriteSwatch(db, 1, Qt::blue, &error));
}

} // namespace
