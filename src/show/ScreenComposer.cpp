/*
 * Draws one screen of a show: the record is split into fields, its type code picks a layout, and
 * the composer fits, places and paints the texts. Fitting leaves the chosen font selected on the
 * shared surface, so each text is drawn before the next is fitted, or its font size is remembered
 * and selected again. Drawing only reads the document; PrepareScreen must have loaded a picture
 * screen's file beforehand. The text helpers at the end supply the words for the "Next: " line and
 * strip the marker line from bodies.
 */
#include "show/ScreenComposer.h"

#include "document/VesperonDoc.h"
#include "show/FontFitter.h"
#include "show/MarkedText.h"
#include "show/Picture.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"
#include "store/ItemCodes.h"
#include "text/ChordText.h"
#include "text/TextLines.h"

#include <QPainter>
#include <algorithm>

namespace {

// Body lines end in CR LF. A text without a CR is taken as a single line and often placed
// differently from one with several.
const QChar kCR(u'\r');
const QChar kNoteMark(0xAC); // around an inline chord or note
const QColor kPreviewColour(127, 127, 0);

// A box by its edges, as the layouts are given.
QSize boxSize(int l, int t, int r, int b)
{
    return QSize(r - l, b - t);
}

// Size of a body line as drawn: chordRow is the height of the chords above the words, 0 when there
// are none, and is already included in the height of size. The width is that of the words alone.
struct ChordLineExtent
{
    int chordRow = 0;
    QSize size;
};

class Composer
{
public:
    // R and B lie one past the last pixel, which is why they come from width and height and not
    // from QRect's right() and bottom(). An area of 1920 by 1080 at (0, 0) gives R 1920 and B
    // 1080. The colour is only stored here; beginText applies it.
    Composer(QPainter &painter, const CVesperonDoc &doc, const ScreenList &list, const QRect &area,
             int nextScreen, const MarkupPalette &palette)
        : m_doc(doc), m_list(list), m_surface(painter, palette), m_screen(nextScreen),
          L(area.left()), T(area.top()), R(area.left() + area.width()),
          B(area.top() + area.height()), W(R - L), H(B - T)
    {
        const CConfigSet &config = doc.configSet();
        m_limits.heading = config.m_Max_Font;
        m_limits.body = config.m_Normal_Font;
        m_foreground = ScreenList::toQColor(list.ForegroundColour(nextScreen));
        m_transpose = list.TransposeAt(nextScreen);
        m_flats = list.PreferFlatsAt(nextScreen);
    }

    QRect area() const { return QRect(L, T, W, H); }
    ShowSurface &surface() { return m_surface; }

    // Centres the heading in the whole area. The fit both returns the size used for centring and
    // selects the font that line then draws with.
    void layout1(const ScreenRecords::Fields &f)
    {
        const QSize s = fit(f.sH1, true, boxSize(L, T, R, B));
        line(L + (W - s.width()) / 2, T + (H - s.height()) / 2, f.sH1);
    }

    void layout3(const ScreenRecords::Fields &f)
    {
        const QString body = DropMarkerLine(f.sF1);
        const QSize s = fit(body, false, boxSize(L, T, R, B));
        centredLines(body, L, T, R, B, s);
        arrows();
    }

    // Splits the area at a quarter of its height: with 1080 pixels the title is centred in the
    // upper 270 and the body in the 810 below. The title is drawn before the body is fitted,
    // because that second fit changes the font.
    void layout4(const ScreenRecords::Fields &f)
    {
        const QSize title = fit(f.sH1, true, boxSize(L, T, R, T + H / 4));
        line(L + (W - title.width()) / 2, T + ((H / 4) - title.height()) / 2, f.sH1);
        const QString body = DropMarkerLine(f.sF1);
        const QSize s = fit(body, false, boxSize(L, T + H / 4, R, B));
        centredLines(body, L, T + H / 4, R, B, s);
        arrows();
    }

    // Layouts 5 and 6: the two headings, and the "Next: " line in the
    // corner above them. The line gets the room the headings leave; when
    // even its smallest type has none, the headings move down to make it.
    void headingsAndPreview(const ScreenRecords::Fields &f, int layoutCode)
    {
        // Headings are placed but not yet drawn, since the preview can still push them down. A
        // second placement reserves the height of the preview's smallest type; the preview itself
        // is not fitted again.
        Headings h = placeHeadings(f, layoutCode);
        m_preview = fitPreview(h.top);
        if (!m_preview.fits) {
            h = placeHeadings(f, layoutCode, m_preview.height);
        }
        for (const HeadingPlace &place : {h.left, h.right}) {
            // Placing the second heading and fitting the preview have changed the font, so each
            // heading selects its own again.
            m_surface.selectFont(place.fontSize);
            line(place.at.x(), place.at.y(), place.text);
        }
    }

