/*
 * Draws the same text twice over, once through ShowSurface and once with plain QPainter calls, and
 * requires identical images. The helper builds both pictures on equal canvases, so a difference
 * can only come from the way the text was drawn. The data rows cross a set of awkward strings with
 * two font sizes and a reduced scale.
 */
#include "TestRegistry.h"
#include "show/ShowSurface.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Words drawn through the surface, which keeps them shaped between draws,
// must come out pixel for pixel as the painter draws them itself: first
// draw, drawn again from what was kept, and scaled as the console's panes
// draw the display's screen.
QImage drawn(const QString &text, int tenths, double scale, bool throughSurface, int times)
{
    QImage image(900, 240, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Set before either branch, so position and glyphs shrink alike on both sides.
    painter.scale(scale, scale);
    if (throughSurface) {
        // One surface serves all the passes, since what it keeps from the first draw could not be
        // reused by a new one.
        ShowSurface surface(painter, MarkupPalette{});
        surface.selectFont(tenths);
        surface.setTextColour(Qt::white);
        for (int i = 0; i < times; ++i) {
            surface.drawText(7, 11, text);
        }
    } else {
        QFont font(QStringLiteral("Arial"));
        // Sizes are given in tenths of a point: 75 becomes 7.5.
        font.setPointSizeF(tenths / 10.0);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Measured against the image, so that the ascent matches its resolution.
        const QFontMetrics metrics(font, &image);
        for (int i = 0; i < times; ++i) {
            // QPainter places text by its baseline, while the surface is given the top of the
            // line. Adding the ascent to 11 brings the two together.
            painter.drawText(QPoint(7, 11 + metrics.ascent()), text);
        }
    }
    painter.end();
    return image;
}

} // namespace

class TestShowSurface : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsThePainterDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<double>("scale");
        const QList<QPair<const char *, QString>> texts = {
            {"words", QStringLiteral("Amazing grace! how sweet the sound")},
            {"accents", QStringLiteral("Gr\u00e2ce \u00e0 Dieu, \u00e9cole, na\u00efve")},
            {"combining marks", QStringLiteral("e\u0301le\u0300ve A\u030a")},
            {"right to left",
             QStringLiteral("\u05e9\u05dc\u05d5\u05dd world \u0645\u0631\u062d\u0628\u0627")},
            {"fallback font", QStringLiteral("\u4e3b\u7684\u6069\u5178 \u2665 \U0001F600")},
            {"tab and blanks", QStringLiteral("  two\tcolumns  ")},
            {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x")},
            {"single letter", QStringLiteral("G")},
        };
        for (const auto &[name, text] : texts) {
            QTest::addRow("%s at 30 pt", name) << text << 300 << 1.0;
            QTest::addRow("%s at 7.5 pt", name) << text << 75 << 1.0;
            // 30 pt at a quarter scale is nominally as large as 7.5 pt, but it gets there through
            // the painter's transform instead of the font size.
            QTest::addRow("%s scaled to a pane", name) << text << 300 << 0.25;
        }
    }
    void drawsAsThePainterDoes()
    {
        QFETCH(QString, text);
        QFETCH(int, tenths);
        QFETCH(double, scale);
        // The reference is drawn as often as the surface draws. Smoothed edges grow heavier when
        // text is painted over itself, so two passes cannot be compared with one.
        const QImage expected = drawn(text, tenths, scale, false, 1);
        QCOMPARE(drawn(text, tenths, scale, true, 1), expected);
        // The second draw comes from what the first one kept.
        QCOMPARE(drawn(text, tenths, scale, true, 2), drawn(text, tenths, scale, false, 2));
    }
};

VESPERON_TEST(TestShowSurface);
#include "tst_showsurface.moc"
