/*
 * Packs IDs into the text of list entries behind a run of blanks, and reads them back by searching
 * for the colons and that run. A schedule entry ends in one number and a content entry in two, so
 * each must be read with the functions meant for its kind. Changing the format in a writer means
 * changing its readers too.
 */
#include "document/ScheduleEntries.h"

#include "document/VesperonDoc.h"
#include "store/ScheduleSet.h"

QString ListFiller()
{
    return QString(100, QLatin1Char(' '));
}

QString ScheduleEntry(const QString &name, int scheduleId)
{
    return name + ListFiller() + QStringLiteral(" : ") + QString::number(scheduleId);
}

namespace {

// atoi over text.mid(from, length), without its undefined overflow.
int leadingNumber(const QString &text, qsizetype from, qsizetype length)
{
    const qsizetype end = from + length;
    qsizetype i = from;
    while (i < end && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) {
        ++i;
    }
    const qsizetype signAt = i;
    if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        ++i;
    }
    const qsizetype digitsAt = i;
    while (i < end && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        ++i;
    }
    // Blanks or a sign without a digit end here.
    if (i == digitsAt) {
        return 0;
    }
    bool ok = false;
    // The slice starts at the sign, so "-3" stays negative; a number too large for int, such as
    // 99999999999, clears ok and gives 0.
    const int value = text.mid(signAt, i - signAt).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

int IdAfterLastColon(const QString &entry)
{
    const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        return 0;
    }
    // Searching from the end lets a name hold colons of its own: "A: B", filler, " : 12" leaves "
    // 12", read as 12. On a content entry this yields the transposition.
    return leadingNumber(entry, colon + 1, entry.size() - colon - 1);
}

QString NameBeforeLastColon(const QString &entry)
{
    const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : entry.left(colon);
}

QString ContentEntry(const QString &title, int itemId, int transpose)
{
    return title + ListFiller() + QStringLiteral(" : ") + QString::number(itemId) +
           QLatin1Char(':') + QString::number(transpose);
}

int ItemIdOfContentEntry(const QString &entry)
{
    const qsizetype last = entry.lastIndexOf(QLatin1Char(':'));
    // With the colon at index 0 the next search would start from -1, which Qt takes as the last
    // character, and would find the same colon again.
    if (last <= 0) {
        return 0;
    }
    const qsizetype before = entry.lastIndexOf(QLatin1Char(':'), last - 1);
    if (before < 0) {
        return 0;
    }
    // For an entry ending in " : 57:-2" the slice is " 57", which gives 57.
    return leadingNumber(entry, before + 1, last - before - 1);
}

QString TitleOfContentEntry(const QString &entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    return TrimTrailingBlanks(colon < 0 ? entry : entry.left(colon));
}

QString VisibleTextOfEntry(const QString &entry)
{
    // Blanks at the end of a title run into the filler, and the first match starts at them, so
    // they are cut off as well.
    const qsizetype filler = entry.indexOf(ListFiller());
    return filler < 0 ? entry : entry.left(filler);
}

QString TrimTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) {
        --n;
    }
    return text.left(n);
}

QStringList ScheduleEntries(CVesperonDoc &doc, ScheduleOrder order)
{
    CScheduleSet &schedules = doc.scheduleSet();
    schedules.Query(QStringLiteral("VPD=%1").arg(doc.selection().currentVPD),
                    order == ScheduleOrder::Alphabetic ? QStringLiteral("Name")
                                                       : QStringLiteral("ID DESC"));
    QStringList entries;
    // Leaves the document's set past its last row, so a caller that needs a current schedule must
    // move it again.
    for (; !schedules.IsEOF(); schedules.MoveNext()) {
        entries << ScheduleEntry(schedules.m_Name, schedules.m_ID);
    }
    return entries;
}
