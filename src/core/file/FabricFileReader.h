// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/FabricDesign.h"
#include "file/FabricFileProblem.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace carvolin {

// The header lines a read met; each one found also fills its box on the
// bill-of-materials page.
struct FabricHeadersRead {
    bool ReedWidth = false;
    bool PicksPerInch = false;
    bool PatternRepeat = false;
    bool WarpLength = false;
    bool WarpWaste = false;
};

struct FabricReadResult {
    std::optional<FabricFileProblem> problem; // set when the file could not be read
    FabricDesign design;                      // the design read, whole; meaningless with a problem
    FabricHeadersRead headers;

    bool Ok() const { return !problem; }
};

// Reads a fabric data file into a fresh design: current emptied the way
// ResetDesign empties it (WarpRepeats, the entries' Yield and whatever lies
// beyond the old counts kept), then filled from the file. Header lines are
// found by their exact labels, sections by "Start Weft" and "Start Warp",
// and record lines by their lower-case labels in any order. The running
// totals and RepeatEndsUsed are rebuilt from the entries read. Lines may end
// in CR LF, LF or CR.
//
// A file that ends inside a section, a record value that is not a number or
// does not fit its field, a header value that does not begin with a number
// or does not fit, and a section that announces more than 30 yarns are
// problems: the result then names the line, and the caller keeps the design
// it has. So is a file without a single header label, "File Name:" or
// section marker: it is no fabric data file at all. A section count below 0
// reads as 0.
FabricReadResult ParseFabricData(QByteArrayView bytes, const FabricDesign& current, const QString& path);

// The largest file ReadFabricFile takes in: far above any design's size.
inline constexpr qint64 MaxFabricFileBytes = 16 * 1024 * 1024;

// ParseFabricData on the file at path; a file that cannot be opened, or one
// larger than MaxFabricFileBytes, is a problem.
FabricReadResult ReadFabricFile(const QString& path, const FabricDesign& current);

} // namespace carvolin
