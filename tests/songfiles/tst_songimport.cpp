/*
 * Runs song import and export against temporary libraries and checks the rows that end up in the
 * items table. A test writes song files into the library's folder, opens a document, passes the
 * paths to SongImport::importFiles, then compares the outcomes the import reports with the rows
 * read back through items(). The progress callback doubles as a hook for acting between two files,
 * such as taking a lock or starting another import. The export tests first go the other way, from
 * an item through songOfItem and a writer to a file, and then import that file. No test depends on
 * another, as each test function makes its own TestLibrary.
 */
#include "DocumentTestAccess.h"
#include "NonRegularFiles.h"
#include "ScriptedPrompter.h"
#include "TestFileBytes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "songfiles/ImportSongsDlg.h"
#include "songfiles/SongImport.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/FileNames.h"
#include "store/ItemsSet.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Used by the ODBC rows of concurrentImportsSkipOrNumber alone, which are skipped where no file
// exists at this path.
const QString kSqliteOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// The tests count on several details here: the key Bb must set PreferFlats, the tempo must arrive
// as BPM 96, and the chords make the item a chord sheet. The blank line followed by the start of
// the chorus has to give one verse break, not two.
const QByteArray kChordPro = "{title: Morning Song}\n{artist: A. Writer}\n{key: Bb}\n{tempo: 96}\n"
                             "[Bb]Morning has [F]broken\nlike the first [Eb]morning\n\n"
                             "{soc}\n[Bb]Praise for the [F]singing\n{eoc}\n";
// The first line stands alone before a blank line and is expected to become the title. The two
// paragraphs after it become two verses, and the title is not repeated in the words.
const QByteArray kPlain = "Quiet Song\n\nWords of the first verse\nand its second line\n\n"
                          "Words of the second verse\n";
// The chord sits inside a line and the br element splits it, so one verse checks both: it must
// read "Verse {G}line", a line break, "second".
const QByteArray kOpenLyrics =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<song xmlns='http://openlyrics.info/namespace/2009/song' version='0.9'>"
    "<properties><titles><title>Open Song</title></titles>"
    "<authors><author>B. Poet</author></authors><tempo type='bpm'>120</tempo>"
    "<verseOrder>v1 c v1</verseOrder></properties>"
    "<lyrics><verse name='v1'><lines>Verse <chord name='G'/>line<br/>second</lines></verse>"
    "<verse name='c'><lines>Chorus line</lines></verse></lyrics></song>\n";

// count plain-text songs "Song 0", "Song 1" ... in the library's folder;
// the list stops at the first file that could not be written.
QStringList plainSongs(TestLibrary &lib, int count)
{
    // A short list is how a failed write shows, so callers compare its size with the count they
    // asked for before they import anything.
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = lib.folder() + QStringLiteral("/%1.txt").arg(i);
        if (!WriteTestFile(path, QStringLiteral("Song %1\nwords\n").arg(i).toUtf8())) {
            break;
        }
        files << path;
    }
    return files;
}

// One row of items, looked up by column name. The names are lower-cased both when stored and when
// looked up, so the case in which a database driver reports them makes no difference. A name that
// is not in the row gives an invalid QVariant, which reads as 0 or as an empty string.
struct Row
{
    QVariantMap values;
    QVariant operator[](const char *column) const
    {
        return values.value(QString::fromLatin1(column).toLower());
    }
};

// Ordering by ID puts the rows in the order they were added, which lets the tests match rows[0],
// rows[1] and so on to the files in the order they were passed.
QList<Row> items(TestLibrary &lib)
{
    QSqlQuery q(lib.db().db());
    q.exec(testSql("SELECT * FROM items ORDER BY ID"));
    QList<Row> rows;
    while (q.next()) {
        Row r;
        for (int i = 0; i < q.record().count(); ++i) {
            r.values.insert(q.record().fieldName(i).toLower(), q.value(i));
        }
        rows << r;
    }
    return rows;
}

// The library's folder has a different name in each run, so it is cut from the lines to leave text
// that can be compared with a constant. The folder is converted to native separators first because
// the lines are expected to show paths that way.
QStringList report(const std::vector<SongImport::Outcome> &outcomes, const QString &folder)
{
    QStringList lines;
    for (const SongImport::Outcome &o : outcomes) {
        lines << o.reportLine().replace(QDir::toNativeSeparators(folder) + "/", QString());
    }
    return lines;
}

} // namespace

