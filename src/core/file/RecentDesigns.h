// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace carvolin {

// The designs last saved or read, newest first, kept in the user's settings
// so the File menu offers them at the next start too.
class RecentDesigns final {
public:
    static constexpr int MaxCount = 6;

    // Reads the list from the settings.
    RecentDesigns();

    const QStringList& Paths() const { return m_paths; }

    // Puts a design at the top: one already listed moves up, the oldest
    // falls off past MaxCount. The settings are written at once.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store() const;

    QStringList m_paths;
};

} // namespace carvolin
