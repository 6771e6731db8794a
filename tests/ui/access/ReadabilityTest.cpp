// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignFrameFixture.h"

#include "app/InstructionsWindow.h"
#include "app/QtDialogs.h"
#include "app/Twips.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/DesignStyle.h"
#include "planner/PlannerPage.h"
#include "preview/FabricPreviewWindow.h"
#include "shell/StashActions.h"
#include "stash/StashWindow.h"
#include "yarndb/NavigatorBar.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cmath>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using ReadabilityTest = DesignFrameFixture;

// Checks that the program can be read, both by eye and by a screen reader. Most tests build the
// main frame through DesignFrameFixture, fill a design where grids need rows, and then compare
// accessible names and roles, colour contrast, or measured text against the room its widget gives
// it. Suites that vary palette, font, units or language set these before the base SetUp runs, and
// those that change the application's palette or font put it back after TearDown. Loops over
// widgets keep a count and expect a minimum, so that a search finding nothing cannot pass. The
// last suites need no frame: they check the rectangles computed for placing the guide.
QAccessibleInterface* Accessible(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

TEST_F(ReadabilityTest, EveryPageIsAPanelWithAReadableNameAndKeepsItsObjectName)
{
    // Matched by position with Pages(), so the order counts as well as the names; a page added or
    // moved there needs the same change here.
    const QList<std::pair<QString, QString>> expected = {{"frmYarnBank", "Yarn Bank"},
                                                         {"Main1", "Main Menu"},
                                                         {"Filling", "Weft"},
                                                         {"Warp", "Warp"},
                                                         {"Construct", "Construction"},
                                                         {"Supplier", "Suppliers"},
                                                         {"S", "Yarn Size Converter"},
                                                         {"MaterialBill", "List Of Materials"},
                                                         {"Planner", "Plan From Finished Size"}};
    const QList<Page*> pages = m_frame->Pages();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(pages.size(), expected.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->objectName(), expected[i].first);
        QAccessibleInterface* a = Accessible(pages[i]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Pane) << expected[i].first.toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), expected[i].second);
        // panels inside a page are named too, never by their objectName
        for (QGroupBox* g : pages[i]->findChildren<QGroupBox*>()) {
            const QString name = Accessible(g)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty() || name.startsWith(QStringLiteral("Frame")))
                << g->objectName().toStdString() << " on " << expected[i].first.toStdString();
        }
    }
}

TEST_F(ReadabilityTest, TheInstructionsWindowIsAFrame)
{
    m_frame->ShowInstructions();
    ASSERT_NE(m_frame->Instructions(), nullptr);
    QAccessibleInterface* a = Accessible(m_frame->Instructions());
    // The role Window sets the guide apart from the pages, which report themselves as panes inside
    // the frame.
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Instructions"));
}

// A screen reader names the panels that the focus enters: the page shown
// holds the focus, so its name is read out with the first input.
TEST_F(ReadabilityTest, AShownPageIsAnnouncedWithTheFocusMovingIntoIt)
{
    const QList<std::pair<const char*, QString>> cases = {
        {"Command6", "Weft"}, {"Command5", "Warp"}, {"Command8", "Yarn Bank"}, {"Command7", "Construction"}};
    for (const auto& [button, name] : cases) {
        Click(m_frame->Main1(), QString::fromLatin1(button));
        // Asks the frame for its own focus widget, not the application, so the answer does not
        // depend on the frame being the active window.
        QWidget* focused = m_frame->focusWidget();
        ASSERT_NE(focused, nullptr) << button;
        QStringList panels;
        // Climbs from the focused control through its accessible parents and gathers the names of
        // the panes on the way. Panels inside the page may add theirs, so the page's name has to
        // be among them, not the only one.
        for (QAccessibleInterface* a = Accessible(focused); a; a = a->parent())
            if (a->role() == QAccessible::Pane)
                panels << a->text(QAccessible::Name);
        EXPECT_TRUE(panels.contains(name)) << button << ": " << panels.join(u'|').toStdString();
        // Returns to the main menu by hand, as the next case clicks one of its buttons.
        m_frame->HidePage(m_frame->CurrentPage());
        m_frame->ShowPage(m_frame->Main1());
    }
}

TEST_F(ReadabilityTest, TheCornerCellAndTheEmptiedWeftGridAreReadOut)
{
    Click(m_frame->Main1(), QStringLiteral("Command3"));
    auto* bill = Find<GridView>(m_frame->MaterialBill(), QStringLiteral("Grid3"));
    // The corner is row 0, column 0 of the grid's own data. It must not be empty, or the name
    // comparisons below would accept an unnamed button.
    const QString corner = m_state->MaterialGrid.TextAt(0, 0).trimmed();
    ASSERT_FALSE(corner.isEmpty());
    // The button in the table's corner is a widget of its own beside the headers, so it needs a
    // name apart from theirs.
    auto* cornerButton = bill->findChild<QWidget*>(QStringLiteral("CornerButton"));
    ASSERT_NE(cornerButton, nullptr);
    EXPECT_EQ(Accessible(cornerButton)->text(QAccessible::Name), corner);
    // and so it is where a screen reader walking the table meets it: the
    // first cell, the header of the fixed column, which heads its rows
    QAccessibleInterface* billTable = Accessible(bill);
    ASSERT_NE(billTable, nullptr);
    QAccessibleInterface* cornerCell = billTable->child(0);
    ASSERT_NE(cornerCell, nullptr);
    EXPECT_EQ(cornerCell->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(cornerCell->text(QAccessible::Name), corner);
    // The way back must agree with the way down: a screen reader that asks for the position of the
    // cell it got as child 0 has to be told 0.
    EXPECT_EQ(billTable->indexOfChild(cornerCell), 0);
    QAccessibleTableInterface* cells = billTable->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_GT(cells->rowCount(), 1);
    QAccessibleTableCellInterface* cell = cells->cellAt(1, 0)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    // One row header per cell, the fixed column's entry, so that a figure is read out together
    // with the row it belongs to.
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(cell->rowHeaderCells()[0]->text(QAccessible::Name),
              bill->model()->headerData(1, Qt::Vertical).toString());
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name),
              bill->model()->headerData(0, Qt::Horizontal).toString());

    // a new fabric empties the weft grid, but its columns keep their names
    Click(m_frame->MaterialBill(), QStringLiteral("Command5"));
    Click(m_frame->Main1(), QStringLiteral("Command7"));
    auto* weft = Find<GridView>(m_frame->Filling(), QStringLiteral("Grid1"));
    QAccessibleTableInterface* table = Accessible(weft)->tableInterface();
    ASSERT_NE(table, nullptr);
    // Without this, a table that lost its columns would give an empty list of names, and the
    // comparison at the end could succeed on two empty lists.
    ASSERT_GT(table->columnCount(), 0);
    QStringList names;
    for (int c = 0; c < table->columnCount(); ++c)
        names << weft->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    EXPECT_TRUE(names.contains(QStringLiteral("Color"))) << names.join(u'|').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Shots/Repeat")));

    // and keep them once the construction is taken, which empties it again
    EnterConstruction({{"Text8", "20"},
                       {"Text1", "10"},
                       {"Text2", "27"},
                       {"Text5", "5"},
                       {"Text3", "10"},
                       {"Text6", "4"},
                       {"Text4", "20"}});
    ASSERT_EQ(ShownPages(), QStringList{QStringLiteral("Filling")});
    QStringList after;
    for (int c = 0; c < weft->model()->columnCount(); ++c)
        after << weft->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    // Compares the whole list, so a renamed, missing or reordered column fails as well as an empty
    // one.
    EXPECT_EQ(after, names);
}

