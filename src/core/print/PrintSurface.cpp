// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintSurface.h"

namespace carvolin {

void PrintSurface::PrintText(const QString& text)
{
    if (text.isEmpty())
        return;
    if (m_pageFull) {
        // the page is started only when something goes on it, so a sheet
        // that ends in empty lines leaves no blank page behind
        m_pageFull = false;
        NewPage();
    }
    DrawText(m_x, m_y, text, m_underline);
    m_x += TextWidth(text);
}

void PrintSurface::BreakPage()
{
    // a page already waiting to be started is this new page
    m_pageFull = false;
    NewPage();
    m_x = 0;
    m_y = 0;
}

void PrintSurface::PrintPicture(const QImage& picture, int width, int height)
{
    if (m_pageFull) {
        m_pageFull = false;
        NewPage();
    }
    DrawPicture(m_x, m_y, width, height, picture);
    m_x = 0;
    m_y += height;
}

void PrintSurface::EndLine()
{
    ++m_linesEnded;
    m_x = 0;
    m_y += LineHeight();
    if (m_y + LineHeight() > PageHeight()) {
        m_pageFull = true;
        m_y = 0;
    }
}

} // namespace carvolin
