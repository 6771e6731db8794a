#pragma once

#include "common/Dialogs.h"

class QWidget;

namespace carvolin {

// Real dialogs over QMessageBox, QInputDialog, QFileDialog and QPrintDialog.
class QtDialogs final : public Dialogs {
public:
    void SetParent(QWidget* parent) { m_parent = parent; }

    MessageAnswer Message(const QString& text, MessageButtons buttons, const QString& title) override;
    QString Input(const QString& prompt, const QString& title) override;
    QString Password(const QString& prompt, const QString& title) override;
    QString SaveFileName(const FileDialogSettings& settings) override;
    QString OpenFileName(const FileDialogSettings& settings) override;
    bool ChoosePrinter(QPrinter& printer) override;
    void ProcessPendingEvents() override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace carvolin
