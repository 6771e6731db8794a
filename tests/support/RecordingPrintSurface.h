// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintSurface.h"

#include <QList>
#include <QString>

namespace carvolin {

// A print surface that keeps what would have gone onto paper: every text
// with its place, line by line and page by page. Every character is the
// same width, so a layout's arithmetic can be checked by hand.
class RecordingPrintSurface final : public PrintSurface {
public:
    struct Piece {
        int x = 0; // twips; where the text starts
        int y = 0;
        int endX = 0; // where it ends
        QString text;
        bool underline = false;
        int page = 1;
        int line = 0; // counted from 0 over the whole document
    };

    // Twips per character, per line and of the printable page height and
    // width (by default a Letter page's, portrait, less half-inch margins).
    explicit RecordingPrintSurface(int charWidth = 100, int lineHeight = 240, int pageHeight = 11520,
                                   int pageWidth = 10800)
        : m_charWidth(charWidth), m_lineHeight(lineHeight), m_pageHeight(pageHeight), m_pageWidth(pageWidth)
    {}

    void SetFont(const QString& family, double pointSize) override
    {
        m_fontFamily = family;
        m_pointSize = pointSize;
    }
    void SetLandscape(bool landscape) override { m_landscape = landscape; }
    int TextWidth(const QString& text) const override { return static_cast<int>(text.size()) * m_charWidth; }
    bool EndDocument() override
    {
        m_ended = true;
        return m_ok;
    }
    bool Ok() const override { return m_ok; }

    // Makes drawing fail once this many texts have been placed.
    void FailAfter(int pieces) { m_failAfter = pieces; }

    const QList<Piece>& Pieces() const { return m_pieces; }
    // The pieces of one line of the document, in the order printed.
    QList<Piece> Line(int line) const;

    // A picture placed, with its place and size in twips.
    struct Picture {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        QImage image;
        int page = 1;
    };
    const QList<Picture>& Pictures() const { return m_pictures; }
    int Pages() const { return m_page; }
    bool Ended() const { return m_ended; }
    const QString& FontFamily() const { return m_fontFamily; }
    double PointSize() const { return m_pointSize; }
    bool Landscape() const { return m_landscape; }

protected:
    void DrawText(int x, int y, const QString& text, bool underline) override;
    int LineHeight() const override { return m_lineHeight; }
    int PageHeight() const override { return m_pageHeight; }
    int PageWidth() const override { return m_pageWidth; }
    void NewPage() override { ++m_page; }
    void DrawPicture(int x, int y, int width, int height, const QImage& picture) override
    {
        m_pictures.append({x, y, width, height, picture, m_page});
    }

private:
    int m_charWidth;
    int m_lineHeight;
    int m_pageHeight;
    int m_pageWidth;
    QString m_fontFamily;
    double m_pointSize = 0;
    bool m_landscape = false;
    bool m_ended = false;
    bool m_ok = true;
    int m_failAfter = -1;
    int m_page = 1;
    QList<Piece> m_pieces;
    QList<Picture> m_pictures;
};

} // namespace carvolin
