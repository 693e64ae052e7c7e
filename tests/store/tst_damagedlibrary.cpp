#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryConnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "NonRegularFiles.h"

#include <sys/stat.h>

// A library that cannot be read must be told apart from an older one: only
// the older one is helped by VXupgrade.
class TestDamagedLibrary : public QObject
{
    Q_OBJECT
private slots:
    void damagedOrWrongFilesAreNamedForWhatTheyAre_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text file") << "text"
                                   << "damaged";
        QTest::newRow("malformed schema") << "schema"
                                          << "damaged";
        QTest::newRow("folder") << "folder"
                                << "is a folder";
        QTest::newRow("pipe") << "pipe"
                              << "not a regular file";
    }
    void damagedOrWrongFilesAreNamedForWhatTheyAre()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QString path = dir.filePath("library.sqlite");
        if (kind == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 200; ++i) {
                f.write("These are the minutes of the last meeting.\n");
            }
        } else if (kind == "schema") {
            TestLibrary lib(TestLibrary::Content::Starter);
            lib.exec("PRAGMA writable_schema=ON");
            // The stored definition stops after a comma with its bracket still open. SQLite parses
            // this text when a connection loads the schema, so the damage meets the next one to
            // open the file.
            lib.exec("UPDATE sqlite_master SET sql='CREATE TABLE [VPD] ([Name] char(50), ' "
                     "WHERE name='VPD'");
            lib.exec("PRAGMA writable_schema=OFF");
            // Closed before the copy, so that the file on disk is complete.
            lib.db().close();
            QVERIFY(QFile::copy(lib.path(), path));
        } else if (kind == "folder" || kind == "pipe") {
            QVERIFY(MakeNonRegularFile(kind, path));
        }

        CDatabase db;
        try {
            LibraryConnection::open(db, "SQLITE;" + path);
            QFAIL("opened");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.text().contains(expected), qPrintable(e.text()));
            QVERIFY2(e.text().contains(path), qPrintable(e.text()));
            QVERIFY2(!e.text().contains("VXupgrade"), qPrintable(e.text()));
            QVERIFY2(!e.text().contains("lacks"), qPrintable(e.text()));
        }
    }

    // A library that is merely busy is not called damaged.
    void aLockedLibraryIsNotCalledDamaged()
    {
        TestLibrary lib;
        // This mode keeps the file lock once it is taken, and BEGIN EXCLUSIVE takes it at once
        // instead of at the first write. The second connection therefore cannot even read the
        // schema.
        lib.exec("PRAGMA locking_mode=EXCLUSIVE");
        lib.exec("BEGIN EXCLUSIVE");
        CDatabase db;
        try {
            LibraryConnection::open(db, lib.connectText());
            QFAIL("opened");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.text().contains("locked"), qPrintable(e.text()));
            QVERIFY2(!e.text().contains("damaged"), qPrintable(e.text()));
        }
        lib.exec("COMMIT");
    }
};

VESPERON_FILE_TEST(TestDamagedLibrary);
#include "tst_damagedlibrary.moc"
