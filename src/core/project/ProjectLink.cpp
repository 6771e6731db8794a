// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace carvolin {

namespace {
// Keeps a design tied to its project record through a UUID written as one line of text in a side
// file named after the design. Reading takes the first prefixed line whose value parses as a UUID
// and gives it back without braces. Making starts with that same read and creates a new UUID when
// the read finds none, so repeated calls for one design settle on one key.
const QString KeyLine = QStringLiteral("Project=");
}

QString ProjectLinkPath(const QString& designPath)
{
    return designPath + QStringLiteral(".project");
}

std::optional<QString> ReadProjectLink(const QString& designPath)
{
    QFile file(ProjectLinkPath(designPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // a few short lines at most; anything longer is not ours
    const QString text = QString::fromUtf8(file.read(4096));
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(KeyLine)) {
            // QUuid::fromString gives a null UUID for text it cannot parse, so a damaged line is
            // passed over and the search goes on.
            const QUuid key = QUuid::fromString(trimmed.mid(KeyLine.size()));
            if (!key.isNull())
                return key.toString(QUuid::WithoutBraces);
        }
    }
    return std::nullopt;
}

std::optional<QString> MakeProjectLink(const QString& designPath, QString* error)
{
    if (std::optional<QString> kept = ReadProjectLink(designPath))
        return kept;
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString path = ProjectLinkPath(designPath);
    QSaveFile file(path);
    const QByteArray text = QStringLiteral("Carvolin project record of the design beside this file\n%1%2\n")
                                .arg(KeyLine, key)
                                .toUtf8();
    // QSaveFile writes to a temporary file and renames it on commit, so a failure at any of the
    // three steps leaves a previous link file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate(
                         "ProjectLink",
                         "The File %1 That Links The Design To Its Project Could Not Be Written (%2)")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    return key;
}

} // namespace carvolin
