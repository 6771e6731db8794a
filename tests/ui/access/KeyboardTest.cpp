// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignFrameFixture.h"

#include "app/InstructionsWindow.h"
#include "converter/ConverterPage.h"
#include "design/DesignStyle.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QTableWidget>

using namespace carvolin;
using namespace carvolin::test;

namespace {

class KeyboardTest : public DesignFrameFixture {
protected:
    // Keys go where a user's keys go: to the widget with the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no focus";
        QTest::keyClick(target, key, modifiers);
    }
    static void Type(const QString& text)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no focus";
        QTest::keyClicks(target, text);
    }
    // The objectName of the focused control, or of the pick list whose
    // text field has the focus.
    static QString FocusName()
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("(none)");
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        return w->objectName();
    }
    QString Shown() const { return ShownPages().join(u','); }
};

TEST_F(KeyboardTest, TheWholeFlowByKeysAlone)
{
    // the main menu waits on its first button
    EXPECT_EQ(Shown(), QStringLiteral("Main1"));
    EXPECT_EQ(FocusName(), QStringLiteral("Command7"));
    Key(Qt::Key_Return);
    ASSERT_EQ(Shown(), QStringLiteral("Construct"));
    EXPECT_EQ(FocusName(), QStringLiteral("Text8"));

    // Warp Pattern Repeat, repeats, waste, length, reed width, weft repeat, picks
    const QStringList construction = {"20", "10", "27", "5", "10", "4", "20"};
    for (qsizetype i = 0; i < construction.size(); ++i) {
        Type(construction[i]);
        if (i + 1 < construction.size())
            Key(Qt::Key_Tab);
    }
    Key(Qt::Key_Return);
    ASSERT_EQ(Shown(), QStringLiteral("Filling")) << LastMessage().toStdString();
    EXPECT_EQ(FocusName(), QStringLiteral("Combo1"));

    // "Gold" finds the silk though the item starts with a blank
    Type(QStringLiteral("Gold"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("Text1"));
    Type(QStringLiteral("4"));
    Key(Qt::Key_Return);
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1) << LastMessage().toStdString();
    EXPECT_TRUE(m_state->Design.Weft(1).Description.Text().contains(QStringLiteral("20/2")));

    Key(Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(Shown(), QStringLiteral("Warp")) << LastMessage().toStdString();
    EXPECT_EQ(FocusName(), QStringLiteral("Combo1"));
    Type(QStringLiteral("blue"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("Text1"));
    Type(QStringLiteral("200"));
    Key(Qt::Key_Return);
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();
    EXPECT_TRUE(m_state->Design.Warp(1).Description.Text().contains(QStringLiteral("8/2")));

    Key(Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(Shown(), QStringLiteral("MaterialBill"));
    EXPECT_EQ(FocusName(), QStringLiteral("Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("3"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(m_state->MaterialGrid.TextAt(m_state->MaterialRowCount - 5, 0)
                    .contains(QStringLiteral("Fabric Totals")));

    const QString fabricPath = m_dir.path() + QStringLiteral("/walk.txt");
    m_dialogs.SetNextFileName(fabricPath);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(fabricPath).size() > 0);

    const QString pdfPath = m_dir.path() + QStringLiteral("/walk.pdf");
    m_dialogs.SetNextFileName(pdfPath);
    Key(Qt::Key_D, Qt::AltModifier);
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    Key(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(Shown(), QStringLiteral("Main1"));
    Key(Qt::Key_Y, Qt::AltModifier);
    ASSERT_EQ(Shown(), QStringLiteral("frmYarnBank"));
    const int before = m_frame->YarnBank()->Data1().RecordCount();
    Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusName(), QStringLiteral("Text1"));
    // the colour's swatch button stands between the colour and the fibre
    for (const char* field : {"16/1 Line", "Natural", "", "Linen", "2400", "30"}) {
        Type(QString::fromLatin1(field));
        Key(Qt::Key_Tab);
    }
    Key(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(m_frame->YarnBank()->Data1().RecordCount(), before + 1) << LastMessage().toStdString();
    m_frame->Filling()->LoadWeftChoices();
    auto* weftList = Find<QComboBox>(m_frame->Filling(), QStringLiteral("Combo1"));
    EXPECT_NE(weftList->findText(QStringLiteral("16/1 Line"), Qt::MatchContains), -1);
}

TEST_F(KeyboardTest, TabOnTheListOfMaterialsReachesEveryButtonPastTheYarnToBuy)
{
    EnterConstruction({{"Text8", "20"},
                       {"Text1", "10"},
                       {"Text2", "27"},
                       {"Text5", "5"},
                       {"Text3", "10"},
                       {"Text6", "4"},
                       {"Text4", "20"}});
    Choose(m_frame->Filling(), 0, "4");
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    Key(Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(Shown(), QStringLiteral("MaterialBill"));
    auto* toBuy = Find<QTableWidget>(m_frame->MaterialBill(), QStringLiteral("StashGrid"));
    ASSERT_GT(toBuy->rowCount(), 1);
    toBuy->setFocus(Qt::TabFocusReason);
    toBuy->setCurrentCell(0, 0);
    QStringList reached;
    for (int i = 0; i < 40; ++i) {
        Key(Qt::Key_Tab);
        reached << FocusName();
    }
    EXPECT_NE(reached.first(), QStringLiteral("StashGrid")) << "Tab leaves the list at once";
    for (const char* name : {"CommandShopping", "CommandTake", "Command3", "Command4", "Command5"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name)))
            << name << ": " << reached.join(u' ').toStdString();
}

TEST_F(KeyboardTest, TabLeavesAGridAndDeleteRemovesTheYarnOfTheRow)
{
    EnterConstruction({{"Text8", "20"},
                       {"Text1", "10"},
                       {"Text2", "27"},
                       {"Text5", "5"},
                       {"Text3", "10"},
                       {"Text6", "4"},
                       {"Text4", "20"}});
    Choose(m_frame->Filling(), 0, "2");
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    Choose(m_frame->Filling(), 1, "2");
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    ASSERT_EQ(m_state->Design.WeftYarnCount, 2);

    auto* grid = Find<GridView>(m_frame->Filling(), QStringLiteral("Grid1"));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the arrows move inside the grid";
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Tab leaves the grid";
    grid->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Shift+Tab leaves the grid";

    // Delete on the second yarn's row takes that yarn out, like a double-click
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    Key(Qt::Key_Delete);
    ASSERT_EQ(m_state->Design.WeftYarnCount, 1);
    EXPECT_TRUE(m_state->Design.Weft(1).Description.Text().contains(QStringLiteral("8/2")));
}

struct FocusCase {
    const char* button; // on the main menu
    const char* page;
    const char* focused;
};

class FocusOnShowTest : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusOnShowTest, TheShownPageHasTheFocusOnItsFirstInput)
{
    const FocusCase& c = GetParam();
    // the focus starts on a button of the main menu, which is then hidden
    Find<QPushButton>(m_frame->Main1(), QString::fromLatin1(c.button))->setFocus();
    Click(m_frame->Main1(), QString::fromLatin1(c.button));
    ASSERT_EQ(Shown(), QString::fromLatin1(c.page));
    EXPECT_EQ(FocusName(), QString::fromLatin1(c.focused));
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, FocusOnShowTest,
                         ::testing::Values(FocusCase{"Command7", "Construct", "Text8"},
                                           FocusCase{"Command1", "S", "Text1"},
                                           FocusCase{"Command8", "frmYarnBank", "Text1"},
                                           FocusCase{"Command9", "Supplier", "Text2"},
                                           FocusCase{"Command6", "Filling", "Combo1"},
                                           FocusCase{"Command5", "Warp", "Combo1"},
                                           FocusCase{"Command3", "MaterialBill", "Text1"}));

TEST_F(KeyboardTest, MenuKeysWorkFromAnyPage)
{
    Click(m_frame->Main1(), QStringLiteral("Command6"));
    ASSERT_EQ(Shown(), QStringLiteral("Filling"));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Shown(), QStringLiteral("Construct"));
    EXPECT_EQ(m_frame->Caption(), QStringLiteral("Enter Basic Construction Of Fabric"));
    EXPECT_EQ(FocusName(), QStringLiteral("Text8"));

    // Read File asks for a file; cancelled, the design stays
    m_dialogs.ClearAsked();
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::OpenFile).size(), 1);
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::OpenFile).first().file.title,
              QStringLiteral("Read Fabric Data"));

    Key(Qt::Key_F1);
    ASSERT_NE(m_frame->Instructions(), nullptr);
    EXPECT_TRUE(m_frame->Instructions()->isVisible());
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));

    // End, with nothing unsaved, ends the program without a question
    const qsizetype asked = m_dialogs.Asked().size();
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(m_frame->HasEnded());
    EXPECT_EQ(m_dialogs.Asked().size(), asked);
}

