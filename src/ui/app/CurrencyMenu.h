// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMenu;

namespace carvolin {

class Dialogs;

// View > Currency: the system's sign, a few common ones, or any other the
// weaver types. The choice is remembered; `changed` redraws what shows it.
QMenu* AddCurrencyMenu(QMenu* view, Dialogs& ask, std::function<void()> changed);

} // namespace carvolin
