// Feeds arbitrary bytes to the player-file reader as the show's source and
// builds the screen list from them, as Import player and the show would.
#include "app/VesperonDoc.h"
#include "playerfile/PlayerFileReader.h"
#include "show/ScreenListDump.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/StarterLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {
CVesperonDoc *doc = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.sqlite"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
    {
        CDatabase db;
        db.open(QStringLiteral("SQLITE;") + path);
        Schema::create(db);
        StarterLibrary::populate(db, dir.filePath(QStringLiteral("pictures")));
    }
    doc = new CVesperonDoc;
    doc->OnNewDocument(QStringLiteral("SQLITE;") + path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer->open(QIODevice::ReadOnly);
    auto reader = std::make_unique<CPlayerFileReader>(std::move(buffer));
    reader->hasValidHeader();
    doc->setPlayerFileSource(std::move(reader));
    doc->playerFileMode = true;
    doc->BuildScreenList();

    const ScreenList &s = doc->screens();
    const size_t songs = size_t(s.items.size()) - 2;
    // What the show relies on: one entry per screen in every array, nothing
    // left to cut, the end and menu screens last.
    if (!doc->pendingText.isEmpty() || s.scheduleflags.size() != songs + 1 ||
        s.schedulecount.size() != songs + 1 || s.schedulecountof.size() != songs + 1 ||
        s.Transpose.size() != songs || s.FRcol.size() != songs || s.lastScreen != int(songs + 1)) {
        std::abort();
    }
    for (const QString &record : s.items) {
        ScreenRecords::split(record);
    }
    screenListDumpText(s);
    return 0;
}
