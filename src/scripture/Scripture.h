#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Bible passages from the installed SWORD text modules. Only sword/ sees
// SWORD, in a module loaded at the first call below; everything else speaks
// Qt types through here. When the module cannot be loaded, every call says
// so: no Bibles, and the reason as the error.
namespace Scripture {

// A passage longer than this is refused: nobody projects a whole book, and
// the screens would take minutes to step through.
inline constexpr int kMaxVerses = 500;
// Longer references and search texts are refused before SWORD sees them:
// its parser overruns its buffers on a few thousand characters.
inline constexpr int kMaxReference = 200;

struct Bible
{
    QString name;         // the module's name, "engKJV2006eb"
    QString abbreviation; // from its configuration, "KJV"; the name when it has none
    QString language;     // "en"
    QString description;  // "King James Version"
    QString copyright;    // the short copyright or licence line
};

struct Verse
{
    QString book; // as the module's language names it
    int chapter = 0;
    int verse = 0;
    QString text; // the words only, runs of white space made one space

    QString reference() const // "John 3:16"
    {
        return QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse);
    }
};

struct Passage
{
    QString error; // why there is no passage; empty when there is one
    Bible bible;
    QString reference; // as the module writes it: "John 3:16-18, 20"
    std::vector<Verse> verses;
    QStringList missing; // verses the module lacks, "John 3:16"

    bool ok() const { return error.isEmpty(); }
    QString heading() const // "John 3:16-18 (KJV)"
    {
        return QStringLiteral("%1 (%2)").arg(reference, bible.abbreviation);
    }
};

enum class SearchKind
{
    Words,  // every word, anywhere in the verse
    Phrase, // the words as they stand
};

struct SearchResult
{
    QString error;
    Bible bible;
    std::vector<Verse> verses;
    bool ok() const { return error.isEmpty(); }
};

// The installed text modules, by description.
QList<Bible> installedBibles();
// Why no Bible can be read at all (the program's SWORD module is missing or
// broken); empty when it loaded.
QString unavailable();

// The module named by its name or abbreviation (case does not matter); false
// with a message that lists the installed ones when there is none.
bool findBible(const QString &nameOrAbbreviation, Bible &bible, QString &error);

// The passage a reference names ("John 3:16-18", "Ps 23", "Romans 8:28,
// 31-39"), its book in the module's language or in English. Refuses what the
// library would quietly turn into another passage: a chapter or verse beyond
// the book, a range that runs backwards.
Passage lookUp(const QString &bible, const QString &reference);

// SWORD's own search. With the translation's search index (below) it
// takes milliseconds and matches whole words; without it SWORD reads every
// verse, which takes seconds, and matches words inside longer ones too.
SearchResult search(const QString &bible, const QString &words, SearchKind kind);

// The search index of a translation (SWORD's Lucene index), kept in the
// user's cache folder, since the module folder is the system's.
bool hasSearchIndex(const QString &bible);
// Makes it; progress(percent) is called as it goes. False, with the
// reason, when it could not be made. Takes a minute or so for a Bible.
bool buildSearchIndex(const QString &bible, QString &error,
                      const std::function<void(int)> &progress = {});

// Adds a folder that holds mods.d/ and modules/ to those searched (a
// church's own modules; the tests' damaged ones).
void addModuleFolder(const QString &folder);

// Reads SWORD's folders again at the next call: a translation installed
// since the first look is found without starting the program again.
void lookForBibles();

// What to install when no translation is: the Debian packages of the
// public-domain translations the program is made with (its package
// recommends them).
inline QString biblePackages(const QString &separator)
{
    return QStringList{QStringLiteral("sword-text-kjv"), QStringLiteral("sword-text-web"),
                       QStringLiteral("sword-text-sparv")}
        .join(separator);
}
inline QString noBibleInstalled()
{
    return QCoreApplication::translate("Scripture",
                                       "No Bible translation is installed. Install one or more of "
                                       "the packages %1, for example as root: apt-get install %2")
        .arg(biblePackages(QStringLiteral(", ")), biblePackages(QStringLiteral(" ")));
}

} // namespace Scripture
