/*
 * Defines the library's tables, builds them in a new database and checks that an existing one has
 * what the record sets bind. On PostgreSQL it also adds triggers that notify other PCs of changes,
 * a counter of changing transactions and, where possible, a trigram index for phrase search. The
 * functions that return statements only build texts, which create and addChangeCounter run in list
 * order, since later statements name tables and functions made by earlier ones. A new server
 * library gets the counter from create; addChangeCounter brings it to one made without it. The
 * check takes its table and column names from the record sets themselves.
 */
#include "store/Schema.h"

#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/TempSearchSet.h"
#include "store/VPDSet.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>
#include <vector>

// The statements are written in one dialect, with names in brackets and types such as memo and
// byte; create passes each through SqlDialect::definition for the kind of database at hand. Tables
// come before the indexes on them. Table and column names have to agree, apart from case, with
// those the record sets bind, or missingParts reports a newly made library as incomplete.
QStringList Schema::createStatements()
{
    // Numeric columns default to 0 and texts to empty, so a row that leaves a
    // column out reads the same as one that wrote 0 or "".
    return {
        QStringLiteral("CREATE TABLE [Colours] ([ID] integer NOT NULL PRIMARY KEY, [Name] char(50) "
                       "DEFAULT '', [Red] byte DEFAULT 0, [Green] byte DEFAULT 0, [Blue] byte "
                       "DEFAULT 0)"),
        QStringLiteral(
            "CREATE TABLE [config] ([Max Font] smallint DEFAULT 0, [Normal Font] smallint DEFAULT "
            "0, "
            "[Background_Default] smallint DEFAULT 0, [Foreground_Default] smallint DEFAULT 0, "
            "[Bottom] smallint DEFAULT 0, [Full Screen] bit DEFAULT 0, [Left] smallint DEFAULT 0, "
            "[Right] smallint DEFAULT 0, [Top] smallint DEFAULT 0, [Foreground2_Default] smallint "
            "DEFAULT 0, [Screen1_default] smallint DEFAULT 0, [Screen2_default] smallint DEFAULT "
            "0, "
            "[Screen3_default] smallint DEFAULT 0, [Screen4_default] smallint DEFAULT 0, "
            "[Screen5_default] smallint DEFAULT 0, [VPD_Default] smallint DEFAULT 0, [Bar_colour] "
            "smallint DEFAULT 0, [Chord_colour] smallint DEFAULT 0, [Print Font] smallint DEFAULT "
            "0, [Version] char(4) DEFAULT '', [Bar_screen] smallint DEFAULT 0, [Chord_screen] "
            "smallint DEFAULT 0, [Foreground3] smallint DEFAULT 0, [Foreground4] smallint DEFAULT "
            "0, [Kensington] bit DEFAULT 0, [Margin] smallint DEFAULT 0, [TabletMode] bit DEFAULT "
            "0, [BlankScreen] bit DEFAULT 0, [Flag1] char(30) DEFAULT '', [Flag2] char(30) DEFAULT "
            "'', [Flag3] char(30) DEFAULT '', [Flag4] char(30) DEFAULT '')"),
        QStringLiteral(
            "CREATE TABLE [items] ([Title] char(255) DEFAULT '', [Heading1] char(255) DEFAULT '', "
            "[Heading2] char(255) DEFAULT '', [Field1] memo DEFAULT '', [Field2] memo DEFAULT '', "
            "[ID] integer PRIMARY KEY AUTOINCREMENT, [Type] smallint DEFAULT 0, [Subtype] smallint "
            "DEFAULT 0, [Background] smallint DEFAULT 0, [Foreground] smallint DEFAULT 0, "
            "[Foreground2] smallint DEFAULT 0, [VPD] smallint DEFAULT 0, [Heading2_alt] char(255) "
            "DEFAULT '', [Transpose] smallint DEFAULT 0, [PreferFlats] bit DEFAULT 0, [FileName] "
            "char(100) DEFAULT '', [Flag1] bit DEFAULT 0, [Flag2] bit DEFAULT 0, [Flag3] bit "
            "DEFAULT 0, [Flag4] bit DEFAULT 0, [BPM] smallint DEFAULT 0)"),
        QStringLiteral(
            "CREATE TABLE [Schedules] ([Name] char(255) DEFAULT '', [ID] integer PRIMARY "
            "KEY AUTOINCREMENT, [VPD] smallint DEFAULT 0)"),
        QStringLiteral("CREATE TABLE [schedule items] ([Schedule_ID] integer DEFAULT 0, [Item ID] "
                       "integer DEFAULT 0, [ID] integer PRIMARY KEY AUTOINCREMENT, [Item_Order] "
                       "smallint DEFAULT 0, [Transpose] smallint DEFAULT 999)"),
        QStringLiteral("CREATE TABLE [VPD] ([Name] char(50) DEFAULT '', [ID] integer PRIMARY KEY "
                       "AUTOINCREMENT)"),
        QStringLiteral(
            "CREATE TABLE [tempsearch] ([ID] integer NOT NULL PRIMARY KEY, [VPD] smallint, "
            "[Field1] memo, [Title] char(100))"),
        QStringLiteral(
            "CREATE INDEX [schedule items by schedule] ON [schedule items] ([Schedule_ID], "
            "[Item_Order])"),
        QStringLiteral("CREATE INDEX [items by VPD] ON [items] ([VPD], [Subtype])"),
    };
}

