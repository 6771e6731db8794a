// SPDX-License-Identifier: GPL-3.0-or-later
// A large draft from a drafting program: 2,000 ends by 4,000 picks on 24
// shafts and 24 treadles, read from its WIF bytes and drawn. Each figure
// stands beside a plain fill of an image of the same size, the floor any
// picture pays.
#include "draft/Drawdown.h"
#include "draft/WifReader.h"

#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace carvolin;

namespace {

constexpr int Ends = 2000;
constexpr int Picks = 4000;
constexpr int Shafts = 24;

// An advancing point twill on 24 shafts with colour stripes in warp and weft.
const QByteArray& LargeWif()
{
    static const QByteArray wif = [] {
        QByteArray w = "[WIF]\r\nVersion=1.1\r\n[WEAVING]\r\nShafts=24\r\nTreadles=24\r\nRising Shed=true\r\n"
                       "[WARP]\r\nThreads=2000\r\nUnits=Inches\r\nSpacing=0.03125\r\n"
                       "[WEFT]\r\nThreads=4000\r\nUnits=Inches\r\nSpacing=0.03125\r\n"
                       "[COLOR PALETTE]\r\nEntries=6\r\nRange=0,255\r\n[COLOR TABLE]\r\n1=20,40,120\r\n"
                       "2=240,230,200\r\n3=150,30,40\r\n4=60,90,50\r\n5=200,160,40\r\n6=30,30,30\r\n";
        auto point = [](int i) {
            const int r = i % (2 * Shafts - 2);
            return r < Shafts ? r + 1 : 2 * Shafts - 1 - r;
        };
        w += "[THREADING]\r\n";
        for (int e = 0; e < Ends; ++e)
            w += QByteArray::number(e + 1) + '=' + QByteArray::number(point(e + e / 48)) + "\r\n";
        w += "[TIEUP]\r\n";
        for (int t = 0; t < Shafts; ++t) {
            QByteArrayList lifted;
            for (int k : {0, 1, 2, 5, 6, 9})
                lifted << QByteArray::number((t + k) % Shafts + 1);
            w += QByteArray::number(t + 1) + '=' + lifted.join(',') + "\r\n";
        }
        w += "[TREADLING]\r\n";
        for (int p = 0; p < Picks; ++p)
            w += QByteArray::number(p + 1) + '=' + QByteArray::number(point(p)) + "\r\n";
        w += "[WARP COLORS]\r\n";
        for (int e = 0; e < Ends; ++e)
            w += QByteArray::number(e + 1) + '=' + QByteArray::number((e / 40) % 3 + 1) + "\r\n";
        w += "[WEFT COLORS]\r\n";
        for (int p = 0; p < Picks; ++p)
            w += QByteArray::number(p + 1) + '=' + QByteArray::number((p / 30) % 3 + 4) + "\r\n";
        return w;
    }();
    return wif;
}

// The floor: every pixel of an image as large as the draft at a pixel a cell.
void BM_Baseline_FillWholeDraft(benchmark::State& state)
{
    QImage image(Ends, Picks, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0x20, 0x40, 0x80));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Baseline_FillWholeDraft)->Unit(benchmark::kMillisecond);

// From the file's bytes to the whole drawdown, a pixel a cell, with its
// threading, tie-up and treadling: what the weaver waits for on import.
void BM_ImportAndFirstDrawdown(benchmark::State& state)
{
    const QByteArray& wif = LargeWif();
    for (auto _ : state) {
        const WifReadResult read = ReadWif(wif);
        if (!read.draft) {
            state.SkipWithError("the draft was refused");
            return;
        }
        const DrawdownCells cells = MakeDrawdownCells(std::make_shared<const Draft>(*read.draft));
        ClothView view;
        view.pixelsPerInch = 32; // 32 ends an inch: a pixel a cell
        view.size = QSize(Ends, Picks);
        const QImage image = DrawDrawdown(cells, DraftScale(*cells.draft, {}), view, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bytes"] = static_cast<double>(wif.size());
}
BENCHMARK(BM_ImportAndFirstDrawdown)->Unit(benchmark::kMillisecond);

// The floor of a redraw: a window's worth of pixels, 1200 by 800.
void BM_Baseline_FillView(benchmark::State& state)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0x20, 0x40, 0x80));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Baseline_FillView)->Unit(benchmark::kMillisecond);

// A redraw as the preview makes it on scrolling or zooming: the drawdown in
// a 1200 by 800 view, cells of 1, 2 and 8 pixels, in the middle of the draft.
void BM_Redraw1200x800(benchmark::State& state)
{
    const WifReadResult read = ReadWif(LargeWif());
    const DrawdownCells cells = MakeDrawdownCells(std::make_shared<const Draft>(*read.draft));
    ClothView view;
    view.pixelsPerInch = 32.0 * static_cast<double>(state.range(0));
    view.size = QSize(1200, 800);
    view.originInches = QPointF(20, 40);
    for (auto _ : state) {
        const QImage image = DrawDrawdown(cells, DraftScale(*cells.draft, {}), view, true);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Redraw1200x800)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
