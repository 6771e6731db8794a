// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/YarnListPage.h"

class QCheckBox;
class QComboBox;
class QStringListModel;

namespace carvolin {

class GridView;

// Warp: the warp yarns of the design, their ends in the whole warp and their
// pounds and dollars per yard of warp, waste included.
class WarpPage final : public YarnListPage {
    Q_OBJECT
public:
    WarpPage(PageHost& host, QWidget* parent);

    // Refills the yarn pick list and the shared cache from the Yarns table.
    void LoadWarpChoices();
    void Opened() override;

    // The same, keeping the yarn shown in the list when it is still there.
    void RereadWarpChoices();

protected:
    void ShowUnits() override;

private:
    // Every box that shows the design, drawn from it whenever it changes.
    void ShowDesign();
    // The balance box: the ends of the pattern repeat still without a yarn.
    void ShowBalance();
    // The warp to wind, the ends with the extra ends and the sett.
    void ShowWarpToWind();
    void AddYarn();
    void RemoveYarn();

    GridView* m_grid = nullptr;
    QCheckBox* m_extraEnds = nullptr;
};

} // namespace carvolin
