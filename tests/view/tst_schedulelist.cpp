/*
 * Checks the picture of the schedule list by drawing it into a white 1000 by 400 image and looking
 * at the pixels. Each test fills a library, opens a document on it, sets the document's selection
 * and modes through DocumentTestAccess, and only then draws, since the drawing depends on that
 * state. The whole main view picture and the list laid out and drawn directly are two paths that
 * have to agree. Dark pixels stand for text, and the height of the print font turns a line number
 * into a band of pixel rows.
 */
#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "view/MainViewPicture.h"
#include "view/ScheduleListPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const int kMargin = 30;

// All three channels must be under 128, so neither white nor the yellow highlight (255, 214, 102)
// counts as dark.
bool isBlack(QRgb p)
{
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

// The runs of columns holding dark pixels within rows [top, bottom), merging
// runs closer than 12 pixels (the gaps inside a line of text).
QList<QPair<int, int>> textColumns(const QImage &image, int top, int bottom)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool dark = false;
        for (int y = top; y < bottom && !dark; ++y) {
            dark = isBlack(image.pixel(x, y));
        }
        if (!dark) {
            continue;
        }
        // The distance is taken from the run's last dark column: after a run ending at 100, a dark
        // column at 111 extends it and one at 112 starts a new run.
        if (!runs.isEmpty() && x - runs.last().second < 12) {
            runs.last().second = x;
        } else {
            runs << qMakePair(x, x);
        }
    }
    return runs;
}

