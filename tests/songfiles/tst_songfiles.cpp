/*
 * Checks the readers for ChordPro, OpenLyrics and plain text, and the two writers, mostly through
 * QTest data tables. A slot ending in _data fills rows of input and expected result, and the slot
 * of the same name runs once per row. Expected songs are built by song() in the library's own
 * notation, where {G} is a chord and a line holding only an ampersand parts two screens. The
 * readers are pinned first against literal bytes. The writers are then checked by reading their
 * output back and, for a few songs, character by character.
 */
#include "TestRegistry.h"

#include "songfiles/SongFile.h"
#include "songfiles/SongKey.h"
#include "songfiles/SongText.h"
#include "text/ChordTransposer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace SongFiles;

// Table cells are stored by metatype, so this lets a row carry a whole SongFile and QFETCH take it
// out again. The macro specialises a Qt template, so it has to stand at global scope, outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(SongFile)

namespace {

// Copies up to the first NUL, so a literal with a NUL inside would be cut short here. Rows that
// need one call the QByteArray constructor with an explicit length.
QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// The fields a round trip must keep.
void compareSongs(const SongFile &actual, const SongFile &expected)
{
    // A failed QCOMPARE returns from this helper only; the calling slot carries on, and later
    // fields go unreported. hasChords and unknownDirectives are not compared here, because song()
    // does not set them; slots that care check them against columns of their own.
    QCOMPARE(actual.title, expected.title);
    QCOMPARE(actual.heading2, expected.heading2);
    QCOMPARE(actual.copyright, expected.copyright);
    QCOMPARE(actual.key, expected.key);
    QCOMPARE(actual.tempo, expected.tempo);
    QCOMPARE(actual.transpose, expected.transpose);
    QCOMPARE(actual.preferFlats, expected.preferFlats);
    QCOMPARE(actual.text, expected.text);
}

// What only ChordPro carries: the notes for the musicians.
void compareNotes(const SongFile &actual, const SongFile &expected)
{
    // Apart from compareSongs so that writtenAndRead can send a song with a capo and comments
    // through OpenLyrics and still compare everything that format does carry.
    QCOMPARE(actual.capo, expected.capo);
    QCOMPARE(actual.comments, expected.comments);
}

// Takes the song by value and returns the changed copy, so it can wrap a song() call inside a row.
// A capo of 0 stands for none.
SongFile withNotes(SongFile s, int capo, const QStringList &comments)
{
    s.capo = capo;
    s.comments = comments;
    return s;
}

// Builds the song a reader is expected to return. Text is in library notation, an empty string or
// a tempo of 0 means that the file gave no such fact, and the transposition is left for the caller
// to set.
SongFile song(const QString &title, const QString &text, const QString &heading2 = QString(),
              const QString &key = QString(), int tempo = 0, const QString &copyright = QString())
{
    SongFile s;
    s.title = title;
    s.text = text;
    s.heading2 = heading2;
    s.key = key;
    // compareSongs checks the preference too, so an expected song in Bb would differ from the one
    // read if this were left at its default.
    s.preferFlats = SongKey::prefersFlats(key); // as a reader gives it
    s.tempo = tempo;
    s.copyright = copyright;
    return s;
}

// Bytes that are no text: a fixed pseudo-random run without NUL bytes.
QByteArray junk(int size)
{
    QByteArray bytes(size, '\1');
    quint32 x = 12345;
    for (char &b : bytes) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the run is the same on each
        // machine. From 12345 the first step gives 3554416254; shifted right by 16 that is 54236,
        // whose remainder by 255 is 176, so the first byte is 177.
        x = x * 1103515245u + 12345u;
        // The remainder is 0 to 254 and the added one moves it to 1 to 255. A zero byte would let
        // the junk row pass by way of the NUL check alone.
        b = char((x >> 16) % 255 + 1);
    }
    return bytes;
}

QString samplesDir()
{
    // Named from the tests' folder: with a compiler cache this file's own
    // name may be relative to another folder than the one Qt searches from.
    return QFINDTESTDATA("songfiles/samples");
}

// One verse of OpenLyrics around lines, in a whole document.
QByteArray olDocument(const QByteArray &properties, const QByteArray &lyrics)
{
    // Both arguments are spliced in unescaped. Callers pass whole child elements, such as verses
    // with their lines, and have to write an ampersand in the words as an entity, or the document
    // is not well-formed.
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">\n"
               "<properties>") +
           properties + "</properties>\n<lyrics>" + lyrics + "</lyrics>\n</song>\n";
}

} // namespace

// QTest finds the private slots through the meta-object. In each table the cells of a row must
// follow the order and the exact types of the addColumn calls, and each QFETCH must use the
// column's name and type; a mismatch shows up only at run time.
class TestSongFiles : public QObject
{
    Q_OBJECT
private slots:
    void chordPro_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SongFile>("expected");
        QTest::addColumn<bool>("hasChords");
        QTest::addColumn<int>("unknownDirectives");

