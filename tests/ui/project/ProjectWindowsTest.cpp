// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/design/DesignFrameFixture.h"

#include "materials/MaterialBillPage.h"
#include "planner/PlannerPage.h"
#include "project/ProjectLink.h"
#include "project/ProjectRecordWindow.h"
#include "project/ProjectStore.h"
#include "project/ProjectsWindow.h"
#include "session/AppState.h"

#include <QBuffer>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <QTranslator>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Takes project records from a saved design through measuring, photos, listing, deleting and
// undoing to the shrinkage figures the planner draws from them. Tests work on the real windows and
// then read the project database on their own, so that what is shown and what is stored are
// checked apart. A record belongs to a design, so tests that open one save the design first; the
// list and planner tests write finished projects straight to the database. The same measurements
// are also entered under a decimal comma and in centimetres. Scripted dialog answers must be set
// before the action that asks for them.
class ProjectWindowsTest : public DesignFrameFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes the test body be skipped, so no test runs without its own
        // settings directory.
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // The redirection has to precede the base set-up, so that settings read while the fixture
        // is being built already come from the temporary directory.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        DesignFrameFixture::SetUp();
    }

    // A design of the standard construction with a weft, saved as Towels.txt.
    QString SaveDesign()
    {
        EnterStandardConstruction();
        FillWeftAndOpenWarp();
        const QString path = m_dir.filePath("Towels.txt");
        // The save asks for a file name, so the answer is put in place beforehand. The file's base
        // name, Towels, later becomes the project's proposed name.
        m_dialogs.SetNextFileName(path);
        EXPECT_TRUE(m_frame->SaveFabricData());
        return path;
    }

    // Looks below the menu bar first, then inside each menu found there, since an action may
    // belong to its menu. A name that is not found is reported and gives null.
    QAction* MenuItem(const char* name)
    {
        auto* action = m_frame->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            for (QMenu* menu : m_frame->menuBar()->findChildren<QMenu*>())
                if ((action = menu->findChild<QAction*>(QString::fromLatin1(name))))
                    break;
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Reads the table afresh on each call, so it shows what was really written and not what a
    // window still holds.
    std::vector<ProjectRecord> Stored()
    {
        QSqlDatabase db = YarnDatabaseConnection(m_databasePath);
        std::vector<ProjectRecord> all;
        EXPECT_TRUE(ReadProjects(db, &all, nullptr));
        return all;
    }

    // A finished cloth whose length shrank by percent, its main warp yarn a linen.
    void StoreFinished(const char* name, const char* yarn, const char* fibre, double percent)
    {
        ProjectRecord r;
        r.Name = QString::fromLatin1(name);
        r.DesignKey = r.Name;
        r.Weave = "Plain Weave";
        r.Finished = QDate(2026, 4, 1);
        // The off-loom length is 100, so the shrinkage can be read off directly: 10 percent leaves
        // 90, and 1 - 90/100 = 10 %. Widths are left unset, which the planner test relies on.
        r.Measured.OffLoomLength = 100;
        r.Measured.FinishedLength = 100 - percent;
        ProjectYarn y;
        y.YarnId = 40;
        y.Description = QString::fromLatin1(yarn);
        y.Fibre = QString::fromLatin1(fibre);
        y.Threads = 300;
        r.Yarns = {y};
        QSqlDatabase db = YarnDatabaseConnection(m_databasePath);
        ASSERT_TRUE(WriteProject(db, &r));
    }

    // Fills the boxes by object name and leaves the others as they were, so a later call can
    // correct one figure and keep the rest.
    void Measure(ProjectRecordWindow* w, const QList<std::pair<const char*, const char*>>& boxes)
    {
        for (const auto& [name, text] : boxes)
            Find<QLineEdit>(w, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    }

    // A fresh directory for each test, so settings written by one are not read by the next.
    QTemporaryDir m_settingsDir;
};

TEST_F(ProjectWindowsTest, ARecordIsKeptForTheDesignAndAnImpossibleWidthIsNotStored)
{
    const QString design = SaveDesign();
    // The window opens as a descendant of the frame, which is how the test finds it.
    MenuItem("MnuFileProjectRecord")->trigger();
    auto* w = m_frame->findChild<ProjectRecordWindow*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Find<QLineEdit>(w, "ProjectName")->text(), "Towels");
    // the plan is the construction's: 10 inches in the reed
    EXPECT_TRUE(Find<QLabel>(w, "PlanFigures")->text().contains("Width In The Reed: 10 in"))
        << Find<QLabel>(w, "PlanFigures")->text().toStdString();
    auto* yarns = Find<QTableWidget>(w, "Yarns");
    ASSERT_EQ(yarns->rowCount(), 1) << "the weft yarn of the design";
    EXPECT_FALSE(yarns->item(0, 2)->text().isEmpty()) << "what the bill asks";

    // wider after washing than in the reed
    Measure(w, {{"WovenLength", "340"},
                {"OffLoomWidth", "9.3"},
                {"OffLoomLength", "306"},
                {"FinishedWidth", "10.5"}});
    // 10.5 is above the 10 inches planned in the reed. The save must refuse the whole record, name
    // both figures and put the focus on the box at fault.
    EXPECT_FALSE(w->Save());
    EXPECT_TRUE(
        LastMessage().startsWith("The Width After Wet Finishing (10.5 in) Is Larger Than The Planned Width "
                                 "In The Reed (10 in)"))
        << LastMessage().toStdString();
    // focusWidget() gives the child that last took the focus within this window, so the check does
    // not need the window to be active.
    EXPECT_EQ(w->focusWidget(), Find<QLineEdit>(w, "FinishedWidth"));
    EXPECT_TRUE(Stored().empty()) << "nothing was stored";

    // Only the finished sizes are entered; the woven and off-loom figures from the first attempt
    // are still in their boxes.
    Measure(w, {{"FinishedWidth", "8.835"}, {"FinishedLength", "275.4"}});
    // Column 4 holds the weight left over. With it the amount used can be worked out, which is why
    // column 5 is expected to be filled after the save.
    yarns->item(0, 4)->setText("0.1");
    ASSERT_TRUE(w->Save()) << LastMessage().toStdString();
    ASSERT_EQ(Stored().size(), 1u);
    // Saving also ties the design file to the record: the link read from the file must be the key
    // of the stored project.
    EXPECT_EQ(ReadProjectLink(design), Stored().front().DesignKey);
    // 1 - 9.3/10 = 7 %, 1 - 306/340 = 10 %, 1 - 275.4/306 = 10 %, 1 - 8.835/9.3 = 5 %
    auto* figures = Find<QTableWidget>(w, "RealFigures");
    // Rows 0 and 1 are the two length losses, rows 2 and 3 the two width losses.
    EXPECT_EQ(figures->item(0, 2)->text(), "10 %");
    EXPECT_EQ(figures->item(1, 2)->text(), "10 %");
    EXPECT_EQ(figures->item(2, 2)->text(), "7 %");
    EXPECT_EQ(figures->item(3, 2)->text(), "5 %");
    EXPECT_FALSE(yarns->item(0, 5)->text().isEmpty()) << "the yarn used";
    // Closed, with its events run, before the button is pressed, so that what follows tests a
    // reopening.
    w->close();
    QCoreApplication::processEvents();

    // the bill's button opens the same record again
    Click(m_frame->MaterialBill(), "CommandProjectRecord");
    w = m_frame->findChild<ProjectRecordWindow*>();
    ASSERT_NE(w, nullptr);
    // The same number shows that the stored record was opened again and no second one begun.
    EXPECT_EQ(w->Record().Id, Stored().front().Id);
    EXPECT_EQ(Find<QLineEdit>(w, "FinishedWidth")->text(), "8.835");
}

