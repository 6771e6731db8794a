// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a yarn in a big bank: the yarn bank table opening and answering a
// keystroke at 100,000 yarns, and the pick lists at 10,000, each set beside
// a baseline measured in the same run.
#include "design/AppState.h"
#include "design/DesignStyle.h"
#include "design/PickLists.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnSearch.h"

#include "BankFile.h"
#include "BothPickLists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace carvolin;

namespace {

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

// The table opening: the first rows read, the rest left for scrolling.
void BM_TableOpens(benchmark::State& state)
{
    const QString& path = BankOf(static_cast<int>(state.range(0)));
    YarnBankModel model;
    for (auto _ : state) {
        model.Open(path);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows shown"] = model.rowCount();
}
BENCHMARK(BM_TableOpens)->Arg(100000)->Unit(benchmark::kMillisecond);

// Baseline: reading every row at once, as a table without fetching on
// demand would before showing anything.
void BM_BaselineReadEveryRow(benchmark::State& state)
{
    QSqlDatabase db = YarnDatabaseConnection(BankOf(static_cast<int>(state.range(0))));
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM Yarns"));
        rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(1));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BaselineReadEveryRow)->Arg(100000)->Unit(benchmark::kMillisecond);

// One keystroke in the table's Find box, once the bank has been read: the
// words "linen shade 12" then "linen shade 123", in turn.
void BM_TableFindKeystroke(benchmark::State& state)
{
    YarnBankModel model;
    model.Open(BankOf(static_cast<int>(state.range(0))));
    model.SetFilter(QStringLiteral("linen shade 1"));
    bool longer = false;
    for (auto _ : state) {
        model.SetFilter(longer ? QStringLiteral("linen shade 123") : QStringLiteral("linen shade 12"));
        longer = !longer;
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["found"] = model.rowCount();
}
BENCHMARK(BM_TableFindKeystroke)->Arg(100000)->Unit(benchmark::kMillisecond);

// Baseline: a plain case-blind look for one text in every yarn's texts,
// the least any finding could do.
void BM_BaselineContainsScan(benchmark::State& state)
{
    std::vector<QString> texts;
    {
        QSqlDatabase db = YarnDatabaseConnection(BankOf(static_cast<int>(state.range(0))));
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT * FROM Yarns"));
        while (q.next())
            texts.push_back(q.value(1).toString() + u' ' + q.value(4).toString() + u' ' +
                            q.value(7).toString());
    }
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QString& t : texts)
            found += t.contains(QStringLiteral("shade 12"), Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_BaselineContainsScan)->Arg(100000)->Unit(benchmark::kMillisecond);

// A weft pick list as the page makes it, filled from the bank.
class FilteringPickList {
public:
    explicit FilteringPickList(AppState& state)
    {
        m_list.setEditable(true);
        m_items = new QStringListModel(&m_list);
        m_list.setModel(m_items);
        UseTypeAhead(&m_list);
        m_items->setStringList(LoadYarnChoices(state, PickListForm::Weft));
    }
    void Fill(AppState& state) { m_items->setStringList(LoadYarnChoices(state, PickListForm::Weft)); }
    void Key(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_list.lineEdit(), &press);
    }
    int Count() const { return m_list.count(); }

private:
    PickListBox m_list;
    QStringListModel* m_items = nullptr;
};

// The pick lists filled with the filter in place, at 10,000 yarns...
void BM_PickListsFillWithFilter(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    FilteringPickList weft(s);
    FilteringPickList warp(s);
    for (auto _ : state) {
        weft.Fill(s);
        warp.Fill(s);
    }
    state.counters["items"] = weft.Count();
}
BENCHMARK(BM_PickListsFillWithFilter)->Arg(10000)->Unit(benchmark::kMillisecond);

// ...beside the baseline of the lists filled as before, without it.
void BM_BaselinePickListsFill(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    bench::BothPickLists lists;
    for (auto _ : state)
        lists.Fill(s);
    state.counters["items"] = lists.WeftCount();
}
BENCHMARK(BM_BaselinePickListsFill)->Arg(10000)->Unit(benchmark::kMillisecond);

// A keystroke in a pick list: "3" typed after "shade 12", then taken back.
void BM_PickListKeystroke(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    FilteringPickList list(s);
    for (QChar c : QStringLiteral("shade 12"))
        list.Key(0, QString(c));
    for (auto _ : state) {
        list.Key(Qt::Key_3, QStringLiteral("3"));
        list.Key(Qt::Key_Backspace, QString());
    }
    state.counters["found"] = list.Count();
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PickListKeystroke)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
