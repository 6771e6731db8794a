// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabricFileProblem.h"

#include <QCoreApplication>

namespace carvolin {

QString SaveProblemMessage(const FabricFileProblem& problem)
{
    return QCoreApplication::translate(
               "FabricFileProblem",
               "The Fabric Data Could Not Be Saved To:\n%1\n\n%2\n\n"
               "Any Earlier File Of That Name Is Left As It Was And The Design Is Still Here - "
               "Please Choose Another Folder Or File Name And Save Again")
        .arg(problem.path, problem.reason);
}

QString ReadProblemMessage(const FabricFileProblem& problem)
{
    if (problem.line > 0)
        //: %2 is the line's number, %3 what is wrong with it
        return QCoreApplication::translate("FabricFileProblem",
                                           "The Fabric Data File Could Not Be Read:\n%1\n\nLine %2: %3\n\n"
                                           "The Design On Show Has Not Been Changed - Please Choose A File "
                                           "Saved With \"Save Fabric Construction\"")
            .arg(problem.path, QString::number(problem.line), problem.reason);
    return QCoreApplication::translate("FabricFileProblem",
                                       "The Fabric Data File Could Not Be Read:\n%1\n\n%2\n\n"
                                       "The Design On Show Has Not Been Changed - Please Choose A File Saved "
                                       "With \"Save Fabric Construction\"")
        .arg(problem.path, problem.reason);
}

} // namespace carvolin
