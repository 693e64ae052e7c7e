/*
 * Builds small sample libraries at several schema levels and turns libraries into lines of text
 * that tests can compare. One list of SQL statements describes a library; it is run either through
 * Qt's SQLite driver or through CUpgradeDatabase. The table of later columns drives the CREATE
 * TABLE texts, the padding of the config row and the closing UPDATEs, so these stay in step. The
 * functions that open a file by path use a connection name of their own and remove it again, while
 * coreRows and allRows read over a connection the caller has already set up.
 */
#include "UpgradeFixtures.h"

#include "UpgradeDatabase.h"
#include "UpgradeError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace {

// The columns that items has at every schema level, so rows read before and after an upgrade can
// be compared. They must match the fixed part of CREATE TABLE items below.
const QStringList kItemsCore = {
    QStringLiteral("Title"),        QStringLiteral("Heading1"),    QStringLiteral("Heading2"),
    QStringLiteral("Field1"),       QStringLiteral("Field2"),      QStringLiteral("ID"),
    QStringLiteral("Type"),         QStringLiteral("Subtype"),     QStringLiteral("Background"),
    QStringLiteral("Foreground"),   QStringLiteral("Foreground2"), QStringLiteral("VPD"),
    QStringLiteral("Heading2_alt"), QStringLiteral("Transpose"),   QStringLiteral("PreferFlats"),
};

// One row of items. The texts are UTF-8, and heading2 is used twice: as Heading2 and, with "
// (alt)" added, as Heading2_alt.
struct FixtureItem
{
    const char *title;
    const char *heading1;
    const char *heading2;
    const char *field1;
    int type;
    int subtype;
};

// Item IDs are 1 to 4 in this order.
const FixtureItem kItems[] = {
    {"Welcome", "Welcome", "", "Welcome to the evening service", 1, 0},
    {"Amazing Grace", "Amazing Grace", "John Newton",
     "Amazing grace! How sweet the sound\r\nThat saved a wretch like me", 4, 1},
    {"Be Thou My Vision", "Be Thou My Vision", "Irish hymn",
     "{D}Be thou my {G}vision\r\n& {D}O Lord of my {A}heart", 7, 3},
    {"Lord's Prayer", "Lord's Prayer", "",
     "Our Father, who art in heaven\r\n& hallowed be thy name", 3, 2},
};

// [schedule items]: schedule, item, order.
const int kEntries[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 4, 1}};

// Writes a value as an SQL literal. Text is quoted and its single quotes doubled, so Lord's Prayer
// becomes 'Lord''s Prayer'; other values are written bare, so they must be numbers.
QString sqlValue(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    }
    return v.toString();
}

// V5WithBPM is the one exception to the level rule: it counts as level 5 but already has BPM,
// which otherwise starts at 6.
bool hasColumn(UpgradeFixtures::Schema schema, const UpgradeFixtures::LaterColumn &c)
{
    return c.since <= UpgradeFixtures::level(schema) ||
           (schema == UpgradeFixtures::Schema::V5WithBPM && c.column == QLatin1String("BPM"));
}

// Derives the column type from the fixture value, so changing a value can change the schema.
// Kensington with 1 becomes bit and Margin with 33 smallint. Transpose is named so that it stays
// smallint whatever its value.
QString typeOf(const UpgradeFixtures::LaterColumn &c)
{
    if (c.fixtureValue.typeId() == QMetaType::QString) {
        return c.column == QLatin1String("FileName") ? QStringLiteral("char(100)")
                                                     : QStringLiteral("char(30)");
    }
    return c.fixtureValue.toInt() <= 1 && c.column != QLatin1String("Transpose")
               ? QStringLiteral("bit")
               : QStringLiteral("smallint");
}

