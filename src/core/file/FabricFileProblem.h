// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace carvolin {

// Why a fabric data file could not be saved or read, in words for the weaver.
struct FabricFileProblem {
    QString path;
    int line = 0;   // the line of the file the problem lies on, from 1; 0 for the file as a whole
    QString reason; // one plain sentence

    bool operator==(const FabricFileProblem&) const = default;
};

// The message boxes' texts: which file, where, why, and that nothing was lost.
QString SaveProblemMessage(const FabricFileProblem& problem);
QString ReadProblemMessage(const FabricFileProblem& problem);

} // namespace carvolin
