// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "design/ConstructionPage.h"
#include "draft/Draft.h"
#include "draft/DraftImport.h"
#include "draft/DraftWriter.h"
#include "draft/Drawdown.h"
#include "materials/MaterialBill.h"
#include "planner/FinishedSizePlan.h"
#include "preview/ClothCanvas.h"
#include "preview/ClothPicture.h"
#include "preview/FabricPreviewWindow.h"
#include "preview/YarnColours.h"
#include "print/PrintoutLayout.h"
#include "support/RecordingPrintSurface.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace carvolin;
using namespace carvolin::test;

namespace {

using Kind = ScriptedDialogs::Kind;

// Drives the WIF import through the real frame with scripted dialogs. A test queues the file name,
// typed inputs or message answers first, then calls the code that asks for them, because a dialog
// takes the next queued reply. An import runs in three steps the tests stop at on purpose:
// ImportWif opens the yarn window, UseTheseYarns fills the construction boxes and sets WovenDraft,
// and Command2 (Next) turns the boxes and the pending DraftYarnsToAdd into the design.
class DraftImportTest : public FrameFixture {
protected:
    // Returns null when the import stops, for instance on an unreadable file or a bad answer, so
    // callers check the pointer before using the window. It cannot use ASSERT itself, since those
    // macros need a void function.
    DraftYarnsWindow* Import(const char* fixture)
    {
        // The macro is joined to "/" at compile time, so DRAFT_FIXTURES has to be a string literal
        // without a closing slash.
        m_dialogs.SetNextFileName(QStringLiteral(DRAFT_FIXTURES "/") + QString::fromLatin1(fixture));
        return ImportWif(*m_frame);
    }
    // Reads the box as it is shown, so the expected strings carry the display format, including
    // the locale's decimal separator and the units in use.
    QString Box(const char* name)
    {
        return Find<QLineEdit>(m_frame->Construct(), QString::fromLatin1(name))->text();
    }
    // Puts the text in the box without storing it; the design sees it only once Command2 is
    // clicked.
    void Type(const char* name, const QString& text)
    {
        Find<QLineEdit>(m_frame->Construct(), QString::fromLatin1(name))->setText(text);
    }
    // Asks the database file itself rather than the window, so a change in the count proves that a
    // yarn was stored.
    int YarnCount()
    {
        QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
        // EXPECT rather than ASSERT, because the function returns a value.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM Yarns")));
        // A fresh QSqlQuery stands before its first record, so value() has nothing to read until
        // next() is called.
        q.next();
        return q.value(0).toInt();
    }
    // Imports the point twill with the first two yarns of the bank and completes the construction.
    void ImportPointTwill()
    {
        DraftYarnsWindow* window = Import("point-twill.wif");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Rows(), 2);
        // Row 0 is the warp yarn and row 1 the weft yarn; giving them different bank yarns lets
        // later tests tell warp colours from weft colours.
        window->Choose(0, 0);
        window->Choose(1, 1);
        ASSERT_TRUE(window->UseTheseYarns());
        // A draft gives no warp length (Text5) or waste (Text2), so both are typed after
        // UseTheseYarns and before Next.
        Type("Text5", QStringLiteral("3"));
        Type("Text2", QStringLiteral("18"));
        Click(m_frame->Construct(), QStringLiteral("Command2"));
    }
};

TEST_F(DraftImportTest, TheFileMenuOffersImportWifAfterTheExports)
{
    QAction* action = m_frame->findChild<QAction*>(QStringLiteral("MnuImportWif"));
    ASSERT_NE(action, nullptr);
    // The text keeps its & marker, which makes p the mnemonic, and ends in the single ellipsis
    // character, not three dots.
    EXPECT_EQ(action->text(), QStringLiteral("Im&port WIF…"));
}

// Checks the two halves of an import separately: first the boxes that UseTheseYarns fills, then
// the design that Next makes from them.
TEST_F(DraftImportTest, PointTwillMakesTheConstructionAndItsYarnsComeInOnNext)
{
    DraftYarnsWindow* window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows(), 2);
    // every row has a guess from the yarn bank
    EXPECT_GE(window->Chosen(0), 0);
    EXPECT_GE(window->Chosen(1), 0);
    window->Choose(0, 0);
    window->Choose(1, 1);
    ASSERT_TRUE(window->UseTheseYarns());

    // 13 ends: a repeat of 6 laid twice and a closing end; 20 ends an inch
    EXPECT_EQ(Box("Text8"), QStringLiteral("6"));
    EXPECT_EQ(Box("Text1"), QStringLiteral("2"));
    // The width comes from the draft's ends and spacing: 13 ends / 20 an inch = 0.65 inch.
    EXPECT_EQ(Box("Text3"), QStringLiteral("0.65"));
    EXPECT_EQ(Box("Text4"), QStringLiteral("16"));
    EXPECT_EQ(Box("Text6"), QStringLiteral("1"));
    // The length box stays empty because the draft has no figure for it and nothing was planned
    // beforehand.
    EXPECT_TRUE(Box("Text5").isEmpty());
    ASSERT_NE(m_state->WovenDraft, nullptr);
    EXPECT_EQ(m_state->WovenDraft->Ends(), 13);

    Type("Text5", QStringLiteral("3"));
    Type("Text2", QStringLiteral("18"));
    Click(m_frame->Construct(), QStringLiteral("Command2"));
    const FabricDesign& d = m_state->Design;
    ASSERT_EQ(d.WeftYarnCount, 1);
    EXPECT_EQ(d.Weft(1).Shots, 1);
    ASSERT_EQ(d.WarpYarnCount, 2);
    // The closing end is kept out of the repeat as a warp entry of its own: 6 repeat ends x 2
    // repeats = 12 ends for entry 1, then 0 repeat ends and 1 end for entry 2, together 13.
    EXPECT_EQ(d.Warp(1).RepeatEnds, 6);
    EXPECT_EQ(d.Warp(1).Shots, 12);
    EXPECT_EQ(d.Warp(2).RepeatEnds, 0);
    EXPECT_EQ(d.Warp(2).Shots, 1);
    EXPECT_EQ(d.WarpEndsTotal, 13.0f);
    // Next takes in the pending yarns and clears the pointer, so a second press has none left to
    // add.
    EXPECT_EQ(m_state->DraftYarnsToAdd, nullptr);
    EXPECT_GT(d.WarpWeightTotal, 0.0f);
}

