#pragma once

#include <QJsonArray>
#include <QString>

// A marked line of a screen as the stage page draws it: a list of pieces,
// each {"w": words} with a chord {"c": chord} standing above the start of its
// words, an inline chord symbol {"i": chord} or a barline {"bar": true}.
// Colour marks go; chords are transposed as the show transposes them. The
// page stacks each chord over the words after it, as the show places a chord
// over the syllable that follows its brace.
QJsonArray StageLine(const QString &line, int semitones, bool preferFlats);

// The line's words alone: chords, inline chords, barlines and colour marks
// removed.
QString StageWords(const QString &line);
