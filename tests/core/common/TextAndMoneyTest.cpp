// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Currency.h"
#include "common/FixedText.h"
#include "common/Geometry.h"
#include "common/ProperCase.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

TEST(FixedTextTest, PadsCutsAndReadsAllThirtyCharacters)
{
    Text30 t;
    EXPECT_EQ(t.Text(), QString(30, u' '));
    t = QStringLiteral("Cotton 8/2");
    EXPECT_EQ(t.Text().size(), 30);
    EXPECT_EQ(t.Text(), QStringLiteral("Cotton 8/2") + QString(20, u' '));
    t = QStringLiteral("A very long yarn description that goes on");
    EXPECT_EQ(t.Text(), QStringLiteral("A very long yarn description t"));
    t.Clear();
    EXPECT_EQ(t.Text(), QString(30, u' '));
}

struct ProperCaseCase {
    const char* in;
    const char* out;
};

class ProperCaseTest : public ::testing::TestWithParam<ProperCaseCase> {};

TEST_P(ProperCaseTest, ConvertsAndWritesBack)
{
    const auto& c = GetParam();
    QString text = QString::fromUtf8(c.in);
    const QString result = ProperCase(text);
    EXPECT_EQ(result.toStdString(), c.out);
    EXPECT_EQ(text.toStdString(), c.out) << "the given text is replaced";
}

INSTANTIATE_TEST_SUITE_P(Table, ProperCaseTest,
                         ::testing::Values(ProperCaseCase{"cotton 8/2", "Cotton 8/2"},
                                           ProperCaseCase{" cotton 8/2", " Cotton 8/2"},
                                           ProperCaseCase{"RED", "Red"}, ProperCaseCase{"a  b", "A  b"},
                                           ProperCaseCase{"ab ", "Ab  "}, ProperCaseCase{"", ""},
                                           ProperCaseCase{" navy", " Navy"},
                                           ProperCaseCase{"wOOL 2/8 natural", "Wool 2/8 Natural"}));

TEST(ProperCaseTest, FixedFieldIsStoredBackCutToItsLength)
{
    Text30 d(QStringLiteral("wool 2/8"));
    const QString shown = ProperCase(d);
    // 22 trailing blanks: pairs of blanks stay pairs, so the length is kept
    EXPECT_EQ(shown, QStringLiteral("Wool 2/8") + QString(22, u' '));
    EXPECT_EQ(d.Text(), QStringLiteral("Wool 2/8") + QString(22, u' '));
    Text30 odd(QStringLiteral("silky"));
    const QString longer = ProperCase(odd); // 25 blanks: the last one gains a partner
    EXPECT_EQ(longer.size(), 31);
    EXPECT_EQ(odd.Text(), QStringLiteral("Silky") + QString(25, u' '));
}

TEST(CurrencyTest, KeepsTenThousandths)
{
    EXPECT_EQ(Currency::FromDouble(0.1)->TenThousandths(), 1000);
    EXPECT_EQ(Currency::FromDouble(18.5)->TenThousandths(), 185000);
    EXPECT_EQ(Currency::FromDouble(0.00005)->TenThousandths(), 0); // half to even
    EXPECT_EQ(Currency::FromDouble(0.00015)->TenThousandths(), 2);
    EXPECT_FALSE(Currency::FromDouble(1e30).has_value());
    EXPECT_EQ(Currency::FromText(u"12.3456")->TenThousandths(), 123456);
    EXPECT_EQ(Currency::FromText(u" 7 ")->TenThousandths(), 70000);
    EXPECT_EQ(Currency::FromText(u"-0.0001")->TenThousandths(), -1);
    EXPECT_EQ(Currency::FromText(u"1.00005")->TenThousandths(), 10000);
    EXPECT_EQ(Currency::FromText(u"1.00015")->TenThousandths(), 10002);
    EXPECT_FALSE(Currency::FromText(u"abc").has_value());
    EXPECT_FALSE(Currency::FromText(u"").has_value());
    EXPECT_EQ(Currency::FromTenThousandths(185000).ToText(), QStringLiteral("18.5"));
    EXPECT_EQ(Currency::FromTenThousandths(-1).ToText(), QStringLiteral("-0.0001"));
    EXPECT_EQ(Currency::FromTenThousandths(30000).ToText(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(Currency::FromTenThousandths(123456).ToDouble(), 12.3456);
}

// Values too large for ten-thousandths in 64 bits are refused however they
// are written; those whose scaling overflows a double once read as $0.
class TooLargeCostTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(TooLargeCostTest, IsRefusedAsTextAndAsNumber)
{
    const QString text = QString::fromUtf16(GetParam());
    EXPECT_FALSE(Currency::FromText(text).has_value()) << text.toStdString();
    EXPECT_FALSE(Currency::FromDouble(text.toDouble()).has_value()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, TooLargeCostTest,
                         ::testing::Values(u"1e305", u"-1e305", u"1.7e308", u"1e15", u"2e304"));

TEST(CurrencyTest, TheLargestCostsThatFitAreKept)
{
    EXPECT_EQ(Currency::FromText(u"9e14")->TenThousandths(), 9000000000000000000LL);
    EXPECT_EQ(Currency::FromDouble(-9e14)->TenThousandths(), -9000000000000000000LL);
    EXPECT_EQ(Currency::FromText(u"1e-5")->TenThousandths(), 0);
}

TEST(GeometryTest, CentresAWindow)
{
    EXPECT_EQ(CenterOnScreen(QSize(1920, 1080), QSize(667, 600)), QPoint(626, 240));
    EXPECT_EQ(CenterOnScreen(QSize(500, 400), QSize(667, 600)), QPoint(-83, -100));
}

} // namespace
