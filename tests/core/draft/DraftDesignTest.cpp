// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/DraftDesign.h"
#include "design/Construction.h"
#include "design/WarpOperations.h"
#include "design/WeftOperations.h"
#include "draft/DraftEditing.h"
#include "draft/DraftWriter.h"
#include "draft/WifReader.h"
#include "session/AppState.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace carvolin;

namespace {

// Checks that a weaving draft and a fabric design stay in step in both directions. A draft painted
// by Stripe goes through DesignFollowsDraft, and the result is compared with a design that Typed
// builds from the same yarns through the page commands, so the two helpers must keep describing
// one cloth. Other tests start a draft from a design and follow it back, send edited drafts out
// through both writers and in again through ReadWif, and let a draft's colours replace those of a
// cloth palette.
struct Yarn {
    int16_t id;
    const char* description;
    const char* colour;
    int32_t yield;
    // Counted in ten-thousandths, as FromTenThousandths takes it: 245000 is 24.5.
    int64_t cost;
};
const Yarn Navy{3, "8/2 Cotton Navy", "Navy", 3360, 245000};
// The id returns in a worked figure further down, where a colour callback turns 5 into a red of 5
// * 20 = 100.
const Yarn Natural{5, "8/2 Cotton Natural", "Natural", 3360, 198000};
const Yarn Linen{9, "16/2 Linen Bleached", "Bleached", 2400, 412500};
const Yarn Wool{11, "Shetland Wool Red", "Red", 1800, 300000};

DraftYarn ToDraft(const Yarn& y)
{
    return DraftYarnOf(y.id, QString::fromLatin1(y.description), QString::fromLatin1(y.colour), y.yield,
                       Currency::FromTenThousandths(y.cost));
}

// 10 yards of warp with 18 inches of waste in a 10 inch reed, 20 picks an
// inch: what the construction page stores before any yarn is added.
void Construct(AppState& s, const QString& warpRepeat, const QString& repeats, const QString& weftRepeat)
{
    ConstructionTexts t;
    t.WarpPatternRepeat = warpRepeat;
    t.WarpRepeats = repeats;
    t.WarpWaste = QStringLiteral("18");
    t.WarpLength = QStringLiteral("10");
    t.ReedWidth = QStringLiteral("10");
    t.WeftPatternRepeat = weftRepeat;
    t.PicksPerInch = QStringLiteral("20");
    // An ASSERT in a helper returns from the helper alone, so the calling test runs on after a
    // failure here.
    ASSERT_FALSE(StoreConstruction(s, t).refusal);
}

// A stripe of `navy` navy ends then natural ones to 24, a point twill
// threading, treadled with 8 linen picks and 4 wool.
Draft Stripe(int navy)
{
    Draft d = StartDraft(24, 12, 4, 4, true);
    DrawFigure(d, DraftSide::Ends, DraftFigure::Point, 0, 24);
    // Looking a yarn up also adds it when the draft lacks it, so the order of these calls sets the
    // order of the yarn list.
    const int n = DraftYarnIndex(d, ToDraft(Navy));
    const int w = DraftYarnIndex(d, ToDraft(Natural));
    PaintYarn(d, DraftSide::Ends, 0, navy, n, QColor(20, 30, 90));
    // Takes the ends that navy left: with navy at 16, ends 0 to 15 are navy and the 8 from 16 to
    // 23 natural.
    PaintYarn(d, DraftSide::Ends, navy, 24 - navy, w, QColor(240, 230, 210));
    PaintYarn(d, DraftSide::Picks, 0, 8, DraftYarnIndex(d, ToDraft(Linen)), QColor(250, 250, 250));
    PaintYarn(d, DraftSide::Picks, 8, 4, DraftYarnIndex(d, ToDraft(Wool)), QColor(200, 20, 20));
    return d;
}

// The same design typed on the pages: the construction, then each yarn with
// its count through "Add Yarn".
void Typed(AppState& s, int navy)
{
    // These must equal Stripe's 24 ends and 12 picks, or the two designs could not match.
    Construct(s, QStringLiteral("24"), QStringLiteral("1"), QStringLiteral("12"));
    auto weft = [&](const Yarn& y, int16_t shots) {
        ASSERT_FALSE(AddWeftYarn(s, QString::fromLatin1(y.description), QString::fromLatin1(y.colour),
                                 y.yield, Currency::FromTenThousandths(y.cost), shots, y.id));
    };
    auto warp = [&](const Yarn& y, int16_t ends) {
        ASSERT_FALSE(AddWarpYarn(s, QString::fromLatin1(y.description), QString::fromLatin1(y.colour),
                                 y.yield, Currency::FromTenThousandths(y.cost), ends, y.id, 1, false, 24)
                         .refusal);
    };
    weft(Linen, 8);
    weft(Wool, 4);
    warp(Navy, static_cast<int16_t>(navy));
    warp(Natural, static_cast<int16_t>(24 - navy));
}

TEST(DesignFollowsDraftTest, MovingFourEndsToAnotherYarnGivesBothRowsAsTyped)
{
    AppState s;
    Construct(s, QStringLiteral("40"), QStringLiteral("3"),
              QStringLiteral("6")); // what the weaver had before
    // One AppState goes through both drafts. The first pass has to replace the earlier 40-end
    // construction; the second has to move four ends, from 12 and 12 to 16 and 8, in rows that
    // already exist.
    for (int navy : {12, 16}) {
        ASSERT_FALSE(DesignFollowsDraft(s, Stripe(navy)));
        // Built anew on each pass, so that yarns typed for the pass before do not pile up.
        AppState typed;
        Typed(typed, navy);
        EXPECT_EQ(s.Design.Warp(1).Shots, navy);
        EXPECT_EQ(s.Design.Warp(2).Shots, 24 - navy);
        EXPECT_EQ(s.Design.Warp(1), typed.Design.Warp(1)) << navy;
        EXPECT_EQ(s.Design.Warp(2), typed.Design.Warp(2)) << navy;
        EXPECT_EQ(s.Design, typed.Design) << "every figure and total as typed, " << navy << " navy ends";
        // The grids are held beside the design, so equal designs alone would not prove them equal.
        EXPECT_EQ(s.WarpGrid.Contents(), typed.WarpGrid.Contents());
        EXPECT_EQ(s.WeftGrid.Contents(), typed.WeftGrid.Contents());
    }
}

TEST(DesignFollowsDraftTest, RepeatsOfTheDraftAreTheWarpsRepeatsAndUnknownThreadsAreLeftOut)
{
    AppState s;
    Construct(s, QStringLiteral("24"), QStringLiteral("1"), QStringLiteral("12"));
    Draft d = Stripe(12);
    // The run stands there five times in all, not five times more: 24 * 5 = 120 ends.
    ASSERT_FALSE(RepeatRun(d, DraftSide::Ends, 0, 24, 5));
    ASSERT_FALSE(InsertThreads(d, DraftSide::Picks, 12, 2)); // two picks in the wool
    d.weftYarns[12] = d.weftYarns[13] = -1;                  // that are in no yarn yet
    ASSERT_FALSE(DesignFollowsDraft(s, d));
    EXPECT_EQ(s.Design.WarpPatternRepeat, 24.0f);
    EXPECT_EQ(s.Design.WarpRepeats, 5);
    EXPECT_EQ(s.Design.WarpEnds, 120.0f);
    // Shots counts the ends over all the repeats: 12 navy in each of 5 is 60.
    EXPECT_EQ(s.Design.Warp(1).Shots, 60);
    // The repeat counts all 14 picks, while the shots total below counts just the 12 that have a
    // yarn. That gap of two is what WeftShotsMismatch reports.
    EXPECT_EQ(s.Design.WeftPatternRepeat, 14.0f);
    EXPECT_EQ(s.Design.WeftYarnCount, 2);
    EXPECT_EQ(s.Design.WeftShotsTotal, 12.0f);
    EXPECT_TRUE(WeftShotsMismatch(s.Design).has_value()) << "two picks still want a yarn";
}

TEST(DesignFollowsDraftTest, ADraftTheDesignCannotHoldChangesNothing)
{
    AppState s;
    Construct(s, QStringLiteral("24"), QStringLiteral("1"), QStringLiteral("12"));
    ASSERT_FALSE(DesignFollowsDraft(s, Stripe(12)));
    const FabricDesign before = s.Design;
    Draft d = StartDraft(31, 4, 4, 4, true);
    for (int e = 0; e < 31; ++e) {
        Yarn y = Navy;
        // A different id is enough to make a new yarn: ids 100 to 130 give 31 yarns, one over the
        // limit of 30.
        y.id = static_cast<int16_t>(100 + e);
        PaintYarn(d, DraftSide::Ends, e, 1, DraftYarnIndex(d, ToDraft(y)), QColor(20, 30, 90));
    }
    const Refusal r = DesignFollowsDraft(s, d);
    // Has to stop the test when there is no refusal, since the next line dereferences it.
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringLiteral("The Draft's Warp Has More Yarns Than The 30 A Design Can Hold"));
    EXPECT_EQ(s.Design, before);
}

