// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/FabricDesign.h"

#include <QDateTime>
#include <QString>
#include <vector>

#include <memory>
#include <optional>

class QLockFile;

namespace carvolin {

// The folder the recovery files live in: "recovery" in the user's data folder.
QString RecoveryFolder();

// A recovery file left by a program that did not end cleanly (a crash, a
// power cut, a killed process). While it is in hand, no other program
// starting at the same time offers it too.
class LeftRecovery final {
public:
    LeftRecovery(LeftRecovery&&) noexcept;
    LeftRecovery& operator=(LeftRecovery&&) noexcept;
    ~LeftRecovery(); // lets go of the file, leaving it where it is

    const QString& Path() const { return m_path; }
    // The design's own file, empty for a design never saved.
    const QString& DesignPath() const { return m_designPath; }
    QDateTime Written() const { return m_written; }
    // The design's file name, or "Untitled".
    QString DesignName() const;

    // The fabric data as written.
    QByteArray Bytes() const;

    // Takes the file away: recovered, or not wanted.
    void Remove();

private:
    friend std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder);
    LeftRecovery() = default;

    QString m_path;
    QString m_designPath;
    QDateTime m_written;
    std::unique_ptr<QLockFile> m_lock;
};

// The recovery files in folder that no running program holds, newest first.
std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder);

// This program's own recovery file. Each running program has a file of its
// own, held by a lock for as long as it runs, so two programs never write
// one file, and a file whose lock nobody holds is known to be left over.
class RecoveryFile final {
public:
    explicit RecoveryFile(const QString& folder);
    ~RecoveryFile(); // the file stays: only Remove takes it away
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes the design whole, in place of what was there only once it is
    // all on disk, so a crash while writing leaves the last one intact.
    // The reason when it could not be written.
    std::optional<QString> Write(const FabricDesign& design, const QString& designPath);

    // A save, or a clean end: nothing is left to recover.
    void Remove();

    // The file's path; empty before the first write.
    QString Path() const;

private:
    QString m_folder;
    QString m_base; // the folder and the name without its extension
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace carvolin
