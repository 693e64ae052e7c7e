#include "scripture/sword/VerseWords.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

namespace Scripture::VerseWords {

namespace {

// Every run of tags gets a mark before it and one after it: characters of
// the private use area, which the filters pass on like any other letter.
// A mark says which run it stands beside and on which side, so that where
// a run's closing mark follows another run's opening one, the filters
// dropped what lay between.
constexpr char16_t kFirstMark = 0xE000;
constexpr char16_t kLastMark = 0xF8FF;
// Numbers go round; a dropped note would have to span thousands of tags to
// be taken for none.
constexpr int kRunNumbers = (kLastMark - kFirstMark + 1) / 2;

bool isMark(QChar c)
{
    return c.unicode() >= kFirstMark && c.unicode() <= kLastMark;
}

QChar openingMark(int run)
{
    return QChar(char16_t(kFirstMark + 2 * (run % kRunNumbers)));
}

QChar closingMark(int run)
{
    return QChar(char16_t(kFirstMark + 2 * (run % kRunNumbers) + 1));
}

bool isOpening(QChar mark)
{
    return (mark.unicode() - kFirstMark) % 2 == 0;
}

int runOf(QChar mark)
{
    return (mark.unicode() - kFirstMark) / 2;
}

QString marked(const QString &markup)
{
    QString out;
    out.reserve(markup.size() + markup.size() / 4);
    const qsizetype n = markup.size();
    int run = 0;
    qsizetype i = 0;
    while (i < n) {
        if (markup[i] != QLatin1Char('<')) {
            out += markup[i++];
            continue;
        }
        out += openingMark(run);
        while (i < n && markup[i] == QLatin1Char('<')) {
            const qsizetype end = markup.indexOf(QLatin1Char('>'), i);
            const qsizetype next = end < 0 ? n : end + 1;
            out += QStringView(markup).mid(i, next - i);
            i = next;
        }
        out += closingMark(run);
        ++run;
    }
    return out;
}

// Punctuation that goes with the word after it, and with the word before.
bool opens(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_Dash:
        return true;
    default:
        return c == QChar(0x00BF) || c == QChar(0x00A1); // "¿", "¡"
    }
}

bool closes(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Dash:
        return true;
    case QChar::Punctuation_Other:
        return c != QChar(0x00BF) && c != QChar(0x00A1);
    default:
        return false;
    }
}

bool wantsBlank(QChar before, QChar after)
{
    return !before.isSpace() && !after.isSpace() && !opens(before) && !closes(after);
}

} // namespace

QString plainText(const QString &markup, const Render &render)
{
    if (std::any_of(markup.cbegin(), markup.cend(), isMark)) {
        // Marks of the text's own: they would be taken for ours.
        return render(markup.toUtf8());
    }
    const QString rendered = render(marked(markup).toUtf8());
    QString text;
    text.reserve(rendered.size());
    // Where dropped markup stood: an index into text.
    QList<qsizetype> gaps;
    const qsizetype n = rendered.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rendered[i];
        if (!isMark(c)) {
            text += c;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && !isMark(rendered[j])) {
            ++j;
        }
        if (!isOpening(c) || j == n || isOpening(rendered[j])) {
            // Not a pair as the filters leave them: the mark goes.
            ++i;
            continue;
        }
        // What the tags became (a line break, a quotation mark), and
        // whether text was dropped with them: then the gap is at either
        // end of what they became, as they were on either side of it.
        QString made = rendered.mid(i + 1, j - i - 1);
        bool dropped = runOf(rendered[j]) != runOf(c);
        // A tag that came through the filters (the second Strong's number
        // of a word with two, "<H2416>") goes, with the blank before it.
        if (made.contains(QLatin1Char('<'))) {
            static const QRegularExpression leftOver(QStringLiteral("\\s*<[^<>]*>"));
            const qsizetype before = made.size();
            made.remove(leftOver);
            dropped = dropped || made.size() != before;
        }
        if (dropped) {
            gaps << text.size();
        }
        text += made;
        if (dropped && !made.isEmpty()) {
            gaps << text.size();
        }
        i = j + 1;
    }
    std::sort(gaps.begin(), gaps.end());
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
    for (auto it = gaps.crbegin(); it != gaps.crend(); ++it) {
        const qsizetype at = *it;
        if (at > 0 && at < text.size() && wantsBlank(text[at - 1], text[at])) {
            text.insert(at, QLatin1Char(' '));
        }
    }
    return text;
}

} // namespace Scripture::VerseWords