    // The body gets the window below Q. A single line stands against the right edge with a margin
    // of 10; several lines are centred one by one, and the block as a whole is centred vertically.
    void layout5(const ScreenRecords::Fields &f)
    {
        headingsAndPreview(f, 5);
        const int Q = B / 4;
        const QSize s = fit(f.sF1, false, boxSize(L, Q, R, B), m_transpose, m_flats);
        if (!f.sF1.contains(kCR)) {
            line(R - s.width() - 10, Q + ((B - Q) - s.height()) / 2, f.sF1);
        } else {
            int y = Q + ((B - Q) - s.height()) / 2;
            for (const QString &text : CrLfLines(f.sF1)) {
                // Each line is measured separately because one with a chord row is taller than one
                // without, and y must advance by exactly what was drawn.
                const ChordLineExtent e = measureChordLine(text);
                chordLine(L + (W - e.size.width()) / 2, y, e.chordRow, text);
                y += e.size.height();
            }
        }
        nextPreview();
    }

    // Two columns, the right one first, because its fitted width decides the room for the left.
    // With R at 1920 the right box starts at 645; if its text comes out 900 wide it is drawn from
    // 1010, and the left box ends at 1000. The right column is fully drawn before the left is
    // fitted, as the two can have different font sizes.
    void layout6(const ScreenRecords::Fields &f)
    {
        headingsAndPreview(f, 6);
        const int Q = B / 4;
        const QSize right = fit(f.sF2, false, boxSize(R / 3 + 5, Q, R, B), m_transpose, m_flats);
        const int w2 = right.width();
        int y = Q + ((B - Q) - right.height()) / 2;
        if (!f.sF2.contains(kCR)) {
            line(R - w2 - 10, y, f.sF2);
        } else {
            for (const QString &text : CrLfLines(f.sF2)) {
                const ChordLineExtent e = measureChordLine(text);
                chordLine(R - w2 - 10, y, e.chordRow, text);
                y += e.size.height();
            }
        }
        const QSize left = fit(f.sF1, false, boxSize(L, Q, R - w2 - 20, B), m_transpose, m_flats);
        y = Q + ((B - Q) - left.height()) / 2;
        if (!f.sF1.contains(kCR)) {
            line(5, y, f.sF1);
        } else {
            for (const QString &text : CrLfLines(f.sF1)) {
                line(5, y, text);
                y += m_surface.textExtent(blankIfEmpty(StripMarkup(text, true))).height();
            }
        }
        nextPreview();
    }

    // Song text with a "2/5" style counter in the lower right corner. For code 8 the second
    // heading also stands at the top right, but only on the song's first screen. The body is
    // fitted to the whole area regardless of that heading.
    void layout7(const ScreenRecords::Fields &f, int layoutCode)
    {
        const ScreenList &list = m_list;
        if (layoutCode == 8 && list.ScreenNumberInSong(m_screen) == 1) {
            const int left = (R * 5) / 8 + 5;
            const QSize s = fit(f.sH2, true, boxSize(left, T, R, B / 4));
            line(R - s.width() - 5, ((B / 4) - s.height()) / 2, f.sH2);
        }
        const QString body = DropMarkerLine(f.sF1);
        const QSize s = fit(body, false, boxSize(L, T, R, B), m_transpose, m_flats);

        const QString counter = QStringLiteral("%1/%2")
                                    .arg(list.ScreenNumberInSong(m_screen))
                                    .arg(list.ScreensInSong(m_screen));
        // Measured and drawn in the font just fitted to the body, so the counter must stay after
        // that fit.
        const QSize cs = m_surface.textExtent(counter);
        m_surface.setTextColour(kPreviewColour);
        m_surface.drawText(R - cs.width(), B - cs.height(), counter);

        // The counter changed the text colour; without this the body would be drawn in the preview
        // colour.
        m_surface.setTextColour(m_foreground);
        if (!body.contains(kCR)) {
            line(L + (W - s.width()) / 2, T + (H - s.height()) / 2, body);
            return;
        }
        int y = T + (H - s.height()) / 2;
        for (const QString &text : CrLfLines(body)) {
            const ChordLineExtent e = measureChordLine(text);
            // All lines share one left edge, taken from the fitted width of the block, unlike
            // layout 5 where each line is centred by itself.
            chordLine(L + (W - s.width()) / 2, y, e.chordRow, text);
            y += e.size.height();
        }
    }

