// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace carvolin::test {

void FrameFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_programFolder = m_dir.path() + QStringLiteral("/program");
    ASSERT_TRUE(QDir().mkpath(m_programFolder));
    // every test starts with settings of its own (the recent designs)
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.path() + QStringLiteral("/settings"));
    m_state = std::make_unique<AppState>();
    // and a data folder of its own (recovery files)
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
    if (m_autoStart)
        StartFrame();
}

void FrameFixture::StartFrame()
{
    RememberUnits(m_units);
    if (m_language != u"en" && !m_speaking)
        m_speaking = std::make_unique<LanguageForTest>(m_language);
    m_frame = std::make_unique<MainFrame>(*m_state, m_dialogs, m_programFolder, m_yarnBankOpening);
}

void FrameFixture::TearDown()
{
    m_frame.reset();
    m_state.reset();
    m_speaking.reset();
}

void FrameFixture::Click(QWidget* page, const QString& name)
{
    auto* b = Find<QPushButton>(page, name);
    ASSERT_NE(b, nullptr);
    b->click();
}

QStringList FrameFixture::ShownPages() const
{
    QStringList shown;
    for (Page* p : m_frame->Pages())
        if (p->Left() == 0)
            shown << p->objectName();
    return shown;
}

QStringList FrameFixture::Messages() const
{
    QStringList texts;
    for (const auto& q : m_dialogs.AskedOf(ScriptedDialogs::Kind::Message))
        texts << q.text;
    return texts;
}

} // namespace carvolin::test
