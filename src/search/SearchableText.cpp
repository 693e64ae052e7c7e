#include "search/SearchableText.h"

#include "text/ChordText.h"

namespace {

// "[", decimal digits, "]": a colour mark. An unclosed "[" or one around
// anything else is text.
QString removeColourMarks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'[') {
            qsizetype j = i + 1;
            while (j < n && text.at(j) >= u'0' && text.at(j) <= u'9') {
                ++j;
            }
            if (j < n && text.at(j) == u']') {
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace

QString SearchableText(const QString &text)
{
    // Marks first, so that the blanks on both sides of one fold together.
    return ChordText::stripSymbols(removeColourMarks(text));
}
