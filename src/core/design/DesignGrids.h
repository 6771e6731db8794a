// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace carvolin {

struct AppState;

// Clear the weft or warp grid and write its header row.
void DrawWeftGridHeader(AppState& state);
void DrawWarpGridHeader(AppState& state);

// Redraw the weft or warp grid from the design: a row per yarn and a totals
// row. The descriptions (and on the warp side the colours) are stored back
// into the entries in their proper-cased form.
void RefreshWeftGrid(AppState& state);
void RefreshWarpGrid(AppState& state);

} // namespace carvolin
