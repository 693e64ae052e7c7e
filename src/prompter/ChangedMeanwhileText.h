#pragma once

#include "prompter/Prompter.h"

#include <QString>
#include <QStringList>
#include <span>
#include <utility>

// The text of the Show theirs / Keep mine / Cancel box: what of which thing
// someone else changed since the operator loaded it. The library keeps no
// user names, so it can only say "someone else". what names the thing
// ("the song \"Abide with me\""), fields are plain words ("the title").
// keepsTyped: Show theirs puts the typed text on the clipboard (see below);
// else it is dropped.
QString changedMeanwhileText(const QString &what, const QStringList &fields,
                             bool keepsTyped = false);

// Asks the box above. Show theirs drops what the operator typed from the
// dialog: it is put on the clipboard first (typed, as text to paste), and
// the operator is told so. Enter means Cancel (see Prompter).
Prompter::Conflict askChangedMeanwhile(const QString &what, const QStringList &fields,
                                       const QString &typed);

// Columns as plain words, each once, in order: a column named in words (any
// case) becomes its word, any other stays as it is.
QStringList columnWords(const QStringList &columns,
                        std::span<const std::pair<const char *, const char *>> words);

// "a", "a and b", "a, b and c".
QString joinedInWords(const QStringList &words);
