#pragma once

#include "app/Page.h"

namespace carvolin {

class SupplierPage final : public Page {
    Q_OBJECT
public:
    SupplierPage(MainFrame& frame, QWidget* parent);

};

} // namespace carvolin
