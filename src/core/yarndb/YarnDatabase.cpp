// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnDatabase.h"

#include "yarndb/ServerLocation.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace carvolin {

QStringList YarnColumns()
{
    return {QStringLiteral("YARNID"),         QStringLiteral("Yarn Description"),
            QStringLiteral("Yield"),          QStringLiteral("Cost"),
            QStringLiteral("Fiber Contents"), QStringLiteral("Supplier"),
            QStringLiteral("Notes"),          QStringLiteral("Color")};
}

QStringList SupplierColumns()
{
    return {QStringLiteral("SupplierID"),   QStringLiteral("SupplierName"), QStringLiteral("ContactName"),
            QStringLiteral("Address"),      QStringLiteral("City"),         QStringLiteral("StateOrProvince"),
            QStringLiteral("PostalCode"),   QStringLiteral("PhoneNumber"),  QStringLiteral("FaxNumber"),
            QStringLiteral("EmailAddress"), QStringLiteral("Web URL  www")};
}

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString ReturningKey(const QSqlDatabase& db, const QString& keyColumn)
{
    return IsServerYarnBank(db) ? QStringLiteral(" RETURNING ") + QuoteIdentifier(keyColumn) : QString();
}

qint64 InsertedKey(const QSqlDatabase& db, QSqlQuery& insert)
{
    if (IsServerYarnBank(db))
        return insert.next() ? insert.value(0).toLongLong() : 0;
    return insert.lastInsertId().toLongLong();
}

namespace {
QString ConnectionName(const QString& path)
{
    return QStringLiteral("carvolin-yarns:") + path;
}
} // namespace

namespace {
// Another program's lock costs one short wait, not the engine's default five
// seconds per statement; a damaged file is only ever read.
QString ConnectOptions(const QString& path)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(YarnDatabaseBusyMilliseconds);
    if (YarnDatabaseIsDamaged(path))
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}
} // namespace

