// Feeds arbitrary bytes to the player-file reader and drives it the way the
// screen-list builder does: rewind, then take records until one begins with
// "99", cutting texts with one cutter as the builder does. No library is needed for that,
// which keeps each run fast.
#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
CVesperonDoc *doc = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    doc = new CVesperonDoc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer->open(QIODevice::ReadOnly);
    CPlayerFileReader reader(std::move(buffer));
    reader.hasValidHeader();

    // Twice, as two shows of the same file: the second must give the same.
    QStringList first;
    PieceCutter pieces;
    for (int pass = 0; pass < 2; ++pass) {
        QStringList records;
        pieces.reset();
        reader.rewindPastHeader();
        for (;;) {
            const SourcedScreenRecord r = reader.nextScreenRecord(*doc, pieces);
            if (r.record.startsWith(QLatin1String("99"))) {
                break;
            }
            records.append(r.record);
            // What the builder stores per screen.
            volatile std::uint8_t stored = std::uint8_t(r.transpose + 12);
            (void)stored;
            const ScreenRecords::Fields f = ScreenRecords::split(r.record);
            (void)f;
            // Each record of the file takes at least one byte of it or one
            // piece of a text: the list cannot outgrow the input.
            if (size_t(records.size()) > size + 1) {
                std::abort();
            }
        }
        if (pass == 0) {
            first = records;
        } else if (records != first) {
            std::abort();
        }
    }
    return 0;
}