TEST_F(DraftImportTest, UndoOfAnImportBringsBackTheDraftBeforeItAndRedoTheImportedOne)
{
    // over the empty design of a fresh start the draft alone is the change
    DraftYarnsWindow* window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    window->Choose(0, 0);
    window->Choose(1, 1);
    ASSERT_TRUE(window->UseTheseYarns());
    ASSERT_NE(m_state->WovenDraft, nullptr);
    // One undo step has to take back both the draft and its pending yarns; yarns left pending
    // would otherwise come in on the next press of Next without their draft.
    m_frame->UndoDesign();
    EXPECT_EQ(m_state->WovenDraft, nullptr);
    EXPECT_EQ(m_state->DraftYarnsToAdd, nullptr);
    m_frame->RedoDesign();
    ASSERT_NE(m_state->WovenDraft, nullptr);
    // Completing the construction after the redo shows that the restored draft is still usable:
    // its yarns come in on Next as they would after the import itself.
    Type("Text5", QStringLiteral("3"));
    Type("Text2", QStringLiteral("18"));
    Click(m_frame->Construct(), QStringLiteral("Command2"));
    // Keeps the first draft alive through the second import, so its address cannot be reused. The
    // comparisons below are therefore about the same object, not an equal copy.
    const std::shared_ptr<const Draft> first = m_state->WovenDraft;
    ASSERT_EQ(m_state->Design.WarpYarnCount, 2);

    // a second import: undo brings back the design with the draft it was made from
    m_dialogs.SetNextAnswer(MessageAnswer::No); // the first design is not saved
    window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    // Both rows take the same bank yarn here, unlike the first import. Next is left unpressed, so
    // the yarns are still pending when undo is tried.
    for (int row = 0; row < window->Rows(); ++row)
        window->Choose(row, 0);
    ASSERT_TRUE(window->UseTheseYarns());
    const std::shared_ptr<const Draft> second = m_state->WovenDraft;
    ASSERT_NE(second, first);
    ASSERT_NE(m_state->DraftYarnsToAdd, nullptr);
    m_frame->UndoDesign();
    EXPECT_EQ(m_state->WovenDraft, first);
    EXPECT_EQ(m_state->DraftYarnsToAdd, nullptr);
    // The finished design returns together with its draft; the two entries are the repeat's yarn
    // and the closing end.
    EXPECT_EQ(m_state->Design.WarpYarnCount, 2);
    m_frame->RedoDesign();
    EXPECT_EQ(m_state->WovenDraft, second);
    // Redo has to restore the pending yarns along with the draft, or Next would have no yarns to
    // bring in.
    EXPECT_NE(m_state->DraftYarnsToAdd, nullptr);
}

TEST_F(DraftImportTest, AFileThatCannotBeReadIsToldByLineAndChangesNothing)
{
    QByteArray bytes = ReadBytes(QStringLiteral(DRAFT_FIXTURES "/point-twill.wif"));
    // Only the shaft of end 10 changes, from 4 to 9, and the line count stays the same. The
    // message can therefore be checked for the exact line and end.
    bytes.replace("10=4\n", "10=9\n");
    const QString path = m_dir.filePath(QStringLiteral("bad.wif"));
    // The altered text goes into the test's own directory, leaving the shared fixture as it is for
    // the other tests.
    WriteBytes(path, bytes);
    // A copy by value, so the comparison at the end covers the whole design and not just the
    // fields an import is known to set.
    const FabricDesign before = m_state->Design;
    m_dialogs.SetNextFileName(path);
    EXPECT_EQ(ImportWif(*m_frame), nullptr);
    const QStringList shown = Messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("bad.wif"))) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Line 66: End 10 names shaft 9")));
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Nothing Was Imported")));
    EXPECT_EQ(m_state->WovenDraft, nullptr);
    EXPECT_EQ(m_state->Design, before);
}

// The fixture gives neither ends nor picks per inch, so the import asks two questions, ends first.
// The inputs have to be queued in that order.
TEST_F(DraftImportTest, ThreadsPerInchTheFileLeavesOutAreAskedAndABadAnswerStops)
{
    m_dialogs.SetNextInput(QStringLiteral("24"));
    // The first answer is good and the second is not, which shows that a failure at the last
    // question still leaves no draft behind.
    m_dialogs.SetNextInput(QStringLiteral("many"));
    EXPECT_EQ(Import("sinking.wif"), nullptr);
    EXPECT_TRUE(Messages().last().contains(QStringLiteral("Picks Per Inch: \"many\" Is Not A Number")))
        << Messages().last().toStdString();
    EXPECT_EQ(m_state->WovenDraft, nullptr);

    // Both answers are queued again because the stopped import kept nothing, not even the good 24.
    m_dialogs.SetNextInput(QStringLiteral("24"));
    m_dialogs.SetNextInput(QStringLiteral("20"));
    DraftYarnsWindow* window = Import("sinking.wif");
    ASSERT_NE(window, nullptr);
    // Choose is not called here: the guesses from the yarn bank already fill the rows, and that is
    // enough for UseTheseYarns.
    ASSERT_TRUE(window->UseTheseYarns());
    EXPECT_EQ(Box("Text3"), QStringLiteral("0.1666667")); // 4 ends at 24 an inch
    EXPECT_EQ(Box("Text4"), QStringLiteral("20"));
}

