/*
 * Tests the chord markup of song texts, where a chord stands in braces, a bar is "|" and a note is
 * enclosed by two note marks. scanSymbols() lists the chords and bars, and stripSymbols() removes
 * them together with the notes. placeChords() goes the other way: it takes lines in pairs, chords
 * above words, and writes the chords into the words; mergeChordLine() does this for a single pair.
 * The rows fix the odd cases, such as unclosed braces, short word lines and missing line ends.
 */
#include "TestRegistry.h"

#include "text/ChordText.h"

#include <QTest>

namespace {

// A note runs from one of these marks to the next.
const QString kNote = QString(QChar(0x00AC));

// A row passed through here cannot contain a real '~'.
QString notes(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('~'), kNote); // '~' stands for the note mark
    return s;
}

} // namespace

class TestChordText : public QObject
{
    Q_OBJECT
private slots:
    void scanSymbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty text") << QString() << QStringList();
        QTest::newRow("no braces or bars") << "Amazing grace" << QStringList();
        QTest::newRow("two chords") << "{G}Amazing {D7}grace" << QStringList{"{G}", "{D7}"};
        // A bar directly before a brace belongs to that chord, and bars in a row make one symbol.
        QTest::newRow("bar with chord, two bars")
            << "{G}a|{C}b||" << QStringList{"{G}", "|{C}", "||"};
        QTest::newRow("unclosed brace takes the rest") << "a{G b c" << QStringList{"{G b c"};
        // The first character after "{" is taken whatever it is, so this "}" does not close the
        // chord; the one after "ab" does.
        QTest::newRow("character after brace taken unseen") << "{}ab}c" << QStringList{"{}ab}"};
        QTest::newRow("closers and bars follow a chord") << "{G}}|a" << QStringList{"{G}}|"};
        // Here the bar goes to the chord before it, since a chord takes the closers and bars that
        // follow. In "a|{C}" above a letter stands in between, so the bar goes with the next
        // chord.
        QTest::newRow("chord after chord's bar") << "{G}|{C}x" << QStringList{"{G}|", "{C}"};
        QTest::newRow("bars at the end") << "word|}|" << QStringList{"|}|"};
        QTest::newRow("lone bar before brace at end") << "x|{" << QStringList{"|{"};
        // "{" takes the first "}" unseen, the second closes the chord, and the last "{" starts a
        // new one that is never closed.
        QTest::newRow("only braces") << "{}}{" << QStringList{"{}}", "{"};
        QTest::newRow("stray closer is no symbol") << "a}b" << QStringList();
        QTest::newRow("over line ends") << "{G}a\r\n{C}b\r\n" << QStringList{"{G}", "{C}"};
    }
    void scanSymbols()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(ChordText::scanSymbols(text), expected);
    }

    void stripSymbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << QString() << QString();
        QTest::newRow("chords") << "{G}Amazing {D}grace"
                                << "Amazing grace";
        QTest::newRow("bar") << "a|b"
                             << "ab";
        QTest::newRow("note") << notes("x~note~y") << "xy";
        QTest::newRow("two notes") << notes("a~1~b~2~c") << "abc";
        QTest::newRow("unpaired note mark stays") << notes("x~note") << notes("x~note");
        // Marks pair from the left: "b" goes with the first two, and the third has no partner and
        // stays.
        QTest::newRow("third mark unpaired") << notes("a~b~c~d") << notes("ac~d");
        // Notes have to go before braces are looked at; otherwise this "{" would count as unclosed
        // and take the "a" with it.
        QTest::newRow("note hides a brace") << notes("~{~a") << "a";
        QTest::newRow("two blanks") << "a  b"
                                    << "a b";
        // A run at the end shrinks to one blank as well; it is not trimmed away.
        QTest::newRow("many blanks") << "a      b  "
                                     << "a b ";
        // Removing the chord leaves two blanks side by side, so blanks must be reduced after the
        // symbols are gone.
        QTest::newRow("blanks left by a chord") << "a {G} b"
                                                << "a b";
        QTest::newRow("character after brace dropped unseen") << "{}ab}c"
                                                              << "c";
        QTest::newRow("unclosed brace") << "Amazing {G grace"
                                        << "Amazing ";
        // After a bar the brace takes no character unseen: "|{}" is complete and "x}" stays.
        // Without the bar, as in "{}ab}c", the first "}" would be swallowed.
        QTest::newRow("bar then brace keeps no unseen character") << "|{}x}"
                                                                  << "x}";
        QTest::newRow("closers and bars after a chord") << "{G}}||a"
                                                        << "a";
        QTest::newRow("only braces") << "{}}{"
                                     << "";
        QTest::newRow("stray closer kept") << "a}b"
                                           << "a}b";
        QTest::newRow("bars at the end") << "word||"
                                         << "word";
        // Only blanks are reduced; CR and LF are left alone.
        QTest::newRow("CR LF kept") << "{G}a\r\n{C}b  c\r\n"
                                    << "a\r\nb c\r\n";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("{Em}Ängel  — {A}ça") << QString::fromUtf8("Ängel — ça");
        QString longText;
        QString longStripped;
        // Each round leaves "a" and two blanks once chord and note are gone, so one blank has to
        // go as well. The length would expose work that grows with the square of the text.
        for (int i = 0; i < 20000; ++i) {
            longText += notes("{G}a ~n~ ");
            longStripped += QStringLiteral("a ");
        }
        QTest::newRow("100 000 characters") << longText << longStripped;
    }
    void stripSymbols()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ChordText::stripSymbols(text), expected);
    }

    void placeChords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chords over words") << "G       C\r\nAmazing grace\r\n"
                                           << "{G}Amazing {C}grace\r\n";
        // A merged line gets a line end even where the text had none.
        QTest::newRow("no final line end") << "G       C\r\nAmazing grace"
                                           << "{G}Amazing {C}grace\r\n";
        // The words cover columns 0 and 1. What is left of the chord line from column 2 on, two
        // blanks and G, goes into one pair of braces so that its spacing is kept.
        QTest::newRow("chord line longer than words") << "D   G\r\nOh"
                                                      << "{D}Oh{  G}\r\n";
        // A blank chord line is dropped, and its words stay without chords.
        QTest::newRow("single-blank chord line") << " \r\nwords\r\n"
                                                 << "words\r\n";
        // With no words below, the chord line stays as it is, without braces, and the empty line
        // goes.
        QTest::newRow("empty word line") << "G  C\r\n\r\n"
                                         << "G  C\r\n";
        QTest::newRow("single-blank word line") << "G  C\r\n \r\n"
                                                << "G  C\r\n";
        // Lines are paired strictly in turn: the empty line is the chord line of "Words", which
        // leaves G to pair with "Hi".
        QTest::newRow("empty line counts as chord line") << "\r\nWords\r\nG\r\nHi\r\n"
                                                         << "Words\r\n{G}Hi\r\n";
        QTest::newRow("three lines") << "G\r\nHi\r\nC  F"
                                     << "{G}Hi\r\nC  F";
        // A chord line left over at the end stays without braces and loses its line end.
        QTest::newRow("three lines, final line end") << "G\r\nHi\r\nC  F\r\n"
                                                     << "{G}Hi\r\nC  F";
        // A line of "&" cuts the screen: it stays as it is and the next line
        // is a chord line again.
        QTest::newRow("screen break between verses")
            << "G       C\r\nAmazing grace how sweet\r\n&\r\nG  D\r\nThat saved a wretch\r\n"
            << "{G}Amazing {C}grace how sweet\r\n&\r\n{G}Tha{D}t saved a wretch\r\n";
        // The break comes where words were due: "G  C" is left as it was, and D starts a new pair
        // instead of being read as words.
        QTest::newRow("break after a chord line without words") << "G  C\r\n&\r\nD\r\nHi\r\n"
                                                                << "G  C\r\n&\r\n{D}Hi\r\n";
        QTest::newRow("break with blanks around it") << " & \r\nG\r\nHi\r\n"
                                                     << " & \r\n{G}Hi\r\n";
        QTest::newRow("two breaks in a row") << "&\r\n&\r\nG\r\nHi"
                                             << "&\r\n&\r\n{G}Hi\r\n";
        // Unlike a merged line, a break at the end gets no line end added.
        QTest::newRow("break as the last line") << "G\r\nHi\r\n&"
                                                << "{G}Hi\r\n&";
        // The line has to hold nothing but "&" and blanks to count as a break.
        QTest::newRow("an & inside a word line is a word") << "G\r\nYou & me\r\n"
                                                           << "{G}You & me\r\n";
        QTest::newRow("empty text") << QString() << QString();
        QTest::newRow("line end only") << "\r\n"
                                       << "";
        QString chordLines;
        QString merged;
        // C stands at column 3, after "wor". As in the long text for stripSymbols(), slow handling
        // of many lines would show here.
        for (int i = 0; i < 10000; ++i) {
            chordLines += QStringLiteral("G  C\r\nword line\r\n");
            merged += QStringLiteral("{G}wor{C}d line\r\n");
        }
        QTest::newRow("long text") << chordLines << merged;
    }
    void placeChords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ChordText::placeChords(text), expected);
    }

    void mergeChordLine_data()
    {
        QTest::addColumn<QString>("chords");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("expected");
        QTest::newRow("G col 0, C col 8") << "G       C"
                                          << "Amazing grace"
                                          << "{G}Amazing {C}grace";
        QTest::newRow("chords past the words") << "D   G"
                                               << "Oh"
                                               << "{D}Oh{  G}";
        // D is at column 4, so it goes after "Alle". The letters under "Am7" stay, since a chord
        // is put in between letters and replaces none.
        QTest::newRow("long chord spans its letters") << "Am7 D"
                                                      << "Alleluia"
                                                      << "{Am7}Alle{D}luia";
        // Blanks before a chord only count columns while there are words below; past the words
        // they go into the braces.
        QTest::newRow("chord inside a word") << "  G"
                                             << "Hello"
                                             << "He{G}llo";
        // The chord starts over the "O" but ends beyond it; it must stay whole and not be cut
        // where the words end.
        QTest::newRow("chord ends with the words") << "Am"
                                                   << "O"
                                                   << "{Am}O";
        // The chord gets braces here even without words; leaving such a line bare, as the
        // placeChords() rows expect, is a rule of that function.
        QTest::newRow("no words") << "G"
                                  << ""
                                  << "{G}";
        QTest::newRow("blank chord line") << "   "
                                          << "words"
                                          << "words";
        QTest::newRow("empty chord line") << ""
                                          << "words"
                                          << "words";
    }
    void mergeChordLine()
    {
        QFETCH(QString, chords);
        QFETCH(QString, words);
        QFETCH(QString, expected);
        QCOMPARE(ChordText::mergeChordLine(chords, words), expected);
    }
};

VESPERON_TEST(TestChordText);
#include "tst_chordtext.moc"
