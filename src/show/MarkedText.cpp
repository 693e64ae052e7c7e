#include "show/MarkedText.h"

#include "show/ChordTransposer.h"
#include "show/ShowSurface.h"

#include <QPainter>

namespace {

const QChar kSymbolMark(0x00AC); // ¬
const QChar kCR(u'\r');

// "¬G¬" becomes "[5]G[0]" with the chord transposed; a lone ¬ stays.
QString replaceChordSymbols(QString line, int semitones, bool preferFlats)
{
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
        n = qMin(n * 10 + int(c - u'0'), 100000);
    }
    return n;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QChar charAt(const QString &s, qsizetype i)
{
    return i >= 0 && i < s.size() ? s.at(i) : QChar(u' ');
}

qsizetype findOrNone(const QString &s, QChar c, bool search)
{
    return search ? s.indexOf(c) : -1;
}

} // namespace

void DrawMarkedLine(ShowSurface &surface, int x, int y, int chordRow, const QString &line,
                    int semitones, bool preferFlats, QSize *size)
{
    const bool drawing = size == nullptr;
    QPainter &painter = surface.painter();
    const MarkupPalette &palette = surface.palette();
    const QPen barPen(palette.barline, 2, Qt::SolidLine, Qt::FlatCap);
    const QPen connectorPen(palette.foreground1, 1, Qt::DotLine);
    QPen previousPen;
    if (drawing) {
        previousPen = painter.pen();
        painter.setPen(barPen);
    }
    QColor restoreColour = surface.textColour();

    QString rest = replaceChordSymbols(line, semitones, preferFlats);
    int c = chordRow;
    int h = 0;
    qsizetype b = rest.indexOf(u'[');
    qsizetype k = -1;
    qsizetype p = -1;
    if (c > 0) {
        k = rest.indexOf(u'{');
        p = rest.indexOf(u'|');
        h = surface.textExtent(rest).height();
        if (k < 0) {
            c = 0;
            p = -1;
        }
    }

    int nextChordX = 0;
    int maxHeight = 0;
    auto textRun = [&](const QString &text) {
        const QSize extent = surface.textExtent(text);
        if (drawing) {
            surface.drawText(x, y + c, text);
        }
        x += extent.width();
        maxHeight = qMax(maxHeight, extent.height());
    };

    while (b >= 0 || k >= 0 || p >= 0) {
        if (b >= 0 && (k < 0 || b < k) && (p < 0 || b < p)) {
            const qsizetype close = rest.indexOf(u']', b);
            const qsizetype e = close < 0 ? b : close;
            textRun(rest.left(b));
            if (drawing) {
                const int n = markerNumber(rest, b);
                const QColor colours[6] = {restoreColour,       palette.foreground1,
                                           palette.foreground2, palette.foreground3,
                                           palette.foreground4, palette.chord};
                if (n == 0) {
                    surface.setTextColour(restoreColour);
                } else if (n <= 5) {
                    restoreColour = surface.setTextColour(colours[n]);
                }
            }
            rest = rest.mid(e + 1);
        } else if (k >= 0 && (p < 0 || k < p)) {
            const qsizetype close = rest.indexOf(u'}', k);
            const qsizetype e = close < 0 ? k + 1 : close;
            const QString before = rest.left(k);
            const QSize extent = surface.textExtent(before);
            maxHeight = qMax(maxHeight, extent.height());
            if (drawing) {
                surface.drawText(x, y + c, before);
            }
            QChar charBefore = charAt(rest, k - 1);
            if (charBefore == u'|' && k > 1) {
                charBefore = rest.at(k - 2);
            }
            QChar charAfter = charAt(rest, e + 1);
            if (charAfter == u'|' && e + 2 < rest.size()) {
                charAfter = rest.at(e + 2);
            }
            x += extent.width();
            if (x < nextChordX) {
                if (drawing && isAsciiLetter(charBefore) && isAsciiLetter(charAfter)) {
                    painter.setPen(connectorPen);
                    painter.drawLine(x, y + c + h / 2, nextChordX, y + c + h / 2);
                    painter.setPen(barPen);
                }
                x = nextChordX;
            }
            QColor kept;
            if (drawing) {
                kept = surface.setTextColour(palette.chord);
            }
            const QString chord =
                TransposeChords(rest.mid(k + 1, e - k - 1), semitones, preferFlats);
            if (drawing) {
                surface.drawText(x, y, chord);
            }
            const QSize chordExtent = surface.textExtent(chord);
            maxHeight = qMax(maxHeight, chordExtent.height());
            nextChordX = x + chordExtent.width() + 5;
            if (drawing) {
                surface.setTextColour(kept);
            }
            rest = rest.mid(e + 1);
        } else {
            const QString before = rest.left(p);
            const QSize extent =
                surface.textExtent(rest.size() == 1 ? QStringLiteral(" ") : before);
            if (drawing) {
                surface.drawText(x, y + c, before);
            }
            x += extent.width();
            maxHeight = qMax(maxHeight, extent.height());
            if (drawing) {
                painter.drawLine(x, y, x, y + c + h);
            }
            rest = rest.mid(p + 1);
        }
        b = rest.indexOf(u'[');
        k = findOrNone(rest, u'{', c > 0);
        p = findOrNone(rest, u'|', c > 0);
    }

    int restWidth = 0;
    if (!rest.isEmpty()) {
        const QSize extent = surface.textExtent(rest);
        if (drawing) {
            surface.drawText(x, y + c, rest);
        }
        restWidth = extent.width();
        maxHeight = qMax(maxHeight, extent.height());
    }
    if (drawing) {
        painter.setPen(previousPen);
    } else {
        *size = QSize(qMax(x, nextChordX) + restWidth, maxHeight + c);
    }
}

QString StripMarkup(const QString &text, bool withChords)
{
    QString s = text;
    for (qsizetype b = s.indexOf(u'['); b >= 0; b = s.indexOf(u'[', b)) {
        const qsizetype e = s.indexOf(u']', b);
        s.remove(b, e < 0 ? 1 : e - b + 1);
    }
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
            s.remove(open, 1);
        }
    }
    if (!s.contains(u'{')) {
        // A line whose only chord stands at its end still has a chord row.
        return hadLastChord ? lastChord + kCR + s : s;
    }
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
