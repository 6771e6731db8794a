// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintSurface.h"

#include <QFont>
#include <QPainter>

#include <functional>

class QPrinter;

namespace carvolin {

class Dialogs;
class PrinterSurface;

// Lays a sheet out on a surface that has been begun; false when it failed.
using SheetLayOut = std::function<bool(PrinterSurface&)>;

// The sheet called `what` ("Specification Sheet", "Shopping List") on a
// printer the user picks, in landscape; the user is told when no printer is
// there or the printing failed. Nothing happens when the user cancels.
void PrintSheet(Dialogs& ask, const QString& what, const SheetLayOut& layOut);

// The same sheet written to the PDF file at path; false, and the user told,
// when it could not be written.
bool WriteSheetPdf(Dialogs& ask, const QString& path, const QString& what, const SheetLayOut& layOut);

// The printed sheet on a QPrinter, a real printer or a PDF file: twips
// are mapped to the printer's resolution, measured from the top left of its
// printable area.
class PrinterSurface final : public PrintSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void SetFont(const QString& family, double pointSize) override;
    void SetLandscape(bool landscape) override;

    // Opens the printer or the file; false when it cannot be opened.
    bool Begin();

    int TextWidth(const QString& text) const override;
    bool EndDocument() override;
    bool Ok() const override { return m_ok; }

protected:
    void DrawText(int x, int y, const QString& text, bool underline) override;
    int LineHeight() const override;
    int PageHeight() const override;
    int PageWidth() const override;
    void NewPage() override;
    void DrawPicture(int x, int y, int width, int height, const QImage& picture) override;

private:
    double PixelsPerTwip() const;

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    bool m_ok = false;
};

} // namespace carvolin
