// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/YarnListPage.h"

class QComboBox;
class QStringListModel;

namespace carvolin {

class GridView;
enum class WeftChange;

// Filling: the weft yarns of the design, their pounds and dollars per yard of
// fabric, the changes of reed width, weft repeat and picks per inch, and the
// way on to the warp once the weft shots fill the weft repeat.
class WeftPage final : public YarnListPage {
    Q_OBJECT
public:
    WeftPage(PageHost& host, QWidget* parent);

    // Refills the yarn pick list and the shared cache from the Yarns table.
    void LoadWeftChoices();
    void Opened() override;
    // The same, keeping the yarn shown in the list when it is still there.
    void RereadWeftChoices();

protected:
    void ShowUnits() override;

private:
    // The construction boxes drawn from the design.
    void ShowConstruction();
    void AddYarn();
    void RunChange(WeftChange which);
    void GoToWarp();
    // Moves the pick list's caret and view to the start of its text.
    void SendHomeToYarnList(bool runPendingEvents);

    GridView* m_grid = nullptr;
};

} // namespace carvolin