// The threads per inch asked for are typed as the locale writes decimals.
TEST_F(DraftImportTest, ThreadsPerInchAskedForAreReadAsTheLocaleWritesThem)
{
    {
        const LocaleForTest english("en_US");
        // In en_US the comma groups thousands, so "24,5" is neither plainly 24.5 nor plainly 245
        // and is refused instead of guessed. One input is enough, since the import stops at the
        // first question.
        m_dialogs.SetNextInput(QStringLiteral("24,5"));
        EXPECT_EQ(Import("sinking.wif"), nullptr);
        EXPECT_EQ(Messages().last(),
                  QStringLiteral("Ends Per Inch: \"24,5\" Could Be 24.5 Or 245 - Please Write "
                                 "A Decimal Point (24.5)"));
        EXPECT_EQ(m_state->WovenDraft, nullptr);
    }
    // The braces above end the English locale object before this one is made, so the two do not
    // overlap.
    const LocaleForTest german("de_DE");
    // The same text that was refused in English is plain in German, where the comma is the decimal
    // sign: 4 / 24.5 = 0.1632653.
    m_dialogs.SetNextInput(QStringLiteral("24,5"));
    m_dialogs.SetNextInput(QStringLiteral("20"));
    DraftYarnsWindow* window = Import("sinking.wif");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->UseTheseYarns());
    // 4 ends at 24.5 an inch, shown with the locale's comma
    EXPECT_EQ(Find<QLineEdit>(m_frame->Construct(), QStringLiteral("Text3"))->text(),
              QStringLiteral("0,1632653"));
}

TEST_F(DraftImportTest, AddToYarnBankStoresTheDraftsYarnWithItsSwatchAndChoosesIt)
{
    DraftYarnsWindow* window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    const int before = YarnCount();
    // row 2 is the weft's Natural Linen, which has no yards per pound in the draft
    Find<QTableWidget>(window, QStringLiteral("DraftYarnTable"))->selectRow(1);
    m_dialogs.SetNextInput(QStringLiteral("1200"));
    ASSERT_TRUE(window->AddToYarnBank());
    EXPECT_EQ(YarnCount(), before + 1);
    QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
    // The column name holds a space and needs double quotes in SQL; the yarn's name is a value and
    // takes single quotes.
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT YARNID, Yield FROM Yarns WHERE \"Yarn Description\" = 'Natural Linen'")));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toInt(), 1200);
    QSqlDatabase db = YarnDatabaseConnection(m_state->DatabasePath);
    // The swatch stored with the new yarn is the weft colour given in the draft, so the bank shows
    // the yarn as the draft drew it.
    EXPECT_EQ(ReadSwatch(db, id), QColor(240, 230, 200));
    // The boxes are numbered from 1 and the rows from 0, so BankYarn2 belongs to row 1.
    auto* choice = Find<QComboBox>(window, QStringLiteral("BankYarn2"));
    EXPECT_TRUE(choice->currentText().startsWith(QStringLiteral("Natural Linen")));
    // a cancelled question adds nothing
    m_dialogs.SetNextInput(QString());
    EXPECT_FALSE(window->AddToYarnBank());
    EXPECT_EQ(YarnCount(), before + 1);
}

TEST_F(DraftImportTest, TheDraftIsSavedBesideTheDesignAndReadBackWithIt)
{
    ImportPointTwill();
    // Copied by value, because MakeNewFabric below clears WovenDraft and the comparison needs the
    // draft as it was imported.
    const Draft imported = *m_state->WovenDraft;
    const QString path = m_dir.filePath(QStringLiteral("scarf.txt"));
    m_dialogs.SetNextFileName(path);
    ASSERT_TRUE(m_frame->SaveFabricData());
    // The draft's file takes its name from the design's, with the ending changed: scarf.txt is
    // saved with scarf.wif next to it.
    const QByteArray beside = ReadBytes(m_dir.filePath(QStringLiteral("scarf.wif")));
    EXPECT_TRUE(IsDesignDraft(beside));

    // No answer is queued for this call, as the design has just been saved and there is nothing to
    // ask about.
    ASSERT_TRUE(m_frame->MakeNewFabric());
    EXPECT_EQ(m_state->WovenDraft, nullptr);
    // Only the design's path is given; the draft has to be found from it.
    m_frame->ReadRecentDesign(path);
    ASSERT_NE(m_state->WovenDraft, nullptr);
    EXPECT_EQ(m_state->WovenDraft->threading, imported.threading);
    EXPECT_EQ(m_state->WovenDraft->treadling, imported.treadling);
    EXPECT_EQ(m_state->WovenDraft->palette, imported.palette);

    // saved again without a draft, the old one beside it goes
    ASSERT_TRUE(m_frame->MakeNewFabric());
    m_dialogs.SetNextFileName(path);
    m_dialogs.SetNextAnswer(MessageAnswer::Yes); // replace the file
    ASSERT_TRUE(m_frame->SaveFabricData());
    // A draft left behind here would be read back with a design it does not belong to the next
    // time scarf.txt is opened.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("scarf.wif"))));
}

