#pragma once

#include <QString>

// The words of an item text as the screen shows them, which is what phrase
// search looks in and what its excerpts show: colour marks ("[n]", n decimal
// digits) removed, then chords, bars and notes stripped and runs of blanks
// folded to one. Brackets around anything else stay, as the operator typed
// them. Line ends are kept.
QString SearchableText(const QString &text);
