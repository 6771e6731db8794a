// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NumberText.h"

#include <benchmark/benchmark.h>

using namespace carvolin;

// Every grid refresh and file line goes through these forms; they are
// measured per call.
static void BM_PlainTextSingle(benchmark::State& state)
{
    float v = 12.345678f;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainText(v));
}
BENCHMARK(BM_PlainTextSingle);

static void BM_SignSpacedSingle(benchmark::State& state)
{
    float v = 0.12349f;
    for (auto _ : state)
        benchmark::DoNotOptimize(SignSpaced(v));
}
BENCHMARK(BM_SignSpacedSingle);

static void BM_PictureThreeDecimals(benchmark::State& state)
{
    double v = 12.3456;
    for (auto _ : state)
        benchmark::DoNotOptimize(Picture(v, u"##0.000"));
}
BENCHMARK(BM_PictureThreeDecimals);

static void BM_PictureGrouped(benchmark::State& state)
{
    double v = 16934.4;
    for (auto _ : state)
        benchmark::DoNotOptimize(Picture(v, u"##,##0"));
}
BENCHMARK(BM_PictureGrouped);

static void BM_NumericValue(benchmark::State& state)
{
    const QString text = QStringLiteral("  12.5 yards");
    for (auto _ : state)
        benchmark::DoNotOptimize(NumericValue(text));
}
BENCHMARK(BM_NumericValue);

BENCHMARK_MAIN();
