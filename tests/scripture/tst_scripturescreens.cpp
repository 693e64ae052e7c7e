#include "TestRegistry.h"

#include "scripture/ScriptureScreens.h"

#include <QTest>

using namespace Scripture;

namespace {

// Every character 10 pixels wide, lines 10 pixels high: a box of 200 x 50
// holds five lines of twenty characters.
ScreenMeasure gridMeasure(int columns, int rows)
{
    ScreenMeasure m;
    // Width is characters times 10, so in a box of 20 columns a line of 20 characters measures 200
    // and just fits, while 21 do not.
    m.lineWidth = [](const QString &line) { return int(line.size()) * 10; };
    m.lineHeight = 10;
    m.box = QSize(columns * 10, rows * 10);
    return m;
}

Passage passageOf(const QStringList &texts)
{
    Passage p;
    p.bible.abbreviation = QStringLiteral("TST");
    p.bible.copyright = QStringLiteral("PUBLIC DOMAIN");
    p.reference = QStringLiteral("Book 1:1-%1").arg(texts.size());
    int n = 0;
    for (const QString &t : texts) {
        Verse v;
        v.book = QStringLiteral("Book");
        v.chapter = 1;
        // Verses count from 1 within chapter 1, which matches the reference: two texts give "Book
        // 1:1-2".
        v.verse = ++n;
        v.text = t;
        p.verses.push_back(v);
    }
    return p;
}

QString words(int count, const QString &stem)
{
    QStringList w;
    for (int i = 0; i < count; ++i) {
        // The number makes each word unique, as in "w0 w1 w2", so a lost or doubled word shows in
        // a comparison.
        w << stem + QString::number(i);
    }
    return w.join(QLatin1Char(' '));
}

} // namespace

class TestScriptureScreens : public QObject
{
    Q_OBJECT
private slots:
    void cutting_data()
    {
        QTest::addColumn<QStringList>("verses");
        // 0 sets no limit, so the box alone decides; 1 starts a new screen for each verse.
        QTest::addColumn<int>("versesPerScreen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("screens");

        // "1 aaaa" etc.: numbers are part of the verse.
        QTest::newRow("all fit one screen")
            << QStringList{"aaaa", "bbbb"} << 0 << 5
            << QStringList{"1 aaaa\r\n2 bbbb\r\nTST: PUBLIC DOMAIN"};
        QTest::newRow("one verse a screen")
            << QStringList{"aaaa", "bbbb"} << 1 << 5
            << QStringList{"1 aaaa", "2 bbbb\r\nTST: PUBLIC DOMAIN"};
        // Each verse needs two lines, since "1 a1 a2 a3 a4 a5 a6" has 19 characters and " a7"
        // would make 22. One line of the three is left, too little for the second verse, so it
        // moves whole to the next screen.
        QTest::newRow("whole verses only")
            << QStringList{"a1 a2 a3 a4 a5 a6 a7 a8", "b1 b2 b3 b4 b5 b6 b7 b8"} << 0 << 3
            << QStringList{"1 a1 a2 a3 a4 a5 a6\r\na7 a8",
                           "2 b1 b2 b3 b4 b5 b6\r\nb7 b8\r\nTST: PUBLIC DOMAIN"};
        // "1 alpha beta gamma" has 18 characters; " delta" would make 24, over the 20 that fit.
        QTest::newRow("wrapped at words")
            << QStringList{"alpha beta gamma delta epsilon"} << 0 << 5
            << QStringList{"1 alpha beta gamma\r\ndelta epsilon\r\nTST: PUBLIC DOMAIN"};
        QTest::newRow("copyright on a screen of its own when the last is full")
            << QStringList{"aaaa", "bbbb"} << 0 << 2
            << QStringList{"1 aaaa\r\n2 bbbb", "TST: PUBLIC DOMAIN"};
        // Square brackets and the ¬ sign would be read as markup when shown. The brackets become
        // round ones, and the sign goes together with one of its blanks.
        QTest::newRow("marked-text brackets stay words")
            << QStringList{"[2] the ¬ word"} << 0 << 5
            << QStringList{"1 (2) the word\r\nTST: PUBLIC DOMAIN"};
    }
    void cutting()
    {
        QFETCH(QStringList, verses);
        QFETCH(int, versesPerScreen);
        QFETCH(int, rows);
        ScreenOptions options;
        options.versesPerScreen = versesPerScreen;
        const ScreenMeasure m = gridMeasure(20, rows);
        QTEST(cutIntoScreens(passageOf(verses), options, &m), "screens");
    }

    // A verse too long for one screen is cut at a word, each cut marked, and
    // every screen still fits; nothing is lost or doubled.
    void verseLongerThanAScreen()
    {
        // With its number the verse has 151 characters, and a screen of three lines holds at most
        // 60, so at least three screens are needed.
        const QString verse = words(40, QStringLiteral("w"));
        const Passage p = passageOf({verse, QStringLiteral("short")});
        const ScreenMeasure m = gridMeasure(20, 3);
        const QStringList screens = cutIntoScreens(p, ScreenOptions(), &m);
        QVERIFY(screens.size() >= 3);
        QStringList seen;
        for (int i = 0; i < screens.size(); ++i) {
            const QStringList lines = screens[i].split(QStringLiteral("\r\n"));
            QVERIFY2(lines.size() <= 3, qPrintable(screens[i]));
            for (const QString &line : lines) {
                // The marks at the cuts count towards the width too, so they cannot push a line
                // out of the box.
                QVERIFY2(m.lineWidth(line) <= m.box.width(), qPrintable(line));
            }
            seen << lines.join(QLatin1Char(' '));
        }
        QString all = seen.join(QLatin1Char(' '));
        QVERIFY(screens.first().endsWith(kContinued));
        QVERIFY(screens.at(1).startsWith(kContinued));
        // At a cut the joined text reads word, mark, mark, word. Taking each mark away with one
        // blank leaves a single blank between the words, so the result can be compared with the
        // verse as it went in.
        all.remove(QString(kContinued) + QLatin1Char(' '));
        all.remove(QLatin1Char(' ') + QString(kContinued));
        QCOMPARE(all, QStringLiteral("1 ") + verse + QStringLiteral(" 2 short TST: PUBLIC DOMAIN"));
    }

    void withoutNumbers()
    {
        ScreenOptions options;
        options.verseNumbers = false;
        const QStringList screens =
            cutIntoScreens(passageOf({QStringLiteral("aaaa")}), options, nullptr);
        QCOMPARE(screens, QStringList{QStringLiteral("aaaa\r\nTST: PUBLIC DOMAIN")});
    }

    void joinedAsTheItemEditorWrites()
    {
        // A line holding only & parts two screens, with none after the last; line breaks inside a
        // screen stay as they are.
        QCOMPARE(joinScreens({QStringLiteral("a\r\nb"), QStringLiteral("c")}),
                 QStringLiteral("a\r\nb\r\n&\r\nc"));
    }
};

VESPERON_TEST(TestScriptureScreens);
#include "tst_scripturescreens.moc"
