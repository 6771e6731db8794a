// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/design/DesignFrameFixture.h"

#include "planner/FinishedSizePlan.h"
#include "planner/PlannerPage.h"
#include "preview/ClothThreads.h"
#include "session/AppState.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>

using namespace carvolin;
using namespace carvolin::test;

namespace {

class PlannerPageTest : public DesignFrameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        DesignFrameFixture::SetUp();
    }

    PlannerPage* OpenPlanner()
    {
        Click(m_frame->Main1(), QStringLiteral("PlanButton"));
        return m_frame->Planner();
    }

    void Type(PlannerPage* page, const QList<std::pair<const char*, const char*>>& boxes)
    {
        for (const auto& [name, text] : boxes)
            Find<QLineEdit>(page, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    }

    // Four hemmed towels, 18 x 28 inches finished, at 20 ends per inch.
    void TypeTowels(PlannerPage* page)
    {
        Type(page, {{"Pieces", "4"},
                    {"FinishedLength", "28"},
                    {"FinishedWidth", "18"},
                    {"HemAllowance", "2"},
                    {"Sampling", "12"},
                    {"LoomWaste", "27"},
                    {"EndsPerUnit", "20"},
                    {"PicksPerUnit", "18"},
                    {"TakeUp", "10"},
                    {"LengthShrinkage", "10"},
                    {"DrawIn", "5"},
                    {"WidthShrinkage", "10"},
                    {"PatternRepeat", "20"}});
    }

    QTemporaryDir m_settingsDir;
};

