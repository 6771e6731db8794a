// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stash/StashLists.h"

#include <map>
#include <optional>

class QMenu;

namespace carvolin {

class MainFrame;
class StashWindow;

// The File menu's "Shopping List…" and "Stash Report…".
void AddStashMenuItems(MainFrame& frame, QMenu* file);

// What the design on hand needs at the bill's length against the stash, in
// the units on show; nothing when the yarn bank cannot be read (the user
// has been told). stash, when given, receives the quantities read.
std::optional<StashNeeds> ReadStashNeeds(MainFrame& frame, std::map<int64_t, OnHand>* stash = nullptr);

// The windows, made on first use and filled afresh each time.
StashWindow* ShowShoppingList(MainFrame& frame);
StashWindow* ShowStashReport(MainFrame& frame);

// "Take From Stash": asks first, naming each yarn and quantity, then takes
// what the cloth needs from what is on hand, never below 0, and says where
// it stopped at 0. True when the quantities were changed.
bool TakeFromStash(MainFrame& frame);

// Edit > Undo of the last take, while the design is still the one it was
// taken for (a change of the design since is undone first). True when it
// was the take's turn, whether or not the quantities could be put back
// (the user has been told why not).
bool CanUndoStashTake(MainFrame& frame);
bool UndoStashTake(MainFrame& frame);
// Edit > Redo after such an undo takes the yarn again, with the same check
// that nobody changed the counts meanwhile.
bool CanRedoStashTake(MainFrame& frame);
bool RedoStashTake(MainFrame& frame);

} // namespace carvolin