TEST_F(DraftImportTest, ExportWifWritesTheDraftItself)
{
    ImportPointTwill();
    const QString path = m_dir.filePath(QStringLiteral("out.wif"));
    m_dialogs.SetNextFileName(path);
    m_frame->findChild<QAction*>(QStringLiteral("MnuExportWif"))->trigger();
    const QByteArray bytes = ReadBytes(path);
    // Compares with the writer's own output, so the export is shown to pass on the draft held in
    // the state and not one rebuilt from the design.
    EXPECT_EQ(bytes, WriteDraftWif(*m_state->WovenDraft, QStringLiteral(CARVOLIN_VERSION)));
    // Pins the text itself, which the comparison with the writer cannot do: CRLF line ends and a
    // threading that climbs to shaft 4 and turns back to 3.
    EXPECT_TRUE(bytes.contains("[THREADING]\r\n1=1\r\n2=2\r\n3=3\r\n4=4\r\n5=3\r\n"));
}

TEST_F(DraftImportTest, ThePreviewDrawsTheDraftAndTheWeavesWaitForOtherDesigns)
{
    ImportPointTwill();
    m_frame->ShowFabricPreview();
    FabricPreviewWindow* preview = m_frame->FabricPreview();
    ASSERT_NE(preview, nullptr);
    preview->Redraw();
    EXPECT_TRUE(preview->Canvas()->ShowsDraft());
    // The weave choice has no say while a draft is drawn, so it is switched off until a design
    // without a draft is shown.
    EXPECT_FALSE(Find<QComboBox>(preview, QStringLiteral("WeaveChoice"))->isEnabled());
    EXPECT_FALSE(preview->Canvas()->VisibleCloth().isNull());

    m_dialogs.SetNextAnswer(MessageAnswer::No); // the imported design is not kept
    ASSERT_TRUE(m_frame->MakeNewFabric());
    // The same preview window is used again after the new design, so this covers the way back from
    // draft to weave and not only a fresh window.
    preview->Redraw();
    EXPECT_FALSE(preview->Canvas()->ShowsDraft());
    EXPECT_TRUE(Find<QComboBox>(preview, QStringLiteral("WeaveChoice"))->isEnabled());
}

// A draft of another program: a warp yarn named as the yarn bank names a
// yarn, and a weft known by its colour alone.
QByteArray NamedAndColouredDraft(const QByteArray& title, const QByteArray& weftColour)
{
    // Only the warp section has a Yarn entry, so the weft reaches the import with a colour and no
    // name. The weft colour is put in as "r,g,b" text, and an empty title leaves a Title key
    // without a value. Both spacings are present, so no threads per inch are asked for.
    QByteArray wif = "[WIF]\nVersion=1.1\n[TEXT]\nTitle=" + title +
                     "\n[WEAVING]\nShafts=2\nTreadles=2\nRising Shed=true\n"
                     "[WARP]\nThreads=4\nSpacing=0.05\nColor=1\nYarn=1\n"
                     "[WEFT]\nThreads=2\nSpacing=0.05\nColor=2\n"
                     "[COLOR PALETTE]\nEntries=2\nRange=0,255\n"
                     "[COLOR TABLE]\n1=200,200,200\n2=" +
                     weftColour +
                     "\n[YARN TABLE]\n1=5/2 Perle\n"
                     "[THREADING]\n1=1\n2=2\n3=1\n4=2\n[TIEUP]\n1=1\n2=2\n[TREADLING]\n1=1\n2=2\n";
    return wif;
}

struct BankGuessCase {
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters,
    // digits or underscores.
    const char* name;
    const char* weftColour;
    const char* weftYarn; // the bank yarn guessed for the weft
};

// Takes the whole import fixture and adds a parameter, so each case starts with its own frame and
// yarn bank.
class BankGuessTest : public DraftImportTest, public ::testing::WithParamInterface<BankGuessCase> {};

