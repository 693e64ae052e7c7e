/*
 * Builds tab-separated listings of a library's schedules, items or VPDs. parse() maps a command
 * word to a kind of listing; text() queries the matching record set by ID and passes each row
 * through one helper that adds the tabs and the line feed. VPD names are read first, since they
 * are both a listing of their own and a column of the items.
 */
#include "app/LibraryListing.h"

#include "document/VesperonDoc.h"
#include "library/ItemProperties.h"
#include "store/ItemsSet.h"
#include "store/ScheduleSet.h"
#include "store/VPDSet.h"

#include <QMap>

namespace LibraryListing {

namespace {

// Names are one line each: a line break or tab in a stored name would
// otherwise start a new row or column.
QString oneLine(QString name)
{
    // Works on its own copy of the name. Each character is replaced by one blank, so "A\r\nB"
    // comes out with two blanks between the letters.
    for (QChar &c : name) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            c = QLatin1Char(' ');
        }
    }
    return name;
}

QString vpdFilter(int vpd)
{
    // 3 gives the condition "VPD=3"; 0 gives an empty filter, which sets no limit.
    return vpd != 0 ? QStringLiteral("VPD=%1").arg(vpd) : QString();
}

} // namespace

std::optional<What> parse(const QString &word)
{
    if (word == QLatin1String("schedules")) {
        return What::Schedules;
    }
    if (word == QLatin1String("items")) {
        return What::Items;
    }
    if (word == QLatin1String("vpds")) {
        return What::Vpds;
    }
    return std::nullopt;
}

QString text(CVesperonDoc &doc, What what, int vpd)
{
    QString out;
    const auto line = [&out](int id, const QStringList &columns) {
        out += QString::number(id);
        for (const QString &c : columns) {
            out += QLatin1Char('\t') + oneLine(c);
        }
        out += QLatin1Char('\n');
    };
    // The map keeps its keys sorted, so the VPD listing comes out in ID order.
    QMap<int, QString> vpdNames;
    {
        CVPDSet vpds(&doc.database());
        vpds.Query(QString(), QStringLiteral("ID"));
        for (; !vpds.IsEOF(); vpds.MoveNext()) {
            vpdNames.insert(vpds.m_ID, vpds.m_Name);
        }
    }
    switch (what) {
    case What::Vpds:
        for (auto it = vpdNames.cbegin(); it != vpdNames.cend(); ++it) {
            line(it.key(), {it.value()});
        }
        break;
    case What::Schedules: {
        CScheduleSet schedules(&doc.database());
        schedules.Query(vpdFilter(vpd), QStringLiteral("ID"));
        for (; !schedules.IsEOF(); schedules.MoveNext()) {
            line(schedules.m_ID, {schedules.m_Name});
        }
        break;
    }
    case What::Items: {
        const QStringList kinds = ItemProperties::kindNames();
        CItemsSet items(&doc.database());
        items.Query(vpdFilter(vpd), QStringLiteral("ID"));
        for (; !items.IsEOF(); items.MoveNext()) {
            // The stored subtype is an index into kindNames(). One outside the list, negative or
            // too large, is printed by number, as in "kind 42", instead of reading past the end.
            const QString kind = items.m_Subtype >= 0 && items.m_Subtype < kinds.size()
                                     ? kinds.at(items.m_Subtype)
                                     : QStringLiteral("kind %1").arg(items.m_Subtype);
            // An item whose VPD has no row still gets its line, with kUnknownVPD in the last
            // column.
            line(items.m_ID,
                 {items.m_Title, kind, vpdNames.value(items.m_VPD, CVesperonDoc::kUnknownVPD)});
        }
        break;
    }
    }
    return out;
}

} // namespace LibraryListing
