/*
 * Feeds the import files that are odd, cut short, oversized or random, and checks that the show
 * built from them ends within bounds. The bytes go to a file in the library's folder and through
 * showFromFile, which gives the screens, or the single word refused when the import turns the file
 * down. Once the header is accepted, damage is not reported as an error: the list stops at the
 * first song that does not parse, and the screens before it stay. The tests therefore compare
 * screens and list sizes.
 */
#include "DocumentTestAccess.h"
#include "PlayerFileTestSupport.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileReader.h"
#include "playerfile/PlayerFileWriter.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
const QByteArray kHeader = "VXP file\r\n";
const QByteArray kEnd = "\bVXP - END OF FILE\r\n";

// Nothing is checked or escaped, so broken parts reach the file just as given. A heading or text
// may hold line breaks of its own; it runs on until the next marker line.
QByteArray song(const QByteArray &title, const QByteArray &attributes, const QByteArray &h1,
                const QByteArray &h2, const QByteArray &f1, const QByteArray &f2)
{
    return "\bVXP - NEW SONG\r\n" + title + "\r\n" + attributes + "\r\n\bHEADING1\r\n" + h1 +
           "\r\n\bHEADING2\r\n" + h2 + "\r\n\bFIELD1\r\n" + f1 + "\r\n\bFIELD2\r\n" + f2 +
           "\r\n\bVXP - END OF SONG\r\n";
}
const QByteArray kAttributes =
    "TYPE: 1 TRANSPOSE: 0 FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 6 PREFER: N";
} // namespace

