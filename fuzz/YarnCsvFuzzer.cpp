// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the yarn import: the CSV reader (UTF-8 or
// Windows-1252, strict quoting) and the checks of every row against a small
// yarn bank in memory. Whatever the file holds, nothing may crash or hang;
// records that are read must write out and read back the very same; and a
// yarn the import would store must pass the checks a typed yarn passes.

#include "common/CsvFormat.h"
#include "exchange/YarnCsv.h"
#include "yarndb/YarnDatabase.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using namespace carvolin;

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "yarn import: %s\n", what);
        std::abort();
    }
}

// One yarn and one supplier, so that the "already present" and "new
// supplier" checks have something to find.
QSqlDatabase& Bank()
{
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        QString error;
        Require(d.open() && CreateYarnSchema(d, &error), "the yarn bank in memory could not be made");
        YarnRecord yarn;
        yarn.description = QStringLiteral("8/2 Cotton");
        yarn.yield = 3360;
        yarn.color = QStringLiteral("Natural");
        yarn.supplier = QStringLiteral("Riverbend");
        Require(InsertYarn(d, yarn, &error).has_value(), "the yarn could not be stored");
        Require(InsertSupplier(d, {{QStringLiteral("SupplierName"), QStringLiteral("Riverbend")}}, &error)
                    .has_value(),
                "the supplier could not be stored");
        return d;
    }();
    return db;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // the SQLite driver is a plugin, found through the application
    static QCoreApplication app(*argc, *argv);
    Bank();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QString error;
    const std::optional<CsvRecords> records = ReadCsvRecords(bytes, &error);
    if (!records) {
        Require(!error.isEmpty(), "a refused file has no message");
    } else {
        Require(records->lines.size() == records->rows.size(), "a record without its line");
        for (qsizetype i = 1; i < records->lines.size(); ++i)
            Require(records->lines[i] > records->lines[i - 1], "records out of line order");
        const std::optional<CsvRecords> again = ReadCsvRecords(WriteCsvRecords(records->rows), &error);
        Require(again.has_value(), "written records do not read back");
        Require(again->rows == records->rows, "written records read back otherwise");
        Require(again->encoding == TextEncoding::Utf8, "written records are not UTF-8");
    }

    const std::optional<YarnImportPlan> plan = PlanYarnImport(bytes, Bank(), &error);
    if (!plan) {
        Require(!error.isEmpty(), "a refused import has no message");
        return 0;
    }
    Require(records.has_value(), "an import of a file the reader refuses");
    const qsizetype n = plan->yarns.size();
    Require(plan->swatches.size() == n && plan->rows.size() == n && plan->alreadyPresent.size() == n,
            "the plan's lists differ in length");
    Require(n + plan->refused.size() < records->rows.size(), "more yarns and refusals than rows");
    for (const YarnRecord& yarn : plan->yarns) {
        Require(!yarn.description.isEmpty() && yarn.description == yarn.description.trimmed(),
                "a yarn without a trimmed description");
        Require(yarn.yield >= 0 && yarn.yield <= std::numeric_limits<int32_t>::max(), "a yield out of range");
        Require(yarn.cost.TenThousandths() >= 0, "a cost below zero");
    }
    for (const RefusedRow& r : plan->refused) {
        Require(r.row >= 2 && r.line >= r.row, "a refused row before the header or its line");
        Require(!r.reason.isEmpty(), "a refused row without a reason");
    }
    return 0;
}
