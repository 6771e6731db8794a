// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectSheet.h"

#include "common/NumberEntry.h"
#include "planner/FinishedSizePlan.h"
#include "preview/ClothThreads.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>

namespace carvolin {

namespace {

// Turns a project record into plain text lines and prints those lines on a surface.
// ProjectSheetLines builds the list, taking its plan block from ProjectPlanLines, and
// LayOutProjectSheet walks the finished list without looking at the record again. Tabs are the
// only layout information passed between the two: a line with a tab is a caption followed by
// columns of figures, a line without one is printed from where the line starts. The order matters
// as well, since the first line is treated as the title and the photo goes directly below it.
constexpr int TwipsPerInch = 1440;
// All positions are in twips: 360 is a quarter of an inch, and with the two constants below the
// figure columns start at 3, 4.25 and 5.5 inches.
constexpr int Indent = 360;
constexpr int FigureColumn = 4320; // where the figures of a captioned line start
constexpr int ColumnStep = 1800;   // from one column of figures to the next

// The date has the same year-first form in every locale, unlike the figures. An invalid date, such
// as a stage not yet reached, becomes "-".
QString DateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("-");
}

// The texts of the sheet's figures, in the units the pages show and the
// way the locale writes them (the sheet is only ever read by the weaver);
// "-" for one not known.
struct SheetFigures {
    // Must stay declared before unit, whose initializer reads it: members are initialized in
    // declaration order.
    UnitSystem units;
    QString unit = RecordLengthSymbol(units);

    QString Length(const Measure& m) const
    {
        return m ? LocalFigureText(RecordLength(m, units)) + u' ' + unit : QStringLiteral("-");
    }
    // The whole phrase is one translatable pattern, so a language may put the unit before the
    // figure.
    QString PerLength(const Measure& m) const
    {
        //: a figure per length unit on the project sheet: "12 per in"
        return m ? QCoreApplication::translate("ProjectSheet", "%1 per %2")
                       .arg(LocalFigureText(RecordPerLength(m, units)), unit)
                 : QStringLiteral("-");
    }
    QString Weight(const Measure& m) const
    {
        return m ? LocalFigureText(RecordWeight(m, units)) + u' ' + WeightSymbol(units) : QStringLiteral("-");
    }
};

// a caption, a tab, the figures (tabs between columns): LayOutProjectSheet lines them up
QString Line(const QString& caption, const QString& figures)
{
    return caption + u'\t' + figures;
}

} // namespace

// The heading carries no tab and the rows below it do. A plan from the planner gives three more
// rows than one from the construction; the last three rows appear for both.
QStringList ProjectPlanLines(const ProjectRecord& r, UnitSystem units)
{
    const SheetFigures figures{units};
    auto length = [&](const Measure& m) { return figures.Length(m); };
    auto perLength = [&](const Measure& m) { return figures.PerLength(m); };
    auto line = Line;
    QStringList lines;
    const ProjectPlan& p = r.Plan;
    lines << (p.FromPlanner
                  ? QCoreApplication::translate("ProjectSheet", "The Plan (From The Planner)")
                  : QCoreApplication::translate("ProjectSheet", "The Plan (From The Construction)"));
    if (p.FromPlanner) {
        lines << line(QCoreApplication::translate("ProjectSheet", "Pieces"),
                      p.Pieces ? PlanNumber(*p.Pieces, 0) : QStringLiteral("-"));
        lines << line(QCoreApplication::translate("ProjectSheet", "Finished Size Of One Piece"),
                      QCoreApplication::translate("ProjectSheet", "%1 x %2")
                          .arg(length(p.FinishedLength), length(p.FinishedWidth)));
        // The three allowances are joined with slashes, not tabs, so they print as one figure in
        // the first column instead of spreading over three.
        lines << line(QCoreApplication::translate("ProjectSheet", "Hem Or Fringe / Sampling / Loom Waste"),
                      length(p.HemAllowance) + QStringLiteral(" / ") + length(p.Sampling) +
                          QStringLiteral(" / ") + length(p.LoomWaste));
    }
    lines << line(QCoreApplication::translate("ProjectSheet", "Width In The Reed"), length(p.WidthInReed));
    lines << line(QCoreApplication::translate("ProjectSheet", "Length To Weave"), length(p.LengthToWeave));
    lines << line(QCoreApplication::translate("ProjectSheet", "Sett / Picks"),
                  perLength(p.Sett) + QStringLiteral(" / ") + perLength(p.Picks));
    return lines;
}