TEST(StartDraftFromDesignTest, TheDesignsOwnYarnsComeBackAsTheyWereTyped)
{
    AppState typed;
    Typed(typed, 16);
    // The callback maps ids 3, 5, 9 and 11 to reds of 60, 100, 180 and 220. An id above 12 would
    // pass 255, which makes a QColor invalid.
    const Draft d = StartDraftFromDesign(typed.Design, 4, 4,
                                         [](int16_t id, const QString&) { return QColor(id * 20, 40, 90); });
    EXPECT_EQ(d.Ends(), 24);
    EXPECT_EQ(d.Picks(), 12);
    ASSERT_EQ(d.yarns.size(), 4u);
    // Threads count from 0, so with 16 navy ends index 15 is the last navy one and 16 the first
    // natural.
    EXPECT_EQ(d.warpYarns[15], 0);
    EXPECT_EQ(d.warpYarns[16], 1);
    EXPECT_EQ(DraftYarnColour(d, 1), QColor(100, 40, 90));
    AppState followed;
    Construct(followed, QStringLiteral("24"), QStringLiteral("1"), QStringLiteral("12"));
    ASSERT_FALSE(DesignFollowsDraft(followed, d));
    EXPECT_EQ(followed.Design, typed.Design);

    const Draft empty =
        StartDraftFromDesign(AppState().Design, 8, 6, [](int16_t, const QString&) { return QColor(); });
    EXPECT_EQ(empty.Ends(), 24);
    EXPECT_EQ(empty.shafts, 8);
    EXPECT_EQ(empty.treadles, 6);
    EXPECT_TRUE(empty.yarns.empty());
}

