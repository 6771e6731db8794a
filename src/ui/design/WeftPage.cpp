// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeftPage.h"

#include "app/GridView.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "design/Construction.h"
#include "design/DesignGrids.h"
#include "design/DesignStyle.h"
#include "design/WeftOperations.h"
#include "session/AppState.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carvolin {

WeftPage::WeftPage(PageHost& host, QWidget* parent) : YarnListPage(QStringLiteral("Filling"), host, parent)
{
    SetOwnCaption(tr("Enter Weft Information"));
    setAccessibleName(tr("Weft"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    m_grid = new GridView(State().WeftGrid, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setTextElideMode(Qt::ElideNone); // the 30-character texts end in blanks
    m_grid->setAccessibleName(tr("Weft yarns"));
    m_grid->setGeometry(TwipsRect(240, 360, 9375, 3495));

    auto label = [this](const char16_t* name, const QString& caption, int left, int top, int width,
                        int height, Qt::Alignment align) {
        return AddDialogLabel(name, caption, left, top, width, height, align);
    };
    auto button = [this](QWidget* parentWidget, const char16_t* name, const QString& caption, int left,
                         int top, int width, int height) {
        return AddDialogButton(parentWidget, name, caption, left, top, width, height);
    };

    // the three values are changed through their buttons below, so the
    // boxes only show them
    AddTextBox(this, QStringLiteral("Text2"), 2520, 3960, 855, 285,
               label(u"Label4", tr("Reed Width:"), 1320, 3960, 1140, 285, right))
        ->setReadOnly(true);
    AddTextBox(this, QStringLiteral("Text3"), 5040, 3960, 855, 285,
               label(u"Label5", tr("Weft Repeat:"), 3720, 3960, 1260, 285, right))
        ->setReadOnly(true);
    AddTextBox(this, QStringLiteral("Text4"), 7560, 3960, 855, 285,
               label(u"Label6", tr("Shots/inch:"), 6360, 3960, 1140, 285, right))
        ->setReadOnly(true);

    QPushButton* reedWidth = button(this, u"Command1", tr("Change Reed Width"), 1320, 4680, 2055, 615);
    QPushButton* repeat = button(this, u"Command3", tr("Change Weft Repeat"), 3840, 4680, 2055, 615);
    QPushButton* picks = button(this, u"Command4", tr("Change Weft Shots/Inch"), 6360, 4680, 2055, 615);

    AddYarnList(720, 5880, 4815, 315,
                label(u"Label1", tr("Select Yarn"), 1320, 5520, 1215, 255, Qt::AlignLeft | Qt::AlignVCenter));
    UseDialogFont(m_yarnList);
    UseTypeAhead(m_yarnList);
    m_yarnList->setEditText(QStringLiteral(" "));
    QLineEdit* shots = AddTextBox(
        this, QStringLiteral("Text1"), 5760, 5880, 1215, 285,
        label(u"Label2", tr(" Shots/Repeat"), 5640, 5520, 1335, 255, Qt::AlignLeft | Qt::AlignVCenter));
    UseDialogFont(shots);
    QPushButton* add = button(this, u"Command2", tr("Add Yarn"), 7200, 5760, 1215, 615);

    QGroupBox* frame1 = AddOtherPagesPanel(1440, 6480, 6735, 1215);
    QPushButton* materials = button(frame1, u"Command8", tr(" List Of Materials"), 960, 360, 1215, 615);
    QPushButton* warp = button(frame1, u"Command7", tr("Warp"), 2760, 360, 1215, 615);
    QPushButton* main = button(frame1, u"Command6", tr(" Main"), 4680, 360, 1215, 615);
    // under the panel, so that nothing the page always had moves
    QPushButton* preview = button(this, u"PreviewButton", tr("Fabric Preview"), 6480, 7800, 1695, 495);
    connect(preview, &QPushButton::clicked, this, [this] { Host().ShowFabricPreview(); });

    SetAltKey(reedWidth, 'R');
    SetAltKey(repeat, 'P');
    SetAltKey(picks, 'K');
    SetAltKey(preview, 'V');
    SetAltKey(add, 'A');
    SetAltKey(materials, 'L');
    SetAltKey(warp, 'W');
    SetAltKey(main, 'M');
    PressOnEnter(shots, add);

    connect(m_grid, &GridView::DblClick, this, [this] {
        const DesignChange change(Host()); // one double-click removes a yarn: Undo brings it back
        RemoveWeftYarn(State(), State().WeftGrid.Row());
    });
    connect(reedWidth, &QPushButton::clicked, this, [this] { RunChange(WeftChange::ReedWidth); });
    connect(repeat, &QPushButton::clicked, this, [this] { RunChange(WeftChange::PatternRepeat); });
    connect(picks, &QPushButton::clicked, this, [this] { RunChange(WeftChange::PicksPerInch); });
    connect(add, &QPushButton::clicked, this, &WeftPage::AddYarn);
    // a picked item shows the start of its long text; typing leaves the
    // caret where the typing is
    connect(m_yarnList, &QComboBox::activated, this, [this] { SendHomeToYarnList(true); });

    connect(main, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
    connect(warp, &QPushButton::clicked, this, &WeftPage::GoToWarp);
    SetBoxKind(QStringLiteral("Text1"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text2"), NumberKind::Width);
    SetBoxKind(QStringLiteral("Text3"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text4"), NumberKind::Picks);
    SetBoxQuantity(QStringLiteral("Text2"), Quantity::Width);
    SetBoxQuantity(QStringLiteral("Text4"), Quantity::PerWidth);
    ShowUnits();
    ShowConstruction();
    connect(&State().Changes, &DesignNotifier::DesignChanged, this, &WeftPage::ShowConstruction);
    connect(materials, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Bill Of Material Form - Make Selection To Proceed"));
        Host().ShowMaterialBill(this);
    });
}

void WeftPage::ShowUnits()
{
    const bool metric = State().Units == UnitSystem::Metric;
    FitOnOneLine(Recaption(QStringLiteral("Label4"), metric ? tr("Reed Width - cm:") : tr("Reed Width:")));
    FitOnOneLine(Recaption(QStringLiteral("Label6"), metric ? tr("Shots/cm:") : tr("Shots/inch:")));
    if (auto* picks = findChild<QPushButton*>(QStringLiteral("Command4"))) {
        const QString caption = metric ? tr("Change Weft Shots/cm") : tr("Change Weft Shots/Inch");
        picks->setText(caption);
        picks->setAccessibleName(caption);
    }
}

void WeftPage::ShowConstruction()
{
    const ConstructionFigures figures = ConstructionFiguresOf(State().Design);
    SetBox(QStringLiteral("Text2"), figures.reedWidth);
    SetBox(QStringLiteral("Text3"), figures.weftRepeat);
    SetBox(QStringLiteral("Text4"), figures.picksPerInch);
}

void WeftPage::RereadWeftChoices()
{
    RereadChoices([this] { LoadWeftChoices(); });
}

void WeftPage::LoadWeftChoices()
{
    ShowChoices(LoadYarnChoices(State(), PickListForm::Weft));
}

void WeftPage::Opened()
{
    // an empty list may be one that another program's lock kept empty
    if (m_yarnList->count() == 0) {
        ForgetYarnDatabaseInUse(State().DatabasePath);
        LoadWeftChoices();
    } else if (IsServerLocation(State().DatabasePath)) {
        RereadWeftChoices();
    }
}

void WeftPage::SendHomeToYarnList(bool runPendingEvents)
{
    // Posted, so that it follows the list's own handling of the pick; long
    // item texts then show their start.
    QCoreApplication::postEvent(m_yarnList->lineEdit(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
    if (runPendingEvents)
        Ask().ProcessPendingEvents();
}

void WeftPage::AddYarn()
{
    if (!ReadNumberBoxes({QStringLiteral("Text1")}))
        return;
    const DesignChange change(Host());
    const std::optional<AddYarnRefusal> refused =
        AddChosenWeftYarn(State(), Box(QStringLiteral("Text1")), ChosenItem(m_yarnList));
    if (!refused)
        return;
    Ask().Message(refused->text, MessageButtons::Ok, refused->title);
    if (refused->focusAmountBox)
        findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
    else
        m_yarnList->setFocus();
}

void WeftPage::RunChange(WeftChange which)
{
    const DesignChange change(Host());
    const UnitSystem units = State().Units;
    if (const Refusal refused = WeftChangeRefused(State().Design, which, units)) {
        Ask().Message(*refused);
        return;
    }
    const ChangeQuestion question = AskWeftChange(State().Design, which, units, &State().Typed);
    // a title bar may cut the current value short; the prompt shows it whole
    QString reply =
        Ask().Input(question.prompt + QStringLiteral("\n") + question.title.trimmed(), question.title);
    // the reply is read as the box it changes reads its figure
    const char16_t* box = which == WeftChange::ReedWidth       ? u"Text2"
                          : which == WeftChange::PatternRepeat ? u"Text3"
                                                               : u"Text4";
    const NumberKind kind = which == WeftChange::ReedWidth       ? NumberKind::Width
                            : which == WeftChange::PatternRepeat ? NumberKind::Repeat
                                                                 : NumberKind::Picks;
    const auto* changed = findChild<QLineEdit*>(QString::fromUtf16(box));
    const std::optional<QString> read = ReadNumberReply(kind, changed->accessibleName(), reply);
    if (!read)
        return;
    reply = *read;
    // a metric reply is kept in inches; one that is no number stays as it
    // is, so it changes nothing
    if (which != WeftChange::PatternRepeat && StrictNumber(reply))
        reply = StoredBoxText(reply, which == WeftChange::ReedWidth ? Quantity::Width : Quantity::PerWidth,
                              units, State().Typed);
    const ChangeResult result = ChangeWeft(State(), which, reply);
    if (result.refusal) {
        Ask().Message(*result.refusal);
        return;
    }
    // the value stands as the design now holds it, also when it was kept
    ShowConstruction();
    // the construction page's reed width box takes the new width too, as
    // if typed there
    if (which == WeftChange::ReedWidth) {
        State().ConstructionEntry.ReedWidth = result.valueText;
        State().Changes.EnterConstruction();
    }
}

void WeftPage::GoToWarp()
{
    if (const std::optional<QString> mismatch = WeftShotsMismatch(State().Design)) {
        Ask().Message(*mismatch, MessageButtons::Ok, QStringLiteral("  "));
        return;
    }
    Host().SetCaption(tr("Warp Form - Make Selection To Proceed"));
    Host().HidePage(this);
    Host().ShowPage(PageId::Warp);
}

} // namespace carvolin
