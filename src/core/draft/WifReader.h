// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace carvolin {

// The most ends and picks a draft read from a file may have.
inline constexpr int64_t MostDraftThreads = 100000;

// Why a WIF file was refused: the line at fault (from 1; 0 for the file as
// a whole) and a sentence saying what is wrong there.
struct WifProblem {
    int line = 0;
    QString text;

    // "Line 12: End 5 is threaded on shaft 9, but the draft has 8 shafts."
    QString Message() const;
};

struct WifReadResult {
    std::optional<Draft> draft;
    WifProblem problem; // when there is no draft
};

// Reads a Weaving Information File, version 1.0 or 1.1, as drafting
// programs write it. It forgives what the format allows: upper or lower case
// in section names and keys, blank lines, comment lines (";"), sections in
// any order, sections it does not know (private ones included) and the
// optional sections left out, which take the format's defaults (a rising
// shed, a colour range of 0 to 255, spacing in centimetres). Anything else
// that does not make sense (a thread on a shaft the loom does not have, a
// colour or yarn the tables do not hold, a number that is not one or does
// not fit) refuses the whole file, naming the line.
WifReadResult ReadWif(QByteArrayView bytes);

} // namespace carvolin
