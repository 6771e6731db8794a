// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/InstructionsWindow.h"
#include "app/Twips.h"
#include "common/Language.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <ostream>
#include <utility>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A guide long enough to scroll, with one place far down the page.
QByteArray LongGuide(const char* heading)
{
    QByteArray html = "<html><body><h1>";
    html += heading;
    html += "</h1>";
    for (int i = 0; i < 200; ++i)
        html += "<p>Warp, weft and the reed, line " + QByteArray::number(i) + ".</p>";
    html += "<h2><a name=\"far\">Far down</a></h2>";
    for (int i = 0; i < 200; ++i)
        html += "<p>More about the loom, line " + QByteArray::number(i) + ".</p>";
    html += "</body></html>";
    return html;
}

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CountWebberWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Webber") && w->isVisible())
            ++n;
    return n;
}

// Records the links handed to the desktop instead of opening a browser.
class InstructionsFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        m_previousOpener =
            InstructionsWindow::SetLinkOpener([this](const QUrl& url) { m_openedOutside.append(url); });
        FrameFixture::SetUp();
    }

    void TearDown() override
    {
        FrameFixture::TearDown();
        DeleteClosedWindows();
        InstructionsWindow::SetLinkOpener(m_previousOpener);
    }

    QString GuideBesideProgram() const { return m_programFolder + QStringLiteral("/instructions.htm"); }

    // The menu item "Instructions", as the user chooses it.
    InstructionsWindow* ChooseInstructions()
    {
        auto* item = m_frame->findChild<QAction*>(QStringLiteral("MnuInstructions"));
        EXPECT_NE(item, nullptr);
        if (item)
            item->trigger();
        QCoreApplication::processEvents();
        return m_frame->Instructions();
    }

    static int ScrollOf(InstructionsWindow* w) { return w->Viewer()->verticalScrollBar()->value(); }

    QList<QUrl> m_openedOutside;
    InstructionsWindow::LinkOpener m_previousOpener;
};

using InstructionsTest = InstructionsFixture;

TEST_F(InstructionsTest, OpensBesideTheFrameAsAColumnWithTheViewerInset)
{
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Guide")));
    m_frame->show();
    InstructionsWindow* w = ChooseInstructions();
    ASSERT_NE(w, nullptr);

    EXPECT_EQ(w->objectName(), QStringLiteral("Webber"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Instructions"));
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(m_frame->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // the small test screen has no room beside the frame: a column at its right edge
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int width = std::min(screen.width(), InstructionsWindow::WidestReadable);
    EXPECT_EQ(QRect(w->pos(), w->size()),
              QRect(screen.right() + 1 - width, screen.top(), width, screen.height()));
    QTextBrowser* viewer = w->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
    ASSERT_EQ(viewer, w->Viewer());
    EXPECT_EQ(viewer->geometry(),
              QRect(TwipsToPixelsX(300), TwipsToPixelsY(300), width - 2 * TwipsToPixelsX(300),
                    screen.height() - 2 * TwipsToPixelsY(300)));

    EXPECT_EQ(QFileInfo(w->GuidePath()), QFileInfo(GuideBesideProgram()));
    EXPECT_EQ(viewer->source(), QUrl::fromLocalFile(QFileInfo(GuideBesideProgram()).absoluteFilePath()));
    EXPECT_TRUE(viewer->toPlainText().startsWith(QStringLiteral("Guide")));

    EXPECT_FALSE(w->windowIcon().pixmap(32).isNull());
}

TEST_F(InstructionsTest, SecondInstructionsBringsTheSameWindowForwardWithoutReloading)
{
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("First text")));
    InstructionsWindow* first = ChooseInstructions();
    ASSERT_NE(first, nullptr);
    first->Viewer()->scrollToAnchor(QStringLiteral("far"));
    const int scrolled = ScrollOf(first);
    ASSERT_GT(scrolled, 0);

    // A changed file on disk shows whether the page was loaded again.
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Second text")));
    InstructionsWindow* again = ChooseInstructions();

    EXPECT_EQ(again, first);
    EXPECT_EQ(CountWebberWindows(), 1);
    EXPECT_EQ(ScrollOf(again), scrolled);
    EXPECT_TRUE(again->Viewer()->toPlainText().startsWith(QStringLiteral("First text")));
}

TEST_F(InstructionsTest, ClosedWindowIsDestroyedAndOpensAfreshAtTheTop)
{
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("First text")));
    QPointer<InstructionsWindow> first = ChooseInstructions();
    ASSERT_TRUE(first);
    first->Viewer()->scrollToAnchor(QStringLiteral("far"));
    ASSERT_GT(ScrollOf(first), 0);

    first->close(); // the close box
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_frame->Instructions(), nullptr);

    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Second text")));
    InstructionsWindow* fresh = ChooseInstructions();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(CountWebberWindows(), 1);
    EXPECT_EQ(ScrollOf(fresh), 0);
    // no room beside the frame on this small screen: a column of text, not the whole screen
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(fresh->size(),
              QSize(std::min(screen.width(), InstructionsWindow::WidestReadable), screen.height()));
    EXPECT_TRUE(fresh->Viewer()->toPlainText().startsWith(QStringLiteral("Second text")));
}

