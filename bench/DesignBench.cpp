// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/DesignGrids.h"
#include "design/WarpOperations.h"
#include "design/WeftOperations.h"
#include "session/AppState.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include "BankFile.h"
#include "BothPickLists.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

using namespace carvolin;

namespace {

constexpr int BankRows = 10000;

// A yarn bank of `rows` yarns in the form the start-up benchmark uses, made
// once for the whole run.
const QString& BankOf(int rows)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    QString& path = paths[rows];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bank%1.db").arg(rows));
        if (!bench::MakeYarnBank(path, rows)) {
            std::fprintf(stderr, "cannot make the yarn bank\n");
            std::exit(1);
        }
    }
    return path;
}

// The yarn bank of 10,000 yarns the older comparisons read.
const QString& LargeBank()
{
    return BankOf(BankRows);
}

void RowCounters(benchmark::State& state, int64_t items)
{
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["items"] = static_cast<double>(items);
    state.counters["s/row"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Both pick lists as the program fills them: one read of the Yarns table,
// the two lists' items put into their list models in one step each. Yarn
// numbers past 32767 do not fit a pick-list entry, so a bank of 100,000
// yarns gives 32,767 items from its 100,000 rows.
void BM_PickListsOneRead(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    bench::BothPickLists lists;
    for (auto _ : state)
        lists.Fill(s);
    RowCounters(state, lists.WeftCount());
}
BENCHMARK(BM_PickListsOneRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Baseline: the SQLite C API reading the same rows and the same six values
// of each (numbers as numbers, texts as UTF-8 text), building nothing.
void BM_SqliteReadsTheRows(benchmark::State& state)
{
    const QByteArray path = BankOf(static_cast<int>(state.range(0))).toLocal8Bit();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the yarn bank");
        return;
    }
    int64_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select * from yarns", -1, &statement, nullptr);
        rows = 0;
        size_t bytes = 0;
        double sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            sum += sqlite3_column_double(statement, 0) + sqlite3_column_double(statement, 2);
            for (const int text : {1, 3, 4, 7}) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, text));
                bytes += static_cast<size_t>(sqlite3_column_bytes(statement, text));
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
    RowCounters(state, rows);
}
BENCHMARK(BM_SqliteReadsTheRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Both pick lists read one after the other, as they were before one read
// served both: the rows read and cached, the item texts added to the lists
// one by one.
void BM_LoadBothPickLists(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = LargeBank();
    QComboBox weft;
    QComboBox warp;
    weft.setEditable(true);
    warp.setEditable(true);
    for (auto _ : state) {
        warp.clear();
        warp.addItems(LoadYarnChoices(s, PickListForm::Warp));
        weft.clear();
        weft.addItems(LoadYarnChoices(s, PickListForm::Weft));
    }
    state.counters["rows"] = weft.count();
    state.counters["rows/s"] =
        benchmark::Counter(2.0 * BankRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadBothPickLists)->Unit(benchmark::kMillisecond);

// The reading and caching alone, without the lists.
void BM_ReadBothPickLists(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = LargeBank();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadYarnChoices(s, PickListForm::Warp));
        benchmark::DoNotOptimize(LoadYarnChoices(s, PickListForm::Weft));
    }
    state.counters["rows/s"] =
        benchmark::Counter(2.0 * BankRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadBothPickLists)->Unit(benchmark::kMillisecond);

// A full redraw of both grids holding 30 yarns each.
void BM_RefreshWeftAndWarp30(benchmark::State& state)
{
    AppState s;
    FabricDesign& d = s.Design;
    d.WeftPatternRepeat = 30;
    d.PicksPerInch = 20;
    d.ReedWidth = 10;
    d.WarpRepeats = 10;
    d.WarpWaste = 18;
    d.WarpLength = 10;
    for (int i = 0; i < MaxYarns; ++i) {
        const Currency cost = Currency::FromTenThousandths(185000 + i);
        AddWeftYarn(s, QStringLiteral(" cotton 8/2 no %1").arg(i), QStringLiteral("blue"), 2400 + i, cost, 1,
                    static_cast<int16_t>(i + 1));
        AddWarpYarn(s, QStringLiteral("wool 2/8 no %1").arg(i), QStringLiteral(" navy"), 1200 + i, cost, 4,
                    static_cast<int16_t>(i + 1), 10, false, 120);
    }
    for (auto _ : state) {
        RefreshWeftGrid(s);
        RefreshWarpGrid(s);
    }
    state.counters["rows"] = s.WeftGrid.Rows() + s.WarpGrid.Rows();
}
BENCHMARK(BM_RefreshWeftAndWarp30)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
