// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerLocation.h"

#include "common/Dialogs.h"
#include "preview/YarnColours.h"
#include "yarndb/PutUpStore.h"
#include "yarndb/StashStore.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#endif

namespace carvolin {

namespace {
const QString SettingsGroup = QStringLiteral("YarnBank");
const QString DriverName = QStringLiteral("QPSQL");

// The whole key goes into the name, so two addresses that differ in anything, even only in the
// database or the TLS choice, get two separate connections.
QString ConnectionName(const QString& key)
{
    return QStringLiteral("carvolin-yarns:") + key;
}

// by the connection and the table's name
QHash<QString, bool>& TablesSeen()
{
    // Made on first use and kept until the program ends. Closing a connection does not clear its
    // entries; a later schema check under the same connection name writes over them.
    static QHash<QString, bool> seen;
    return seen;
}

// Held in memory by PasswordKey, not by the full address. RememberYarnBankLocation writes no
// password to the settings, so one typed by the weaver lasts only as long as the program runs.
QHash<QString, QString>& Passwords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}
} // namespace

// The words are those the PostgreSQL client library takes for sslmode, and they go into the
// connect options as they stand. The address parser and the settings reader both check against
// this list, so a word missing here is refused by the first and passed over by the second.
QStringList SslModes()
{
    return {QStringLiteral("disable"), QStringLiteral("prefer"), QStringLiteral("require"),
            QStringLiteral("verify-full")};
}

// Builds the text that serves as the key of a server everywhere else: for its connection, its
// password and the parser. The port and sslmode are written even when they are the usual ones, so
// equal locations give equal keys. Special characters are percent-encoded and ParseServerUri
// decodes them again. No password is put in.
QString ServerLocation::ToUri() const
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sslmode"), sslMode);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// Looks at the beginning alone, so true does not mean that the rest can be parsed. Both spellings
// of the scheme are taken, in upper or lower case, while ToUri writes only the longer one.
bool IsServerLocation(const QString& key)
{
    return key.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive) ||
           key.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

// Checks from the outside in and stops at the first fault, so the message names one thing to
// correct. The password is looked for before the other parts, so an address holding one gets that
// answer even when its database is missing too. error may be null when only the yes or no matters.
std::optional<ServerLocation> ParseServerUri(const QString& uri, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!IsServerLocation(uri))
        return fail(QCoreApplication::translate(
                        "ServerLocation",
                        "A Yarn Bank Server Is Given As postgresql://user@host:5432/database; "
                        "\"%1\" Does Not Start With postgresql://.")
                        .arg(uri));
    // Strict mode makes QUrl refuse an address with characters out of place instead of quietly
    // mending it into one that the weaver did not type.
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid())
        return fail(QCoreApplication::translate("ServerLocation",
                                                "\"%1\" Is Not A Connection Address The Program Can Read: %2")
                        .arg(uri, url.errorString()));
    if (!url.password().isEmpty())
        return fail(QCoreApplication::translate(
            "ServerLocation", "The Address Holds A Password, Which Is Refused: A Password On The Command "
                              "Line Can Be Read By Others And Stays In The Shell's History. Leave It Out; "
                              "The Program Takes It From ~/.pgpass Or Asks For It Once."));
    // The path comes with its leading slash, so mid(1) turns "/yarnbank" into "yarnbank" and
    // leaves an address without a path with an empty name, which is refused below. Without a port
    // 5432 is taken, the usual one of PostgreSQL.
    ServerLocation where;
    where.host = url.host();
    where.user = url.userName();
    where.database = url.path().mid(1);
    where.port = url.port(5432);
    // A slash still left in the name means that the path had more than one part, as in
    // "/studio/yarnbank", and there is no telling which of them is the database.
    if (where.host.isEmpty() || where.user.isEmpty() || where.database.isEmpty() ||
        where.database.contains(u'/'))
        return fail(QCoreApplication::translate(
                        "ServerLocation", "The Address \"%1\" Needs A User, A Host And A Database, As In "
                                          "postgresql://weaver@studio:5432/yarnbank.")
                        .arg(uri));
    const QUrlQuery query(url);
    // An unknown setting is refused, not skipped, so that no one believes it took effect. With no
    // sslmode at all the default of ServerLocation stays; when it is given twice both are checked
    // and the last one counts.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name != QStringLiteral("sslmode"))
            return fail(
                QCoreApplication::translate("ServerLocation",
                                            "The Address Has A Setting \"%1\" The Program Does Not Use; Only "
                                            "sslmode Can Be Given.")
                    .arg(name));
        if (!SslModes().contains(value))
            return fail(
                QCoreApplication::translate("ServerLocation", "The TLS Choice \"%1\" Is Not One Of %2.")
                    .arg(value, SslModes().join(QStringLiteral(", "))));
        where.sslMode = value;
    }
    return where;
}