// Gives one line per row, such as "Name=Evening|ID=2|VPD=1". NULL is spelled out to tell it from
// empty text. A failed query gives a single "failed: " line, so it shows up in a comparison
// instead of looking like an empty table.
QStringList rowsOf(QSqlDatabase db, const QString &sql)
{
    QStringList rows;
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        rows << QStringLiteral("failed: ") + q.lastError().text();
        return rows;
    }
    while (q.next()) {
        QStringList values;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            values << r.fieldName(i) + QLatin1Char('=') +
                          (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Maps a schema to the number that LaterColumn::since is compared with. Two schemas can share a
// level: V5WithBPM and V55 differ in their version text and the BPM column, V6 and V6NoVersion
// only in the version text.
int UpgradeFixtures::level(Schema schema)
{
    switch (schema) {
    case Schema::Before2:
        return 0;
    case Schema::V2:
        return 2;
    case Schema::V4:
        return 4;
    case Schema::V5WithBPM:
    case Schema::V55:
        return 5;
    case Schema::V6:
    case Schema::V6NoVersion:
        return 6;
    }
    return 0;
}

QString UpgradeFixtures::versionText(Schema schema)
{
    switch (schema) {
    case Schema::V2:
        return QStringLiteral("2.0");
    case Schema::V4:
        return QStringLiteral("4.0");
    case Schema::V5WithBPM:
        return QStringLiteral("5.0");
    case Schema::V55:
        return QStringLiteral("5.5");
    case Schema::V6:
        return QStringLiteral("6.0");
    // No text for two different reasons: Before2 has no Version column at all, while V6NoVersion
    // has the column with empty text in it.
    case Schema::Before2:
    case Schema::V6NoVersion:
        break;
    }
    return QString();
}

// The columns added to the tables after the oldest schema, with the level each one starts at.
// Their order here is the order in which they are appended to a table. Flag1 to Flag4 occur in
// both items and config, with different types, so a lookup needs the table name as well as the
// column name. The list is static, so the returned reference stays valid.
const QList<UpgradeFixtures::LaterColumn> &UpgradeFixtures::laterColumns()
{
    // An invalid QVariant, for the one column whose last entry has no value.
    const QVariant none;
    static const QList<LaterColumn> columns{
        {QStringLiteral("config"), QStringLiteral("Foreground3"), 2, 7, 1},
        {QStringLiteral("config"), QStringLiteral("Foreground4"), 2, 8, 2},
        {QStringLiteral("config"), QStringLiteral("Chord_screen"), 2, 9, 5},
        {QStringLiteral("config"), QStringLiteral("Bar_screen"), 2, 10, 3},
        {QStringLiteral("schedule items"), QStringLiteral("Transpose"), 2, 2, 999},
        {QStringLiteral("config"), QStringLiteral("Kensington"), 3, 1, 0},
        {QStringLiteral("config"), QStringLiteral("Margin"), 4, 33, 50},
        {QStringLiteral("items"), QStringLiteral("FileName"), 5, QStringLiteral("song.txt"), none},
        {QStringLiteral("config"), QStringLiteral("TabletMode"), 5, 1, 0},
        {QStringLiteral("config"), QStringLiteral("BlankScreen"), 5, 1, 0},
        {QStringLiteral("items"), QStringLiteral("Flag1"), 6, 1, 0},
        {QStringLiteral("items"), QStringLiteral("Flag2"), 6, 1, 0},
        {QStringLiteral("items"), QStringLiteral("Flag3"), 6, 1, 0},
        {QStringLiteral("items"), QStringLiteral("Flag4"), 6, 1, 0},
        {QStringLiteral("config"), QStringLiteral("Flag1"), 6, QStringLiteral("Hymn"),
         QStringLiteral("Flag1")},
        {QStringLiteral("config"), QStringLiteral("Flag2"), 6, QStringLiteral("Youth"),
         QStringLiteral("Flag2")},
        {QStringLiteral("config"), QStringLiteral("Flag3"), 6, QStringLiteral("Advent"),
         QStringLiteral("Flag3")},
        {QStringLiteral("config"), QStringLiteral("Flag4"), 6, QStringLiteral("Easter"),
         QStringLiteral("Flag4")},
        {QStringLiteral("items"), QStringLiteral("BPM"), 6, 120, 0},
    };
    return columns;
}

namespace {

// The statements that make the fixture library at schema.
QStringList statementsOf(UpgradeFixtures::Schema schema)
{
    using namespace UpgradeFixtures;
    // Gives the tail of a CREATE TABLE column list for one table. Each column adds exactly one
    // comma, and the INSERT into config counts those commas to know how many NULLs to append: four
    // at V2. A type with a comma in it, such as decimal(4,1), would break that count.
    auto later = [&](const QString &table) {
        QString text;
        for (const LaterColumn &c : laterColumns()) {
            if (c.table == table && hasColumn(schema, c)) {
                text += QStringLiteral(", [%1] %2").arg(c.column, typeOf(c));
            }
        }
        return text;
    };
    const int lvl = level(schema);
    // Tables come before the rows that go into them. The config row is inserted without column
    // names, so its values must follow the order of the CREATE TABLE: 19 fixed ones, then Version
    // from level 2 on, then the later columns.
    QStringList sql{
        QStringLiteral("CREATE TABLE Colours (ID integer NOT NULL PRIMARY KEY, Name char(50), "
                       "Red byte, Green byte, Blue byte)"),
        QStringLiteral("CREATE TABLE config ([Max Font] smallint, [Normal Font] smallint, "
                       "Background_Default smallint, Foreground_Default smallint, Bottom "
                       "smallint, [Full Screen] bit, [Left] smallint, [Right] smallint, Top "
                       "smallint, Foreground2_Default smallint, Screen1_default smallint, "
                       "Screen2_default smallint, Screen3_default smallint, Screen4_default "
                       "smallint, Screen5_default smallint, VPD_Default smallint, Bar_colour "
                       "smallint, Chord_colour smallint, [Print Font] smallint") +
            (lvl >= 2 ? QStringLiteral(", Version char(4)") : QString()) +
            later(QStringLiteral("config")) + QLatin1Char(')'),
        QStringLiteral("CREATE TABLE items (Title char(255), Heading1 char(255), Heading2 "
                       "char(255), Field1 memo, Field2 memo, ID integer PRIMARY KEY "
                       "AUTOINCREMENT, Type smallint, Subtype smallint, Background smallint, "
                       "Foreground smallint, Foreground2 smallint, VPD smallint, Heading2_alt "
                       "char(255), Transpose smallint, PreferFlats bit") +
            later(QStringLiteral("items")) + QLatin1Char(')'),
        QStringLiteral("CREATE TABLE Schedules (Name char(255), ID integer PRIMARY KEY "
                       "AUTOINCREMENT, VPD smallint)"),
        QStringLiteral("CREATE TABLE [schedule items] (Schedule_ID integer, [Item ID] integer, "
                       "ID integer PRIMARY KEY AUTOINCREMENT, Item_Order smallint") +
            later(QStringLiteral("schedule items")) + QLatin1Char(')'),
        QStringLiteral("CREATE TABLE VPD (Name char(50), ID integer PRIMARY KEY AUTOINCREMENT)"),
        QStringLiteral("INSERT INTO Colours VALUES (1, 'White', 255, 255, 255), (2, 'Yellow', "
                       "255, 255, 0), (3, 'Silver', 192, 192, 192), (4, 'Black', 0, 0, 0)"),
        QStringLiteral("INSERT INTO VPD (Name) VALUES ('Main')"),
        QStringLiteral("INSERT INTO config VALUES (600, 400, 4, 1, 600, 1, 0, 800, 0, 2, 1, 4, 3, "
                       "7, 50, 1, 3, 2, 120") +
            (lvl >= 2 ? QStringLiteral(", '%1'").arg(versionText(schema)) : QString()) +
            QString(QStringLiteral(", NULL"))
                .repeated(later(QStringLiteral("config")).count(QLatin1Char(','))) +
            QLatin1Char(')'),
        QStringLiteral("INSERT INTO Schedules (Name, VPD) VALUES ('Sunday Morning', 1), "
                       "('Evening', 1)"),
    };
    if (lvl >= 5) {
        sql << QStringLiteral("CREATE TABLE tempsearch (ID integer NOT NULL PRIMARY KEY, VPD "
                              "smallint, Field1 memo, Title char(100))");
    }
    // IDs are left to AUTOINCREMENT, so the order of kItems decides them and kEntries relies on
    // that. The four texts go in with one arg() call, but the calls after it search the whole
    // result again, so an item text must not contain a percent sign followed by a digit.
    for (const FixtureItem &item : kItems) {
        sql << QStringLiteral("INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, "
                              "Type, Subtype, Background, Foreground, Foreground2, VPD, "
                              "Heading2_alt, Transpose, PreferFlats) VALUES (%1, %2, %3, %4, "
                              "'', %5, %6, 4, 1, 2, 1, %7, 0, 0)")
                   .arg(sqlValue(QString::fromUtf8(item.title)),
                        sqlValue(QString::fromUtf8(item.heading1)),
                        sqlValue(QString::fromUtf8(item.heading2)),
                        sqlValue(QString::fromUtf8(item.field1)))
                   .arg(item.type)
                   .arg(item.subtype)
                   .arg(sqlValue(QString::fromUtf8(item.heading2) + QStringLiteral(" (alt)")));
    }
    // The last entry puts item 4, Lord's Prayer, into schedule 2, Evening; the others make up
    // schedule 1.
    for (const auto &entry : kEntries) {
        sql << QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], "
                              "Item_Order) VALUES (%1, %2, %3)")
                   .arg(entry[0])
                   .arg(entry[1])
                   .arg(entry[2]);
    }
    // Must stay last: the INSERTs above leave the later columns NULL, and an UPDATE without WHERE
    // fills only rows that already exist.
    for (const LaterColumn &c : laterColumns()) {
        if (hasColumn(schema, c)) {
            sql << QStringLiteral("UPDATE [%1] SET [%2]=%3")
                       .arg(c.table, c.column, sqlValue(c.fixtureValue));
        }
    }
    return sql;
}

} // namespace

