#pragma once

#include <QDialog>
#include <QStringList>

class CVesperonDoc;
class QCheckBox;

// "Copy Shedule": asks whether only the item names are to be copied.
class CCopyScheduleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CCopyScheduleDlg(QWidget *parent = nullptr);

    void setNamesOnly(bool namesOnly);
    // The check box; read it after OK.
    bool namesOnly() const;

private:
    QCheckBox *m_check;
};

// Copies a schedule's content list (entries in list order) to the clipboard
// as plain text, after asking with CCopyScheduleDlg (names only preset).
// owner is the window the dialog belongs to.
void CopyScheduleToClipboard(CVesperonDoc &doc, const QStringList &entries, QWidget *owner);
