// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlannerPage.h"

#include "common/Dialogs.h"
#include "common/NumberEntry.h"
#include "design/Construction.h"
#include "design/DesignStyle.h"
#include "session/AppState.h"

#include "preview/ClothThreads.h"
#include "project/ProjectStore.h"
#include "yarndb/YarnDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace carvolin {

namespace {

constexpr int LabelLeft = 240;
// room for the longest caption, "Finished Length Of One Piece - Centimetres:"
constexpr int LabelWidth = 4140;
constexpr int BoxLeft = 4500;
constexpr int BoxWidth = 1095;
constexpr int RowHeight = 285;
constexpr int FirstRow = 1380;
constexpr int RowStep = 345;

// The boxes in the order a weaver fills them, with their captions when the
// plan is in inches and when in centimetres.
struct PlanBox {
    const char16_t* name;
    const char* caption[2];
    QString PlanTexts::*member;
    NumberKind kind;
};

const PlanBox Boxes[] = {
    {u"Pieces",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Number Of Pieces:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Number Of Pieces:")},
     &PlanTexts::Pieces,
     NumberKind::Repeat},
    {u"FinishedLength",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Finished Length Of One Piece - Inches:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Finished Length Of One Piece - Centimetres:")},
     &PlanTexts::FinishedLength,
     NumberKind::Length},
    {u"FinishedWidth",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Finished Width - Inches:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Finished Width - Centimetres:")},
     &PlanTexts::FinishedWidth,
     NumberKind::Width},
    {u"HemAllowance",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Hem Or Fringe Allowance - Inches:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Hem Or Fringe Allowance - Centimetres:")},
     &PlanTexts::HemAllowance,
     NumberKind::Measure},
    {u"Sampling",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Extra Length For Sampling - Inches:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Extra Length For Sampling - Centimetres:")},
     &PlanTexts::Sampling,
     NumberKind::Measure},
    {u"LoomWaste",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Loom Waste - Inches:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Loom Waste - Centimetres:")},
     &PlanTexts::LoomWaste,
     NumberKind::Measure},
    {u"EndsPerUnit",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Ends Per Inch (Sett):"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Ends Per Centimetre (Sett):")},
     &PlanTexts::EndsPerUnit,
     NumberKind::Sett},
    {u"PicksPerUnit",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Picks Per Inch:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Picks Per Centimetre:")},
     &PlanTexts::PicksPerUnit,
     NumberKind::Picks},
    {u"TakeUp",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Take-Up In Length - Percent:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Take-Up In Length - Percent:")},
     &PlanTexts::TakeUp,
     NumberKind::Percentage},
    {u"LengthShrinkage",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Length - Percent:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Length - Percent:")},
     &PlanTexts::LengthShrinkage,
     NumberKind::Percentage},
    {u"DrawIn",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Draw-In In Width - Percent:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Draw-In In Width - Percent:")},
     &PlanTexts::DrawIn,
     NumberKind::Percentage},
    {u"WidthShrinkage",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Width - Percent:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Width - Percent:")},
     &PlanTexts::WidthShrinkage,
     NumberKind::Percentage},
    {u"PatternRepeat",
     {QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Ends In One Warp Pattern Repeat:"),
      QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Ends In One Warp Pattern Repeat:")},
     &PlanTexts::PatternRepeat,
     NumberKind::Repeat},
};

