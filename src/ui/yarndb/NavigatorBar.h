// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;

namespace carvolin {

class Dialogs;
class RecordNavigator;

// The bar under a record page: first, previous, the caption, next, last.
// Its moves store typed changes first; when they cannot be stored the user
// is told why and the row stays as typed.
class NavigatorBar final : public QWidget {
    Q_OBJECT
public:
    NavigatorBar(RecordNavigator& navigator, Dialogs& dialogs, const QString& caption, QWidget* parent);

    RecordNavigator& Navigator() { return m_navigator; }

    // Asked before every move; false keeps the record where it is.
    void SetMoveCheck(std::function<bool()> check) { m_moveCheck = std::move(check); }
    // How a refusal of a move is worded for the weaver (the units on show).
    void SetMessageWords(std::function<QString(const QString&)> words) { m_words = std::move(words); }
    QString Caption() const;

    // How a screen reader is told which record of how many is shown, each a
    // whole phrase of the page's own: a record being added ("New Yarn"), a
    // record shown ("Yarn %1 of %2": its place and the count), none shown.
    struct PositionWords {
        QString adding;
        QString shown;
        QString none;
    };
    void SetPositionWords(PositionWords words);

signals:
    // A move went through, with any typed changes stored first.
    void Moved();
    // A move failed and the user has been told why.
    void Error(const QString& message);

private:
    QPushButton* AddMoveButton(const QString& name, const QString& text, const QString& accessibleName);
    void DescribePosition();

    RecordNavigator& m_navigator;
    Dialogs& m_dialogs;
    QLabel* m_caption = nullptr;
    std::function<bool()> m_moveCheck;
    std::function<QString(const QString&)> m_words;
    PositionWords m_positionWords;
};

} // namespace carvolin
