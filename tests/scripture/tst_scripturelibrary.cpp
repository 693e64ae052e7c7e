/*
 * Follows a passage all the way from the Bible text into the database and back out as screens of
 * the show. The path is lookUp, cutIntoScreens, then addToLibrary, which writes the item and, when
 * a schedule is given, its entry there. The tests then read the rows by SQL or rebuild the
 * document's screen list and compare it with the screens that went in. Adding must be all or
 * nothing, which the failing cases prove by counting rows before and after.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "app/ScriptureMeasure.h"
#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "scripture/ScriptureLibrary.h"
#include "scripture/ScriptureScreens.h"
#include "store/Database.h"

#include <QSqlQuery>
#include <QTest>

namespace {

int count(TestLibrary &lib, const QString &sql)
{
    QSqlQuery q(lib.db().db());
    if (!q.exec(sql) || !q.next()) {
        // A failed statement gives -1, so a misspelt table name cannot pass for a count of zero.
        return -1;
    }
    return q.value(0).toInt();
}

QVariant value(TestLibrary &lib, const QString &sql)
{
    QSqlQuery q(lib.db().db());
    if (!q.exec(sql) || !q.next()) {
        // An invalid QVariant differs from the numbers the tests expect, so a failed query or a
        // missing row fails the comparison.
        return QVariant();
    }
    return q.value(0);
}

} // namespace

class TestScriptureLibrary : public QObject
{
    Q_OBJECT
private slots:
    // The passage becomes a liturgy item whose screens the show lists, each
    // with the heading, at the end of the schedule.
    void addedItemIsShown()
    {
        TestLibrary lib;
        const int song = lib.addItem("Song", 3, "", "words");
        const int schedule = lib.addSchedule("Sunday");
        // The song takes place 0, so a passage appended behind it must get Item_Order 1.
        lib.addEntry(schedule, song, 0);
        auto doc = lib.openDocument();
        const Scripture::Passage p =
            Scripture::lookUp(QStringLiteral("KJV"), QStringLiteral("Psalm 119:1-40"));
        QVERIFY2(p.ok(), qPrintable(p.error));
        const Scripture::ScreenMeasure measure = ScriptureMeasure(*doc);
        // With a measure the text is cut to what the document's screen holds. How many screens
        // that makes depends on the fonts, so the test asks only for more than one and takes later
        // counts from this list.
        const QStringList screens = Scripture::cutIntoScreens(p, {}, &measure);
        QVERIFY2(screens.size() > 1, "forty verses do not fit one screen");
        const Scripture::AddResult added = Scripture::addToLibrary(*doc, p, screens, schedule);
        QVERIFY2(added.ok(), qPrintable(added.error));
        QCOMPARE(added.title, QStringLiteral("Psalms 119:1-40 (KJV)"));

        // A passage is stored as Subtype 2 and Type 4; the same 4 comes back as nType in the
        // screen records below.
        QCOMPARE(
            value(lib, QStringLiteral("SELECT Subtype FROM items WHERE ID=%1").arg(added.itemId)),
            QVariant(2));
        QCOMPARE(value(lib, QStringLiteral("SELECT Type FROM items WHERE ID=%1").arg(added.itemId)),
                 QVariant(4));
        QCOMPARE(
            value(lib, QStringLiteral("SELECT Field2 FROM items WHERE ID=%1").arg(added.itemId))
                .toString(),
            QStringLiteral("KJV: PUBLIC DOMAIN"));
        QCOMPARE(value(lib, QStringLiteral("SELECT Item_Order FROM [schedule items] WHERE "
                                           "[Item ID]=%1")
                                .arg(added.itemId)),
                 QVariant(1));

        // The list is built after the add, so what it shows has come from the stored item and not
        // from the screens in memory.
        doc->SelectSchedule(schedule, QStringLiteral("Sunday"));
        doc->BuildScreenList();
        const ScreenList &list = doc->screens();
        // The song, the passage's screens, the end and the menu screen.
        QCOMPARE(int(list.items.size()), 1 + int(screens.size()) + 2);
        // Index 0 is the song, so screen i of the passage stands at 1 + i and its last one at
        // screens.size().
        for (int i = 0; i < screens.size(); ++i) {
            const ScreenRecords::Fields f = ScreenRecords::split(list.ScreenAt(1 + i));
            QCOMPARE(f.nType, 4);
            QCOMPARE(f.sH1, QStringLiteral("Psalms 119:1-40 (KJV)"));
            QVERIFY(f.sF1.contains(screens[i]));
        }
        QVERIFY(ScreenRecords::split(list.ScreenAt(1)).sF1.startsWith(QLatin1String("1 Blessed")));
        QVERIFY(ScreenRecords::split(list.ScreenAt(int(screens.size())))
                    .sF1.endsWith(QLatin1String("KJV: PUBLIC DOMAIN")));
    }

    void secondAddGetsANumberedTitle()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        const Scripture::Passage p =
            Scripture::lookUp(QStringLiteral("KJV"), QStringLiteral("John 3:16"));
        // No measure is passed, so nothing is cut by size and the test needs no fonts.
        const QStringList screens = Scripture::cutIntoScreens(p, {}, nullptr);
        // Only the title is made unique. The heading shown to viewers stays the same for both
        // items, which is why the count by Heading1 is 2.
        QCOMPARE(Scripture::addToLibrary(*doc, p, screens).title,
                 QStringLiteral("John 3:16 (KJV)"));
        QCOMPARE(Scripture::addToLibrary(*doc, p, screens).title,
                 QStringLiteral("John 3:16 (KJV) (2)"));
        QCOMPARE(count(lib, QStringLiteral(
                                "SELECT COUNT(*) FROM items WHERE Heading1='John 3:16 (KJV)'")),
                 2);
    }

    // A failed add leaves nothing behind.
    void failedAddWritesNothing_data()
    {
        // Each row holds a statement that spoils the library, the schedule to add to and a part of
        // the expected error.
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<int>("schedule");
        QTest::addColumn<QString>("message");
        QTest::newRow("schedule of another VPD")
            << "INSERT INTO VPD (ID, Name) VALUES (2, 'Other')" << 2 << "no schedule with ID 2";
        // The schedule entry needs the ID of the new item, so when the trigger aborts the entry
        // the item is already written and has to be taken back.
        QTest::newRow("schedule entries cannot be written")
            << "CREATE TRIGGER no_entries BEFORE INSERT ON [schedule items] BEGIN "
               "SELECT RAISE(ABORT, 'entries are locked'); END"
            << 1 << "entries are locked";
    }
    void failedAddWritesNothing()
    {
        QFETCH(QString, breakage);
        QFETCH(int, schedule);
        TestLibrary lib;
        // The order matters: the data rows rely on these schedules getting the IDs 1 and 2, the
        // second of them in VPD 2.
        lib.addSchedule("Sunday", 1);
        lib.addSchedule("Other's", 2);
        lib.exec(breakage);
        auto doc = lib.openDocument();
        // The count is taken after the breakage and before the add, so only rows written by
        // addToLibrary could change it.
        const int before = count(lib, QStringLiteral("SELECT COUNT(*) FROM items"));
        const Scripture::Passage p =
            Scripture::lookUp(QStringLiteral("KJV"), QStringLiteral("John 3:16"));
        const Scripture::AddResult r =
            Scripture::addToLibrary(*doc, p, Scripture::cutIntoScreens(p, {}, nullptr), schedule);
        QVERIFY(!r.ok());
        QFETCH(QString, message);
        QVERIFY2(r.error.contains(message), qPrintable(r.error));
        QCOMPARE(count(lib, QStringLiteral("SELECT COUNT(*) FROM items")), before);
        // Neither schedule was given entries, so a single row here would come from the failed add.
        QCOMPARE(count(lib, QStringLiteral("SELECT COUNT(*) FROM [schedule items]")), 0);
    }
};

VESPERON_TEST(TestScriptureLibrary);
#include "tst_scripturelibrary.moc"
