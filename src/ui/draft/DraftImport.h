// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/DraftDesign.h"
#include "draft/DraftYarns.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QTableWidget;

namespace carvolin {

class PageHost;
struct Draft;

// "Import WIF…" of the File menu: asks for a WIF file, reads it (a file that
// cannot be read is reported, naming the line, and nothing changes), asks the
// threads per inch the file does not give, and opens the window where the
// weaver matches the draft's yarns to the yarn bank. The window is returned
// (null when the import stopped) and deletes itself when closed.
class DraftYarnsWindow;
DraftYarnsWindow* ImportWif(PageHost& frame);

// "Yarns Of The Draft": every distinct warp and weft yarn of the draft with
// its ends or picks and a yarn bank yarn guessed for it. "Use These Yarns"
// makes the design: the construction page comes up with the draft's figures,
// for the weaver to give the length and waste.
class DraftYarnsWindow final : public QDialog {
    Q_OBJECT
public:
    DraftYarnsWindow(PageHost& frame, std::shared_ptr<const Draft> draft, double endsPerInch,
                     double picksPerInch, QWidget* parent);

    // The yarn bank yarn chosen for row `row` (an index into the bank, -1 for none).
    int Chosen(int row) const;
    void Choose(int row, int bankIndex);
    int Rows() const;

    // Adds the draft's yarn of the current row to the yarn bank: its name,
    // its colour as the swatch, its yards per pound (asked when the draft does
    // not give them), and chooses it for that row.
    bool AddToYarnBank();
    // Makes the design; false (the weaver told why) when it cannot.
    bool UseTheseYarns();

private:
    void LoadBank();
    void FillChoices(int row, int chosen);
    const DraftSideYarn& YarnOfRow(int row) const;

    PageHost& m_frame;
    std::shared_ptr<const Draft> m_draft;
    DraftConstruction m_construction;
    double m_endsPerInch;
    double m_picksPerInch;
    std::vector<BankYarn> m_bank;
    std::vector<DraftYarnChoice> m_bankChoices;
    QTableWidget* m_table = nullptr;
    std::vector<QComboBox*> m_choices;
};

} // namespace carvolin
