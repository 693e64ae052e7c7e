#include "show/Picture.h"

#include "document/VesperonDoc.h"
#include "show/ShowSurface.h"
#include "store/RegularFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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

namespace {

enum class PictureRead
{
    NotOpened, // no regular file there: as for a file that does not exist
    Unreadable,
    Read
};

PictureRead readPictureFile(const QString &path, QImage &image)
{
    if (path.isEmpty()) {
        return PictureRead::NotOpened;
    }
    // Only a regular file of a bounded size: a path in the library or in a
    // received player file may name a FIFO (which would block the show) or
    // a device such as /dev/zero (which never ends).
    QFile file;
    if (!RegularFile::openForReading(file, path)) {
        return PictureRead::NotOpened;
    }
    const qint64 fileSize = file.size();
    if (fileSize < 0) {
        report("-1 != dwFileSize");
        return PictureRead::Unreadable;
    }
    QByteArray data = file.readAll();
    file.close();
    if (data.size() != fileSize) {
        report("FALSE != bRead");
        return PictureRead::Unreadable;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A small file may still claim a huge picture: refuse it before decoding.
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxPicturePixels) {
        report("picture too large");
        return PictureRead::Unreadable;
    }
    image = reader.read();
    if (image.isNull()) {
        report("SUCCEEDED(hr) && gpPicture");
        return PictureRead::Unreadable;
    }
    return PictureRead::Read;
}

} // namespace

namespace {
// What tells a picture file's content has changed without reading it.
QString fileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        return QString();
    }
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}
} // namespace

bool LoadPicture(CVesperonDoc &doc, const QString &path)
{
    // The picture held is decoded again only when its file changed: stepping
    // back and forth over a picture screen must not decode it at every key.
    const QString stamp = fileStamp(path);
    const LoadedPicture &held = doc.picture();
    if (!stamp.isEmpty() && held.gpPicturePath == path && held.fileStamp == stamp &&
        !held.gpPicture.isNull()) {
        return true;
    }
    QImage image;
    switch (readPictureFile(path, image)) {
    case PictureRead::NotOpened:
        return false; // the slot stays as it was
    case PictureRead::Unreadable:
        doc.clearPicture();
        return false;
    case PictureRead::Read:
        break;
    }
    doc.holdPicture(std::move(image), path, stamp);
    return true;
}

QImage ReadPicture(const QString &path)
{
    QImage image;
    readPictureFile(path, image);
    return image;
}

void DrawPicture(ShowSurface &surface, const CVesperonDoc &doc, const QString &path,
                 const QRect &area, const std::function<QImage(const QString &)> &otherSource)
{
    QPainter &painter = surface.painter();
    const bool held =
        !path.isEmpty() && doc.picture().gpPicturePath == path && !doc.picture().gpPicture.isNull();
    QImage other;
    if (!held && !path.isEmpty() && otherSource) {
        other = otherSource(path);
    }
    if (held || !other.isNull()) {
        const QImage &picture = held ? doc.picture().gpPicture : other;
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
