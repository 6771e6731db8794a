// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConstructionPage.h"

#include "common/Dialogs.h"
#include "design/Construction.h"
#include "design/DesignGrids.h"
#include "design/DesignStyle.h"
#include "draft/DraftDesign.h"
#include "session/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace carvolin {

namespace {

// Labels end just left of their boxes.
constexpr int BoxLeft = 7080;
constexpr int LabelGap = 120;
constexpr int LabelWidth = 5700;

// The boxes whose texts the state keeps as the construction entry.
struct EntryBox {
    const char16_t* name;
    QString ConstructionTexts::*member;
};
constexpr EntryBox EntryBoxes[] = {
    {u"Text1", &ConstructionTexts::WarpRepeats},       {u"Text2", &ConstructionTexts::WarpWaste},
    {u"Text3", &ConstructionTexts::ReedWidth},         {u"Text4", &ConstructionTexts::PicksPerInch},
    {u"Text5", &ConstructionTexts::WarpLength},        {u"Text6", &ConstructionTexts::WeftPatternRepeat},
    {u"Text8", &ConstructionTexts::WarpPatternRepeat},
};

} // namespace

ConstructionPage::ConstructionPage(PageHost& host, QWidget* parent)
    : Page(QStringLiteral("Construct"), host, parent)
{
    SetOwnCaption(tr("Enter Basic Construction Of Fabric"));
    setAccessibleName(tr("Construction"));
    QLabel* heading = AddLabel(this, QStringLiteral("Label1"), tr("Enter Basic Construction Of Fabric"), 1200,
                               720, 7095, 375, Qt::AlignCenter);
    StyleHeading(heading, 12);
    QLabel* note =
        AddLabel(this, QStringLiteral("Label12"),
                 tr("Note: See Instructions for clarification of each item - Click on Instructions above"),
                 1200, 1200, 7095, 405, Qt::AlignCenter); // two lines of the dialog font
    StyleHeading(note, 8);
    UseDialogFont(note);
    StyleHeading(AddLabel(this, QStringLiteral("Label10"), tr("Warp:"), 6240, 1560, 975, 375), 12);
    StyleHeading(AddLabel(this, QStringLiteral("Label11"), tr("Weft:"), 6240, 4080, 975, 375), 12);

    struct BoxRow {
        const char16_t* label;
        const char16_t* box;
        const char* caption; // translated where it is shown
        int top;
    };
    const BoxRow rows[] = {
        {u"Label2", u"Text8", QT_TR_NOOP("Warp Pattern Repeat:"), 2040},
        {u"Label3", u"Text1", QT_TR_NOOP("Number of Repeats of Warp Pattern:"), 2520},
        {u"Label4", u"Text2", QT_TR_NOOP("Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches"),
         3000},
        {u"Label5", u"Text5", QT_TR_NOOP("Length of Warp - Yards:"), 3480},
        {u"Label6", u"Text3", QT_TR_NOOP("Reed Width - Width of Yarn In Reed - Inches:"), 4560},
        {u"Label7", u"Text6", QT_TR_NOOP("Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:"), 5040},
        {u"Label8", u"Text4", QT_TR_NOOP("Number Of Weft Shots / Inch - Picks / Inch:"), 5520},
    };
    QList<QLineEdit*> boxes;
    for (const BoxRow& r : rows) {
        QLabel* label =
            AddLabel(this, QString::fromUtf16(r.label), tr(r.caption), BoxLeft - LabelGap - LabelWidth, r.top,
                     LabelWidth, 285, Qt::AlignRight | Qt::AlignVCenter);
        boxes << AddTextBox(this, QString::fromUtf16(r.box), BoxLeft, r.top, 1215, 285, label);
    }

    QLabel* fileLabel = AddLabel(this, QStringLiteral("Label9"), tr("File Read:"), 1200, 5880, 1455, 285,
                                 Qt::AlignRight | Qt::AlignVCenter);
    // the name of the file read, shown for the weaver's information
    QLineEdit* fileRead = AddTextBox(this, QStringLiteral("Text7"), 2760, 5880, 2295, 285, fileLabel);
    fileRead->setReadOnly(true);
    boxes << fileRead;
    QPushButton* next = AddButton(this, QStringLiteral("Command2"), tr("Next"), 4320, 6600, 1455, 615);
    QPushButton* main = AddButton(this, QStringLiteral("Command1"), tr("Main"), 4320, 7320, 1455, 615);
    SetAltKey(next, 'N');
    SetAltKey(main, 'M');
    for (QLineEdit* box : boxes)
        PressOnEnter(box, next);
    connect(main, &QPushButton::clicked, this, [this] {
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
    connect(next, &QPushButton::clicked, this, &ConstructionPage::Next);
    SetBoxKind(QStringLiteral("Text8"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text1"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text2"), NumberKind::Measure);
    SetBoxKind(QStringLiteral("Text5"), NumberKind::Length);
    SetBoxKind(QStringLiteral("Text3"), NumberKind::Width);
    SetBoxKind(QStringLiteral("Text6"), NumberKind::Repeat);
    SetBoxKind(QStringLiteral("Text4"), NumberKind::Picks);
    SetBoxQuantity(QStringLiteral("Text2"), Quantity::Width);
    SetBoxQuantity(QStringLiteral("Text5"), Quantity::Length);
    SetBoxQuantity(QStringLiteral("Text3"), Quantity::Width);
    SetBoxQuantity(QStringLiteral("Text4"), Quantity::PerWidth);
    ShowUnits();
    // what is typed is kept in the state as it is typed, so an undo can show
    // it again and other pages can put figures here without these boxes
    ShowEntry();
    for (const EntryBox& e : EntryBoxes) {
        const QString name = QString::fromUtf16(e.name);
        connect(findChild<QLineEdit*>(name), &QLineEdit::textChanged, this, [this, name, member = e.member] {
            if (!m_showing)
                State().ConstructionEntry.*member = UnrememberedBox(name);
        });
    }
    connect(&State().Changes, &DesignNotifier::DesignChanged, this, &ConstructionPage::ShowEntry);
    connect(&State().Changes, &DesignNotifier::ConstructionEntered, this, [this](const QString& focusBox) {
        ShowEntry();
        if (auto* control = focusBox.isEmpty() ? nullptr : findChild<QWidget*>(focusBox))
            control->setFocus();
    });
}

void ConstructionPage::ShowEntry()
{
    m_showing = true;
    const ConstructionTexts& entry = State().ConstructionEntry;
    for (const EntryBox& e : EntryBoxes) {
        const QString name = QString::fromUtf16(e.name);
        // a box that already holds the figure keeps the very text typed
        if (UnrememberedBox(name) != entry.*e.member)
            SetBox(name, entry.*e.member);
    }
    const QString fileRead = State().FileRead;
    if (Box(QStringLiteral("Text7")) != fileRead)
        SetBox(QStringLiteral("Text7"), fileRead);
    m_showing = false;
}

void ConstructionPage::ShowUnits()
{
    const UnitSystem u = State().Units;
    Recaption(QStringLiteral("Label4"),
              tr("Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1").arg(WidthWord(u)));
    Recaption(QStringLiteral("Label5"), tr("Length of Warp - %1:").arg(LengthWord(u)));
    Recaption(QStringLiteral("Label6"), tr("Reed Width - Width of Yarn In Reed - %1:").arg(WidthWord(u)));
    Recaption(QStringLiteral("Label8"), tr("Number Of Weft Shots / %1 - Picks / %1:").arg(PerWidthWord(u)));
}

void ConstructionPage::Next()
{
    // a figure no loom weaves is refused here; the figures a hand loom
    // seldom weaves are asked about below, all together
    if (!ReadNumberBoxes({QStringLiteral("Text8"), QStringLiteral("Text1"), QStringLiteral("Text5"),
                          QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
                          QStringLiteral("Text6")},
                         false))
        return;
    DesignChange change(Host());
    ConstructionTexts texts;
    texts.WarpRepeats = Box(QStringLiteral("Text1"));
    texts.WarpWaste = Box(QStringLiteral("Text2"));
    texts.ReedWidth = Box(QStringLiteral("Text3"));
    texts.PicksPerInch = Box(QStringLiteral("Text4"));
    texts.WarpLength = Box(QStringLiteral("Text5"));
    texts.WeftPatternRepeat = Box(QStringLiteral("Text6"));
    texts.WarpPatternRepeat = Box(QStringLiteral("Text8"));
    const ConstructionResult result = StoreConstruction(State(), texts);
    if (result.refusal) {
        Ask().Message(result.refusal->message);
        if (auto* box = findChild<QLineEdit*>(result.refusal->box))
            box->setFocus();
        return;
    }
    // a figure no hand loom weaves is asked about once; No goes back to its box
    const QString asked = texts.WarpRepeats + u'|' + texts.WarpWaste + u'|' + texts.ReedWidth + u'|' +
                          texts.PicksPerInch + u'|' + texts.WarpLength + u'|' + texts.WeftPatternRepeat +
                          u'|' + texts.WarpPatternRepeat;
    if (const auto odd = ImplausibleConstruction(State().Design, State().Units);
        odd && asked != m_confirmed) {
        if (Ask().Message(odd->message, MessageButtons::YesNo, tr("Check The Construction")) !=
            MessageAnswer::Yes) {
            Host().Restore(change.Before());
            if (auto* box = findChild<QLineEdit*>(odd->box)) {
                box->setFocus();
                box->selectAll();
            }
            return;
        }
        m_confirmed = asked;
    }
    // the emptied weft grid keeps its column headers, so they are read out
    DrawWeftGridHeader(State());
    Host().SetCaption(tr("Enter Weft Information"));
    Page* weft = Host().PageOf(PageId::Weft);
    if (const std::shared_ptr<const DraftDesignPlan> draftYarns = State().DraftYarnsToAdd) {
        // an imported draft's yarns come in once its construction is complete
        if (const Refusal refused = AddDraftYarns(State(), *draftYarns))
            Ask().Message(tr("The Yarns Of The Draft Could Not Be Added - %1").arg(*refused));
        else
            State().DraftYarnsToAdd.reset();
    }
    Host().HidePage(this);
    Host().ShowPage(weft);
}

} // namespace carvolin
