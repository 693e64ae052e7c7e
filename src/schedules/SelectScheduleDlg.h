#pragma once

#include "document/ScheduleEntries.h"

#include <QDialog>

class CVesperonDoc;
class QListWidget;
class QRadioButton;

// "Select Schedule": the current VPD's schedules, alphabetically or newest
// first. On OK the caller reads the selected entry's text.
class CSelectScheduleDlg : public QDialog
{
    Q_OBJECT
public:
    CSelectScheduleDlg(CVesperonDoc &doc, ScheduleOrder order, QWidget *parent = nullptr);

    ScheduleOrder order() const { return m_order; }
    // The selected entry's text; empty when none is selected.
    QString selectedText() const;

private:
    void fill(ScheduleOrder order);

    CVesperonDoc &m_doc;
    ScheduleOrder m_order;
    QListWidget *m_list;
    QRadioButton *m_alphabetic;
    QRadioButton *m_recent;
};

// The Select Schedule command: runs the dialog, newest first, and applies the
// operator's choice to the document.
void RunSelectSchedule(CVesperonDoc &doc, QWidget *parent);
