// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"
#include "yarndb/RecordSet.h"
#include "yarndb/TypedEdit.h"

#include <memory>

class QPushButton;

namespace carvolin {

class BoundFields;
class NavigatorBar;
class RecordNavigator;

// What the yarn bank's two record pages share: one row of a table at a time
// on the navigator Data1, the boxes bound to its columns, Save/Update and
// Cancel offered only while an add or edit is under way, and typing while
// browsing starting an edit the user can see and settle. The questions
// asked before a record is left, deleted or the program ends name the
// record as the page does ("Delete This Yarn?" and the yarn's words).
class RecordPage : public Page {
    Q_OBJECT
public:
    RecordNavigator& Data1() { return *m_data1; }

    // Before the program ends: a record with typed changes not saved is
    // saved, dropped or kept as the user says. True when the program may end.
    bool MayQuit();

protected:
    // The page's two questions about the record on show, whole sentences
    // with %1 for the record's name ("Delete This Yarn?\n%1").
    struct RecordQuestions {
        QString save;
        QString remove;
    };
    RecordPage(const QString& name, const QString& table, RecordQuestions questions, PageHost& host,
               QWidget* parent);

    // Where one of the page's buttons stands, in twips.
    struct ButtonPlace {
        const char16_t* name;
        const char* caption; // QT_TRANSLATE_NOOP("carvolin::RecordPage", ...)
        int left, top, width, height;
    };
    struct RecordButtons {
        QPushButton* add;
        QPushButton* save;
        QPushButton* remove;
        QPushButton* edit;
        QPushButton* cancel;
        QPushButton* main;
    };
    // The page's six buttons, made in this order, which is their tab order:
    // Add New, Save/Update, Delete, Edit, Cancel and Main, with their Alt
    // keys (N, U, D, T, C, M). Save/Update, Edit and Cancel do what every
    // record page does; Save/Update and Cancel wait hidden. Typing starts an
    // edit, and a move of the bar first settles the typing. Add New, Delete
    // and Main are the page's own to connect.
    RecordButtons AddRecordButtons(const ButtonPlace (&places)[6], NavigatorBar& bar);

    // The record on show in words, for the questions.
    virtual QString RecordName() const = 0;
    // Save/Update and Cancel of the page, which each page follows with its
    // own showing of the page.
    virtual void SaveRecord() = 0;
    virtual void CancelRecord() = 0;
    // A message of the navigator as the page shows it (the yarn bank's in
    // the units on show).
    virtual QString ShownMessage(const QString& message) const { return message; }

    // Before the record on show is left: typed changes are saved, dropped or
    // kept on screen as the user says. True when the page may move on.
    bool MayLeaveRecord();
    // The current record deleted once the user says yes: false, with what
    // stopped it told, when there was nothing to delete, the file is
    // damaged, the user said no or the delete failed.
    bool DeleteRecord();
    // "Edit": Save/Update and Cancel are offered once the edit begins.
    void EditRecord();
    // Tells the user why a change was refused; a refusal without words
    // (nothing to act on) is passed over in silence.
    void TellRefusal(const RecordChangeResult& refusal);

    RecordNavigator* m_data1 = nullptr;
    BoundFields* m_fields = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    std::unique_ptr<TypedEdit> m_typedEdit;

private:
    QString SaveQuestion() const;

    RecordQuestions m_questions;
};

} // namespace carvolin
