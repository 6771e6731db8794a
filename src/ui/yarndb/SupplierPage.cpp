// SPDX-License-Identifier: GPL-3.0-or-later
#include "SupplierPage.h"

#include "app/Twips.h"
#include "common/Dialogs.h"
#include "session/AppState.h"
#include "yarndb/BoundFields.h"
#include "yarndb/NavigatorBar.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/TypedEdit.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carvolin {

SupplierPage::SupplierPage(PageHost& host, QWidget* parent)
    : RecordPage(QStringLiteral("Supplier"), QStringLiteral("Suppliers"),
                 {tr("Save Changes To This Supplier?\n%1"), tr("Delete This Supplier?\n%1")}, host, parent)
{
    SetOwnCaption(tr("Supplier Information"));
    setAccessibleName(tr("Suppliers"));

    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1560, 1560, 5295, 5175);
    frame1->setAccessibleName(tr("Supplier"));
    struct BoundBox {
        const char16_t* name;
        const char16_t* label;
        const char* caption; // translated where shown
        const char16_t* column;
        int top;
    };
    static constexpr BoundBox fields[] = {
        {u"Text2", u"Label2", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Supplier:"), u"SupplierName", 840},
        {u"Text3", u"Label3", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Contact:"), u"ContactName", 1200},
        {u"Text4", u"Label4", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Address:"), u"Address", 1560},
        {u"Text5", u"Label5", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "City:"), u"City", 1920},
        //: of an address: the state or province
        {u"Text7", u"Label7", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "State:"), u"StateOrProvince",
         2280},
        {u"Text6", u"Label6", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Zip Code:"), u"PostalCode", 2640},
        {u"Text8", u"Label8", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Phone Number:"), u"PhoneNumber",
         3000},
        {u"Text9", u"Label9", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Fax Number:"), u"FaxNumber", 3360},
        {u"Text10", u"Label10", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "E-Mail:"), u"EmailAddress",
         3720},
        {u"Text11", u"Label11", QT_TRANSLATE_NOOP("carvolin::SupplierPage", "Web Site http://www."),
         u"Web URL  www", 4080},
    };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    for (const BoundBox& f : fields) {
        QLabel* label =
            AddLabel(frame1, QString::fromUtf16(f.label), tr(f.caption), 360, f.top, 1815, 285, right);
        // as wide as the panel allows, so an e-mail address or a web site of
        // everyday length shows whole; a longer one scrolls in its box
        m_fields->Bind(AddTextBox(frame1, QString::fromUtf16(f.name), 2280, f.top, 2895, 285, label),
                       QString::fromUtf16(f.column));
    }
    // the web site's caption runs on into its field's "www."; on one line it
    // needs more room to the left than the other captions
    if (auto* web = findChild<QLabel*>(QStringLiteral("Label11"))) {
        web->setWordWrap(false);
        web->setGeometry(TwipsRect(60, 4080, 2115, 285));
    }
    // the identifier is bound but never shown
    QLineEdit* id = AddTextBox(frame1, QStringLiteral("Text1"), 2280, 480, 2895, 285);
    id->setAccessibleName(tr("Supplier number"));
    id->setReadOnly(true);
    id->hide();
    m_fields->Bind(id, QStringLiteral("SupplierID"));

    // the blanks set the caption off from the arrows before it
    m_bar = new NavigatorBar(*m_data1, Ask(), QStringLiteral("       ") + tr("Supplier"), this);
    m_bar->setObjectName(QStringLiteral("Data1"));
    m_bar->setGeometry(TwipsRect(3840, 7080, 2775, 345));
    m_bar->SetPositionWords({tr("New Supplier"), tr("Supplier %1 of %2"), tr("No Supplier Shown")});

    static constexpr ButtonPlace places[6] = {
        {u"Command1", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Add New"), 6960, 1680, 1335, 495},
        {u"Command2", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Save/UpDate"), 6960, 2400, 1335, 495},
        {u"Command4", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Delete"), 6960, 3120, 1335, 495},
        {u"Command5", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Edit"), 6960, 3840, 1335, 495},
        {u"Command6", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Cancel"), 6960, 4560, 1335, 495},
        {u"Command3", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Main"), 6960, 5520, 1335, 495},
    };
    const RecordButtons buttons = AddRecordButtons(places, *m_bar);
    connect(buttons.add, &QPushButton::clicked, this, &SupplierPage::AddNewSupplier);
    connect(buttons.remove, &QPushButton::clicked, this, &SupplierPage::DeleteSupplier);
    // a move stores the supplier being added or edited, which ends the add or edit
    connect(m_bar, &NavigatorBar::Moved, this, &SupplierPage::HideButtonsUnlessEditing);
    connect(buttons.main, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().ShowPage(PageId::MainMenu);
        Host().HidePage(this);
    });

    // first load: the suppliers of the database found at start-up; one that
    // cannot be used has been reported then, and the page shows none
    m_data1->SetDatabase(State().DatabasePath);
    m_data1->Refresh();
}

void SupplierPage::Opened()
{
    if (m_data1->IsOpen()) {
        if (IsServerLocation(State().DatabasePath))
            Reread();
        return;
    }
    ForgetYarnDatabaseInUse(State().DatabasePath);
    m_data1->SetDatabase(State().DatabasePath);
    m_data1->Refresh();
    ReportYarnDatabase();
    // the yarn bank's supplier pick list comes back with the file
    emit SuppliersChanged();
}

void SupplierPage::AddNewSupplier()
{
    if (!MayLeaveRecord())
        return;
    if (const RecordChangeResult r = m_data1->AddNew(); !r) {
        Ask().Message(r.message);
        return;
    }
    m_save->show();
    m_cancel->show();
}

void SupplierPage::SaveRecord()
{
    if (const RecordChangeResult r = m_data1->Update(); !r) {
        TellRefusal(r);
        return;
    }
    m_cancel->hide();
    m_save->hide();
    m_typedEdit->End();
    emit SuppliersChanged();
    Ask().ProcessPendingEvents();
}

void SupplierPage::DeleteSupplier()
{
    if (!DeleteRecord())
        return;
    m_data1->MoveFirst();
    HideButtonsUnlessEditing();
}

void SupplierPage::HideButtonsUnlessEditing()
{
    if (m_data1->Mode() == RecordNavigator::EditMode::None) {
        m_cancel->hide();
        m_save->hide();
        m_typedEdit->End();
    }
}

QString SupplierPage::RecordName() const
{
    return m_data1->FieldText(QStringLiteral("SupplierName")).trimmed();
}

void SupplierPage::CancelRecord()
{
    m_data1->CancelUpdate();
    m_cancel->hide();
    m_save->hide();
    m_typedEdit->End();
}

} // namespace carvolin
