// SPDX-License-Identifier: GPL-3.0-or-later
#include "StashWindow.h"

#include "app/BringToFront.h"
#include "app/FileWriting.h"
#include "app/PageHost.h"
#include "common/CsvFormat.h"
#include "common/Dialogs.h"
#include "common/Language.h"
#include "common/NumberEntry.h"
#include "print/PrintoutLayout.h"
#include "session/AppState.h"
#include "stash/StashPrint.h"
#include "widgets/PrinterSurface.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace carvolin {

namespace {

// Shows a stash sheet in a window of its own and sends it to a printer, a PDF file or a CSV file.
// The window's maker function produces the sheet; Open and Refresh keep it in m_sheet and hand it
// to ShowSheet, which fills the table and fits its columns. Printing and PDF lay out m_sheet as it
// stands, so they match what is on show, while the CSV export may have the sheet made again in
// English. An event filter on the table's viewport fits the columns again at each resize.
constexpr char NarrowestFirstProperty[] = "carvolinNarrowestFirst";

// Each column as wide as its texts, and the room the table has past them
// shared out in proportion, the last column taking what is left: a table
// enlarged with its window or page spreads its figures over the new width.
void FitSheetColumns(QTableWidget& table)
{
    // Each fit starts from the widths of the texts, so the room shared out by an earlier fit is
    // not counted again and a table made smaller can narrow its columns.
    table.resizeColumnsToContents();
    const int count = table.columnCount();
    int needed = 0;
    for (int c = 0; c < count; ++c)
        needed += table.columnWidth(c);
    const int spare = table.viewport()->width() - needed;
    // Too little room: only the first column shrinks, and only if LetFirstColumnGiveWay was
    // called. Columns of 300, 100 and 100 in 400 pixels give a spare of -100, so the first goes to
    // 200; in 250 pixels it would come to 50, and a narrowest of 120 holds it at 120.
    if (spare < 0 && count > 1) {
        const QVariant narrowest = table.property(NarrowestFirstProperty);
        if (narrowest.isValid())
            table.setColumnWidth(0, std::max(table.columnWidth(0) + spare, narrowest.toInt()));
        return;
    }
    // Besides a table already full, this stops a needed of 0 from becoming the divisor below.
    if (spare <= 0 || needed <= 0)
        return;
    int given = 0;
    for (int c = 0; c < count; ++c) {
        const int w = table.columnWidth(c);
        // Whole-number division drops fractions, and the last column takes them up. Widths of 100,
        // 50 and 50 in 301 pixels leave 101 to share: 50, 25 and then 101 - 75 = 26, which fills
        // the table exactly.
        const int share = c + 1 < count ? w * spare / needed : spare - given;
        table.setColumnWidth(c, w + share);
        given += share;
    }
}

// Fits the columns again whenever the table's visible area changes size.
class SheetColumnFitter final : public QObject {
public:
    explicit SheetColumnFitter(QTableWidget& table) : QObject(&table), m_table(table)
    {
        // ShowSheet looks for this name among the table's direct children to tell whether a fitter
        // is there already. The table, as parent, deletes the fitter with itself.
        setObjectName(QStringLiteral("SheetColumnFitter"));
        table.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_table.viewport())
            FitSheetColumns(m_table);
        // The filter only watches; returning true would keep the resize from the table's own
        // handling.
        return false;
    }

private:
    QTableWidget& m_table;
};

} // namespace

