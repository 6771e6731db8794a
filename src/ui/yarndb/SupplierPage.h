// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "yarndb/RecordPage.h"

namespace carvolin {

class NavigatorBar;

// The suppliers: one row of the Suppliers table at a time, paged through
// with the navigator Data1, added, edited, saved and deleted. A saved
// supplier shows up at once in the yarn bank's supplier pick list.
class SupplierPage final : public RecordPage {
    Q_OBJECT
public:
    SupplierPage(PageHost& host, QWidget* parent);

    // Tries the database again when the last try found it in use.
    void Opened() override;

    // Reads the suppliers afresh (others may have changed them), staying on
    // the supplier shown; not while an add or edit is under way.
    void Reread();

signals:
    // A supplier was saved or the suppliers read again.
    void SuppliersChanged();

protected:
    QString RecordName() const override;
    void SaveRecord() override;
    void CancelRecord() override;

private:
    void AddNewSupplier();
    void DeleteSupplier();
    // Save/UpDate (Command2) and Cancel (Command6) are offered only while an
    // add or edit is under way.
    void HideButtonsUnlessEditing();

    NavigatorBar* m_bar = nullptr;
};

} // namespace carvolin
