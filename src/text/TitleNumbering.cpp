#include "text/TitleNumbering.h"

#include "text/FieldText.h"

namespace {

// "Base (n)" -> base and n (n >= 2); false for any other title.
bool splitNumbered(const QString &title, QString &base, int &n)
{
    if (!title.endsWith(QLatin1Char(')'))) {
        return false;
    }
    const qsizetype open = title.lastIndexOf(QLatin1String(" ("));
    if (open <= 0) {
        return false;
    }
    const QStringView digits = QStringView(title).mid(open + 2, title.size() - open - 3);
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == QLatin1Char('0')) {
        return false;
    }
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    n = digits.toInt();
    base = title.left(open);
    return n >= 2;
}

QString withNumber(const QString &title, int n, qsizetype maxLength)
{
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    return FitToField(title, maxLength - suffix.size()) + suffix;
}

} // namespace

TitleNumbering::TitleNumbering(const QSet<QString> &titles)
{
    for (const QString &t : titles) {
        add(t);
    }
}

void TitleNumbering::add(const QString &title)
{
    m_titles.insert(title);
    QString base;
    int n = 0;
    if (splitNumbered(title, base, n)) {
        int &highest = m_highest[base];
        highest = std::max(highest, n);
    }
}

QString TitleNumbering::numbered(const QString &title, qsizetype maxLength) const
{
    const QString whole = FitToField(title, maxLength);
    if (!m_titles.contains(whole)) {
        return whole;
    }
    // A long title's numbered copies are cut shorter than it, and shorter
    // still once the number has more digits: the numbers used after the
    // form that n gives count, until n gives a form of its own.
    int n = 2;
    for (;;) {
        QString base;
        int m = 0;
        splitNumbered(withNumber(whole, n, maxLength), base, m);
        const int next = std::max(n, m_highest.value(base, 1) + 1);
        if (next == n) {
            break;
        }
        n = next;
    }
    QString result = withNumber(whole, n, maxLength);
    while (m_titles.contains(result)) {
        result = withNumber(whole, ++n, maxLength);
    }
    return result;
}
