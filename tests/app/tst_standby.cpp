#include "PrivateCluster.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/LibraryWatcher.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ScheduleItemSet.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A standby replays what its server wrote a moment later: the library is
// opened on it once it has arrived there (at most half a minute).
std::unique_ptr<CVesperonDoc> openOnStandby(const QString &connectText, QString &error)
{
    QDeadlineTimer deadline(30000);
    for (;;) {
        auto doc = std::make_unique<CVesperonDoc>();
        try {
            doc->OnNewDocument(connectText);
            return doc;
        } catch (const DatabaseError &e) {
            error = e.text();
        }
        if (deadline.hasExpired()) {
            return nullptr;
        }
        QTest::qWait(200);
    }
}

} // namespace

// A second site reads a replica of the church's server: known as read-only
// at start, and what the main site changes still reaches its lists.
class TestStandby : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateCluster> m_cluster;

private slots:
    void initTestCase()
    {
        m_cluster = std::make_unique<PrivateCluster>();
        QVERIFY2(m_cluster->error().isEmpty(), qPrintable(m_cluster->error()));
        QVERIFY2(m_cluster->startStandby(), qPrintable(m_cluster->error()));
    }
    void cleanupTestCase() { m_cluster.reset(); }

    void aStandbyIsReadOnlyAndSaysWhy()
    {
        TestLibrary lib;
        QString error;
        auto doc = openOnStandby(m_cluster->standbyText(lib.serverDatabase()), error);
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(doc->database().isStandby());
        QVERIFY(doc->isReadOnly());

        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);
        frame.OnUpdateIdle();
        QVERIFY(!frame.action(Cmd::Database)->isEnabled());
        QVERIFY(!frame.readOnlyPane()->isHidden());
        QVERIFY2(frame.readOnlyPane()->text().contains("standby"),
                 qPrintable(frame.readOnlyPane()->text()));

        // A write that gets there all the same names the cause, not an
        // option nobody gave.
        try {
            doc->database().execute(QStringLiteral("UPDATE [config] SET [Margin]=1"));
            QFAIL("written");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.text().startsWith("The library is open for reading only") &&
                         e.text().contains("standby of another server") &&
                         !e.text().contains("--read-only"),
                     qPrintable(e.text()));
        }
    }

    void theMainSitesChangesAreShown()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule(QStringLiteral("Sunday"));
        const int song =
            lib.addItem(QStringLiteral("Song"), 4, QStringLiteral("Song"), QStringLiteral("w"));
        const QString standby = m_cluster->standbyText(lib.serverDatabase());
        QString error;
        {
            // The song, written last, may reach the standby after the library.
            auto first = openOnStandby(standby, error);
            QVERIFY2(first, qPrintable(error));
            QTRY_VERIFY_WITH_TIMEOUT(first->ItemTitle(song) == QStringLiteral("Song"), 30000);
        }
        auto doc = openOnStandby(standby, error);
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(doc->libraryWatcher());
        QCOMPARE(doc->libraryWatcher()->mode(), LibraryWatcher::Mode::Poll);
        QVERIFY(doc->libraryWatcher()->polling());
        doc->SelectSchedule(schedule, QStringLiteral("Sunday"));
        QSignalSpy refreshed(doc.get(), &CVesperonDoc::viewsNeedUpdate);

        lib.addEntry(schedule, song, 1);
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, LibraryWatcher::kPollMs * 10);
        QCOMPARE(doc->scheduleItemSet().GetRecordCount(), 1);
    }
};

VESPERON_TEST(TestStandby);
#include "tst_standby.moc"
