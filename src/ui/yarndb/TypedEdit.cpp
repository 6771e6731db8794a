// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedEdit.h"

#include "common/Dialogs.h"
#include "yarndb/RecordNavigator.h"

#include <QWidget>

namespace carvolin {

TypedEdit::TypedEdit(const RecordNavigator& records, QWidget& page, QWidget& save, QWidget& cancel)
    : m_records(records), m_page(page), m_save(save), m_cancel(cancel)
{}

void TypedEdit::Begin()
{
    if (m_records.Mode() != RecordNavigator::EditMode::Editing || m_save.isVisibleTo(&m_page))
        return;
    m_typed = true;
    m_save.show();
    m_cancel.show();
}

bool TypedEdit::MayLeave(Dialogs& ask, const QString& question, const std::function<void()>& drop)
{
    if (!m_typed || !m_records.HasPendingChanges())
        return true;
    switch (ask.Message(question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return true; // the move stores them, or says why it cannot
    case MessageAnswer::No:
        drop();
        return true;
    default:
        return false;
    }
}

bool MayEndEditing(const RecordNavigator& records, Dialogs& ask, const QString& question,
                   const std::function<void()>& save, const std::function<void()>& drop)
{
    if (records.Mode() == RecordNavigator::EditMode::None || !records.HasPendingChanges())
        return true;
    switch (ask.Message(question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        save();
        return records.Mode() == RecordNavigator::EditMode::None; // still under way: the save failed
    case MessageAnswer::No:
        drop();
        return true;
    default:
        return false;
    }
}

} // namespace carvolin