// Choose is not called, so the boxes show what the import guessed by itself. The warp's colour is
// 200,200,200, yet its name leads to a navy yarn, which shows that a name outranks a colour.
TEST_P(BankGuessTest, TheNameComesFirstThenTheColourAsTheEyeSeesIt)
{
    const QString path = m_dir.filePath(QStringLiteral("guess.wif"));
    WriteBytes(path, NamedAndColouredDraft("Guess", GetParam().weftColour));
    m_dialogs.SetNextFileName(path);
    DraftYarnsWindow* window = ImportWif(*m_frame);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows(), 2);
    // grey in the draft, but the bank holds a yarn described exactly so
    EXPECT_EQ(Find<QComboBox>(window, QStringLiteral("BankYarn1"))->currentText(),
              QStringLiteral("Cotton 5/2 Perle - Navy"));
    EXPECT_EQ(Find<QComboBox>(window, QStringLiteral("BankYarn2"))->currentText(),
              QString::fromLatin1(GetParam().weftYarn));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BankGuessTest,
    ::testing::Values(BankGuessCase{"StrongRedIsBrickRed", "200,20,20", "Cotton 3/2 Perle - Brick Red"},
                      BankGuessCase{"NearBlackIsBlack", "25,20,20", "Cotton 8/4 Carpet Warp - Black"},
                      BankGuessCase{"DeepBlueIsNavy", "10,20,110", "Cotton 5/2 Perle - Navy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraftImportTest, TheChoicesSpeakAndAnUntitledDraftHasNoEmptyQuotes)
{
    const QString path = m_dir.filePath(QStringLiteral("untitled.wif"));
    WriteBytes(path, NamedAndColouredDraft("", "200,20,20"));
    m_dialogs.SetNextFileName(path);
    DraftYarnsWindow* window = ImportWif(*m_frame);
    ASSERT_NE(window, nullptr);
    // The window puts the title in quotes, so an empty title would show up as a bare pair of them
    // in one of the labels.
    for (QLabel* label : window->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("\"\""))) << label->text().toStdString();

    auto* table = Find<QTableWidget>(window, QStringLiteral("DraftYarnTable"));
    // The checks go through Qt's accessibility interfaces, the same way a screen reader gets at
    // the window, instead of reading the widgets' texts.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(access, nullptr);
    ASSERT_NE(access->tableInterface(), nullptr);
    for (int row = 0; row < window->Rows(); ++row) {
        // Column 3 holds the choice box. The cell's own name has to carry both the yarn asked
        // about and the current choice, since a reader moving through the table hears the cell and
        // not the box in it.
        QAccessibleInterface* cell = access->tableInterface()->cellAt(row, 3);
        ASSERT_NE(cell, nullptr);
        const QString said = cell->text(QAccessible::Name);
        auto* choice = Find<QComboBox>(window, QStringLiteral("BankYarn%1").arg(row + 1));
        EXPECT_TRUE(said.startsWith(QStringLiteral("Yarn From The Yarn Bank For "))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(choice->currentText())) << said.toStdString();
        // the list that drops down is named too
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(choice->view());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text(QAccessible::Name), choice->accessibleName());
    }
    // a new choice is said at once
    window->Choose(0, 0);
    auto* first = Find<QComboBox>(window, QStringLiteral("BankYarn1"));
    // The cell is fetched again after Choose, so a name stored once when the table was filled
    // would fail here.
    EXPECT_TRUE(
        access->tableInterface()->cellAt(0, 3)->text(QAccessible::Name).endsWith(first->currentText()));
}

// Every element a screen reader finds under `root` walking down from it, of the given name.
void CollectNamed(QAccessibleInterface* root, const QString& name, QList<QAccessibleInterface*>& found,
                  int depth = 0)
{
    // Children may be null, and the depth limit ends the walk in a very deep or looping tree. With
    // the root at depth 0, elements down to depth 16 are looked at.
    if (!root || depth > 16)
        return;
    if (root->text(QAccessible::Name) == name)
        found << root;
    // The walk goes on below a match, because an element and one of its descendants can share a
    // name, as a choice box and its list do.
    for (int i = 0; i < root->childCount(); ++i)
        CollectNamed(root->child(i), name, found, depth + 1);
}

TEST_F(DraftImportTest, EveryChoiceIsReachedFromTheWindowWithItsYarnAndItsList)
{
    DraftYarnsWindow* window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->Rows(), 2);
    // Row 1 gets a set choice while row 0 keeps its guess, so both ways of filling a box are
    // covered.
    window->Choose(1, 1);
    auto* table = Find<QTableWidget>(window, QStringLiteral("DraftYarnTable"));
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(top, nullptr);
    for (int row = 0; row < window->Rows(); ++row) {
        auto* box = Find<QComboBox>(window, QStringLiteral("BankYarn%1").arg(row + 1));
        // The name is built from the yarn's text in column 1, so each row's box is looked up by
        // the yarn it is for.
        const QString name =
            QStringLiteral("Yarn From The Yarn Bank For %1").arg(table->item(row, 1)->text());
        QList<QAccessibleInterface*> found;
        CollectNamed(top, name, found);
        // the cell's own name is longer (it says the choice after a colon)
        QAccessibleInterface* choice = nullptr;
        // The box and its list share one accessible name, so the role has to tell them apart.
        for (QAccessibleInterface* f : found)
            if (f->role() == QAccessible::ComboBox)
                choice = f;
        ASSERT_NE(choice, nullptr) << name.toStdString();
        // Ties the element found from the window to the very widget of this row; an equal name
        // alone could belong to another row's box.
        EXPECT_EQ(choice->object(), box);
        EXPECT_EQ(choice->text(QAccessible::Value), box->currentText());
        // Entry 0 of the box does not count as a chosen yarn, so a row left there would have no
        // choice to read out.
        EXPECT_NE(box->currentIndex(), 0) << "a yarn is chosen in row " << row;

        // its list and every yarn in it are there without the box having focus
        QAccessibleInterface* list = nullptr;
        for (int i = 0; i < choice->childCount(); ++i)
            if (choice->child(i) && choice->child(i)->role() == QAccessible::List)
                list = choice->child(i);
        ASSERT_NE(list, nullptr);
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* item = list->child(i))
                items << item->text(QAccessible::Name);
        // Compares by text and not by position, so extra children of the list do no harm, while a
        // box entry missing from it fails.
        for (int i = 0; i < box->count(); ++i)
            EXPECT_TRUE(items.contains(box->itemText(i))) << box->itemText(i).toStdString();

        // and the list opens from the bus
        QAccessibleActionInterface* actions = choice->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        // The popup may open and close with a delay, so both states are waited for, up to 5
        // seconds each. Waiting for it to close also keeps one row's open list from disturbing the
        // next.
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 5000)) << row;
        box->hidePopup();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 5000)) << row;
    }
}

struct PlannedCase {
    const char* name;
    bool stored; // Next pressed before the import, or the figures only in the boxes (the planner)
};

class PlannedLengthTest : public DraftImportTest, public ::testing::WithParamInterface<PlannedCase> {};

