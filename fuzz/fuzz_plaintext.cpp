// Feeds arbitrary bytes to the plain-text reader. A file it refuses must say
// why in one line; a song it accepts must come back the same when written
// out as ChordPro and read again.
#include "songfiles/SongFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool sameSong(const SongFile &a, const SongFile &b)
{
    return a.title == b.title && a.heading2 == b.heading2 && a.copyright == b.copyright &&
           a.key == b.key && a.tempo == b.tempo && a.text == b.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const SongParse first = SongFiles::parsePlainText(bytes);
    if (!first.ok) {
        if (first.error.isEmpty() || first.error.contains(u'\n')) {
            std::abort();
        }
        return 0;
    }
    if (first.song.text.isEmpty() || first.song.title.isEmpty()) {
        std::abort();
    }
    const SongParse second = SongFiles::parseChordPro(SongFiles::writeChordPro(first.song));
    if (!second.ok || !sameSong(first.song, second.song)) {
        std::abort();
    }
    return 0;
}
