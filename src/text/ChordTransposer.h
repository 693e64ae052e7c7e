#pragma once

#include <QString>

// Chord names are rewritten a number of semitones up or down, spelled with
// sharps or flats. A chord token is a root letter A-G, an optional "#" or
// "b", then any suffix (m, 7, sus4 ...), which passes through unchanged;
// anything else is not a chord and stays as it is.

// A chord text: tokens separated by blanks and "/" (slash chords), each
// transposed on its own. Zero semitones returns the text untouched.
QString TransposeChords(const QString &text, int semitones, bool preferFlats);

// One chord token.
QString TransposeChord(const QString &token, int semitones, bool preferFlats);
