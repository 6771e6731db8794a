// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QVariant>

#include <deque>

namespace carvolin {

// Dialogs for tests: each question takes the next scripted answer of its
// kind (or a neutral default when none is left) and is recorded.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Message, Input, Password, SaveFile, OpenFile, Printer, Colour, Confirm };

    // One question asked; each kind fills what it shows.
    struct Question {
        Kind kind = Kind::Message;
        QString text;  // message text or input prompt
        QString title; // as shown: the application's title when none was named
        MessageButtons buttons = MessageButtons::Ok;
        FileDialogSettings file;
        QColor colour;      // the starting colour of a colour question
        QString details;    // a confirmation's details
        QString acceptText; // a confirmation's button caption

        static Question Asking(Kind kind, const QString& text, const QString& title,
                               MessageButtons buttons = MessageButtons::Ok);
        static Question ForFile(Kind kind, const FileDialogSettings& settings);
        static Question ForColour(const QColor& initial, const QString& title);
        static Question ForConfirmation(const QString& text, const QString& details,
                                        const QString& acceptText, const QString& title);
    };

    void SetNextAnswer(MessageAnswer answer) { m_messages.push_back(answer); }
    void SetNextInput(const QString& reply) { m_inputs.push_back(reply); }
    void SetNextPassword(const QString& reply) { m_passwords.push_back(reply); }
    void SetNextFileName(const QString& path) { m_files.push_back(path); }
    void SetNextPrinterChoice(bool accept) { m_printers.push_back(accept); }
    // nothing stands for a cancelled colour dialog
    void SetNextColour(std::optional<QColor> colour) { m_colours.push_back(colour); }
    void SetNextConfirm(bool accept) { m_confirms.push_back(accept); }

    const QList<Question>& Asked() const { return m_asked; }
    QList<Question> AskedOf(Kind kind) const;
    void ClearAsked() { m_asked.clear(); }
    int PendingEventsCalls() const { return m_pendingEvents; }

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
    std::deque<MessageAnswer> m_messages;
    std::deque<QString> m_inputs;
    std::deque<QString> m_passwords;
    std::deque<QString> m_files;
    std::deque<bool> m_printers;
    std::deque<std::optional<QColor>> m_colours;
    std::deque<bool> m_confirms;
    QList<Question> m_asked;
    int m_pendingEvents = 0;
};

} // namespace carvolin
