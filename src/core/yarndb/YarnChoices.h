// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/PickLists.h"

#include <QStringList>
#include <QStringView>

namespace carvolin {

struct AppState;

// The weft and warp pick lists filled from the yarn bank: the yarns come
// through the bank's one reading of its rows (StoredRows.h), in the order of
// their numbers as every view of the bank lists them, and the lists are made
// by the design's YarnChoiceFiller.

// Reads every yarn of the bank at state.DatabasePath, caches each one in
// state.YarnChoices (entry k + 1 for item k) and returns the item texts. A
// missing text is empty, a missing cost or yield 0; a row with a value that
// does not fit its field is skipped whole, so items and entries stay
// aligned. No database, no table, a file in use by another program or an
// empty table give an empty list; a read cut short by damage gives the rows
// read before it. Entries past the rows loaded keep what an earlier load
// left there.
QStringList LoadYarnChoices(AppState& state, PickListForm form);

// Both lists from one read of the yarns, as LoadYarnChoices would give them
// one after the other: the same rules for the rows, and the cache in the
// form of the list loaded last (cacheForm).
YarnChoiceLists LoadBothYarnChoices(AppState& state, PickListForm cacheForm);

// The same, read through Qt SQL's general values as any database other than
// a SQLite file is read (a SQLite file is read through the engine's own
// calls, which must give exactly these lists and this cache).
YarnChoiceLists LoadBothYarnChoicesThroughQtSql(AppState& state, PickListForm cacheForm);

// The search text of a pick list's item (" Navy Cotton 5/2  2100 yds/lb
// ID: 7") by the yarn bank's one rule (YarnSearchText): the colour, fibre
// and description are words, the number after "ID:" is the yarn's number,
// and the yield is left out, so a yield is never taken for the yarn typed.
QString PickItemSearchText(QStringView item);

} // namespace carvolin
