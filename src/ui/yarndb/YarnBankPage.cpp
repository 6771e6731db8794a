#include "YarnBankPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "converter/ConverterPage.h"
#include "design/AppState.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "yarndb/BoundFields.h"
#include "yarndb/NavigatorBar.h"
#include "yarndb/RecordNavigator.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace carvolin
{

YarnBankPage::YarnBankPage(MainFrame& frame, QWidget* parent)
    : Page(QStringLiteral("frmYarnBank"), frame, parent)
{
    setAccessibleName(QStringLiteral("Yarn Bank"));
    m_data1 = new RecordNavigator(this);
    m_data1->setObjectName(QStringLiteral("Data1Records"));
    m_data1->SetRecordSource(QStringLiteral("Yarns"));
    m_data2 = new RecordNavigator(this);
    m_data2->setObjectName(QStringLiteral("Data2Records"));
    m_data2->SetRecordSource(QStringLiteral("Suppliers"));
    m_fields = new BoundFields(*m_data1, this);

    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1080, 960, 5295, 4695);
    frame1->setAccessibleName(QStringLiteral("Yarn"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto field = [&](const QString& name, const QString& labelName, const QString& caption, int top,
                     const QString& column, QLabel** labelOut = nullptr) {
        QLabel* label = AddLabel(frame1, labelName, caption, 120, top, 1815, 285, right);
        QLineEdit* edit = AddTextBox(frame1, name, 2040, top, 2535, 285, label);
        m_fields->Bind(edit, column);
        if (labelOut)
            *labelOut = label;
        return edit;
    };
    m_description = field(QStringLiteral("Text1"), QStringLiteral("Label1"), QStringLiteral("Description:"),
                          720, QStringLiteral("Yarn Description"));
    field(QStringLiteral("Text7"), QStringLiteral("Label7"), QStringLiteral("Color:"), 1200,
          QStringLiteral("Color"));
    field(QStringLiteral("Text2"), QStringLiteral("Label2"), QStringLiteral("Fiber Contents:"), 1680,
          QStringLiteral("Fiber Contents"));
    m_yield = field(QStringLiteral("Text3"), QStringLiteral("Label3"), QStringLiteral("Yield - Yards/Pound:"),
                    2160, QStringLiteral("Yield"));
    m_cost = field(QStringLiteral("Text4"), QStringLiteral("Label4"), QStringLiteral("Cost Per Pound:"), 2640,
                   QStringLiteral("Cost"));
    m_supplier = field(QStringLiteral("Text5"), QStringLiteral("Label5"), QStringLiteral("Supplier:"), 3120,
                       QStringLiteral("Supplier"), &m_supplierLabel);
    m_pickLabel = AddLabel(frame1, QStringLiteral("Label6"), QStringLiteral("Select Supplier:"), 120, 3600,
                           1815, 315, right);
    m_pickList = AddComboBox(frame1, QStringLiteral("Combo1"), 2040, 3600, 2535, 315, m_pickLabel);
    m_fields->Bind(m_pickList, QStringLiteral("supplier"));

    // the identifier is bound but never shown
    QLineEdit* id = AddTextBox(this, QStringLiteral("Text6"), 120, 240, 855, 285);
    id->setAccessibleName(QStringLiteral("Yarn number"));
    id->setReadOnly(true);
    id->hide();
    m_fields->Bind(id, QStringLiteral("YARNID"));

    m_bar1 = new NavigatorBar(*m_data1, Ask(), QStringLiteral("   Yarn Bank"), this);
    m_bar1->setObjectName(QStringLiteral("Data1"));
    m_bar1->setGeometry(TwipsRect(3120, 5880, 2535, 345));
    m_bar1->SetRecordName(QStringLiteral("Yarn"));
    // Data2 only feeds the supplier pick list; the user never pages with it
    m_bar2 = new NavigatorBar(*m_data2, Ask(), QStringLiteral("Data2"), this);
    m_bar2->setObjectName(QStringLiteral("Data2"));
    m_bar2->setGeometry(TwipsRect(480, 7560, 1575, 345));
    m_bar2->hide();

    QPushButton* add =
        AddButton(this, QStringLiteral("Command1"), QStringLiteral("Add New Yarn"), 6960, 1920, 1455, 495);
    m_save =
        AddButton(this, QStringLiteral("Command2"), QStringLiteral("Save/Update"), 6960, 2520, 1455, 495);
    QPushButton* remove =
        AddButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"), 6960, 3120, 1455, 495);
    QPushButton* edit =
        AddButton(this, QStringLiteral("Command5"), QStringLiteral("Edit Yarn"), 6960, 3720, 1455, 495);
    m_cancel = AddButton(this, QStringLiteral("Command4"), QStringLiteral("Cancel"), 6960, 4320, 1455, 495);
    QPushButton* main =
        AddButton(this, QStringLiteral("Command6"), QStringLiteral("Main"), 3840, 6840, 1215, 495);

    SetAltKey(add, 'N');
    SetAltKey(m_save, 'U');
    SetAltKey(remove, 'D');
    SetAltKey(edit, 'T');
    SetAltKey(m_cancel, 'C');
    SetAltKey(main, 'M');

    connect(add, &QPushButton::clicked, this, &YarnBankPage::AddNewYarn);
    connect(m_save, &QPushButton::clicked, this, &YarnBankPage::SaveYarn);
    connect(remove, &QPushButton::clicked, this, &YarnBankPage::DeleteYarn);
    connect(edit, &QPushButton::clicked, this, &YarnBankPage::EditYarn);
    connect(m_cancel, &QPushButton::clicked, this, &YarnBankPage::CancelYarn);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
    connect(m_pickList, &QComboBox::activated, this,
            [this] { m_supplier->setText(m_pickList->currentText()); });
    connect(m_bar1, &NavigatorBar::Error, this, [this] {
        // the supplier stays reachable through its text box
        m_pickLabel->hide();
        m_pickList->hide();
        m_supplier->show();
        m_supplierLabel->show();
    });
    // a move stores the yarn being added or edited, which ends the add or edit
    connect(m_bar1, &NavigatorBar::Moved, this, &YarnBankPage::BrowseUnlessEditing);
    m_yield->installEventFilter(this);
    m_supplier->installEventFilter(this);

    ShowBrowsingLayout();
    m_pickLabel->hide();
}

void YarnBankPage::BindRecordSets()
{
    m_data1->SetDatabase(State().DatabasePath);
    m_data2->SetDatabase(State().DatabasePath);
    // a database that cannot be used has been reported at start-up; the
    // page then simply shows no yarns
    m_data1->Refresh();
}

void YarnBankPage::HideSupplierLabel()
{
    m_pickLabel->hide();
}

void YarnBankPage::LoadSupplierChoices()
{
    m_data2->SetDatabase(State().DatabasePath);
    // refilling the list must not count as picking a supplier for the
    // current yarn: it goes on showing what it showed
    const QSignalBlocker quiet(m_pickList);
    const QString shown = m_pickList->currentText();
    m_pickList->clear();
    m_data2->Refresh();
    m_data2->MoveLast();
    const int n = m_data2->RecordCount();
    m_data2->MoveFirst();
    for (int i = 1; i <= n; ++i) {
        m_pickList->addItem(m_data2->Field(1).toString());
        m_data2->MoveNext();
    }
    m_pickList->setCurrentIndex(-1);
    m_pickList->setEditText(shown);
}

void YarnBankPage::ShowBrowsingLayout()
{
    m_pickLabel->hide();
    m_pickList->hide();
    m_cancel->hide();
    m_supplier->show();
    m_supplierLabel->show();
    m_save->hide();
}

void YarnBankPage::ShowPickingLayout()
{
    m_pickLabel->show();
    m_pickList->show();
}

void YarnBankPage::AddNewYarn()
{
    if (!m_data1->IsOpen()) {
        Ask().Message(QStringLiteral("The yarn database is not open, so no yarn can be added."));
        return;
    }
    m_supplier->hide();
    m_supplierLabel->hide();
    ShowPickingLayout();
    m_save->show();
    State().YarnBankEditing = true;
    if (const NavigatorResult r = m_data1->AddNew(); !r) {
        Ask().Message(r.message);
        return;
    }
    m_yield->setText(QString());
    m_cost->setText(QString());
    m_cancel->show();
    m_description->setFocus();
}

void YarnBankPage::SaveYarn()
{
    if (const NavigatorResult r = m_data1->Update(); !r) {
        if (!r.message.isEmpty())
            Ask().Message(r.message);
        return;
    }
    m_data1->MoveNext();
    ShowBrowsingLayout();
    Frame().Warp()->LoadWarpChoices();
    Frame().Filling()->LoadWeftChoices();
}

void YarnBankPage::DeleteYarn()
{
    if (const NavigatorResult r = m_data1->Delete(); !r) {
        if (!r.message.isEmpty())
            Ask().Message(r.message);
        return;
    }
    m_data1->MoveFirst();
    BrowseUnlessEditing();
}

void YarnBankPage::BrowseUnlessEditing()
{
    if (m_data1->Mode() == RecordNavigator::EditMode::None && m_save->isVisibleTo(this))
        ShowBrowsingLayout();
}

void YarnBankPage::CancelYarn()
{
    m_data1->CancelUpdate();
    ShowBrowsingLayout();
}

void YarnBankPage::EditYarn()
{
    if (!m_data1->Edit())
        return;
    m_cancel->show();
    m_save->show();
}

bool YarnBankPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_yield && event->type() == QEvent::MouseButtonDblClick) {
        // work the yield out on the converter; its "Use Yield" brings it back
        Frame().HidePage(this);
        Frame().ShowPage(Frame().S());
        return true;
    }
    if (watched == m_supplier) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            ShowPickingLayout();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            m_supplier->setText(m_pickList->currentText());
    }
    return Page::eventFilter(watched, event);
}

} // namespace carvolin
