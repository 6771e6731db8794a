// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yarndb/YarnPagesFixture.h"

#include "design/WarpOperations.h"
#include "design/WarpPage.h"
#include "design/WeftOperations.h"
#include "design/WeftPage.h"
#include "preview/ClothCanvas.h"
#include "preview/FabricPreviewWindow.h"
#include "preview/YarnColours.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnBankPage.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

class SwatchTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        YarnPagesFixture::SetUp();
        m_bank = m_frame->YarnBank();
        m_frame->ShowPage(m_bank);
    }
    QSqlDatabase Db() { return YarnDatabaseConnection(m_path); }

    YarnBankPage* m_bank = nullptr;
};

TEST_F(SwatchTest, ChosenColourIsStoredWhenTheYarnIsSaved)
{
    bool guessed = false;
    EXPECT_EQ(m_bank->ShownSwatch(&guessed), ColourFromName(u"Natural"));
    EXPECT_TRUE(guessed);

    m_dialogs.SetNextColour(QColor(0x12, 0x34, 0x56));
    Click(m_bank, QStringLiteral("SwatchButton"));
    ASSERT_EQ(m_dialogs.AskedOf(Kind::Colour).size(), 1);
    EXPECT_EQ(m_dialogs.AskedOf(Kind::Colour).constFirst().colour, ColourFromName(u"Natural"));
    {
        QSqlDatabase db = Db();
        EXPECT_FALSE(ReadSwatch(db, 1).has_value()) << "stored before the save";
    }
    EXPECT_TRUE(Shown(m_bank, QStringLiteral("Command2")));

    Click(m_bank, QStringLiteral("Command2"));
    QSqlDatabase db = Db();
    EXPECT_EQ(ReadSwatch(db, 1), QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(ReadSwatch(db, 2).has_value());
    // the yarn keeps its colour's name; the swatch is beside it
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Color FROM Yarns WHERE YARNID = 1")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Natural"));

    m_bank->Data1().MoveLast();
    m_bank->ShownSwatch(&guessed); // the other yarn has none
    EXPECT_TRUE(guessed);
    m_bank->Data1().MoveFirst();
    EXPECT_EQ(m_bank->ShownSwatch(&guessed), QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(guessed);
}

TEST_F(SwatchTest, CancelledDialogOrCancelledEditStoresNothing)
{
    m_dialogs.SetNextColour(std::nullopt);
    Click(m_bank, QStringLiteral("SwatchButton"));
    EXPECT_FALSE(Shown(m_bank, QStringLiteral("Command2")));

    m_dialogs.SetNextColour(QColor(Qt::red));
    Click(m_bank, QStringLiteral("SwatchButton"));
    Click(m_bank, QStringLiteral("Command4"));
    QSqlDatabase db = Db();
    EXPECT_FALSE(db.tables().contains(SwatchTable));
    bool guessed = false;
    m_bank->ShownSwatch(&guessed);
    EXPECT_TRUE(guessed);
}

TEST_F(SwatchTest, EnterOnTheSwatchOpensTheColourDialog)
{
    auto* swatch = Find<QPushButton>(m_bank, QStringLiteral("SwatchButton"));
    ASSERT_NE(swatch, nullptr);
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_Return);
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_EQ(m_dialogs.AskedOf(Kind::Colour).size(), 2);
    EXPECT_FALSE(swatch->accessibleName().isEmpty());
}

TEST_F(SwatchTest, NewYarnGetsItsSwatchUnderItsNewNumber)
{
    Click(m_bank, QStringLiteral("Command1"));
    Type(m_bank, QStringLiteral("Text1"), QStringLiteral("5/2 Perle"));
    Type(m_bank, QStringLiteral("Text3"), QStringLiteral("2100"));
    Type(m_bank, QStringLiteral("Text4"), QStringLiteral("30"));
    m_dialogs.SetNextColour(QColor(0xAA, 0x11, 0x22));
    Click(m_bank, QStringLiteral("SwatchButton"));
    Click(m_bank, QStringLiteral("Command2"));
    QSqlDatabase db = Db();
    std::map<int64_t, QColor> swatches;
    ASSERT_TRUE(ReadSwatches(db, &swatches, nullptr));
    EXPECT_EQ(swatches, (std::map<int64_t, QColor>{{3, QColor(0xAA, 0x11, 0x22)}}));
}

