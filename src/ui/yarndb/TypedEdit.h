// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace carvolin {

class Dialogs;
class RecordNavigator;

// An edit of the record shown begun by typing into it while browsing, as
// the yarn bank and the supplier pages have it: Save and Cancel appear at
// the first key, and moving away asks first what to do with the change.
class TypedEdit final {
public:
    TypedEdit(const RecordNavigator& records, QWidget& page, QWidget& save, QWidget& cancel);

    // A field was typed into: an edit of the record shown under way shows
    // its Save and Cancel buttons (an add or an edit begun with its button
    // shows them already).
    void Begin();
    // The edit is over: saved, cancelled, or never begun by typing.
    void End() { m_typed = false; }

    // Whether moving away may go on. Only an edit begun by typing, with
    // changes, asks question: Yes keeps the changes (the move stores them),
    // No drops them through drop, and Cancel (or closing the question)
    // stays on the record.
    bool MayLeave(Dialogs& ask, const QString& question, const std::function<void()>& drop);

private:
    const RecordNavigator& m_records;
    QWidget& m_page;
    QWidget& m_save;
    QWidget& m_cancel;
    bool m_typed = false;
};

// Before the program ends with an add or an edit under way that holds
// typed changes, the user is asked the question: Yes runs save (which tells
// of its own failure), No runs drop, and Cancel (or closing the question)
// stays. True when the program may end: nothing was under way, the changes
// were dropped, or the save went through.
bool MayEndEditing(const RecordNavigator& records, Dialogs& ask, const QString& question,
                   const std::function<void()>& save, const std::function<void()>& drop);

} // namespace carvolin
