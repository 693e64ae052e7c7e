/*
 * Checks how titles are cut to a field's length and how copies get their numbers, with lengths
 * counted in UTF-16 units. For the two table-driven tests, QTest runs the _data slot first and
 * then the matching test once per row. The last test feeds every result back into one
 * TitleNumbering, so each call sees the titles handed out before it.
 */
#include "TestRegistry.h"

#include "text/FieldText.h"
#include "text/TitleNumbering.h"

#include <QTest>

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

// Each half is checked against the neighbour it needs: a high one looks ahead, a low one looks
// back. The bounds test comes first in each condition, so at() is not called outside the text. The
// first unit of kEmoji alone gives true, because the high half is then the last unit.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate())) {
            return true;
        }
        if (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate())) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestTitleNumbering : public QObject
{
    Q_OBJECT
private slots:
    // A text is cut to its field's length, never inside a character pair.
    void fitToField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short enough") << "abc" << 5 << "abc";
        QTest::newRow("plain cut") << "abcdef" << 4 << "abcd";
        QTest::newRow("cut would split a pair") << "ab" + kEmoji << 3 << "ab";
        QTest::newRow("pair kept whole") << "ab" + kEmoji + "c" << 4 << "ab" + kEmoji;
        // Ten units cut at 7 would end on the first half of the fourth pair, so only 6 units,
        // three pairs, remain.
        QTest::newRow("pairs only, odd length") << kEmoji.repeated(5) << 7 << kEmoji.repeated(3);
        QTest::newRow("no room") << "abc" << 0 << "";
    }
    void fitToField()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(FitToField(text, length), expected);
    }

    // Copies are numbered one above the highest number in use, the whole
    // within the field's length, and a long title's copies stay apart.
    void numbered_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"Other"} << "Song" << 20 << "Song";
        QTest::newRow("second") << QStringList{"Song"} << "Song" << 20 << "Song (2)";
        QTest::newRow("above the highest")
            << QStringList{"Song", "Song (2)", "Song (7)"} << "Song" << 20 << "Song (8)";
        // "(02)" must not count as 2, or the expected result would be "Song (3)".
        QTest::newRow("not a number")
            << QStringList{"Song", "Song (x)", "Song (02)"} << "Song" << 20 << "Song (2)";
        // " (2)" takes 4 of the 10 units, which leaves 6 for the title.
        QTest::newRow("cut to make room")
            << QStringList{"abcdefghij"} << "abcdefghij" << 10 << "abcdef (2)";
        QTest::newRow("cut copies counted") << QStringList{"abcdefghij", "abcdef (2)", "abcdef (3)"}
                                            << "abcdefghij" << 10 << "abcdef (4)";
        QTest::newRow("cut keeps pairs") << QStringList{kEmoji.repeated(5)} << kEmoji.repeated(5)
                                         << 10 << kEmoji.repeated(3) + " (2)";
    }
    void numbered()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, title);
        QFETCH(int, length);
        QFETCH(QString, expected);
        TitleNumbering numbering(QSet<QString>(taken.begin(), taken.end()));
        QCOMPARE(numbering.numbered(title, length), expected);
    }

    // Many copies of one long title of pairs: each new, each within the
    // length, none with half a pair.
    void manyCopiesOfALongTitle()
    {
        TitleNumbering numbering;
        const QString title = kEmoji.repeated(50000);
        QSet<QString> seen;
        // 1200 rounds take the number from one digit to four, so the room for the title shrinks
        // from 251 units with " (2)" to 248 with " (1000)".
        for (int i = 0; i < 1200; ++i) {
            const QString t = numbering.numbered(title, 255);
            QVERIFY(t.size() <= 255);
            QVERIFY(!hasLoneSurrogate(t));
            // Only the end of the title is printed on failure, since that is where the number
            // stands.
            QVERIFY2(!seen.contains(t), qPrintable(t.right(10)));
            seen.insert(t);
            numbering.add(t);
        }
    }
};

VESPERON_TEST(TestTitleNumbering);
#include "tst_titlenumbering.moc"
