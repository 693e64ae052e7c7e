/*
 * Checks the text and message functions of the remote control by calling them directly, with no
 * socket and no running server. Most cases come as tables: Qt Test runs a slot's _data function
 * first, then the slot once per row, where QFETCH reads a column by its name and type. Results are
 * mostly compared as finished text, so a change in spacing, member names or ellipsis shows up
 * here.
 */
#include "TestRegistry.h"

#include "remote/server/Pairing.h"
#include "remote/server/RemoteProtocol.h"
#include "remote/server/StageText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Compact JSON has no spaces or line breaks, and Qt writes an object's members in key order, so
// the expected texts must put "c" before "w".
QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
} // namespace

class TestRemoteProtocol : public QObject
{
    Q_OBJECT
private slots:
    // A marked line as the stage page gets it: each chord with the words
    // after it, up to the next chord.
    void stageLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("semitones");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("words only")
            << "Amazing grace" << 0 << false << R"([{"w":"Amazing grace"}])";
        QTest::newRow("chords over syllables")
            << "{D}Be thou my {G}vi{D}sion" << 0 << false
            << R"([{"c":"D","w":"Be thou my "},{"c":"G","w":"vi"},{"c":"D","w":"sion"}])";
        QTest::newRow("words before the first chord")
            << "O {A}come" << 0 << false << R"([{"w":"O "},{"c":"A","w":"come"}])";
        // Two semitones up turn D into E and Bm into C#m; the minor sign stays with the moved
        // root.
        QTest::newRow("transposed two up")
            << "{D}Be {Bm}thou" << 2 << false << R"([{"c":"E","w":"Be "},{"c":"C#m","w":"thou"}])";
        // One semitone above D is D# or Eb, and the flag picks Eb. The bass after the slash moves
        // too, from F# to G.
        QTest::newRow("transposed with flats")
            << "{D/F#}x" << 1 << true << R"([{"c":"Eb/G","w":"x"}])";
        // A chord with no words after it has no "w" member at all, rather than an empty one.
        QTest::newRow("chord at the end")
            << "home{G}" << 0 << false << R"([{"w":"home"},{"c":"G"}])";
        QTest::newRow("two chords together")
            << "{G}{D}word" << 0 << false << R"([{"c":"G"},{"c":"D","w":"word"}])";
        // The marks leave no trace, and the words around them join into a single piece.
        QTest::newRow("colour marks go")
            << "Amazing [2]grace[0]!" << 0 << false << R"([{"w":"Amazing grace!"}])";
        QTest::newRow("barlines") << "|{G}Praise God|" << 0 << false
                                  << R"([{"bar":true},{"c":"G","w":"Praise God"},{"bar":true}])";
        // A symbol between two marks stays in the run of the text as an "i" piece, and it is
        // transposed like a chord: G two up gives A.
        QTest::newRow("inline chord symbols")
            << QString::fromUtf8("Intro: \xC2\xAC"
                                 "G\xC2\xAC end")
            << 2 << false << R"([{"w":"Intro: "},{"i":"A"},{"w":" end"}])";
        // One mark without a partner is plain text. The expected text is put together from parts
        // because a raw string would keep the \x escapes as typed.
        QTest::newRow("a lone symbol mark stays") << QString::fromUtf8("a \xC2\xAC b") << 0 << false
                                                  << QString::fromUtf8(R"([{"w":"a )"
                                                                       "\xC2\xAC"
                                                                       R"( b"}])");
        // Without a closing brace "{c" is used up and leaves an empty chord name, so "d" is what
        // remains as its words.
        QTest::newRow("unclosed brace takes one character")
            << "ab{cd" << 0 << false << R"([{"w":"ab"},{"c":"","w":"d"}])";
        // Here the bracket alone is dropped and the "b" after it stays, unlike the character after
        // an unclosed brace.
        QTest::newRow("unclosed colour mark") << "a[b" << 0 << false << R"([{"w":"ab"}])";
        QTest::newRow("HTML stays text")
            << "<b>{G}&amp;</b>" << 0 << false << R"([{"w":"<b>"},{"c":"G","w":"&amp;</b>"}])";
        QTest::newRow("empty") << "" << 0 << false << "[]";
    }
    void stageLine()
    {
        QFETCH(QString, line);
        QFETCH(int, semitones);
        QFETCH(bool, flats);
        QFETCH(QString, pieces);
        QCOMPARE(compact(StageLine(line, semitones, flats)), pieces);
    }

    void lowerThird_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("text");
        QTest::newRow("lines joined")
            << "" << QStringList{"{G}Amazing grace", "how [2]sweet[0] the sound"} << 110
            << "Amazing grace how sweet the sound";
        // The heading is joined with one space, and the double space inside the line shrinks to
        // one.
        QTest::newRow("heading first")
            << "Welcome" << QStringList{"to  our service"} << 110 << "Welcome to our service";
        // The limit includes the ellipsis: "one two three" has 13 characters and the ellipsis is
        // the 14th.
        QTest::newRow("cut at a word") << "" << QStringList{"one two three four five"} << 14
                                       << QString::fromUtf8("one two three\xE2\x80\xA6");
        // There is no space to cut at, so nine letters and the ellipsis fill the limit of 10.
        QTest::newRow("one long word cut inside")
            << "" << QStringList{"abcdefghijklmnopqrstuvwxyz"} << 10
            << QString::fromUtf8("abcdefghi\xE2\x80\xA6");
        // The emoji takes two UTF-16 units, the 9th and 10th. Keeping nine units would leave half
        // of it, so the cut falls back to eight letters and the result is one short of the limit.
        QTest::newRow("never inside a surrogate pair")
            << "" << QStringList{QString::fromUtf8("abcdefgh\xF0\x9F\x98\x80zzzzzz")} << 10
            << QString::fromUtf8("abcdefgh\xE2\x80\xA6");
        QTest::newRow("nothing") << "" << QStringList{} << 110 << "";
    }
    void lowerThird()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, lines);
        QFETCH(int, maxChars);
        QFETCH(QString, text);
        StageScreen screen;
        screen.heading = heading;
        screen.lines = lines;
        const QString result = RemoteProtocol::lowerThirdText(screen, maxChars);
        QCOMPARE(result, text);
        QVERIFY(result.size() <= maxChars);
    }

    void stateMessageStaysSmallWhenStopped()
    {
        RemoteState state;
        const QJsonObject object =
            QJsonDocument::fromJson(RemoteProtocol::stateMessage(state)).object();
        QCOMPARE(object.value(QLatin1String("running")).toBool(), false);
        QVERIFY(!object.contains(QLatin1String("current")));
    }

    void idIsEchoed_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("valid");
        QTest::newRow("number") << QByteArray(R"({"type":"next","id":42})") << true;
        QTest::newRow("short text") << QByteArray(R"({"type":"next","id":"button-3"})") << true;
        // A text id of 65 characters is refused, and the whole request with it: parse gives no
        // request.
        QTest::newRow("long text")
            << QByteArray(R"({"type":"next","id":")" + QByteArray(65, 'x') + R"("})") << false;
        QTest::newRow("object") << QByteArray(R"({"type":"next","id":{}})") << false;
        QTest::newRow("fraction") << QByteArray(R"({"type":"next","id":1.5})") << false;
        // 1e300 is a whole number, so a check for fractions alone would let it through; it is
        // refused for being beyond the integer range.
        QTest::newRow("too large") << QByteArray(R"({"type":"next","id":1e300})") << false;
    }
    void idIsEchoed()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, valid);
        const RemoteProtocol::Parsed parsed = RemoteProtocol::parse(message);
        QCOMPARE(parsed.request.has_value(), valid);
        if (valid) {
            QVERIFY(!parsed.id.isUndefined());
        }
    }

    void sameTextTellsOnlyEquality_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "123456"
                               << "123456" << true;
        // The rows from here to the empty one differ at the very end or in length only. A
        // comparison that stopped early, or looked just at the common part, would call some of
        // them equal.
        QTest::newRow("last differs") << "123456"
                                      << "123457" << false;
        QTest::newRow("prefix") << "123456"
                                << "12345" << false;
        QTest::newRow("longer") << "123456"
                                << "1234560" << false;
        QTest::newRow("empty against text") << ""
                                            << "123456" << false;
        QTest::newRow("both empty") << ""
                                    << "" << true;
    }
    void sameTextTellsOnlyEquality()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(Pairing::sameText(a, b), same);
    }
};

// The class has Q_OBJECT inside a .cpp, so moc's output must be included after it; without that
// the build lacks the class's meta-object.
VESPERON_TEST(TestRemoteProtocol);
#include "tst_remoteprotocol.moc"
