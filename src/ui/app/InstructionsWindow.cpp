#include "InstructionsWindow.h"

#include "app/MainFrame.h"

namespace carvolin {

InstructionsWindow::InstructionsWindow(const QString&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Webber"));
}

void MainFrame::ShowInstructions() {}

} // namespace carvolin
