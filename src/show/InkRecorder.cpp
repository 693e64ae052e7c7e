#include "show/InkRecorder.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace {

// Marks closer than this are repainted as one rectangle: a chord sheet's
// chords, words and the gaps between them cost less as one than as many,
// and Qt's raster engine keeps a clip of n rectangles as n spans for every
// line of its height. Marks kept this far apart on a window are few.
constexpr int kJoinGap = 96;
// Antialiasing, hinting and rounding reach this far beyond a shape's
// outline, in device pixels.
constexpr qreal kFringe = 3;

// Adds rect to clusters: every cluster within kJoinGap of it joins it, into
// their bounding rectangle, until none is.
void addToClusters(QList<QRect> &clusters, QRect rect)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (qsizetype i = 0; i < clusters.size(); ++i) {
            if (clusters.at(i)
                    .adjusted(-kJoinGap, -kJoinGap, kJoinGap, kJoinGap)
                    .intersects(rect)) {
                rect |= clusters.takeAt(i);
                merged = true;
                break;
            }
        }
    }
    clusters.append(rect);
}

QRegion regionOf(const QList<QRect> &clusters)
{
    QRegion region;
    for (const QRect &c : clusters) {
        region += c;
    }
    return region;
}

// Integer rectangles, lines, points and polygons reach the engine as their
// floating-point forms (QPaintEngine's own overloads convert them).
class InkEngine : public QPaintEngine
{
public:
    InkEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    ScreenInk ink;         // its marks are filled in from the clusters at the end
    QList<QRect> clusters; // the marks so far

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            m_pen = state.pen();
        }
        if (dirty & DirtyBrush) {
            m_brush = state.brush();
        }
        if (dirty & DirtyTransform) {
            m_transform = state.transform();
        }
        if (dirty & DirtyCompositionMode) {
            m_composition = state.compositionMode();
        }
        if (dirty & DirtyOpacity) {
            m_opacity = state.opacity();
        }
    }

    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            if (!isBackgroundFill()) {
                drawn(rects[i]);
                continue;
            }
            ink.background.append({m_transform.mapRect(rects[i]), m_brush.color().rgba()});
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            drawn(QRectF(lines[i].p1(), lines[i].p2()).normalized());
        }
    }
    void drawPoints(const QPointF *points, int count) override
    {
        for (int i = 0; i < count; ++i) {
            drawn(QRectF(points[i], QSizeF(0, 0)));
        }
    }
    void drawEllipse(const QRectF &rect) override { drawn(rect); }
    void drawPath(const QPainterPath &path) override { drawn(path.controlPointRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QRectF bounds;
        for (int i = 0; i < count; ++i) {
            bounds |= QRectF(points[i], QSizeF(0, 0));
        }
        drawn(bounds);
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { mark(r, 0); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        mark(r, 0);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override { mark(r, 0); }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Text laid out by the painter knows its extent; glyph runs arrive
        // without one and are marked by whoever draws them.
        if (item.width() <= 0 && item.ascent() + item.descent() <= 0) {
            ink.everywhere = true;
            return;
        }
        const qreal height = item.ascent() + item.descent();
        // Marks and accents may stand beyond the font's box: half a line
        // each way across, a quarter up and down.
        mark(QRectF(p.x(), p.y() - item.ascent(), item.width(), height)
                 .adjusted(-height / 2, -height / 4, height / 2, height / 4),
             0);
    }

    void mark(const QRectF &rect, qreal margin)
    {
        if (ink.everywhere) {
            return;
        }
        const QRectF fringed = m_transform.mapRect(rect).adjusted(
            -margin - kFringe, -margin - kFringe, margin + kFringe, margin + kFringe);
        if (!std::isfinite(fringed.left()) || !std::isfinite(fringed.right()) ||
            !std::isfinite(fringed.top()) || !std::isfinite(fringed.bottom())) {
            ink.everywhere = true;
            return;
        }
        // Nothing outside the device changes.
        const QPaintDevice *device = paintDevice();
        const QRectF onDevice = fringed & QRectF(0, 0, device->width(), device->height());
        if (!onDevice.isEmpty()) {
            addToClusters(clusters, onDevice.toAlignedRect());
        }
    }

private:
    bool isBackgroundFill() const
    {
        return clusters.isEmpty() && !ink.everywhere && m_pen.style() == Qt::NoPen &&
               m_brush.style() == Qt::SolidPattern && m_brush.color().alpha() == 255 &&
               m_opacity >= 1.0 &&
               (m_composition == QPainter::CompositionMode_SourceOver ||
                m_composition == QPainter::CompositionMode_Source) &&
               m_transform.type() <= QTransform::TxScale;
    }

    // How far a stroke reaches beyond its line, on the device.
    qreal strokeReach() const
    {
        if (m_pen.style() == Qt::NoPen) {
            return 0;
        }
        qreal width = m_pen.widthF() > 0 ? m_pen.widthF() : 1;
        if (!m_pen.isCosmetic()) {
            const qreal scale = std::max(std::abs(m_transform.m11()) + std::abs(m_transform.m12()),
                                         std::abs(m_transform.m21()) + std::abs(m_transform.m22()));
            width *= scale;
        }
        // Mitred corners reach out to the miter limit.
        return width * std::max<qreal>(1, m_pen.miterLimit());
    }

    // A shape's bounds, with its outline's reach when it has one.
    void drawn(const QRectF &bounds) { mark(bounds, strokeReach()); }

    QPen m_pen = QPen(Qt::NoPen);
    QBrush m_brush;
    QTransform m_transform;
    QPainter::CompositionMode m_composition = QPainter::CompositionMode_SourceOver;
    qreal m_opacity = 1;
};

class InkDevice : public QPaintDevice
{
public:
    explicit InkDevice(const QPaintDevice &like) : m_like(like) {}
    ~InkDevice() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    InkEngine &engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmNumColors:
            return m_like.colorCount();
        case PdmDepth:
            return m_like.depth();
        case PdmDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
            return m_like.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like.physicalDpiY();
        // Marks are in the like device's own coordinates, whatever its
        // pixels: a mark on a device of ratio 2 covers its four pixels.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice &m_like;
    mutable InkEngine m_engine;
};

InkEngine *inkEngineOf(const QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::User) {
        return nullptr;
    }
    return dynamic_cast<InkEngine *>(engine);
}

} // namespace

ScreenInk RecordInk(const QPaintDevice &like, const std::function<void(QPainter &)> &draw)
{
    InkDevice device(like);
    {
        QPainter painter(&device);
        draw(painter);
    }
    InkEngine &engine = device.engine();
    engine.ink.marks = regionOf(engine.clusters);
    return std::move(engine.ink);
}

bool RecordingInk(const QPainter &painter)
{
    return inkEngineOf(painter) != nullptr;
}

void MarkInk(QPainter &painter, const QRectF &rect)
{
    if (InkEngine *engine = inkEngineOf(painter)) {
        // The painter's state reaches the engine as it draws; a mark made
        // between drawings brings it up to date first.
        engine->syncState();
        engine->mark(rect, 0);
    }
}

QRegion ChangedRegion(const ScreenInk &before, const ScreenInk &after, const QRect &window)
{
    if (before.everywhere || after.everywhere || before.background != after.background) {
        return QRegion(window);
    }
    // Each side's marks are clusters already; the two sides' may join.
    QList<QRect> clusters;
    for (const QRegion *marks : {&before.marks, &after.marks}) {
        for (const QRect &r : *marks) {
            addToClusters(clusters, r);
        }
    }
    return regionOf(clusters) & window;
}
