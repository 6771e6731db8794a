// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"

class QSpinBox;
class QTableView;
class QTableWidget;

namespace carvolin {

class GridView;
class PrinterSurface;

class MaterialBillPage final : public Page {
    Q_OBJECT
public:
    MaterialBillPage(PageHost& host, QWidget* parent);

    // Command1, "Calculate New Woven Length": the length in Text1 becomes the
    // design's warp length and the list is recomputed for it.
    void CalculateNewWovenLength();

    // Command2, "Print Specifications": the sheet on a printer the user picks.
    void PrintSpecification();

    // CommandPdf, "Save As PDF": the same sheet written to a PDF file.
    void SaveSpecificationAsPdf();

    GridView* Grid3() const { return m_grid; }

    // The section below the list: what each yarn needs at the woven length,
    // what is on hand, what is to buy and its cost, read afresh from the
    // yarn bank.
    void ShowStashNeeds();
    QTableWidget* StashGrid() const { return m_stashGrid; }
    // The total of the list held at its foot while its rows scroll; hidden
    // while every row is in view.
    QTableView* StashTotal() const { return m_stashTotal; }

    void Opened() override;

signals:
    // The buttons whose work is the whole program's: the frame answers them.
    void ExportAsked();
    // "Project Record…": the record of the design on hand
    void ProjectRecordAsked();
    void ShoppingListAsked();
    void TakeFromStashAsked();
    // The open stash lists follow the margin.
    void SafetyMarginChanged();

protected:
    void ShowUnits() override;

private:
    // Every box that shows the design, drawn from it whenever it changes.
    void ShowDesign();
    bool LayOutSheet(PrinterSurface& surface);
    void ShowStashTotal();

    GridView* m_grid = nullptr;
    QTableWidget* m_stashGrid = nullptr;
    // the list's last row, its total, held at the list's foot while the
    // rows above it scroll
    QTableView* m_stashTotal = nullptr;
    QSpinBox* m_margin = nullptr;
    bool m_stashQueued = false;
};

} // namespace carvolin