struct EditedCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Draft&)> edit;
};

class EditedDraftRoundTrip : public ::testing::TestWithParam<EditedCase> {};

TEST_P(EditedDraftRoundTrip, ExportedAndImportedIsTheSameDraft)
{
    Draft d = Stripe(16);
    GetParam().edit(d);
    for (const QByteArray& bytes :
         {WriteDraftWif(d, QStringLiteral("1.0")), WriteDesignDraft(d, QStringLiteral("1.0"))}) {
        const WifReadResult read = ReadWif(bytes);
        ASSERT_TRUE(read.draft) << read.problem.Message().toStdString();
        EXPECT_EQ(*read.draft, d) << bytes.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, EditedDraftRoundTrip,
                         ::testing::Values(EditedCase{"AsPainted", [](Draft&) {}},
                                           EditedCase{"TreadledAsDrawnIn",
                                                      [](Draft& d) { TreadleAsDrawnIn(d, 0, 24, 0); }},
                                           EditedCase{"Liftplan", [](Draft& d) { ToLiftplan(d); }},
                                           EditedCase{"Sinking", [](Draft& d) { SetRisingShed(d, false); }},
                                           EditedCase{"SixtyFourShafts",
                                                      [](Draft& d) {
                                                          // The counts are raised first so that shaft 64 and
                                                          // treadle 64 exist when they are set below.
                                                          SetShaftCount(d, 64);
                                                          SetTreadleCount(d, 64);
                                                          DrawFigure(d, DraftSide::Ends,
                                                                     DraftFigure::Rosepath, 0, 24);
                                                          // Must follow DrawFigure, which writes the whole run
                                                          // of 24. Threads count from 0 but shafts from 1, so
                                                          // this puts the last end on the last shaft.
                                                          SetThreading(d, 23, 64, true);
                                                          SetTieUp(d, 64, 64, true);
                                                          SetTreadling(d, 11, 64, true, false);
                                                      }},
                                           EditedCase{"EndsInsertedAndUnthreaded",
                                                      [](Draft& d) {
                                                          // Three unthreaded ends go before the first, making
                                                          // 27. The mirror then adds 10 picks to the 12, as
                                                          // the first and last of a run are not repeated.
                                                          InsertThreads(d, DraftSide::Ends, 0, 3);
                                                          MirrorRun(d, DraftSide::Picks, 0, 12);
                                                      }}),
                         [](const ::testing::TestParamInfo<EditedCase>& info) { return info.param.name; });

// Beside a draft drawn in its own colours each of the design's entries made
// of it takes the colour the draft gives its threads, the closing end's entry
// too; entries that are no longer the draft's keep their own colours.
TEST(DraftColoursOfEntriesTest, EachEntryTakesTheColourOfItsDraftYarn)
{
    const WifReadResult read =
        ReadWif(carvolin::test::ReadBytes(QStringLiteral(DRAFT_FIXTURES "/point-twill.wif")));
    ASSERT_TRUE(read.draft);
    const YarnColour red{QColor(Qt::red), ColourSource::Name};
    const YarnColour swatch{QColor(Qt::green), ColourSource::Swatch};
    const QColor navy(20, 40, 120);
    const QColor natural(240, 230, 200);

    // the repeat's entry and the closing end's, then the weft's
    ClothPalette palette{{red, swatch}, {red}};
    TakeDraftColours(palette, *read.draft, 2, 1);
    for (const YarnColour& c : {palette.warp[0], palette.warp[1]}) {
        EXPECT_EQ(c.colour, navy);
        EXPECT_EQ(c.source, ColourSource::Draft);
        EXPECT_FALSE(c.Guessed());
    }
    EXPECT_EQ(palette.weft[0].colour, natural);
    EXPECT_EQ(palette.weft[0].source, ColourSource::Draft);

    // With a third warp entry the palette no longer fits the draft. The weft keeps its red too,
    // though its one entry is as before: a mismatch in the warp stops the exchange on both sides.
    ClothPalette changed{{red, swatch, red}, {red}};
    TakeDraftColours(changed, *read.draft, 3, 1);
    EXPECT_EQ(changed.warp[0].source, ColourSource::Name);
    EXPECT_EQ(changed.warp[1].colour, QColor(Qt::green));
    EXPECT_EQ(changed.weft[0].colour, QColor(Qt::red));
}

} // namespace