TEST_P(PlannedLengthTest, AnImportKeepsTheLengthAndWasteThatWerePlanned)
{
    // The explicit std::pair in the first entry fixes the element type of the list; the bare
    // braces after it could not be deduced on their own.
    for (const auto& [box, text] : {std::pair{"Text8", "4"},
                                    {"Text1", "10"},
                                    {"Text2", "27"},
                                    {"Text5", "4.5"},
                                    {"Text3", "2"},
                                    {"Text6", "1"},
                                    {"Text4", "20"}})
        Type(box, QString::fromLatin1(text));
    // With Next pressed, the length and waste are in the design; without it they exist only as
    // text in the boxes. The import has to keep them in both cases.
    if (GetParam().stored) {
        Click(m_frame->Construct(), QStringLiteral("Command2"));
        // 4.5 has an exact float form, so plain equality is enough.
        ASSERT_EQ(m_state->Design.WarpLength, 4.5f);
    }
    // as the planner leaves it beside the figures it gave
    PlanTexts planned;
    planned.Pieces = QStringLiteral("3");
    planned.TakeUp = QStringLiteral("10");
    m_state->DesignPlan = std::make_shared<const PlanTexts>(planned);
    m_dialogs.SetNextAnswer(MessageAnswer::No); // the plain design is not saved
    DraftYarnsWindow* window = Import("point-twill.wif");
    ASSERT_NE(window, nullptr);
    window->Choose(0, 0);
    window->Choose(1, 1);
    ASSERT_TRUE(window->UseTheseYarns());
    ASSERT_TRUE(m_state->DesignPlan) << "the plan stays with the planned figures, for the sheet";
    // Compares the contents, not the pointer, so the plan may be held in a new object as long as
    // its figures are the same.
    EXPECT_EQ(*m_state->DesignPlan, planned);
    EXPECT_EQ(Box("Text5"), QStringLiteral("4.5"));
    EXPECT_EQ(Box("Text2"), QStringLiteral("27"));
    // The draft overrides what it knows: the 4 typed above gives way to the draft's repeat of 6,
    // while length and waste survive.
    EXPECT_EQ(Box("Text8"), QStringLiteral("6")); // the draft's own figures
    // Nothing is typed again before Next, so the length and waste in the design can only be the
    // planned ones.
    Click(m_frame->Construct(), QStringLiteral("Command2"));
    EXPECT_EQ(m_state->Design.WarpLength, 4.5f);
    EXPECT_EQ(m_state->Design.WarpWaste, 27.0f);
    EXPECT_EQ(m_state->Design.WarpYarnCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, PlannedLengthTest,
                         ::testing::Values(PlannedCase{"Stored", true}, PlannedCase{"InTheBoxes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraftImportTest, TheOneOddEndThatClosesThePointIsNamedSoOnTheWarpPageAndTheBill)
{
    ImportPointTwill();
    const FabricDesign& d = m_state->Design;
    ASSERT_EQ(d.WarpYarnCount, 2);
    // The label replaces the yarn's description, while the yarn id stays that of the repeat, so
    // the entry still points to the same bank yarn.
    EXPECT_EQ(d.Warp(2).Description.Text().trimmed(), QStringLiteral("Closing End"));
    EXPECT_EQ(d.Warp(2).YarnId, d.Warp(1).YarnId) << "the same yarn all the same";
    EXPECT_EQ(m_state->WarpGrid.TextAt(2, 0).trimmed(), QStringLiteral("Closing End"));
    // The grid is set up before it is filled, and the filling reads the design that Next stored.
    SetUpMaterialGrid(*m_state);
    FillMaterialGrid(*m_state, 3);
    QStringList rows;
    for (int r = 0; r < m_state->MaterialGrid.Rows(); ++r)
        rows << m_state->MaterialGrid.TextAt(r, 0).trimmed();
    const qsizetype closing = rows.indexOf(QStringLiteral("Closing End"));
    // indexOf gives -1 for a missing row. Asking for more than 0 also rules out the first row, so
    // closing - 1 below is a valid index.
    ASSERT_GT(closing, 0) << rows.join(u'|').toStdString();
    EXPECT_NE(rows.at(closing - 1), rows.at(closing)) << rows.join(u'|').toStdString();
    EXPECT_FALSE(rows.at(closing - 1).isEmpty()) << "the yarn's own row comes first";
}

TEST_F(DraftImportTest, PicksPerInchAskedAtImportReachTheDrawdownAndTheExport)
{
    m_dialogs.SetNextInput(QStringLiteral("24"));
    m_dialogs.SetNextInput(QStringLiteral("20"));
    DraftYarnsWindow* window = Import("sinking.wif");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->UseTheseYarns());
    ASSERT_NE(m_state->WovenDraft, nullptr);
    // The answers are written into the draft itself and not only into the construction boxes; the
    // drawing scale and the export below both read them from there.
    EXPECT_DOUBLE_EQ(m_state->WovenDraft->endsPerInch, 24);
    EXPECT_DOUBLE_EQ(m_state->WovenDraft->picksPerInch, 20);
    const ClothScale scale = DraftScale(*m_state->WovenDraft, ClothScale{});
    // The scale is the distance between threads, the inverse of the count: 20 picks an inch are
    // 1/20 inch apart.
    EXPECT_DOUBLE_EQ(scale.pickInches, 1.0 / 20);
    EXPECT_DOUBLE_EQ(scale.endInches, 1.0 / 24);

    const QString path = m_dir.filePath(QStringLiteral("spaced.wif"));
    m_dialogs.SetNextFileName(path);
    m_frame->findChild<QAction*>(QStringLiteral("MnuExportWif"))->trigger();
    const QByteArray bytes = ReadBytes(path);
    const qsizetype weft = bytes.indexOf("[WEFT]\r\n");
    ASSERT_GE(weft, 0) << bytes.toStdString();
    // The search is cut off at the blank line that ends the section, so a Spacing in another
    // section cannot pass for the weft's. 20 picks an inch make 1 / 20 = 0.05.
    EXPECT_TRUE(bytes.mid(weft, bytes.indexOf("\r\n\r\n", weft) - weft).contains("Spacing=0.05"))
        << bytes.toStdString();
}

TEST_F(DraftImportTest, ThePreviewDrawsTheYarnsChosenAsItsLegendListsThem)
{
    ImportPointTwill();
    m_frame->ShowFabricPreview();
    FabricPreviewWindow* preview = m_frame->FabricPreview();
    ASSERT_NE(preview, nullptr);
    preview->Redraw();
    std::map<int64_t, QColor> swatches;
    QSqlDatabase db = YarnDatabaseConnection(m_state->DatabasePath);
    ReadSwatches(db, &swatches, nullptr);
    // Works out the expected colours from the design and the bank's swatches, apart from the
    // preview. The map is moved from and not used again.
    const ClothPalette chosen = ClothPaletteOf(m_state->Design, YarnColours(std::move(swatches)));
    const Draft& draft = *m_state->WovenDraft;
    // If the chosen yarn had the draft's own colour, the checks below could not tell which of the
    // two was drawn.
    ASSERT_NE(chosen.warp.at(0).colour, draft.palette.at(0)) << "the test needs yarns unlike the draft";

    const DrawdownCells& cells = preview->Canvas()->DraftCells();
    ASSERT_EQ(cells.Ends(), 13);
    // the repeat's ends, the closing end and the picks in the colours the legend gives
    EXPECT_EQ(QColor(cells.warp[0]), chosen.warp.at(0).colour.toRgb());
    // Ends are counted from 0: 0 to 11 are the two repeats and 12 is the closing end, which has
    // its own palette entry.
    EXPECT_EQ(QColor(cells.warp[12]), chosen.warp.at(1).colour.toRgb());
    EXPECT_EQ(QColor(cells.weft[0]), chosen.weft.at(0).colour.toRgb());

    // the draft's own colours are a choice
    Find<QComboBox>(preview, QStringLiteral("DraftColours"))->setCurrentIndex(1);
    // There is no Redraw call after the change of choice, so changing the box has to recolour the
    // cells by itself. The warp uses the first palette colour and the weft the second.
    EXPECT_EQ(QColor(preview->Canvas()->DraftCells().warp[0]), draft.palette.at(0).toRgb());
    EXPECT_EQ(QColor(preview->Canvas()->DraftCells().weft[0]), draft.palette.at(1).toRgb());
}

TEST_F(DraftImportTest, TheLegendSaysTheColoursComeFromTheDraftWhenTheDraftsAreDrawn)
{
    ImportPointTwill();
    m_frame->ShowFabricPreview();
    FabricPreviewWindow* preview = m_frame->FabricPreview();
    ASSERT_NE(preview, nullptr);
    preview->Redraw();
    auto* legend = Find<QListWidget>(preview, QStringLiteral("Legend"));
    ASSERT_EQ(legend->count(), 3); // the repeat's yarn, the closing end, the weft
    for (int i = 0; i < legend->count(); ++i)
        EXPECT_FALSE(legend->item(i)->text().contains(u"draft's own"))
            << legend->item(i)->text().toStdString();

    Find<QComboBox>(preview, QStringLiteral("DraftColours"))->setCurrentIndex(1);
    const Draft& draft = *m_state->WovenDraft;
    ASSERT_EQ(legend->count(), 3);
    // One colour for each legend row: the repeat and the closing end share the warp's palette
    // entry 0, and the weft has entry 1.
    const std::vector<QColor> drawn{draft.palette.at(0), draft.palette.at(0), draft.palette.at(1)};
    for (int i = 0; i < legend->count(); ++i) {
        const QString text = legend->item(i)->text();
        EXPECT_TRUE(text.endsWith(QStringLiteral("(the draft's own colour)"))) << text.toStdString();
        // A colour read from the draft is exact, so the note about guessed colours has no place
        // here, although it may fit a bank yarn known only by a colour name.
        EXPECT_FALSE(text.contains(u"guessed")) << text.toStdString();
        EXPECT_EQ(legend->item(i)->toolTip(), SwatchText(drawn[static_cast<size_t>(i)])) << i;
    }
}

// The sheet's cloth page draws the draft in its own colours: its legend says so
// and gives those colours, though the yarns chosen have only colour names.
TEST_F(DraftImportTest, TheSheetsLegendGivesTheDraftsOwnColoursBesideItsDrawdown)
{
    ImportPointTwill();
    ClothPage cloth;
    // The page holds a pointer to the design, so the design has to outlive the printing; the
    // fixture's state does.
    cloth.design = &m_state->Design;
    cloth.draft = m_state->WovenDraft;
    RecordingPrintSurface surface;
    PreparePrinter(surface);
    ASSERT_TRUE(PrintSpecification(surface, SpecificationHead{}, m_state->MaterialGrid,
                                   m_state->MaterialRowCount, &cloth));
    QStringList cloths;
    for (const RecordingPrintSurface::Piece& p : surface.Pieces())
        if (p.page == 2)
            cloths << p.text;
    const QString page = cloths.join(u'|');
    EXPECT_FALSE(page.contains(u"guessed")) << page.toStdString();
    const Draft& draft = *m_state->WovenDraft;
    // Counts whole pieces of text, not parts of them. The warp's colour is listed twice, for the
    // repeat and for the closing end, and the weft's once.
    EXPECT_EQ(cloths.count(SwatchText(draft.palette.at(0)) + QStringLiteral(" (the draft's own colour)")), 2)
        << page.toStdString();
    EXPECT_EQ(cloths.count(SwatchText(draft.palette.at(1)) + QStringLiteral(" (the draft's own colour)")), 1)
        << page.toStdString();
}

TEST_F(DraftImportTest, TheLeftRulerCountsFromTheFirstPickBelowTheThreading)
{
    ImportPointTwill();
    m_frame->ShowFabricPreview();
    FabricPreviewWindow* preview = m_frame->FabricPreview();
    ASSERT_NE(preview, nullptr);
    // A set size gives the canvas a known geometry, and the events processed below let the layout
    // settle before the picture is taken.
    preview->resize(900, 600);
    preview->show();
    preview->Redraw();
    ClothCanvas* canvas = preview->Canvas();
    QCoreApplication::processEvents();
    const QImage shot = canvas->grab().toImage();
    // the labelled marks alone reach this far across the ruler
    const int x = ClothCanvas::RulerSize - 8;
    int firstMark = -1;
    // Walks down one column of the ruler, starting below the top ruler, to the first dark pixel.
    // That is the topmost labelled mark, the 0.
    for (int y = ClothCanvas::RulerSize; y < shot.height() && firstMark < 0; ++y)
        if (qGray(shot.pixel(x, y)) < 100)
            firstMark = y;
    const int band = DraftBorderSize(canvas->DraftCells(), DraftScale(*m_state->WovenDraft, ClothScale{}),
                                     canvas->PixelsPerInch())
                         .height();
    // Without a threading band above the cloth, the 0 would stand at the top of the cloth area
    // either way and the comparison would prove nothing.
    ASSERT_GT(band, 0);
    EXPECT_NEAR(firstMark, canvas->ClothArea().top() + band, 1) << "the 0 stands at the first pick";
}

// In Metric the questions are per centimetre and in metres per kilogram;
// the design and the yarn bank keep inches and yards per pound.
class MetricDraftImportTest : public DraftImportTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the choice is in place when
    // SetUp starts.
    MetricDraftImportTest() { m_units = UnitSystem::Metric; }
};

TEST_F(MetricDraftImportTest, ThreadsAndYieldsTheFileLeavesOutAreAskedInMetricUnits)
{
    m_dialogs.SetNextInput(QStringLiteral("10"));
    m_dialogs.SetNextInput(QStringLiteral("8"));
    DraftYarnsWindow* window = Import("sinking.wif");
    ASSERT_NE(window, nullptr);
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Ends Per Centimetre"))) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[1].text.contains(QStringLiteral("Picks Per Centimetre")))
        << asked[1].text.toStdString();
    ASSERT_TRUE(window->UseTheseYarns());
    // The width is shown in centimetres too: 4 / 10 = 0.4.
    EXPECT_EQ(Box("Text3"), QStringLiteral("0.4")); // 4 ends at 10 a centimetre
    EXPECT_EQ(Box("Text4"), QStringLiteral("8"));
    EXPECT_EQ(m_state->Units, UnitSystem::Metric);

    m_dialogs.SetNextAnswer(MessageAnswer::No); // the first draft is not saved
    DraftYarnsWindow* twill = Import("point-twill.wif");
    ASSERT_NE(twill, nullptr);
    Find<QTableWidget>(twill, QStringLiteral("DraftYarnTable"))->selectRow(1);
    // 2,419 m/kg / 2.015907 = 1,199.96: kept as 1,200 yd/lb
    m_dialogs.SetNextInput(QStringLiteral("2419"));
    ASSERT_TRUE(twill->AddToYarnBank());
    // The list of questions grows over the whole test, so the latest entry is the one about the
    // yarn's yield.
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Input)
                    .last()
                    .text.contains(QStringLiteral("Metres Per Kilogram")));
    QSqlQuery q(YarnDatabaseConnection(m_state->DatabasePath));
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT Yield FROM Yarns WHERE \"Yarn Description\" = 'Natural Linen'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1200);
}

