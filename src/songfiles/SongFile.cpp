/*
 * Chooses a reader for a song file by the extension of its name and hands it the raw bytes.
 * Turning bytes into text is a step of its own, decode(), which tries UTF-8 strictly before it
 * falls back. parse() adds one thing to what a reader gives: a title for a song that has none.
 * isFlatKey() stands apart and looks at a key's text alone.
 */
#include "songfiles/SongFile.h"

#include "songfiles/SongText.h"
#include "text/Windows1252.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace SongFiles {

Format formatOf(const QString &fileName)
{
    // Just the part after the last dot counts, in either case: "Hymn.v2.CHO" is ChordPro.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"cho" || suffix == u"chordpro" || suffix == u"chopro" || suffix == u"crd" ||
        suffix == u"pro") {
        return Format::ChordPro;
    }
    if (suffix == u"xml") {
        return Format::OpenLyrics;
    }
    if (suffix == u"txt") {
        return Format::PlainText;
    }
    return Format::Unknown;
}

QString decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        view = view.sliced(3);
    }
    // Stateless, so that a sequence cut off at the end counts as an error
    // rather than waiting for bytes that never come.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(view);
    // The decoder converts only once its result becomes a QString, so text must be filled before
    // hasError() is asked.
    if (!utf8.hasError()) {
        return text;
    }
    // Not UTF-8: files from older Windows programs are in their 8-bit set.
    return Windows1252::decode(view.toByteArray());
}

SongParse parse(const QString &fileName, const QByteArray &bytes)
{
    SongParse result;
    switch (formatOf(fileName)) {
    case Format::ChordPro:
        result = parseChordPro(bytes);
        break;
    case Format::OpenLyrics:
        result = parseOpenLyrics(bytes);
        break;
    case Format::PlainText:
        result = parsePlainText(bytes);
        break;
    case Format::Unknown:
        result.error = QStringLiteral("not a song file (unknown extension)");
        return result;
    }
    // A refused file is left as its reader gave it. The name is cut at its last dot only, so "No.
    // 5.cho" becomes "No. 5".
    if (result.ok && result.song.title.isEmpty()) {
        // A song file without a title is known by its name.
        result.song.title = SongText::oneLine(QFileInfo(fileName).completeBaseName());
    }
    return result;
}

bool isFlatKey(const QString &key)
{
    const QString k = key.trimmed();
    if (k.isEmpty()) {
        return false;
    }
    const QChar root = k.at(0).toUpper();
    if (root < u'A' || root > u'G') {
        return false;
    }
    QString name(root);
    qsizetype i = 1;
    if (i < k.size()) {
        const QChar accidental = k.at(i);
        if (accidental == u'b' || accidental == QChar(0x266D)) {
            name += u'b';
            ++i;
        } else if (accidental == u'#' || accidental == QChar(0x266F)) {
            name += u'#';
            ++i;
        }
    }
    const QString rest = k.mid(i).trimmed().toLower();
    // "maj" is ruled out, or "Cmaj7" would count as minor. "G minor" gives the name "G" and is
    // found in the minor list; plain "G" is not in the major one.
    const bool minor = rest.startsWith(u'm') && !rest.startsWith(QLatin1String("maj"));
    static const QStringList kFlatMajor = {"F", "Bb", "Eb", "Ab", "Db", "Gb", "Cb"};
    static const QStringList kFlatMinor = {"D", "G", "C", "F", "Bb", "Eb", "Ab"};
    return (minor ? kFlatMinor : kFlatMajor).contains(name);
}

} // namespace SongFiles
