#pragma once

// Helpers shared by the player-file tests (the test folder builds only its
// tst_*.cpp files, so these are inline).

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileImport.h"
#include "store/ItemCodes.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The song screens built from the document's current source (the end and
// menu screens left off).
inline QStringList songScreens(CVesperonDoc &doc)
{
    doc.BuildScreenList();
    QStringList items = doc.screens().items;
    items.resize(items.size() - 2);
    return items;
}

// Imports path and returns the song screens built from it; a file that is
// refused gives the single text "refused".
inline QStringList showFromFile(CVesperonDoc &doc, const QString &path)
{
    if (!ImportPlayerFile(doc, path)) {
        return {QStringLiteral("refused")};
    }
    return songScreens(doc);
}

// What a screen record built from the database becomes when the same item
// comes from a player file: its texts come back with an LF after them.
inline QString asFromFile(const QString &record, bool lastPieceOrWhole)
{
    const ScreenRecords::Fields f = ScreenRecords::split(record);
    if (IsCutLayout(f.nType)) {
        const bool headingTwo = f.nType == LayoutCode(Layout::ChordsTopRightTitle);
        return ScreenRecords::piece(f.nType, headingTwo ? f.sH2 : f.sH1,
                                    lastPieceOrWhole ? f.sF1 + "\n" : f.sF1);
    }
    return ScreenRecords::whole(f.nType, f.sH1, f.sH2, f.sF1 + "\n", f.sF2 + "\n");
}
