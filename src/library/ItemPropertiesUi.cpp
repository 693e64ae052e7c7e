#include "library/ItemPropertiesUi.h"
#include "library/ItemProperties.h"

#include "document/VesperonDoc.h"
#include "library/ItemTitleDlg.h"
#include "library/PropertiesDlg.h"
#include "prompter/Prompter.h"
#include "store/ItemsSet.h"

bool RunItemProperties(CVesperonDoc &doc, QWidget *parent)
{
    if (doc.itemsSet().IsEOF()) {
        return false;
    }
    bool saved = false;
    runGuarded([&] {
        CPropertiesDlg dlg(doc, parent);
        if (prompter().exec(dlg) != QDialog::Accepted) {
            return;
        }
        saved = true;
        ItemProperties::write(doc, dlg.values());
    });
    return saved;
}

QString ItemTitleFromDialog(QWidget *parent, bool *ok, const QString &initial)
{
    CItemTitleDlg dlg(parent);
    dlg.setTitle(initial);
    const bool accepted = prompter().exec(dlg) == QDialog::Accepted;
    if (ok) {
        *ok = accepted;
    }
    return accepted ? dlg.title() : QString();
}
