// Feeds arbitrary bytes to the plain-text reader. A file it refuses must say
// why in one line; a song it accepts must have a title and come back the
// same when written out as ChordPro and read again. Plain text may hold the
// library's own colour marks and inline chords, which ChordPro does not
// carry: its words are compared once they have been through ChordPro, and
// must then stay as they are.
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
    const SongParse viaChordPro = SongFiles::parseChordPro(SongFiles::writeChordPro(first.song));
    if (!viaChordPro.ok) {
        // Words of nothing but marks leave nothing to carry.
        if (viaChordPro.error != QLatin1String("no words")) {
            std::abort();
        }
        return 0;
    }
    SongFile asCarried = first.song;
    asCarried.text = viaChordPro.song.text;
    SongFuzz::expectSame(asCarried, viaChordPro);
    SongFuzz::expectSame(viaChordPro.song,
                         SongFiles::parseChordPro(SongFiles::writeChordPro(viaChordPro.song)));
    return 0;
}
