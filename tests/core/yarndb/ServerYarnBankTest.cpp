// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ServerFixture.h"
#include "support/TestCluster.h"
#include "support/TestSupport.h"

#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabase.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// ---- the address of a server, without a server ----

struct UriCase {
    const char* name;
    const char* uri;
    bool accepted;
    const char* host;
    int port;
    const char* database;
    const char* user;
    const char* sslMode;
    const char* errorWord; // a word the refusal must hold
};

class ServerUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(ServerUriTest, ReadsOrRefusesTheAddress)
{
    const UriCase& c = GetParam();
    QString error;
    const auto where = ParseServerUri(QString::fromUtf8(c.uri), &error);
    ASSERT_EQ(where.has_value(), c.accepted) << error.toStdString();
    if (!c.accepted) {
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorWord), Qt::CaseInsensitive))
            << error.toStdString();
        EXPECT_FALSE(error.contains("s3cret")) << "the refusal repeats the password";
        return;
    }
    EXPECT_EQ(where->host, c.host);
    EXPECT_EQ(where->port, c.port);
    EXPECT_EQ(where->database, c.database);
    EXPECT_EQ(where->user, c.user);
    EXPECT_EQ(where->sslMode, c.sslMode);
    // the key the program keeps reads back as the same place
    EXPECT_EQ(ParseServerUri(where->ToUri(), nullptr), where);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerUriTest,
    ::testing::Values(
        UriCase{"Full", "postgresql://carol@studio.local:5433/yarnbank?sslmode=require", true, "studio.local",
                5433, "yarnbank", "carol", "require", ""},
        UriCase{"DefaultPortAndTls", "postgres://carol@loom/yarns", true, "loom", 5432, "yarns", "carol",
                "prefer", ""},
        UriCase{"PasswordRefused", "postgresql://carol:s3cret@loom/yarns", false, "", 0, "", "", "",
                "Password"},
        UriCase{"NoDatabase", "postgresql://carol@loom:5432/", false, "", 0, "", "", "", "database"},
        UriCase{"NoUser", "postgresql://loom/yarns", false, "", 0, "", "", "", "user"},
        UriCase{"UnknownTls", "postgresql://carol@loom/yarns?sslmode=maybe", false, "", 0, "", "", "",
                "maybe"},
        UriCase{"OtherSetting", "postgresql://carol@loom/yarns?password=s3cret", false, "", 0, "", "", "",
                "sslmode"},
        UriCase{"NotAServer", "/home/carol/myyarn.db", false, "", 0, "", "", "", "postgresql://"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerSettingsTest, RemembersThePlaceButNeverThePassword)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("carvolin.ini"), QSettings::IniFormat);
    EXPECT_FALSE(RememberedServer(settings).has_value())
        << "a first run keeps the yarn bank on this computer";

    ServerLocation where{"studio.local", 5433, "yarnbank", "carol", "verify-full"};
    KeepServerPassword(where.ToUri(), "s3cret-typed");
    RememberYarnBankLocation(settings, where);
    EXPECT_EQ(RememberedServer(settings), where);
    EXPECT_FALSE(ReadBytes(dir.filePath("carvolin.ini")).contains("s3cret"))
        << "the password reached the disk";
    ForgetServerPassword(where.ToUri());

    RememberYarnBankLocation(settings, std::nullopt);
    EXPECT_FALSE(RememberedServer(settings).has_value());
}

// ---- against a real server ----

// Each test connects itself, or does not.
class ServerTest : public ServerFixture {
protected:
    ServerTest() : ServerFixture(false) {}

    void Open(RecordNavigator& nav, const QString& source)
    {
        nav.SetDatabase(m_key);
        ASSERT_TRUE(nav.SetRecordSource(source));
        const TableReadResult r = nav.Refresh();
        ASSERT_TRUE(r) << r.message.toStdString();
    }

    void AddYarn(RecordNavigator& nav, const QString& description, const QString& cost)
    {
        ASSERT_TRUE(nav.AddNew());
        nav.SetFieldText("Yarn Description", description);
        nav.SetFieldText("Yield", "3360");
        nav.SetFieldText("Cost", cost);
        nav.SetFieldText("Fiber Contents", "Cotton");
        nav.SetFieldText("Color", "Natural");
        const RecordChangeResult r = nav.Update();
        ASSERT_TRUE(r) << r.message.toStdString();
    }
};

