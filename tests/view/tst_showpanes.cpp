#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"
#include "view/ShowPanesUi.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// How far two pictures of the same size differ, as the mean absolute
// difference of their grey levels (0 to 255).
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < ga.height(); ++y) {
        for (int x = 0; x < ga.width(); ++x) {
            sum += std::abs(int(ga.pixelColor(x, y).red()) - int(gb.pixelColor(x, y).red()));
        }
    }
    return sum / (double(ga.width()) * ga.height());
}

} // namespace

class TestShowPanes : public QObject
{
    Q_OBJECT
private slots:
    void captionsNameSongAndPlace()
    {
        TestLibrary lib;
        const int s = lib.addSchedule("Sunday");
        lib.addEntry(s, lib.addItem("Welcome", 1, "Welcome", ""), 1);
        lib.addEntry(s, lib.addItem("Grace", 4, "Grace", "one\n&\ntwo\n&\nthree"), 2);
        auto doc = lib.openDocument();
        doc->SelectSchedule(s, "Sunday");
        doc->BuildScreenList();
        const ScreenList &screens = doc->screens();
        QCOMPARE(CShowPanes::captionOf(screens, 0), QString("Welcome - screen 1 of 1"));
        QCOMPARE(CShowPanes::captionOf(screens, 1), QString("Grace - screen 1 of 3"));
        QCOMPARE(CShowPanes::captionOf(screens, 3), QString("Grace - screen 3 of 3"));
        QCOMPARE(CShowPanes::captionOf(screens, screens.lastScreen - 1), QString("End of show"));
        QCOMPARE(CShowPanes::captionOf(screens, screens.lastScreen), QString("Menu"));
        // Songs counted from 0 as the schedule's entries; none for end and menu.
        const QList<int> songs{screens.SongOfScreen(0),
                               screens.SongOfScreen(1),
                               screens.SongOfScreen(3),
                               screens.SongOfScreen(screens.lastScreen - 1),
                               screens.SongOfScreen(screens.lastScreen),
                               screens.SongOfScreen(-1)};
        QCOMPARE(songs, (QList<int>{0, 1, 1, -1, -1, -1}));
    }

    // A pane is the display window's picture made small: the same places
    // and colours as a full-size drawing scaled down.
    void paneDrawsWhatTheDisplayWould()
    {
        TestLibrary lib;
        const int s = lib.addSchedule("Sunday");
        lib.addEntry(
            s, lib.addItem("Grace", 5, "Amazing Grace", "Amazing {G}grace\nhow sweet", 1, "Newton"),
            1);
        auto doc = lib.openDocument();
        doc->SelectSchedule(s, "Sunday");
        doc->BuildScreenList();
        const QSize window(1920, 1080);
        const QRect area(0, 0, 1920, 1080);
        QImage full(window, QImage::Format_RGB32);
        full.fill(Qt::black);
        {
            QPainter p(&full);
            DrawScreen(p, *doc, area, 0, DrawMode::Screen);
        }
        const QImage pane = CShowPanes::renderScreen(*doc, 0, area, window, QSize(480, 270));
        QCOMPARE(pane.size(), QSize(480, 270));
        const QImage scaled =
            full.scaled(480, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(pane, scaled) < 12,
                 qPrintable(QString::number(meanDifference(pane, scaled))));
        // Not just the background: the words are there.
        QVERIFY(meanDifference(pane, QImage(pane.size(), QImage::Format_RGB32)) > 1);
    }

    // Live is drawn in the mode the display was: a blackout is the screen's
    // background only, with the badge over it.
    void blackoutShowsABadge()
    {
        TestLibrary lib;
        const int s = lib.addSchedule("Sunday");
        lib.addEntry(s, lib.addItem("Grace", 4, "Grace", "one\n&\ntwo\n&\nthree"), 1);
        auto doc = lib.openDocument();
        doc->SelectSchedule(s, "Sunday");
        doc->BuildScreenList();
        const QSize window(1920, 1080);
        const QRect area(QPoint(0, 0), window);
        CShowPanes panes;
        panes.showLive(*doc, 0, DrawMode::Screen, area, window, false);
        const QImage words = panes.liveImage();
        panes.showLive(*doc, 0, DrawMode::Blackout, area, window, false);
        const QImage background = panes.liveImage();
        QVERIFY(words != background); // the words are gone
        panes.showLive(*doc, 0, DrawMode::Blackout, area, window, true);
        QVERIFY(background != panes.liveImage());
        QCOMPARE(panes.liveImage().pixelColor(177, 135),
                 QColor(200, 0, 0)); // the badge, beside its word
        QCOMPARE(panes.liveImage().pixelColor(5, 5), background.pixelColor(5, 5));
        QCOMPARE(panes.findChild<QLabel *>("liveCaption")->text(),
                 QString("Grace - screen 1 of 3"));
    }
};

VESPERON_TEST(TestShowPanes);
#include "tst_showpanes.moc"
