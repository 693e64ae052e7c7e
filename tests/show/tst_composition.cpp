/*
 * Draws show screens into off-screen images and checks them by the colour and position of pixels.
 * Show gathers items in a test library under one schedule; its open() loads the document and
 * builds the screen list, and draw() then paints one screen of that list. Tests that need a
 * special layout overwrite a record of the screen list between open() and draw(). The probes tell
 * background, words, chords, preview line and labels apart by colour alone, so the colour
 * constants must match the test library. Preview names are also checked as plain text, without
 * drawing.
 */
#include "DocumentTestAccess.h"
#include "NonRegularFiles.h"
#include "PixelProbes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Colours of the minimal test library: items use background 6 (navy),
// foreground 1 (white) and foreground 2 (yellow); the chord colour is 5.
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kOrange(255, 170, 0);
const QColor kPreview(127, 127, 0);
// Expected at pixel (0, 0) of a drawn screen, whatever its layout, and also under blackout.
const QColor kMarker(255, 0, 255);
// Black is the colour of words on the white labels, but also what draw() first fills the image
// with, so finding it proves text only where the screen has been painted over.
const QColor kBlack(0, 0, 0);

// A PNG file whose header claims a picture of w x h pixels; no picture
// data follows.
QByteArray pngClaiming(quint32 w, quint32 h)
{
    // The checksum PNG puts after every chunk. The mask 0u - (crc & 1u) is all ones when the
    // lowest bit is set and zero otherwise, so the polynomial is applied without a branch.
    auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (char ch : bytes) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return ~crc;
    };
    // PNG numbers are stored highest byte first: 20000 is 0x4E20 and becomes the bytes 00 00 4E
    // 20.
    auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) {
            b[i] = char((v >> (24 - 8 * i)) & 0xFF);
        }
        return b;
    };
    // The five bytes after the size are bit depth 8, colour type 2 (RGB), and zero for
    // compression, filter and interlace. Their length is passed explicitly because a zero byte
    // would otherwise end the string.
    const QByteArray ihdr =
        QByteArray("IHDR") + be32(w) + be32(h) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray idat("IDAT");
    const QByteArray iend("IEND");
    // A chunk is its length, name, data and checksum. The length counts the data only, 13 for IHDR
    // (4 + 4 + 5), while the checksum covers name and data. IDAT has length 0, so the header is
    // valid but no pixels follow.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr)) + be32(0) +
           idat + be32(crc32(idat)) + be32(0) + iend + be32(crc32(iend));
}

// A library with one schedule; screens are drawn from its screen list.
struct Show
{
    Show() : scheduleId(library.addSchedule(QStringLiteral("Test"))) {}

    // The text arguments come as heading, body, second heading, second body, whereas a screen
    // record holds both headings before the bodies. The order is raised before use, so the first
    // item is "Item 1" at place 1 of the schedule.
    int add(int type, const QString &h1, const QString &f1, const QString &h2 = QString(),
            const QString &f2 = QString(), int subtype = 1)
    {
        const int id =
            library.addItem(QStringLiteral("Item %1").arg(++order), type, h1, f1, subtype, h2, f2);
        library.addEntry(scheduleId, id, order);
        return id;
    }

    // Call this after the items are added and before draw(), which uses doc unchecked. The
    // schedule must be selected before the list is built, since the list is made for the current
    // schedule.
    CVesperonDoc &open()
    {
        doc = library.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = scheduleId;
        doc->BuildScreenList();
        return *doc;
    }

    // The image stays 800 x 600 whatever the area, so a test can also look outside the area. 3780
    // dots per metre is about 96 dpi (3780 x 0.0254), which keeps font sizes from depending on the
    // machine's display. The fill is needed because a new QImage has undefined pixels.
    QImage draw(int screen, DrawMode mode = DrawMode::Screen, const ScreenHooks &hooks = {},
                QRect area = QRect(0, 0, 800, 600))
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::black);
        QPainter painter(&image);
        PrepareScreen(*doc, screen, mode); // as the show does when it moves there
        DrawScreen(painter, *doc, area, screen, mode, hooks);
        // Painting ends before the image is returned, so that no active painter still refers to
        // it.
        painter.end();
        return image;
    }

    // Must stay declared before scheduleId: members are initialised in this order, and the
    // constructor uses the library to make the schedule.
    TestLibrary library;
    int scheduleId;
    int order = 0;
    std::unique_ptr<CVesperonDoc> doc;
};

