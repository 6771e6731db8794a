// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnCsv.h"

#include "common/NumberText.h"
#include "preview/YarnColours.h"
#include "yarndb/StashStore.h"
#include "yarndb/SwatchStore.h"

#include <QCoreApplication>
#include <QDate>

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <limits>

namespace carvolin {

namespace {

enum class Field { Description, Yield, Cost, Fiber, Supplier, Notes, Color, Swatch, OnHand, Count };

// Column names are compared without case and without blanks, so
// "yarn description", "YarnDescription" and "Yarn  Description" match.
QString ColumnKey(const QString& name)
{
    QString key;
    key.reserve(name.size());
    for (const QChar ch : name) {
        if (!ch.isSpace() && ch != u'_')
            key += ch;
    }
    return key.toCaseFolded();
}

const QHash<QString, Field>& ColumnNames()
{
    static const QHash<QString, Field> names = [] {
        QHash<QString, Field> n;
        auto add = [&n](const char16_t* name, Field f) { n.insert(ColumnKey(QString::fromUtf16(name)), f); };
        add(u"Yarn Description", Field::Description);
        add(u"Description", Field::Description);
        add(u"Yield", Field::Yield);
        add(u"Yards Per Pound", Field::Yield);
        add(u"Yards/Pound", Field::Yield);
        add(u"Cost", Field::Cost);
        add(u"Price", Field::Cost);
        add(u"Cost Per Pound", Field::Cost);
        add(u"Fiber Contents", Field::Fiber);
        add(u"Fibre Contents", Field::Fiber);
        add(u"Supplier", Field::Supplier);
        add(u"Notes", Field::Notes);
        add(u"Color", Field::Color);
        add(u"Colour", Field::Color);
        add(u"Swatch", Field::Swatch);
        add(u"On Hand", Field::OnHand);
        add(u"On Hand - Pounds", Field::OnHand);
        return n;
    }();
    return names;
}

// Yarns already in the bank are known by description, colour and supplier,
// blanks at the ends and letter case aside.
QString YarnKey(const QString& description, const QString& color, const QString& supplier)
{
    return description.trimmed().toCaseFolded() + u'\x1f' + color.trimmed().toCaseFolded() + u'\x1f' +
           supplier.trimmed().toCaseFolded();
}

QString NumberForFile(double value)
{
    return QString::number(value, 'g', 15);
}

// A cost as spreadsheets and Access write it: "18.5", "18.5000" or "$18.50".
std::optional<Currency> ReadCost(QString text)
{
    text = text.trimmed();
    if (text.startsWith(u'$'))
        text.remove(0, 1);
    return Currency::FromText(text);
}

bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

int YarnImportPlan::PresentCount() const
{
    return static_cast<int>(alreadyPresent.count(true));
}

QStringList YarnCsvColumns()
{
    return {QStringLiteral("Yarn Description"),
            QStringLiteral("Yield"),
            QStringLiteral("Cost"),
            QStringLiteral("Fiber Contents"),
            QStringLiteral("Supplier"),
            QStringLiteral("Notes"),
            QStringLiteral("Color"),
            QStringLiteral("Swatch")};
}

std::optional<QList<QStringList>> YarnBankTable(QSqlDatabase& db, QString* error)
{
    std::map<int64_t, QColor> swatches;
    if (!ReadSwatches(db, &swatches, error))
        return std::nullopt;
    std::map<int64_t, OnHand> stash;
    if (!ReadStash(db, &stash, error))
        return std::nullopt;
    // the quantities go last, and only from a bank that keeps them, so a
    // file from a bank without a stash has the columns it always had
    const bool withStash = !stash.empty();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT \"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", \"Supplier\", "
            "\"Notes\", \"Color\", \"YARNID\" FROM Yarns ORDER BY \"YARNID\""))) {
        Fail(error, q.lastError().text());
        return std::nullopt;
    }
    QList<QStringList> table{YarnCsvColumns()};
    if (withStash)
        table.front() << OnHandCsvColumn;
    while (q.next()) {
        const QVariant yield = q.value(1);
        const QString costText = q.value(2).toString();
        const std::optional<Currency> cost = ReadCost(costText);
        const auto swatch = swatches.find(q.value(7).toLongLong());
        table.append({q.value(0).toString(), yield.isNull() ? QString() : NumberForFile(yield.toDouble()),
                      cost ? cost->ToFixedText() : costText, q.value(3).toString(), q.value(4).toString(),
                      q.value(5).toString(), q.value(6).toString(),
                      swatch == swatches.end() ? QString() : SwatchText(swatch->second)});
        if (withStash) {
            const auto onHand = stash.find(q.value(7).toLongLong());
            table.back() << (onHand == stash.end() ? QString() : NumberForFile(onHand->second.pounds));
        }
    }
    return table;
}

