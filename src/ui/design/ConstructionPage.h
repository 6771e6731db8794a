#pragma once

#include "app/Page.h"

namespace carvolin {

class ConstructionPage final : public Page {
    Q_OBJECT
public:
    ConstructionPage(MainFrame& frame, QWidget* parent);

};

} // namespace carvolin
