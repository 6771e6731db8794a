// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace carvolin {

namespace {

// A PNG picture read as PNG. Qt's usual way of reading a picture tries
// every picture plugin on it first, loading each one from disk, which is
// a good part of the program's start-up; none of them is needed for PNG.
QPixmap PngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Square pictures of a few sizes, each read when first asked for: a window
// shown on a screen that never asks for its icon reads none of them.
class PngIconEngine final : public QIconEngine {
public:
    PngIconEngine(const QString& pathPattern, std::initializer_list<int> sizes) : m_pattern(pathPattern)
    {
        for (const int size : sizes)
            m_pictures.insert(size, QPixmap());
    }

    // The picture chosen and scaled as Qt chooses among pictures of an icon:
    // the smallest at least as large in area as asked, else the largest;
    // shrunk to fit if larger, never enlarged.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        const auto area = [](const QSize& s) { return s.width() * s.height(); };
        const QPixmap* best = nullptr;
        for (auto picture = m_pictures.begin(); picture != m_pictures.end(); ++picture) {
            if (picture->isNull())
                *picture = PngPicture(m_pattern.arg(picture.key()));
            const int a = area(picture->size());
            if (!best) {
                best = &*picture;
                continue;
            }
            const int b = area(best->size());
            const bool larger = a >= area(size);
            if ((larger && (b < area(size) || a < b)) || (!larger && b < area(size) && a > b))
                best = &*picture;
        }
        if (!best || best->isNull())
            return QPixmap();
        QSize shownSize = best->size();
        if (shownSize.width() > size.width() || shownSize.height() > size.height())
            shownSize.scale(size, Qt::KeepAspectRatio);
        QPixmap shown = shownSize == best->size()
                            ? *best
                            : best->scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            const QStyleOption option;
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        QList<QSize> sizes;
        for (const int size : m_pictures.keys())
            sizes.append(QSize(size, size));
        return sizes;
    }

    QString key() const override { return QStringLiteral("carvolin-png"); }
    QIconEngine* clone() const override { return new PngIconEngine(*this); }

private:
    QString m_pattern;
    QMap<int, QPixmap> m_pictures;
};

QIcon IconOf(const QString& pathPattern, std::initializer_list<int> sizes)
{
    return QIcon(new PngIconEngine(pathPattern, sizes));
}

// The default style, but the menu bar's overflow arrow (made with every
// menu bar) comes from the same pictures read as PNG.
class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        const QString images = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
        if (which == SP_ToolBarHorizontalExtensionButton) {
            const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
            return IconOf(images + (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                                : QStringLiteral("toolbar-ext-h-%1.png")),
                          {8, 16, 32});
        }
        if (which == SP_ToolBarVerticalExtensionButton)
            return IconOf(images + QStringLiteral("toolbar-ext-v-%1.png"), {5, 10, 20});
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // The group box frame as the Fusion style draws it, from its own
    // picture read as PNG.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (m_groupBoxFrame.isNull())
            m_groupBoxFrame =
                PngPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        constexpr int groupBoxTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box && !box->isCheckable() && box->title().isEmpty()
                ? groupBoxTopMargin
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      groupBoxTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          m_groupBoxFrame);
    }

private:
    mutable QPixmap m_groupBoxFrame;
};

} // namespace

void SetUpProgramLook()
{
    // the pages are laid out in twips for a small sans-serif face; Arial's
    // metrics (Liberation Sans on Linux) keep every caption inside its control
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setStyle(new ProgramStyle);
}

QIcon ProgramIcon()
{
    return IconOf(QStringLiteral(":/icons/carvolin-%1.png"), {16, 24, 32, 48, 64, 128, 256});
}

} // namespace carvolin
