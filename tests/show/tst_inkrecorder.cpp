#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "show/FullScreenWnd.h"
#include "show/InkRecorder.h"
#include "show/ShowKeys.h"
#include "show/ShowSurface.h"
#include "view/VesperonView.h"

#include <QGlyphRun>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextLayout>

// A screen repainted only where it differs from the one before must look
// exactly as if it had been drawn whole: the recorder's marks hold every
// pixel a drawing touches, and a show stepped through with partial repaints
// ends each step with the picture a whole repaint gives.
class TestInkRecorder : public QObject
{
    Q_OBJECT
private slots:
    void textLiesWithinItsMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("plain") << QStringLiteral("Praise God from whom") << 400;
        QTest::newRow("small") << QStringLiteral("Next: Amazing grace") << 100;
        QTest::newRow("capital accents") << QStringLiteral("ÅÄÖ ÉÈÊ Ǻ") << 600;
        QTest::newRow("descenders and j") << QStringLiteral("jgypq ʝ") << 600;
        QTest::newRow("stacked marks") << QStringLiteral("e\u0301\u0301\u0301\u0301\u0301\u0301 a"
                                                         "\u0316\u0316\u0316\u0316\u0316")
                                       << 400;
        QTest::newRow("Hebrew") << QStringLiteral("הַלְלוּיָהּ") << 400;
        QTest::newRow("Arabic") << QStringLiteral("الحمد لله") << 400;
        QTest::newRow("another script's font") << QStringLiteral("主耶穌 Ελλάδα Русь") << 400;
        QTest::newRow("italic-looking overhang") << QStringLiteral("ƒ∫ fj ffi") << 800;
    }
    void textLiesWithinItsMarks()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QImage image(1600, 500, QImage::Format_RGB32);
        image.fill(Qt::black);
        const auto draw = [&](QPainter &painter) {
            ShowSurface surface(painter, MarkupPalette());
            surface.selectFont(size);
            surface.setTextColour(Qt::white);
            surface.drawText(300, 150, text);
        };
        const ScreenInk ink = RecordInk(image, draw);
        {
            QPainter painter(&image);
            draw(painter);
        }
        QVERIFY(!ink.everywhere);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFFu) != 0) {
                    ++inked;
                    QVERIFY2(
                        ink.marks.contains(QPoint(x, y)),
                        qPrintable(QStringLiteral("ink at %1,%2 outside the marks").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(inked > 0);
    }

    // What the painter lays out itself, lines, fills after the background,
    // and a background that changes.
    void shapesAndBackgrounds()
    {
        QImage like(800, 600, QImage::Format_RGB32);
        const ScreenInk first = RecordInk(like, [](QPainter &p) {
            p.fillRect(QRect(0, 0, 800, 600), Qt::blue);
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(700, 500, 700, 550);
            p.drawText(QPointF(100, 100), QStringLiteral("Hello"));
            p.fillRect(QRect(10, 10, 20, 20), Qt::white);
        });
        QCOMPARE(first.background.size(), 1);
        QVERIFY(!first.everywhere);
        QVERIFY(first.marks.contains(QPoint(700, 525)));
        QVERIFY(first.marks.contains(QPoint(120, 95)));
        QVERIFY(first.marks.contains(QPoint(20, 20)));
        QVERIFY(!first.marks.contains(QPoint(400, 300)));

        const ScreenInk glyphs = RecordInk(like, [](QPainter &p) {
            QTextLayout layout(QStringLiteral("runs"));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                p.drawGlyphRun(QPointF(10, 10), run);
            }
        });
        QVERIFY2(glyphs.everywhere, "glyph runs drawn without marks have no known extent");

        const ScreenInk other = RecordInk(like, [](QPainter &p) {
            p.fillRect(QRect(0, 0, 800, 600), Qt::darkGreen);
            p.drawText(QPointF(100, 100), QStringLiteral("Hello"));
        });
        QCOMPARE(ChangedRegion(first, other, like.rect()), QRegion(like.rect()));
        const QRegion changed = ChangedRegion(first, first, like.rect());
        QVERIFY(changed != QRegion(like.rect()));
        QVERIFY(changed.contains(QPoint(120, 95)));

        // A chord sheet's many words and chords are repainted as a few
        // rectangles: the raster engine keeps a line's worth of clip for
        // every rectangle of the region, for every line of its height.
        const ScreenInk sheet = RecordInk(like, [](QPainter &p) {
            p.fillRect(QRect(0, 0, 800, 600), Qt::blue);
            for (int line = 0; line < 20; ++line) {
                for (int chord = 0; chord < 6; ++chord) {
                    p.drawText(QPointF(100 + chord * 90 + line % 3, 30 + line * 28),
                               QStringLiteral("Em"));
                }
            }
            p.drawText(QPointF(760, 590), QStringLiteral("2/3"));
        });
        const QRegion sheetChanged = ChangedRegion(sheet, first, like.rect());
        QVERIFY2(sheetChanged.rectCount() <= 8,
                 qPrintable(QString::number(sheetChanged.rectCount())));
        QVERIFY(!sheetChanged.contains(QPoint(700, 300)));
    }

    // Every screen of a show with chords, headings, the "Next: " line, a
    // counter, arrows, a picture and a blackout: each step's picture is the one a
    // whole repaint gives, and most steps repaint only a part.
    void partialRepaintsEqualWholeOnes()
    {
        TestLibrary lib;
        const int five =
            lib.addItem("Five", 5, "Left", "Amazing {G}grace\nhow {D}sweet", 1, "Right");
        const int seven = lib.addItem("Seven", 7, "",
                                      "{C}Praise God\n{G}from whom\n&\n{Em}all "
                                      "blessings\n{D}flow\n&\nÅ\u0301\u0301men");
        const int three = lib.addItem("Three", 3, "", "a long first screen line\n&\nb\n&\nccc");
        const int four = lib.addItem("Four", 4, "Title", "One\nTwo\n&\nThree");
        const int one = lib.addItem("One", 1, "one", "");
        // A picture scaled smoothly onto the screen, between words.
        const QString png = lib.folder() + QStringLiteral("/shades.png");
        QImage shades(97, 53, QImage::Format_RGB32);
        for (int y = 0; y < shades.height(); ++y) {
            for (int x = 0; x < shades.width(); ++x) {
                shades.setPixel(x, y, qRgb(x * 2, y * 4, (x * y) % 256));
            }
        }
        QVERIFY(shades.save(png));
        const int picture = lib.addItem("Shades", 50, png, "", 4);
        // Another after it, upright: the first must go where it does not cover.
        const QString upright = lib.folder() + QStringLiteral("/upright.png");
        QVERIFY(shades.transformed(QTransform().rotate(90)).save(upright));
        const int second = lib.addItem("Upright", 50, upright, "", 4);
        const int s = lib.addSchedule("S");
        int order = 1;
        for (int item : {five, seven, three, four, picture, second, one}) {
            lib.addEntry(s, item, order++);
        }
        lib.exec(QStringLiteral(
            "UPDATE config SET [Full Screen]=0, [Top]=0, [Left]=0, [Bottom]=600, [Right]=800"));
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        CVesperonView view(doc.get());
        view.OnGo();
        CFullScreenWnd *window = view.showWindow();
        QVERIFY(window);
        QCoreApplication::processEvents();
        view.OnKeyDown(ShowKey::A);
        QCoreApplication::processEvents();

        // Every screen drawn once before: the first drawing of a glyph at a
        // size may shade its edges a little differently from later ones.
        for (int i = 0; i < 12; ++i) {
            view.OnKeyDown(ShowKey::Down);
            QCoreApplication::processEvents();
        }
        view.OnKeyDown(ShowKey::Home);
        QCoreApplication::processEvents();

        // Through every screen to the end, back, a blackout and on.
        QList<int> keys(11, ShowKey::Down);
        keys << ShowKey::Up << ShowKey::Up << ShowKey::Up << ShowKey::B << ShowKey::B
             << ShowKey::Down << ShowKey::Down;
        int partial = 0;
        QSet<QByteArray> pictures;
        for (int step = 0; step < keys.size(); ++step) {
            view.OnKeyDown(keys.at(step));
            QCoreApplication::processEvents();
            if (window->lastRepaint() != QRegion(window->rect())) {
                ++partial;
            }
            const QImage stepped = window->composedScreen();
            pictures.insert(QByteArray(reinterpret_cast<const char *>(stepped.constBits()),
                                       stepped.sizeInBytes()));
            // A new size loses the picture; the view draws it whole again.
            const QSize size = window->size();
            window->resize(size.width() - 1, size.height());
            window->repaint();
            window->resize(size);
            window->repaint();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(window->lastRepaint(), QRegion(window->rect()));
            const QImage whole = window->composedScreen();
            QVERIFY2(stepped == whole, qPrintable(QStringLiteral("step %1").arg(step)));
        }
        QVERIFY2(pictures.size() >= 10, qPrintable(QString::number(pictures.size())));
        QVERIFY2(partial >= keys.size() / 2, qPrintable(QString::number(partial)));
        view.OnStop();
    }
};

VESPERON_TEST(TestInkRecorder);
#include "tst_inkrecorder.moc"
