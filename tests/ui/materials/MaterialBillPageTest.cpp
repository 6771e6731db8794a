// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/SampleDesigns.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/GridView.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "materials/MaterialBillPage.h"
#include "units/Money.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace carvolin;
using namespace carvolin::test;

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class MaterialBillPageTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_page = m_frame->MaterialBill();
        TwoWeftThreeWarp(m_state->Design);
    }

    QLineEdit* Box(const char* name) { return Find<QLineEdit>(m_page, QString::fromLatin1(name)); }

    // A sheet for 12.5 yards with the construction's boxes filled.
    void Calculate()
    {
        Box("Text1")->setText(QStringLiteral("12.5"));
        Box("Text4")->setText(QStringLiteral("27"));
        Click(m_page, QStringLiteral("Command1"));
    }

    QList<ScriptedDialogs::Question> Messages() const
    {
        return m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    }

    MaterialBillPage* m_page = nullptr;
};

TEST_F(MaterialBillPageTest, CalculateTakesTheLengthAtTheStartOfTheYardsWovenBox)
{
    Box("Text1")->setText(QStringLiteral("12.5 yards"));
    const float waste = m_state->Design.WarpWaste;
    Click(m_page, QStringLiteral("Command1"));

    EXPECT_EQ(m_state->Design.WarpLength, 12.5f);
    EXPECT_EQ(Box("Text1")->text(), "12.5");
    EXPECT_EQ(Box("Text2")->text(), "20");
    EXPECT_EQ(Box("Text3")->text(), "16");
    EXPECT_EQ(Box("Text5")->text(), "20");
    EXPECT_EQ(m_state->Design.WarpWaste, waste) << "the fill leaves the warp waste";
    EXPECT_EQ(Box("Text4")->text(), "27");
    EXPECT_EQ(m_state->MaterialRowCount, 18);
    EXPECT_EQ(m_state->MaterialGrid.TextAt(3, 6), " 1.538 ") << "0.123 x 12.5";
    EXPECT_TRUE(Messages().isEmpty());
}

QStringList GridTexts(const GridModel& grid)
{
    QStringList texts;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextAt(r, c);
    return texts;
}

// "5,797" yards woven: under a decimal point it could be five yards and a
// bit or five thousand, so it is refused and nothing changes; under a
// decimal comma it is five yards and a bit, and every figure is then the
// one "5.797" gives under a decimal point.
TEST_F(MaterialBillPageTest, ACommaIsTheDecimalOnlyWhereTheLocaleWritesOne)
{
    m_frame->show(); // so that the focus can go to the box
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    // the money's sign is the weaver's choice, not the locale's
    ASSERT_TRUE(ChooseCurrency(QStringLiteral("€")));
    const QStringList bills = {QStringLiteral("Text1"),      QStringLiteral("Text2"),
                               QStringLiteral("Text3"),      QStringLiteral("Text5"),
                               QStringLiteral("WarpToWind"), QStringLiteral("TotalEnds"),
                               QStringLiteral("Sett")};
    auto boxes = [&] {
        QStringList texts;
        for (const QString& name : bills)
            texts << m_page->Box(name);
        return texts;
    };
    Calculate();
    const FabricDesign before = m_state->Design;
    const QStringList gridBefore = GridTexts(m_state->MaterialGrid);
    {
        const LocaleForTest english("en_US");
        Box("Text1")->setText(QStringLiteral("5,797"));
        Click(m_page, QStringLiteral("Command1"));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].text, QStringLiteral("Yards Woven: \"5,797\" Could Be 5.797 Or 5797 - Please "
                                                     "Write A Decimal Point (5.797)"));
        EXPECT_EQ(m_state->Design, before);
        EXPECT_EQ(GridTexts(m_state->MaterialGrid), gridBefore);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
        EXPECT_EQ(Box("Text1")->selectedText(), QStringLiteral("5,797"));
    }
    FabricDesign german;
    QStringList germanGrid;
    QStringList germanBoxes;
    {
        const LocaleForTest locale("de_DE");
        Box("Text1")->setText(QStringLiteral("5,797"));
        Click(m_page, QStringLiteral("Command1"));
        EXPECT_EQ(Messages().size(), 1) << "nothing more to say";
        EXPECT_EQ(m_state->Design.WarpLength, Single(5.797));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("5,797")) << "shown with the locale's comma";
        // the list shows its figures with a comma too; the grid keeps a point for the sheet and files
        auto* view = Find<GridView>(m_page, QStringLiteral("Grid3"));
        const QModelIndex weight = view->model()->index(3 - m_state->MaterialGrid.FixedRows(),
                                                        6 - m_state->MaterialGrid.FixedCols());
        EXPECT_EQ(view->model()->data(weight).toString(),
                  QString(m_state->MaterialGrid.TextAt(3, 6)).replace(u'.', u','));
        EXPECT_TRUE(m_state->MaterialGrid.TextAt(3, 6).contains(u'.'));
        german = m_state->Design;
        germanGrid = GridTexts(m_state->MaterialGrid);
        germanBoxes = boxes();
    }
    Calculate();
    {
        const LocaleForTest english("en_US");
        Box("Text1")->setText(QStringLiteral("5.797"));
        Click(m_page, QStringLiteral("Command1"));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("5.797"));
        EXPECT_EQ(m_state->Design, german);
        EXPECT_EQ(GridTexts(m_state->MaterialGrid), germanGrid);
        EXPECT_EQ(boxes(), germanBoxes);
    }
    EXPECT_EQ(Messages().size(), 1);
    ChooseCurrency(QString());
}

