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
};

VESPERON_TEST(TestLibraryWatcher);
#include "tst_librarywatcher.moc"
