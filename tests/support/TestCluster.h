// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace carvolin::test {

// A throwaway PostgreSQL cluster for the shared yarn bank's tests: made with
// initdb in a temporary folder, listening only on 127.0.0.1 at a free port,
// with password (SCRAM) logins over TCP. As root the server runs as the
// unprivileged user "nobody", which PostgreSQL insists on. Started on first
// use in a test process and stopped when that process's tests end.
class TestCluster final {
public:
    static TestCluster& Shared();
    ~TestCluster();

    bool Running() const { return m_running; }
    QString Problem() const { return m_problem; }
    int Port() const { return m_port; }
    QString Host() const { return QStringLiteral("127.0.0.1"); }
    // The server's log, where a database set to log_statement = 'all' shows
    // each statement it is sent, one line each, after "[pid]".
    QString LogPath() const;

    // The owner of every test database and the password it logs in with.
    static QString Weaver() { return QStringLiteral("weaver"); }
    static QString WeaverPassword() { return QStringLiteral("shuttle-and-loom"); }

    // A new empty database owned by the weaver; its name is unique in the run.
    QString NewDatabase();
    // The administrator's connection to a database (to look behind the program).
    QSqlDatabase Admin(const QString& database);

    // Stops the server at once (a server that goes away mid-run) or starts it again.
    bool Stop();
    bool Start();

    void Shutdown();

private:
    TestCluster();
    bool Run(const QStringList& command, QString* output = nullptr);
    void ReleasePort();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    QString m_data;
    int m_port = 0;
    bool m_asNobody = false;
    bool m_running = false;
    // a socket on the port while the server is stopped, so no other test
    // program is handed that port meanwhile
    int m_portHold = -1;
    QString m_problem;
    int m_databases = 0;
};

// Writes a libpq password file for the weaver and points PGPASSFILE at it
// for the rest of the process; empty path clears it.
void UsePasswordFile(const QString& path, const QString& password);

} // namespace carvolin::test
