/*
 * Turns a line of marked-up text into positioned pieces and either reports their size or paints
 * them. Chord symbols are first rewritten as colour markers; one left-to-right scan then cuts the
 * line at markers, chords and barlines. Measuring and drawing share that scan, so both place
 * chords and words by the same rules. The scan only reads the surface, and the drawing step alone
 * changes its text colour, which carries over to the next line drawn. Stripping is a separate
 * parser working on plain strings, so a change to how unclosed brackets or braces are treated has
 * to be made in both.
 */
#include "show/MarkedText.h"

#include "show/ShowSurface.h"
#include "text/ChordTransposer.h"

#include <QPainter>
#include <vector>

namespace {

const QChar kSymbolMark(0x00AC); // ¬
const QChar kCR(u'\r');

// "¬G¬" becomes "[5]G[0]" with the chord transposed; a lone ¬ stays.
QString replaceChordSymbols(QString line, int semitones, bool preferFlats)
{
    // Each pass uses up two marks, pairing them from the left: of three marks the first two
    // enclose a chord and the third stays as text.
    for (;;) {
        const qsizetype first = line.indexOf(kSymbolMark);
        if (first < 0) {
            return line;
        }
        const qsizetype second = line.indexOf(kSymbolMark, first + 1);
        if (second < 0) {
            return line;
        }
        const QString chord = line.mid(first + 1, second - first - 1);
        line.replace(first, second - first + 1,
                     QStringLiteral("[5]") + TransposeChords(chord, semitones, preferFlats) +
                         QStringLiteral("[0]"));
    }
}

// Decimal digits after the "[" at b; none read as 0.
int markerNumber(const QString &text, qsizetype b)
{
    int n = 0;
    for (qsizetype i = b + 1; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            break;
        }
        // The cap keeps a long run of digits from overflowing int. Numbers above 5 have no effect
        // on the colour, so nothing is lost by it.
        n = qMin(n * 10 + int(c - u'0'), 100000);
    }
    return n;
}

// Accented letters do not count, so no connector is drawn beside one.
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QChar charAt(const QString &s, qsizetype i)
{
    // A position outside the string reads as a space, so a chord at either end of the text never
    // counts as inside a word.
    return i >= 0 && i < s.size() ? s.at(i) : QChar(u' ');
}

qsizetype findOrNone(const QString &s, QChar c, bool search)
{
    return search ? s.indexOf(c) : -1;
}

} // namespace