TEST_F(ServerTest, AnEmptyDatabaseIsGivenTheYarnBankOnFirstUse)
{
    Connect();
    EXPECT_EQ(AdminColumn("SELECT column_name FROM information_schema.columns WHERE table_name = 'Yarns' "
                          "ORDER BY ordinal_position"),
              YarnColumns());
    EXPECT_EQ(AdminColumn("SELECT column_name FROM information_schema.columns WHERE table_name = 'Suppliers' "
                          "ORDER BY ordinal_position"),
              SupplierColumns());
    EXPECT_EQ(AdminColumn("SELECT data_type || '(' || numeric_precision || ',' || numeric_scale || ')' FROM "
                          "information_schema.columns WHERE table_name = 'Yarns' AND column_name = 'Cost'"),
              QStringList{"numeric(19,4)"});
    EXPECT_TRUE(m_dialogs.Asked().isEmpty());

    // money goes in and comes out exact, and the server numbers the yarns
    RecordNavigator nav;
    Open(nav, "Yarns");
    AddYarn(nav, "8/2 Unmercerized", "18.3333");
    AddYarn(nav, "10/2 Perle", "0.0001");
    EXPECT_EQ(AdminColumn("SELECT \"Cost\"::text FROM \"Yarns\" ORDER BY \"YARNID\""),
              (QStringList{"18.3333", "0.0001"}));
    const QStringList ids = AdminColumn("SELECT \"YARNID\" FROM \"Yarns\" ORDER BY \"YARNID\"");
    ASSERT_EQ(ids.size(), 2);
    EXPECT_LT(ids[0].toInt(), ids[1].toInt());
    EXPECT_EQ(nav.FieldText("Cost"), "18.3333");

    // a second connection finds the yarn bank made and leaves it
    CloseYarnDatabase(m_key);
    Connect();
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Yarns\""), QStringList{"2"});
}

TEST_F(ServerTest, AddEditAndDeleteSuppliersThroughTheServer)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Suppliers");
    ASSERT_TRUE(nav.AddNew());
    nav.SetFieldText("SupplierName", "Riverbend Fibers");
    nav.SetFieldText("Web URL  www", "riverbend.example");
    ASSERT_TRUE(nav.Update());
    ASSERT_TRUE(nav.Edit());
    nav.SetFieldText("City", "O'Fallon; DROP TABLE \"Yarns\"");
    const RecordChangeResult r = nav.Update();
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"City\" FROM \"Suppliers\""),
              QStringList{"O'Fallon; DROP TABLE \"Yarns\""});
    ASSERT_TRUE(nav.Delete());
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Suppliers\""), QStringList{"0"});
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Yarns\""), QStringList{"0"});
}

TEST_F(ServerTest, TheSecondSaveOfTheSameYarnIsCaughtAndNothingIsLost)
{
    Connect();
    RecordNavigator first;
    Open(first, "Yarns");
    AddYarn(first, "8/2 Cotton", "18.5");
    RecordNavigator second;
    Open(second, "Yarns");

    // both weavers read the yarn; the first saves a new cost
    ASSERT_TRUE(first.Edit());
    first.SetFieldText("Cost", "19.25");
    ASSERT_TRUE(first.Update());
    // the second, still looking at the old row, saves a new colour
    ASSERT_TRUE(second.Edit());
    second.SetFieldText("Color", "Indigo");
    const RecordChangeResult r = second.Update();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.message.contains("Someone Else Changed This Yarn")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("Cost: 19.25")) << "their values are shown: " << r.message.toStdString();
    // nothing of the second was stored, the first's cost stands
    EXPECT_EQ(AdminColumn("SELECT \"Cost\"::text || ' ' || \"Color\" FROM \"Yarns\""),
              QStringList{"19.2500 Natural"});
    // what the second typed is still there, over their row
    EXPECT_EQ(second.FieldText("Color"), "Indigo");
    EXPECT_EQ(second.FieldText("Cost"), "19.25");
    EXPECT_TRUE(second.HasPendingChanges());

    // saving again, now knowing their row, is on purpose and goes through
    const RecordChangeResult again = second.Update();
    ASSERT_TRUE(again) << again.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Cost\"::text || ' ' || \"Color\" FROM \"Yarns\""),
              QStringList{"19.2500 Indigo"});
}

