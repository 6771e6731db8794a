// SPDX-License-Identifier: GPL-3.0-or-later
// The yarn bank, the converter, the planner and the View menu in Metric.

#include "support/TestSupport.h"
#include "ui/yarndb/YarnPagesFixture.h"

#include "converter/ConverterPage.h"
#include "design/ConstructionPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "grid/GridModel.h"
#include "planner/PlannerPage.h"
#include "preview/FabricPreviewWindow.h"
#include "units/Money.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnBankTableWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTranslator>

namespace carvolin::test {

class MetricYarnBankTest : public YarnPagesFixture {
protected:
    MetricYarnBankTest() { m_units = UnitSystem::Metric; }

    void SetUp() override
    {
        YarnPagesFixture::SetUp();
        m_page = m_frame->YarnBank();
        Click(m_frame->Main1(), "Command8"); // Yarn Information
    }

    Page* m_page = nullptr;
};

TEST_F(MetricYarnBankTest, ShowsTheStoredYieldAndPriceInMetresPerKilogramAndPerKilogram)
{
    EXPECT_EQ(Find<QLabel>(m_page, "Label3")->text(), "Yield - Metres/Kilogram:");
    EXPECT_EQ(Find<QLabel>(m_page, "Label4")->text(), "Cost Per Kilogram:");
    EXPECT_EQ(Find<QLineEdit>(m_page, "Text3")->accessibleName(), "Yield - Metres/Kilogram:");
    // 3,360 yd/lb * 2.015907 = 6,773.45 m/kg; 18.50 / 0.45359237 = 40.78554 a
    // kilogram, shown to the cent
    EXPECT_EQ(Text(m_page, "Text3"), "6773");
    EXPECT_EQ(Text(m_page, "Text4"), "40.79");
    EXPECT_FALSE(m_state->YarnBankEditing);
}

// 40.79 a kilogram is what 18.50 a pound shows as; saved again unchanged,
// the yarn keeps 18.50, not the 18.502 that 40.79 converts to.
TEST_F(MetricYarnBankTest, APriceShownToTheCentIsKeptWhenTheYarnIsSavedAgain)
{
    ASSERT_EQ(Text(m_page, "Text4"), "40.79");
    Type(m_page, "Text2", "Mercerised Cotton");
    Click(m_page, "Command2"); // Save/Update
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(Stored("Fiber Contents").first(), "Mercerised Cotton");
    EXPECT_EQ(Stored("Cost").first().toDouble(), 18.5);
}

TEST_F(MetricYarnBankTest, AYieldAndPriceTypedInMetricAreStoredInImperialAndShownAsTyped)
{
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "16/2 Linen");
    Type(m_page, "Text7", "Natural");
    Type(m_page, "Text2", "Linen");
    Type(m_page, "Text3", "4838");
    Type(m_page, "Text4", "42.00");
    Click(m_page, "Command2"); // Save/Update
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    // 4,838 / 2.015907 = 2,399.9 yd/lb; 42.00 * 0.45359237 = 19.05088 a pound
    EXPECT_EQ(Stored("Yield").last(), "2400");
    EXPECT_EQ(Stored("Cost").last(), "19.0509");
    EXPECT_EQ(Text(m_page, "Text3"), "4838");
    EXPECT_EQ(Text(m_page, "Text4"), "42.00");

    // in Imperial the same yarn is the stored figures; back in Metric, as typed
    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(Text(m_page, "Text3"), "2400");
    EXPECT_EQ(Text(m_page, "Text4"), "19.0509");
    EXPECT_EQ(Find<QLabel>(m_page, "Label3")->text(), "Yield - Yards/Pound:");
    m_frame->SetUnits(UnitSystem::Metric);
    EXPECT_EQ(Text(m_page, "Text3"), "4838");
    EXPECT_EQ(Text(m_page, "Text4"), "42.00");
    // showing a yarn in other units is no typing: nothing waits to be saved
    EXPECT_FALSE(m_frame->YarnBank()->IsAddingOrEditing());
    EXPECT_EQ(Stored("Yield").last(), "2400");
}

