// SPDX-License-Identifier: GPL-3.0-or-later
// A linen towel, 50 cm in the reed at 8 ends and 10 picks a centimetre, on
// a 3 m warp with 60 cm of loom waste, entered once in Metric and once in
// Imperial (the same figures in inches and yards). Every figure was worked
// by hand from the yarn bank's stored yields and prices (16/2 linen, 4,838
// m/kg kept as 2,400 yd/lb, 42.00 a kilogram kept as 19.0509 a pound; 8/2
// cotton, 6,773 m/kg kept as 3,360 yd/lb, 30.00 a kilogram kept as 13.6078
// a pound), with the half-thousandth of a pound each yarn's weight carries.

#include "ui/design/DesignFrameFixture.h"

#include "common/NumberText.h"
#include "exchange/MaterialCsv.h"
#include "units/Money.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace carvolin::test {

namespace {

using Row = std::vector<const char*>;

struct TowelCase {
    const char* name;
    UnitSystem units;
    // construction: waste, warp length, reed width, picks
    const char* waste;
    const char* length;
    const char* reed;
    const char* picks;
    // weft grid: yield, shots, weight and cost per length, both yarns and the totals
    std::vector<Row> weft;
    // warp grid: ends/repeat, yield, warp ends, weight and cost per length, and the totals
    std::vector<Row> warp;
    // the shown boxes: weft reed width and shots, warp to wind, sett, total ends
    Row boxes;
    // the bill: yield, shots/ends, per length, per length, for the length, for the length
    std::vector<Row> bill;
    // the bill's boxes: woven, reed width, shots, waste, warp to wind, sett
    Row billBoxes;
    Row headers; // the bill's column headers 2 and 4 to 7
};

const TowelCase Towels[] = {
    {"Metric",
     UnitSystem::Metric,
     "60",
     "3",
     "50",
     "10",
     {{"4838", "6", "62.5", "2.615"}, {"6773", "4", "29.8", "0.893"}, {"Totals =", "10", "92.3", "3.508"}},
     {{"4", "4838", "400", "99.7", "4.180"}, {"4", "", "400", "99.7", "4.180"}},
     {"50", "10", "3.600", "8.00", "400"},
     {{"4838", "6", "62.5", "2.615", "0.188", "7.844"},
      {"6773", "4", "29.8", "0.893", "0.089", "2.680"},
      {"", "10", "92.3", "3.508", "0.277", "10.524"},
      {"4838", "400", "99.7", "4.180", "0.299", "12.540"},
      {"", "400", "99.7", "4.180", "0.299", "12.540"},
      {"", "", "192.0", "7.688", "0.576", "23.064"}},
     {"3", "50", "10", "60", "3.600", "8.00"},
     {"m/kg", "g/Metre", "$/Metre", "Total kg", "Total Cost"}},
    {"Imperial",
     UnitSystem::Imperial,
     "23.62204724",
     "3.280839895",
     "19.68503937",
     "25.4",
     {{"2400", "6", "0.126", "2.391"}, {"3360", "4", "0.060", "0.817"}, {"Totals =", "10", "0.186", "3.208"}},
     {{"4", "2400", "400", "0.201", "3.822"}, {"4", "", "400", "0.201", "3.822"}},
     {"19.68504", "25.4", "3.937", "20.32", "400"},
     {{"2400", "6", "0.126", "2.391", "0.413", "7.844"},
      {"3360", "4", "0.060", "0.817", "0.197", "2.680"},
      {"", "10", "0.186", "3.208", "0.610", "10.524"},
      {"2400", "400", "0.201", "3.822", "0.658", "12.540"},
      {"", "400", "0.201", "3.822", "0.658", "12.540"},
      {"", "", "0.387", "7.030", "1.268", "23.064"}},
     {"3.28084", "19.68504", "25.4", "23.62205", "3.937", "20.32"},
     {"Yield", "Lbs/Yard", "$/Yard", "Total Lbs.", "Total Cost"}},
};

QStringList Texts(const Row& row)
{
    QStringList out;
    for (const char* t : row)
        out << QString::fromLatin1(t);
    return out;
}

} // namespace

class MetricTowelTest : public DesignFrameFixture, public ::testing::WithParamInterface<TowelCase> {
protected:
    MetricTowelTest()
    {
        m_units = GetParam().units;
        m_yarns = {TestYarn("16/2 Linen", 2400, Currency::FromTenThousandths(190509))
                       .Fiber("Linen")
                       .Color("Natural"),
                   TestYarn("8/2 Cotton", 3360, Currency::FromTenThousandths(136078))
                       .Fiber("Cotton")
                       .Color("White")};
    }

