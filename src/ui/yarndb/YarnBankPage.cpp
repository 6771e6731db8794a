// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnBankPage.h"

#include "app/BringToFront.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "stash/StashLists.h"
#include "units/NumberBoxes.h"
#include "units/Units.h"
#include "yarndb/BoundFields.h"
#include "yarndb/NavigatorBar.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/StashStore.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/TypedEdit.h"
#include "yarndb/YarnBankTableWindow.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnUnitsProxy.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace carvolin {

YarnBankPage::YarnBankPage(PageHost& host, QWidget* parent)
    : RecordPage(QStringLiteral("frmYarnBank"), QStringLiteral("Yarns"),
                 {tr("Save Changes To This Yarn?\n%1"), tr("Delete This Yarn?\n%1")}, host, parent)
{
    SetOwnCaption(tr("Yarn Information"));
    setAccessibleName(tr("Yarn Bank"));
    m_data2 = new RecordNavigator(this);
    m_data2->setObjectName(QStringLiteral("Data2Records"));
    m_data2->SetRecordSource(QStringLiteral("Suppliers"));

    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1080, 960, 5295, 4815);
    frame1->setAccessibleName(tr("Yarn"));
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
    m_description = field(QStringLiteral("Text1"), QStringLiteral("Label1"), tr("Description:"), 720,
                          QStringLiteral("Yarn Description"));
    m_colour =
        field(QStringLiteral("Text7"), QStringLiteral("Label7"), tr("Color:"), 1200, QStringLiteral("Color"));
    // the swatch sits in the frame's margin beside the colour's box
    m_swatch = new QPushButton(frame1);
    m_swatch->setObjectName(QStringLiteral("SwatchButton"));
    m_swatch->setAccessibleName(tr("Colour swatch"));
    m_swatch->setGeometry(TwipsRect(4650, 1200, 525, 285));
    m_swatch->setAutoDefault(true); // Enter chooses, as Space does
    m_swatch->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_colour, m_swatch);
    field(QStringLiteral("Text2"), QStringLiteral("Label2"), tr("Fiber Contents:"), 1680,
          QStringLiteral("Fiber Contents"));
    m_yield = field(QStringLiteral("Text3"), QStringLiteral("Label3"), tr("Yield - Yards/Pound:"), 2160,
                    QStringLiteral("Yield"));
    m_cost = field(QStringLiteral("Text4"), QStringLiteral("Label4"), tr("Cost Per Pound:"), 2640,
                   QStringLiteral("Cost"));
    // the bank keeps yards per pound and the price of a pound; in Metric the
    // boxes show and take metres per kilogram and the price of a kilogram
    auto convert = [this](const QString& column, Quantity quantity) {
        m_fields->SetConversion(
            column,
            [this, quantity](const QString& stored) {
                return LocalFigureText(ShownBoxText(stored, quantity, State().Units, State().Typed));
            },
            [this, quantity](const QString& shown) {
                return StoredYarnText(PointFigureText(shown), quantity, State().Units, State().Typed);
            });
    };
    convert(QStringLiteral("Yield"), Quantity::Yield);
    convert(QStringLiteral("Cost"), Quantity::CostPerWeight);
    SetBoxKind(QStringLiteral("Text3"), NumberKind::Yield);
    SetBoxKind(QStringLiteral("Text4"), NumberKind::Price);
    m_supplier = field(QStringLiteral("Text5"), QStringLiteral("Label5"), tr("Supplier:"), 3120,
                       QStringLiteral("Supplier"), &m_supplierLabel);
    m_pickLabel =
        AddLabel(frame1, QStringLiteral("Label6"), tr("Select Supplier:"), 120, 3600, 1815, 315, right);
    m_pickList = AddComboBox(frame1, QStringLiteral("Combo1"), 2040, 3600, 2535, 315, m_pickLabel);
    m_fields->Bind(m_pickList, QStringLiteral("supplier"));
    // what the weaver has of the yarn, kept apart from the yarn's columns and
    // stored as soon as it is typed (Enter, or leaving the box)
    m_onHandLabel = AddLabel(frame1, QStringLiteral("LabelOnHand"), QString(), 120, 4080, 1815, 285, right);
    m_onHand = AddTextBox(frame1, QStringLiteral("TextOnHand"), 2040, 4080, 1095, 285, m_onHandLabel);
    m_onHandDate = AddLabel(frame1, QStringLiteral("LabelOnHandDate"), QString(), 3240, 4080, 1935, 285);
    connect(m_onHand, &QLineEdit::editingFinished, this, &YarnBankPage::StoreOnHand);
    // how the yarn is sold, so the lists of what to buy count whole cones;
    // the frame grew below the quantity for it, and nothing else moved
    QLabel* putUpLabel =
        AddLabel(frame1, QStringLiteral("LabelPutUp"), tr("Put-Up:"), 120, 4440, 1815, 285, right);
    m_putUp = AddTextBox(frame1, QStringLiteral("TextPutUp"), 2040, 4440, 1815, 285, putUpLabel);
    //: "250 g cone" is typed as shown: the box takes the words cone, skein and tube
    m_putUp->setPlaceholderText(tr("like 250 g cone"));
    //: the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words
    m_putUp->setToolTip(tr("How the yarn is sold: the weight of one cone, skein or tube with its "
                           "unit, like 250 g cone, 1 lb skein or 8 oz tube"));
    connect(m_putUp, &QLineEdit::editingFinished, this, &YarnBankPage::StorePutUp);

    // the yarn's number, in the frame's free top above the description: two
    // yarns described alike are told apart by it, and it is the number the
    // pick lists and the yarn bank table show; the bank gives it, nobody types it
    QLabel* idLabel =
        AddLabel(frame1, QStringLiteral("LabelYarnNumber"), tr("Yarn Number:"), 120, 240, 1815, 285, right);
    QLineEdit* id = AddTextBox(frame1, QStringLiteral("Text6"), 2040, 240, 855, 285, idLabel);
    id->setReadOnly(true);
    m_fields->Bind(id, QStringLiteral("YARNID"));

    // the blanks set the caption off from the arrows before it
    m_bar1 = new NavigatorBar(*m_data1, Ask(), QStringLiteral("   ") + tr("Yarn Bank"), this);
    m_bar1->setObjectName(QStringLiteral("Data1"));
    m_bar1->setGeometry(TwipsRect(3120, 5880, 2535, 345));
    m_bar1->SetPositionWords({tr("New Yarn"), tr("Yarn %1 of %2"), tr("No Yarn Shown")});
    // Data2 only feeds the supplier pick list; the user never pages with it
    m_bar2 = new NavigatorBar(*m_data2, Ask(), QStringLiteral("Data2"), this);
    m_bar2->setObjectName(QStringLiteral("Data2"));
    m_bar2->setGeometry(TwipsRect(480, 7560, 1575, 345));
    m_bar2->hide();

    static constexpr ButtonPlace places[6] = {
        {u"Command1", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Add New Yarn"), 6960, 1920, 1455, 495},
        {u"Command2", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Save/Update"), 6960, 2520, 1455, 495},
        {u"Command3", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Delete"), 6960, 3120, 1455, 495},
        {u"Command5", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Edit Yarn"), 6960, 3720, 1455, 495},
        {u"Command4", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Cancel"), 6960, 4320, 1455, 495},
        {u"Command6", QT_TRANSLATE_NOOP("carvolin::RecordPage", "Main"), 3840, 6840, 1215, 495},
    };
    const RecordButtons buttons = AddRecordButtons(places, *m_bar1);
    m_add = buttons.add;

    // below the page's own buttons, so that none of them moves
    QPushButton* table =
        AddButton(this, QStringLiteral("TableButton"), tr("Yarn Bank Table"), 6960, 4920, 1455, 495);
    connect(table, &QPushButton::clicked, this, &YarnBankPage::ShowTable);
    SetAltKey(table, 'Y');
    SetAltKey(m_swatch, 'O');

    connect(buttons.add, &QPushButton::clicked, this, &YarnBankPage::AddNewYarn);
    connect(buttons.remove, &QPushButton::clicked, this, &YarnBankPage::DeleteYarn);
    connect(m_swatch, &QPushButton::clicked, this, &YarnBankPage::ChooseSwatch);
    connect(m_data1, &RecordNavigator::CurrentChanged, this, [this] {
        if (m_data1->Mode() == RecordNavigator::EditMode::None)
            m_pendingSwatch.reset();
        ShowSwatch();
        StoreOnHand(); // a count typed for the yarn left is kept, not dropped
        StorePutUp();
        ShowOnHand();
    });
    connect(m_colour, &QLineEdit::textChanged, this, &YarnBankPage::ShowSwatch);
    connect(buttons.main, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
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
    m_bar1->SetMessageWords([this](const QString& message) { return ShownMessage(message); });
    m_yield->installEventFilter(this);
    m_supplier->installEventFilter(this);

    // shown only over a damaged file, above the yarn's fields
    m_readOnly = AddLabel(this, QStringLiteral("ReadOnlyNotice"),
                          tr("Damaged File - Read Only: The Yarns That Could Be Read"), 1080, 480, 5295, 345);
    QPalette warning = m_readOnly->palette();
    warning.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_readOnly->setPalette(warning);
    m_readOnly->hide();

    ShowBrowsingLayout();
    m_pickLabel->hide();
    ShowUnits();
}

void YarnBankPage::ShowUnits()
{
    const UnitSystem u = State().Units;
    const bool metric = u == UnitSystem::Metric;
    Recaption(QStringLiteral("Label3"), metric ? tr("Yield - Metres/Kilogram:") : tr("Yield - Yards/Pound:"));
    Recaption(QStringLiteral("Label4"), metric ? tr("Cost Per Kilogram:") : tr("Cost Per Pound:"));
    m_fields->Show(); // what is typed and not saved is shown again in the new units
    const UnitSystem before = u == UnitSystem::Metric ? UnitSystem::Imperial : UnitSystem::Metric;
    ShowOnHandIn({before, State().OnHandScale});
    if (m_table)
        m_table->ShowUnits();
}

QString YarnBankPage::OnHandLabel(const WeightMeasure& measure)
{
    //: a box's caption followed by the colon that ends every caption of the page
    return tr("%1:").arg(OnHandCaption(measure));
}

// The On Hand box in the measure just chosen: the count as stored, or a
// figure typed and not yet stored converted from the measure it was typed
// in, so that moving on never stores pounds as kilograms, nor ounces as pounds.
void YarnBankPage::ShowOnHandIn(WeightMeasure before)
{
    const WeightMeasure now = State().OnHandMeasure();
    Recaption(QStringLiteral("LabelOnHand"), OnHandLabel(now));
    const QString typed = m_onHand->text().trimmed();
    if (typed == OnHandText(m_onHandSeen, now))
        return;
    if (typed == OnHandText(m_onHandSeen, before)) {
        m_onHand->setText(OnHandText(m_onHandSeen, now));
        return;
    }
    if (const std::optional<double> shown = StrictNumber(typed))
        m_onHand->setText(OnHandText(OnHand{PoundsFromMeasure(*shown, before), {}}, now));
}

void YarnBankPage::ShowOnHandScale(WeightScale before)
{
    ShowOnHandIn({State().Units, before});
    if (m_table)
        m_table->ShowUnits();
}

bool YarnBankPage::IsAddingOrEditing() const
{
    return m_data1->Mode() != RecordNavigator::EditMode::None;
}

void YarnBankPage::TakeYield(const QString& shownYield)
{
    if (IsAddingOrEditing())
        m_yield->setText(shownYield);
}

void YarnBankPage::Opened()
{
    // the yarns could not be read before (another program's lock): try
    // again; the supplier list is read with them
    if (!m_data1->IsOpen()) {
        ForgetYarnDatabaseInUse(State().DatabasePath);
        BindRecordSets();
        LoadSupplierChoices();
        ReportYarnDatabase();
    } else if (IsServerLocation(State().DatabasePath)) {
        Reread();
    }
    ShowOnHand();
}

void YarnBankPage::ShowReadOnly()
{
    const bool readOnly = m_data1->IsReadOnly();
    m_readOnly->setVisible(readOnly);
    // typing into a yarn that cannot be saved would only lose the typing
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setReadOnly(readOnly || edit->objectName() == QStringLiteral("Text6"));
}

void YarnBankPage::BindRecordSets()
{
    m_data1->SetDatabase(State().DatabasePath);
    m_data2->SetDatabase(State().DatabasePath);
    // a database that cannot be used has been reported at start-up; the
    // page then simply shows no yarns
    m_data1->Refresh();
    ShowReadOnly();
}

void YarnBankPage::HideSupplierLabel()
{
    m_pickLabel->hide();
}

namespace {
// The second column of every supplier, in table order.
QStringList NamesOf(RecordNavigator& suppliers)
{
    QStringList names;
    suppliers.Refresh();
    suppliers.MoveLast();
    const int n = suppliers.RecordCount();
    suppliers.MoveFirst();
    for (int i = 1; i <= n; ++i) {
        names << suppliers.Field(1).toString();
        suppliers.MoveNext();
    }
    return names;
}
} // namespace

void YarnBankPage::LoadSupplierChoices()
{
    m_data2->SetDatabase(State().DatabasePath);
    ShowSupplierChoices(NamesOf(*m_data2));
}

QStringList YarnBankPage::SupplierChoices(const QString& path)
{
    RecordNavigator suppliers;
    suppliers.SetDatabase(path);
    suppliers.SetRecordSource(QStringLiteral("Suppliers"));
    return NamesOf(suppliers);
}

void YarnBankPage::ShowSupplierChoices(const QStringList& names)
{
    // refilling the list must not count as picking a supplier for the
    // current yarn: it goes on showing what it showed
    const QSignalBlocker quiet(m_pickList);
    const QString shown = m_pickList->currentText();
    m_pickList->clear();
    m_pickList->addItems(names);
    m_pickList->setCurrentIndex(-1);
    m_pickList->setEditText(shown);
}

void YarnBankPage::ShowBrowsingLayout()
{
    m_typedEdit->End();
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
        Ask().Message(tr("The yarn database is not open, so no yarn can be added."));
        return;
    }
    if (m_data1->IsReadOnly()) {
        Ask().Message(DamagedRefusalMessage(State().DatabasePath));
        return;
    }
    if (!MayLeaveRecord())
        return;
    m_supplier->hide();
    m_supplierLabel->hide();
    ShowPickingLayout();
    m_save->show();
    State().YarnBankEditing = true;
    if (const RecordChangeResult r = m_data1->AddNew(); !r) {
        Ask().Message(ShownMessage(r.message));
        return;
    }
    m_yield->setText(QString());
    m_cost->setText(QString());
    m_cancel->show();
    m_description->setFocus();
}

void YarnBankPage::SaveRecord()
{
    const bool adding = m_data1->Mode() == RecordNavigator::EditMode::Adding;
    const qint64 editedId = m_data1->Field(QStringLiteral("YARNID")).toLongLong();
    const std::optional<QColor> swatch = m_pendingSwatch;
    if (!NumbersMayBeStored())
        return;
    if (const RecordChangeResult r = m_data1->Update(); !r) {
        TellRefusal(r);
        return;
    }
    m_pendingSwatch.reset();
    if (swatch) {
        // a new yarn's number is the one the file or the server gave it
        const qint64 id = adding ? m_data1->LastAddedKey().toLongLong() : editedId;
        if (id > 0)
            StoreSwatch(id, *swatch);
    }
    // a new yarn stays on show, so the weaver sees what was stored; an
    // edited one moves on to the next, as it always has
    if (!adding || !m_data1->MoveToKey(m_data1->LastAddedKey()))
        m_data1->MoveNext();
    ShowBrowsingLayout();
    Host().ReloadPickLists();
    // Save/Update goes out of sight; the focus goes to a button that changes
    // nothing when pressed by mistake, not on to Delete
    m_add->setFocus();
}

namespace {

// Whether the bank keeps a yield or cost as shown: one it cannot keep it
// refuses itself, and is not worth a question first.
bool BankCanKeep(bool yield, double shown, UnitSystem units)
{
    if (yield)
        return ToInt32(YardsPerPoundFromShown(shown, units)).has_value();
    const std::optional<Currency> money = Currency::FromDouble(shown);
    return money && CostPerPoundFromShown(*money, units).has_value();
}

} // namespace

bool YarnBankPage::NumbersMayBeStored()
{
    for (QLineEdit* box : {m_yield, m_cost}) {
        const NumberBox rule = NumberBoxFor(box == m_yield ? NumberKind::Yield : NumberKind::Price,
                                            BoxCaption(box->accessibleName()), State().Units);
        NumberReading r = ReadNumberBox(rule, box->text());
        // a unit word the caption names ("3000 yd/lb") is taken, and the
        // record keeps the figure alone
        if (r.Taken() && PointFigureText(box->text()).trimmed() != r.numberText)
            box->setText(LocalFigureText(r.numberText));
        // a figure past what the bank can keep is refused before it is
        // questioned: asking about it first would only end in a refusal
        if (r.Taken() && !BankCanKeep(box == m_yield, r.value, State().Units))
            r = TooLargeToKeep(rule, box->text());
        if (r.verdict == NumberReading::Verdict::Refused) {
            Ask().Message(r.message);
        } else if (r.verdict == NumberReading::Verdict::Question && m_confirmedFigure != box->text()) {
            if (Ask().Message(r.message, MessageButtons::YesNo, tr("Check The Figure")) ==
                MessageAnswer::Yes) {
                m_confirmedFigure = box->text();
                continue;
            }
        } else {
            continue;
        }
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

void YarnBankPage::DeleteYarn()
{
    // what the yarn leaves behind is known only before it goes
    const bool stored = m_data1->Mode() != RecordNavigator::EditMode::Adding;
    const qint64 id = m_data1->Field(QStringLiteral("YARNID")).toLongLong();
    if (!DeleteRecord())
        return;
    m_pendingSwatch.reset();
    if (stored && id > 0) {
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        // a swatch or a quantity left behind belongs to no yarn and is never shown
        RemoveSwatch(db, id, nullptr);
        RemoveOnHand(db, id, nullptr);
        WritePutUp(db, id, std::nullopt, nullptr);
    }
    ShowSwatch();
    m_data1->MoveFirst();
    BrowseUnlessEditing();
}

void YarnBankPage::BrowseUnlessEditing()
{
    if (m_data1->Mode() == RecordNavigator::EditMode::None && m_save->isVisibleTo(this))
        ShowBrowsingLayout();
}

QString YarnBankPage::RecordName() const
{
    QStringList parts;
    for (const char16_t* column : {u"Fiber Contents", u"Yarn Description", u"Color"}) {
        const QString text = m_data1->FieldText(QString::fromUtf16(column)).trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

void YarnBankPage::CancelRecord()
{
    m_pendingSwatch.reset();
    m_data1->CancelUpdate();
    ShowSwatch();
    ShowBrowsingLayout();
}

QString YarnBankPage::ShownMessage(const QString& message) const
{
    return YarnMessageInUnits(message, State().Units, &State().Typed);
}

void YarnBankPage::StoreSwatch(qint64 yarnId, const QColor& colour)
{
    QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
    QString error;
    if (!WriteSwatch(db, yarnId, colour, &error)) {
        Ask().Message(tr("The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please "
                         "Choose The Colour Again And Save")
                          .arg(error));
        return;
    }
    ShowSwatch();
    State().Changes.Notify(); // the preview shows the new colour
}

QColor YarnBankPage::ShownSwatch(bool* guessed)
{
    if (guessed)
        *guessed = false;
    if (m_pendingSwatch)
        return *m_pendingSwatch;
    if (m_data1->Mode() != RecordNavigator::EditMode::Adding && m_data1->HasCurrent() &&
        !State().DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        if (const std::optional<QColor> stored =
                ReadSwatch(db, m_data1->Field(QStringLiteral("YARNID")).toLongLong()))
            return *stored;
    }
    if (guessed)
        *guessed = true;
    return ColourFromName(m_colour->text()).value_or(NeutralGrey());
}

void YarnBankPage::ShowSwatch()
{
    bool guessed = false;
    const QColor colour = ShownSwatch(&guessed);
    QPixmap pixmap(m_swatch->size() - QSize(8, 8));
    if (pixmap.isNull())
        return;
    pixmap.fill(colour);
    if (guessed) {
        // a guessed colour is crossed by a light diagonal hatch
        QPainter p(&pixmap);
        p.setPen(QPen(colour.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
        p.drawLine(0, pixmap.height() - 1, pixmap.width() - 1, 0);
    }
    m_swatch->setIcon(QIcon(pixmap));
    m_swatch->setIconSize(pixmap.size());
    const QString what =
        guessed ? tr("No swatch chosen; %1 is guessed from the colour's name").arg(SwatchText(colour))
                : tr("Swatch %1").arg(SwatchText(colour));
    //: %1 is what the swatch shows, a whole phrase such as "Swatch #1f3a93"
    m_swatch->setToolTip(
        tr("%1. Click, or press Enter or Space, to choose the yarn's colour (Alt+O).").arg(what));
    m_swatch->setAccessibleDescription(what);
}

namespace {
qint64 StoredYarnId(RecordNavigator& yarns)
{
    if (yarns.Mode() == RecordNavigator::EditMode::Adding || !yarns.HasCurrent())
        return 0;
    return yarns.Field(QStringLiteral("YARNID")).toLongLong();
}
} // namespace

void YarnBankPage::ShowOnHand()
{
    const WeightMeasure units = State().OnHandMeasure();
    Recaption(QStringLiteral("LabelOnHand"), OnHandLabel(units));
    const qint64 id = StoredYarnId(*m_data1);
    m_onHandYarn = id;
    m_onHandYarnName = RecordName();
    m_onHandSeen.reset();
    m_putUpSeen.reset();
    if (id > 0 && !State().DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        m_onHandSeen = ReadOnHand(db, id);
        m_putUpSeen = ReadPutUp(db, id);
    }
    m_onHand->setEnabled(id > 0);
    m_putUp->setEnabled(id > 0);
    m_putUp->setText(m_putUpSeen ? PutUpText(*m_putUpSeen) : QString());
    m_onHand->setText(OnHandText(m_onHandSeen, units));
    m_onHandDate->setText(
        m_onHandSeen && m_onHandSeen->date.isValid()
            ? tr("Counted %1").arg(m_onHandSeen->date.toString(QStringLiteral("yyyy-MM-dd")))
            : QString());
}

void YarnBankPage::StoreOnHand()
{
    const WeightMeasure units = State().OnHandMeasure();
    // the yarn the box was showing, which the navigator may have left already
    const qint64 id = m_onHandYarn;
    if (m_storingOnHand || id <= 0 || m_onHand->isReadOnly() ||
        m_onHand->text() == OnHandText(m_onHandSeen, units))
        return;
    m_storingOnHand = true; // a message box takes the focus, which ends the typing again
    // Read by the one rule for figures; a count past what the stash can keep
    // is refused in the same words, with its limit; one it keeps but seldom
    // meant is asked. Refused or not confirmed, the typing stays in the box,
    // selected, to be mended.
    const NumberBox rule = OnHandNumberBox(BoxCaption(m_onHandLabel->text()), units);
    NumberReading read = ReadNumberBox(rule, m_onHand->text());
    std::optional<OnHand> wanted;
    QString bankRefusal;
    if (read.Taken() && !OnHandFromTyped(read.numberText, units, &wanted, &bankRefusal))
        read = TooLargeToKeep(rule, m_onHand->text(), LocalFigure(MostOnHand / LargeOfMeasure(1, units)));
    const bool refused = read.verdict == NumberReading::Verdict::Refused;
    if (refused ||
        (read.verdict == NumberReading::Verdict::Question &&
         Ask().Message(read.message, MessageButtons::YesNo, tr("Check The Figure")) != MessageAnswer::Yes)) {
        if (refused)
            Ask().Message(read.message);
        m_onHand->setFocus();
        m_onHand->selectAll();
        m_storingOnHand = false;
        return;
    }
    QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
    const StashWriteResult r = WriteStash(db, {{id, m_onHandSeen, wanted}});
    if (r.outcome == StashWriteResult::Outcome::ChangedElsewhere)
        Ask().Message(StashChangedElsewhereMessage(m_onHandYarnName, r.theirs, units));
    else if (!r)
        Ask().Message(OnHandNotStoredMessage(r.message));
    ShowOnHand();
    m_storingOnHand = false;
}

void YarnBankPage::StorePutUp()
{
    const qint64 id = m_onHandYarn; // the yarn the boxes were showing
    const QString shown = m_putUpSeen ? PutUpText(*m_putUpSeen) : QString();
    if (m_storingOnHand || id <= 0 || m_putUp->isReadOnly() || m_putUp->text().simplified() == shown)
        return;
    m_storingOnHand = true; // a message box takes the focus, which ends the typing again
    std::optional<PutUp> wanted;
    QString problem;
    if (!PutUpFromTyped(m_putUp->text(), &wanted, &problem)) {
        Ask().Message(problem);
    } else {
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        if (!WritePutUp(db, id, wanted, &problem))
            Ask().Message(tr("The Put-Up Could Not Be Stored (%1) - Please Type It Again").arg(problem));
    }
    ShowOnHand();
    m_storingOnHand = false;
}

void YarnBankPage::ChooseSwatch()
{
    if (!m_data1->IsOpen() ||
        (!m_data1->HasCurrent() && m_data1->Mode() != RecordNavigator::EditMode::Adding)) {
        Ask().Message(tr("Please Add Or Choose A Yarn Before Choosing Its Colour"));
        return;
    }
    const std::optional<QColor> chosen = Ask().ChooseColour(ShownSwatch(), tr("Yarn Colour"));
    if (!chosen)
        return;
    if (m_data1->Mode() == RecordNavigator::EditMode::None) {
        // choosing a colour edits the yarn, like typing into one of its boxes
        if (!m_data1->Edit())
            return;
        m_cancel->show();
        m_save->show();
    }
    m_pendingSwatch = chosen;
    ShowSwatch();
}

bool YarnBankPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_yield && event->type() == QEvent::MouseButtonDblClick) {
        // work the yield out on the converter; its "Use Yield" brings it back
        Host().HidePage(this);
        Host().ShowPage(PageId::Converter);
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

void YarnBankPage::ShowTable()
{
    if (!m_table) {
        m_table = new YarnBankTableWindow(Ask(), this, &State());
        connect(m_table, &YarnBankTableWindow::OpenYarn, this, [this](const QVariant& key) {
            if (!ShowYarn(key))
                return;
            Host().ShowYarnBankPage();
            // the page comes in front of the table, which stays open behind it
            BringToFront(Host().Window());
            m_description->setFocus();
        });
    }
    if (!m_table->isVisible() || m_table->MayLeave())
        m_table->Open(State().DatabasePath);
    BringToFront(m_table);
}

bool YarnBankPage::ShowYarn(const QVariant& key)
{
    if (key.isNull() || !MayLeaveRecord())
        return false;
    if (m_data1->MoveToKey(key))
        return true;
    // a yarn added since the page read the bank
    if (m_data1->Refresh() && m_data1->MoveToKey(key))
        return true;
    Ask().Message(tr("This yarn is no longer in the yarn bank."));
    return false;
}

} // namespace carvolin