TEST_F(ServerTest, ASupplierChangedByAnotherConnectionIsNotOverwritten)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Suppliers");
    ASSERT_TRUE(nav.AddNew());
    nav.SetFieldText("SupplierName", "Old Mill");
    nav.SetFieldText("PhoneNumber", "555-0100");
    ASSERT_TRUE(nav.Update());
    // another computer changes the phone number
    QSqlQuery other(Admin());
    ASSERT_TRUE(other.exec("UPDATE \"Suppliers\" SET \"PhoneNumber\" = '555-0199'"));

    ASSERT_TRUE(nav.Edit());
    nav.SetFieldText("City", "Lowell");
    const RecordChangeResult r = nav.Update();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.message.contains("Someone Else Changed This Supplier")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("555-0199")) << r.message.toStdString();
    // untouched text fields are stored as empty text, never as a missing value
    EXPECT_EQ(AdminColumn("SELECT coalesce(\"City\", '<none>') FROM \"Suppliers\""), QStringList{""});
    EXPECT_EQ(nav.FieldText("City"), "Lowell");

    // a delete of a row that is no longer the one seen is refused the same way
    ASSERT_TRUE(other.exec("UPDATE \"Suppliers\" SET \"PhoneNumber\" = '555-0142'"));
    nav.CancelUpdate();
    const RecordChangeResult del = nav.Delete();
    ASSERT_FALSE(del);
    EXPECT_TRUE(del.message.contains("Nothing Was Deleted")) << del.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Suppliers\""), QStringList{"1"});
}

TEST_F(ServerTest, AYarnDeletedByAnotherConnectionIsReportedAndTheTypedTextKept)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Yarns");
    AddYarn(nav, "5/2 Cotton", "22.5");
    QSqlQuery other(Admin());
    ASSERT_TRUE(other.exec("DELETE FROM \"Yarns\""));

    ASSERT_TRUE(nav.Edit());
    nav.SetFieldText("Color", "Navy");
    const RecordChangeResult r = nav.Update();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.message.contains("Someone Else Deleted This Yarn")) << r.message.toStdString();
    EXPECT_EQ(nav.FieldText("Color"), "Navy");
    EXPECT_EQ(nav.FieldText("Yarn Description"), "5/2 Cotton");
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Yarns\""), QStringList{"0"});
    // saving again stores it as a new yarn, on purpose
    const RecordChangeResult again = nav.Update();
    ASSERT_TRUE(again) << again.message.toStdString();
    EXPECT_EQ(
        AdminColumn("SELECT \"Yarn Description\" || ' ' || \"Color\" || ' ' || \"Cost\" FROM \"Yarns\""),
        QStringList{"5/2 Cotton Navy 22.5000"});
}

TEST_F(ServerTest, AServerStoppedMidRunRefusesTheSaveKeepsTheTextAndReconnectsLater)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Yarns");
    AddYarn(nav, "20/2 Linen", "31");
    ASSERT_TRUE(nav.Edit());
    nav.SetFieldText("Color", "Bleached");

    ASSERT_TRUE(TestCluster::Shared().Stop());
    const RecordChangeResult r = nav.Update();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.message.contains("Cannot Be Reached")) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains(TestCluster::WeaverPassword()));
    EXPECT_EQ(nav.FieldText("Color"), "Bleached");
    EXPECT_EQ(nav.Mode(), RecordNavigator::EditMode::Editing);

    // the pick list comes back empty rather than hanging or failing
    AppState state;
    state.DatabasePath = m_key;
    EXPECT_TRUE(LoadYarnChoices(state, PickListForm::Weft).isEmpty());

    ASSERT_TRUE(TestCluster::Shared().Start());
    const RecordChangeResult again = nav.Update();
    ASSERT_TRUE(again) << again.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Color\" FROM \"Yarns\""), QStringList{"Bleached"});
    EXPECT_EQ(LoadYarnChoices(state, PickListForm::Weft).size(), 1);
}

// ---- connection problems in plain words ----

TEST_F(ServerTest, APasswordFileLetsTheWeaverInWithoutAsking)
{
    QTemporaryDir dir;
    UsePasswordFile(dir.filePath("pgpass"), TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    ASSERT_TRUE(check) << check.message.toStdString();
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Password).isEmpty());
}

TEST_F(ServerTest, APasswordIsAskedOnceAndKeptForTheRun)
{
    m_dialogs.SetNextPassword(TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    ASSERT_TRUE(check) << check.message.toStdString();
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Password);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains("weaver")) << asked[0].text.toStdString();
    // a reconnection later in the run asks nothing
    CloseYarnDatabase(m_key);
    EXPECT_TRUE(ConnectToServer(m_where, m_dialogs, true));
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Password).size(), 1);
}

