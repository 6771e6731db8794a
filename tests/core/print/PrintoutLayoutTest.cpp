// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/SampleDesigns.h"

#include "design/DesignGrids.h"
#include "draft/Draft.h"
#include "file/FabricFileReader.h"
#include "file/FabricFileWriter.h"
#include "materials/MaterialBill.h"
#include "planner/FinishedSizePlan.h"
#include "print/PrintoutLayout.h"
#include "session/AppState.h"
#include "support/RecordingPrintSurface.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace carvolin;
using namespace carvolin::test;
using namespace Qt::StringLiterals;

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Piece = RecordingPrintSurface::Piece;

// text, x, underline of the pieces of one line
using Placed = std::tuple<QString, int, bool>;

QList<Placed> Placements(const QList<Piece>& pieces)
{
    QList<Placed> out;
    for (const Piece& p : pieces)
        out.append({p.text, p.x, p.underline});
    return out;
}

QStringList Texts(const QList<Piece>& pieces)
{
    QStringList out;
    for (const Piece& p : pieces)
        out << p.text;
    return out;
}

// Two weft and three warp yarns for 12.5 yards; the first weft yarn weighs a
// quarter pound per yard and the last warp yarn too little to show.
class PrintoutLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TwoWeftThreeWarp(m_state.Design);
        m_state.Design.Weft(1).Weight = 0.25f;
        m_state.Design.Warp(3).Weight = 0.0001f;
        // filled straight from the entries, so the figures laid out are the ones set here
        m_state.Design.WarpLength = 12.5f;
        SetUpMaterialGrid(m_state);
        const MaterialBoxTexts boxes = FillMaterialGrid(m_state, 12.5f);
        m_head = {QDate(2024, 3, 5), boxes.Text2, boxes.Text5, boxes.Text3, QStringLiteral("27"),
                  boxes.Text1,       {},          {},          {}};
    }

    bool Print(RecordingPrintSurface& surface)
    {
        PreparePrinter(surface);
        return PrintSpecification(surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount);
    }

    AppState m_state;
    SpecificationHead m_head;
    RecordingPrintSurface m_surface;
};

TEST_F(PrintoutLayoutTest, PrintsTheHeadLinesFromTheBoxes)
{
    ASSERT_TRUE(Print(m_surface));
    EXPECT_EQ(m_surface.FontFamily(), "arial");
    EXPECT_EQ(m_surface.PointSize(), 10);
    EXPECT_TRUE(m_surface.Landscape());

    // a figure typed without its sign space still stands apart from its label
    const QStringList head = {"Date: March/05/2024", "Reed Width - Inches 20", "Weft Repeat: 20",
                              "Weft Shots / Inch: 16", "Warp Waste - Inches: 27"};
    for (int line = 0; line < head.size(); ++line) {
        const QList<Piece> pieces = m_surface.Line(line);
        ASSERT_EQ(pieces.size(), 1) << line;
        EXPECT_EQ(pieces[0].text, head[line]);
        EXPECT_EQ(pieces[0].x, 800);
        EXPECT_EQ(pieces[0].y, 1440 + 240 * line);
        EXPECT_FALSE(pieces[0].underline);
    }
    EXPECT_TRUE(m_surface.Line(5).isEmpty()) << "an empty line before the table";
    EXPECT_EQ(Placements(m_surface.Line(6)), (QList<Placed>{{"Wt & Cost For  12.5 Yards", 10500, false}}));
}

TEST_F(PrintoutLayoutTest, PrintsTheWarpToWindTheEndsAndTheSettUnderTheWaste)
{
    m_head.warpToWind = QStringLiteral("13.250");
    m_head.totalEnds = QStringLiteral("244");
    m_head.sett = QStringLiteral("12.20");
    ASSERT_TRUE(Print(m_surface));
    const QStringList lines = {"Warp Waste - Inches: 27", "Warp To Wind - Yards: 13.250",
                               "Total Warp Ends: 244", "Sett - Ends Per Inch: 12.20"};
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Texts(m_surface.Line(4 + i)), QStringList{lines[i]}) << i;
    EXPECT_TRUE(m_surface.Line(8).isEmpty());
    EXPECT_EQ(Texts(m_surface.Line(9)), QStringList{"Wt & Cost For  12.5 Yards"});
}

TEST_F(PrintoutLayoutTest, PrintsTheUnderlinedHeaderThenOneLinePerGridRow)
{
    ASSERT_TRUE(Print(m_surface));

    EXPECT_EQ(Placements(m_surface.Line(7)), (QList<Placed>{{"Yarn Description", 800, true},
                                                            {"Color ", 4000, true},
                                                            {"Yield ", 5300, true},
                                                            {"Shots/Ends ", 6240, true},
                                                            {"Lbs/Yard ", 7900, true},
                                                            {"$/Yard ", 9200, true},
                                                            {"Total Lbs. ", 10500, true},
                                                            {"Total Cost ", 11800, true}}))
        << "the header shares its line with the empty row 1";
    // rows 2 to 17 follow on lines 8 to 23; nothing comes after them
    EXPECT_EQ(m_surface.LinesEnded(), 24);
    EXPECT_TRUE(m_surface.Ended());
    EXPECT_EQ(m_surface.Pages(), 1);
    EXPECT_EQ(Texts(m_surface.Line(8)), QStringList{"Weft Yarns:"});
    EXPECT_EQ(m_surface.Line(8)[0].x, 800);
    for (int line : {12, 18, 20, 21, 22, 23})
        EXPECT_TRUE(m_surface.Line(line).isEmpty()) << line;
    EXPECT_TRUE(m_surface.Pieces().constLast().line == 19) << "the fabric totals are the last line printed";
}