// Gives a server only when the last choice kept was a server and its host, database and user are
// all there; otherwise there is none. Kind decides, because the details of an earlier server stay
// in the settings after a change to a file.
std::optional<ServerLocation> RememberedServer(QSettings& settings)
{
    settings.beginGroup(SettingsGroup);
    std::optional<ServerLocation> server;
    if (settings.value(QStringLiteral("Kind")).toString() == QStringLiteral("server")) {
        ServerLocation where;
        where.host = settings.value(QStringLiteral("Host")).toString();
        where.port = settings.value(QStringLiteral("Port"), 5432).toInt();
        where.database = settings.value(QStringLiteral("Database")).toString();
        where.user = settings.value(QStringLiteral("User")).toString();
        const QString mode = settings.value(QStringLiteral("SslMode")).toString();
        // A word that is not in the list, say from settings edited by hand, leaves the default in
        // place and does not cost the weaver the whole remembered server.
        if (SslModes().contains(mode))
            where.sslMode = mode;
        if (!where.host.isEmpty() && !where.database.isEmpty() && !where.user.isEmpty())
            server = where;
    }
    settings.endGroup();
    return server;
}

// Without a server only Kind changes, to "file"; host, port, database, user and TLS choice stay as
// they were last written. A reader must therefore look at Kind before it uses them.
void RememberYarnBankLocation(QSettings& settings, const std::optional<ServerLocation>& server)
{
    settings.beginGroup(SettingsGroup);
    settings.setValue(QStringLiteral("Kind"), server ? QStringLiteral("server") : QStringLiteral("file"));
    if (server) {
        settings.setValue(QStringLiteral("Host"), server->host);
        settings.setValue(QStringLiteral("Port"), server->port);
        settings.setValue(QStringLiteral("Database"), server->database);
        settings.setValue(QStringLiteral("User"), server->user);
        settings.setValue(QStringLiteral("SslMode"), server->sslMode);
    }
    settings.endGroup();
    // Writes the settings out now instead of leaving it to the event loop, so that the choice is
    // kept even if the program ends soon after.
    settings.sync();
}

namespace {
QString& CommandLineArgument()
{
    static QString argument;
    return argument;
}
} // namespace

// The text is kept as it was given, without being parsed; CommandLineYarnBank returns it
// unchanged, or an empty text when nothing was set.
void SetCommandLineYarnBank(const QString& uri)
{
    CommandLineArgument() = uri;
}

QString CommandLineYarnBank()
{
    return CommandLineArgument();
}

namespace {
// A password belongs to a user on a server, whichever database is chosen.
QString PasswordKey(const QString& key)
{
    // User weaver on host studio at port 5432 gives "weaver@studio:5432", whatever the database or
    // TLS choice, so a password typed for one database also opens the next one there. A key that
    // cannot be parsed stands for itself.
    const std::optional<ServerLocation> where = ParseServerUri(key, nullptr);
    return where ? QStringLiteral("%1@%2:%3").arg(where->user, where->host).arg(where->port) : key;
}
} // namespace

// Replaces a password already kept for the same user and server. It reaches the server only with
// the next ServerConnection that has to open; a connection already open is not touched.
void KeepServerPassword(const QString& key, const QString& password)
{
    Passwords().insert(PasswordKey(key), password);
}

// Empty when none is kept. ServerConnection hands that on as it is, which leaves the client
// library free to look in its own password file.
QString KeptServerPassword(const QString& key)
{
    return Passwords().value(PasswordKey(key));
}

void ForgetServerPassword(const QString& key)
{
    Passwords().remove(PasswordKey(key));
}