// A German weaver writes four thousand eight hundred "4.800": a point is a
// decimal point in every locale, so it reads 4.8 m/kg, which the bank asks
// about before keeping; "4800" and "4,8" mean what they say.
TEST_F(MetricYarnBankTest, AYieldSeldomMeantIsAskedAboutInTheUnitsOnShow)
{
    const LocaleForTest german("de_DE");
    ASSERT_TRUE(ChooseCurrency(QStringLiteral("€")));
    const qsizetype stored = Stored("Yield").size();
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "Leinen 16/2");
    Type(m_page, "Text3", "4.800");
    Type(m_page, "Text4", "42,50");
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], "4,8 Metres Per Kilogram: Is That Right?");
    EXPECT_EQ(Stored("Yield").size(), stored) << "nothing stored";
    auto* yield = Find<QLineEdit>(m_page, "Text3");
    EXPECT_EQ(yield->selectedText(), "4.800") << "to be typed again";

    // a yield of 0 cannot be, and a cost over 1,000 a pound is asked about
    Type(m_page, "Text3", "0");
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1], "Yield - Metres/Kilogram: \"0\" - Please Enter A Number Greater Than 0");
    Type(m_page, "Text3", "4800");
    Type(m_page, "Text4", "2500");
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages()[2], "€2.500 Per Kilogram: Is That Right?") << "in the currency on show";
    Type(m_page, "Text4", "42,50");
    Click(m_page, "Command2");
    EXPECT_EQ(Messages().size(), 3);
    // 4,800 m/kg is 2,381 yd/lb; 42.50 a kilogram is 19.2777 a pound
    ASSERT_EQ(Stored("Yield").size(), stored + 1);
    EXPECT_EQ(Stored("Yield").last(), "2381");
    EXPECT_EQ(Stored("Cost").last(), "19.2777");
    EXPECT_EQ(Text(m_page, "Text4"), "42,50") << "shown back with the locale's comma";
    ChooseCurrency(QString());
}

TEST_F(MetricYarnBankTest, AYieldThatIsNoNumberOrNoneIsRefusedInMetricWords)
{
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "Mystery");
    Type(m_page, "Text3", "4838x");
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(
        Messages()[0],
        "Yield - Metres/Kilogram: \"4838x\" Is Not A Number - Please Type The Number Alone Or Followed By "
        "\"m/kg\"");
    EXPECT_EQ(Text(m_page, "Text3"), "4838x"); // the typing is kept, to be mended
    Type(m_page, "Text3", "");
    Click(m_page, "Command2");
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].startsWith("The Yield - Metres/Kilogram Box Is Empty."))
        << Messages()[1].toStdString();
    EXPECT_TRUE(Messages()[1].contains("Type The Metres Per Kilogram (Such As 6773)"))
        << Messages()[1].toStdString();
    EXPECT_EQ(Stored("Yield").size(), 2); // nothing stored
}

namespace {
// A language of its own for the yarn bank's messages and their metric
// wording: every text in capitals, which no English words would find.
class CapitalsTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QLatin1StringView from(context);
        if (from != QLatin1StringView("carvolin::RecordNavigator") &&
            from != QLatin1StringView("carvolin::YarnUnitsProxy"))
            return QString();
        return QString::fromUtf8(source).toUpper();
    }
};
} // namespace

// The bank words its refusals in yards per pound; in Metric they are put in
// metres per kilogram in whatever language they come in.
TEST_F(MetricYarnBankTest, TheBanksRefusalInAnotherLanguageIsInMetricWordsToo)
{
    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&capitals); });
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "Mystery");
    Click(m_page, "Command2"); // no yield
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("THE YIELD - METRES/KILOGRAM BOX IS EMPTY.\n"))
        << Messages()[0].toStdString();
    EXPECT_TRUE(Messages()[0].contains("TYPE THE METRES PER KILOGRAM (SUCH AS 6773)"))
        << Messages()[0].toStdString();
}