// Makes the library at path, which must not hold these tables yet, because the CREATE TABLE
// statements would fail on them. The first failing statement ends the work before the commit, and
// error then gets that statement with the driver's message.
bool UpgradeFixtures::create(const QString &path, Schema schema, QString *error)
{
    // Connection names are global in Qt, and adding one a second time replaces the first, so every
    // call takes a new number.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("fixture-%1").arg(++counter);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        const QStringList sql = statementsOf(schema);
        // One transaction: a library is made in a blink instead of one sync per row.
        ok = ok && db.transaction();
        // The query and db both end with this block, because removeDatabase needs every user of
        // the connection gone.
        QSqlQuery q(db);
        for (const QString &statement : sql) {
            if (!ok) {
                break;
            }
            ok = q.exec(statement);
            if (!ok && error) {
                *error = statement + QStringLiteral(": ") + q.lastError().text();
            }
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs the same statements as create(), but through CUpgradeDatabase, so any connect text it
// accepts will do. Errors arrive as exceptions here and leave as a false result with the text in
// error.
bool UpgradeFixtures::createOnServer(const QString &connectText, Schema schema, QString *error)
{
    try {
        CUpgradeDatabase db;
        db.open(connectText);
        db.execute(QStringLiteral("BEGIN"));
        for (const QString &statement : statementsOf(schema)) {
            try {
                db.execute(statement);
            } catch (const CUpgradeError &e) {
                // Thrown again with the statement in front, since the message alone would not tell
                // which of the many statements failed.
                throw CUpgradeError(statement + QStringLiteral(": ") + e.text());
            }
        }
        db.execute(QStringLiteral("COMMIT"));
    } catch (const CUpgradeError &e) {
        if (error) {
            *error = e.text();
        }
        return false;
    }
    return true;
}

// Lists items, then schedules, then schedule entries, each by ID. The columns are named instead of
// using *, so columns added by an upgrade do not change the lines and the content can be compared
// across schemas.
QStringList UpgradeFixtures::coreRows(const QString &connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName);
    QStringList rows;
    // The outer brackets in the text and the "], [" between names together bracket every column:
    // [Title], [Heading1] and so on.
    rows << rowsOf(db, QStringLiteral("SELECT [%1] FROM items ORDER BY ID")
                           .arg(kItemsCore.join(QStringLiteral("], ["))));
    rows << rowsOf(db, QStringLiteral("SELECT Name, ID, VPD FROM Schedules ORDER BY ID"));
    rows << rowsOf(db, QStringLiteral("SELECT Schedule_ID, [Item ID], ID, Item_Order FROM "
                                      "[schedule items] ORDER BY ID"));
    return rows;
}

// Unlike coreRows, this takes every column of each listed table, so a changed schema shows up too.
// Names are sorted to make the order independent of the driver, and the "table" line keeps an
// empty table visible.
QStringList UpgradeFixtures::allRows(const QString &connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName);
    QStringList tables = db.tables();
    tables.sort();
    QStringList rows;
    for (const QString &table : tables) {
        rows << QStringLiteral("table ") + table;
        rows << rowsOf(db, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
    }
    return rows;
}

// Adds schedule 3 with count generated items to an existing library. The schedule's ID is fixed,
// so a second call on the same library fails at the first INSERT and changes nothing.
bool UpgradeFixtures::addItems(const QString &path, int count, QString *error)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("fixture-items-%1").arg(++counter);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        // Does nothing once a step has failed, so the calls below need no checks of their own and
        // error keeps the first failure. Values are bound by position and must follow the order of
        // the question marks.
        auto run = [&](const QString &sql, const QVariantList &values = {}) {
            if (!ok) {
                return;
            }
            ok = q.prepare(sql);
            for (int i = 0; ok && i < values.size(); ++i) {
                q.bindValue(i, values[i]);
            }
            ok = ok && q.exec();
            if (!ok && error) {
                *error = sql + QStringLiteral(": ") + q.lastError().text();
            }
        };
        run(QStringLiteral("INSERT INTO Schedules (Name, ID, VPD) VALUES ('Large', 3, 1)"));
        const QString verse = QStringLiteral("{G}Praise to the {C}Lord, the {D}Almighty, the "
                                             "{G}King of cre{D}ation\r\n");
        for (int i = 0; i < count && ok; ++i) {
            // Runs through the kinds in turn: i = 0 gives subtype 1 and type 3, i = 1 gives 2 and
            // 4, i = 2 gives 3 and 7. At i = 3 subtype 1 comes with type 4, so subtypes 1 and 2
            // each meet both types.
            const int subtype = 1 + i % 3; // song, liturgy, chord sheet
            const int type = subtype == 3 ? 7 : 3 + i % 2;
            // Counting starts at 5, after the four fixture items, and is padded to five digits:
            // the first title is "Item 00005".
            const QString title = QStringLiteral("Item %1").arg(i + 5, 5, 10, QLatin1Char('0'));
            // One to four verses, each followed by "& ", then the title, so the texts differ in
            // length and no two are equal.
            const QString text = (verse + QStringLiteral("& ")).repeated(1 + i % 4) + title;
            run(QStringLiteral(
                    "INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, Type, "
                    "Subtype, Background, Foreground, Foreground2, VPD, Heading2_alt, "
                    "Transpose, PreferFlats) VALUES (?, ?, '', ?, '', ?, ?, 4, 1, 2, 1, "
                    "'', ?, ?)"),
                {title, title, text, type, subtype, i % 5, i % 2});
            // Must directly follow the item's INSERT on the same connection, because
            // last_insert_rowid() would otherwise name another row. The remainder keeps Item_Order
            // within a 16-bit smallint, so orders start again at 0 from i = 30000.
            run(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], Item_Order) "
                               "VALUES (3, last_insert_rowid(), ?)"),
                {i % 30000});
        }
        // The schema is not passed in, so each column is looked up in the table itself. IS NULL
        // limits the UPDATE to rows without a value, and those already filled keep theirs.
        for (const LaterColumn &c : laterColumns()) {
            if (db.record(c.table).contains(c.column)) {
                run(QStringLiteral("UPDATE [%1] SET [%2]=%3 WHERE [%2] IS NULL")
                        .arg(c.table, c.column, sqlValue(c.fixtureValue)));
            }
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Describes a whole library by its path, with column names and declared types as well as rows, so
// two files can be compared for any difference in these.
QStringList UpgradeFixtures::libraryDump(const QString &path)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("fixture-dump-%1").arg(++counter);
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Has to be set before open(). Read-only keeps the dump from changing the library or
        // creating a missing file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            rows << QStringLiteral("cannot open: ") + db.lastError().text();
        }
        QStringList tables = db.tables();
        tables.sort();
        for (const QString &table : tables) {
            QStringList columns;
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA table_info([%1])").arg(table));
            while (info.next()) {
                // In a table_info row, field 1 is the column's name and field 2 its declared type,
                // which gives "Name char(50)".
                columns << info.value(1).toString() + QLatin1Char(' ') + info.value(2).toString();
            }
            rows << QStringLiteral("table %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
            rows << rowsOf(db, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Gives Welcome, Amazing Grace and Be Thou My Vision. Nothing is sorted here, so the entries of
// schedule 1 must be listed in kEntries by their order number.
QStringList UpgradeFixtures::scheduleOneTitles()
{
    QStringList titles;
    for (const auto &entry : kEntries) {
        if (entry[0] == 1) {
            // Item IDs start at 1 and the array at 0, hence the minus one.
            titles << QString::fromUtf8(kItems[entry[1] - 1].title);
        }
    }
    return titles;
}