namespace {
// The server's client library words its own messages in the session's
// language, and ClassifyServerError reads them as it writes them in English:
// while a connection is made, this thread asks it for its English words.
// What the weaver reads is the program's own sentence either way.
class EnglishClientWords final {
public:
    EnglishClientWords()
    {
#if defined(__unix__) || defined(__APPLE__)
        // Works on a copy of the program's locale, so that only the language of messages changes
        // and everything else, such as the character set, stays. If the copy cannot be made, the
        // connection is simply tried in the session's language.
        if (locale_t session = duplocale(LC_GLOBAL_LOCALE)) {
            // On success newlocale takes the copy over, and it must not be freed separately. On
            // failure the copy still belongs to this code, hence the freelocale in the other
            // branch.
            m_english = newlocale(LC_MESSAGES_MASK, "C", session);
            if (m_english)
                m_before = uselocale(m_english);
            else
                freelocale(session);
        }
#endif
    }
    ~EnglishClientWords()
    {
#if defined(__unix__) || defined(__APPLE__)
        // The thread must be back on its earlier locale before the English one is freed, since a
        // locale in use may not be released. When the constructor changed nothing, m_english is
        // null and there is nothing to undo.
        if (m_english) {
            uselocale(m_before);
            freelocale(m_english);
        }
#endif
    }
    // A copy would put the locale back and free it a second time.
    EnglishClientWords(const EnglishClientWords&) = delete;
    EnglishClientWords& operator=(const EnglishClientWords&) = delete;

private:
#if defined(__unix__) || defined(__APPLE__)
    locale_t m_english = nullptr;
    locale_t m_before = nullptr;
#endif
};

// The locale object lives until the return, so the English words hold for the whole of open() and
// the thread has its own language again when the caller goes on.
bool OpenInEnglish(QSqlDatabase& db)
{
    const EnglishClientWords english;
    return db.open();
}
} // namespace

// Gives the one connection kept for this key, opening or reopening it as needed. The result may
// well be closed: callers test isOpen() and read lastError() for the reason. Each call on an open
// connection costs one small query to the server.
QSqlDatabase ServerConnection(const QString& key)
{
    const QString name = ConnectionName(key);
    if (QSqlDatabase::contains(name)) {
        // The false keeps Qt from opening the connection by itself here, which would happen
        // outside OpenInEnglish and without the newest password.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) {
            // an open connection may be to a server that has since stopped
            // or a network that has been cut: ask before using it
            QSqlQuery ping(db);
            if (ping.exec(QStringLiteral("SELECT 1")))
                return db;
            db.close();
        }
        // The password may have been typed since the last try: ConnectToServer keeps it and calls
        // again, and by then the connection already exists under its name. Without this line the
        // second try would repeat the first one's password.
        db.setPassword(KeptServerPassword(key));
        OpenInEnglish(db);
        return db;
    }
    QString error;
    const std::optional<ServerLocation> where = ParseServerUri(key, &error);
    QSqlDatabase db = QSqlDatabase::addDatabase(DriverName, name);
    if (!where)
        return db; // never opened: the caller reports the key as unusable
    db.setHostName(where->host);
    db.setPort(where->port);
    db.setDatabaseName(where->database);
    db.setUserName(where->user);
    db.setPassword(KeptServerPassword(key));
    // These options count only when the connection is opened, so they come before it. The client
    // library takes connect_timeout in seconds, so an address that does not answer holds up the
    // program for about five seconds instead of the system's much longer wait.
    db.setConnectOptions(
        QStringLiteral("sslmode=%1;connect_timeout=5;application_name=Carvolin").arg(where->sslMode));
    // Makes the driver hand over a numeric column as its decimal text instead of a double, so a
    // cost of 18.5000 arrives exactly as it is stored.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    OpenInEnglish(db);
    return db;
}