// What the bank cannot keep is refused; the message quotes the figure as
// typed in metric, not the imperial figure the bank would be handed.
TEST_F(MetricYarnBankTest, AFigureTooBigIsRefusedAsTypedInMetric)
{
    struct Case {
        const char* yield;
        const char* cost;
        const char* message;
    };
    const Case cases[] = {
        // 2,147,483,647 yd/lb, the most a yield can be, is 4,329,127,156 m/kg
        {"1e30", "42", "Yield - Metres/Kilogram: \"1e30\" Is Too Large"},
        {"99999999999", "42", "Yield - Metres/Kilogram: \"99999999999\" Is Too Large"},
        {"4838", "1e30", "Cost Per Kilogram: \"1e30\" Is Too Large"},
    };
    const qsizetype stored = Stored("Yield").size();
    for (const Case& c : cases) {
        Click(m_page, "Command1"); // Add New Yarn
        Type(m_page, "Text1", "Too Much");
        Type(m_page, "Text3", c.yield);
        Type(m_page, "Text4", c.cost);
        const qsizetype told = Messages().size();
        Click(m_page, "Command2");
        ASSERT_EQ(Messages().size(), told + 1) << c.yield << " " << c.cost;
        EXPECT_EQ(Messages().last().toStdString(), c.message);
        EXPECT_EQ(Stored("Yield").size(), stored) << "nothing stored";
        Click(m_page, "Command4"); // Cancel
    }
}

TEST_F(MetricYarnBankTest, UseYieldOfTheConverterFillsTheYarnBankInMetresPerKilogram)
{
    Click(m_page, "Command1"); // Add New Yarn
    m_frame->HidePage(m_page);
    Page* converter = m_frame->S();
    m_frame->ShowPage(converter);
    Type(converter, "Text1", "10/2");
    QTest::keyClick(Find<QLineEdit>(converter, "Text1"), Qt::Key_Return);
    // 10/2 cotton: 4,200 yd/lb of the plied yarn, 4,200 * 2.015907 = 8,467 m/kg
    ASSERT_EQ(Text(converter, "Text5"), "4200");
    Click(converter, "Command2"); // Use Yield
    EXPECT_EQ(Text(m_page, "Text3"), "8467");
    Type(m_page, "Text1", "10/2 Cotton");
    Click(m_page, "Command2");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(Stored("Yield").last(), "4200");
}

TEST_F(MetricYarnBankTest, TheUnitsChosenInTheViewMenuAreRememberedAndCheck)
{
    auto* metric = m_frame->findChild<QAction*>("MnuViewUnitsMetric");
    auto* imperial = m_frame->findChild<QAction*>("MnuViewUnitsImperial");
    ASSERT_NE(metric, nullptr);
    ASSERT_NE(imperial, nullptr);
    EXPECT_TRUE(metric->isChecked());
    imperial->trigger();
    EXPECT_TRUE(imperial->isChecked());
    EXPECT_FALSE(metric->isChecked());
    EXPECT_EQ(m_state->Units, UnitSystem::Imperial);
    EXPECT_EQ(RememberedUnits(), UnitSystem::Imperial);
    metric->trigger();
    EXPECT_EQ(RememberedUnits(), UnitSystem::Metric);
    EXPECT_EQ(m_state->Units, UnitSystem::Metric);
    // the preview's ruler starts in the same units
    m_frame->ShowFabricPreview();
    auto* ruler = m_frame->FabricPreview()->findChild<QComboBox*>("RulerUnits");
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->currentText(), "Centimetres");
}

