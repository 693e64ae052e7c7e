/*
 * Renders a document's screens without a window: each is composed into one reused image and saved
 * as a numbered PNG. The screen list is built first, since the number of screens decides how many
 * digits the names get. The loop stops at the first screen that cannot be written, keeping those
 * already saved, and earlier renders' leftovers are removed only after every screen has been
 * written.
 */
#include "show/RenderJob.h"

#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"
#include "store/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <filesystem>
#include <system_error>

namespace {
constexpr int kMaxSide = 16384;
// 96 dots per inch over 0.0254 metres is 3779.5, rounded up.
constexpr int kDotsPerMeterAt96Dpi = 3780; // fonts in points size as on a 96 dpi display

// Makes folder and its parents; false with the system's reason.
bool makeFolder(const QString &folder, QString &why)
{
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
    // create_directories also returns false when the folder already exists, so only ec tells a
    // failure.
    if (ec) {
        why = QString::fromStdString(ec.message());
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        why = QStringLiteral("Something other than a folder has that name");
        return false;
    }
    return true;
}

// Takes out the screens of an earlier render that this one did not write
// (a longer schedule, or names padded to more digits).
bool removeStaleScreens(const QDir &dir, const QSet<QString> &written, QString &error)
{
    static const QRegularExpression screenName(QStringLiteral("^screen-[0-9]{3,}\\.png$"));
    const QStringList names = dir.entryList({QStringLiteral("screen-*.png")}, QDir::Files);
    for (const QString &name : names) {
        // The wildcard also finds names such as screen-old.png; the pattern spares them, so only
        // names with three or more digits are removed.
        if (written.contains(name) || !screenName.match(name).hasMatch()) {
            continue;
        }
        QFile stale(dir.filePath(name));
        if (!stale.remove()) {
            error = QStringLiteral("Cannot remove \"%1\" of an earlier render: %2.")
                        .arg(stale.fileName(), stale.errorString());
            return false;
        }
    }
    return true;
}
} // namespace

bool ParseRenderSize(const QString &text, QSize &size)
{
    // Five digits at most keep toInt from overflowing. "1920x1080" gives 1920 by 1080, while
    // "99999x10" passes the pattern and fails the range check below; size is untouched on failure.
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
    if (QString why; !makeFolder(folder, why)) {
        error = QStringLiteral("Cannot create the folder \"%1\": %2.").arg(folder, why);
        return false;
    }
    doc.BuildScreenList();
    const ScreenList &list = doc.screens();
    const int count = int(list.items.size());
    // The highest index sets the width: 1000 screens end at 999 and keep three digits, 1001 end at
    // 1000 and get four. An empty list still gives three.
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
    const ScreenHooks noHooks{[] {}, [] {}, {}};
    QSet<QString> written;
    for (int i = 0; i < count; ++i) {
        image.fill(Qt::black);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // writer reads it. PrepareScreen comes first because DrawScreen only reads the
            // document's picture slot.
            QPainter painter(&image);
            PrepareScreen(doc, i, DrawMode::Screen);
            DrawScreen(painter, doc, image.rect(), i, DrawMode::Screen, noHooks);
        }
        const QString name = QStringLiteral("screen-%1.png").arg(i, digits, 10, QLatin1Char('0'));
        // Encoded in memory, then written whole under a temporary name: a
        // full disk leaves no cut-off picture and keeps an earlier one.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        QString why;
        if (!writer.write(image)) {
            why = writer.errorString();
        } else if (RegularFile::replaceWith(dir.filePath(name), png, &why)) {
            written.insert(name);
            continue;
        }
        error = QStringLiteral("Cannot write \"%1\": %2").arg(dir.filePath(name), why);
        return false;
    }
    return removeStaleScreens(dir, written, error);
}
