// Feeds arbitrary bytes to the OpenLyrics reader. A file it refuses must say
// why in one line; a song it accepts must come back the same when written
// out as OpenLyrics, and as ChordPro, and read again.
#include "SongFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SongParse first = SongFiles::parseOpenLyrics(SongFuzz::bytesOf(data, size));
    if (!SongFuzz::accepted(first)) {
        return 0;
    }
    SongFuzz::expectSame(first.song,
                         SongFiles::parseOpenLyrics(SongFiles::writeOpenLyrics(first.song)));
    SongFuzz::expectSame(first.song,
                         SongFiles::parseChordPro(SongFiles::writeChordPro(first.song)));
    return 0;
}