TEST_F(MetricYarnBankTest, TheConstructionPageAsksInCentimetresAndMetres)
{
    Page* construct = m_frame->Construct();
    struct Caption {
        const char* label;
        const char* box;
        const char* caption;
    };
    for (const Caption& c :
         {Caption{"Label4", "Text2", "Estimate of Warp Waste -  Yarn That Cannot Be Woven - Centimetres"},
          Caption{"Label5", "Text5", "Length of Warp - Metres:"},
          Caption{"Label6", "Text3", "Reed Width - Width of Yarn In Reed - Centimetres:"},
          Caption{"Label8", "Text4", "Number Of Weft Shots / Centimetre - Picks / Centimetre:"}}) {
        EXPECT_EQ(Find<QLabel>(construct, c.label)->text(), c.caption);
        EXPECT_EQ(Find<QLineEdit>(construct, c.box)->accessibleName(), QString(c.caption).simplified());
    }
    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(Find<QLabel>(construct, "Label6")->text(), "Reed Width - Width of Yarn In Reed - Inches:");
    EXPECT_EQ(Find<QLineEdit>(construct, "Text3")->accessibleName(),
              "Reed Width - Width of Yarn In Reed - Inches:");
}

TEST_F(MetricYarnBankTest, TheYarnBankTableShowsAndTakesMetresPerKilogramAndThePriceOfAKilogram)
{
    m_frame->findChild<QAction*>("MnuViewYarnBankTable")->trigger();
    YarnBankTableWindow* table = m_frame->YarnBank()->Table();
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* shown = table->View()->model();
    EXPECT_EQ(shown->headerData(YarnBankModel::YieldColumn, Qt::Horizontal).toString(),
              "Yield - Metres/Kilogram");
    EXPECT_EQ(shown->headerData(YarnBankModel::CostColumn, Qt::Horizontal).toString(), "Cost Per Kilogram");
    const QModelIndex yield = shown->index(0, YarnBankModel::YieldColumn);
    const QModelIndex cost = shown->index(0, YarnBankModel::CostColumn);
    EXPECT_EQ(yield.data().toString(), "6773");
    EXPECT_EQ(cost.data().toString(), "40.79");
    // the cent shown, typed back unchanged, keeps the price of a pound as it was
    ASSERT_TRUE(shown->setData(cost, QStringLiteral("40.79"), Qt::EditRole));
    EXPECT_EQ(Stored("Cost").first().toDouble(), 18.5);
    // a cell's editor stores through the view's model, as typed
    ASSERT_TRUE(shown->setData(yield, QStringLiteral("4838"), Qt::EditRole));
    ASSERT_TRUE(shown->setData(cost, QStringLiteral("42.00"), Qt::EditRole));
    EXPECT_EQ(Stored("Yield").first(), "2400");
    EXPECT_EQ(Stored("Cost").first(), "19.0509");
    EXPECT_EQ(shown->index(0, YarnBankModel::YieldColumn).data().toString(), "4838");
    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(shown->headerData(YarnBankModel::YieldColumn, Qt::Horizontal).toString(),
              "Yield - Yards/Pound");
    EXPECT_EQ(shown->index(0, YarnBankModel::YieldColumn).data().toString(), "2400");
}

// A metric construction page takes the planner's figures in its own units,
// rounded there, not converted from rounded inches.
TEST_F(MetricYarnBankTest, ThePlannerHandsAMetricConstructionPageItsFiguresInCentimetresAndMetres)
{
    Click(m_page, "Command6"); // to the main menu
    Click(m_frame->Main1(), "PlanButton");
    auto* planner = m_frame->findChild<PlannerPage*>();
    ASSERT_NE(planner, nullptr);
    // a plan not begun starts in the units the pages show
    EXPECT_EQ(Find<QComboBox>(planner, "Units")->currentIndex(), 1);
    for (const auto& [box, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Pieces", "1"},
                                                                    {"FinishedLength", "70"},
                                                                    {"FinishedWidth", "45"},
                                                                    {"HemAllowance", "5"},
                                                                    {"LoomWaste", "60"},
                                                                    {"EndsPerUnit", "8"},
                                                                    {"PicksPerUnit", "7"},
                                                                    {"TakeUp", "8"},
                                                                    {"LengthShrinkage", "7"},
                                                                    {"DrawIn", "6"},
                                                                    {"WidthShrinkage", "6"}})
        Find<QLineEdit>(planner, box)->setText(text);
    Click(planner, "UseFigures");
    Page* construct = m_frame->Construct();
    EXPECT_EQ(construct->ShownBox("Text8"), "408");
    // the same plan handed to an imperial page is 0.959 yd, 23.62 in, 20.0787 in, 17.78 a inch
    EXPECT_EQ(construct->ShownBox("Text5"), "0.877");
    EXPECT_EQ(construct->ShownBox("Text2"), "60");
    EXPECT_EQ(construct->ShownBox("Text3"), "51");
    EXPECT_EQ(construct->ShownBox("Text4"), "7");
}

