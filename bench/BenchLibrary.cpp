#include "BenchLibrary.h"

#include "TestLibrary.h"

#include "store/Database.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

QString BenchLibrary::create(const QString &folder, int itemCount, int entryCount)
{
    const QString path = QDir(folder).filePath(QStringLiteral("bench.sqlite"));
    QFile::remove(path);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.close();
    const QString connect = QStringLiteral("SQLITE;") + path;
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
    q.prepare(QStringLiteral("INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, Type, "
                             "Subtype, Background, Foreground, Foreground2, VPD, Transpose) VALUES "
                             "(?, '', ?, ?, '', ?, ?, 6, 1, 2, 1, 0)"));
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
    q.prepare(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], Item_Order, "
                             "Transpose) VALUES (1, ?, ?, ?)"));
    for (int e = 0; e < entryCount; ++e) {
        q.addBindValue(1 + 2 * ((e * 37) % (itemCount / 2)));
        q.addBindValue(e + 1);
        q.addBindValue(e % 3 == 0 ? 999 : e % 5);
        q.exec();
    }
    db.commit();
    return connect;
}

const QString &BenchLibrary::large()
{
    static QTemporaryDir dir;
    static const QString text = create(dir.path(), 10000, 150);
    return text;
}