TEST_F(MaterialBillPageTest, TheGridShowsTheMaterialList)
{
    Calculate();
    auto* grid = Find<GridView>(m_page, QStringLiteral("Grid3"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(&grid->Grid(), &m_state->MaterialGrid);
    QAbstractItemModel* model = grid->model();
    // the header row and the description column stay in view as headers
    ASSERT_EQ(model->rowCount(), 17);
    ASSERT_EQ(model->columnCount(), 7);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Color ");
    EXPECT_EQ(model->headerData(4, Qt::Vertical).toString(), "Weft Totals:");
    EXPECT_EQ(model->index(4, 2).data().toString(), " 20 ");
}

TEST_F(MaterialBillPageTest, TheListOfMaterialsButtonOfTheMainMenuRecomputesTheList)
{
    Box("Text1")->setText(QStringLiteral("3"));
    Click(m_frame->Main1(), QStringLiteral("Command3"));
    EXPECT_EQ(ShownPages(), QStringList{"MaterialBill"});
    EXPECT_EQ(m_state->Design.WarpLength, 3.0f);
    EXPECT_EQ(m_state->MaterialRowCount, 18);
    EXPECT_EQ(m_state->MaterialGrid.TextAt(3, 7), " 1.500 ");
}

TEST_F(MaterialBillPageTest, TheNavigationPanelIsTeal)
{
    auto* frame1 = Find<QGroupBox>(m_page, QStringLiteral("Frame1"));
    ASSERT_NE(frame1, nullptr);
    EXPECT_TRUE(frame1->autoFillBackground());
    EXPECT_EQ(frame1->palette().color(frame1->backgroundRole()), QColor(0x00, 0x80, 0x80));
    const QImage panel = frame1->grab().toImage();
    // the style shades the inside of a group box a little
    const QColor inside = panel.pixelColor(20, panel.height() / 2);
    EXPECT_EQ(inside.red(), 0) << inside.name().toStdString();
    EXPECT_EQ(inside.green(), inside.blue());
    EXPECT_NEAR(inside.green(), 0x80, 8) << "the panel is painted teal, not in the workspace grey";
    auto* pdf = Find<QPushButton>(m_page, QStringLiteral("CommandPdf"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->text(), "Save As PDF");
    EXPECT_EQ(Find<QPushButton>(m_page, QStringLiteral("Command2"))->text(), "Print Specifications");
}

TEST_F(MaterialBillPageTest, LabelsAndButtonsAreInTheBoldDialogFont)
{
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Command1", "Command2",
                             "Command3", "Command4", "Command5"}) {
        auto* w = Find<QWidget>(m_page, QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->font().bold()) << name;
        EXPECT_EQ(w->font().pointSizeF(), 8.25) << name;
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        auto* l = Find<QLabel>(m_page, QString::fromLatin1(name));
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << name << " is cut or wrapped";
        EXPECT_LE(l->geometry().right(), TwipsRect(5040, 0, 1, 1).left()) << name << " runs into its box";
    }
    auto* label = Find<QLabel>(m_page, QStringLiteral("Label4"));
    EXPECT_EQ(label->geometry().right(), TwipsRect(2880, 6000, 2055, 255).right())
        << "still ends at the boxes";
    EXPECT_FALSE(label->autoFillBackground()) << "labels show the page through";
}

TEST_F(MaterialBillPageTest, CancellingThePrinterDialogPrintsNothing)
{
    Calculate();
    m_dialogs.SetNextPrinterChoice(false);
    Click(m_page, QStringLiteral("Command2"));
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Printer).size(), 1);
    EXPECT_TRUE(Messages().isEmpty());
}

// A woven length whose weights or costs a single cannot hold is refused,
// naming its box, and the bill on show stays as it was.
struct OverflowCase {
    const char* name;
    const char* typed;
    bool refused;
    const char* message = "The Weights And Costs Of So Many Yards Are Too Large To Compute - Please Enter "
                          "Fewer \"Yards Woven\"";
};

