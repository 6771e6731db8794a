// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace carvolin {

// Tells whoever shows the design (the pages' boxes, the cloth preview) that
// it changed: a yarn added, removed or rescaled, a construction stored, a new
// fabric begun, a file read, a step undone. Several changes in a row may each
// be told; a listener that redraws slowly does so once they are over.
class DesignNotifier final : public QObject {
    Q_OBJECT
public:
    void Notify() { emit DesignChanged(); }
    // The state's construction entry has been given figures for the weaver
    // to check; the construction page shows them and puts the keyboard on
    // focusBox (a box or button, by objectName) when one is named.
    void EnterConstruction(const QString& focusBox = QString()) { emit ConstructionEntered(focusBox); }

signals:
    void DesignChanged();
    void ConstructionEntered(const QString& focusBox);
};

} // namespace carvolin
