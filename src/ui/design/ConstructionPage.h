// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"

namespace carvolin {

// Construct: the basic construction of a new fabric. "Next" stores it in the
// design (which the other pages show) and goes on to the weft page.
class ConstructionPage final : public Page {
    Q_OBJECT
public:
    ConstructionPage(PageHost& host, QWidget* parent);

protected:
    void ShowUnits() override;

private:
    void Next();
    // The boxes drawn from the state's construction entry and the file read.
    void ShowEntry();

    bool m_showing = false;
    // the boxes' texts whose odd figures the weaver has confirmed
    QString m_confirmed;
};

} // namespace carvolin
