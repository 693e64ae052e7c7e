#include "view/SongSheet.h"

#include "document/VesperonDoc.h"
#include "show/ShowSurface.h"
#include "songfiles/SongKey.h"
#include "store/ConfigSet.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "text/ChordTransposer.h"
#include "text/ItemNotes.h"
#include "text/TextLines.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr QChar kChordSymbol(0xAC); // ¬, around an inline chord
const QColor kDarkBlue(0, 0, 200);
const QString kLineHeightSample = QStringLiteral("ABCDEFGb#dimsus479");

bool isChordLayout(int code)
{
    return code == LayoutCode(Layout::ChordsNoTitle) ||
           code == LayoutCode(Layout::ChordsTopRightTitle);
}

// A screen as the sheet prints it: the main text of its record without the
// screen-break line, inline chords turned into chord-coloured runs, cut into
// lines.
struct SheetScreen
{
    int code = 0;
    QStringList lines;
};

QString withoutBreakLine(QString text)
{
    if (text.startsWith(QLatin1Char('&'))) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'));
        text = cr < 0 ? QString() : text.mid(cr + 2);
    }
    return text;
}

// ¬chord¬ becomes "[5]", the transposed chord, "[0]"; a ¬ without a partner
// after it stays an ordinary character, and so does every one after it.
QString withInlineChords(QString text, const SongSheetStyle &style)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(kChordSymbol, from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(kChordSymbol, open + 1);
        if (close < 0) {
            return text;
        }
        const QString chord = text.mid(open + 1, close - open - 1);
        const QString run = QStringLiteral("[5]") +
                            TransposeChords(chord, style.transpose, style.preferFlats) +
                            QStringLiteral("[0]");
        text.replace(open, close - open + 1, run);
        from = open + run.size();
    }
}

// Lines end with CR and one more character (LF); the last line is ended
// when the text does not end so.
QStringList linesOf(QString text)
{
    if (text.size() < 2 || text.at(text.size() - 2) != QLatin1Char('\r')) {
        text += QStringLiteral("\r ");
    }
    return CrLfLines(text);
}

SheetScreen sheetScreen(const QString &record, const SongSheetStyle &style)
{
    const ScreenRecords::Fields fields = ScreenRecords::split(record);
    return SheetScreen{fields.nType,
                       linesOf(withInlineChords(withoutBreakLine(fields.sF1), style))};
}

// Calls screen(i) for the screens from first on, up to until (-1: none),
// ending with the end record, which every sheet has.
template <class F> void forEachScreen(const ScreenList &screens, int first, int until, F &&screen)
{
    const int count = int(screens.items.size());
    for (int i = qMax(0, first); i < count && (until < 0 || i < until); ++i) {
        screen(i);
        if (ScreenRecords::isEndRecord(screens.items.at(i))) {
            break;
        }
    }
}

// One drawing of a sheet: the cursor's y and the colours carry on from
// line to line.
class SheetDrawer
{
public:
    SheetDrawer(QPainter &painter, const SongSheetStyle &style)
        : m_painter(painter), m_surface(painter, MarkupPalette()), m_style(style)
    {
        m_surface.selectFont(style.printFont);
        m_surface.setOpaqueBackground(false);
        m_lineHeight = m_surface.textExtent(kLineHeightSample).height();
        m_unit = painter.device()->logicalDpiY() / 96.0;
        m_margin = qRound(style.margin * m_unit);
        m_chordGap = qRound(5 * m_unit);
        const qreal penWidth = qMax<qreal>(1.0, m_unit);
        m_connectorPen = QPen(Qt::black, penWidth, Qt::DotLine);
        m_barPen = style.blackAndWhite ? m_connectorPen : QPen(style.barColour, penWidth);
        m_chordColour = style.blackAndWhite ? QColor(Qt::black) : style.chordColour;
        m_y = m_lineHeight;
    }

    int lineHeight() const { return m_lineHeight; }
    int y() const { return m_y; }

    void drawScreen(const SheetScreen &screen)
    {
        for (const QString &line : screen.lines) {
            drawLine(line, isChordLayout(screen.code));
        }
        m_y += m_lineHeight; // the blank line between screens
    }

    // The height a screen takes, without drawing it.
    void skipScreen(const SheetScreen &screen)
    {
        const int perLine = m_lineHeight * (isChordLayout(screen.code) ? 2 : 1);
        m_y += int(screen.lines.size()) * perLine + m_lineHeight;
    }

private:
    void text(int x, int y, const QString &s)
    {
        m_surface.setTextColour(m_colour);
        m_surface.drawText(x, y, s);
    }

