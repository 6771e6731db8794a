#pragma once

#include "app/Page.h"

namespace carvolin {

class MaterialBillPage final : public Page {
    Q_OBJECT
public:
    MaterialBillPage(MainFrame& frame, QWidget* parent);

    // Command1, "Calculate New Woven Length": recomputes the list.
    void CalculateNewWovenLength();
};

} // namespace carvolin