// Under a decimal comma the record's boxes and its yarn table take "9,3"
// and show what they keep with a comma; what is stored is the same figure.
TEST_F(ProjectWindowsTest, UnderADecimalCommaTheRecordTakesAndShowsCommas)
{
    SaveDesign();
    // The construction is typed in before the switch, so only the record window has to deal with
    // the comma.
    const LocaleForTest german("de_DE");
    ProjectRecordWindow* w = OpenProjectRecord(*m_frame);
    ASSERT_NE(w, nullptr);
    Measure(w, {{"WovenLength", "340"},
                {"OffLoomWidth", "9,3"},
                {"OffLoomLength", "306"},
                {"FinishedWidth", "8,835"},
                {"FinishedLength", "275,4"}});
    auto* yarns = Find<QTableWidget>(w, "Yarns");
    ASSERT_EQ(yarns->rowCount(), 1);
    yarns->item(0, 4)->setText("0,1");
    ASSERT_TRUE(w->Save()) << LastMessage().toStdString();
    ASSERT_EQ(Stored().size(), 1u);
    const ProjectRecord stored = Stored().front();
    // Compared as numbers, so the locale plays no part in the check of what was stored.
    EXPECT_NEAR(*stored.Measured.OffLoomWidth, 9.3, 1e-9);
    EXPECT_NEAR(*stored.Measured.FinishedWidth, 8.835, 1e-9);
    EXPECT_NEAR(*stored.Yarns.front().LeftPounds, 0.1, 1e-9);
    EXPECT_EQ(Find<QTableWidget>(w, "RealFigures")->item(2, 2)->text(), "7 %");
    w->close();
    QCoreApplication::processEvents();
    // The second window fills its boxes from the stored record, which tests the writing of commas
    // as well as their reading.
    w = OpenProjectRecord(*m_frame);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Find<QLineEdit>(w, "OffLoomWidth")->text(), "9,3");
    EXPECT_EQ(Find<QLineEdit>(w, "FinishedLength")->text(), "275,4");
    EXPECT_EQ(Find<QTableWidget>(w, "Yarns")->item(0, 4)->text(), "0,1");
}

