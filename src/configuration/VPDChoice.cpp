#include "configuration/VPDChoice.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "store/VPDSet.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>

namespace {

// The VPD record set on every row in name order.
CVPDSet &allByName(CVesperonDoc &doc)
{
    CVPDSet &vpds = doc.vpdSet();
    vpds.Query(QString(), QStringLiteral("[Name]"));
    return vpds;
}

} // namespace

std::vector<VPDEntry> AlphabeticalVPDs(CVesperonDoc &doc)
{
    std::vector<VPDEntry> entries;
    for (CVPDSet &vpds = allByName(doc); !vpds.IsEOF(); vpds.MoveNext()) {
        entries.push_back({vpds.m_Name, vpds.m_ID});
    }
    // The database's own order may put "youth" after "Zion" and "Église"
    // after both; a list for people reads them as words.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&](const VPDEntry &a, const VPDEntry &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return entries;
}

bool SelectVPDByName(CVesperonDoc &doc, const QString &name)
{
    CVPDSet &vpds = allByName(doc);
    while (!vpds.IsEOF() && vpds.m_Name != name) {
        vpds.MoveNext();
    }
    if (vpds.IsEOF()) {
        prompter().message(
            QCoreApplication::translate("VPDChoice", "Error - failed to re-find VPD name"),
            Prompter::Icon::Error);
        return false;
    }
    doc.setCurrentVPD(vpds.m_ID, vpds.m_Name);
    return true;
}