    int width(const QString &s) { return s.isEmpty() ? 0 : m_surface.textExtent(s).width(); }

    // "[n]": 0 goes back to the saved colour; any other number saves the
    // colour in use and switches.
    void applyColourMarker(QChar digit)
    {
        const int n =
            digit >= QLatin1Char('0') && digit <= QLatin1Char('9') ? digit.digitValue() : 0;
        if (n == 0) {
            m_colour = m_saved;
            return;
        }
        m_saved = m_colour;
        if (n == 5) {
            m_colour = m_chordColour;
        } else if (n == 1 || m_style.blackAndWhite) {
            m_colour = Qt::black;
        } else {
            m_colour = kDarkBlue;
        }
    }

    void drawLine(QString line, bool chordLayout)
    {
        const int y = m_y;
        const int L = m_lineHeight;
        int x = m_margin;
        int chordEnd = 0;       // where the line's last chord above ends
        int connectorStart = 0; // end of a word a chord may split; 0: none
        static const QString marks = QStringLiteral("[{|");
        for (;;) {
            qsizetype pos = -1;
            for (qsizetype k = 0; k < line.size(); ++k) {
                if (marks.contains(line.at(k))) {
                    pos = k;
                    break;
                }
            }
            if (pos < 0) {
                break;
            }
            const QString before = line.left(pos);
            text(x, y, before);
            x += width(before);
            if (!before.isEmpty()) {
                connectorStart = before.back() != QLatin1Char(' ') ? x : 0;
            }
            const QChar mark = line.at(pos);
            line.remove(0, pos + 1);
            if (mark == QLatin1Char('[')) {
                applyColourMarker(line.isEmpty() ? QChar() : line.at(0));
                line.remove(0, 2);
            } else if (mark == QLatin1Char('{')) {
                // Without its "}" a chord is two characters long.
                const qsizetype close = line.indexOf(QLatin1Char('}'));
                const QString chord = close >= 0 ? line.left(close) : line.left(2);
                line.remove(0, close >= 0 ? close + 1 : chord.size());
                if (x < chordEnd) {
                    // The chord would run into the one before it: the word
                    // goes on after that chord, tied to its start by dots.
                    x = chordEnd + m_chordGap;
                    if (connectorStart > 0) {
                        m_painter.setPen(m_connectorPen);
                        m_painter.drawLine(connectorStart, y + L / 2, x, y + L / 2);
                    }
                }
                const QString shown =
                    TransposeChords(chord, m_style.transpose, m_style.preferFlats);
                m_colour = m_chordColour;
                text(x, y - L, shown);
                chordEnd = x + width(shown);
                // The words go on in black; a later "[0]" brings the chord
                // colour back.
                m_colour = Qt::black;
                m_saved = m_chordColour;
            } else {
                m_painter.setPen(m_barPen);
                m_painter.drawLine(x, y - L, x, y + L);
            }
        }
        text(x, y, line);
        m_y += L + (chordLayout ? L : 0);
    }

    QPainter &m_painter;
    ShowSurface m_surface;
    const SongSheetStyle &m_style;
    int m_lineHeight = 0;
    qreal m_unit = 1.0;
    int m_margin = 0;
    int m_chordGap = 5;
    QPen m_barPen;
    QPen m_connectorPen;
    QColor m_chordColour;
    QColor m_colour = Qt::black;
    QColor m_saved = Qt::black;
    int m_y = 0;
};

// The fonts of the heading and the page number, for the painter's device:
// the title larger and bold, the notes in italics.
struct SheetFonts
{
    explicit SheetFonts(const SongSheetStyle &style)
    {
        const qreal points = (style.printFont > 0 ? style.printFont : 120) / 10.0;
        text = QFont(QStringLiteral("Arial"));
        text.setPointSizeF(points);
        title = text;
        title.setPointSizeF(points * 1.5);
        title.setBold(true);
        notes = text;
        notes.setItalic(true);
        pageNumber = text;
        pageNumber.setPointSizeF(points * 0.8);
    }
    QFont title;
    QFont text;
    QFont notes;
    QFont pageNumber;
};