struct EnterCase {
    const char* openWith; // main menu button
    const char* box;
    const char* button; // the page's main button for that box
};

class EnterInBoxTest : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInBoxTest, EnterPressesThePagesMainButton)
{
    const EnterCase& c = GetParam();
    Click(m_frame->Main1(), QString::fromLatin1(c.openWith));
    Page* page = m_frame->CurrentPage();
    ASSERT_NE(page, nullptr);
    auto* button = Find<QPushButton>(page, QString::fromLatin1(c.button));
    QSignalSpy pressed(button, &QPushButton::clicked);
    Find<QLineEdit>(page, QString::fromLatin1(c.box))->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnterInBoxTest,
    ::testing::Values(EnterCase{"Command7", "Text8", "Command2"}, EnterCase{"Command7", "Text1", "Command2"},
                      EnterCase{"Command7", "Text2", "Command2"}, EnterCase{"Command7", "Text5", "Command2"},
                      EnterCase{"Command7", "Text3", "Command2"}, EnterCase{"Command7", "Text6", "Command2"},
                      EnterCase{"Command7", "Text4", "Command2"}, EnterCase{"Command6", "Text1", "Command2"},
                      EnterCase{"Command5", "Text1", "Command2"},
                      EnterCase{"Command3", "Text1", "Command1"}));

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton)
{
    Find<QPushButton>(m_frame->Main1(), QStringLiteral("Command8"))->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("frmYarnBank"));
    Find<QPushButton>(m_frame->YarnBank(), QStringLiteral("Command6"))->setFocus();
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Shown(), QStringLiteral("Main1"));
    Find<QPushButton>(m_frame->Main1(), QStringLiteral("Command9"))->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(Shown(), QStringLiteral("Supplier"));
}

