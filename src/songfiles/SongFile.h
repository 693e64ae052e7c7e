#pragma once

#include <QByteArray>
#include <QString>

// Songs as other programs and musicians keep them: ChordPro, OpenLyrics and
// plain chord-over-words text, read into one shape and written back.
//
// A song's text uses the library's own markup: a chord in braces stands just
// before the syllable it belongs to ("{G}Amazing"), lines end with "\n", and
// a line holding only "&" parts one screen from the next.

struct SongFile
{
    QString title;
    QString heading2;  // the author, or else the subtitle
    QString copyright;
    QString key;       // as written in the file, e.g. "Bb"; empty when none
    int tempo = 0;     // beats per minute; 0 when none
    QString text;      // the screens, parted by "&" lines
    bool hasChords = false;
    int unknownDirectives = 0; // ChordPro directives that were dropped
};

struct SongParse
{
    bool ok = false;
    QString error; // why the file was refused, one line
    SongFile song;
};

namespace SongFiles {

// The largest file read at all.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

enum class Format { Unknown, ChordPro, OpenLyrics, PlainText };

// The format a file name's extension stands for (.cho .chordpro .chopro
// .crd .pro: ChordPro; .xml: OpenLyrics; .txt: plain text).
Format formatOf(const QString &fileName);

// File bytes as text: UTF-8 (a byte-order mark dropped), else Windows-1252.
QString decode(const QByteArray &bytes);

SongParse parseChordPro(const QByteArray &bytes);
SongParse parseOpenLyrics(const QByteArray &bytes);
SongParse parsePlainText(const QByteArray &bytes);
// By the file name's format; an unknown format is refused.
SongParse parse(const QString &fileName, const QByteArray &bytes);

// The inverse of the parsers: parse(write(song)) gives the same title,
// heading2, key, tempo, copyright and text.
QByteArray writeChordPro(const SongFile &song);
QByteArray writeOpenLyrics(const SongFile &song);

// Whether a key's signature uses flats: F, Bb, Eb, Ab, Db, Gb, Cb and the
// minor keys Dm, Gm, Cm, Fm, Bbm, Ebm, Abm.
bool isFlatKey(const QString &key);

} // namespace SongFiles