    // Ten-point text at the device's corner, not the area's. The white background is switched off
    // again so that later text does not get boxes behind it.
    void cornerText(const QString &text)
    {
        m_surface.selectFont(100);
        m_surface.setOpaqueBackground(true, Qt::white);
        m_surface.setTextColour(Qt::black);
        m_surface.drawText(0, 0, text);
        m_surface.setOpaqueBackground(false);
    }

    // Has to run before a layout, as the layouts draw their main text in whatever colour is set.
    void beginText() { m_surface.setTextColour(m_foreground); }

private:
    // A heading ready to draw. The font size is kept because the surface holds one font at a time
    // and later fits replace it.
    struct HeadingPlace
    {
        QString text;
        QPoint at;
        int fontSize = 0;
    };
    struct Headings
    {
        HeadingPlace left, right;
        int top = 0; // of the higher heading drawn; the top quarter's end with none
    };
    // Result of fitPreview, filled by headingsAndPreview and used by nextPreview after the body is
    // drawn. When fits is false, height tells how far down the headings must move.
    struct Preview
    {
        QString text;
        int fontSize = 0;
        int height = 0;
        bool fits = false; // above the headings
    };
    // The "Next: " line starts at 40 points and gets no smaller than the
    // end screen's corner text.
    static constexpr int kPreviewFont = 400;
    static constexpr int kSmallestPreviewFont = 100;

    // The headings fitted into the top quarter; placed, not drawn. With
    // room asked for, both stand below that many pixels of the window.
    Headings placeHeadings(const ScreenRecords::Fields &f, int layoutCode, int room = -1)
    {
        // The default of -1 means no room is asked for, so an area starting at 0 keeps its own
        // top.
        const int top = std::max(T, room);
        // The left heading gets five eighths of the width, the right one the rest. For 1920 by
        // 1080, P is 1200 and Q is 270, so the right box starts at 1205.
        const int P = (R * 5) / 8;
        const int Q = B / 4;
        const int fitTranspose = layoutCode == 6 ? m_transpose : 0;
        const bool fitFlats = layoutCode == 6 && m_flats;
        Headings h;
        // Starts at the quarter line and only moves up for headings that have text, so a screen
        // without headings leaves the whole quarter to the preview.
        h.top = Q;
        QSize s = fit(f.sH1, true, boxSize(L, top, P, Q), fitTranspose, fitFlats);
        // The font size is read straight after the fit, before the next fit changes it. A heading
        // 60 pixels high in a quarter of 270 starts at y 105.
        h.left = {f.sH1, QPoint(L + 5, top + ((Q - top) - s.height()) / 2), m_surface.fontSize()};
        s = fit(f.sH2, true, boxSize(P + 5, top, R, Q), fitTranspose, fitFlats);
        // Layout 5 places its right heading from the window's top, unless
        // the headings make room.
        const int y =
            layoutCode == 5 && room < 0 ? (Q - s.height()) / 2 : top + ((Q - top) - s.height()) / 2;
        h.right = {f.sH2, QPoint(R - s.width() - 5, y), m_surface.fontSize()};
        for (const HeadingPlace &place : {h.left, h.right}) {
            if (!place.text.isEmpty()) {
                h.top = std::min(h.top, place.at.y());
            }
        }
        return h;
    }