TEST_F(PrintoutLayoutTest, UnderlinesTheRowAboveEachTotalsRow)
{
    ASSERT_TRUE(Print(m_surface));
    for (const Piece& p : m_surface.Pieces()) {
        const bool underlined = p.line == 7 || p.line == 4 + 6 || p.line == 10 + 6;
        EXPECT_EQ(p.underline, underlined) << p.text.toStdString() << " on line " << p.line;
    }
    EXPECT_EQ(m_surface.Line(10).size(), 8) << "the last weft row, every cell";
}

TEST_F(PrintoutLayoutTest, PlacesTextsAtTheirColumnAndFiguresAtTheColumnsEdge)
{
    ASSERT_TRUE(Print(m_surface));
    const QList<Piece> row3 = m_surface.Line(3 + 6);
    ASSERT_EQ(row3.size(), 8);
    EXPECT_EQ(Placements(row3.mid(0, 4)), (QList<Placed>{{"Cotton 8/2", 800, false},
                                                         {"Natural White", 4000, false},
                                                         {"3360", 5300, false},
                                                         {"12", 6600, false}}))
        << "columns 0 to 3 are text at their left edge, numbers or not";
    EXPECT_EQ(m_state.MaterialGrid.TextAt(3, 4), " 0.250 ");
    EXPECT_EQ(row3[4].text, "0.250");
    EXPECT_EQ(row3[4].endX, 8600);
    const int edges[] = {8600, 9900, 11200, 12500};
    for (int c = 4; c < 8; ++c)
        EXPECT_EQ(row3[c].endX, edges[c - 4]) << row3[c].text.toStdString();

    // a figure that reads 0 is printed as its text at the column's left edge
    const QList<Piece> row10 = m_surface.Line(10 + 6);
    ASSERT_EQ(row10.size(), 8);
    EXPECT_EQ(row10[4].text, "0.000");
    EXPECT_EQ(row10[4].x, 7900);
    EXPECT_EQ(row10[0].text, "Silk Noil") << "the padded description is trimmed";
}

TEST_F(PrintoutLayoutTest, PrintsTheTotalsLabelsWhereTheColourColumnStarts)
{
    ASSERT_TRUE(Print(m_surface));
    const QList<std::pair<int, QString>> totals = {
        {5, "Weft Totals:"}, {11, "Warp Totals:"}, {13, "Fabric Totals:"}};
    for (const auto& [row, label] : totals) {
        const QList<Piece> pieces = m_surface.Line(row + 6);
        ASSERT_FALSE(pieces.isEmpty()) << row;
        EXPECT_EQ(pieces[0].text, label);
        EXPECT_EQ(pieces[0].x, 4000);
        for (const Piece& p : pieces.mid(1))
            EXPECT_GE(p.x, 5300) << "nothing is printed in the colour column of a totals row";
    }
    EXPECT_EQ(Texts(m_surface.Line(11 + 6)),
              (QStringList{"Warp Totals:", "244", "0.171", "0.680", "2.144", "8.500"}))
        << "each total the sum of the figures above it";
}

// The bill's labels come in the weaver's language: a totals row is still
// laid out as one (its label in the colour column, the row above underlined)
// whatever words it holds, and a yarn named like a label is no totals row.
TEST_F(PrintoutLayoutTest, FindsTheTotalsRowsWhateverTheirLabelsSay)
{
    GridModel& g = m_state.MaterialGrid;
    for (const auto& [row, label] :
         {std::pair{5, "Summe Schuss:"}, {11, "Summe Kette:"}, {13, "Stoff gesamt:"}}) {
        g.SetRow(row);
        g.SetCol(0);
        g.SetText(QString::fromUtf8(label));
    }
    g.SetRow(3);
    g.SetCol(0);
    g.SetText(QStringLiteral("  Totals: Cotton 8/2 "));
    ASSERT_TRUE(Print(m_surface));
    for (int row : {5, 11, 13}) {
        const QList<Piece> pieces = m_surface.Line(row + 6);
        ASSERT_FALSE(pieces.isEmpty()) << row;
        EXPECT_EQ(pieces[0].x, 4000) << row;
    }
    EXPECT_EQ(m_surface.Line(3 + 6)[0].x, 800) << "a yarn's row keeps its description in the first column";
    for (const Piece& p : m_surface.Pieces()) {
        const bool underlined = p.line == 7 || p.line == 4 + 6 || p.line == 10 + 6;
        EXPECT_EQ(p.underline, underlined) << p.text.toStdString() << " on line " << p.line;
    }
}

