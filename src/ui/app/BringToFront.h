// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace carvolin {

// Shows a window of the program in front of the others, with the keyboard:
// out of the task bar if it was minimized, and raised, since a window given
// the keyboard is not raised by every desktop, so the weaver would type
// into a window hidden behind another.
void BringToFront(QWidget* window);

} // namespace carvolin