std::optional<QList<QStringList>> SupplierTable(QSqlDatabase& db, QString* error)
{
    const QStringList columns = SupplierColumns().mid(1);
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QuoteIdentifier(c);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM Suppliers ORDER BY \"SupplierID\"").arg(quoted.join(u", ")))) {
        Fail(error, q.lastError().text());
        return std::nullopt;
    }
    QList<QStringList> table{columns};
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i)
            row << q.value(i).toString();
        table.append(row);
    }
    return table;
}

std::optional<YarnImportPlan> PlanYarnImport(QByteArrayView bytes, QSqlDatabase& db, QString* error)
{
    QString readError;
    std::optional<CsvRecords> records = ReadCsvRecords(bytes, &readError);
    if (!records) {
        Fail(error,
             QCoreApplication::translate("YarnCsv", "The File Could Not Be Read As CSV. %1").arg(readError));
        return std::nullopt;
    }
    if (records->rows.isEmpty()) {
        Fail(error,
             QCoreApplication::translate(
                 "YarnCsv",
                 "The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn."));
        return std::nullopt;
    }

    YarnImportPlan plan;
    plan.encoding = records->encoding;
    const QStringList& header = records->rows.front();
    int place[static_cast<int>(Field::Count)];
    std::fill(std::begin(place), std::end(place), -1);
    for (int i = 0; i < header.size(); ++i) {
        const auto found = ColumnNames().constFind(ColumnKey(header[i]));
        if (found == ColumnNames().constEnd() || place[static_cast<int>(*found)] >= 0) {
            if (!header[i].trimmed().isEmpty())
                plan.unusedColumns << header[i].trimmed();
            continue;
        }
        place[static_cast<int>(*found)] = i;
    }
    if (place[static_cast<int>(Field::Description)] < 0) {
        //: the column names in quotes are the file's own, in English
        Fail(error,
             QCoreApplication::translate(
                 "YarnCsv", "The First Row Of The File Names No \"Yarn Description\" Column. The First Row "
                            "Must Name The Columns, For Example Yarn Description, Yield, Cost, Color."));
        return std::nullopt;
    }
    // every yarn needs its yield, as on the yarn bank page: without the
    // column not one row could be stored
    if (place[static_cast<int>(Field::Yield)] < 0) {
        Fail(error, QCoreApplication::translate(
                        "YarnCsv", "The First Row Of The File Names No \"Yield\" Column. Every Yarn Needs "
                                   "Its Yield In Yards Per Pound."));
        return std::nullopt;
    }

    QSet<QString> present;
    QHash<QString, QString> suppliers; // folded name -> name as on file
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT \"Yarn Description\", \"Color\", \"Supplier\" FROM Yarns"))) {
            Fail(error, q.lastError().text());
            return std::nullopt;
        }
        while (q.next())
            present.insert(YarnKey(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()));
        if (!q.exec(QStringLiteral("SELECT \"SupplierName\" FROM Suppliers"))) {
            Fail(error, q.lastError().text());
            return std::nullopt;
        }
        while (q.next())
            suppliers.insert(q.value(0).toString().trimmed().toCaseFolded(), q.value(0).toString());
    }

    for (qsizetype r = 1; r < records->rows.size(); ++r) {
        const QStringList& row = records->rows[r];
        const int rowNumber = static_cast<int>(r) + 1;
        const int lineNumber = records->lines.value(r, rowNumber);
        auto field = [&](Field f) {
            const int i = place[static_cast<int>(f)];
            return i >= 0 && i < row.size() ? row[i] : QString();
        };
        // a spreadsheet often ends in rows of empty cells: nothing to report
        if (std::all_of(row.cbegin(), row.cend(), [](const QString& s) { return s.trimmed().isEmpty(); }))
            continue;
        auto refuse = [&](const QString& reason) { plan.refused.append({rowNumber, lineNumber, reason}); };
        // more fields than columns is a comma too many, mostly an unquoted
        // one inside a description, which puts every later field in the
        // wrong column; empty cells past the end are only a spreadsheet's
        if (std::any_of(row.cbegin() + std::min(row.size(), header.size()), row.cend(),
                        [](const QString& s) { return !s.trimmed().isEmpty(); })) {
            refuse(QCoreApplication::translate("YarnCsv",
                                               "It Has %1 Fields, But The First Row Names %2 Columns.")
                       .arg(row.size())
                       .arg(header.size()));
            continue;
        }

        YarnRecord yarn;
        yarn.description = field(Field::Description).trimmed();
        if (yarn.description.isEmpty()) {
            refuse(QCoreApplication::translate("YarnCsv", "It Has No Yarn Description."));
            continue;
        }
        const QString yieldText = field(Field::Yield).trimmed();
        const std::optional<double> yield = StrictNumber(yieldText);
        if (yieldText.isEmpty()) {
            refuse(QCoreApplication::translate(
                "YarnCsv", "It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound."));
            continue;
        }
        if (!yield) {
            refuse(
                QCoreApplication::translate("YarnCsv", "The Yield \"%1\" Is Not A Number.").arg(yieldText));
            continue;
        }
        if (*yield < 0 || *yield > std::numeric_limits<int32_t>::max()) {
            refuse(QCoreApplication::translate(
                       "YarnCsv", "The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.")
                       .arg(yieldText));
            continue;
        }
        yarn.yield = *yield;
        const QString costText = field(Field::Cost).trimmed();
        if (!costText.isEmpty()) {
            const std::optional<Currency> cost = ReadCost(costText);
            if (!cost) {
                refuse(
                    StrictNumber(costText) || StrictNumber(QString(costText).remove(u'$'))
                        ? QCoreApplication::translate("YarnCsv", "The Cost %1 Does Not Fit A Cost Per Pound.")
                              .arg(costText)
                        : QCoreApplication::translate("YarnCsv", "The Cost \"%1\" Is Not A Number.")
                              .arg(costText));
                continue;
            }
            if (cost->TenThousandths() < 0) {
                refuse(QCoreApplication::translate("YarnCsv", "The Cost %1 Is Below Zero.").arg(costText));
                continue;
            }
            yarn.cost = *cost;
        }
        const QString swatchText = field(Field::Swatch).trimmed();
        std::optional<QColor> swatch;
        if (!swatchText.isEmpty()) {
            swatch = SwatchFromText(swatchText);
            if (!swatch) {
                refuse(QCoreApplication::translate("YarnCsv",
                                                   "The Swatch \"%1\" Is Not A Colour Written Like #1F4E79.")
                           .arg(swatchText));
                continue;
            }
        }
        const QString onHandText = field(Field::OnHand).trimmed();
        std::optional<double> onHand;
        if (!onHandText.isEmpty()) {
            onHand = StrictNumber(onHandText);
            if (!onHand || !IsCountOnHand(*onHand)) {
                refuse(QCoreApplication::translate(
                           "YarnCsv", "The On Hand \"%1\" Is Not A Weight In Pounds From 0 To %2.")
                           .arg(onHandText, Picture(MostOnHand, u"##,##0")));
                continue;
            }
        }
        yarn.fiber = field(Field::Fiber).trimmed();
        yarn.supplier = field(Field::Supplier).trimmed();
        yarn.notes = field(Field::Notes);
        yarn.color = field(Field::Color).trimmed();

        if (!yarn.supplier.isEmpty()) {
            const QString folded = yarn.supplier.toCaseFolded();
            if (!suppliers.contains(folded)) {
                suppliers.insert(folded, yarn.supplier);
                plan.newSuppliers << yarn.supplier;
            }
        }
        plan.alreadyPresent.append(present.contains(YarnKey(yarn.description, yarn.color, yarn.supplier)));
        plan.yarns.append(std::move(yarn));
        plan.swatches.append(swatch.value_or(QColor()));
        plan.onHand.append(onHand);
        plan.rows.append(rowNumber);
    }
    return plan;
}

