// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabricFileProblem.h"

namespace carvolin {

QString SaveProblemMessage(const FabricFileProblem& problem)
{
    return QStringLiteral("The fabric data could not be saved to:\n%1\n\n%2\n\n"
                          "Any earlier file of that name has been left as it was.")
        .arg(problem.path, problem.reason);
}

QString ReadProblemMessage(const FabricFileProblem& problem)
{
    const QString where = problem.line > 0 ? QStringLiteral("Line %1: ").arg(problem.line) : QString();
    return QStringLiteral("The fabric data file could not be read:\n%1\n\n%2%3\n\n"
                          "The design has not been changed.")
        .arg(problem.path, where, problem.reason);
}

} // namespace carvolin