TEST_F(PlannerPageTest, OpensFromTheMainMenuAndTheFileMenu)
{
    PlannerPage* page = OpenPlanner();
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")});
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Plan From Finished Size"));
    EXPECT_EQ(Focused(), Find<QLineEdit>(page, QStringLiteral("Pieces")));

    Click(page, QStringLiteral("Main"));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Main1")});

    QAction* item = m_frame->findChild<QAction*>(QStringLiteral("MnuFilePlan"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")});
}

TEST_F(PlannerPageTest, FiguresFollowTheBoxesAndABadBoxIsNamed)
{
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    auto* figures = Find<QLabel>(page, QStringLiteral("Figures"));
    EXPECT_TRUE(figures->text().contains(u"Warp ends (rounded up to a whole end): 422"))
        << figures->text().toStdString();
    EXPECT_TRUE(figures->text().contains(u"21 repeats of 20 ends make 420 ends"))
        << figures->text().toStdString();

    Type(page, {{"TakeUp", "100"}});
    EXPECT_TRUE(figures->text().contains(u"Take-Up In Length")) << figures->text().toStdString();
    EXPECT_FALSE(figures->text().contains(u"Warp ends"));

    Click(page, QStringLiteral("UseFigures"));
    EXPECT_TRUE(LastMessage().contains(u"Take-Up In Length Must Be A Percentage"))
        << LastMessage().toStdString();
    EXPECT_EQ(Focused(), Find<QLineEdit>(page, QStringLiteral("TakeUp")));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")}) << "nothing is handed on";
}

// Under a decimal comma "2,5" is two and a half in every box of the plan,
// and the construction takes the same figures as from "2.5" under a point;
// under a point the comma is refused and nothing is handed on.
TEST_F(PlannerPageTest, ACommaIsTheDecimalOnlyWhereTheLocaleWritesOne)
{
    QStringList german;
    {
        const LocaleForTest locale("de_DE");
        PlannerPage* page = OpenPlanner();
        TypeTowels(page);
        Type(page, {{"HemAllowance", "2,5"}, {"TakeUp", "10,5"}});
        ASSERT_TRUE(page->UseTheseFigures());
        for (const char* box : {"Text8", "Text1", "Text2", "Text5", "Text3", "Text4"})
            german << m_frame->Construct()->Box(QString::fromLatin1(box));
        EXPECT_TRUE(Find<QLineEdit>(m_frame->Construct(), QStringLiteral("Text5"))->text().contains(u','))
            << "the construction shows its figures with the locale's comma";
    }
    const LocaleForTest locale("en_US");
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Type(page, {{"HemAllowance", "2,5"}, {"TakeUp", "10.5"}});
    EXPECT_FALSE(page->UseTheseFigures());
    EXPECT_EQ(LastMessage(),
              QStringLiteral("Hem Or Fringe Allowance - Inches: \"2,5\" Could Be 2.5 Or 25 - Please "
                             "Write A Decimal Point (2.5)"));
    EXPECT_EQ(Focused(), Find<QLineEdit>(page, QStringLiteral("HemAllowance")));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")});
    Type(page, {{"HemAllowance", "2.5"}});
    ASSERT_TRUE(page->UseTheseFigures());
    QStringList english;
    for (const char* box : {"Text8", "Text1", "Text2", "Text5", "Text3", "Text4"})
        english << m_frame->Construct()->Box(QString::fromLatin1(box));
    EXPECT_EQ(english, german);
}

TEST_F(PlannerPageTest, UseTheseFiguresFillsTheConstructionAndNextBuildsThatWarp)
{
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Click(page, QStringLiteral("UseFigures"));
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).isEmpty())
        << "no yarns yet: nothing to ask";
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
    Page* construct = m_frame->Construct();
    EXPECT_EQ(construct->Box(QStringLiteral("Text8")), QStringLiteral("20"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text1")), QStringLiteral("21"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text2")), QStringLiteral("27"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text5")), QStringLiteral("4.449"));
    // 21 repeats of 20 ends at 20 ends per inch: the width the planner states
    EXPECT_EQ(construct->Box(QStringLiteral("Text3")), QStringLiteral("21"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text4")), QStringLiteral("18"));

    Find<QLineEdit>(construct, QStringLiteral("Text6"))->setText(QStringLiteral("12"));
    Click(construct, QStringLiteral("Command2"));
    const FabricDesign& d = m_state->Design;
    EXPECT_EQ(d.WarpEnds, 420.0f);
    EXPECT_EQ(d.WarpLength, 4.449f);
    EXPECT_EQ(d.WarpWaste, 27.0f);
    EXPECT_EQ(d.ReedWidth, 21.0f);
    EXPECT_EQ(d.WarpEnds / d.ReedWidth, 20.0f) << "the planner's sett";
    EXPECT_EQ(d.PicksPerInch, 18.0f);
}

TEST_F(PlannerPageTest, CentimetresAreHandedOnInInches)
{
    PlannerPage* page = OpenPlanner();
    Find<QComboBox>(page, QStringLiteral("Units"))->setCurrentIndex(1);
    Type(page, {{"Pieces", "1"},
                {"FinishedLength", "70"},
                {"FinishedWidth", "45"},
                {"HemAllowance", "5"},
                {"LoomWaste", "60"},
                {"EndsPerUnit", "8"},
                {"PicksPerUnit", "7"},
                {"TakeUp", "8"},
                {"LengthShrinkage", "7"},
                {"DrawIn", "6"},
                {"WidthShrinkage", "6"}});
    EXPECT_TRUE(
        Find<QLabel>(page, QStringLiteral("EndsPerUnitLabel"))->text().contains(u"Ends Per Centimetre"));
    Click(page, QStringLiteral("UseFigures"));
    Page* construct = m_frame->Construct();
    EXPECT_EQ(construct->Box(QStringLiteral("Text8")), QStringLiteral("408"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text5")), QStringLiteral("0.959"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text2")), QStringLiteral("23.62"));
    // 408 ends at 8 a centimetre: 51 cm
    EXPECT_EQ(construct->Box(QStringLiteral("Text3")), QStringLiteral("20.0787"));
    EXPECT_EQ(construct->Box(QStringLiteral("Text4")), QStringLiteral("17.78"));
}

TEST_F(PlannerPageTest, SwitchingUnitsConvertsWhatIsTyped)
{
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Find<QComboBox>(page, QStringLiteral("Units"))->setCurrentIndex(1);
    EXPECT_EQ(page->Box(QStringLiteral("FinishedLength")), QStringLiteral("71.12"));
    EXPECT_EQ(page->Box(QStringLiteral("EndsPerUnit")), QStringLiteral("7.874"));
    EXPECT_EQ(page->Box(QStringLiteral("TakeUp")), QStringLiteral("10"));
    EXPECT_TRUE(Find<QLabel>(page, QStringLiteral("Figures"))->text().contains(u" cm"));
    Find<QComboBox>(page, QStringLiteral("Units"))->setCurrentIndex(0);
    EXPECT_EQ(page->Box(QStringLiteral("FinishedLength")), QStringLiteral("28"));
}

TEST_F(PlannerPageTest, ADesignWithYarnsIsClearedOnlyAfterAsking)
{
    EnterConstruction({{"Text8", "24"},
                       {"Text1", "10"},
                       {"Text2", "18"},
                       {"Text5", "10"},
                       {"Text3", "10"},
                       {"Text6", "12"},
                       {"Text4", "20"}});
    Choose(m_frame->Filling(), 0, "12");
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1);

    PlannerPage* page = m_frame->Planner();
    page->Open();
    TypeTowels(page);

    // unsaved: the new fabric's own question, and Cancel keeps the design
    m_dialogs.SetNextAnswer(MessageAnswer::Cancel);
    Click(page, QStringLiteral("UseFigures"));
    ASSERT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size(), 1);
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).last().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")});

    // saved, but holding yarns: asked Yes/No first
    m_state->History.MarkSaved();
    m_dialogs.ClearAsked();
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(page, QStringLiteral("UseFigures"));
    ASSERT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).size(), 1);
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 1) << "No keeps the design";
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Planner")});

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(page, QStringLiteral("UseFigures"));
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
}

