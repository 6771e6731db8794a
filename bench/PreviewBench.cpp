// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/FabricDesign.h"
#include "preview/ClothPicture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace carvolin;

namespace {

// A plaid of 30 yarns: 20 ends of each in the repeat, one shot of each in
// the weft repeat; 24 ends and 20 picks per inch.
FabricDesign Plaid(int16_t endsPerYarn, int16_t repeats)
{
    FabricDesign d;
    d.WarpRepeats = repeats;
    d.PicksPerInch = 20;
    const char* colours[] = {"Navy", "Natural", "Dark Olive Green", "Oatmeal", "Crimson", "Charcoal"};
    for (int i = 1; i <= MaxYarns; ++i) {
        WarpYarnEntry& w = d.Warp(i);
        w.YarnId = static_cast<int16_t>(i);
        w.Color = QString::fromLatin1(colours[i % 6]);
        w.RepeatEnds = endsPerYarn;
        w.Shots = static_cast<int16_t>(endsPerYarn * repeats);
        WeftYarnEntry& f = d.Weft(i);
        f.YarnId = static_cast<int16_t>(i);
        f.Color = QString::fromLatin1(colours[(i + 3) % 6]);
        f.Shots = 1;
    }
    d.WarpYarnCount = MaxYarns;
    d.WeftYarnCount = MaxYarns;
    d.ReedWidth = static_cast<float>(MaxYarns * endsPerYarn * repeats / 24.0);
    return d;
}

// The floor any picture pays: every pixel of the image written once.
void BM_Baseline_FillImage(benchmark::State& state)
{
    const int cell = static_cast<int>(state.range(0));
    QImage image(600 * cell, 1000 * cell, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0x20, 0x40, 0x80));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Baseline_FillImage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A redraw as the window makes it: 600 ends by 1,000 picks in view, cells of
// 1 and 2 pixels, from the design (threads, colours, scale) to the picture.
void BM_Redraw600x1000(benchmark::State& state)
{
    const FabricDesign d = Plaid(20, 1); // 600 ends
    const int cell = static_cast<int>(state.range(0));
    const auto weave = static_cast<Weave>(state.range(1));
    const YarnColours colours;
    for (auto _ : state) {
        const ClothThreads threads(d);
        const ClothScale scale = ClothScaleOf(d, threads);
        ClothView view;
        view.size = QSize(600 * cell, 1000 * cell);
        view.pixelsPerInch = cell / scale.endInches;
        view.weave = weave;
        // square cells: the picks take the ends' size here
        const QImage image =
            DrawCloth(threads, ClothPaletteOf(d, colours), {scale.endInches, scale.endInches}, view);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = 600.0 * cell * 1000 * cell;
}
BENCHMARK(BM_Redraw600x1000)
    ->Args({1, static_cast<int>(Weave::Plain)})
    ->Args({2, static_cast<int>(Weave::Plain)})
    ->Args({2, static_cast<int>(Weave::Twill31)})
    ->Unit(benchmark::kMillisecond);

// The widest warp, 30 yarns of 32,767 ends, fitted into a 1,200 x 800 view.
void BM_WidestWarpFitted(benchmark::State& state)
{
    const FabricDesign d = Plaid(32767, 1);
    const YarnColours colours;
    for (auto _ : state) {
        const ClothThreads threads(d);
        const ClothPalette palette = ClothPaletteOf(d, colours);
        const std::vector<LegendLine> legend = ClothLegend(d, threads, palette);
        const QImage image = DrawClothPicture(d, colours, Weave::Twill22, QSize(1200, 800));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(legend.data());
    }
    state.counters["ends"] = static_cast<double>(ClothThreads(d).WarpEnds());
}
BENCHMARK(BM_WidestWarpFitted)->Unit(benchmark::kMillisecond);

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
