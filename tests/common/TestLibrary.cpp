/*
 * Builds a throwaway library for one test, in an SQLite file or, when the environment says so, in
 * a database of its own on the test server. The constructor makes the store, opens m_db on it and
 * fills it in one transaction; the destructor closes m_db and drops the server database. Tests
 * write their SQL in SQLite's form, and exec() and the helpers turn it into the server's. The add
 * functions insert rows and openDocument() gives a document on the same store.
 */
#include "TestLibrary.h"

#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/StarterLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

QString crlf(const QString &text)
{
    QString s = text;
    // Existing pairs are reduced first so that their line feed does not gain a second carriage
    // return: "a\r\nb\nc" ends as "a\r\nb\r\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

QString testSql(const QString &sql)
{
    return SqlDialect::statement(TestLibrary::onServer() ? SqlKind::Postgres : SqlKind::Sqlite,
                                 sql);
}

bool TestLibrary::onServer()
{
    return qEnvironmentVariable("VESPERON_TEST_LIBRARY") == QLatin1String("psql");
}

QString TestLibrary::serverAdminConnectText()
{
    const QString state = qEnvironmentVariable("VESPERON_TEST_PG");
    QFile file(QDir(state).filePath(QStringLiteral("connect")));
    if (state.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no test server: run tests/pg/cluster start STATE and set "
                                 "VESPERON_TEST_PG=STATE (ctest does both)");
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString TestLibrary::serverDatabaseText(const QString &dbname)
{
    QString text = serverAdminConnectText();
    // The admin text must name dbname=postgres literally; the rest of it, such as host and port,
    // is kept for the new database.
    text.replace(QStringLiteral("dbname=postgres"), QStringLiteral("dbname=") + dbname);
    return text;
}

void TestLibrary::serverAdmin(const QString &sql)
{
    // A connection of its own for each statement: PostgreSQL refuses to drop the database a
    // session is connected to, and to create or drop one inside a transaction.
    CDatabase admin;
    admin.open(serverAdminConnectText());
    admin.execute(sql);
}

TestLibrary::TestLibrary(Content content)
{
    if (!m_dir.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    m_path = m_dir.filePath(QStringLiteral("library.sqlite"));
    if (onServer()) {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, the counter the libraries
        // within one: process 4242 makes vt_4242_1, then vt_4242_2.
        m_serverDatabase =
            QStringLiteral("vt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        // Process ids come round again, so a run that died may have left this name behind.
        serverAdmin(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_serverDatabase));
        serverAdmin(QStringLiteral("CREATE DATABASE %1").arg(m_serverDatabase));
    } else {
        QFile f(m_path);
        // An empty file is a valid, empty SQLite database, which the schema then fills.
        f.open(QIODevice::WriteOnly);
        f.close();
    }
    m_db = std::make_unique<CDatabase>();
    m_db->open(connectText());
    // One commit for the whole library: a commit per statement waits for the
    // disk each time, which slows every test on a slow disk.
    m_db->beginTransaction();
    try {
        Schema::create(*m_db);
        // Any other content value leaves the schema without these rows.
        if (content == Content::Minimal) {
            insertMinimalContent(*m_db);
        } else if (content == Content::Starter) {
            StarterLibrary::populate(*m_db, m_dir.filePath(QStringLiteral("pictures")));
        }
        m_db->commit();
    } catch (...) {
        m_db->rollback();
        // Thrown on after the rollback, so that the test fails here and not later on a half-made
        // library.
        throw;
    }
}

TestLibrary::~TestLibrary()
{
    // Closes this connection before its database is dropped or the temporary folder goes.
    m_db.reset();
    if (!m_serverDatabase.isEmpty()) {
        // An exception leaving a destructor would end the whole test program, so a failed drop is
        // let go.
        try {
            serverAdmin(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_serverDatabase));
        } catch (...) {
        }
    }
}

QString TestLibrary::connectText() const
{
    return m_serverDatabase.isEmpty() ? QStringLiteral("SQLITE;") + m_path
                                      : serverDatabaseText(m_serverDatabase);
}

void TestLibrary::exec(const QString &sql)
{
    // Only these two exact texts are recognised; any other BEGIN goes to the server as it stands.
    if (onServer() &&
        (sql == QLatin1String("BEGIN EXCLUSIVE") || sql == QLatin1String("BEGIN IMMEDIATE"))) {
        // Another program holding SQLite's write lock: on the server, the
        // write lock and every table kept from writers until COMMIT.
        for (const QString &statement : SqlDialect::beginWriting(SqlKind::Postgres)) {
            m_db->execute(statement);
        }
        m_db->execute(QStringLiteral("LOCK TABLE items, [schedule items], Schedules, VPD, config, "
                                     "Colours, tempsearch IN EXCLUSIVE MODE"));
    } else if (onServer() && sql.startsWith(QLatin1String("CREATE TRIGGER"))) {
        execServerTrigger(sql);
    } else if (onServer() && sql.startsWith(QLatin1String("DROP TRIGGER "))) {
        // 13 is the length of "DROP TRIGGER ". PostgreSQL also wants the table, which SQLite's
        // form lacks, so it comes from what execServerTrigger() noted under the same name.
        const QString name = sql.mid(13).trimmed();
        m_db->execute(
            QStringLiteral("DROP TRIGGER \"%1\" ON %2").arg(name, m_triggerTables.value(name)));
    } else {
        m_db->execute(sql);
    }
}

void TestLibrary::execServerTrigger(const QString &sql)
{
    // Tests make a write fail with SQLite's trigger form; the server's form
    // is a function and a trigger calling it, made from the same text.
    static const QRegularExpression form(
        QStringLiteral("^CREATE TRIGGER (\\w+) (BEFORE|AFTER) (INSERT|UPDATE|DELETE) ON "
                       "(\\[[^\\]]+\\]|\\w+)(?: WHEN (.+?))? BEGIN (.+?);? END$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression raise(
        QStringLiteral("^\\s*SELECT RAISE\\(ABORT, *('[^']*')\\)\\s*$"));
    const QRegularExpressionMatch m = form.match(sql.trimmed());
    // A form the pattern does not cover stops the test, as a trigger silently left out would let
    // the write it should block succeed.
    if (!m.hasMatch()) {
        throw std::runtime_error("test trigger not understood: " + sql.toStdString());
    }
    const QString name = m.captured(1);
    const QString when = m.captured(2);
    const QString op = m.captured(3);
    const QString table = m.captured(4);
    QString body = m.captured(6);
    const QRegularExpressionMatch r = raise.match(body);
    if (r.hasMatch()) {
        // SELECT RAISE(ABORT, 'no') becomes RAISE EXCEPTION 'no', with the quotes carried along.
        // Other bodies run as ordinary statements.
        body = QStringLiteral("RAISE EXCEPTION %1").arg(r.captured(1));
    }
    // A BEFORE trigger that returns NULL makes PostgreSQL skip the row, so it must hand one back:
    // OLD for a delete, which has no NEW, and NEW otherwise. After the event the result is
    // ignored.
    const QString result = when == QLatin1String("AFTER")  ? QStringLiteral("NULL")
                           : op == QLatin1String("DELETE") ? QStringLiteral("OLD")
                                                           : QStringLiteral("NEW");
    // The function must exist before the trigger that names it. OR REPLACE lets a test reuse a
    // trigger name, since dropping the trigger leaves its function in place.
    m_db->execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1_fn() RETURNS trigger LANGUAGE "
                                 "plpgsql AS $$BEGIN %2; RETURN %3; END$$")
                      .arg(name, m_db->sql(body), result));
    // PostgreSQL requires brackets around the condition, which SQLite's form may leave out.
    const QString condition =
        m.captured(5).isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(m.captured(5));
    m_db->execute(QStringLiteral("CREATE TRIGGER \"%1\" %2 %3 ON %4 FOR EACH ROW%5 EXECUTE "
                                 "FUNCTION %1_fn()")
                      .arg(name, when, op, table, condition));
    m_triggerTables.insert(name, table);
}

int TestLibrary::scalar(const QString &sql)
{
    QSqlQuery q(m_db->db());
    q.exec(m_db->sql(sql));
    // -1 means no row or a failed query. A NULL reads as 0, so lastId() gives 0 for an empty
    // table.
    return q.next() ? q.value(0).toInt() : -1;
}

int TestLibrary::lastId(const QString &table)
{
    return scalar(QStringLiteral("SELECT MAX(ID) FROM ") + table);
}

void insertMinimalContent(CDatabase &db)
{
    // The config row below refers to these ids: background 6 is Navy, foreground 1 White and the
    // second foreground 2 Yellow.
    db.execute(
        QStringLiteral("INSERT INTO Colours (ID, Name, Red, Green, Blue) VALUES "
                       "(1,'White',255,255,255),(2,'Yellow',255,255,0),(3,'Silver',192,192,192),"
                       "(4,'Black',0,0,0),(5,'Orange',255,170,0),(6,'Navy',0,0,128)"));
    db.execute(QStringLiteral("INSERT INTO VPD (ID, Name) VALUES (1, 'Main')"));
    db.execute(QStringLiteral(
        "INSERT INTO config ([Max Font], [Normal Font], Background_Default, Foreground_Default, "
        "Bottom, [Full Screen], [Left], [Right], [Top], Foreground2_Default, Screen1_default, "
        "Screen2_default, Screen3_default, Screen4_default, Screen5_default, VPD_Default, "
        "Bar_colour, Chord_colour, [Print Font], Version, Bar_screen, Chord_screen, Foreground3, "
        "Foreground4, Kensington, Margin, TabletMode, BlankScreen, Flag1, Flag2, Flag3, Flag4) "
        "VALUES (600, 400, 6, 1, 768, 1, 0, 1024, 0, 2, 1, 4, 3, 7, 50, 1, 3, 5, 120, '6.0', 3, "
        "5, 1, 2, 0, 50, 0, 0, 'Flag1', 'Flag2', 'Flag3', 'Flag4')"));
    // Explicit ids do not advance a PostgreSQL sequence, so a later insert without an id could
    // collide with row 1; the dialect supplies what the database kind needs here.
    for (const QString &sql :
         SqlDialect::afterExplicitIds(db.kind(), QStringLiteral("VPD"), QStringLiteral("ID"))) {
        db.execute(sql);
    }
}

int TestLibrary::addItem(const QString &title, int type, const QString &heading1,
                         const QString &field1, int subtype, const QString &heading2,
                         const QString &field2)
{
    QSqlQuery q(m_db->db());
    // Items get colours 6, 1 and 2 and VPD 1, ids that the minimal content provides.
    q.prepare(m_db->sql(QStringLiteral(
        "INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, Type, Subtype, Background, "
        "Foreground, Foreground2, VPD, Heading2_alt, Transpose, PreferFlats, FileName, Flag1, "
        "Flag2, Flag3, Flag4, BPM) VALUES (?, ?, ?, ?, ?, ?, ?, 6, 1, 2, 1, '', 0, 0, '', 0, 0, "
        "0, 0, 0)")));
    // Bound by position, so this order must follow the column list: both headings, then both
    // fields, then type and subtype. Only the multi-line texts get CRLF line ends.
    for (const QVariant &v :
         {QVariant(title), QVariant(crlf(heading1)), QVariant(crlf(heading2)),
          QVariant(crlf(field1)), QVariant(crlf(field2)), QVariant(type), QVariant(subtype)}) {
        q.addBindValue(v);
    }
    if (!q.exec()) {
        throw std::runtime_error("addItem failed");
    }
    // The highest id is the new row's as long as ids rise and nobody else inserts in between.
    return lastId(QStringLiteral("items"));
}

int TestLibrary::addSchedule(const QString &name, int vpd)
{
    QSqlQuery q(m_db->db());
    q.prepare(m_db->sql(QStringLiteral("INSERT INTO Schedules (Name, VPD) VALUES (?, ?)")));
    q.addBindValue(name);
    q.addBindValue(vpd);
    if (!q.exec()) {
        throw std::runtime_error("addSchedule failed");
    }
    return lastId(QStringLiteral("Schedules"));
}

void TestLibrary::addEntry(int scheduleId, int itemId, int order, int transpose)
{
    QSqlQuery q(m_db->db());
    // Order is stored as given, so the caller must keep positions within a schedule distinct.
    q.prepare(m_db->sql(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], "
                                       "Item_Order, Transpose) VALUES (?, ?, ?, ?)")));
    q.addBindValue(scheduleId);
    q.addBindValue(itemId);
    q.addBindValue(order);
    q.addBindValue(transpose);
    if (!q.exec()) {
        throw std::runtime_error("addEntry failed");
    }
}

std::unique_ptr<CVesperonDoc> TestLibrary::openDocument()
{
    auto doc = std::make_unique<CVesperonDoc>();
    // The document gets the connect text, not m_db, so the library must outlive it: the destructor
    // removes the store underneath.
    doc->OnNewDocument(connectText());
    return doc;
}
