/*
 * Checks how search results and statistics look and behave in the main view, mostly by painting
 * them and examining pixels. A test fills a library, opens a document on it and runs a search or
 * sets up statistics, which decides what the document shows. Then draw() paints that state onto an
 * image, or a CVesperonView is built on the document to test scrolling, clicks, commands and the
 * clipboard. Rows are found by multiples of the line height, and expected widths come from font
 * metrics, so no reference images are needed.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "search/PhraseSearch.h"
#include "search/UsageStatistics.h"
#include "store/Database.h"
#include "view/MainViewPicture.h"
#include "view/SearchResultsPicture.h"
#include "view/VesperonView.h"
#include "widgets/ClipboardTextUi.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

const int kSong = 1;

enum class Ink
{
    Black,
    Red,
    Blue,
    Other
};

// The thresholds leave a wide gap for antialiased edges: (255, 0, 0) is Red, but a pale edge such
// as (255, 120, 120) is Other, like the white background. A span therefore covers the solid part
// of the strokes and can start slightly inside a glyph.
Ink ink(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (r < 100 && g < 100 && b < 100) {
        return Ink::Black;
    }
    if (r > 180 && g < 90 && b < 90) {
        return Ink::Red;
    }
    if (b > 180 && r < 90 && g < 90) {
        return Ink::Blue;
    }
    return Ink::Other;
}

// The leftmost and rightmost columns of an ink within rows [top, bottom); -1 when none.
QPair<int, int> span(const QImage &image, Ink wanted, int top, int bottom)
{
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            // One matching pixel settles a column, hence the break. The left edge is set once and
            // the right edge moves on: ink in columns 5, 6 and 9 gives {5, 9}, and the gap is not
            // reported.
            if (ink(image.pixel(x, y)) == wanted) {
                if (left < 0) {
                    left = x;
                }
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

// Ink::Other is not looked for, so a faint edge pixel alone does not count as ink.
bool anyInk(const QImage &image, int top, int bottom)
{
    for (Ink i : {Ink::Black, Ink::Red, Ink::Blue}) {
        if (span(image, i, top, bottom).first >= 0) {
            return true;
        }
    }
    return false;
}

QImage draw(CVesperonDoc &doc, int height = 200)
{
    QImage image(1000, height, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, stray pixels could be taken for ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawMainViewPicture(painter, doc, ReadMainViewPicture(painter, doc));
    return image;
}

// The scope is fixed to songs, so the kind is not drawn after the title. With "only" left false,
// the VPD name is drawn as well and moves the phrase to the right.
bool search(CVesperonDoc &doc, const QString &phrase, bool only = false)
{
    PhraseSearchRequest r;
    r.phrase = phrase;
    r.scope = SearchScope::Songs;
    r.onlyCurrentVPD = only;
    return RunPhraseSearch(doc, r);
}

// A library of songs "Song 1" ... "Song n" (in title order), all holding "grace".
struct Songs
{
    // Declared before the document, so that the document is destroyed first and the library
    // outlives it.
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    explicit Songs(int n)
    {
        // One transaction spares a commit for each song, which counts when a whole page is filled.
        // It ends before the document is opened, so the document starts on the finished library.
        lib.db().beginTransaction();
        for (int i = 1; i <= n; ++i) {
            // Padding to four digits makes title order equal number order: "Song 0002" sorts
            // before "Song 0010", whereas "Song 10" would sort before "Song 2".
            lib.addItem(QString("Song %1").arg(i, 4, 10, QLatin1Char('0')), 4, "", "amazing grace",
                        kSong);
        }
        lib.db().commit();
        doc = lib.openDocument();
    }
};

// Evaluates the command's rule at the moment of the call, so the answer follows the document's
// present mode. An id without a rule counts as disabled.
bool enabled(const CVesperonView &view, int id)
{
    const CommandTarget::Rule *rule = view.commands().ruleFor(id);
    return rule && (*rule)().enabled;
}

} // namespace

class TestSearchPicture : public QObject
{
    Q_OBJECT
private slots:
    // Title in black, the context in blue, the phrase in red between.
    void resultLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contextBefore");
        QTest::newRow("hit at 10") << "0123456789Grace and more" << true;
        QTest::newRow("hit at the start") << "Grace and more" << false;
        QTest::newRow("hit at 200") << QString(200, 'x') + "grace and more" << true;
    }
    void resultLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, contextBefore);
        TestLibrary lib;
        lib.addItem("Hymn", 4, "", text, kSong);
        auto doc = lib.openDocument();
        // The phrase is in capitals while the texts hold "Grace" or "grace", so a hit also shows
        // that case is ignored.
        QVERIFY(search(*doc, "GRACE"));
        const QImage image = draw(*doc);
        const int h = SearchResultsLineHeight(image);
        const auto black = span(image, Ink::Black, 0, h);
        const auto red = span(image, Ink::Red, 0, h);
        const auto blue = span(image, Ink::Blue, 0, h);
        QVERIFY(black.first >= 5 && black.first < 10);
        QVERIFY(red.first > black.second);
        QVERIFY(blue.second > red.second);
        // blue.first is the leftmost blue of the line. With the hit at the start, the only context
        // follows the phrase, so that column lies to the right of the red.
        QCOMPARE(blue.first < red.first, contextBefore);
        // 50 characters before the phrase at most: the blue before it stays short.
        QVERIFY(red.first - blue.first < 500);
        QVERIFY(!anyInk(image, h, image.height()));
    }

    void vpdNameOnlyForEveryVPD()
    {
        TestLibrary lib;
        lib.addItem("Hymn", 4, "", "grace", kSong);
        auto doc = lib.openDocument();
        QVERIFY(search(*doc, "grace", false));
        const QImage every = draw(*doc);
        QVERIFY(search(*doc, "grace", true));
        const QImage current = draw(*doc);
        const int h = SearchResultsLineHeight(every);
        // Measured against the image, so that the metrics use the resolution of the device that
        // was painted on.
        const int vpdWidth = QFontMetrics(QFont(), &every).horizontalAdvance("[Main]") + 10;
        // Margin and title are the same in both pictures and cancel out, which leaves the name and
        // its gap of 10. If "[Main]" were 40 wide, the red would start 50 further right.
        QCOMPARE(span(every, Ink::Red, 0, h).first - span(current, Ink::Red, 0, h).first, vpdWidth);
    }

    // A search of every kind names each hit's kind after its title, in
    // black; a search of one kind does not.
    void kindOnlyForEveryKind_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("kind");
        QTest::newRow("song") << kSong << "(song)";
        QTest::newRow("chord sheet") << 3 << "(chords)";
    }
    void kindOnlyForEveryKind()
    {
        QFETCH(int, subtype);
        QFETCH(QString, kind);
        TestLibrary lib;
        lib.addItem("Hymn", 4, "", "grace", subtype);
        auto doc = lib.openDocument();
        PhraseSearchRequest r;
        r.phrase = "grace";
        // Keeps the VPD name out of both pictures, so the shift of the red is due to the kind
        // alone.
        r.onlyCurrentVPD = true;
        QVERIFY(RunPhraseSearch(*doc, r));
        const QImage every = draw(*doc);
        // The scope has to match the item's subtype, or the second search would find nothing and
        // have no red to measure.
        r.scope = subtype == kSong ? SearchScope::Songs : SearchScope::ChordSheets;
        QVERIFY(RunPhraseSearch(*doc, r));
        const QImage one = draw(*doc);
        const int h = SearchResultsLineHeight(every);
        const int kindWidth = QFontMetrics(QFont(), &every).horizontalAdvance(kind) + 10;
        QCOMPARE(span(every, Ink::Red, 0, h).first - span(one, Ink::Red, 0, h).first, kindWidth);
        QVERIFY(span(every, Ink::Black, 0, h).second > span(one, Ink::Black, 0, h).second);
    }

    void noResults()
    {
        TestLibrary lib;
        lib.addItem("Hymn", 4, "", "grace", kSong);
        auto doc = lib.openDocument();
        // A search without hits still returns true; the view then shows one black line and no red.
        QVERIFY(search(*doc, "zzz"));
        const QImage image = draw(*doc);
        const int h = SearchResultsLineHeight(image);
        QVERIFY(span(image, Ink::Black, 0, h).first >= 0);
        QCOMPARE(span(image, Ink::Red, 0, image.height()).first, -1);
        QVERIFY(!anyInk(image, h, image.height()));
    }

    // Search More goes on after the last row shown, from the top of the view;
    // a page that is filled exactly offers one more, empty page.
    void searchMore_data()
    {
        QTest::addColumn<int>("extra"); // rows beyond one full page
        QTest::newRow("page filled exactly") << 0;
        QTest::newRow("five more rows") << 5;
    }
    void searchMore()
    {
        QFETCH(int, extra);
        // The rows of one page, in the font of a widget such as the view's picture.
        const int perPage = kMainViewPageHeight / SearchResultsLineHeight(QWidget());
        Songs songs(perPage + extra);
        CVesperonDoc *doc = songs.doc.get();
        CVesperonView view(doc);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(search(*doc, "grace"));
        QVERIFY(!doc->modes().newResults);
        // Holds for both data rows. With extra at 0 there are no further hits, but a full page is
        // enough for Search More to be offered.
        QVERIFY(view.moreResults());
        QVERIFY(enabled(view, Cmd::SearchMore));

        // Scrolls away from the top first, so that the value of 0 checked below must come from
        // OnSearchMore().
        view.verticalScrollBar()->setValue(300);
        view.OnSearchMore();
        QCOMPARE(doc->search().firstResult, perPage);
        // Expected to be perPage with no extra rows as well as with five, so resultCount does not
        // give the number of rows on the second page.
        QCOMPARE(doc->search().resultCount, perPage);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QVERIFY(!doc->modes().newResults);
        QVERIFY(!view.moreResults());
        QVERIFY(!enabled(view, Cmd::SearchMore));

        const int h = SearchResultsLineHeight(*view.widget());
        const QImage page = view.widget()->grab().toImage();
        // With five extra rows, the fifth lies in [4h, 5h) and everything from 5h down is blank.
        // With none, the band would start at -h, outside the image, so only the blank page is
        // checked.
        if (extra > 0) {
            QVERIFY(anyInk(page, (extra - 1) * h, extra * h));
        }
        QVERIFY(!anyInk(page, extra * h, page.height()));
    }

    void usagePopUp()
    {
        // Not passed to anything here, yet the view's messages arrive in it, so it has to be alive
        // while the clicks are made.
        ScriptedPrompter p;
        Songs songs(3);
        CVesperonDoc &doc = *songs.doc;
        // "Song 0002" is the library's second item.
        songs.lib.addEntry(songs.lib.addSchedule("Sunday"), 2, 1);
        CVesperonView view(&doc);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(search(doc, "grace"));
        const int h = SearchResultsLineHeight(*view.widget());

        // The middle of the second row: with h = 16, y is 24, and 24 / 16 gives row 1 counted from
        // 0, which is "Song 0002" in title order.
        QTest::mouseClick(view.widget(), Qt::RightButton, {}, QPoint(100, h + h / 2));
        QCOMPARE(p.messages.size(), 1);
        QVERIFY2(p.messages.first().startsWith("Song 0002 last 5 uses in:\nSunday\n"),
                 qPrintable(p.messages.first()));
        // Below the rows, and with the left button, nothing.
        QTest::mouseClick(view.widget(), Qt::RightButton, {}, QPoint(100, 3 * h + 2));
        QTest::mouseClick(view.widget(), Qt::LeftButton, {}, QPoint(100, h / 2));
        QCOMPARE(p.messages.size(), 1);
        // Only over search results.
        ShowStatistics(doc, Statistic::MostUsed);
        // The same place lay on the first result row before, so it is the change to statistics
        // that keeps the pop-up away.
        QTest::mouseClick(view.widget(), Qt::RightButton, {}, QPoint(100, h / 2));
        QCOMPARE(p.messages.size(), 1);
    }

    // Other programs get Unicode text whatever target they ask for; the
    // Windows-1252 bytes stay in the program's own format.
    void copyOffersBothTexts()
    {
        TestLibrary lib;
        lib.addItem("Café", 4, "", "grâce", kSong);
        auto doc = lib.openDocument();
        CVesperonView view(doc.get());
        QVERIFY(search(*doc, "grâce", true));
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Emptied first, so that text left by another program or test cannot satisfy the checks.
        clipboard->clear();
        view.OnEditCopy();
        const QMimeData *data = clipboard->mimeData();
        QVERIFY(data);
        // 0xe9 and 0xe2 are é and â in Windows-1252. The literal is split after \xe2 because a hex
        // escape takes in all hex digits that follow, and "ce" would be read as part of it. Line
        // ends are \n\r, in that order.
        QCOMPARE(data->data(kWindows1252ClipboardFormat), QByteArray("Caf\xe9\n\rgr\xe2"
                                                                     "ce\n\r\n\r"));
        QCOMPARE(data->text(), QString("Café\n\rgrâce\n\r\n\r"));
        QCOMPARE(QString::fromUtf8(data->data("text/plain")), QString("Café\n\rgrâce\n\r\n\r"));
    }

    void commandsFollowTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("save");
        // "none" matches neither branch of the test, so the document stays in the mode it opens
        // in.
        QTest::newRow("schedule list") << "none" << false << false;
        QTest::newRow("search results") << "search" << true << true;
        QTest::newRow("statistics") << "statistics" << true << false;
    }
    void commandsFollowTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, copy);
        QFETCH(bool, save);
        Songs songs(2);
        CVesperonView view(songs.doc.get());
        if (mode == "search") {
            QVERIFY(search(*songs.doc, "grace"));
        } else if (mode == "statistics") {
            ShowStatistics(*songs.doc, Statistic::MostUsed);
        }
        QCOMPARE(enabled(view, Cmd::Copy), copy);
        QCOMPARE(enabled(view, Cmd::Save), save);
        // Two songs do not fill a page, so even the search results have nothing more to offer.
        QVERIFY(!enabled(view, Cmd::SearchMore));
    }

    // The "Used" column stands 20 right of the widest title, for every row.
    void statisticsColumns()
    {
        TestLibrary lib;
        // Set before the document is opened, so that the margin is already in the library when the
        // document reads it.
        lib.exec("UPDATE config SET Margin=30");
        const int shortTitle = lib.addItem("Short", 4, "", "x", kSong);
        const int longTitle = lib.addItem("A title a good deal longer", 4, "", "x", kSong);
        auto doc = lib.openDocument();
        // The results are written straight into the document instead of being counted, so the
        // titles and their widths are known. The ids, counts and statRows have to agree, and the
        // mode must be Statistics for draw() to show them.
        DocumentTestAccess::stats(*doc).statItemIds = {shortTitle, longTitle};
        DocumentTestAccess::stats(*doc).statCounts = {7, 3};
        DocumentTestAccess::stats(*doc).statScheduleNames = QStringList{"Sunday", "Easter"};
        DocumentTestAccess::stats(*doc).statRows = 2;
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::Statistics;
        const QImage image = draw(*doc);
        const QFontMetrics metrics(QFont(), &image);
        const int h = metrics.height();
        const int used = 30 + metrics.horizontalAdvance("A title a good deal longer") + 20;
        // Three lines for two rows, because the heading comes first and has to keep to the same
        // columns.
        for (int line = 0; line < 3; ++line) {
            const int top = line * h;
            // The title at the margin, then nothing until the "Used" column.
            QImage band = image.copy(0, top, 1000, h);
            const auto black = span(band, Ink::Black, 0, h);
            QVERIFY(black.first >= 30 && black.first < 34);
            // Covers used - 12 to used - 2. The widest title ends at about used - 20, so the strip
            // has to be blank even on its line.
            const QImage gap = image.copy(used - 12, top, 11, h);
            QVERIFY2(!anyInk(gap, 0, h), qPrintable(QString("line %1").arg(line)));
            const QImage column = image.copy(used, top, 12, h);
            QVERIFY2(anyInk(column, 0, h), qPrintable(QString("line %1").arg(line)));
        }
        QVERIFY(!anyInk(image, 3 * h, image.height()));
    }
};

VESPERON_TEST(TestSearchPicture);
#include "tst_searchpicture.moc"