TEST_F(PrintoutLayoutTest, ALongSheetGoesOnAtTheTopOfTheNextPage)
{
    // room for twelve lines below the one-inch top
    RecordingPrintSurface surface(100, 240, 1440 + 240 * 12);
    ASSERT_TRUE(Print(surface));
    EXPECT_EQ(surface.Pages(), 2);
    for (const Piece& p : surface.Pieces())
        EXPECT_EQ(p.page, p.line < 12 ? 1 : 2) << p.text.toStdString();
    const QList<Piece> warpLabel = surface.Line(13);
    ASSERT_EQ(warpLabel.size(), 1);
    EXPECT_EQ(warpLabel[0].text, "Warp Yarns:");
    EXPECT_EQ(warpLabel[0].y, 240) << "line 12, the empty row 6, is the new page's first";
}

TEST_F(PrintoutLayoutTest, TrailingEmptyRowsStartNoBlankPage)
{
    // the page is full just after the fabric totals
    RecordingPrintSurface surface(100, 240, 1440 + 240 * 21);
    ASSERT_TRUE(Print(surface));
    EXPECT_EQ(surface.Pages(), 1);
}

TEST_F(PrintoutLayoutTest, StopsWhereTheSurfaceFails)
{
    m_surface.FailAfter(10);
    EXPECT_FALSE(Print(m_surface));
    EXPECT_EQ(m_surface.Pieces().size(), 10);
    EXPECT_FALSE(m_surface.Ended()) << "a failed sheet is not sent";
    EXPECT_LT(m_surface.LinesEnded(), 24);
}

TEST(PrintoutRows, PrintsOnlyTheHeaderWhenNothingWasFilled)
{
    AppState state;
    SetUpMaterialGrid(state);
    RecordingPrintSurface surface;
    SpecificationHead head;
    head.date = QDate(2024, 1, 1);
    ASSERT_TRUE(PrintSpecification(surface, head, state.MaterialGrid, 0));
    EXPECT_EQ(surface.LinesEnded(), 7);
    EXPECT_EQ(surface.Line(7).size(), 8);
    EXPECT_TRUE(surface.Ended());
}

struct HeadCase {
    int year, month, day;
    const char* yardsWoven; // the Yards Woven box
    const char* date;
    const char* lengthLine;
};

class SpecificationHeadTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(SpecificationHeadTest, WritesTheDateAndTheYardsWoven)
{
    const HeadCase& c = GetParam();
    AppState state;
    RecordingPrintSurface surface;
    SpecificationHead head;
    head.date = QDate(c.year, c.month, c.day);
    head.yardsWoven = QString::fromUtf8(c.yardsWoven);
    ASSERT_TRUE(PrintSpecification(surface, head, state.MaterialGrid, 0));
    EXPECT_EQ(surface.Line(0)[0].text, QStringLiteral("Date: ") + QString::fromUtf8(c.date));
    EXPECT_EQ(surface.Line(6)[0].text, QString::fromUtf8(c.lengthLine));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecificationHeadTest,
    ::testing::Values(HeadCase{2024, 3, 5, "12.5", "March/05/2024", "Wt & Cost For  12.5 Yards"},
                      HeadCase{2023, 12, 25, "12.5 yards", "December/25/2023", "Wt & Cost For  12.5 Yards"},
                      HeadCase{2000, 1, 1, "0.5", "January/01/2000", "Wt & Cost For  .5 Yards"},
                      HeadCase{1999, 9, 30, " ", "September/30/1999", "Wt & Cost For  0 Yards"},
                      HeadCase{2010, 7, 4, "-3", "July/04/2010", "Wt & Cost For -3 Yards"}));

// A single whose 7-digit text ends in an exact half rounds up wherever its
// three-decimal figure is shown: the weft and warp grids, the fabric file,
// the bill of materials and the printed sheet. Its binary value lies just
// below the half, which rounded down on the grids and in the file.
struct HalfCase {
    const char* name;
    float value;
    const char* shown;
    const char* roundedDown;
};

class SameFigureEverywhereTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(SameFigureEverywhereTest, GridsFileBillAndSheetShowOneFigure)
{
    const HalfCase& c = GetParam();
    const QString shown = QString::fromLatin1(c.shown);
    const QString down = QString::fromLatin1(c.roundedDown);
    ASSERT_LT(static_cast<double>(c.value), NumericValue(SignSpaced(c.value)))
        << "the case lies below its text";
    AppState state;
    AddWeft(state.Design, QStringLiteral(" Cotton 8/2"), QStringLiteral(" Blue"), 800, 12, c.value, c.value);
    AddWarp(state.Design, QStringLiteral(" Linen"), QStringLiteral(" Flax"), 2400, 120, c.value, c.value, 12);

    RefreshWeftGrid(state);
    RefreshWarpGrid(state);
    EXPECT_EQ(state.WeftGrid.TextAt(1, 4).trimmed(), shown) << "weft Lbs/Yard";
    EXPECT_EQ(state.WeftGrid.TextAt(1, 5).trimmed(), shown) << "weft $/Yard";
    EXPECT_EQ(state.WarpGrid.TextAt(1, 5).trimmed(), shown) << "warp Lbs/Yard";
    EXPECT_EQ(state.WarpGrid.TextAt(1, 6).trimmed(), shown) << "warp $/Yard";

