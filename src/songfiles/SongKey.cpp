#include "songfiles/SongKey.h"

#include "songfiles/SongFile.h"

namespace SongKey {

namespace {

// The semitone (0 = C) of a root letter and the accidental after it; -1
// when the text does not start with a root. *length is the root's length.
int semitoneOf(const QString &key, qsizetype *length)
{
    static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (key.isEmpty() || key.at(0) < u'A' || key.at(0) > u'G') {
        return -1;
    }
    int semitone = kLetters[key.at(0).unicode() - u'A'];
    *length = 1;
    if (key.size() > 1) {
        const QChar accidental = key.at(1);
        if (accidental == u'b' || accidental == QChar(0x266D)) {
            semitone += 11;
            *length = 2;
        } else if (accidental == u'#' || accidental == QChar(0x266F)) {
            semitone += 1;
            *length = 2;
        }
    }
    return semitone % 12;
}

bool isMinor(QStringView rest)
{
    return rest.startsWith(u'm') && !rest.startsWith(u"maj");
}

} // namespace

QString ofText(const QString &text)
{
    const qsizetype open = text.indexOf(u'{');
    if (open < 0) {
        return QString();
    }
    const qsizetype close = text.indexOf(u'}', open + 1);
    const QString chord = text.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    qsizetype length = 0;
    if (semitoneOf(chord, &length) < 0) {
        return QString();
    }
    // Spelled as the chord transposer reads roots: "b" and "#", not the signs.
    QString root = chord.left(length);
    root.replace(QChar(0x266D), u'b').replace(QChar(0x266F), u'#');
    return root + (isMinor(QStringView(chord).mid(length)) ? QStringLiteral("m") : QString());
}

bool prefersFlats(const QString &key)
{
    const QString k = key.trimmed();
    qsizetype length = 0;
    if (semitoneOf(k.isEmpty() ? k : k.at(0).toUpper() + k.mid(1), &length) >= 0 && length == 2) {
        const QChar accidental = k.at(1);
        return accidental == u'b' || accidental == QChar(0x266D);
    }
    return SongFiles::isFlatKey(k);
}

std::optional<Transposition> parseTransposition(const QString &value)
{
    QString v = value.trimmed();
    Transposition t;
    if (v.endsWith(u'f') || v.endsWith(u's')) {
        t.flats = v.endsWith(u'f');
        v.chop(1);
    }
    bool ok = false;
    t.semitones = v.toInt(&ok);
    if (!ok || t.semitones < -kMaxSemitones || t.semitones > kMaxSemitones) {
        return std::nullopt;
    }
    return t;
}

} // namespace SongKey
