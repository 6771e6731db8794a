#pragma once

#include "app/Page.h"

namespace carvolin {

class WarpPage final : public Page {
    Q_OBJECT
public:
    WarpPage(MainFrame& frame, QWidget* parent);

    // Refills the yarn pick list and the shared cache from the Yarns table.
    void LoadWarpChoices();

};

} // namespace carvolin