// The kept password is not forgotten, so the next ServerConnection for this key can open without
// asking. A key without a connection is passed over.
void CloseServerConnection(const QString& key)
{
    const QString name = ConnectionName(key);
    if (!QSqlDatabase::contains(name))
        return;
    {
        // The handle lives in a block of its own because removeDatabase wants no copy of the
        // connection left; with one still about, Qt warns and its queries stop working.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The order of the tests matters. The client library often begins with "connection to server at
// ... failed:" and puts the real reason after it, and those first words are also in the list of an
// unreachable server. A refused password worded that way must be caught first, or the weaver would
// be told to check the network.
ServerProblem ClassifyServerError(const QString& serverText)
{
    const QString t = serverText.toLower();
    if (t.contains(QStringLiteral("no password supplied")))
        return ServerProblem::PasswordNeeded;
    // A role that does not exist counts as a wrong password, so that ConnectToServer offers one
    // try and the message then asks the weaver to check both name and password.
    if (t.contains(QStringLiteral("password authentication failed")) ||
        (t.contains(QStringLiteral("role \"")) && t.contains(QStringLiteral("does not exist"))))
        return ServerProblem::WrongPassword;
    if (t.contains(QStringLiteral("database \"")) && t.contains(QStringLiteral("does not exist")))
        return ServerProblem::NoSuchDatabase;
    if (t.contains(QStringLiteral("does not support ssl")))
        return ServerProblem::TlsNotOffered;
    // refused by the server's own access rules: its words say which rule
    if (t.contains(QStringLiteral("pg_hba.conf")))
        return ServerProblem::Other;
    // The texts are in lower case, as the message was made so above. "driver not loaded" and
    // "database not open" are Qt's own words, for a connection that never came about.
    for (const char* gone : {"connection refused", "could not connect", "could not translate host name",
                             "timeout expired", "no route to host", "network is unreachable",
                             "server closed the connection", "no connection to the server",
                             "terminating connection", "connection to server", "driver not loaded",
                             "database not open", "unable to connect", "broken pipe", "lost synchronization"})
        if (t.contains(QLatin1String(gone)))
            return ServerProblem::NotReachable;
    return ServerProblem::Other;
}

// A statement that fails because the line was cut can come back as a statement error, so the type
// alone is not enough and the words are looked at as well. An empty error is not a lost server.
bool IsLostServer(const QSqlError& error)
{
    if (error.type() == QSqlError::ConnectionError)
        return true;
    return ClassifyServerError(error.text()) == ServerProblem::NotReachable;
}

// Only two answers show serverText, that for a database that is not a yarn bank and the general
// one at the end; the others replace the server's words with a sentence on what to do.
QString PlainServerMessage(ServerProblem problem, const ServerLocation& where, const QString& serverText)
{
    //: a server: its host name and its port
    const QString at =
        QCoreApplication::translate("ServerLocation", "%1 (port %2)").arg(where.host).arg(where.port);
    switch (problem) {
    case ServerProblem::None:
        return QCoreApplication::translate("ServerLocation",
                                           "The Yarn Bank Server %1 Answered: Everything Is In Order.")
            .arg(at);
    case ServerProblem::NotReachable:
        return QCoreApplication::translate(
                   "ServerLocation",
                   "The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And "
                   "That The Host Name And Port Are Right, Then Try Again.")
            .arg(at);
    case ServerProblem::PasswordNeeded:
        return QCoreApplication::translate(
                   "ServerLocation", "The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.")
            .arg(at, where.user);
    case ServerProblem::WrongPassword:
        return QCoreApplication::translate(
                   "ServerLocation",
                   "The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. "
                   "Check Both And Try Again.")
            .arg(at, where.user);
    case ServerProblem::NoSuchDatabase:
        return QCoreApplication::translate(
                   "ServerLocation",
                   "The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The "
                   "Studio's Administrator To Create It.")
            .arg(at, where.database);
    case ServerProblem::NotAYarnBank:
        return QCoreApplication::translate(
                   "ServerLocation",
                   "The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It "
                   "Is; Choose Another Database.")
            .arg(where.database, at, serverText);
    case ServerProblem::TlsNotOffered:
        return QCoreApplication::translate(
                   "ServerLocation",
                   "The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. "
                   "Ask The Administrator To Turn On TLS, Or Choose \"prefer\" Or \"disable\" "
                   "On A Trusted Network.")
            .arg(at);
    // Falls out to the general message below. As there is no default case, a compiler that checks
    // switches can point out a new problem that has no sentence yet.
    case ServerProblem::Other:
        break;
    }
    return QCoreApplication::translate("ServerLocation", "The Yarn Bank Server %1 Refused The Connection: %2")
        .arg(at, serverText.trimmed());
}

namespace {
// PostgreSQL keeps the capitals of these names only when they are quoted, and folds unquoted names
// to lower case. So they go through QuoteIdentifier or stand in quotes in the SQL.
const QString YarnsTable = QStringLiteral("Yarns");
const QString SuppliersTable = QStringLiteral("Suppliers");

bool Exec(QSqlDatabase& db, const QString& sql, QString* error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}
} // namespace

// Answers in three ways: true for a yarn bank, false with empty set for a database without any
// table, and false with a problem for everything else. A catalogue that cannot be read belongs to
// the last kind, so ConnectToServer never makes tables in a database it could not look into.
bool CheckServerYarnSchema(QSqlDatabase& db, QString* problem, bool* empty)
{
    if (empty)
        *empty = false;
    auto fail = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The catalogue, not information_schema: that lists only the tables this
    // role has rights on, so a database holding someone else's tables would
    // look empty and be given a yarn bank beside them. Every kind of table
    // counts (views, foreign and partitioned tables too); indexes and the
    // sequences of the yarn bank's own numbering do not.
    if (!q.exec(
            QStringLiteral("SELECT c.relname FROM pg_catalog.pg_class c "
                           "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f') "
                           "ORDER BY c.relname")))
        return fail(q.lastError().text());
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    if (tables.isEmpty()) {
        if (empty)
            *empty = true;
        return fail(QCoreApplication::translate("ServerLocation", "The database holds no yarn bank yet."));
    }
    // the swatch, stash, put-up and project tables are made unquoted, so the server keeps their names in
    // lower case
    const QStringList own{YarnsTable,
                          SuppliersTable,
                          SwatchTable.toLower(),
                          StashTable.toLower(),
                          PutUpTable.toLower(),
                          ProjectsTable.toLower(),
                          ProjectYarnsTable.toLower(),
                          ProjectPhotosTable.toLower()};
    // Noted as absent as well as present, so that ServerTableSeen can answer from memory. This
    // comes before the checks below and so happens even when one of them fails.
    NoteServerTable(db, SwatchTable, tables.contains(SwatchTable.toLower()));
    NoteServerTable(db, StashTable, tables.contains(StashTable.toLower()));
    QStringList others;
    // Compared with regard to case: a table "yarns" made without quotes is a different table from
    // "Yarns" and counts as someone else's.
    for (const QString& t : tables) {
        if (!own.contains(t))
            others << t;
    }
    if (!others.isEmpty())
        return fail(
            QCoreApplication::translate("ServerLocation", "It holds tables that are not a yarn bank's: %1.")
                .arg(others.join(QStringLiteral(", "))));
    if (!tables.contains(YarnsTable) || !tables.contains(SuppliersTable))
        return fail(QCoreApplication::translate("ServerLocation",
                                                "It holds the tables %1, but not Yarns and Suppliers.")
                        .arg(tables.join(QStringLiteral(", "))));
    // The needed columns must come first, in this order and with the same capitals, because rows
    // are read by position. More columns after them are allowed. A table whose columns cannot be
    // read has a count of 0 and fails at its first name.
    auto check = [&](const QString& table, const QStringList& needed) {
        const QSqlRecord rec = db.record(QuoteIdentifier(table));
        for (int i = 0; i < needed.size(); ++i)
            if (i >= rec.count() || rec.fieldName(i) != needed[i])
                return fail(
                    QCoreApplication::translate("ServerLocation",
                                                "The table %1 does not have the column \"%2\" in its place.")
                        .arg(table, needed[i]));
        return true;
    };
    return check(YarnsTable, YarnColumns()) && check(SuppliersTable, SupplierColumns());
}

// The connection name and the table's name are joined by a line break, so that the two cannot run
// into each other. Lower case lets callers use a name as the program writes it or as the server
// keeps it.
void NoteServerTable(const QSqlDatabase& db, const QString& table, bool present)
{
    TablesSeen().insert(db.connectionName() + u'\n' + table.toLower(), present);
}

// No value means that no one has looked yet, which is different from false, a table known to be
// absent.
std::optional<bool> ServerTableSeen(const QSqlDatabase& db, const QString& table)
{
    const auto seen = TablesSeen().constFind(db.connectionName() + u'\n' + table.toLower());
    if (seen == TablesSeen().constEnd())
        return std::nullopt;
    return *seen;
}

// Both tables are made in one transaction, which PostgreSQL allows for CREATE TABLE, so a failure
// cannot leave a database with Yarns but no Suppliers, which the schema check would then refuse.
// BY DEFAULT lets a copy bring its own numbers along.
bool CreateServerYarnSchema(QSqlDatabase& db, QString* error)
{
    // Identifiers come from the server; money is an exact decimal.
    const QString yarns = QStringLiteral(
        "CREATE TABLE \"Yarns\" (\"YARNID\" integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "
        "\"Yarn Description\" text, \"Yield\" double precision, \"Cost\" numeric(19,4), "
        "\"Fiber Contents\" text, \"Supplier\" text, \"Notes\" text, \"Color\" text)");
    QString suppliers = QStringLiteral(
        "CREATE TABLE \"Suppliers\" (\"SupplierID\" integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    const QStringList cols = SupplierColumns();
    // Starts at 1 because column 0, the identifier, is already written above as the numbered key;
    // the others are plain text.
    for (qsizetype i = 1; i < cols.size(); ++i)
        suppliers += QStringLiteral(", ") + QuoteIdentifier(cols[i]) + QStringLiteral(" text");
    suppliers += u')';
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    if (!Exec(db, yarns, error) || !Exec(db, suppliers, error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

// Connects, asking for a password at most once, then looks at what the database holds. Tables are
// made only in a database with none at all, and only when makeTables is set; otherwise
// emptyDatabase tells the caller, who can ask first and call again.
ServerCheck ConnectToServer(const ServerLocation& where, Dialogs& ask, bool makeTables)
{
    const QString key = where.ToUri();
    ServerCheck result;
    bool asked = false;
    QSqlDatabase db;
    // Runs at most twice. The first pass uses a kept password or what the client library finds by
    // itself; if the server wants another, the weaver is asked and the second pass tries it. A
    // second refusal, or any problem that is not about the password, ends it.
    for (;;) {
        db = ServerConnection(key);
        if (db.isOpen())
            break;
        const QString text = db.lastError().text();
        const ServerProblem problem = ClassifyServerError(text);
        const bool passwordProblem =
            problem == ServerProblem::PasswordNeeded || problem == ServerProblem::WrongPassword;
        if (!passwordProblem || asked) {
            // A refused password must not stay, or the next attempt would send it again before
            // asking.
            if (passwordProblem)
                ForgetServerPassword(key);
            result.problem = problem;
            result.message = PlainServerMessage(problem, where, text);
            return result;
        }
        asked = true;
        const QString password =
            ask.Password(QCoreApplication::translate(
                             "ServerLocation", "Password For %1 On The Yarn Bank Server %2 (Database %3):")
                             .arg(where.user, where.host, where.database),
                         QCoreApplication::translate("ServerLocation", "Yarn Bank Server Password"));
        // An empty answer, as from a dialog that was dismissed, ends the attempt without another
        // try. It is reported as a password that is needed even when the server had called the
        // earlier one wrong.
        if (password.isEmpty()) {
            result.problem = ServerProblem::PasswordNeeded;
            result.message = PlainServerMessage(result.problem, where, text);
            return result;
        }
        KeepServerPassword(key, password);
    }

    QString problem;
    bool empty = false;
    if (CheckServerYarnSchema(db, &problem, &empty))
        return result;
    // The text from the schema check goes into the message, so the weaver learns which table or
    // column did not fit.
    if (!empty) {
        result.problem = ServerProblem::NotAYarnBank;
        result.message = PlainServerMessage(result.problem, where, problem);
        return result;
    }
    if (!makeTables) {
        result.emptyDatabase = true;
        return result;
    }
    QString error;
    if (!CreateServerYarnSchema(db, &error)) {
        // another copy of the program may have made them a moment ago
        if (CheckServerYarnSchema(db, &problem))
            return result;
        result.problem = ServerProblem::Other;
        result.message = PlainServerMessage(result.problem, where, error);
    }
    return result;
}

// Reads the swatches, stash and put-ups of the file first, so that a damaged file is found before
// anything is begun on the server. All writing then happens in one server transaction, and nothing
// is written to the file. The server must already have its tables: an empty database is refused
// here.
CopyResult CopyFileYarnBankToServer(const QString& filePath, const QString& serverKey)
{
    CopyResult result;
    // Returns the shared result, in which counts from tables already copied may still stand. They
    // mean something only when ok is true.
    auto fail = [&result](const QString& why) {
        result.ok = false;
        result.message = why;
        return result;
    };
    QSqlDatabase file = YarnDatabaseConnection(filePath);
    QString problem;
    if (!file.isOpen() || !CheckYarnSchema(file, &problem))
        return fail(
            QCoreApplication::translate("ServerLocation", "This Computer's Yarn Bank %1 Cannot Be Read: %2")
                .arg(filePath, problem));
    std::map<int64_t, QColor> swatches;
    if (!ReadSwatches(file, &swatches, &problem))
        return fail(QCoreApplication::translate(
                        "ServerLocation",
                        "The Yarn Swatches In This Computer's Yarn Bank %1 Cannot Be Read, So Nothing "
                        "Was Copied: %2")
                        .arg(filePath, problem));
    std::map<int64_t, OnHand> stash;
    if (!ReadStash(file, &stash, &problem))
        return fail(QCoreApplication::translate(
                        "ServerLocation",
                        "The Quantities On Hand In This Computer's Yarn Bank %1 Cannot Be Read, So "
                        "Nothing Was Copied: %2")
                        .arg(filePath, problem));
    std::map<int64_t, PutUp> putUps;
    if (!ReadPutUps(file, &putUps, &problem))
        return fail(QCoreApplication::translate(
                        "ServerLocation",
                        "The Put-Ups Of The Yarns In This Computer's Yarn Bank %1 Cannot Be Read, So "
                        "Nothing Was Copied: %2")
                        .arg(filePath, problem));
    QSqlDatabase server = ServerConnection(serverKey);
    if (!server.isOpen())
        return fail(QCoreApplication::translate(
            "ServerLocation", "The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again "
                              "When It Is Back."));
    if (!CheckServerYarnSchema(server, &problem))
        return fail(
            QCoreApplication::translate("ServerLocation",
                                        "The Server's Database Is Not A Yarn Bank, So Nothing Was Copied: %1")
                .arg(problem));

    // For failures after the transaction has begun. The error text is taken by the caller before
    // the rollback runs, so the rollback cannot replace it with its own.
    auto serverFailed = [&](const QString& error) {
        server.rollback();
        return fail(QCoreApplication::translate("ServerLocation",
                                                "Nothing Was Copied: The Server Refused The Copy (%1).")
                        .arg(error.trimmed()));
    };
    if (!server.transaction())
        return fail(QCoreApplication::translate("ServerLocation", "Nothing Was Copied: %1")
                        .arg(server.lastError().text()));
    QString error;
    // two people copying at once: the second waits, then finds the bank full
    if (!Exec(server, QStringLiteral("LOCK TABLE \"Yarns\", \"Suppliers\" IN EXCLUSIVE MODE"), &error))
        return serverFailed(error);
    {
        // Counted only after the lock is held, so no one can add a row between this count and the
        // copy.
        QSqlQuery count(server);
        if (!count.exec(QStringLiteral("SELECT (SELECT count(*) FROM \"Yarns\"), (SELECT count(*) FROM "
                                       "\"Suppliers\")")) ||
            !count.next())
            return serverFailed(count.lastError().text());
        const qint64 yarns = count.value(0).toLongLong();
        const qint64 suppliers = count.value(1).toLongLong();
        if (yarns > 0 || suppliers > 0) {
            // Ends the transaction here, which also lets go of the lock, because this refusal has
            // its own message and does not go through serverFailed.
            server.rollback();
            return fail(QCoreApplication::translate(
                            "ServerLocation",
                            "The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So "
                            "Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That "
                            "No One's Yarns Are Mixed Or Overwritten.")
                            .arg(yarns)
                            .arg(suppliers));
        }
    }

    // Copies one table row by row, naming the columns on both sides so that their order in the
    // file does not matter. The first column must be the identifier: it orders the reading and
    // sets the numbering at the end. On failure the reason is left in error and the caller undoes
    // everything.
    auto copyTable = [&](const QString& table, const QStringList& columns, int* copied) {
        QStringList names;
        QStringList marks;
        for (const QString& c : columns) {
            names << QuoteIdentifier(c);
            marks << QStringLiteral("?");
        }
        QSqlQuery read(file);
        read.setForwardOnly(true);
        if (!read.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                           .arg(names.join(QStringLiteral(", ")), QuoteIdentifier(table), names.first()))) {
            error = read.lastError().text();
            return false;
        }
        // Prepared once and run again for each row; the values are bound by position, which
        // matches the order of names and marks.
        QSqlQuery write(server);
        if (!write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QuoteIdentifier(table), names.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))))) {
            error = write.lastError().text();
            return false;
        }
        while (read.next()) {
            for (int i = 0; i < columns.size(); ++i) {
                // A Cost of "  " becomes null, since the server's number columns refuse an empty
                // text. The same blanks in Notes are copied unchanged, and so is a text that is no
                // number, which the server then refuses, ending the whole copy.
                QVariant v = read.value(i);
                // an empty money or number text is no value on the server
                if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty() &&
                    (columns[i] == QStringLiteral("Cost") || columns[i] == QStringLiteral("Yield")))
                    v = QVariant(QMetaType::fromType<QString>());
                write.bindValue(i, v);
            }
            if (!write.exec()) {
                error = write.lastError().text();
                return false;
            }
            ++*copied;
        }
        // the server's numbering carries on after the copied numbers
        QSqlQuery sequence(server);
        // Rows inserted with their own numbers do not move the server's counter, so without this
        // the next new yarn could get a number already taken. The false makes the given number the
        // next one handed out: after a highest number of 12 it is 13, and for an empty table 1.
        sequence.prepare(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), "
                                        "COALESCE((SELECT max(%1) FROM %2), 0) + 1, false)")
                             .arg(names.first(), QuoteIdentifier(table)));
        // The server reads the table's name here as it would in SQL, so it needs its quotes to
        // keep its capitals, but takes the column's name literally, so that one goes without.
        sequence.addBindValue(QuoteIdentifier(table));
        sequence.addBindValue(columns.first());
        if (!sequence.exec()) {
            error = sequence.lastError().text();
            return false;
        }
        return true;
    };
    if (!copyTable(YarnsTable, YarnColumns(), &result.yarns) ||
        !copyTable(SuppliersTable, SupplierColumns(), &result.suppliers))
        return serverFailed(error);
    // each yarn keeps its number, so its swatch goes with it
    for (const auto& [yarnId, colour] : swatches) {
        // The transaction opened above is still running, so the swatch has to be written as part
        // of it, to be undone with the rest if a later step fails.
        if (!WriteSwatch(server, yarnId, colour, &error, SwatchWrite::CallersTransaction))
            return serverFailed(error);
        ++result.swatches;
    }
    // and so do the quantities on hand
    if (!stash.empty()) {
        std::vector<StashChange> changes;
        for (const auto& [yarnId, onHand] : stash)
            changes.push_back({yarnId, std::nullopt, onHand});
        // A failure may come without a message; here that is taken to mean that a quantity was
        // already stored for one of the yarns, and the copy is undone with words of its own.
        const StashWriteResult stored = WriteStash(server, changes, false);
        if (!stored)
            return serverFailed(
                stored.message.isEmpty()
                    ? QCoreApplication::translate("ServerLocation", "a quantity on hand was already there")
                    : stored.message);
    }
    for (const auto& [yarnId, putUp] : putUps)
        if (!WritePutUp(server, yarnId, putUp, &error, false))
            return serverFailed(error);
    // Until this succeeds no one else sees any of the rows. A commit that fails is reported like
    // any other refusal, with nothing copied.
    if (!server.commit())
        return serverFailed(server.lastError().text());
    result.ok = true;
    // Swatches are mentioned only when there were some. Quantities on hand and put-ups are copied
    // too but are not counted in the message.
    result.message =
        result.swatches == 0
            ? QCoreApplication::translate("ServerLocation",
                                          "%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.")
                  .arg(result.yarns)
                  .arg(result.suppliers)
            : QCoreApplication::translate("ServerLocation",
                                          "%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared "
                                          "Yarn Bank.")
                  .arg(result.yarns)
                  .arg(result.suppliers)
                  .arg(result.swatches);
    return result;
}

} // namespace carvolin
