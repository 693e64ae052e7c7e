#include "app/ScriptureMeasure.h"

#include "document/VesperonDoc.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

// A small device of the screen's resolution to measure on: fonts are made
// for the device they draw on.
struct MeasuringSurface
{
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter{&image};
    ShowSurface surface{painter, MarkupPalette()};
};

} // namespace

Scripture::ScreenMeasure ScriptureMeasure(const CVesperonDoc &doc, const QSize &screen)
{
    auto m = std::make_shared<MeasuringSurface>();
    m->surface.selectFont(doc.configSet().m_Normal_Font);
    Scripture::ScreenMeasure measure;
    measure.lineHeight = m->surface.fontHeight();
    // The heading takes the top quarter; the body the rest, as the show
    // composes this layout. A twentieth is kept free at each side, where the
    // continuation arrows stand and where the words would touch the edge.
    const int body = screen.height() - screen.height() / 4;
    measure.box = QSize(screen.width() - screen.width() / 10, body - body / 10);
    measure.lineWidth = [m](const QString &line) { return m->surface.textExtent(line).width(); };
    return measure;
}
