// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/ProjectRecord.h"

#include <QImage>
#include <QStringList>

namespace carvolin {

class PrintSurface;

// The project sheet, one text line each, a tab after a line's caption and
// between its columns of figures: the name and dates, the plan, the
// measurements, the real figures beside the planned ones, the yarns; in the
// units the pages show.
QStringList ProjectSheetLines(const ProjectRecord& record, UnitSystem units);

// The plan's part of the sheet, its heading first, in the same lines.
QStringList ProjectPlanLines(const ProjectRecord& record, UnitSystem units);

// Lays the sheet out on a surface, with the first photo (when there is one)
// below the title, 3 inches high at most; false when the surface failed.
// The surface is begun, its font and a portrait page set, by the caller.
bool LayOutProjectSheet(PrintSurface& surface, const ProjectRecord& record, const QImage& firstPhoto,
                        UnitSystem units);

} // namespace carvolin