// Qt Test runs every private slot as a test. A slot whose name ends in _data runs before its
// namesake and fills a table, and the namesake then runs once for each row, reading the columns
// with QFETCH. The column names and types in the two must therefore agree.
class TestSongImport : public QObject
{
    Q_OBJECT
private slots:
    // A folder of the three formats becomes items of the current VPD with
    // the configured kinds, layouts and colours.
    void importsAFolder()
    {
        TestLibrary lib;
        // Five different values, none of them shared by two columns, so that a default copied into
        // the wrong field shows up in the comparisons below.
        lib.exec("UPDATE config SET Screen2_default=4, Screen4_default=8, Foreground_Default=2, "
                 "Foreground2_Default=3, Background_Default=5");
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        const QString dir = lib.folder() + "/songs";
        QDir().mkpath(dir + "/nested");
        QVERIFY(WriteTestFile(dir + "/a.cho", kChordPro));
        QVERIFY(WriteTestFile(dir + "/b.txt", kPlain));
        QVERIFY(WriteTestFile(dir + "/c.xml", kOpenLyrics));
        QVERIFY(WriteTestFile(dir + "/notes.doc", "not a song"));
        QVERIFY(WriteTestFile(dir + "/nested/d.cho", kChordPro));
        auto doc = lib.openDocument();
        // The current VPD is set by hand to 2, the ID the test counts on for the row 'Youth' added
        // above. The imported item must carry this number.
        DocumentTestAccess::selection(*doc).currentVPD = 2;
        // Five files were written but three are collected: notes.doc is left out, and so is d.cho,
        // because the folder is not searched below its first level.
        const QStringList files = SongImport::collect({dir});
        QCOMPARE(files.size(), 3);
        const auto outcomes = SongImport::importFiles(*doc, files, {});
        QCOMPARE(report(outcomes, dir),
                 (QStringList{"a.cho: imported \"Morning Song\"", "b.txt: imported \"Quiet Song\"",
                              "c.xml: imported \"Open Song\""}));
        const QList<Row> rows = items(lib);
        QCOMPARE(rows.size(), 3);
        const Row &cho = rows[0];
        QCOMPARE(cho["Title"].toString(), QString("Morning Song"));
        QCOMPARE(cho["Heading1"].toString(), QString("Morning Song"));
        QCOMPARE(cho["Heading2"].toString(), QString("A. Writer"));
        QCOMPARE(cho["Subtype"].toInt(), 3); // chords: a chord sheet
        // The 8 is Screen4_default from the config above, used for chord sheets. The plain song
        // further down gets 4, which is Screen2_default.
        QCOMPARE(cho["Type"].toInt(), 8);
        QCOMPARE(cho["BPM"].toInt(), 96);
        QCOMPARE(cho["PreferFlats"].toInt(), 1); // B flat
        // Only the spelling preference comes from the key. The chords are stored as the file has
        // them, so nothing is transposed.
        QCOMPARE(cho["Transpose"].toInt(), 0);
        QCOMPARE(cho["VPD"].toInt(), 2);
        QCOMPARE(cho["Foreground"].toInt(), 2);
        QCOMPARE(cho["Foreground2"].toInt(), 3);
        QCOMPARE(cho["Background"].toInt(), 5);
        const QString text = cho["Field1"].toString();
        // The verse break is an "&" on a line of its own. The blank line and the {soc} after it
        // must add up to a single break.
        QVERIFY(
            text.startsWith("{Bb}Morning has {F}broken\r\nlike the first {Eb}morning\r\n&\r\n"));
        // Finds a line feed that follows anything but a carriage return, so a single bare line end
        // left over from the file fails the test.
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
        const Row &txt = rows[1];
        QCOMPARE(txt["Subtype"].toInt(), 1); // no chords: a song
        QCOMPARE(txt["Type"].toInt(), 4);
        QCOMPARE(txt["Field1"].toString().trimmed(),
                 QString("Words of the first verse\r\nand its second line\r\n&\r\nWords of the "
                         "second verse"));
        const Row &xml = rows[2];
        QCOMPARE(xml["Heading2"].toString(), QString("B. Poet"));
        QCOMPARE(xml["BPM"].toInt(), 120);
        QVERIFY(xml["Field1"].toString().contains("Verse {G}line\r\nsecond"));
    }

    void titlesAlreadyThere_data()
    {
        QTest::addColumn<bool>("skipExisting");
        QTest::addColumn<QStringList>("titles");
        // The library starts with one "Morning Song" and two files bring the same title. Numbering
        // starts at 2 for the first copy, and the second file must also see what the first has
        // just written, which gives (3).
        QTest::newRow("numbered") << false
                                  << QStringList{"Morning Song", "Morning Song (2)",
                                                 "Morning Song (3)"};
        // Both files are skipped here, so only the item that was there beforehand remains.
        QTest::newRow("skipped") << true << QStringList{"Morning Song"};
    }
    void titlesAlreadyThere()
    {
        QFETCH(bool, skipExisting);
        QFETCH(QStringList, titles);
        TestLibrary lib;
        // The words "old words" mark this item, so that the check of Heading1 in the loop below
        // can pass over it and look at imported items only.
        lib.addItem("Morning Song", 4, "", "old words");
        QVERIFY(WriteTestFile(lib.folder() + "/one.cho", kChordPro));
        QVERIFY(WriteTestFile(lib.folder() + "/two.cho", kChordPro));
        auto doc = lib.openDocument();
        SongImport::Options options;
        options.skipExisting = skipExisting;
        const auto outcomes = SongImport::importFiles(
            *doc, {lib.folder() + "/one.cho", lib.folder() + "/two.cho"}, options);
        QStringList stored;
        for (const Row &r : items(lib)) {
            stored << r["Title"].toString();
            // The number tells the items apart in lists; the congregation
            // sees the song's own title.
            if (r["Field1"].toString() != "old words") {
                QCOMPARE(r["Heading1"].toString(), QString("Morning Song"));
            }
        }
        QCOMPARE(stored, titles);
        // The outcomes come in the order of the files, so the first one belongs to one.cho, which
        // clashes with the item already in the library.
        if (skipExisting) {
            QVERIFY(outcomes[0].reportLine().endsWith(
                "skipped: a song of this title is in the library already"));
        }
    }

