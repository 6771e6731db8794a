#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace carvolin {

// The application's title, shown by message boxes that name no title.
inline const QString& AppTitle()
{
    static const QString title = QStringLiteral("Carvolin");
    return title;
}

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct FileDialogSettings {
    QString title;
    QStringList filters;    // e.g. "Text Files (*.txt)"
    int selectedFilter = 0; // index into filters
    QString startFolder;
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

    // The reply typed, or an empty text when the user cancels.
    virtual QString Input(const QString& prompt, const QString& title) = 0;

    // A secret typed into a masked box (a server's password), or an empty
    // text when the user cancels. Never recorded or shown anywhere else.
    virtual QString Password(const QString& prompt, const QString& title) = 0;

    // The chosen path, or an empty text when the user cancels.
    virtual QString SaveFileName(const FileDialogSettings& settings) = 0;
    virtual QString OpenFileName(const FileDialogSettings& settings) = 0;

    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;

    // Lets the window events already waiting be handled.
    virtual void ProcessPendingEvents() = 0;
};

} // namespace carvolin
