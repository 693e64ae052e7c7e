#pragma once

#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class CDatabase;
class CVesperonDoc;

// A fresh library per test, made with the program's own schema code, filled
// by small builders: a SQLite file in a temporary folder that goes away with
// the object, or, when VESPERON_TEST_LIBRARY is "psql", a database of its own
// on the test server (tests/pg/cluster; VESPERON_TEST_PG names its state
// folder), dropped with the object.
class TestLibrary
{
public:
    // empty: schema only. starter: the full starter library.
    enum class Content
    {
        Empty,
        Minimal,
        Starter
    };
    explicit TestLibrary(Content content = Content::Minimal);
    ~TestLibrary();

    // Whether this run's libraries are on the test server.
    static bool onServer();
    // The test server's superuser on its maintenance database, and on dbname.
    static QString serverAdminConnectText();
    static QString serverDatabaseText(const QString &dbname);
    // Runs one statement as the test server's superuser.
    static void serverAdmin(const QString &sql);

    // The library file (SQLite only: on the server no such file exists).
    QString path() const { return m_path; }
    QString connectText() const;
    // The server database's name; empty for a SQLite file.
    QString serverDatabase() const { return m_serverDatabase; }
    QString folder() const { return m_dir.path(); }
    CDatabase &db() { return *m_db; }

    // Builders; text arguments use "\n" and are stored with CR LF. Return the new ID.
    int addItem(const QString &title, int type, const QString &heading1, const QString &field1,
                int subtype = 1, const QString &heading2 = QString(),
                const QString &field2 = QString());
    int addSchedule(const QString &name, int vpd = 1);
    void addEntry(int scheduleId, int itemId, int order, int transpose = 999);
    // Runs one SQL statement (fixture set-up only). On the server, SQLite's
    // "CREATE TRIGGER n BEFORE|AFTER op ON t [WHEN c] BEGIN ...; END" and
    // "DROP TRIGGER n" are made into the server's own forms.
    void exec(const QString &sql);
    // The first value a query gives as a number, -1 when it gives no row;
    // the statement is let go at once, so that it keeps nobody from writing.
    int scalar(const QString &sql);
    // The highest ID in table: the row a builder just added.
    int lastId(const QString &table);

    // A document opened on this library (the caller owns it).
    std::unique_ptr<CVesperonDoc> openDocument();

private:
    void execServerTrigger(const QString &sql);

    QTemporaryDir m_dir;
    QString m_path;
    QString m_serverDatabase;
    QHash<QString, QString> m_triggerTables;
    std::unique_ptr<CDatabase> m_db;
};

// A statement in the library's own form (bracketed names) as this run's test
// libraries read it: unchanged for SQLite, the server's form on the server.
QString testSql(const QString &sql);

// "a\nb" -> "a\r\nb"
QString crlf(const QString &text);

// Colours 1 white, 2 yellow, 3 silver, 4 black, 5 orange, 6 navy; one config
// row (fonts 600/400, background 6, foregrounds 1 and 2); VPD 1 "Main".
void insertMinimalContent(CDatabase &db);
