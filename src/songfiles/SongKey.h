#pragma once

#include <QString>
#include <optional>

// A song's key as song files carry it, and the library's two settings that
// a key stands for: whether chords are spelled with flats, and how far the
// item is transposed when shown.
namespace SongKey {

// The key a song's text starts in, read from its first chord: its root as
// written, with "m" for a minor chord ("{Am7}" gives "Am"); empty when the
// text has no chord that starts with a root.
QString ofText(const QString &text);

// The flat preference a key written in a file stands for: a root written
// with a flat prefers flats and one written with a sharp prefers sharps;
// a plain root goes by the key's signature (F, Dm, Gm, Cm prefer flats).
bool prefersFlats(const QString &key);

// A transposition as ChordPro writes it ("2", "-3", "0f", "5s"): the
// semitones and, when a letter s or f follows, whether flats are asked
// for. Nothing when value is not such a number or is out of range.
struct Transposition
{
    int semitones = 0;
    std::optional<bool> flats;
};
std::optional<Transposition> parseTransposition(const QString &value);

// The most semitones read from a file; a larger number is no transposition
// a musician meant.
constexpr int kMaxSemitones = 24;

} // namespace SongKey