// The server's client library speaks the session's language: a weaver
// whose system is in German is told what is wrong as in English, rather
// than that the server refused the connection or cannot be reached.
TEST_F(ServerTest, ASessionInAnotherLanguageIsToldWhatIsWrongAsInEnglish)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "this system has no German locale";
    const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, before.c_str()); });
    m_dialogs.SetNextPassword(TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    ASSERT_TRUE(check) << check.message.toStdString();
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Password).size(), 1);
    // and a server without TLS is still said to be one, not one out of reach
    const ServerLocation plain{m_where.host, m_where.port, m_where.database, m_where.user,
                               QStringLiteral("require")};
    const ServerCheck refused = ConnectToServer(plain, m_dialogs, true);
    CloseYarnDatabase(plain.ToUri());
    EXPECT_EQ(refused.problem, ServerProblem::TlsNotOffered) << refused.message.toStdString();
}

TEST_F(ServerTest, AWrongPasswordIsSaidPlainlyAndNotKept)
{
    m_dialogs.SetNextPassword("not-the-password");
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    EXPECT_EQ(check.problem, ServerProblem::WrongPassword);
    EXPECT_TRUE(check.message.contains("Did Not Accept")) << check.message.toStdString();
    EXPECT_FALSE(check.message.contains("not-the-password"));
    EXPECT_TRUE(KeptServerPassword(m_key).isEmpty());
    EXPECT_EQ(m_dialogs.AskedOf(ScriptedDialogs::Kind::Password).size(), 1);
}

TEST_F(ServerTest, TheOtherProblemsAreSaidPlainly)
{
    struct Case {
        const char* name;
        ServerLocation where;
        ServerProblem problem;
        const char* words;
    };
    const int port = TestCluster::Shared().Port();
    const QString host = TestCluster::Shared().Host();
    const QString weaver = TestCluster::Weaver();
    const Case cases[] = {
        {"no such database",
         {host, port, "no_such_yarns", weaver, "disable"},
         ServerProblem::NoSuchDatabase,
         "Has No Database Named no_such_yarns"},
        {"TLS required, not offered",
         {host, port, m_where.database, weaver, "require"},
         ServerProblem::TlsNotOffered,
         "Does Not Offer TLS"},
        {"nothing listening",
         {host, 1, m_where.database, weaver, "disable"},
         ServerProblem::NotReachable,
         "Cannot Be Reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepServerPassword(c.where.ToUri(), TestCluster::WeaverPassword());
        const ServerCheck check = ConnectToServer(c.where, m_dialogs, true);
        EXPECT_EQ(check.problem, c.problem) << check.message.toStdString();
        EXPECT_TRUE(check.message.contains(c.words)) << check.message.toStdString();
        CloseYarnDatabase(c.where.ToUri());
        ForgetServerPassword(c.where.ToUri());
    }
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Password).isEmpty());
}

TEST_F(ServerTest, ADatabaseOfAnotherLayoutIsReportedAndNeverWritten)
{
    QSqlQuery other(Admin());
    ASSERT_TRUE(other.exec("CREATE TABLE looms (id integer, shafts integer)"));
    ASSERT_TRUE(other.exec("GRANT ALL ON looms TO weaver"));
    KeepServerPassword(m_key, TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    EXPECT_EQ(check.problem, ServerProblem::NotAYarnBank);
    EXPECT_TRUE(check.message.contains("looms")) << check.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public'"),
              QStringList{"looms"});
    // and a navigator pointed at it reads nothing and writes nothing
    RecordNavigator nav;
    nav.SetDatabase(m_key);
    nav.SetRecordSource("Yarns");
    EXPECT_FALSE(nav.Refresh());
    EXPECT_FALSE(nav.AddNew());
}

