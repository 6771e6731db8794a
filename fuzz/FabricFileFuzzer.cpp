// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the fabric file reader. Whatever the file holds,
// the reader must not crash or hang, a design it accepts must keep the
// design's invariants, and saving that design must give a file that reads
// back to the very same bytes on the next save.

#include "design/FabricDesign.h"
#include "file/FabricFileReader.h"
#include "file/FabricFileWriter.h"

#include <QByteArrayView>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace carvolin;

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fabric file reader: %s\n", what);
        std::abort();
    }
}

// The design on show when the file is read: yarns in use and, beyond the
// counts, entries an earlier and longer design left behind. A record that
// lacks a line keeps what its entry held, so the texts are in lower case as
// a read leaves them; otherwise the second read would differ in case alone.
FabricDesign CurrentDesign()
{
    FabricDesign d;
    d.ReedWidth = 10;
    d.WarpRepeats = 7;
    d.WarpWasteFactor = 1.25f;
    d.WeftYarnCount = 2;
    d.WarpYarnCount = 1;
    for (int i = 1; i <= 5; ++i) {
        d.Weft(i) = WeftYarnEntry{static_cast<int16_t>(i),
                                  Text30(QStringLiteral("old weft")),
                                  Text30(QStringLiteral("red")),
                                  1000 * i,
                                  Currency::FromTenThousandths(10000),
                                  static_cast<int16_t>(i),
                                  0.1f * static_cast<float>(i),
                                  0.5f};
        d.Warp(i) = WarpYarnEntry{static_cast<int16_t>(i),
                                  Text30(QStringLiteral("old warp")),
                                  Text30(QStringLiteral("blue")),
                                  2000 * i,
                                  Currency::FromTenThousandths(20000),
                                  static_cast<int16_t>(10 * i),
                                  0.2f,
                                  0.75f,
                                  static_cast<int16_t>(i)};
    }
    return d;
}

// A total rebuilt by adding singles may stray from the exact sum by one
// single rounding per addition.
template <typename Value> void RequireTotal(float total, int count, Value value, const char* what)
{
    double sum = 0, magnitude = 0;
    for (int i = 1; i <= count; ++i) {
        const double v = value(i);
        sum += v;
        magnitude += std::fabs(v);
    }
    Require(std::isfinite(total), what);
    Require(std::fabs(static_cast<double>(total) - sum) <= magnitude * count * 0x1p-24 + 0x1p-140, what);
}

void RequireInvariants(const FabricDesign& d)
{
    Require(d.WeftYarnCount >= 0 && d.WeftYarnCount <= MaxYarns, "weft count outside 0 to 30");
    Require(d.WarpYarnCount >= 0 && d.WarpYarnCount <= MaxYarns, "warp count outside 0 to 30");
    const int weft = d.WeftYarnCount;
    const int warp = d.WarpYarnCount;
    RequireTotal(
        d.WeftShotsTotal, weft, [&](int i) { return d.Weft(i).Shots; }, "weft shots total");
    RequireTotal(
        d.WeftWeightTotal, weft, [&](int i) { return d.Weft(i).Weight; }, "weft weight total");
    RequireTotal(
        d.WeftCostTotal, weft, [&](int i) { return d.Weft(i).Cost; }, "weft cost total");
    RequireTotal(
        d.WarpEndsTotal, warp, [&](int i) { return d.Warp(i).Shots; }, "warp ends total");
    RequireTotal(
        d.WarpWeightTotal, warp, [&](int i) { return d.Warp(i).Weight; }, "warp weight total");
    RequireTotal(
        d.WarpCostTotal, warp, [&](int i) { return d.Warp(i).Cost; }, "warp cost total");
    int repeatEnds = 0;
    for (int i = 1; i <= warp; ++i)
        repeatEnds += d.Warp(i).RepeatEnds;
    Require(d.RepeatEndsUsed == repeatEnds, "RepeatEndsUsed is not the sum of RepeatEnds");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FabricDesign current = CurrentDesign();
    static const QString path = QStringLiteral("/fuzz/fabric.txt");

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FabricReadResult read = ParseFabricData(bytes, current, path);
    if (!read.Ok()) {
        Require(read.problem->line >= 0 && !read.problem->reason.isEmpty(), "a problem without its words");
        return 0;
    }
    RequireInvariants(read.design);

    const QByteArray saved = FabricDataBytes(read.design, path);
    const FabricReadResult again = ParseFabricData(saved, current, path);
    Require(again.Ok(), "a saved design does not read back");
    RequireInvariants(again.design);
    Require(FabricDataBytes(again.design, path) == saved, "saving what was read back changes the file");
    return 0;
}
