// SPDX-License-Identifier: GPL-3.0-or-later
#include "yarndb/YarnSearch.h"
#include "yarndb/YarnChoices.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct WordCase {
    const char* name;
    const char* yarn; // the yarn's texts, as one text
    const char* typed;
    bool found;
};

class YarnWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(YarnWordsTest, FindsTheYarnOnlyWhenItHoldsEveryWord)
{
    const WordCase& c = GetParam();
    const QString text = SearchText(QString::fromUtf8(c.yarn));
    EXPECT_EQ(HoldsEveryWord(text, SearchWords(QString::fromUtf8(c.typed))), c.found)
        << "yarn text: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Words, YarnWordsTest,
    ::testing::Values(WordCase{"SeveralWords", "Navy Cotton 5/2 Perle Riverbend", "navy cotton 5/2", true},
                      WordCase{"AnyOrder", "Navy Cotton 5/2 Perle Riverbend", "riverbend 5/2 navy", true},
                      WordCase{"OneWordMissing", "Navy Cotton 5/2 Perle Riverbend", "navy linen", false},
                      WordCase{"Case", "NAVY cotton", "Navy COTTON", true},
                      WordCase{"StartOfAWord", "Bleached White Cotton", "blea wh", true},
                      WordCase{"NotInsideAWord", "Bleached White Cotton", "each", false},
                      WordCase{"AccentTypedWithout", "Filé Lin Crème", "file creme", true},
                      WordCase{"AccentTypedOnAPlainText", "File Linen Creme", "crème", true},
                      WordCase{"CountIsOneWord", "Cotton 5/2 Perle", "5/2", true},
                      WordCase{"CountIsNotAnother", "Cotton 15/2 Perle", "5/2", false},
                      WordCase{"DecimalCount", "Wool 16.5/2", "16.5", true},
                      WordCase{"YarnNumber", "12 Cotton 8/2", "12", true},
                      WordCase{"OtherNumber", "120 Cotton 8/2", "12 8/2", true},
                      WordCase{"NumberNotInside", "3120 Cotton", "12", false},
                      WordCase{"HyphenPartsWords", "Blue-Green Silk", "green", true},
                      WordCase{"BlanksOnly", "Anything", "   ", true},
                      WordCase{"SentenceEndsWithAStop", "Towels, table linens; sett 20-24 epi.",
                               "epi linens 20", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* item; // a pick list's item; the table makes the same text of the yarn's fields
    const char* typed;
    bool found;
};

class YarnNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(YarnNumberTest, TheNumberIsFoundWholeAndTheYieldNever)
{
    const NumberCase& c = GetParam();
    const QString item = PickItemSearchText(QString::fromUtf8(c.item));
    EXPECT_EQ(HoldsEveryWord(item, SearchWords(QString::fromUtf8(c.typed))), c.found);
    // the table's text of the same yarn finds the same
    const QString table = YarnSearchText(u"11018", {u"Navy", u"Cotton", u"5/2 Perle"});
    if (QString::fromUtf8(c.item) == u" Navy Cotton 5/2 Perle  2100 yds/lb  ID: 11018") {
        EXPECT_EQ(HoldsEveryWord(table, SearchWords(QString::fromUtf8(c.typed))), c.found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, YarnNumberTest,
    ::testing::Values(
        NumberCase{"Number", " Navy Cotton 5/2 Perle  2100 yds/lb  ID: 11018", "11018", true},
        NumberCase{"PartOfTheNumber", " Navy Cotton 5/2 Perle  2100 yds/lb  ID: 11018", "1101", false},
        NumberCase{"Yield", " Navy Cotton 5/2 Perle  11018 yds/lb  ID: 12", "11018", false},
        NumberCase{"MetricYield", " Navy Cotton 5/2 Perle  4233 m/kg  ID: 12", "4233", false},
        NumberCase{"WordsAndCount", " Navy Cotton 5/2 Perle  2100 yds/lb  ID: 11018", "navy 5", true},
        NumberCase{"WordsAndNumber", " Navy Cotton 5/2 Perle  2100 yds/lb  ID: 11018", "navy 11018", true},
        NumberCase{"NotTheColour", " Red Cotton 5/2 Perle  2100 yds/lb  ID: 11018", "navy", false},
        NumberCase{"NoTail", " Navy Cotton", "navy", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YarnWords, EachTextOfAYarnIsItsOwnWords)
{
    // two texts side by side never join into one word
    const QString text = SearchText({u"Navy", u"Cotton"});
    EXPECT_TRUE(HoldsEveryWord(text, SearchWords(u"cotton")));
    EXPECT_FALSE(HoldsEveryWord(text, SearchWords(u"navycotton")));
}

} // namespace
