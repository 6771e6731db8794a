// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/ProjectAverages.h"
#include "draft/Draft.h"
#include "preview/ClothThreads.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A finished cloth whose length shrank by the given percent (off the loom
// 100", after washing 100 - percent), woven of its main warp yarn and a
// thinner second warp yarn of another fibre.
ProjectRecord Cloth(const char* weave, int64_t yarnId, const char* yarn, const char* fibre, double shrinkage,
                    bool finished = true)
{
    ProjectRecord r;
    r.Weave = weave;
    if (finished)
        r.Finished = QDate(2026, 6, 1);
    ProjectYarn main;
    main.YarnId = yarnId;
    main.Description = yarn;
    main.Fibre = fibre;
    main.Threads = 300;
    ProjectYarn stripe;
    stripe.YarnId = 99;
    stripe.Description = "Stripe";
    stripe.Fibre = "Silk";
    stripe.Threads = 20;
    ProjectYarn weft = main;
    weft.Role = YarnRole::Weft;
    weft.Threads = 1000; // many shots, yet a weft is never the main warp yarn
    weft.Fibre = "Cotton";
    r.Yarns = {stripe, main, weft};
    r.Measured.OffLoomLength = 100;
    r.Measured.FinishedLength = 100 - shrinkage;
    return r;
}

const std::vector<ProjectRecord> Shelf = {
    Cloth("Plain Weave", 1, "16/2 Linen", "Linen", 10),
    Cloth("Plain Weave", 1, "16/2 Linen", "Linen", 12),
    Cloth("Plain Weave", 2, "20/2 Linen", "linen ", 12),
    Cloth("Plain Weave", 2, "20/2 Linen", "Linen", 12),
    Cloth("2/2 Twill", 3, "8/2 Cotton", "Cotton", 6),
    Cloth("2/2 Twill", 4, "Shetland", "Wool", 15),
    Cloth("Plain Weave", 5, "Shetland Fine", "Wool", 20),
    // not finished yet: never counted, however far it has come
    Cloth("2/2 Twill", 3, "8/2 Cotton", "Cotton", 40, false),
};

struct Offer {
    const char* name;
    ClothLike like;
    const char* text; // empty when nothing is offered
};

void PrintTo(const Offer& o, std::ostream* os)
{
    *os << o.name;
}

class OfferTest : public ::testing::TestWithParam<Offer> {};

TEST_P(OfferTest, TheClosestLikenessOnTwoProjectsOrMore)
{
    const Offer& o = GetParam();
    const std::optional<OfferedAverage> a = OfferAverage(Shelf, o.like, PlanLoss::LengthShrinkage);
    if (std::string(o.text).empty()) {
        EXPECT_FALSE(a) << a->Text().toStdString();
        return;
    }
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Text().toStdString(), o.text);
}

