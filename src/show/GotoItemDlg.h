#pragma once

#include <QDialog>

class CVesperonDoc;
class QListWidget;

// "Goto Item": the songs of the running show by title. OK or a double click
// closes it; itemNumber() is then the chosen song counted from 1, or 0 when
// no line was selected.
class CGotoItemDlg : public QDialog
{
    Q_OBJECT
public:
    // currentSong (counted from 0, held into the list) opens selected, with
    // the focus frame on it, so that a remote's Down and Return go where the
    // frame shows.
    CGotoItemDlg(CVesperonDoc &doc, int currentSong, QWidget *parent = nullptr);

    // Read after OK. Named so as not to hide QDialog::result(), the dialog's
    // exit code.
    int itemNumber() const;

private:
    QListWidget *m_list;
};
