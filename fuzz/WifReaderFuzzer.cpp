// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the WIF reader. Whatever the file holds, the
// reader must not crash or hang; a draft it accepts must hold only shafts,
// treadles, colours and yarns it has, must draw, and must read back the same
// after it is written.

#include "draft/DraftWriter.h"
#include "draft/Drawdown.h"
#include "draft/WifReader.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace carvolin;

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "wif reader: %s\n", what);
        std::abort();
    }
}

uint64_t Within(int count)
{
    return count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}

void RequireInvariants(const Draft& d)
{
    Require(d.shafts >= 1 && d.shafts <= MostDraftShafts, "shafts outside 1 to 64");
    Require(d.Ends() >= 1 && d.Ends() <= MostDraftThreads, "ends outside 1 to the most");
    Require(d.Picks() >= 1 && d.Picks() <= MostDraftThreads, "picks outside 1 to the most");
    for (uint64_t s : d.threading)
        Require((s & ~Within(d.shafts)) == 0, "an end on a shaft the loom lacks");
    if (d.liftplan) {
        for (uint64_t s : d.lifts)
            Require((s & ~Within(d.shafts)) == 0, "a lift of a shaft the loom lacks");
    } else {
        Require(static_cast<int>(d.tieUp.size()) == d.treadles, "a tie-up not of every treadle");
        for (uint64_t s : d.tieUp)
            Require((s & ~Within(d.shafts)) == 0, "a tie-up to a shaft the loom lacks");
        for (uint64_t t : d.treadling)
            Require((t & ~Within(d.treadles)) == 0, "a treadle the loom lacks");
    }
    Require(d.warpColours.size() == d.threading.size() &&
                d.weftColours.size() == static_cast<size_t>(d.Picks()),
            "a thread without its colour");
    for (const std::vector<int>* side : {&d.warpColours, &d.weftColours})
        for (int c : *side)
            Require(c >= 0 && static_cast<size_t>(c) < d.palette.size(), "a colour outside the palette");
    for (const std::vector<int>* side : {&d.warpYarns, &d.weftYarns})
        for (int y : *side)
            Require(y >= -1 && (y < 0 || static_cast<size_t>(y) < d.yarns.size()),
                    "a yarn outside the table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WifReadResult read = ReadWif(bytes);
    if (!read.draft) {
        Require(read.problem.line >= 0 && !read.problem.text.isEmpty(), "a refusal without its words");
        return 0;
    }
    const Draft& d = *read.draft;
    RequireInvariants(d);

    auto shared = std::make_shared<const Draft>(d);
    const DrawdownCells cells = MakeDrawdownCells(shared);
    ClothView view;
    view.size = QSize(48, 32);
    view.pixelsPerInch = 100;
    Require(!DrawDrawdown(cells, DraftScale(d, {}), view, true).isNull(),
            "an accepted draft that does not draw");

    const WifReadResult again = ReadWif(WriteDraftWif(d, QStringLiteral("fuzz")));
    Require(again.draft.has_value(), "a written draft does not read back");
    const Draft& b = *again.draft;
    RequireInvariants(b);
    Require(b.threading == d.threading && b.tieUp == d.tieUp && b.treadling == d.treadling &&
                b.lifts == d.lifts && b.risingShed == d.risingShed && b.liftplan == d.liftplan &&
                b.shafts == d.shafts && b.warpColours == d.warpColours && b.weftColours == d.weftColours &&
                b.palette == d.palette && b.warpYarns == d.warpYarns && b.weftYarns == d.weftYarns,
            "writing and reading back changes the draft");
    return 0;
}
