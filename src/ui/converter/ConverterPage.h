#pragma once

#include "app/Page.h"

namespace carvolin {

class ConverterPage final : public Page {
    Q_OBJECT
public:
    ConverterPage(MainFrame& frame, QWidget* parent);

};

} // namespace carvolin