// A table the weaver's role has no right to see, in a database that looks
// empty to that role or already holds a yarn bank: the database is someone
// else's all the same, and is reported and left as it is.
class ForeignTableTest : public ServerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForeignTableTest, ADatabaseWithATableTheWeaverCannotSeeIsNotTakenForAYarnBank)
{
    const bool yarnBankFirst = GetParam();
    if (yarnBankFirst) {
        Connect();
        CloseYarnDatabase(m_key);
    }
    QSqlQuery admin(Admin());
    ASSERT_TRUE(admin.exec("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'loomkeeper') "
                           "THEN CREATE ROLE loomkeeper; END IF; END $$"))
        << admin.lastError().text().toStdString();
    ASSERT_TRUE(admin.exec("CREATE TABLE looms (id integer, shafts integer)"));
    ASSERT_TRUE(admin.exec("ALTER TABLE looms OWNER TO loomkeeper"));
    ASSERT_TRUE(admin.exec("REVOKE ALL ON looms FROM PUBLIC"));
    const QStringList before = AdminColumn("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                           "c.relnamespace WHERE n.nspname = 'public' ORDER BY c.relname");

    // what the weaver's role is shown of the schema: not the looms
    {
        KeepServerPassword(m_key, TestCluster::WeaverPassword());
        QSqlDatabase weaver = ServerConnection(m_key);
        ASSERT_TRUE(weaver.isOpen()) << weaver.lastError().text().toStdString();
        QSqlQuery seen(weaver);
        ASSERT_TRUE(seen.exec("SELECT count(*) FROM information_schema.tables WHERE table_name = 'looms'"));
        ASSERT_TRUE(seen.next());
        EXPECT_EQ(seen.value(0).toInt(), 0);
        QString problem;
        bool empty = true;
        EXPECT_FALSE(CheckServerYarnSchema(weaver, &problem, &empty));
        EXPECT_FALSE(empty);
        EXPECT_TRUE(problem.contains("looms")) << problem.toStdString();
        CloseYarnDatabase(m_key);
    }

    KeepServerPassword(m_key, TestCluster::WeaverPassword());
    const ServerCheck check = ConnectToServer(m_where, m_dialogs, true);
    EXPECT_EQ(check.problem, ServerProblem::NotAYarnBank);
    EXPECT_FALSE(check.emptyDatabase);
    EXPECT_TRUE(check.message.contains("looms")) << check.message.toStdString();
    RecordNavigator nav;
    nav.SetDatabase(m_key);
    nav.SetRecordSource("Yarns");
    EXPECT_FALSE(nav.Refresh());
    EXPECT_FALSE(nav.AddNew());
    EXPECT_EQ(AdminColumn("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                          "WHERE n.nspname = 'public' ORDER BY c.relname"),
              before);
}

INSTANTIATE_TEST_SUITE_P(EmptyOrAYarnBank, ForeignTableTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BesideAYarnBank" : "InAnEmptyLookingDatabase");
                         });

// ---- the copy from this computer ----

TEST_F(ServerTest, CopiesTheFileIntoAnEmptyYarnBankAndRefusesAFullOne)
{
    Connect();
    QTemporaryDir dir;
    const QString file = dir.filePath("myyarn.db");
    YarnRecord a;
    a.description = "8/2 Cotton";
    a.yield = 3360;
    a.cost = *Currency::FromText(QStringLiteral("18.3333"));
    a.fiber = "Cotton";
    a.supplier = "Riverbend";
    a.color = "Natural";
    YarnRecord b = a;
    b.description = "Linen, 20/2 \"line\"";
    b.yield = 3000.5;
    b.cost = *Currency::FromText(QStringLiteral("31"));
    MakeYarnDatabase(file, {a, b}, {"Riverbend", "Old Mill"});
    {
        // a gap in the numbers: the copy keeps each yarn's own number
        QSqlQuery q(YarnDatabaseConnection(file));
        ASSERT_TRUE(q.exec("UPDATE Yarns SET YARNID = 7 WHERE YARNID = 2"));
        QSqlDatabase db = YarnDatabaseConnection(file);
        ASSERT_TRUE(WriteSwatch(db, 7, QColor(0xc8, 0xbe, 0xa0), nullptr));
    }

    const CopyResult copied = CopyFileYarnBankToServer(file, m_key);
    ASSERT_TRUE(copied.ok) << copied.message.toStdString();
    EXPECT_EQ(copied.yarns, 2);
    EXPECT_EQ(copied.suppliers, 2);
    EXPECT_EQ(copied.swatches, 1);
    EXPECT_EQ(copied.message, "2 Yarns, 2 Suppliers And 1 Swatches Were Copied To The Shared Yarn Bank.");
    // the swatch stays with its yarn's number
    EXPECT_EQ(AdminColumn("SELECT YarnId || ' ' || Swatch FROM YarnSwatches"), QStringList{"7 #C8BEA0"});
    EXPECT_EQ(AdminColumn("SELECT \"YARNID\" || '|' || \"Yarn Description\" || '|' || \"Yield\" || '|' || "
                          "\"Cost\" FROM \"Yarns\" ORDER BY \"YARNID\""),
              (QStringList{"1|8/2 Cotton|3360|18.3333", "7|Linen, 20/2 \"line\"|3000.5|31.0000"}));
    EXPECT_EQ(AdminColumn("SELECT \"SupplierName\" FROM \"Suppliers\" ORDER BY \"SupplierID\""),
              (QStringList{"Riverbend", "Old Mill"}));

    // the next yarn added on the server is numbered after the copied ones
    RecordNavigator nav;
    Open(nav, "Yarns");
    AddYarn(nav, "New", "1");
    EXPECT_EQ(AdminColumn("SELECT max(\"YARNID\") FROM \"Yarns\""), QStringList{"8"});

    const CopyResult again = CopyFileYarnBankToServer(file, m_key);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.message.contains("Already Holds 3 Yarns")) << again.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT count(*) FROM \"Yarns\""), QStringList{"3"});
    CloseYarnDatabase(file);
}

