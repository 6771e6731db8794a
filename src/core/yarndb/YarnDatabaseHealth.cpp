// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnDatabaseHealth.h"

#include "ServerLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <utility>

namespace carvolin {

namespace {

// The engine's primary result codes that matter here.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

struct Health {
    bool damaged = false;
    bool inUse = false;
    QString report; // not yet shown to the user
};

QHash<QString, Health>& Registry()
{
    static QHash<QString, Health> registry;
    return registry;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString WithDetail(const QString& text, const QString& detail)
{
    const QString d = detail.simplified();
    //: %1 is the message, %2 the database engine's own words
    return d.isEmpty() ? text
                       : QCoreApplication::translate("YarnDatabaseHealth", "%1\n\nDetail: %2").arg(text, d);
}

// A server's errors carry its own codes (SQLSTATE), which say nothing of a
// file: read as the file engine's, a refused right (42501) would come out as
// a file in use. The server's own words, given as the detail, say what it is.
YarnFileFault FaultAt(const QString& path, const QSqlError& error)
{
    if (IsServerLocation(path))
        return error.isValid() ? YarnFileFault::Other : YarnFileFault::None;
    return FaultOf(error);
}

} // namespace

YarnFileFault FaultOf(const QSqlError& error)
{
    if (!error.isValid())
        return YarnFileFault::None;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return YarnFileFault::Other;
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return YarnFileFault::InUse;
    case SqliteReadOnly:
        return YarnFileFault::ReadOnly;
    case SqliteCorrupt:
        return YarnFileFault::Damaged;
    case SqliteNotADatabase:
        return YarnFileFault::NotADatabase;
    case SqliteCantOpen:
    case SqliteIoError:
        return YarnFileFault::CannotOpen;
    case SqliteFull:
        return YarnFileFault::DiskFull;
    default:
        return YarnFileFault::Other;
    }
}

QString DamagedFileMessage(const QString& path, const QString& detail)
{
    return WithDetail(QCoreApplication::translate(
                          "YarnDatabaseHealth",
                          "The Yarn Database %1 Is Damaged.\n"
                          "Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, "
                          "And Will Not Change The File.\n"
                          "To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From "
                          "Your Backup In Its Place, And Start Carvolin Again.")
                          .arg(Native(path)),
                      detail);
}

QString InUseMessage(const QString& path, const QString& detail)
{
    return WithDetail(QCoreApplication::translate(
                          "YarnDatabaseHealth",
                          "The Yarn Database %1 Is In Use By Another Program.\n"
                          "Close That Program Or Wait Until It Has Finished, Then Open The Yarn "
                          "Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.")
                          .arg(Native(path)),
                      detail);
}

QString NotAYarnDatabaseMessage(const QString& path, const QString& detail)
{
    return WithDetail(
        QCoreApplication::translate("YarnDatabaseHealth",
                                    "The File %1 Is Not A Yarn Database.\n"
                                    "Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay "
                                    "Empty. Move The File Away And Start Carvolin Again To Get A New Yarn "
                                    "Database.")
            .arg(Native(path)),
        detail);
}

QString DamagedRefusalMessage(const QString& path)
{
    return QCoreApplication::translate(
               "YarnDatabaseHealth",
               "The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be "
               "Added, Edited Or Deleted.\n"
               "Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again "
               "To Make Changes.")
        .arg(Native(path));
}

QString YarnDatabaseErrorMessage(const QString& path, const QString& failed, const QSqlError& error)
{
    if (IsServerLocation(path))
        return WithDetail(
            failed + u'\n' +
                QCoreApplication::translate("YarnDatabaseHealth",
                                            "The Yarn Bank Server %1 Refused It. Try Again; If It Keeps "
                                            "Failing, Ask Whoever Looks After The Server.")
                    .arg(Native(path)),
            error.text());
    QString why;
    switch (FaultOf(error)) {
    case YarnFileFault::ReadOnly:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth", "The Yarn Database %1 Is Read Only. Make The File Writable For Your User "
                                  "(In Its Properties, Or With chmod u+w), Then Try Again.");
        break;
    case YarnFileFault::InUse:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth",
            "The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait "
            "Until It Has Finished, Then Try Again.");
        break;
    case YarnFileFault::Damaged:
    case YarnFileFault::NotADatabase:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth",
            "The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its "
            "Place And Start Carvolin Again.");
        break;
    case YarnFileFault::DiskFull:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth",
            "The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try "
            "Again.");
        break;
    case YarnFileFault::CannotOpen:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth",
            "The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are "
            "There And That You May Write To Both, Then Try Again.");
        break;
    case YarnFileFault::None:
    case YarnFileFault::Other:
        why = QCoreApplication::translate(
            "YarnDatabaseHealth",
            "The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close "
            "Carvolin And Put A Copy Of The File From Your Backup In Its Place.");
        break;
    }
    return WithDetail(failed + u'\n' + why.arg(Native(path)), error.text());
}

