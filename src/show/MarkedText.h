#pragma once

#include <QSize>
#include <QString>

class ShowSurface;

// Item texts carry an inline markup:
//   "[n]"      colour: 0 back to the colour before the last marker, 1-4 the
//              four foreground colours, 5 the chord colour; others ignored;
//   "{chord}"  a chord drawn above the words where it stands;
//   "|"        a barline, drawn as a line in lines with chords;
//   "¬chord¬"  a chord symbol in the run of the text, in the chord colour.

// Draws one line with its left edge at x. With a chord row c > 0, chords
// stand with their top at y and the words at y + c; with c = 0 braces and
// barlines are ordinary characters. Chords are transposed by semitones.
// Colour markers change the surface's text colour, which the line leaves
// as its last marker set it.
void DrawMarkedLine(ShowSurface &surface, int x, int y, int chordRow, const QString &line,
                    int semitones, bool preferFlats);
// The extent the same line takes, drawing nothing.
QSize MeasureMarkedLine(ShowSurface &surface, int chordRow, const QString &line, int semitones,
                        bool preferFlats);

// The text without its markup, for measuring. With chords, a text holding
// chords comes back as its chord texts, one line per line with chords, then
// CR, then its words, so that the part before the first CR measures the
// chord row and the rest the words.
QString StripMarkup(const QString &text, bool withChords);
