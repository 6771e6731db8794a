// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordPage.h"

#include "common/Dialogs.h"
#include "session/AppState.h"
#include "yarndb/BoundFields.h"
#include "yarndb/NavigatorBar.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QPushButton>

namespace carvolin {

// Carries one record through browsing, editing, saving and deleting for the pages derived from it.
// Typing travels from the bound fields through BoundFields::Changed to the typed edit, while the
// bar asks MayLeaveRecord before it moves. The derived page supplies the record's name and the
// actual save and cancel, and gives the navigator its database. It must call AddRecordButtons
// before anything that leaves or edits a record, because the Save and Cancel buttons and the typed
// edit are created there.
RecordPage::RecordPage(const QString& name, const QString& table, RecordQuestions questions, PageHost& host,
                       QWidget* parent)
    : Page(name, host, parent), m_questions(std::move(questions))
{
    m_data1 = new RecordNavigator(this);
    m_data1->setObjectName(QStringLiteral("Data1Records"));
    m_data1->SetRecordSource(table);
    m_fields = new BoundFields(*m_data1, this);
}

RecordPage::RecordButtons RecordPage::AddRecordButtons(const ButtonPlace (&places)[6], NavigatorBar& bar)
{
    QPushButton* made[6];
    for (int i = 0; i < 6; ++i) {
        const ButtonPlace& p = places[i];
        // The caption is looked up in the RecordPage translation context, so the pages must mark
        // their captions with that context and not their own.
        made[i] =
            AddButton(this, QString::fromUtf16(p.name), tr(p.caption), p.left, p.top, p.width, p.height);
    }
    // Places, buttons and keys are matched by position alone, not by name: the supplier page's
    // Command4 stands third and so becomes remove, with Alt+D. Reordering one list means
    // reordering all of them.
    const RecordButtons buttons{made[0], made[1], made[2], made[3], made[4], made[5]};
    const char keys[] = {'N', 'U', 'D', 'T', 'C', 'M'};
    for (int i = 0; i < 6; ++i)
        SetAltKey(made[i], keys[i]);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    m_save->hide();
    m_cancel->hide();
    connect(m_save, &QPushButton::clicked, this, [this] { SaveRecord(); });
    connect(buttons.edit, &QPushButton::clicked, this, &RecordPage::EditRecord);
    connect(m_cancel, &QPushButton::clicked, this, [this] { CancelRecord(); });
    // Built only now because it keeps references to both buttons, and before the fields are
    // connected because their signal calls it.
    m_typedEdit = std::make_unique<TypedEdit>(*m_data1, *this, *m_save, *m_cancel);
    connect(m_fields, &BoundFields::Changed, this, [this] { m_typedEdit->Begin(); });
    bar.SetMoveCheck([this] { return MayLeaveRecord(); });
    return buttons;
}

QString RecordPage::SaveQuestion() const
{
    return m_questions.save.arg(RecordName());
}

bool RecordPage::MayQuit()
{
    // Yes has to run SaveRecord here, as no move follows that would store the changes;
    // MayLeaveRecord passes only the cancel for that reason.
    return MayEndEditing(
        *m_data1, Ask(), SaveQuestion(), [this] { SaveRecord(); }, [this] { CancelRecord(); });
}

bool RecordPage::MayLeaveRecord()
{
    return m_typedEdit->MayLeave(Ask(), SaveQuestion(), [this] { CancelRecord(); });
}

bool RecordPage::DeleteRecord()
{
    // A record being added may have no current row yet, so it is let through to the question.
    if (m_data1->Mode() != RecordNavigator::EditMode::Adding && !m_data1->HasCurrent())
        return false; // nothing to delete
    if (m_data1->IsReadOnly()) {
        Ask().Message(DamagedRefusalMessage(State().DatabasePath));
        return false; // nothing to ask about: a damaged file is never changed
    }
    // Any answer other than Yes keeps the record.
    if (Ask().Message(m_questions.remove.arg(RecordName()), MessageButtons::YesNoDefaultNo) !=
        MessageAnswer::Yes)
        return false;
    if (const RecordChangeResult r = m_data1->Delete(); !r) {
        TellRefusal(r);
        return false;
    }
    return true;
}

void RecordPage::EditRecord()
{
    // The buttons appear only after the navigator accepts the edit, so a refused one never offers
    // a Save.
    if (const RecordChangeResult r = m_data1->Edit(); !r) {
        TellRefusal(r);
        return;
    }
    m_cancel->show();
    m_save->show();
}

void RecordPage::TellRefusal(const RecordChangeResult& refusal)
{
    if (!refusal.message.isEmpty())
        Ask().Message(ShownMessage(refusal.message));
}

} // namespace carvolin