TEST_F(ReadabilityTest, TheYarnBankSaysWhichYarnOfHowManyIsShown)
{
    Click(m_frame->Main1(), QStringLiteral("Command8"));
    auto* bar = Find<NavigatorBar>(m_frame->YarnBank(), QStringLiteral("Data1"));
    // Moves through the record source here and by the bar's own button next; the description has
    // to follow both ways.
    m_frame->YarnBank()->Data1().MoveFirst();
    EXPECT_EQ(bar->accessibleDescription(), QStringLiteral("Yarn 1 of 3"));
    Click(bar, QStringLiteral("MoveLast"));
    EXPECT_EQ(bar->accessibleDescription(), QStringLiteral("Yarn 3 of 3"));
    Click(m_frame->YarnBank(), QStringLiteral("Command1"));
    // A yarn being added has no position yet, so the text names its state instead of a number.
    EXPECT_EQ(bar->accessibleDescription(), QStringLiteral("New Yarn"));
}

TEST_F(ReadabilityTest, TheChangePromptShowsTheCurrentValueWhole)
{
    EnterConstruction({{"Text8", "20"},
                       {"Text1", "10"},
                       {"Text2", "27"},
                       {"Text5", "5"},
                       {"Text3", "12.5"},
                       {"Text6", "4"},
                       {"Text4", "20"}});
    // Clears questions raised on the way here, so that the single input question below is the one
    // from the button.
    m_dialogs.ClearAsked();
    Click(m_frame->Filling(), QStringLiteral("Command1"));
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(asked.size(), 1);
    // Both parts are needed in one text: what is asked for and the value in force. The reed width
    // was entered as 12.5 so that a prompt that rounds or cuts off the decimals fails.
    EXPECT_TRUE(asked.first().text.startsWith(QStringLiteral("Enter New Reed Width")));
    EXPECT_TRUE(asked.first().text.contains(QStringLiteral("Current Reed Width =  12.5")))
        << asked.first().text.toStdString();
}

struct ReadOnlyCase {
    const char* page;
    const char* box;
    bool readOnly;
};

// Editable boxes are in the table too, with false, so a page that made its boxes read-only without
// distinction would not pass.
class ReadOnlyBoxTest : public DesignFrameFixture, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyBoxTest, BoxesThatOnlyShowAValueTakeNoTyping)
{
    const ReadOnlyCase& c = GetParam();
    Page* page = nullptr;
    for (Page* p : m_frame->Pages())
        if (p->objectName() == QString::fromLatin1(c.page))
            page = p;
    // The page is looked up by its object name; a misspelt name in the table stops here instead of
    // reaching Find with a null page.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Find<QLineEdit>(page, QString::fromLatin1(c.box))->isReadOnly(), c.readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadOnlyBoxTest,
    ::testing::Values(ReadOnlyCase{"Filling", "Text2", true}, ReadOnlyCase{"Filling", "Text3", true},
                      ReadOnlyCase{"Filling", "Text4", true}, ReadOnlyCase{"Filling", "Text1", false},
                      ReadOnlyCase{"Warp", "Text2", true}, ReadOnlyCase{"Warp", "Text3", true},
                      ReadOnlyCase{"Warp", "Text4", true}, ReadOnlyCase{"Warp", "Text5", true},
                      ReadOnlyCase{"Warp", "Text1", false}, ReadOnlyCase{"MaterialBill", "Text1", false},
                      ReadOnlyCase{"MaterialBill", "Text2", true},
                      ReadOnlyCase{"MaterialBill", "Text3", true},
                      ReadOnlyCase{"MaterialBill", "Text4", true},
                      ReadOnlyCase{"MaterialBill", "Text5", true}, ReadOnlyCase{"Construct", "Text3", false},
                      ReadOnlyCase{"Construct", "Text7", true}));

// --- contrast --------------------------------------------------------------

double Luminance(const QColor& c)
{
    // Turns an sRGB channel from 0 to 255 into linear light from 0 to 1, as WCAG defines it: a
    // straight line for very dark values and a power curve above them.
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1; green counts most, as the eye
    // is most sensitive to it.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, and black on white gives 1.05 / 0.05 = 21. The added 0.05 also keeps the divisor
    // above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget is drawn on: that of the nearest widget, itself
// included, that paints its background.
QColor Behind(const QWidget* w)
{
    // A label usually leaves its own background unpainted, so its palette would name a colour that
    // is not on the screen. The climb stops at the first widget that fills its background, or at
    // the window at the latest.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return {};
}

// A dark desktop's colours. The text of 230 on the base of 30 gives about 13 to 1, so the palette
// itself leaves ample room, and a failure under it points to a colour that did not adapt, such as
// a fixed dark ink.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 55));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Dark, QColor(20, 20, 20));
    return p;
}

class ContrastTest : public DesignFrameFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        m_desktop = QApplication::palette();
        // Set ahead of the base SetUp, so that what the fixture creates starts out under this
        // palette, as it would on such a desktop.
        if (GetParam())
            QApplication::setPalette(DarkPalette());
        DesignFrameFixture::SetUp();
    }
    void TearDown() override
    {
        DesignFrameFixture::TearDown();
        // The palette belongs to the whole application, so tests run later in the process would
        // inherit the dark one. It is put back after the fixture has been taken down.
        QApplication::setPalette(m_desktop);
    }
    QPalette m_desktop;
};