    // The towel entered in the case's units, to its list of materials.
    void EnterTowel(const TowelCase& c)
    {
        EnterConstruction({{"Text8", "4"},
                           {"Text1", "100"},
                           {"Text2", c.waste},
                           {"Text5", c.length},
                           {"Text3", c.reed},
                           {"Text6", "10"},
                           {"Text4", c.picks}});
        ASSERT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
        Choose(m_frame->Filling(), 0, "6");
        Click(m_frame->Filling(), QStringLiteral("Command2"));
        Choose(m_frame->Filling(), 1, "4");
        Click(m_frame->Filling(), QStringLiteral("Command2"));
        Click(m_frame->Filling(), QStringLiteral("Command7"));
        Choose(m_frame->Warp(), 0, "4");
        Click(m_frame->Warp(), QStringLiteral("Command2"));
        OpenBill();
    }

    void OpenBill()
    {
        const qsizetype before = Messages().size();
        Click(m_frame->Warp(), QStringLiteral("Command8"));
        ASSERT_EQ(Messages().size(), before) << Messages().join(u'|').toStdString();
    }

    static QStringList Cells(const GridModel& g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << g.TextAt(row, c).trimmed();
        return out;
    }

    // Every figure of the weft, warp and bill pages against the case.
    void ExpectTowel(const TowelCase& c)
    {
        const GridModel& weft = m_state->WeftGrid;
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Cells(weft, r + 1, {2, 3, 4, 5}), Texts(c.weft[r])) << "weft row " << r + 1;
        const GridModel& warp = m_state->WarpGrid;
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(Cells(warp, r + 1, {2, 3, 4, 5, 6}), Texts(c.warp[r])) << "warp row " << r + 1;
        EXPECT_EQ((QStringList{m_frame->Filling()->ShownBox(QStringLiteral("Text2")),
                               m_frame->Filling()->ShownBox(QStringLiteral("Text4")),
                               m_frame->Warp()->ShownBox(QStringLiteral("WarpToWind")),
                               m_frame->Warp()->ShownBox(QStringLiteral("Sett")),
                               m_frame->Warp()->ShownBox(QStringLiteral("TotalEnds"))}),
                  Texts(c.boxes));
        const GridModel& bill = m_state->MaterialGrid;
        const int rows[] = {3, 4, 5, 8, 9, 11}; // two weft yarns, totals, a warp yarn, totals, the fabric
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Cells(bill, rows[i], {2, 3, 4, 5, 6, 7}), Texts(c.bill[static_cast<size_t>(i)]))
                << "bill row " << rows[i];
        EXPECT_EQ(Cells(bill, 0, {2, 4, 5, 6, 7}), Texts(c.headers));
        MaterialBillPage* page = m_frame->MaterialBill();
        QStringList boxes;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "WarpToWind", "Sett"})
            boxes << page->ShownBox(QString::fromLatin1(name));
        EXPECT_EQ(boxes, Texts(c.billBoxes));
    }

    QString PdfText(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_P(MetricTowelTest, EveryFigureOfTheWeftWarpAndBillPagesIsTheTowelWorkedByHand)
{
    EnterTowel(GetParam());
    ExpectTowel(GetParam());
}

// What the file keeps is the same design whichever units it was entered in.
TEST_P(MetricTowelTest, TheDesignKeptIsTheSameInEitherUnits)
{
    EnterTowel(GetParam());
    const FabricDesign d = m_state->Design;
    EXPECT_EQ(d.ReedWidth, static_cast<float>(50 / 2.54));
    EXPECT_EQ(d.WarpWaste, static_cast<float>(60 / 2.54));
    EXPECT_EQ(d.WarpLength, static_cast<float>(3 / 0.9144));
    EXPECT_EQ(d.PicksPerInch, static_cast<float>(10 * 2.54));
    EXPECT_EQ(d.WarpEnds, 400.0f);
}

// Entered in one units, saved, read back: in Imperial and in Metric every
// figure is the one the towel has in those units.
TEST_P(MetricTowelTest, SavedAndReadInEitherUnitsShowsTheSameFigures)
{
    EnterTowel(GetParam());
    const QString path = m_dir.path() + QStringLiteral("/towel.txt");
    m_dialogs.SetNextFileName(path);
    m_frame->findChild<QAction*>(QStringLiteral("MnuSave"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    const FabricDesign saved = m_state->Design;
    const qsizetype told = Messages().size(); // where the file went
    m_state->Typed = TypedFigures();          // read as a later run would, which never saw the typing
    for (const TowelCase& other : Towels) {
        m_frame->SetUnits(other.units);
        Click(m_frame->MaterialBill(), QStringLiteral("Command5")); // to the main menu
        m_dialogs.SetNextFileName(path);
        Click(m_frame->Main1(), QStringLiteral("Command4"));
        ASSERT_EQ(Messages().size(), told) << Messages().join(u'|').toStdString();
        // the file keeps the construction to seven digits and each yarn's
        // weight and cost a yard to the thousandth the pages show
        const FabricDesign& read = m_state->Design;
        EXPECT_EQ(PlainText(read.ReedWidth), PlainText(saved.ReedWidth));
        EXPECT_EQ(PlainText(read.WarpWaste), PlainText(saved.WarpWaste));
        EXPECT_EQ(PlainText(read.WarpLength), PlainText(saved.WarpLength));
        EXPECT_EQ(PlainText(read.PicksPerInch), PlainText(saved.PicksPerInch));
        Click(m_frame->Filling(), QStringLiteral("Command7"));
        OpenBill();
        SCOPED_TRACE(other.name);
        ExpectTowel(other);
    }
}

// Switching the units converts the pages, the grids and the bill in place.
TEST_P(MetricTowelTest, SwitchingTheUnitsShowsTheSameTowelInTheOther)
{
    EnterTowel(GetParam());
    for (const TowelCase& other : Towels) {
        m_frame->SetUnits(other.units);
        SCOPED_TRACE(other.name);
        ExpectTowel(other);
    }
}

// The metric towel printed where A4 is the paper, the imperial one where
// Letter is; each sheet dated as its region writes dates.
TEST_P(MetricTowelTest, TheSheetIsOnTheRegionsPaperAndDatedAsItWritesDates)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const TowelCase& c = GetParam();
    const bool metric = c.units == UnitSystem::Metric;
    EnterTowel(c);
    QLocale::setDefault(QLocale(metric ? QStringLiteral("en_GB") : QStringLiteral("en_US")));
    const QString path = m_dir.path() + QStringLiteral("/towel-paper.pdf");
    m_dialogs.SetNextFileName(path);
    Click(m_frame->MaterialBill(), QStringLiteral("CommandPdf"));
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(QFileInfo::exists(path));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    // landscape: A4 is 842 x 595 points, Letter 792 x 612
    EXPECT_TRUE(pages.contains(metric ? QStringLiteral("842 x 595 pts (A4)")
                                      : QStringLiteral("792 x 612 pts (letter)")))
        << pages.toStdString();
    const QDate today = QDate::currentDate();
    const QString date = metric ? QLocale(QStringLiteral("en_GB")).toString(today, u"d MMMM yyyy")
                                : QLocale::c().toString(today, u"MMMM/dd/yyyy");
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Date: ") + date)) << date.toStdString() << " not in\n"
                                                                << text.toStdString();
    if (metric) {
        EXPECT_TRUE(text.contains(QStringLiteral("Reed Width - Centimetres 50"))) << text.toStdString();
    }
}

TEST_P(MetricTowelTest, TheSheetAndTheMaterialsExportSpeakTheUnitsOnShow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const TowelCase& c = GetParam();
    EnterTowel(c);
    const QString path = m_dir.path() + QStringLiteral("/towel.pdf");
    m_dialogs.SetNextFileName(path);
    Click(m_frame->MaterialBill(), QStringLiteral("CommandPdf"));
    ASSERT_TRUE(QFileInfo::exists(path));
    const QString text = PdfText(path);
    const bool metric = c.units == UnitSystem::Metric;
    const QStringList expected = metric ? QStringList{QStringLiteral("Reed Width - Centimetres 50"),
                                                      QStringLiteral("Weft Shots / Centimetre: 10"),
                                                      QStringLiteral("Warp Waste - Centimetres: 60"),
                                                      QStringLiteral("Warp To Wind - Metres: 3.600"),
                                                      QStringLiteral("Sett - Ends Per Centimetre: 8.00"),
                                                      QStringLiteral("g/Metre"),
                                                      QStringLiteral("Total kg"),
                                                      QStringLiteral("192.0"),
                                                      QStringLiteral("0.576")}
                                        : QStringList{QStringLiteral("Reed Width - Inches 19.68504"),
                                                      QStringLiteral("Weft Shots / Inch: 25.4"),
                                                      QStringLiteral("Warp Waste - Inches: 23.62205"),
                                                      QStringLiteral("Warp To Wind - Yards: 3.937"),
                                                      QStringLiteral("Sett - Ends Per Inch: 20.32"),
                                                      QStringLiteral("Lbs/Yard"),
                                                      QStringLiteral("Total Lbs."),
                                                      QStringLiteral("0.387"),
                                                      QStringLiteral("1.268")};
    for (const QString& e : expected)
        EXPECT_TRUE(text.contains(e)) << e.toStdString() << " not in\n" << text.toStdString();
    // one units on the sheet: no imperial word on a metric sheet, nor the other way
    const QStringList otherWords =
        metric ? QStringList{QStringLiteral("Inch"), QStringLiteral("Yard"), QStringLiteral("Lbs")}
               : QStringList{QStringLiteral("Centimetre"), QStringLiteral("Metre"), QStringLiteral("kg")};
    for (const QString& other : otherWords)
        EXPECT_FALSE(text.contains(other)) << other.toStdString() << " in\n" << text.toStdString();
    // grams per metre to the tenth the list shows: 62.5, not 62.500
    if (metric) {
        for (const char* grams : {"62\\.5(?![0-9])", "192\\.0(?![0-9])"})
            EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(grams)))) << grams << " not in\n"
                                                                                       << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QRegularExpression(metric ? QStringLiteral("Wt & Cost For +3 Metres")
                                                        : QStringLiteral("Wt & Cost For +3.28084 Yards"))));

    const QList<QStringList> table = MaterialTable(*m_state);
    ASSERT_GE(table.size(), 3);
    EXPECT_EQ(table[0][5], metric ? QStringLiteral("g/Metre") : QStringLiteral("Lbs/Yard"));
    EXPECT_EQ(table[0][6], CurrencySymbol() + (metric ? QStringLiteral("/Metre") : QStringLiteral("/Yard")));
    EXPECT_EQ(table[0].last(), metric ? QStringLiteral("Metres Woven") : QStringLiteral("Yards Woven"));
    EXPECT_EQ(table[1][5], metric ? QStringLiteral("62.5") : QStringLiteral("0.126"));
    EXPECT_EQ(table[1].last(), metric ? QStringLiteral("3") : QStringLiteral("3.28084"));
}

