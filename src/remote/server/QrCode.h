#pragma once

#include <QImage>
#include <QString>

// The QR code of a text (an address for a phone's camera), drawn by
// libqrencode: black modules on white with the four-module quiet zone,
// each module scale pixels wide. A null image when the text does not fit.
QImage QrCodeImage(const QString &text, int scale = 6);