// Every button with an Alt key on each page: the keys differ on a page, none
// takes a letter of the menu bar, each is named in its button's tooltip and
// in the guide's keyboard section beside the caption.
TEST_F(KeyboardTest, AltKeysAreUniquePerPageAndNamedInTooltipsAndTheGuide)
{
    QFile guideFile(QStringLiteral(CARVOLIN_SOURCE_DIR "/resources/instructions.htm"));
    ASSERT_TRUE(guideFile.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(guideFile.readAll());
    const qsizetype keyboardAt = guide.indexOf(QStringLiteral("id=\"keyboard\""));
    ASSERT_NE(keyboardAt, -1);
    const QString section = guide.mid(keyboardAt).simplified();

    QStringList menuLetters;
    for (QAction* a : m_frame->menuBar()->actions()) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("&(\\w)")).match(a->text());
        if (m.hasMatch())
            menuLetters << m.captured(1).toUpper();
    }
    ASSERT_FALSE(menuLetters.isEmpty());

    for (Page* page : m_frame->Pages()) {
        QStringList keys;
        for (QShortcut* s : page->findChildren<QShortcut*>(QStringLiteral("AltKey"))) {
            auto* button = qobject_cast<QPushButton*>(s->parent());
            ASSERT_NE(button, nullptr);
            const QString key = s->key().toString(QKeySequence::PortableText);
            EXPECT_FALSE(keys.contains(key))
                << key.toStdString() << " twice on " << page->objectName().toStdString();
            keys << key;
            ASSERT_TRUE(key.startsWith(QStringLiteral("Alt+"))) << key.toStdString();
            EXPECT_FALSE(menuLetters.contains(key.mid(4))) << key.toStdString() << " is a menu's letter";
            EXPECT_TRUE(button->toolTip().contains(key)) << button->toolTip().toStdString();
            const QString named = key + u' ' + button->text().simplified();
            EXPECT_TRUE(section.contains(named)) << named.toStdString() << " is not in the guide";
        }
        // every button a user can see has its key
        for (QPushButton* b : page->findChildren<QPushButton*>()) {
            if (b->parent() && b->parent()->objectName().startsWith(QStringLiteral("Data")))
                continue; // the record navigator's arrows
            EXPECT_TRUE(b->toolTip().contains(QStringLiteral("Alt+")))
                << b->objectName().toStdString() << " on " << page->objectName().toStdString();
        }
    }
}