    // A file that cannot be read or parsed, or whose row the database
    // refuses, is reported and leaves nothing; the others are imported.
    void badFilesLeaveNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("binary junk") << "junk";
        QTest::newRow("too large") << "large";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder named like a song") << "folder";
        QTest::newRow("missing") << "missing";
        QTest::newRow("row refused") << "refused";
        QTest::newRow("XML with entities") << "entities";
        // The kernel's log says it is a regular, empty file; a read of it
        // waits for the next message.
        QTest::newRow("link to a system file") << "system";
    }
    void badFilesLeaveNothing()
    {
        QFETCH(QString, kind);
        TestLibrary lib;
        const QString bad = lib.folder() + "/bad.cho";
        if (kind == "junk") {
            // The length 5 has to be given because the first byte is zero: without it the array
            // would end there and the file would be empty. Repeated 100 times, it makes 500 bytes.
            QVERIFY(WriteTestFile(bad, QByteArray("\x00\x01\x02\xff\xfe", 5).repeated(100)));
        } else if (kind == "large") {
            // The file is the 13 bytes of the title line plus 5,242,880 letters, a little over 5
            // MiB. It has a proper title and words, so size is the only reason to refuse it. If
            // the limit for song files is ever raised above this, the row needs a larger file.
            QVERIFY(WriteTestFile(bad, "{title: Big}\n" + QByteArray(5 * 1024 * 1024, 'a')));
        } else if (kind == "pipe" || kind == "folder") {
            // Opening a pipe that nobody writes to can block, so a reader that does not check the
            // kind of file first would hang here and not merely fail.
            if (!MakeNonRegularFile(kind, bad)) {
                QSKIP("this machine cannot make it");
            }
        } else if (kind == "refused") {
            QVERIFY(WriteTestFile(bad, "{title: Refused}\nwords\n"));
            // The trigger refuses this one title and lets the good song through. RAISE(ABORT)
            // undoes only the failing INSERT and leaves the surrounding transaction open, which is
            // how the next file can still be written in the same batch.
            lib.exec("CREATE TRIGGER t BEFORE INSERT ON items WHEN NEW.Title = 'Refused' "
                     "BEGIN SELECT RAISE(ABORT, 'no room'); END");
        } else if (kind == "system") {
            QVERIFY(QFile::link("/proc/kmsg", bad));
        } else if (kind == "entities") {
            // The document is well-formed and tiny: &b; stands for three times &a;, twelve letters
            // in all. It must still be refused, so the test does not depend on how large the
            // expansion would get.
            QVERIFY(WriteTestFile(
                lib.folder() + "/bad.xml",
                "<?xml version='1.0'?><!DOCTYPE s [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]>"
                "<song><properties><titles><title>&b;</title></titles></properties>"
                "<lyrics><verse name='v1'><lines>&b;</lines></verse></lyrics></song>"));
        }
        // The kind "missing" matches no branch above, so bad.cho is simply never made.
        QVERIFY(WriteTestFile(lib.folder() + "/good.cho", kChordPro));
        auto doc = lib.openDocument();
        const QString badPath = kind == "entities" ? lib.folder() + "/bad.xml" : bad;
        // The bad file goes first on purpose: the good one after it can be imported only if the
        // failure did not end the run.
        const auto outcomes =
            SongImport::importFiles(*doc, {badPath, lib.folder() + "/good.cho"}, {});
        QCOMPARE(int(outcomes.size()), 2);
        QVERIFY2(!outcomes[0].imported, qPrintable(outcomes[0].reportLine()));
        QVERIFY(!outcomes[0].reason.isEmpty());
        QVERIFY2(outcomes[1].imported, qPrintable(outcomes[1].reportLine()));
        const QList<Row> rows = items(lib);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]["Title"].toString(), QString("Morning Song"));
    }

    void progressCanStop()
    {
        TestLibrary lib;
        const QStringList files = plainSongs(lib, 4);
        QCOMPARE(files.size(), 4);
        auto doc = lib.openDocument();
        QList<int> seen;
        // The callback runs after a file is dealt with, with done counting from 1, and returning
        // false ends the import. At 1 it returns true, at 2 it returns false, so files 3 and 4 are
        // never reached. A wrong total would stop the run at once and leave only 1 in the list.
        const auto outcomes = SongImport::importFiles(*doc, files, {}, [&](int done, int total) {
            seen << done;
            return done < 2 && total == 4;
        });
        QCOMPARE(seen, (QList<int>{1, 2}));
        // Stopping is not a failure: the two files already done keep their outcomes and their
        // rows, and the files not reached have no outcome at all.
        QCOMPARE(int(outcomes.size()), 2);
        QCOMPARE(items(lib).size(), 2);
    }

    // A library another program holds for writing fails the import once,
    // before a file is read, rather than once for every file; the import
    // leaves the connection free for the next one.
    void lockedLibraryFailsOnce()
    {
        TestLibrary lib;
        const QStringList files = plainSongs(lib, 3);
        QCOMPARE(files.size(), 3);
        auto doc = lib.openDocument();
        int read = 0;
        // Counts progress calls, which stand for files dealt with. After the failed import the
        // count must still be 0, which shows that the error came before the first file.
        const auto counted = [&](int, int) {
            ++read;
            return true;
        };
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        // The import therefore cannot start its own writing until the COMMIT below.
        lib.exec("BEGIN IMMEDIATE");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SongImport::importFiles(*doc, files, {}, counted));
        lib.exec("COMMIT");
        QCOMPARE(read, 0);
        QCOMPARE(items(lib).size(), 0);
        // Uses the same document as the failed import. A transaction left open by that failure
        // would get in the way here.
        QCOMPARE(int(SongImport::importFiles(*doc, files, {}).size()), 3);
        QCOMPARE(items(lib).size(), 3);
    }

    // A title far longer than its field is cut between characters, and its
    // numbered copy stays within the field too.
    void longTitleOfCharacterPairs()
    {
        TestLibrary lib;
        // One character of four bytes in UTF-8 and of two units, a surrogate pair, in a QString. A
        // cut at an odd number of units would split a pair and leave half a character.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Title and artist together take 800,000 bytes, so the file is long enough to overflow
        // both fields many times over and still well below the size that badFilesLeaveNothing
        // expects to be refused.
        const QString title = emoji.repeated(100000);
        QVERIFY(WriteTestFile(lib.folder() + "/long.cho", "{title: " + title.toUtf8() +
                                                              "}\n{artist: " + title.toUtf8() +
                                                              "}\nwords\n"));
        auto doc = lib.openDocument();
        // The second run meets the shortened title of the first, not the full one, and has to
        // number it.
        for (int run = 0; run < 2; ++run) {
            const auto outcomes = SongImport::importFiles(*doc, {lib.folder() + "/long.cho"}, {});
            QVERIFY2(outcomes[0].imported, qPrintable(outcomes[0].reportLine().left(300)));
        }
        const QList<Row> rows = items(lib);
        QCOMPARE(rows.size(), 2);
        // 127 pairs are 254 units, and one more pair would make 256, which is too long for the
        // field.
        QCOMPARE(rows[0]["Title"].toString(), emoji.repeated(127));
        QCOMPARE(rows[0]["Heading1"].toString(), emoji.repeated(127));
        QCOMPARE(rows[0]["Heading2"].toString(), emoji.repeated(127));
        // The suffix " (2)" takes four units, so the title gives up two pairs to make room: 125
        // pairs are 250 units, and with the suffix 254 again. Adding the suffix first and cutting
        // afterwards would lose the number.
        QCOMPARE(rows[1]["Title"].toString(), emoji.repeated(125) + " (2)");
    }

    // A file whose name is not valid in the locale's encoding is found in its
    // folder and read by its bytes, and reported with the bytes shown.
    void nameNotInTheLocalesEncoding()
    {
        TestLibrary lib;
        const QByteArray folder = QFile::encodeName(lib.folder());
        // The byte E8 is "è" in Latin-1 but does not form a valid character in UTF-8 when an "r"
        // follows it.
        const QByteArray name = folder + "/P\xe8re.cho";
        // The file is made with the system call because the name has to reach the disk byte for
        // byte, and a QString would be encoded on the way. O_EXCL makes the call fail if the name
        // exists already.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const QByteArray song = "{title: Notre P\xc3\xa8re}\nwords\n";
        QCOMPARE(::write(fd, song.constData(), size_t(song.size())), ssize_t(song.size()));
        ::close(fd);

        const QStringList files = SongImport::collect({lib.folder()});
        QCOMPARE(files.size(), 1);
        // The path in the list is a QString, yet encoding it must give back the exact bytes on
        // disk. Without that round trip the file could be listed but not opened.
        QCOMPARE(FileNames::encode(files[0]), name);
        auto doc = lib.openDocument();
        const auto outcomes = SongImport::importFiles(*doc, files, {});
        QCOMPARE(int(outcomes.size()), 1);
        QVERIFY2(outcomes[0].imported, qPrintable(outcomes[0].reportLine()));
        // The unreadable byte appears as the four characters \xe8, while the title, which comes
        // from valid UTF-8 inside the file, keeps its "è". The item's FileName uses the same
        // spelling.
        QCOMPARE(report(outcomes, lib.folder()),
                 QStringList{"P\\xe8re.cho: imported \"Notre P\u00e8re\""});
        QCOMPARE(items(lib)[0]["FileName"].toString(), QString("P\\xe8re.cho"));

        // Named by itself, as a path read from the system.
        const auto direct =
            SongImport::importFiles(*doc, SongImport::collect({FileNames::decode(name)}), {});
        QCOMPARE(int(direct.size()), 1);
        QVERIFY2(direct[0].imported, qPrintable(direct[0].reportLine()));
        // QTemporaryDir cannot remove a name it cannot read.
        QCOMPARE(::unlink(name.constData()), 0);
    }

    // A second import of the same files, run while the first is between
    // two batches (or files), skips or numbers what the first has written,
    // and the first then does the same with what the second wrote: no title
    // twice, whichever connection each import uses.
    void concurrentImportsSkipOrNumber_data()
    {
        QTest::addColumn<bool>("skipExisting");
        QTest::addColumn<bool>("odbc");
        QTest::newRow("skip") << true << false;
        QTest::newRow("number") << false << false;
        QTest::newRow("skip, ODBC") << true << true;
        QTest::newRow("number, ODBC") << false << true;
    }
    void concurrentImportsSkipOrNumber()
    {
        QFETCH(bool, skipExisting);
        QFETCH(bool, odbc);
        // The ODBC rows open the library's SQLite file by its path through the driver, so they
        // need both the driver and a library that is such a file.
        if (odbc && (TestLibrary::onServer() || !QFile::exists(kSqliteOdbcDriver))) {
            QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed, or no SQLite file");
        }
        TestLibrary lib;
        const QStringList files = plainSongs(lib, 250);
        QCOMPARE(files.size(), 250);
        // The first import runs on its own connection, by ODBC or by the usual way. The second
        // document below has another, so neither import can rely on titles it remembers from its
        // own writing.
        std::unique_ptr<CVesperonDoc> first;
        if (odbc) {
            first = std::make_unique<CVesperonDoc>();
            first->OnNewDocument(
                QStringLiteral("ODBC;DRIVER=%1;Database=%2").arg(kSqliteOdbcDriver, lib.path()));
        } else {
            first = lib.openDocument();
        }
        auto second = lib.openDocument();
        SongImport::Options options;
        options.skipExisting = skipExisting;
        // The first batch of the SQLite import is 200 files: committed then.
        SongImport::importFiles(*first, files, options, [&](int done, int) {
            // The second import runs to its end inside the first one's callback. This works only
            // if the first has committed and holds no write lock at that moment. It is given no
            // callback itself, so it does not start a third.
            if (done == 200) {
                SongImport::importFiles(*second, files, options);
            }
            return true;
        });
        // With skipping, the first import writes songs 0 to 199, the second adds 200 to 249, and
        // the first then finds those 50 present: 250 rows. With numbering, both imports write all
        // their files, which makes 500.
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items"), skipExisting ? 250 : 500);
        QCOMPARE(lib.scalar("SELECT COUNT(DISTINCT Title) FROM items"),
                 lib.scalar("SELECT COUNT(*) FROM items"));
        if (!skipExisting) {
            // The numbered copies come from both sides: the second import numbers songs 0 to 199,
            // and the first, going on afterwards, numbers 200 to 249. That is 200 + 50, one copy
            // of each song.
            QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items WHERE Title LIKE '% (2)'"), 250);
        }
    }

    // The library stops taking rows after the first batch: the files it
    // took are reported as imported, the rest as not, and a second run
    // that skips existing titles brings in only the rest.
    void failedBatchReportsWhatWasWritten()
    {
        if (TestLibrary::onServer()) {
            QSKIP("holds the write lock of a SQLite file");
        }
        TestLibrary lib;
        const QStringList files = plainSongs(lib, 250);
        QCOMPARE(files.size(), 250);
        auto doc = lib.openDocument();
        // SQLite waits this many milliseconds for a lock before it gives up, so the failure
        // provoked below comes quickly.
        doc->database().execute("PRAGMA busy_timeout=50");
        // Kept outside the try block because an import that throws returns nothing. What is known
        // about the files then comes from the exception.
        std::vector<SongImport::Outcome> outcomes;
        QString failure;
        try {
            SongImport::importFiles(*doc, files, {}, [&](int done, int) {
                if (done == 200) {
                    // By now the first 200 files are committed and the lock is free to take. Once
                    // it is held, the second batch cannot be written.
                    lib.exec("BEGIN IMMEDIATE");
                }
                return true;
            });
        } catch (const SongImport::Interrupted &e) {
            outcomes = e.outcomes();
            failure = e.text();
        }
        // Gives the write lock back. The second run at the end of the test could not write without
        // it.
        lib.exec("COMMIT");
        QVERIFY(!failure.isEmpty());
        // Every file has an outcome in the original order, including the 50 whose batch was lost.
        // Those must not be reported as imported merely because they had been read.
        QCOMPARE(int(outcomes.size()), 250);
        for (int i = 0; i < 250; ++i) {
            QCOMPARE(outcomes[size_t(i)].path, files[i]);
            QCOMPARE(outcomes[size_t(i)].imported, i < 200);
        }
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items"), 200);
        const QString text = SongImport::reportText(outcomes, files.size(), failure);
        QVERIFY2(text.startsWith("200 of 250 files imported. The import stopped"),
                 qPrintable(text.left(200)));
        QVERIFY(text.contains(failure));

        SongImport::Options skip;
        skip.skipExisting = true;
        const auto again = SongImport::importFiles(*doc, files, skip);
        // Skipped files have an outcome too, so the imported ones are counted and the size of the
        // result is not used. Of 250 files, the 200 already present are skipped and 50 remain.
        QCOMPARE(int(std::count_if(again.begin(), again.end(),
                                   [](const auto &o) { return o.imported; })),
                 50);
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items"), 250);
        // A numbered copy would mean that a song from the first batch had been brought in twice.
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items WHERE Title LIKE '%(2)'"), 0);
    }

    // An item written out and read back in has the same texts, and the key
    // written says how its chords are shown.
    void exportRoundTrip_data()
    {
        QTest::addColumn<bool>("openLyrics");
        QTest::addColumn<QString>("firstChord");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("key");       // the key the file is written with
        QTest::addColumn<int>("backTranspose"); // the item read back in
        QTest::addColumn<bool>("backFlats");
        for (const bool ol : {false, true}) {
            const char *format = ol ? "OpenLyrics" : "ChordPro";
            // Starts a row named after the format and fills in the first column, so each line
            // below gives only the remaining six. Both formats run through the same cases.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", format, name) << ol;
            };
            row("G as written") << "G" << 0 << false << "G" << 0 << false;
            // G raised by three semitones is the same note in this row and the next. The
            // preference alone decides whether it is written Bb or A#.
            row("G up 3, flats") << "G" << 3 << true << "Bb" << 3 << true;
            row("G up 3, sharps") << "G" << 3 << false << "A#" << 3 << false;
            row("C# spelled as preferred") << "C#" << 0 << true << "Db" << 0 << true;
            // The key is taken from the first chord: Am7 loses its 7, keeps its minor, and two
            // semitones down becomes Gm.
            row("minor down 2") << "Am7" << -2 << false << "Gm" << -2 << false;
            row("minor, flats") << "Em" << 1 << true << "Fm" << 1 << true;
            row("F preferring sharps") << "F" << 0 << false << "F" << 0 << false;
            row("F preferring flats") << "F" << 0 << true << "F" << 0 << true;
            // OpenLyrics has only the key to say it, and C says sharps.
            row("C preferring flats") << "C" << 5 << true << "F" << 5 << true;
            row("C untransposed preferring flats") << "C" << 0 << true << "C" << 0 << !ol;
            // Whole octaves are dropped: 200 is 16 times 12 plus 8, so the item comes back with 8,
            // and D raised by 8 semitones is A#.
            row("far transposition") << "D" << 200 << false << "A#" << 8 << false;
        }
    }
    void exportRoundTrip()
    {
        QFETCH(bool, openLyrics);
        QFETCH(QString, firstChord);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(QString, key);
        QFETCH(int, backTranspose);
        QFETCH(bool, backFlats);
        TestLibrary lib;
        const QString text =
            QStringLiteral("{%1}Amazing {D}grace\nhow {C}sweet\n&\nsecond \"verse\"")
                .arg(firstChord);
        // The title has an accent, an ampersand and angle brackets, and the words contain
        // quotation marks, so text that is not escaped in XML or not written as UTF-8 would fail
        // to come back the same.
        const int id = lib.addItem(QString::fromUtf8("Grâce & <Peace>"), 7, "", text, 3,
                                   "J. Newton", "Public domain");
        lib.exec(QStringLiteral("UPDATE items SET BPM=72, Transpose=%1, PreferFlats=%2 WHERE ID=%3")
                     .arg(transpose)
                     .arg(flats ? 1 : 0)
                     .arg(id));
        auto doc = lib.openDocument();
        SongFile song;
        QVERIFY(SongImport::songOfItem(*doc, id, song));
        QCOMPARE(song.key, key);
        SongFile none;
        // An ID that no item has gives false and no song.
        QVERIFY(!SongImport::songOfItem(*doc, 999, none));
        const QString path = lib.folder() + (openLyrics ? "/out.xml" : "/out.cho");
        QVERIFY(WriteTestFile(path, openLyrics ? SongFiles::writeOpenLyrics(song)
                                               : SongFiles::writeChordPro(song)));
        // The item has to go before its file is read back. Otherwise the import would number the
        // title as a clash, and items(lib).first() would still be the old row.
        lib.exec(QStringLiteral("DELETE FROM items WHERE ID=%1").arg(id));
        const auto outcomes = SongImport::importFiles(*doc, {path}, {});
        QVERIFY2(outcomes[0].imported, qPrintable(outcomes[0].reportLine()));
        // The importer must know each directive that the exporter writes.
        QCOMPARE(outcomes[0].unknownDirectives, 0);
        const Row back = items(lib).first();
        QCOMPARE(back["Title"].toString(), QString::fromUtf8("Grâce & <Peace>"));
        // The words were stored with bare line feeds and come back with CRLF, so the expected text
        // is converted before comparing.
        QCOMPARE(back["Field1"].toString().trimmed(), crlf(text));
        QCOMPARE(back["Heading2"].toString(), QString("J. Newton"));
        QCOMPARE(back["Field2"].toString(), QString("Public domain"));
        QCOMPARE(back["BPM"].toInt(), 72);
        QCOMPARE(back["Subtype"].toInt(), 3);
        QCOMPARE(back["Transpose"].toInt(), backTranspose);
        QCOMPARE(back["PreferFlats"].toInt() != 0, backFlats);
    }

    // Comments and the capo are the musicians' notes: kept beside the words,
    // where the layouts of songs never show them, and not on any screen.
    void chordProCommentsAreNotes()
    {
        TestLibrary lib;
        const QString path = lib.folder() + "/grace.cho";
        QVERIFY(WriteTestFile(path, "{title: Grace}\n{copyright: PD}\n{capo: 2}\n{c: Capo 2}\n"
                                    "[G]Amazing grace\n\n{comment: Repeat chorus}\n\n"
                                    "{soc}\n{ci: softly}\n[C]Chorus\n{eoc}\n"));
        auto doc = lib.openDocument();
        const auto outcomes = SongImport::importFiles(*doc, {path}, {});
        // The four notes are the capo, {c:}, {comment:} and {ci:}.
        QCOMPARE(report(outcomes, lib.folder()),
                 QStringList{"grace.cho: imported \"Grace\" (4 notes kept for the song sheet, "
                             "not shown)"});
        const Row row = items(lib).first();
        // The comment stands between two blank lines, yet only one verse break results: a
        // paragraph that holds nothing but a note must not leave an empty verse behind.
        QCOMPARE(row["Field1"].toString(), QString("{G}Amazing grace\r\n&\r\n{C}Chorus"));
        QCOMPARE(row["Field2"].toString(), QString("PD\r\n{capo: 2}\r\n{comment: Capo 2}\r\n"
                                                   "{comment: Repeat chorus}\r\n"
                                                   "{comment: softly}"));
        // BuildItemScreens takes no item as an argument, so the row is first made the current one
        // in the document's items set.
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(row["ID"].toInt()), QString());
        const ScreenList screens = doc->BuildItemScreens();
        QCOMPARE(screens.items.size(), 4); // two screens, the end and the menu
        for (const QString &screen : screens.items) {
            QVERIFY2(!screen.contains("Capo") && !screen.contains("Repeat") &&
                         !screen.contains("softly"),
                     qPrintable(screen));
        }
    }

    // --export-chordpro writes ChordPro only: colour marks go, inline chords
    // become chords, the flat preference is a directive of ours, the notes
    // are ChordPro's own; read back in, the item is the same.
    void chordProExportReadsBack_data()
    {
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("backField1"); // empty: field1
        QTest::addColumn<QStringList>("written");
        // Numbers in square brackets are colour marks and are dropped, while a chord between two ¬
        // signs becomes an ordinary one. The words read back therefore differ from field1, and
        // backField1 says how.
        QTest::newRow("colour marks and inline chords")
            << QString::fromUtf8("[2]{G}Amazing[0] \u00acD\u00acgrace\r\n&\r\n[5]how[0] sweet")
            << "PD" << 0 << false << "{G}Amazing {D}grace\r\n&\r\nhow sweet"
            << QStringList{"[G]Amazing [D]grace\n", "\nhow sweet\n"};
        // The file keeps the chords as stored and gives the transposition separately, so the key
        // written is G and not the key that sounds.
        QTest::newRow("transposed down, sharps")
            << "{G}Amazing grace" << QString() << -2 << false << QString()
            << QStringList{"{key: G}\n", "{transpose: -2}\n", "{x_vesperon_prefer_flats: no}\n"};
        QTest::newRow("transposed up, flats as the key says")
            << "{G}Amazing grace" << QString() << 3 << true << QString()
            << QStringList{"{key: G}\n", "{transpose: 3}\n", "{x_vesperon_prefer_flats: yes}\n"};
        QTest::newRow("capo and comments")
            << "{G}Amazing grace"
            << "Public domain\r\n{capo: 3}\r\n{comment: Repeat chorus}" << 0 << false << QString()
            << QStringList{"{copyright: Public domain}\n", "{capo: 3}\n",
                           "{comment: Repeat chorus}\n"};
    }
    void chordProExportReadsBack()
    {
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(QString, backField1);
        QFETCH(QStringList, written);
        TestLibrary lib;
        // Heading1 is the same as the title and the type is 7 because both are compared
        // afterwards: the import sets the heading from the title, and gives chord sheets the type
        // configured in the library, which is left unchanged here.
        const int id = lib.addItem("Grace", 7, "Grace", field1, 3, "J. Newton", field2);
        lib.exec(QStringLiteral("UPDATE items SET BPM=72, Transpose=%1, PreferFlats=%2 WHERE ID=%3")
                     .arg(transpose)
                     .arg(flats ? 1 : 0)
                     .arg(id));
        auto doc = lib.openDocument();
        SongFile song;
        QVERIFY(SongImport::songOfItem(*doc, id, song));
        const QByteArray bytes = SongFiles::writeChordPro(song);
        const QString file = QString::fromUtf8(bytes);
        for (const QString &part : written) {
            QVERIFY2(file.contains(part), qPrintable(file));
        }
        // None of the item's own marks may reach the file. The escaped bracket is on the list
        // because a mark written as plain text would otherwise come out in that form.
        for (const char *own : {"\\[", "\u00ac", "[0]", "[2]", "[5]"}) {
            QVERIFY2(!file.contains(QString::fromUtf8(own)), qPrintable(file));
        }
        // Some ChordPro programs accept a transposition ending in s or f to choose sharps or
        // flats. The preference has its own directive here, so the number must stand alone.
        QVERIFY2(!file.contains(QRegularExpression("transpose: -?[0-9]+[sf]")), qPrintable(file));
        // The row is read before the deletion, as it is what the imported item is measured
        // against.
        const Row before = items(lib).first();
        lib.exec(QStringLiteral("DELETE FROM items WHERE ID=%1").arg(id));
        const QString path = lib.folder() + "/out.cho";
        QVERIFY(WriteTestFile(path, bytes));
        const auto outcomes = SongImport::importFiles(*doc, {path}, {});
        QVERIFY2(outcomes[0].imported, qPrintable(outcomes[0].reportLine()));
        QCOMPARE(outcomes[0].unknownDirectives, 0);
        const Row back = items(lib).first();
        // Field1 is left to the last check because colour marks are lost on purpose. The remaining
        // columns listed must be equal.
        for (const char *column : {"Title", "Heading1", "Heading2", "Field2", "BPM", "Transpose",
                                   "PreferFlats", "Subtype", "Type"}) {
            QVERIFY2(
                back[column] == before[column],
                qPrintable(QStringLiteral("%1: %2, not %3")
                               .arg(column, back[column].toString(), before[column].toString())));
        }
        QCOMPARE(back["Field1"].toString(), backField1.isEmpty() ? field1 : backField1);
    }

    // A large import with a few bad files: the report names the refused
    // files first, with their reasons, holds every line, and copies itself.
    void importReportNamesEveryFile()
    {
        TestLibrary lib;
        const QStringList good = plainSongs(lib, 39);
        QCOMPARE(good.size(), 39);
        // Named to sort among the good ones, not before them.
        QVERIFY(WriteTestFile(lib.folder() + "/25-bad.cho", QByteArray("{title: Only}\n")));
        QVERIFY(WriteTestFile(lib.folder() + "/38-bad.xml", QByteArray("<song><lyrics>")));
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // The prompter answers dialogs from this list in order: first the choice of files, then
        // the report. An unexpected dialog is rejected, and the checks after RunImportSongs then
        // fail.
        prompter.dialogs.push_back([&](QDialog &dlg) {
            auto *import = qobject_cast<CImportSongsDlg *>(&dlg);
            if (!import) {
                return int(QDialog::Rejected);
            }
            import->addPaths({lib.folder()});
            return int(QDialog::Accepted);
        });
        QString shown;
        QString copied;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            auto *text = dlg.findChild<QPlainTextEdit *>("report");
            auto *copy = dlg.findChild<QPushButton *>("copyReport");
            if (!text || !copy) {
                return int(QDialog::Rejected);
            }
            shown = text->toPlainText();
            // Cleared first, so that the text found afterwards can only come from the click on the
            // button.
            QGuiApplication::clipboard()->clear();
            copy->click();
            copied = QGuiApplication::clipboard()->text();
            return int(QDialog::Accepted);
        });
        RunImportSongs(*doc, nullptr);
        // Two dialogs and no message box: the bad files must be told in the report and must not
        // interrupt the user one by one.
        QCOMPARE(prompter.dialogRuns, 2);
        QCOMPARE(prompter.messages, QStringList());
        QCOMPARE(items(lib).size(), 39);

        const QStringList lines = shown.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), "no report");
        QCOMPARE(lines.first(), QString("39 of 41 files imported."));
        // Gives the index of the first line that contains the text, or -1. Index 0 is the summary
        // line, so the checks ask for more than 0 to show that a file has a line of its own.
        const auto lineOf = [&](const QString &part) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).contains(part)) {
                    return i;
                }
            }
            return -1;
        };
        const int bad1 = lineOf("25-bad.cho: skipped: no words");
        const int bad2 = lineOf("38-bad.xml: skipped: not well-formed XML");
        QVERIFY2(bad1 > 0 && bad2 > 0, qPrintable(shown));
        // The first imported file must come after both refused ones, although the names would sort
        // them in between.
        const int firstImported = lineOf(": imported \"");
        QVERIFY(firstImported > bad1 && firstImported > bad2);
        for (int i = 0; i < 39; ++i) {
            // The quotation mark after the number matters: without it the text for Song 1 would
            // also be found in the line of 11.txt, and a missing line could go unnoticed.
            QVERIFY2(lineOf(QStringLiteral("%1.txt: imported \"Song %1\"").arg(i)) > 0,
                     qPrintable(QString::number(i)));
        }
        // The list must be complete, with no closing line that only says how many more files there
        // are.
        QVERIFY(!shown.contains("more"));
        QCOMPARE(copied, shown);
    }
};

VESPERON_TEST(TestSongImport);
#include "tst_songimport.moc"
