// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"
#include "design/DesignText.h"
#include "draft/DraftYarns.h"
#include "preview/ClothPicture.h"

#include <QColor>
#include <QString>

#include <functional>

#include <cstdint>
#include <optional>
#include <vector>

namespace carvolin {

struct DesignWorkspace;
struct FabricDesign;

// A yarn bank yarn the weaver chose for a draft's yarn, as the design keeps
// a yarn.
struct DraftYarnChoice {
    int16_t yarnId = 0;
    QString description;
    QString colour;
    int32_t yield = 0;
    Currency costPerPound;
};

// The design a draft makes: the construction page's figures and, once the
// weaver has given the length and waste there, the yarns to add.
struct DraftDesignPlan {
    QString reedWidth;         // construction Text3
    QString picksPerInch;      // Text4
    QString warpPatternRepeat; // Text8
    QString warpRepeats;       // Text1
    QString weftPatternRepeat; // Text6
    struct Line {
        DraftYarnChoice yarn;
        int16_t count = 0; // shots per weft repeat, or ends per warp repeat, or extra ends
        bool extraEnds = false;
    };
    std::vector<Line> weft;
    std::vector<Line> warp;
};

// Why a draft cannot make a design, or nothing: more distinct yarns on a
// side than the design's table holds, or counts too large for it.
std::optional<QString> DraftDesignRefusal(const DraftConstruction& c);

// The plan, with the weaver's yarn for each of the draft's warp and weft
// yarns (in DistinctYarns order) and the threads per inch the draft gives or
// the weaver typed.
DraftDesignPlan MakeDraftDesignPlan(const DraftConstruction& c, double endsPerInch, double picksPerInch,
                                    const std::vector<DraftYarnChoice>& warpYarns,
                                    const std::vector<DraftYarnChoice>& weftYarns);

// The colour of every end and pick of a draft as the design's yarns give
// them: each of the draft's yarns is drawn in the colour of the design entry
// that was made of it (its repeat's entry, or, past the repeats, its extra
// ends' entry). Nothing when the design's entries are no longer those the
// draft made (the weaver took one out or added another).
struct DraftThreadColours {
    std::vector<QColor> ends;
    std::vector<QColor> picks;
};
std::optional<DraftThreadColours> DesignColoursOfDraft(const Draft& draft, int warpEntries, int weftEntries,
                                                       const std::vector<QColor>& warpEntryColours,
                                                       const std::vector<QColor>& weftEntryColours);

// The colour the draft itself gives the threads of each design entry made of
// it (0-based, warp then weft), for a legend beside the draft drawn in its own
// colours. Nothing when the design's entries are no longer those the draft
// made.
struct DraftEntryColours {
    std::vector<QColor> warp;
    std::vector<QColor> weft;
};
std::optional<DraftEntryColours> DraftColoursOfEntries(const Draft& draft, int warpEntries, int weftEntries);

// The palette's entries made of the draft take the draft's own colours,
// marked as the draft's; left as they are when the entries are no longer
// the draft's.
void TakeDraftColours(ClothPalette& palette, const Draft& draft, int warpEntries, int weftEntries);

// Adds the plan's weft and warp yarns to a design whose construction is
// stored, as "Add Yarn" on the weft and warp pages would. When one is
// refused the design is left as it was and the refusal says why.
Refusal AddDraftYarns(DesignWorkspace& state, const DraftDesignPlan& plan);

// A draft yarn made from one of the design's yarns (or the yarn bank's), so
// that the draft can be counted back into the design. Its colour is carried
// by the threads it is painted on, as a WIF file carries it.
DraftYarn DraftYarnOf(int16_t yarnId, const QString& description, const QString& colourName, int32_t yield,
                      Currency costPerPound);

// The design drawn from the draft being edited: the draft is the whole
// warp, its repeat and number of repeats found as an import finds them, and
// the weft repeat follows the picks. Every weft and warp entry is made again,
// from empty tables, through "Add Yarn" of the weft and warp pages, so every
// weight and cost is what typing those counts would give. Threads in no yarn
// of the design are left out of the counts (the warp's balance and the
// weft's shots then show what still wants a yarn). When the design cannot
// hold the draft it is left as it was and the refusal says why.
// A draft of the design on hand, to begin editing from: every end of its
// warp (each pattern repeat's yarns in the order of the warp's rows, then the
// extra ends) in a straight draw over `shafts`, a plain tie-up of
// `treadles`, and the picks of one weft repeat in the weft's rows' order,
// treadled straight. `colourOf` gives a yarn's colour from its number and
// colour name. A design without yarns gives 24 ends and picks.
Draft StartDraftFromDesign(const FabricDesign& design, int shafts, int treadles,
                           const std::function<QColor(int16_t, const QString&)>& colourOf);

Refusal DesignFollowsDraft(DesignWorkspace& state, const Draft& draft);

} // namespace carvolin
