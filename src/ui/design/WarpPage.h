#pragma once

#include "app/Page.h"

class QCheckBox;
class QComboBox;

namespace carvolin {

class GridView;

// Warp: the warp yarns of the design, their ends in the whole warp and their
// pounds and dollars per yard of warp, waste included.
class WarpPage final : public Page
{
    Q_OBJECT
public:
    WarpPage(MainFrame& frame, QWidget* parent);

    // Refills the yarn pick list and the shared cache from the Yarns table.
    void LoadWarpChoices();
    // The same, keeping the yarn shown in the list when it is still there.
    void RereadWarpChoices();

private:
    void AddYarn();
    void RemoveYarn();

    GridView* m_grid = nullptr;
    QComboBox* m_yarnList = nullptr;
    QCheckBox* m_extraEnds = nullptr;
};

} // namespace carvolin
