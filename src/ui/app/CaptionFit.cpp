// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CaptionFit.h"

#include "app/Page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>
#include <functional>

namespace carvolin {
namespace {

// the room kept between a grown caption and its neighbour
constexpr int Gap = 4;
// the smallest a caption's font is made, as a share of its own size
constexpr double SmallestFont = 0.75;

// The free room around a control in its parent: how far it may reach to
// the left and right on its own rows, and up and down over its own columns,
// without touching another shown control.
struct Room {
    int left;
    int right;
    int top;
    int bottom;
};

Room FreeRoom(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    const QRect g = control->geometry();
    Room room{0, parent->width(), 0, parent->height()};
    if (auto* frame = qobject_cast<const QGroupBox*>(parent))
        room = Room{frame->contentsRect().left(), frame->contentsRect().right() + 1,
                    frame->contentsRect().top(), frame->contentsRect().bottom() + 1};
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == control || other->isWindow() || other->isHidden())
            continue;
        const QRect r = other->geometry();
        bool rowsMeet = r.top() <= g.bottom() && r.bottom() >= g.top();
        bool columnsMeet = r.left() <= g.right() && r.right() >= g.left();
        if (rowsMeet && columnsMeet) {
            // controls that touch or lie partly over each other, as a
            // caption over its box does: the other is on the side its
            // middle is on
            const QPoint middle = r.center();
            rowsMeet = middle.y() >= g.top() && middle.y() <= g.bottom();
            columnsMeet = !rowsMeet;
            if (rowsMeet && middle.x() >= g.left() && middle.x() <= g.right())
                continue; // over its very middle: nothing to keep clear of
        }
        if (rowsMeet && !columnsMeet) {
            if (r.center().x() < g.center().x())
                room.left = std::max(room.left, r.right() + 1 + Gap);
            else
                room.right = std::min(room.right, r.left() - Gap);
        } else if (columnsMeet && !rowsMeet) {
            if (r.center().y() < g.center().y())
                room.top = std::max(room.top, r.bottom() + 1 + Gap);
            else
                room.bottom = std::min(room.bottom, r.top() - Gap);
        }
    }
    room.left = std::min(room.left, g.left());
    room.right = std::max(room.right, g.right() + 1);
    room.top = std::min(room.top, g.top());
    room.bottom = std::max(room.bottom, g.bottom() + 1);
    return room;
}

// A rectangle widened to `width` inside the room, on the side the
// alignment leaves open first.
QRect Widened(const QRect& g, int width, const Room& room, Qt::Alignment align)
{
    QRect r = g;
    const int more = width - g.width();
    if (more <= 0)
        return g;
    int toLeft = 0;
    if (align & Qt::AlignRight)
        toLeft = more;
    else if (align & Qt::AlignHCenter)
        toLeft = more / 2;
    toLeft = std::min(toLeft, g.left() - room.left);
    int toRight = std::min(more - toLeft, room.right - 1 - g.right());
    // what the one side cannot take the other may
    toLeft = std::min(more - toRight, g.left() - room.left);
    r.setLeft(g.left() - toLeft);
    r.setRight(g.right() + toRight);
    return r;
}

QRect Heightened(const QRect& g, int height, const Room& room)
{
    QRect r = g;
    const int more = height - g.height();
    if (more <= 0)
        return g;
    // about its middle, so a caption stays level with the box beside it
    int up = std::min(more / 2, g.top() - room.top);
    int down = std::min(more - up, room.bottom - 1 - g.bottom());
    up = std::min(more - down, g.top() - room.top);
    r.setTop(g.top() - up);
    r.setBottom(g.bottom() + down);
    return r;
}

// Whether a label shows its whole text at its present size and font.
bool LabelFits(const QLabel* l)
{
    const QString text = l->text();
    if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
        return true;
    const int edge = l->width() - l->contentsRect().width() + 2 * l->margin() + std::max(l->indent(), 0);
    const int room = l->width() - edge;
    if (!l->wordWrap())
        return l->fontMetrics().horizontalAdvance(text) <= room;
    // every line as it breaks, a word too long for the room or a blank
    // leading a line included
    const QRect lines = l->fontMetrics().boundingRect(QRect(0, 0, room, 100000),
                                                      Qt::TextWordWrap | int(l->alignment()), text);
    return lines.width() <= room && l->heightForWidth(l->width()) <= l->height();
}

bool ButtonFits(const CaptionButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QStringList lines = b->CaptionLines();
    for (const QString& line : lines)
        if (b->fontMetrics().horizontalAdvance(line) > area.width())
            return false;
    return static_cast<int>(lines.size()) * b->fontMetrics().lineSpacing() <= area.height() + 2;
}

// The box or ring, the style's spacing and the caption beside it.
bool CheckFits(const QAbstractButton* b)
{
    if (b->text().isEmpty())
        return true;
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    const QStyle* style = b->style();
    const int mark = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
    const int spacing = style->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    QString text = b->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
    return mark + spacing + widest <= b->width() &&
           static_cast<int>(lines.size()) * b->fontMetrics().lineSpacing() <= b->height();
}