        // The artist lands in heading2 and the remark line vanishes. Two blank lines followed by
        // the start of the chorus still give a single screen break, not one for each.
        QTest::newRow("song with facts, chords and a chorus")
            << utf8("{title: Amazing Grace}\n"
                    "{artist: John Newton}\n"
                    "{key: G}\n"
                    "{tempo: 72}\n"
                    "{copyright: Public domain}\n"
                    "# written out for the tests\n"
                    "\n"
                    "[G]Amazing [G7]grace! how [C]sweet the [G]sound\n"
                    "That [G]saved a wretch like [D]me!\n"
                    "\n"
                    "\n"
                    "{start_of_chorus}\n"
                    "[G]I once was lost\n"
                    "{end_of_chorus}\n")
            << song("Amazing Grace",
                    "{G}Amazing {G7}grace! how {C}sweet the {G}sound\n"
                    "That {G}saved a wretch like {D}me!\n"
                    "&\n"
                    "{G}I once was lost",
                    "John Newton", "G", 72, "Public domain")
            << true << 0;
        // The short name may be followed by a blank instead of a colon. The last line has no line
        // end and still counts as words.
        QTest::newRow("short names, values without a colon")
            << utf8("{t Holy, Holy, Holy}\n{st:Nicaea}\nHoly, holy, holy!")
            << song("Holy, Holy, Holy", "Holy, holy, holy!", "Nicaea") << false << 0;
        // Artists push out the subtitle, so "Tune" is not in the result. The artist named twice is
        // listed once, and a directive's name is matched in any case and with a blank before its
        // colon.
        QTest::newRow("artists before the subtitle, joined")
            << utf8("{title: X}\n{subtitle: Tune}\n{artist: Ann}\n{ARTIST : Bob}\n"
                    "{artist: Ann}\nwords")
            << song("X", "words", "Ann, Bob") << false << 0;
        // Eight comments come back in file order, the one without a value adding none. "Capo 2" as
        // a comment does not set the capo. The comments and blank lines between "Sing" and the
        // chorus give one screen break, and the comment just before "Chorus" leaves no empty line
        // in the screen.
        QTest::newRow("comments kept apart from the words")
            << utf8("{c: Capo 2}\n[C]Sing\n{comment}\n\n{comment: Repeat chorus}\n\n"
                    "{soc}\n{ci: softly}\nChorus\n{cb: boxed}\n{eoc}\n{highlight: Key change}\n"
                    "{comment_italic: i}\n{comment_box: b}\n{c:  two\tblanks  }\nEnd")
            << withNotes(song("", "{C}Sing\n&\nChorus\n&\nEnd"), 0,
                         {"Capo 2", "Repeat chorus", "softly", "boxed", "Key change", "i", "b",
                          "two blanks"})
            << true << 0;
        QStringList hundred;
        QByteArray many;
        // Writes 105 comments but expects only notes 0 to 99. The five past the limit are counted
        // as unknown directives, which is how the drop becomes visible to the caller.
        for (int i = 0; i < 105; ++i) {
            many += QByteArray("{c: note ") + QByteArray::number(i) + "}\n";
            if (i < 100) {
                hundred << QStringLiteral("note %1").arg(i);
            }
        }
        QTest::newRow("a hundred comments kept, the rest dropped")
            << many + "words" << withNotes(song("", "words"), 0, hundred) << false << 5;
        QTest::newRow("capo kept, the first one")
            << utf8("{capo: 3}\n{capo: 5}\nwords") << withNotes(song("", "words"), 3, {}) << false
            << 0;
        // Capo 0 is understood, so it does not count as unknown, yet it is stored like a file
        // without a capo.
        QTest::newRow("capo 0 is no capo")
            << utf8("{capo: 0}\nwords") << song("", "words") << false << 0;
        // "high" and 99 are each counted as unknown, which makes 2, and neither uses up the place
        // of the first capo: the later meta form still sets 4.
        QTest::newRow("capo that is no fret dropped")
            << utf8("{capo: high}\n{capo: 99}\n{meta: capo 4}\nwords")
            << withNotes(song("", "words"), 4, {}) << false << 2;
        // A bracket in a tab is not a chord, so [3] turns into (3); hasChords is true only because
        // of the last line. The sign U+00AC is dropped, and the blank before it goes as a trailing
        // blank. The empty line inside the tab does not part the screen.
        QTest::newRow("tab kept as it stands, brackets as parentheses")
            << utf8("{sot}\ne|--[3]--|\n\nB|--1--|\nG| \xc2\xac\n{eot}\n[G]Words")
            << song("", "e|--(3)--|\n\nB|--1--|\nG|\n&\n{G}Words") << true << 0;
        // The four are new_song, the album in a meta directive, x_custom and the unknown
        // x_vesperon name. The artist in a meta directive is read like a plain artist directive
        // and is not counted.
        QTest::newRow("unknown directives counted")
            << utf8("{title: T}\n{capo: 2}\n{new_song}\n{meta: album X}\n{meta: artist Y}\n"
                    "{x_custom}\n{x_vesperon_unknown: 1}\nwords")
            << withNotes(song("T", "words", "Y"), 2, {}) << false << 4;
        // The library ends a chord at a closing brace, so one inside a name becomes a parenthesis:
        // [a}b] gives {a)b}. As the first character of the name it stays, as in {}y}. The third
        // name runs to the first closing bracket and so takes in the opening bracket before G.
        QTest::newRow("a closing brace in a chord's name")
            << utf8("[a}b]x [}y]z [{k}[G]w") << song("", "{a)b}x {}y}z {{k)[G}w") << true << 0;
        // In library text [2] is a colour mark and a pair of U+00AC signs holds an inline chord.
        // Escaped brackets in words therefore become parentheses and the signs are dropped, while
        // brackets inside a chord's name can stay.
        QTest::newRow("the library's own marks are not read from words")
            << utf8("\\[2\\]grace\\[0\\] \xc2\xac"
                    "G\xc2\xac x\n[\\[5\\]]y")
            << song("", "(2)grace(0) G x\n{[5]}y") << true << 0;
        // Inside a section blank lines are kept in their number, except at its edges: the ones
        // before "a" and after "b" go. After the section ends, one blank line parts screens again.
        QTest::newRow("blank lines inside a section stay")
            << utf8("{sov}\n\na\n\n\nb\n\n{eov}\nc\n\nd") << song("", "a\n\n\nb\n&\nc\n&\nd")
            << false << 0;
        // Each change of section gives one break. The stray end of a verse after the bridge
        // neither adds a second one nor counts as unknown.
        QTest::newRow("sections part screens without blank lines")
            << utf8("a\n{soc}\nb\n{eoc}\nc\n{sob}\nd\n{eob}\n{eov}\ne")
            << song("", "a\n&\nb\n&\nc\n&\nd\n&\ne") << false << 0;
        // The first call comes before a chorus has been read, so it adds nothing, not even a
        // break. The two later calls each put in a full copy as a screen of its own.
        QTest::newRow("chorus sung again")
            << utf8("{chorus}\n{soc}\nChorus\n{eoc}\nVerse one\n{chorus}\nVerse two\n{chorus}")
            << song("", "Chorus\n&\nVerse one\n&\nChorus\n&\nVerse two\n&\nChorus") << false << 0;
        // A backslash before x is no escape, so both characters stay. A bracket with no partner on
        // its line becomes a parenthesis, an escaped remark sign does not start a remark, and an
        // escaped closing bracket does not end the chord's name.
        QTest::newRow("escapes and a bracket never closed")
            << utf8("a \\[b\\] \\\\ \\x [c\n\\#not a comment [x\\]y]z\n\\{brace")
            << song("", "a (b) \\ \\x (c\n#not a comment {x]y}z\n{brace") << true << 0;
        // A line holding only an ampersand is the library's screen break, so ampersands in words
        // and chord names become plus signs. The title is not cut into screens and keeps its own.
        QTest::newRow("an ampersand cannot cut the screen")
            << utf8("{title: Faith & Hope}\nFather & Son\n[A&B]x\n&")
            << song("Faith & Hope", "Father + Son\n{A+B}x\n+") << true << 0;
        QTest::newRow("CR LF and CR line ends") << utf8("{title: T}\r\none\r\n\r\ntwo\rthree\r\n")
                                                << song("T", "one\n&\ntwo\nthree") << false << 0;
        // Neither directive is closed, yet both are obeyed: the title is "Open", and the chorus
        // start is recognised instead of being shown as words or counted as unknown.
        QTest::newRow("directive never closed reads to the line's end")
            << utf8("{title: Open\n{soc\nwords") << song("Open", "words") << false << 0;
        // Each of the two brace lines counts once, not once per brace, and the 100,000 brackets
        // become as many parentheses. At this size a reader that recursed per brace, or searched
        // the line again from each bracket, would fail or crawl.
        QTest::newRow("deeply nested braces are one unknown directive")
            << QByteArray(100000, '{') + "\n{{{{title: x}}}}\n" + QByteArray(100000, '[') +
                   "\nwords"
            << song("", QString(100000, u'(') + "\nwords") << false << 2;
        // Tabs reach to the next multiple of eight, counted before the chords are taken out: "[]a"
        // fills three columns, so the tab becomes five blanks. The empty chord then disappears, as
        // do the trailing blanks and the blank last line.
        QTest::newRow("empty chord, tabs and blanks at the end")
            << utf8("[]a\tb   \n   ") << song("", "a     b") << false << 0;
        // Blanks are trimmed after the empty chord is gone, or "end" would keep one. The second
        // line, empty only because its chord was dropped, does not part the screen.
        QTest::newRow("empty chord at the end leaves no blank")
            << utf8("end []\n[] \nnext") << song("", "end\nnext") << false << 0;
        // "First" means the first usable one: "fast" holds no number and is passed over, "90 bpm"
        // gives 90, and the later 100 is ignored.
        QTest::newRow("first of each fact counts")
            << utf8("{title: One}\n{title: Two}\n{key: A}\n{key: B}\n{tempo: fast}\n"
                    "{tempo: 90 bpm}\n{tempo: 100}\nw")
            << song("One", "w", "", "A", 90) << false << 0;
    }
    // Calls the reader without a file name, so a song without a title is expected to have an empty
    // one; titles taken from file names are tested through parse() further down.
    void chordPro()
    {
        QFETCH(QByteArray, file);
        QFETCH(SongFile, expected);
        QFETCH(bool, hasChords);
        QFETCH(int, unknownDirectives);
        const SongParse parsed = parseChordPro(file);
        QVERIFY2(parsed.ok, qPrintable(parsed.error));
        compareSongs(parsed.song, expected);
        compareNotes(parsed.song, expected);
        QCOMPARE(parsed.song.hasChords, hasChords);
        QCOMPARE(parsed.song.unknownDirectives, unknownDirectives);
    }

    void openLyrics_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SongFile>("expected");
        QTest::addColumn<bool>("hasChords");

        // The order names x9, which no verse has, so it is skipped, and "c" is written out twice.
        // The E minor chord is put together from root, structure and bass as Em7/D, while the
        // element's content stays in the words. The comment inside the lines is dropped, the break
        // at the end of "Tune my heart" adds no line, and an author named twice is listed once.
        QTest::newRow("song in verse order")
            << olDocument("\n  <titles><title>Come, Thou Fount</title><title>Alt</title></titles>\n"
                          "  <authors><author type=\"words\">Robert Robinson</author>"
                          "<author type=\"music\">John Wyeth</author>"
                          "<author>Robert Robinson</author></authors>\n"
                          "  <copyright>Public domain</copyright>\n"
                          "  <key>D</key><tempo type=\"bpm\"> 96 </tempo>\n"
                          "  <verseOrder>v1 c v2 x9 c</verseOrder>\n",
                          "\n  <verse name=\"v1\">\n"
                          "    <lines>\n"
                          "      <chord name=\"D\"/>Come, thou <chord name=\"G\"/>Fount<br/>\n"
                          "      of every   blessing\n"
                          "    </lines>\n"
                          "    <lines>Tune my heart<br/></lines>\n"
                          "  </verse>\n"
                          "  <verse name=\"c\"><lines>Praise the mount</lines></verse>\n"
                          "  <verse name=\"v2\"><lines>Here I raise<comment>slowly</comment> "
                          "mine <chord root=\"E\" structure=\"m7\" bass=\"D\">E</chord>"
                          "benezer</lines></verse>\n")
            << song("Come, Thou Fount",
                    "{D}Come, thou {G}Fount\nof every blessing\nTune my heart\n&\n"
                    "Praise the mount\n&\nHere I raise mine {Em7/D}Ebenezer\n&\nPraise the mount",
                    "Robert Robinson, John Wyeth", "D", 96, "Public domain")
            << true;
        // Two verses named v1 are the same verse in two languages; only the first is used. A verse
        // without a name cannot repeat another and is kept.
        QTest::newRow("no verse order: the file's order, first of a name")
            << olDocument("<titles><title>T</title></titles>",
                          "<verse name=\"v2\"><lines>two</lines></verse>"
                          "<verse name=\"v1\" lang=\"en\"><lines>one</lines></verse>"
                          "<verse name=\"v1\" lang=\"de\"><lines>eins</lines></verse>"
                          "<verse><lines>nameless</lines></verse>")
            << song("T", "two\n&\none\n&\nnameless") << false;
        // Skipping unknown names would leave nothing to sing here, so an order that matches no
        // verse is treated as if there were none.
        QTest::newRow("verse order naming no verse: the file's order")
            << olDocument("<titles><title>T</title></titles><verseOrder>x y</verseOrder>",
                          "<verse name=\"v1\"><lines>one</lines></verse>")
            << song("T", "one") << false;
        QTest::newRow("verse order matched without case, text tempo ignored")
            << olDocument("<titles><title>T</title></titles><tempo type=\"text\">Slow</tempo>"
                          "<verseOrder>C V1 c</verseOrder>",
                          "<verse name=\"v1\"><lines>one</lines></verse>"
                          "<verse name=\"c\"><lines>chorus</lines></verse>")
            << song("T", "chorus\n&\none\n&\nchorus") << false;
        // Breaks at the start and end of the lines are dropped, while two in a row in the middle
        // keep one empty line. A chord element around words gives the chord followed by its
        // content, and other inline elements give just their text.
        QTest::newRow("line breaks, empty lines and chord wrappers")
            << olDocument("<titles><title>T</title></titles>",
                          "<verse name=\"v1\"><lines><br/>a<br/><br/>"
                          "<chord name=\"G\">b</chord> <chord name=\"C\"/> "
                          "<tag name=\"it\">c</tag><br/><br/></lines></verse>")
            << song("T", "a\n\n{G}b {C} c") << true;
        // The line end between the two line elements is only layout and must not add an empty
        // line.
        QTest::newRow("older line elements")
            << olDocument("<titles><title>T</title></titles>",
                          "<verse name=\"v1\"><lines><line>one</line>\n<line>two</line>"
                          "</lines></verse>")
            << song("T", "one\ntwo") << false;
        QTest::newRow("entities and an ampersand in the words")
            << olDocument("<titles><title>Tune &amp; Words &lt;3</title></titles>",
                          "<verse name=\"v1\"><lines>Son &amp; Spirit &#233; "
                          "<![CDATA[<x>]]></lines></verse>")
            << song("Tune & Words <3", "Son + Spirit \u00e9 <x>") << false;
        // Elements are matched by local name, whatever prefix they carry, and the encoding
        // declared in the XML is followed; read as UTF-8 these bytes would be invalid.
        QTest::newRow("prefixed names, a Latin-1 file")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                          "<ol:song xmlns:ol=\"http://openlyrics.info/namespace/2009/song\">"
                          "<ol:properties><ol:titles><ol:title>Caf\xe9</ol:title></ol:titles>"
                          "</ol:properties><ol:lyrics><ol:verse name=\"v1\"><ol:lines>"
                          "d\xe9j\xe0 vu</ol:lines></ol:verse></ol:lyrics></ol:song>")
            << song("Caf\u00e9", "d\u00e9j\u00e0 vu") << false;
        QTest::newRow("no title") << olDocument("", "<verse name=\"v1\"><lines>one</lines></verse>")
                                  << song("", "one") << false;
        // "=" and ">" in values and text are no attributes.
        QByteArray hundred;
        // Counts from 1 to 99, which with the name attribute makes exactly 100, the most an
        // element may have; the refused table has the case far above it. The 200 pairs in the
        // words would push the count over if text were taken for attributes.
        for (int i = 1; i < 100; ++i) {
            hundred += " a" + QByteArray::number(i) + "=\"x=y>z\"";
        }
        QTest::newRow("an element of 100 attributes")
            << olDocument("", "<verse name=\"v1\"" + hundred + "><lines>a=b " +
                                  QByteArray("x='1' ").repeated(200) + "</lines></verse>")
            << song("", "a=b " + QString("x='1' ").repeated(200).trimmed()) << false;
    }
    void openLyrics()
    {
        QFETCH(QByteArray, file);
        QFETCH(SongFile, expected);
        QFETCH(bool, hasChords);
        const SongParse parsed = parseOpenLyrics(file);
        QVERIFY2(parsed.ok, qPrintable(parsed.error));
        compareSongs(parsed.song, expected);
        QCOMPARE(parsed.song.hasChords, hasChords);
    }

    void plainText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SongFile>("expected");
        QTest::addColumn<bool>("hasChords");

        // Chords are placed by column. C stands at column 15, where "How" begins, and D at column
        // 25, where "me!" begins. The first line with words is the title, with its runs of blanks
        // reduced to one.
        QTest::newRow("chord lines over words")
            << utf8("\n  Amazing   Grace  \n"
                    "\n"
                    "G              C\n"
                    "Amazing grace! How sweet the sound\n"
                    "     G                   D\n"
                    "That saved a wretch like me!\n"
                    "\n"
                    "I once was lost\n")
            << song("Amazing Grace", "{G}Amazing grace! {C}How sweet the sound\n"
                                     "That {G}saved a wretch like {D}me!\n"
                                     "&\n"
                                     "I once was lost")
            << true;
        // A chord line joins the next line only if that holds words. Before a blank line or
        // another chord line it stays a line of its own with its inner spacing, so only Asus4 is
        // merged.
        QTest::newRow("chord lines with no words under them")
            << utf8("T\n   G   D/F#  Em\n\nC#m7  Bbmaj7\nAsus4\nwords")
            << song("T", "{G}   {D/F#}  {Em}\n&\n{C#m7}  {Bbmaj7}\n{Asus4}words") << true;
        // One word that is not a chord makes the whole line words, although "A" alone would be a
        // chord. The G on the last line has nothing under it and still becomes a chord.
        QTest::newRow("words that are not all chords")
            << utf8("T\nA man\nBe a Dad\nG\n") << song("T", "A man\nBe a Dad\n{G}") << true;
        // Both lines are widened to tab stops of eight before columns are compared: G lands on
        // column 8, and so does "abc".
        QTest::newRow("tabs line chords up with words")
            << utf8("T\n\tG\nx\tabc") << song("T", "x       {G}abc") << true;
        // D stands at column 4, but "Hi" ends at column 2. The two columns between are kept as
        // blanks inside the braces, so they do not lengthen the words.
        QTest::newRow("chords past the words' end share a pair of braces")
            << utf8("T\nG   D\nHi") << song("T", "{G}Hi{  D}") << true;
        QTest::newRow("ampersands and the item editor's own markup")
            << utf8("T & U\n{G}Son & Spirit") << song("T & U", "{G}Son + Spirit") << true;
        QTest::newRow("Windows-1252 text")
            << QByteArray("Caf\xe9\n\x93Quoted\x94 words")
            << song("Caf\u00e9", "\u201cQuoted\u201d words") << false;
    }
    void plainText()
    {
        QFETCH(QByteArray, file);
        QFETCH(SongFile, expected);
        QFETCH(bool, hasChords);
        const SongParse parsed = parsePlainText(file);
        QVERIFY2(parsed.ok, qPrintable(parsed.error));
        compareSongs(parsed.song, expected);
        QCOMPARE(parsed.song.hasChords, hasChords);
    }

    void chordNames_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("chord");
        for (const char *t : {"G", "C#m7", "Bbmaj7", "D/F#", "Asus4", "Am7b5", "Cadd9", "Em", "F#m",
                              "Dsus2", "G7", "Ebm", "Bb/D", "Cmin", "Gdim", "Caug", "C7#9"}) {
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        }
        // Words such as "Be" and "Dad" begin with a note letter; accepting them would turn lines
        // of words into chord lines. A slash must be followed by a note, so "E/" and "Am/X" fail.
        for (const char *t :
             {"", "H", "g", "Am/X", "Gm7/", "Cx", "Dad", "Bbb", "E/", "A-", "Be", "Cmi", "N.C."}) {
            QTest::newRow(qPrintable(QStringLiteral("not '%1'").arg(QLatin1String(t))))
                << QString::fromLatin1(t) << false;
        }
    }
    void chordNames()
    {
        QFETCH(QString, token);
        QFETCH(bool, chord);
        QCOMPARE(SongText::isChordName(token), chord);
    }

    // Files that must be refused with a reason, whatever their name says.
    void refused_data()
    {
        // The name matters as much as the bytes, since parse() picks the reader by extension.
        // Several rows hold more than one fault, so the expected message also fixes which check
        // comes first.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        // Each entity holds ten of the one before, so the last one stands for 100,000 copies of
        // "lol", and the document uses it twice. The refusal rests on the declaration and not on
        // the size reached.
        const QByteArray laughs =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE song [\n <!ENTITY a \"lol\">\n"
            " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
            " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
            " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
            " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
            " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n]>\n"
            "<song><properties><titles><title>&f;</title></titles></properties>"
            "<lyrics><verse name=\"v1\"><lines>&f;</lines></verse></lyrics></song>";
        const QString typeRefused = "XML with a document type declaration is refused";

        // One byte over the constant. The message has its figure written out, so a change of the
        // limit needs a change of this text too.
        QTest::newRow("larger than the limit")
            << "big.cho" << QByteArray(kMaxFileBytes + 1, 'a') << "the file is larger than 4 MB";
        QTest::newRow("empty") << "empty.txt" << QByteArray() << "the file is empty";
        // The length is given because the literal would otherwise end at its NUL: ten bytes of
        // directive, the NUL and five of words make 16.
        QTest::newRow("NUL bytes")
            << "nul.cho" << QByteArray("{title: x}\0words", 16) << "not a text file";
        QTest::newRow("binary junk") << "junk.txt" << junk(4096) << "not a text file";
        // These bytes contain NULs as well, so the byte-order mark has to be looked at before the
        // NUL check, or the user would only learn that it is "not a text file".
        QTest::newRow("UTF-16") << "wide.xml" << QByteArray("\xFF\xFE<\0s\0", 6)
                                << "UTF-16 and UTF-32 files are not read; save the file as UTF-8";
        QTest::newRow("billion laughs") << "laughs.xml" << laughs << typeRefused;
        QTest::newRow("external entity")
            << "external.xml"
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE song [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]><song><lyrics><verse><lines>&x;</lines>"
                          "</verse></lyrics></song>")
            << typeRefused;
        // XML knows the keyword only in capitals. The lower-case form must still get the refusal
        // of a document type, not a general complaint about malformed XML.
        QTest::newRow("document type in lower case")
            << "lower.xml" << QByteArray("<!doctype song><song/>") << typeRefused;
        // The part in parentheses is worded by Qt's XML reader, here and in the next row, so
        // another Qt release may need these two texts adjusted.
        QTest::newRow("undeclared entity")
            << "entity.xml"
            << QByteArray("<song><lyrics><verse><lines>&x;</lines></verse></lyrics></song>")
            << "not well-formed XML (line 1: Entity 'x' not declared.)";
        QTest::newRow("element never closed")
            << "unclosed.xml"
            << QByteArray("<song><properties><titles><title>T</title></titles></properties>"
                          "<lyrics><verse name=\"v1\"><lines>words")
            << "not well-formed XML (line 1: Premature end of document.)";
        // The elements are never closed either. Getting the message about depth shows that the
        // reader stops on the way down and does not first run to the end of the document.
        QTest::newRow("elements nested deeply")
            << "deep.xml" << QByteArray("<song>") + QByteArray("<a>").repeated(100000)
            << "XML elements nested too deeply";
        QByteArray attributes;
        for (int i = 0; i < 100000; ++i) {
            attributes += " a" + QByteArray::number(i) + "='x'";
        }
        QTest::newRow("element of 100,000 attributes")
            << "wide.xml"
            << "<song><lyrics><verse" + attributes + "><lines>w</lines></verse></lyrics></song>"
            << "an XML element has more than 100 attributes";
        QTest::newRow("other XML") << "page.xml" << QByteArray("<html><body>hi</body></html>")
                                   << "not an OpenLyrics song (the document is <html>)";
        QTest::newRow("only directives")
            << "facts.cho" << QByteArray("{title: Only}\n{key: G}\n# nothing sung\n") << "no words";
        // The marks stand at the start of the file, doubled, and again after a line end. If only
        // the first were dropped, the others would pass for words.
        QTest::newRow("only byte-order marks")
            << "marks.cho" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\n\xEF\xBB\xBF") << "no words";
        QTest::newRow("only blank lines") << "blank.txt" << QByteArray("  \n\n\t\n") << "no words";
        // The first line of plain text is taken as the title, which leaves no words.
        QTest::newRow("only a title") << "title.txt" << QByteArray("Title\n\n") << "no words";
        QTest::newRow("verses without words")
            << "empty.xml" << olDocument("", "<verse name=\"v1\"><lines> <br/> </lines></verse>")
            << "no words";
        // The bytes alone would make a valid song; the extension decides, and the content is not
        // used to guess a format.
        QTest::newRow("unknown extension")
            << "song.doc" << QByteArray("words") << "not a song file (unknown extension)";
        QTest::newRow("no extension")
            << "song" << QByteArray("words") << "not a song file (unknown extension)";

        // Repeats must not turn a small file into a huge text.
        const QByteArray longLine(1000000, 'x');
        // Twenty verses of a million characters come out of a file of about one megabyte, which
        // passes the file limit. The length of the resulting text therefore needs a limit of its
        // own.
        QTest::newRow("verse order repeating a long verse")
            << "repeats.xml"
            << olDocument("<verseOrder>" + QByteArray("v1 ").repeated(20) + "</verseOrder>",
                          "<verse name=\"v1\"><lines>" + longLine + "</lines></verse>")
            << SongText::tooLongError();
        QTest::newRow("long chorus sung again and again")
            << "repeats.cho"
            << "{soc}\n" + longLine + "\n{eoc}\n" + QByteArray("{chorus}\n").repeated(20)
            << SongText::tooLongError();
    }
    void refused()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const SongParse parsed = parse(fileName, bytes);
        QVERIFY(!parsed.ok);
        QCOMPARE(parsed.error, error);
        // A reason stays on one line, also where it quotes the XML reader's message.
        QVERIFY(!parsed.error.contains(u'\n'));
    }

    void titleFromFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        // The folder and the last extension go, and ".v2" stays as part of the name. The extension
        // is recognised in capitals.
        QTest::newRow("ChordPro without a title")
            << "/songs/It Is Well.v2.CHO" << QByteArray("[D]When peace") << "It Is Well.v2";
        // A title element holding only a blank counts as no title.
        QTest::newRow("OpenLyrics without a title")
            << "Abide With Me.xml"
            << olDocument("<titles><title> </title></titles>",
                          "<verse name=\"v1\"><lines>Abide</lines></verse>")
            << "Abide With Me";
        QTest::newRow("a title in the file wins")
            << "other name.chordpro" << QByteArray("{title: Real}\nw") << "Real";
        QTest::newRow("plain text's first line")
            << "name.TXT" << QByteArray("First line\nw") << "First line";
    }
    void titleFromFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        const SongParse parsed = parse(fileName, bytes);
        QVERIFY2(parsed.ok, qPrintable(parsed.error));
        QCOMPARE(parsed.song.title, title);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("fileName");
        // Passed as int because the enum has no metatype declared here for use as a table column.
        QTest::addColumn<int>("format");
        const int chordPro = int(Format::ChordPro);
        for (const char *name : {"a.cho", "a.chordpro", "a.chopro", "a.crd", "a.PRO"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << chordPro;
        }
        // The folder carries a ChordPro extension, so this fails if the extension is searched for
        // in the whole path instead of the last part.
        QTest::newRow("a.xml") << "dir.cho/a.xml" << int(Format::OpenLyrics);
        QTest::newRow("a.Txt") << "a.Txt" << int(Format::PlainText);
        QTest::newRow("a.cho.bak") << "a.cho.bak" << int(Format::Unknown);
    }
    void formats()
    {
        QFETCH(QString, fileName);
        QFETCH(int, format);
        QCOMPARE(int(formatOf(fileName)), format);
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << "caf\u00e9 \u20ac";
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xef\xbb\xbfTitle") << QStringLiteral("Title");
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9 \x80 \x93q\x94") << "caf\u00e9 \u20ac \u201cq\u201d";
        // One broken sequence makes the whole text Windows-1252, where byte C3 is a capital A with
        // tilde. Nothing is dropped and no replacement character appears.
        QTest::newRow("sequence cut off at the end") << QByteArray("ok \xc3") << "ok \u00c3";
        // A lax decoder would read these two bytes as a slash. UTF-8 forbids the longer form, so
        // they are taken as two Windows-1252 characters.
        QTest::newRow("overlong form is not UTF-8") << QByteArray("\xc0\xaf") << "\u00c0\u00af";
        // The mark suggests UTF-8, but the byte after it is not valid there. The mark still goes;
        // read as Windows-1252 it would put three stray characters before the text.
        QTest::newRow("mark before Windows-1252 dropped")
            << QByteArray("\xef\xbb\xbf\xe9") << QStringLiteral("\u00e9");
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decode(bytes), text);
    }

    void flatKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("flat");
        // Blanks around the key, lower case, the real flat sign and words such as "major" or "min"
        // are all accepted.
        for (const char *k : {"F",    "Bb",    "Eb",       "Ab",      "Db",      "Gb",   "Cb",
                              "Dm",   "Gm",    "Cm",       "Fm",      "Bbm",     "Ebm",  "Abm",
                              " bb ", "Bbmin", "Eb major", "D minor", "B\u266d", "Fmaj7"}) {
            QTest::newRow(k) << QString::fromUtf8(k) << true;
        }
        // Dbm and Gbm are spelled with a flat but are not counted as flat keys here; compare the
        // Dbm row of keyAndTransposition_data.
        for (const char *k : {"", "C", "G", "D", "A", "E", "B", "F#", "C#", "Am", "Em", "Bm", "F#m",
                              "Dbm", "Gbm", "H", "x"}) {
            QTest::newRow(qPrintable(QStringLiteral("not '%1'").arg(QLatin1String(k))))
                << QString::fromUtf8(k) << false;
        }
    }
    void flatKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, flat);
        QCOMPARE(isFlatKey(key), flat);
    }

    // The key and the transposition a file gives, and the flat preference
    // they stand for.
    void keyAndTransposition_data()
    {
        QTest::addColumn<QByteArray>("chordPro");
        QTest::addColumn<QByteArray>("openLyrics"); // properties; empty: no such case
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::newRow("no key") << utf8("") << utf8("<titles><title>T</title></titles>") << 0
                                << false;
        QTest::newRow("flat key") << utf8("{key: Eb}\n") << utf8("<key>Eb</key>") << 0 << true;
        QTest::newRow("F") << utf8("{key: F}\n") << utf8("<key>F</key>") << 0 << true;
        QTest::newRow("sharp key") << utf8("{key: F#m}\n") << utf8("<key>F#m</key>") << 0 << false;
        // isFlatKey() says no to Dbm, yet the reader prefers flats for it. The preference follows
        // the key's spelling as well as the list of flat keys.
        QTest::newRow("minor spelled with a flat")
            << utf8("{key: Dbm}\n") << utf8("<key>Dbm</key>") << 0 << true;
        QTest::newRow("transposed")
            << utf8("{key: A}\n{transpose: 2}\n")
            << utf8("<key>A</key><transposition>2</transposition>") << 2 << false;
        QTest::newRow("transposed down")
            << utf8("{key: Bb}\n{transpose: -3}\n")
            << utf8("<key>Bb</key><transposition> -3 </transposition>") << -3 << true;
        QTest::newRow("flats asked for")
            << utf8("{key: C}\n{transpose: 0f}\n") << QByteArray() << 0 << true;
        // The letter after the number overrules the key: F alone would mean flats, but the "s"
        // asks for sharps. "0f" in the row above does the same for C without moving the chords.
        QTest::newRow("sharps asked for")
            << utf8("{key: F}\n{meta: transpose 4s}\n") << QByteArray() << 4 << false;
        QTest::newRow("flats said outright")
            << utf8("{key: C}\n{transpose: 2}\n{x_vesperon_prefer_flats: yes}\n") << QByteArray()
            << 2 << true;
        // The outright directive comes first in the file, and the key and the "f" after it both
        // ask for flats. It still wins, so precedence goes by kind and not by position: directive,
        // then letter, then key.
        QTest::newRow("sharps said outright, over the key and the letter")
            << utf8("{x_vesperon_prefer_flats: no}\n{key: F}\n{transpose: -1f}\n") << QByteArray()
            << -1 << false;
        // The second transposition is ignored whole, its "f" included, so the song does not end up
        // preferring flats.
        QTest::newRow("first transposition counts")
            << utf8("{transpose: 1}\n{transpose: 5f}\n")
            << utf8("<transposition>1</transposition><transposition>5</transposition>") << 1
            << false;
        QTest::newRow("not a number")
            << utf8("{key: G}\n{transpose: up}\n")
            << utf8("<key>G</key><transposition>up</transposition>") << 0 << false;
        // The ChordPro number does not fit an int, and 25 is already out of range for OpenLyrics.
        // Both give 0 rather than the nearest allowed value, and the "f" is dropped with its
        // number.
        QTest::newRow("out of range")
            << utf8("{key: G}\n{transpose: 99999999999f}\n")
            << utf8("<key>G</key><transposition>25</transposition>") << 0 << false;
    }
    void keyAndTransposition()
    {
        QFETCH(QByteArray, chordPro);
        QFETCH(QByteArray, openLyrics);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        const SongParse cho = parseChordPro("{title: T}\n" + chordPro + "[G]words\n");
        QVERIFY2(cho.ok, qPrintable(cho.error));
        QCOMPARE(cho.song.transpose, transpose);
        QCOMPARE(cho.song.preferFlats, flats);
        // Holds for the unusable transpositions too: unlike a bad capo, they are not counted as
        // unknown.
        QCOMPARE(cho.song.unknownDirectives, 0);
        if (!openLyrics.isEmpty()) {
            const SongParse ol = parseOpenLyrics(
                olDocument(openLyrics, "<verse name=\"v1\"><lines>w</lines></verse>"));
            QVERIFY2(ol.ok, qPrintable(ol.error));
            QCOMPARE(ol.song.transpose, transpose);
            QCOMPARE(ol.song.preferFlats, flats);
        }
    }

    // Songs as the readers give them; each writer must bring them back.
    void writtenAndRead_data()
    {
        QTest::addColumn<SongFile>("original");
        QTest::newRow("facts and chords")
            << song("Be Thou My Vision",
                    "{D}Be thou my {G}vi{D}sion, O {G}Lord of my {A}heart\n"
                    "{Bm}Naught be all else\n&\n{D}Thou my best thought",
                    "Irish, tr. Mary Byrne", "D", 84, "Public domain");
        // C moved down nine semitones is Eb, the key given, and song() sets flats from that key.
        // Text, key, transposition and preference thus agree the way a reader would return them,
        // which the comparison needs.
        SongFile transposed = song("T", "{C}w", QString(), "Eb");
        transposed.transpose = -9;
        QTest::newRow("transposed, flats") << transposed;
        // One or two empty lines inside a screen must come back as such and not turn into breaks,
        // so the writers have to mark the two cases differently.
        QTest::newRow("empty line inside a screen") << song("T", "one\n\ntwo\n&\nthree\n\n\nfour");
        // Written bare, each piece would mean something to ChordPro: a remark sign at the start of
        // a line, backslashes, brackets and unpaired braces. The lone braces are words in the
        // library as well and must not return as chords.
        QTest::newRow("text that reads as markup")
            << song("T", "#1 hit\n(not a chord) \\ back\\slash \\]x\n{G} {D}\nx]y {a]b} {c\\}"
                         "\n{}}\n{{x}\nend {\nend {G\n{[}x");
        // The chord's name holds a quote and angle brackets, which end up in an XML attribute,
        // where a bare quote would end the value.
        QTest::newRow("characters XML must escape")
            << song("<Title> & \"Co\" 'x'", "a < b > c \"d\" 'e' {<\">}x", "Smith & Sons <arr.>",
                    "F#", 0, "\u00a9 1900 <Public>");
        QTest::newRow("directive characters in facts")
            << song("{Title: with} braces}", "w", ":colon first", "Bb", 999, "# hash");
        QTest::newRow("capo and comments")
            << withNotes(song("T", "{G}w", QString(), "G", 0, "PD"), 2,
                         {"Repeat chorus", "{note}", "a } b}", "[x] \\ #"});
        // The note sign lies beyond the 16-bit range, so QString holds it as two units. Dropping
        // or escaping units one by one would break it.
        QTest::newRow("letters beyond Latin")
            << song("\u00c9glise \U0001F3B5", "\u0391\u03bb\u03bb\u03b7\u03bb\u03bf\u03cd\u03b9"
                                              "\u03b1 {Am}\u00fcber \U0001F3B5");
    }
    void writtenAndRead()
    {
        QFETCH(SongFile, original);
        const SongParse viaChordPro = parseChordPro(writeChordPro(original));
        QVERIFY2(viaChordPro.ok, qPrintable(viaChordPro.error));
        compareSongs(viaChordPro.song, original);
        compareNotes(viaChordPro.song, original);
        // A count above zero would mean that the writer puts out a directive its own reader does
        // not know.
        QCOMPARE(viaChordPro.song.unknownDirectives, 0);
        // The helpers' failures do not return from this slot, so it is asked here; otherwise a
        // failed ChordPro comparison would run on into the OpenLyrics half and mix its messages
        // in.
        if (QTest::currentTestFailed()) {
            return;
        }
        const SongParse viaOpenLyrics = parseOpenLyrics(writeOpenLyrics(original));
        QVERIFY2(viaOpenLyrics.ok, qPrintable(viaOpenLyrics.error));
        compareSongs(viaOpenLyrics.song, original);
    }

    // A library text full of control characters is written without them
    // by both writers, so that it reads back instead of being refused.
    void writersDropControlCharacters_data()
    {
        QTest::addColumn<bool>("openLyrics");
        QTest::newRow("ChordPro") << false;
        QTest::newRow("OpenLyrics") << true;
    }
    void writersDropControlCharacters()
    {
        QFETCH(bool, openLyrics);
        // The literal is split because a "d" right after \x1b would be read as another hex digit.
        // Five of the twelve characters in each piece are control characters, and without them
        // "word x " is left. Written out as they are, such a share would look like binary data to
        // the reader.
        const QString noisy = QString("w\x01o\x02r\x1b"
                                      "d\x7f \u0085x ")
                                  .repeated(200) +
                              "\x01\x02";
        const SongFile original = song("T\x07itle", noisy, "A\x01uthor");
        const SongParse back = openLyrics ? parseOpenLyrics(writeOpenLyrics(original))
                                          : parseChordPro(writeChordPro(original));
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.song.title, QString("Title"));
        QCOMPARE(back.song.heading2, QString("Author"));
        QCOMPARE(back.song.text, QString("word x ").repeated(200).trimmed());
    }

    // The sample files, and texts with the less common forms: read, written
    // in their own format, read again, the same song.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        const QDir dir(samplesDir());
        QVERIFY(dir.exists());
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // With a wrong or half-filled folder the loop below would add few rows or none, and the
        // test would pass without having read the samples.
        QVERIFY(files.size() >= 20);
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << name << file.readAll();
        }
        QTest::newRow("ChordPro sections, tab and escapes")
            << "inline.cho"
            << utf8("{t: T}\n{sov}\na\n\nb\n{eov}\n{sot}\n[x]\\y |-3-|\n{eot}\n"
                    "\\#x \\[y\\] [G]z  w\n{c: {note}\n{c: {open}");
        QTest::newRow("ChordPro with byte-order marks inside")
            << "marks.cho" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFone\n\xEF\xBB\xBFtwo");
        QTest::newRow("OpenLyrics line breaks and chords")
            << "inline.xml"
            << olDocument("<titles><title>T</title></titles><verseOrder>b a b</verseOrder>",
                          "<verse name=\"a\"><lines>x<br/><br/>y <chord name=\"G\"/> z"
                          "</lines></verse><verse name=\"b\"><lines>{G}w{</lines></verse>");
    }
    // Compares the first reading with the second, not with the file's bytes: reading may change a
    // form, such as a bracket into a parenthesis, but whatever it settles on has to survive
    // writing.
    void roundTrip()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const SongParse first = parse(fileName, bytes);
        QVERIFY2(first.ok, qPrintable(first.error));
        QVERIFY(!first.song.text.isEmpty());
        // Plain text has no writer; it goes out as ChordPro.
        const bool openLyrics = formatOf(fileName) == Format::OpenLyrics;
        const QByteArray written =
            openLyrics ? writeOpenLyrics(first.song) : writeChordPro(first.song);
        const SongParse second = openLyrics ? parseOpenLyrics(written) : parseChordPro(written);
        QVERIFY2(second.ok, qPrintable(second.error));
        compareSongs(second.song, first.song);
        QCOMPARE(second.song.hasChords, first.song.hasChords);
        if (!openLyrics) {
            compareNotes(second.song, first.song);
        }
    }

    // What other programs read: the files as written.
    void chordProWritten()
    {
        // The first screen has an empty line inside, so it is wrapped as a verse; bare, the line
        // would part it on reading. The second needs no wrapping. The remark sign is escaped since
        // it starts its line, while a closing bracket in the words is left alone.
        const SongFile s =
            song("Doxology", "{G}Praise God|\n\n#1 x]\n&\n{D}from whom", "Thomas Ken", "G", 100);
        QCOMPARE(QString::fromUtf8(writeChordPro(s)), QStringLiteral("{title: Doxology}\n"
                                                                     "{subtitle: Thomas Ken}\n"
                                                                     "{key: G}\n"
                                                                     "{tempo: 100}\n"
                                                                     "\n"
                                                                     "{start_of_verse}\n"
                                                                     "[G]Praise God|\n"
                                                                     "\n"
                                                                     "\\#1 x]\n"
                                                                     "{end_of_verse}\n"
                                                                     "\n"
                                                                     "[D]from whom\n"));
    }

    // The library's own markup stays out of the file: colour marks go,
    // inline chords become chords, the flat preference is a directive of
    // ours and the transposition a plain number.
    void chordProWrittenWithoutLibraryMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("written"); // after the title
        // Brackets with other content and a lone opening bracket go the same way as real colour
        // marks. The backslash before the first mark stays as a character of the words. Without a
        // chord there is no key line.
        QTest::newRow("colour marks") << "Amazing \\[2]grace[0] how [15]sweet[x y] the [ sound" << 0
                                      << false << "\nAmazing \\grace how sweet the  sound\n";
        QTest::newRow("colour marks around a chord")
            << "[2]{G}grace[0] and [1]{D}more" << 0 << false
            << "{key: G}\n\n[G]grace and [D]more\n";
        // A pair of signs with a name between them becomes a bracketed chord, an empty pair
        // disappears, and a sign without a partner stays. Chords written this way give the song no
        // key, so no key line is expected.
        QTest::newRow("inline chords")
            << QString::fromUtf8("Sing ¬G¬ now ¬D/F#¬ amen ¬¬ end ¬ alone") << 0 << false
            << QString::fromUtf8("\nSing [G] now [D/F#] amen  end ¬ alone\n");
        // The closing bracket is escaped inside the chord's name, where it would end the chord,
        // but not in the words after it.
        QTest::newRow("inline chord with brackets")
            << QString::fromUtf8("¬A]b¬x] y") << 0 << false << "\n[A\\]b]x] y\n";
        // Only once the mark is gone does the remark sign start the line. Escaping before removing
        // the marks would leave it bare, and the reader would drop the line as a remark.
        QTest::newRow("a remark sign after a colour mark")
            << "[2]#1 hit" << 0 << false << "\n\\#1 hit\n";
        // Whether a screen needs wrapping has to be decided on the text without its marks. Judged
        // by the raw text, this line would look filled, and the blank line written for it would
        // split the screen.
        QTest::newRow("a line of colour marks is a blank line of its screen")
            << "one\n[2][0]\ntwo\n&\nthree" << 0 << false
            << "\n{start_of_verse}\none\n\ntwo\n{end_of_verse}\n\nthree\n";
        // The key as the chords are written, which the transposition moves.
        QTest::newRow("transposed, flats")
            << "{Bb}w" << -2 << true
            << "{key: Bb}\n{transpose: -2}\n{x_vesperon_prefer_flats: yes}\n\n[Bb]w\n";
        QTest::newRow("transposed, sharps against the key")
            << "{Bb}w" << -2 << false
            << "{key: Bb}\n{transpose: -2}\n{x_vesperon_prefer_flats: no}\n\n[Bb]w\n";
        // The key is taken from the first chord without its seventh, C#m from C#m7. In these
        // transposed rows the preference is written out even where it matches the key's own
        // spelling.
        QTest::newRow("transposed, a minor key")
            << "{C#m7}w" << 3 << false
            << "{key: C#m}\n{transpose: 3}\n{x_vesperon_prefer_flats: no}\n\n[C#m7]w\n";
        // Without a transposition the directive is written only because G alone would mean sharps;
        // the G row with a colour mark above has no such line.
        QTest::newRow("flats against the key, untransposed")
            << "{G}w" << 0 << true << "{key: G}\n{x_vesperon_prefer_flats: yes}\n\n[G]w\n";
    }
    void chordProWrittenWithoutLibraryMarkup()
    {
        QFETCH(QString, text);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(QString, written);
        // The key as the library gives it: the first chord as shown.
        SongFile s = song("T", text);
        // Bb moved by -2 with flats is Ab, and that is the song's key, while the file must say Bb,
        // as its chords do. The writer takes the transposition out of the key and the reader puts
        // it back, which the key comparison below confirms.
        s.key = TransposeChord(SongKey::ofText(text), transpose, flats);
        s.transpose = transpose;
        s.preferFlats = flats;
        const QString file = QString::fromUtf8(writeChordPro(s));
        QCOMPARE(file, "{title: T}\n" + written);
        // What another program shows is what the library shows.
        const SongParse back = parseChordPro(file.toUtf8());
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.song.transpose, transpose);
        QCOMPARE(back.song.preferFlats, flats);
        QCOMPARE(back.song.key, s.key);
        QCOMPARE(back.song.unknownDirectives, 0);
        // The words differ from the original once the marks are gone, so only the number of
        // screens is compared.
        QCOMPARE(SongText::screensOf(back.song.text).size(), SongText::screensOf(text).size());
    }

    void chordProWritesNotes()
    {
        SongFile s = song("T", "{G}w", QString(), "G", 0, "PD");
        s.capo = 2;
        // A line end inside a comment would cut its directive in two, so it is written as a blank.
        // The empty comment is not written at all.
        s.comments = QStringList{"Repeat chorus", "Softly\nnow", ""};
        QCOMPARE(QString::fromUtf8(writeChordPro(s)), QStringLiteral("{title: T}\n"
                                                                     "{key: G}\n"
                                                                     "{copyright: PD}\n"
                                                                     "{capo: 2}\n"
                                                                     "{comment: Repeat chorus}\n"
                                                                     "{comment: Softly now}\n"
                                                                     "\n"
                                                                     "[G]w\n"));
    }
    void openLyricsWritten()
    {
        // Each screen becomes a verse named by its position, and the verse order lists them all. A
        // line end turns into a break element followed by a new, indented line; the reader takes
        // that indentation as layout.
        const SongFile s =
            song("A & B", "{G}Praise <God>\nline two\n&\nthree", "Ken", "G", 100, "PD");
        QCOMPARE(QString::fromUtf8(writeOpenLyrics(s)),
                 QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\" "
                     "createdIn=\"Vesperon\">\n"
                     "  <properties>\n"
                     "    <titles>\n"
                     "      <title>A &amp; B</title>\n"
                     "    </titles>\n"
                     "    <authors>\n"
                     "      <author>Ken</author>\n"
                     "    </authors>\n"
                     "    <copyright>PD</copyright>\n"
                     "    <key>G</key>\n"
                     "    <tempo type=\"bpm\">100</tempo>\n"
                     "    <verseOrder>v1 v2</verseOrder>\n"
                     "  </properties>\n"
                     "  <lyrics>\n"
                     "    <verse name=\"v1\">\n"
                     "      <lines><chord name=\"G\"/>Praise &lt;God&gt;<br/>\n"
                     "        line two</lines>\n"
                     "    </verse>\n"
                     "    <verse name=\"v2\">\n"
                     "      <lines>three</lines>\n"
                     "    </verse>\n"
                     "  </lyrics>\n"
                     "</song>\n"));
    }

    // The library keeps texts with CR LF; the writers take them as they are.
    void writersTakeLibraryLineEnds()
    {
        // The separator line here ends in CR LF too, so the writers have to recognise the
        // ampersand with a CR behind it. The line end after the last line adds no empty line.
        const SongFile s = song("T", "{G}one\r\ntwo\r\n&\r\nthree\r\n");
        QCOMPARE(parseChordPro(writeChordPro(s)).song.text,
                 QStringLiteral("{G}one\ntwo\n&\nthree"));
        QCOMPARE(parseOpenLyrics(writeOpenLyrics(s)).song.text,
                 QStringLiteral("{G}one\ntwo\n&\nthree"));
    }

    // A control character XML cannot hold would make the file unreadable.
    void openLyricsWrittenIsWellFormed()
    {
        // The bad characters sit in the title, the words, a chord's name and the author, which
        // covers both element text and an attribute. The last three bytes of the words are U+FFFF,
        // which is no control character but is also forbidden in XML.
        const SongFile s = song("T\x01", "a\x02 {G\x03}b \xef\xbf\xbf", "x\x1f");
        QXmlStreamReader xml(writeOpenLyrics(s));
        // Uses Qt's reader directly, so leniency in parseOpenLyrics() could not hide a bad file.
        // atEnd() also turns true after an error, so the loop ends either way and the check below
        // tells which it was.
        while (!xml.atEnd()) {
            xml.readNext();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
};

VESPERON_TEST(TestSongFiles);
#include "tst_songfiles.moc"
