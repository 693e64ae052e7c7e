// Feeds arbitrary bytes to the ChordPro reader. A file it refuses must say
// why in one line; a song it accepts must come back the same when written
// out as ChordPro and read again, its capo and comments included.
#include "SongFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SongParse first = SongFiles::parseChordPro(SongFuzz::bytesOf(data, size));
    if (!SongFuzz::accepted(first)) {
        return 0;
    }
    const SongParse again = SongFiles::parseChordPro(SongFiles::writeChordPro(first.song));
    SongFuzz::expectSame(first.song, again);
    // ChordPro carries the musicians' notes and the transposition too.
    if (again.song.capo != first.song.capo || again.song.comments != first.song.comments ||
        again.song.transpose != first.song.transpose ||
        again.song.preferFlats != first.song.preferFlats) {
        std::abort();
    }
    return 0;
}
