#pragma once

#include "app/Page.h"

namespace carvolin {

class YarnBankPage final : public Page {
    Q_OBJECT
public:
    YarnBankPage(MainFrame& frame, QWidget* parent);

    void HideSupplierLabel();
};

} // namespace carvolin
