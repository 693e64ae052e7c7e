#include "show/ShowSurface.h"

#include "show/InkRecorder.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <map>
#include <optional>
#include <tuple>

// Fitting a block tries every point size from the start size down and
// measures the same lines again at each; fonts and text widths are kept per
// size and device resolution so that a screen drawn again costs little.
struct ShowSurface::CachedFont
{
    CachedFont(const QFont &f, QPaintDevice *device)
        : font(f), deviceFont(f, device), metrics(f, device)
    {}
    QFont font;
    QFont deviceFont; // at the device's resolution, for shaping
    QFontMetrics metrics;
    QHash<QString, int> widths;

    // The text shaped once: the same words are drawn again and again (the
    // console's Next pane, the display, the Live pane, a screen drawn anew),
    // and shaping is most of what drawing a word costs. Positions are from
    // the baseline's left end.
    struct Shaped
    {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
        std::optional<QRectF> ink; // the glyphs' own extent, worked out when first asked
    };
    QHash<QString, Shaped> shaped;

    Shaped &shape(const QString &text)
    {
        const auto it = shaped.find(text);
        if (it != shaped.end()) {
            return *it;
        }
        if (shaped.size() > 20000) {
            shaped.clear(); // bounded, as the widths
        }
        QTextLayout layout(text, deviceFont);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        Shaped s;
        s.runs = layout.glyphRuns();
        s.ascent = line.isValid() ? line.ascent() : 0;
        return *shaped.insert(text, s);
    }

    // Where the glyphs put ink, from the line's top-left corner: marks,
    // accents and glyphs of other fonts may stand beyond the line's box.
    static QRectF inkOf(Shaped &s)
    {
        if (!s.ink) {
            QRectF ink;
            for (const QGlyphRun &run : std::as_const(s.runs)) {
                const QRawFont font = run.rawFont();
                if (!font.isValid()) {
                    // No outlines to measure: anywhere at all.
                    constexpr qreal kAnywhere = 1e7;
                    ink = QRectF(-kAnywhere, -kAnywhere, 2 * kAnywhere, 2 * kAnywhere);
                    break;
                }
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                    ink |= font.boundingRect(glyphs.at(i)).translated(positions.at(i));
                }
            }
            s.ink = ink;
        }
        return *s.ink;
    }

    int width(const QString &text)
    {
        const auto it = widths.constFind(text);
        if (it != widths.constEnd()) {
            return *it;
        }
        if (widths.size() > 20000) {
            widths.clear(); // bounded: long shows must not grow it forever
        }
        const int w = metrics.horizontalAdvance(text);
        widths.insert(text, w);
        return w;
    }
};

namespace {

using FontKey = std::tuple<int, int, int>; // size, dpi across, dpi down

std::map<FontKey, std::shared_ptr<ShowSurface::CachedFont>> &fontCache()
{
    // Fonts belong to the GUI thread; drawing happens only there. Never
    // destroyed: fonts must not outlive the application's font database.
    static auto *cache = new std::map<FontKey, std::shared_ptr<ShowSurface::CachedFont>>;
    return *cache;
}

} // namespace

ShowSurface::ShowSurface(QPainter &painter, const MarkupPalette &palette)
    : m_painter(painter), m_palette(palette)
{}

ShowSurface::~ShowSurface() = default;

const QPaintDevice *ShowSurface::device() const
{
    return m_painter.device();
}

int ShowSurface::selectFont(int tenthsOfPoint)
{
    const int previous = m_size;
    QPaintDevice *device = m_painter.device();
    const FontKey key{tenthsOfPoint, device->logicalDpiX(), device->logicalDpiY()};
    auto &cache = fontCache();
    if (cache.size() > 300 && cache.find(key) == cache.end()) {
        cache.clear(); // bounded; surfaces keep the fonts they hold
    }
    auto &slot = cache[key];
    if (!slot) {
        QFont font(QStringLiteral("Arial"));
        if (tenthsOfPoint > 0) {
            font.setPointSizeF(tenthsOfPoint / 10.0);
        } else {
            font.setPixelSize(1);
        }
        slot = std::make_shared<CachedFont>(font, device);
    }
    m_font = slot;
    m_size = tenthsOfPoint;
    m_painter.setFont(m_font->font);
    return previous;
}

void ShowSurface::selectDefaultFont()
{
    m_font = std::make_shared<CachedFont>(QFont(), m_painter.device());
    m_size = -1;
    m_painter.setFont(m_font->font);
}

QSize ShowSurface::textExtent(const QString &text)
{
    if (!m_font) {
        selectDefaultFont();
    }
    return QSize(m_font->width(text), m_font->metrics.height());
}

QString ShowSurface::elidedText(const QString &text, int width)
{
    if (!m_font) {
        selectDefaultFont();
    }
    return m_font->metrics.elidedText(text, Qt::ElideRight, width);
}

int ShowSurface::fontHeight() const
{
    return m_font ? m_font->metrics.height() : 0;
}

QColor ShowSurface::setTextColour(const QColor &colour)
{
    const QColor previous = m_textColour;
    m_textColour = colour;
    return previous;
}

void ShowSurface::setOpaqueBackground(bool opaque, const QColor &colour)
{
    m_opaque = opaque;
    m_backColour = colour;
}

void ShowSurface::drawText(int x, int y, const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    if (!m_font) {
        selectDefaultFont();
    }
    if (m_opaque) {
        m_painter.fillRect(QRect(QPoint(x, y), textExtent(text)), m_backColour);
    }
    CachedFont::Shaped &shaped = m_font->shape(text);
    const QPointF origin(x, y + m_font->metrics.ascent() - shaped.ascent);
    if (RecordingInk(m_painter)) {
        MarkInk(m_painter, CachedFont::inkOf(shaped).translated(origin));
        return;
    }
    const QPen pen = m_painter.pen();
    m_painter.setPen(m_textColour);
    for (const QGlyphRun &run : shaped.runs) {
        m_painter.drawGlyphRun(origin, run);
    }
    m_painter.setPen(pen);
}
