#include "library/ItemProperties.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "store/VPDSet.h"

#include <QCoreApplication>
#include <array>

namespace ItemProperties {

namespace {

const auto &kLayouts = kLayoutNames;

const std::array<const char *, 5> kKinds = {{"Title", "Song", "Liturgy", "Chords", "Picture"}};

// Sets field to value and notes whether that changed it.
void assign(int &field, int value, bool &changed)
{
    changed = changed || field != value;
    field = value;
}

void assign(QString &field, const QString &value, bool &changed)
{
    changed = changed || field != value;
    field = value;
}

} // namespace

QStringList layoutNames()
{
    QStringList names;
    for (const LayoutName &e : kLayouts) {
        names << QString::fromLatin1(e.name);
    }
    return names;
}

int layoutCodeAt(int position)
{
    if (position < 0 || position >= int(std::size(kLayouts))) {
        return LayoutCode(Layout::None);
    }
    return LayoutCode(kLayouts[size_t(position)].layout);
}

int layoutPosition(int code)
{
    for (size_t i = 0; i < std::size(kLayouts); ++i) {
        if (LayoutCode(kLayouts[i].layout) == code) {
            return int(i);
        }
    }
    return -1;
}

QStringList kindNames()
{
    QStringList names;
    for (const char *name : kKinds) {
        names << QString::fromLatin1(name);
    }
    return names;
}

bool write(CVesperonDoc &doc, const Values &values)
{
    CItemsSet &items = doc.itemsSet();
    const bool transposeChanged = items.m_Transpose != values.transpose;

    // Looked up in the table as it is now, not as the dialog listed it: a VPD
    // deleted or renamed meanwhile must not leave the item pointing nowhere.
    int vpd = items.m_VPD;
    bool vpdFound = false;
    CVPDSet &vpds = doc.vpdSet();
    vpds.Query(QString(), QStringLiteral("[Name]"));
    // VPDs may share a name: the chosen one is kept when it still has it.
    for (vpds.MoveFirst(); !vpds.IsEOF(); vpds.MoveNext()) {
        if (vpds.m_Name == values.vpdName && (!vpdFound || vpds.m_ID == values.vpdId)) {
            vpd = vpds.m_ID;
            vpdFound = true;
            if (vpd == values.vpdId) {
                break;
            }
        }
    }
    if (!vpdFound) {
        prompter().message(
            QCoreApplication::translate("ItemProperties",
                                        "Error - failed to re-find VPD name - not changed"),
            Prompter::Icon::Error);
    }

    bool changed = false;
    items.Edit();
    try {
        assign(items.m_Title, values.title, changed);
        assign(items.m_Foreground, values.foreground, changed);
        assign(items.m_Foreground2, values.foreground2, changed);
        assign(items.m_Background, values.background, changed);
        assign(items.m_Subtype, values.kind, changed);
        assign(items.m_Type, values.layout, changed);
        assign(items.m_Transpose, values.transpose, changed);
        // Any non-zero value stored means yes; only a change of meaning is written.
        if (values.preferFlats != (items.m_PreferFlats != 0)) {
            assign(items.m_PreferFlats, values.preferFlats ? 1 : 0, changed);
        }
        assign(items.m_BPM, values.bpm, changed);
        assign(items.m_VPD, vpd, changed);
        if (!changed) {
            items.CancelUpdate();
            return false;
        }
        items.Update();
    } catch (...) {
        items.CancelUpdate();
        throw;
    }

    if (transposeChanged) {
        prompter().message(
            QCoreApplication::translate(
                "ItemProperties",
                "WARNING - transpose has been altered. This does not affect schedules "
                "with this item in it - those transpose values remain unaltered."),
            Prompter::Icon::Warning);
    }
    return true;
}

} // namespace ItemProperties
