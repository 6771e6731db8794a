// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace carvolin::test {

// Acts on the next real message box as a user would, once it is up: the
// box runs its own event loop, so the action waits for it on a timer.
inline void AnswerNextQuestion(std::function<void(QMessageBox*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}

// A key pressed where the keyboard focus of the box is, so that it travels
// up to the box as a real key stroke does.
inline void PressKey(QMessageBox* box, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : static_cast<QWidget*>(box), key);
}

} // namespace carvolin::test
