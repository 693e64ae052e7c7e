#pragma once

#include <QString>
#include <QStringList>

// What a song keeps beside its words for the musicians, in the item's second
// text element: the layouts a song or chord sheet is shown in (3, 4, 7 and 8)
// never draw that element, so nothing there reaches the screen. It holds the
// copyright, then the capo and the notes ("Repeat chorus", "Capo 2"), a line
// each, written as ChordPro writes them: "{capo: 2}", "{comment: Repeat
// chorus}", in lower case. Every other line is the copyright.
namespace ItemNotes {

// The highest fret a capo is read at; a larger number is no capo.
constexpr int kMaxCapo = 24;

struct Notes
{
    QString copyright; // its lines parted by "\n"
    int capo = 0;      // the fret; 0 when none
    QStringList comments;

    bool operator==(const Notes &) const = default;
};

// The second text element read apart; lines may end in LF or CR LF.
Notes read(const QString &field2);

// The second text element that reads back as notes, its lines parted by
// "\n". The comments are kept to one line each, and empty ones are left out.
QString write(const Notes &notes);

// Whether name (lower case) is one of ChordPro's comment directives:
// comment, c, comment_italic, ci, comment_box, cb, highlight.
bool isCommentDirective(const QString &name);

// A capo fret from a directive's value ("2", " 3 "); 0 when it is no whole
// number from 1 to kMaxCapo.
int parseCapo(const QString &value);

} // namespace ItemNotes
