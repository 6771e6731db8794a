// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

#include "app/MainFrame.h"
#include "app/Twips.h"
#include "common/Geometry.h"
#include "common/Dialogs.h"
#include "design/AppState.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace carvolin {

Page::Page(const QString& name, MainFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(name);
    setAccessibleName(name);
    // the client area behind the pages is in the workspace colour; a page
    // itself is an ordinary window surface
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setGeometry(TwipsRect(0, 0, PageWidth, PageHeight));
}

void Page::SetLeft(int twips)
{
    m_left = twips;
    move(TwipsToPixelsX(twips), 0);
    setVisible(twips == 0);
}

QString Page::Box(const QString& name) const
{
    const auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::Box", qPrintable(name));
    return box ? box->text() : QString();
}

void Page::SetBox(const QString& name, const QString& text)
{
    auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::SetBox", qPrintable(name));
    if (box)
        box->setText(text);
}

AppState& Page::State()
{
    return m_frame.State();
}

void Page::ReportYarnDatabase()
{
    if (const QString report = TakeYarnDatabaseReport(State().DatabasePath); !report.isEmpty())
        Ask().Message(report);
}

Dialogs& Page::Ask()
{
    return m_frame.Ask();
}

QPushButton* Page::AddButton(QWidget* parent, const QString& name, const QString& caption, int left,
                             int top, int width, int height, bool bold)
{
    auto* b = new CaptionButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption.simplified());
    b->setGeometry(TwipsRect(left, top, width, height));
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    b->setAutoDefault(false);
    return b;
}

QLabel* Page::AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height, Qt::Alignment align)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(TwipsRect(left, top, width, height));
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

QLineEdit* Page::AddTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                            QLabel* label)
{
    auto* t = new QLineEdit(QStringLiteral(" "), parent);
    t->setObjectName(name);
    t->setGeometry(TwipsRect(left, top, width, height));
    if (label) {
        label->setBuddy(t);
        t->setAccessibleName(label->text().simplified());
    }
    return t;
}

QComboBox* Page::AddComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                             QLabel* label)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(TwipsRect(left, top, width, height));
    if (label) {
        label->setBuddy(c);
        c->setAccessibleName(label->text().simplified());
    }
    return c;
}

QCheckBox* Page::AddCheckBox(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                             int width, int height)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setAccessibleName(caption.simplified());
    c->setGeometry(TwipsRect(left, top, width, height));
    return c;
}

QGroupBox* Page::AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setAccessibleName(caption.trimmed().isEmpty() ? name : caption.trimmed());
    g->setGeometry(TwipsRect(left, top, width, height));
    return g;
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text().trimmed());
}

void StyleHeading(QLabel* label, int pointSize)
{
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(p);
}

} // namespace carvolin