// The program with a design built through the weft and warp operations.
class PreviewTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        YarnPagesFixture::SetUp();
        FabricDesign& d = m_state->Design;
        d.WarpLength = 10;
        d.WarpRepeats = 4;
        d.ReedWidth = 2;
        d.PicksPerInch = 10;
        d.WeftPatternRepeat = 4;
    }

    FabricPreviewWindow* Open()
    {
        QAction* item = m_frame->findChild<QAction*>(QStringLiteral("MnuFabricPreview"));
        EXPECT_NE(item, nullptr);
        if (item) {
            EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
            item->trigger();
        }
        return m_frame->FabricPreview();
    }
    QStringList Legend(FabricPreviewWindow* w)
    {
        QStringList lines;
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Legend"));
        for (int i = 0; list && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    bool ShowsCloth(FabricPreviewWindow* w)
    {
        return w->findChild<QStackedWidget*>()->currentWidget() == w->Canvas();
    }
    void Settle() { QCoreApplication::processEvents(); }

    void AddWarp(const char* colour, int16_t ends, int16_t id)
    {
        ASSERT_FALSE(AddWarpYarn(*m_state, QStringLiteral("Wool"), QString::fromLatin1(colour), 800, {}, ends,
                                 id, m_state->Design.WarpRepeats, false, 8)
                         .refusal);
    }
    void AddWeft(const char* colour, int16_t shots, int16_t id)
    {
        ASSERT_FALSE(AddWeftYarn(*m_state, QStringLiteral("Cotton"), QString::fromLatin1(colour), 3360, {},
                                 shots, id));
    }
};

TEST_F(PreviewTest, EmptyDesignShowsAMessageThenTheClothFollowsEveryChange)
{
    FabricPreviewWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ShowsCloth(w));
    EXPECT_TRUE(
        w->findChild<QLabel*>(QStringLiteral("EmptyMessage"))->text().contains(QStringLiteral("No Warp")));

    AddWeft("Natural", 4, 1);
    Settle();
    EXPECT_FALSE(ShowsCloth(w));
    AddWarp("Navy", 1, 2);
    AddWarp("Crimson", 1, 3);
    Settle();
    EXPECT_TRUE(ShowsCloth(w));
    ASSERT_EQ(Legend(w).size(), 3);
    EXPECT_EQ(Legend(w)[0], QStringLiteral("Warp: Wool - Navy - 50.0% of the warp (guessed from its name)"));

    // the first end is navy: up on pick 0 in plain weave, under on pick 1
    const QImage cloth = w->Canvas()->VisibleCloth();
    ASSERT_FALSE(cloth.isNull());
    EXPECT_EQ(cloth.pixelColor(1, 1), QColor(0, 0, 0x80));

    RemoveWarpYarn(*m_state, 1);
    Settle();
    EXPECT_EQ(Legend(w).size(), 2);
    EXPECT_TRUE(Legend(w)[0].contains(QStringLiteral("Crimson - 100.0%")));

    ResetDesign(*m_state); // a new fabric
    Settle();
    EXPECT_FALSE(ShowsCloth(w));
    EXPECT_TRUE(Legend(w).isEmpty());
}

TEST_F(PreviewTest, UnderADecimalCommaTheLegendsSharesHaveAComma)
{
    const LocaleForTest german("de_DE");
    AddWeft("Natural", 4, 1);
    AddWarp("Navy", 1, 2);
    AddWarp("Crimson", 1, 3);
    FabricPreviewWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Legend(w).size(), 3);
    EXPECT_EQ(Legend(w)[0], QStringLiteral("Warp: Wool - Navy - 50,0% of the warp (guessed from its name)"));
}

TEST_F(PreviewTest, SwatchFromTheYarnBankColoursTheCloth)
{
    QSqlDatabase db = YarnDatabaseConnection(m_path);
    ASSERT_TRUE(WriteSwatch(db, 2, QColor(0x10, 0x80, 0x10), nullptr));
    AddWeft("Natural", 4, 1);
    AddWarp("Navy", 1, 2);
    FabricPreviewWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Legend(w)[0], QStringLiteral("Warp: Wool - Navy - 100.0% of the warp"));
    EXPECT_EQ(w->Canvas()->VisibleCloth().pixelColor(1, 1), QColor(0x10, 0x80, 0x10));
}