TEST_P(ContrastTest, EveryTextKeepsAContrastOfAtLeastFourAndAHalfToOne)
{
    // a bill of materials with its blue totals
    EnterConstruction({{"Text8", "20"},
                       {"Text1", "10"},
                       {"Text2", "27"},
                       {"Text5", "5"},
                       {"Text3", "10"},
                       {"Text6", "4"},
                       {"Text4", "20"}});
    Choose(m_frame->Filling(), 0, "4");
    Click(m_frame->Filling(), QStringLiteral("Command2"));
    Click(m_frame->Filling(), QStringLiteral("Command8"));
    // Without rows in the bill, the coloured totals would not be among the cells checked below.
    ASSERT_GT(m_state->MaterialRowCount, 0);

    // The least contrast WCAG asks for text of normal size at level AA.
    constexpr double Least = 4.5;
    int checked = 0;
    for (Page* page : m_frame->Pages()) {
        for (QLabel* l : page->findChildren<QLabel*>()) {
            // A label without visible text has nothing to read and would only inflate the count.
            if (l->text().trimmed().isEmpty())
                continue;
            // Uses the label's own foreground role, which may differ from the usual text role,
            // against the colour that is really painted behind it.
            const double ratio = Contrast(l->palette().color(l->foregroundRole()), Behind(l));
            EXPECT_GE(ratio, Least) << l->objectName().toStdString() << " on "
                                    << page->objectName().toStdString() << " \"" << l->text().toStdString()
                                    << '"';
            ++checked;
        }
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            // A text box paints its own base, so both colours come from its palette and nothing
            // behind it matters.
            EXPECT_GE(Contrast(e->palette().color(QPalette::Text), e->palette().color(QPalette::Base)), Least)
                << e->objectName().toStdString() << " on " << page->objectName().toStdString();
            ++checked;
        }
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
            EXPECT_GE(
                Contrast(b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button)),
                Least)
                << b->objectName().toStdString() << " on " << page->objectName().toStdString();
            ++checked;
        }
        for (GridView* grid : page->findChildren<GridView*>()) {
            const QColor base = grid->palette().color(QPalette::Base);
            const QColor ink = grid->palette().color(QPalette::Text);
            QAbstractItemModel* model = grid->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QVariant fore = model->index(r, c).data(Qt::ForegroundRole);
                    // A cell may bring its own colour, as the blue totals do; without one the view
                    // draws it in the palette's text colour.
                    const QColor color = fore.isValid() ? fore.value<QColor>() : ink;
                    EXPECT_GE(Contrast(color, base), Least)
                        << grid->objectName().toStdString() << " row " << r << " col " << c;
                    ++checked;
                }
            }
            // The column header is drawn like a button, so it is judged by the button roles and
            // not by the grid's text and base.
            const QPalette header = grid->horizontalHeader()->palette();
            EXPECT_GE(Contrast(header.color(QPalette::ButtonText), header.color(QPalette::Button)), Least);
        }
    }
    // A floor far from zero, so that a search that stopped finding widgets fails instead of
    // passing with nothing compared.
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

// --- a larger desktop font ----------------------------------------------------

class LargeDesktopFontTest : public DesignFrameFixture {
protected:
    void SetUp() override
    {
        m_desktop = QApplication::font();
        QFont large = m_desktop;
        // Larger than the size the grids and pick lists are held to, which is what lets
        // LabelFitTest tell the two apart.
        large.setPointSizeF(10);
        // Comes before the base SetUp, so that widgets created there start with the large font.
        QApplication::setFont(large);
        DesignFrameFixture::SetUp();
    }
    void TearDown() override
    {
        DesignFrameFixture::TearDown();
        // The font is shared by the whole process, so it has to go back before another test
        // measures text.
        QApplication::setFont(m_desktop);
    }
    QFont m_desktop;
};

// In every language the program speaks.
class LabelFitTest : public LargeDesktopFontTest, public ::testing::WithParamInterface<std::string> {
protected:
    // gtest runs the constructor before SetUp, so the language is already in place when the
    // fixture sets up the frame.
    LabelFitTest() { m_language = QString::fromStdString(GetParam()); }
};