INSTANTIATE_TEST_SUITE_P(
    Likeness, OfferTest,
    ::testing::Values(
        // the same yarn in the same weave: (10 + 12) / 2
        Offer{"SameYarnAndWeave",
              {"Plain Weave", "Linen", 1, "16/2 Linen"},
              "your 16/2 Linen, plain weave: 11 % over 2 projects"},
        // a linen not woven before: all four linens in plain weave, (10 + 12 + 12 + 12) / 4
        Offer{"SameFibreAndWeave",
              {"plain weave", "LINEN", 7, "40/2 Linen"},
              "your linen, plain weave: 11.5 % over 4 projects"},
        // the yarn in another weave: the yarn alone
        Offer{"SameYarn", {"2/2 Twill", "Linen", 2, "20/2 Linen"}, "your 20/2 Linen: 12 % over 2 projects"},
        // a wool never woven in this weave: the fibre alone, (15 + 20) / 2
        Offer{"SameFibre", {"3/1 Twill", "Wool", 8, "Merino"}, "your wool: 17.5 % over 2 projects"},
        // nothing of the fibre: the weave alone, twills (6 + 15) / 2
        Offer{"SameWeave", {"2/2 Twill", "Alpaca", 9, "Alpaca"}, "your 2/2 twill: 10.5 % over 2 projects"},
        // one cotton project and one unfinished: nothing rests on one
        Offer{"NoneFromOneProject", {"3/1 Twill", "Cotton", 3, "8/2 Cotton"}, ""},
        Offer{"NothingKnown", {"", "", 0, ""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// In German the offer names the weave as the program's lists do and its
// figure with a decimal comma; the weaver's own words stay as written.
TEST(ProjectAveragesTest, TheOfferSpeaksTheLanguageOnShow)
{
    const LanguageForTest german(QStringLiteral("de"));
    const std::optional<OfferedAverage> a =
        OfferAverage(Shelf, {"Plain Weave", "LINEN", 7, "40/2 Linen"}, PlanLoss::LengthShrinkage);
    ASSERT_TRUE(a);
    const QString text = a->Text();
    EXPECT_TRUE(text.contains(WeaveCaption(Weave::Plain))) << text.toStdString();
    EXPECT_NE(WeaveCaption(Weave::Plain), QStringLiteral("Plain Weave"));
    EXPECT_TRUE(text.contains(QStringLiteral("11,5 %"))) << text.toStdString();
    EXPECT_EQ(a->BoxText(), QStringLiteral("11.5")) << "the figure a box is given keeps its point";
}

TEST(ProjectAveragesTest, OnlyProjectsThatMeasuredTheLossCount)
{
    std::vector<ProjectRecord> shelf = {Cloth("Plain Weave", 1, "16/2 Linen", "Linen", 10),
                                        Cloth("Plain Weave", 1, "16/2 Linen", "Linen", 12)};
    const ClothLike like{"Plain Weave", "Linen", 1, "16/2 Linen"};
    EXPECT_FALSE(OfferAverage(shelf, like, PlanLoss::WidthShrinkage)) << "no widths were measured";
    shelf[0].Measured.OffLoomWidth = 20;
    shelf[0].Measured.FinishedWidth = 19;
    EXPECT_FALSE(OfferAverage(shelf, like, PlanLoss::WidthShrinkage)) << "one project is not enough";
    shelf[1].Measured.OffLoomWidth = 20;
    shelf[1].Measured.FinishedWidth = 18;
    const std::optional<OfferedAverage> a = OfferAverage(shelf, like, PlanLoss::WidthShrinkage);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->Percent, 7.5);
    EXPECT_EQ(a->BoxText(), "7.5");
    EXPECT_EQ(a->Projects, 2);
    EXPECT_FALSE(OfferAverage(shelf, like, PlanLoss::TakeUp)) << "nothing woven was measured";
}

} // namespace

namespace {

// A straight draw on four shafts woven as tabby (1+3, 2+4) or as a 2/2 twill.
carvolin::Draft FourShafts(bool twill)
{
    carvolin::Draft d;
    d.shafts = 4;
    d.treadles = 4;
    for (int end = 0; end < 8; ++end)
        d.threading.push_back(uint64_t(1) << (end % 4));
    d.tieUp = twill ? std::vector<uint64_t>{0b0011, 0b0110, 0b1100, 0b1001}
                    : std::vector<uint64_t>{0b0101, 0b1010, 0b0101, 0b1010};
    for (int pick = 0; pick < 8; ++pick)
        d.treadling.push_back(uint64_t(1) << (pick % 4));
    return d;
}

TEST(ProjectAveragesTest, ADraftIsTheSameWeaveAsAnotherOfTheSameStructure)
{
    carvolin::Draft tabby = FourShafts(false);
    carvolin::Draft again = tabby;
    again.palette = {Qt::red}; // colours are not the weave
    EXPECT_EQ(DraftWeave(tabby), DraftWeave(again));
    EXPECT_TRUE(DraftWeave(tabby).startsWith("4-Shaft Draft ")) << DraftWeave(tabby).toStdString();
    EXPECT_NE(DraftWeave(tabby), DraftWeave(FourShafts(true)));
    tabby.title = "  Huck   Lace ";
    EXPECT_EQ(DraftWeave(tabby), "Huck Lace");
}

// A stored weave is named in the language on show where the program named
// it (a weave of its own, an untitled draft); a draft's title, the weaver's
// own words, stays as written. In English every name is what is stored.
TEST(ProjectAveragesTest, AStoredWeaveIsNamedInTheLanguageOnShow)
{
    const carvolin::Draft untitled = FourShafts(false);
    const QString stored = DraftWeave(untitled);
    const QString code = stored.section(u' ', -1);
    for (const QString& name : {stored, QStringLiteral("Plain Weave"), QStringLiteral("Huck Lace")})
        EXPECT_EQ(StoredWeaveCaption(name), name) << "in English";
    const LanguageForTest german(QStringLiteral("de"));
    EXPECT_EQ(
        StoredWeaveCaption(stored),
        QCoreApplication::translate("ClothThreads", "%1-Shaft Draft %2").arg(QStringLiteral("4"), code));
    EXPECT_NE(StoredWeaveCaption(stored), stored);
    EXPECT_TRUE(StoredWeaveCaption(stored).contains(code));
    EXPECT_EQ(StoredWeaveCaption(QStringLiteral("Plain Weave")), WeaveCaption(Weave::Plain));
    EXPECT_EQ(StoredWeaveCaption(QStringLiteral("Huck Lace")), QStringLiteral("Huck Lace"));
    EXPECT_EQ(StoredWeaveCaption(QStringLiteral("4-Shaft Draft of mine")),
              QStringLiteral("4-Shaft Draft of mine"));
}

} // namespace
