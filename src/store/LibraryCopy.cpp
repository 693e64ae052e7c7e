/*
 * Makes a library in a database that holds none of its tables, either new or as a copy of another
 * library. createLibrary() and copyLibrary() both build a Target, call begin(), create the schema,
 * fill the tables and call commit() last; an exception in between runs Target's destructor, which
 * undoes the work. A copy goes table by table and row by row with the IDs kept, and the source is
 * only queried.
 */
#include "store/LibraryCopy.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryConnection.h"
#include "store/Schema.h"
#include "store/StarterLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// One table of the library. The list below drives the copy, the check for an empty target and the
// dropping of leftovers, so a table missing from it would be missed by all three.
struct Table
{
    const char *name;
    bool numberedIds; // the database numbers new rows: its counter follows the copy
};

// In the order they are copied: what other tables point at first.
const Table kTables[] = {
    {"Colours", false},    {"VPD", true},       {"config", false},
    {"items", true},       {"Schedules", true}, {"schedule items", true},
    {"tempsearch", false},
};

QString sqlitePath(const QString &connectText)
{
    const int semi = connectText.indexOf(QLatin1Char(';'));
    // compare() gives nonzero for a difference, so "sqlite;/a/b.db" yields "/a/b.db", while
    // "ODBC;DSN=x" or a text with no semicolon yields an empty string, which callers read as "not
    // a file".
    if (semi < 0 ||
        connectText.left(semi).trimmed().compare(QLatin1String("SQLITE"), Qt::CaseInsensitive)) {
        return QString();
    }
    return connectText.mid(semi + 1);
}

// The database a library is written into. Until done(), leaving it undoes
// everything: the transaction is rolled back, tables a database without
// transactional DDL kept are dropped again, and a file made for it goes.
class Target
{
public:
    explicit Target(const QString &connectText)
    {
        const QString path = sqlitePath(connectText);
        // Opening takes an existing file only, so an empty one is made first. exists() is false
        // for a dangling link, hence the separate link test. NewOnly makes the creation fail if a
        // file has appeared at the path in the meantime.
        if (!path.isEmpty() && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                throw DatabaseError(QCoreApplication::translate(
                                        "LibraryCopy", "Cannot create the library file \"%1\": %2.")
                                        .arg(path, file.errorString()));
            }
            // Set only when the file was made here; for a file that was already there it stays
            // empty and removeCreatedFile() does nothing.
            m_createdFile = path;
        }
        try {
            db.open(connectText);
        } catch (...) {
            // A constructor that throws gets no destructor call, so the new file has to be removed
            // here.
            removeCreatedFile();
            throw;
        }
    }
    ~Target()
    {
        if (!m_done) {
            abandon();
        }
    }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    // Refuses a database that holds any of the library's tables; then starts
    // the one transaction everything is written in.
    void begin()
    {
        const QStringList tables = LibraryCopy::existingTables(db);
        if (!tables.isEmpty()) {
            QStringList named;
            for (const QString &t : tables) {
                named << QStringLiteral("[%1]").arg(t);
            }
            throw DatabaseError(QStringLiteral("%1 already holds the library's table%2 %3: a "
                                               "library is only made in an empty database. "
                                               "Nothing was written.")
                                    .arg(db.displayName(),
                                         tables.size() > 1 ? QStringLiteral("s") : QString(),
                                         named.join(QStringLiteral(", "))));
        }
        db.beginTransaction();
        // Set only after the check above has passed. abandon() drops the library's tables over
        // ODBC when this is true, and in a refused database those would be the tables that were
        // already there.
        m_started = true;
    }

    void commit()
    {
        db.commit();
        // Follows the database's commit, so that a commit that throws still leads the destructor
        // to abandon().
        m_done = true;
        db.close();
    }

    CDatabase db;

private:
    void abandon()
    {
        if (m_started && db.isOpen()) {
            db.rollback();
            if (db.kind() == SqlKind::Odbc) {
                // Some ODBC databases keep a CREATE TABLE despite the rollback;
                // the database held none of these tables before.
                for (const QString &t : LibraryCopy::existingTables(db)) {
                    // A failed drop is passed over so that the remaining tables are still tried.
                    try {
                        db.execute(QStringLiteral("DROP TABLE [%1]").arg(t));
                    } catch (const DatabaseError &) {
                    }
                }
            }
        }
        db.close();
        removeCreatedFile();
    }

    void removeCreatedFile()
    {
        if (!m_createdFile.isEmpty()) {
            QFile::remove(m_createdFile);
            // SQLite keeps its rollback journal beside the database under this name; a leftover
            // could be taken for the journal of a later file at the same path.
            QFile::remove(m_createdFile + QStringLiteral("-journal"));
        }
    }

    QString m_createdFile;
    bool m_started = false;
    bool m_done = false;
};

// The column names of table as a query of db gives them.
QStringList columnsOf(CDatabase &db, const QString &table)
{
    // The condition matches no row, but the result still describes its columns.
    const QSqlRecord record =
        db.query(QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(table)).record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
    }
    return names;
}

QString bracketed(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names) {
        out << QStringLiteral("[%1]").arg(n);
    }
    return out.join(QStringLiteral(", "));
}

