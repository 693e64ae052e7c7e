#pragma once

#include <QString>
#include <QStringList>

// Text operations on chord sheets. A chord stands in braces just before the
// syllable it belongs to ("{G}Amazing"), a vertical bar marks a barline, and
// a section between two 0xAC characters is a note that is never sung.
namespace ChordText {

// The symbols of text, in order: each "{...}" or bar with what directly
// follows it (see the .cpp for the exact rule).
QStringList scanSymbols(const QString &text);

// The text with every symbol and every note removed and runs of blanks
// folded to one.
QString stripSymbols(const QString &text);

// Turns a text typed as chord line over word line (lines ending CR LF) into
// the inline form: each chord lands before the word character under its
// first letter.
QString placeChords(const QString &text);

// One chord line merged with one word line.
QString mergeChordLine(const QString &chords, const QString &words);

} // namespace ChordText
