#include "PrivateCluster.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryConnection.h"
#include "store/PostgresConnect.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The text of the DatabaseError that f throws; empty when it throws none.
template <class F> QString errorOf(F f)
{
    try {
        f();
    } catch (const DatabaseError &e) {
        return e.text();
    }
    return QString();
}

int itemCount(CDatabase &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*) FROM [items]"));
    return q.next() ? q.value(0).toInt() : -1;
}

// The library lib over TCP as role, its password taken from PGPASSWORD.
QString roleText(const TestLibrary &lib, int port, const QString &role)
{
    return QStringLiteral("PSQL;host=127.0.0.1;port=%1;dbname=%2;user=%3;connect_timeout=5")
        .arg(port)
        .arg(lib.serverDatabase(), role);
}

} // namespace

// A server of its own that goes away and comes back, and users with and
// without the right to write. Registered as a file test: it brings its own
// server, so it runs once, in the run without the shared one.
class TestServerAway : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateCluster> m_cluster;

private slots:
    void initTestCase()
    {
        m_cluster = std::make_unique<PrivateCluster>();
        QVERIFY2(m_cluster->error().isEmpty(), qPrintable(m_cluster->error()));
        TestLibrary::serverAdmin(QStringLiteral("CREATE ROLE vt_reader LOGIN PASSWORD 'read'"));
        TestLibrary::serverAdmin(QStringLiteral("CREATE ROLE vt_editor LOGIN PASSWORD 'edit'"));
    }
    void cleanupTestCase() { m_cluster.reset(); }
    void cleanup() { m_cluster->resume(); } // a failed test leaves no server down

    // The first statement after the server went away and every one until it
    // is back name the server; the next one after it works again.
    void aLostServerIsNamedAndTheNextUseWorks()
    {
        TestLibrary lib;
        CDatabase db;
        db.open(lib.connectText());
        QCOMPARE(itemCount(db), 0);

        QVERIFY(m_cluster->pause());
        const QString server = QStringLiteral(":%1 cannot be used").arg(m_cluster->port());
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString error = errorOf([&] { itemCount(db); });
            QVERIFY2(error.startsWith(QStringLiteral("The library server ")), qPrintable(error));
            QVERIFY2(error.contains(server), qPrintable(error));
        }
        QVERIFY(m_cluster->resume());
        QCOMPARE(itemCount(db), 0);
    }

    // Each refusal is one message naming the server and the cause, within
    // the connect timeout and a margin: the program never hangs on it.
    void connectErrorsNameServerAndCause_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // 0: the test server's
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("cause");
        QTest::newRow("wrong password") << "127.0.0.1" << 0 << "wrong"
                                        << "refused the user name or password";
        QTest::newRow("no password") << "127.0.0.1" << 0 << ""
                                     << "refused the user name or password";
        // Port 1 is a privileged port no test server uses.
        QTest::newRow("closed port") << "127.0.0.1" << 1 << "edit"
                                     << "no database server is running there";
        // An address that never answers, where the network lets a packet
        // go there at all; else it is refused at once, also a clear error.
        QTest::newRow("address that does not answer") << "10.255.255.1" << 5432 << "edit"
                                                      << "";
    }
    void connectErrorsNameServerAndCause()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, password);
        QFETCH(QString, cause);
        if (port == 0) {
            port = m_cluster->port();
        }
        const ScopedEnvironment pgPassword("PGPASSWORD", password.toUtf8());
        const ScopedEnvironment noPassFile("PGPASSFILE", "/nonexistent");
        const int timeout = 2; // libpq's least
        const QString text =
            QStringLiteral("PSQL;host=%1;port=%2;dbname=postgres;user=vt_editor;connect_timeout=%3")
                .arg(host)
                .arg(port)
                .arg(timeout);
        // The wait is bounded by libpq's connect_timeout, which every server
        // connection carries (see PostgresConnect::driverOptions); a hang
        // would run into the test's own time limit.
        QVERIFY(PostgresConnect::parse(text.mid(5))
                    .driverOptions()
                    .contains(QStringLiteral("connect_timeout=%1").arg(timeout)));
        CDatabase db;
        const QString error = errorOf([&] { db.open(text); });
        QVERIFY2(
            error.startsWith(
                QStringLiteral("The library server %1:%2 cannot be used: ").arg(host).arg(port)),
            qPrintable(error));
        QVERIFY2(error.contains(cause), qPrintable(error));
        QVERIFY(!db.isOpen());
    }

    // Encryption asked of a server that offers none is said so: it was
    // reached, and it cannot encrypt.
    void encryptionAskedOfAServerWithoutIt_data()
    {
        QTest::addColumn<QString>("sslmode");
        QTest::newRow("require") << "require";
        QTest::newRow("verify-full") << "verify-full";
    }
    void encryptionAskedOfAServerWithoutIt()
    {
        QFETCH(QString, sslmode);
        const ScopedEnvironment pgPassword("PGPASSWORD", "edit");
        CDatabase db;
        const QString error = errorOf([&] {
            db.open(QStringLiteral("PSQL;host=127.0.0.1;port=%1;dbname=postgres;user=vt_editor;"
                                   "sslmode=%2")
                        .arg(m_cluster->port())
                        .arg(sslmode));
        });
        QVERIFY2(error.contains(
                     QStringLiteral("the server does not offer encryption (TLS), which sslmode=%1")
                         .arg(sslmode)),
                 qPrintable(error));
        QVERIFY2(!error.contains("could not be reached"), qPrintable(error));
    }

    // A show PC's role reads only: the library opens read-only at once. An
    // editor's role, with the rights the README grants, writes.
    void theRightsOfTheRoleDecideReadOnly_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("show PC")
            << "vt_reader"
            << "read"
            << QStringList{"GRANT USAGE ON SCHEMA public TO vt_reader",
                           "GRANT SELECT ON ALL TABLES IN SCHEMA public TO vt_reader"}
            << true;
        QTest::newRow("editor")
            << "vt_editor"
            << "edit"
            << QStringList{"GRANT USAGE ON SCHEMA public TO vt_editor",
                           "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO "
                           "vt_editor",
                           "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO vt_editor"}
            << false;
    }
    void theRightsOfTheRoleDecideReadOnly()
    {
        QFETCH(QString, role);
        QFETCH(QString, password);
        QFETCH(QStringList, grants);
        QFETCH(bool, readOnly);
        TestLibrary lib;
        TestLibrary::serverAdmin(
            QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(lib.serverDatabase(), role));
        for (const QString &grant : grants) {
            lib.exec(grant);
        }
        // As if the change counter came after the grants: the counter is
        // kept all the same, on the owner's rights.
        lib.exec(QStringLiteral("REVOKE ALL ON vesperon_changes FROM %1").arg(role));
        const ScopedEnvironment pgPassword("PGPASSWORD", password.toUtf8());
        CDatabase db;
        LibraryConnection::open(db, roleText(lib, m_cluster->port(), role));
        QCOMPARE(db.isReadOnly(), readOnly);

        const QString error = errorOf([&] {
            db.query(QStringLiteral("INSERT INTO [items] ([Title], [VPD]) VALUES (?, 1)"),
                     {QStringLiteral("New")});
        });
        if (readOnly) {
            QVERIFY2(error.startsWith(QStringLiteral("The library is open for reading only")),
                     qPrintable(error));
            QCOMPARE(itemCount(db), 0);
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(itemCount(db), 1);
        }
    }

    // Opened past the check (an older program's way, or rights taken away
    // while it runs): the first refused write says so plainly and the
    // library is read-only from then on.
    void aRefusedWriteMakesTheLibraryReadOnly()
    {
        TestLibrary lib;
        TestLibrary::serverAdmin(
            QStringLiteral("GRANT CONNECT ON DATABASE %1 TO vt_reader").arg(lib.serverDatabase()));
        lib.exec(QStringLiteral("GRANT USAGE ON SCHEMA public TO vt_reader"));
        lib.exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO vt_reader"));
        const ScopedEnvironment pgPassword("PGPASSWORD", "read");
        CDatabase db;
        db.open(roleText(lib, m_cluster->port(), QStringLiteral("vt_reader")));
        QVERIFY(!db.isReadOnly());
        QVERIFY(!db.mayWrite());
        const QString error =
            errorOf([&] { db.execute(QStringLiteral("UPDATE [config] SET [Margin]=1")); });
        QVERIFY2(error.startsWith(QStringLiteral("The library is open for reading only")),
                 qPrintable(error));
        QVERIFY2(error.contains(lib.serverDatabase()), qPrintable(error));
        QVERIFY(db.isReadOnly());
    }
};

VESPERON_FILE_TEST(TestServerAway);
#include "tst_serveraway.moc"
