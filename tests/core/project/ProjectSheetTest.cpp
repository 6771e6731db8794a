// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/ProjectSheet.h"
#include "preview/ClothThreads.h"
#include "support/RecordingPrintSurface.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Builds one finished scarf and checks its project sheet, first as lines of text with tabs between
// the columns and then as pieces placed on a recording print surface. The record keeps inches and
// pounds, so the sizes are written as centimetres / 2.54 and the sheet has to turn them back into
// the units asked for. ProjectSheetLines gives the text, and LayOutProjectSheet places the same
// kind of figures under their headings together with the photo. A language set for a test has to
// be in place before the lines are made, because captions and decimal signs are chosen then.
ProjectRecord Scarf()
{
    ProjectRecord r;
    r.Name = "Linen Scarf";
    r.Weave = "Plain Weave";
    r.Finished = QDate(2026, 5, 2);
    r.Plan.FromPlanner = true;
    r.Plan.LengthShrinkage = 8;
    r.Plan.WidthInReed = 30 / 2.54;
    r.Measured.OffLoomLength = 180 / 2.54;
    r.Measured.FinishedLength = 162 / 2.54;
    ProjectYarn warp;
    warp.Description = "20/2 Linen";
    warp.Color = "Flax";
    warp.AskedPounds = 0.5;
    warp.LeftPounds = 0.125;
    r.Yarns = {warp};
    r.Notes = "Hard pressed\nwhile damp";
    return r;
}

TEST(ProjectSheetTest, TheSheetSaysThePlanTheRealFiguresAndTheYarnsInTheUnitsShown)
{
    const QStringList metric = ProjectSheetLines(Scarf(), UnitSystem::Metric);
    // The tab is part of the expected text: it divides caption and figure, and contains looks for
    // a whole line of the list.
    EXPECT_TRUE(metric.contains("Width In The Reed\t30 cm")) << metric.join('\n').toStdString();
    // 1 - 162/180 = 10 % against the 8 % planned
    EXPECT_TRUE(metric.contains("Shrinkage In Length\t8 %\t10 %\t+2 %")) << metric.join('\n').toStdString();
    // No take-up was planned and no woven length measured. Each gap is a dash, so that it cannot
    // be read as a loss of 0 %.
    EXPECT_TRUE(metric.contains("Take-Up In Length\t-\t-\t-"));
    // 0.5 lb asked, 0.375 lb used, 0.125 lb left, in kilograms
    EXPECT_TRUE(metric.contains("Warp: 20/2 Linen, Flax\t0.227 kg\t0.17 kg\t0.057 kg"))
        << metric.join('\n').toStdString();
    // The line break in the notes starts a new line of the sheet, and the notes come last.
    EXPECT_EQ(metric.last(), "while damp");
    const QStringList imperial = ProjectSheetLines(Scarf(), UnitSystem::Imperial);
    EXPECT_TRUE(imperial.contains("Width In The Reed\t11.811 in"));
    // Used is asked less left, 0.5 - 0.125, as no weight set aside is recorded.
    EXPECT_TRUE(imperial.contains("Warp: 20/2 Linen, Flax\t0.5 lb\t0.375 lb\t0.125 lb"));
}

// The sheet is for the weaver to read: its figures are written as her
// locale writes them, the weave in her language; her own words stay as typed.
TEST(ProjectSheetTest, UnderADecimalCommaTheFiguresHaveACommaAndTheWeaveItsCaption)
{
    ProjectRecord scarf = Scarf();
    // With 8.5 planned, both this figure and the difference, 10 - 8.5 = 1.5, need a decimal sign.
    scarf.Plan.LengthShrinkage = 8.5;
    // The point here is the weaver's own text. It must stay a point while the weights on the same
    // line get commas.
    scarf.Yarns[0].Description = "20.5/2 Linen";
    const LanguageForTest german(QStringLiteral("de"));
    const QStringList lines = ProjectSheetLines(scarf, UnitSystem::Imperial);
    const QString all = lines.join(u'\n');
    // The caption is looked up in the translation so that the test does not depend on its wording;
    // only the figure is fixed.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Width In The Reed\t11,811 in")
                           .replace(QStringLiteral("Width In The Reed"),
                                    QCoreApplication::translate("ProjectSheet", "Width In The Reed"))))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\t8,5 %\t10 %\t+1,5 %"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("20.5/2 Linen, Flax\t0,5 lb\t0,375 lb\t0,125 lb")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(WeaveCaption(Weave::Plain))) << all.toStdString();
    // Shows that the caption really is translated. Otherwise the check above would pass on the
    // English name.
    EXPECT_NE(WeaveCaption(Weave::Plain), QStringLiteral("Plain Weave"));
}

TEST(ProjectSheetTest, TheFiguresLineUpUnderTheirHeadingsAndThePhotoKeepsItsShape)
{
    RecordingPrintSurface surface;
    QImage photo(1600, 400, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    ASSERT_TRUE(LayOutProjectSheet(surface, Scarf(), photo, UnitSystem::Imperial));
    // Gives the left edge of the nth piece with exactly this text, or -1 when there is none. nth
    // counts down only on a matching text, because && skips the decrement for the others.
    auto xOf = [&](const QString& text, int nth = 0) {
        for (const RecordingPrintSurface::Piece& p : surface.Pieces())
            if (p.text == text && nth-- == 0)
                return p.x;
        return -1;
    };
    EXPECT_GT(xOf("Real"), xOf("Planned"));
    EXPECT_EQ(xOf("8 %"), xOf("Planned"));
    EXPECT_EQ(xOf("10 %"), xOf("Real"));
    EXPECT_EQ(xOf("+2 %"), xOf("Difference"));
    EXPECT_EQ(xOf("0.375 lb"), xOf("Used"));
    // a wide photo is 6 inches wide and a quarter of that high
    ASSERT_EQ(surface.Pictures().size(), 1);
    // The surface counts 1440 units to the inch. The photo is 1600 by 400, so 8640 units of width
    // go with 2160 of height.
    EXPECT_EQ(surface.Pictures()[0].width, 6 * 1440);
    EXPECT_EQ(surface.Pictures()[0].height, 6 * 1440 / 4);
}

} // namespace
