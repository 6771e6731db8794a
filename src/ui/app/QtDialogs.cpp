#include "QtDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace carvolin {

MessageAnswer QtDialogs::Message(const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title.isNull() ? AppTitle() : title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setIcon(QMessageBox::Question);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString QtDialogs::Input(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString reply = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? reply : QString();
}

QString QtDialogs::Password(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString reply = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Password, QString(), &ok);
    return ok ? reply : QString();
}

namespace {
QFileDialog* MakeFileDialog(QWidget* parent, const FileDialogSettings& s)
{
    auto* dialog = new QFileDialog(parent, s.title, s.startFolder);
    dialog->setNameFilters(s.filters);
    if (s.selectedFilter >= 0 && s.selectedFilter < s.filters.size())
        dialog->selectNameFilter(s.filters.at(s.selectedFilter));
    return dialog;
}
} // namespace

QString QtDialogs::SaveFileName(const FileDialogSettings& settings)
{
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(m_parent, settings));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // the program adds its own extension, then names the file in a message
    // before it writes, so the dialog itself asks nothing
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

QString QtDialogs::OpenFileName(const FileDialogSettings& settings)
{
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(m_parent, settings));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

bool QtDialogs::ChoosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace carvolin