// A check box's caption too long for its row, broken at the blank that
// gives the narrower of two lines; false when it has no blank.
bool BreakInTwo(QAbstractButton* b)
{
    const QString text = b->text();
    int best = -1;
    int narrowest = INT_MAX;
    for (int i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
        const int wider = std::max(b->fontMetrics().horizontalAdvance(text.left(i)),
                                   b->fontMetrics().horizontalAdvance(text.mid(i + 1)));
        if (wider < narrowest) {
            narrowest = wider;
            best = i;
        }
    }
    if (best < 0)
        return false;
    b->setText(text.left(best) + u'\n' + text.mid(best + 1));
    return true;
}

// Tries each way of making room in turn until `fits` holds: wider, then
// taller, then a smaller font at the widest and tallest. A control that
// cannot be made to fit is left at its largest and smallest font.
// The point size the design gave a control whose letter was made smaller.
const char* const DesignedSize = "carvolinDesignedPointSize";
// The caption of a check box broken over two lines, as it was given, and
// as it was broken.
const char* const WholeCaption = "carvolinWholeCaption";
const char* const BrokenCaption = "carvolinBrokenCaption";

// Tries each way of making room; `lastTry`, when given, may change the
// caption's form (a check box's two lines) before a smaller letter is tried.
void MakeRoom(QWidget* w, Qt::Alignment align, bool mayGrowTaller, const std::function<bool()>& fits,
              const std::function<bool()>& lastTry = nullptr)
{
    // a letter made smaller for an earlier caption starts again at its size
    const QVariant designedSize = w->property(DesignedSize);
    if (designedSize.isValid() && w->font().pointSizeF() != designedSize.toDouble()) {
        QFont font = w->font();
        font.setPointSizeF(designedSize.toDouble());
        w->setFont(font);
    }
    if (fits())
        return;
    const QRect designed = w->geometry();
    const Room room = FreeRoom(w);
    const int widest = room.right - room.left;
    for (int width = designed.width() + 1; width <= widest; width += 2) {
        w->setGeometry(Widened(designed, width, room, align));
        if (fits())
            return;
    }
    const QRect wide = Widened(designed, widest, room, align);
    w->setGeometry(wide);
    if (mayGrowTaller) {
        const int tallest = room.bottom - room.top;
        for (int height = designed.height() + 1; height <= tallest; height += 2) {
            w->setGeometry(Heightened(wide, height, room));
            if (fits())
                return;
        }
    }
    const QFont designedFont = w->font();
    const double size = designedFont.pointSizeF();
    // a smaller letter, at the room the design gave it and what it took
    // beside it
    const auto smaller = [&] {
        QFont font = designedFont;
        w->setProperty(DesignedSize, size);
        for (double points = size - 0.25; points >= size * SmallestFont; points -= 0.25) {
            font.setPointSizeF(points);
            w->setFont(font);
            if (fits())
                return true;
        }
        w->setFont(designedFont);
        return false;
    };
    if (lastTry) {
        const QString before = w->property("text").toString();
        if (lastTry()) {
            const Room around = FreeRoom(w);
            QRect tallest = wide;
            for (int height = wide.height(); height <= around.bottom - around.top; height += 2) {
                tallest = Heightened(wide, height, around);
                w->setGeometry(tallest);
                if (fits())
                    return;
            }
            w->setGeometry(tallest);
            if (smaller())
                return;
            // two lines with no room for them: one line again
            w->setProperty("text", before);
        }
    }
    w->setGeometry(wide);
    if (!smaller()) {
        QFont font = designedFont;
        font.setPointSizeF(size * SmallestFont);
        w->setFont(font);
    }
}

void FitChildren(QWidget* container)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            MakeRoom(l, l->alignment(), l->wordWrap(), [l] { return LabelFits(l); });
        } else if (auto* b = qobject_cast<CaptionButton*>(w)) {
            MakeRoom(b, Qt::AlignHCenter, true, [b] { return ButtonFits(b); });
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* check = static_cast<QAbstractButton*>(w);
            // a caption broken in two earlier starts again whole, unless
            // the program has given the box another since
            if (check->property(BrokenCaption).toString() == check->text() && !check->text().isEmpty())
                check->setText(check->property(WholeCaption).toString());
            MakeRoom(
                check, Qt::AlignLeft, false, [check] { return CheckFits(check); },
                [check] {
                    const QString whole = check->text();
                    if (!BreakInTwo(check))
                        return false;
                    check->setProperty(WholeCaption, whole);
                    check->setProperty(BrokenCaption, check->text());
                    // a screen reader says it as one caption
                    if (check->accessibleName().isEmpty())
                        check->setAccessibleName(
                            QString(whole).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
                    return true;
                });
        } else if (qobject_cast<QGroupBox*>(w) ||
                   (w->children().size() > 0 && !qobject_cast<QAbstractButton*>(w) &&
                    w->metaObject() == &QWidget::staticMetaObject)) {
            FitChildren(w);
        }
    }
}

} // namespace

// Marks a container whose captions have been fitted whole.
const char* const Fitted = "carvolinCaptionsFitted";

void FitCaptions(QWidget* container)
{
    container->setProperty(Fitted, true);
    FitChildren(container);
}

void RefitCaptions(QWidget* container)
{
    for (QWidget* w = container; w; w = w->parentWidget())
        if (w->property(Fitted).toBool()) {
            FitChildren(container);
            return;
        }
}

} // namespace carvolin
