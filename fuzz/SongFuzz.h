#pragma once

// What the song-file fuzz targets check alike: a file a reader refuses must
// say why in one line, a song it accepts must have words, and a song written
// out and read again must come back the same. A failed check aborts, which
// libFuzzer reports as a crash with the input that caused it.
#include "songfiles/SongFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace SongFuzz {

// The fuzzer's bytes, not copied.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Whether the reader accepted the file; aborts on a refusal without its
// one-line reason and on an accepted song without words.
inline bool accepted(const SongParse &parse)
{
    if (!parse.ok) {
        if (parse.error.isEmpty() || parse.error.contains(u'\n')) {
            std::abort();
        }
        return false;
    }
    if (parse.song.text.isEmpty()) {
        std::abort();
    }
    return true;
}

// Aborts unless again, a song read back from what song was written as, is
// that song.
inline void expectSame(const SongFile &song, const SongParse &again)
{
    if (!again.ok || again.song.title != song.title || again.song.heading2 != song.heading2 ||
        again.song.copyright != song.copyright || again.song.key != song.key ||
        again.song.tempo != song.tempo || again.song.text != song.text) {
        std::abort();
    }
}

} // namespace SongFuzz
