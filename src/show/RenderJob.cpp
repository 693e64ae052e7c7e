#include "show/RenderJob.h"

#include "app/VesperonDoc.h"
#include "show/ScreenComposer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>

namespace {
constexpr int kMaxSide = 16384;
constexpr int kDotsPerMeterAt96Dpi = 3780; // fonts in points size as on a 96 dpi display
} // namespace

bool ParseRenderSize(const QString &text, QSize &size)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return false;
    }
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        return false;
    }
    size = QSize(w, h);
    return true;
}

bool RenderScreens(CVesperonDoc &doc, const QString &folder, const QSize &size, QString &error)
{
    QDir dir(folder);
    if (!QDir().mkpath(folder) || !QFileInfo(dir.absolutePath()).isDir()) {
        error = QStringLiteral("Cannot create the folder \"%1\".").arg(folder);
        return false;
    }
    doc.BuildScreenList();
    const ScreenList &list = doc.screens();
    const int count = int(list.items.size());
    const int digits = qMax(3, int(QString::number(qMax(0, count - 1)).size()));

    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QStringLiteral("Cannot make an image of %1x%2 pixels.")
                    .arg(size.width())
                    .arg(size.height());
        return false;
    }
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    const ScreenHooks noHooks{[] {}, [] {}};
    for (int i = 0; i < count; ++i) {
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            PrepareScreen(doc, i, DrawMode::Screen);
            DrawScreen(painter, doc, image.rect(), i, DrawMode::Screen, noHooks);
        }
        const QString name = QStringLiteral("screen-%1.png").arg(i, digits, 10, QLatin1Char('0'));
        QImageWriter writer(dir.filePath(name), "png");
        if (!writer.write(image)) {
            error = QStringLiteral("Cannot write \"%1\": %2.")
                        .arg(dir.filePath(name), writer.errorString());
            return false;
        }
    }
    return true;
}