TEST_P(LabelFitTest, NoLabelIsWiderThanItsText)
{
    int checked = 0;
    for (Page* page : m_frame->Pages()) {
        // no caption's text lies over a box, list, button or check box of its page
        for (QLabel* l : page->findChildren<QLabel*>()) {
            // (the record bar's caption lies under its arrow buttons by design)
            if (l->text().trimmed().isEmpty() || !l->isVisibleTo(page) || Qt::mightBeRichText(l->text()) ||
                !(l->parentWidget() == page || qobject_cast<QGroupBox*>(l->parentWidget())))
                continue;
            // The flags the label itself draws with, wrapping included, so that the rectangle
            // computed next has the same lines in the same place.
            const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
            // The rectangle of the text, not of the label: a label may reach over its neighbour
            // with empty space and still look right. Moving it by the label's position puts it
            // into the parent's coordinates, the ones geometry() uses for the siblings.
            const QRect drawn =
                l->style()
                    ->itemTextRect(l->fontMetrics(), l->contentsRect(), flags, true, l->text().trimmed())
                    .translated(l->pos());
            for (QObject* o : l->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                // isHidden() asks whether the widget itself was hidden, where isVisible() would
                // also be false on a page not shown at present. Pages in the background are
                // therefore checked as well.
                if (!other || other->isHidden() ||
                    !(qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other) ||
                      qobject_cast<QAbstractButton*>(other)))
                    continue;
                EXPECT_FALSE(drawn.intersects(other->geometry()))
                    << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" over "
                    << other->objectName().toStdString() << " on " << page->objectName().toStdString();
            }
        }
        // a check box's mark, the style's spacing and every line of its caption
        for (QCheckBox* c : page->findChildren<QCheckBox*>()) {
            if (c->text().isEmpty() || !c->isVisibleTo(page))
                continue;
            // The caption starts after the mark and the style's gap, so both are taken off the
            // width that the text can use.
            const int mark = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                             c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
            // The ampersand only marks the Alt key and is not drawn, so measuring it would make
            // the line too wide. The caption may hold line breaks, and each line has to fit by
            // itself.
            const QStringList lines = QString(c->text()).remove(u'&').split(u'\n');
            for (const QString& line : lines)
                EXPECT_LE(mark + c->fontMetrics().horizontalAdvance(line), c->width())
                    << c->objectName().toStdString() << " on " << page->objectName().toStdString() << " \""
                    << line.toStdString() << '"';
            EXPECT_LE(static_cast<int>(lines.size()) * c->fontMetrics().lineSpacing(), c->height())
                << c->objectName().toStdString() << " on " << page->objectName().toStdString();
        }
        for (QLabel* l : page->findChildren<QLabel*>()) {
            const QString text = l->text();
            if (text.trimmed().isEmpty() || !l->isVisibleTo(page))
                continue;
            // The margin surrounds the text on all four sides inside the contents rectangle, so
            // only what is left counts as room.
            const QRect room = l->contentsRect().marginsRemoved(
                QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
            if (l->wordWrap()) {
                // The height the wrapped text needs at the present width; more than the label has
                // means that the last line is cut off.
                EXPECT_LE(l->heightForWidth(l->width()), l->height())
                    << l->objectName().toStdString() << " on " << page->objectName().toStdString();
                // no line wider than the label, a word too long for it or a blank before one
                if (!Qt::mightBeRichText(text)) {
                    // Wrapping cannot break inside a long word, and the bounding rectangle then
                    // comes out wider than the room it was given. The height of 10000 is there so
                    // that only the width limits the text.
                    EXPECT_LE(l->fontMetrics()
                                  .boundingRect(QRect(0, 0, room.width(), 10000),
                                                Qt::TextWordWrap | int(l->alignment()), text)
                                  .width(),
                              room.width())
                        << l->objectName().toStdString() << " on " << page->objectName().toStdString()
                        << " \"" << text.toStdString() << '"';
                }
            } else {
                // An unwrapped label draws one line, so its full advance has to fit.
                EXPECT_LE(l->fontMetrics().horizontalAdvance(text), room.width())
                    << l->objectName().toStdString() << " on " << page->objectName().toStdString() << " \""
                    << text.toStdString() << '"';
            }
            ++checked;
        }
        // the grids and the pick lists, open lists included, keep the program's size
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (qobject_cast<GridView*>(w) || qobject_cast<QComboBox*>(w)) {
                // The desktop font is 10 points here, so a size below 9.5 shows that the grid or
                // list did not take it over.
                EXPECT_LT(w->font().pointSizeF(), 9.5) << w->objectName().toStdString();
            }
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                // The open list is a separate widget with a font of its own, which could follow
                // the desktop even when the closed box does not.
                EXPECT_LT(list->view()->font().pointSizeF(), 9.5) << w->objectName().toStdString();
            }
        }
    }
    EXPECT_GT(checked, 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest, ::testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

// Every button caption wraps at its blanks only and fits its button, in
// either units ("Change Weft Shots/cm" broke after its slash).
// And so in every language the program speaks.
class CaptionFitTest : public DesignFrameFixture,
                       public ::testing::WithParamInterface<std::tuple<UnitSystem, std::string>> {
protected:
    // Units and language are set in the constructor, ahead of SetUp, so that the frame comes up
    // with both.
    CaptionFitTest()
    {
        m_units = std::get<0>(GetParam());
        m_language = QString::fromStdString(std::get<1>(GetParam()));
    }
};

TEST_P(CaptionFitTest, EveryButtonCaptionBreaksAtBlanksAndFits)
{
    int checked = 0;
    for (Page* page : m_frame->Pages()) {
        for (CaptionButton* b : page->findChildren<CaptionButton*>()) {
            QStyleOptionButton option;
            option.initFrom(b);
            // Asks the style for the area inside the button's border, the part that is left for
            // the caption.
            const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const QStringList lines = b->CaptionLines();
            const std::string name =
                b->objectName().toStdString() + " on " + page->objectName().toStdString();
            // Joining the lines with blanks must give the caption back. A break after a slash
            // would turn "Shots/cm" into "Shots/ cm" and fail here, as would a lost or doubled
            // word.
            EXPECT_EQ(lines.join(u' ').simplified(), b->text().simplified()) << name;
            for (const QString& line : lines) {
                EXPECT_FALSE(line.endsWith(u'/')) << name << " \"" << line.toStdString() << '"';
                if (!line.contains(u' ')) // a single word too long has nowhere to break
                    continue;
                EXPECT_LE(b->fontMetrics().horizontalAdvance(line), area.width())
                    << name << " \"" << line.toStdString() << '"';
            }
            // Two pixels of tolerance, as the line spacing counted for the last line includes
            // space below its letters.
            EXPECT_LE(static_cast<int>(lines.size()) * b->fontMetrics().lineSpacing(), area.height() + 2)
                << name << " " << lines.join(u'|').toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
    // The fit is checked in every language, but the wording below exists only in English.
    if (m_language != u"en")
        return;
    auto* picks = Find<CaptionButton>(m_frame->Filling(), QStringLiteral("Command4"));
    // The last line must hold the unit in one piece, "Shots/cm" or "Shots/Inch", which also shows
    // that the units chosen in the constructor reached the captions.
    EXPECT_EQ(picks->CaptionLines().last(), std::get<0>(GetParam()) == UnitSystem::Metric
                                                ? QStringLiteral("Shots/cm")
                                                : QStringLiteral("Shots/Inch"));
}

TEST_P(CaptionFitTest, EveryLabelLeavesRoomBeforeItsBox)
{
    int checked = 0;
    for (Page* page : m_frame->Pages()) {
        for (QLabel* l : page->findChildren<QLabel*>()) {
            auto* box = qobject_cast<QLineEdit*>(l->buddy());
            // Only a one-line, right-aligned label next to its box in the same parent can run into
            // it, and only with a common parent can their positions be compared directly.
            if (!box || !l->isVisibleTo(page) || l->parentWidget() != box->parentWidget() || l->wordWrap() ||
                !(l->alignment() & Qt::AlignRight))
                continue;
            // a label on the box's row, to its left, right-aligned against it
            if (l->geometry().right() >= box->geometry().left() ||
                std::abs(l->geometry().center().y() - box->geometry().center().y()) > 4)
                continue;
            // The right end of the text in the parent's coordinates. For a label at x 10 whose
            // contents end at 85, without a margin, that is 95; a box at 100 then leaves 5 pixels,
            // one more than asked for.
            const int textRight = l->contentsRect().right() - l->margin() + l->x();
            EXPECT_GE(box->x() - textRight, 4)
                << l->objectName().toStdString() << " on " << page->objectName().toStdString() << " \""
                << l->text().toStdString() << '"';
            // A label widened to the left for a long translation must not start outside its
            // parent.
            EXPECT_GE(l->x(), 0) << l->objectName().toStdString();
            ++checked;
        }
    }
    // The filters above skip many labels, so the minimum shows that enough of them still got
    // through.
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(UnitsAndLanguages, CaptionFitTest,
                         ::testing::Combine(::testing::Values(UnitSystem::Imperial, UnitSystem::Metric),
                                            ::testing::ValuesIn(LanguageCodes())),
                         [](const auto& info) {
                             // Builds names such as "Metric_en", so that a failure tells the units
                             // and the language at once.
                             return (std::get<0>(info.param) == UnitSystem::Metric
                                         ? std::string("Metric_")
                                         : std::string("Imperial_")) +
                                    std::get<1>(info.param);
                         });

TEST_F(LargeDesktopFontTest, GridRowsAreAsTallAsTheirText)
{
    // The casts give both entries one type; the two page classes differ, and the braced list could
    // not be deduced otherwise.
    for (Page* page : {static_cast<Page*>(m_frame->Filling()), static_cast<Page*>(m_frame->MaterialBill())}) {
        for (GridView* grid : page->findChildren<GridView*>()) {
            // The default section size is the height given to rows not sized individually, so it
            // has to follow the font in use.
            EXPECT_GE(grid->verticalHeader()->defaultSectionSize(), grid->fontMetrics().height());
            EXPECT_GE(grid->horizontalHeader()->height(), grid->fontMetrics().height());
        }
    }
}

// --- the grids keep every column in view ----------------------------------------

// A design of one weft and one warp yarn, ending on the List Of Materials.
class GridReadingTest : public DesignFrameFixture {
protected:
    // Order matters: the construction opens the weft page, Command7 leads on to the warp page, and
    // Command8 ends on the bill. Different yarns are taken for weft and warp, so the bill has to
    // list two of them.
    void FillOneYarnEach()
    {
        EnterConstruction({{"Text8", "20"},
                           {"Text1", "10"},
                           {"Text2", "27"},
                           {"Text5", "5"},
                           {"Text3", "10"},
                           {"Text6", "4"},
                           {"Text4", "20"}});
        Choose(m_frame->Filling(), 1, "4");
        Click(m_frame->Filling(), QStringLiteral("Command2"));
        Click(m_frame->Filling(), QStringLiteral("Command7"));
        Choose(m_frame->Warp(), 0, "200");
        Click(m_frame->Warp(), QStringLiteral("Command2"));
        Click(m_frame->Warp(), QStringLiteral("Command8"));
        // Lets pending layout and resize events run, since the widths are measured right
        // afterwards.
        QCoreApplication::processEvents();
    }
    // Every column of the weft, warp and bill grids in view, and every text whole in its column.
    void ExpectEveryColumnAndTextInView();
};

TEST_F(GridReadingTest, TheGridsShowEveryColumnAndTheBillItsTotals)
{
    FillOneYarnEach();
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();
    ExpectEveryColumnAndTextInView();
    auto* bill = Find<GridView>(m_frame->MaterialBill(), QStringLiteral("Grid3"));
    // Stays at -1 when no row holds the heading, which the assertion below catches before the row
    // is used.
    int totals = -1;
    for (int r = 0; r < m_state->MaterialGrid.Rows(); ++r)
        if (m_state->MaterialGrid.TextAt(r, 0).contains(QStringLiteral("Fabric Totals")))
            totals = r - m_state->MaterialGrid.FixedRows();
    ASSERT_GE(totals, 0);
    // The row's top in the viewport plus its height is its lower edge; within the viewport's
    // height it is visible without scrolling.
    EXPECT_LE(bill->rowViewportPosition(totals) + bill->rowHeight(totals), bill->viewport()->height());
}

// The grids keep every column and text in view in every language and
// either units.
class GridFitTest : public GridReadingTest,
                    public ::testing::WithParamInterface<std::tuple<UnitSystem, std::string>> {
protected:
    // As in CaptionFitTest, both values have to be known before SetUp.
    GridFitTest()
    {
        m_units = std::get<0>(GetParam());
        m_language = QString::fromStdString(std::get<1>(GetParam()));
    }
};

TEST_P(GridFitTest, TheGridsShowEveryColumnAndEveryTextWhole)
{
    FillOneYarnEach();
    // A yarn that was refused would leave the grids almost empty, and short content fits without
    // proving anything; the last message tells why it was refused.
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();
    ExpectEveryColumnAndTextInView();
}

INSTANTIATE_TEST_SUITE_P(UnitsAndLanguages, GridFitTest,
                         ::testing::Combine(::testing::Values(UnitSystem::Imperial, UnitSystem::Metric),
                                            ::testing::ValuesIn(LanguageCodes())),
                         [](const auto& info) {
                             return (std::get<0>(info.param) == UnitSystem::Metric
                                         ? std::string("Metric_")
                                         : std::string("Imperial_")) +
                                    std::get<1>(info.param);
                         });

// A colour longer than its column's designed width ("Heather Moss", cut to
// "Heather Mo…" on the bill) takes room the figures' columns do not use.
class LongColourTest : public GridReadingTest {
protected:
    LongColourTest()
    {
        // Replaces the fixture's yarns ahead of SetUp. Costs are in ten-thousandths, so 185000
        // stands for 18.5. The long colour belongs to the first yarn, the one that the test picks
        // for both weft and warp.
        m_yarns = {TestYarn("8/2", 2400, Currency::FromTenThousandths(185000))
                       .Fiber("Cotton")
                       .Color("Heather Moss Green"),
                   TestYarn("2/8", 1200, Currency::FromTenThousandths(90000)).Fiber("Wool").Color("navy "),
                   TestYarn("20/2", 5000, Currency::FromTenThousandths(300000)).Fiber("Silk").Color("Gold")};
    }
};

TEST_F(LongColourTest, EveryColourShowsWholeOnEveryGrid)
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
    Click(m_frame->Filling(), QStringLiteral("Command7"));
    Choose(m_frame->Warp(), 0, "200");
    Click(m_frame->Warp(), QStringLiteral("Command2"));
    Click(m_frame->Warp(), QStringLiteral("Command8"));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();
    // Makes sure the long colour really reached the bill. The row counts the fixed heading rows
    // too, unlike the rows of the view.
    ASSERT_TRUE(m_state->MaterialGrid.TextAt(3, 1).contains(QStringLiteral("Heather Moss Green")));
    ExpectEveryColumnAndTextInView();
}

// Measures the grids of the weft, warp and bill pages in two ways: the columns together must fit
// the view without a scroll bar, and each text must fit its own column. Widths are read from the
// live widgets, so callers first have to fill the design and let pending events run.
void GridReadingTest::ExpectEveryColumnAndTextInView()
{
    for (Page* page : {static_cast<Page*>(m_frame->Filling()), static_cast<Page*>(m_frame->Warp()),
                       static_cast<Page*>(m_frame->MaterialBill())}) {
        for (GridView* grid : page->findChildren<GridView*>()) {
            // The sum of the scrolling columns' widths; the fixed column lies in the row header
            // and is added separately below.
            const int columns = grid->horizontalHeader()->length();
            EXPECT_LE(columns, grid->viewport()->width()) << page->objectName().toStdString();
            // A visible bar alone is no fault; it is one only if there is a range to scroll,
            // meaning a column lies out of view.
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible() &&
                         grid->horizontalScrollBar()->maximum() > 0)
                << page->objectName().toStdString();
            // the row header is in view too, and every text fits its column
            EXPECT_LE(columns + (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0),
                      grid->width() - 2 * grid->frameWidth())
                << page->objectName().toStdString();
            QFont bold = grid->font();
            bold.setBold(true);
            // The grid's full data, with the fixed rows and columns that the view shows as
            // headers. The indices here are therefore larger than the view's by the fixed counts.
            const GridModel& g = grid->Grid();
            for (int r = 0; r < g.Rows(); ++r) {
                for (int c = 0; c < g.Cols(); ++c) {
                    QString text = g.TextAt(r, c);
                    // Blanks at the end cannot be seen, so they may be cut off. Blanks in front
                    // stay, as they push the text to the right.
                    while (!text.isEmpty() && text.back().isSpace())
                        text.chop(1);
                    // Fixed columns are drawn in the row header. Others move down by the fixed
                    // count: with one fixed column, column 3 of the data is column 2 of the view.
                    const int room = c < g.FixedCols() ? grid->verticalHeader()->width()
                                                       : grid->columnWidth(c - g.FixedCols());
                    // The condition covers both reasons for bold, a cell marked so and a heading
                    // row. Bold text is generally wider, so measuring it in the plain font could
                    // miss a cut.
                    const QFontMetrics metrics(g.At(r, c).bold || r < g.FixedRows() ? bold : grid->font());
                    EXPECT_LE(metrics.horizontalAdvance(text), room)
                        << page->objectName().toStdString() << " row " << r << " \"" << text.toStdString()
                        << '"';
                }
            }
        }
    }
}

TEST_F(ReadabilityTest, ThePickListOpensAsWideAsItsLongestItem)
{
    for (Page* page : {static_cast<Page*>(m_frame->Filling()), static_cast<Page*>(m_frame->Warp())}) {
        auto* list = Find<QComboBox>(page, QStringLiteral("Combo1"));
        ASSERT_GT(list->count(), 0);
        int widest = 0;
        // Measured with the open list's font, which need not be the closed box's.
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(i)));
        list->showPopup();
        // The viewport is what remains inside the frame and beside a scroll bar, so it is the
        // width the items really get. It can be read only once the list is open.
        EXPECT_GE(list->view()->viewport()->width(), widest) << page->objectName().toStdString();
        list->hidePopup();
    }
}