    const QStringList lines = FabricDataLines(state.Design, QStringLiteral("/home/weaver/towel.txt"));
    const QStringList figures = lines.filter(QRegularExpression(QStringLiteral("^(Weight|Cost):")));
    const QString weight = QStringLiteral("Weight:") + shown;
    const QString cost = QStringLiteral("Cost:") + shown;
    EXPECT_EQ(figures, (QStringList{weight, cost, weight, cost}));

    // filled straight from the entries, so the figure under test reaches the bill unchanged
    state.Design.WarpLength = 1;
    SetUpMaterialGrid(state);
    const MaterialBoxTexts boxes = FillMaterialGrid(state, 1);
    const GridModel& bill = state.MaterialGrid;
    for (int col : {4, 5}) {
        EXPECT_EQ(bill.TextAt(3, col).trimmed(), shown) << "bill, weft row, column " << col;
        EXPECT_EQ(bill.TextAt(7, col).trimmed(), shown) << "bill, warp row, column " << col;
    }

    RecordingPrintSurface sheet;
    ASSERT_TRUE(PrintSpecification(sheet,
                                   {QDate(2024, 3, 1),
                                    boxes.Text2,
                                    boxes.Text5,
                                    boxes.Text3,
                                    QStringLiteral(" 0"),
                                    boxes.Text1,
                                    {},
                                    {},
                                    {}},
                                   bill, state.MaterialRowCount));
    int onSheet = 0;
    for (const Piece& p : sheet.Pieces()) {
        onSheet += p.text == shown ? 1 : 0;
        EXPECT_NE(p.text, down) << "the sheet rounds down";
    }
    EXPECT_GE(onSheet, 4) << "both figures of both yarns, per yard and for the one yard woven";
}