// A picture of 400 x 100 pixels of one colour.
bool saveWidePicture(const QString &path, Qt::GlobalColor colour)
{
    // The 4 to 1 shape makes width the limiting side in the areas used here. The file format
    // follows from the suffix of the path.
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT
private slots:
    // A record is five fields joined by character 8: layout number, two headings, two bodies.
    // Every row expects the background and the marker; whiteText says whether words in the item
    // colour appear too. A layout that draws nothing, the menu and a record without a number must
    // still be filled.
    void fillAndMarkerForEveryLayout_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("whiteText");
        const QChar s(8);
        auto rec = [s](int type, const QString &h1, const QString &f1) {
            return QString::number(type) + s + h1 + s + QStringLiteral("Right") + s + f1 + s +
                   QStringLiteral("Second\r\nelement");
        };
        QTest::newRow("1") << rec(1, "Welcome", "") << true;
        QTest::newRow("2 draws nothing") << rec(2, "Welcome", "Body") << false;
        QTest::newRow("3") << rec(3, "", "Line one\r\nLine two") << true;
        QTest::newRow("4") << rec(4, "Title", "Line one\r\nLine two") << true;
        QTest::newRow("5") << rec(5, "Title", "Line one\r\nLine two") << true;
        QTest::newRow("6") << rec(6, "Title", "Line one\r\nLine two") << true;
        QTest::newRow("7") << rec(7, "", "{G}Line one\r\nLine two") << true;
        QTest::newRow("8") << rec(8, "", "{G}Line one\r\nLine two") << true;
        QTest::newRow("100 menu") << QStringLiteral("100\b**menu**\b\b\b") << false;
        QTest::newRow("no digits") << QStringLiteral("x\bWelcome\b\b\b") << false;
    }
    void fillAndMarkerForEveryLayout()
    {
        QFETCH(QString, record);
        QFETCH(bool, whiteText);
        Show show;
        show.add(1, QStringLiteral("placeholder"), QString());
        CVesperonDoc &doc = show.open();
        // Replacing the record makes the layout come from the row under test, while the
        // placeholder item only provides a screen to replace.
        DocumentTestAccess::screens(doc).items[0] = record;
        const QImage image = show.draw(0);
        QVERIFY(isColour(image, 0, 0, kMarker));
        // Both points lie on the bottom row, away from the words, so they show that the fill
        // reaches the lower edge.
        QVERIFY(isColour(image, 400, 599, kNavy));
        QVERIFY(isColour(image, 1, 599, kNavy));
        QCOMPARE(bool(boxOf(image, kWhite)), whiteText);
    }

    void layout1CentresTheFirstHeadingOnly()
    {
        Show show;
        show.add(1, QStringLiteral("Welcome"), QStringLiteral("Body text"),
                 QStringLiteral("Second"));
        show.open();
        const QImage image = show.draw(0);
        const auto text = boxOf(image, kWhite);
        QVERIFY(text);
        // Compares left and right margins; 799 is the last column. Text from 300 to 499 has
        // margins of 300 and 300. The vertical check allows more, because the height of the inked
        // pixels depends on which letters rise or descend.
        QVERIFY(qAbs(text->left() - (799 - text->right())) <= 4);
        QVERIFY(qAbs(text->top() - (599 - text->bottom())) <= 30);
        QVERIFY2(text->width() < 500, "only the heading");
    }

    void blackoutFillsWithTheScreensBackground()
    {
        Show show;
        show.add(1, QStringLiteral("Welcome"), QString());
        show.open();
        const QImage image = show.draw(0, DrawMode::Blackout);
        QVERIFY(!boxOf(image, kWhite));
        QVERIFY(isColour(image, 400, 300, kNavy));
        QVERIFY(isColour(image, 0, 0, kMarker));
        // Compares whole images, so leaving a blackout must restore the screen pixel for pixel.
        QCOMPARE(show.draw(0, DrawMode::AfterBlackout), show.draw(0, DrawMode::Screen));
    }

    void continuationArrows_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("up");
        QTest::newRow("first") << 0 << true << false;
        QTest::newRow("middle") << 1 << true << true;
        QTest::newRow("last") << 2 << false << true;
    }
    void continuationArrows()
    {
        QFETCH(int, screen);
        QFETCH(bool, down);
        QFETCH(bool, up);
        Show show;
        // A line with a lone & starts a new screen, so this one item gives screens 0, 1 and 2.
        show.add(3, QString(), QStringLiteral("One\n&\nTwo\n&\nThree"));
        show.open();
        const QImage image = show.draw(screen);
        // Probes are measured from the lower right corner. The first two points are on the shaft,
        // present on every screen of a split item. The pair at b - 10 belongs to the down arrow's
        // head and the pair at b - 40 to the up arrow's head, so the middle screen shows both.
        const int r = 800, b = 600;
        QVERIFY(isColour(image, r - 10, b - 50, kWhite));
        QVERIFY(isColour(image, r - 10, b - 25, kWhite));
        QCOMPARE(isColour(image, r - 5, b - 10, kWhite), down);
        QCOMPARE(isColour(image, r - 15, b - 10, kWhite), down);
        QCOMPARE(isColour(image, r - 5, b - 40, kWhite), up);
        QCOMPARE(isColour(image, r - 15, b - 40, kWhite), up);
    }

    void noArrowsOnASingleScreen()
    {
        Show show;
        show.add(4, QStringLiteral("Title"), QStringLiteral("One\nTwo"));
        show.open();
        // This is the shaft point (r - 10, b - 25) of the arrow test, so any arrow would colour
        // it.
        QVERIFY(!isColour(show.draw(0), 790, 575, kWhite));
    }

    void layout5OneLineBodyIsRightAligned()
    {
        Show show;
        show.add(5, QStringLiteral("Title"), QStringLiteral("Amen"));
        show.open();
        const QImage image = show.draw(0);
        // The search starts at row 150 to leave out the white title, which would widen the box.
        const auto body = boxOf(image, kWhite, QRect(0, 150, 800, 450));
        QVERIFY(body);
        QVERIFY(body->right() <= 790 && body->right() >= 780);
    }

    void layout5ChordsLandAboveTheirSyllable()
    {
        Show show;
        show.add(5, QStringLiteral("Title"), QStringLiteral("Amazing {G}grace\nhow sweet"));
        show.open();
        const QImage image = show.draw(0);
        const auto chord = boxOf(image, kOrange);
        const auto words = boxOf(image, kWhite, QRect(0, 150, 800, 450));
        QVERIFY(chord && words);
        QVERIFY2(chord->bottom() < words->top(), "the chord row is above the words");
        // The chord is written before the second word, so it must start beyond the first third of
        // the line; a chord placed at the line's start would fail.
        QVERIFY2(chord->left() > words->left() + words->width() / 3, "over the second word");
        QVERIFY2(qAbs((words->left() + words->right()) / 2 - 400) <= 4, "lines are centred");
    }

    void layout5NextPreviewAtTheCorner()
    {
        Show show;
        show.add(5, QStringLiteral("Title"), QStringLiteral("One\nTwo"));
        show.open();
        const QImage image = show.draw(0);
        const auto preview = boxOf(image, kPreview);
        QVERIFY(preview);
        QVERIFY2(preview->left() <= 10 && preview->top() <= 20,
                 qPrintable(QStringLiteral("%1,%2").arg(preview->left()).arg(preview->top())));
    }

    // A heading is preferred to the text. Colour markers such as [1] and chords such as {G} are
    // removed, and an unclosed marker cuts the name at that point. Without a heading, the text is
    // searched line by line: the lone &, the one-letter line and the empty line are passed over,
    // as is a line with nothing left after its chords go. The last line is never taken, so a text
    // of one line gives an empty name.
    void nextPreviewName_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heading with markers") << "5\b[1]Holy[0], Holy\bR\b\b"
                                              << "Holy, Holy";
        QTest::newRow("heading cut at an open marker") << "1\bHo[ly\b\b\b"
                                                       << "Ho";
        QTest::newRow("first proper line of the text")
            << "3\b\b\b&\r\n[2]x\r\n\r\n{G}Pr|aise {D}Him\r\nlast\b"
            << "Praise Him";
        QTest::newRow("open chord cuts") << "7\b\b\bSing {G\r\n\b"
                                         << "Sing";
        QTest::newRow("inline chords and colours go")
            << "7\b\b\bIntro: \u00acG\u00ac \u00acD/F#\u00ac \u00acEm\u00ac\r\n{G}Praise\r\nx\b"
            << "Intro:";
        QTest::newRow("a line of chords alone names nothing")
            << "7\b\b\b\u00acG\u00ac \u00acD\u00ac | {C}\r\nPraise [2]God|\r\nx\b"
            << "Praise God";
        QTest::newRow("heading with chords and notes") << "6\b{G}Holy \u00acx\u00acHoly |[1]\bR\b\b"
                                                       << "Holy Holy";
        QTest::newRow("unpaired note mark cuts") << "5\bHoly \u00acHoly\b\b\b"
                                                 << "Holy";
        QTest::newRow("last line is no candidate") << "3\b\b\bonly line\b"
                                                   << "";
        QTest::newRow("end screen") << "99\b**end - Press Q to quit or advance for menu**\b\b\b"
                                    << "**end - Press Q to quit or advance for menu**";
    }
    void nextPreviewName()
    {
        QFETCH(QString, record);
        QFETCH(QString, expected);
        QCOMPARE(NextPreviewName(record), expected);
    }

    // The "Next: " line stands above the headings at every display size,
    // in smaller type or shortened where room is short, never over them nor
    // cut by the right edge.
    void nextPreviewStaysAboveTheHeadings_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area"); // null: the whole window
        // Two layouts at five sizes give ten rows; the null rectangle is replaced by the whole
        // window in the test.
        for (int layout : {5, 6}) {
            for (const QSize size : {QSize(1024, 768), QSize(960, 540), QSize(800, 600),
                                     QSize(640, 360), QSize(320, 180)}) {
                QTest::addRow("layout %d at %dx%d", layout, size.width(), size.height())
                    << layout << size << QRect();
            }
        }
        // "Blank rest of screen": layout 5 places its right heading from the
        // window's top, above the drawing area.
        QTest::newRow("layout 5 in a rectangle") << 5 << QSize(800, 600) << QRect(50, 40, 700, 300);
    }
    void nextPreviewStaysAboveTheHeadings()
    {
        QFETCH(int, layout);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        if (area.isNull()) {
            area = QRect(QPoint(0, 0), size);
        }
        Show show;
        show.add(layout, QStringLiteral("Amazing Grace"),
                 QStringLiteral("Amazing grace\nhow sweet"), QStringLiteral("Hymn 378"),
                 QStringLiteral("right\ncolumn"));
        // The preview names this item. It has no heading, so its long first line is used, which
        // forces shrinking or shortening at small sizes. The second line is needed because the
        // last line is never chosen as a name.
        show.add(7, QString(),
                 QStringLiteral("Praise God from whom all blessings flow, praise Him all creatures "
                                "\u00acG\u00ac here below\n{G}Praise God"));
        show.open();
        // Draws here instead of through Show::draw(), whose image is fixed at 800 x 600.
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            DrawScreen(painter, *show.doc, area, 0, DrawMode::Screen);
        }
        // QRect::bottom() is the last row inside, hence the + 1. For the rectangle row, bottom is
        // 40 + 300 - 1 = 339 and the quarter is 85. Limiting the search to this strip keeps the
        // white body lines out of the headings box.
        const int quarter = (area.bottom() + 1) / 4;
        const auto preview = boxOf(image, kPreview);
        const auto headings = boxOf(image, kWhite, QRect(0, 0, size.width(), quarter));
        QVERIFY(preview && headings);
        QVERIFY2(preview->bottom() < headings->top(),
                 qPrintable(QStringLiteral("preview to %1, headings from %2")
                                .arg(preview->bottom())
                                .arg(headings->top())));
        // The last two columns must be free of the preview colour; a line cut by the edge would
        // reach them.
        QVERIFY(!boxOf(image, kPreview, QRect(size.width() - 2, 0, 2, quarter)));
    }

    void layout8HeadingOnFirstScreenAndCounter()
    {
        Show show;
        show.add(8, QString(), QStringLiteral("{G}Short\n&\n{D}Short\n&\n{C}Short"),
                 QStringLiteral("Heading"), QString(), 3);
        show.open();
        for (int screen = 0; screen < 3; ++screen) {
            const QImage image = show.draw(screen);
            // The heading stands in the right part of the top, so the search begins at column 505
            // to leave out the song's own words.
            const bool heading = bool(boxOf(image, kWhite, QRect(505, 0, 295, 150)));
            QCOMPARE(heading, screen == 0);
            const auto counter = boxOf(image, kPreview);
            QVERIFY(counter);
            QVERIFY(counter->right() >= 790 && counter->bottom() >= 585);
        }
    }

    void endScreenAndPreviewEnd()
    {
        Show show;
        show.add(1, QStringLiteral("Welcome"), QString());
        CVesperonDoc &doc = show.open();
        // The end screen is the last but one entry of the screen list.
        const int end = int(doc.screens().items.size()) - 2;
        QImage image = show.draw(end);
        // The end message is black on a white label at the corner. Accepting either of two pixels
        // leaves room for a letter that covers one of them.
        QVERIFY(isColour(image, 1, 1, kWhite) || isColour(image, 2, 2, kWhite));
        QVERIFY(boxOf(image, kBlack, QRect(0, 0, 400, 20)));

        int stopped = 0;
        DocumentTestAccess::show(doc).previewItem = true;
        // The second hook is the one called when the show reaches the end screen while previewing
        // a single item.
        image = show.draw(end, DrawMode::Screen, {nullptr, [&] { ++stopped; }, {}});
        QCOMPARE(stopped, 1);
        QVERIFY(doc.show().previewItem); // drawing changes nothing: the hook's owner does
        // The end message must be absent. As the image began black, this also proves that the fill
        // covered every pixel.
        QVERIFY(!boxOf(image, kBlack));
    }

    void menuScreenCallsItsHookAfterTheFill()
    {
        Show show;
        show.add(1, QStringLiteral("Welcome"), QString());
        CVesperonDoc &doc = show.open();
        int shown = 0;
        // The menu is the screen at lastScreen. Only the number of calls of the first hook matters
        // here, so the drawn image is dropped.
        show.draw(doc.screens().lastScreen, DrawMode::Screen, {[&] { ++shown; }, nullptr, {}});
        QCOMPARE(shown, 1);
    }

    void invalidLayoutShowsErrorText()
    {
        Show show;
        show.add(1, QStringLiteral("placeholder"), QString());
        CVesperonDoc &doc = show.open();
        DocumentTestAccess::screens(doc).items[0] = QStringLiteral("42\bWelcome\b\b\b");
        // The area begins at row 100, yet the message is looked for in the top 40 rows: it belongs
        // to the window's corner, not the area's.
        const QImage image = show.draw(0, DrawMode::Screen, {}, QRect(0, 100, 800, 500));
        const auto text = boxOf(image, kBlack, QRect(0, 0, 400, 40));
        QVERIFY2(text && text->width() > 50, "Error - Invalid screen type at the corner");
    }

    void pictureScaledToTheAreaCorner()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.png"));
        QVERIFY(saveWidePicture(path, Qt::red));
        Show show;
        show.add(50, path, QString(), QString(), QString(), 4);
        CVesperonDoc &doc = show.open();
        const QRect area(100, 100, 600, 400); // twice as wide as the area is high
        const QImage image = show.draw(0, DrawMode::Screen, {}, area);
        const auto picture = boxOf(image, Qt::red);
        QVERIFY(picture);
        // The scale is the smaller of 600 / 400 = 1.5 and 400 / 100 = 4, giving 600 x 150. The
        // picture sits at the area's corner instead of being centred, so row 400 below shows the
        // background, and the stored picture keeps its own size.
        QCOMPARE(*picture, QRect(100, 100, 600, 150));
        QVERIFY(isColour(image, 400, 400, kNavy));
        QCOMPARE(doc.picture().gpPicture.size(), QSize(400, 100));
    }

    // The picture is kept between visits to its screen, but a file replaced
    // meanwhile (the operator saved a new slide under the same name) shows
    // its new content the next time.
    void pictureReplacedOnDiskIsShownAnew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slide.png"));
        QVERIFY(saveWidePicture(path, Qt::red));
        Show show;
        show.add(50, path, QString(), QString(), QString(), 4);
        show.open();
        const QRect area(100, 100, 600, 400);
        QVERIFY(boxOf(show.draw(0, DrawMode::Screen, {}, area), Qt::red));
        // The second draw visits the screen again with the file unchanged.
        QVERIFY(boxOf(show.draw(0, DrawMode::Screen, {}, area), Qt::red));

        // The new picture has the same path and dimensions, so only its colour and file time
        // differ.
        QVERIFY(saveWidePicture(path, Qt::green));
        QFile file(path);
        // Qt sets a file time only on an open file, so it is opened again after saving.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A new time even on a file system that keeps whole seconds.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        const QImage again = show.draw(0, DrawMode::Screen, {}, area);
        QVERIFY(boxOf(again, Qt::green));
        QVERIFY(!boxOf(again, Qt::red));
    }

    void missingPictureShowsItsPath()
    {
        Show show;
        show.add(50, QStringLiteral("/no/such/picture.png"), QString(), QString(), QString(), 4);
        show.open();
        const QImage image = show.draw(0, DrawMode::Screen, {}, QRect(100, 100, 600, 400));
        const auto label = boxOf(image, kWhite);
        QVERIFY(label);
        QCOMPARE(label->topLeft(), QPoint(100, 100));
        QVERIFY(label->height() < 30);
        // Looks only inside the white box, so the black found there is the path's lettering.
        QVERIFY(boxOf(image, kBlack, *label));
    }

    // A picture path comes from the library or a received player file: what
    // it names must not hang the show, fill the memory or be read whole.
    void pathsThatNameNoPictureFileShowThePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("endless device") << "/dev/zero";
        QTest::newRow("FIFO") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("file of 300 MB") << "large";
        QTest::newRow("header claiming 20000 x 20000 pixels") << "claim";
    }
    // The kind is itself the path for the device; the other kinds get a file or folder in the
    // temporary directory. The QFile objects end with their blocks, so the data is written and
    // closed before the screen is drawn.
    void pathsThatNameNoPictureFileShowThePath()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = kind;
        if (kind == "pipe" || kind == "folder") {
            path = dir.filePath(kind + ".png");
            QVERIFY(MakeNonRegularFile(kind, path));
        } else if (kind == "large") {
            path = dir.filePath("large.png");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(300LL * 1024 * 1024)); // sparse: no disk used
        } else if (kind == "claim") {
            path = dir.filePath("claim.png");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pngClaiming(20000, 20000));
        }
        Show show;
        show.add(50, path, QString(), QString(), QString(), 4);
        CVesperonDoc &doc = show.open();
        // A small picture is put in the slot beforehand to show how far loading went: it stays if
        // the path is refused before reading and is gone if the file was opened as a picture.
        DocumentTestAccess::picture(doc).gpPicture = QImage(4, 4, QImage::Format_RGB32);
        // The expected warning must be announced before drawing, and the test fails if it never
        // comes. At four bytes a pixel, the claimed picture would take 1.6 billion bytes.
        if (kind == "claim") {
            QTest::ignoreMessage(QtWarningMsg, "VesperonDoc: picture too large");
        }
        const QImage image = show.draw(0, DrawMode::Screen, {}, QRect(100, 100, 600, 400));
        // Not read at all, as for a missing file; a picture refused after
        // reading its header empties the slot, as any unreadable picture.
        QCOMPARE(doc.picture().gpPicture.isNull(), kind == "claim");
        const auto label = boxOf(image, kWhite);
        QVERIFY(label);
        QCOMPARE(label->topLeft(), QPoint(100, 100));
    }

    void fileThatIsNoPictureEmptiesTheSlot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // The file object lives on to the end of the test, so it is closed here to get its
        // buffered text to disk before the drawing reads it.
        file.close();
        Show show;
        show.add(50, path, QString(), QString(), QString(), 4);
        CVesperonDoc &doc = show.open();
        // Filled first, so that an empty slot afterwards proves the failed load cleared it.
        DocumentTestAccess::picture(doc).gpPicture = QImage(4, 4, QImage::Format_RGB32);
        QTest::ignoreMessage(QtWarningMsg, "VesperonDoc: SUCCEEDED(hr) && gpPicture");
        const QImage image = show.draw(0);
        QVERIFY(doc.picture().gpPicture.isNull());
        QVERIFY(boxOf(image, kBlack, QRect(0, 0, 800, 30)));
    }
};

VESPERON_TEST(TestComposition);
#include "tst_composition.moc"
