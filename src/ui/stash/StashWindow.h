// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stash/StashLists.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QTableWidget;

namespace carvolin {

class PageHost;

// Fills a table widget with a stash sheet: headings and totals in bold, the
// figures at the right, the columns widened to the table's width (and again
// whenever it grows or shrinks).
void ShowSheet(QTableWidget& table, const StashSheet& sheet);

// Where the texts are wider than the table, the first column (the yarns'
// names) gives up the room the others need, down to narrowest pixels, each
// time the columns are fitted again: every other column stays in view.
void LetFirstColumnGiveWay(QTableWidget& table, int narrowest);

// A window of its own for the shopping list or the stash report: the sheet
// as a table, and Print…, Save As PDF… and Export CSV… for it. The sheet is
// made afresh each time the window is opened, from what the yarn bank holds
// then; nothing when it cannot be made (the user has been told).
class StashWindow final : public QWidget {
    Q_OBJECT
public:
    using SheetMaker = std::function<std::optional<StashSheet>()>;
    // A list made from the design (the shopping list) is made again after
    // each change of it; one made from the yarn bank alone (the stash report)
    // only when the quantities or the units change.
    enum class Follows { Design, YarnBankOnly };
    StashWindow(PageHost& frame, const QString& objectName, const QString& title, Follows follows,
                SheetMaker maker);

    // Makes the sheet again and brings the window up; false when it could not be made.
    bool Open();
    // While the window is on show: the sheet made again in place, as after
    // a change of the design or a take from the stash.
    void Refresh();
    const StashSheet& Sheet() const { return m_sheet; }

    void Print();
    void SaveAsPdf();
    void ExportCsv();

private:
    bool LayOut(class PrinterSurface& surface);

    PageHost& m_frame;
    QString m_title;
    SheetMaker m_maker;
    StashSheet m_sheet;
    QTableWidget* m_table = nullptr;
    bool m_refreshQueued = false;
};

} // namespace carvolin
