// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignStyle.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace carvolin {

void UseDialogFont(QWidget* widget, double pointSize, bool bold)
{
    QFont f = widget->font();
    // the program's classic face where the system has it, the system's own otherwise
    f.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    widget->setFont(f);
}

void FillPanel(QWidget* panel, uint32_t bgr)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                                        static_cast<int>((bgr >> 16) & 0xFF)));
    panel->setPalette(p);
    panel->setBackgroundRole(QPalette::Window);
    panel->setAutoFillBackground(true);
}

void FitOnOneLine(QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 4;
    label->setWordWrap(false);
    QRect r = label->geometry();
    if (needed <= r.width())
        return;
    r.setLeft(r.right() + 1 - needed);
    label->setGeometry(r);
}

int ChosenItem(const QComboBox* list)
{
    const int index = list->currentIndex();
    if (index < 0 || index >= list->count() || list->currentText() != list->itemText(index))
        return -1;
    return index;
}

} // namespace carvolin
