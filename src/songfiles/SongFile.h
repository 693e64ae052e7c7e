#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Songs as other programs and musicians keep them: ChordPro, OpenLyrics and
// plain chord-over-words text, read into one shape and written back.
//
// A song's text uses the library's own markup: a chord in braces stands just
// before the syllable it belongs to ("{G}Amazing"), lines are parted by "\n"
// (no line end after the last), and a line holding only "&" parts one screen
// from the next. The readers give no empty screens, no empty lines at the
// start or end of a screen and no blanks at the end of a line; since the show
// cuts a text at every "&", an "&" in the words is read as "+".

struct SongFile
{
    QString title;    // empty when the file names none
    QString heading2; // the author, or else the subtitle
    QString copyright;
    // The key the song is shown in, e.g. "Bb"; empty when none. ChordPro's
    // {key} is the key the chords are written in, moved by {transpose}.
    QString key;
    int tempo = 0; // beats per minute; 0 when none
    // Semitones the chords are moved by when shown; the key is the key as
    // shown, so it already counts them.
    int transpose = 0;
    // Transposed chords are spelled with flats: what the file asks for,
    // else what its key's spelling says (SongKey::prefersFlats).
    bool preferFlats = false;
    QString text; // the screens, parted by "&" lines
    bool hasChords = false;
    int unknownDirectives = 0; // ChordPro directives that were dropped
    // For the musicians, never shown to the congregation: the capo's fret
    // (0: none) and the file's comments ("Repeat chorus"), one line each.
    int capo = 0;
    QStringList comments;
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

enum class Format
{
    Unknown,
    ChordPro,
    OpenLyrics,
    PlainText
};

// The format a file name's extension stands for (.cho .chordpro .chopro
// .crd .pro: ChordPro; .xml: OpenLyrics; .txt: plain text).
Format formatOf(const QString &fileName);

// File bytes as text: UTF-8 (a byte-order mark dropped), else Windows-1252.
// The readers refuse files over kMaxFileBytes, UTF-16 and UTF-32 files, and
// bytes that are not text (NUL bytes, many control characters).
QString decode(const QByteArray &bytes);

// ChordPro: the directives title/t, subtitle/st, artist, key, tempo,
// transpose (an f or s after the number, as older files of ours wrote it, asks for flats or
// sharps), x_vesperon_prefer_flats (yes or no), copyright, capo, the comments (comment/c,
// comment_italic/ci, comment_box/cb, highlight: kept as the song's comments, not in its words),
// the chorus, verse, bridge and tab sections (a section is one screen, tab lines are kept as they
// are) and {chorus} (the last chorus again); "[G]" becomes "{G}", "#" lines are dropped, blank
// lines part screens. Other directives are dropped and counted. A backslash before [ ] \ # or {
// makes it plain text. Brackets that are words become parentheses and the 0xAC character is
// left out, since the show reads them as its own colour marks and inline chords.
SongParse parseChordPro(const QByteArray &bytes);
// OpenLyrics 0.9 (and the older <line> form); a <transposition> is kept. A document type
// declaration is refused, so no entity is ever expanded and nothing outside is read.
SongParse parseOpenLyrics(const QByteArray &bytes);
// Plain text: the first line is the title; a line of chord names above a
// line of words is merged with the item editor's Place Chords rule.
SongParse parsePlainText(const QByteArray &bytes);
// By the file name's format; an unknown format is refused. A song without a
// title takes the file's name without its extension.
SongParse parse(const QString &fileName, const QByteArray &bytes);

// The inverse of the parsers: parse(write(song)) gives the same title,
// heading2, key, tempo, copyright and text for a song the same parser gave,
// and the same transposition and flat preference. ChordPro also carries the
// capo and the comments, and says the flat preference outright
// ({x_vesperon_prefer_flats: yes}) for a transposed song and where the key's
// spelling would not; OpenLyrics has only the key for it.
// The ChordPro writer takes the library's markup out of the words: colour
// marks ("[2]grace[0]", anything from "[" to the next "]", as the show hides
// it) are left out, and an inline chord (a chord between two 0xAC) becomes a chord.
// Both write UTF-8. A text with CR LF line ends is read as well.
QByteArray writeChordPro(const SongFile &song);
QByteArray writeOpenLyrics(const SongFile &song);

// Whether a key's signature uses flats: F, Bb, Eb, Ab, Db, Gb, Cb and the
// minor keys Dm, Gm, Cm, Fm, Bbm, Ebm, Abm.
bool isFlatKey(const QString &key);

} // namespace SongFiles
