// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace carvolin {

// What an operation that may refuse hands back: nothing when it ran, or the
// sentence that tells the weaver what to do instead. A refused operation
// leaves the design exactly as it was.
using Refusal = std::optional<QString>;

// The text without the blanks at its two ends; other characters stay.
QString TrimBlanks(const QString& text);

} // namespace carvolin
