// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClothCanvas.h"

#include "common/NumberEntry.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace carvolin {

ClothCanvas::ClothCanvas(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ClothCanvas"));
    setAccessibleName(tr("Cloth"));
    setAccessibleDescription(tr("The cloth as woven; arrow keys and Page Up and Page Down move along it"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    setViewportMargins(RulerSize, RulerSize, 0, 0);
}

void ClothCanvas::SetCloth(const ClothThreads& threads, const ClothPalette& palette, const ClothScale& scale)
{
    m_threads = threads;
    m_palette = palette;
    m_scale = scale;
    if (m_fit)
        FitWidth();
    UpdateScrollBars();
    viewport()->update();
    update();
}

void ClothCanvas::SetDraft(DrawdownCells cells, const ClothScale& scale)
{
    m_draft = std::move(cells);
    m_draftScale = scale;
    if (m_fit)
        FitWidth();
    UpdateScrollBars();
    viewport()->update();
    update();
}

void ClothCanvas::SetWeave(Weave weave)
{
    m_weave = weave;
    viewport()->update();
}

void ClothCanvas::SetUnits(Units units)
{
    m_units = units;
    update();
}

double ClothCanvas::ClothWidthInches() const
{
    if (ShowsDraft())
        return static_cast<double>(m_draft.Ends()) * m_draftScale.endInches;
    return static_cast<double>(m_threads.WarpEnds()) * m_scale.endInches;
}

void ClothCanvas::SetPixelsPerInch(double pixelsPerInch)
{
    m_fit = false;
    // keep the middle of the view where it was
    const QSize view = viewport()->size();
    const double midX = (horizontalScrollBar()->value() + view.width() / 2.0) / m_pixelsPerInch;
    const double midY = (verticalScrollBar()->value() + view.height() / 2.0) / m_pixelsPerInch;
    m_pixelsPerInch = std::clamp(pixelsPerInch, MinPixelsPerInch, MaxPixelsPerInch);
    UpdateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(midX * m_pixelsPerInch - view.width() / 2.0));
    verticalScrollBar()->setValue(static_cast<int>(midY * m_pixelsPerInch - view.height() / 2.0));
    viewport()->update();
    update();
    emit ZoomChanged();
}

void ClothCanvas::FitWidth()
{
    m_fit = true;
    const double width = ClothWidthInches();
    if (width > 0 && viewport()->width() > 0)
        m_pixelsPerInch = std::clamp(viewport()->width() / width, MinPixelsPerInch / 1000, MaxPixelsPerInch);
    if (ShowsDraft() && width > 0) {
        // the treadling down the right takes its share of the width
        const int band = DraftBorderSize(m_draft, m_draftScale, m_pixelsPerInch).width();
        if (viewport()->width() > band)
            m_pixelsPerInch =
                std::clamp((viewport()->width() - band) / width, MinPixelsPerInch / 1000, MaxPixelsPerInch);
    }
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    update();
    emit ZoomChanged();
}

void ClothCanvas::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    const double limit = std::numeric_limits<int>::max() / 2.0;
    const double width = std::min(ClothWidthInches() * m_pixelsPerInch, limit);
    // the cloth runs on down the picks: as long as it is wide, and at least
    // a few weft repeats
    const double repeat =
        ShowsDraft()
            ? static_cast<double>(m_draft.Picks()) * m_draftScale.pickInches * m_pixelsPerInch
            : static_cast<double>(m_threads.WeftRepeatPicks()) * m_scale.pickInches * m_pixelsPerInch;
    const double length = std::min(std::max({width, 4 * repeat, 2.0 * view.height()}), limit);
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(width) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(length) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, view.height() / 20));
}

QRect ClothCanvas::ClothArea() const
{
    return viewport()->geometry();
}

QImage ClothCanvas::VisibleCloth() const
{
    ClothView view;
    view.size = viewport()->size();
    view.pixelsPerInch = m_pixelsPerInch;
    view.weave = m_weave;
    view.originInches = QPointF(horizontalScrollBar()->value() / m_pixelsPerInch,
                                verticalScrollBar()->value() / m_pixelsPerInch);
    if (ShowsDraft())
        return DrawDrawdown(m_draft, m_draftScale, view, true);
    return DrawCloth(m_threads, m_palette, m_scale, view);
}

bool ClothCanvas::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    // the rulers stand in the margins around the viewport, on this widget itself
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        DrawRulers(painter);
    }
    return handled;
}

void ClothCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QImage cloth = VisibleCloth();
    if (cloth.isNull())
        painter.fillRect(viewport()->rect(), ClothBackground());
    else
        painter.drawImage(0, 0, cloth);
}

void ClothCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit)
        FitWidth();
    else
        UpdateScrollBars();
}

void ClothCanvas::scrollContentsBy(int, int)
{
    viewport()->update();
    update(); // the rulers
}

namespace {

// A step between labelled marks that leaves room for the labels.
double LabelStep(double pixelsPerUnit)
{
    for (double step : {0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (step * pixelsPerUnit >= 40)
            return step;
    return 1000;
}

} // namespace

void ClothCanvas::DrawRulers(QPainter& painter) const
{
    const double perUnit = m_units == Units::Inches ? m_pixelsPerInch : m_pixelsPerInch / 2.54;
    const double step = LabelStep(perUnit);
    const double minor = step / (m_units == Units::Inches ? 4 : 5);
    const QRect area = ClothArea();
    painter.fillRect(QRect(0, 0, width(), RulerSize), palette().window());
    painter.fillRect(QRect(0, 0, RulerSize, height()), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPointSizeF(7.5);
    painter.setFont(small);
    //: the ruler's unit: inches or centimetres, abbreviated
    const QString unit = m_units == Units::Inches ? tr("in") : tr("cm");
    painter.drawText(QRect(0, 0, RulerSize, RulerSize), Qt::AlignCenter, unit);

    // the threading band of a draft stands above the first pick, unscrolled:
    // the left ruler counts from the first pick, under it
    const int bandHeight =
        ShowsDraft()
            ? std::min(DraftBorderSize(m_draft, m_draftScale, m_pixelsPerInch).height(), area.height())
            : 0;
    auto marks = [&](int scroll, int length, auto&& draw, int from = 0) {
        const double first = std::floor(scroll / perUnit / minor) * minor;
        for (double at = first; (at * perUnit - scroll) < length - from; at += minor) {
            const int pixel = static_cast<int>(std::lround(at * perUnit - scroll)) + from;
            if (pixel < from)
                continue;
            const bool labelled = std::fabs(std::remainder(at, step)) < minor / 10;
            draw(pixel, labelled, LocalFigureText(QLocale::c().toString(at, 'g', 6)));
        }
    };
    marks(horizontalScrollBar()->value(), area.width(), [&](int x, bool labelled, const QString& text) {
        const int px = area.left() + x;
        painter.drawLine(px, RulerSize - (labelled ? 10 : 4), px, RulerSize - 1);
        if (labelled)
            painter.drawText(px + 2, 10, text);
    });
    marks(
        verticalScrollBar()->value(), area.height(),
        [&](int y, bool labelled, const QString& text) {
            const int py = area.top() + y;
            painter.drawLine(RulerSize - (labelled ? 10 : 4), py, RulerSize - 1, py);
            if (labelled) {
                painter.save();
                painter.translate(10, py + 2);
                painter.rotate(90);
                painter.drawText(0, 0, text);
                painter.restore();
            }
        },
        bandHeight);
}

} // namespace carvolin