qint64 copyTable(CDatabase &source, CDatabase &target, const QString &table)
{
    // The target's columns (the current schema) that the source has too.
    const QStringList sourceColumns = columnsOf(source, table);
    QStringList columns;
    // Both statements are built from this one list, so position i is the same column in the read
    // and in the insert. A column only the source has is not copied; one only the target has is
    // left out of the insert and gets its default.
    for (const QString &c : columnsOf(target, table)) {
        if (sourceColumns.contains(c, Qt::CaseInsensitive)) {
            columns << c;
        }
    }
    const bool hasId = columns.contains(QLatin1String("ID"), Qt::CaseInsensitive);
    QSqlQuery read = source.query(
        QStringLiteral("SELECT %1 FROM [%2]%3")
            .arg(bracketed(columns), table, hasId ? QStringLiteral(" ORDER BY [ID]") : QString()));
    QSqlQuery insert(target.db());
    const QString marks =
        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    // Prepared once and run for each row with new values. query() would run it at once, so the
    // insert is prepared by hand and put into the target's form with sql().
    throwIfFailed(insert.prepare(target.sql(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                                .arg(table, bracketed(columns), marks))),
                  insert);
    qint64 rows = 0;
    while (read.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = read.value(i);
            if (value.typeId() == QMetaType::QString) {
                // Refused before the driver cuts the statement short there.
                const QString why = SqlDialect::unstorableText(target.kind(), value.toString());
                if (!why.isEmpty()) {
                    throw DatabaseError(QCoreApplication::translate(
                                            "LibraryCopy", "column [%1] of the row with ID %2: %3.")
                                            .arg(columns.at(i),
                                                 hasId ? read.value(QStringLiteral("ID")).toString()
                                                       : QStringLiteral("?"),
                                                 why));
                }
            }
            insert.bindValue(i, value);
        }
        throwIfFailed(insert.exec(), insert);
        ++rows;
    }
    // next() also returns false when reading breaks off, so without this test a failed read would
    // pass for the end of the table and a partial copy would be committed.
    throwIfFailed(!read.lastError().isValid(), read);
    return rows;
}

// Lists the picture paths of the source once each, in order of item ID. Subtype 4 is
// ItemKind::Picture, and such an item has its path in Heading1.
QStringList picturesOf(CDatabase &source)
{
    QStringList pictures;
    QSqlQuery q = source.query(
        QStringLiteral("SELECT [Heading1] FROM [items] WHERE [Subtype] = 4 ORDER BY [ID]"));
    while (q.next()) {
        QString path = q.value(0).toString();
        // Only trailing blanks go, so "a.png  " and "a.png" count as one path; a value of nothing
        // but blanks ends up empty and is skipped.
        while (!path.isEmpty() && path.back().isSpace()) {
            path.chop(1);
        }
        if (!path.isEmpty() && !pictures.contains(path)) {
            pictures << path;
        }
    }
    return pictures;
}

} // namespace

// The names come back in the order and spelling of kTables, whatever case the database reports:
// ITEMS is returned as items.
QStringList LibraryCopy::existingTables(CDatabase &db)
{
    const QStringList present = db.db().tables();
    QStringList found;
    for (const Table &t : kTables) {
        const QString name = QLatin1String(t.name);
        if (present.contains(name, Qt::CaseInsensitive)) {
            found << name;
        }
    }
    return found;
}

void LibraryCopy::createLibrary(const QString &connectText, bool starter)
{
    Target target(connectText);
    target.begin();
    Schema::create(target.db);
    if (starter) {
        // A file's starter picture goes beside it; a server's into this PC's
        // data folder, from where the operator shares it.
        const QString path = sqlitePath(connectText);
        // For "SQLITE;/a/b.sqlite" this is /a, and the pictures go to /a/pictures.
        const QString beside =
            path.isEmpty() ? QFileInfo(LibraryConnection::defaultLibraryPath()).absolutePath()
                           : QFileInfo(path).absolutePath();
        QDir().mkpath(beside);
        StarterLibrary::populate(target.db, QDir(beside).filePath(QStringLiteral("pictures")));
    }
    target.commit();
}

LibraryCopy::Copied LibraryCopy::copyLibrary(CDatabase &source, const QString &targetConnectText)
{
    Target target(targetConnectText);
    target.begin();
    try {
        Schema::create(target.db);
    } catch (const DatabaseError &e) {
        throw DatabaseError(QCoreApplication::translate(
                                "LibraryCopy", "Creating the library's tables in %1 failed: %2 "
                                               "Nothing was copied.")
                                .arg(target.db.displayName(), e.text()));
    }
    Copied copied;
    for (const Table &t : kTables) {
        const QString table = QLatin1String(t.name);
        try {
            copied.tables.append({table, copyTable(source, target.db, table)});
            // Inserting explicit IDs can leave a database's counter behind: after IDs up to 40
            // were copied it might still hand out 1, and the next new row would collide.
            if (t.numberedIds) {
                for (const QString &sql :
                     SqlDialect::afterExplicitIds(target.db.kind(), table, QStringLiteral("ID"))) {
                    target.db.query(sql);
                }
            }
        } catch (const DatabaseError &e) {
            // The inner text, such as the column and row that copyTable() refused, is kept as %4;
            // throwing from here leaves target uncommitted, so the tables already copied are
            // undone as well.
            throw DatabaseError(
                QCoreApplication::translate("LibraryCopy",
                                            "Copying table [%1] from %2 to %3 failed: %4 "
                                            "Nothing was copied.")
                    .arg(table, source.displayName(), target.db.displayName(), e.text()));
        }
    }
    // Read before the commit, so that a failure here still undoes the whole copy.
    copied.pictures = picturesOf(source);
    target.commit();
    return copied;
}