namespace {

// One line laid out: what stands where, relative to the line's left edge
// and top, in which colour. Measuring needs only the extent; drawing paints
// the runs and lines.
struct MarkedLineLayout
{
    // In drawing order: a run of text, a barline or the dotted connector.
    struct Piece
    {
        enum class Kind
        {
            Text,
            Barline,
            Connector
        } kind;
        QPoint at; // the text's top-left corner, or where a line starts
        QPoint to; // where a line ends
        QString text;
        QColor colour; // of the text
    };
    std::vector<Piece> pieces;
    QColor colourAfter; // the text colour the line leaves behind
    QSize extent;
};

MarkedLineLayout layOutMarkedLine(ShowSurface &surface, int chordRow, const QString &line,
                                  int semitones, bool preferFlats)
{
    // Throughout the scan, rest is the text not yet placed and x is where it begins. Each step
    // places what stands before the nearest mark, then cuts rest behind that mark.
    MarkedLineLayout layout;
    const MarkupPalette &palette = surface.palette();
    QColor textColour = surface.textColour();
    QColor restoreColour = textColour;

    QString rest = replaceChordSymbols(line, semitones, preferFlats);
    int chordRowHeight = chordRow;
    int lineHeight = 0;
    qsizetype marker = rest.indexOf(u'[');
    qsizetype chord = -1;
    qsizetype barline = -1;
    if (chordRowHeight > 0) {
        chord = rest.indexOf(u'{');
        barline = rest.indexOf(u'|');
        lineHeight = surface.textExtent(rest).height();
        // Without a chord the line gives up its chord row: the words move to the top and "|" is
        // drawn as a character.
        if (chord < 0) {
            chordRowHeight = 0;
            barline = -1;
        }
    }

    int x = 0;
    int nextChordX = 0; // where the next chord may start without overlapping
    int tallest = 0;
    auto words = [&](const QString &text, const QSize &extent) {
        // Takes the text colour of the moment, so it must run before a marker changes that colour.
        // It leaves x alone; the caller advances it.
        layout.pieces.push_back(
            {MarkedLineLayout::Piece::Kind::Text, QPoint(x, chordRowHeight), {}, text, textColour});
        tallest = qMax(tallest, extent.height());
    };

    while (marker >= 0 || chord >= 0 || barline >= 0) {
        if (marker >= 0 && (chord < 0 || marker < chord) && (barline < 0 || marker < barline)) {
            const qsizetype close = rest.indexOf(u']', marker);
            // Without a "]" only the "[" is dropped: "[3ab" sets colour 3 and still shows "3ab".
            const qsizetype markerEnd = close < 0 ? marker : close;
            const QString before = rest.left(marker);
            const QSize extent = surface.textExtent(before);
            words(before, extent);
            x += extent.width();
            const int n = markerNumber(rest, marker);
            const QColor colours[6] = {restoreColour,       palette.foreground1,
                                       palette.foreground2, palette.foreground3,
                                       palette.foreground4, palette.chord};
            // One colour is remembered, not a stack. After "[1]a[2]b" a "[0]" returns to colour 1,
            // and a second "[0]" stays there. A marker without digits acts as "[0]"; one above 5
            // just disappears.
            if (n == 0) {
                textColour = restoreColour;
            } else if (n <= 5) {
                restoreColour = textColour;
                textColour = colours[n];
            }
            rest = rest.mid(markerEnd + 1);
        } else if (chord >= 0 && (barline < 0 || chord < barline)) {
            const qsizetype close = rest.indexOf(u'}', chord);
            // An unclosed "{" yields an empty chord and takes the character after it along.
            const qsizetype chordEnd = close < 0 ? chord + 1 : close;
            const QString before = rest.left(chord);
            const QSize extent = surface.textExtent(before);
            words(before, extent);
            // A barline directly beside the chord is looked past, so a word divided by a bar still
            // counts as one word.
            QChar charBefore = charAt(rest, chord - 1);
            if (charBefore == u'|' && chord > 1) {
                charBefore = rest.at(chord - 2);
            }
            QChar charAfter = charAt(rest, chordEnd + 1);
            if (charAfter == u'|' && chordEnd + 2 < rest.size()) {
                charAfter = rest.at(chordEnd + 2);
            }
            x += extent.width();
            if (x < nextChordX) {
                // The chord would overlap the one before: the word is
                // stretched, and a dotted line fills the gap inside a word.
                if (isAsciiLetter(charBefore) && isAsciiLetter(charAfter)) {
                    const int middle = chordRowHeight + lineHeight / 2;
                    layout.pieces.push_back({MarkedLineLayout::Piece::Kind::Connector,
                                             QPoint(x, middle),
                                             QPoint(nextChordX, middle),
                                             {},
                                             {}});
                }
                // With a first chord 20 wide at 0, the next may start at 25. If the word between
                // is 10 wide, x moves from 10 to 25, and the connector spans that gap.
                x = nextChordX;
            }
            const QString chordText =
                TransposeChords(rest.mid(chord + 1, chordEnd - chord - 1), semitones, preferFlats);
            layout.pieces.push_back(
                {MarkedLineLayout::Piece::Kind::Text, QPoint(x, 0), {}, chordText, palette.chord});
            const QSize chordExtent = surface.textExtent(chordText);
            tallest = qMax(tallest, chordExtent.height());
            nextChordX = x + chordExtent.width() + 5;
            rest = rest.mid(chordEnd + 1);
        } else {
            const QString before = rest.left(barline);
            // When the barline is all that remains, it is set one space further on instead of
            // right against what precedes it.
            const QSize extent =
                surface.textExtent(rest.size() == 1 ? QStringLiteral(" ") : before);
            words(before, extent);
            x += extent.width();
            layout.pieces.push_back({MarkedLineLayout::Piece::Kind::Barline,
                                     QPoint(x, 0),
                                     QPoint(x, chordRowHeight + lineHeight),
                                     {},
                                     {}});
            rest = rest.mid(barline + 1);
        }
        // Cutting rest has shifted all positions, so they are searched afresh.
        marker = rest.indexOf(u'[');
        chord = findOrNone(rest, u'{', chordRowHeight > 0);
        barline = findOrNone(rest, u'|', chordRowHeight > 0);
    }

    int restWidth = 0;
    if (!rest.isEmpty()) {
        const QSize extent = surface.textExtent(rest);
        words(rest, extent);
        restWidth = extent.width();
    }
    layout.colourAfter = textColour;
    // A closing chord with no words after it still counts: one 20 wide at x 40 makes the width 65,
    // its gap of 5 included.
    layout.extent = QSize(qMax(x, nextChordX) + restWidth, tallest + chordRowHeight);
    return layout;
}

} // namespace

