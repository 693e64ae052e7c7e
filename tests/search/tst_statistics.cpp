#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "search/UsageStatistics.h"

#include <QTest>

namespace {

const int kSong = 1;
const int kChordSheet = 3;

// The statistics table as "title count schedule" lines.
QStringList table(CVesperonDoc &doc)
{
    QStringList rows;
    for (int i = 0; i < doc.stats().statRows; ++i) {
        rows << QString("%1 %2 %3")
                    .arg(doc.ItemTitle(doc.stats().statItemIds[size_t(i)]))
                    .arg(doc.stats().statCounts[size_t(i)])
                    .arg(doc.stats().statScheduleNames.at(i))
                    .trimmed();
    }
    return rows;
}

// Three schedules of VPD "Main", oldest first:
//   Old: A, B, C    Mid: B, D    New: A, A, A, C
// and one of VPD "Youth" using A, which no statistic of Main counts.
struct Usage
{
    TestLibrary lib;
    int a, b, c, d;
    int oldS, midS, newS;
    std::unique_ptr<CVesperonDoc> doc;

    Usage()
    {
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        a = lib.addItem("A", 4, "", "a", kSong);
        b = lib.addItem("B", 4, "", "b", kSong);
        c = lib.addItem("C", 7, "", "c", kChordSheet);
        d = lib.addItem("D", 7, "", "d", kChordSheet);
        oldS = schedule("Old", {a, b, c});
        midS = schedule("Mid", {b, d});
        newS = schedule("New", {a, a, a, c});
        schedule("Youth group", {a}, 2);
        doc = lib.openDocument();
    }

    // Entries of a schedule whose row is gone, newer than every other
    // entry: A twice, beside C and D.
    void addOrphans()
    {
        const int gone = schedule("Gone", {a, c, a, d});
        lib.exec(QString("DELETE FROM Schedules WHERE ID=%1").arg(gone));
    }

