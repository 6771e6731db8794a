// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace carvolin {

namespace {
constexpr double TwipsPerInch = 1440.0;

double DpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double DpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
} // namespace

int TwipsToPixelsX(int twips)
{
    return static_cast<int>(std::lround(twips * DpiX() / TwipsPerInch));
}

int TwipsToPixelsY(int twips)
{
    return static_cast<int>(std::lround(twips * DpiY() / TwipsPerInch));
}

int PixelsToTwipsX(int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / DpiX()));
}

int PixelsToTwipsY(int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / DpiY()));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

} // namespace carvolin
