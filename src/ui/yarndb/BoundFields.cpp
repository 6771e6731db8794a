// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundFields.h"

#include "yarndb/RecordNavigator.h"

#include <QComboBox>
#include <QLineEdit>

namespace carvolin {

BoundFields::BoundFields(RecordNavigator& navigator, QObject* parent)
    : QObject(parent), m_navigator(navigator)
{
    connect(&m_navigator, &RecordNavigator::CurrentChanged, this, &BoundFields::Show);
}

void BoundFields::Bind(QLineEdit* edit, const QString& column)
{
    m_edits.append({edit, column});
    connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) { Take(column, text); });
    m_showing = true;
    edit->setText(Shown(column));
    m_showing = false;
}

void BoundFields::SetConversion(const QString& column, Conversion toShown, Conversion toStored)
{
    m_conversions.insert(column, {std::move(toShown), std::move(toStored)});
}

QString BoundFields::Shown(const QString& column) const
{
    const QString stored = m_navigator.FieldText(column);
    const auto conversion = m_conversions.constFind(column);
    return conversion == m_conversions.constEnd() ? stored : conversion->first(stored);
}

void BoundFields::Bind(QComboBox* combo, const QString& column)
{
    m_combos.append({combo, column});
    connect(combo, &QComboBox::currentTextChanged, this,
            [this, column](const QString& text) { Take(column, text); });
    if (combo->isEditable())
        connect(combo, &QComboBox::editTextChanged, this,
                [this, column](const QString& text) { Take(column, text); });
    m_showing = true;
    combo->setCurrentText(m_navigator.FieldText(column));
    m_showing = false;
}

void BoundFields::Take(const QString& column, const QString& text)
{
    if (m_showing)
        return;
    const auto conversion = m_conversions.constFind(column);
    if (conversion == m_conversions.constEnd())
        m_navigator.SetFieldText(column, text);
    else if (text == Shown(column))
        m_navigator.SetFieldText(column, m_navigator.FieldText(column)); // the same figure: nothing typed
    else
        m_navigator.SetFieldText(column, conversion->second(text));
    emit Changed();
}

void BoundFields::Show()
{
    m_showing = true;
    for (const auto& [edit, column] : m_edits) {
        if (!edit)
            continue;
        edit->setText(Shown(column));
        edit->setCursorPosition(0); // a long name shows its beginning
    }
    for (const auto& [combo, column] : m_combos) {
        if (!combo)
            continue;
        const QString text = m_navigator.FieldText(column);
        if (combo->isEditable()) {
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        } else {
            combo->setCurrentIndex(combo->findText(text));
        }
    }
    m_showing = false;
}

} // namespace carvolin
