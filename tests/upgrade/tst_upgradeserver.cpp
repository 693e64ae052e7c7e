/*
 * Runs CUpgradeCommand in this process against libraries on a live PostgreSQL server and checks
 * its outcome, its messages and the resulting schema. Each test run creates a ServerDatabase, and
 * that object's text() is the connect string for the fixture, the command and the checking queries
 * alike. The checks open connections of their own, so they see only what the upgrade has
 * committed. Everything depends on the connect text read by adminText(), hence initTestCase()
 * skips the whole class when there is none.
 */
#include "RecordingPrompter.h"
#include "UpgradeCommand.h"
#include "UpgradeDatabase.h"
#include "UpgradeError.h"
#include "UpgradeFixtures.h"
#include "UpgradeSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

using UpgradeFixtures::Schema;

// Lets QTest carry a Schema through the QVariant behind addColumn() and QFETCH; the macro has to
// stand at global scope.
Q_DECLARE_METATYPE(UpgradeFixtures::Schema)

namespace {

// The test server's superuser (tests/pg/cluster; ctest starts one and names
// its state folder in VESPERON_TEST_PG).
QString adminText()
{
    QFile file(QDir(qEnvironmentVariable("VESPERON_TEST_PG")).filePath("connect"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block, so the
// statement is sent alone and no transaction is begun here.
void admin(const QString &sql)
{
    CUpgradeDatabase db;
    db.open(adminText());
    db.execute(sql);
}

// A database of its own on the test server, dropped with the object.
struct ServerDatabase
{
    QString name;
    ServerDatabase()
    {
        static int counter = 0;
        // The process id keeps parallel runs apart and the counter keeps objects apart: the third
        // object of process 4711 is vx_4711_3. The name stays in lower case because the SQL leaves
        // it unquoted, which folds it, while text() uses it verbatim.
        name = QStringLiteral("vx_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        // A killed run can leave a database behind and its process id can come round again. FORCE
        // ends sessions still connected, which would otherwise block the drop.
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        admin(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    ~ServerDatabase()
    {
        // An exception leaving a destructor would end the test program, so a failed drop just
        // leaves the database on the server.
        try {
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const CUpgradeError &) {
        }
    }
    QString text() const
    {
        // The connect text must contain "dbname=postgres"; replace() returns any other text
        // unchanged, still naming the server's own database.
        return adminText().replace(QStringLiteral("dbname=postgres"),
                                   QStringLiteral("dbname=") + name);
    }
};

QString valueOf(const QString &connect, const QString &sql)
{
    CUpgradeDatabase db;
    db.open(connect);
    bool hasRow = false;
    return db.value(sql, &hasRow).toString();
}

// Callers expect lower-case names, and an empty list for a table that does not exist.
QStringList columnsOf(const QString &connect, const QString &table)
{
    CUpgradeDatabase db;
    db.open(connect);
    return db.columns(table);
}

} // namespace

class TestUpgradeServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (adminText().isEmpty()) {
            QSKIP("needs the test server: tests/pg/cluster start STATE, VESPERON_TEST_PG=STATE");
        }
    }

    void upgradesAnOlderLibrary_data()
    {
        QTest::addColumn<Schema>("schema");
        QTest::addColumn<QStringList>("steps");
        // One run takes this library to 2.0 only, while the other rows go on to 6.0.
        QTest::newRow("before 2.0") << Schema::Before2 << QStringList{"2.0"};
        QTest::newRow("2.0") << Schema::V2 << QStringList{"3.0", "4.0", "5.0", "6.0"};
        QTest::newRow("4.0") << Schema::V4 << QStringList{"5.0", "6.0"};
    }
    void upgradesAnOlderLibrary()
    {
        QFETCH(Schema, schema);
        QFETCH(QStringList, steps);
        ServerDatabase server;
        QString error;
        QVERIFY2(UpgradeFixtures::createOnServer(server.text(), schema, &error), qPrintable(error));

        CRecordingPrompter prompter;
        CUpgradeCommand command(server.text(), prompter);
        QCOMPARE(command.Run(), UpgradeOutcome::Upgraded);
        QStringList expected{UpgradeMessages::backupReminder(server.text())};
        for (const QString &step : steps) {
            expected << UpgradeMessages::upgradedTo(step);
        }
        QCOMPARE(prompter.messages, expected);
        QVERIFY2(prompter.messages.first().contains(server.name + " on "),
                 qPrintable(prompter.messages.first()));

        QCOMPARE(valueOf(server.text(), "select Version from config"), steps.last());
        for (const UpgradeFixtures::LaterColumn &c : UpgradeFixtures::laterColumns()) {
            const int reached = int(UpgradeSteps::versionNumber(steps.last()));
            // A run that ends at 2.0 has reached 2, so a column with since 3 is not expected yet.
            if (c.since > reached) {
                continue;
            }
            QVERIFY2(columnsOf(server.text(), c.table).contains(c.column.toLower()),
                     qPrintable(c.table + "." + c.column));
            // Values are checked only where this run added the column: from level 4, since 5
            // qualifies, but since 3 is checked for presence alone.
            if (c.since > UpgradeFixtures::level(schema) && !c.upgradeValue.isNull()) {
                QCOMPARE(valueOf(server.text(),
                                 QStringLiteral("select [%1] from [%2]").arg(c.column, c.table)),
                         c.upgradeValue.toString());
            }
        }
        // The songs are as they were.
        QCOMPARE(valueOf(server.text(), "select Field1 from items where ID = 2"),
                 QStringLiteral("Amazing grace! How sweet the sound\r\nThat saved a wretch like "
                                "me"));

        // Again: nothing to do.
        CRecordingPrompter again;
        CUpgradeCommand second(server.text(), again);
        // The library that stopped at 2.0 still has steps ahead, so only those at 6.0 must report
        // nothing done.
        if (steps.last() == QLatin1String("6.0")) {
            QCOMPARE(second.Run(), UpgradeOutcome::NothingDone);
        }
    }

    // A step that fails on the server is undone whole: none of its columns
    // or tables stay, and the steps before it stay done.
    void failedStepIsUndone()
    {
        ServerDatabase server;
        QString error;
        QVERIFY2(UpgradeFixtures::createOnServer(server.text(), Schema::V2, &error),
                 qPrintable(error));
        {
            CUpgradeDatabase db;
            db.open(server.text());
            QSqlQuery q(db.db());
            // The trigger rejects just the update that sets 5.0, so the steps to 3.0 and 4.0 pass.
            // RETURN NEW matters: a BEFORE trigger returning null would silently drop the row's
            // update.
            QVERIFY(q.exec("CREATE FUNCTION refuse_five() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$BEGIN IF NEW.version = '5.0' THEN RAISE EXCEPTION 'not today'; END "
                           "IF; RETURN NEW; END$$"));
            QVERIFY(q.exec("CREATE TRIGGER refuse_five BEFORE UPDATE ON config FOR EACH ROW "
                           "EXECUTE FUNCTION refuse_five()"));
        }
        CRecordingPrompter prompter;
        CUpgradeCommand command(server.text(), prompter);
        QCOMPARE(command.Run(), UpgradeOutcome::Failed);
        QCOMPARE(prompter.messages.last(), UpgradeMessages::stoppedAt("4.0", "5.0"));
        QCOMPARE(valueOf(server.text(), "select Version from config"), QStringLiteral("4.0"));
        QVERIFY(columnsOf(server.text(), "config").contains("margin"));
        QVERIFY(!columnsOf(server.text(), "config").contains("tabletmode"));
        QVERIFY(!columnsOf(server.text(), "items").contains("filename"));
        QVERIFY(columnsOf(server.text(), "tempsearch").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUpgradeServer)
#include "tst_upgradeserver.moc"