class WovenLengthOverflowTest : public MaterialBillPageTest,
                                public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(WovenLengthOverflowTest, IsRefusedNamingTheBox)
{
    const OverflowCase& c = GetParam();
    m_frame->show(); // so that the focus can go to the box
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    Calculate();
    const FabricDesign before = m_state->Design;
    const QString shown = m_state->MaterialGrid.TextAt(3, 6);
    Box("Text1")->setText(QString::fromLatin1(c.typed));
    Click(m_page, QStringLiteral("Command1"));
    if (!c.refused) {
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(m_state->Design.WarpLength, Single(NumericValue(QString::fromLatin1(c.typed))));
        for (int r = 1; r < m_state->MaterialRowCount; ++r)
            for (int col = 4; col < 8; ++col)
                EXPECT_FALSE(m_state->MaterialGrid.TextAt(r, col).contains(QStringLiteral("Inf")))
                    << r << col;
        return;
    }
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(m_state->Design, before);
    EXPECT_EQ(m_state->MaterialGrid.TextAt(3, 6), shown);
    EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WovenLengthOverflowTest,
    ::testing::Values(OverflowCase{"Large", "1e30", false},
                      OverflowCase{"TooLargeForTheProducts", "2e38", true},
                      // past what a single holds the figure itself is refused
                      OverflowCase{"TooLargeForASingle", "1e39", true, "Yards Woven: \"1e39\" Is Too Large"},
                      OverflowCase{"FarTooLarge", "1e300", true, "Yards Woven: \"1e300\" Is Too Large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaterialBillPageTest, WithoutAPrinterTheUserIsTold)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here; the test would print on it";
    Calculate();
    const float warpLength = m_state->Design.WarpLength;
    m_dialogs.SetNextPrinterChoice(true);
    Click(m_page, QStringLiteral("Command2"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].text,
              "No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or "
              "Use \"Save As PDF\" To Keep The Specification Sheet As A File");
    EXPECT_EQ(m_state->Design.WarpLength, warpLength);
    EXPECT_EQ(m_state->MaterialRowCount, 18);
}

class SpecificationPdfTest : public MaterialBillPageTest {
protected:
    QString PdfText(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString m_path = m_dir.path() + QStringLiteral("/sheet.pdf");
};

TEST_F(SpecificationPdfTest, WritesTheSheetAsAPdfFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    Calculate();
    m_dialogs.SetNextFileName(m_dir.path() + QStringLiteral("/sheet")); // the extension is added
    Click(m_page, QStringLiteral("CommandPdf"));

    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::SaveFile);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].file.title, "Save Specifications As PDF");
    EXPECT_EQ(asked[0].file.filters, QStringList{"PDF Files (*.pdf)"});
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(m_path));
    EXPECT_TRUE(ReadBytes(m_path).startsWith("%PDF"));

    const QString text = PdfText(m_path);
    const QString today = QLocale::c().toString(QDate::currentDate(), u"MMMM/dd/yyyy");
    for (const QString& expected :
         {QStringLiteral("Date: ") + today, QStringLiteral("Reed Width - Inches 20"),
          QStringLiteral("Weft Repeat: 20"), QStringLiteral("Weft Shots / Inch: 16"),
          QStringLiteral("Warp Waste - Inches: 27"), QStringLiteral("Yarn Description"),
          QStringLiteral("Weft Totals:"), QStringLiteral("Warp Totals:"), QStringLiteral("Fabric Totals:"),
          QStringLiteral("Warp To Wind - Yards: 13.250"), QStringLiteral("Total Warp Ends: 244"),
          QStringLiteral("Tencel"), QStringLiteral("18.600")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Wt & Cost For +12\\.5 Yards"))));
}

TEST_F(SpecificationPdfTest, CancellingTheFileDialogWritesNothing)
{
    Calculate();
    Click(m_page, QStringLiteral("CommandPdf"));
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::SaveFile).size(), 1);
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SpecificationPdfTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    Calculate();
    ASSERT_TRUE(WriteBytes(m_path, "keep me"));
    m_dialogs.SetNextFileName(m_path);
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    Click(m_page, QStringLiteral("CommandPdf"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoDefaultNo); // Enter alone keeps the file
    EXPECT_TRUE(Messages()[0].text.contains(m_path));
    EXPECT_EQ(ReadBytes(m_path), "keep me");

    m_dialogs.SetNextFileName(m_path);
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_page, QStringLiteral("CommandPdf"));
    EXPECT_TRUE(ReadBytes(m_path).startsWith("%PDF"));
    EXPECT_EQ(Messages().size(), 2) << "only the question";
}

TEST_F(SpecificationPdfTest, AFileThatCannotBeWrittenIsReported)
{
    Calculate();
    const QString path = m_dir.path() + QStringLiteral("/no such folder/sheet.pdf");
    m_dialogs.SetNextFileName(path);
    Click(m_page, QStringLiteral("CommandPdf"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].text,
              QStringLiteral("The Specification Sheet Could Not Be Written To:\n") + path +
                  QStringLiteral("\n\nPlease Choose Another Folder Or File Name And Save Again"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(m_state->MaterialRowCount, 18);
}

} // namespace
