/*
 * Checks that the main view grows with a schedule's list and that its end can be reached by
 * scrolling. Schedule builds a library with n entries and a document on it with that schedule
 * selected. One test asks MainViewPictureSize directly, the other goes through a shown
 * CVesperonView and looks at the pixels of the last line. Both measure expected heights with
 * lineHeight, on the device the picture is measured for.
 */
#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/ScheduleSelection.h"
#include "store/Database.h"
#include "view/MainViewPicture.h"
#include "view/VesperonView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

// A schedule of n entries titled "Song 1" ... "Song n", selected.
struct Schedule
{
    // lib is declared before doc, so the document is destroyed while its library still exists.
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    explicit Schedule(int n)
    {
        lib.exec("UPDATE config SET Margin=30, [Print Font]=120");
        lib.db().beginTransaction();
        const int schedule = lib.addSchedule("Long");
        for (int i = 1; i <= n; ++i) {
            lib.addEntry(schedule, lib.addItem(QString("Song %1").arg(i), 1, "h1", "text"), i);
        }
        lib.db().commit();
        doc = lib.openDocument();
        ApplyScheduleSelection(*doc, true, ScheduleEntry("Long", schedule));
    }
};

// The font must agree with the print font Schedule writes to config, or the expected heights are
// off. The device is passed because a point size turns into pixels by the device's resolution.
int lineHeight(const QPaintDevice &device)
{
    QFont font("Arial");
    font.setPointSizeF(12.0);
    return QFontMetrics(font, &device).height();
}

// A pixel is dark when red, green and blue are all below 128: (127, 127, 127) counts, pure red
// (255, 0, 0) does not. One such pixel is enough, and an empty image gives false.
bool anyDark(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The main view's picture is 1000 wide; a schedule's list longer than a page
// makes it taller, so that every entry can be scrolled to.
class TestMainViewSize : public QObject
{
    Q_OBJECT
private slots:
    void pictureSize_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<int>("lines"); // 0: one page
        QTest::newRow("short list") << 3 << false << 0;
        QTest::newRow("long list") << 110 << false << 110;
        // The same 110 entries in another mode must stay at one page, which shows that the list's
        // length matters just while the list is shown.
        QTest::newRow("other picture keeps its page") << 110 << true << 0;
    }
    void pictureSize()
    {
        QFETCH(int, entries);
        QFETCH(bool, statistics);
        QFETCH(int, lines);
        Schedule s(entries);
        DocumentTestAccess::modes(*s.doc).mainView =
            statistics ? MainViewMode::Statistics : MainViewMode::List;
        // The image is not looked at; it gives the painter a device to measure text on, and
        // lineHeight the same one.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        const QSize size = MainViewPictureSize(painter, *s.doc);
        QCOMPARE(size.width(), 1000);
        QCOMPARE(size.height(), lines ? lines * lineHeight(probe) : 1500);
        if (lines) {
            // Makes sure the long list really exceeds a page: 110 lines pass 1500 from a line
            // height of 14 up (1540), while 13 would give 1430 and prove nothing.
            QVERIFY(size.height() > 1500);
        }
    }

    void longScheduleScrollsToItsLastEntry()
    {
        Schedule s(3);
        CVesperonView view(s.doc.get());
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.widget()->size(), QSize(1000, 1500));

        // Choosing a longer schedule makes the view taller at once.
        TestLibrary &lib = s.lib;
        lib.db().beginTransaction();
        const int longer = lib.addSchedule("Longer");
        for (int i = 1; i <= 110; ++i) {
            lib.addEntry(longer, lib.addItem(QString("Hymn %1").arg(i), 1, "h1", "text"), i);
        }
        lib.db().commit();
        ApplyScheduleSelection(*s.doc, true, ScheduleEntry("Longer", longer));

        const int h = lineHeight(*view.widget());
        QCOMPARE(view.widget()->size(), QSize(1000, 110 * h));
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        // The end of the scroll range plus the visible height must reach the bottom of the list,
        // or the last entries would stay out of sight.
        QVERIFY(view.verticalScrollBar()->value() + view.viewport()->height() >= 110 * h);
        // The last entry is drawn where the scroll ends.
        QVERIFY(anyDark(view.widget()->grab(QRect(0, 109 * h, 1000, h)).toImage()));
    }
};

VESPERON_TEST(TestMainViewSize);
#include "tst_mainviewsize.moc"
