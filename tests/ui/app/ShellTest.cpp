// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"

#include "app/MainMenuPage.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/ConstructionPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include "app/ProgramLook.h"
#include "app/QtDialogs.h"
#include "support/QuestionBox.h"
#include "yarndb/YarnChoices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using ShellTest = FrameFixture;

TEST_F(ShellTest, StartsOnTheMainMenuWithEveryOtherPageHidden)
{
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Carvolin"));
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Main1")});
    for (Page* p : m_frame->Pages()) {
        if (p != m_frame->Main1()) {
            EXPECT_EQ(p->Left(), HiddenLeft) << p->objectName().toStdString();
            EXPECT_FALSE(p->isVisible());
        }
    }
    QStringList names;
    for (Page* p : m_frame->Pages())
        names << p->objectName();
    EXPECT_EQ(names, (QStringList{"frmYarnBank", "Main1", "Filling", "Warp", "Construct", "Supplier", "S",
                                  "MaterialBill", "Planner"}));
}

// Only the main menu is made at start-up and no yarn is read; the first
// page with a pick list reads both lists once, in the form start-up always
// left the shared cache in (the weft list loaded, then the warp list).
TEST_F(ShellTest, PagesAreMadeWhenFirstAskedForAndReadTheListsOnce)
{
    EXPECT_EQ(m_frame->findChildren<Page*>().size(), 1);
    EXPECT_TRUE(m_state->YarnChoices.empty());

    AppState apart;
    apart.DatabasePath = m_state->DatabasePath;
    const QStringList weftItems = LoadYarnChoices(apart, PickListForm::Weft);
    const QStringList warpItems = LoadYarnChoices(apart, PickListForm::Warp);
    ASSERT_FALSE(warpItems.isEmpty()) << "the starter yarns";

    auto items = [](Page* page) {
        QStringList texts;
        auto* list = page->findChild<QComboBox*>(QStringLiteral("Combo1"));
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(m_frame->Warp()), warpItems);
    EXPECT_EQ(m_frame->findChildren<Page*>().size(), 2);
    ASSERT_EQ(m_state->YarnChoices.size(), apart.YarnChoices.size());
    EXPECT_EQ(m_state->Choice(1).Description, apart.Choice(1).Description);
    EXPECT_EQ(items(m_frame->Filling()), weftItems);
    EXPECT_EQ(m_state->Choice(1).Description, apart.Choice(1).Description) << "the warp form stays";
    EXPECT_EQ(m_frame->Filling(), m_frame->Filling());
}

struct NavCase {
    const char* fromPage; // page shown before the click
    const char* button;
    const char* toPage;
    const char* caption; // nullptr: unchanged
};

class NavigationTest : public FrameFixture, public ::testing::WithParamInterface<NavCase> {};

Page* PageNamed(MainFrame& f, const QString& name)
{
    for (Page* p : f.Pages())
        if (p->objectName() == name)
            return p;
    return nullptr;
}

