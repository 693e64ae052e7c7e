#pragma once

#include <QString>
#include <QStringList>

// Text operations on chord sheets. A chord stands in braces just before the
// syllable it belongs to ("{G}Amazing"), a vertical bar marks a barline, and
// a section between two 0xAC characters is a note that is never sung.
// All of them run in time linear in the length of the text.
namespace ChordText {

// The symbols of text, in order. A symbol starts at a "{" or a bar: "{",
// the character after it, everything up to the next "}" (an unclosed "{"
// takes the rest of the text), then every "}" and bar directly after; a bar
// followed by "{" takes that "{" symbol along; any other bar takes the "}"
// and bars directly after it.
QStringList scanSymbols(const QString &text);

// The text with every note (0xAC ... 0xAC; an unpaired 0xAC stays), every
// chord and every bar removed, and runs of blanks folded to one. Line ends
// are kept as they are.
QString stripSymbols(const QString &text);

// Turns a text typed as chord line over word line (lines ending CR LF) into
// the inline form: each chord lands before the word character under its
// first letter. Lines go in pairs; an empty or single-blank chord line gives
// the word line, an empty or single-blank word line the chord line. A last
// line without a partner stays as it is, without a line end. A screen-break
// line (one starting with "&") stays as it is and the line after it starts
// a new pair.
QString placeChords(const QString &text);

// One chord line merged with one word line, aligned column by column;
// chords past the end of the words share one pair of braces.
QString mergeChordLine(const QString &chords, const QString &words);

} // namespace ChordText
