// Feeds arbitrary bytes to the plain-text reader. A file it refuses must say
// why in one line; a song it accepts must have a title and come back the
// same when written out as ChordPro and read again.
#include "SongFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SongParse first = SongFiles::parsePlainText(SongFuzz::bytesOf(data, size));
    if (!SongFuzz::accepted(first)) {
        return 0;
    }
    if (first.song.title.isEmpty()) {
        std::abort();
    }
    SongFuzz::expectSame(first.song,
                         SongFiles::parseChordPro(SongFiles::writeChordPro(first.song)));
    return 0;
}
