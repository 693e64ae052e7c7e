#include "text/ItemNotes.h"

namespace ItemNotes {

namespace {

// A note as one line: line ends and tabs become blanks, other control
// characters go, runs of blanks fold to one.
QString oneLine(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            out.append(u' ');
        } else if (c.category() != QChar::Other_Control) {
            out.append(c);
        }
    }
    return out.simplified();
}

// "{name: value}" or "{name value}" on a line of its own: the name and the
// value, which runs to the line's last "}". False for any other line. The
// name is taken as written: directives are written in lower case, chords
// ("{C}") start with a capital.
bool directive(QStringView line, QString *name, QString *value)
{
    line = line.trimmed();
    if (!line.startsWith(u'{') || !line.endsWith(u'}')) {
        return false;
    }
    QStringView body = line.mid(1, line.size() - 2).trimmed();
    qsizetype nameEnd = 0;
    while (nameEnd < body.size() && body.at(nameEnd) != u':' && !body.at(nameEnd).isSpace()) {
        ++nameEnd;
    }
    *name = body.left(nameEnd).toString();
    QStringView rest = body.mid(nameEnd).trimmed();
    if (rest.startsWith(u':')) {
        rest = rest.mid(1);
    }
    *value = rest.trimmed().toString();
    return true;
}

} // namespace

bool isCommentDirective(const QString &name)
{
    return name == u"comment" || name == u"c" || name == u"comment_italic" || name == u"ci" ||
           name == u"comment_box" || name == u"cb" || name == u"highlight";
}

int parseCapo(const QString &value)
{
    bool ok = false;
    const int fret = value.trimmed().toInt(&ok);
    return ok && fret >= 1 && fret <= kMaxCapo ? fret : 0;
}

Notes read(const QString &field2)
{
    Notes notes;
    QStringList copyright;
    for (QStringView line : QStringView(field2).split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        QString name;
        QString value;
        if (directive(line, &name, &value)) {
            if (name == u"capo" && parseCapo(value) > 0) {
                if (notes.capo == 0) {
                    notes.capo = parseCapo(value);
                }
                continue;
            }
            const QString comment = oneLine(value);
            if (isCommentDirective(name) && !comment.isEmpty()) {
                notes.comments << comment;
                continue;
            }
        }
        copyright << line.toString();
    }
    // Empty lines around the copyright are what parted it from the notes.
    while (!copyright.isEmpty() && copyright.back().trimmed().isEmpty()) {
        copyright.removeLast();
    }
    while (!copyright.isEmpty() && copyright.front().trimmed().isEmpty()) {
        copyright.removeFirst();
    }
    notes.copyright = copyright.join(u'\n');
    return notes;
}

QString write(const Notes &notes)
{
    QStringList lines;
    if (!notes.copyright.isEmpty()) {
        lines << notes.copyright;
    }
    if (notes.capo >= 1 && notes.capo <= kMaxCapo) {
        lines << QStringLiteral("{capo: %1}").arg(notes.capo);
    }
    for (const QString &comment : notes.comments) {
        const QString line = oneLine(comment);
        if (!line.isEmpty()) {
            lines << QStringLiteral("{comment: %1}").arg(line);
        }
    }
    return lines.join(u'\n');
}

} // namespace ItemNotes
