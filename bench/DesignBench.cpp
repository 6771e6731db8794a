// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/AppState.h"
#include "design/DesignGrids.h"
#include "design/PickLists.h"
#include "design/WarpOperations.h"
#include "design/WeftOperations.h"
#include "yarndb/YarnDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace carvolin;

namespace {

constexpr int BankRows = 10000;

// A yarn bank of 10,000 yarns, made once for the whole run.
const QString& LargeBank()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("myyarn.db"));
        QSqlDatabase db = YarnDatabaseConnection(path);
        QString error;
        if (!CreateYarnSchema(db, &error) || !db.transaction()) {
            std::fprintf(stderr, "cannot make the yarn bank: %s\n", qPrintable(error));
            std::exit(1);
        }
        for (int i = 0; i < BankRows; ++i) {
            YarnRecord y;
            y.description = QStringLiteral("%1/2").arg(i % 40 + 2);
            y.yield = 800 + i % 4000;
            y.cost = Currency::FromTenThousandths(40000 + i);
            y.fiber = QStringLiteral("Cotton");
            y.supplier = QStringLiteral("Supplier");
            y.color = QStringLiteral("Colour %1").arg(i);
            InsertYarn(db, y, &error);
        }
        db.commit();
    }
    return path;
}

// Both pick lists as the yarn bank reloads them: the rows read and cached,
// the item texts put into the two lists.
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
    state.counters["rows/s"] = benchmark::Counter(2.0 * BankRows, benchmark::Counter::kIsIterationInvariantRate);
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
    state.counters["rows/s"] = benchmark::Counter(2.0 * BankRows, benchmark::Counter::kIsIterationInvariantRate);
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
