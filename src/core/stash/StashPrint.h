// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stash/StashLists.h"

#include <QDate>

namespace carvolin {

class PrintSurface;

// Left edge of each column of a stash sheet on paper, in twips from the left
// of the printable area (a landscape page); figures end at the next edge.
inline constexpr int StashPrintColumnX[8] = {800, 4300, 6000, 7700, 9200, 10700, 12400, 14400};

// Whether a column of the sheet holds words (the yarn, its colour, its
// put-ups, a supplier, a date) rather than figures, which stand at the right.
bool IsTextColumn(const StashSheet& sheet, int column);

// Prints the sheet's lines under its title, the date and its underlined
// headers, without starting or ending the document, so the bill can carry
// its stash section after its own lines. A heading starts a new block; a
// totals line is preceded by an underline of the figures.
bool PrintStashLines(PrintSurface& surface, const StashSheet& sheet, const QDate& date);

// A whole stash document: the sheet, then the end of the document.
bool PrintStashSheet(PrintSurface& surface, const StashSheet& sheet, const QDate& date);

} // namespace carvolin