    int schedule(const QString &name, const QList<int> &items, int vpd = 1)
    {
        const int id = lib.addSchedule(name, vpd);
        for (int i = 0; i < items.size(); ++i) {
            lib.addEntry(id, items[i], i + 1);
        }
        return id;
    }
};

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void fourStatistics_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("rows");
        // Equal totals stand in the database's order: those rows are compared as sets.
        QTest::newRow("most recently used")
            << int(Statistic::MostRecentlyUsed)
            << QStringList{"A 4 New", "C 2 New", "B 2 Mid", "D 1 Mid"};
        QTest::newRow("most used")
            << int(Statistic::MostUsed) << QStringList{"A 4", "B 2|C 2", "B 2|C 2", "D 1"};
        QTest::newRow("least used")
            << int(Statistic::LeastUsed) << QStringList{"D 1", "B 2|C 2", "B 2|C 2", "A 4"};
        // By the newest schedule using each item: A and C are in New, so
        // they come last although Old used them first.
        QTest::newRow("least recently used") << int(Statistic::LeastRecentlyUsed)
                                             << QStringList{"B 0 Mid|D 0 Mid", "B 0 Mid|D 0 Mid",
                                                            "A 0 New|C 0 New", "A 0 New|C 0 New"};
    }
    void fourStatistics()
    {
        QFETCH(int, which);
        QFETCH(QStringList, rows);
        // Entries whose schedule is gone count for nothing.
        for (bool orphans : {false, true}) {
            Usage u;
            if (orphans) {
                u.addOrphans();
            }
            int updates = 0;
            QObject::connect(u.doc.get(), &CVesperonDoc::viewsNeedUpdate, [&] { ++updates; });
            DocumentTestAccess::modes(*u.doc).mainView = MainViewMode::SearchResults;
            DocumentTestAccess::modes(*u.doc).mainView = MainViewMode::PrintableItem;
            ShowStatistics(*u.doc, Statistic(which));
            const QStringList got = table(*u.doc);
            QCOMPARE(got.size(), rows.size());
            for (int i = 0; i < rows.size(); ++i) {
                QVERIFY2(rows[i].split('|').contains(got[i]), qPrintable(got.join(", ")));
            }
            QCOMPARE(QSet<QString>(got.begin(), got.end()).size(), got.size());
            QVERIFY(u.doc->modes().statistics());
            QVERIFY(!u.doc->modes().searchResults() && !u.doc->modes().printableItem());
            QCOMPARE(updates, 1);
        }
    }

    void vpdWithoutSchedulesGivesAnEmptyTable()
    {
        Usage u;
        u.lib.exec("INSERT INTO VPD (ID, Name) VALUES (3, 'Empty')");
        for (Statistic s : {Statistic::MostRecentlyUsed, Statistic::MostUsed,
                            Statistic::LeastRecentlyUsed, Statistic::LeastUsed}) {
            DocumentTestAccess::selection(*u.doc).currentVPD = 1;
            FillStatistics(*u.doc, Statistic::MostUsed);
            QCOMPARE(u.doc->stats().statRows, 4);
            DocumentTestAccess::selection(*u.doc).currentVPD = 3;
            FillStatistics(*u.doc, s);
            QCOMPARE(u.doc->stats().statRows, 0);
            QCOMPARE(StatisticsClipboardText(*u.doc), QString());
        }
    }

    // The table stops at the fiftieth item: uses read after it was added
    // count for nobody, and older items are left out.
    void mostRecentlyUsedStopsAtTheFiftiethItem()
    {
        Usage u;
        QList<int> items;
        for (int i = 1; i <= 50; ++i) {
            items << u.lib.addItem(QString("Song %1").arg(i), 4, "", "x", kSong);
        }
        u.schedule("Newest", items + QList<int>{items.first(), u.a});
        u.doc = u.lib.openDocument();
        FillStatistics(*u.doc, Statistic::MostRecentlyUsed);
        const QStringList rows = table(*u.doc);
        QCOMPARE(rows.size(), 50);
        QCOMPARE(rows.first(), QString("Song 1 1 Newest"));
        QCOMPARE(rows.last(), QString("Song 50 1 Newest"));

        FillStatistics(*u.doc, Statistic::MostUsed);
        QCOMPARE(u.doc->stats().statRows, 50);
        QCOMPARE(table(*u.doc).first(), QString("A 5"));
    }

    void copyText()
    {
        Usage u;
        // A use of an item that is gone.
        u.lib.addEntry(u.newS, 999, 9);
        FillStatistics(*u.doc, Statistic::MostRecentlyUsed);
        QCOMPARE(StatisticsClipboardText(*u.doc),
                 QString("A : 4 : New\n\r\n\rC : 2 : New\n\r\n\r**unknown** : 1 : New\n\r\n\r"
                         "B : 2 : Mid\n\r\n\rD : 1 : Mid\n\r\n\r"));
        // Printed, the same rows take one line each.
        QCOMPARE(StatisticsLines(*u.doc),
                 QString("A : 4 : New\nC : 2 : New\n**unknown** : 1 : New\nB : 2 : Mid\n"
                         "D : 1 : Mid\n"));
    }

    void itemUsage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("used in both VPDs")
            << "A"
            << "A last 5 uses in:\nYouth group\nNew\nNew\nNew\nOld\n\nTotal usage:\nMain : "
               "4\nYouth : 1\n\n"
               "Last 10 uses included (times):\nC (04)\n";
        QTest::newRow("never scheduled")
            << "E"
            << "E last 5 uses in:\n\nTotal usage:\nMain : 0\nYouth : 0\n\n"
               "Last 10 uses included (times):\n";
    }
    void itemUsage()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        // Entries whose schedule is gone are no uses, and bring no companions.
        for (bool orphans : {false, true}) {
            Usage u;
            if (orphans) {
                u.addOrphans();
            }
            const int e = u.lib.addItem("E", 4, "", "e", kSong);
            const int id = item == "A" ? u.a : e;
            QCOMPARE(ItemUsageText(*u.doc, id), text);
        }
    }

    // The chord sheets used with an item in its last ten uses, most often
    // first; a title inside another title is its own line.
    void companionsByCount()
    {
        TestLibrary lib;
        const int song = lib.addItem("Song", 4, "", "s", kSong);
        const int grace = lib.addItem("Grace", 7, "", "g", kChordSheet);
        const int amazing = lib.addItem("Amazing Grace", 7, "", "g", kChordSheet);
        const int other = lib.addItem("Other song", 4, "", "o", kSong);
        QList<int> schedules;
        // Oldest first; only the last ten uses of Song count.
        const QList<QList<int>> contents{
            {song, grace}, {song, grace},   {song, amazing, grace}, {song, grace},
            {song, grace}, {song, grace},   {song, grace},          {song, grace},
            {song, grace}, {song, amazing}, {song, other},          {song, amazing, amazing},
        };
        for (int i = 0; i < contents.size(); ++i) {
            const int s = lib.addSchedule(QString("S%1").arg(i + 1));
            for (int j = 0; j < contents[i].size(); ++j) {
                lib.addEntry(s, contents[i][j], j + 1);
            }
        }
        auto doc = lib.openDocument();
        QCOMPARE(
            ItemUsageText(*doc, song),
            QString("Song last 5 uses in:\nS12\nS11\nS10\nS9\nS8\n\nTotal usage:\nMain : 12\n\n"
                    "Last 10 uses included (times):\nGrace (07)\nAmazing Grace (04)\n"));
    }
};

VESPERON_TEST(TestStatistics);
#include "tst_statistics.moc"