// Draws the heading from the top of the painter's device (or only measures
// it) and returns how far down it reaches, the blank line after it included.
int drawHeading(QPainter &painter, const SongSheet &sheet, bool draw)
{
    const SongSheetHeading &heading = sheet.heading;
    if (heading.isEmpty()) {
        return 0;
    }
    QPaintDevice *device = painter.device();
    const qreal unit = device->logicalDpiY() / 96.0;
    const int x = qRound(sheet.style.margin * unit);
    const int width = qMax(1, device->width() - 2 * x);
    const SheetFonts fonts(sheet.style);
    int y = 0;
    const auto line = [&](const QFont &font, const QString &text) {
        const QFontMetrics metrics(font, device);
        if (draw && !text.isEmpty()) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(x, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                             metrics.elidedText(text, Qt::ElideRight, width));
        }
        y += metrics.height();
    };
    if (draw) {
        painter.save();
    }
    if (!heading.title.isEmpty()) {
        line(fonts.title, heading.title);
    }
    if (!heading.authors.isEmpty()) {
        line(fonts.text, heading.authors);
    }
    if (!heading.key.isEmpty()) {
        line(fonts.text, heading.key);
    }
    for (const QString &note : heading.notes) {
        line(fonts.notes, note);
    }
    line(fonts.text, QString()); // the blank line before the words
    if (draw) {
        painter.restore();
    }
    return y;
}

void drawPageNumber(QPainter &painter, const SongSheet &sheet, int page, int pages)
{
    QPaintDevice *device = painter.device();
    const SheetFonts fonts(sheet.style);
    const QFontMetrics metrics(fonts.pageNumber, device);
    painter.save();
    painter.setFont(fonts.pageNumber);
    painter.setPen(Qt::black);
    painter.drawText(
        QRect(0, device->height() - metrics.height(), device->width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignBottom,
        QCoreApplication::translate("SongSheet", "Page %1 of %2").arg(page).arg(pages));
    painter.restore();
}

// The heading of the item that is the items record set's current row.
SongSheetHeading headingOf(CVesperonDoc &doc, const SongSheetStyle &style)
{
    SongSheetHeading heading;
    CItemsSet &item = doc.itemsSet();
    if (!item.IsOpen() || item.IsEOF()) {
        return heading;
    }
    // The item's name in the lists, unless that is its heading numbered
    // apart from another song of the same title ("Amazing Grace (2)").
    heading.title = item.m_Title.simplified();
    const QString heading1 = item.m_Heading1.simplified();
    if (!heading1.isEmpty() && heading.title.startsWith(heading1)) {
        static const QRegularExpression number(QStringLiteral("^ \\([0-9]+\\)$"));
        if (number.match(heading.title.mid(heading1.size())).hasMatch()) {
            heading.title = heading1;
        }
    }
    heading.authors = item.m_Heading2.simplified();
    const QString written = SongKey::ofText(item.m_Field1);
    if (!written.isEmpty()) {
        heading.key = SongSheetKeyLine(written, style.transpose, style.preferFlats);
    }
    const ItemNotes::Notes notes = ItemNotes::read(item.m_Field2);
    if (notes.capo > 0) {
        heading.notes << QCoreApplication::translate("SongSheet", "Capo %1").arg(notes.capo);
    }
    for (const QString &comment : notes.comments) {
        // Files often say the capo twice, as a directive and as a comment.
        if (!heading.notes.contains(comment, Qt::CaseInsensitive)) {
            heading.notes << comment;
        }
    }
    return heading;
}

} // namespace

QString SongSheetKeyLine(const QString &written, int semitones, bool preferFlats)
{
    if (semitones == 0) {
        return QCoreApplication::translate("SongSheet", "Key: %1").arg(written);
    }
    // A minus sign, not a hyphen, as a number is printed.
    const QString by = semitones > 0 ? QStringLiteral("+%1").arg(semitones)
                                     : QChar(0x2212) + QString::number(-semitones);
    return QCoreApplication::translate("SongSheet", "Key: %1 (transposed %2 from %3)")
        .arg(TransposeChord(written, semitones, preferFlats), by, written);
}

SongSheetStyle SongSheetStyleOf(CVesperonDoc &doc)
{
    const CConfigSet &config = doc.configSet();
    SongSheetStyle style;
    style.printFont = config.m_Print_Font;
    style.margin = config.m_Margin;
    style.barColour = doc.PaletteColour(config.m_Bar_colour).value_or(Qt::yellow);
    style.chordColour = doc.PaletteColour(config.m_Chord_colour).value_or(Qt::black);
    style.transpose = doc.print().printTranspose;
    style.preferFlats = doc.print().printPreferFlats;
    style.blackAndWhite = doc.print().blackAndWhite;
    return style;
}

SongSheet PrintableSongSheet(CVesperonDoc &doc)
{
    SongSheet sheet;
    sheet.style = SongSheetStyleOf(doc);
    sheet.heading = headingOf(doc, sheet.style);
    sheet.screens = doc.BuildItemScreens();
    return sheet;
}

