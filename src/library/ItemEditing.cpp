#include "library/ItemEditing.h"

#include "document/ItemUsage.h"
#include "document/VesperonDoc.h"
#include "store/ItemCodes.h"
#include "store/ScheduleItemSet.h"

namespace ItemEditing {

LayoutColumns columnsOf(int layoutCode)
{
    switch (Layout(layoutCode)) {
    case Layout::SingleLineOne:
    case Layout::Picture: // Heading1 holds the picture's path
        return {true, false, false, false, false};
    case Layout::SingleScreenNoTitle:
    case Layout::ChordsNoTitle:
        return {false, true, false, false, true};
    case Layout::SingleScreenTitle:
        return {true, true, false, false, false};
    case Layout::SingleScreenTitleTwo:
        return {true, true, true, false, false};
    case Layout::DoubleScreenTitle:
        return {true, true, true, true, false};
    case Layout::ChordsTopRightTitle:
        return {false, true, true, false, true};
    default:
        return {};
    }
}

QString editText(const QString &stored)
{
    // An edit knows one line break; a lone CR breaks the line there too.
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString storedText(const QString &edited, const QString &stored)
{
    if (edited == editText(stored)) {
        return stored;
    }
    QString text = editText(edited);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

int storedFlag(bool checked, int stored)
{
    return checked == (stored != 0) ? stored : (checked ? 1 : 0);
}

QString usageReport(CVesperonDoc &doc, int itemId)
{
    CScheduleItemSet &entries = doc.scheduleItemSet();
    entries.Query(QStringLiteral("[Item ID]=%1").arg(itemId), QStringLiteral("ID DESC"));
    QString text = QStringLiteral("Item used in:");
    for (; !entries.IsEOF(); entries.MoveNext()) {
        text += QLatin1Char('\n') + doc.ScheduleName(entries.m_Schedule_ID);
    }
    text += QStringLiteral("\n\n") + TotalUsageText(doc, itemId);
    entries.m_strSort.clear();
    return text;
}

} // namespace ItemEditing