TEST_F(PlannerPageTest, TheLastPlanIsShownAgainAfterARestart)
{
    PlannerPage* page = OpenPlanner();
    Find<QComboBox>(page, QStringLiteral("Units"))->setCurrentIndex(1);
    Type(page, {{"Pieces", "3"}, {"FinishedLength", "90"}, {"FinishedWidth", "40"}, {"EndsPerUnit", "10"}});
    Click(page, QStringLiteral("Main"));

    m_frame.reset();
    m_state = std::make_unique<AppState>();
    StartFrame();
    page = OpenPlanner();
    EXPECT_EQ(Find<QComboBox>(page, QStringLiteral("Units"))->currentIndex(), 1);
    EXPECT_EQ(page->Box(QStringLiteral("Pieces")), QStringLiteral("3"));
    EXPECT_EQ(page->Box(QStringLiteral("FinishedLength")), QStringLiteral("90"));
    EXPECT_EQ(page->Box(QStringLiteral("EndsPerUnit")), QStringLiteral("10"));
}

// The design made from a plan keeps it: in memory for its sheet, and in a
// file of its own beside the fabric file, which keeps its fields.
TEST_F(PlannerPageTest, TheDesignRemembersThePlanItCameFromAcrossASave)
{
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Click(page, QStringLiteral("UseFigures"));
    ASSERT_TRUE(m_state->DesignPlan);
    EXPECT_EQ(m_state->DesignPlan->Pieces, u"4");
    EXPECT_EQ(m_state->DesignPlan->TakeUp, u"10");
    Page* construct = m_frame->Construct();
    Find<QLineEdit>(construct, QStringLiteral("Text6"))->setText(QStringLiteral("12"));
    Click(construct, QStringLiteral("Command2"));

    const QString path = m_dir.filePath(QStringLiteral("towels.txt"));
    m_dialogs.SetNextFileName(path);
    ASSERT_TRUE(m_frame->SaveFabricData());
    QFile plan(m_dir.filePath(QStringLiteral("towels.plan")));
    ASSERT_TRUE(plan.open(QIODevice::ReadOnly)) << "written beside the design";
    EXPECT_TRUE(plan.readAll().contains("FinishedLength=28"));
    QFile fabric(path);
    ASSERT_TRUE(fabric.open(QIODevice::ReadOnly));
    EXPECT_FALSE(fabric.readAll().contains("FinishedLength")) << "the fabric file keeps its own fields";

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(m_frame->MakeNewFabric());
    EXPECT_FALSE(m_state->DesignPlan) << "a new fabric has no plan";
    m_dialogs.SetNextFileName(path);
    m_frame->ReadFabricData();
    ASSERT_TRUE(m_state->DesignPlan) << "read back with the design";
    EXPECT_EQ(*m_state->DesignPlan, LoadPlan());

    // saved again without a plan, the old plan file does not come back with it
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(m_frame->MakeNewFabric());
    m_dialogs.SetNextFileName(path);
    m_dialogs.SetNextAnswer(MessageAnswer::Yes); // replace it
    ASSERT_TRUE(m_frame->SaveFabricData());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("towels.plan"))));
}

} // namespace

