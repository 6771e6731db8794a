// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace carvolin {

struct AppState;

// The two forms of the yarn pick lists. The weft form keeps the texts as
// stored and puts a blank in front of the cached description and colour; the
// warp form trims the texts of the item and caches them as they are.
enum class PickListForm { Weft, Warp };

// Reads every row of the Yarns table at state.DatabasePath in the order the
// database returns them, caches each row in state.YarnChoices (entry k + 1
// for item k) and returns the item texts. A row with a missing value in a
// column the lists read, or with a value that does not fit its field, is
// skipped whole, so items and entries stay aligned. No database, no table or
// an empty table give an empty list; entries past the rows loaded keep what
// an earlier load left there.
QStringList LoadYarnChoices(AppState& state, PickListForm form);

} // namespace carvolin
