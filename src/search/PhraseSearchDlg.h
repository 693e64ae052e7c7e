#pragma once

#include "search/PhraseSearch.h"

#include <QDialog>

class CVesperonDoc;
class QCheckBox;
class QLineEdit;

// "Phrase Search": the phrase and the three choices of where to look. The
// caller presets them and reads them back after OK.
class CPhraseSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CPhraseSearchDlg(QWidget *parent = nullptr);

    void setRequest(const PhraseSearchRequest &request);
    PhraseSearchRequest request() const;

private:
    QLineEdit *m_phrase;
    QCheckBox *m_onlyCurrentVPD;
    QCheckBox *m_useTempTable;
    QCheckBox *m_rebuildTempTable;
};

// The Search command: asks with the last phrase preset and searches the
// chord sheets of every VPD; the wait cursor shows while it searches, and a
// progress dialog while a long rebuild of the temporary search table runs.
void RunPhraseSearchCommand(CVesperonDoc &doc, QWidget *parent);
