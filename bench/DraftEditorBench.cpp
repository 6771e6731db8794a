// SPDX-License-Identifier: GPL-3.0-or-later
// The draft editor on a draft of 10,000 ends by 10,000 picks on 64 shafts
// and 64 treadles, in two warp yarns and two weft yarns: one edit redrawn,
// the editor opened, a frame of scrolling, the float check of the whole
// draft, and the design re-counted from the draft. Beside them, in the same
// run, the floors any of them pays: a plain fill of a picture the size of
// the panes, and of a bit set the size of the whole drawdown.

#include "design/Construction.h"
#include "draft/DraftCanvas.h"
#include "draft/DraftDesign.h"
#include "draft/DraftEditing.h"
#include "draft/DraftEditorWindow.h"
#include "draft/FloatCheck.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/YarnDatabase.h"

#include "BankFile.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace carvolin;

namespace {

constexpr int64_t Ends = 10000;
constexpr int64_t Picks = 10000;
constexpr int Shafts = 64;
const QSize Panes(1100, 700);

const QString& ProgramFolder()
{
    static QTemporaryDir dir;
    static QString folder;
    if (folder.isEmpty()) {
        folder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(folder);
        if (!bench::MakeYarnBank(folder + QStringLiteral("/") + DatabaseFileName, 100)) {
            std::fprintf(stderr, "cannot make the yarn bank\n");
            std::exit(1);
        }
    }
    return folder;
}

// An advancing point twill: each treadle lifts 8 shafts from its own, the
// warp striped in two yarns every 40 ends and the weft every 24 picks.
Draft LargeDraft()
{
    Draft d = StartDraft(Ends, Picks, Shafts, Shafts, true);
    DrawFigure(d, DraftSide::Ends, DraftFigure::Point, 0, Ends);
    DrawFigure(d, DraftSide::Picks, DraftFigure::Point, 0, Picks);
    for (int t = 0; t < Shafts; ++t) {
        uint64_t lift = 0;
        for (int k : {0, 1, 2, 5, 6, 9, 12, 13})
            lift |= uint64_t{1} << ((t + k) % Shafts);
        d.tieUp[static_cast<size_t>(t)] = lift;
    }
    const DraftYarn a = DraftYarnOf(1, QStringLiteral("Bench Cotton Navy"), QStringLiteral("Navy"), 3360,
                                    Currency::FromTenThousandths(245000));
    const DraftYarn b = DraftYarnOf(2, QStringLiteral("Bench Cotton Natural"), QStringLiteral("Natural"),
                                    3360, Currency::FromTenThousandths(198000));
    const int ia = DraftYarnIndex(d, a);
    const int ib = DraftYarnIndex(d, b);
    for (int64_t e = 0; e < Ends; e += 40)
        PaintYarn(d, DraftSide::Ends, e, 40, (e / 40) % 2 ? ib : ia,
                  (e / 40) % 2 ? QColor(240, 230, 210) : QColor(20, 30, 90));
    for (int64_t p = 0; p < Picks; p += 24)
        PaintYarn(d, DraftSide::Picks, p, 24, (p / 24) % 2 ? ib : ia,
                  (p / 24) % 2 ? QColor(240, 230, 210) : QColor(20, 30, 90));
    return d;
}

const Draft& Large()
{
    static const Draft d = LargeDraft();
    return d;
}

struct Program {
    AppState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainFrame> frame;