int SongSheetPageCapacity(int layoutCode)
{
    return layoutCode == LayoutCode(Layout::SingleScreenNoTitle) ? 42 : 21;
}

std::vector<int> SongSheetPageStarts(const ScreenList &screens, int headingLines)
{
    std::vector<int> starts{0};
    int linesOnPage = 0;
    const SongSheetStyle plain; // lines do not depend on the chords' spelling
    for (int i = 0; i < int(screens.items.size()); ++i) {
        const QString &record = screens.items.at(i);
        if (ScreenRecords::isEndRecord(record)) {
            break; // the end of the sheet begins no page of its own
        }
        const SheetScreen screen = sheetScreen(record, plain);
        const int lines = int(screen.lines.size());
        const int capacity = SongSheetPageCapacity(screen.code);
        if (i == 0) {
            // The heading's lines are single lines; a capacity counts lines
            // of the layout, which may take two each. The first screen stays
            // under the heading, however long.
            linesOnPage = (qMax(0, headingLines) * capacity + 41) / 42 + lines;
            continue;
        }
        // A page that holds nothing yet takes the screen however long it is.
        if (linesOnPage > 0 && linesOnPage + lines > capacity) {
            starts.push_back(i);
            linesOnPage = lines;
        } else {
            linesOnPage += lines;
        }
    }
    return starts;
}

void DrawSongSheet(QPainter &painter, const SongSheet &sheet, int first, int until)
{
    painter.save();
    SheetDrawer drawer(painter, sheet.style);
    forEachScreen(sheet.screens, first, until, [&](int i) {
        drawer.drawScreen(sheetScreen(sheet.screens.items.at(i), sheet.style));
    });
    painter.restore();
}

void DrawSongSheetPage(QPainter &painter, const SongSheet &sheet,
                       const std::vector<int> &pageStarts, int page)
{
    if (page < 0 || page >= int(pageStarts.size())) {
        return;
    }
    const int first = pageStarts[size_t(page)];
    const int until = page + 1 < int(pageStarts.size()) ? pageStarts[size_t(page) + 1] : -1;
    const int pages = int(pageStarts.size());
    const int heading = page == 0 ? SongSheetHeadingHeight(painter, sheet) : 0;
    const int footer = pages > 1 ? SongSheetFooterHeight(painter, sheet) : 0;
    // A screen longer than the paper is shrunk to fit on its page: cut off at
    // the bottom edge, its last lines would be lost without a word.
    int height = 0;
    {
        painter.save();
        SheetDrawer drawer(painter, sheet.style);
        forEachScreen(sheet.screens, first, until, [&](int i) {
            drawer.skipScreen(sheetScreen(sheet.screens.items.at(i), sheet.style));
        });
        painter.restore();
        height = heading + drawer.y() - drawer.lineHeight(); // the last blank line may go
    }
    const int room = painter.device()->height() - footer;
    painter.save();
    if (room > 0 && height > room) {
        const qreal scale = qreal(room) / height;
        painter.scale(scale, scale);
    }
    if (heading > 0) {
        drawHeading(painter, sheet, true);
        painter.translate(0, heading);
    }
    DrawSongSheet(painter, sheet, first, until);
    painter.restore();
    if (pages > 1) {
        drawPageNumber(painter, sheet, page + 1, pages);
    }
}

int SongSheetHeadingLines(const SongSheetHeading &heading)
{
    if (heading.isEmpty()) {
        return 0;
    }
    // The title is half as tall again as a line: two lines of room.
    return (heading.title.isEmpty() ? 0 : 2) + (heading.authors.isEmpty() ? 0 : 1) +
           (heading.key.isEmpty() ? 0 : 1) + int(heading.notes.size()) + 1;
}

int SongSheetHeadingHeight(QPainter &painter, const SongSheet &sheet)
{
    return drawHeading(painter, sheet, false);
}

int SongSheetFooterHeight(QPainter &painter, const SongSheet &sheet)
{
    // The number's line and a blank line's worth above it.
    const SheetFonts fonts(sheet.style);
    return QFontMetrics(fonts.pageNumber, painter.device()).height() * 2;
}

int SongSheetHeight(QPainter &painter, const SongSheet &sheet)
{
    painter.save();
    SheetDrawer drawer(painter, sheet.style);
    forEachScreen(sheet.screens, 0, -1, [&](int i) {
        drawer.skipScreen(sheetScreen(sheet.screens.items.at(i), sheet.style));
    });
    painter.restore();
    return drawer.y();
}
