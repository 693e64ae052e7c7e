/*
 * Checks the player file from both sides: the exact text or bytes that export writes, and the
 * screens that come back when the same file is shown. Each test fills a TestLibrary, opens a
 * document on it, sets currentScheduleID by hand and only then exports. Reading back goes through
 * showFromFile or, in the round trip, through ImportPlayerFile followed by BuildScreenList, with
 * the list built from the database as the yardstick. Two of the tests also require that no message
 * was put to the user.
 */
#include "DocumentTestAccess.h"
#include "PlayerFileTestSupport.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileWriter.h"

#include <QTest>

namespace {
std::vector<int> ints(const std::vector<std::uint8_t> &v)
{
    return std::vector<int>(v.begin(), v.end());
}

} // namespace

class TestPlayerFileFormat : public QObject
{
    Q_OBJECT
private slots:
    // One schedule entry (or none) written and read back: the exact bytes on
    // disk and the screens the file gives.
    void bytesOnDiskAndBack_data()
    {
        // With hasEntry false the schedule stays empty and the type, field and transposition
        // columns go unused. In screens, backspaces separate the five parts of a record: type, two
        // headings, two texts.
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<int>("entryTranspose");
        QTest::addColumn<int>("itemTranspose");
        QTest::addColumn<bool>("altHeading");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("screens");

        // Every row with an entry begins and ends with these same bytes, so a row spells out only
        // what its item changes. Marker lines open with a backspace.
        const QByteArray song = "VXP file\r\n\bVXP - NEW SONG\r\nSong\r\n";
        const QByteArray end = "\bVXP - END OF SONG\r\n\bVXP - END OF FILE\r\n";
        QTest::newRow("empty schedule")
            << false << 1 << ""
            << "" << 0 << 0 << false << QByteArray("VXP file\r\n\bVXP - END OF FILE\r\n")
            << QStringList{};
        // An entry value of 999 gives way to the item's own transposition, so 3 goes to the file.
        QTest::newRow("999 takes the item's own, single-letter second text")
            << true << 1 << "a"
            << "x" << 999 << 3 << false
            << song +
                   "TYPE: 1 TRANSPOSE: 3 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 "
                   "PREFER: N\r\n\bHEADING1\r\nH\r\n\bHEADING2\r\nTune\r\n\bFIELD1\r\na\r\n"
                   "\bFIELD2\r\nx\r\n" +
                   end
            << QStringList{"1\bH\bTune\ba\n\bx\n"};
        // With 999 on both sides there is nothing to fall back on, and 999 itself is written, not
        // 0.
        QTest::newRow("999 twice stays 999")
            << true << 1 << "a"
            << "" << 999 << 999 << false
            << song +
                   "TYPE: 1 TRANSPOSE: 999 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 "
                   "PREFER: N\r\n\bHEADING1\r\nH\r\n\bHEADING2\r\nTune\r\n\bFIELD1\r\na\r\n"
                   "\bFIELD2\r\n\r\n" +
                   end
            << QStringList{"1\bH\bTune\ba\n\b\n"};
        // The entry's -2 wins over the item's 5. The alternative heading replaces Tune even though
        // it is empty: HEADING2 keeps its marker and gets an empty line.
        QTest::newRow("entry's own transposition, alternative heading that is empty")
            << true << 2 << "a"
            << "" << -2 << 5 << true
            << song +
                   "TYPE: 2 TRANSPOSE: -2 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 "
                   "PREFER: N\r\n\bHEADING1\r\nH\r\n\bHEADING2\r\n\r\n\bFIELD1\r\na\r\n"
                   "\bFIELD2\r\n\r\n" +
                   end
            << QStringList{"2\bH\b\ba\n\b\n"};
        // The file keeps the whole text; cutting happens when it is shown. a&b&c gives a&b and &c:
        // the piece after the cut keeps its &, and only the last piece gets the LF that reading
        // adds.
        QTest::newRow("a&b&c cuts once")
            << true << 3 << "a&b&c"
            << "" << 0 << 0 << false
            << song +
                   "TYPE: 3 TRANSPOSE: 0 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 "
                   "PREFER: N\r\n\bHEADING1\r\nH\r\n\bHEADING2\r\nTune\r\n\bFIELD1\r\n"
                   "a&b&c\r\n\bFIELD2\r\n\r\n" +
                   end
            << QStringList{"3\b\b\ba&b\b", "3\b\b\b&c\n\b"};
        // Export puts a CR before each LF, so a stored CR LF becomes CR CR LF. Reading takes one
        // CR off again, which leaves the database's CR LF inside the text.
        QTest::newRow("CR LF in a text is stored as CR CR LF")
            << true << 1 << "l1\nl2"
            << "" << 0 << 0 << false
            << song +
                   "TYPE: 1 TRANSPOSE: 0 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 "
                   "PREFER: N\r\n\bHEADING1\r\nH\r\n\bHEADING2\r\nTune\r\n\bFIELD1\r\n"
                   "l1\r\r\nl2\r\n\bFIELD2\r\n\r\n" +
                   end
            << QStringList{"1\bH\bTune\bl1\r\nl2\n\b\n"};
    }
    void bytesOnDiskAndBack()
    {
        QFETCH(bool, hasEntry);
        QFETCH(int, type);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(int, entryTranspose);
        QFETCH(int, itemTranspose);
        QFETCH(bool, altHeading);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, screens);