// Begins no transaction of its own, so a caller that wants all or nothing has to start one first.
void Schema::create(CDatabase &db)
{
    for (const QString &sql : createStatements()) {
        db.execute(SqlDialect::definition(db.kind(), sql));
    }
    // Comes after the tables because the triggers and the phrase index are attached to them.
    if (db.isPostgres()) {
        for (const QString &sql : serverStatements(db)) {
            db.execute(sql);
        }
    }
}

// Changes nothing itself, but needs the live connection to ask what the server offers, so the list
// can differ from one server to another.
QStringList Schema::serverStatements(CDatabase &db)
{
    // Every change to a table the lists show tells the other PCs, once per
    // statement, after the commit (LISTEN/NOTIFY).
    QStringList sql{
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION vesperon_changed() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN PERFORM pg_notify('%1', TG_TABLE_NAME); RETURN NULL; END$$")
            .arg(QLatin1String(kChangeChannel))};
    // The table tempsearch is left out, so writing to it notifies nobody. PostgreSQL matches
    // quoted names exactly, hence the lower case; only the trigger's name has its spaces replaced.
    // For "schedule items" this gives the trigger "schedule_items_changed" on the table "schedule
    // items".
    for (const char *table : {"Colours", "config", "items", "Schedules", "schedule items", "VPD"}) {
        const QString name = QString::fromLatin1(table).toLower();
        QString trigger = name;
        trigger.replace(QLatin1Char(' '), QLatin1Char('_'));
        sql << QStringLiteral("CREATE TRIGGER \"%1_changed\" AFTER INSERT OR UPDATE OR DELETE OR "
                              "TRUNCATE ON \"%2\" FOR EACH STATEMENT EXECUTE FUNCTION "
                              "vesperon_changed()")
                   .arg(trigger, name);
    }
    sql << changeCounterStatements();
    // Phrase search looks for a phrase anywhere in the chord sheets' words:
    // a trigram index finds it without reading every text, where the server
    // has the extension (it comes with PostgreSQL; the owner may add it).
    QSqlQuery q = db.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm'), "
                       "EXISTS (SELECT 1 FROM pg_available_extensions WHERE name = 'pg_trgm') AND "
                       "has_database_privilege(current_database(), 'CREATE')"));
    const bool installed = q.next() && q.value(0).toBool();
    // True only when the server offers the extension and this user may create objects in the
    // database. Testing both beforehand matters because a failing CREATE EXTENSION would make the
    // whole creation fail, while a library without the index merely searches more slowly. If the
    // query gave no row, both values read as false and the index is left out.
    const bool installable = q.value(1).toBool();
    if (installed || installable) {
        if (!installed) {
            sql << QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm");
        }
        // The operator class gin_trgm_ops belongs to the extension, so this has to follow the
        // statement that adds it.
        sql << QStringLiteral("CREATE INDEX tempsearch_words ON tempsearch USING gin (field1 "
                              "gin_trgm_ops)");
    }
    return sql;
}

// The mark 'vesperon.counted' is set for the current transaction only and is gone after it. A
// transaction that changes 300 items fires the trigger 300 times at commit: the first call finds
// no mark and raises the counter, say from 41 to 42, and the other 299 find 'yes' and do nothing.
// IS DISTINCT FROM is needed because a mark never set reads as NULL. The search path is fixed at
// creation, so the functions find the counter's table whatever path the caller has. CREATE TABLE
// has no IF NOT EXISTS, so a second run fails instead of adding a second row.
QStringList Schema::changeCounterStatements()
{
    // Raised once per transaction, when it commits (a deferred trigger), so
    // that two PCs writing at once hold its one row only for that moment and
    // never wait for each other's whole transaction. The functions run as
    // the library's owner: a role granted its rights before the counter was
    // added still writes and reads it.
    QStringList sql{
        QStringLiteral("CREATE TABLE vesperon_changes (counter bigint NOT NULL)"),
        QStringLiteral("INSERT INTO vesperon_changes (counter) VALUES (0)"),
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION vesperon_counted() RETURNS trigger LANGUAGE plpgsql "
            "SECURITY DEFINER SET search_path FROM CURRENT AS $$BEGIN "
            "IF current_setting('vesperon.counted', true) IS DISTINCT FROM 'yes' THEN "
            "UPDATE vesperon_changes SET counter = counter + 1; "
            "PERFORM set_config('vesperon.counted', 'yes', true); END IF; "
            "RETURN NULL; END$$"),
        QStringLiteral("CREATE OR REPLACE FUNCTION vesperon_change_count() RETURNS bigint "
                       "LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS "
                       "$$SELECT max(counter) FROM vesperon_changes$$")};
    for (const char *table : {"Colours", "config", "items", "Schedules", "schedule items", "VPD"}) {
        const QString name = QString::fromLatin1(table).toLower();
        QString trigger = name;
        trigger.replace(QLatin1Char(' '), QLatin1Char('_'));
        // PostgreSQL can defer only constraint triggers, and these fire per row and not for
        // TRUNCATE. A statement that touches no row therefore leaves the counter alone, though its
        // statement trigger still notifies.
        sql << QStringLiteral("CREATE CONSTRAINT TRIGGER \"%1_counted\" AFTER INSERT OR UPDATE OR "
                              "DELETE ON \"%2\" DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                              "EXECUTE FUNCTION vesperon_counted()")
                   .arg(trigger, name);
    }
    return sql;
}

