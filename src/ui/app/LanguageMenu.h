// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace carvolin {

class Dialogs;

// View, Language: the system's language, then every language the program
// speaks by its own name. The choice is kept and the program speaks it from
// its next start on, as the weaver is told.
QMenu* AddLanguageMenu(QMenu* view, Dialogs& tell);

} // namespace carvolin