    // The preview of what follows, in the largest type from 40 points down
    // that fits above room and inside the right edge; at the smallest type
    // a line still too long is shortened with an ellipsis.
    Preview fitPreview(int room)
    {
        const ScreenList &list = m_list;
        const ScreenRecords::Fields next = ScreenRecords::split(list.ScreenAt(m_screen + 1));
        const QString sH2 = PreviewText(next.sH2);
        Preview p;
        p.text = QStringLiteral("Next: ") + NextPreviewName(list.ScreenAt(m_screen + 1)) +
                 QLatin1Char(' ') + sH2;
        // The preview is drawn from x 0 of the device, so its room runs up to R and is not reduced
        // by the area's left edge.
        const int width = std::max(0, R);
        // Sizes are tenths of a point, so each step is one point: 400, 390 and so on down to 100,
        // which is tried too. The first size that satisfies both height and width wins.
        for (int size = kPreviewFont; size >= kSmallestPreviewFont; size -= 10) {
            m_surface.selectFont(size);
            if (m_surface.fontHeight() <= room && m_surface.textExtent(p.text).width() <= width) {
                p.fontSize = size;
                p.height = m_surface.fontHeight();
                p.fits = true;
                return p;
            }
        }
        m_surface.selectFont(kSmallestPreviewFont);
        p.fontSize = kSmallestPreviewFont;
        p.height = m_surface.fontHeight();
        // Only the height counts here, since a line that is too wide is shortened below. A long
        // name alone therefore never moves the headings.
        p.fits = p.height <= room;
        p.text = m_surface.elidedText(p.text, width);
        return p;
    }

    QSize fit(const QString &text, bool heading, const QSize &box, int semitones = 0,
              bool flats = false)
    {
        return FitText(m_surface, text, heading, m_limits, box, semitones, flats);
    }

    // Draws in the font now selected, with no chord row and no transposition; chordLine is the
    // variant with both.
    void line(int x, int y, const QString &text)
    {
        if (visible(x, y, 0)) {
            DrawMarkedLine(m_surface, x, y, 0, text, 0, false);
        }
    }

    void chordLine(int x, int y, int chordRow, const QString &text)
    {
        if (visible(x, y, chordRow)) {
            DrawMarkedLine(m_surface, x, y, chordRow, text, m_transpose, m_flats);
        }
    }

    // Whether a line drawn at (x, y) can show anything on the device: a
    // block too tall for the screen, even at the smallest font, is drawn
    // only where it can be seen.
    bool visible(int x, int y, int chordRow)
    {
        // Comparing with the device's size only makes sense while both use the same coordinates,
        // so under a scaled or shifted painter everything is drawn.
        if (!m_surface.painter().transform().isIdentity()) {
            return true; // device and line coordinates differ
        }
        const QPaintDevice *device = m_surface.device();
        const int height = chordRow + m_surface.fontHeight();
        // A line partly above the top edge still counts: with a height of 40, y at -20 is drawn
        // and y at -300 is skipped. A negative x is not tested, because the line's width is
        // unknown here.
        return x < device->width() && y < device->height() && y + height > 0;
    }

    // Stands in a blank for an empty line when measuring, so that empty lines keep their height
    // and the lines below do not move up.
    static QString blankIfEmpty(const QString &text)
    {
        return text.isEmpty() ? QStringLiteral(" ") : text;
    }

    ChordLineExtent measureChordLine(const QString &text)
    {
        const QString t = blankIfEmpty(StripMarkup(text, true));
        ChordLineExtent e;
        // In the stripped text a CR separates the chords from the words under them. If both rows
        // are 40 high, chordRow becomes 40 and the total height 80.
        const qsizetype cr = t.indexOf(kCR);
        if (cr < 0) {
            e.size = m_surface.textExtent(t);
            return e;
        }
        e.chordRow = m_surface.textExtent(t.left(cr)).height();
        const QSize words = m_surface.textExtent(t.mid(cr + 1));
        e.size = QSize(words.width(), words.height() + e.chordRow);
        return e;
    }

    // fitted must be the size that fit returned for the same text, with its font still selected.
    // It places a single line directly; for several lines only its height is used, and each line
    // is centred by its own width.
    void centredLines(const QString &text, int l, int t, int r, int b, const QSize &fitted)
    {
        if (!text.contains(kCR)) {
            line(l + ((r - l) - fitted.width()) / 2, t + ((b - t) - fitted.height()) / 2, text);
            return;
        }
        int y = t + ((b - t) - fitted.height()) / 2;
        for (const QString &lineText : CrLfLines(text)) {
            // Marks are stripped before measuring because they take no width on the screen and
            // would shift the line to the left.
            const QSize m = m_surface.textExtent(blankIfEmpty(StripMarkup(lineText, false)));
            line(l + ((r - l) - m.width()) / 2, y, lineText);
            y += m.height();
        }
    }