// The losses the weaver's own figures are offered for, with their boxes.
struct OwnFigure {
    PlanLoss loss;
    const char16_t* box;
    const char* caption;
    char altKey;
};
const OwnFigure OwnFigures[] = {
    {PlanLoss::TakeUp, u"TakeUp", QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Take-Up:"), 'T'},
    {PlanLoss::LengthShrinkage, u"LengthShrinkage",
     QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Length:"), 'L'},
    {PlanLoss::DrawIn, u"DrawIn", QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Draw-In:"), 'D'},
    {PlanLoss::WidthShrinkage, u"WidthShrinkage",
     QT_TRANSLATE_NOOP("carvolin::PlannerPage", "Shrinkage In Width:"), 'W'},
};
// below the page's buttons, so every control of the page stays where it is
constexpr int OwnTop = 6840;
constexpr int OwnRowTop = 7500;
constexpr int OwnRowStep = 345;

QString Caption(const PlanBox& box, PlanUnits units)
{
    return PlannerPage::tr(box.caption[units == PlanUnits::Centimetres ? 1 : 0]);
}

} // namespace

PlannerPage::PlannerPage(PageHost& host, QWidget* parent) : Page(QStringLiteral("Planner"), host, parent)
{
    SetOwnCaption(tr("Plan From Finished Size"));
    setAccessibleName(tr("Plan From Finished Size"));
    QLabel* heading = AddLabel(this, QStringLiteral("Heading"), tr("Plan From Finished Size"), 1200, 360,
                               7095, 375, Qt::AlignCenter);
    StyleHeading(heading, 12);
    QLabel* note = AddLabel(this, QStringLiteral("Note"),
                            tr("The size of one finished piece; blank allowances and percentages count as 0"),
                            600, 780, 8800, 285, Qt::AlignCenter);
    StyleHeading(note, 8);
    UseDialogFont(note);

    QLabel* unitsLabel = AddLabel(this, QStringLiteral("UnitsLabel"), tr("Units:"), LabelLeft, 1035,
                                  LabelWidth, RowHeight, Qt::AlignRight | Qt::AlignVCenter);
    UseDialogFont(unitsLabel);
    m_units = AddComboBox(this, QStringLiteral("Units"), BoxLeft, 1020, 2400, 315, unitsLabel);
    // named by its caption, not by the choice in it
    m_units->setAccessibleName(tr("Units"));
    m_units->addItem(tr("Inches And Yards"));
    m_units->addItem(tr("Centimetres And Metres"));
    UseDialogFont(m_units, 8.25, false);

    int top = FirstRow;
    for (const PlanBox& b : Boxes) {
        QLabel* label = AddLabel(this, QString::fromUtf16(b.name) + QStringLiteral("Label"),
                                 Caption(b, PlanUnits::Inches), LabelLeft, top, LabelWidth, RowHeight,
                                 Qt::AlignRight | Qt::AlignVCenter);
        UseDialogFont(label);
        FitOnOneLine(label);
        QLineEdit* box =
            AddTextBox(this, QString::fromUtf16(b.name), BoxLeft, top, BoxWidth, RowHeight, label);
        connect(box, &QLineEdit::textChanged, this, &PlannerPage::Recalculate);
        // every length of the plan is in its inches or centimetres
        SetBoxKind(box->objectName(), b.kind,
                   b.kind == NumberKind::Sett || b.kind == NumberKind::Picks ? Quantity::PerWidth
                   : b.kind == NumberKind::Percentage || b.kind == NumberKind::Repeat
                       ? std::optional<Quantity>()
                       : Quantity::Width);
        top += RowStep;
    }

    m_figures = AddLabel(this, QStringLiteral("Figures"), QString(), 5760, FirstRow, 4020, 13 * RowStep - 60,
                         Qt::AlignLeft | Qt::AlignTop);
    m_figures->setWordWrap(true);
    m_figures->setFrameShape(QFrame::Panel);
    m_figures->setFrameShadow(QFrame::Sunken);
    m_figures->setMargin(4);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_figures->setAccessibleName(tr("Plan Figures"));
    UseDialogFont(m_figures, 8.25, false);

    QPushButton* calculate =
        AddButton(this, QStringLiteral("Calculate"), tr("Calculate"), 1200, 6120, 2055, 615);
    QPushButton* use =
        AddButton(this, QStringLiteral("UseFigures"), tr("Use These Figures"), 3960, 6120, 2055, 615);
    QPushButton* main = AddButton(this, QStringLiteral("Main"), tr("Main"), 6720, 6120, 2055, 615);
    SetAltKey(calculate, 'C');
    SetAltKey(use, 'U');
    SetAltKey(main, 'M');
    connect(calculate, &QPushButton::clicked, this, &PlannerPage::Calculate);
    connect(use, &QPushButton::clicked, this, &PlannerPage::UseTheseFigures);
    connect(main, &QPushButton::clicked, this, [this] {
        SavePlan(Texts());
        Host().SetCaption(tr("Main Form - Make Selection To Proceed"));
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
    connect(m_units, &QComboBox::currentIndexChanged, this, &PlannerPage::SwitchUnits);

    QLabel* own = AddLabel(this, QStringLiteral("OwnFiguresHeading"),
                           tr("Your Own Figures, From Finished Projects Like This Cloth"), LabelLeft, OwnTop,
                           9000, 255, Qt::AlignLeft | Qt::AlignVCenter);
    UseDialogFont(own);
    FitOnOneLine(own);
    QLabel* weaveLabel = AddLabel(this, QStringLiteral("LikeWeaveLabel"), tr("Weave:"), LabelLeft,
                                  OwnTop + 330, 900, 285, Qt::AlignRight | Qt::AlignVCenter);
    UseDialogFont(weaveLabel);
    FitOnOneLine(weaveLabel);
    m_likeWeave = AddComboBox(this, QStringLiteral("LikeWeave"), 1200, OwnTop + 315, 2400, 315, weaveLabel);
    m_likeWeave->setAccessibleName(tr("Weave"));
    m_likeWeave->setEditable(true);
    UseDialogFont(m_likeWeave, 8.25, false);
    QLabel* yarnLabel = AddLabel(this, QStringLiteral("LikeYarnLabel"), tr("Main Warp Yarn:"), 3720,
                                 OwnTop + 330, 1500, 285, Qt::AlignRight | Qt::AlignVCenter);
    UseDialogFont(yarnLabel);
    FitOnOneLine(yarnLabel);
    m_likeYarn = AddComboBox(this, QStringLiteral("LikeYarn"), 5280, OwnTop + 315, 4400, 315, yarnLabel);
    m_likeYarn->setAccessibleName(tr("Main Warp Yarn"));
    UseDialogFont(m_likeYarn, 8.25, false);
    int row = OwnRowTop;
    for (const OwnFigure& f : OwnFigures) {
        const QString box = QString::fromUtf16(f.box);
        QLabel* caption = AddLabel(this, QStringLiteral("Own") + box + QStringLiteral("Label"), tr(f.caption),
                                   LabelLeft, row, 1860, 285, Qt::AlignRight | Qt::AlignVCenter);
        UseDialogFont(caption);
        FitOnOneLine(caption);
        QLabel* offer = AddLabel(this, QStringLiteral("Own") + box, QString(), 2160, row, 6000, 285,
                                 Qt::AlignLeft | Qt::AlignVCenter);
        UseDialogFont(offer, 8.25, false);
        offer->setWordWrap(false);
        QPushButton* use = AddButton(this, QStringLiteral("Use") + box, tr("Use"), 8400, row - 15, 1095, 315);
        UseDialogFont(use);
        SetAltKey(use, f.altKey);
        connect(use, &QPushButton::clicked, this, [this, box] {
            const QString figure =
                findChild<QPushButton*>(QStringLiteral("Use") + box)->property("figure").toString();
            if (!figure.isEmpty())
                SetBox(box, figure);
        });
        row += OwnRowStep;
    }
    connect(m_likeWeave, &QComboBox::currentTextChanged, this, &PlannerPage::ShowOwnFigures);
    connect(m_likeYarn, &QComboBox::currentIndexChanged, this, &PlannerPage::ShowOwnFigures);
    Recalculate();
}

void PlannerPage::ReadOwnFigures()
{
    m_projects.clear();
    if (!State().DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        QString error;
        // a yarn bank that cannot be read offers nothing; the plan goes on without
        if (!ReadProjects(db, &m_projects, &error))
            m_projects.clear();
    }
    // the design on hand's own main warp yarn first, then those of the finished projects
    m_yarnChoices.clear();
    const FabricDesign& design = State().Design;
    int main = 0;
    for (int i = 1; i <= design.WarpYarnCount; ++i)
        if (main == 0 || design.Warp(i).Shots > design.Warp(main).Shots)
            main = i;
    if (main > 0) {
        ClothLike like;
        like.YarnId = design.Warp(main).YarnId;
        like.YarnDescription = design.Warp(main).Description.Text().trimmed();
        QSqlDatabase db = YarnDatabaseConnection(State().DatabasePath);
        like.Fibre = StoredYarnFibre(db, like.YarnId);
        m_yarnChoices.push_back(like);
    }
    // each item's data is the weave as project records keep it, which is
    // what cloths are matched by whatever the item shows
    QStringList weaves;
    for (Weave w : AllWeaves())
        weaves << WeaveName(w);
    for (const ProjectRecord& r : m_projects) {
        if (!r.Finished.isValid())
            continue;
        const ClothLike like = ClothOf(r);
        if (!like.Weave.isEmpty() && !weaves.contains(like.Weave))
            weaves << like.Weave;
        const bool seen = std::any_of(m_yarnChoices.begin(), m_yarnChoices.end(), [&](const ClothLike& c) {
            return c.YarnId == like.YarnId && c.YarnDescription == like.YarnDescription;
        });
        if (!seen && !like.YarnDescription.isEmpty())
            m_yarnChoices.push_back(like);
    }
    m_filling = true;
    m_likeWeave->clear();
    for (const QString& w : weaves)
        m_likeWeave->addItem(StoredWeaveCaption(w), w);
    // a design woven from a draft is like the cloths of the same draft
    const QString weave =
        State().WovenDraft ? DraftWeave(*State().WovenDraft) : WeaveName(Host().ClothWeave());
    if (!weaves.contains(weave))
        m_likeWeave->addItem(StoredWeaveCaption(weave), weave);
    m_likeWeave->setCurrentIndex(m_likeWeave->findData(weave));
    m_likeYarn->clear();
    for (const ClothLike& c : m_yarnChoices)
        m_likeYarn->addItem(c.Fibre.isEmpty() ? c.YarnDescription
                                              : QStringLiteral("%1 (%2)").arg(c.YarnDescription, c.Fibre));
    m_likeYarn->addItem(tr("Any Yarn"));
    m_filling = false;
    ShowOwnFigures();
}

void PlannerPage::ShowOwnFigures()
{
    if (m_filling)
        return;
    ClothLike like;
    const int yarn = m_likeYarn->currentIndex();
    if (yarn >= 0 && yarn < int(m_yarnChoices.size()))
        like = m_yarnChoices[size_t(yarn)];
    // a chosen item is matched by its stored weave; a weave typed in, by its words
    const int chosen = m_likeWeave->currentIndex();
    like.Weave = chosen >= 0 && m_likeWeave->itemText(chosen) == m_likeWeave->currentText()
                     ? m_likeWeave->itemData(chosen).toString()
                     : m_likeWeave->currentText().trimmed();
    for (const OwnFigure& f : OwnFigures) {
        const QString box = QString::fromUtf16(f.box);
        auto* offer = findChild<QLabel*>(QStringLiteral("Own") + box);
        auto* use = findChild<QPushButton*>(QStringLiteral("Use") + box);
        const std::optional<OfferedAverage> average = OfferAverage(m_projects, like, f.loss);
        offer->setText(average ? average->Text()
                               : tr("Not yet: no two finished projects like this one measured it"));
        use->setProperty("figure", average ? average->BoxText() : QString());
        use->setEnabled(average.has_value());
        //: the name a screen reader gives the button: "Use" and the figure it puts in the box
        use->setAccessibleName(tr("Use %1").arg(offer->text()));
    }
}

void PlannerPage::Open()
{
    PlanTexts plan = LoadPlan();
    // a plan not begun yet starts in the units the pages show
    bool begun = false;
    for (const PlanBox& b : Boxes)
        begun = begun || !(plan.*b.member).trimmed().isEmpty();
    if (!begun)
        plan.Units = State().Units == UnitSystem::Metric ? PlanUnits::Centimetres : PlanUnits::Inches;
    SetTexts(plan);
    ReadOwnFigures();
    Host().SetCaption(tr("Plan From Finished Size"));
    if (Page* from = Host().CurrentPage(); from && from != this)
        Host().HidePage(from);
    Host().ShowPage(this);
    if (auto* first = findChild<QLineEdit*>(QStringLiteral("Pieces")))
        first->setFocus();
}

PlanTexts PlannerPage::Texts() const
{
    PlanTexts texts;
    for (const PlanBox& b : Boxes)
        texts.*b.member = Box(QString::fromUtf16(b.name));
    texts.Units = m_shownUnits;
    return texts;
}

void PlannerPage::SetTexts(const PlanTexts& texts)
{
    m_filling = true;
    m_units->setCurrentIndex(texts.Units == PlanUnits::Centimetres ? 1 : 0);
    m_shownUnits = texts.Units;
    ShowUnitCaptions(texts.Units);
    for (const PlanBox& b : Boxes)
        SetBox(QString::fromUtf16(b.name), texts.*b.member);
    m_filling = false;
    Recalculate();
}

void PlannerPage::ShowUnitCaptions(PlanUnits units)
{
    for (const PlanBox& b : Boxes)
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(b.name) + QStringLiteral("Label"))) {
            label->setText(Caption(b, units));
            FitOnOneLine(label);
            // the box is known by its caption, so its name follows the unit too
            if (QWidget* box = label->buddy())
                box->setAccessibleName(label->text().simplified());
        }
}

void PlannerPage::SwitchUnits()
{
    if (m_filling)
        return;
    const PlanUnits to = m_units->currentIndex() == 1 ? PlanUnits::Centimetres : PlanUnits::Inches;
    if (to == m_shownUnits)
        return;
    SetTexts(ConvertPlanTexts(Texts(), to));
}

void PlannerPage::Recalculate()
{
    if (m_filling)
        return;
    // a box the rule refuses is named in its words, as Calculate would tell it
    if (const QString refused = NumberRefusal(BoxNames()); !refused.isEmpty()) {
        m_figures->setText(refused);
    } else {
        // the plan is worked out from the boxes' point figures; the panel
        // shows them as the weaver's locale writes them
        const PlanResult result = ComputePlan(Texts());
        m_figures->setText(LocalFiguresIn(result.refusal ? result.refusal->message
                                                         : DescribePlan(result.figures, m_shownUnits)));
    }
    // the panel is named "Plan Figures"; what it says is its description,
    // which a screen reader reads after the name
    m_figures->setAccessibleDescription(m_figures->text());
}

UnitSystem PlannerPage::NumberUnits() const
{
    return m_shownUnits == PlanUnits::Centimetres ? UnitSystem::Metric : UnitSystem::Imperial;
}

QStringList PlannerPage::BoxNames()
{
    QStringList names;
    for (const PlanBox& b : Boxes)
        names << QString::fromUtf16(b.name);
    return names;
}

void PlannerPage::Calculate()
{
    if (!ReadNumberBoxes(BoxNames()))
        return;
    const PlanResult result = ComputePlan(Texts());
    if (result.refusal) {
        Ask().Message(LocalFiguresIn(result.refusal->message));
        if (auto* box = findChild<QLineEdit*>(result.refusal->box))
            box->setFocus();
        return;
    }
    SavePlan(Texts());
    Recalculate();
}

bool PlannerPage::UseTheseFigures()
{
    if (!ReadNumberBoxes(BoxNames()))
        return false;
    const PlanTexts texts = Texts();
    const PlanResult result = ComputePlan(texts);
    if (result.refusal) {
        Ask().Message(LocalFiguresIn(result.refusal->message));
        if (auto* box = findChild<QLineEdit*>(result.refusal->box))
            box->setFocus();
        return false;
    }
    // Unsaved changes are asked about by the new fabric itself; a saved
    // design that holds yarns is still worth a word before it is cleared.
    const FabricDesign& design = State().Design;
    if (!State().HasUnsavedChanges() && (design.WeftYarnCount > 0 || design.WarpYarnCount > 0)) {
        const MessageAnswer answer =
            Ask().Message(tr("Using These Figures Starts A New Fabric, Which Clears The Weft And Warp "
                             "Yarns Of The Design On Hand.\nDo You Want To Start A New Fabric?"),
                          MessageButtons::YesNo, tr("Start A New Fabric?"));
        if (answer != MessageAnswer::Yes)
            return false;
    }
    SavePlan(texts);
    if (!Host().MakeNewFabric())
        return false;
    // the new design remembers the plan it came from, for its sheet and its file
    State().DesignPlan = std::make_shared<const PlanTexts>(texts);

    // the figures come in the units the construction page shows, as if typed
    const PlanConstruction c = ConstructionFromPlan(result.figures, texts.Units, State().Units);
    ConstructionTexts& entry = State().ConstructionEntry;
    const auto typed = [this](const QString& shown, Quantity quantity) {
        return StoredBoxText(shown, quantity, State().Units, State().Typed);
    };
    entry.WarpPatternRepeat = c.WarpPatternRepeat;
    entry.WarpRepeats = c.Repeats;
    entry.WarpWaste = typed(c.WarpWasteInches, Quantity::Width);
    entry.WarpLength = typed(c.WarpLengthYards, Quantity::Length);
    entry.ReedWidth = typed(c.ReedWidthInches, Quantity::Width);
    entry.PicksPerInch = typed(c.PicksPerInch, Quantity::PerWidth);
    State().Changes.EnterConstruction(QStringLiteral("Text8"));
    return true;
}

} // namespace carvolin
