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

    // The caption tells a screen reader which record of how many is shown,
    // as "Yarn 3 of 12", naming a record by this word.
    void SetRecordName(const QString& name);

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
    QString m_recordName;
};

} // namespace carvolin