std::optional<QSqlError> CheckYarnDatabaseIntegrity(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The check reads every page of the file once; through a page cache of
    // its own size it would keep the whole file in memory for nothing.
    QString cacheSize;
    if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next())
        cacheSize = q.value(0).toString();
    q.exec(QStringLiteral("PRAGMA cache_size = -64"));
    const auto restore = qScopeGuard([&] {
        if (!cacheSize.isEmpty())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = %1").arg(cacheSize.toLongLong()));
    });
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError();
    QStringList findings;
    while (q.next())
        findings << q.value(0).toString();
    if (q.lastError().isValid())
        return q.lastError();
    if (findings == QStringList{QStringLiteral("ok")})
        return std::nullopt;
    // the engine lists what it found; the first few say enough
    while (findings.size() > 3)
        findings.removeLast();
    return QSqlError(QString(), findings.join(QStringLiteral("; ")), QSqlError::StatementError,
                     QString::number(SqliteCorrupt));
}

void NoteYarnDatabaseDamaged(const QString& path, const QString& detail)
{
    Health& h = Registry()[path];
    if (h.damaged)
        return;
    h.damaged = true;
    h.report = DamagedFileMessage(path, detail);
}

bool YarnDatabaseIsDamaged(const QString& path)
{
    const auto it = Registry().constFind(path);
    return it != Registry().constEnd() && it->damaged;
}

void NoteYarnDatabaseInUse(const QString& path, const QString& detail)
{
    Health& h = Registry()[path];
    h.inUse = true;
    if (!h.damaged || h.report.isEmpty())
        h.report = InUseMessage(path, detail);
}

bool YarnDatabaseIsInUse(const QString& path)
{
    const auto it = Registry().constFind(path);
    return it != Registry().constEnd() && it->inUse;
}

void ForgetYarnDatabaseInUse(const QString& path)
{
    if (const auto it = Registry().find(path); it != Registry().end())
        it->inUse = false;
}

bool NoteYarnDatabaseError(const QString& path, const QSqlError& error)
{
    switch (FaultAt(path, error)) {
    case YarnFileFault::Damaged:
        NoteYarnDatabaseDamaged(path, error.text());
        return true;
    case YarnFileFault::InUse:
        NoteYarnDatabaseInUse(path, error.text());
        return true;
    default:
        return false;
    }
}

bool NoteUnfinishedRead(const QString& path, const QSqlError& error)
{
    if (!error.isValid())
        return false;
    // a server's rows are not a file that can be damaged part way
    if (IsServerLocation(path))
        return true;
    if (FaultOf(error) == YarnFileFault::InUse)
        NoteYarnDatabaseInUse(path, error.text());
    else
        NoteYarnDatabaseDamaged(path, error.text());
    return true;
}

QString TakeYarnDatabaseReport(const QString& path)
{
    const auto it = Registry().find(path);
    if (it == Registry().end())
        return {};
    return std::exchange(it->report, QString());
}

void ForgetYarnDatabaseHealth(const QString& path)
{
    Registry().remove(path);
}

} // namespace carvolin