QStringList ProjectSheetLines(const ProjectRecord& r, UnitSystem units)
{
    const SheetFigures figures{units};
    auto length = [&](const Measure& m) { return figures.Length(m); };
    auto perLength = [&](const Measure& m) { return figures.PerLength(m); };
    auto weight = [&](const Measure& m) { return figures.Weight(m); };
    auto line = Line;

    QStringList lines;
    // The title has to stay first and without a tab, because the layout recognizes it by its
    // position alone.
    lines << QCoreApplication::translate("ProjectSheet", "Project: %1").arg(r.Name);
    lines << line(QCoreApplication::translate("ProjectSheet", "Stage"), ProjectStage(r));
    lines << line(QCoreApplication::translate("ProjectSheet", "Weave"),
                  r.Weave.isEmpty() ? QStringLiteral("-") : StoredWeaveCaption(r.Weave));
    lines << line(QCoreApplication::translate("ProjectSheet", "Planned / Warped"),
                  DateText(r.Planned) + QStringLiteral(" / ") + DateText(r.Warped));
    lines << line(QCoreApplication::translate("ProjectSheet", "Off The Loom / Finished"),
                  DateText(r.OffLoom) + QStringLiteral(" / ") + DateText(r.Finished));
    // An empty string is the gap between two blocks; it has no tab, and the layout prints it
    // without an underline.
    lines << QString();

    lines << ProjectPlanLines(r, units);
    lines << QString();

    const ProjectMeasurements& m = r.Measured;
    lines << QCoreApplication::translate("ProjectSheet", "Measured");
    lines << line(QCoreApplication::translate("ProjectSheet", "Width In The Reed"), length(m.WidthInReed));
    lines << line(QCoreApplication::translate("ProjectSheet", "Picks Measured"), perLength(m.PicksPerInch));
    lines << line(QCoreApplication::translate("ProjectSheet", "Length Woven Under Tension"),
                  length(m.WovenLength));
    // Width comes before length here, while the plan's finished size gives length first.
    lines << line(QCoreApplication::translate("ProjectSheet", "Off The Loom, Relaxed"),
                  QCoreApplication::translate("ProjectSheet", "%1 wide, %2 long")
                      .arg(length(m.OffLoomWidth), length(m.OffLoomLength)));
    lines << line(QCoreApplication::translate("ProjectSheet", "After Wet Finishing"),
                  QCoreApplication::translate("ProjectSheet", "%1 wide, %2 long")
                      .arg(length(m.FinishedWidth), length(m.FinishedLength)));
    lines << QString();

    // This heading has tabs of its own, so it is laid out like the rows below it and its column
    // titles stand over their figures.
    lines << line(QCoreApplication::translate("ProjectSheet", "Real Figures"),
                  //: column headings of the real figures
                  QCoreApplication::translate("ProjectSheet", "Planned") + u'\t' +
                      QCoreApplication::translate("ProjectSheet", "Real") + u'\t' +
                      QCoreApplication::translate("ProjectSheet", "Difference"));
    for (const FigureComparison& c : CompareWithPlan(r)) {
        // A comparison may lack a side; its empty text becomes "-" so that the row keeps its three
        // columns.
        auto or_ = [](const QString& t) { return t.isEmpty() ? QStringLiteral("-") : LocalFiguresIn(t); };
        // The three texts go in through one arg call, which fills the places in a single pass, so
        // a percent sign in a figure is not mistaken for a place marker.
        lines << line(c.caption, QStringLiteral("%1\t%2\t%3")
                                     .arg(or_(PercentText(c.planned)), or_(PercentText(c.real)),
                                          or_(DifferenceText(c.Difference()))));
    }
    lines << QString();

    lines << line(QCoreApplication::translate("ProjectSheet", "Yarns"),
                  //: column headings of the yarns' weights
                  QCoreApplication::translate("ProjectSheet", "Bill Asked") + u'\t' +
                      QCoreApplication::translate("ProjectSheet", "Used") + u'\t' +
                      QCoreApplication::translate("ProjectSheet", "Left"));
    for (const ProjectYarn& y : r.Yarns) {
        // A blank colour leaves the description alone, without a trailing comma; otherwise "Wool"
        // and "Red" give "Wool, Red".
        const QString yarn = y.Color.trimmed().isEmpty()
                                 ? y.Description.trimmed()
                                 : QStringLiteral("%1, %2").arg(y.Description.trimmed(), y.Color.trimmed());
        const QString name =
            (y.Role == YarnRole::Warp ? QCoreApplication::translate("ProjectSheet", "Warp: %1")
                                      : QCoreApplication::translate("ProjectSheet", "Weft: %1"))
                .arg(yarn);
        lines << line(name, QStringLiteral("%1\t%2\t%3")
                                .arg(weight(y.AskedPounds), weight(y.UsedPounds()), weight(y.LeftPounds)));
    }
    // Notes of nothing but white space add neither gap nor heading. Blank lines inside real notes
    // are kept, as the split does not drop empty parts.
    if (!r.Notes.trimmed().isEmpty()) {
        lines << QString() << QCoreApplication::translate("ProjectSheet", "Notes");
        for (const QString& n : r.Notes.split(u'\n'))
            lines << n;
    }
    return lines;
}