// --- what a screen reader is told -------------------------------------------------

class PlannerReadingTest : public DesignFrameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Gives each test an empty settings folder, so units or figures kept by one cannot turn up
        // in the next. The path affects only settings objects made afterwards, so this has to
        // precede the base SetUp.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        DesignFrameFixture::SetUp();
        Click(m_frame->Main1(), QStringLiteral("PlanButton"));
        m_page = m_frame->Planner();
        // A fatal failure in SetUp keeps the test body from running, so tests may use m_page
        // without checking it.
        ASSERT_TRUE(m_page->isVisible());
    }
    QTemporaryDir m_settingsDir;
    PlannerPage* m_page = nullptr;
};

TEST_F(PlannerReadingTest, TheFiguresAreReadAsTextAndTheNamesFollowTheUnits)
{
    // the list is called "Units"; on Linux, where a list's name is its
    // value, a screen reader finds the caption through its label
    auto* units = Find<QComboBox>(m_page, QStringLiteral("Units"));
    EXPECT_EQ(units->accessibleName(), QStringLiteral("Units"));
    QStringList labels;
    // Collects the names of whatever labels the list, the route a screen reader takes where the
    // list's own name is not read out.
    for (const auto& [other, relation] : Accessible(units)->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QStringLiteral("Units:"))) << labels.join(u'|').toStdString();

    for (const auto& [box, text] : QList<std::pair<const char*, const char*>>{{"Pieces", "4"},
                                                                              {"FinishedLength", "28"},
                                                                              {"FinishedWidth", "18"},
                                                                              {"EndsPerUnit", "20"},
                                                                              {"PicksPerUnit", "18"},
                                                                              {"PatternRepeat", "20"}})
        Find<QLineEdit>(m_page, QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    auto* figures = Find<QLabel>(m_page, QStringLiteral("Figures"));
    QAccessibleInterface* read = Accessible(figures);
    // The name says what the label is and stays fixed, while the figures themselves go into the
    // description.
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Plan Figures"));
    const QString inches = read->text(QAccessible::Description);
    EXPECT_EQ(inches, figures->text());
    EXPECT_TRUE(inches.contains(QStringLiteral("28 in"))) << inches.toStdString();

    units->setCurrentIndex(1);
    // The interface obtained before the switch is asked again, so the description has to be worked
    // out from the present text and not remembered.
    const QString centimetres = read->text(QAccessible::Description);
    EXPECT_NE(centimetres, inches);
    EXPECT_EQ(centimetres, figures->text());
    // every box is called by the caption shown beside it
    int boxes = 0;
    for (QLabel* label : m_page->findChildren<QLabel*>()) {
        auto* box = qobject_cast<QLineEdit*>(label->buddy());
        if (!box)
            continue;
        // A caption may hold line breaks; simplified() folds them, as a spoken name should be one
        // line.
        EXPECT_EQ(Accessible(box)->text(QAccessible::Name), label->text().simplified());
        // The units are centimetres by now, so a name that still says inches was set once and not
        // renewed with the caption.
        EXPECT_FALSE(Accessible(box)->text(QAccessible::Name).contains(QStringLiteral("Inch")))
            << box->objectName().toStdString();
        ++boxes;
    }
    // An exact count, so a box that loses its caption is noticed; adding a captioned box to the
    // page changes this number.
    EXPECT_EQ(boxes, 13);
    EXPECT_EQ(Accessible(Find<QLineEdit>(m_page, QStringLiteral("FinishedLength")))->text(QAccessible::Name),
              QStringLiteral("Finished Length Of One Piece - Centimetres:"));
}

