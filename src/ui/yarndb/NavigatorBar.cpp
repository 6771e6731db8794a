// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavigatorBar.h"

#include "common/Dialogs.h"
#include "yarndb/RecordNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace carvolin {

NavigatorBar::NavigatorBar(RecordNavigator& navigator, Dialogs& dialogs, const QString& caption,
                           QWidget* parent)
    : QWidget(parent), m_navigator(navigator), m_dialogs(dialogs)
{
    setAccessibleName(caption.simplified());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    using Move = RecordChangeResult (RecordNavigator::*)();
    const QList<std::tuple<QString, QString, QString, Move>> before = {
        {QStringLiteral("MoveFirst"), QStringLiteral("|<"), tr("First"), &RecordNavigator::MoveFirst},
        {QStringLiteral("MovePrevious"), QStringLiteral("<"), tr("Previous"),
         &RecordNavigator::MovePrevious}};
    const QList<std::tuple<QString, QString, QString, Move>> after = {
        {QStringLiteral("MoveNext"), QStringLiteral(">"), tr("Next"), &RecordNavigator::MoveNext},
        {QStringLiteral("MoveLast"), QStringLiteral(">|"), tr("Last"), &RecordNavigator::MoveLast}};
    auto add = [&](const auto& buttons) {
        for (const auto& [name, text, spoken, move] : buttons) {
            QPushButton* b = AddMoveButton(name, text, spoken);
            layout->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, move = move] {
                if (m_moveCheck && !m_moveCheck())
                    return;
                const RecordChangeResult r = (m_navigator.*move)();
                if (r) {
                    emit Moved();
                } else if (!r.message.isEmpty()) {
                    const QString message = m_words ? m_words(r.message) : r.message;
                    m_dialogs.Message(message);
                    emit Error(message);
                }
            });
        }
    };
    add(before);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    m_caption->setFrameShape(QFrame::Panel);
    m_caption->setFrameShadow(QFrame::Sunken);
    m_caption->setMargin(0);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_caption, 1);
    add(after);
    connect(&m_navigator, &RecordNavigator::CurrentChanged, this, &NavigatorBar::DescribePosition);
}

void NavigatorBar::SetPositionWords(PositionWords words)
{
    m_positionWords = std::move(words);
    DescribePosition();
}

void NavigatorBar::DescribePosition()
{
    if (m_positionWords.shown.isEmpty())
        return;
    QString description;
    if (m_navigator.Mode() == RecordNavigator::EditMode::Adding)
        description = m_positionWords.adding;
    else if (m_navigator.HasCurrent())
        description = m_positionWords.shown.arg(m_navigator.CurrentRow() + 1).arg(m_navigator.RecordCount());
    else
        description = m_positionWords.none;
    m_caption->setAccessibleDescription(description);
    setAccessibleDescription(description);
}

QPushButton* NavigatorBar::AddMoveButton(const QString& name, const QString& text,
                                         const QString& accessibleName)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    // Enter presses a focused arrow, as it does every other button
    b->setAutoDefault(true);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 8);
    return b;
}

QString NavigatorBar::Caption() const
{
    return m_caption->text();
}

} // namespace carvolin
