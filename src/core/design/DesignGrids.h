// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace carvolin {

struct DesignWorkspace;

// Clear the weft or warp grid and write its header row.
void DrawWeftGridHeader(DesignWorkspace& state);
void DrawWarpGridHeader(DesignWorkspace& state);

// Redraw the weft or warp grid from the design: a row per yarn and a totals
// row. The descriptions (and on the warp side the colours) are stored back
// into the entries in their proper-cased form.
void RefreshWeftGrid(DesignWorkspace& state);
void RefreshWarpGrid(DesignWorkspace& state);

} // namespace carvolin