// Meant to run at every opening: once the counter's table exists, the query below yields false and
// nothing is done. Failing to add the counter does not keep the library from opening.
void Schema::addChangeCounter(CDatabase &db)
{
    if (!db.isPostgres() || db.isReadOnly()) {
        return;
    }
    // Only the owner may add triggers: any other PC leaves it to the owner's.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT to_regclass('vesperon_changes') IS NULL AND "
        "coalesce((SELECT pg_has_role(c.relowner, 'USAGE') FROM pg_catalog.pg_class c "
        "WHERE c.oid = to_regclass('items')), false)"));
    // Goes on only when the counter's table is absent and the user has the rights of the role that
    // owns items. If items itself is not found, the inner SELECT gives no row and coalesce turns
    // that into false.
    if (!q.next() || !q.value(0).toBool()) {
        return;
    }
    q.finish();
    // PostgreSQL can roll back table and trigger definitions too, so the counter arrives whole or
    // not at all. That matters because the test above looks only at the table: one left behind
    // without its triggers would be taken for a finished counter at the next start.
    db.beginTransaction();
    try {
        for (const QString &sql : changeCounterStatements()) {
            db.execute(sql);
        }
        db.commit();
    } catch (const DatabaseError &) {
        // Another PC of the owner's added it at the same moment, or the
        // server refused: the library is used as it is, as before.
        db.rollback();
    }
}

// The sets are not opened here, only asked for their table and column names, so a column newly
// bound in one of them is checked without a change here. A new record set has to be added to this
// list by hand, and kTableCount has to keep step with it. Column types, and tables or columns
// beyond those bound, are not looked at.
QStringList Schema::missingParts(CDatabase &db)
{
    std::vector<std::unique_ptr<CRecordSet>> sets;
    sets.push_back(std::make_unique<CColoursSet>(&db));
    sets.push_back(std::make_unique<CConfigSet>(&db));
    sets.push_back(std::make_unique<CItemsSet>(&db));
    sets.push_back(std::make_unique<CScheduleSet>(&db));
    sets.push_back(std::make_unique<CScheduleItemSet>(&db));
    sets.push_back(std::make_unique<CVPDSet>(&db));
    sets.push_back(std::make_unique<CTempSearchSet>(&db));

    const QStringList tables = db.db().tables();
    QStringList missing;
    for (const auto &set : sets) {
        const QString table = set->tableName();
        QString found;
        for (const QString &t : tables) {
            if (t.compare(table, Qt::CaseInsensitive) == 0) {
                // Keeps the database's own spelling, which may differ in case from the set's, for
                // the lookup of its columns.
                found = t;
                break;
            }
        }
        if (found.isEmpty()) {
            missing << QStringLiteral("table [%1]").arg(table);
            // A missing table gives one entry and none for its columns, which lets verify count
            // tables.
            continue;
        }
        const QSqlRecord record = db.db().record(found);
        for (const QString &column : set->boundColumns()) {
            bool present = false;
            for (int i = 0; i < record.count() && !present; ++i) {
                present = record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0;
            }
            if (!present) {
                // The "]: column" in this text is how verify tells a missing column from a missing
                // table, so the two have to be changed together.
                missing << QStringLiteral("table [%1]: column [%2]").arg(table, column);
            }
        }
    }
    return missing;
}

void Schema::verify(CDatabase &db)
{
    const QStringList missing = missingParts(db);
    // With one table and one column of another table missing, the list has two entries and this
    // count is 1.
    const auto missingTables = std::count_if(missing.begin(), missing.end(), [](const QString &m) {
        return !m.contains(QLatin1String("]: column"));
    });
    // An empty database lacks every table and so gets the advice to create a library, not a long
    // list of parts. This holds only while kTableCount equals the number of sets that missingParts
    // builds.
    if (missingTables == kTableCount) {
        throw DatabaseError(QStringLiteral("%1 is not a Vesperon library: it has none of the "
                                           "library's tables. An empty database becomes one with "
                                           "--create-library.")
                                .arg(db.displayName()));
    }
    // Reached when at least one table was found: a single missing column is enough to refuse the
    // library, and the message lists all that is missing at once.
    if (!missing.isEmpty()) {
        throw DatabaseError(QStringLiteral("The library lacks parts that Vesperon needs:\n") +
                            missing.join('\n') +
                            QStringLiteral("\nAn older library can be brought up to date with "
                                           "VXupgrade."));
    }
}
