// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DraftPrint.h"
#include "draft/DraftEditing.h"
#include "support/RecordingPrintSurface.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct PrintCase {
    const char* name;
    int64_t ends;
    int64_t picks;
    int shafts;
    bool liftplan;
    bool lastEndUnthreaded; // a draft that never repeats
    int64_t printedEnds;
    int64_t printedPicks;
    int pages;
};

class DraftPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(DraftPrint, OneRepeatOnAsManyPagesAsItNeedsInCellsToReadAtTheLoom)
{
    const PrintCase& c = GetParam();
    Draft d = StartDraft(c.ends, c.picks, c.shafts, c.shafts, true);
    if (c.liftplan)
        ToLiftplan(d);
    if (c.lastEndUnthreaded)
        d.threading.back() = 0;
    const DraftPrintExtent e = PrintedExtent(d);
    EXPECT_EQ(e.ends, c.printedEnds);
    EXPECT_EQ(e.picks, c.printedPicks);
    RecordingPrintSurface s;
    ASSERT_TRUE(LayOutDraft(s, d));
    EXPECT_EQ(s.Pages(), c.pages);
    ASSERT_EQ(s.Pictures().size(), c.pages);
    const QSize cells = DraftSheetCells(d, e);
    int64_t area = 0;
    for (const RecordingPrintSurface::Picture& p : s.Pictures()) {
        // 2.5 mm is 141.7 twips: every cell is at least that across and down
        EXPECT_EQ(p.width % DraftPrintCellTwips, 0);
        EXPECT_GE(p.width / (p.image.width() / 24), 142);
        EXPECT_EQ(p.width / DraftPrintCellTwips * 24, p.image.width());
        EXPECT_LE(p.width / DraftPrintCellTwips, DraftPrintColumns);
        EXPECT_LE(p.height / DraftPrintCellTwips, DraftPrintRows);
        area += static_cast<int64_t>(p.width / DraftPrintCellTwips) * (p.height / DraftPrintCellTwips);
    }
    EXPECT_EQ(area, static_cast<int64_t>(cells.width()) * cells.height()) << "every cell once";
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, DraftPrint,
    // pages: ends + 1 + treadles + 1 + 1 + 3 cells across by 60 a page,
    // 2 + 1 + 1 + shafts + 1 + picks down by 70
    ::testing::Values(PrintCase{"FourShaftTwill", 48, 40, 4, false, false, 4, 4, 1},
                      PrintCase{"WiderAndLongerThanAPage", 240, 8, 64, false, false, 64, 8, 6},
                      PrintCase{"Liftplan", 16, 8, 8, true, false, 8, 8, 1},
                      PrintCase{"NoRepeatCappedAtAThousand", 1001, 2, 4, false, true, 1000, 2, 17}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

TEST(DraftPrintPicture, TheDrawdownIsInTheYarnsColoursAndEndOneAtTheRight)
{
    Draft d = StartDraft(4, 4, 4, 4, true);
    d.palette.push_back(QColor(200, 0, 0));
    d.warpColours[0] = 2; // end 1 red
    const DraftPrintExtent e = PrintedExtent(d);
    const QSize cells = DraftSheetCells(d, e);
    const QImage img = DraftSheetPart(d, e, QPoint(0, 0), cells, 10);
    // the drawdown's first row: pick 1 lifts shaft 1, so end 1 (the right
    // most end) shows red and the others the white weft
    const int picksY = 2 + 1 + 1 + 4 + 1;
    EXPECT_EQ(img.pixelColor(3 * 10 + 5, picksY * 10 + 5), QColor(200, 0, 0));
    EXPECT_EQ(img.pixelColor(0 * 10 + 5, picksY * 10 + 5), QColor(Qt::white));
    // and the threading above shows end 1 on shaft 1, the bottom row
    EXPECT_EQ(img.pixelColor(3 * 10 + 5, (picksY - 2) * 10 + 5), QColor(30, 30, 30));
}

} // namespace