    // Draws a stem 50 pixels long, 10 in from the right edge, with a head at the bottom when more
    // follows and one at the top when the screen is not the first. A middle screen gets both, and
    // one with neither flag gets no stem.
    void arrows()
    {
        const int flags = m_list.ScreenFlags(m_screen);
        if ((flags & (ScreenFlag::MoreFollow | ScreenFlag::NotFirst)) == 0) {
            return;
        }
        QPainter &p = m_surface.painter();
        p.setPen(QPen(Qt::white, 1));
        const int r = R;
        const int b = B;
        p.drawLine(r - 10, b - 50, r - 10, b);
        if (flags & ScreenFlag::MoreFollow) {
            p.drawLine(r - 10, b, r, b - 20);
            p.drawLine(r - 10, b, r - 20, b - 20);
        }
        if (flags & ScreenFlag::NotFirst) {
            p.drawLine(r - 10, b - 50, r, b - 30);
            p.drawLine(r - 10, b - 50, r - 20, b - 30);
        }
    }

    // Comes last in layouts 5 and 6, as it leaves the preview's colour and font selected.
    // headingsAndPreview must have filled m_preview before.
    void nextPreview()
    {
        m_surface.setTextColour(kPreviewColour);
        m_surface.selectFont(m_preview.fontSize);
        m_surface.drawText(0, 0, m_preview.text);
    }

    const CVesperonDoc &m_doc;
    const ScreenList &m_list;
    ShowSurface m_surface;
    int m_screen;
    // The order matters: members are initialised as declared, and W and H are computed from the
    // four before them.
    const int L, T, R, B, W, H;
    FontLimits m_limits;
    QColor m_foreground;
    int m_transpose = 0;
    bool m_flats = false;
    Preview m_preview;
};

// The first two text colours belong to the screen and come from the list; the others are the same
// for every screen and come from the document's configuration copies.
MarkupPalette paletteFor(const CVesperonDoc &doc, const ScreenList &list, int screen)
{
    MarkupPalette palette;
    palette.foreground1 = ScreenList::toQColor(list.ForegroundColour(screen));
    palette.foreground2 = ScreenList::toQColor(list.Foreground2Colour(screen));
    palette.foreground3 = ScreenList::toQColor(doc.configCopies().foreground3Colour);
    palette.foreground4 = ScreenList::toQColor(doc.configCopies().foreground4Colour);
    palette.chord = ScreenList::toQColor(doc.configCopies().chordScreenColour);
    palette.barline = ScreenList::toQColor(doc.configCopies().barScreenColour);
    return palette;
}

// Removes the text from the first open to the next close inclusive, again
// and again; an open without a close cuts the text there.
QString removeBracketed(QString text, QChar open, QChar close)
{
    // The search resumes at the same position, because removal pulls the following text there.
    // "a[1]b[2]c" becomes "abc" and "ab[1" becomes "ab". Marks do not nest: "[a[b]c]" leaves "c]".
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
        const qsizetype end = text.indexOf(close, at);
        if (end < 0) {
            text.truncate(at);
            break;
        }
        text.remove(at, end - at + 1);
    }
    return text;
}

} // namespace

QString DropMarkerLine(const QString &text)
{
    if (!text.startsWith(u'&')) {
        return text;
    }
    // The whole first line goes, with two characters for its CR LF: "&x", CR LF, "Words" leaves
    // "Words". Without a CR only the "&" is dropped, so "&Words" gives "Words" as well.
    const qsizetype cr = text.indexOf(kCR);
    if (cr < 0) {
        return text.mid(1);
    }
    return text.mid(cr + 2);
}

QString PreviewText(const QString &text)
{
    // An open mark without its close cuts the text there.
    QString plain = ChordText::stripSymbols(removeBracketed(text, u'[', u']'));
    const qsizetype strayNote = plain.indexOf(kNoteMark);
    if (strayNote >= 0) {
        plain.truncate(strayNote);
    }
    return plain.trimmed();
}

