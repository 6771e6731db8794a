#pragma once

#include "app/Page.h"

namespace carvolin {

class WarpPage final : public Page {
    Q_OBJECT
public:
    WarpPage(MainFrame& frame, QWidget* parent);

};

} // namespace carvolin
