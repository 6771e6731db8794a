// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Language.h"
#include "support/FrameFixture.h"

#include <QAction>
#include <QMenu>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Drives the language menu through its actions. The chosen language outlives the frame, so a
// choice made in one test has to be cleared before the next.
class LanguageMenuTest : public FrameFixture {
protected:
    void TearDown() override
    {
        // An empty choice stands for the system's language, the same state the system entry sets.
        SetChosenLanguage(QString());
        FrameFixture::TearDown();
    }
    // findChild gives null for an unknown name, and the tests use the result unchecked, so the
    // names must match the menu's exactly.
    QAction* Choice(const QString& name) { return m_frame->findChild<QAction*>(name); }
};

TEST_F(LanguageMenuTest, OffersTheSystemsAndEveryLanguageByItsOwnName)
{
    auto* menu = m_frame->findChild<QMenu*>(QStringLiteral("MnuViewLanguage"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    // Separators are actions too and would upset the count: one system entry and eight languages
    // make 9.
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            names << a->text();
    ASSERT_EQ(names.size(), 9);
    EXPECT_TRUE(names[0].startsWith(QStringLiteral("As The System ("))) << names[0].toStdString();
    // mid(1) drops the system entry. English comes first, then the others in alphabetical order of
    // their own names.
    EXPECT_EQ(names.mid(1), (QStringList{QStringLiteral("English"), QStringLiteral("Dansk"),
                                         QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                         QStringLiteral("Nederlands"), QStringLiteral("Norsk bokmål"),
                                         QStringLiteral("Suomi"), QStringLiteral("Svenska")}));
    EXPECT_TRUE(Choice(QStringLiteral("MnuViewLanguageSystem"))->isChecked());
}

TEST_F(LanguageMenuTest, AChoiceIsKeptForTheNextStartAndTheWeaverIsTold)
{
    Choice(QStringLiteral("MnuViewLanguage_de"))->trigger();
    EXPECT_EQ(ChosenLanguage(), QStringLiteral("de"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().last().startsWith(
        QStringLiteral("Carvolin will be in Deutsch from its next start. Close Carvolin and start it again")))
        << Messages().last().toStdString();

    // back to the language on show: nothing changes at the next start
    Choice(QStringLiteral("MnuViewLanguage_en"))->trigger();
    // The choice is stored as "en" even though English is already on show; it does not fall back
    // to the empty system choice.
    EXPECT_EQ(ChosenLanguage(), QStringLiteral("en"));
    EXPECT_EQ(Messages().last(), QStringLiteral("Carvolin stays in English."));

    Choice(QStringLiteral("MnuViewLanguageSystem"))->trigger();
    EXPECT_TRUE(ChosenLanguage().isEmpty());

    // the menu of the next start shows what was chosen
    Choice(QStringLiteral("MnuViewLanguage_fi"))->trigger();
    // The old frame goes before the new one starts, so the tick found below can come only from the
    // kept choice, not from the action just triggered.
    m_frame.reset();
    StartFrame();
    EXPECT_TRUE(Choice(QStringLiteral("MnuViewLanguage_fi"))->isChecked());
    EXPECT_FALSE(Choice(QStringLiteral("MnuViewLanguageSystem"))->isChecked());
}

} // namespace
