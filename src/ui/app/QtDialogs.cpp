// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace carvolin {

namespace {

// The words on the buttons of these boxes are Qt's own, looked up by Qt in
// its own contexts through every installed translator. Listed here, they
// come into the program's translations too, so the boxes speak the weaver's
// language even where Qt ships no translation of its own for it.
[[maybe_unused]] constexpr const char* QtButtonWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    QT_TRANSLATE_NOOP("QMessageBox", "Show Details..."),
    QT_TRANSLATE_NOOP("QMessageBox", "Hide Details..."),
};

// Notes that a question box was dismissed rather than answered: Esc, or the
// close box of its window. Qt would otherwise take either for the No button.
class DismissWatch final : public QObject {
public:
    bool dismissed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            dismissed = true;
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            dismissed = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QWidget* QtDialogs::Owner() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_parent;
}

MessageAnswer QtDialogs::Message(const QString& text, MessageButtons buttons, const QString& title)
{
    QMessageBox box(Owner());
    box.setWindowTitle(title.isNull() ? AppTitle() : title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        DismissWatch watch;
        box.installEventFilter(&watch);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked && clicked == box.button(QMessageBox::Yes))
            return MessageAnswer::Yes;
        if (watch.dismissed || !clicked)
            return MessageAnswer::Cancel;
        return MessageAnswer::No;
    }
    if (buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Cancel; // Cancel, Esc or the close box
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

bool QtDialogs::Confirm(const QString& text, const QString& details, const QString& acceptText,
                        const QString& title)
{
    QMessageBox box(Owner());
    box.setWindowTitle(title.isNull() ? AppTitle() : title);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    if (!details.isEmpty())
        box.setDetailedText(details);
    QPushButton* accept = box.addButton(acceptText, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(accept);
    box.exec();
    return box.clickedButton() == accept;
}

std::unique_ptr<QInputDialog> MakeInputDialog(QWidget* parent, const QString& prompt, const QString& title,
                                              QLineEdit::EchoMode echo)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextEchoMode(echo);
    dialog->setInputMode(QInputDialog::TextInput);
    // The title often holds a figure the weaver needs ("Current Reed Width
    // = 21.74"), and a window manager cuts a title wider than its window:
    // the dialog is made as wide as the title in a bold title-bar font, with
    // room for the window's icon and buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    dialog->setMinimumWidth(metrics.horizontalAdvance(title) + 8 * metrics.height());
    return dialog;
}

QString QtDialogs::Input(const QString& prompt, const QString& title)
{
    const std::unique_ptr<QInputDialog> dialog = MakeInputDialog(Owner(), prompt, title, QLineEdit::Normal);
    return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
}

QString QtDialogs::Password(const QString& prompt, const QString& title)
{
    const std::unique_ptr<QInputDialog> dialog = MakeInputDialog(Owner(), prompt, title, QLineEdit::Password);
    return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
}

namespace {
QFileDialog* MakeFileDialog(QWidget* parent, const FileDialogSettings& s)
{
    auto* dialog = new QFileDialog(parent, s.title, s.startFolder);
    dialog->setNameFilters(s.filters);
    if (s.selectedFilter >= 0 && s.selectedFilter < s.filters.size())
        dialog->selectNameFilter(s.filters.at(s.selectedFilter));
    if (!s.selectedFile.isEmpty())
        dialog->selectFile(s.selectedFile);
    return dialog;
}
} // namespace

QString QtDialogs::SaveFileName(const FileDialogSettings& settings)
{
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(Owner(), settings));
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
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(Owner(), settings));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

bool QtDialogs::ChoosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, Owner());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtDialogs::ChooseColour(const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, Owner(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace carvolin
