// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace carvolin {

class PrintSurface;

// A printed cell: a tenth of an inch and a little more (2.6 mm), large
// enough to read at the loom.
inline constexpr int DraftPrintCellTwips = 150;
// The lines of text that head each page of a printed draft.
inline constexpr int DraftPrintHeadLines = 3;

// The cells a printable page (width, height and a line of text in twips)
// holds across and down below its heading: as many whole cells as fit, and
// at least one each way on a page too small for even that.
QSize DraftPageCells(int pageWidth, int pageHeight, int lineHeight);
// The sheet of `sheet` cells cut into pages of at most `page` cells, in
// the order printed: a band of rows at a time from the top, each band from
// the right (where end 1 is) to the left. Every cell is on one page.
std::vector<QRect> DraftPageParts(QSize sheet, QSize page);

// What is printed of a draft: one repeat of it (the ends and picks after
// which it starts again), at most 1,000 of each.
struct DraftPrintExtent {
    int64_t ends = 0;
    int64_t picks = 0;
};
DraftPrintExtent PrintedExtent(const Draft& draft);

// The whole printed draft as a grid of cells, end 1 at the right: the ends'
// numbers, the warp's colours and the threading above the drawdown, the
// tie-up (or nothing, for a liftplan) in the corner, the treadling (or
// liftplan) beside the drawdown, the weft's colours and the picks' numbers
// beyond it. Its size in cells.
QSize DraftSheetCells(const Draft& draft, const DraftPrintExtent& extent);

// A part of that grid, `cells` from cell `from`, at `pixels` a cell.
QImage DraftSheetPart(const Draft& draft, const DraftPrintExtent& extent, QPoint from, QSize cells,
                      int pixels);

// The draft printed on as many pages as it needs from the top of the page
// the surface is on, as many cells on each as the surface's page holds,
// with a line saying which ends and picks the page shows. False when the
// surface failed.
bool PrintDraftPages(PrintSurface& surface, const Draft& draft);
// The same as a document of its own, ended.
bool LayOutDraft(PrintSurface& surface, const Draft& draft);

} // namespace carvolin
