#include "show/Picture.h"

#include "document/VesperonDoc.h"
#include "show/ShowSurface.h"
#include "store/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

void report(const char *condition)
{
    qWarning("VesperonDoc: %s", condition);
}

// Pictures keep their physical size: measured at the screen resolution they
// are made for (96 pixels per inch), drawn at the device's.
constexpr double kHimetricPerInch = 2540.0;
constexpr double kPictureDpi = 96.0;

// 64 million pixels (a quarter of a gigabyte decoded) is far beyond what a
// projector shows.
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

} // namespace

bool LoadPicture(CVesperonDoc &doc, const QString &path)
{
    if (path.isEmpty()) {
        return false;
    }
    // Only a regular file of a bounded size: a path in the library or in a
    // received player file may name a FIFO (which would block the show) or
    // a device such as /dev/zero (which never ends).
    QFile file;
    if (!RegularFile::openForReading(file, path)) {
        return false; // as for a file that does not exist
    }
    const qint64 fileSize = file.size();
    if (fileSize < 0) {
        report("-1 != dwFileSize");
        doc.picture.clear();
        return false;
    }
    QByteArray data = file.readAll();
    file.close();
    if (data.size() != fileSize) {
        report("FALSE != bRead");
        doc.picture.clear();
        return false;
    }
    doc.picture.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A small file may still claim a huge picture: refuse it before decoding.
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxPicturePixels) {
        report("picture too large");
        return false;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        report("SUCCEEDED(hr) && gpPicture");
        return false;
    }
    doc.picture.hold(std::move(image), path);
    return true;
}

void DrawPicture(ShowSurface &surface, const CVesperonDoc &doc, const QString &path,
                 const QRect &area)
{
    QPainter &painter = surface.painter();
    if (!path.isEmpty() && doc.picture.gpPicturePath == path && !doc.picture.gpPicture.isNull()) {
        const QImage &picture = doc.picture.gpPicture;
        QPaintDevice *device = painter.device();
        const double hw = std::round(picture.width() * kHimetricPerInch / kPictureDpi);
        const double hh = std::round(picture.height() * kHimetricPerInch / kPictureDpi);
        const double w = std::round(hw * device->logicalDpiX() / kHimetricPerInch);
        const double h = std::round(hh * device->logicalDpiY() / kHimetricPerInch);
        if (w > 0 && h > 0) {
            const double s = qMin(area.width() / w, area.height() / h);
            const QRect target(area.left(), area.top(), int(w * s), int(h * s));
            painter.save();
            painter.setClipRect(area);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, picture);
            painter.restore();
        }
        return;
    }
    surface.selectFont(100);
    surface.setOpaqueBackground(true, Qt::white);
    surface.setTextColour(Qt::black);
    surface.drawText(area.left(), area.top(), path);
}
