/*
 * Runs TransposeChords() over a table of texts, steps and the choice of flats or sharps. The rows
 * pin down that the root and the bass note after a slash move while endings such as m7 or sus4
 * stay, that blanks are kept, and that text which is no chord comes back unchanged.
 */
#include "TestRegistry.h"
#include "text/ChordTransposer.h"

#include <QTest>

class TestChordTransposer : public QObject
{
    Q_OBJECT
private slots:
    void transposeChords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("semitones");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("expected");

        QTest::newRow("slash chord up 1") << "C#m7/G#" << 1 << false << "Dm7/A";
        // A, G#, G, F#: three steps down; the next row spells the same note Gb.
        QTest::newRow("down 3, sharps") << "Am" << -3 << false << "F#m";
        QTest::newRow("down 3, flats") << "Am" << -3 << true << "Gbm";
        // Cb is read as B, and two steps up from B is C#.
        QTest::newRow("Cb is B") << "Cb" << 2 << false << "C#";
        QTest::newRow("E# is F") << "E#" << 1 << false << "F#";
        // With 0 steps nothing is respelled; 12 steps give the same pitch, but B# then comes out
        // as C.
        QTest::newRow("zero keeps the text") << "B#" << 0 << false << "B#";
        QTest::newRow("B# up 12") << "B#" << 12 << false << "C";
        QTest::newRow("Db up 12, sharps") << "Db" << 12 << false << "C#";
        QTest::newRow("C# down 12, flats") << "C#" << -12 << true << "Db";
        QTest::newRow("H is no chord") << "Hm" << 5 << false << "Hm";
        QTest::newRow("lower case is no chord") << "am" << 5 << false << "am";
        QTest::newRow("N.C.") << "N.C." << 3 << true << "N.C.";
        QTest::newRow("xb") << "xb" << 3 << true << "xb";
        // 200 is 16 octaves and 8 steps, and C up 8 is G#, or Ab with flats. For -200 the rest is
        // -8, the same as up 4: E.
        QTest::newRow("200 up, sharps") << "C" << 200 << false << "G#";
        QTest::newRow("200 up, flats") << "C" << 200 << true << "Ab";
        QTest::newRow("large negative") << "C" << -200 << false << "E";
        QTest::newRow("two chords") << "Gsus4 D" << 2 << false << "Asus4 E";
        // The empty piece between two blanks must survive, or chords would lose their columns over
        // the words.
        QTest::newRow("double blank keeps empty token") << "G  D" << 2 << false << "A  E";
        QTest::newRow("trailing slash") << "G/" << 2 << false << "A/";
        QTest::newRow("empty") << "" << 4 << false << "";
        QTest::newRow("Ab down 1 wraps below A") << "Ab" << -1 << false << "G";
        // Counted from A as 1, G# is 12; one more must come round to A.
        QTest::newRow("G# up 1 wraps past 12") << "G#" << 1 << false << "A";
    }
    void transposeChords()
    {
        QFETCH(QString, text);
        QFETCH(int, semitones);
        QFETCH(bool, flats);
        QFETCH(QString, expected);
        QCOMPARE(TransposeChords(text, semitones, flats), expected);
    }
};

VESPERON_TEST(TestChordTransposer);
#include "tst_chords.moc"