// In every language the program speaks.
class PlannerFitTest : public PlannerReadingTest, public ::testing::WithParamInterface<std::string> {
protected:
    PlannerFitTest() { m_language = QString::fromStdString(GetParam()); }
};

TEST_P(PlannerFitTest, EveryCaptionIsWholeInsideThePageInBothUnits)
{
    auto* units = Find<QComboBox>(m_page, QStringLiteral("Units"));
    // The captions change with the units, so their widths have to be measured again after each
    // switch.
    for (const int index : {0, 1}) {
        units->setCurrentIndex(index);
        for (QLabel* label : m_page->findChildren<QLabel*>()) {
            // A wrapped label spreads over several lines, so the one-line width measured below
            // would not apply to it.
            if (!label->isVisibleTo(m_page) || label->text().isEmpty() || label->wordWrap())
                continue;
            EXPECT_GE(label->x(), 0) << label->text().toStdString();
            EXPECT_LE(label->geometry().right(), m_page->width()) << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
            if (QWidget* buddy = label->buddy()) {
                // The label must end before the box it belongs to begins, or the box would cover
                // the end of the caption.
                EXPECT_LE(label->geometry().right(), buddy->x()) << label->text().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlannerFitTest, ::testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

TEST_F(PlannerReadingTest, TheUnitsComeFirstInTheTabOrderAsOnThePage)
{
    auto* units = Find<QComboBox>(m_page, QStringLiteral("Units"));
    auto* pieces = Find<QLineEdit>(m_page, QStringLiteral("Pieces"));
    units->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pieces);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QWidget* back = QApplication::focusWidget();
    // Going back may put the focus on the list or on a text field inside it; either counts as
    // having returned to the units.
    EXPECT_TRUE(back == units || (back && back->parentWidget() == units))
        << (back ? back->objectName().toStdString() : std::string("none"));
}

TEST_F(ReadabilityTest, TheFabricPreviewIsAWindow)
{
    m_frame->ShowFabricPreview();
    ASSERT_NE(m_frame->FabricPreview(), nullptr);
    QAccessibleInterface* a = Accessible(m_frame->FabricPreview());
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Fabric Preview"));
    // Closes the window again, as it is separate from the frame that the fixture manages.
    m_frame->FabricPreview()->close();
}

TEST_F(ReadabilityTest, TheStashWindowsAndTheYarnBankTableAreWindowsWithTheirNames)
{
    // Both windows are opened while this table is being filled, so the second is already up when
    // the first is checked.
    const std::pair<QWidget*, const char*> windows[] = {
        {ShowShoppingList(*m_frame), "Shopping List"},
        {ShowStashReport(*m_frame), "Stash Report"},
    };
    for (const auto& [window, name] : windows) {
        ASSERT_NE(window, nullptr) << name;
        QAccessibleInterface* a = Accessible(window);
        EXPECT_EQ(a->role(), QAccessible::Window) << name;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(name));
        window->close();
    }
    m_frame->ShowYarnBankTable();
    // Looked up among the frame's descendants, so the table window has to be a child of the frame
    // as well as carry this object name.
    QWidget* table = m_frame->findChild<QWidget*>(QStringLiteral("YarnBankTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Accessible(table)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(table)->text(QAccessible::Name), QStringLiteral("Yarn Bank Table"));
    table->close();
}

// Every column header of the grids, as a screen reader walks the table, has a name.
TEST_F(GridReadingTest, EveryColumnHeaderOfTheGridsHasAName)
{
    FillOneYarnEach();
    // The bill and the warp grid need a real design behind them; otherwise the headers checked
    // would be those of empty grids.
    ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();

    const QList<std::pair<Page*, QString>> grids = {{m_frame->Filling(), QStringLiteral("Grid1")},
                                                    {m_frame->Warp(), QStringLiteral("Grid1")},
                                                    {m_frame->MaterialBill(), QStringLiteral("Grid3")}};
    for (const auto& [page, name] : grids) {
        auto* grid = Find<GridView>(page, name);
        QAccessibleInterface* table = Accessible(grid);
        ASSERT_NE(table, nullptr);
        QStringList headers;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* cell = table->child(i);
            // The table's children mix headers and data cells, so the role picks out the headers.
            // A position without an interface is passed over here, and the count below then shows
            // what is missing.
            if (cell && cell->role() == QAccessible::ColumnHeader) {
                headers << cell->text(QAccessible::Name);
                EXPECT_FALSE(cell->text(QAccessible::Name).trimmed().isEmpty())
                    << page->objectName().toStdString() << " header " << i;
            }
        }
        // the corner heads the fixed column, where a grid has one
        const int fixedColumn = grid->verticalHeader()->isVisible() ? 1 : 0;
        // Counting matters as much as naming: a header that the table does not offer as a child
        // would never be visited by the loop. Where there is a row header, its corner adds one to
        // the number of columns.
        EXPECT_EQ(headers.size(), grid->model()->columnCount() + fixedColumn)
            << page->objectName().toStdString();
    }
}

TEST_F(ReadabilityTest, AChosenYarnShowsTheStartOfItsName)
{
    for (Page* page : {static_cast<Page*>(m_frame->Filling()), static_cast<Page*>(m_frame->Warp())}) {
        auto* list = Find<QComboBox>(page, QStringLiteral("Combo1"));
        int longest = 0;
        // Starts at 1 because item 0 is the first candidate. The longest name is taken, as a short
        // one would show whole wherever the cursor stood.
        for (int i = 1; i < list->count(); ++i)
            if (list->itemText(i).size() > list->itemText(longest).size())
                longest = i;
        list->setCurrentIndex(longest);
        // Qt sends activated only when a user chooses an item, not from setCurrentIndex, so it is
        // emitted by hand to make the page react as it would to a real choice.
        emit list->activated(longest);
        // A text field scrolls to keep its cursor in view; with the cursor at 0, a name too long
        // for the box shows its start and not its end.
        EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << page->objectName().toStdString();
    }
}

TEST_F(ReadabilityTest, TheChangeBoxShowsItsWholeTitle)
{
    const QString title = QStringLiteral("Current Reed Width =  21.74");
    const std::unique_ptr<QInputDialog> dialog = MakeInputDialog(
        m_frame.get(), QStringLiteral("Enter New Reed Width - Inches"), title, QLineEdit::Normal);
    // The dialog gets its final width from being laid out when shown, so it is measured after
    // this.
    dialog->show();
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Judged by the bold font as the wider case, since title bars often use one. The comparison is
    // strict because the title bar needs some room besides the text.
    EXPECT_GT(dialog->width(), QFontMetrics(bold).horizontalAdvance(title));
    dialog->reject();
}

// The starter suppliers' e-mail addresses and web sites show whole in their boxes.
TEST_F(ReadabilityTest, TheSuppliersLongestTextsShowWhole)
{
    Click(m_frame->Main1(), QStringLiteral("Command8"));
    // Goes to the supplier page directly, as the test is about the width of its boxes and not
    // about the way there.
    m_frame->ShowPage(m_frame->Supplier());
    SupplierPage* page = m_frame->Supplier();
    for (const auto& [name, text] :
         QList<std::pair<const char*, const char*>>{{"Text10", "orders@riverbendweaving.example"},
                                                    {"Text10", "info@oldmillyarn.example"},
                                                    {"Text11", "riverbendweaving.example"}}) {
        auto* box = Find<QLineEdit>(page, QString::fromLatin1(name));
        box->setText(QString::fromLatin1(text));
        const QRect room = box->contentsRect().marginsRemoved(box->textMargins());
        // Keeps four pixels free beyond the set text margins, so that a text filling the box to
        // its very edge does not count as whole.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width() - 4) << text;
    }
}

// --- the window ------------------------------------------------------------------

TEST_F(ReadabilityTest, AnEnlargedFrameCentresThePageAndNeverGetsSmallerThanIt)
{
    // The page's designed size is given in twips and converted to pixels per axis, as the two
    // scales may differ.
    const QSize page(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    m_frame->resize(page.width() + 400, page.height() + 300);
    QCoreApplication::processEvents();
    QWidget* client = m_frame->centralWidget();
    // The page's centre is carried over into the central widget's coordinates, so menus and frame
    // borders do not shift the comparison.
    const QPoint pageCentre = m_frame->Main1()->mapTo(client, m_frame->Main1()->rect().center());
    // Two pixels of tolerance, since halving an odd width or height drops a fraction.
    EXPECT_NEAR(pageCentre.x(), client->width() / 2, 2);
    EXPECT_NEAR(pageCentre.y(), client->height() / 2, 2);

    // Far below the page's size on purpose: the frame has to refuse this and stop where the page
    // still fits whole.
    m_frame->resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(client->width(), page.width());
    EXPECT_GE(client->height(), page.height());
}

// Shared by two suites: expected is the guide's rectangle in PlaceBesideTest and the frame's in
// MakeRoomBesideTest.
struct PlaceCase {
    QRect frame;
    QRect available;
    QRect expected;
};

// Placing is plain arithmetic on rectangles, so no frame, window or fixture is needed.
class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTest, TheGuideGoesBesideTheFrameOnTheAvailableArea)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(InstructionsWindow::PlaceBeside(c.frame, c.available), c.expected);
}

// In the first case 1920 - 700 leaves 1220 pixels on the right, enough for the column of 720 at x
// 700. In the centred case 212 pixels are free on either side, too few, so the column ends at the
// right edge: 1024 - 720 = 304.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceBesideTest,
    ::testing::Values(
        // room on the right: next to the frame, below a top panel, a column wide
        PlaceCase{QRect(0, 30, 700, 600), QRect(0, 30, 1920, 1050), QRect(700, 30, 720, 1050)},
        // more room on the left
        PlaceCase{QRect(1200, 30, 700, 600), QRect(0, 30, 1920, 1050), QRect(480, 30, 720, 1050)},
        // a strip narrower than a column is taken whole
        PlaceCase{QRect(0, 0, 1300, 600), QRect(0, 0, 1920, 1080), QRect(1300, 0, 620, 1080)},
        // centred on a small screen: neither strip is wide enough, so a column
        // at the right edge, over part of the frame
        PlaceCase{QRect(212, 84, 600, 600), QRect(0, 0, 1024, 768), QRect(304, 0, 720, 768)},
        // a screen narrower than a column
        PlaceCase{QRect(0, 0, 600, 400), QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
        // a second screen to the right of the first
        PlaceCase{QRect(1920, 0, 700, 600), QRect(1920, 0, 1920, 1080), QRect(2620, 0, 720, 1080)}));

class MakeRoomBesideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MakeRoomBesideTest, TheFrameStepsAsideSoTheGuideNeverCoversIt)
{
    const PlaceCase& c = GetParam();
    const QRect frame = InstructionsWindow::MakeRoomBeside(c.frame, c.available);
    EXPECT_EQ(frame, c.expected);
    // The frame may be moved but never resized, whether or not the two fit side by side.
    EXPECT_EQ(frame.size(), c.frame.size());
    // The two functions work in this order: the frame steps aside first, and the guide is then
    // placed against its new position.
    const QRect guide = InstructionsWindow::PlaceBeside(frame, c.available);
    // Only an area as wide as the frame plus the narrowest guide can hold both apart. On a smaller
    // one an overlap is accepted, so nothing is expected of it here.
    if (c.available.width() >= c.frame.width() + InstructionsWindow::NarrowestBeside) {
        EXPECT_FALSE(guide.intersects(frame)) << "guide " << guide.x() << "," << guide.width();
        EXPECT_GE(guide.width(), InstructionsWindow::NarrowestBeside);
    }
}

// In the first case the frame moves to x 0, which leaves 1400 - 667 = 733 pixels on the right for
// the guide. In the second it ends at the right edge, x 733, with the same 733 free on the left,
// and its y of 50 is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeRoomBesideTest,
    ::testing::Values(
        // the program's own size centred on a 1400 pixel screen: neither side
        // holds a column, so the frame goes to the left edge
        PlaceCase{QRect(366, 0, 667, 700), QRect(0, 0, 1400, 1000), QRect(0, 0, 667, 700)},
        // nearer the right edge: it goes there
        PlaceCase{QRect(400, 50, 667, 700), QRect(0, 30, 1400, 1000), QRect(733, 50, 667, 700)},
        // room enough already: it stays
        PlaceCase{QRect(0, 30, 700, 600), QRect(0, 30, 1920, 1050), QRect(0, 30, 700, 600)},
        // a screen that cannot hold both: it stays, and the guide covers part of it
        PlaceCase{QRect(212, 84, 600, 600), QRect(0, 0, 1024, 768), QRect(212, 84, 600, 600)},
        // on a second screen, to its own left edge
        PlaceCase{QRect(2286, 0, 667, 700), QRect(1920, 0, 1400, 1000), QRect(1920, 0, 667, 700)}));

} // namespace
