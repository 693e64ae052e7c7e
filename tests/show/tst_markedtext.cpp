/*
 * Draws lines of marked-up text onto an off-screen image and finds each part again by its colour,
 * as the words, chords, barlines and colour 1 each have a colour of their own. A test takes its
 * expected positions from the surface's own text widths, so it holds for whatever font is
 * installed, and then ends the painting and compares them with the box around the pixels of one
 * colour. The plain text rules are checked without drawing, by comparing strings or lists of
 * lines. The fitting tests read the result twice, as the returned extent and as the font size that
 * fitting leaves selected in the surface.
 */
#include "PixelProbes.h"
#include "TestRegistry.h"
#include "show/FontFitter.h"
#include "show/MarkedText.h"
#include "show/ShowSurface.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <optional>

namespace {

const QColor kBack(0, 0, 0);
const QColor kWords(255, 255, 255);
// Serves for the marker [1] and also for the connector inside a split word, so the connector test
// uses text without colour markers.
const QColor kFirst(255, 0, 0);
const QColor kChord(255, 170, 0);
const QColor kBar(0, 255, 255);

// A black canvas and a surface with distinct colours for every role.
struct Canvas
{
    // 3780 dots per metre is 96 dots per inch (3780 × 0.0254 = 96.01), set here so that text sizes
    // do not depend on the machine's screen.
    Canvas() : image(1200, 300, QImage::Format_RGB32), painter(&image), surface(painter, palette())
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(kBack);
        surface.selectFont(300);
        surface.setTextColour(kWords);
    }
    static MarkupPalette palette()
    {
        MarkupPalette p;
        p.foreground1 = kFirst;
        p.foreground2 = QColor(0, 255, 0);
        p.foreground3 = QColor(0, 0, 255);
        p.foreground4 = QColor(255, 0, 255);
        p.chord = kChord;
        p.barline = kBar;
        return p;
    }
    // Ends the painting before the pixels are read. Widths have to be taken before this call,
    // because the surface works through the painter that is ended here.
    QImage &finish()
    {
        painter.end();
        return image;
    }
    // Measures in the font selected at the moment, so a test that changes the size gets other
    // widths from then on.
    int width(const QString &text) { return surface.textExtent(text).width(); }

    // The order of these three matters: the painter is built on the image and the surface on the
    // painter, and they are destroyed the other way round.
    QImage image;
    QPainter painter;
    ShowSurface surface;
};

} // namespace

class TestMarkedText : public QObject
{
    Q_OBJECT
private slots:
    // With chords, the expected text has the chord rows first and the words after them, parted by
    // a bare CR. In "two lines" both chord rows, G and D, come before both lines of words, ab and
    // cd.
    void stripMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withChords");
        QTest::addColumn<QString>("expected");

