// SPDX-License-Identifier: GPL-3.0-or-later
#include "WarpPage.h"

#include "app/GridView.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "design/Construction.h"
#include "design/DesignGrids.h"
#include "design/DesignStyle.h"
#include "design/WarpOperations.h"
#include "session/AppState.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carvolin {

// The object names given to the boxes and labels here are the keys by which the methods below find
// them again, so renaming one means changing each SetBox, Box, Recaption and findChild that uses
// it. The widgets are all made before the first fill at the end, which writes into them.
WarpPage::WarpPage(PageHost& host, QWidget* parent) : YarnListPage(QStringLiteral("Warp"), host, parent)
{
    SetOwnCaption(tr("Warp Form - Make Selection To Proceed"));
    setAccessibleName(tr("Warp"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The grid is a view of the state's WarpGrid and holds no yarns of its own; RemoveYarn asks
    // that same WarpGrid for the row.
    m_grid = new GridView(State().WarpGrid, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setTextElideMode(Qt::ElideNone); // the 30-character texts end in blanks
    m_grid->setAccessibleName(tr("Warp yarns"));
    // the last column holds each yarn's number under an empty header, as the
    // weft grid's "YID" column does
    m_grid->SetHeaderName(7, tr("YID"));
    m_grid->setGeometry(TwipsRect(240, 360, 9495, 4095));

    auto label = [this](const char16_t* name, const QString& caption, int left, int top, int width,
                        int height, Qt::Alignment align) {
        return AddDialogLabel(name, caption, left, top, width, height, align);
    };
    auto button = [this](QWidget* parentWidget, const char16_t* name, const QString& caption, int left,
                         int top, int width, int height) {
        return AddDialogButton(parentWidget, name, caption, left, top, width, height);
    };

    // the construction and the added yarns set these; the page only shows them
    QLineEdit* repeat =
        AddTextBox(this, QStringLiteral("Text3"), 2280, 4680, 1095, 285,
                   label(u"Label4", tr("Warp Pattern Repeat:"), 120, 4680, 2055, 375, Qt::AlignCenter));
    repeat->setReadOnly(true);
    AddTextBox(this, QStringLiteral("Text5"), 4560, 4680, 1215, 285,
               label(u"Label7", tr("Balance:"), 3480, 4680, 960, 285, right))
        ->setReadOnly(true);
    AddTextBox(this, QStringLiteral("Text2"), 8160, 4680, 975, 285,
               label(u"Label3", tr("Warp Ends:"), 6960, 4680, 1140, 285, right))
        ->setReadOnly(true);

    AddYarnList(240, 5760, 4215, 315,
                label(u"Label1", tr("Select Yarn"), 1200, 5520, 1215, 255, Qt::AlignLeft | Qt::AlignVCenter));
    UseDialogFont(m_yarnList, 8.25, false);
    // This puts a filter between the list and its own model and listens to the list's edit field,
    // so the list must be editable by now. From here on a row on show may differ from the row in
    // the whole list.
    UseTypeAhead(m_yarnList);
    // A lone blank counts as no choice: without its leading blanks nothing is left to match an
    // item's text, so ChosenItem gives -1. Text set by the program does not start the type-ahead
    // filter, which listens only for edits by the user.
    m_yarnList->setEditText(QStringLiteral(" "));
    QLineEdit* ends = AddTextBox(this, QStringLiteral("Text1"), 4680, 5760, 975, 285,
                                 label(u"Label2", tr(" Number Of      Warp Ends"), 4680, 5280, 1215, 495,
                                       Qt::AlignLeft | Qt::AlignVCenter));
    //: the multiplication sign between the ends and the number of repeats
    QLabel* times = label(u"Label6", tr("X"), 5760, 5760, 375, 255, Qt::AlignCenter);
    UseDialogFont(times, 12);
    times->setWordWrap(false); // one letter, whose capital fits the designed height
    times->setAutoFillBackground(true);
    AddTextBox(this, QStringLiteral("Text4"), 6240, 5760, 735, 285,
               label(u"Label5", tr("Number Of Repeats:"), 6120, 5280, 1095, 495, Qt::AlignCenter))
        ->setReadOnly(true);
    m_extraEnds = AddCheckBox(this, QStringLiteral("Check1"), tr("Extra Ends"), 7080, 5760, 1335, 255);
    UseDialogFont(m_extraEnds);
    QPushButton* add = button(this, u"Command2", tr("Add Yarn"), 8520, 5640, 1095, 615);

    // Buttons inside the panel are placed from the panel's own corner, not the page's: Weft at 720
    // stands at 960 + 720 = 1680 on the page. Moving the panel therefore moves its four buttons
    // along.
    QGroupBox* frame1 = AddOtherPagesPanel(960, 6480, 8295, 1215);
    QPushButton* weft = button(frame1, u"Command7", tr("Weft"), 720, 360, 1215, 615);
    QPushButton* main = button(frame1, u"Command6", tr(" Main"), 2560, 360, 1215, 615);
    QPushButton* save = button(frame1, u"Command3", tr("Save Fabric Construction"), 4400, 360, 1215, 615);
    QPushButton* materials = button(frame1, u"Command8", tr(" List Of Materials"), 6240, 360, 1215, 615);
    // under the panel, so that nothing the page always had moves
    QPushButton* preview = button(this, u"PreviewButton", tr("Fabric Preview"), 7560, 7800, 1695, 495);
    // what the weaver winds and sleys, beside the preview button
    AddTextBox(this, QStringLiteral("WarpToWind"), 2340, 7860, 855, 285,
               label(u"WarpToWindLabel", tr("Warp To Wind - Yards:"), 60, 7860, 2220, 285, right))
        ->setReadOnly(true);
    AddTextBox(this, QStringLiteral("TotalEnds"), 4800, 7860, 855, 285,
               label(u"TotalEndsLabel", tr("Total Ends:"), 3300, 7860, 1440, 285, right))
        ->setReadOnly(true);
    AddTextBox(this, QStringLiteral("Sett"), 2340, 8265, 855, 285,
               label(u"SettLabel", tr("Sett - Ends Per Inch:"), 60, 8265, 2220, 285, right))
        ->setReadOnly(true);
    // AddYarn and RemoveYarn do not refresh the boxes themselves; the boxes follow the design
    // through this signal, whichever page changed it.
    connect(&State().Changes, &DesignNotifier::DesignChanged, this, &WarpPage::ShowDesign);
    connect(preview, &QPushButton::clicked, this, [this] { Host().ShowFabricPreview(); });

    // Each key is a different letter, so a button added to this page needs one that is not taken
    // yet.
    SetAltKey(add, 'A');
    SetAltKey(weft, 'W');
    SetAltKey(main, 'M');
    SetAltKey(save, 'V');
    SetAltKey(materials, 'L');
    SetAltKey(preview, 'R');
    PressOnEnter(ends, add);

    connect(m_grid, &GridView::DblClick, this, &WarpPage::RemoveYarn);
    // The kinds are set before the first fill below, so no box is written while its kind is still
    // unset.
    SetBoxKind(QStringLiteral("Text1"), NumberKind::Ends);
    SetBoxKind(QStringLiteral("Text2"), NumberKind::Ends);
    SetBoxKind(QStringLiteral("Text3"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text4"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text5"), NumberKind::Any);
    SetBoxKind(QStringLiteral("WarpToWind"), NumberKind::Length);
    SetBoxKind(QStringLiteral("TotalEnds"), NumberKind::Ends);
    SetBoxKind(QStringLiteral("Sett"), NumberKind::Sett);
    // Called from a constructor, this runs this class's own ShowUnits. It words the captions for
    // the present units, and ShowDesign then fills the boxes that units do not touch.
    ShowUnits();
    ShowDesign();
    connect(add, &QPushButton::clicked, this, &WarpPage::AddYarn);
    connect(weft, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Enter Weft Information"));
        Host().HidePage(this);
        Host().ShowPage(PageId::Weft);
    });
    connect(main, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
    connect(save, &QPushButton::clicked, this, [this] { Host().SaveFabricData(); });
    connect(materials, &QPushButton::clicked, this, [this] { Host().ShowMaterialBill(this); });
}

void WarpPage::RereadWarpChoices()
{
    RereadChoices([this] { LoadWarpChoices(); });
}

void WarpPage::LoadWarpChoices()
{
    ShowChoices(LoadYarnChoices(State(), PickListForm::Warp));
}

// The captions change length with the unit, so each label is fitted to one line again after its
// new text. The figures follow, so that caption and number speak of the same unit.
void WarpPage::ShowUnits()
{
    const UnitSystem u = State().Units;
    FitOnOneLine(Recaption(QStringLiteral("WarpToWindLabel"), tr("Warp To Wind - %1:").arg(LengthWord(u))));
    FitOnOneLine(Recaption(QStringLiteral("SettLabel"), u == UnitSystem::Metric
                                                            ? tr("Sett - Ends Per cm:")
                                                            : tr("Sett - Ends Per Inch:")));
    ShowWarpToWind();
}

// Nothing is kept here: the three texts are worked out anew from the design and the units, so a
// change of either needs only another call.
void WarpPage::ShowWarpToWind()
{
    const WarpToWindTexts figures = WarpToWind(State().Design, State().Units);
    SetBox(QStringLiteral("WarpToWind"), figures.toWind);
    SetBox(QStringLiteral("TotalEnds"), figures.totalEnds);
    SetBox(QStringLiteral("Sett"), figures.sett);
}

// Text1 is left alone, so a number of ends being typed survives a change of the design.
void WarpPage::ShowDesign()
{
    const ConstructionFigures figures = ConstructionFiguresOf(State().Design);
    SetBox(QStringLiteral("Text2"), figures.warpEnds);
    SetBox(QStringLiteral("Text3"), figures.warpPatternRepeat);
    SetBox(QStringLiteral("Text4"), figures.warpRepeats);
    ShowBalance();
    ShowWarpToWind();
}

void WarpPage::Opened()
{
    ShowWarpToWind();
    // an empty list may be one that another program's lock kept empty
    if (m_yarnList->count() == 0) {
        // Forgetting comes before loading; the other way round, the load would still run with what
        // was remembered of this database.
        ForgetYarnDatabaseInUse(State().DatabasePath);
        LoadWarpChoices();
    } else if (IsServerLocation(State().DatabasePath)) {
        // A list already filled from a server is read again at each opening, while one filled from
        // elsewhere is kept as it is.
        RereadWarpChoices();
    }
}

void WarpPage::AddYarn()
{
    // Text1 is the one number box here that can be typed in. A number that cannot be read ends the
    // method before a design change is begun.
    if (!ReadNumberBoxes({QStringLiteral("Text1")}))
        return;
    // It must be a named local: it lasts until the method returns, so the adding, and any refusal
    // message, fall within it. An unnamed object would end on this same line.
    const DesignChange change(Host());
    // ChosenItem counts in the whole list: if the words typed leave a yarn first on show that is
    // row 412 of the whole list, 412 is passed, not 0. Text that no longer matches the chosen item
    // passes -1. The pattern repeat is worked out before the call, so it is that of the design
    // without the new yarn.
    const ChosenWarpResult result =
        AddChosenWarpYarn(State(), Box(QStringLiteral("Text1")), ChosenItem(m_yarnList),
                          m_extraEnds->isChecked(), ConstructionFiguresOf(State().Design).warpPatternRepeat);
    if (!result.refusal)
        return;
    Ask().Message(result.refusal->text, MessageButtons::Ok, result.refusal->title);
    // The focus is moved after the message, so that closing the message does not decide where it
    // lands. It goes to the ends or to the yarn list, whichever the refusal concerns.
    if (result.refusal->focusAmountBox)
        findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
    else
        m_yarnList->setFocus();
}

void WarpPage::RemoveYarn()
{
    const DesignChange change(Host()); // one double-click removes a yarn: Undo brings it back
    // The row comes from the grid's state, not from the double-click signal. A refusal is only
    // shown; an empty one means the yarn was removed.
    if (const Refusal refused = RemoveWarpYarn(State(), State().WarpGrid.Row()))
        Ask().Message(*refused);
}

void WarpPage::ShowBalance()
{
    // counted from the pattern repeat as shown; a design without a
    // construction has no repeat to count from
    const FabricDesign& d = State().Design;
    // Only the branch chosen is worked out, so without a construction no balance is counted and
    // the box gets a blank. The repeat comes as text and is turned back into a number for the
    // count.
    SetBox(QStringLiteral("Text5"),
           HasConstruction(d) ? WarpBalance(NumericValue(ConstructionFiguresOf(d).warpPatternRepeat), d)
                              : QStringLiteral(" "));
}

} // namespace carvolin
