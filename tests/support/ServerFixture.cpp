// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerFixture.h"

#include "support/TestCluster.h"

#include "yarndb/YarnDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace carvolin::test {

void ServerDatabase::MakeServerDatabase()
{
    TestCluster& cluster = TestCluster::Shared();
    ASSERT_TRUE(cluster.Running()) << cluster.Problem().toStdString();
    m_where = {cluster.Host(), cluster.Port(), cluster.NewDatabase(), TestCluster::Weaver(),
               QStringLiteral("disable")};
    m_key = m_where.ToUri();
}

void ServerDatabase::ConnectAsWeaver(Dialogs& dialogs)
{
    KeepServerPassword(m_key, TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, dialogs, true);
    ASSERT_TRUE(check) << check.message.toStdString();
}

void ServerDatabase::ReleaseServerDatabase()
{
    if (!TestCluster::Shared().Running())
        TestCluster::Shared().Start();
    if (!m_key.isEmpty()) {
        CloseYarnDatabase(m_key);
        ForgetServerPassword(m_key);
    }
    UsePasswordFile({}, {});
}

QSqlDatabase ServerDatabase::Admin() const
{
    return TestCluster::Shared().Admin(m_where.database);
}

QStringList ServerDatabase::AdminColumn(const QString& sql) const
{
    QSqlQuery q(Admin());
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    QStringList out;
    while (q.next())
        out << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
    return out;
}

void ServerFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(MakeServerDatabase());
    if (m_connect) {
        ASSERT_NO_FATAL_FAILURE(ConnectAsWeaver(m_dialogs));
    }
}

} // namespace carvolin::test
