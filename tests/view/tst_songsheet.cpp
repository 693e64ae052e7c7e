/*
 * Checks how a song item of the library becomes a printed sheet: its split into pages, its
 * heading, and the chords, colours and bar lines drawn on it. Most drawing tests go through Sheet,
 * which puts one item into a library of its own, opens a document on it and paints it on a blank
 * white page. The result is then compared pixel for pixel with a reference drawing, or probed for
 * pure colours at positions worked out from printMetrics. The print options belong to the
 * document, so they are set after it is opened and before the sheet is built from it. Two tests
 * write a PDF instead and read its words back with pdftotext.
 */
#include "DocumentTestAccess.h"
#include "PixelProbes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "store/ItemsSet.h"
#include "view/MainViewPicture.h"
#include "view/MainViewPrintout.h"
#include "view/SongSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// The minimal library's palette: chord colour 5 is orange, bar colour 3
// silver. The sheets are drawn in a 36-point print font, large enough for
// glyphs to hold pixels of their pure colour.
const QColor kOrange(255, 170, 0);
const QColor kSilver(192, 192, 192);
// The text markers [2] and [7] are both expected to give this colour.
const QColor kDarkBlue(0, 0, 200);
const QColor kBlack(0, 0, 0);
// The left edge from which the tests work out where text must start; style() checks that the
// sheet's own margin agrees with it.
const int kMargin = 50;
// In tenths of a point: 360 is the 36-point font, which is 48 pixels at the page's 96 dpi.
const int kPrintFont = 360;

// Sheets that are compared as pictures must share this size and resolution, since a QImage of
// another size is unequal whatever is drawn on it.
QImage blankPage()
{
    QImage image(1000, 700, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi: one unit is one pixel
    image.setDotsPerMeterY(3780);
    // A QImage made from a size alone has uninitialised pixels; without the fill, two equal
    // drawings could differ in their background.
    image.fill(Qt::white);
    return image;
}

// Measures the font the sheet is expected to use. The image is passed so that points are converted
// at its resolution and not the screen's; otherwise the computed positions would not match the
// drawn pixels.
QFontMetrics printMetrics(const QImage &image)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kPrintFont / 10.0);
    return QFontMetrics(font, &image);
}

// One item of the library as the printable item.
struct Sheet
{
    // The font goes into the config table before open() makes a document from the library, so the
    // document is opened on a library that already has it.
    Sheet() { library.exec(QStringLiteral("UPDATE config SET [Print Font]=%1").arg(kPrintFont)); }

    // Adds the item, opens a new document and narrows its item set to that one item by ID. Another
    // call, also through draw(), replaces the document and leaves a reference returned earlier
    // dangling.
    CVesperonDoc &open(int type, const QString &text)
    {
        const int id = library.addItem(QStringLiteral("Song"), type, QString(), text);
        doc = library.openDocument();
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(id), QString());
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::PrintableItem;
        return *doc;
    }

    // Draws the whole sheet on one page, without the heading or page number that DrawSongSheetPage
    // adds. What does not fit the 700 pixels of height is cut off.
    QImage draw(int type, const QString &text, int transpose = 0, bool flats = false,
                bool blackAndWhite = false)
    {
        open(type, text);
        // These options must follow open(): it creates a new document, and values set on the one
        // before would be lost with it.
        DocumentTestAccess::print(*doc).printTranspose = transpose;
        DocumentTestAccess::print(*doc).printPreferFlats = flats;
        DocumentTestAccess::print(*doc).blackAndWhite = blackAndWhite;
        QImage image = blankPage();
        QPainter painter(&image);
        DrawSongSheet(painter, PrintableSongSheet(*doc));
        return image;
    }

    // Declared before doc because members are destroyed in reverse order: the document goes first,
    // while its library still exists.
    TestLibrary library;
    std::unique_ptr<CVesperonDoc> doc;
};

