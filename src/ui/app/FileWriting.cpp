// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWriting.h"

#include "app/PageHost.h"
#include "common/Dialogs.h"
#include "common/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace carvolin {

// Asks for the file to write, with the extension added when the user left it
// out and the question about an existing file; empty when cancelled.
QString ChooseFileToWrite(PageHost& frame, FileKind kind, const QString& title, const QString& filter,
                          const QString& extension)
{
    FileDialogSettings settings;
    settings.title = title;
    settings.filters = {filter};
    settings.startFolder = StartFolder(kind);
    QString path = frame.Ask().SaveFileName(settings);
    if (path.isEmpty())
        return {};
    RememberFolder(kind, path);
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    if (!frame.MayReplaceFile(path))
        return {};
    return path;
}

// Writes the whole file or, when that fails, leaves any file that was there
// as it was and tells the user.
bool WriteWhole(PageHost& frame, const QString& path, const QByteArray& bytes, const QString& what)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        frame.ShowFileWritten(path);
        return true;
    }
    frame.Ask().Message(QCoreApplication::translate("FileWriting",
                                                    "%1 Could Not Be Written To %2 (%3).\r\nPlease Choose "
                                                    "Another Folder Or File Name.")
                            .arg(what, QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

std::optional<bool> AskForOtherPrograms(PageHost& frame)
{
    const QString shown = InstalledLanguage();
    if (shown == u"en")
        return false;
    const QString name = LanguageName(shown);
    const MessageAnswer answer = frame.Ask().Message(
        QCoreApplication::translate("FileWriting",
                                    "Write The Column Headings In %1?\n\nYes: In %1, To Read Yourself.\n"
                                    "No: In English, For Spreadsheets And Weaving Programs That Read "
                                    "Carvolin's Files.")
            .arg(name),
        MessageButtons::YesNoCancel, QCoreApplication::translate("FileWriting", "Column Headings"));
    if (answer == MessageAnswer::Cancel)
        return std::nullopt;
    return answer == MessageAnswer::No;
}

} // namespace carvolin
