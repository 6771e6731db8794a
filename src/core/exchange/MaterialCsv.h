// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace carvolin {

struct AppState;

// The bill of materials as a spreadsheet table: a header row, then one row
// per weft yarn, the weft totals, one row per warp yarn, the warp totals and
// the fabric totals, each naming what it is in its first column. The figures
// are those the list shows, written as plain numbers with a point, and every
// row carries the woven length they are for. Empty (header only) when the
// list has not been filled.
QList<QStringList> MaterialTable(const AppState& state);

} // namespace carvolin