TEST_F(InstructionsTest, InstructionsAgainRightAfterTheCloseBoxOpensAFreshWindow)
{
    // The closed window may still wait for its deletion when the user asks again.
    QPointer<InstructionsWindow> first = ChooseInstructions();
    ASSERT_TRUE(first);
    first->close();
    InstructionsWindow* fresh = ChooseInstructions();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first.data());
    EXPECT_TRUE(fresh->isVisible());
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_frame->Instructions(), fresh);
}

class InstructionsKeyTest : public InstructionsTest, public ::testing::WithParamInterface<QKeyCombination> {};

TEST_P(InstructionsKeyTest, ClosesTheWindow)
{
    QPointer<InstructionsWindow> w = ChooseInstructions();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    QTest::keyClick(w->Viewer(), GetParam().key(), GetParam().keyboardModifiers());
    DeleteClosedWindows();
    EXPECT_TRUE(w.isNull());
}

INSTANTIATE_TEST_SUITE_P(EscAndCtrlW, InstructionsKeyTest,
                         ::testing::Values(QKeyCombination(Qt::Key_Escape),
                                           QKeyCombination(Qt::ControlModifier, Qt::Key_W)));

TEST_F(InstructionsTest, EndingTheProgramClosesTheWindow)
{
    QPointer<InstructionsWindow> w = ChooseInstructions();
    ASSERT_TRUE(w);
    m_dialogs.SetNextAnswer(MessageAnswer::No);
    m_frame->show();
    EXPECT_TRUE(m_frame->close());
    DeleteClosedWindows();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(CountWebberWindows(), 0);
}

TEST_F(InstructionsTest, MissingGuideSaysWhereItWasLookedFor)
{
    InstructionsWindow* w = ChooseInstructions();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->GuidePath().isEmpty());

    const QString text = w->Viewer()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("instructions.htm, was not found"))) << text.toStdString();
    const QStringList places = InstructionsWindow::GuidePlaces(m_programFolder);
    ASSERT_EQ(places.size(), 2);
    for (const QString& place : places)
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(place))) << place.toStdString();
    EXPECT_TRUE(m_dialogs.Asked().isEmpty()); // no message box of its own
}

TEST(GuidePlacesTest, BesideTheProgramFirstThenTheInstalledDataFolder)
{
    const QStringList places = InstructionsWindow::GuidePlaces(QStringLiteral("/opt/weaving/bin"));
    EXPECT_EQ(places, (QStringList{QStringLiteral("/opt/weaving/bin/instructions.htm"),
                                   QStringLiteral("/opt/weaving/share/carvolin/instructions.htm")}));
}

TEST(GuidePlacesTest, TheLanguagesOwnGuideComesFirstThenTheEnglishOne)
{
    EXPECT_EQ(InstructionsWindow::GuidePlaces(QStringLiteral("/opt/weaving/bin"), QStringLiteral("fi")),
              (QStringList{QStringLiteral("/opt/weaving/bin/instructions_fi.htm"),
                           QStringLiteral("/opt/weaving/share/carvolin/instructions_fi.htm"),
                           QStringLiteral("/opt/weaving/bin/instructions.htm"),
                           QStringLiteral("/opt/weaving/share/carvolin/instructions.htm")}));
    EXPECT_EQ(InstructionsWindow::GuidePlaces(QStringLiteral("/opt/weaving/bin"), QStringLiteral("en")),
              InstructionsWindow::GuidePlaces(QStringLiteral("/opt/weaving/bin")));
}

TEST_F(InstructionsTest, InstalledProgramFindsTheGuideInItsDataFolder)
{
    const QString installed = m_dir.path() + QStringLiteral("/share/carvolin/instructions.htm");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    ASSERT_TRUE(WriteBytes(installed, LongGuide("Installed guide")));

    InstructionsWindow data(InstructionsWindow::GuidePlaces(m_programFolder));
    EXPECT_EQ(QFileInfo(data.GuidePath()), QFileInfo(installed));
    EXPECT_TRUE(data.Viewer()->toPlainText().startsWith(QStringLiteral("Installed guide")));

    // A guide beside the program comes first.
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Beside the program")));
    InstructionsWindow beside(InstructionsWindow::GuidePlaces(m_programFolder));
    EXPECT_EQ(QFileInfo(beside.GuidePath()), QFileInfo(GuideBesideProgram()));
}