// The rows are half-open, so the image's height as bottom scans down to the last row, and an empty
// band gives false.
bool anyDark(const QImage &image, int top, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isBlack(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// The main view's picture, read and drawn as the view does.
QImage drawPicture(CVesperonDoc &doc)
{
    QImage image(1000, 400, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory; without the fill, leftover values could count as
    // dark pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawMainViewPicture(painter, doc, ReadMainViewPicture(painter, doc));
    return image;
}

// The list read once and drawn with liveEntry on the highlight.
QImage drawLaidOut(CVesperonDoc &doc, int liveEntry)
{
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Entries count from 0, as the layout's lines do; -1 matches no entry and leaves the list
    // without a band.
    DrawScheduleList(painter, LayOutScheduleList(painter, doc), liveEntry);
    return image;
}

// Has to match the font the list is drawn in: 12 points is the [Print Font]=120 the tests write to
// the config, in tenths of a point. Passing the image gives the height in its own pixels.
int lineHeight(const QImage &image)
{
    QFont font("Arial");
    font.setPointSizeF(12.0);
    return QFontMetrics(font, &image).height();
}

} // namespace

class TestScheduleList : public QObject
{
    Q_OBJECT
private slots:
    // The text beside the title is heading2 while displayFile is off and fileName while it is on.
    // Some rows fill in the other text as well, to show that it is ignored.
    void leftColumn_data()
    {
        QTest::addColumn<QString>("heading2");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("displayFile");
        QTest::addColumn<bool>("leftColumn");
        QTest::newRow("second headings") << "Hymn 12"
                                         << "" << false << true;
        QTest::newRow("no second headings") << ""
                                            << "grace.txt" << false << false;
        QTest::newRow("file names") << ""
                                    << "grace.txt" << true << true;
        // Four blanks are not an empty string, yet they give no column, and the second heading
        // does not step in for them.
        QTest::newRow("file names of blanks") << "Hymn 12"
                                              << "    " << true << false;
    }
    void leftColumn()
    {
        QFETCH(QString, heading2);
        QFETCH(QString, fileName);
        QFETCH(bool, displayFile);
        QFETCH(bool, leftColumn);
        TestLibrary lib;
        lib.exec(QString("UPDATE config SET Margin=%1, [Print Font]=120").arg(kMargin));
        const int schedule = lib.addSchedule("Sunday");
        const QStringList titles{"Amazing Grace", "Be Thou My Vision", "Come Thou Fount"};
        for (int i = 0; i < titles.size(); ++i) {
            const int item = lib.addItem(titles[i], 1, "h1", "text", 1, heading2);
            lib.exec(QString("UPDATE items SET FileName='%1' WHERE ID=%2").arg(fileName).arg(item));
            lib.addEntry(schedule, item, i + 1);
        }
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        DocumentTestAccess::modes(*doc).displayFile = displayFile;

        const QImage image = drawLaidOut(*doc, -1);
        const int h = lineHeight(image);
        for (int line = 0; line < titles.size(); ++line) {
            const auto runs = textColumns(image, line * h, (line + 1) * h);
            QVERIFY2(!runs.isEmpty(), qPrintable(QString("line %1 is empty").arg(line)));
            // Columns 30 to 35 pass, which leaves room for the blank edge that a letter carries on
            // its left.
            QVERIFY(runs.first().first >= kMargin && runs.first().first < kMargin + 6);
            QCOMPARE(runs.size(), leftColumn ? 2 : 1);
            if (leftColumn) {
                QVERIFY(runs[1].first - runs[0].second >= 20);
            }
        }
        // A title wrapped on to a second line, or an entry drawn twice, would leave dark pixels
        // below row 3h.
        QVERIFY(!anyDark(image, titles.size() * h, image.height()));
    }

    // A blank picture does not imply a welcome line: with no schedule the view has one, with a
    // player file it has none, and previewing or statistics suppress it even when there is no
    // schedule.
    void choosesThePicture_data()
    {
        QTest::addColumn<int>("schedule"); // 1 the schedule, 0 none, -1 a player file
        QTest::addColumn<bool>("previewItem");
        QTest::addColumn<bool>("otherMode");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("welcome");
        QTest::newRow("schedule") << 1 << false << false << true << false;
        QTest::newRow("no schedule") << 0 << false << false << false << true;
        QTest::newRow("player file") << -1 << false << false << false << false;
        QTest::newRow("previewing") << 1 << true << false << false << false;
        QTest::newRow("previewing, no schedule") << 0 << true << false << false << false;
        QTest::newRow("statistics on") << 1 << false << true << false << false;
        QTest::newRow("statistics, no schedule") << 0 << false << true << false << false;
    }
    void choosesThePicture()
    {
        QFETCH(int, schedule);
        QFETCH(bool, previewItem);
        QFETCH(bool, otherMode);
        QFETCH(bool, drawn);
        QFETCH(bool, welcome);
        TestLibrary lib;
        const int id = lib.addSchedule("Sunday");
        lib.addEntry(id, lib.addItem("Amazing Grace", 1, "h1", "text"), 1);
        lib.addEntry(id, 4242, 2); // gone from the library: "**unknown**"
        auto doc = lib.openDocument();
        // The 1 in the table only asks for the schedule, so it is swapped for the ID the library
        // gave out; 0 and -1 go in as they are.
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule > 0 ? id : schedule;
        DocumentTestAccess::show(*doc).previewItem = previewItem;
        DocumentTestAccess::modes(*doc).mainView =
            otherMode ? MainViewMode::Statistics : MainViewMode::List;
        QCOMPARE(!MainViewWelcomeLine(*doc).isEmpty(), welcome);
        const QImage image = drawPicture(*doc);
        if (otherMode) {
            // The other picture stands alone: the schedule's list adds nothing to it.
            DocumentTestAccess::selection(*doc).currentScheduleID = 0;
            QCOMPARE(image, drawPicture(*doc));
            return;
        }
        // The welcome line is the view's own, not the picture's (nor printed).
        QCOMPARE(anyDark(image, 0, image.height()), drawn);
    }

    // The entry on the display stands on a band the width of the view; the
    // others stay white. The laid-out list tells where each entry's line is.
    void liveEntryStandsOnAHighlight()
    {
        TestLibrary lib;
        lib.exec(QString("UPDATE config SET Margin=%1, [Print Font]=120").arg(kMargin));
        const int schedule = lib.addSchedule("Sunday");
        for (int i = 0; i < 3; ++i) {
            lib.addEntry(schedule, lib.addItem(QString("Song %1").arg(i + 1), 1, "h1", "text"),
                         i + 1);
        }
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        const QImage image = drawLaidOut(*doc, 1);
        const int h = lineHeight(image);
        const QColor band(255, 214, 102);
        // Both points lie outside the text, two pixels from the edges and halfway down the second
        // line, so no glyph can hide the band there.
        QCOMPARE(image.pixelColor(2, h + h / 2), band);
        QCOMPARE(image.pixelColor(image.width() - 2, h + h / 2), band);
        QCOMPARE(image.pixelColor(2, h / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(2, 2 * h + h / 2), QColor(Qt::white));
        QVERIFY(anyDark(image, h, 2 * h)); // the title on it
        // Without a live entry the two drawing paths must agree pixel for pixel.
        QCOMPARE(drawLaidOut(*doc, -1), drawPicture(*doc));

        // The layout needs a painter to measure with; this one works on a copy and draws nothing.
        QImage probe(image);
        QPainter painter(&probe);
        const ScheduleListLayout rows = LayOutScheduleList(painter, *doc);
        QCOMPARE(int(rows.lines.size()), 3);
        QCOMPARE(rows.lines[1].top, h);
        QCOMPARE(rows.lines[1].height, h);
        // A line owns its top row but not the row after its last: row 0 belongs to entry 0, while
        // 3h is already past the list and gives -1, as does a point above it.
        QCOMPARE(ScheduleListRowAt(rows, h + h / 2), 1);
        QCOMPARE(ScheduleListRowAt(rows, 0), 0);
        QCOMPARE(ScheduleListRowAt(rows, 3 * h), -1);
        QCOMPARE(ScheduleListRowAt(rows, -1), -1);
    }
};

VESPERON_TEST(TestScheduleList);
#include "tst_schedulelist.moc"
