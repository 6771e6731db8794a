// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"

namespace carvolin {

// Main1: the main menu, with the buttons for new work and for a saved design.
class MainMenuPage final : public Page {
    Q_OBJECT
public:
    MainMenuPage(PageHost& host, QWidget* parent);
};

} // namespace carvolin