// A draft without weft spacing is woven at the picks the weaver planned: the
// planner leaves 9 picks a centimetre on the construction page.
TEST_F(MetricDraftImportTest, PlannedPicksAreKeptAndNotAskedForWhenTheDraftGivesNone)
{
    Type("Text4", QStringLiteral("9"));
    // The import takes the picks in Text4 as planned because a plan lies beside them in the state.
    PlanTexts planned;
    planned.Pieces = QStringLiteral("3");
    m_state->DesignPlan = std::make_shared<const PlanTexts>(planned);
    m_dialogs.SetNextAnswer(MessageAnswer::No); // the planned design is not saved
    // Only the ends are answered. A second question would find no input queued, and the count of
    // one below shows that none was asked.
    m_dialogs.SetNextInput(QStringLiteral("10"));
    DraftYarnsWindow* window = Import("sinking.wif");
    ASSERT_NE(window, nullptr);
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Input);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Ends Per Centimetre"))) << asked[0].text.toStdString();
    ASSERT_TRUE(window->UseTheseYarns());
    EXPECT_EQ(Box("Text4"), QStringLiteral("9"));
    ASSERT_NE(m_state->WovenDraft, nullptr);
    // The draft keeps threads per inch even in Metric: 9 x 2.54 = 22.86 picks an inch. The small
    // tolerance allows for rounding in the conversion.
    EXPECT_NEAR(m_state->WovenDraft->picksPerInch, 9 * CentimetresPerInch, 1e-4);
}

} // namespace