        TestLibrary lib;
        const int schedule = lib.addSchedule("Sunday");
        if (hasEntry) {
            const int item = lib.addItem("Song", type, "H", field1, 1, "Tune", field2);
            lib.exec(
                QString("UPDATE items SET Transpose=%1 WHERE ID=%2").arg(itemTranspose).arg(item));
            lib.addEntry(schedule, item, 1, entryTranspose);
        }
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        // Must be set before the export: the second heading is chosen while writing and is already
        // fixed in the bytes.
        DocumentTestAccess::show(*doc).useAltHeading2 = altHeading;
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/out.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(showFromFile(*doc, path), screens);
        QCOMPARE(prompter.messages, QStringList{});
    }

    void notFoundItemIsWrittenOnTheEndOfSongLine()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Sunday");
        lib.addEntry(schedule, 4242, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        const QString text = PlayerFileText(*doc);
        // The text has LF line ends, unlike the CR LF on disk. The record of the missing item has
        // no line end, so the end marker lands behind it: of the four backspaces after **Not
        // Found**, three belong to the record and the fourth opens the marker.
        QCOMPARE(text, QString("VXP file\n\bVXP - NEW SONG\n**unknown**\n"
                               "99\b**Not Found**\b\b\b\bVXP - END OF SONG\n"
                               "\bVXP - END OF FILE\n"));
    }

    // The file shows the same screens as the database, but for the LF after
    // each text; a missing item ends the list from the file.
    void roundTripMatchesTheDatabase()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Evening   ");
        // The five items differ in type and between them cover cut texts, a second text and
        // characters outside ASCII, which puts the file's encoding to the test as well.
        const int welcome = lib.addItem("Welcome", 1, "Welcome", "Good evening\nand welcome", 1,
                                        "to all", "Please stand");
        const int hymn = lib.addItem("Hymn", 3, "Hymn", "v1 a\nv1 b\n&\nv2 a\n&\nv3");
        const int reading = lib.addItem("Reading", 4, "Psalm 23", "The Lord\n&\nis my shepherd");
        const int chords = lib.addItem("Chords", 8, "Chords", "¬C a\n&\n¬G b", 1, "Key of C");
        const int notice = lib.addItem("Notice", 5, "Notice", "Coffée € after", 1, "Hall");
        // Other items are written with colours 1, 2 and 6 and PREFER: N, so these values would
        // show an attribute that got lost on the way.
        lib.exec(QString("UPDATE items SET Transpose=2, PreferFlats=1, Foreground=5, "
                         "Foreground2=3, Background=4 WHERE ID=%1")
                     .arg(chords));
        lib.addEntry(schedule, welcome, 1);
        lib.addEntry(schedule, hymn, 2, -3);
        lib.addEntry(schedule, reading, 3);
        // 999 takes the item's own 2, while the hymn's -3 and the notice's 1 are used as they
        // stand.
        lib.addEntry(schedule, chords, 4, 999);
        lib.addEntry(schedule, notice, 5, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        doc->BuildScreenList();
        // A copy, because the build after the import fills the document's list anew and this one
        // must outlast it.
        const ScreenList fromDb = doc->screens();

        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/evening.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        QVERIFY(ImportPlayerFile(*doc, path));
        // After the import no schedule is selected; the file's name without its folder serves as
        // schedule name and title.
        QCOMPARE(doc->selection().currentScheduleID, -1);
        QCOMPARE(doc->selection().currentScheduleName, QString("evening.vxp"));
        QCOMPARE(doc->title(), QString("evening.vxp"));
        QVERIFY(doc->modes().playerFileMode);
        doc->BuildScreenList();
        const ScreenList &fromFile = doc->screens();

        QCOMPARE(fromFile.items.size(), fromDb.items.size());
        // The last two records must match unchanged and are compared below, so the loop stops
        // short of them. Bit 0 of a screen's flag decides which form asFromFile gives the database
        // record, as not every piece of a cut text ends with the added LF.
        for (int i = 0; i < fromDb.items.size() - 2; ++i) {
            QCOMPARE(fromFile.items[i],
                     asFromFile(fromDb.items[i], !(fromDb.scheduleflags[i] & 1)));
        }
        QCOMPARE(fromFile.items.mid(fromFile.items.size() - 2),
                 fromDb.items.mid(fromDb.items.size() - 2));
        QCOMPARE(fromFile.scheduleitemnames, fromDb.scheduleitemnames);
        QCOMPARE(fromFile.songCount, fromDb.songCount);
        QCOMPARE(ints(fromFile.scheduleflags), ints(fromDb.scheduleflags));
        QCOMPARE(ints(fromFile.schedulecount), ints(fromDb.schedulecount));
        QCOMPARE(ints(fromFile.schedulecountof), ints(fromDb.schedulecountof));
        QCOMPARE(ints(fromFile.Transpose), ints(fromDb.Transpose));
        QCOMPARE(ints(fromFile.PreferFlats), ints(fromDb.PreferFlats));
        // lastScreen is an index and not a count, hence the <=.
        for (int i = 0; i <= fromDb.lastScreen; ++i) {
            QCOMPARE(fromFile.ForegroundColour(i), fromDb.ForegroundColour(i));
            QCOMPARE(fromFile.Foreground2Colour(i), fromDb.Foreground2Colour(i));
            QCOMPARE(fromFile.BackgroundColour(i), fromDb.BackgroundColour(i));
        }
        QVERIFY(!doc->pieces().piecesLeft());
        // Each show reads the file again from its start.
        doc->BuildScreenList();
        QCOMPARE(doc->screens().items, fromFile.items);
        QCOMPARE(prompter.messages, QStringList{});
    }

    void missingItemEndsTheShowFromTheFile()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Three");
        const int first = lib.addItem("First", 1, "One", "a");
        const int gone = lib.addItem("Gone", 1, "Two", "b");
        const int third = lib.addItem("Third", 1, "Three", "c");
        lib.addEntry(schedule, first, 1);
        lib.addEntry(schedule, gone, 2);
        lib.addEntry(schedule, third, 3);
        // Deleted after the entries were made, so the schedule still holds the ID while the item
        // is gone.
        lib.exec(QString("DELETE FROM items WHERE ID=%1").arg(gone));
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/three.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        // The end marker of the second song does not begin its line, so the list stops there and
        // Third is not reached, although it is in both the library and the schedule.
        QCOMPARE(showFromFile(*doc, path), QStringList{"1\bOne\b\ba\n\b\n"});
        QCOMPARE(doc->screens().scheduleitemnames, QStringList{"First"});
        QCOMPARE(doc->screens().songCount, 1);
    }
};

VESPERON_TEST(TestPlayerFileFormat);
#include "tst_playerfileformat.moc"
