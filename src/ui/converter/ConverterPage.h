// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"

#include <QChar>

#include <array>

class QLineEdit;

namespace carvolin {

// S: the yarn size converter. Thirteen fields, one per count system; Enter
// in any of them rewrites all thirteen with the same yarn. "Use Yield"
// hands the yards per pound to the yarn bank page.
class ConverterPage final : public Page {
    Q_OBJECT
public:
    ConverterPage(MainFrame& frame, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* Box = nullptr;
        QChar Code;
        const char16_t* DoubleClickText = nullptr; // nullptr: a double-click does nothing
    };

    const Field* FieldOf(QObject* object) const;
    void Convert(const Field& field);
    void UseYield();

    std::array<Field, 13> m_fields;
};

} // namespace carvolin
