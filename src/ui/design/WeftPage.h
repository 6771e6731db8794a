#pragma once

#include "app/Page.h"

namespace carvolin {

class WeftPage final : public Page {
    Q_OBJECT
public:
    WeftPage(MainFrame& frame, QWidget* parent);

};

} // namespace carvolin
