#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/LibraryWatcher.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/ScheduleItemSet.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

// Long enough for a burst to settle and its refresh to be told.
constexpr int kQuiet = LibraryWatcher::kSettleMs * 4;

struct Watched
{
    TestLibrary lib;
    int schedule = lib.addSchedule(QStringLiteral("Sunday"));
    int song = lib.addItem(QStringLiteral("Song"), 4, QStringLiteral("Song"), QStringLiteral("w"));
    std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
    std::unique_ptr<QSignalSpy> refreshed;

    Watched()
    {
        doc->SelectSchedule(schedule, QStringLiteral("Sunday"));
        refreshed = std::make_unique<QSignalSpy>(doc.get(), &CVesperonDoc::viewsNeedUpdate);
    }
    int entries() { return doc->scheduleItemSet().GetRecordCount(); }
};

} // namespace

// What another PC saves in a library on a server reaches the lists without a
// restart: once per burst, never while a show runs from what it read.
class TestLibraryWatcher : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (!TestLibrary::onServer()) {
            QSKIP("only a library on a server tells of other PCs' changes");
        }
    }

    void anotherPCsChangeIsShown()
    {
        Watched w;
        QVERIFY(w.doc->libraryWatcher());
        QCOMPARE(w.entries(), 0);
        w.lib.addEntry(w.schedule, w.song, 1); // the test's own connection: another PC
        QTRY_COMPARE(w.refreshed->count(), 1);
        QCOMPARE(w.entries(), 1);
    }

    void aBurstIsOneRefresh()
    {
        Watched w;
        for (int i = 1; i <= 40; ++i) {
            w.lib.addEntry(w.schedule, w.song, i);
        }
        QTRY_COMPARE(w.refreshed->count(), 1);
        QTest::qWait(kQuiet);
        QCOMPARE(w.refreshed->count(), 1);
        QCOMPARE(w.entries(), 40);
    }

    void itsOwnWritesAreNotNews()
    {
        Watched w;
        w.doc->database().query(QStringLiteral("INSERT INTO [schedule items] ([Schedule_ID], "
                                               "[Item ID], [Item_Order], [Transpose]) VALUES "
                                               "(?, ?, 1, 999)"),
                                {w.schedule, w.song});
        QTest::qWait(kQuiet);
        QCOMPARE(w.refreshed->count(), 0);
    }

    // A running show holds the news; it is shown when the show ends.
    void aHeldRefreshWaits()
    {
        Watched w;
        bool showRunning = true;
        w.doc->setLibraryRefreshHold([&] { return showRunning; });
        w.lib.addEntry(w.schedule, w.song, 1);
        QTest::qWait(kQuiet);
        QCOMPARE(w.refreshed->count(), 0);
        QCOMPARE(w.entries(), 0);
        QVERIFY(w.doc->libraryWatcher()->pending());

        showRunning = false;
        QTRY_COMPARE(w.refreshed->count(), 1);
        QCOMPARE(w.entries(), 1);
        w.doc->setLibraryRefreshHold({});
    }

    // Where no notification comes (a standby), the change counter is read
    // instead: a change is seen at the next read, once, and not while held.
    void aPollingWatcherSeesAChange()
    {
        Watched w;
        constexpr int kPoll = 100;
        LibraryWatcher poller(w.doc->database(), LibraryWatcher::Mode::Poll, kPoll);
        QVERIFY(poller.polling());
        QSignalSpy told(&poller, &LibraryWatcher::changedElsewhere);
        bool held = true;
        poller.setHold([&] { return held; });
        w.lib.addEntry(w.schedule, w.song, 1);
        QTest::qWait(kPoll * 5);
        QCOMPARE(told.count(), 0);

        held = false;
        QTRY_COMPARE(told.count(), 1);
        QTest::qWait(kQuiet);
        QCOMPARE(told.count(), 1); // nothing new since

        // A transaction of many writes counts once, at its commit.
        w.lib.db().beginTransaction();
        for (int i = 2; i <= 20; ++i) {
            w.lib.addEntry(w.schedule, w.song, i);
        }
        QTest::qWait(kPoll * 3);
        QCOMPARE(told.count(), 1);
        const int before = w.lib.scalar("SELECT vesperon_change_count()");
        w.lib.db().commit();
        QCOMPARE(w.lib.scalar("SELECT vesperon_change_count()"), before + 1);
        QTRY_COMPARE(told.count(), 2);
    }

    // A library made before the counter gets it when its owner opens it.
    void anOlderLibraryGetsItsCounter()
    {
        TestLibrary lib;
        lib.exec("DROP FUNCTION vesperon_counted() CASCADE");
        lib.exec("DROP FUNCTION vesperon_change_count()");
        lib.exec("DROP TABLE vesperon_changes");
        auto doc = lib.openDocument();
        LibraryWatcher poller(doc->database(), LibraryWatcher::Mode::Poll, 100);
        QVERIFY(poller.polling());
        QSignalSpy told(&poller, &LibraryWatcher::changedElsewhere);
        lib.addItem(QStringLiteral("Song"), 4, QStringLiteral("Song"), QStringLiteral("w"));
        QTRY_COMPARE(told.count(), 1);
    }
};

VESPERON_TEST(TestLibraryWatcher);
#include "tst_librarywatcher.moc"