namespace {

// The figures worked out as the weaver types name a box the rule refuses in
// the rule's own words, as Calculate would tell it.
struct LiveFigureCase {
    const char* name;
    const char* locale;
    const char* typed;
    const char* shown; // what the panel says
};

// The live figures are worked out from the boxes' point figures and shown
// as the locale writes them: the same figures, with a comma in German.
TEST_F(PlannerPageTest, TheLiveFiguresShowTheLocalesDecimalComma)
{
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Type(page, {{"HemAllowance", "2.5"}});
    auto* figures = Find<QLabel>(page, QStringLiteral("Figures"));
    const QString english = figures->text();
    ASSERT_TRUE(english.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << english.toStdString();
    const LocaleForTest locale("de_DE");
    Type(page, {{"HemAllowance", "2,5"}});
    const QString german = figures->text();
    EXPECT_FALSE(german.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << german.toStdString();
    QString back = german;
    back.replace(QRegularExpression(QStringLiteral("(\\d),(\\d)")), QStringLiteral("\\1.\\2"));
    EXPECT_EQ(back, english) << "the same figures, each with a comma";
}

// The weaves to choose from are named in the weaver's language; each item
// keeps the weave as project records store it, so the cloths still match.
TEST_F(PlannerPageTest, TheWeavesAreNamedInTheWeaversLanguage)
{
    const LanguageForTest german(QStringLiteral("de"));
    PlannerPage* page = OpenPlanner();
    auto* weaves = Find<QComboBox>(page, QStringLiteral("LikeWeave"));
    ASSERT_GE(weaves->count(), int(AllWeaves().size()));
    for (int i = 0; i < int(AllWeaves().size()); ++i) {
        const Weave w = AllWeaves()[size_t(i)];
        EXPECT_EQ(weaves->itemText(i), WeaveCaption(w));
        EXPECT_EQ(weaves->itemData(i).toString(), WeaveName(w));
    }
    EXPECT_NE(weaves->itemText(0), WeaveName(Weave::Plain)) << "plain weave has its German name";
}

class PlannerLiveFigureTest : public PlannerPageTest, public ::testing::WithParamInterface<LiveFigureCase> {};

TEST_P(PlannerLiveFigureTest, NameTheBoxInTheRulesWords)
{
    const LiveFigureCase& c = GetParam();
    const LocaleForTest locale(c.locale);
    PlannerPage* page = OpenPlanner();
    TypeTowels(page);
    Type(page, {{"HemAllowance", c.typed}});
    const QString shown = Find<QLabel>(page, QStringLiteral("Figures"))->text();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shown))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlannerLiveFigureTest,
    ::testing::Values(
        LiveFigureCase{"Letters", "en_US", "lots",
                       "Hem Or Fringe Allowance - Inches: \"lots\" Is Not A Number"},
        LiveFigureCase{
            "TrailingWord", "en_US", "2 of them",
            "Hem Or Fringe Allowance - Inches: \"2 of them\" Is Not A Number - Please Type The Number "
            "Alone"},
        LiveFigureCase{
            "CommaUnderAPoint", "en_US", "2,5",
            "Hem Or Fringe Allowance - Inches: \"2,5\" Could Be 2.5 Or 25 - Please Write A Decimal "
            "Point (2.5)"},
        LiveFigureCase{"CommaUnderAComma", "de_DE", "2,5", "Warp ends (rounded up to a whole end): 422"},
        // a unit word the caption names is taken, and the figure read without it
        LiveFigureCase{"UnitWord", "en_US", "2.5 in", "Warp ends (rounded up to a whole end): 422"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
