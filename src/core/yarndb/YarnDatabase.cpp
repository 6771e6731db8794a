#include "YarnDatabase.h"

#include "yarndb/ServerLocation.h"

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

QSqlDatabase YarnDatabaseConnection(const QString& path)
{
    // The one place that knows where the yarn bank lives: a file on this
    // computer, or a server shared by the studio.
    if (IsServerLocation(path))
        return ServerConnection(path);
    const QString name = ConnectionName(path);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isOpen())
            db.open();
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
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

bool CheckYarnSchema(QSqlDatabase& db, QString* problem)
{
    auto check = [&](const QString& table, const QStringList& needed) {
        const QSqlRecord rec = db.record(table);
        if (rec.isEmpty()) {
            if (problem)
                *problem = QStringLiteral("The table %1 is missing.").arg(table);
            return false;
        }
        for (const QString& col : needed) {
            if (rec.indexOf(col) < 0) {
                if (problem)
                    *problem = QStringLiteral("The table %1 has no column \"%2\".").arg(table, col);
                return false;
            }
        }
        return true;
    };
    if (!db.isOpen()) {
        if (problem)
            *problem = db.lastError().text();
        return false;
    }
    if (IsServerYarnBank(db))
        return CheckServerYarnSchema(db, problem);
    // reading the table list fails on a file that is not a database at all
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (problem)
            *problem = QStringLiteral("The file is not a yarn database (%1).").arg(probe.lastError().text());
        return false;
    }
    if (!check(QStringLiteral("Yarns"), YarnColumns()) ||
        !check(QStringLiteral("Suppliers"), SupplierColumns()))
        return false;
    const QSqlRecord yarns = db.record(QStringLiteral("Yarns"));
    const QStringList cols = YarnColumns();
    for (int i = 0; i < cols.size(); ++i) {
        if (yarns.fieldName(i).compare(cols[i], Qt::CaseInsensitive) != 0) {
            if (problem)
                *problem = QStringLiteral("The table Yarns has its columns in another order.");
            return false;
        }
    }
    // the supplier pick list reads the name as the second column
    const QSqlRecord suppliers = db.record(QStringLiteral("Suppliers"));
    if (suppliers.fieldName(1).compare(QStringLiteral("SupplierName"), Qt::CaseInsensitive) != 0) {
        if (problem)
            *problem =
                QStringLiteral("The table Suppliers does not have \"SupplierName\" as its second column.");
        return false;
    }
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
                *error = QStringLiteral("Suppliers has no column \"%1\".").arg(name);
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
