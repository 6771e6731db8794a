// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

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
    ConverterPage(PageHost& host, QWidget* parent);

signals:
    // "Use Yield": the yield worked out, in the units on show, for a yarn
    // being added or edited on the yarn bank page.
    void YieldForYarnBank(const QString& shownYield);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* Box = nullptr;
        QChar Code;
        const char16_t* DoubleClickText = nullptr; // nullptr: a double-click does nothing
        // what the conversion wrote into the field, as shown and as it
        // was worked out: Enter on it unchanged converts it again, grouped
        // thousands and all
        QString Written;
        QString WrittenAsWorked;
    };

    const Field* FieldOf(QObject* object) const;
    // The field's entry as the conversion reads it, or nothing once the
    // weaver has been told why it is refused.
    std::optional<QString> ReadEntry(const Field& field);
    void Convert(const Field& field);
    void UseYield();

    std::array<Field, 13> m_fields;
};

} // namespace carvolin
