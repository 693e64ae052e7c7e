/*
 * Copies whole libraries between SQLite files and PostgreSQL databases and compares every value
 * before and after. makeSource builds a small library of awkward data, dump turns a library into
 * text that does not depend on the kind of database, and ServerDatabase lends a test an empty
 * database on the server. The failure tests break the source or occupy the target, then check that
 * nothing half-copied remains. The last tests create new libraries and check that existing tables
 * are refused. Cases that need the server are skipped when the run has none.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryCopy.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The order matters to readers of a failed comparison: dump lists its rows table by table in this
// sequence.
const QStringList kTables = {"Colours",        "VPD",       "config", "items", "Schedules",
                             "schedule items", "tempsearch"};

// A database of its own on the test server, dropped with the object.
class ServerDatabase
{
public:
    // The process ID keeps parallel runs apart and the counter keeps the objects of one run apart,
    // as in vt_copy_4711_1 and vt_copy_4711_2. Process IDs come round again, so a database of the
    // same name left by a run that was cut short is dropped first.
    ServerDatabase()
    {
        static int counter = 0;
        m_name =
            QStringLiteral("vt_copy_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        TestLibrary::serverAdmin(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        TestLibrary::serverAdmin(QStringLiteral("CREATE DATABASE %1").arg(m_name));
    }
    ~ServerDatabase()
    {
        // An exception that leaves a destructor ends the program, so a failed drop is swallowed.
        // FORCE disconnects sessions still open on the database, which would otherwise block the
        // drop.
        try {
            TestLibrary::serverAdmin(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        } catch (...) {
        }
    }
    QString text() const { return TestLibrary::serverDatabaseText(m_name); }

private:
    QString m_name;
};

// Builds one INSERT with a placeholder per column: ID and Item ID become ([ID], [Item ID]) VALUES
// (?, ?). The brackets allow names with spaces, and binding the values lets quotes and control
// characters through without escaping. The values must be in the order of the columns and equal in
// number.
void insert(CDatabase &db, const QString &table, const QStringList &columns,
            const QVariantList &values)
{
    db.query(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                 .arg(table, columns.join(QStringLiteral("], [")),
                      QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
             values);
}

// A SQLite library with what a move must keep: IDs with gaps, an ID 0, -1
// in yes/no columns, CR LF, emoji, quotes, control characters, a title of
// 5,000 characters and pictures named relatively and absolutely.
// tempsearchDdl replaces the table's definition (a broken source).
QString makeSource(const QString &path, const QString &oddText = QString(),
                   const QString &tempsearchDdl = QString())
{
    // Leaves an empty file at the path, which SQLite accepts as a database without tables.
    QFile(path).open(QIODevice::WriteOnly);
    CDatabase db;
    db.open(QStringLiteral("SQLITE;") + path);
    db.beginTransaction();
    for (const QString &sql : Schema::createStatements()) {
        // The replacement is found by the opening words of the statement, so it depends on how
        // Schema::createStatements spells them.
        if (!tempsearchDdl.isEmpty() &&
            sql.startsWith(QLatin1String("CREATE TABLE [tempsearch]"))) {
            db.execute(tempsearchDdl);
        } else {
            db.execute(sql);
        }
    }
    const QStringList colour{"ID", "Name", "Red", "Green", "Blue"};
    insert(db, "Colours", colour, {1, "White", 255, 255, 255});
    insert(db, "Colours", colour, {7, "Bl\"ue 'n' grey", 0, 0, 255});
    insert(db, "VPD", {"ID", "Name"}, {1, "Main"});
    insert(db, "VPD", {"ID", "Name"}, {4, QString::fromUtf8("Jugend \xF0\x9F\x8E\xB8")});
    insert(db, "config",
           {"Max Font", "Full Screen", "Kensington", "TabletMode", "Version", "Flag1", "Flag4"},
           {600, -1, -1, 1, "6.0", "Weihnacht\xC3\xA9n", QVariant()});
    const QStringList item{"ID",   "Title",       "Heading1", "Field1", "Field2", "Subtype",
                           "Type", "PreferFlats", "Flag1",    "Flag4",  "VPD",    "FileName"};
    insert(db, "items", item,
           {1, "It's \"quoted\"", "Line one\r\nLine two", "{G}Amazing\r\n& grace\r\n", "", 1, 4, -1,
            -1, 0, 1, "song.txt"});
    // The text for a fault goes at the end of this row's Field1. The spaces after \x1f and \x07
    // are needed: without them the b of "bell" and the e of "end" would be read as more hex digits
    // of the escape. QVariant() stores a NULL in Field2.
    insert(db, "items", item,
           {5, QString(5000, QLatin1Char('x')), QString::fromUtf8("\xF0\x9F\x99\x8F Praise"),
            QStringLiteral("tab\there\x01\x1f bell\x07 end\r\n") + oddText, QVariant(), 2, 3, 0, 1,
            -1, 4, ""});
    insert(db, "items", item, {900, "Cross", "pictures/cross.png", "", "", 4, 50, 0, 0, 0, 1, ""});
    // The two trailing spaces must survive in the copied value, although the list of pictures
    // names the file without them. The next item repeats the path of item 900, to show that a
    // picture is listed once.
    insert(db, "items", item,
           {901, "Sunrise", "/srv/pictures/sun rise.png  ", "", "", 4, 50, 0, 0, 0, 1, ""});
    insert(db, "items", item,
           {902, "Cross again", "pictures/cross.png", "", "", 4, 50, 0, 0, 0, 4, ""});
    insert(db, "Schedules", {"ID", "Name", "VPD"}, {3, "Sunday \\ Evening", 1});
    insert(db, "Schedules", {"ID", "Name", "VPD"}, {7, "", 4});
    const QStringList entry{"ID", "Schedule_ID", "Item ID", "Item_Order", "Transpose"};
    insert(db, "schedule items", entry, {2, 3, 5, 1, 999});
    insert(db, "schedule items", entry, {10, 3, 900, 2, -3});
    insert(db, "tempsearch", {"ID", "VPD", "Field1", "Title"}, {0, 1, "zero\r\n", "Zero"});
    insert(db, "tempsearch", {"ID", "VPD", "Field1", "Title"}, {12, 4, QVariant(), "Twelve"});
    // A second row with ID 12. The replaced definition declares [ID] without a key, so the source
    // accepts the duplicate and the trouble starts when the target is written.
    if (!tempsearchDdl.isEmpty()) {
        insert(db, "tempsearch", {"ID", "VPD", "Field1", "Title"}, {12, 4, "again", "Again"});
    }
    db.commit();
    return QStringLiteral("SQLITE;") + path;
}

// Every value of every table, by ID, the column names in lower case: the
// same text for the same library on any kind of database.
QStringList dump(const QString &connectText)
{
    CDatabase db;
    db.open(connectText);
    QStringList rows;
    for (const QString &table : kTables) {
        // Sorting by ID makes the rows comparable, since a database promises no order by itself.
        // The config table is read unsorted, which does no harm while it has a single row.
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM [%1]%2")
                                   .arg(table, table == QLatin1String("config")
                                                   ? QString()
                                                   : QStringLiteral(" ORDER BY [ID]")));
        while (q.next()) {
            QStringList values;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) {
                // A NULL is written bare and a value in angle brackets, as in name=<White>. An
                // empty text and a text that reads NULL therefore cannot be taken for a missing
                // value.
                values << r.fieldName(i).toLower() + QLatin1Char('=') +
                              (q.value(i).isNull()
                                   ? QStringLiteral("NULL")
                                   : QLatin1Char('<') + q.value(i).toString() + QLatin1Char('>'));
            }
            rows << table + QLatin1Char('|') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QStringList tablesOf(const QString &connectText)
{
    CDatabase db;
    db.open(connectText);
    // Lists tables of the library's own kind: a foreign one such as [notes] is left out, as the
    // last test relies on.
    return LibraryCopy::existingTables(db);
}

} // namespace

class TestLibraryCopy : public QObject
{
    Q_OBJECT
private slots:
    // Every ID and every character arrives, whatever the kinds on the way.
    void copiesEveryValue_data()
    {
        QTest::addColumn<bool>("viaServer");
        QTest::newRow("SQLite to SQLite") << false;
        QTest::newRow("SQLite to PostgreSQL to SQLite") << true;
    }
    void copiesEveryValue()
    {
        QFETCH(bool, viaServer);
        if (viaServer && !TestLibrary::onServer()) {
            QSKIP("needs the test server (the _psql run)");
        }
        QTemporaryDir dir;
        const QString source = makeSource(dir.filePath("a.sqlite"));
        const QStringList original = dump(source);
        // Two colours, two VPD rows, one config row, five items, two schedules, two entries and
        // two tempsearch rows make 16. This guards against comparing dumps that are empty alike.
        QCOMPARE(original.size(), 16);

        std::unique_ptr<ServerDatabase> server;
        // The middle library is a file or a server database. It is the target of the first copy
        // and the source of the second, so a value lost on either leg shows in one of the two
        // dumps.
        QString middle = QStringLiteral("SQLITE;") + dir.filePath("b.sqlite");
        if (viaServer) {
            server = std::make_unique<ServerDatabase>();
            middle = server->text();
        }
        const QString back = QStringLiteral("SQLITE;") + dir.filePath("c.sqlite");
        LibraryCopy::Copied first;
        {
            // The source is passed as an open connection and the target as a connect text. The
            // block closes the source before the target is read back.
            CDatabase from;
            from.open(source);
            first = LibraryCopy::copyLibrary(from, middle);
        }
        {
            CDatabase from;
            from.open(middle);
            LibraryCopy::copyLibrary(from, back);
        }
        QCOMPARE(dump(middle), original);
        QCOMPARE(dump(back), original);

        QStringList counts;
        for (const LibraryCopy::TableRows &t : std::as_const(first.tables)) {
            counts << QStringLiteral("%1 %2").arg(t.table).arg(t.rows);
        }
        QCOMPARE(counts, (QStringList{"Colours 2", "VPD 2", "config 1", "items 5", "Schedules 2",
                                      "schedule items 2", "tempsearch 2"}));
        // Three items name a picture, but the cross appears twice, so two paths remain, in the
        // order of first use.
        QCOMPARE(first.pictures, (QStringList{"pictures/cross.png", "/srv/pictures/sun rise.png"}));

        // New rows are numbered after the copied ones, never onto one of them.
        for (const QString &target : {middle, back}) {
            CDatabase db;
            db.open(target);
            // Neither insert gives an ID. Rows written with explicit IDs do not advance
            // PostgreSQL's own numbering, so the copy has to move it past the highest ID, here 902
            // for items and 7 for schedules. These inserts change both libraries and must come
            // after the dumps are compared.
            insert(db, "items", {"Title"}, {"New"});
            insert(db, "Schedules", {"Name"}, {"New"});
            QSqlQuery q = db.query(QStringLiteral(
                "SELECT [ID] FROM [items] WHERE [Title] = 'New' UNION ALL SELECT [ID] FROM "
                "[Schedules] WHERE [Name] = 'New'"));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toInt() > 902, qPrintable(q.value(0).toString()));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toInt() > 7, qPrintable(q.value(0).toString()));
        }
    }

    // A failure anywhere leaves the target as it was: no table, no file made.
    void failureLeavesTargetEmpty_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("toServer");
        QTest::addColumn<QString>("named");
        QTest::newRow("duplicate ID in the last table, to a file")
            << "duplicate" << false << "Copying table [tempsearch]";
        QTest::newRow("target holds a table, a file") << "occupied" << false << "[VPD]";
        QTest::newRow("duplicate ID in the last table, to a server")
            << "duplicate" << true << "Copying table [tempsearch]";
        QTest::newRow("NUL in a text, to a server") << "nul" << true << "Copying table [items]";
        QTest::newRow("target holds a table, a server") << "occupied" << true << "[VPD]";
    }
    void failureLeavesTargetEmpty()
    {
        QFETCH(QString, fault);
        QFETCH(bool, toServer);
        QFETCH(QString, named);
        if (toServer && !TestLibrary::onServer()) {
            QSKIP("needs the test server (the _psql run)");
        }
        QTemporaryDir dir;
        // PostgreSQL cannot store a NUL character in a text, so that fault stops the copy at
        // items, after Colours, VPD and config. The duplicate stops it at tempsearch, when the six
        // other tables are already written. Both show that finished tables are undone as well.
        const QString source = makeSource(
            dir.filePath("a.sqlite"), fault == "nul" ? QString(QChar(0)) : QString(),
            fault == "duplicate" ? QStringLiteral("CREATE TABLE [tempsearch] ([ID] integer, [VPD] "
                                                  "smallint, [Field1] memo, [Title] char(100))")
                                 : QString());
        std::unique_ptr<ServerDatabase> server;
        const QString file = dir.filePath("b.sqlite");
        QString target = QStringLiteral("SQLITE;") + file;
        if (toServer) {
            server = std::make_unique<ServerDatabase>();
            target = server->text();
        }
        if (fault == "occupied") {
            if (!toServer) {
                QFile(file).open(QIODevice::WriteOnly);
            }
            CDatabase db;
            db.open(target);
            // One table with a known row is enough to occupy the target. Its two columns and the
            // name Kept make any later change to it visible.
            db.execute("CREATE TABLE [VPD] ([Name] text, [ID] integer)");
            db.execute("INSERT INTO [VPD] ([Name], [ID]) VALUES ('Kept', 3)");
        }
        // Stays empty if the copy goes through, and the check for the expected words then fails.
        QString message;
        try {
            CDatabase from;
            from.open(source);
            LibraryCopy::copyLibrary(from, target);
        } catch (const DatabaseError &e) {
            message = e.text();
        }
        QVERIFY2(message.contains(named), qPrintable(message));
        if (fault == "occupied") {
            // None of the other tables was added, and the row below shows that the one already
            // there was neither replaced nor filled.
            QCOMPARE(tablesOf(target), QStringList{"VPD"});
            CDatabase db;
            db.open(target);
            QSqlQuery q = db.query("SELECT [Name], [ID] FROM [VPD]");
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString() + q.value(1).toString(), QString("Kept3"));
            QVERIFY(!q.next());
        } else if (toServer) {
            // The database was made by the test and remains, so here the check is for tables. A
            // target file is made by the copy itself and has to disappear with it.
            QCOMPARE(tablesOf(target), QStringList());
        } else {
            QVERIFY2(!QFileInfo::exists(file), "the file made for the copy stays");
        }
    }

    void createsLibrary_data()
    {
        QTest::addColumn<bool>("onServer");
        QTest::addColumn<bool>("starter");
        QTest::newRow("file, empty") << false << false;
        QTest::newRow("file, starter") << false << true;
        QTest::newRow("server, empty") << true << false;
        QTest::newRow("server, starter") << true << true;
    }
    void createsLibrary()
    {
        QFETCH(bool, onServer);
        QFETCH(bool, starter);
        if (onServer && !TestLibrary::onServer()) {
            QSKIP("needs the test server (the _psql run)");
        }
        QTemporaryDir dir;
        std::unique_ptr<ServerDatabase> server;
        QString target = QStringLiteral("SQLITE;") + dir.filePath("new.sqlite");
        if (onServer) {
            server = std::make_unique<ServerDatabase>();
            target = server->text();
        }
        LibraryCopy::createLibrary(target, starter);
        {
            CDatabase db;
            db.open(target);
            // Throws a DatabaseError naming what is missing, so reaching the next line means the
            // schema is complete.
            Schema::verify(db);
            QSqlQuery q = db.query("SELECT COUNT(*) FROM [items]");
            QVERIFY(q.next());
            // Compares two truth values: there are items exactly when the starter content was
            // asked for.
            QCOMPARE(q.value(0).toInt() > 0, starter);
        }
        const QStringList before = dump(target);
        // A second time finds every table there and changes nothing.
        QString message;
        try {
            // Starter content is asked for even if the first call made an empty library, so
            // anything added before the refusal would show in the second dump.
            LibraryCopy::createLibrary(target, true);
        } catch (const DatabaseError &e) {
            message = e.text();
        }
        QVERIFY2(message.contains("[Colours], [VPD], [config], [items], [Schedules], "
                                  "[schedule items], [tempsearch]"),
                 qPrintable(message));
        QCOMPARE(dump(target), before);
    }

    void createRefusesWhatItCannotMake()
    {
        QTemporaryDir dir;
        // One of the library's tables is enough to refuse.
        const QString file = dir.filePath("notes.sqlite");
        {
            QFile(file).open(QIODevice::WriteOnly);
            CDatabase db;
            db.open("SQLITE;" + file);
            db.execute("CREATE TABLE [notes] ([Text] memo)");
            db.execute("CREATE TABLE [items] ([Title] char(255))");
        }
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 LibraryCopy::createLibrary("SQLITE;" + file, false));
        // The foreign table is not in this list, and the other library tables are absent, so the
        // refusal came before anything was created.
        QCOMPARE(tablesOf("SQLITE;" + file), QStringList{"items"});
        // A folder that is not there: nothing is made.
        const QString nowhere = dir.filePath("missing/new.sqlite");
        // SQLite can create a file but not the folder around it. The check that follows makes sure
        // the folder was not made on its behalf either.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 LibraryCopy::createLibrary("SQLITE;" + nowhere, false));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }
};

VESPERON_TEST(TestLibraryCopy);
#include "tst_librarycopy.moc"