QSqlDatabase YarnDatabaseConnection(const QString& path)
{
    // The one place that knows where the yarn bank lives: a file on this
    // computer, or a server shared by the studio.
    if (IsServerLocation(path))
        return ServerConnection(path);
    const QString name = ConnectionName(path);
    const QString options = ConnectOptions(path);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        const bool readOnly = db.connectOptions().contains(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (YarnDatabaseIsDamaged(path) && !readOnly) {
            db.close();
            db.setConnectOptions(options);
        }
        if (!db.isOpen())
            db.open();
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    db.open();
    return db;
}

void CloseYarnDatabase(const QString& path)
{
    if (IsServerLocation(path)) {
        CloseServerConnection(path);
        return;
    }
    const QString name = ConnectionName(path);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool CreateYarnSchema(QSqlDatabase& db, QString* error)
{
    const QString yarns = QStringLiteral(
        "CREATE TABLE Yarns (YARNID INTEGER PRIMARY KEY AUTOINCREMENT, \"Yarn Description\" TEXT, "
        "\"Yield\" REAL, \"Cost\" TEXT, \"Fiber Contents\" TEXT, \"Supplier\" TEXT, \"Notes\" TEXT, "
        "\"Color\" TEXT)");
    QString suppliers =
        QStringLiteral("CREATE TABLE Suppliers (SupplierID INTEGER PRIMARY KEY AUTOINCREMENT");
    const QStringList cols = SupplierColumns();
    for (qsizetype i = 1; i < cols.size(); ++i)
        suppliers += QStringLiteral(", ") + QuoteIdentifier(cols[i]) + QStringLiteral(" TEXT");
    suppliers += u')';
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    for (const QString& sql : {yarns, suppliers}) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool CheckYarnSchema(QSqlDatabase& db, QString* problem, YarnFileFault* fault)
{
    auto fail = [&](const QString& why, YarnFileFault kind) {
        if (problem)
            *problem = why;
        if (fault)
            *fault = kind;
        return false;
    };
    if (fault)
        *fault = YarnFileFault::None;
    if (!db.isOpen())
        return fail(db.lastError().text(),
                    IsServerYarnBank(db) ? YarnFileFault::Other : FaultOf(db.lastError()));
    if (IsServerYarnBank(db)) {
        const bool fits = CheckServerYarnSchema(db, problem);
        if (!fits && fault)
            *fault = YarnFileFault::NotADatabase;
        return fits;
    }
    // reading the table list fails on a file that is not a database at all,
    // and on one that another program holds locked
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError error = probe.lastError();
        switch (const YarnFileFault kind = FaultOf(error)) {
        case YarnFileFault::InUse:
        case YarnFileFault::Damaged:
        case YarnFileFault::CannotOpen:
            return fail(error.text(), kind);
        default:
            return fail(QCoreApplication::translate("YarnDatabase", "The file is not a yarn database (%1).")
                            .arg(error.text()),
                        YarnFileFault::NotADatabase);
        }
    }
    auto check = [&](const QString& table, const QStringList& needed) {
        const QSqlRecord rec = db.record(table);
        if (rec.isEmpty())
            return fail(QCoreApplication::translate("YarnDatabase", "The table %1 is missing.").arg(table),
                        YarnFileFault::NotADatabase);
        for (const QString& col : needed) {
            if (rec.indexOf(col) < 0)
                return fail(QCoreApplication::translate("YarnDatabase", "The table %1 has no column \"%2\".")
                                .arg(table, col),
                            YarnFileFault::NotADatabase);
        }
        return true;
    };
    // the column the program never reads may have any name
    QStringList namedYarnColumns = YarnColumns();
    namedYarnColumns.removeAt(NeverReadYarnColumn);
    if (!check(QStringLiteral("Yarns"), namedYarnColumns) ||
        !check(QStringLiteral("Suppliers"), SupplierColumns()))
        return false;
    const QSqlRecord yarns = db.record(QStringLiteral("Yarns"));
    const QStringList cols = YarnColumns();
    auto isAt = [&](int position, const QString& name) {
        return yarns.fieldName(position).compare(name, Qt::CaseInsensitive) == 0;
    };
    bool inOrder = yarns.count() >= cols.size();
    for (int i = 0; inOrder && i < cols.size(); ++i) {
        if (i == SupplierYarnColumn || i == NeverReadYarnColumn)
            continue;
        inOrder = isAt(i, cols[i]);
    }
    // "Supplier" and the never-read column may stand either way round
    inOrder = inOrder && (isAt(SupplierYarnColumn, cols[SupplierYarnColumn]) ||
                          isAt(NeverReadYarnColumn, cols[SupplierYarnColumn]));
    if (!inOrder)
        return fail(
            QCoreApplication::translate("YarnDatabase", "The table Yarns has its columns in another order."),
            YarnFileFault::NotADatabase);
    // the supplier pick list reads the name as the second column
    const QSqlRecord suppliers = db.record(QStringLiteral("Suppliers"));
    if (suppliers.fieldName(1).compare(QStringLiteral("SupplierName"), Qt::CaseInsensitive) != 0)
        return fail(
            QCoreApplication::translate(
                "YarnDatabase", "The table Suppliers does not have \"SupplierName\" as its second column."),
            YarnFileFault::NotADatabase);
    return true;
}

bool IsServerYarnBank(const QSqlDatabase& db)
{
    return db.driverName() == QStringLiteral("QPSQL");
}

std::optional<qint64> InsertYarn(QSqlDatabase& db, const YarnRecord& yarn, QString* error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
                  "INSERT INTO \"Yarns\" (\"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", "
                  "\"Supplier\", \"Notes\", \"Color\") VALUES (?, ?, ?, ?, ?, ?, ?)") +
              ReturningKey(db, QStringLiteral("YARNID")));
    q.addBindValue(yarn.description);
    q.addBindValue(yarn.yield);
    q.addBindValue(yarn.cost.ToFixedText());
    q.addBindValue(yarn.fiber);
    q.addBindValue(yarn.supplier);
    q.addBindValue(yarn.notes);
    q.addBindValue(yarn.color);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return std::nullopt;
    }
    return InsertedKey(db, q);
}

std::optional<qint64> InsertSupplier(QSqlDatabase& db, const QList<std::pair<QString, QString>>& values,
                                     QString* error)
{
    QStringList names;
    QStringList marks;
    for (const auto& [name, value] : values) {
        if (!SupplierColumns().contains(name) || name == QStringLiteral("SupplierID")) {
            if (error)
                *error =
                    QCoreApplication::translate("YarnDatabase", "Suppliers has no column \"%1\".").arg(name);
            return std::nullopt;
        }
        names << QuoteIdentifier(name);
        marks << QStringLiteral("?");
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO \"Suppliers\" (%1) VALUES (%2)")
                  .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))) +
              ReturningKey(db, QStringLiteral("SupplierID")));
    for (const auto& v : values)
        q.addBindValue(v.second);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return std::nullopt;
    }
    return InsertedKey(db, q);
}

} // namespace carvolin
