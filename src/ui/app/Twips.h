// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace carvolin {

// The one conversion from twips (1/1440 inch) to pixels, by the screen's
// logical DPI, so every page keeps its designed layout on any screen.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

} // namespace carvolin
