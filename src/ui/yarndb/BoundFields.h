// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;

namespace carvolin {

class RecordNavigator;

// Text boxes and drop-down lists bound by column name to the current row of
// a navigator: they show the row whenever the navigator moves, and what the
// user types (or code writes) into them becomes a typed change of the row.
class BoundFields final : public QObject {
    Q_OBJECT
public:
    BoundFields(RecordNavigator& navigator, QObject* parent);

    void Bind(QLineEdit* edit, const QString& column);
    void Bind(QComboBox* combo, const QString& column);

    // A column shown in other units than it is stored in: what the field
    // shows for a stored text, and what is stored for a shown one.
    using Conversion = std::function<QString(const QString&)>;
    void SetConversion(const QString& column, Conversion toShown, Conversion toStored);

    // Writes the current row into every bound field.
    void Show();

signals:
    // Text was typed (or written by code) into a field of the row.
    void Changed();

private:
    void Take(const QString& column, const QString& text);
    QString Shown(const QString& column) const;

    RecordNavigator& m_navigator;
    QList<std::pair<QPointer<QLineEdit>, QString>> m_edits;
    QList<std::pair<QPointer<QComboBox>, QString>> m_combos;
    bool m_showing = false;
    QHash<QString, std::pair<Conversion, Conversion>> m_conversions;
};

} // namespace carvolin
