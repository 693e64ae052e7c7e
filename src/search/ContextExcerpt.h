#pragma once

#include <QString>

// The part of a found text shown around the phrase: from 50 characters
// before the phrase (or the text's start), at most the phrase's length plus
// 100 characters, in the text's own case.
struct ContextExcerpt
{
    QString text;
    // Where the phrase begins inside text; -1 when the text does not hold it.
    qsizetype phraseAt = -1;
};

// Finds phrase in text ignoring case; without it the excerpt is the text's start.
ContextExcerpt MakeContextExcerpt(const QString &text, const QString &phrase);
