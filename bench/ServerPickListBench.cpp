// SPDX-License-Identifier: GPL-3.0-or-later
// Both pick lists from a 10,000-yarn yarn bank on a PostgreSQL server over
// the loopback, beside the same lists from the file, in one run.
#include "BankFile.h"
#include "BothPickLists.h"
#include "support/TestCluster.h"

#include "session/AppState.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QApplication>
#include <QSqlError>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace carvolin;
using namespace carvolin::test;

namespace {

constexpr int BankRows = 10000;

const QString& FileBank()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("myyarn.db"));
        if (!bench::MakeYarnBank(path, BankRows)) {
            std::fprintf(stderr, "cannot make the file's yarn bank\n");
            std::exit(1);
        }
    }
    return path;
}

const QString& ServerBank()
{
    static QString key;
    if (key.isEmpty()) {
        TestCluster& cluster = TestCluster::Shared();
        if (!cluster.Running()) {
            std::fprintf(stderr, "no server: %s\n", qPrintable(cluster.Problem()));
            std::exit(1);
        }
        const ServerLocation where{cluster.Host(), cluster.Port(), cluster.NewDatabase(),
                                   TestCluster::Weaver(), QStringLiteral("disable")};
        key = where.ToUri();
        KeepServerPassword(key, TestCluster::WeaverPassword());
        QSqlDatabase db = ServerConnection(key);
        QString error;
        if (!db.isOpen() || !CreateServerYarnSchema(db, &error) || !bench::FillYarnBank(db, BankRows)) {
            std::fprintf(stderr, "cannot make the server's yarn bank: %s %s\n", qPrintable(error),
                         qPrintable(db.lastError().text()));
            cluster.Shutdown();
            std::exit(1);
        }
    }
    return key;
}

// Both lists as the program fills them: one read of the yarns, the rows
// cached, the items put into the two lists' models in one step each.
void LoadBoth(benchmark::State& state, const QString& where)
{
    AppState s;
    s.DatabasePath = where;
    bench::BothPickLists lists;
    for (auto _ : state)
        lists.Fill(s);
    state.counters["rows"] = lists.WeftCount();
}

void BM_BothPickListsFromFile(benchmark::State& state)
{
    LoadBoth(state, FileBank());
}
BENCHMARK(BM_BothPickListsFromFile)->Unit(benchmark::kMillisecond);

void BM_BothPickListsFromServer(benchmark::State& state)
{
    LoadBoth(state, ServerBank());
}
BENCHMARK(BM_BothPickListsFromServer)->Unit(benchmark::kMillisecond);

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
    // the throwaway server stops with the run
    CloseYarnDatabase(ServerBank());
    TestCluster::Shared().Shutdown();
    return 0;
}
