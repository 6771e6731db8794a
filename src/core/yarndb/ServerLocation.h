// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;
class QSqlError;

namespace carvolin {

class Dialogs;

// A yarn bank kept on a PostgreSQL server and shared by a whole studio. Its
// key (what AppState::DatabasePath holds for it) is a libpq connection URI
// without a password: postgresql://user@host:5432/db?sslmode=prefer.
struct ServerLocation {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString sslMode = QStringLiteral("prefer"); // disable, prefer, require or verify-full

    QString ToUri() const;
    bool operator==(const ServerLocation&) const = default;
};

// The TLS choices offered, in the order shown.
QStringList SslModes();

// True when key names a server rather than a database file.
bool IsServerLocation(const QString& key);

// Reads a connection URI: postgresql:// or postgres://, a user, a host, an
// optional port, a database and optionally ?sslmode=. A password in the URI
// is refused (it would end up in the settings and the shell's history), as is
// anything else the program would not know what to do with.
std::optional<ServerLocation> ParseServerUri(const QString& uri, QString* error);

// Where the yarn bank lives, as remembered between runs: the file on this
// computer (nullopt) or a server. The password is never remembered.
std::optional<ServerLocation> RememberedServer(QSettings& settings);
void RememberYarnBankLocation(QSettings& settings, const std::optional<ServerLocation>& server);

// The server named with --yarn-bank on the command line, as given (it is
// read, and refused when it holds a password, once the window is up).
void SetCommandLineYarnBank(const QString& uri);
QString CommandLineYarnBank();

// The password typed for a user on a server during this run (whichever of
// its databases); it lives only in memory.
void KeepServerPassword(const QString& key, const QString& password);
QString KeptServerPassword(const QString& key);
void ForgetServerPassword(const QString& key);

// The one open connection to the server of key, made on first use and made
// again when the server has gone away since (the next action reconnects).
// Money comes back as exact decimal text. Invalid (not open) when the
// server cannot be reached; the reason is in lastError().
QSqlDatabase ServerConnection(const QString& key);
void CloseServerConnection(const QString& key);

enum class ServerProblem {
    None,
    NotReachable,
    PasswordNeeded,
    WrongPassword,
    NoSuchDatabase,
    NotAYarnBank,
    TlsNotOffered,
    Other
};

// The kind of a connection or query failure, from the server's own words.
ServerProblem ClassifyServerError(const QString& serverText);
// The failure in plain words for the weaver, saying what to do next.
QString PlainServerMessage(ServerProblem problem, const ServerLocation& where, const QString& serverText);
// True when the text says that the server has gone or cannot be reached.
bool IsLostServer(const QSqlError& error);

// What connecting came to: ok, or the kind of problem and a message.
struct ServerCheck {
    ServerProblem problem = ServerProblem::None;
    QString message;
    bool emptyDatabase = false; // reachable, and the yarn bank's tables are still to be made
    explicit operator bool() const { return problem == ServerProblem::None; }
};

// Connects to the server, asking for the password once in a masked box when
// neither libpq's password file nor a password typed earlier in this run
// lets us in. A password that works is kept for the rest of the run. With
// makeTables, an empty database is given the yarn bank's tables; a database
// that holds other tables is reported and never written.
ServerCheck ConnectToServer(const ServerLocation& where, Dialogs& ask, bool makeTables);

// The server's own check of its tables: both present with the program's
// columns, an empty database (emptyDatabase), or tables of another layout.
// Every table of the schema counts, whoever owns it and whether or not this
// role may read it: any table besides the yarn bank's own means the
// database is someone else's.
bool CheckServerYarnSchema(QSqlDatabase& db, QString* problem, bool* empty = nullptr);
bool CreateServerYarnSchema(QSqlDatabase& db, QString* error);

// Whether the server's yarn bank on this connection was last seen with a
// table of its own beside the yarns (the swatches, the stash), so a read of
// the yarns need not ask the server first; nothing when it has not been
// seen yet. The check of the tables above notes both, and so does any
// reader that learns of one.
void NoteServerTable(const QSqlDatabase& db, const QString& table, bool present);
std::optional<bool> ServerTableSeen(const QSqlDatabase& db, const QString& table);

// Copies every yarn and supplier of the database file into the server's
// yarn bank in one transaction, keeping their numbers; refused when the
// server's yarn bank already holds a yarn or a supplier.
struct CopyResult {
    bool ok = false;
    int yarns = 0;
    int suppliers = 0;
    int swatches = 0;
    QString message;
};
CopyResult CopyFileYarnBankToServer(const QString& filePath, const QString& serverKey);

} // namespace carvolin
