// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/YarnSizeConversion.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace carvolin;

namespace {

struct Entry {
    QString text;
    QChar code;
};

// A typed size for every one of the thirteen systems, singles and plies.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {QStringLiteral("10/2"), u'c'},      {QStringLiteral("28.0 / 2"), u'l'},
        {QStringLiteral("16.9 / 2"), u'm'},  {QStringLiteral("2/15"), u'w'},
        {QStringLiteral(" 2 /5.250"), u'r'}, {QStringLiteral("2/5000"), u'y'},
        {QStringLiteral("2/41.67"), u'x'},   {QStringLiteral("83.33"), u'g'},
        {QStringLiteral("200"), u'a'},       {QStringLiteral("1,063"), u'd'},
        {QStringLiteral("1,181"), u'b'},     {QStringLiteral("2/30"), u'f'},
        {QStringLiteral("2/20000"), u'e'},
    };
    return entries;
}

} // namespace

// One Enter on the converter page: an entry read and all thirteen fields written.
static void BM_ConvertYarnSize(benchmark::State& state)
{
    const auto& entries = Entries();
    for (auto _ : state)
        for (const Entry& e : entries)
            benchmark::DoNotOptimize(ConvertYarnSize(e.text, e.code));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
}
BENCHMARK(BM_ConvertYarnSize);

// The reading half alone: base and ply from the entry.
static void BM_ReadYarnSize(benchmark::State& state)
{
    const auto& entries = Entries();
    for (auto _ : state)
        for (const Entry& e : entries)
            benchmark::DoNotOptimize(ReadYarnSize(e.text, e.code));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
}
BENCHMARK(BM_ReadYarnSize);

BENCHMARK_MAIN();