TEST_F(ProjectWindowsTest, APhotoIsAddedAndANonPictureIsRefused)
{
    SaveDesign();
    ProjectRecordWindow* w = OpenProjectRecord(*m_frame);
    ASSERT_NE(w, nullptr);
    const QString notes = m_dir.filePath("notes.jpg");
    // The name says JPEG but the bytes are plain text, so the refusal has to come from the content
    // and not from the extension.
    ASSERT_TRUE(WriteBytes(notes, "beat harder next time"));
    EXPECT_FALSE(w->AddPhoto(notes));
    EXPECT_EQ(LastMessage(), "The File notes.jpg Is Not A PNG Or JPEG Picture, So It Was Not Added");
    EXPECT_EQ(Find<QListWidget>(w, "Photos")->count(), 0);

    QImage cloth(64, 48, QImage::Format_RGB32);
    cloth.fill(Qt::darkCyan);
    const QString photo = m_dir.filePath("towel.png");
    ASSERT_TRUE(cloth.save(photo));
    ASSERT_TRUE(w->AddPhoto(photo)) << LastMessage().toStdString();
    EXPECT_EQ(Find<QListWidget>(w, "Photos")->count(), 1);
    // The record had not been saved by hand, yet a photo needs one to belong to.
    EXPECT_EQ(Stored().size(), 1u) << "adding a photo stores the record it belongs to";

    // the sheet goes to a PDF
    const QString pdf = m_dir.filePath("towels.pdf");
    ASSERT_TRUE(w->SaveSheetAsPdf(pdf)) << Messages().join("|").toStdString();
    // A PDF file begins with these characters, so this shows that a document was written and not
    // merely an empty file.
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
}

