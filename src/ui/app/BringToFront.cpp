// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BringToFront.h"

#include <QWidget>

namespace carvolin {

// Clears only the minimized flag before showing the window, so one that was maximized comes back
// maximized.
void BringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace carvolin
