// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"
#include "preview/ClothPicture.h"

#include <QImage>
#include <QRgb>

#include <memory>
#include <vector>

namespace carvolin {

// What a drawdown needs of a draft, worked out once: each pick's shafts and
// each thread's colour, so drawing is a look-up per pixel.
struct DrawdownCells {
    std::shared_ptr<const Draft> draft;
    std::vector<uint64_t> pickShafts;
    std::vector<QRgb> warp; // per end
    std::vector<QRgb> weft; // per pick

    int64_t Ends() const { return static_cast<int64_t>(warp.size()); }
    int64_t Picks() const { return static_cast<int64_t>(weft.size()); }
    // True when the warp shows at end, pick; the picks repeat past the last.
    bool WarpUp(int64_t end, int64_t pick) const;
};
DrawdownCells MakeDrawdownCells(std::shared_ptr<const Draft> draft);
// The same in colours of the weaver's own (per end and per pick; an invalid
// colour, or one past the list, keeps the draft's).
DrawdownCells MakeDrawdownCells(std::shared_ptr<const Draft> draft, const std::vector<QColor>& endColours,
                                const std::vector<QColor>& pickColours);

// The size of an end and a pick: from the draft's own spacing, else as the
// design's cloth picture has it.
ClothScale DraftScale(const Draft& draft, const ClothScale& otherwise);

// The band of the threading along the top and of the treadling (or the
// liftplan) down the right, with the tie-up in the corner, as drafting
// programs show a draft: its thickness in pixels for cells of `cellPixels`.
int DraftBorderCell(double cellPixels);

// The drawdown in the view: the cell of end i and pick j in the colour of
// the end where the warp shows, of the pick where it does not; the
// background beyond the last end. With a border, the threading stands above
// the cloth and the treadling to its right, each cell as wide as the end or
// as high as the pick it belongs to, and the tie-up in the top right corner;
// marked cells are dark. A null image when there is nothing to draw.
QImage DrawDrawdown(const DrawdownCells& cells, const ClothScale& scale, const ClothView& view, bool border);

// How many pixels of the view the border takes: across the top and down the right.
QSize DraftBorderSize(const DrawdownCells& cells, const ClothScale& scale, double pixelsPerInch);

} // namespace carvolin