std::optional<YarnImportResult> ApplyYarnImport(QSqlDatabase& db, const YarnImportPlan& plan,
                                                bool skipPresent, QString* error)
{
    if (!db.transaction()) {
        Fail(error, db.lastError().text());
        return std::nullopt;
    }
    auto abandon = [&](const QString& message) -> std::optional<YarnImportResult> {
        db.rollback();
        Fail(error, message);
        return std::nullopt;
    };

    // only the suppliers of yarns that are stored are added
    QSet<QString> wanted;
    for (qsizetype i = 0; i < plan.yarns.size(); ++i) {
        if (!(skipPresent && plan.alreadyPresent[i]))
            wanted.insert(plan.yarns[i].supplier.toCaseFolded());
    }
    YarnImportResult result;
    QString message;
    for (const QString& name : plan.newSuppliers) {
        if (!wanted.contains(name.toCaseFolded()))
            continue;
        if (!InsertSupplier(db, {{QStringLiteral("SupplierName"), name}}, &message))
            return abandon(message);
        ++result.suppliersAdded;
    }
    // The first swatch goes through the swatch store, which makes its table
    // when there is none; a new yarn has no swatch yet, so the others are
    // plain inserts of one prepared statement, which keeps a large file quick.
    QSqlQuery swatchInsert(db);
    bool swatchTableReady = false;
    auto StoreSwatch = [&](qint64 id, const QColor& colour) {
        if (swatchTableReady) {
            swatchInsert.addBindValue(id);
            swatchInsert.addBindValue(SwatchText(colour));
            if (swatchInsert.exec())
                return true;
        }
        if (!WriteSwatch(db, id, colour, &message, SwatchWrite::CallersTransaction))
            return false;
        swatchTableReady = swatchInsert.prepare(
            QStringLiteral("INSERT INTO %1 (YarnId, Swatch) VALUES (?, ?)").arg(SwatchTable));
        return true;
    };
    std::vector<StashChange> counts; // counted as the file is brought in, stored together
    for (qsizetype i = 0; i < plan.yarns.size(); ++i) {
        if (skipPresent && plan.alreadyPresent[i])
            continue;
        const std::optional<qint64> id = InsertYarn(db, plan.yarns[i], &message);
        if (!id)
            return abandon(message);
        if (plan.swatches[i].isValid() && !StoreSwatch(*id, plan.swatches[i]))
            return abandon(message);
        if (const std::optional<double> onHand = plan.onHand.value(i))
            counts.push_back({*id, std::nullopt, OnHand{*onHand, QDate::currentDate()}});
        ++result.yarnsAdded;
    }
    if (!counts.empty()) {
        if (const StashWriteResult stored = WriteStash(db, counts, false); !stored)
            return abandon(stored.message);
    }
    if (!db.commit())
        return abandon(db.lastError().text());
    return result;
}

} // namespace carvolin