        QTest::newRow("colour markers") << "a[1]b[0]c" << false << "abc";
        QTest::newRow("unclosed marker drops the bracket") << "a[1b" << false << "a1b";
        QTest::newRow("chords kept without chords") << "{G}a|b" << false << "{G}a|b";
        QTest::newRow("no chords: barlines go") << "plain|text|" << true << "plaintext";
        QTest::newRow("chords over words") << "|{G}Praise {D}God|" << true << "GD\rPraise God";
        QTest::newRow("last chord stays in the words") << "a{G}b{D}" << true << "G\rabD";
        QTest::newRow("only chord at the end keeps a row") << "Amen {G}" << true << "G\rAmen G";
        // The brace and the G both vanish, but the row for chords is still there and empty, so the
        // result begins with its CR.
        QTest::newRow("unclosed chord takes one character") << "x{Gy" << true << "\rxy";
        QTest::newRow("two lines") << "a{G}b\r\nc{D}d" << true << "G\rD\rab\rcd";
        QTest::newRow("line without chords") << "a{G}b\r\nplain" << true << "G\rab\rplain";
        QTest::newRow("markers and chords") << "[2]{G}word" << true << "G\rword";
    }
    void stripMarkup()
    {
        QFETCH(QString, text);
        QFETCH(bool, withChords);
        QFETCH(QString, expected);
        QCOMPARE(StripMarkup(text, withChords), expected);
    }

    void colourMarkerRestoresPreviousColour()
    {
        Canvas c;
        DrawMarkedLine(c.surface, 10, 10, 0, QStringLiteral("Amazing [1]grace[0] how sweet"), 0,
                       false);
        // The markers take no room, so the place of "grace" follows from the text without them.
        const int graceStart = 10 + c.width(QStringLiteral("Amazing "));
        const int graceEnd = graceStart + c.width(QStringLiteral("grace"));
        const QImage &image = c.finish();
        const auto red = boxOf(image, kFirst);
        QVERIFY(red);
        QVERIFY2(red->left() >= graceStart - 1 && red->right() <= graceEnd + 1,
                 "grace in colour 1");
        const auto white = boxOf(image, kWords);
        QVERIFY(white);
        // The white box spans the red word too, since it reaches from the first white pixel to the
        // last. Reaching more than 5 pixels past "grace" shows that " how sweet" went back to
        // white.
        QVERIFY2(white->left() < graceStart && white->right() > graceEnd + 5,
                 "the words before and after keep the colour in use");
    }

    void chordStandsAboveItsSyllable()
    {
        Canvas c;
        const int row = c.surface.fontHeight();
        // The row height passed here pushes the words down by one row: chords lie from 10 to 10 +
        // row and words start at 10 + row. The 2 transposes the chord, which does not move where
        // it starts.
        DrawMarkedLine(c.surface, 10, 10, row, QStringLiteral("Amazing {G}grace"), 2, false);
        const int syllable = 10 + c.width(QStringLiteral("Amazing "));
        const QImage &image = c.finish();
        const auto chord = boxOf(image, kChord);
        const auto words = boxOf(image, kWords);
        QVERIFY(chord && words);
        // A few pixels of play, as a letter's ink need not begin exactly at its origin.
        QVERIFY(qAbs(chord->left() - syllable) <= 4);
        QVERIFY(chord->top() >= 10 && chord->bottom() < 10 + row);
        QVERIFY(words->top() >= 10 + row);
    }

    void barlineIsALineOnlyInChordLines()
    {
        {
            Canvas c;
            const int row = c.surface.fontHeight();
            DrawMarkedLine(c.surface, 10, 10, row, QStringLiteral("{G}Praise|God"), 0, false);
            const int barX = 10 + c.width(QStringLiteral("Praise"));
            const QImage &image = c.finish();
            const auto bar = boxOf(image, kBar);
            QVERIFY(bar);
            QCOMPARE(bar->width(), 2);
            QVERIFY(qAbs(bar->left() - barX) <= 1);
            QVERIFY(bar->top() <= 11);
            // The bar runs through the chord row and the word row, so its foot is near 10 + 2 *
            // row.
            QVERIFY(bar->bottom() >= 10 + 2 * row - 2);
        }
        {
            Canvas c;
            DrawMarkedLine(c.surface, 10, 10, c.surface.fontHeight(), QStringLiteral("Praise|God"),
                           0, false);
            QVERIFY2(!boxOf(c.finish(), kBar), "without chords | is an ordinary character");
        }
    }

    void overlappingChordInsideAWordGetsAConnector()
    {
        Canvas c;
        const int row = c.surface.fontHeight();
        DrawMarkedLine(c.surface, 10, 10, row, QStringLiteral("Beth{Bbmaj7}le{Eb}hem"), 0, false);
        // "Bbmaj7" is wider than the "le" beneath it, so "hem" has to move right to stand under
        // its own chord. The gap runs from the end of "Bethle" to the end of the first chord plus
        // 5 pixels of space.
        const int gapStart = 10 + c.width(QStringLiteral("Bethle"));
        const int nextChordX =
            10 + c.width(QStringLiteral("Beth")) + c.width(QStringLiteral("Bbmaj7")) + 5;
        // Guards the test itself: in a font where the chord were narrower than the syllable there
        // would be no gap to bridge.
        QVERIFY(gapStart < nextChordX);
        const QImage &image = c.finish();
        const auto connector = boxOf(image, kFirst);
        QVERIFY(connector);
        QCOMPARE(connector->height(), 1);
        // The connector is a line one pixel high in the middle of the word row.
        QCOMPARE(connector->top(), 10 + row + row / 2);
        QVERIFY(connector->left() >= gapStart && connector->right() <= nextChordX);

        Canvas between;
        DrawMarkedLine(between.surface, 10, 10, row, QStringLiteral("Beth{Bbmaj7} {Eb}hem"), 0,
                       false);
        QVERIFY2(!boxOf(between.finish(), kFirst), "no connector between two words");
    }

    void inlineChordSymbolIsTransposed()
    {
        Canvas c;
        QSize measured;
        measured =
            MeasureMarkedLine(c.surface, 0, QString::fromUtf8("Sing \u00ACG\u00AC now"), 2, false);
        // Transposed up by two, G becomes A, and the signs around the symbol take no width.
        const int expected = c.width(QStringLiteral("Sing ")) + c.width(QStringLiteral("A")) +
                             c.width(QStringLiteral(" now"));
        QCOMPARE(measured.width(), expected);

        DrawMarkedLine(c.surface, 10, 10, 0, QString::fromUtf8("Sing \u00ACG\u00AC now"), 0, false);
        QVERIFY2(boxOf(c.finish(), kChord), "the symbol is drawn in the chord colour");
    }

    void bodyThatDoesNotFitIsFittedSmaller()
    {
        Canvas c;
        const QString text = QStringLiteral("Praise God from whom all blessings flow\r\n"
                                            "Praise him all creatures here below\r\n");
        // Fitting starts from the second limit when the flag is false, so 300 is the size to come
        // down from here.
        const FontLimits limits{600, 300};
        const QSize box(500, 400);
        const QSize fitted = FitText(c.surface, text, false, limits, box, 0, false);
        const int chosen = c.surface.fontSize();
        QVERIFY(chosen < 300);
        QVERIFY(fitted.width() <= box.width() && fitted.height() <= box.height());
        // One point larger does not fit.
        c.surface.selectFont(chosen + 10);
        QSize larger;
        // The first line alone being too wide is enough to show that the whole block would not fit
        // at the larger size.
        larger = MeasureMarkedLine(
            c.surface, 0, QStringLiteral("Praise God from whom all blessings flow"), 0, false);
        QVERIFY(larger.width() > box.width());

        // The closing CR LF is not an extra line.
        QCOMPARE(FitText(c.surface, text, false, limits, box, 0, false),
                 FitText(c.surface, text.chopped(2), false, limits, box, 0, false));
    }

    // Which lines of a block are measured with a chord row, worked out for
    // all lines at once, against the rule itself: the rest of the block from
    // the line on has a "{" and keeps a CR through StripMarkup. Random
    // blocks of markup, markers across lines among them.
    void chordRowsOfEveryLineFollowTheRule()
    {
        // CR and LF come as one piece, so stepping two past a CR reaches the next line. Brackets
        // come singly as well as in pairs, which gives unclosed and crossed markers.
        const QStringList pieces{"[", "]", "{", "}", "|", "\r\n", "a", "[1]", "{G}", "\r\n"};
        // A fixed seed gives the same blocks on each run, so a failing one comes back.
        quint32 seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after a short period, so they are dropped.
            return seed >> 8;
        };
        for (int round = 0; round < 3000; ++round) {
            QString text;
            const int length = int(next() % 24);
            for (int i = 0; i < length; ++i) {
                text += pieces.at(int(next() % pieces.size()));
            }
            std::vector<bool> expected;
            // A closing CR LF adds no entry: "a\r\n" gives one and an empty text gives none.
            for (qsizetype from = 0; from < text.size();) {
                const QString rest = text.mid(from);
                expected.push_back(rest.contains(u'{') && StripMarkup(rest, true).contains(u'\r'));
                const qsizetype cr = text.indexOf(u'\r', from);
                if (cr < 0) {
                    break;
                }
                from = cr + 2;
            }
            QVERIFY2(BlockChordRows(text) == expected, qPrintable(text));
        }
    }

    // A block far too tall for any size ends at the first size below zero,
    // and reports its whole extent there.
    void blockTooTallForAnySizeIsMeasuredWhole()
    {
        Canvas c;
        QString text;
        for (int i = 0; i < 3000; ++i) {
            text += QStringLiteral("{G}line %1\r\n").arg(i);
        }
        const QSize fitted =
            FitText(c.surface, text, false, FontLimits{600, 300}, QSize(800, 600), 0, false);
        QCOMPARE(c.surface.fontSize(), -10);
        QSize one;
        // Measured after fitting, while the surface still has the size it ended at, so both
        // heights are in the same font.
        one = MeasureMarkedLine(c.surface, c.surface.fontHeight(), QStringLiteral("{G}line 1"), 0,
                                false);
        QCOMPARE(fitted.height(), 3000 * one.height());
    }

    void fittingStartsAtTheLimitAndEndsBelowZero()
    {
        Canvas c;
        const FontLimits limits{600, 300};
        FitText(c.surface, QStringLiteral("Hi"), true, limits, QSize(1000, 1000), 0, false);
        QCOMPARE(c.surface.fontSize(), 600);
        FitText(c.surface, QStringLiteral("Hi"), false, limits, QSize(1000, 1000), 0, false);
        QCOMPARE(c.surface.fontSize(), 300);
        // Nothing fits a box of no size, so this runs through to the end of the search.
        FitText(c.surface, QStringLiteral("Hi\r\nthere"), false, limits, QSize(0, 0), 0, false);
        QCOMPARE(c.surface.fontSize(), -10);
    }
};

VESPERON_TEST(TestMarkedText);
#include "tst_markedtext.moc"
