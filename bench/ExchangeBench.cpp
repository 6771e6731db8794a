// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a CSV file of 10,000 yarns into an empty yarn bank (reading,
// checking every row, storing in one transaction), beside the floor of the
// same run: the same 10,000 yarns stored straight into an empty bank, and
// the CSV parse alone. The goal is an import under one second.

#include "common/CsvFormat.h"
#include "exchange/YarnCsv.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace carvolin;

namespace {

constexpr int FileYarns = 10000;

QList<YarnRecord> Yarns()
{
    QList<YarnRecord> yarns;
    for (int i = 0; i < FileYarns; ++i) {
        YarnRecord y;
        y.description = QStringLiteral("%1/2 Cotton, lot %2").arg(i % 40 + 2).arg(i);
        y.yield = 800 + i % 4000;
        y.cost = Currency::FromTenThousandths(40000 + i);
        y.fiber = QStringLiteral("Cotton");
        y.supplier = QStringLiteral("Supplier %1").arg(i % 25);
        y.notes = QStringLiteral("Notes with \"quotes\", commas\r\nand a second line");
        y.color = QStringLiteral("Crème %1").arg(i % 12);
        yarns << y;
    }
    return yarns;
}

const QByteArray& File()
{
    static const QByteArray bytes = [] {
        QList<QStringList> rows{YarnCsvColumns()};
        for (const YarnRecord& y : Yarns())
            rows << QStringList{
                y.description, QString::number(y.yield), y.cost.ToFixedText(), y.fiber, y.supplier, y.notes,
                y.color,       QStringLiteral("#1F4E79")};
        return WriteCsvRecords(rows);
    }();
    return bytes;
}

// A fresh empty bank for every round, made while the clock is stopped.
QSqlDatabase EmptyBank(benchmark::State& state, QTemporaryDir& dir, int round)
{
    state.PauseTiming();
    const QString path = dir.filePath(QStringLiteral("bank%1.db").arg(round));
    QSqlDatabase db = YarnDatabaseConnection(path);
    QString error;
    if (!CreateYarnSchema(db, &error)) {
        std::fprintf(stderr, "cannot make the yarn bank: %s\n", qPrintable(error));
        std::exit(1);
    }
    state.ResumeTiming();
    return db;
}

void BM_ImportYarnsCsv(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray& bytes = File();
    int round = 0;
    for (auto _ : state) {
        QSqlDatabase db = EmptyBank(state, dir, ++round);
        QString error;
        const std::optional<YarnImportPlan> plan = PlanYarnImport(bytes, db, &error);
        if (!plan || !ApplyYarnImport(db, *plan, false, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.counters["yarns"] = FileYarns;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ImportYarnsCsv)->Unit(benchmark::kMillisecond);

// Baseline: the database's own share, the same yarns stored one by one in
// one transaction, with no file to read.
void BM_StoreYarnsDirectly(benchmark::State& state)
{
    QTemporaryDir dir;
    const QList<YarnRecord> yarns = Yarns();
    int round = 0;
    for (auto _ : state) {
        QSqlDatabase db = EmptyBank(state, dir, ++round);
        QString error;
        db.transaction();
        for (const YarnRecord& y : yarns)
            InsertYarn(db, y, &error);
        db.commit();
    }
}
BENCHMARK(BM_StoreYarnsDirectly)->Unit(benchmark::kMillisecond);

// Baseline: reading the file's records alone.
void BM_ParseCsvOnly(benchmark::State& state)
{
    const QByteArray& bytes = File();
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(ReadCsvRecords(bytes, &error));
    }
}
BENCHMARK(BM_ParseCsvOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
