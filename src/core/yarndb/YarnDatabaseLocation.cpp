// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnDatabaseLocation.h"

#include "common/CsvFormat.h"
#include "common/Currency.h"
#include "common/NumberText.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>

namespace carvolin {

std::optional<CsvTable> ParseCsv(const QString& text, QString* error)
{
    QString problem;
    std::optional<CsvRecords> records = ReadCsvRecords(text.toUtf8(), &problem);
    if (!records) {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    QList<QStringList>& lines = records->rows;
    if (lines.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("YarnDatabaseLocation", "There is no line of column names.");
        return std::nullopt;
    }
    CsvTable table;
    table.columns = lines.takeFirst();
    for (QStringList& row : lines) {
        if (row.size() > table.columns.size()) {
            if (error)
                *error = QCoreApplication::translate("YarnDatabaseLocation",
                                                     "A line has %1 fields for %2 columns.")
                             .arg(row.size())
                             .arg(table.columns.size());
            return std::nullopt;
        }
        while (row.size() < table.columns.size())
            row << QString();
        table.rows << row;
    }
    return table;
}

namespace {

std::optional<CsvTable> ReadStarterTable(const QString& resource, QString* error)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("YarnDatabaseLocation", "%1 cannot be read.").arg(resource);
        return std::nullopt;
    }
    return ParseCsv(QString::fromUtf8(file.readAll()), error);
}

bool LoadStarterYarns(QSqlDatabase& db, QString* error)
{
    const std::optional<CsvTable> table = ReadStarterTable(QStringLiteral(":/data/starter_yarns.csv"), error);
    if (!table)
        return false;
    for (const QStringList& row : table->rows) {
        YarnRecord yarn;
        for (qsizetype i = 0; i < table->columns.size(); ++i) {
            const QString& column = table->columns[i];
            const QString& value = row[i];
            if (column == QStringLiteral("Yarn Description")) {
                yarn.description = value;
            } else if (column == QStringLiteral("Yield")) {
                const std::optional<double> yield = StrictNumber(value);
                if (!yield) {
                    *error = QCoreApplication::translate("YarnDatabaseLocation",
                                                         "The starter yield \"%1\" is not a number.")
                                 .arg(value);
                    return false;
                }
                yarn.yield = *yield;
            } else if (column == QStringLiteral("Cost")) {
                const std::optional<Currency> cost = Currency::FromText(value);
                if (!cost) {
                    *error = QCoreApplication::translate("YarnDatabaseLocation",
                                                         "The starter cost \"%1\" is not a number.")
                                 .arg(value);
                    return false;
                }
                yarn.cost = *cost;
            } else if (column == QStringLiteral("Fiber Contents")) {
                yarn.fiber = value;
            } else if (column == QStringLiteral("Supplier")) {
                yarn.supplier = value;
            } else if (column == QStringLiteral("Notes")) {
                yarn.notes = value;
            } else if (column == QStringLiteral("Color")) {
                yarn.color = value;
            } else {
                *error = QCoreApplication::translate("YarnDatabaseLocation",
                                                     "The starter yarns have an unknown column \"%1\".")
                             .arg(column);
                return false;
            }
        }
        if (!InsertYarn(db, yarn, error))
            return false;
    }
    return true;
}

bool LoadStarterSuppliers(QSqlDatabase& db, QString* error)
{
    const std::optional<CsvTable> table =
        ReadStarterTable(QStringLiteral(":/data/starter_suppliers.csv"), error);
    if (!table)
        return false;
    for (const QStringList& row : table->rows) {
        QList<std::pair<QString, QString>> values;
        for (qsizetype i = 0; i < table->columns.size(); ++i)
            values.append({table->columns[i], row[i]});
        if (!InsertSupplier(db, values, error))
            return false;
    }
    return true;
}

// A new database: both tables and the starter set, all or nothing.
bool CreateYarnDatabase(const QString& path, QString* error)
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    if (!db.isOpen()) {
        *error = db.lastError().text();
        return false;
    }
    if (!CreateYarnSchema(db, error))
        return false;
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    if (!LoadStarterSuppliers(db, error) || !LoadStarterYarns(db, error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool FolderIsWritable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString CannotUse(const QString& path, const QString& why)
{
    return QCoreApplication::translate(
               "YarnDatabaseLocation",
               "The yarn database %1 cannot be used.\n%2\n"
               "The yarn bank and the supplier list stay empty; the file has not been changed.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

YarnDatabaseLocation LocateYarnDatabase(const QString& programFolder,
                                        std::optional<bool> programFolderWritable, ProgramFolder kind)
{
    YarnDatabaseLocation result;
    QString folder = QDir(programFolder).absolutePath();
    const bool build = kind == ProgramFolder::Build;
    const bool writable =
        !build && (programFolderWritable ? *programFolderWritable : FolderIsWritable(folder));
    if (!writable) {
        // an installed program: the user's own data folder
        const QString besideProgram = QDir(folder).absoluteFilePath(DatabaseFileName);
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            result.path = besideProgram;
            result.problem =
                QCoreApplication::translate("YarnDatabaseLocation",
                                            "No folder could be made to keep the yarn database in (%1).\n"
                                            "The yarn bank and the supplier list stay empty.")
                    .arg(QDir::toNativeSeparators(folder));
            return result;
        }
        const QString own = QDir(folder).absoluteFilePath(DatabaseFileName);
        // A weaver's yarn bank beside the program is theirs: it is copied once
        // to a folder where it can be changed, never replaced by the starter
        // set. The engine writes a journal beside the file it changes, so a
        // file in a folder that takes no new files could not be changed
        // safely where it lies, even where the file itself is writable.
        if (!QFileInfo::exists(own) && QFileInfo(besideProgram).isFile()) {
            if (QFile::copy(besideProgram, own)) {
                QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::ReadOwner |
                                               QFileDevice::WriteOwner);
                result.notice =
                    (build ? QCoreApplication::translate(
                                 "YarnDatabaseLocation",
                                 "Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing "
                                 "The Build Would Take It, So It Has Been Copied To %2.\n"
                                 "Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left "
                                 "As It Was. Keep Your Backups Of The Copy.")
                           : QCoreApplication::translate(
                                 "YarnDatabaseLocation",
                                 "Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, "
                                 "So It Has Been Copied To %2.\n"
                                 "Carvolin Uses The Copy From Now On; The File Beside The Program Is Left "
                                 "As It Was. Keep Your Backups Of The Copy."))
                        .arg(QDir::toNativeSeparators(besideProgram), QDir::toNativeSeparators(own));
            } else {
                // read it where it lies; a change then says why it fails
                QFile::remove(own);
                folder = QDir(programFolder).absolutePath();
                result.notice =
                    (build ? QCoreApplication::translate(
                                 "YarnDatabaseLocation",
                                 "Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin "
                                 "Uses It Where It Is, In The Build Folder, Where Cleaning Or "
                                 "Removing The Build Would Take It.\n"
                                 "Make Room In %3, Then Start Carvolin Again.")
                           : QCoreApplication::translate(
                                 "YarnDatabaseLocation",
                                 "Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin "
                                 "Reads It Where It Is And Cannot Save Changes To It.\n"
                                 "Make Room In %3 Or Make The Program's Folder Writable, Then "
                                 "Start Carvolin Again."))
                        .arg(QDir::toNativeSeparators(besideProgram), QDir::toNativeSeparators(own),
                             QDir::toNativeSeparators(QFileInfo(own).absolutePath()));
            }
        }
    }
    QDir::setCurrent(folder);
    result.path = QDir(folder).absoluteFilePath(DatabaseFileName);
    // a new start: nothing is known yet of the file
    ForgetYarnDatabaseHealth(result.path);

    const QFileInfo info(result.path);
    if (!info.exists()) {
        QString error;
        if (!CreateYarnDatabase(result.path, &error)) {
            // the half-made file is ours: take it away so the next start tries again
            CloseYarnDatabase(result.path);
            QFile::remove(result.path);
            result.problem = QCoreApplication::translate("YarnDatabaseLocation",
                                                         "The yarn database %1 could not be made.\n%2\n"
                                                         "The yarn bank and the supplier list stay empty.")
                                 .arg(QDir::toNativeSeparators(result.path), error);
            return result;
        }
        result.created = true;
        return result;
    }

    if (!info.isFile()) {
        result.problem =
            CannotUse(result.path, QCoreApplication::translate("YarnDatabaseLocation", "It is not a file."));
        return result;
    }
    {
        QSqlDatabase db = YarnDatabaseConnection(result.path);
        QString problem;
        YarnFileFault fault = YarnFileFault::None;
        if (!db.isOpen()) {
            result.problem = CannotUse(
                result.path, QCoreApplication::translate("YarnDatabaseLocation", "It cannot be opened: %1")
                                 .arg(db.lastError().text()));
        } else if (!CheckYarnSchema(db, &problem, &fault)) {
            if (fault == YarnFileFault::InUse)
                NoteYarnDatabaseInUse(result.path, problem);
            else if (fault == YarnFileFault::Damaged)
                NoteYarnDatabaseDamaged(result.path, problem);
            else
                result.problem = CannotUse(result.path, problem);
        } else if (const std::optional<QSqlError> damage = CheckYarnDatabaseIntegrity(db)) {
            if (!NoteYarnDatabaseError(result.path, *damage))
                NoteYarnDatabaseDamaged(result.path, damage->text());
        }
    }
    // damage and another program's lock are reported here, once
    if (result.problem.isEmpty())
        result.problem = TakeYarnDatabaseReport(result.path);
    // a file that cannot be used is not held open; a damaged one is opened
    // again, read-only, by the next reader
    if (!result.problem.isEmpty())
        CloseYarnDatabase(result.path);
    return result;
}

} // namespace carvolin
