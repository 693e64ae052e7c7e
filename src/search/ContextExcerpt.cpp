#include "search/ContextExcerpt.h"

namespace {
constexpr qsizetype kBefore = 50;
constexpr qsizetype kAfter = 100;
} // namespace

ContextExcerpt MakeContextExcerpt(const QString &text, const QString &phrase)
{
    // Case folding character by character keeps positions those of text.
    const qsizetype pos = text.indexOf(phrase, 0, Qt::CaseInsensitive);
    const qsizetype start = pos >= kBefore ? pos - kBefore : 0;
    ContextExcerpt excerpt;
    excerpt.text = text.mid(start, phrase.size() + kAfter);
    excerpt.phraseAt = pos < 0 ? -1 : pos - start;
    return excerpt;
}