TEST_F(ProjectWindowsTest, TheListFindsByWordsAndADeleteIsAskedAndUndone)
{
    StoreFinished("Linen Towels", "16/2 Linen", "Linen", 10);
    StoreFinished("Wool Scarf", "Shetland", "Wool", 12);
    MenuItem("MnuFileProjects")->trigger();
    auto* w = m_frame->findChild<ProjectsWindow*>();
    ASSERT_NE(w, nullptr);
    QTableWidget* table = w->Table();
    ASSERT_EQ(table->rowCount(), 2);
    // The search hides rows and does not remove them, so the row count alone would not show its
    // effect. Column 1 holds the project name.
    auto visible = [&] {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                names << table->item(row, 1)->text();
        return names;
    };
    // Part of a word in small letters has to find the Shetland yarn, which appears nowhere in the
    // project's name.
    Find<QLineEdit>(w, "Find")->setText("shet");
    EXPECT_EQ(visible(), QStringList{"Wool Scarf"}) << "found by its yarn";
    // Both projects are finished, so it is "lin" that separates them. Every word has to match: if
    // one were enough, the scarf would be listed too.
    Find<QLineEdit>(w, "Find")->setText("finished lin");
    EXPECT_EQ(visible(), QStringList{"Linen Towels"}) << "by its stage and name";
    Find<QLineEdit>(w, "Find")->clear();

    // Sorted backwards, the scarf comes first although it was stored second. The delete must
    // therefore go by the row shown, not by the order in the database.
    table->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(table->item(0, 1)->text(), "Wool Scarf");
    table->setCurrentCell(0, 1);
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    w->DeleteRecord();
    EXPECT_EQ(Stored().size(), 2u) << "No keeps it";
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    w->DeleteRecord();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().front().Name, "Linen Towels");
    w->UndoDelete();
    ASSERT_EQ(Stored().size(), 2u);
    // Undo has to bring the row back in the open table as well as in the database.
    EXPECT_EQ(table->rowCount(), 2);
}

// Every text of the project sheet in brackets, as a language whose words
// are all unlike the English ones.
class BracketedSheet final : public QTranslator {
public:
    // Installed for just the lifetime of the object, so a local variable is enough to switch the
    // language for one test.
    BracketedSheet() { QCoreApplication::installTranslator(this); }
    ~BracketedSheet() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no text, so words outside the sheet stay
        // as they are.
        if (qstrcmp(context, "ProjectSheet") != 0)
            return QString();
        return u'[' + QString::fromUtf8(source) + u']';
    }
    // A QTranslator that has loaded no file counts as empty, and Qt announces no language change
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

TEST_F(ProjectWindowsTest, TheRecordShowsItsPlanWhateverTheSheetsWordsAre)
{
    SaveDesign();
    // In place before the window opens, so the plan is built from the bracketed words. A window
    // that looked for the plan by its English heading would not find it.
    const BracketedSheet language;
    ProjectRecordWindow* w = OpenProjectRecord(*m_frame);
    ASSERT_NE(w, nullptr);
    const QString plan = Find<QLabel>(w, "PlanFigures")->text();
    EXPECT_TRUE(plan.startsWith("[The Plan (From The Construction)]")) << plan.toStdString();
    EXPECT_TRUE(plan.contains("[Width In The Reed]: 10 in")) << plan.toStdString();
    EXPECT_FALSE(plan.contains("[Measured]")) << "the plan alone";
}

TEST_F(ProjectWindowsTest, ThePlannerOffersTheAverageOfTwoLikeProjectsAndUsesItOnAClick)
{
    // One project is stored before the planner opens: a single result must not be offered as an
    // average.
    StoreFinished("Towels", "16/2 Linen", "Linen", 10);
    Click(m_frame->Main1(), QStringLiteral("PlanButton"));
    PlannerPage* planner = m_frame->Planner();
    auto* offer = Find<QLabel>(planner, "OwnLengthShrinkage");
    auto* use = Find<QPushButton>(planner, "UseLengthShrinkage");
    EXPECT_FALSE(use->isEnabled()) << "nothing from one project";
    EXPECT_TRUE(offer->text().startsWith("Not yet")) << offer->text().toStdString();

    StoreFinished("Runner", "16/2 Linen", "Linen", 13);
    // The second project was written behind the planner's back, so it has to be told to read the
    // records again.
    planner->ReadOwnFigures();
    auto* yarn = Find<QComboBox>(planner, "LikeYarn");
    yarn->setCurrentIndex(yarn->findText("16/2 Linen (Linen)"));
    Find<QComboBox>(planner, "LikeWeave")->setCurrentText("Plain Weave");
    // (10 + 13) / 2 = 11.5, taken over the two projects that share both yarn and weave.
    EXPECT_EQ(offer->text(), "your 16/2 Linen, plain weave: 11.5 % over 2 projects");
    ASSERT_TRUE(use->isEnabled());
    // The average goes into the plan when the button is pressed; until then it is only an offer.
    use->click();
    EXPECT_EQ(Find<QLineEdit>(planner, "LengthShrinkage")->text(), "11.5");
    EXPECT_TRUE(Find<QLabel>(planner, "OwnWidthShrinkage")->text().startsWith("Not yet"))
        << "no widths were measured";

    // any yarn in another weave: nothing alike
    yarn->setCurrentIndex(yarn->findText("Any Yarn"));
    // Both stored projects are in plain weave, so even with every yarn allowed none is left to
    // average.
    Find<QComboBox>(planner, "LikeWeave")->setCurrentText("2/2 Twill");
    EXPECT_FALSE(use->isEnabled());
}

} // namespace

