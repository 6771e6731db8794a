// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace carvolin {

namespace {

QString SettingsKey(FileKind kind)
{
    switch (kind) {
    case FileKind::Design:
        return QStringLiteral("Folders/Designs");
    case FileKind::Pdf:
        return QStringLiteral("Folders/Pdf");
    case FileKind::Csv:
        return QStringLiteral("Folders/Csv");
    case FileKind::Wif:
        return QStringLiteral("Folders/Wif");
    case FileKind::Picture:
        return QStringLiteral("Folders/Pictures");
    }
    return QStringLiteral("Folders/Other");
}

} // namespace

QString StartFolder(FileKind kind)
{
    const QString remembered = QSettings().value(SettingsKey(kind)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void RememberFolder(FileKind kind, const QString& filePath)
{
    QSettings().setValue(SettingsKey(kind), QFileInfo(filePath).absolutePath());
}

} // namespace carvolin
