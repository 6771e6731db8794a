// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a yarn in a big bank: the yarn bank table opening and answering a
// keystroke at 100,000 yarns, and the pick lists at 10,000, each set beside
// a baseline measured in the same run.
#include "design/DesignStyle.h"
#include "session/AppState.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnBankTableWindow.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnSearch.h"

#include "BankFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace carvolin;

namespace {

// Every other yarn counted on hand, as a weaver keeping a stash would have
// it, so the table reads its counts with the yarns.
bool AddStash(const QString& path)
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    if (!WriteStash(db, {{2, std::nullopt, OnHand{0.5, QDate(2026, 12, 1)}}}))
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("INSERT INTO YarnStash (YarnId, Quantity, OnHandDate) SELECT YARNID, "
                                 "(YARNID % 40) * 0.25, '2026-12-01' FROM Yarns WHERE YARNID % 2 = 0 AND "
                                 "YARNID > 2"));
}

const QString& BankOf(int rows)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    QString& path = paths[rows];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bank%1.db").arg(rows));
        if (!bench::MakeYarnBank(path, rows) || !AddStash(path)) {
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

// The window as the weaver sees it open: made, the bank read, shown and
// painted once.
void BM_TableWindowOpens(benchmark::State& state)
{
    const QString& path = BankOf(static_cast<int>(state.range(0)));
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        YarnBankTableWindow window(dialogs);
        window.Open(path);
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.Model().rowCount());
    }
}
BENCHMARK(BM_TableWindowOpens)->Arg(100000)->Unit(benchmark::kMillisecond);

// One step of the reading on while the table is open and idle: the longest
// the window is kept from answering a key meanwhile.
void BM_TableReadAheadStep(benchmark::State& state)
{
    const QString& path = BankOf(static_cast<int>(state.range(0)));
    YarnBankModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.Open(path);
        state.ResumeTiming();
        model.ReadAhead();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows held"] = model.rowCount();
}
BENCHMARK(BM_TableReadAheadStep)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first word typed into Find after the table has opened. With the
// reading on begun, it finds among the yarns held at once and the rest are
// found as they are read. Typed before any reading on (the window's first
// moment), it finds among the first rows read the same way: this was the
// table's longest wait when a word read the whole bank, and shows it is gone
// (the longest now is a heading clicked in that moment, below).
void FirstFindKeystroke(benchmark::State& state, bool readingOn)
{
    const QString& path = BankOf(static_cast<int>(state.range(0)));
    YarnBankModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.SetFilter(QString());
        model.Open(path);
        if (readingOn)
            model.ReadAhead();
        state.ResumeTiming();
        model.SetFilter(QStringLiteral("l"));
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["found"] = model.rowCount();
}
void BM_TableFindKeystrokeWhileReadingOn(benchmark::State& state)
{
    FirstFindKeystroke(state, true);
}
BENCHMARK(BM_TableFindKeystrokeWhileReadingOn)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_TableFirstFindKeystrokeNothingReadOn(benchmark::State& state)
{
    FirstFindKeystroke(state, false);
}
BENCHMARK(BM_TableFirstFindKeystrokeNothingReadOn)->Arg(100000)->Unit(benchmark::kMillisecond);

