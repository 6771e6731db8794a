// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace carvolin::test {

namespace {

const QString AdminUser = QStringLiteral("carvolin_admin");
const QString AdminPassword = QStringLiteral("warp-and-weft-admin");

QString FindBinDir()
{
    // Debian keeps each major version apart; take the newest
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); });
    for (const QString& v : versions) {
        const QString bin = lib.filePath(v + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

int FreeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(s);
    return port;
}

// Binds the port without listening: another program asking for a free
// port is never given it, and a connection to it is refused at once, as to
// a server that has stopped. -1 when it cannot be had.
int HoldLoopbackPort(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    // the stopped server's closed connections may still wait on the port
    const int yes = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

class ClusterEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { TestCluster::Shared().Shutdown(); }
};

} // namespace

TestCluster& TestCluster::Shared()
{
    static TestCluster* cluster = [] {
        ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);
        return new TestCluster;
    }();
    return *cluster;
}

bool TestCluster::Run(const QStringList& command, QString* output)
{
    QStringList args = command;
    QString program = args.takeFirst();
    if (m_asNobody) {
        args =
            QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program} + args;
        program = QStringLiteral("runuser");
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m_dir->path());
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    const QString text = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = text;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_problem = program + u' ' + args.join(u' ') + QStringLiteral(" failed: ") + text;
        return false;
    }
    return true;
}

TestCluster::TestCluster()
{
    m_bin = FindBinDir();
    if (m_bin.isEmpty()) {
        m_problem = QStringLiteral("PostgreSQL is not installed (scripts/deps.sh installs it).");
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/carvolin-pg-XXXXXX"));
    m_data = m_dir->filePath(QStringLiteral("data"));
    const QString pwfile = m_dir->filePath(QStringLiteral("pw"));
    {
        QFile f(pwfile);
        f.open(QIODevice::WriteOnly);
        f.write(AdminPassword.toUtf8() + '\n');
    }
    m_asNobody = ::geteuid() == 0;
    if (m_asNobody) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody ||
            ::chown(m_dir->path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
            ::chown(pwfile.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            m_problem = QStringLiteral("The test folder cannot be handed to the user nobody.");
            return;
        }
    }
    if (!Run({m_bin + QStringLiteral("/initdb"), QStringLiteral("-D"), m_data, QStringLiteral("-U"),
              AdminUser, QStringLiteral("--pwfile=") + pwfile, QStringLiteral("--auth-local=scram-sha-256"),
              QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
        return;
    // the port is free when asked, but ctest runs many test programs at
    // once and another one's server may bind it before ours does; ours then
    // stops at once, and another free port is tried
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_problem.clear();
        m_port = FreeLoopbackPort();
        if (Start() || !m_problem.contains(QStringLiteral("Address already in use")))
            break;
    }
    if (!m_running)
        return;
    QSqlDatabase admin = Admin(QStringLiteral("postgres"));
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(Weaver(), WeaverPassword()))) {
        m_problem = q.lastError().text();
        m_running = false;
    }
}

QString TestCluster::LogPath() const
{
    return m_dir->filePath(QStringLiteral("log"));
}

bool TestCluster::Start()
{
    const QString options = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off "
                                           "-c full_page_writes=off")
                                .arg(m_port)
                                .arg(m_dir->path());
    ReleasePort();
    QFile log(LogPath());
    const qint64 logBefore = log.exists() ? log.size() : 0;
    m_running =
        Run({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-o"), options,
             QStringLiteral("-l"), m_dir->filePath(QStringLiteral("log")), QStringLiteral("-w"),
             QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    // pg_ctl only says that the server did not start; why is in its log,
    // which goes with the cluster's folder
    if (!m_running && log.open(QIODevice::ReadOnly) && log.seek(logBefore))
        m_problem += QString::fromLocal8Bit(log.readAll());
    return m_running;
}

void TestCluster::ReleasePort()
{
    if (m_portHold >= 0)
        ::close(m_portHold);
    m_portHold = -1;
}

bool TestCluster::Stop()
{
    if (!m_running)
        return true;
    m_running = !Run({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-m"),
                      QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    // the program under test keeps this port and reconnects to it when the
    // server is started again
    if (!m_running)
        m_portHold = HoldLoopbackPort(m_port);
    return !m_running;
}

void TestCluster::Shutdown()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("test-admin:")))
            QSqlDatabase::removeDatabase(name);
    Stop();
    ReleasePort();
    if (!m_running)
        m_dir.reset(); // the cluster's folder goes with it
}

TestCluster::~TestCluster()
{
    Shutdown();
}

QSqlDatabase TestCluster::Admin(const QString& database)
{
    const QString name = QStringLiteral("test-admin:") + database;
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (db.isOpen()) {
        // a connection from before a stop of the server is dead
        QSqlQuery ping(db);
        if (!ping.exec(QStringLiteral("SELECT 1")))
            db.close();
    }
    if (!db.isOpen()) {
        db.setHostName(Host());
        db.setPort(m_port);
        db.setDatabaseName(database);
        db.setUserName(AdminUser);
        db.setPassword(AdminPassword);
        db.setConnectOptions(QStringLiteral("sslmode=disable"));
        db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        db.open();
    }
    return db;
}

QString TestCluster::NewDatabase()
{
    const QString name = QStringLiteral("yarns_%1").arg(++m_databases);
    QSqlQuery q(Admin(QStringLiteral("postgres")));
    if (!q.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(name, Weaver())))
        ADD_FAILURE() << q.lastError().text().toStdString();
    return name;
}

void UsePasswordFile(const QString& path, const QString& password)
{
    if (path.isEmpty()) {
        qunsetenv("PGPASSFILE");
        return;
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral("127.0.0.1:*:*:%1:%2\n").arg(TestCluster::Weaver(), password).toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", path.toLocal8Bit());
}

} // namespace carvolin::test
