// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Growth.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

struct GrowthCase {
    const char* name;
    QSize now;
    QList<GrowingPlace> places;
    QList<QRect> expected;
};

// Every case is a page designed at 600 x 500.
class GrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthTest, TheGrowingControlsTakeTheRoomAndTheRestKeepsItsArrangement)
{
    const GrowthCase& c = GetParam();
    const QList<QRect> placed = GrownPlaces(QSize(600, 500), c.now, c.places);
    EXPECT_EQ(placed, c.expected) << c.name;
    // what did not touch as designed does not touch grown, and every
    // control that does not grow keeps its size
    for (qsizetype i = 0; i < c.places.size(); ++i) {
        if (!c.places[i].grows) {
            EXPECT_EQ(placed[i].size(), c.places[i].designed.size()) << c.name << " control " << i;
        }
        for (qsizetype j = i + 1; j < c.places.size(); ++j) {
            if (!c.places[i].designed.intersects(c.places[j].designed)) {
                EXPECT_FALSE(placed[i].intersects(placed[j])) << c.name << " controls " << i << ", " << j;
            }
        }
    }
}

const QRect Grid(10, 20, 580, 200);
const QRect Button(100, 300, 80, 40);
const QRect Panel(50, 400, 500, 80);

INSTANTIATE_TEST_SUITE_P(
    Table, GrowthTest,
    ::testing::Values(
        GrowthCase{"at the designed size nothing moves",
                   QSize(600, 500),
                   {{Grid, true}, {Button, false}, {Panel, false}},
                   {Grid, Button, Panel}},
        GrowthCase{"smaller than designed nothing moves",
                   QSize(300, 200),
                   {{Grid, true}, {Button, false}},
                   {Grid, Button}},
        // the controls under the grid go down by its extra height and stay
        // centred under it as a group
        GrowthCase{"a grid over buttons",
                   QSize(1000, 800),
                   {{Grid, true}, {Button, false}, {Panel, false}},
                   {QRect(10, 20, 980, 500), Button.translated(200, 300), Panel.translated(200, 300)}},
        // a button beside the grid's top stays at its top and moves right
        // with the grid's right edge; one above it stays put in height
        GrowthCase{"a list with a button beside it and a heading over it",
                   QSize(700, 600),
                   {{QRect(10, 50, 400, 300), true},
                    {QRect(450, 50, 100, 30), false},
                    {QRect(10, 10, 200, 30), false}},
                   {QRect(10, 50, 500, 400), QRect(550, 50, 100, 30), QRect(60, 10, 200, 30)}},
        // two grids one above the other share the height as they were
        // designed, 1 : 3
        GrowthCase{"two grids stacked",
                   QSize(600, 700),
                   {{QRect(10, 10, 580, 100), true},
                    {QRect(10, 120, 580, 300), true},
                    {QRect(100, 440, 80, 40), false}},
                   {QRect(10, 10, 580, 150), QRect(10, 170, 580, 450), QRect(100, 640, 80, 40)}},
        // two lists side by side share the width the same way
        GrowthCase{"two lists side by side",
                   QSize(900, 500),
                   {{QRect(0, 0, 200, 400), true},
                    {QRect(300, 0, 100, 400), true},
                    {QRect(450, 100, 100, 30), false}},
                   {QRect(0, 0, 400, 400), QRect(500, 0, 200, 400), QRect(750, 100, 100, 30)}},
        // a narrower list under the grid, with two buttons beside it and a
        // label between the two: the label stays under the grid's middle,
        // the buttons move on with the list's right edge and stay together
        // level with its top
        GrowthCase{"a grid with a narrower list below it",
                   QSize(800, 600),
                   {{QRect(0, 0, 600, 300), true},
                    {QRect(0, 400, 300, 100), true},
                    {QRect(100, 320, 100, 30), false},
                    {QRect(320, 400, 100, 30), false},
                    {QRect(320, 460, 100, 30), false}},
                   {QRect(0, 0, 800, 375), QRect(0, 475, 400, 125), QRect(200, 395, 100, 30),
                    QRect(420, 475, 100, 30), QRect(420, 535, 100, 30)}},
        GrowthCase{"nothing grows: the page stays whole in the middle",
                   QSize(800, 700),
                   {{Button, false}, {Panel, false}},
                   {Button.translated(100, 100), Panel.translated(100, 100)}}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
