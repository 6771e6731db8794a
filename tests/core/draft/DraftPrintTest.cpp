// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DraftPrint.h"
#include "draft/DraftEditing.h"
#include "support/RecordingPrintSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace carvolin;

namespace {

// Printable pages, in twips: Letter portrait less half-inch margins, A5
// portrait less 10 mm margins, and a made-up page ten cells square below
// its three heading lines of 240 twips.
struct Page {
    int width;
    int height;
};
constexpr Page Letter{10800, 11520}; // 72 x 72 cells
constexpr Page A5{7257, 10772};      // 48 x 67 cells
constexpr Page Tiny{1500, 2220};     // 10 x 10 cells

struct PrintCase {
    const char* name;
    int64_t ends;
    int64_t picks;
    int shafts;
    bool liftplan;
    bool lastEndUnthreaded; // a draft that never repeats
    Page page;
    int64_t printedEnds;
    int64_t printedPicks;
    int pages;
};

class DraftPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(DraftPrint, OneRepeatOnAsManyPagesAsThePageSizeNeedsInCellsToReadAtTheLoom)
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
    RecordingPrintSurface s(100, 240, c.page.height, c.page.width);
    ASSERT_TRUE(LayOutDraft(s, d));
    EXPECT_EQ(s.Pages(), c.pages);
    ASSERT_EQ(s.Pictures().size(), c.pages);

    const QSize sheet = DraftSheetCells(d, e);
    const QImage whole = DraftSheetPart(d, e, QPoint(0, 0), sheet, 24);
    const std::vector<QRect> parts = DraftPageParts(sheet, DraftPageCells(c.page.width, c.page.height, 240));
    ASSERT_EQ(parts.size(), s.Pictures().size());
    std::vector<int> printed(static_cast<size_t>(sheet.width() * sheet.height()), 0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const RecordingPrintSurface::Picture& p = s.Pictures()[static_cast<qsizetype>(i)];
        const QRect& part = parts[i];
        EXPECT_EQ(p.page, static_cast<int>(i) + 1);
        // on the page, below the heading, and every cell at least 2.5 mm
        // (141.7 twips) across and down
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 3 * 240);
        EXPECT_LE(p.x + p.width, c.page.width) << i;
        EXPECT_LE(p.y + p.height, c.page.height) << i;
        ASSERT_EQ(p.image.size(), part.size() * 24);
        EXPECT_GE(p.width / part.width(), 142);
        EXPECT_GE(p.height / part.height(), 142);
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                ++printed[static_cast<size_t>(y * sheet.width() + x)];
                // what the page shows of the cell is the sheet's cell (the two
                // rows of end numbers and three columns of pick numbers may
                // be cut at a page's edge)
                if (y >= 2 && x < sheet.width() - 3) {
                    ASSERT_EQ(p.image.pixelColor((x - part.left()) * 24 + 12, (y - part.top()) * 24 + 12),
                              whole.pixelColor(x * 24 + 12, y * 24 + 12))
                        << "cell " << x << "," << y << " on page " << i + 1;
                }
            }
    }
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 1), static_cast<long>(printed.size()))
        << "every cell on one page once";
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, DraftPrint,
    // pages: ends + 1 + treadles + 1 + 1 + 3 cells across by the page's
    // cells across, 2 + 1 + 1 + shafts + 1 + picks down by its cells down
    ::testing::Values(PrintCase{"FourShaftTwill", 48, 40, 4, false, false, Letter, 4, 4, 1}, // 14 x 13
                      PrintCase{"FourShaftTwillOnATinyPage", 48, 40, 4, false, false, Tiny, 4, 4, 4}, // 2 x 2
                      PrintCase{"WiderAndLongerThanAPage", 240, 8, 64, false, false, Letter, 64, 8,
                                4}, // 134 x 77
                      PrintCase{"WiderAndLongerThanAnA5Page", 240, 8, 64, false, false, A5, 64, 8, 6},
                      PrintCase{"Liftplan", 16, 8, 8, true, false, A5, 8, 8, 1}, // 22 x 21
                      PrintCase{"NoRepeatCappedAtAThousand", 1001, 2, 4, false, true, Letter, 1000, 2, 15},
                      PrintCase{"NoRepeatOnA5", 1001, 2, 4, false, true, A5, 1000, 2, 22}), // 1010 x 11
    [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

TEST(DraftPageCells, AsManyWholeCellsAsThePageHoldsBelowItsHeadingAndNeverNone)
{
    EXPECT_EQ(DraftPageCells(10800, 11520, 240), QSize(72, 72));
    EXPECT_EQ(DraftPageCells(7257, 10772, 240), QSize(48, 67));
    EXPECT_EQ(DraftPageCells(149, 869, 240), QSize(1, 1)); // too small for one: still one
}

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