    Program() : frame(std::make_unique<MainFrame>(state, dialogs, ProgramFolder()))
    {
        ConstructionTexts t;
        t.WarpPatternRepeat = QStringLiteral("40");
        t.WarpRepeats = QStringLiteral("1");
        t.WarpWaste = QStringLiteral("18");
        t.WarpLength = QStringLiteral("10");
        t.ReedWidth = QStringLiteral("40");
        t.WeftPatternRepeat = QStringLiteral("48");
        t.PicksPerInch = QStringLiteral("20");
        StoreConstruction(state, t);
        state.WovenDraft = std::make_shared<const Draft>(Large());
        DesignFollowsDraft(state, Large());
    }
    ~Program()
    {
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame.reset();
        CloseYarnDatabase(ProgramFolder() + QStringLiteral("/") + DatabaseFileName);
    }
};

DraftEditorWindow* OpenEditor(Program& p)
{
    p.frame->ShowDraftEditor();
    DraftEditorWindow* w = p.frame->DraftEditor();
    w->Canvas()->resize(Panes);
    return w;
}

void Frame(DraftCanvas* c, QImage& screen)
{
    c->viewport()->render(&screen);
}

void BM_PlainFillOfThePanes(benchmark::State& state)
{
    QImage screen(Panes, QImage::Format_RGB32);
    int v = 0;
    for (auto _ : state) {
        screen.fill(qRgb(v & 255, 0, 0));
        ++v;
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PlainFillOfThePanes)->Unit(benchmark::kMillisecond);

void BM_PlainFillOfTheDrawdownBits(benchmark::State& state)
{
    std::vector<uint64_t> bits(static_cast<size_t>(Ends * Picks / 64));
    int v = 0;
    for (auto _ : state) {
        std::memset(bits.data(), v++ & 1 ? 0xff : 0, bits.size() * sizeof(uint64_t));
        benchmark::DoNotOptimize(bits.data());
    }
}
BENCHMARK(BM_PlainFillOfTheDrawdownBits)->Unit(benchmark::kMillisecond);

// A click on the threading as the editor takes it: the draft copied and
// changed, handed to the design (a step of undo, the yarns re-counted, every
// page's figures and the float check worked again) and the panes drawn.
void BM_OneEditOnScreen(benchmark::State& state)
{
    Program p;
    DraftEditorWindow* w = OpenEditor(p);
    QImage screen(Panes, QImage::Format_RGB32);
    int64_t end = 0;
    for (auto _ : state) {
        Draft d = *p.state.WovenDraft;
        ToggleThreading(d, end++ % 200, 3);
        w->Apply(std::move(d), QStringLiteral("Threading"));
        Frame(w->Canvas(), screen);
    }
}
BENCHMARK(BM_OneEditOnScreen)->Unit(benchmark::kMillisecond);

// The drawdown's part of it alone: the changed draft shown and drawn.
void BM_OneEditDrawdownOnly(benchmark::State& state)
{
    DraftCanvas canvas;
    canvas.resize(Panes);
    auto shown = std::make_shared<const Draft>(Large());
    QImage screen(Panes, QImage::Format_RGB32);
    int64_t end = 0;
    for (auto _ : state) {
        Draft d = *shown;
        ToggleThreading(d, end++ % 200, 3);
        shown = std::make_shared<const Draft>(std::move(d));
        canvas.SetDraft(shown);
        Frame(&canvas, screen);
    }
}
BENCHMARK(BM_OneEditDrawdownOnly)->Unit(benchmark::kMillisecond);

void BM_OpenTheEditor(benchmark::State& state)
{
    Program p;
    QImage screen(Panes, QImage::Format_RGB32);
    for (auto _ : state) {
        DraftEditorWindow* w = OpenEditor(p);
        Frame(w->Canvas(), screen);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheEditor)->Unit(benchmark::kMillisecond);

void BM_ScrollFrame(benchmark::State& state)
{
    DraftCanvas canvas;
    canvas.resize(Panes);
    canvas.SetDraft(std::make_shared<const Draft>(Large()));
    QImage screen(Panes, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        canvas.horizontalScrollBar()->setValue((step * 37) % 9000);
        canvas.verticalScrollBar()->setValue((step * 53) % 9000);
        ++step;
        Frame(&canvas, screen);
    }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

void BM_FloatCheckWholeDraft(benchmark::State& state)
{
    const Draft& d = Large();
    for (auto _ : state) {
        const DraftFloats f(d, 5, 5);
        benchmark::DoNotOptimize(f.LongFloatCount());
    }
    state.counters["long floats"] = static_cast<double>(DraftFloats(d, 5, 5).LongFloatCount());
}
BENCHMARK(BM_FloatCheckWholeDraft)->Unit(benchmark::kMillisecond);

// The yarns counted from the draft and every figure worked again: the
// design's rows made afresh and the pages, bill and stash lists redrawn.
void BM_RecountAndFigures(benchmark::State& state)
{
    Program p;
    for (auto _ : state) {
        DesignFollowsDraft(p.state, *p.state.WovenDraft);
        p.frame->RedrawFigures();
    }
}
BENCHMARK(BM_RecountAndFigures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
