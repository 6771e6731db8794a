// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace carvolin {

// Tells whoever shows the design (the cloth preview) that it changed: a yarn
// added, removed or rescaled, a construction stored, a new fabric begun or a
// file read. Several changes in a row may each be told; a listener that
// redraws does so once they are over.
class DesignNotifier final : public QObject {
    Q_OBJECT
public:
    void Notify() { emit DesignChanged(); }

signals:
    void DesignChanged();
};

} // namespace carvolin
