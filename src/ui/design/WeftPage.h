#pragma once

#include "app/Page.h"

namespace carvolin {

class WeftPage final : public Page {
    Q_OBJECT
public:
    WeftPage(MainFrame& frame, QWidget* parent);

    // Refills the yarn pick list and the shared cache from the Yarns table.
    void LoadWeftChoices();

};

} // namespace carvolin
