// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace carvolin {

// The application's title, shown by message boxes that name no title.
inline const QString& AppTitle()
{
    static const QString title = QStringLiteral("Carvolin");
    return title;
}

// YesNoCancel answers Cancel when the user presses Esc or closes the box.
// YesNoDefaultNo: Yes and No with No the default button, for a question
// whose Yes destroys something (a delete, a file replaced), so that Enter
// alone changes nothing.
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };
// Cancel: a question was dismissed without an answer, by Esc or by the close
// box of its window, a Yes/No question too. Whoever asks treats it as "do nothing".
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogSettings {
    QString title;
    QStringList filters;    // e.g. "Text Files (*.txt)"
    int selectedFilter = 0; // index into filters
    QString startFolder;
    // a file to offer at first, as Save As offers the design's own; the
    // dialog then opens in its folder
    QString selectedFile;
};

// Every modal question the program asks goes through this interface: real
// dialogs in the program, scripted answers in the tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A title that is null gives the application's title; the text may hold
    // a line break.
    virtual MessageAnswer Message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                                  const QString& title = QString()) = 0;

    // A question with a button of its own (acceptText, such as "Import") and
    // Cancel; details, when not empty, can be unfolded below the text. True
    // when the user chose acceptText.
    virtual bool Confirm(const QString& text, const QString& details, const QString& acceptText,
                         const QString& title) = 0;

    // The reply typed, or an empty text when the user cancels.
    virtual QString Input(const QString& prompt, const QString& title) = 0;

    // A secret typed into a masked box (a server's password), or an empty
    // text when the user cancels. Never recorded or shown anywhere else.
    virtual QString Password(const QString& prompt, const QString& title) = 0;

    // The chosen path, or an empty text when the user cancels.
    virtual QString SaveFileName(const FileDialogSettings& settings) = 0;
    virtual QString OpenFileName(const FileDialogSettings& settings) = 0;

    // The colour chosen, starting from initial; nothing when the user cancels.
    virtual std::optional<QColor> ChooseColour(const QColor& initial, const QString& title) = 0;

    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;

    // Lets the window events already waiting be handled.
    virtual void ProcessPendingEvents() = 0;
};

} // namespace carvolin