// 3,150 m/kg is kept as 1,563 yd/lb, which is 3,150.86 m/kg: every page that
// names the yarn's yield shows the figure the weaver typed, not 3151.
TEST_F(MetricYarnBankTest, AYieldTypedInMetricIsShownAsTypedInThePickListsTheGridsAndTheBill)
{
    Click(m_page, "Command1"); // Add New Yarn
    Type(m_page, "Text1", "Tow Linen");
    Type(m_page, "Text7", "Grey");
    Type(m_page, "Text3", "3150");
    Type(m_page, "Text4", "30.00");
    Click(m_page, "Command2"); // Save/Update
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    ASSERT_EQ(Stored("Yield").last(), "1563");

    auto* weftList = Find<QComboBox>(m_frame->Filling(), "Combo1");
    auto* warpList = Find<QComboBox>(m_frame->Warp(), "Combo1");
    const int item = static_cast<int>(Items(weftList).indexOf(QRegularExpression(".*Tow Linen.*")));
    ASSERT_GE(item, 0) << Items(weftList).join('|').toStdString();
    EXPECT_TRUE(weftList->itemText(item).contains(" 3150 m/kg")) << weftList->itemText(item).toStdString();
    EXPECT_TRUE(warpList->itemText(item).contains(" 3150 m/kg")) << warpList->itemText(item).toStdString();

    Click(m_page, "Command6"); // to the main menu
    Click(m_frame->Main1(), "Command7");
    Page* construct = m_frame->Construct();
    for (const auto& [box, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Text8", "4"},
                                                                    {"Text1", "100"},
                                                                    {"Text2", "60"},
                                                                    {"Text5", "3"},
                                                                    {"Text3", "50"},
                                                                    {"Text6", "10"},
                                                                    {"Text4", "10"}})
        Find<QLineEdit>(construct, box)->setText(text);
    Click(construct, "Command2");
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    weftList->setCurrentIndex(item);
    Find<QLineEdit>(m_frame->Filling(), "Text1")->setText("10");
    Click(m_frame->Filling(), "Command2"); // Add Yarn
    Click(m_frame->Filling(), "Command7"); // Warp
    warpList->setCurrentIndex(item);
    Find<QLineEdit>(m_frame->Warp(), "Text1")->setText("4");
    Click(m_frame->Warp(), "Command2");
    Click(m_frame->Warp(), "Command8"); // List Of Materials
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();

    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 2).trimmed(), "3150");
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 3).trimmed(), "3150");
    const GridModel& bill = m_state->MaterialGrid;
    QStringList billYields;
    for (int r = 1; r < bill.Rows(); ++r)
        if (bill.TextAt(r, 0).contains("Tow Linen", Qt::CaseInsensitive))
            billYields << bill.TextAt(r, 2).trimmed();
    EXPECT_EQ(billYields, QStringList({"3150", "3150"}));

    // in Imperial the stored yield, and back in Metric as typed again
    m_frame->SetUnits(UnitSystem::Imperial);
    EXPECT_EQ(m_state->WarpGrid.TextAt(1, 3).trimmed(), "1563");
    m_frame->SetUnits(UnitSystem::Metric);
    EXPECT_EQ(m_state->WeftGrid.TextAt(1, 2).trimmed(), "3150");
    EXPECT_TRUE(warpList->itemText(item).contains(" 3150 m/kg")) << warpList->itemText(item).toStdString();
}

} // namespace carvolin::test
