// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/RecentDesigns.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

class RecentDesignsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_dir.path() + QStringLiteral("/settings"));
    }

    QString PathOf(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QStringList PathsOf(std::initializer_list<const char*> names) const
    {
        QStringList paths;
        for (const char* n : names)
            paths << PathOf(QString::fromLatin1(n));
        return paths;
    }

    QTemporaryDir m_dir;
};

TEST_F(RecentDesignsTest, NewestFirstSixAtMostEachFileOnce)
{
    RecentDesigns recent;
    EXPECT_TRUE(recent.Paths().isEmpty());
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt"})
        recent.Add(PathOf(QString::fromLatin1(name)));
    EXPECT_EQ(recent.Paths(), PathsOf({"g.txt", "f.txt", "e.txt", "d.txt", "c.txt", "b.txt"}));

    // the same file by another spelling moves up instead of being listed twice
    recent.Add(m_dir.path() + QStringLiteral("/x/../d.txt"));
    EXPECT_EQ(recent.Paths(), PathsOf({"d.txt", "g.txt", "f.txt", "e.txt", "c.txt", "b.txt"}));

    recent.Remove(PathOf(QStringLiteral("f.txt")));
    recent.Remove(PathOf(QStringLiteral("never listed.txt")));
    EXPECT_EQ(recent.Paths(), PathsOf({"d.txt", "g.txt", "e.txt", "c.txt", "b.txt"}));
}

TEST_F(RecentDesignsTest, TheListOutlivesTheProgram)
{
    {
        RecentDesigns recent;
        recent.Add(PathOf(QStringLiteral("scarf.txt")));
        recent.Add(PathOf(QStringLiteral("shawl.txt")));
    }
    const RecentDesigns again;
    EXPECT_EQ(again.Paths(), PathsOf({"shawl.txt", "scarf.txt"}));
    // and it went to the test's own settings folder
    EXPECT_TRUE(QDir(m_dir.path() + QStringLiteral("/settings")).exists());
}

} // namespace
