/*
 * Builds the usage text by walking the VPDs in name order and running one grouped count query for
 * each, so the number of queries grows with the number of VPDs.
 */
#include "document/ItemUsage.h"

#include "document/VesperonDoc.h"
#include "store/CountOccurrenceSet.h"
#include "store/VPDSet.h"
#include <QCoreApplication>

QString TotalUsageText(CVesperonDoc &doc, int itemId)
{
    QString text = QCoreApplication::translate("ItemUsage", "Total usage:");
    CVPDSet vpds(&doc.database());
    vpds.Query(QString(), QStringLiteral("[Name]"));
    CCountOccurrenceSet count(&doc.database());
    count.m_ListColumn = QStringLiteral("[Item ID]");
    count.m_CountExpression = QStringLiteral("COUNT(*)");
    count.m_From = QStringLiteral(
        "Schedules INNER JOIN [schedule items] ON Schedules.ID = [schedule items].Schedule_ID");
    count.m_GroupBy = QStringLiteral("[schedule items].[Item ID], Schedules.VPD");
    count.m_Direction = QStringLiteral("DESC");
    for (; !vpds.IsEOF(); vpds.MoveNext()) {
        // Rows are grouped by item and VPD, so this condition leaves at most one group. An unused
        // item leaves none, which is why the end of the set is read as 0.
        count.m_Having = QStringLiteral("(Schedules.VPD=%1 AND [schedule items].[Item ID]=%2)")
                             .arg(vpds.m_ID)
                             .arg(itemId);
        count.Open();
        text += QStringLiteral("\n%1 : %2")
                    .arg(vpds.m_Name, QString::number(count.IsEOF() ? 0 : count.m_TOTAL));
        // Closed so that the next pass can open it with its own m_Having.
        count.Close();
    }
    return text;
}
