// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Dialogs.h"

#include <QInputDialog>
#include <QLineEdit>

#include <memory>

class QWidget;

namespace carvolin {

// Real dialogs over QMessageBox, QInputDialog, QFileDialog, QPrintDialog and QColorDialog.
class QtDialogs final : public Dialogs {
public:
    // The frame: the window a box stands over while no window of the program is active.
    void SetParent(QWidget* parent) { m_parent = parent; }

    MessageAnswer Message(const QString& text, MessageButtons buttons, const QString& title) override;
    bool Confirm(const QString& text, const QString& details, const QString& acceptText,
                 const QString& title) override;
    QString Input(const QString& prompt, const QString& title) override;
    QString Password(const QString& prompt, const QString& title) override;
    QString SaveFileName(const FileDialogSettings& settings) override;
    QString OpenFileName(const FileDialogSettings& settings) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::optional<QColor> ChooseColour(const QColor& initial, const QString& title) override;
    void ProcessPendingEvents() override;

private:
    // The window the weaver is working in, the yarn bank table or a stash
    // list as well as the frame: a box stands over it, not over a window
    // behind it that it would bring in front, and the keyboard goes back to
    // it once the box is answered.
    QWidget* Owner() const;

    QWidget* m_parent = nullptr;
};

// The box that asks for one line of text (or a password), wide enough to
// show its whole title.
std::unique_ptr<QInputDialog> MakeInputDialog(QWidget* parent, const QString& prompt, const QString& title,
                                              QLineEdit::EchoMode echo);

} // namespace carvolin
