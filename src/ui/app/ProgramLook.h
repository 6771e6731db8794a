// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace carvolin {

// What every window of the program looks like, set once before the first
// window: the font the pages are laid out for and the style.
void SetUpProgramLook();

// The program's icon in the sizes a desktop asks for.
QIcon ProgramIcon();

} // namespace carvolin
