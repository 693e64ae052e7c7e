/*
 * Encodes the text as UTF-8 with libqrencode and paints the dark modules onto a white image.
 */
#include "remote/server/QrCode.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

QImage QrCodeImage(const QString &text, int scale)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest size that fits; the deleter frees the code on
    // every return.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || scale < 1) {
        return {};
    }
    constexpr int kQuietZone = 4;
    const int width = code->width;
    // The margin counts on both sides: 21 modules at scale 4 give (21 + 8) * 4 = 116 pixels.
    const int side = (width + 2 * kQuietZone) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each byte tells a dark module.
            if (code->data[y * width + x] & 1) {
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale,
                                 Qt::black);
            }
        }
    }
    return image;
}