namespace {

// Repeats the measuring with a metric program. The units are chosen in the constructor because
// GoogleTest calls SetUp only after construction, and the frame has to start with them.
class MetricProjectWindowsTest : public ProjectWindowsTest {
protected:
    MetricProjectWindowsTest() { m_units = UnitSystem::Metric; }
};

TEST_F(MetricProjectWindowsTest, MeasurementsAreTypedInCentimetresAndKeptInInches)
{
    SaveDesign();
    ProjectRecordWindow* w = OpenProjectRecord(*m_frame);
    ASSERT_NE(w, nullptr);
    auto* offLoomWidth = Find<QLineEdit>(w, "OffLoomWidth");
    // The label is reached through the form layout, as the box's neighbour, to check that it names
    // the unit.
    auto* form = qobject_cast<QFormLayout*>(offLoomWidth->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(offLoomWidth))->text(),
              "Width Off The Loom - Centimetres:");
    // the construction's 10 was typed in centimetres, so the plan has 10 cm in the reed
    offLoomWidth->setText("10.5");
    // Both sides must be in the same unit: 10.5 cm is about 4.13 inches, which would pass if the
    // planned 10 were taken for inches.
    EXPECT_FALSE(w->Save());
    EXPECT_TRUE(LastMessage().startsWith(
        "The Width Off The Loom (10.5 cm) Is Larger Than The Planned Width In The Reed (10 cm)"))
        << LastMessage().toStdString();
    EXPECT_TRUE(Stored().empty());
    offLoomWidth->setText("9.3");
    ASSERT_TRUE(w->Save()) << LastMessage().toStdString();
    ASSERT_EQ(Stored().size(), 1u);
    // Stored in inches, about 3.661 for 9.3 cm. The loss is a ratio, 1 - 9.3/10, so it stays 7 %
    // in either unit.
    EXPECT_NEAR(*Stored().front().Measured.OffLoomWidth, 9.3 / 2.54, 1e-9);
    EXPECT_EQ(Find<QTableWidget>(w, "RealFigures")->item(2, 2)->text(), "7 %");
}

// Tab leaves every table of the project windows at once, as it leaves the
// program's other grids; the arrows move inside them.
TEST_F(ProjectWindowsTest, TabLeavesEveryTableOfTheProjectWindows)
{
    SaveDesign();
    // Gives the project list a row of its own, as a table without cells would prove nothing about
    // Tab.
    StoreFinished("Linen Towels", "16/2 Linen", "Linen", 10);
    MenuItem("MnuFileProjectRecord")->trigger();
    MenuItem("MnuFileProjects")->trigger();
    auto* record = m_frame->findChild<ProjectRecordWindow*>();
    auto* list = m_frame->findChild<ProjectsWindow*>();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(list, nullptr);
    for (QTableWidget* table :
         {Find<QTableWidget>(record, "Yarns"), Find<QTableWidget>(record, "RealFigures"), list->Table()}) {
        // With a single cell Tab would have nowhere to go inside the table, and the check below
        // would mean little.
        ASSERT_GT(table->rowCount() * table->columnCount(), 1) << table->objectName().toStdString();
        table->window()->show();
        table->window()->activateWindow();
        table->setFocus();
        // Activating a window may take a few turns of the event loop, so the focus is waited for
        // and not assumed.
        QTRY_VERIFY(table->hasFocus());
        // From the first cell there is a next one to move to, which is where Tab would go if the
        // table kept it.
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_FALSE(table->hasFocus()) << table->objectName().toStdString() << " kept Tab";
    }
}

} // namespace