// Returns false as soon as the surface reports failure before a line; otherwise the result is that
// of ending the document.
bool LayOutProjectSheet(PrintSurface& s, const ProjectRecord& record, const QImage& firstPhoto,
                        UnitSystem units)
{
    const QStringList lines = ProjectSheetLines(record, units);
    bool first = true;
    for (const QString& text : lines) {
        if (!s.Ok())
            return false;
        // Only the first tab divides caption from figures; the later ones separate columns.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0) {
            // a heading
            s.SetUnderline(!text.isEmpty() && !first);
            s.PrintText(text);
            s.SetUnderline(false);
        } else {
            s.SetCurrentX(Indent);
            s.PrintText(text.left(tab));
            // the figures in columns of their own, so planned, real and difference line up
            const QStringList columns = text.mid(tab + 1).split(u'\t');
            for (qsizetype c = 0; c < columns.size(); ++c) {
                // Columns start at 4320, 6120 and 7920. When the text before runs past its column,
                // the next starts 120 twips after it: a caption ending at 4500 puts the first
                // figure at 4620, and later columns return to their places if there is room.
                s.SetCurrentX(std::max(FigureColumn + int(c) * ColumnStep, s.CurrentX() + 120));
                s.PrintText(columns[c]);
            }
        }
        s.EndLine();
        // Runs once, after the title; a null image leaves the sheet without a picture or its gap.
        if (first && !firstPhoto.isNull()) {
            s.EndLine();
            // 3 inches high, or 6 wide for a wide photo, keeping its shape
            int height = 3 * TwipsPerInch;
            // Multiplying before dividing keeps the precision in whole numbers. A 1600 by 1200
            // photo becomes 5760 by 4320 twips; the divisor is held at 1 or more to rule out
            // division by zero.
            int width = height * firstPhoto.width() / std::max(1, firstPhoto.height());
            // Reached when a photo is more than twice as wide as high: 4000 by 1000 would be 17280
            // wide, so it is set to 8640 and its height recomputed as 2160.
            if (width > 6 * TwipsPerInch) {
                width = 6 * TwipsPerInch;
                height = width * firstPhoto.height() / std::max(1, firstPhoto.width());
            }
            s.PrintPicture(firstPhoto, width, height);
            s.EndLine();
        }
        first = false;
    }
    return s.EndDocument();
}

} // namespace carvolin