TEST_F(PreviewTest, WeaveChoiceReachesTheClothAndThePrintedSheet)
{
    AddWeft("White", 4, 1);
    AddWarp("Navy", 1, 2);
    FabricPreviewWindow* w = Open();
    auto* weave = Find<QComboBox>(w, QStringLiteral("WeaveChoice"));
    ASSERT_NE(weave, nullptr);
    weave->setCurrentIndex(weave->findText(QStringLiteral("3/1 Twill")));
    EXPECT_EQ(m_frame->ClothWeave(), Weave::Twill31);
    EXPECT_EQ(w->ChosenWeave(), Weave::Twill31);
}

TEST_F(PreviewTest, ZoomButtonsChangeTheScaleAndFitFillsTheWidth)
{
    AddWeft("White", 4, 1);
    AddWarp("Navy", 1, 2);
    FabricPreviewWindow* w = Open();
    ClothCanvas* canvas = w->Canvas();
    EXPECT_TRUE(canvas->Fitting());
    const double fitted = canvas->PixelsPerInch();
    // two inches of warp across the whole cloth area
    EXPECT_NEAR(fitted * 2, canvas->viewport()->width(), 1);
    Click(w, QStringLiteral("ZoomIn"));
    EXPECT_DOUBLE_EQ(canvas->PixelsPerInch(), fitted * 1.25);
    EXPECT_FALSE(canvas->Fitting());
    Click(w, QStringLiteral("ZoomOut"));
    Click(w, QStringLiteral("ZoomOut"));
    EXPECT_DOUBLE_EQ(canvas->PixelsPerInch(), fitted / 1.25);
    Click(w, QStringLiteral("ActualSize"));
    EXPECT_DOUBLE_EQ(canvas->PixelsPerInch(), w->screen()->physicalDotsPerInchX());
    Click(w, QStringLiteral("FitWidth"));
    EXPECT_TRUE(canvas->Fitting());
    Find<QComboBox>(w, QStringLiteral("RulerUnits"))->setCurrentIndex(1);
    EXPECT_EQ(canvas->RulerUnits(), ClothCanvas::Units::Centimetres);
}

TEST_F(PreviewTest, SavePictureWritesAPngOfTheChosenSize)
{
    AddWeft("White", 4, 1);
    AddWarp("Navy", 1, 2);
    FabricPreviewWindow* w = Open();
    const QString path = m_dir.filePath(QStringLiteral("towel"));
    m_dialogs.SetNextInput(QStringLiteral("300 x 200"));
    m_dialogs.SetNextFileName(path);
    Click(w, QStringLiteral("SavePicture"));
    const QImage saved(path + QStringLiteral(".png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(300, 200));
    EXPECT_EQ(saved.pixelColor(1, 1), QColor(0, 0, 0x80));
}

TEST_F(PreviewTest, BadPictureSizeIsRefusedBeforeAnyFileIsAsked)
{
    AddWeft("White", 4, 1);
    AddWarp("Navy", 1, 2);
    FabricPreviewWindow* w = Open();
    for (const char* reply : {"abc", "10 x 10", "20000", "300 x"}) {
        m_dialogs.ClearAsked();
        m_dialogs.SetNextInput(QString::fromLatin1(reply));
        Click(w, QStringLiteral("SavePicture"));
        EXPECT_TRUE(m_dialogs.AskedOf(Kind::SaveFile).isEmpty()) << reply;
        ASSERT_EQ(m_dialogs.AskedOf(Kind::Message).size(), 1) << reply;
        EXPECT_TRUE(
            m_dialogs.AskedOf(Kind::Message).constFirst().text.contains(QStringLiteral("1200 x 800")));
    }
    EXPECT_EQ(ParsePictureSize(QStringLiteral(" 1200x800 ")), QSize(1200, 800));
    EXPECT_EQ(ParsePictureSize(QStringLiteral("640")), QSize(640, 640));
}

TEST_F(PreviewTest, WeftAndWarpPagesOpenThePreview)
{
    for (Page* page : QList<Page*>{m_frame->Filling(), m_frame->Warp()}) {
        if (m_frame->FabricPreview())
            m_frame->FabricPreview()->close();
        Settle();
        Click(page, QStringLiteral("PreviewButton"));
        ASSERT_NE(m_frame->FabricPreview(), nullptr) << page->objectName().toStdString();
        EXPECT_TRUE(m_frame->FabricPreview()->isVisible());
    }
}

} // namespace
