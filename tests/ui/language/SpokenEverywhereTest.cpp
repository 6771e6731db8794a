// SPDX-License-Identifier: GPL-3.0-or-later
// In another language no English caption of the program reaches the screen:
// every page, menu and window is walked and each text it shows is looked up
// among the program's English texts that the language translates.
#include "ui/design/DesignFrameFixture.h"

#include "common/Language.h"
#include "shell/StashActions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QXmlStreamReader>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A caption as it is compared: no shortcut sign, no colon or blanks at its
// ends, blanks as one.
QString Bare(QString text)
{
    // The pattern drops an ampersand that is not followed by another, so "&File" becomes "File",
    // while in "A && B" the first sign stays and the second goes, which leaves "A & B", the text
    // as it is drawn.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.simplified();
    // Loops because several signs may stand at the end: "Save As...:" loses four characters. A
    // blank uncovered by the chopping, as in "Yards :", is taken off by the last trimmed().
    while (text.endsWith(u':') || text.endsWith(u'.') || text.endsWith(u'…'))
        text.chop(1);
    return text.trimmed();
}

// The English texts the language's file translates into something else,
// and what it translates them into.
QSet<QString> TranslatedEnglish(const QString& language, QSet<QString>* translations)
{
    QFile file(QStringLiteral(CARVOLIN_SOURCE_DIR "/translations/carvolin_%1.ts").arg(language));
    // A fatal assertion cannot be used in a function that returns a value. If the file does not
    // open, the set stays empty and the test's own check of its size stops the run.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The source text is kept until the translation element that follows it in the same
        // message, so the two are judged as a pair.
        if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            // IncludeChildElements joins the plural forms that a translation may hold as child
            // elements; by default the reader raises an error when it meets one.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // a word that is the same in both languages ("Status", "Nm") is no fault
            if (!unfinished && Bare(translation) != Bare(source) && Bare(source).size() > 1) {
                english.insert(Bare(source));
                translations->insert(Bare(translation));
            }
            // An unfinished entry is added without the tests above: the program has no translation
            // for it, so its English text would reach the screen and has to be found.
            if (unfinished)
                english.insert(Bare(source));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return english;
}

class SpokenEverywhereTest : public DesignFrameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the language is already in place
    // when the base class sets itself up.
    SpokenEverywhereTest() { m_language = QString::fromStdString(GetParam()); }

    // Records a hit and goes on, so that one run lists the faults together. The lookup needs the
    // whole bare caption to match: a text with a figure filled in, "Row 3" from "Row %1", is not
    // found by it.
    void Look(const QString& text, const QString& where)
    {
        const QString bare = Bare(text);
        if (bare.isEmpty())
            return;
        // Counted after the empty texts are dropped, so the test can tell a walk that found no
        // English from one that hardly read anything.
        ++m_looked;
        if (m_english.contains(bare))
            m_found << QStringLiteral("%1: \"%2\"").arg(where, text);
    }

    // Every text a widget and its children show or give a screen reader.
    void LookAt(QWidget* top)
    {
        const QString name = top->objectName();
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // findChildren goes through the whole tree below the widget but leaves out the widget
        // itself.
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            const QString where = name + QStringLiteral(" / ") + w->objectName();
            // a name the program finds a control by is the same in every language
            if (m_translations.contains(w->objectName()))
                m_found << QStringLiteral("%1: an object name in the language").arg(where);
            // A child widget can carry a title that is not drawn anywhere, so titles are read from
            // windows alone.
            if (w->isWindow())
                Look(w->windowTitle(), where + QStringLiteral(" (title)"));
            Look(w->toolTip(), where + QStringLiteral(" (tip)"));
            Look(w->accessibleName(), where + QStringLiteral(" (accessible name)"));
            Look(w->accessibleDescription(), where + QStringLiteral(" (accessible description)"));
            if (auto* l = qobject_cast<QLabel*>(w))
                Look(l->text(), where);
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                Look(b->text(), where);
            if (auto* g = qobject_cast<QGroupBox*>(w))
                Look(g->title(), where);
            if (auto* t = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < t->count(); ++i)
                    Look(t->tabText(i), where + QStringLiteral(" (tab)"));
            if (auto* h = qobject_cast<QHeaderView*>(w)) {
                // A header without a model has no headings to ask for; the continue also passes
                // over that header's actions.
                if (!h->model())
                    continue;
                for (int i = 0; i < h->count(); ++i)
                    Look(h->model()->headerData(i, h->orientation()).toString(),
                         where + QStringLiteral(" (heading)"));
            }
            for (QAction* a : w->actions()) {
                Look(a->text(), where + QStringLiteral(" (action)"));
                // Qt makes a tip from the action's text when none is set. Such a tip is replaced
                // by an empty string, which Look ignores, so the same caption is not counted and
                // reported twice.
                Look(a->toolTip() == Bare(a->text()) ? QString() : a->toolTip(),
                     where + QStringLiteral(" (action tip)"));
            }
        }
    }

    void LookAtMenu(QMenu* menu)
    {
        Look(menu->title(), QStringLiteral("menu ") + menu->objectName());
        for (QAction* a : menu->actions()) {
            Look(a->text(), QStringLiteral("menu item ") + a->objectName());
            // Submenus are reached by recursion through the action that opens them, so the caller
            // passes in top menus alone.
            if (a->menu())
                LookAtMenu(a->menu());
        }
    }

    void Open(const char* action)
    {
        auto* a = m_frame->findChild<QAction*>(QString::fromLatin1(action));
        // In a helper this assertion leaves the helper and not the test: a missing action is
        // reported and the remaining ones are still opened.
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QCoreApplication::processEvents();
    }

    QSet<QString> m_english;
    QSet<QString> m_translations;
    QStringList m_found;
    int m_looked = 0;
};

