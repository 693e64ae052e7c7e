#pragma once

#include <QString>
#include <vector>

class CVesperonDoc;

// A VPD as the VPD lists show it: its name, and the ID the entry stands for.
struct VPDEntry
{
    QString name;
    int id = 0;
};

// Every VPD, alphabetically as the operator reads names (ignoring case, by
// the user's language); names that compare equal keep the table's name
// order. Leaves the VPD record set on all rows in name order.
std::vector<VPDEntry> AlphabeticalVPDs(CVesperonDoc &doc);

// The VPD Select command's choice: the first VPD in name order whose name
// is exactly name becomes the current VPD. When none has it (nothing was
// chosen, or the VPD was renamed or deleted meanwhile) the operator is told
// and the current VPD stays. Returns whether the VPD was found.
bool SelectVPDByName(CVesperonDoc &doc, const QString &name);