// The weft page's input box asks in the units on show and its answer goes
// into every box that shows the reed width.
TEST_P(MetricTowelTest, ChangeReedWidthAsksAndShowsTheUnitsOnShow)
{
    const bool metric = GetParam().units == UnitSystem::Metric;
    EnterTowel(GetParam());
    m_dialogs.SetNextInput(metric ? QStringLiteral("55") : QStringLiteral("21.65354331"));
    Click(m_frame->Filling(), QStringLiteral("Command1"));
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, metric ? QStringLiteral("Current Reed Width =  50 cm")
                                     : QStringLiteral("Current Reed Width =  19.68504"));
    const QString shown = metric ? QStringLiteral("55") : QStringLiteral("21.65354");
    EXPECT_EQ(m_frame->Filling()->ShownBox(QStringLiteral("Text2")), shown);
    EXPECT_EQ(m_frame->Construct()->ShownBox(QStringLiteral("Text3")), shown);
    EXPECT_EQ(m_frame->MaterialBill()->ShownBox(QStringLiteral("Text2")), shown);
    // 55 cm is 21.65354 inches, whichever units it was typed in
    EXPECT_EQ(m_state->Design.ReedWidth, static_cast<float>(55 / 2.54));
    // a reply that is no number changes nothing
    m_dialogs.SetNextInput(QStringLiteral("wide"));
    Click(m_frame->Filling(), QStringLiteral("Command1"));
    EXPECT_EQ(m_frame->Filling()->ShownBox(QStringLiteral("Text2")), shown);
}

INSTANTIATE_TEST_SUITE_P(Towel, MetricTowelTest, ::testing::ValuesIn(Towels),
                         [](const ::testing::TestParamInfo<TowelCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace carvolin::test
