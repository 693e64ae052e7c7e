#pragma once

#include <QDialog>
#include <QStringList>

class CVesperonDoc;
class QCheckBox;
class QListWidget;
class QPushButton;

// "Import Songs": the files and folders to import, and whether titles the
// VPD has already are skipped.
class CImportSongsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CImportSongsDlg(QWidget *parent = nullptr);

    void addPaths(const QStringList &paths);
    QStringList paths() const;
    bool skipExisting() const;

private:
    void addFiles();
    void addFolder();

    QListWidget *m_paths;
    QCheckBox *m_skip;
    QPushButton *m_ok;
};

// File > Import songs: asks for files, imports them into the current VPD
// with a progress dialog for more than a handful, then reports each file.
// paths stand in the dialog's list from the start (files opened from the
// file manager).
void RunImportSongs(CVesperonDoc &doc, QWidget *parent, const QStringList &paths = {});

// The item editor's Export: writes item itemId as a ChordPro or OpenLyrics
// file, by the name chosen.
void ExportItemAsSongFile(CVesperonDoc &doc, int itemId, QWidget *parent);
