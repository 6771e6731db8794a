// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace carvolin {

// A design knows its project record by an identifier kept in a small file
// of its own beside the design ("Towels.txt" has "Towels.txt.project"), so
// the fabric data file keeps its format and a design copied with its link
// file keeps its record.
QString ProjectLinkPath(const QString& designPath);

// The identifier beside the design; nothing when there is no link file or
// it holds no identifier.
std::optional<QString> ReadProjectLink(const QString& designPath);

// The identifier beside the design, made and written when there is none.
// Nothing with a sentence naming the file when it cannot be written.
std::optional<QString> MakeProjectLink(const QString& designPath, QString* error);

} // namespace carvolin
