/*
 * Converts between QString and the 8-bit set through kHigh, which covers bytes 0x80 to 0x9F; the
 * other bytes equal their code points. Both encoders go through encodeChar one UTF-16 unit at a
 * time, so a surrogate pair becomes two question marks.
 */
#include "text/Windows1252.h"

namespace {
// Code points of the bytes 0x80 to 0x9F; 0 marks the five unused bytes.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c) {
            // The table index is the distance from 0x80: U+0160 stands at index 10 and gives 0x8A.
            return char(0x80 + i);
        }
    }
    return '?';
}
} // namespace

QByteArray Windows1252::encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        out.append(encodeChar(ch.unicode()));
    }
    return out;
}

QByteArray Windows1252::encodeTextMode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            out.append('\r');
        }
        out.append(encodeChar(ch.unicode()));
    }
    return out;
}

QString Windows1252::decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F) {
            // An unused byte keeps its own value as code point: 0x81 finds 0 at index 1 and
            // becomes U+0081.
            const char16_t c = kHigh[u - 0x80];
            out.append(QChar(c ? c : char16_t(u)));
        } else {
            out.append(QChar(char16_t(u)));
        }
    }
    return out;
}
