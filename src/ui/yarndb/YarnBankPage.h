// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "yarndb/PutUpStore.h"
#include "yarndb/RecordPage.h"
#include "yarndb/StashStore.h"

#include <QColor>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace carvolin {

class NavigatorBar;
class RecordNavigator;
class YarnBankTableWindow;

// The yarn bank: one yarn of the Yarns table at a time, paged through with
// the navigator Data1, added, edited, saved and deleted; the supplier of a
// yarn is picked from the suppliers on file (Combo1, filled through Data2).
class YarnBankPage final : public RecordPage {
    Q_OBJECT
public:
    YarnBankPage(PageHost& host, QWidget* parent);

    // The page's first load: both navigators on the database path, the
    // yarns opened. Run once the database has been located.
    void BindRecordSets();

    // Refills the supplier pick list from Suppliers, in table order.
    void LoadSupplierChoices();
    // The names the supplier pick list offers, read from the database at
    // path; and those names put into the list.
    static QStringList SupplierChoices(const QString& path);
    void ShowSupplierChoices(const QStringList& names);

    // Reads the yarns and suppliers afresh (others may have changed them),
    // staying on the yarn shown; not while an add or edit is under way.
    void Reread();

    // At start-up the "Select Supplier:" label waits hidden.
    void HideSupplierLabel();

    // An add or edit of a yarn is under way: the converter's "Use Yield"
    // copies its yield only then.
    bool IsAddingOrEditing() const;
    // The converter's yield, as if typed in the yield box: taken only while
    // a yarn is being added or edited, so checking a count on the converter
    // never changes a stored yarn.
    void TakeYield(const QString& shownYield);

    // Tries the database again when the last try found it in use.
    void Opened() override;

    // "Yarn Bank Table": every yarn in a table of its own window, read
    // afresh each time it is shown.
    void ShowTable();
    YarnBankTableWindow* Table() const { return m_table; }
    // Shows the yarn with this number on the page, once the typing on the
    // yarn shown is settled; false when it stays (the user's choice, or no
    // such yarn).
    bool ShowYarn(const QVariant& key);

    RecordNavigator& Data2() { return *m_data2; }

    // The colour the swatch beside Color shows for the yarn on the page: the
    // one just chosen, else its stored swatch, else a guess from its colour
    // name; guessed tells which.
    QColor ShownSwatch(bool* guessed = nullptr);

    // The quantity on hand of the yarn on show, read afresh, in the units on
    // show, with the day it was counted.
    void ShowOnHand();
    // The typed quantity stored for the yarn on show (while it is still the
    // one read); tells the user when it cannot be.
    void StoreOnHand();
    // The On Hand box and the table's column in the weight the state now
    // names for counts, the box's typing converted from the one before.
    void ShowOnHandScale(WeightScale before);
    // The put-up typed for the yarn on show stored (or taken away when
    // emptied); tells the user when it cannot be. It is shown with the
    // quantity on hand.
    void StorePutUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowUnits() override;
    QString RecordName() const override;
    void SaveRecord() override;
    void CancelRecord() override;
    QString ShownMessage(const QString& message) const override;

private:
    // The On Hand box's caption for the measure, as the page's labels end.
    static QString OnHandLabel(const WeightMeasure& measure);
    void ShowOnHandIn(WeightMeasure before);
    void AddNewYarn();
    // The yield and the cost by the one rule for figures: false once the
    // weaver has been told why one is refused or has not confirmed it.
    bool NumbersMayBeStored();
    void DeleteYarn();
    void ShowBrowsingLayout();
    void ShowPickingLayout();
    // Save/Update and Cancel are offered only while an add or edit is under way.
    void BrowseUnlessEditing();
    // A damaged file: the yarns that could be read, marked read only.
    void ShowReadOnly();
    void ChooseSwatch();
    void ShowSwatch();
    // Stores the swatch chosen for yarnId; tells the user when it cannot.
    void StoreSwatch(qint64 yarnId, const QColor& colour);

    RecordNavigator* m_data2 = nullptr;
    NavigatorBar* m_bar1 = nullptr;
    NavigatorBar* m_bar2 = nullptr;
    QLineEdit* m_description = nullptr; // Text1
    QLineEdit* m_yield = nullptr;       // Text3
    QLineEdit* m_cost = nullptr;        // Text4
    QLineEdit* m_supplier = nullptr;    // Text5
    QLabel* m_supplierLabel = nullptr;  // Label5
    QLabel* m_pickLabel = nullptr;      // Label6
    QComboBox* m_pickList = nullptr;    // Combo1
    QPushButton* m_add = nullptr;       // Command1 (Save/Update is Command2, Cancel Command4)
    QLabel* m_readOnly = nullptr;       // the damaged-file notice
    QLineEdit* m_colour = nullptr;      // Text7
    QPushButton* m_swatch = nullptr;
    // chosen in the colour dialog, stored when the yarn is saved
    std::optional<QColor> m_pendingSwatch;
    YarnBankTableWindow* m_table = nullptr;
    QLabel* m_onHandLabel = nullptr;
    QLineEdit* m_onHand = nullptr;
    QLabel* m_onHandDate = nullptr;
    // the quantity as read, which a store must still find
    std::optional<OnHand> m_onHandSeen;
    qint64 m_onHandYarn = 0; // the yarn whose count the box shows
    QString m_onHandYarnName;
    bool m_storingOnHand = false;
    // the yield or cost the weaver said was right, not asked about again
    QString m_confirmedFigure;
    QLineEdit* m_putUp = nullptr;
    std::optional<PutUp> m_putUpSeen;
};

} // namespace carvolin
