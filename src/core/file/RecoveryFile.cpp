// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryFile.h"

#include "file/FabricFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace carvolin {

namespace {

// The design's own path leads the file on a line of its own, encoded so that
// any path survives and no word of it reads as a section of the design; the
// fabric data follow as saved.
const QByteArray kDesignLine = "Recovered Design: ";
const QString kLockExtension = QStringLiteral(".lock");
const QString kDataExtension = QStringLiteral(".txt");

std::unique_ptr<QLockFile> TakeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // a lock is left over only when its program is gone, however old it is
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString DesignPathIn(const QByteArray& bytes)
{
    if (!bytes.startsWith(kDesignLine))
        return {};
    const qsizetype end = bytes.indexOf('\r');
    return QUrl::fromPercentEncoding(bytes.mid(kDesignLine.size(), end < 0 ? -1 : end - kDesignLine.size()));
}

} // namespace

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

LeftRecovery::LeftRecovery(LeftRecovery&&) noexcept = default;
LeftRecovery& LeftRecovery::operator=(LeftRecovery&&) noexcept = default;
LeftRecovery::~LeftRecovery() = default;

QString LeftRecovery::DesignName() const
{
    //: the name of a design not yet saved
    return m_designPath.isEmpty() ? QCoreApplication::translate("RecoveryFile", "Untitled")
                                  : QFileInfo(m_designPath).fileName();
}

QByteArray LeftRecovery::Bytes() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void LeftRecovery::Remove()
{
    QFile::remove(m_path);
    if (m_lock)
        m_lock->unlock(); // takes the lock file away too
    m_lock.reset();
}

std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder)
{
    std::vector<LeftRecovery> found;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*") + kDataExtension}, QDir::Files)) {
        const QString base = info.absolutePath() + u'/' + info.completeBaseName();
        std::unique_ptr<QLockFile> lock = TakeLock(base + kLockExtension);
        if (!lock)
            continue; // its program is still running
        LeftRecovery left;
        left.m_path = info.absoluteFilePath();
        left.m_written = info.lastModified();
        left.m_lock = std::move(lock);
        left.m_designPath = DesignPathIn(left.Bytes());
        found.push_back(std::move(left));
    }
    std::sort(found.begin(), found.end(),
              [](const LeftRecovery& a, const LeftRecovery& b) { return a.Written() > b.Written(); });
    return found;
}

RecoveryFile::RecoveryFile(const QString& folder) : m_folder(folder) {}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::Path() const
{
    return m_base.isEmpty() ? QString() : m_base + kDataExtension;
}

std::optional<QString> RecoveryFile::Write(const FabricDesign& design, const QString& designPath)
{
    if (!m_lock) {
        if (!QDir().mkpath(m_folder))
            return QCoreApplication::translate("RecoveryFile", "The folder %1 could not be made.")
                .arg(QDir::toNativeSeparators(m_folder));
        // the time and the process make a name no other program uses; a
        // second one of this process in the same millisecond counts on
        const QString stem = m_folder + QStringLiteral("/design-%1-%2")
                                            .arg(QDateTime::currentMSecsSinceEpoch())
                                            .arg(QCoreApplication::applicationPid());
        QString base;
        for (int more = 1; !m_lock && more <= 100; ++more) {
            base = more == 1 ? stem : stem + QStringLiteral("-%1").arg(more);
            if (QFileInfo::exists(base + kLockExtension) || QFileInfo::exists(base + kDataExtension))
                continue;
            m_lock = TakeLock(base + kLockExtension);
        }
        if (!m_lock)
            return QCoreApplication::translate("RecoveryFile", "The recovery file in %1 could not be locked.")
                .arg(QDir::toNativeSeparators(m_folder));
        m_base = base;
    }
    QSaveFile file(Path());
    const QByteArray bytes =
        kDesignLine + QUrl::toPercentEncoding(designPath) + "\r\n" + FabricDataBytes(design, designPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void RecoveryFile::Remove()
{
    if (m_base.isEmpty())
        return;
    QFile::remove(Path());
}

} // namespace carvolin