// n numbered lines, then "&" and the next screen's lines, for each count.
QString screensOf(const QList<int> &lineCounts)
{
    QStringList screens;
    for (int count : lineCounts) {
        QStringList lines;
        for (int i = 1; i <= count; ++i) {
            lines << QStringLiteral("line %1").arg(i);
        }
        screens << lines.join(QLatin1Char('\n'));
    }
    return screens.join(QStringLiteral("\n&\n"));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after, which then runs once per row. The class has no fields, so nothing carries
// over from one test or row to the next.
class TestSongSheet : public QObject
{
    Q_OBJECT
private slots:
    void pages_data()
    {
        // pageStarts holds, for each page, the index of its first screen counted from 0. The
        // limits are 21 text lines for layouts 7 and 8, where chords take a row of their own, and
        // 42 for layout 3.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<QList<int>>("pageStarts");
        QTest::newRow("chords, 15 + 15 lines exceed 21")
            << 7 << QList<int>{15, 15} << QList<int>{0, 1};
        QTest::newRow("text, 15 + 15 lines fit 42") << 3 << QList<int>{15, 15} << QList<int>{0};
        // Exactly full is still one page: 10 + 11 = 21.
        QTest::newRow("chords with title, 10 + 11 fit 21")
            << 8 << QList<int>{10, 11} << QList<int>{0};
        // A screen is not split between pages. 10 + 50 is over 42, so the long screen starts page
        // 2, and 50 + 10 is over it again, so the last one starts page 3.
        QTest::newRow("long screen alone in the middle")
            << 3 << QList<int>{10, 50, 10} << QList<int>{0, 1, 2};
        QTest::newRow("long first screen alone") << 3 << QList<int>{50, 10} << QList<int>{0, 1};
        // 10 + 10 = 20 fits and a third screen would make 30, so screen 2 starts the second page.
        QTest::newRow("a page of 20 and the rest")
            << 7 << QList<int>{10, 10, 10, 10} << QList<int>{0, 2};
        // The constructor takes count and value: 25 screens of 15 lines. Two of them need 30
        // lines, more than 21, so every screen starts a page.
        QList<int> many(25, 15);
        QList<int> manyStarts;
        for (int i = 0; i < 25; ++i) {
            manyStarts << i;
        }
        QTest::newRow("25 screens, 25 pages") << 7 << many << manyStarts;
    }
    void pages()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, lineCounts);
        QFETCH(QList<int>, pageStarts);
        Sheet sheet;
        CVesperonDoc &doc = sheet.open(layout, screensOf(lineCounts));
        const std::vector<int> starts = SongSheetPageStarts(PrintableSongSheet(doc).screens);
        // Copied into a QList so that both sides of the comparison have the same type.
        QCOMPARE(QList<int>(starts.begin(), starts.end()), pageStarts);
    }

    // Below the heading of page 1 and above the page number at the foot.
    void eachPageStartsAtTheTopWithItsFirstScreen()
    {
        // Draws two pages of one sheet and compares the body of each with a sheet that holds just
        // that screen. The page starts are given by hand, because two screens of one line would
        // share a page under the 21-line limit.
        Sheet sheet;
        CVesperonDoc &doc = sheet.open(7, QStringLiteral("first\n&\nsecond"));
        SongSheet whole = PrintableSongSheet(doc);
        // A page of its own for every screen.
        const std::vector<int> starts{0, 1};
        QImage page2 = blankPage();
        int heading = 0;
        int footer = 0;
        {
            // The painter lives in this block only, so that it has finished with the image before
            // the pixels are compared. The two heights are measured with it while it is active.
            QPainter painter(&page2);
            // The last argument is the page counted from 0, so 1 is the second page.
            DrawSongSheetPage(painter, whole, starts, 1);
            heading = SongSheetHeadingHeight(painter, whole);
            footer = SongSheetFooterHeight(painter, whole);
        }
        QVERIFY(heading > 0 && footer > 0);
        // The height left on page 1 between heading and footer. Page 2 has no heading and would
        // have more room, but the same height is used for both, and heading + body ends exactly
        // where the footer begins.
        const int body = page2.height() - footer - heading;
        // Guards against an empty comparison: in layout 7 the words stand in the second row, so a
        // body lower than that would compare white with white.
        QVERIFY(body > 3 * printMetrics(page2).height());
        Sheet alone;
        QCOMPARE(page2.copy(0, 0, page2.width(), body),
                 alone.draw(7, QStringLiteral("second")).copy(0, 0, page2.width(), body));

        QImage page1 = blankPage();
        {
            QPainter painter(&page1);
            DrawSongSheetPage(painter, whole, starts, 0);
        }
        // Page 1 is moved down by its heading, so its row at that height must equal row 0 of a
        // sheet drawn without one.
        Sheet firstOnly;
        QCOMPARE(page1.copy(0, heading, page1.width(), body),
                 firstOnly.draw(7, QStringLiteral("first")).copy(0, 0, page1.width(), body));
    }

    // The first page names the song, its key as printed and who wrote it,
    // and what the musicians are to know; a sheet of more than one page
    // numbers them. The words of the PDF, page by page.
    void printedHeadingAndPageNumbers_data()
    {
        // page1 lists the words that must be on the first page, notOnPage1 those that must not be
        // there.
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<int>("screens");
        QTest::addColumn<QStringList>("page1");
        QTest::addColumn<QStringList>("notOnPage1");
        // A downward transposition is printed with the real minus sign U+2212, not with a hyphen,
        // so the expected text has to use it too.
        const QString minus = QString(QChar(0x2212));
        QTest::newRow("as written, one page")
            << 0 << false << 1
            << QStringList{"Amazing Grace", "John Newton", "Key: A", "Capo 2", "Repeat chorus"}
            << QStringList{"Page 1", "transposed"};
        QTest::newRow("transposed down, two pages")
            << -2 << false << 2
            << QStringList{"Amazing Grace", "John Newton",
                           "Key: G (transposed " + minus + "2 from A)", "Page 1 of 2"}
            << QStringList{"Page 2"};
        // One semitone up from A is Bb or A#; the flats option decides, and the other spelling
        // must be absent.
        QTest::newRow("transposed up with flats")
            << 1 << true << 1 << QStringList{"Key: Bb (transposed +1 from A)"}
            << QStringList{"Key: A#"};
    }
    void printedHeadingAndPageNumbers()
    {
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(int, screens);
        QFETCH(QStringList, page1);
        QFETCH(QStringList, notOnPage1);
        // The words of a PDF are read with an outside tool. Where it is missing the test is
        // skipped, not failed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        TestLibrary library;
        QStringList screen;
        for (int i = 1; i <= 15; ++i) {
            screen << QStringLiteral("{A}line %1").arg(i);
        }
        QStringList text;
        for (int i = 0; i < screens; ++i) {
            text << screen.join('\n');
        }
        // The last field mixes a plain line with two directives. The capo and the comment are
        // expected in the heading as notes; the plain line and the braces are not.
        const int id =
            library.addItem("Amazing Grace", 7, QString(), text.join("\n&\n"), 3, "John Newton",
                            "Public domain\r\n{capo: 2}\r\n{comment: Repeat chorus}");
        auto doc = library.openDocument();
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(id), QString());
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::PrintableItem;
        DocumentTestAccess::print(*doc).printTranspose = transpose;
        DocumentTestAccess::print(*doc).printPreferFlats = flats;
        MainViewPrintout printout(*doc);
        // The number of pages equals the number of screens because two screens of 15 lines exceed
        // the 21 that fit in layout 7.
        QCOMPARE(printout.pageCount(), screens);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        QString error;
        QVERIFY2(
            WritePrintoutPdf(printout, pdf, PdfPageLayout(QPageSize(QPageSize::A4)), 300, error),
            qPrintable(error));
        // Returns the words of one page, counted from 1: -f and -l name the same page as first and
        // last, and "-" sends the text to standard output.
        const auto pageText = [&](int page) {
            QProcess text;
            text.start("pdftotext",
                       {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
            text.waitForFinished(30000);
            return QString::fromUtf8(text.readAllStandardOutput());
        };
        const QString first = pageText(1);
        for (const QString &part : page1) {
            QVERIFY2(first.contains(part), qPrintable(part + " missing from:\n" + first));
        }
        for (const QString &part : notOnPage1) {
            QVERIFY2(!first.contains(part), qPrintable(part + " on:\n" + first));
        }
        QVERIFY2(!first.contains("{capo") && !first.contains("Public domain"), qPrintable(first));
        // The words start below the heading, in order, all of them.
        QVERIFY(first.indexOf("line 1\n") > first.indexOf("Amazing Grace"));
        QVERIFY(first.contains("line 15\n"));
        // A second page carries its number and its own lines down to the last, but repeats neither
        // title nor key.
        if (screens > 1) {
            const QString second = pageText(2);
            QVERIFY2(second.contains("Page 2 of 2"), qPrintable(second));
            QVERIFY2(!second.contains("Amazing Grace") && !second.contains("Key:"),
                     qPrintable(second));
            QVERIFY(second.contains("line 15\n"));
        }
    }

    void keyLine_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("line");
        // Without a transposition the line is just the key as written, with no note in brackets.
        QTest::newRow("as written") << "Bb" << 0 << false << "Key: Bb";
        QTest::newRow("down, sharps")
            << "A" << -2 << false << QString::fromUtf8("Key: G (transposed \u22122 from A)");
        QTest::newRow("up, flats") << "Am" << 3 << true << "Key: Cm (transposed +3 from Am)";
        // Three semitones up from G are G#, A, A#; with flats the same key would be spelled Bb.
        QTest::newRow("up, sharps") << "G" << 3 << false << "Key: A# (transposed +3 from G)";
    }
    void keyLine()
    {
        QFETCH(QString, written);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(QString, line);
        QCOMPARE(SongSheetKeyLine(written, transpose, flats), line);
    }

    // The heading of the item: its name (a copy's number left out), no key
    // without a chord, the capo said once.
    void headingOfTheItem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading1");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("notes");
        // A text without a chord has no key, so the heading leaves that line out.
        QTest::newRow("plain words") << "Song"
                                     << ""
                                     << "plain words"
                                     << ""
                                     << "Song"
                                     << "" << QStringList();
        QTest::newRow("a numbered copy") << "Grace (2)"
                                         << "Grace"
                                         << "{G}w"
                                         << ""
                                         << "Grace"
                                         << "Key: G" << QStringList();
        // Only a number in brackets counts as a copy's mark. "(two)" is part of the name and
        // stays, although the first heading reads "Grace".
        QTest::newRow("a heading that is not the name") << "Grace (two)"
                                                        << "Grace"
                                                        << "w"
                                                        << ""
                                                        << "Grace (two)"
                                                        << "" << QStringList();
        // The directive and the comment both say capo 3, which gives a single "Capo 3". {ci:
        // Slowly} becomes a note as well, while the plain "PD" does not.
        QTest::newRow("capo said twice, other notes")
            << "Song"
            << ""
            << "{Am}w"
            << "PD\r\n{capo: 3}\r\n{comment: capo 3}\r\n{ci: Slowly}"
            << "Song"
            << "Key: Am" << QStringList{"Capo 3", "Slowly"};
        // The second field holds words and a chord here, not directives: it adds no notes, and the
        // key comes from the {Am} of the text and not from its {G}.
        QTest::newRow("a second text element of its own") << "Song"
                                                          << ""
                                                          << "{Am}w"
                                                          << "Verse two\r\n{G}x"
                                                          << "Song"
                                                          << "Key: Am" << QStringList();
    }
    void headingOfTheItem()
    {
        QFETCH(QString, title);
        QFETCH(QString, heading1);
        QFETCH(QString, text);
        QFETCH(QString, field2);
        QFETCH(QString, shownTitle);
        QFETCH(QString, key);
        QFETCH(QStringList, notes);
        TestLibrary library;
        const int id = library.addItem(title, 7, heading1, text, 3, QString(), field2);
        auto doc = library.openDocument();
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(id), QString());
        const SongSheetHeading heading = PrintableSongSheet(*doc).heading;
        QCOMPARE(heading.title, shownTitle);
        QCOMPARE(heading.key, key);
        QCOMPARE(heading.notes, notes);
        // Three lines are fixed, and the key and each note add one: plain words give 3, the row
        // with a key and two notes gives 2 + 1 + 2 + 1 = 6.
        QCOMPARE(SongSheetHeadingLines(heading),
                 2 + (key.isEmpty() ? 0 : 1) + int(notes.size()) + 1);
    }

    void itemScreensLeaveTheShowsListAlone()
    {
        // The schedule holds only the other item while the song is the current one, so a list
        // overwritten by BuildItemScreens() would show at once.
        TestLibrary library;
        const int song =
            library.addItem(QStringLiteral("Song"), 3, QString(), QStringLiteral("one\n&\ntwo"));
        const int other = library.addItem(QStringLiteral("Other"), 4, QStringLiteral("Title"),
                                          QStringLiteral("body"));
        const int schedule = library.addSchedule(QStringLiteral("Sunday"));
        library.addEntry(schedule, other, 1);
        auto doc = library.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        doc->BuildScreenList();
        // A copy, not a reference: it must keep the list as it was before the item's screens are
        // built.
        const QStringList shown = doc->screens().items;
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(song), QString());

        const ScreenList sheet = doc->BuildItemScreens();
        QCOMPARE(doc->screens().items, shown);
        // Building the item's screens must not switch the show into previewing an item either.
        QVERIFY(!doc->show().previewItem);
        QVERIFY(!doc->show().previewDone);
        QCOMPARE(sheet.items.size(), 4); // two pieces, the end and the menu
        QVERIFY(sheet.items.at(0).contains(QStringLiteral("one")));
        QVERIFY(sheet.items.at(1).contains(QStringLiteral("two")));
    }

    void sameDrawingAs_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("expected");
        // Both parts of a slash chord move: two semitones up, G becomes A and D/F# becomes E/G#.
        QTest::newRow("inline chords up 2") << 3 << QString::fromUtf8("¬G¬ ¬D/F#¬ amen") << 2
                                            << false << QString::fromUtf8("¬A¬ ¬E/G#¬ amen");
        // Three semitones down from A is F# or Gb, and the flats option picks Gb.
        QTest::newRow("inline chord down 3, flats")
            << 3 << QString::fromUtf8("¬Am¬ x") << -3 << true << QString::fromUtf8("¬Gbm¬ x");
        QTest::newRow("braced chord up 1") << 7 << QStringLiteral("{C#m7/G#}Glory") << 1 << false
                                           << QStringLiteral("{Dm7/A}Glory");
        QTest::newRow("braced chord up 1, flats")
            << 7 << QStringLiteral("Sing {C}now") << 1 << true << QStringLiteral("Sing {Db}now");
        QTest::newRow("braced chord up 1, sharps")
            << 7 << QStringLiteral("Sing {C}now") << 1 << false << QStringLiteral("Sing {C#}now");
        // The sign marks a chord only in pairs. The third one has no partner and is drawn as an
        // ordinary character.
        QTest::newRow("a lone chord symbol is a character")
            << 3 << QString::fromUtf8("¬G¬ and ¬ alone") << 2 << false
            << QString::fromUtf8("¬A¬ and ¬ alone");
        // Whatever follows the & on its line is not drawn.
        QTest::newRow("screen-break line dropped") << 3 << QStringLiteral("one\n&Chorus\ntwo") << 0
                                                   << false << QStringLiteral("one\n&\ntwo");
        // With no closing brace the two characters after the opening one become the chord, here
        // "Gs", and the rest stays in the words.
        QTest::newRow("brace without its end takes two characters")
            << 7 << QStringLiteral("{Gsus then") << 0 << false << QStringLiteral("{Gs}us then");
    }
    void sameDrawingAs()
    {
        QFETCH(int, layout);
        QFETCH(QString, text);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(QString, expected);
        Sheet sheet, reference;
        // The reference is drawn untransposed from text that already holds the expected chords, so
        // the pictures match only if spelling, place and colour all agree.
        QCOMPARE(sheet.draw(layout, text, transpose, flats), reference.draw(layout, expected));
    }

    void chordStandsAboveItsSyllable()
    {
        Sheet sheet;
        const QImage image = sheet.draw(7, QStringLiteral("Amazing gra{G}ce"));
        const int L = printMetrics(image).height();
        const auto chord = boxOf(image, kOrange);
        const auto words = boxOf(image, kBlack);
        QVERIFY(chord && words);
        QVERIFY2(chord->bottom() < L && chord->top() >= 0, "in the line above the words");
        QVERIFY2(words->top() >= L, "the words on the first text line");
        // The chord should start where the words before its brace end: the margin plus the width
        // of "Amazing gra". A few pixels are allowed because a glyph's ink need not begin exactly
        // at its origin.
        const int at =
            kMargin + printMetrics(image).horizontalAdvance(QStringLiteral("Amazing gra"));
        QVERIFY2(qAbs(chord->left() - at) <= 4, "over the syllable after the brace");
        // The black must reach past the chord's start, which shows that "ce" is drawn below the
        // chord and not left out.
        QVERIFY2(words->right() > at + 10, "the word goes on under the chord");
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("coloured"); // the text drawn in that colour
        QTest::newRow("[2] dark blue")
            << QStringLiteral("plain [2]blue[0] plain") << kDarkBlue << QStringLiteral("blue");
        QTest::newRow("[7] dark blue")
            << QStringLiteral("plain [7]blue") << kDarkBlue << QStringLiteral("blue");
        QTest::newRow("[5] chord colour")
            << QStringLiteral("plain [5]G[0] plain") << kOrange << QStringLiteral("G");
        QTest::newRow("inline chord in chord colour")
            << QString::fromUtf8("plain ¬G¬ plain") << kOrange << QStringLiteral("G");
        // A chord in braces changes what [0] returns to: the chord colour and not the colour of
        // plain words.
        QTest::newRow("after a chord, [0] goes back to the chord colour")
            << QStringLiteral("{D}plain [0]again") << kOrange << QStringLiteral("again");
        // The inline chord is part of the measured run: dark blue begins at the first "blue" and
        // must end at the last, with the chord between them.
        QTest::newRow("after an inline chord, the colour before it")
            << QString::fromUtf8("[2]blue ¬G¬ blue") << kDarkBlue
            << QString::fromUtf8("blue ¬G¬ blue");
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, coloured);
        Sheet sheet;
        const QImage image = sheet.draw(3, text);
        const QFontMetrics m = printMetrics(image);
        // Looks only at the first text row, from one line height down to two, because layout 3
        // leaves the row above it empty of words.
        const auto box = boxOf(image, colour, QRect(0, m.height(), 1000, m.height()));
        QVERIFY(box);
        // The coloured run starts where its text starts in the plain line.
        QString plainLine = text;
        // Takes out what is not drawn in the text row: "plain [2]blue[0] plain" becomes "plain
        // blue plain". "blue" is then found at index 6, and the run must start at the margin plus
        // the width of "plain ".
        plainLine.remove(QRegularExpression(QStringLiteral("\\[[0-9]\\]|\\{[^}]*\\}")));
        // Only the sign itself goes. The letters of an inline chord stay, since they take up width
        // in the line.
        plainLine.remove(QChar(0xAC));
        QString plainColoured = coloured;
        plainColoured.remove(QChar(0xAC));
        const int start = plainLine.indexOf(plainColoured);
        QVERIFY(start >= 0);
        const int x = kMargin + m.horizontalAdvance(plainLine.left(start));
        QVERIFY2(qAbs(box->left() - x) <= 4,
                 qPrintable(QStringLiteral("starts at %1, not %2").arg(box->left()).arg(x)));
        const int width = m.horizontalAdvance(plainColoured);
        QVERIFY2(box->right() <= x + width + 2, "ends with its text");
    }

    void blackAndWhiteHasNoColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("braced chord") << QStringLiteral("Sing {G}now");
        QTest::newRow("inline chord") << QString::fromUtf8("Sing ¬G¬ now");
        QTest::newRow("[2]") << QStringLiteral("[2]Sing now");
    }
    void blackAndWhiteHasNoColour()
    {
        QFETCH(QString, text);
        Sheet sheet;
        const QImage image = sheet.draw(7, text, 0, false, true);
        QVERIFY(boxOf(image, kBlack));
        // Red, green and blue must be equal in every pixel. Comparing with black and white alone
        // would fail on the grey edges of smoothed glyphs.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                         qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            }
        }
        // The chord is drawn all the same, in black, in the row above.
        const int L = printMetrics(image).height();
        // Only a braced chord is lifted into the top row; an inline chord stays among the words,
        // so for the other two texts that row must be empty.
        QCOMPARE(bool(boxOf(image, kBlack, QRect(0, 0, 1000, L))), text.contains(QLatin1Char('{')));
    }

    void barlineSpansTheLinesAroundIt_data()
    {
        QTest::addColumn<bool>("blackAndWhite");
        QTest::newRow("colour: solid, bar colour") << false;
        QTest::newRow("black and white: dotted black") << true;
    }
    void barlineSpansTheLinesAroundIt()
    {
        QFETCH(bool, blackAndWhite);
        Sheet sheet;
        const QImage image = sheet.draw(3, QStringLiteral("|Praise God"), 0, false, blackAndWhite);
        const int L = printMetrics(image).height();
        const QColor pen = blackAndWhite ? kBlack : kSilver;
        int on = 0, off = 0;
        // Walks down the single pixel column at the margin, from the top of the sheet to the end
        // of the first text line, counting pixels in the bar's colour and those that are not.
        for (int y = 0; y <= 2 * L; ++y) {
            (isColour(image, kMargin, y, pen) ? on : off)++;
        }
        // Two neighbouring pixels are tried at either end, because a dotted line may have a gap
        // just there.
        QVERIFY2(isColour(image, kMargin, 0, pen) || isColour(image, kMargin, 1, pen),
                 "from a line above");
        QVERIFY2(isColour(image, kMargin, 2 * L, pen) || isColour(image, kMargin, 2 * L - 1, pen),
                 "to a line below");
        QVERIFY(!isColour(image, kMargin, 2 * L + 3, pen));
        if (blackAndWhite) {
            QVERIFY2(on > L / 2 && off > L / 2, "dotted");
        } else {
            QCOMPARE(off, 0);
        }
    }

    void connectorTiesASplitWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before"); // the words before the second chord
        QTest::addColumn<bool>("dotted");
        // The first chord is much wider than the "a" below it, so the next syllable is pushed to
        // the right. Inside a word the gap is bridged with dots; after a space the word is
        // complete and the gap stays empty.
        QTest::newRow("inside a word")
            << QStringLiteral("{Cmaj7sus4}a{G}men") << QStringLiteral("a") << true;
        QTest::newRow("between words")
            << QStringLiteral("{Cmaj7sus4}a {G}men") << QStringLiteral("a ") << false;
    }
    void connectorTiesASplitWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(bool, dotted);
        Sheet sheet;
        const QImage image = sheet.draw(7, text);
        const QFontMetrics m = printMetrics(image);
        const int L = m.height();
        const int wordEnd = kMargin + m.horizontalAdvance(before);
        const int chordEnd = kMargin + m.horizontalAdvance(QStringLiteral("Cmaj7sus4"));
        // Makes sure that there is a gap to look at: if the chord were not clearly wider than the
        // words, the counts below would mean nothing.
        QVERIFY(wordEnd + 20 < chordEnd);
        // The rest of the word moves on to 5 units after the first chord.
        const auto second = boxOf(image, kOrange, QRect(chordEnd + 1, 0, 400, L));
        QVERIFY(second);
        QVERIFY(qAbs(second->left() - (chordEnd + 5)) <= 4);
        int black = 0, white = 0;
        // Samples the middle height of the text row, starting 3 pixels late so that the edge of
        // the last letter is not taken for a dot.
        for (int x = wordEnd + 3; x < chordEnd; ++x) {
            (isColour(image, x, L + L / 2, kBlack) ? black : white)++;
        }
        if (dotted) {
            QVERIFY2(black > 3 && white > 3, "a dotted line fills the gap");
        } else {
            QCOMPARE(black, 0);
        }
    }

    void chordLayoutsLeaveALineForChords_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("linesPerTextLine");
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("7") << 7 << 2;
        QTest::newRow("8") << 8 << 2;
    }
    void chordLayoutsLeaveALineForChords()
    {
        QFETCH(int, layout);
        QFETCH(int, linesPerTextLine);
        Sheet sheet;
        const QImage image = sheet.draw(layout, QStringLiteral("one\ntwo\n&\nthree"));
        const int L = printMetrics(image).height();
        // The distance between text lines: one row in layout 3, two in layouts 7 and 8, where the
        // chords need a row of their own.
        const int step = L * linesPerTextLine;
        // Lines at L, L + step; a blank line; the next screen after it.
        QVERIFY(boxOf(image, kBlack, QRect(0, L, 1000, L)));
        QVERIFY(boxOf(image, kBlack, QRect(0, L + step, 1000, L)));
        // With two rows per line the words stand at L and 3L, the row at 5L is blank, and "three"
        // follows at 6L.
        QVERIFY(!boxOf(image, kBlack, QRect(0, L + 2 * step, 1000, L)));
        QVERIFY(boxOf(image, kBlack, QRect(0, 2 * L + 2 * step, 1000, L)));
        // The height is measured through a painter, so it gets a page of the same resolution as
        // the one the sheet was drawn on.
        QImage probe = blankPage();
        QPainter measure(&probe);
        // The two screens and the end of the sheet (one plain line), a blank
        // line after each.
        QCOMPARE(SongSheetHeight(measure, PrintableSongSheet(*sheet.doc)),
                 L + (2 * step + L) + (step + L) + (L + L));
    }

    void mainViewShowsTheSheet()
    {
        Sheet sheet, reference;
        const QString text = screensOf({15, 15, 15});
        CVesperonDoc &doc = sheet.open(7, text);
        DocumentTestAccess::selection(doc).currentScheduleID =
            1; // the sheet takes the list's place
        QImage view = blankPage();
        QSize size;
        {
            // The picture is read and drawn with one painter, and the size is asked for while that
            // painter is still active.
            QPainter painter(&view);
            DrawMainViewPicture(painter, doc, ReadMainViewPicture(painter, doc));
            size = MainViewPictureSize(painter, doc);
        }
        // Both pictures end at the page's 700 pixels, so this compares the top of the sheet; the
        // size check below covers the rest.
        QCOMPARE(view, reference.draw(7, text));
        // 45 lines of two each: the view grows to scroll to the end.
        QVERIFY(size.height() > 90 * printMetrics(view).height());
    }

    // A screen taller than the paper prints whole on its page, however
    // large the print font: every line is in the PDF's text.
    void aScreenTallerThanThePagePrintsWhole_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("lines");
        // At 36 points 40 lines need at least 1440 points, and 30 lines with chord rows 2160,
        // while A4 is 842 points high. The sheet has to be made smaller to fit one page.
        QTest::newRow("single screen, 40 lines") << 3 << 40;
        QTest::newRow("chords, 30 lines") << 7 << 30;
    }
    void aScreenTallerThanThePagePrintsWhole()
    {
        QFETCH(int, layout);
        QFETCH(int, lines);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        Sheet sheet;
        CVesperonDoc &doc = sheet.open(layout, screensOf({lines}));
        MainViewPrintout printout(doc);
        QCOMPARE(printout.pageCount(), 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        QString error;
        QVERIFY2(
            WritePrintoutPdf(printout, pdf, PdfPageLayout(QPageSize(QPageSize::A4)), 300, error),
            qPrintable(error));
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (int i = 1; i <= lines; ++i) {
            QVERIFY2(out.contains(QStringLiteral("line %1\n").arg(i)),
                     qPrintable(QStringLiteral("line %1 missing from:\n%2").arg(i).arg(out)));
        }
    }

    void style_data()
    {
        QTest::addColumn<int>("chordColour");
        QTest::addColumn<int>("barColour");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<QColor>("chord");
        QTest::addColumn<QColor>("bar");
        QTest::newRow("palette rows") << 5 << 3 << false << kOrange << kSilver;
        // Colour numbers without a palette row fall back to black for chords and yellow for bars.
        QTest::newRow("no rows") << 99 << 98 << false << kBlack << QColor(255, 255, 0);
        // Black and white leaves both colours in the style as they are and is passed on as a flag
        // of its own, which the drawing has to respect.
        QTest::newRow("black and white") << 5 << 3 << true << kOrange << kSilver;
    }
    void style()
    {
        QFETCH(int, chordColour);
        QFETCH(int, barColour);
        QFETCH(bool, blackAndWhite);
        QFETCH(QColor, chord);
        QFETCH(QColor, bar);
        Sheet sheet;
        // Written before open(), like the print font, so that the document is opened on the
        // changed settings.
        sheet.library.exec(QStringLiteral("UPDATE config SET Chord_colour=%1, Bar_colour=%2")
                               .arg(chordColour)
                               .arg(barColour));
        CVesperonDoc &doc = sheet.open(7, QStringLiteral("{G}x"));
        DocumentTestAccess::print(doc).blackAndWhite = blackAndWhite;
        const SongSheetStyle style = SongSheetStyleOf(doc);
        QCOMPARE(style.chordColour, chord);
        QCOMPARE(style.barColour, bar);
        QCOMPARE(style.blackAndWhite, blackAndWhite);
        QCOMPARE(style.printFont, kPrintFont);
        QCOMPARE(style.margin, kMargin);
    }
};

// Q_OBJECT is used in a source file here, so moc's output is included at the end, after the class
// definition it depends on.
VESPERON_TEST(TestSongSheet);
#include "tst_songsheet.moc"
