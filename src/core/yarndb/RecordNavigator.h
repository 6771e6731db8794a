// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "yarndb/RecordSet.h"

#include <QMap>
#include <QObject>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace carvolin {

// The record set behind a page: the rows of one table of the yarn database
// in table order, one of them current, with the text typed into the fields
// bound to it kept apart until it is stored.
//
// Only three sources exist: the tables "Yarns" and "Suppliers" and the query
// "select * from yarns"; nothing a user types ever becomes SQL, and every
// value reaches the file through bound parameters.
//
// Typed changes: SetFieldText keeps the text of a field of the current (or
// new) row. Moving to another row stores those changes first; when they
// cannot be stored (a yield that is not a number, say) the move does not
// happen, the typed text stays and the result says why. An update stores
// either every change of the row or none of them.
class RecordNavigator final : public QObject {
    Q_OBJECT
public:
    enum class EditMode { None, Editing, Adding };

    explicit RecordNavigator(QObject* parent = nullptr);

    // The database file; the record set is opened by the next Refresh.
    void SetDatabase(const QString& path);
    QString Database() const { return m_path; }

    // "Yarns", "Suppliers" or "select * from yarns" (case and surrounding
    // blanks do not matter); false for anything else, which is not kept.
    bool SetRecordSource(const QString& source);
    QString RecordSource() const { return m_source; }

    // Opens the record set again from the file as it is now and makes the
    // first row current. An add or edit under way is dropped. Fails (with
    // no rows) when the file cannot be opened or is not a yarn database.
    TableReadResult Refresh();
    bool IsOpen() const { return m_open; }
    // Opens the record set on rows another view of the table has read (the
    // yarn bank table, which reads its own rows), instead of reading them
    // again; stores then meet the same refusals and checks as after a
    // Refresh. No row is current until one is moved to.
    void OpenOn(RecordSet rows);
    // A damaged file is only read: every change is refused with a message
    // that says why.
    bool IsReadOnly() const;

    int RecordCount() const { return static_cast<int>(m_set.keys.size()); }
    // The key the file or the server gave the row last added; null before.
    const QVariant& LastAddedKey() const { return m_lastAddedKey; }
    // The current row, 0 for the first; -1 when there is none.
    int CurrentRow() const { return m_current; }
    bool HasCurrent() const { return m_current >= 0; }

    // Each stores typed changes first (see above). Moves stop at either end:
    // "next" on the last row stays there.
    RecordChangeResult MoveFirst();
    RecordChangeResult MovePrevious();
    RecordChangeResult MoveNext();
    RecordChangeResult MoveLast();
    // Makes the row with this key current (after storing typed changes);
    // false, with nothing moved, when no row has it.
    bool MoveToKey(const QVariant& key);
    // Makes the row with this key current as another view read it (its
    // values in column order), dropping any typed changes: an update then
    // stores over it only while the stored row is still that one. False when
    // no row has the key.
    bool MoveToRowAsRead(const QVariant& key, const QVariantList& values);
    // What the message about someone else's change tells the user to do
    // next, for a view whose buttons are not the page's.
    void SetRetryAdvice(const QString& advice) { m_retryAdvice = advice; }

    QStringList FieldNames() const { return m_set.columns; }
    // Position of a column by name, without regard to case; -1 if unknown.
    int FieldIndex(const QString& name) const;

    // The stored value of column position (0 = first) of the current row;
    // null when there is no current row or no such column. A yarn's "Cost"
    // comes as its exact decimal text ("18.5000", for Currency::FromText),
    // its "Yield" as a double; an empty number is null.
    QVariant Field(int position) const;
    // The same by column name, without regard to case.
    QVariant Field(const QString& name) const;

    // What a bound field shows: the text typed into it if any, otherwise the
    // stored value as text ("3360", "18.5", "" for an empty value). A new row
    // shows empty texts.
    QString FieldText(const QString& name) const;

    // Takes the text typed into the field bound to name. Refused (false) for
    // an unknown column, for the identifier, which the database assigns, and
    // when there is no row to change. Typing into a stored row without
    // "edit" starts editing it, as bound fields always have.
    bool SetFieldText(const QString& name, const QString& text);
    bool HasPendingChanges() const { return !m_pending.isEmpty(); }
    EditMode Mode() const { return m_mode; }

    // Starts a new empty row; nothing is stored yet. Typed changes of the
    // current row are stored first.
    RecordChangeResult AddNew();
    // Starts editing the current row; fails silently without one. While an
    // add or edit is already under way it changes nothing.
    RecordChangeResult Edit();
    // Stores the new or edited row. A new row gets its identifier from the
    // database and is placed at the end of the record set; the row current
    // before the add is current again (the new one when there was none).
    // With nothing under way it does nothing. On failure nothing is stored
    // and the typed text stays.
    RecordChangeResult Update();
    // Drops the new or edited row; the stored row is shown again.
    void CancelUpdate();
    // Removes the current row from the file at once; the row after it (or
    // the new last row) becomes current. While adding, it drops the new row
    // instead. Fails silently without a current row.
    RecordChangeResult Delete();

signals:
    // The rows or the current row changed: bound fields show it again.
    void CurrentChanged();

private:
    enum class ColumnKind { Key, Text, Number, Money };
    struct Row {
        QVariantList values;
    };

    QString TableName() const;
    ColumnKind KindOf(int column) const;
    // A column's name as messages show it.
    QString ColumnLabel(int column) const;
    bool IsYarns() const;
    RecordChangeResult StorePending();
    RecordChangeResult MoveTo(int row);
    // The values to store: the typed ones, converted, and a stand-in for
    // every column left without a value.
    RecordChangeResult ConvertPending(QMap<int, QVariant>* values) const;
    static QString EmptyYieldMessage();
    RecordChangeResult InsertRow(const QMap<int, QVariant>& values);
    RecordChangeResult UpdateRow(const QMap<int, QVariant>& values);
    static bool SameRow(const Row& a, const Row& b);
    QString RowText(const Row& row) const;
    // The stored row is not the one read: someone else changed or deleted it.
    RecordChangeResult ChangedElsewhere(const Row& theirs, bool deleting, const QString& next);
    RecordChangeResult DeletedElsewhere();
    RecordChangeResult SaveFailed(const QSqlError& error) const;
    void Close();
    // Reads the current row from the file unless it is the row already held.
    void ReadCurrent();

    QString m_path;
    QString m_source;
    bool m_open = false;
    // The record set is kept as the keys of its rows in table order; only
    // the current row's values are held, read when it becomes current.
    RecordSet m_set;
    QVariant m_lastAddedKey;
    Row m_row;
    QVariant m_rowKey; // the key m_row was read by; null when none is held
    int m_current = -1;
    int m_currentBeforeAdd = -1;
    EditMode m_mode = EditMode::None;
    QMap<int, QString> m_pending; // column -> typed text
    QString m_retryAdvice;
};

} // namespace carvolin