TEST_P(NavigationTest, MovesThePagesAndSetsTheCaption)
{
    const auto& c = GetParam();
    Page* from = PageNamed(*m_frame, QString::fromLatin1(c.fromPage));
    ASSERT_NE(from, nullptr);
    m_frame->HidePage(m_frame->Main1());
    m_frame->ShowPage(from);
    m_frame->SetCaption(QStringLiteral("before"));
    // the weft page's "Warp" needs matching shots: 0 of 0 matches
    Click(from, QString::fromLatin1(c.button));
    EXPECT_EQ(ShownPages(), QStringList{QString::fromLatin1(c.toPage)});
    EXPECT_EQ(m_frame->Caption(), c.caption ? QString::fromUtf8(c.caption) : QStringLiteral("before"));
    EXPECT_EQ(m_frame->windowTitle(), m_frame->Caption() + QStringLiteral(" - Untitled[*]"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NavigationTest,
    ::testing::Values(
        // every page shown has a caption of its own, never the last one's
        NavCase{"Main1", "Command1", "S", "Yarn Size Converter"},
        NavCase{"Main1", "Command8", "frmYarnBank", "Yarn Information"},
        NavCase{"Main1", "Command9", "Supplier", "Supplier Information"},
        NavCase{"Main1", "Command7", "Construct", "Enter Basic Construction Of Fabric"},
        NavCase{"Main1", "Command6", "Filling", "Show Weft Yarns"},
        NavCase{"Main1", "Command5", "Warp", "Show Warp Yarns"},
        NavCase{"Main1", "Command3", "MaterialBill", "Bill Of Material Form - Make Selection To Proceed"},
        NavCase{"Main1", "Command4", "Main1", nullptr},
        NavCase{"Construct", "Command1", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"Filling", "Command6", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"Filling", "Command7", "Warp", "Warp Form - Make Selection To Proceed"},
        NavCase{"Filling", "Command8", "MaterialBill", "Bill Of Material Form - Make Selection To Proceed"},
        NavCase{"Warp", "Command6", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"Warp", "Command7", "Filling", "Enter Weft Information"},
        NavCase{"Warp", "Command8", "MaterialBill", "Bill Of Material Form - Make Selection To Proceed"},
        NavCase{"Warp", "Command3", "Warp", nullptr}, // saving (cancelled here) stays on the page
        NavCase{"MaterialBill", "Command3", "Filling", "Enter Weft Information"},
        NavCase{"MaterialBill", "Command4", "Warp", "Warp Form - Make Selection To Proceed"},
        NavCase{"MaterialBill", "Command5", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"frmYarnBank", "Command6", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"Supplier", "Command3", "Main1", "Main Form - Make Selection To Proceed"},
        NavCase{"S", "Command1", "Main1", "Main Form - Make Selection To Proceed"}));

TEST_F(ShellTest, MainMenuCaptionsAreExact)
{
    QWidget* m = m_frame->Main1();
    const QList<std::pair<const char*, const char*>> expected = {{"Command7", "  Make New         Fabric"},
                                                                 {"Command1", "Convert Yarn        Size"},
                                                                 {"Command8", "    Yarn Information"},
                                                                 {"Command9", "  Supplier Information"},
                                                                 {"Command4", "Read File"},
                                                                 {"Command6", "Show Weft"},
                                                                 {"Command5", "Show Warp"},
                                                                 {"Command3", " List Of Materials"}};
    for (const auto& [name, caption] : expected) {
        auto* b = Find<QPushButton>(m, QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(caption));
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
}

TEST_F(ShellTest, NewFabricEmptiesTheDesignEachTime)
{
    m_state->Design.ReedWidth = 10;
    m_state->Design.WeftYarnCount = 1;
    Click(m_frame->Main1(), QStringLiteral("Command7"));
    EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
    EXPECT_EQ(m_state->Design.WeftYarnCount, 0);
    Click(m_frame->Construct(), QStringLiteral("Command1"));
    m_state->Design.ReedWidth = 5;
    Click(m_frame->Main1(), QStringLiteral("Command7"));
    EXPECT_EQ(m_state->Design.ReedWidth, 0.0f);
    EXPECT_EQ(ShownPages(), QStringList{QStringLiteral("Construct")});
}

// Both ways of quitting ask the same question, and only when the design has
// unsaved changes; No ends without saving.
class QuitTest : public FrameFixture, public ::testing::WithParamInterface<bool> {
protected:
    void ChangeDesign()
    {
        const DesignChange change(*m_frame);
        m_state->Design.ReedWidth = 12;
    }

    void Quit()
    {
        if (GetParam()) {
            QAction* end = m_frame->findChild<QAction*>(QStringLiteral("MnuFileEnd"));
            ASSERT_NE(end, nullptr);
            end->trigger();
        } else {
            m_frame->close();
        }
    }
};

TEST_P(QuitTest, NothingUnsavedEndsWithoutAQuestion)
{
    m_frame->show();
    Quit();
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());
    EXPECT_TRUE(m_frame->HasEnded());
}

TEST_P(QuitTest, NoEndsTheProgram)
{
    m_frame->show();
    ChangeDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Quit();
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Do You Want To Save Fabric Construction ?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Save Data ?"));
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(m_frame->HasEnded());
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::SaveFile).isEmpty());
}

