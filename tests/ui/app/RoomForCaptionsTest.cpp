// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CaptionFit.h"
#include "app/Page.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

// A row as the pages have them: a caption right-aligned against its box,
// and what else the case puts beside or above it.
struct RoomCase {
    const char* name;
    const char* caption;
    QRect label;        // where the design puts the caption
    QRect neighbour;    // another control of the page (empty: none; 1 px wide: up to where
                        // the caption would need a sixth less room than it has)
    bool wraps;         // a label that may take two lines
    bool mayMove;       // false: the caption fits and must stay put
    bool smallerLetter; // true: only a smaller font has room for it
};

class RoomForCaptionsTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomForCaptionsTest, ACaptionTooLongTakesFreeRoomAndNeverCoversAnotherControl)
{
    const RoomCase& c = GetParam();
    QWidget page;
    page.resize(400, 120);
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    page.setFont(font);
    auto* box = new QLineEdit(&page);
    box->setGeometry(210, 40, 100, 20);
    auto* label = new QLabel(QString::fromUtf8(c.caption), &page);
    label->setGeometry(c.label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(c.wraps);
    label->setBuddy(box);
    QWidget* other = nullptr;
    if (!c.neighbour.isEmpty()) {
        other = new QLineEdit(&page);
        QRect r = c.neighbour;
        if (r.width() == 1)
            r.setRight(c.label.right() - label->fontMetrics().horizontalAdvance(label->text()) * 5 / 6 - 8);
        other->setGeometry(r);
    }
    const double size = label->font().pointSizeF();

    FitCaptions(&page);

    const QRect g = label->geometry();
    if (!c.mayMove) {
        EXPECT_EQ(g, c.label);
        return;
    }
    // whole: on one line, or on lines of whole words inside its height
    if (c.wraps) {
        EXPECT_LE(label->heightForWidth(g.width()), g.height());
        const int room = label->contentsRect().width();
        EXPECT_LE(label->fontMetrics()
                      .boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap | int(label->alignment()),
                                    label->text())
                      .width(),
                  room)
            << "every line whole across";
    } else {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    }
    EXPECT_GE(box->x() - g.right(), 4) << "room kept before its box";
    EXPECT_GE(g.right(), c.label.right()) << "as near its box as it was";
    if (other) {
        EXPECT_FALSE(g.intersects(other->geometry()));
    }
    EXPECT_TRUE(page.rect().contains(g));
    if (c.smallerLetter) {
        EXPECT_LT(label->font().pointSizeF(), size);
    } else {
        EXPECT_EQ(label->font().pointSizeF(), size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RoomForCaptionsTest,
    ::testing::Values(
        RoomCase{"FitsAndStays", "Width:", QRect(120, 40, 85, 20), QRect(), false, false, false},
        RoomCase{"GrowsToTheLeft", "Kettbreite im Webblatt:", QRect(120, 40, 85, 20), QRect(), false, true,
                 false},
        RoomCase{"StopsAtTheControlOnItsLeft", "Kettbreite im Webblatt:", QRect(150, 40, 55, 20),
                 QRect(0, 40, 90, 20), true, true, false},
        RoomCase{"WrapsIntoTheRoomAboveAndBelow", "Kettbreite im Webblatt in Zentimetern:",
                 QRect(150, 40, 55, 20), QRect(0, 40, 80, 20), true, true, false},
        // a line that starts with a blank needs the blank's room too
        RoomCase{"ABlankBeforeTheLongestWordIsRoomToo", " Loimilankojen      määrä", QRect(140, 30, 65, 40),
                 QRect(0, 30, 60, 40), true, true, false},
        RoomCase{"ASmallerLetterWhereThereIsNoRoom", "Kettbreite im Webblatt:", QRect(180, 40, 25, 20),
                 QRect(0, 40, 1, 20), false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomForButtonsTest, AButtonWhoseWordIsTooLongWidensIntoFreeRoomAndKeepsItsMiddle)
{
    QWidget page;
    page.resize(400, 120);
    auto* button = new CaptionButton(QStringLiteral("Materialliste"), &page);
    button->setGeometry(150, 40, 50, 40);
    auto* right = new QLineEdit(&page);
    right->setGeometry(260, 40, 100, 40);
    const int middle = button->geometry().center().x();

    FitCaptions(&page);

    EXPECT_GT(button->width(), 50);
    EXPECT_LE(std::abs(button->geometry().center().x() - middle), 1);
    EXPECT_FALSE(button->geometry().intersects(right->geometry()));
    EXPECT_EQ(button->CaptionLines(), QStringList{QStringLiteral("Materialliste")});
}

TEST(RoomForButtonsTest, ACheckBoxGrowsToItsRight)
{
    QWidget page;
    page.resize(400, 120);
    auto* check = new QCheckBox(QStringLiteral("Zusätzliche Kettfäden"), &page);
    check->setGeometry(20, 40, 60, 20);
    FitCaptions(&page);
    EXPECT_EQ(check->x(), 20);
    EXPECT_GT(check->width(), check->fontMetrics().horizontalAdvance(check->text()));
}

} // namespace
