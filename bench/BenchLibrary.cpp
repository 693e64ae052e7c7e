/*
 * Fills databases with made-up items and one schedule, so that benchmarks have a library of known
 * size. create() asks empty() for a blank database and its connect text, makes the schema, and
 * then inserts the rows in one transaction. large() keeps one such library for the whole process,
 * so only its first call pays for building it. Callers get just a connect text and open their own
 * connection.
 */
#include "BenchLibrary.h"

#include "TestLibrary.h"

#include "store/Database.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

QString BenchLibrary::create(const QString &folder, int itemCount, int entryCount)
{
    const QString connect = empty(folder, QStringLiteral("bench"));
    CDatabase db;
    db.open(connect);
    Schema::create(db);
    db.beginTransaction();
    insertMinimalContent(db);

    QString verse;
    for (int line = 0; line < 10; ++line) {
        verse +=
            QStringLiteral("|{G}Praise God from {D}whom all {Em}blessings {C}flow, line %1|\r\n")
                .arg(line);
    }
    const QString sheet = verse + QStringLiteral("&\r\n") + verse + QStringLiteral("&\r\n") + verse;
    QSqlQuery q(db.db());
    q.prepare(db.sql(QStringLiteral(
        "INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, Type, Subtype, Background, "
        "Foreground, Foreground2, VPD, Transpose) VALUES (?, '', ?, ?, '', ?, ?, 6, 1, 2, 1, 0)")));
    for (int i = 1; i <= itemCount; ++i) {
        const bool chords = i % 2 == 1;
        q.addBindValue(QStringLiteral("Item %1").arg(i));
        q.addBindValue(QStringLiteral("Heading %1").arg(i));
        q.addBindValue(sheet);
        q.addBindValue(chords ? 7 : 4);
        q.addBindValue(chords ? 3 : 1);
        q.exec();
    }
    db.execute(QStringLiteral("INSERT INTO Schedules (ID, Name, VPD) VALUES (1, 'Bench', 1)"));
    q.prepare(db.sql(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], "
                                    "Item_Order, Transpose) VALUES (1, ?, ?, ?)")));
    for (int e = 0; e < entryCount; ++e) {
        // Picks odd numbers only, which are the chord sheets as long as IDs follow insertion order
        // from 1: with 10,000 items, e = 0, 1, 2 give 1, 75, 149. itemCount must be at least 2,
        // since the remainder is taken by its half.
        q.addBindValue(1 + 2 * ((e * 37) % (itemCount / 2)));
        q.addBindValue(e + 1);
        q.addBindValue(e % 3 == 0 ? 999 : e % 5);
        q.exec();
    }
    // The schedule was given its ID by hand, which on PostgreSQL does not advance the sequence
    // behind the column.
    for (const QString &sql : SqlDialect::afterExplicitIds(db.kind(), QStringLiteral("Schedules"),
                                                           QStringLiteral("ID"))) {
        db.execute(sql);
    }
    db.commit();
    return connect;
}

QString BenchLibrary::empty(const QString &folder, const QString &name)
{
    if (TestLibrary::onServer()) {
        static int counter = 0;
        // The process ID keeps runs going on at the same time apart, the counter the calls within
        // one run.
        const QString dbname = QStringLiteral("bench_%1_%2_%3")
                                   .arg(name)
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(++counter);
        TestLibrary::serverAdmin(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(dbname));
        TestLibrary::serverAdmin(QStringLiteral("CREATE DATABASE %1").arg(dbname));
        return TestLibrary::serverDatabaseText(dbname);
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".sqlite"));
    QFile::remove(path);
    QFile f(path);
    // SQLite takes a zero-length file as a new, empty database.
    f.open(QIODevice::WriteOnly);
    f.close();
    return QStringLiteral("SQLITE;") + path;
}

const QString &BenchLibrary::large()
{
    static QTemporaryDir dir;
    static const QString text = create(dir.path(), 10000, 150);
    return text;
}
