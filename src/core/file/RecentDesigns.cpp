// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentDesigns.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace carvolin {

namespace {

const QString& SettingsKey()
{
    static const QString key = QStringLiteral("RecentDesigns");
    return key;
}

// One spelling per file, so saving "./scarf.txt" and reading the same file by
// its full path list it once.
QString Normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentDesigns::RecentDesigns()
{
    const QStringList stored = QSettings().value(SettingsKey()).toStringList();
    for (const QString& path : stored) {
        if (path.isEmpty() || m_paths.contains(Normalised(path)))
            continue;
        m_paths.append(Normalised(path));
        if (m_paths.size() == MaxCount)
            break;
    }
}

void RecentDesigns::Add(const QString& path)
{
    const QString normalised = Normalised(path);
    m_paths.removeAll(normalised);
    m_paths.prepend(normalised);
    while (m_paths.size() > MaxCount)
        m_paths.removeLast();
    Store();
}

void RecentDesigns::Remove(const QString& path)
{
    if (m_paths.removeAll(Normalised(path)) > 0)
        Store();
}

void RecentDesigns::Store() const
{
    QSettings settings;
    settings.setValue(SettingsKey(), m_paths);
}

} // namespace carvolin
