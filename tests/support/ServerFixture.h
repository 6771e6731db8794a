// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ScriptedDialogs.h"
#include "yarndb/ServerLocation.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace carvolin::test {

// A fresh database of its own on the shared test cluster for each test that
// works against a server: where it is, the key the program knows it by, and
// the administrator's view behind the program's back. A base of its own so
// that a fixture of whole pages can have one beside its frame.
class ServerDatabase {
protected:
    // Makes the new database; fails the test when the cluster is not running.
    void MakeServerDatabase();
    // Logs in as the weaver with its password, making the yarn bank's tables.
    void ConnectAsWeaver(Dialogs& dialogs);
    // Starts the server again when a test stopped it, closes the program's
    // connection and forgets the password and any password file.
    void ReleaseServerDatabase();

    QSqlDatabase Admin() const;
    // The first value of each row the administrator's query gives, "<null>"
    // for a null; fails the test when the query does.
    QStringList AdminColumn(const QString& sql) const;

    ServerLocation m_where;
    QString m_key;
};

// The fixture of the core's server tests: a fresh database, its tables made
// unless the test suite says it connects itself.
class ServerFixture : public ::testing::Test, protected ServerDatabase {
protected:
    explicit ServerFixture(bool connect = true) : m_connect(connect) {}
    void SetUp() override;
    void TearDown() override { ReleaseServerDatabase(); }
    // Logs in as the weaver, for a suite that connects in its tests.
    void Connect() { ASSERT_NO_FATAL_FAILURE(ConnectAsWeaver(m_dialogs)); }

    ScriptedDialogs m_dialogs;

private:
    bool m_connect;
};

} // namespace carvolin::test
