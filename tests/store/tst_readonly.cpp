/*
 * Opens a test library with combinations of the command-line flag and the stored setting, then
 * tries one insert. The flag is handed to LibraryConnection::open(), while the setting reaches it
 * through AppSettings, which outlives a data row and so is removed after each. The outcome is
 * checked by isReadOnly(), by the error text and by the row count.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/AppSettings.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/LibraryConnection.h"

#include <QSqlQuery>
#include <QTest>

// A library opened for reading only, asked for on the command line or in the
// settings: every write is refused with one plain message.
class TestReadOnly : public QObject
{
    Q_OBJECT
private slots:
    // Runs after a failed row too; a setting left at true would make the "neither" row open
    // read-only.
    void cleanup() { AppSettings().remove(QLatin1String(LibraryConnection::kReadOnlyKey)); }

    void readOnlyIsAskedFor_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("readOnly");
        // An invalid QVariant means the key is not written at all, which is a different case from
        // a stored false.
        QTest::newRow("neither") << false << QVariant() << false;
        QTest::newRow("--read-only") << true << QVariant() << true;
        QTest::newRow("setting true") << false << QVariant(true) << true;
        // A value kept as text has to count like the bool.
        QTest::newRow("setting \"true\"") << false << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("setting false") << false << QVariant(false) << false;
        // Either source is enough; a stored false does not undo the option.
        QTest::newRow("--read-only over setting false") << true << QVariant(false) << true;
    }
    void readOnlyIsAskedFor()
    {
        QFETCH(bool, option);
        QFETCH(QVariant, setting);
        QFETCH(bool, readOnly);
        if (setting.isValid()) {
            AppSettings().setValue(QLatin1String(LibraryConnection::kReadOnlyKey), setting);
        }
        TestLibrary lib;
        // The library may start with rows of its own, so the checks below compare with this count
        // and not with 0 or 1.
        const int before = lib.scalar(QStringLiteral("SELECT COUNT(*) FROM [VPD]"));
        CDatabase db;
        LibraryConnection::open(db, lib.connectText(), option);
        QCOMPARE(db.isReadOnly(), readOnly);

        QString error;
        try {
            db.query(QStringLiteral("INSERT INTO [VPD] ([Name]) VALUES (?)"),
                     {QStringLiteral("X")});
        } catch (const DatabaseError &e) {
            error = e.text();
        }
        db.close();
        if (readOnly) {
            QVERIFY2(error.startsWith(QStringLiteral("The library is open for reading only: ")),
                     qPrintable(error));
            // The message alone would not prove that nothing was written.
            QCOMPARE(lib.scalar(QStringLiteral("SELECT COUNT(*) FROM [VPD]")), before);
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(lib.scalar(QStringLiteral("SELECT COUNT(*) FROM [VPD]")), before + 1);
        }
    }
};

VESPERON_TEST(TestReadOnly);
#include "tst_readonly.moc"
