#pragma once

#include "app/Page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace carvolin
{

class BoundFields;
class NavigatorBar;
class RecordNavigator;

// The yarn bank: one yarn of the Yarns table at a time, paged through with
// the navigator Data1, added, edited, saved and deleted; the supplier of a
// yarn is picked from the suppliers on file (Combo1, filled through Data2).
class YarnBankPage final : public Page
{
    Q_OBJECT
public:
    YarnBankPage(MainFrame& frame, QWidget* parent);

    // The page's first load: both navigators on the database path, the
    // yarns opened. Run once the database has been located.
    void BindRecordSets();

    // Refills the supplier pick list from Suppliers, in table order.
    void LoadSupplierChoices();

    // Reads the yarns and suppliers afresh (others may have changed them),
    // staying on the yarn shown; not while an add or edit is under way.
    void Reread();

    // At start-up the "Select Supplier:" label waits hidden.
    void HideSupplierLabel();

    RecordNavigator& Data1() { return *m_data1; }
    RecordNavigator& Data2() { return *m_data2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddNewYarn();
    void SaveYarn();
    void DeleteYarn();
    void CancelYarn();
    void EditYarn();
    void ShowBrowsingLayout();
    void ShowPickingLayout();
    // Save/Update and Cancel are offered only while an add or edit is under way.
    void BrowseUnlessEditing();

    RecordNavigator* m_data1 = nullptr;
    RecordNavigator* m_data2 = nullptr;
    BoundFields* m_fields = nullptr;
    NavigatorBar* m_bar1 = nullptr;
    NavigatorBar* m_bar2 = nullptr;
    QLineEdit* m_description = nullptr; // Text1
    QLineEdit* m_yield = nullptr;       // Text3
    QLineEdit* m_cost = nullptr;        // Text4
    QLineEdit* m_supplier = nullptr;    // Text5
    QLabel* m_supplierLabel = nullptr;  // Label5
    QLabel* m_pickLabel = nullptr;      // Label6
    QComboBox* m_pickList = nullptr;    // Combo1
    QPushButton* m_save = nullptr;      // Command2
    QPushButton* m_cancel = nullptr;    // Command4
};

} // namespace carvolin
