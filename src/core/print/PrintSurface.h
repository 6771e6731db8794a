// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace carvolin {

// Where a printed document is laid out, in the manner of a line printer:
// a current position in twips (1/1440 inch) from the top left of the
// printable area, text placed at it, and lines that end by moving down one
// line of the current font. The position and the page-break rule live here
// once; a surface supplies the drawing and the metrics.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Set before the document begins and kept for the whole of it.
    virtual void SetFont(const QString& family, double pointSize) = 0;
    virtual void SetLandscape(bool landscape) = 0;

    // Applies to the text printed from now on.
    void SetUnderline(bool on) { m_underline = on; }
    bool Underline() const { return m_underline; }

    int CurrentX() const { return m_x; }
    void SetCurrentX(int twips) { m_x = twips; }
    int CurrentY() const { return m_y; }
    void SetCurrentY(int twips) { m_y = twips; }

    // Places the text at the current position and moves current x to its end.
    void PrintText(const QString& text);

    // Moves down one line and back to the left edge. When the next line would
    // no longer fit on the page, the document goes on at the top of a new page
    // (started with the first text printed there).
    void EndLine();
    int LinesEnded() const { return m_linesEnded; }

    // Ends the page and goes on at the top left of a new one.
    void BreakPage();

    // Places a picture, width and height in twips, at the current position
    // and moves down below it, back at the left edge.
    void PrintPicture(const QImage& picture, int width, int height);

    // The printed width of a text in the current font, in twips.
    virtual int TextWidth(const QString& text) const = 0;

    // The printable area and a line of the current font, in twips, for a
    // layout that fills the page with pictures of its own size (a draft's
    // cells); known once the document has begun.
    int PrintableWidth() const { return PageWidth(); }
    int PrintableHeight() const { return PageHeight(); }
    int LineTwips() const { return LineHeight(); }

    // Sends the document on its way; false when that failed.
    virtual bool EndDocument() = 0;

    // False once drawing or starting a page has failed; the layout stops then.
    virtual bool Ok() const = 0;

protected:
    virtual void DrawText(int x, int y, const QString& text, bool underline) = 0;
    virtual int LineHeight() const = 0; // twips
    virtual int PageHeight() const = 0; // twips of the printable area
    virtual int PageWidth() const = 0;
    virtual void NewPage() = 0;
    virtual void DrawPicture(int x, int y, int width, int height, const QImage& picture) = 0;

private:
    int m_x = 0;
    int m_y = 0;
    bool m_underline = false;
    bool m_pageFull = false;
    int m_linesEnded = 0;
};

} // namespace carvolin
