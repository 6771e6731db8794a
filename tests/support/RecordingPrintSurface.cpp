// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPrintSurface.h"

namespace carvolin {

QList<RecordingPrintSurface::Piece> RecordingPrintSurface::Line(int line) const
{
    QList<Piece> out;
    for (const Piece& p : m_pieces)
        if (p.line == line)
            out.append(p);
    return out;
}

void RecordingPrintSurface::DrawText(int x, int y, const QString& text, bool underline)
{
    if (m_failAfter >= 0 && m_pieces.size() >= m_failAfter) {
        m_ok = false;
        return;
    }
    m_pieces.append({x, y, x + TextWidth(text), text, underline, m_page, LinesEnded()});
}

} // namespace carvolin
