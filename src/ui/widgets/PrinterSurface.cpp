// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PrinterSurface.h"

#include "common/Dialogs.h"
#include "print/PrintoutLayout.h"
#include "units/Regional.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace carvolin {

PrinterSurface::PrinterSurface(QPrinter& printer) : m_printer(printer)
{
    // the weaver's usual paper; a printer dialog shown after may change it
    m_printer.setPageSize(QPageSize(DefaultPaper()));
}

PrinterSurface::~PrinterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PrinterSurface::SetFont(const QString& family, double pointSize)
{
    m_font = QFont(family);
    m_font.setPointSizeF(pointSize);
}

void PrinterSurface::SetLandscape(bool landscape)
{
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterSurface::Begin()
{
    m_ok = m_painter.begin(&m_printer);
    if (m_ok)
        m_painter.setFont(m_font);
    return m_ok;
}

double PrinterSurface::PixelsPerTwip() const
{
    return m_printer.resolution() / 1440.0;
}

int PrinterSurface::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(m_font, &m_printer);
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text) / PixelsPerTwip()));
}

int PrinterSurface::LineHeight() const
{
    const QFontMetricsF metrics(m_font, &m_printer);
    return static_cast<int>(std::lround(metrics.lineSpacing() / PixelsPerTwip()));
}

int PrinterSurface::PageHeight() const
{
    return static_cast<int>(std::lround(m_printer.height() / PixelsPerTwip()));
}

int PrinterSurface::PageWidth() const
{
    return static_cast<int>(std::lround(m_printer.width() / PixelsPerTwip()));
}

void PrinterSurface::DrawText(int x, int y, const QString& text, bool underline)
{
    if (!m_ok)
        return;
    QFont font = m_font;
    font.setUnderline(underline);
    m_painter.setFont(font);
    // the position is the top of the line; the painter places text on its baseline
    const QFontMetricsF metrics(font, &m_printer);
    m_painter.drawText(QPointF(x * PixelsPerTwip(), y * PixelsPerTwip() + metrics.ascent()), text);
}

void PrinterSurface::DrawPicture(int x, int y, int width, int height, const QImage& picture)
{
    if (!m_ok)
        return;
    const double scale = PixelsPerTwip();
    m_painter.drawImage(QRectF(x * scale, y * scale, width * scale, height * scale), picture);
}

void PrinterSurface::NewPage()
{
    if (m_ok)
        m_ok = m_printer.newPage();
}

bool PrinterSurface::EndDocument()
{
    if (!m_painter.isActive())
        return false;
    const bool ended = m_painter.end();
    m_ok = m_ok && ended;
    return m_ok;
}

namespace {

// Whether the printer chosen leads anywhere: a real printer, or a PDF file
// when the dialog printed to one. With no printer installed Qt falls back to
// a PDF printer without a file.
bool HasOutput(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

} // namespace

void PrintSheet(Dialogs& ask, const QString& what, const SheetLayOut& layOut)
{
    QPrinter printer(QPrinter::HighResolution);
    PrinterSurface surface(printer);
    // the font and the landscape page are set before the printer is chosen,
    // so the dialog shows them
    PreparePrinter(surface);
    if (!ask.ChoosePrinter(printer))
        return;
    if (!HasOutput(printer)) {
        ask.Message(
            //: %1 names the sheet, as "List Of Materials"
            QCoreApplication::translate("PrinterSurface",
                                        "No Printer Is Available, So Nothing Was Printed - Please Set Up A "
                                        "Printer, Or Use \"Save As PDF\" To Keep The %1 As A File")
                .arg(what));
        return;
    }
    if (!layOut(surface))
        ask.Message(
            //: %1 names the sheet, as "List Of Materials"
            QCoreApplication::translate("PrinterSurface",
                                        "The %1 Could Not Be Printed - Please Check That The Printer Is On "
                                        "And Ready, Then Print Again, Or Use \"Save As PDF\"")
                .arg(what));
}

bool WriteSheetPdf(Dialogs& ask, const QString& path, const QString& what, const SheetLayOut& layOut)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrinterSurface surface(printer);
    PreparePrinter(surface);
    if (layOut(surface))
        return true;
    ask.Message(
        //: %1 names the sheet, as "List Of Materials"
        QCoreApplication::translate("PrinterSurface", "The %1 Could Not Be Written To:\n%2\n\nPlease Choose "
                                                      "Another Folder Or File Name And Save Again")
            .arg(what, path));
    return false;
}

} // namespace carvolin
