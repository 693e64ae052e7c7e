/*
 * Sorts paths by file ending alone, without opening the files or testing that they exist.
 * SortGivenFiles() asks KindOfGivenFile() about each path and files it under the answer.
 */
#include "app/GivenFiles.h"

#include <QFileInfo>

GivenFileKind KindOfGivenFile(const QString &path)
{
    // Only the part after the last dot counts, in lower case: "Psalm.v2.CHO" gives "cho", a song
    // file. A name without a dot has an empty suffix and ends as Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vxp")) {
        return GivenFileKind::PlayerFile;
    }
    static const QStringList songs = {QStringLiteral("cho"),    QStringLiteral("chordpro"),
                                      QStringLiteral("chopro"), QStringLiteral("crd"),
                                      QStringLiteral("pro"),    QStringLiteral("xml"),
                                      QStringLiteral("txt")};
    return songs.contains(suffix) ? GivenFileKind::SongFile : GivenFileKind::Unknown;
}

GivenFiles SortGivenFiles(const QStringList &paths)
{
    GivenFiles sorted;
    for (const QString &path : paths) {
        switch (KindOfGivenFile(path)) {
        case GivenFileKind::PlayerFile:
            sorted.playerFile = path;
            break;
        case GivenFileKind::SongFile:
            sorted.songFiles << path;
            break;
        case GivenFileKind::Unknown:
            sorted.unknown << path;
            break;
        }
    }
    return sorted;
}