INSTANTIATE_TEST_SUITE_P(Table, SameFigureEverywhereTest,
                         ::testing::Values(HalfCase{"EighthAndAHalf", 0.1255f, "0.126", "0.125"},
                                           HalfCase{"QuarterAndAHalf", 0.2505f, "0.251", "0.250"},
                                           HalfCase{"OneAndAHalf", 1.0005f, "1.001", "1.000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file saved before the figures were rounded from their text holds three
// decimals that read back to the very same figures on every page and in the
// next save.
class OldFileFigureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OldFileFigureTest, ReadsBackTheSame)
{
    const QString figure = QString::fromLatin1(GetParam());
    const QByteArray file =
        QByteArray("Reed Width: 10\r\nPattern Repeat: 12\r\nPicks Per Inch: 20\r\nStart Weft: *\r\n"
                   "Number Of Weft Yarns: 1\r\nWeft #: 1\r\nYarn ID: 1\r\nDescription: Cotton\r\n"
                   "Color: Blue\r\nYield: 800\r\nShots: 12\r\nWeight:") +
        figure.toLatin1() + "\r\nCost:" + figure.toLatin1() +
        "\r\nStart Warp: *\r\nNumber Of Warp Yarns: 0\r\n";
    const FabricReadResult read =
        ParseFabricData(file, FabricDesign(), QStringLiteral("/home/weaver/old.txt"));
    ASSERT_TRUE(read.Ok()) << read.problem->reason.toStdString();
    AppState state;
    state.Design = read.design;
    RefreshWeftGrid(state);
    EXPECT_EQ(state.WeftGrid.TextAt(1, 4).trimmed(), figure);
    EXPECT_EQ(state.WeftGrid.TextAt(1, 5).trimmed(), figure);
    const QStringList saved = FabricDataLines(state.Design, QStringLiteral("/home/weaver/old.txt"));
    EXPECT_TRUE(saved.contains(QStringLiteral("Weight:") + figure));
    EXPECT_TRUE(saved.contains(QStringLiteral("Cost:") + figure));
    CalculateWovenLength(state, u"1");
    EXPECT_EQ(state.MaterialGrid.TextAt(3, 4).trimmed(), figure);
    EXPECT_EQ(state.MaterialGrid.TextAt(3, 5).trimmed(), figure);
}

INSTANTIATE_TEST_SUITE_P(Table, OldFileFigureTest,
                         ::testing::Values("0.125", "0.250", "1.000", "0.999", "12.345", "4095.999"));

} // namespace

namespace {

TEST_F(PrintoutLayoutTest, ClothGoesOnASecondPageAtActualSizeWithItsYarns)
{
    m_state.Design.Warp(1).YarnId = 5;
    ClothPage cloth;
    cloth.design = &m_state.Design;
    cloth.weave = Weave::Twill22;
    cloth.colours.SetSwatch(5, QColor(0x12, 0x34, 0x56));
    PreparePrinter(m_surface);
    ASSERT_TRUE(
        PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    ASSERT_EQ(m_surface.Pages(), 2);
    ASSERT_EQ(m_surface.Pictures().size(), 1);
    const RecordingPrintSurface::Picture& picture = m_surface.Pictures().constFirst();
    EXPECT_EQ(picture.page, 2);
    EXPECT_EQ(picture.width, ClothPictureWidth);
    EXPECT_EQ(picture.height, ClothPictureHeight);
    // the picture holds as many dots as its inches at the print resolution
    EXPECT_EQ(picture.image.width(), ClothPictureWidth * ClothPictureDpi / 1440);
    QStringList second;
    for (const Piece& p : m_surface.Pieces())
        if (p.page == 2)
            second << p.text;
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.constFirst(), QStringLiteral("Fabric Preview - 2/2 Twill - Actual Size"));
    EXPECT_TRUE(second.contains(QStringLiteral("#123456")));
    for (const Piece& p : m_surface.Pieces()) {
        if (p.page == 2 && p.text == QStringLiteral("Warp")) {
            EXPECT_GT(p.y, picture.y + picture.height - 1);
        }
    }
}

// A yarn's colour longer than its column pushes the share along instead of
// running into it ("Bleached Whit40.0%"); every legend text stays whole.
TEST_F(PrintoutLayoutTest, ALongColourNeverRunsIntoItsShareOnTheClothPage)
{
    m_state.Design.Warp(1).Description = QStringLiteral("Unmercerized Cotton 8/2 Natura");
    m_state.Design.Warp(1).Color = QStringLiteral("Bleached White With Blue Flec");
    ClothPage cloth;
    cloth.design = &m_state.Design;
    PreparePrinter(m_surface);
    ASSERT_TRUE(
        PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    QMap<int, QList<Piece>> lines;
    for (const Piece& p : m_surface.Pieces())
        if (p.page == 2)
            lines[p.line].append(p);
    bool sawColour = false;
    for (const QList<Piece>& line : lines) {
        for (qsizetype i = 1; i < line.size(); ++i)
            EXPECT_LT(line[i - 1].endX, line[i].x)
                << line[i - 1].text.toStdString() << " | " << line[i].text.toStdString();
        for (const Piece& p : line)
            sawColour = sawColour || p.text == QStringLiteral("Bleached White With Blue Flec");
    }
    EXPECT_TRUE(sawColour);
}

TEST_F(PrintoutLayoutTest, ClothPageOfAnEmptyWarpSaysSoAndHasNoPicture)
{
    m_state.Design.WarpYarnCount = 0;
    ClothPage cloth;
    cloth.design = &m_state.Design;
    PreparePrinter(m_surface);
    ASSERT_TRUE(
        PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    EXPECT_TRUE(m_surface.Pictures().isEmpty());
    EXPECT_EQ(m_surface.Pages(), 2);
    EXPECT_EQ(m_surface.Pieces().constLast().text,
              QStringLiteral("There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth"));
}

// ---- the cloth that was designed ----

// A point twill on four shafts, eight ends and eight picks: red ends, a
// yellow weft; treadled or, for a table loom, lifted.
std::shared_ptr<const Draft> PointTwill(bool liftplan, const QString& title)
{
    auto d = std::make_shared<Draft>();
    d->title = title;
    d->shafts = 4;
    d->treadles = liftplan ? 0 : 4;
    d->liftplan = liftplan;
    for (const int shaft : {1, 2, 3, 4, 3, 2, 1, 2})
        d->threading.push_back(uint64_t{1} << (shaft - 1));
    const std::vector<uint64_t> sheds{0b0011, 0b0110, 0b1100, 0b1001};
    if (liftplan) {
        for (int p = 0; p < 8; ++p)
            d->lifts.push_back(sheds[static_cast<size_t>(p % 4)]);
    } else {
        d->tieUp = sheds;
        for (int p = 0; p < 8; ++p)
            d->treadling.push_back(uint64_t{1} << (p % 4));
    }
    d->palette = {QColor(200, 0, 0), QColor(250, 220, 0)};
    d->warpColours.assign(8, 0);
    d->weftColours.assign(8, 1);
    d->endsPerInch = 8;
    d->picksPerInch = 8;
    return d;
}

struct DraftSheetCase {
    const char* name;
    bool liftplan;
    const char* title;
    const char* heading;
    const char* moves; // how the picks are made, as the line under the drawdown says
};

class DraftSheetTest : public PrintoutLayoutTest, public ::testing::WithParamInterface<DraftSheetCase> {};

TEST_P(DraftSheetTest, TheClothPageShowsTheDraftsDrawdownWithItsThreadingTieUpAndTreadling)
{
    const DraftSheetCase& c = GetParam();
    ClothPage cloth;
    cloth.design = &m_state.Design;
    cloth.weave = Weave::Plain; // what the weave list says does not matter with a draft
    cloth.draft = PointTwill(c.liftplan, QString::fromUtf8(c.title));
    PreparePrinter(m_surface);
    ASSERT_TRUE(
        PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    QStringList second;
    for (const Piece& p : m_surface.Pieces())
        if (p.page == 2)
            second << p.text;
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.constFirst().toStdString(), c.heading);
    EXPECT_FALSE(second.join(u'|').contains(u"Plain Weave"));
    EXPECT_TRUE(second.join(u'|').contains(QString::fromUtf8(c.moves))) << second.join(u'|').toStdString();
    EXPECT_TRUE(second.join(u'|').contains(u"4 Shafts, 8 Ends"));

    ASSERT_EQ(m_surface.Pictures().size(), 1);
    const QImage& image = m_surface.Pictures().constFirst().image;
    // the cloth in the draft's colours: red where the ends show, yellow where the weft does
    // and the dark marks of the threading above it and the treadling beside it
    int red = 0, yellow = 0, darkTop = 0, darkRight = 0;
    const int band = image.height() / 10;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor px = image.pixelColor(x, y);
            red += px == QColor(200, 0, 0);
            yellow += px == QColor(250, 220, 0);
            if (qGray(px.rgb()) < 80 && px != QColor(200, 0, 0)) {
                darkTop += y < band && x < image.width() / 2;
                darkRight += y > band && x > image.width() - image.width() / 10;
            }
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(yellow, 0);
    EXPECT_GT(darkTop, 0) << "the threading along the top";
    EXPECT_GT(darkRight, 0) << "the treadling or liftplan down the right";
    // eight ends at eight an inch are an inch of cloth: the treadling stands
    // beside it, not at the far edge of the page
    const RecordingPrintSurface::Picture& printed = m_surface.Pictures().constFirst();
    EXPECT_LT(printed.width, 2 * 1440);
    EXPECT_EQ(printed.width * ClothPictureDpi / 1440, image.width()) << "printed at its actual size";
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, DraftSheetTest,
    ::testing::Values(DraftSheetCase{"Treadled", false, "Point Twill",
                                     "Fabric Preview - Point Twill - Actual Size",
                                     "4 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right"},
                      DraftSheetCase{"Lifted", true, "Point Twill",
                                     "Fabric Preview - Point Twill - Actual Size", "Liftplan: 8 Picks"},
                      DraftSheetCase{"Untitled", false, "  ",
                                     "Fabric Preview - The Design's Draft - Actual Size", "Rising Shed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintoutLayoutTest, ADesignFromThePlannerGivesThePlansFiguresOnTheClothPage)
{
    PlanTexts plan;
    plan.Pieces = "3";
    plan.FinishedLength = "60";
    plan.FinishedWidth = "35";
    plan.HemAllowance = "8";
    plan.Sampling = "20";
    plan.LoomWaste = "60";
    plan.EndsPerUnit = "8";
    plan.PicksPerUnit = "9";
    plan.TakeUp = "10";
    plan.LengthShrinkage = "8";
    plan.DrawIn = "5";
    plan.WidthShrinkage = "6";
    plan.Units = PlanUnits::Centimetres;
    ClothPage cloth;
    cloth.design = &m_state.Design;
    cloth.plan = std::make_shared<const PlanTexts>(plan);
    PreparePrinter(m_surface);
    ASSERT_TRUE(
        PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    QStringList second;
    for (const Piece& p : m_surface.Pieces())
        if (p.page == 2)
            second << p.text;
    // 68 cm a piece / 0.9 / 0.92 = 82.13 cm woven
    for (const char* line :
         {"Planned With The Finished-Size Planner:", "3 Pieces, Each 60 cm Long And 35 cm Wide When Finished",
          "Hems 8 cm A Piece, Sampling 20 cm, Loom Waste 60 cm",
          "Take-Up 10 %, Shrinkage In Length 8 %, Draw-In 5 %, Shrinkage In Width 6 %",
          "Sett 8 Ends And 9 Picks Per cm"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(line)))
            << line << " in " << second.join(u'|').toStdString();
    const auto figures = std::find_if(second.begin(), second.end(), [](const QString& t) {
        return t.startsWith(u"Woven Length Of A Piece");
    });
    ASSERT_NE(figures, second.end());
    EXPECT_TRUE(figures->startsWith(u"Woven Length Of A Piece 82.13 cm")) << figures->toStdString();

    // a plan that no longer works out says nothing rather than wrong figures
    plan.TakeUp = "100";
    EXPECT_TRUE(PlanSheetLines(plan).isEmpty());
}

// Under a decimal comma every figure the sheet prints has the comma: the
// head lines, the rows, the totals, the cloth page's legend and the plan's
// figures. The grid it prints from keeps its point, as files do.
TEST_F(PrintoutLayoutTest, UnderADecimalCommaEveryFigureOnTheSheetHasAComma)
{
    m_head.warpToWind = QStringLiteral("13.250");
    m_head.sett = QStringLiteral("12.20");
    PlanTexts plan;
    plan.Pieces = "3";
    plan.FinishedLength = "60.5";
    plan.FinishedWidth = "35";
    plan.EndsPerUnit = "8";
    plan.TakeUp = "10";
    plan.Units = PlanUnits::Centimetres;
    ClothPage cloth;
    cloth.design = &m_state.Design;
    cloth.plan = std::make_shared<const PlanTexts>(plan);
    const QStringList gridBefore = [&] {
        QStringList texts;
        for (int r = 0; r < m_state.MaterialRowCount; ++r)
            for (int c = 0; c < MaterialGridCols; ++c)
                texts << m_state.MaterialGrid.TextAt(r, c);
        return texts;
    }();
    {
        const LocaleForTest german("de_DE");
        PreparePrinter(m_surface);
        ASSERT_TRUE(
            PrintSpecification(m_surface, m_head, m_state.MaterialGrid, m_state.MaterialRowCount, &cloth));
    }
    EXPECT_EQ(Texts(m_surface.Line(5)), QStringList{"Warp To Wind - Yards: 13,250"});
    EXPECT_EQ(Texts(m_surface.Line(6)), QStringList{"Sett - Ends Per Inch: 12,20"});
    EXPECT_EQ(Texts(m_surface.Line(8)), QStringList{"Wt & Cost For  12,5 Yards"});
    EXPECT_EQ(m_surface.Line(3 + 8)[4].text, "0,250");
    EXPECT_EQ(Texts(m_surface.Line(11 + 8)),
              (QStringList{"Warp Totals:", "244", "0,171", "0,680", "2,144", "8,500"}));
    QStringList second;
    for (const Piece& p : m_surface.Pieces())
        if (p.page == 2)
            second << p.text;
    EXPECT_TRUE(second.contains(QStringLiteral("3 Pieces, Each 60,5 cm Long And 35 cm Wide When Finished")))
        << second.join(u'|').toStdString();
    EXPECT_TRUE(
        std::any_of(second.begin(), second.end(),
                    [](const QString& t) { return t.contains(QRegularExpression(u"^\\d+,\\d%$"_s)); }))
        << "the legend's shares: " << second.join(u'|').toStdString();
    // no figure anywhere on paper keeps its point
    const QRegularExpression pointFigure(u"\\d\\.\\d"_s);
    for (const Piece& p : m_surface.Pieces())
        EXPECT_FALSE(p.text.contains(pointFigure)) << p.text.toStdString();
    QStringList gridAfter;
    for (int r = 0; r < m_state.MaterialRowCount; ++r)
        for (int c = 0; c < MaterialGridCols; ++c)
            gridAfter << m_state.MaterialGrid.TextAt(r, c);
    EXPECT_EQ(gridAfter, gridBefore) << "the grid the files are written from keeps its point";
}

// Every text of the sheet, in every language, stands whole: before the next
// text on its line, inside the page, and a column heading wider than its
// column on more lines above the rows rather than cut.
struct SheetLanguage {
    const char* code;
    // a column and a heading put there in place of the bill's own, or -1
    int column = -1;
    const char* heading = "";
    UnitSystem units = UnitSystem::Imperial;
};

void PrintTo(const SheetLanguage& l, std::ostream* os)
{
    *os << l.code << (l.column >= 0 ? " with a long heading" : "");
}

class SheetFitTest : public ::testing::TestWithParam<SheetLanguage> {
protected:
    SheetFitTest() : m_language(QString::fromUtf8(GetParam().code))
    {
        TwoWeftThreeWarp(m_state.Design);
        m_state.Design.Weft(1).Weight = 0.25f;
        m_state.Design.WarpLength = 12.5f;
        m_state.Units = GetParam().units;
        SetUpMaterialGrid(m_state);
        m_boxes = FillMaterialGrid(m_state, 12.5f);
    }

    LanguageForTest m_language;
    AppState m_state;
    MaterialBoxTexts m_boxes;
};

TEST_P(SheetFitTest, EveryTextStandsWholeBeforeTheNextAndInsideThePage)
{
    GridModel& g = m_state.MaterialGrid;
    if (GetParam().column >= 0) {
        g.SetRow(0);
        g.SetCol(GetParam().column);
        g.SetText(QString::fromUtf8(GetParam().heading));
    }
    // a landscape Letter page less half-inch margins
    constexpr int pageWidth = 14400;
    RecordingPrintSurface surface(100, 240, 10800, pageWidth);
    PreparePrinter(surface);
    const SpecificationHead head = {QDate(2024, 3, 5), m_boxes.Text2, m_boxes.Text5, m_boxes.Text3, u"27"_s,
                                    m_boxes.Text1,     u"13.250"_s,   u"244"_s,      u"12.20"_s};
    ClothPage cloth;
    cloth.design = &m_state.Design;
    ASSERT_TRUE(PrintSpecification(surface, head, g, m_state.MaterialRowCount, &cloth));

    QMap<int, QList<Piece>> lines;
    for (const Piece& p : surface.Pieces())
        lines[p.line].append(p);
    for (QList<Piece>& line : lines) {
        std::sort(line.begin(), line.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
        for (qsizetype i = 0; i < line.size(); ++i) {
            const Piece& p = line[i];
            EXPECT_LE(p.endX, pageWidth) << p.text.toStdString() << " on line " << p.line;
            if (i + 1 < line.size()) {
                EXPECT_LE(p.x + surface.TextWidth(p.text.trimmed()), line[i + 1].x)
                    << p.text.toStdString() << " runs into " << line[i + 1].text.toStdString();
            }
        }
    }

    // the headings stand between the line of the woven length (the tenth) and row 2
    const QString firstRow = g.TextAt(2, 0).trimmed();
    int rowLine = -1;
    for (const Piece& p : surface.Pieces())
        if (p.page == 1 && p.x == PrintColumnX[0] && p.text == firstRow) {
            rowLine = p.line;
            break;
        }
    ASSERT_GT(rowLine, 10) << firstRow.toStdString();
    for (int c = 0; c < MaterialGridCols; ++c) {
        const int x = c == 3 ? ShotsHeaderX : PrintColumnX[c];
        QString whole;
        for (int line = 10; line < rowLine; ++line)
            for (const Piece& p : lines.value(line))
                if (p.x == x) {
                    if (!whole.isEmpty() && !whole.endsWith(u'-'))
                        whole += u' ';
                    else if (whole.endsWith(u'-'))
                        whole.chop(1);
                    whole += p.text.trimmed();
                }
        EXPECT_EQ(whole, g.TextAt(0, c).simplified()) << "heading of column " << c;
    }
    // the totals labels are printed whole too
    for (int row = 2; row < m_state.MaterialRowCount; ++row)
        if (g.At(row, 0).foreColor == ColorBlue) {
            const QList<Piece> line = lines.value(rowLine + row - 2);
            ASSERT_FALSE(line.isEmpty()) << row;
            EXPECT_EQ(line[0].text, g.TextAt(row, 0).trimmed());
        }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SheetFitTest,
    ::testing::Values(SheetLanguage{"en"}, SheetLanguage{"de"}, SheetLanguage{"fi"}, SheetLanguage{"sv"},
                      SheetLanguage{"nb"}, SheetLanguage{"da"}, SheetLanguage{"nl"}, SheetLanguage{"fr"},
                      SheetLanguage{"de", -1, "", UnitSystem::Metric},
                      SheetLanguage{"fi", -1, "", UnitSystem::Metric},
                      SheetLanguage{"fr", -1, "", UnitSystem::Metric},
                      SheetLanguage{"en", 6, "Total Weight Of The Yarns In Pounds "},
                      SheetLanguage{"en", 2, "Kokonaiskustannus "},
                      SheetLanguage{"en", 7,
                                    "Total Cost Of Every Yarn Of The Whole Warp And Weft, Bought New "}),
    [](const ::testing::TestParamInfo<SheetLanguage>& info) {
        return std::string(info.param.code) +
               (info.param.column >= 0 ? "_LongHeadingInColumn" + std::to_string(info.param.column) : "") +
               (info.param.units == UnitSystem::Metric ? "_Metric" : "");
    });

TEST_F(PrintoutLayoutTest, AHeadingTooWideForItsColumnTakesTwoLinesAboveTheRows)
{
    m_state.MaterialGrid.SetRow(0);
    m_state.MaterialGrid.SetCol(6);
    m_state.MaterialGrid.SetText(QStringLiteral("Total Pounds Needed "));
    ASSERT_TRUE(Print(m_surface));
    EXPECT_EQ(Placements(m_surface.Line(7)), (QList<Placed>{{"Total Pounds", 10500, false}}));
    EXPECT_EQ(Placements(m_surface.Line(8)), (QList<Placed>{{"Yarn Description", 800, true},
                                                            {"Color ", 4000, true},
                                                            {"Yield ", 5300, true},
                                                            {"Shots/Ends ", 6240, true},
                                                            {"Lbs/Yard ", 7900, true},
                                                            {"$/Yard ", 9200, true},
                                                            {"Needed", 10500, true},
                                                            {"Total Cost ", 11800, true}}));
    EXPECT_EQ(Texts(m_surface.Line(9)), QStringList{"Weft Yarns:"})
        << "the rows follow one line further down";
}
} // namespace
// A text wider than its column is cut at the next column's edge, so a long
// colour never runs into the yield beside it; figures are never cut.
TEST(PrintoutClippingTest, ALongTextStopsAtItsColumnsEdge)
{
    AppState state;
    SetConstruction(state.Design);
    AddWeft(state.Design, QStringLiteral("Mercerized Cotton Perle 5/2"),
            QStringLiteral("Bleached White Heather"), 4200, 20, 0.2f, 0.5f);
    CalculateWovenLength(state, u"10");
    RecordingPrintSurface surface; // 100 twips to a character
    PreparePrinter(surface);
    ASSERT_TRUE(PrintSpecification(surface,
                                   {QDate(2024, 3, 5), {}, {}, {}, {}, QStringLiteral("10"), {}, {}, {}},
                                   state.MaterialGrid, state.MaterialRowCount));
    const QList<Piece> row = surface.Line(3 + 6);
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(row[0].text, "Mercerized Cotton Perle 5/2") << "a text that fits is whole";
    EXPECT_EQ(row[1].text, "Bleached Whit") << "thirteen characters fill the 1300 twips of the colour column";
    EXPECT_LE(row[1].endX, PrintColumnX[2]);
    EXPECT_EQ(row[2].text, "4200");
    EXPECT_EQ(row[2].x, PrintColumnX[2]);
}
