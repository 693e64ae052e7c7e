#pragma once

#include <QString>
#include <QStringList>

// The files Vesperon is asked to open (from the command line, a file
// manager, or a second start): player files, shown as their show, and song
// files, listed for import. Told apart by their endings, as the file
// manager's types are.
enum class GivenFileKind
{
    PlayerFile,
    SongFile,
    Unknown
};
GivenFileKind KindOfGivenFile(const QString &path);

struct GivenFiles
{
    QString playerFile;    // the last player file given; one show at a time
    QStringList songFiles; // in the order given
    QStringList unknown;
};
GivenFiles SortGivenFiles(const QStringList &paths);