TEST_F(ServerTest, TheTableMeetsTheSameRefusalsAndChecksAsThePage)
{
    Connect();
    RecordNavigator page;
    Open(page, "Yarns");
    AddYarn(page, "8/2 Cotton", "18.5");
    YarnBankModel table;
    ASSERT_TRUE(table.Open(m_key));
    ASSERT_EQ(table.rowCount(), 1);

    // a yield that is not a number is refused as the page refuses it
    const RecordChangeResult refused = table.StoreText(table.index(0, YarnBankModel::YieldColumn), "lots");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.message.contains("\"lots\" is not a number")) << refused.message.toStdString();

    // the page saves a new cost while the table still shows the old one
    ASSERT_TRUE(page.Edit());
    page.SetFieldText("Cost", "19.25");
    ASSERT_TRUE(page.Update());
    const RecordChangeResult caught = table.StoreText(table.index(0, YarnBankModel::NotesColumn), "Towels");
    ASSERT_FALSE(caught);
    EXPECT_TRUE(caught.message.contains("Someone Else Changed This Yarn")) << caught.message.toStdString();
    EXPECT_TRUE(caught.message.contains("Cost: 19.25"));
    EXPECT_EQ(AdminColumn("SELECT \"Cost\"::text || ' ' || \"Notes\" FROM \"Yarns\""),
              QStringList{"19.2500 "});
    EXPECT_EQ(table.index(0, YarnBankModel::CostColumn).data().toString(), "19.25") << "their row is shown";
    // typing again, now knowing their row, goes through
    const RecordChangeResult again = table.StoreText(table.index(0, YarnBankModel::NotesColumn), "Towels");
    ASSERT_TRUE(again) << again.message.toStdString();
    EXPECT_EQ(AdminColumn("SELECT \"Cost\"::text || ' ' || \"Notes\" FROM \"Yarns\""),
              QStringList{"19.2500 Towels"});
}

