/*
 * Builds screen lists from small schedules and compares the result screen by screen. A typical
 * test fills a library, opens a document, sets the schedule through DocumentTestAccess, calls
 * BuildScreenList and reads doc->screens(). The lists found there run side by side but differ in
 * length: items holds the song screens plus the end and menu screens, the flag and count lists
 * stop after the end screen, and transpositions and colours cover song screens alone. Other tests
 * feed the list from a preview item or a fake player file, rebuild one item's songs in place, or
 * check the text dump.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "show/ScreenListDump.h"
#include "store/ItemsSet.h"

#include <QFile>
#include <QMap>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>

namespace {
std::vector<int> ints(const std::vector<std::uint8_t> &v)
{
    return std::vector<int>(v.begin(), v.end());
}
QString sF1(const ScreenList &s, int i)
{
    return ScreenRecords::split(s.items.at(i)).sF1;
}

// A player-file stand-in: hands out prepared records, then "99".
class FakeSource : public CPlayerFileSource
{
public:
    std::vector<SourcedScreenRecord> records;
    size_t next = 0;
    int rewinds = 0;
    void rewindPastHeader() override
    {
        next = 0;
        ++rewinds;
    }
    SourcedScreenRecord nextScreenRecord(CVesperonDoc &, PieceCutter &) override
    {
        if (next < records.size()) {
            return records[next++];
        }
        // next stays put here, so each further call gives the end record again until a rewind.
        SourcedScreenRecord end;
        end.record = ScreenRecords::endOfSource();
        return end;
    }
};
} // namespace

class TestScreenList : public QObject
{
    Q_OBJECT
private slots:
    void emptySchedule()
    {
        TestLibrary lib;
        const int s = lib.addSchedule("Empty");
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        // With no songs, the end screen has index 0 and the menu screen index 1, which is
        // lastScreen. The single flag and count entries below belong to the end screen.
        QCOMPARE(l.items, (QStringList{ScreenRecords::endScreen(), ScreenRecords::menuScreen()}));
        QCOMPARE(ints(l.scheduleflags), (std::vector<int>{0}));
        QCOMPARE(ints(l.schedulecount), (std::vector<int>{1}));
        QCOMPARE(ints(l.schedulecountof), (std::vector<int>{1}));
        QVERIFY(l.FRcol.empty() && l.BRcol.empty() && l.Transpose.empty());
        QCOMPARE(l.songCount, 0);
        QCOMPARE(l.lastScreen, 1);
        // No transposition is stored at all, so TransposeAt must answer 0 instead of indexing the
        // empty list.
        QCOMPARE(l.TransposeAt(1), 0);
    }

    // Flags in the last column: 0 is a screen that stands alone, 1 the first piece of a cut text,
    // 3 a middle piece and 2 the last.
    void cuttingAtAmpersand_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<std::vector<int>>("flags");
        // Each '&' opens the next piece and stays in it, and each LF comes out as CR LF. The
        // pieces with A, B and C get flags 1, 3 and 2.
        QTest::newRow("three pieces")
            << 3 << "A\n&\nB\n&\nC" << QStringList{"A\r\n", "&\r\nB\r\n", "&\r\nC"}
            << std::vector<int>{1, 3, 2};
        QTest::newRow("no ampersand")
            << 7 << "A\nB" << QStringList{"A\r\nB"} << std::vector<int>{0};
        // An '&' at index 0 or 1 does not cut, so this text and "x&y" stay whole; "xy&z" has it at
        // index 2 and gives "xy" and "&z".
        QTest::newRow("leading ampersand")
            << 4 << "&A\nB" << QStringList{"&A\r\nB"} << std::vector<int>{0};
        QTest::newRow("ampersand second")
            << 8 << "x&y" << QStringList{"x&y"} << std::vector<int>{0};
        QTest::newRow("ampersand third")
            << 3 << "xy&z" << QStringList{"xy", "&z"} << std::vector<int>{1, 2};
        QTest::newRow("layout 5 not cut")
            << 5 << "A\n&\nB" << QStringList{"A\r\n&\r\nB"} << std::vector<int>{0};
    }
    void cuttingAtAmpersand()
    {
        QFETCH(int, type);
        QFETCH(QString, field1);
        QFETCH(QStringList, pieces);
        QFETCH(std::vector<int>, flags);
        TestLibrary lib;
        const int item = lib.addItem("Song", type, "Head one", field1, 1, "Head two");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, item, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        QCOMPARE(int(l.items.size()), pieces.size() + 2);
        for (int i = 0; i < pieces.size(); ++i) {
            QCOMPARE(sF1(l, i), pieces.at(i));
            const ScreenRecords::Fields f = ScreenRecords::split(l.items.at(i));
            QCOMPARE(f.nType, type);
            // Which heading reaches the record depends on the type: 4 carries the first, 8 the
            // second with the first left empty.
            if (type == 4) {
                QCOMPARE(f.sH1, QString("Head one"));
            }
            if (type == 8) {
                QCOMPARE(f.sH2, QString("Head two"));
                QCOMPARE(f.sH1, QString());
            }
        }
        // The end screen adds one entry to each list: flag 0 here, and piece 1 of 1 below.
        std::vector<int> expectedFlags = flags;
        expectedFlags.push_back(0);
        QCOMPARE(ints(l.scheduleflags), expectedFlags);
        std::vector<int> count, countOf;
        // Pieces are numbered from 1: three pieces give counts 1, 2, 3 and a total of 3 on each.
        for (int i = 0; i < int(flags.size()); ++i) {
            count.push_back(i + 1);
            countOf.push_back(int(flags.size()));
        }
        count.push_back(1);
        countOf.push_back(1);
        QCOMPARE(ints(l.schedulecount), count);
        QCOMPARE(ints(l.schedulecountof), countOf);
        QCOMPARE(l.songCount, 1);
        // The cutter must be empty after a build, with no piece kept back for the next one.
        QVERIFY(!doc->pieces().piecesLeft());
    }

    void transpositionsTitlesAndColours()
    {
        TestLibrary lib;
        const int a = lib.addItem("Same", 4, "", "x");
        const int b = lib.addItem("Same", 4, "", "y");
        const int c = lib.addItem("ThisIsANOldTitle", 1, "", "");
        lib.exec(QString("UPDATE items SET Transpose=5, PreferFlats=1, Foreground=2, Background=4 "
                         "WHERE ID=%1")
                     .arg(a));
        const int s = lib.addSchedule("S");
        // 999 in an entry means the item's own transposition, here 5; the values of the other
        // entries, 0 included, are used as they are.
        lib.addEntry(s, a, 1, 999);
        lib.addEntry(s, b, 2, -1);
        lib.addEntry(s, a, 3, 2);
        lib.addEntry(s, a, 4, 0);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        // Stored with 12 added so that a byte can hold negative values: 5, -1, 2 and 0 become 17,
        // 11, 14 and 12, and TransposeAt takes the 12 off again.
        QCOMPARE(ints(l.Transpose), (std::vector<int>{17, 11, 14, 12}));
        QCOMPARE(l.TransposeAt(0), 5);
        QCOMPARE(l.TransposeAt(1), -1);
        QCOMPARE(ints(l.PreferFlats), (std::vector<int>{1, 0, 1, 1}));
        // A title that repeats in a row is listed once, even from different items, while each
        // entry still counts as a song.
        QCOMPARE(l.scheduleitemnames, QStringList{"Same"});
        QCOMPARE(l.songCount, 4);
        QCOMPARE(l.ForegroundColour(0), 0x00FFFFu); // yellow, red in the low byte
        QCOMPARE(l.BackgroundColour(0), 0u);        // black
        QCOMPARE(l.BackgroundColour(1), 0x800000u); // navy
        QCOMPARE(l.Foreground2Colour(1), 0x00FFFFu);
        // The end and menu screens read the last song screen's values.
        QCOMPARE(l.TransposeAt(l.lastScreen), 0);
        QCOMPARE(l.PreferFlatsAt(l.lastScreen), true);
        QCOMPARE(l.ForegroundColour(l.lastScreen), l.ForegroundColour(3));
        // The flag list ends at index 4, so the menu screen at 5 lies past it and reads 0; an
        // index below zero reads the first screen.
        QCOMPARE(l.ScreenFlags(l.lastScreen), 0);
        QCOMPARE(l.ScreenFlags(-5), l.ScreenFlags(0));

        // A first title that is literally the start marker is not listed.
        const int s2 = lib.addSchedule("S2");
        lib.addEntry(s2, c, 1);
        DocumentTestAccess::selection(*doc).currentScheduleID = s2;
        doc->BuildScreenList();
        QCOMPARE(doc->screens().scheduleitemnames, QStringList());
        QCOMPARE(doc->screens().songCount, 1);
    }

    void alternativeHeading()
    {
        TestLibrary lib;
        const int a = lib.addItem("A", 5, "H1", "words", 1, "H2");
        const int b = lib.addItem("B", 5, "H1", "words", 1, "H2");
        lib.exec(QString("UPDATE items SET Heading2_alt='Alt' WHERE ID=%1").arg(a));
        const int s = lib.addSchedule("S");
        lib.addEntry(s, a, 1);
        lib.addEntry(s, b, 2);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        QCOMPARE(ScreenRecords::split(doc->screens().items.at(0)).sH2, QString("H2"));
        doc->OnAltH2();
        doc->BuildScreenList();
        QCOMPARE(ScreenRecords::split(doc->screens().items.at(0)).sH2, QString("Alt"));
        // With alternative headings on, an item without one gets an empty heading and does not
        // fall back to "H2".
        QCOMPARE(ScreenRecords::split(doc->screens().items.at(1)).sH2, QString());
        // Type, two headings and two text fields joined by four backspaces; the empty last field
        // still leaves its separator.
        QCOMPARE(doc->screens().items.at(0), QString("5\bH1\bAlt\bwords\b"));
    }

    // A backspace inside a text (which no text can show) would end its field
    // early: the record keeps the text without it, and every field in place.
    void backspaceInATextStaysInItsField_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole item") << 5 << "5\bHead\bH2\bwords and more\bsecond";
        QTest::newRow("piece of a cut item") << 4 << "4\bHead\b\bwords and more\b";
    }
    void backspaceInATextStaysInItsField()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        TestLibrary lib;
        // In C++ "He\bad" is H, e, backspace, a, d. Left in, the backspace would end the heading
        // after "He" and push "ad" into the second heading's place.
        const int item = lib.addItem("A", type, "He\bad", "words\b and more", 1, "H2", "sec\bond");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, item, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        QCOMPARE(doc->screens().items.at(0), expected);
        QCOMPARE(doc->screens().items.size(), 3);
    }

    void missingItems()
    {
        TestLibrary lib;
        const int split = lib.addItem("Split", 3, "", "A\n&\nB");
        const int whole = lib.addItem("Whole", 1, "W", "");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, split, 1);
        // No item has this ID, yet the entry keeps its place as a screen with the notFound record.
        lib.addEntry(s, 9999, 2);
        lib.addEntry(s, whole, 3);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        // Screens 0 and 1 are the two pieces of the first item, 2 the missing one, 3 "Whole", 4
        // the end and 5 the menu.
        QCOMPARE(l.items.at(2), ScreenRecords::notFound());
        QCOMPARE(ScreenRecords::split(l.items.at(3)).sH1, QString("W"));
        // The missing item is a song of its own, not a piece of the one before.
        QCOMPARE(ints(l.scheduleflags), (std::vector<int>{1, 2, 0, 0, 0}));
        QCOMPARE(ints(l.schedulecount), (std::vector<int>{1, 2, 1, 1, 1}));
        QCOMPARE(ints(l.schedulecountof), (std::vector<int>{2, 2, 1, 1, 1}));
        QCOMPARE(l.songCount, 3);
    }

    void songNavigation()
    {
        ScreenList l;
        // Songs: [0], [1 2 3], [4 5], end 6, menu 7.
        l.scheduleflags = {0, 1, 3, 2, 1, 2, 0};
        // Six song screens, seven flags and eight items, the lengths a build gives; 254 puts the
        // third song close to the top of the byte's range.
        l.Transpose = {12, 12, 12, 12, 254, 254};
        l.items = QStringList(8, QString("1\b\b\b\b"));
        l.lastScreen = 7;
        // SongEnd and SongStart answer the same for each screen of a song; the end and menu
        // screens each count as a song of one screen.
        const int songEnd[] = {0, 3, 3, 3, 5, 5, 6, 7};
        const int songStart[] = {0, 1, 1, 1, 4, 4, 6, 7};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(l.SongEnd(i), songEnd[i]);
            QCOMPARE(l.SongStart(i), songStart[i]);
        }
        // Songs are numbered from 1 here: 0 gives the first screen as well, 4 is one past the last
        // song and lands on the end screen, and 99 stops at the menu.
        QCOMPARE(l.FirstScreenOfSong(0), 0);
        QCOMPARE(l.FirstScreenOfSong(1), 0);
        QCOMPARE(l.FirstScreenOfSong(2), 1);
        QCOMPARE(l.FirstScreenOfSong(3), 4);
        QCOMPARE(l.FirstScreenOfSong(4), 6);
        QCOMPARE(l.FirstScreenOfSong(99), 7);

        // Screen 2 is in the middle, yet the whole song from 1 to 3 moves, so that its screens
        // keep one key.
        l.TransposeSong(2, +1);
        QCOMPARE(ints(l.Transpose), (std::vector<int>{12, 13, 13, 13, 254, 254}));
        l.TransposeSong(0, -1);
        QCOMPARE(ints(l.Transpose), (std::vector<int>{11, 13, 13, 13, 254, 254}));
        // The byte wraps by an octave only at its ends.
        l.TransposeSong(5, +1);
        // 254 + 1 would be 255; taking off an octave gives 255 - 12 = 243, the same key. The next
        // step up is plain again, 244.
        QCOMPARE(l.Transpose[4], 243);
        l.TransposeSong(4, +1);
        QCOMPARE(l.Transpose[4], 244);
        l.Transpose[0] = 0;
        l.TransposeSong(0, -1);
        // 0 - 1 goes below the range, so an octave is added: -1 + 12 = 11.
        QCOMPARE(l.Transpose[0], 11);
        // End and menu screens have nothing to change.
        l.TransposeSong(6, +1);
        l.TransposeSong(7, +1);
        QCOMPARE(int(l.Transpose.size()), 6);
    }

    void previewItem()
    {
        TestLibrary lib;
        lib.addItem("Preview me", 3, "", "one\n&\ntwo");
        auto doc = lib.openDocument();
        // The unfiltered query makes the added item the current one, which is what a preview
        // shows; no schedule is chosen.
        doc->itemsSet().Query(QString(), QString());
        DocumentTestAccess::show(*doc).previewItem = true;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        QCOMPARE(int(l.items.size()), 4);
        QCOMPARE(l.songCount, 1);
        QVERIFY(doc->show().previewDone);
        // No current item: the list is only the end and menu screens.
        doc->itemsSet().Query("ID=-1", QString());
        doc->BuildScreenList();
        QCOMPARE(int(doc->screens().items.size()), 2);
    }

    void playerFileSource()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        auto source = std::make_unique<FakeSource>();
        // The document takes over the source; this plain pointer stays good for reading rewinds
        // while the document holds it.
        FakeSource *fake = source.get();
        SourcedScreenRecord r;
        r.record = "1\bFirst\b\b\b";
        r.title = "One";
        r.transpose = -2;
        r.foreground = 2;
        r.background = 6;
        fake->records.push_back(r);
        r.record = "1\bAgain\b\b\b";
        fake->records.push_back(r);
        r.title = "Two";
        r.preferFlats = true;
        fake->records.push_back(r);
        doc->setPlayerFileSource(std::move(source));
        DocumentTestAccess::modes(*doc).playerFileMode = true;
        doc->BuildScreenList();
        const ScreenList &l = doc->screens();
        QCOMPARE(fake->rewinds, 1);
        // Three records plus end and menu; the source's own end record is not listed.
        QCOMPARE(int(l.items.size()), 5);
        // In a player file consecutive records with one title are one song, unlike schedule
        // entries, so three records make two songs.
        QCOMPARE(l.songCount, 2);
        QCOMPARE(l.scheduleitemnames, (QStringList{"One", "Two"}));
        QCOMPARE(ints(l.Transpose), (std::vector<int>{10, 10, 10}));
        QCOMPARE(ints(l.PreferFlats), (std::vector<int>{0, 0, 1}));
        QCOMPARE(l.BackgroundColour(0), 0x800000u);
    }

    // An item saved during the show: its songs are built anew in the show's
    // list, and every screen is found again where it went.
    void rebuildingAnItemsSongs_data()
    {
        QTest::addColumn<QString>("entries"); // the schedule, one letter an item
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QList<QPoint>>("moves"); // screen before -> after
        // A: [0 1], B: [2 3 4], C: [5], end 6, menu 7.
        QTest::newRow("as many screens")
            << "ABC"
            << "B"
            << "b1\n&\nb2 mended\n&\nb3"
            << QList<QPoint>{{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {9, 9}};
        // B shrinks from three screens to one: its screens 2, 3 and 4 go to 2, and what follows
        // moves down by 2, even index 8 past the menu.
        QTest::newRow("fewer screens: the nearest that is left")
            << "ABC"
            << "B"
            << "b1"
            << QList<QPoint>{{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}};
        QTest::newRow("more screens") << "ABC"
                                      << "B"
                                      << "b1\n&\nb2\n&\nb3\n&\nb4\n&\nb5"
                                      << QList<QPoint>{{2, 2}, {4, 4}, {5, 7}, {6, 8}, {7, 9}};
        QTest::newRow("the first song")
            << "ABC"
            << "A"
            << "a1\n&\na2\n&\na3" << QList<QPoint>{{0, 0}, {1, 1}, {2, 3}, {7, 8}};
        QTest::newRow("the last song")
            << "ABC"
            << "C"
            << "c1\n&\nc2" << QList<QPoint>{{4, 4}, {5, 5}, {6, 7}, {7, 8}};
        // A: [0 1], B: [2 3 4], A: [5 6], end 7, menu 8.
        QTest::newRow("an item sung twice")
            << "ABA"
            << "A"
            << "a1\n&\na2\n&\na3"
            << QList<QPoint>{{-1, -1}, {1, 1}, {2, 3}, {5, 6}, {6, 7}, {7, 9}, {8, 10}};
    }
    void rebuildingAnItemsSongs()
    {
        QFETCH(QString, entries);
        QFETCH(QString, edited);
        QFETCH(QString, words);
        QFETCH(QList<QPoint>, moves);
        TestLibrary lib;
        const QMap<QChar, int> ids{{'A', lib.addItem("A", 4, "A", "a1\n&\na2")},
                                   {'B', lib.addItem("B", 4, "B", "b1\n&\nb2\n&\nb3")},
                                   {'C', lib.addItem("C", 4, "C", "c1")}};
        const int s = lib.addSchedule("S");
        for (int i = 0; i < entries.size(); ++i) {
            lib.addEntry(s, ids.value(entries.at(i)), i + 1);
        }
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        const ScreenList before = doc->screens();
        const int item = ids.value(edited.at(0));
        QVERIFY(before.holdsItem(item));

        lib.exec(QStringLiteral("UPDATE items SET Field1='%1' WHERE ID=%2")
                     .arg(QString(words).replace("\n", "\r\n"))
                     .arg(item));
        // Empty when nothing was rebuilt; otherwise it maps old screen numbers to new ones.
        const std::optional<ScreenRemap> remap = doc->RebuildItemScreens(item);
        QVERIFY(remap);
        // For "ABA" both songs of A grow by one: old 2 moves by 1 to 3, while the end screen,
        // behind both, moves by 2 from 7 to 9. An index of -1 stays -1.
        for (const QPoint &move : moves) {
            QCOMPARE(remap->map(move.x()), move.y());
        }
        // The list is the one a new Go would build.
        doc->BuildScreenList();
        const ScreenList fresh = doc->screens();
        // The old list is put back and rebuilt a second time, so that the rebuilt list can be
        // compared with the full build of the same data.
        DocumentTestAccess::screens(*doc) = before;
        QVERIFY(doc->RebuildItemScreens(item));
        const ScreenList &l = doc->screens();
        QCOMPARE(l.items, fresh.items);
        QCOMPARE(ints(l.scheduleflags), ints(fresh.scheduleflags));
        QCOMPARE(ints(l.schedulecount), ints(fresh.schedulecount));
        QCOMPARE(ints(l.schedulecountof), ints(fresh.schedulecountof));
        QCOMPARE(ints(l.Transpose), ints(fresh.Transpose));
        QCOMPARE(ints(l.BRcol), ints(fresh.BRcol));
        QCOMPARE(l.songTitles, fresh.songTitles);
        QCOMPARE(l.songItems, fresh.songItems);
        QCOMPARE(l.scheduleitemnames, fresh.scheduleitemnames);
        QCOMPARE(l.lastScreen, fresh.lastScreen);
        QCOMPARE(l.songCount, fresh.songCount);
    }

    // The song rebuilt keeps the key the operator gave it during the show,
    // and the headings the list was built with; it takes the item's new
    // title, colours and flats.
    void rebuildingKeepsWhatTheShowChose()
    {
        TestLibrary lib;
        const int a = lib.addItem("A", 5, "A", "a1", 1, "second");
        const int b = lib.addItem("B", 4, "B", "b1\n&\nb2");
        lib.exec(QStringLiteral("UPDATE items SET Heading2_alt='alt' WHERE ID=%1").arg(a));
        const int s = lib.addSchedule("S");
        lib.addEntry(s, a, 1);
        lib.addEntry(s, b, 2, 2);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        // Set for the build and cleared right after it, so that the rebuild can get "alt" only
        // from what the list was built with.
        DocumentTestAccess::show(*doc).useAltHeading2 = true;
        doc->BuildScreenList();
        DocumentTestAccess::show(*doc).useAltHeading2 = false; // for the next Go
        doc->transposeSong(1, +3);
        // The entry's 2 plus the operator's 3, on the second screen of B as well as the first.
        QCOMPARE(doc->screens().TransposeAt(2), 5);

        // Transpose=7 must not show up afterwards, as the song's key in the list is 5; the extra
        // piece makes B three screens long.
        lib.exec(QStringLiteral("UPDATE items SET Title='B2', Background=5, PreferFlats=1, "
                                "Transpose=7, Field1='b1\r\n&\r\nb2\r\n&\r\nb3' WHERE ID=%1")
                     .arg(b));
        lib.exec(QStringLiteral("UPDATE items SET Field1='a1 mended' WHERE ID=%1").arg(a));
        QVERIFY(doc->RebuildItemScreens(b));
        QVERIFY(doc->RebuildItemScreens(a));
        const ScreenList &l = doc->screens();
        // A at 0, B at 1 to 3, end at 4, menu at 5.
        QCOMPARE(l.lastScreen, 5);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(l.TransposeAt(i), 5);
            QVERIFY(l.PreferFlatsAt(i));
            QCOMPARE(l.BackgroundColour(i), doc->ColourValue(5));
        }
        QCOMPARE(l.songTitles, (QStringList{"A", "B2"}));
        QCOMPARE(l.scheduleitemnames, (QStringList{"A", "B2"}));
        QCOMPARE(ScreenRecords::split(l.ScreenAt(0)).sH2, QString("alt"));
        QCOMPARE(ScreenRecords::split(l.ScreenAt(0)).sF1, QString("a1 mended"));
        // The rebuild must not leave the document's setting switched to the one it used.
        QVERIFY(!doc->show().useAltHeading2);
    }

    // Nothing is rebuilt where no song of the list comes from the item: the
    // list stays as it is.
    void rebuildingLeavesOtherLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("item not in the show") << "other";
        QTest::newRow("item deleted meanwhile") << "deleted";
        QTest::newRow("a player file's show") << "player";
    }
    void rebuildingLeavesOtherLists()
    {
        QFETCH(QString, list);
        TestLibrary lib;
        const int a = lib.addItem("A", 4, "A", "a1\n&\na2");
        const int other = lib.addItem("Other", 4, "O", "o1");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, a, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        // In the player case this is item A, whose title the file's record shares, so an equal
        // title must not count as a match.
        int edited = list == "other" ? other : a;
        if (list == "player") {
            auto source = std::make_unique<FakeSource>();
            SourcedScreenRecord r;
            r.record = "4\bA\b\ba1\b";
            r.title = "A";
            source->records.push_back(r);
            doc->setPlayerFileSource(std::move(source));
            DocumentTestAccess::modes(*doc).playerFileMode = true;
        }
        doc->BuildScreenList();
        const QStringList before = doc->screens().items;
        if (list == "deleted") {
            // The list still holds A's screens, but there is no row left to build them from.
            lib.exec(QStringLiteral("DELETE FROM items WHERE ID=%1").arg(a));
        } else {
            // Changes every item, so that a rebuild done by mistake would show in the list.
            lib.exec("UPDATE items SET Field1='changed'");
        }
        QVERIFY(!doc->RebuildItemScreens(edited));
        QCOMPARE(doc->screens().items, before);
    }

    void dumpIsByteForByte()
    {
        TestLibrary lib;
        const int item = lib.addItem("Song", 3, "", "A\n&\nB", 1);
        const int s = lib.addSchedule("S");
        lib.addEntry(s, item, 1, 2);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        doc->BuildScreenList();
        // The dump's own lines end in LF here; the CR after "A" belongs to the item's text and is
        // printed as it is.
        QString expected =
            "4 items\n\n"
            "============================\nItem 0\nnType 3\nsH1 \nsH2 \nsF1 A\r\n\nsF2 \n"
            "============================\nItem 1\nnType 3\nsH1 \nsH2 \nsF1 &\r\nB\nsF2 \n"
            "============================\nItem 2\nnType 99\nsH1 **end - Press Q to quit or "
            "advance for menu**\nsH2 \nsF1 \nsF2 \n"
            "============================\nItem 3\nnType 100\nsH1 **menu**\nsH2 \nsF1 \nsF2 \n";
        // Adds one section: a blank line, the number of entries and the name, then a line for each
        // entry with its index.
        auto arr = [&](const char *name, std::vector<int> v) {
            expected += QString("\n%1 %2\n\n").arg(v.size()).arg(name);
            for (size_t i = 0; i < v.size(); ++i) {
                expected += QString("Flag %1 %2\n").arg(i).arg(v[i]);
            }
        };
        // Three entries, for two pieces and the end screen; the colour and transposition lists
        // below have two.
        arr("scheduleflags", {1, 2, 0});
        arr("schedulecount", {1, 2, 1});
        arr("schedulecountof", {2, 2, 1});
        // Colours are held as separate red, green and blue bytes: white text, yellow second text
        // and, as 0, 0, 128, a navy background.
        arr("FRcol", {255, 255});
        arr("FGcol", {255, 255});
        arr("FBcol", {255, 255});
        arr("F2Rcol", {255, 255});
        arr("F2Gcol", {255, 255});
        arr("F2Bcol", {0, 0});
        arr("BRcol", {0, 0});
        arr("BGcol", {0, 0});
        arr("BBcol", {128, 128});
        arr("Transpose", {14, 14});
        arr("PreferFlats", {0, 0});
        expected += "\n1 scheduleitemnames\n\nTitle 0 Song\n";
        QCOMPARE(screenListDumpText(doc->screens()), expected);

        // On disk: every LF as CR LF, in the 8-bit character set.
        QTemporaryDir dir;
        const QString path = dir.filePath("DebugShowGo.txt");
        QVERIFY(WriteDebugShowGo(*doc, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("4 items\r\n\r\n====="));
        // The CR LF from the item's text becomes CR CR LF, since the LF gets a CR of its own
        // whatever stands before it.
        QVERIFY(bytes.contains("sF1 A\r\r\n\r\nsF2 \r\n"));
        QVERIFY(!bytes.contains("\n\n"));
    }

    void dumpFailureIsReported()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        doc->BuildScreenList();
        ScriptedPrompter prompter;
        QVERIFY(!WriteDebugShowGo(*doc, "/nonexistent-folder/DebugShowGo.txt"));
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().startsWith("DebugShowGo.txt could not be written"));
        QTemporaryDir dir;
        QVERIFY(WriteDebugShowGo(*doc, dir.filePath("DebugShowGo.txt")));
        QCOMPARE(prompter.messages.last(), QString("DebugShowGo.txt written"));
    }
};

VESPERON_TEST(TestScreenList);
#include "tst_screenlist.moc"