TEST_F(KeyboardTest, AltKeysOfAHiddenPageDoNothing)
{
    // Alt+R is Read File on the main menu and Change Reed Width on the weft page
    Click(m_frame->Main1(), QStringLiteral("Command6"));
    ASSERT_EQ(Shown(), QStringLiteral("Filling"));
    m_dialogs.ClearAsked();
    Key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::OpenFile).isEmpty());
    EXPECT_EQ(m_dialogs.Asked().size(), 1) << "the weft page's own Change Reed Width answers";
}

struct TypeAheadCase {
    const char* page; // main menu button
    const char* typed;
    int item;          // -1: none chosen
    const char* shown; // the start of the list's text afterwards
};

class TypeAheadTest : public KeyboardTest, public ::testing::WithParamInterface<TypeAheadCase> {};

TEST_P(TypeAheadTest, FindsTheItemByItsFirstLettersAndTypesForwards)
{
    const TypeAheadCase& c = GetParam();
    Click(m_frame->Main1(), QString::fromLatin1(c.page));
    auto* list = Find<QComboBox>(m_frame->CurrentPage(), QStringLiteral("Combo1"));
    list->setFocus();
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(ChosenItem(list), c.item);
    EXPECT_TRUE(list->currentText().startsWith(QString::fromLatin1(c.shown)))
        << list->currentText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, TypeAheadTest,
                         // the letters stay as typed, and the rest of the item found follows them
                         ::testing::Values(TypeAheadCase{"Command6", "B", 0, "Blue Cotton 8/2"},
                                           TypeAheadCase{"Command6", "g", 2, "gold Silk"},
                                           TypeAheadCase{"Command6", "NAV", 1, "NAVy "},
                                           TypeAheadCase{"Command6", "Rust", -1, "Rust"},
                                           TypeAheadCase{"Command6", "Brick", -1, "Brick"},
                                           TypeAheadCase{"Command5", "gold", 2, "gold Silk"},
                                           TypeAheadCase{"Command5", "Rust", -1, "Rust"}));

TEST_F(KeyboardTest, TheOpenListFindsAnItemByItsFirstLetters)
{
    Click(m_frame->Main1(), QStringLiteral("Command5"));
    auto* list = Find<QComboBox>(m_frame->Warp(), QStringLiteral("Combo1"));
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    QTest::keyClicks(view, QStringLiteral("go"));
    EXPECT_EQ(view->currentIndex().row(), 2);
    list->hidePopup();
}

} // namespace