QSize MeasureMarkedLine(ShowSurface &surface, int chordRow, const QString &line, int semitones,
                        bool preferFlats)
{
    return layOutMarkedLine(surface, chordRow, line, semitones, preferFlats).extent;
}

void DrawMarkedLine(ShowSurface &surface, int x, int y, int chordRow, const QString &line,
                    int semitones, bool preferFlats)
{
    const MarkedLineLayout layout =
        layOutMarkedLine(surface, chordRow, line, semitones, preferFlats);
    QPainter &painter = surface.painter();
    const MarkupPalette &palette = surface.palette();
    const QPen previousPen = painter.pen();
    // Flat caps end the bar exactly at its end points.
    const QPen barPen(palette.barline, 2, Qt::SolidLine, Qt::FlatCap);
    const QPen connectorPen(palette.foreground1, 1, Qt::DotLine);
    const QPoint origin(x, y);
    for (const MarkedLineLayout::Piece &piece : layout.pieces) {
        if (piece.kind == MarkedLineLayout::Piece::Kind::Text) {
            surface.setTextColour(piece.colour);
            surface.drawText(x + piece.at.x(), y + piece.at.y(), piece.text);
        } else {
            painter.setPen(piece.kind == MarkedLineLayout::Piece::Kind::Barline ? barPen
                                                                                : connectorPen);
            painter.drawLine(origin + piece.at, origin + piece.to);
        }
    }
    painter.setPen(previousPen);
    // The last piece drawn may be a chord in its own colour, so the words' colour is set again for
    // the next line.
    surface.setTextColour(layout.colourAfter);
}

QString StripMarkup(const QString &text, bool withChords)
{
    QString s = text;
    // The search resumes at b because the removal has pulled the following text back to it.
    for (qsizetype b = s.indexOf(u'['); b >= 0; b = s.indexOf(u'[', b)) {
        const qsizetype e = s.indexOf(u']', b);
        s.remove(b, e < 0 ? 1 : e - b + 1);
    }
    // Braces and barlines stay, as they are ordinary characters in a line drawn without a chord
    // row.
    if (!withChords) {
        return s;
    }
    s.remove(u'|');
    QString lastChord;
    bool hadLastChord = false;
    if (s.endsWith(u'}')) {
        s.chop(1);
        const qsizetype open = s.lastIndexOf(u'{');
        if (open >= 0) {
            lastChord = s.mid(open + 1);
            hadLastChord = true;
            // Only the brace goes, so the closing chord also lengthens the words: "word{G}" comes
            // back as "G", CR, "wordG".
            s.remove(open, 1);
        }
    }
    if (!s.contains(u'{')) {
        // A line whose only chord stands at its end still has a chord row.
        return hadLastChord ? lastChord + kCR + s : s;
    }
    // Gives the last line the same ending as the others, a CR and one more character, so that the
    // loop's step of two lands on the end of the text. The CR this adds to the words is chopped
    // off afterwards.
    s += kCR;
    s += u' ';
    QString chords;
    QString words;
    qsizetype from = 0;
    while (from < s.size()) {
        qsizetype end = s.indexOf(kCR, from);
        if (end < 0) {
            end = s.size();
        }
        QString lineText = s.mid(from, end - from);
        bool lineHasChord = false;
        for (qsizetype open = lineText.indexOf(u'{'); open >= 0;
             open = lineText.indexOf(u'{', open)) {
            const qsizetype close = lineText.indexOf(u'}', open + 1);
            lineHasChord = true;
            if (close < 0) {
                lineText.remove(open, 2); // the "{" and the one character after it
            } else {
                // The chords of a line are joined without spaces: "{C}la{G}m" gives "CG", CR,
                // "lam".
                chords += lineText.mid(open + 1, close - open - 1);
                lineText.remove(open, close - open + 1);
            }
        }
        if (lineHasChord) {
            chords += kCR;
        }
        words += lineText;
        if (end < s.size()) {
            words += kCR;
        }
        from = end + 2; // past the CR and the character after it
    }
    words.chop(1);
    return chords + words;
}
