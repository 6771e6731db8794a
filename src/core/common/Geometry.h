// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

namespace carvolin {

// Top-left corner that centres a window of the given size on a screen.
constexpr QPoint CenterOnScreen(QSize screen, QSize window)
{
    return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

// Sizes of the frame and of every page, and the place of a hidden page,
// in twips (1/1440 inch).
inline constexpr int PageWidth = 10000;
inline constexpr int PageHeight = 9000;
inline constexpr int HiddenLeft = 20000;

} // namespace carvolin