// Opening the table, reading on, finding in it and filling the pick lists are at most two statements
// sent to the server, whatever the size of the bank: counted in the server's
// own log of the statements this connection sent.
TEST_F(ServerTest, FindingAndThePickListsTakeAtMostTwoRoundTrips)
{
    {
        QSqlQuery q(Admin());
        ASSERT_TRUE(q.exec(QString("ALTER DATABASE %1 SET log_statement = 'all'").arg(m_where.database)));
    }
    Connect();
    {
        QSqlQuery q(Admin());
        ASSERT_TRUE(
            q.exec("INSERT INTO \"Yarns\" (\"Yarn Description\", \"Yield\", \"Cost\", \"Fiber Contents\", "
                   "\"Supplier\", \"Notes\", \"Color\") SELECT i || '/2', 1000 + i, 10, 'Cotton', "
                   "'Riverbend', '', CASE WHEN i % 50 = 0 THEN 'Navy' ELSE 'Grey' END "
                   "FROM generate_series(1, 700) AS i"))
            << q.lastError().text().toStdString();
    }
    QSqlQuery pidQuery(YarnDatabaseConnection(m_key));
    ASSERT_TRUE(pidQuery.exec("SELECT pg_backend_pid()") && pidQuery.next());
    const QString mark = QString("[%1]").arg(pidQuery.value(0).toLongLong());
    pidQuery.finish();
    QFile log(TestCluster::Shared().LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    auto statementsSince = [&](qint64 from) {
        log.seek(from);
        int count = 0;
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.contains(mark.toUtf8()) &&
                (line.contains("LOG:  statement:") || line.contains("LOG:  execute")))
                ++count;
        return count;
    };

    YarnBankModel table;
    qint64 from = log.size();
    ASSERT_TRUE(table.Open(m_key));
    EXPECT_EQ(table.rowCount(), YarnBankModel::FetchSize);
    EXPECT_GE(statementsSince(from), 1) << "the count sees the statements";
    EXPECT_LE(statementsSince(from), 2) << "opening the table";

    from = log.size();
    table.SetFilter("navy");
    EXPECT_EQ(table.rowCount(), 5) << "found among the yarns held";
    EXPECT_EQ(statementsSince(from), 0) << "the first word typed";
    table.ReadAhead();
    EXPECT_EQ(table.rowCount(), 14) << "and among the rest as they are read on";
    EXPECT_LE(statementsSince(from), 2) << "the reading on";
    from = log.size();
    table.SetFilter("navy cot");
    EXPECT_EQ(table.rowCount(), 14);
    EXPECT_EQ(statementsSince(from), 0) << "the next keystroke";

    // someone else gives a yarn a swatch, making the swatch table: the next
    // reading learns of it, and the one after reads it straight away
    {
        QSqlQuery q(Admin());
        ASSERT_TRUE(
            q.exec("CREATE TABLE YarnSwatches (YarnId BIGINT PRIMARY KEY, Swatch VARCHAR(7) NOT NULL)"));
        ASSERT_TRUE(q.exec("GRANT ALL ON YarnSwatches TO PUBLIC"));
        ASSERT_TRUE(q.exec("INSERT INTO YarnSwatches (YarnId, Swatch) VALUES (2, '#102040')"));
    }
    table.SetFilter("");
    ASSERT_TRUE(table.Reread());
    EXPECT_EQ(table.index(1, YarnBankModel::ColourColumn).data(Qt::DecorationRole).value<QColor>(),
              QColor("#102040"));
    from = log.size();
    ASSERT_TRUE(table.Reread());
    EXPECT_EQ(table.index(1, YarnBankModel::ColourColumn).data(Qt::DecorationRole).value<QColor>(),
              QColor("#102040"));
    EXPECT_LE(statementsSince(from), 2) << "opening the table with its swatches";
    // and so with the stash someone else makes beside them: the counts on
    // hand come in the same statement as the yarns
    {
        QSqlQuery q(Admin());
        ASSERT_TRUE(q.exec("CREATE TABLE YarnStash (YarnId BIGINT PRIMARY KEY, Quantity DOUBLE PRECISION "
                           "NOT NULL, OnHandDate VARCHAR(10))"));
        ASSERT_TRUE(q.exec("GRANT ALL ON YarnStash TO PUBLIC"));
        ASSERT_TRUE(q.exec("INSERT INTO YarnStash VALUES (3, 2.5, '2026-12-01')"));
    }
    ASSERT_TRUE(table.Reread());
    EXPECT_EQ(table.index(2, YarnBankModel::OnHandColumn).data().toString(), "2.500");
    from = log.size();
    ASSERT_TRUE(table.Reread());
    EXPECT_EQ(table.index(2, YarnBankModel::OnHandColumn).data().toString(), "2.500");
    EXPECT_EQ(table.index(1, YarnBankModel::ColourColumn).data(Qt::DecorationRole).value<QColor>(),
              QColor("#102040"));
    EXPECT_LE(statementsSince(from), 2) << "opening the table with its swatches and its stash";
    // a count typed into the table is stored beside theirs, checked against what the table read
    ASSERT_TRUE(table.StoreText(table.index(0, YarnBankModel::OnHandColumn), "1.5"));
    EXPECT_EQ(AdminColumn("SELECT YarnId || ' ' || Quantity FROM YarnStash ORDER BY YarnId"),
              QStringList({"1 1.5", "3 2.5"}));
    YarnBankModel readingOn;
    ASSERT_TRUE(readingOn.Open(m_key));
    from = log.size();
    readingOn.ReadAhead();
    EXPECT_EQ(readingOn.rowCount(), 700);
    EXPECT_LE(statementsSince(from), 2) << "a step of the reading on while the table is idle";

    // the yarn bank page's record set: the bank is checked once, its keys read once
    RecordNavigator page;
    page.SetDatabase(m_key);
    ASSERT_TRUE(page.SetRecordSource("Yarns"));
    from = log.size();
    ASSERT_TRUE(page.Refresh());
    EXPECT_EQ(page.RecordCount(), 700);
    // before its keys are read, the server is asked once whether it is there
    int pings = 0;
    bool keysRead = false;
    log.seek(from);
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (!line.contains(mark.toUtf8()) || keysRead)
            continue;
        keysRead = line.contains("SELECT y.\"YARNID\" FROM");
        pings += line.contains("LOG:  statement: SELECT 1") ? 1 : 0;
    }
    EXPECT_TRUE(keysRead);
    EXPECT_EQ(pings, 1) << "opening the yarn bank page's record set";

    AppState state;
    state.DatabasePath = m_key;
    from = log.size();
    const YarnChoiceLists lists = LoadBothYarnChoices(state, PickListForm::Weft);
    EXPECT_EQ(lists.weft.size(), 700);
    EXPECT_LE(statementsSince(from), 2) << "both pick lists";
}

