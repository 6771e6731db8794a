// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignFrameFixture.h"

#include "app/Twips.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "planner/PlannerPage.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

using namespace carvolin;
using namespace carvolin::test;

namespace {

struct PageCase {
    const char* name;
    Page* (*page)(MainFrame&);
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The controls a page places itself, and where they stand on it.
QList<std::pair<QWidget*, QRect>> Places(Page* page)
{
    QList<std::pair<QWidget*, QRect>> places;
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden())
            places.append({w, w->geometry()});
    return places;
}

int RowsInView(GridView* grid)
{
    return grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
}

// The width of the grid's columns, its row header among them.
int Columns(GridView* grid)
{
    return grid->horizontalHeader()->length() +
           (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0);
}

// The whole program with a yarn of each kind in the design, so that the
// grids have rows and the List Of Materials its totals.
class GrowingFrameTest : public DesignFrameFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        DesignFrameFixture::SetUp();
        EnterStandardConstruction();
        FillWeftAndOpenWarp();
        Choose(m_frame->Warp(), 0, "12");
        Click(m_frame->Warp(), QStringLiteral("Command2"));
        ASSERT_EQ(m_state->Design.WarpYarnCount, 1) << LastMessage().toStdString();
        Click(m_frame->Warp(), QStringLiteral("Command8")); // the List Of Materials, worked out
        Page* page = GetParam().page(*m_frame);
        m_frame->HidePage(m_frame->CurrentPage());
        m_frame->ShowPage(page);
        Settle();
    }

    void ResizeClient(QSize client)
    {
        m_frame->resize(m_frame->size() + client - m_frame->centralWidget()->size());
        Settle();
    }

    static void Settle()
    {
        // the grids fit their columns once the events of the resize are done
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

const QSize Designed(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
const QSize Extra(700, 420);

TEST_P(GrowingFrameTest, EnlargedTheGridsShowMoreRowsAndTheRestKeepsItsArrangement)
{
    Page* page = GetParam().page(*m_frame);
    ASSERT_EQ(m_frame->centralWidget()->size(), Designed);
    ASSERT_EQ(page->size(), Designed);
    const auto designed = Places(page);
    QList<GridView*> grids = page->findChildren<GridView*>(Qt::FindDirectChildrenOnly);
    QList<int> rowsBefore;
    QList<int> columnsBefore;
    for (GridView* grid : grids) {
        rowsBefore << RowsInView(grid);
        columnsBefore << Columns(grid);
    }

    ResizeClient(Designed + Extra);
    // the page fills the enlarged area, with no grey around it
    EXPECT_EQ(page->size(), Designed + Extra);
    const auto grown = Places(page);
    ASSERT_EQ(grown.size(), designed.size());
    std::optional<QPoint> moved;
    for (qsizetype i = 0; i < grown.size(); ++i) {
        const auto& [w, place] = grown[i];
        const std::string name = w->objectName().toStdString();
        // nothing is cut at the page's edge
        EXPECT_TRUE(page->rect().contains(place)) << name;
        // nothing comes to lie over anything it was clear of
        for (qsizetype j = i + 1; j < grown.size(); ++j)
            if (!designed[i].second.intersects(designed[j].second)) {
                EXPECT_FALSE(place.intersects(grown[j].second))
                    << name << " over " << grown[j].first->objectName().toStdString();
            }
        if (Page::Grows(w))
            continue;
        // every other control keeps its size and moves with the rest, but
        // for those beside a grid or list, which move on with its edge
        EXPECT_EQ(place.size(), designed[i].second.size()) << name;
        const QRect& was = designed[i].second;
        const bool beside = std::any_of(designed.begin(), designed.end(), [&](const auto& other) {
            return Page::Grows(other.first) && other.second.top() <= was.bottom() &&
                   was.top() <= other.second.bottom();
        });
        if (beside)
            continue;
        const QPoint by = place.topLeft() - designed[i].second.topLeft();
        if (!moved)
            moved = by;
        EXPECT_EQ(by, *moved) << name;
    }
    for (qsizetype i = 0; i < grids.size(); ++i) {
        GridView* grid = grids[i];
        // the grid takes its share of the extra height, the whole of it
        // where it is the page's only grid or list
        const int taller = Page::Growth(grid).height();
        if (page->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly).size() == 1) {
            EXPECT_EQ(taller, Extra.height());
        }
        EXPECT_GT(taller, Extra.height() / 2);
        EXPECT_GE(RowsInView(grid),
                  rowsBefore[i] + taller / grid->verticalHeader()->defaultSectionSize() - 1);
        // the extra width goes to the columns, all still in view
        const int room = grid->width() - 2 * grid->frameWidth();
        EXPECT_LE(Columns(grid), room);
        EXPECT_GE(Columns(grid), std::min(columnsBefore[i] + Extra.width(),
                                          room - grid->verticalScrollBar()->sizeHint().width()));
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible() && grid->horizontalScrollBar()->maximum() > 0);
    }

    // back at its designed size the page is exactly as it was
    ResizeClient(Designed);
    EXPECT_EQ(page->size(), Designed);
    const auto back = Places(page);
    ASSERT_EQ(back.size(), designed.size());
    for (qsizetype i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].second, designed[i].second) << back[i].first->objectName().toStdString();
    for (qsizetype i = 0; i < grids.size(); ++i) {
        EXPECT_EQ(RowsInView(grids[i]), rowsBefore[i]);
        EXPECT_EQ(Columns(grids[i]), columnsBefore[i]);
    }
}

// A page made while the frame is enlarged comes up as large as the others.
TEST_P(GrowingFrameTest, APageShownAfterTheFrameGrewFillsItToo)
{
    ResizeClient(Designed + Extra);
    for (Page* page : m_frame->Pages())
        EXPECT_EQ(page->size(), Designed + Extra) << page->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GrowingFrameTest,
    ::testing::Values(PageCase{"Weft", [](MainFrame& f) -> Page* { return f.Filling(); }},
                      PageCase{"Warp", [](MainFrame& f) -> Page* { return f.Warp(); }},
                      PageCase{"Materials", [](MainFrame& f) -> Page* { return f.MaterialBill(); }},
                      PageCase{"MainMenu", [](MainFrame& f) -> Page* { return f.Main1(); }},
                      PageCase{"Construction", [](MainFrame& f) -> Page* { return f.Construct(); }},
                      PageCase{"YarnBank", [](MainFrame& f) -> Page* { return f.YarnBank(); }},
                      PageCase{"Suppliers", [](MainFrame& f) -> Page* { return f.Supplier(); }},
                      PageCase{"Converter", [](MainFrame& f) -> Page* { return f.S(); }},
                      PageCase{"Planner", [](MainFrame& f) -> Page* { return f.Planner(); }}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
