#pragma once

#include "search/PhraseSearch.h"

#include <QDialog>

class CVesperonDoc;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Phrase Search": the phrase, where to look (every item with words, the
// songs, or the chord sheets through the temporary search database) and the
// other choices. The caller presets them and reads them back after OK.
class CPhraseSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CPhraseSearchDlg(QWidget *parent = nullptr);

    void setRequest(const PhraseSearchRequest &request);
    PhraseSearchRequest request() const;
    // A library that is only read keeps its temporary search database as it
    // is: building it anew is not offered, and says why.
    void setReadOnly(bool readOnly);

private:
    QLineEdit *m_phrase;
    QCheckBox *m_onlyCurrentVPD;
    QRadioButton *m_allWords;
    QRadioButton *m_songs;
    QRadioButton *m_useTempTable;
    QCheckBox *m_rebuildTempTable;
};

// The Search command: asks with the last phrase preset and searches every
// item with words of every VPD unless told otherwise; the wait cursor shows while it searches, and
// a progress dialog while a long rebuild of the temporary search table runs.
void RunPhraseSearchCommand(CVesperonDoc &doc, QWidget *parent);
