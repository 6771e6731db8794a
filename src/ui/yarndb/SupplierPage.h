// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"
#include "yarndb/TypedEdit.h"

#include <memory>

namespace carvolin {

class BoundFields;
class NavigatorBar;
class RecordNavigator;

// The suppliers: one row of the Suppliers table at a time, paged through
// with the navigator Data1, added, edited, saved and deleted. A saved
// supplier shows up at once in the yarn bank's supplier pick list.
class SupplierPage final : public Page {
    Q_OBJECT
public:
    SupplierPage(PageHost& host, QWidget* parent);

    // Tries the database again when the last try found it in use.
    void Opened() override;

    // Before the program ends: a supplier with typed changes not saved is
    // saved, dropped or kept as the user says. True when the program may end.
    bool MayQuit();

    RecordNavigator& Data1() { return *m_data1; }

    // Reads the suppliers afresh (others may have changed them), staying on
    // the supplier shown; not while an add or edit is under way.
    void Reread();

signals:
    // A supplier was saved or the suppliers read again.
    void SuppliersChanged();

private:
    void AddNewSupplier();
    void SaveSupplier();
    void DeleteSupplier();
    void EditSupplier();
    void CancelSupplier();
    // Save/UpDate and Cancel are offered only while an add or edit is under way.
    void HideButtonsUnlessEditing();
    // Before the supplier on show is left: typed changes are saved, dropped
    // or kept on screen as the user says. True when the page may move on.
    bool MayLeaveSupplier();
    QString SupplierName() const;

    RecordNavigator* m_data1 = nullptr;
    BoundFields* m_fields = nullptr;
    NavigatorBar* m_bar = nullptr;
    QPushButton* m_save = nullptr;   // Command2
    QPushButton* m_cancel = nullptr; // Command6
    // typing while browsing starts an edit the user can see and settle
    std::unique_ptr<TypedEdit> m_typedEdit;
};

} // namespace carvolin
