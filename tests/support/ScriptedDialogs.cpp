// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

#include <QCoreApplication>

namespace carvolin {

namespace {
template <typename T> T Take(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

QList<ScriptedDialogs::Question> ScriptedDialogs::AskedOf(Kind kind) const
{
    QList<Question> out;
    for (const auto& q : m_asked)
        if (q.kind == kind)
            out.append(q);
    return out;
}

ScriptedDialogs::Question ScriptedDialogs::Question::Asking(Kind kind, const QString& text,
                                                            const QString& title, MessageButtons buttons)
{
    Question q;
    q.kind = kind;
    q.text = text;
    q.title = title;
    q.buttons = buttons;
    return q;
}

ScriptedDialogs::Question ScriptedDialogs::Question::ForFile(Kind kind, const FileDialogSettings& settings)
{
    Question q = Asking(kind, QString(), settings.title);
    q.file = settings;
    return q;
}

ScriptedDialogs::Question ScriptedDialogs::Question::ForColour(const QColor& initial, const QString& title)
{
    Question q = Asking(Kind::Colour, QString(), title);
    q.colour = initial;
    return q;
}

ScriptedDialogs::Question ScriptedDialogs::Question::ForConfirmation(const QString& text,
                                                                     const QString& details,
                                                                     const QString& acceptText,
                                                                     const QString& title)
{
    Question q = Asking(Kind::Confirm, text, title);
    q.details = details;
    q.acceptText = acceptText;
    return q;
}

MessageAnswer ScriptedDialogs::Message(const QString& text, MessageButtons buttons, const QString& title)
{
    m_asked.append(Question::Asking(Kind::Message, text, title.isNull() ? AppTitle() : title, buttons));
    // with nothing scripted the answer that changes least: Cancel where it is offered
    MessageAnswer fallback = MessageAnswer::No;
    if (buttons == MessageButtons::Ok)
        fallback = MessageAnswer::Ok;
    else if (buttons == MessageButtons::YesNoCancel)
        fallback = MessageAnswer::Cancel;
    MessageAnswer answer = Take(m_messages, fallback);
    // a Yes/No question may still be dismissed (Esc, its close box): Cancel
    if (buttons == MessageButtons::Ok)
        answer = MessageAnswer::Ok;
    return answer;
}

bool ScriptedDialogs::Confirm(const QString& text, const QString& details, const QString& acceptText,
                              const QString& title)
{
    m_asked.append(Question::ForConfirmation(text, details, acceptText, title.isNull() ? AppTitle() : title));
    return Take(m_confirms, false);
}

QString ScriptedDialogs::Input(const QString& prompt, const QString& title)
{
    m_asked.append(Question::Asking(Kind::Input, prompt, title));
    return Take(m_inputs, QString());
}

QString ScriptedDialogs::Password(const QString& prompt, const QString& title)
{
    // the prompt is recorded, the answer is not
    m_asked.append(Question::Asking(Kind::Password, prompt, title));
    return Take(m_passwords, QString());
}

QString ScriptedDialogs::SaveFileName(const FileDialogSettings& settings)
{
    m_asked.append(Question::ForFile(Kind::SaveFile, settings));
    return Take(m_files, QString());
}

QString ScriptedDialogs::OpenFileName(const FileDialogSettings& settings)
{
    m_asked.append(Question::ForFile(Kind::OpenFile, settings));
    return Take(m_files, QString());
}

bool ScriptedDialogs::ChoosePrinter(QPrinter&)
{
    m_asked.append(Question::Asking(Kind::Printer, QString(), QString()));
    return Take(m_printers, false);
}

std::optional<QColor> ScriptedDialogs::ChooseColour(const QColor& initial, const QString& title)
{
    m_asked.append(Question::ForColour(initial, title));
    return Take(m_colours, std::optional<QColor>());
}

void ScriptedDialogs::ProcessPendingEvents()
{
    ++m_pendingEvents;
    QCoreApplication::processEvents();
}

} // namespace carvolin