class TestPlayerFileReader : public QObject
{
    Q_OBJECT
private slots:
    // Whatever the file holds, the show gets a list that ends; these are the
    // screens it gets ("refused": the import says the file is no player file).
    void anyFileGivesAnEndingList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("screens");
        const QByteArray one = song("A", kAttributes, "h", "", "t", "");
        // The header line must match exactly: one blank more and the file is refused.
        QTest::newRow("header with a trailing blank")
            << QByteArray("VXP file \r\n") + one + kEnd << QStringList{"refused"};
        QTest::newRow("empty file") << QByteArray() << QStringList{"refused"};
        // The header counts even without a line end, so this is an empty show and not a refusal.
        QTest::newRow("header only") << QByteArray("VXP file") << QStringList{};
        QTest::newRow("header and end marker") << kHeader + kEnd << QStringList{};
        QTest::newRow("no end marker") << kHeader + one << QStringList{"1\bh\b\bt\n\b\n"};
        QTest::newRow("LF-only line ends") << QByteArray(kHeader + one + kEnd).replace("\r\n", "\n")
                                           << QStringList{"1\bh\b\bt\n\b\n"};
        QTest::newRow("multi-line headings are joined")
            << kHeader + song("A", kAttributes, "one\r\ntwo", "x\r\ny", "t", "") + kEnd
            << QStringList{"1\bonetwo\bxy\bt\n\b\n"};
        // TYPE: is followed by the next key instead of a number. It reads as 0, and the song is
        // still shown.
        QTest::newRow("keys without digits read as 0")
            << kHeader +
                   song("A",
                        "TYPE: TRANSPOSE: -x FOREGROUND:  +7 FORE2GROUND: 2 BACKGROUND: 6 PREFER: ",
                        "h", "", "t", "") +
                   kEnd
            << QStringList{"0\bh\b\bt\n\b\n"};
        // B lacks FOREGROUND and the keys after it. The list stops there, so the complete third
        // song is not shown either: one screen, not two.
        QTest::newRow("a missing key ends the list")
            << kHeader + one + song("B", "TYPE: 1 TRANSPOSE: 0", "h", "", "t", "") + one + kEnd
            << QStringList{"1\bh\b\bt\n\b\n"};
        QTest::newRow("a missing heading marker ends the list")
            << kHeader + one + QByteArray(one).replace("\bHEADING1", "HEADING1") + kEnd
            << QStringList{"1\bh\b\bt\n\b\n"};
        // Here the first song is the broken one, so nothing is shown although a complete song
        // follows.
        QTest::newRow("a song without its new-song marker ends the list")
            << kHeader + QByteArray(one).replace("\bVXP - NEW SONG", "VXP - NEW SONG") + one + kEnd
            << QStringList{};
        QTest::newRow("markers only, nothing between")
            << kHeader + "\bVXP - NEW SONG\r\n\bVXP - NEW SONG\r\n"
            << QStringList{};
        // The length is given because the literal starts with a zero byte. 12 takes in the
        // literal's closing zero too, and 50 repeats make 600 bytes.
        QTest::newRow("binary garbage after the header")
            << kHeader + QByteArray("\x00\xff\b\r\r\n\x80&&&\n", 12).repeated(50) << QStringList{};
        // Fourteen nines come back as nine, which fits an int, and the song is kept.
        QTest::newRow("attribute values beyond int")
            << kHeader +
                   song("A",
                        "TYPE: -99999999999999 TRANSPOSE: -99999999999999 FOREGROUND: 1 "
                        "FORE2GROUND: 2 BACKGROUND: 6 PREFER: N",
                        "h", "", "t", "") +
                   kEnd
            << QStringList{"-999999999\bh\b\bt\n\b\n"};
    }
    void anyFileGivesAnEndingList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, screens);
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/in.vxp";
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(showFromFile(*doc, path), screens);
        QVERIFY(!doc->pieces().piecesLeft());
    }

    // Every prefix of a real file, cut anywhere, gives a list that is a
    // beginning of the full one (the last screen it has may be cut short).
    void truncatedAnywhere()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("S");
        lib.addEntry(schedule, lib.addItem("One", 1, "H", "a\nb", 1, "h2", "f2"), 1);
        lib.addEntry(schedule, lib.addItem("Two", 3, "H", "x&y&z"), 2);
        lib.addEntry(schedule, lib.addItem("Three", 8, "H", "pq&r", 1, "K"), 3);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/full.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        // Read before the loop, which overwrites this same path with the prefixes.
        const QByteArray full = readBytes(path);
        const QStringList all = showFromFile(*doc, path);
        // The first item gives 1 screen, x&y&z gives 2 (x&y and &z) and pq&r gives 2, which makes
        // 5.
        QCOMPARE(all.size(), 5);
        for (int n = 0; n < full.size(); ++n) {
            QVERIFY(writeBytes(path, full.left(n)));
            const QStringList part = showFromFile(*doc, path);
            // Only a prefix shorter than the header line's 10 bytes may be refused. The 8 bytes
            // before its CR LF are already accepted.
            if (part == QStringList{"refused"}) {
                QVERIFY(n < kHeader.size());
                continue;
            }
            QVERIFY2(part.size() <= all.size(), qPrintable(QString::number(n)));
            // The last screen is left out, as the cut may fall inside its text; those before it
            // must be whole.
            for (int i = 0; i + 1 < part.size(); ++i) {
                QCOMPARE(part[i], all[i]);
            }
            QVERIFY(!doc->pieces().piecesLeft());
        }
    }

    void hugeLinesAreCutAndReadingGoesOn()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // One byte per character, so sizes in bytes and in characters agree below.
        const QByteArray huge(3 * CPlayerFileReader::kMaxLineBytes, 'w');
        const QString path = lib.folder() + "/huge.vxp";
        QVERIFY(writeBytes(path, kHeader + song("A", kAttributes, huge, "", "t", "") +
                                     song("B", kAttributes, "h", "", huge + "&" + huge, "") +
                                     kEnd));
        const QStringList screens = showFromFile(*doc, path);
        QCOMPARE(screens.size(), 2);
        QCOMPARE(ScreenRecords::split(screens[0]).sH1.size(), CPlayerFileReader::kMaxLineBytes);
        // The text line loses everything past kMaxLineBytes, including the & and the second run of
        // w. It is therefore a single piece, and the 1 is the LF that reading adds.
        QCOMPARE(ScreenRecords::split(screens[1]).sF1.size(), CPlayerFileReader::kMaxLineBytes + 1);
        QCOMPARE(doc->screens().scheduleitemnames, (QStringList{"A", "B"}));
    }

    // A text cut into very many pieces: the pass ends at its bound instead
    // of filling the memory.
    void manyPiecesEndAtTheBound()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        const QByteArray heading(4000, 'h');
        // This makes 200000 pieces. Were each to carry the heading of 4000 characters, they would
        // come to 800 million characters.
        const QByteArray text = QByteArray("ab&").repeated(200000);
        const QString path = lib.folder() + "/pieces.vxp";
        QVERIFY(writeBytes(path, kHeader +
                                     song("A",
                                          "TYPE: 4 TRANSPOSE: 0 FOREGROUND: 1 FORE2GROUND: 2 "
                                          "BACKGROUND: 6 PREFER: N",
                                          heading, "", text, "") +
                                     kEnd));
        const QStringList screens = showFromFile(*doc, path);
        qint64 chars = 0;
        for (const QString &s : screens) {
            chars += s.size();
        }
        // More than 1000 screens show that the pass got well into the text; the sum of their
        // characters shows that it stopped within its bound.
        QVERIFY(screens.size() > 1000);
        QVERIFY(chars <= CPlayerFileReader::kMaxCharsPerPass);
        QVERIFY(!doc->pieces().piecesLeft());
    }

    void randomBytesNeverBreakTheBuild()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // The fixed seed draws the same files in each run, so a failing round can be repeated.
        QRandomGenerator random(5);
        // Whole markers and keys, since single random bytes would hardly ever form one. Line ends
        // are drawn separately, so markers also land in the middle of lines. The zero byte is
        // built with a length, because a plain literal would give an empty array.
        const QByteArray pieces[] = {"\bVXP - NEW SONG",
                                     "\bHEADING1",
                                     "\bHEADING2",
                                     "\bFIELD1",
                                     "\bFIELD2",
                                     "\bVXP - END",
                                     "TYPE: 3 ",
                                     "TRANSPOSE: ",
                                     "FOREGROUND: 1 FORE2GROUND: 2 BACKGROUND: 9",
                                     "PREFER: Y",
                                     "\r\n",
                                     "\n",
                                     "&",
                                     "a",
                                     "\xff",
                                     QByteArray(1, '\0')};
        const QString path = lib.folder() + "/random.vxp";
        for (int round = 0; round < 200; ++round) {
            // Starting with a whole header gets the random part past the import's header check.
            QByteArray bytes = kHeader;
            const int n = random.bounded(60);
            for (int i = 0; i < n; ++i) {
                bytes += pieces[random.bounded(int(std::size(pieces)))];
            }
            QVERIFY(writeBytes(path, bytes));
            showFromFile(*doc, path);
            const ScreenList &s = doc->screens();
            // Flags cover all records but one, Transpose all but two: 5 records need 4 flags and 3
            // transpositions. An empty list fails as well, since -1 turns into a huge size_t.
            QCOMPARE(s.scheduleflags.size(), size_t(s.items.size() - 1));
            QCOMPARE(s.Transpose.size(), size_t(s.items.size() - 2));
        }
    }
};

VESPERON_TEST(TestPlayerFileReader);
#include "tst_playerfilereader.moc"