struct LinkCase {
    const char* name;
    const char* href;
    bool leavesTheGuide;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkTest : public InstructionsFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, ExternalLinksGoToTheDesktopAndPlacesInTheGuideScroll)
{
    const LinkCase& c = GetParam();
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Guide")));
    InstructionsWindow* w = ChooseInstructions();
    ASSERT_NE(w, nullptr);
    const QUrl source = w->Viewer()->source();
    ASSERT_EQ(ScrollOf(w), 0);

    const QUrl link(QString::fromUtf8(c.href));
    emit w->Viewer()->anchorClicked(link);

    EXPECT_EQ(w->Viewer()->source().adjusted(QUrl::RemoveFragment), source);
    EXPECT_TRUE(w->Viewer()->toPlainText().startsWith(QStringLiteral("Guide")));
    if (c.leavesTheGuide) {
        EXPECT_EQ(m_openedOutside, QList<QUrl>{link});
        EXPECT_EQ(ScrollOf(w), 0);
    } else {
        EXPECT_TRUE(m_openedOutside.isEmpty());
        EXPECT_GT(ScrollOf(w), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LinkTest,
                         ::testing::Values(LinkCase{"https", "https://weaving.example.org/drafts", true},
                                           LinkCase{"http", "http://weaving.example.org/", true},
                                           LinkCase{"mailto", "mailto:yarn@example.org", true},
                                           LinkCase{"anchor", "#far", false},
                                           LinkCase{"page_and_anchor", "instructions.htm#far", false}));

TEST_F(InstructionsTest, BareHashReturnsToTheTop)
{
    ASSERT_TRUE(WriteBytes(GuideBesideProgram(), LongGuide("Guide")));
    InstructionsWindow* w = ChooseInstructions();
    ASSERT_NE(w, nullptr);
    emit w->Viewer()->anchorClicked(QUrl(QStringLiteral("#far")));
    ASSERT_GT(ScrollOf(w), 0);
    emit w->Viewer()->anchorClicked(QUrl(QStringLiteral("#")));
    EXPECT_EQ(ScrollOf(w), 0);
}

// The guide delivered with the program, read from the source tree.
QString DeliveredGuide()
{
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../../resources/instructions.htm"));
}

// The places a guide names and the links inside it that lead to a place.
std::pair<QSet<QString>, QStringList> PlacesAndLinks(const InstructionsWindow& w)
{
    QSet<QString> places;
    QStringList internalLinks;
    for (QTextBlock b = w.Viewer()->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString& name : f.anchorNames())
                places.insert(name);
            if (f.isAnchor() && f.anchorHref().startsWith(u'#'))
                internalLinks << f.anchorHref().mid(1);
        }
    }
    return {places, internalLinks};
}

TEST(DeliveredGuideTest, EveryLinkInsideTheGuideLeadsToAPlaceInIt)
{
    ASSERT_TRUE(QFileInfo::exists(DeliveredGuide())) << DeliveredGuide().toStdString();
    InstructionsWindow w({DeliveredGuide()});
    ASSERT_FALSE(w.GuidePath().isEmpty());

    const auto [places, internalLinks] = PlacesAndLinks(w);
    // A table of contents and a link back to it from every section.
    EXPECT_GE(internalLinks.size(), 10);
    for (const QString& link : internalLinks)
        EXPECT_TRUE(places.contains(link)) << "no place named " << link.toStdString();
}

// The guide in every other language: its own opening and first chapter,
// then the English chapters, every link leading to a place in it.
class TranslatedGuideTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedGuideTest, OpensInTheLanguageAndEveryLinkLeadsToAPlaceInIt)
{
    const QString language = QString::fromStdString(GetParam());
    const QStringList places =
        InstructionsWindow::GuidePlaces(QStringLiteral(CARVOLIN_BUILT_GUIDES), language);
    InstructionsWindow w(places);
    ASSERT_EQ(QFileInfo(w.GuidePath()).fileName(), GuideFileOf(language))
        << "the built guide in the language";

    const auto [anchors, internalLinks] = PlacesAndLinks(w);
    EXPECT_GE(internalLinks.size(), 40) << "the contents and the links back to it";
    for (const QString& link : internalLinks)
        EXPECT_TRUE(anchors.contains(link)) << "no place named " << link.toStdString();
    const QString text = w.Viewer()->toPlainText();
    // the first chapter in the language, the rest still in English
    EXPECT_FALSE(text.contains(QStringLiteral("Your first fabric, step by step")));
    EXPECT_TRUE(text.contains(QStringLiteral("2. The menu bar: File, Edit, Save, Instructions")));
    EXPECT_TRUE(text.contains(QStringLiteral("32. How to type a number")));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedGuideTest, ::testing::ValuesIn(OtherLanguageCodes()),
                         [](const auto& info) { return info.param; });

TEST(DeliveredGuideTest, ExplainsEveryBoxOfTheConstructionPageAndEveryPage)
{
    InstructionsWindow w({DeliveredGuide()});
    const QString text = w.Viewer()->toPlainText();
    for (const char* words :
         {"Warp Pattern Repeat", "Number of Repeats of Warp Pattern", "Warp Waste", "Length of Warp",
          "Reed Width", "Weft Pattern Repeat", "Picks / Inch", "Extra Ends", "Balance", "Yards Woven",
          "Convert Yarn Size", "Yarn Bank", "Supplier", "Instructions", "End", "Save"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
}

} // namespace