// A click on a heading once the bank is held (the reading on holds the
// whole of it a moment after the table opened): the yarns put in order of
// their descriptions, then of their numbers, in turn.
void BM_TableHeadingClick(benchmark::State& state)
{
    YarnBankModel model;
    model.Open(BankOf(static_cast<int>(state.range(0))));
    while (!model.HasReadAll())
        model.ReadAhead();
    bool byNumber = false;
    for (auto _ : state) {
        model.sort(byNumber ? YarnBankModel::NumberColumn : YarnBankModel::DescriptionColumn);
        byNumber = !byNumber;
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_TableHeadingClick)->Arg(100000)->Unit(benchmark::kMillisecond);

// A click on a heading just after the table opened: a sort needs every
// yarn, so the rest of the bank is read there and then (the longest wait
// the table has), then the yarns are put in order of their descriptions.
void BM_TableHeadingClickBeforeReadingOn(benchmark::State& state)
{
    const QString& path = BankOf(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<YarnBankModel>();
        model->Open(path);
        state.ResumeTiming();
        model->sort(YarnBankModel::DescriptionColumn);
        rows = model->rowCount();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TableHeadingClickBeforeReadingOn)->Arg(100000)->Unit(benchmark::kMillisecond);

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

// One keystroke in the table's Find box once the bank is held (a moment
// after the table opened): the words "linen shade 12" then "linen shade
// 123", in turn.
void BM_TableFindKeystroke(benchmark::State& state)
{
    YarnBankModel model;
    model.Open(BankOf(static_cast<int>(state.range(0))));
    while (!model.HasReadAll())
        model.ReadAhead();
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

// The weft and warp pick lists as the pages show them: both filled from one
// read of the yarns, as the frame fills them, each then left with nothing
// chosen and an empty box. With filtering, each list answers typing by
// filtering (the lists as they are now); without it, they are the plain
// lists of before, the baseline.
class PagePickLists {
public:
    explicit PagePickLists(bool filtering)
    {
        for (auto [list, items] : {std::pair{&m_weft, &m_weftItems}, std::pair{&m_warp, &m_warpItems}}) {
            list->setEditable(true);
            *items = new QStringListModel(list);
            list->setModel(*items);
            if (filtering)
                UseTypeAhead(list);
        }
    }
    void Fill(AppState& state)
    {
        YarnChoiceLists lists = LoadBothYarnChoices(state, PickListForm::Weft);
        for (auto [list, items] : {std::pair{&m_weft, m_weftItems}, std::pair{&m_warp, m_warpItems}}) {
            const QSignalBlocker quiet(list);
            items->setStringList(list == &m_weft ? lists.weft : lists.warp);
            list->setCurrentIndex(-1);
            list->clearEditText();
        }
    }
    // A key typed into the weft list's box.
    void Key(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_weft.lineEdit(), &press);
    }
    int WeftCount() const { return m_weft.count(); }

private:
    PickListBox m_weft;
    PickListBox m_warp;
    QStringListModel* m_weftItems = nullptr;
    QStringListModel* m_warpItems = nullptr;
};

// Both pick lists filled at 10,000 yarns, filtering in place...
void BM_PickListsFill(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    PagePickLists lists(true);
    for (auto _ : state)
        lists.Fill(s);
    state.counters["items"] = lists.WeftCount();
}
BENCHMARK(BM_PickListsFill)->Arg(10000)->Unit(benchmark::kMillisecond);

// ...beside the baseline of the plain lists of before, from the same read.
void BM_BaselinePickListsFill(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    PagePickLists lists(false);
    for (auto _ : state)
        lists.Fill(s);
    state.counters["items"] = lists.WeftCount();
}
BENCHMARK(BM_BaselinePickListsFill)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keystrokes in the weft pick list: "3" typed after "shade 12", then taken
// back. Typing completes the found yarn and selects the rest, so taking the
// "3" back is two Backspaces: the first only drops the completion, and is
// left out of the time. The time is for the two keystrokes that filter.
void BM_PickListTwoKeystrokes(benchmark::State& state)
{
    AppState s;
    s.DatabasePath = BankOf(static_cast<int>(state.range(0)));
    PagePickLists lists(true);
    lists.Fill(s);
    for (QChar c : QStringLiteral("shade 12"))
        lists.Key(0, QString(c));
    const int before = lists.WeftCount();
    int found = 0;
    for (auto _ : state) {
        lists.Key(Qt::Key_3, QStringLiteral("3"));
        state.PauseTiming();
        found = lists.WeftCount();
        lists.Key(Qt::Key_Backspace, QString());
        state.ResumeTiming();
        lists.Key(Qt::Key_Backspace, QString());
    }
    state.counters["found 12"] = before;
    state.counters["found 123"] = found;
    state.counters["found again"] = lists.WeftCount();
}
BENCHMARK(BM_PickListTwoKeystrokes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
