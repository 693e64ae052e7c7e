#include "store/FileNames.h"

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>

namespace {

constexpr char16_t kEscape = 0xDC80; // + byte: a byte that did not decode

// Whether name[i] stands for a byte: a low surrogate of that range with no
// high one before it.
bool isEscaped(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= kEscape && c <= kEscape + 0xFF && (i == 0 || !name.at(i - 1).isHighSurrogate());
}

} // namespace

QString FileNames::decode(const QByteArray &bytes)
{
    QString name = QString::fromLocal8Bit(bytes);
    if (QFile::encodeName(name) == bytes) {
        return name; // the common case: the locale reads it as it is
    }
    // Decode piece by piece: the longest run that reads back as itself is
    // taken as text, a byte that does not is escaped.
    name.clear();
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes.at(i));
        qsizetype length = 1;
        if (b >= 0xC0 && b < 0xF8) {
            length = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        }
        const QByteArray piece = bytes.mid(i, length);
        const QString text = QString::fromLocal8Bit(piece);
        if (b >= 0x80 && (piece.size() < length || QFile::encodeName(text) != piece ||
                          text.contains(QChar(QChar::ReplacementCharacter)))) {
            name += QChar(char16_t(kEscape + b));
            ++i;
            continue;
        }
        name += text;
        i += piece.size();
    }
    return name;
}

QByteArray FileNames::encode(const QString &name)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscaped(name, i)) {
            continue;
        }
        bytes += QFile::encodeName(name.mid(from, i - from));
        if (i < name.size()) {
            bytes += char(name.at(i).unicode() - kEscape);
        }
        from = i + 1;
    }
    return bytes;
}

QString FileNames::display(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscaped(name, i)) {
            shown += QStringLiteral("\\x%1").arg(name.at(i).unicode() - kEscape, 2, 16,
                                                 QLatin1Char('0'));
        } else {
            shown += name.at(i);
        }
    }
    return shown;
}

QStringList FileNames::filesIn(const QString &folder)
{
    const QByteArray path = encode(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir) {
        return {};
    }
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        struct stat st;
        if (::stat((path + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            names << decode(name);
        }
    }
    ::closedir(dir);
    return names;
}

bool FileNames::isFolder(const QString &path)
{
    struct stat st;
    return ::stat(encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}
