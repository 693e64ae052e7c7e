// Plain text as musicians type it: the title on the first line, verses
// parted by blank lines, chords on a line of their own above the words.
#include "songfiles/SongFile.h"
#include "songfiles/SongText.h"

#include "text/ChordText.h"
#include <QCoreApplication>

namespace {

// A line of chords with no words under it (an introduction, a bar of
// music between verses): each chord in braces, the spacing kept.
QString bracedChords(QStringView line)
{
    line = line.trimmed();
    QString out;
    out.reserve(line.size() + 16);
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (line.at(i).isSpace()) {
            out.append(line.at(i));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !line.at(end).isSpace()) {
            ++end;
        }
        out.append(u'{');
        out.append(line.mid(i, end - i));
        out.append(u'}');
        i = end;
    }
    return out;
}

// Whether text holds a chord in the library's own markup ("{G}Amazing"),
// as a text copied out of the item editor does.
bool hasInlineChord(const QString &text)
{
    bool open = false;
    for (const QChar c : text) {
        if (c == u'{') {
            open = true;
        } else if (c == u'}' && open) {
            return true;
        } else if (c == u'\n') {
            open = false;
        }
    }
    return false;
}

} // namespace

SongParse SongFiles::parsePlainText(const QByteArray &bytes)
{
    SongParse result;
    QString text;
    if (!SongText::readText(bytes, &text, &result.error)) {
        return result;
    }
    SongText::LineReader lines(text);
    QStringView raw;
    SongFile song;
    while (song.title.isEmpty() && lines.next(&raw)) {
        song.title = SongText::oneLine(raw);
    }

    SongText::SongTextBuilder builder;
    while (!builder.tooLong() && lines.next(&raw)) {
        QString line = SongText::cleanLine(raw);
        if (line.isEmpty()) {
            builder.endScreen();
            continue;
        }
        if (SongText::isChordLine(line)) {
            song.hasChords = true;
            SongText::LineReader ahead = lines;
            QStringView below;
            const QString words = ahead.next(&below) ? SongText::cleanLine(below) : QString();
            if (!words.isEmpty() && !SongText::isChordLine(words)) {
                // The Place Chords rule of the item editor: each chord lands
                // before the letter under its first character.
                line = ChordText::mergeChordLine(line, words);
                lines = ahead;
            } else {
                line = bracedChords(line);
            }
        }
        SongText::keepAmpersandsFromCutting(line);
        builder.addLine(line);
    }
    builder.endScreen();
    if (builder.tooLong()) {
        result.error = SongText::tooLongError();
        return result;
    }
    song.text = builder.text();
    if (song.text.isEmpty()) {
        result.error = QCoreApplication::translate("PlainText", "no words");
        return result;
    }
    song.hasChords = song.hasChords || hasInlineChord(song.text);
    result.ok = true;
    result.song = song;
    return result;
}