// The first heading wins whenever it has text. Otherwise the body's lines are tried in order,
// skipping empty ones and those starting with "&" or "[". A line counts only when a CR ends it, so
// a body of one unended line gives an empty name.
QString NextPreviewName(const QString &record)
{
    const ScreenRecords::Fields f = ScreenRecords::split(record);
    if (!f.sH1.isEmpty()) {
        return PreviewText(f.sH1);
    }
    qsizetype from = 0;
    for (qsizetype cr = f.sF1.indexOf(kCR); cr >= 0; cr = f.sF1.indexOf(kCR, from)) {
        const QString candidate = f.sF1.mid(from, cr - from);
        // Steps over the CR and its LF, so the next candidate starts with its own first character.
        from = cr + 2;
        if (candidate.isEmpty() || candidate.startsWith(u'&') || candidate.startsWith(u'[')) {
            continue;
        }
        // A line of chords alone ("Intro: {G} {D}" leaves "Intro:") still
        // names the song; one that leaves nothing does not.
        const QString name = PreviewText(candidate);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QString();
}

// Reads the document's own list, so a caller drawing from another list has to supply pictures
// through the picture hook. A failed load is not reported here: DrawPicture then turns to that
// hook or shows the path. Blackout draws no picture and loads none.
void PrepareScreen(CVesperonDoc &doc, int nextScreen, DrawMode mode)
{
    if (mode == DrawMode::Blackout) {
        return;
    }
    const ScreenRecords::Fields fields = ScreenRecords::split(doc.screens().ScreenAt(nextScreen));
    if (fields.nType == LayoutCode(Layout::Picture)) {
        LoadPicture(doc, fields.sH1);
    }
}

void DrawScreen(QPainter &painter, const CVesperonDoc &doc, const QRect &area, int nextScreen,
                DrawMode mode, const ScreenHooks &hooks)
{
    DrawScreen(painter, doc, doc.screens(), area, nextScreen, mode, hooks);
}

// Fills the background, lets the composer draw by type code, then sets the marker pixel. Painter
// settings are saved at the start and restored at the end, so the caller gets its painter back
// unchanged. The hooks are called from inside, while the painter is still active.
void DrawScreen(QPainter &painter, const CVesperonDoc &doc, const ScreenList &list,
                const QRect &area, int nextScreen, DrawMode mode, const ScreenHooks &hooks)
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));

    ScreenRecords::Fields fields;
    if (mode != DrawMode::Blackout) {
        fields = ScreenRecords::split(list.ScreenAt(nextScreen));
    }
    // Code 0 draws nothing beyond the background, which is all a blackout shows. The background
    // colour still comes from nextScreen, so the index matters in that mode too.
    const int code = mode == DrawMode::Blackout ? 0 : fields.nType;
    painter.fillRect(area, ScreenList::toQColor(list.BackgroundColour(nextScreen)));

    Composer composer(painter, doc, list, area, nextScreen, paletteFor(doc, list, nextScreen));
    composer.beginText();
    switch (code) {
    case 0:
    case LayoutCode(Layout::SingleLineTwo):
        break;
    case LayoutCode(Layout::SingleLineOne):
        composer.layout1(fields);
        break;
    case LayoutCode(Layout::SingleScreenNoTitle):
        composer.layout3(fields);
        break;
    case LayoutCode(Layout::SingleScreenTitle):
        composer.layout4(fields);
        break;
    case LayoutCode(Layout::SingleScreenTitleTwo):
        composer.layout5(fields);
        break;
    case LayoutCode(Layout::DoubleScreenTitle):
        composer.layout6(fields);
        break;
    case LayoutCode(Layout::ChordsNoTitle):
    case LayoutCode(Layout::ChordsTopRightTitle):
        composer.layout7(fields, code);
        break;
    case LayoutCode(Layout::Picture):
        DrawPicture(composer.surface(), doc, fields.sH1, composer.area(), hooks.picture);
        break;
    case ScreenRecords::kEndCode:
        // An item preview that reaches its end shows no closing text; it tells the caller instead,
        // if a hook is set.
        if (doc.show().previewItem) {
            if (hooks.previewEnded) {
                hooks.previewEnded();
            }
        } else {
            composer.cornerText(fields.sH1);
        }
        break;
    case ScreenRecords::kMenuCode:
        if (hooks.menuScreen) {
            hooks.menuScreen();
        }
        break;
    default:
        composer.surface().selectDefaultFont();
        composer.surface().setTextColour(Qt::black);
        composer.surface().drawText(0, 0, QStringLiteral("Error - Invalid screen type"));
        break;
    }

    // Drawn after everything else so that no corner text covers it. The colour equals
    // kScreenMarkerRgb, and both must change together. Images written by RenderScreens carry this
    // pixel too.
    painter.setPen(QColor(255, 0, 255));
    painter.drawPoint(0, 0);
    painter.restore();
}