void ShowSheet(QTableWidget& table, const StashSheet& sheet)
{
    table.clear();
    table.setColumnCount(static_cast<int>(sheet.headers.size()));
    table.setHorizontalHeaderLabels(sheet.headers);
    table.setRowCount(static_cast<int>(sheet.lines.size()));
    for (int r = 0; r < sheet.lines.size(); ++r) {
        const StashSheet::Line& line = sheet.lines[r];
        // Heading and detail lines carry names and contacts, so their cells are neither rewritten
        // for the locale nor set to the right, whatever their column.
        const bool whole =
            line.kind == StashSheet::LineKind::Heading || line.kind == StashSheet::LineKind::Detail;
        for (int c = 0; c < line.cells.size() && c < table.columnCount(); ++c) {
            // the sheet keeps the point its CSV is written with; the window
            // shows the figures as the weaver's locale writes them
            auto* item = new QTableWidgetItem(
                !whole && !IsTextColumn(sheet, c) ? LocalFigureText(line.cells[c]) : line.cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (!whole && !IsTextColumn(sheet, c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line.kind != StashSheet::LineKind::Item && line.kind != StashSheet::LineKind::Detail) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table.setItem(r, c, item);
        }
        // a supplier's name and contact run across the row
        table.setSpan(r, 0, 1, whole ? table.columnCount() : 1);
    }
    // One fitter serves the table for life; without this check each refill would add another.
    if (!table.findChild<QObject*>(QStringLiteral("SheetColumnFitter"), Qt::FindDirectChildrenOnly))
        new SheetColumnFitter(table);
    FitSheetColumns(table);
    table.resizeRowsToContents();
}

void LetFirstColumnGiveWay(QTableWidget& table, int narrowest)
{
    // The value is only stored here and counts from the next fit, so call this before ShowSheet to
    // have it apply to the first filling.
    table.setProperty(NarrowestFirstProperty, narrowest);
}

StashWindow::StashWindow(PageHost& frame, const QString& objectName, const QString& title, Follows follows,
                         SheetMaker maker)
    : QWidget(frame.Window(), Qt::Window), m_frame(frame), m_title(title), m_maker(std::move(maker))
{
    setObjectName(objectName);
    setWindowTitle(title);
    setAccessibleName(title);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("StashTable"));
    m_table->setAccessibleName(title);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    auto* print = new QPushButton(tr("&Print…"), this);
    print->setObjectName(QStringLiteral("StashPrint"));
    auto* pdf = new QPushButton(tr("Save As P&DF…"), this);
    pdf->setObjectName(QStringLiteral("StashPdf"));
    auto* csv = new QPushButton(tr("E&xport CSV…"), this);
    csv->setObjectName(QStringLiteral("StashCsv"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("StashClose"));
    connect(print, &QPushButton::clicked, this, &StashWindow::Print);
    connect(pdf, &QPushButton::clicked, this, &StashWindow::SaveAsPdf);
    connect(csv, &QPushButton::clicked, this, &StashWindow::ExportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(860, 520);
    if (follows != Follows::Design)
        return;
    // a design changes in several steps: the list is made again once they are over
    connect(&frame.State().Changes, &DesignNotifier::DesignChanged, this, [this] {
        // A hidden window needs no refresh, since Open makes the sheet anew.
        if (m_refreshQueued || !isVisible())
            return;
        m_refreshQueued = true;
        // The zero timer fires once control is back in the event loop, so five changes in a row
        // give one Refresh. The flag is lowered before Refresh, so a change that comes during it
        // can queue another.
        QTimer::singleShot(0, this, [this] {
            m_refreshQueued = false;
            Refresh();
        });
    });
}

bool StashWindow::Open()
{
    // The sheet is made before anything is touched: on failure the former sheet and table stay as
    // they were and the window is not raised.
    std::optional<StashSheet> sheet = m_maker();
    if (!sheet)
        return false;
    m_sheet = std::move(*sheet);
    ShowSheet(*m_table, m_sheet);
    BringToFront(this);
    return true;
}

void StashWindow::Refresh()
{
    if (!isVisible())
        return;
    if (std::optional<StashSheet> sheet = m_maker()) {
        m_sheet = std::move(*sheet);
        ShowSheet(*m_table, m_sheet);
    }
}

bool StashWindow::LayOut(PrinterSurface& surface)
{
    // Begin opens the printer or file, so it must wait until that has been chosen; a false from
    // either step makes the caller tell the user.
    return surface.Begin() && PrintStashSheet(surface, m_sheet, QDate::currentDate());
}

void StashWindow::Print()
{
    PrintSheet(m_frame.Ask(), m_title, [this](PrinterSurface& s) { return LayOut(s); });
}

void StashWindow::SaveAsPdf()
{
    const QString path = ChooseFileToWrite(m_frame, FileKind::Pdf, tr("Save %1 As PDF").arg(m_title),
                                           tr("PDF Files (*.pdf)"), QStringLiteral(".pdf"));
    // An empty path means no file was chosen. WriteSheetPdf reports its own failure, so only
    // success is announced here.
    if (!path.isEmpty() &&
        WriteSheetPdf(m_frame.Ask(), path, m_title, [this](PrinterSurface& s) { return LayOut(s); }))
        m_frame.ShowFileWritten(path);
}

void StashWindow::ExportCsv()
{
    const QString path = ChooseFileToWrite(m_frame, FileKind::Csv, tr("Export %1").arg(m_title),
                                           tr("CSV Files (*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    // No value means the question was left unanswered and nothing is written; false is an answer
    // and exports the sheet as shown.
    const std::optional<bool> forOtherPrograms = AskForOtherPrograms(m_frame);
    if (!forOtherPrograms)
        return;
    // A copy, so that the English sheet goes to the file alone and the window keeps its own. If
    // the sheet cannot be made again, this copy is what gets written.
    StashSheet sheet = m_sheet;
    if (*forOtherPrograms) {
        // the list made again with the program's English words
        const EnglishTexts english;
        if (std::optional<StashSheet> inEnglish = m_maker())
            sheet = std::move(*inEnglish);
    }
    WriteWhole(m_frame, path, WriteCsvRecords(SheetTable(sheet)),
               //: the list's file in a message, as "The Shopping List Could Not Be Written To..."
               tr("The %1").arg(m_title));
}

} // namespace carvolin