TEST_P(QuitTest, YesWithTheSaveCancelledKeepsTheProgram)
{
    m_frame->show();
    ChangeDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Quit(); // no file name scripted: the save dialog is cancelled
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::SaveFile).size(), 1);
    EXPECT_FALSE(m_frame->HasEnded());
    EXPECT_TRUE(m_state->HasUnsavedChanges());
}

TEST_P(QuitTest, DismissingTheQuestionKeepsTheProgramAsItWas)
{
    m_frame->show();
    ChangeDesign();
    m_dialogs.SetNextAnswer(MessageAnswer::Cancel); // Esc, or the question's close box
    Quit();
    EXPECT_FALSE(m_frame->HasEnded());
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_EQ(m_state->Design.ReedWidth, 12.0f);
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::SaveFile).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EndAndCloseBox, QuitTest, ::testing::Bool());

// The real question box, left by Esc: the program stays; answered No, it ends.
TEST(QuitQuestionBoxTest, EscAtTheRealQuestionKeepsTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppState state;
    QtDialogs dialogs;
    MainFrame frame(state, dialogs, dir.path());
    dialogs.SetParent(&frame);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    {
        const DesignChange change(frame);
        state.Design.ReedWidth = 12;
    }

    QString asked;
    AnswerNextQuestion([&](QMessageBox* box) {
        asked = box->windowTitle();
        PressKey(box, Qt::Key_Escape);
    });
    frame.close();
    EXPECT_EQ(asked, QStringLiteral("Save Data ?"));
    EXPECT_FALSE(frame.HasEnded());
    EXPECT_TRUE(frame.isVisible());

    AnswerNextQuestion([](QMessageBox* box) { box->close(); }); // its close box
    frame.close();
    EXPECT_FALSE(frame.HasEnded());

    AnswerNextQuestion([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    frame.close();
    EXPECT_TRUE(frame.HasEnded());
}

} // namespace

// The program's icon and the menu bar's overflow arrow are read as PNG
// pictures by hand; a picture missing from the resources would leave a
// blank where the desktop shows the program.
TEST(ProgramLookTest, TheIconAndTheMenuArrowHaveEverySize)
{
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
    }
    SetUpProgramLook(); // each test runs in a process of its own
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon shown = QApplication::style()->standardIcon(arrow);
        EXPECT_FALSE(shown.isNull());
        EXPECT_FALSE(shown.pixmap(16).isNull());
    }
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
}

// The program's style reads some of Fusion's pictures its own way; what it
// draws must be Fusion's to the pixel.
TEST(ProgramLookTest, GroupBoxesAndTheMenuArrowLookAsFusionDrawsThem)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    SetUpProgramLook();
    const auto picture = [](QWidget& widget, QStyle* style) {
        widget.setStyle(style);
        widget.resize(220, 90);
        return widget.grab().toImage();
    };
    for (const QString& title : {QString(), QStringLiteral(" Read Saved Fabric ")}) {
        SCOPED_TRACE(title.toStdString());
        QGroupBox ours(title);
        QGroupBox theirs(title);
        EXPECT_EQ(picture(ours, QApplication::style()), picture(theirs, fusion.get()));
    }
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const int size : {8, 16, 32}) {
            SCOPED_TRACE(size);
            EXPECT_EQ(QApplication::style()->standardIcon(arrow).pixmap(size).toImage(),
                      fusion->standardIcon(arrow).pixmap(size).toImage());
        }
    }
}
