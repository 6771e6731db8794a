// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/Drawdown.h"
#include "draft/DraftWriter.h"
#include "draft/WifReader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace carvolin;
using carvolin::test::ReadBytes;

namespace {

std::shared_ptr<const Draft> Read(const QByteArray& bytes)
{
    const WifReadResult read = ReadWif(bytes);
    EXPECT_TRUE(read.draft) << read.problem.Message().toStdString();
    return std::make_shared<const Draft>(read.draft.value_or(Draft{}));
}

// A draft written out as a weaver reads it off paper: the shaft of each end,
// the treadle of each pick and the tie-up as a table of crosses.
struct PaperDraft {
    const char* name;
    std::vector<int> threading;
    std::vector<int> treadling;
    std::vector<const char*> tieUp; // row per shaft from 1, column per treadle: 'x' lifts
    bool rising;
};

QByteArray ToWif(const PaperDraft& p)
{
    const int shafts = static_cast<int>(p.tieUp.size());
    const int treadles = static_cast<int>(std::strlen(p.tieUp[0]));
    QByteArray w = "[WIF]\nVersion=1.1\n[WEAVING]\nShafts=" + QByteArray::number(shafts) +
                   "\nTreadles=" + QByteArray::number(treadles) +
                   "\nRising Shed=" + (p.rising ? "true" : "false") + "\n[THREADING]\n";
    for (size_t e = 0; e < p.threading.size(); ++e)
        w += QByteArray::number(e + 1) + '=' + QByteArray::number(p.threading[e]) + '\n';
    w += "[TREADLING]\n";
    for (size_t k = 0; k < p.treadling.size(); ++k)
        w += QByteArray::number(k + 1) + '=' + QByteArray::number(p.treadling[k]) + '\n';
    w += "[TIEUP]\n";
    for (int t = 0; t < treadles; ++t) {
        QByteArrayList lifted;
        for (int s = 0; s < shafts; ++s)
            if (p.tieUp[static_cast<size_t>(s)][t] == 'x')
                lifted << QByteArray::number(s + 1);
        w += QByteArray::number(t + 1) + '=' + lifted.join(',') + '\n';
    }
    w += "[COLOR TABLE]\n1=200,0,0\n2=0,0,200\n[WARP]\nColor=1\nUnits=Inches\nSpacing=0.25\n[WEFT]\nColor=2\n"
         "Units=Inches\nSpacing=0.25\n";
    return w;
}

class Drawdown : public ::testing::TestWithParam<PaperDraft> {};

TEST_P(Drawdown, EveryCellIsTheTieUpCrossOfItsShaftAndTreadle)
{
    const PaperDraft& p = GetParam();
    const DrawdownCells cells = MakeDrawdownCells(Read(ToWif(p)));
    ASSERT_EQ(cells.Ends(), static_cast<int64_t>(p.threading.size()));
    // 8 pixels a cell, no border: each cell's middle pixel is its colour
    ClothView view;
    view.pixelsPerInch = 32;
    view.size = QSize(static_cast<int>(p.threading.size()) * 8, static_cast<int>(p.treadling.size()) * 8);
    const QImage image = DrawDrawdown(cells, DraftScale(*cells.draft, {}), view, false);
    ASSERT_FALSE(image.isNull());
    for (size_t k = 0; k < p.treadling.size(); ++k) {
        for (size_t e = 0; e < p.threading.size(); ++e) {
            const bool crossed = p.tieUp[static_cast<size_t>(p.threading[e] - 1)][p.treadling[k] - 1] == 'x';
            const bool warpUp = p.rising ? crossed : !crossed;
            EXPECT_EQ(cells.WarpUp(static_cast<int64_t>(e), static_cast<int64_t>(k)), warpUp)
                << "end " << e + 1 << " pick " << k + 1;
            const QRgb pixel = image.pixel(static_cast<int>(e) * 8 + 4, static_cast<int>(k) * 8 + 4);
            EXPECT_EQ(pixel, warpUp ? qRgb(200, 0, 0) : qRgb(0, 0, 200))
                << "end " << e + 1 << " pick " << k + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weaves, Drawdown,
    ::testing::Values(
        PaperDraft{"Twill",
                   {1, 2, 3, 4, 1, 2, 3, 4},
                   {1, 2, 3, 4, 1, 2, 3, 4},
                   {"x..x", "xx..", ".xx.", "..xx"},
                   true},
        PaperDraft{"PointTwill",
                   {1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1},
                   {1, 2, 3, 4, 3, 2, 1, 2},
                   {"x..x", "xx..", ".xx.", "..xx"},
                   true},
        // the same tie-up read as the shafts that sink: the cloth turns over
        PaperDraft{"SinkingPointTwill",
                   {1, 2, 3, 4, 3, 2, 1},
                   {1, 2, 3, 4, 3, 2, 1},
                   {"x..x", "xx..", ".xx.", "..xx"},
                   false},
        // a 3/1 twill: three shafts of four lifted
        PaperDraft{"ThreeOneTwill", {1, 2, 3, 4}, {1, 2, 3, 4}, {"x.xx", "xx.x", "xxx.", ".xxx"}, true}),
    [](const ::testing::TestParamInfo<PaperDraft>& info) { return std::string(info.param.name); });

TEST(Drawdown, LiftplanLiftsItsShaftsAndPicksRepeatPastTheLast)
{
    const DrawdownCells cells =
        MakeDrawdownCells(Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/liftplan-999.wif"))));
    // pick 1 lifts shafts 1 and 2: ends 1 and 2 show
    EXPECT_TRUE(cells.WarpUp(0, 0));
    EXPECT_TRUE(cells.WarpUp(1, 0));
    EXPECT_FALSE(cells.WarpUp(2, 0));
    // pick 5 is pick 1 again
    for (int64_t e = 0; e < 4; ++e)
        EXPECT_EQ(cells.WarpUp(e, 4), cells.WarpUp(e, 0));
}

TEST(Drawdown, BorderShowsTheThreadingAboveAndTheTreadlingBeside)
{
    const DrawdownCells cells =
        MakeDrawdownCells(Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/point-twill.wif"))));
    ClothView view;
    view.pixelsPerInch = 160; // ends 8 px, picks 10 px: border cells 8 high, 10 wide
    view.size = QSize(400, 300);
    const QImage image = DrawDrawdown(cells, DraftScale(*cells.draft, {}), view, true);
    const QSize band = DraftBorderSize(cells, DraftScale(*cells.draft, {}), view.pixelsPerInch);
    EXPECT_EQ(band, QSize((4 + 1) * 10, (4 + 1) * 8));
    const QRgb marked = qRgb(0x30, 0x30, 0x30);
    // end 4 is on shaft 4, the top row of the band; end 1 is not
    EXPECT_EQ(image.pixel(3 * 8 + 4, 4), marked);
    EXPECT_NE(image.pixel(0 * 8 + 4, 4), marked);
    // end 1 on shaft 1, the lowest row before the gap
    EXPECT_EQ(image.pixel(4, 3 * 8 + 4), marked);
    // pick 3 is on treadle 3: the fourth cell of the right band (the first is the gap)
    const int clothWidth = 400 - band.width();
    EXPECT_EQ(image.pixel(clothWidth + 3 * 10 + 5, band.height() + 2 * 10 + 5), marked);
    EXPECT_NE(image.pixel(clothWidth + 1 * 10 + 5, band.height() + 2 * 10 + 5), marked);
    // treadle 4 lifts shafts 4 and 1: the tie-up in the top right corner
    EXPECT_EQ(image.pixel(clothWidth + 4 * 10 + 5, 4), marked);
    EXPECT_EQ(image.pixel(clothWidth + 4 * 10 + 5, 3 * 8 + 4), marked);
    EXPECT_NE(image.pixel(clothWidth + 4 * 10 + 5, 8 + 4), marked);
}

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, WritingAndReadingGivesTheSameDraft)
{
    const std::shared_ptr<const Draft> first =
        Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/") + QString::fromLatin1(GetParam())));
    const QByteArray written = WriteDraftWif(*first, QStringLiteral("1.0"));
    // every key of [WEAVING], a liftplan's treadles too: some readers refuse a file without one
    const qsizetype weaving = written.indexOf("[WEAVING]\r\n");
    ASSERT_GE(weaving, 0);
    const QByteArray section = written.mid(weaving, written.indexOf("\r\n\r\n", weaving) - weaving);
    for (const char* key : {"\r\nShafts=", "\r\nTreadles=", "\r\nRising Shed="})
        EXPECT_TRUE(section.contains(key)) << key << " in " << section.toStdString();
    EXPECT_FALSE(section.contains("Treadles=0")) << section.toStdString();
    Draft again = *Read(written);
    EXPECT_NEAR(again.endsPerInch, first->endsPerInch, 1e-9);
    EXPECT_NEAR(again.picksPerInch, first->picksPerInch, 1e-9);
    again.endsPerInch = first->endsPerInch;
    again.picksPerInch = first->picksPerInch;
    EXPECT_EQ(again, *first) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::Values("point-twill.wif", "sinking.wif", "liftplan-999.wif",
                                           "range-65535.wif"));

TEST(RoundTrip, CarvolinsOwnYarnsComeBack)
{
    Draft d = *Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/point-twill.wif")));
    d.yarns[0].yarnId = 12;
    d.yarns[0].colourName = QStringLiteral("Navy");
    d.yarns[0].costTenThousandths = 185000;
    d.yarns[1].yarnId = 3;
    EXPECT_EQ(*Read(WriteDraftWif(d, QStringLiteral("1.0"))), d);
}

TEST(DesignDraft, OnlyTheDraftKeptBesideADesignIsTakenForIt)
{
    const Draft d = *Read(ReadBytes(QStringLiteral(DRAFT_FIXTURES "/sinking.wif")));
    EXPECT_TRUE(IsDesignDraft(WriteDesignDraft(d, QStringLiteral("1.0"))));
    EXPECT_FALSE(IsDesignDraft(WriteDraftWif(d, QStringLiteral("1.0"))));
    EXPECT_EQ(*Read(WriteDesignDraft(d, QStringLiteral("1.0"))), d);
    EXPECT_EQ(DesignDraftPath(QStringLiteral("/x/scarf.txt")), QStringLiteral("/x/scarf.wif"));
}

} // namespace