// The server keeps a changed row where it has room, not where it stood, so
// reading the yarns in stored order would move a yarn each time it is
// edited. Every view lists them by their numbers: the pick lists, the
// table and the yarn bank page agree, before and after an edit.
TEST_F(ServerTest, EveryViewListsTheYarnsByTheirNumbersAfterAnEdit)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Yarns");
    for (const char* description : {"8/2", "5/2", "10/2"})
        AddYarn(nav, description, "18.5");
    {
        QSqlQuery q(Admin());
        ASSERT_TRUE(q.exec("UPDATE \"Yarns\" SET \"Notes\" = 'edited' WHERE \"YARNID\" = 1"));
    }
    ASSERT_EQ(AdminColumn("SELECT \"YARNID\" FROM \"Yarns\"").value(0), "2")
        << "the server now keeps the edited yarn last";

    AppState state;
    state.DatabasePath = m_key;
    const QStringList weft = LoadYarnChoices(state, PickListForm::Weft);
    ASSERT_EQ(weft.size(), 3);
    EXPECT_EQ(QList<int>({state.Choice(1).YarnId, state.Choice(2).YarnId, state.Choice(3).YarnId}),
              QList<int>({1, 2, 3}));
    YarnBankModel table;
    ASSERT_TRUE(table.Open(m_key));
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(QList<QVariant>({table.KeyAt(0), table.KeyAt(1), table.KeyAt(2)}), QList<QVariant>({1, 2, 3}));
    Open(nav, "Yarns");
    ASSERT_TRUE(nav.MoveFirst());
    EXPECT_EQ(nav.FieldText("Notes"), "edited");
}

TEST_F(ServerTest, BothPickListsReadTheServer)
{
    Connect();
    RecordNavigator nav;
    Open(nav, "Yarns");
    AddYarn(nav, "8/2", "18.5");
    AppState state;
    state.DatabasePath = m_key;
    const QStringList weft = LoadYarnChoices(state, PickListForm::Weft);
    ASSERT_EQ(weft.size(), 1);
    EXPECT_TRUE(weft[0].startsWith(" Natural Cotton 8/2")) << weft[0].toStdString();
    EXPECT_EQ(state.Choice(1).CostPerPound.ToFixedText(), "18.5000");
    EXPECT_EQ(state.Choice(1).Yield, 3360);
    EXPECT_EQ(LoadYarnChoices(state, PickListForm::Warp).size(), 1);
}

} // namespace

// A server takes a second BEGIN as a mere warning: a swatch written inside
// an import's or a copy's transaction must leave the ending of it to them,
// so that taking the whole back takes the swatch back too.
TEST_F(ServerTest, ASwatchWrittenInsideTheCallersTransactionGoesBackWithIt)
{
    Connect();
    QSqlDatabase db = ServerConnection(m_key);
    ASSERT_TRUE(WriteSwatch(db, 1, QColor(0x10, 0x20, 0x30), nullptr)); // the table is made
    ASSERT_TRUE(db.transaction());
    ASSERT_TRUE(WriteSwatch(db, 2, QColor(0x40, 0x50, 0x60), nullptr, SwatchWrite::CallersTransaction));
    ASSERT_TRUE(db.rollback());
    EXPECT_EQ(AdminColumn("SELECT YarnId || ' ' || Swatch FROM YarnSwatches ORDER BY YarnId"),
              QStringList{"1 #102030"});
}
