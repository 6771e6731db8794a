// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace carvolin {

// The text of the About box: the program's name and version, its licence,
// and the libraries it is built on with theirs.
QString AboutText();

} // namespace carvolin
