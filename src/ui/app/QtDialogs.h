// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Dialogs.h"

class QWidget;

namespace carvolin {

// Real dialogs over QMessageBox, QInputDialog, QFileDialog, QPrintDialog and QColorDialog.
class QtDialogs final : public Dialogs {
public:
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
    QWidget* m_parent = nullptr;
};

} // namespace carvolin
