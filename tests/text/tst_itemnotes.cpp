/*
 * Checks ItemNotes in both directions with Qt data tables. Literal text goes through read and is
 * compared field by field, then notes go through write and read and must come back equal. A last
 * case pins the exact text write produces for values that do not fit the line format.
 */
#include "TestRegistry.h"

#include "text/ItemNotes.h"

#include <QTest>

// QTest keeps table cells by meta type, so this must precede the addColumn and QFETCH that use
// Notes.
Q_DECLARE_METATYPE(ItemNotes::Notes)

// An item's second text element read as the copyright and the musicians'
// notes, and written so that it reads back the same.
class TestItemNotes : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<int>("capo");
        QTest::addColumn<QStringList>("comments");
        QTest::newRow("a copyright alone") << "Public domain"
                                           << "Public domain" << 0 << QStringList();
        // No CR may remain in a value, and runs of spaces shrink to one: "  softly   now " reads
        // as "softly now".
        QTest::newRow("copyright, capo and comments, CR LF")
            << "PD\r\n{capo: 2}\r\n{comment: Repeat chorus}\r\n{ci:  softly   now }"
            << "PD" << 2 << QStringList{"Repeat chorus", "softly now"};
        QTest::newRow("the first capo counts, one that is no fret is words")
            << "{capo: 3}\n{capo: 5}\n{capo: 0}\n{capo: high}"
            << "{capo: 0}\n{capo: high}" << 3 << QStringList();
        // A second text element of its own (layouts 2, 5 and 6 show it).
        QTest::newRow("chords and words are not notes")
            << "{C}\n{C}Amen\n{c:}\n{Comment: capital}\nline {comment: inside}"
            << "{C}\n{C}Amen\n{c:}\n{Comment: capital}\nline {comment: inside}" << 0
            << QStringList();
        QTest::newRow("blank lines around the copyright go")
            << "\n\nPD\n\nline two\n\n{comment: x}"
            << "PD\n\nline two" << 0 << QStringList{"x"};
        // Just the last brace ends the directive, so "a } b}" keeps both of its own.
        QTest::newRow("a brace closing the comment's own text") << "{comment: a } b}}"
                                                                << "" << 0 << QStringList{"a } b}"};
    }
    void read()
    {
        QFETCH(QString, field2);
        QFETCH(QString, copyright);
        QFETCH(int, capo);
        QFETCH(QStringList, comments);
        const ItemNotes::Notes notes = ItemNotes::read(field2);
        QCOMPARE(notes.copyright, copyright);
        QCOMPARE(notes.capo, capo);
        QCOMPARE(notes.comments, comments);
    }

    void writtenAndRead_data()
    {
        QTest::addColumn<ItemNotes::Notes>("notes");
        QTest::newRow("nothing") << ItemNotes::Notes{};
        // Braces inside comments must survive the round trip unescaped.
        QTest::newRow("everything")
            << ItemNotes::Notes{"PD\nline two", 12, {"Repeat chorus", "{note}", "a } b}"}};
        QTest::newRow("notes without a copyright") << ItemNotes::Notes{"", 1, {"x"}};
    }
    void writtenAndRead()
    {
        QFETCH(ItemNotes::Notes, notes);
        QVERIFY(ItemNotes::read(ItemNotes::write(notes)) == notes);
    }

    // What cannot be kept is left out rather than written to read back wrong.
    void writtenNotesAreLines()
    {
        // Capo 99 gets no line, blank comments vanish, a newline or tab becomes a space and the
        // control character is dropped.
        const QString written =
            ItemNotes::write({"PD", 99, {"two\nlines", "", "   ", "tab\there\x01"}});
        QCOMPARE(written, QString("PD\n{comment: two lines}\n{comment: tab here}"));
    }
};

VESPERON_TEST(TestItemNotes);
#include "tst_itemnotes.moc"