TEST_P(SpokenEverywhereTest, NoEnglishCaptionOnAnyPageMenuOrWindow)
{
    // Both sets must be filled before the first Look or LookAt, because with empty sets nothing
    // could be found and the test would pass on any text.
    m_english = TranslatedEnglish(m_language, &m_translations);
    ASSERT_GT(m_english.size(), 500) << "the language's file holds the program's texts";
    EXPECT_EQ(InstalledLanguage(), m_language);

    const QString shots = qEnvironmentVariable("CARVOLIN_SHOTS");
    for (Page* page : m_frame->Pages()) {
        // The page is shown and its events handled before it is read, so texts it sets on being
        // shown are part of the walk.
        m_frame->ShowPage(page);
        QCoreApplication::processEvents();
        LookAt(page);
        // pictures of every page in the language, for looking at under xvfb
        if (!shots.isEmpty())
            m_frame->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, m_language, page->objectName()));
        m_frame->HidePage(page);
    }
    for (QMenu* menu : m_frame->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        LookAtMenu(menu);
    for (QAction* a : m_frame->menuBar()->actions())
        Look(a->text(), QStringLiteral("menu bar ") + a->objectName());
    Look(m_frame->windowTitle(), QStringLiteral("the frame's title"));

    // the windows the menus open
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    for (const char* action :
         {"MnuViewYarnBankTable", "MnuFabricPreview", "MnuFileShoppingList", "MnuFileStashReport",
          "MnuFileProjects", "MnuFileProjectRecord", "MnuViewDraftEditor"})
        Open(action);
    // The list holds hidden top-level widgets and menus too. The frame is left out because its
    // pages, menus and title were read above.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != m_frame.get() && window->isVisible() && !qobject_cast<QMenu*>(window)) {
            LookAt(window);
            if (!shots.isEmpty())
                window->grab().save(
                    QStringLiteral("%1/%2-%3.png").arg(shots, m_language, window->objectName()));
        }

    EXPECT_GT(m_looked, 300);
    EXPECT_TRUE(m_found.isEmpty()) << m_found.size() << " English texts:\n"
                                   << m_found.join(u'\n').toStdString();
    // Top-level windows belong to the whole application, so one left open could still be visible
    // when the next language's test walks them.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != m_frame.get() && window->isVisible())
            window->close();
}

// Makes one test for each language code. The code is also the end of the test's name, where
// GoogleTest takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, SpokenEverywhereTest, ::testing::ValuesIn(OtherLanguageCodes()),
                         [](const auto& info) { return info.param; });

} // namespace
