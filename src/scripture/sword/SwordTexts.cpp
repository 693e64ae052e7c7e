// Bible texts from SWORD, built as a module of its own that the program
// loads the first time it needs a Bible (see scripture/Scripture.cpp): SWORD
// and the libraries it needs then cost nothing at start.
#include "scripture/ScriptureBackend.h"
#include "scripture/sword/PlainVerses.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <listkey.h>
#include <localemgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

namespace Scripture {

namespace {

using sword::ListKey;
using sword::SWMgr;
using sword::SWModule;
using sword::VerseKey;

// SWORD is not thread-safe, and one manager loads every module's
// configuration once: share it and take turns.
QMutex &managerLock()
{
    // Not recursive: the exported functions take it once on entry, and the helpers count on it
    // being held. Nothing that runs under it may call an exported function.
    static QMutex lock;
    return lock;
}

// Folders added to those SWORD searches (addModuleFolder), kept for a
// manager made again.
QStringList &addedFolders()
{
    static QStringList folders;
    return folders;
}

// Empty until the first use and again after lookForBibles. The manager owns its modules, so a
// module pointer is good only while the lock is held and must not be kept between calls.
std::unique_ptr<PlainVerses> &managerSlot()
{
    static std::unique_ptr<PlainVerses> mgr;
    return mgr;
}

PlainVerses &manager()
{
    std::unique_ptr<PlainVerses> &mgr = managerSlot();
    if (!mgr) {
        mgr = std::make_unique<PlainVerses>();
        // A new manager knows only the folders SWORD finds by itself, so the added ones are given
        // to it again.
        for (const QString &folder : std::as_const(addedFolders())) {
            mgr->augmentModules(folder.toUtf8().constData());
        }
    }
    return *mgr;
}

// SWORD answers a missing configuration entry with null, which becomes an empty string here;
// callers need only test isEmpty().
QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QString entry(const SWModule &module, const char *key)
{
    return utf8(module.getConfigEntry(key)).trimmed();
}

bool isBible(const SWModule &module)
{
    return qstrcmp(module.getType(), SWMgr::MODTYPE_BIBLES) == 0;
}

Bible bibleOf(const SWModule &module)
{
    Bible b;
    b.name = utf8(module.getName());
    b.abbreviation = entry(module, "Abbreviation");
    if (b.abbreviation.isEmpty()) {
        b.abbreviation = b.name;
    }
    b.language = utf8(module.getLanguage());
    b.description = utf8(module.getDescription()).trimmed();
    for (const char *key : {"ShortCopyright", "Copyright", "DistributionLicense"}) {
        b.copyright = entry(module, key);
        if (!b.copyright.isEmpty()) {
            break;
        }
    }
    return b;
}

// The pointers are borrowed from the manager and come in the order of its map, by module name.
std::vector<SWModule *> bibleModules()
{
    std::vector<SWModule *> modules;
    for (const auto &[name, module] : manager().getModules()) {
        if (module && isBible(*module)) {
            modules.push_back(module);
        }
    }
    return modules;
}

QString installedList()
{
    QStringList names;
    for (SWModule *m : bibleModules()) {
        const Bible b = bibleOf(*m);
        names << QStringLiteral("%1 (%2)").arg(b.name, b.abbreviation);
    }
    return names.join(QStringLiteral(", "));
}

// Returns the module and leaves error alone, or returns null with error set. Blanks around the
// name and upper or lower case do not matter.
SWModule *findModule(const QString &nameOrAbbreviation, QString &error)
{
    const QString wanted = nameOrAbbreviation.trimmed();
    for (SWModule *m : bibleModules()) {
        const Bible b = bibleOf(*m);
        // Name and abbreviation count alike and the first module that matches either is taken, so
        // a module abbreviated like another one's name can be found in its place if it comes
        // earlier in the map.
        if (b.name.compare(wanted, Qt::CaseInsensitive) == 0 ||
            b.abbreviation.compare(wanted, Qt::CaseInsensitive) == 0) {
            return m;
        }
    }
    const QString installed = installedList();
    error = installed.isEmpty()
                ? noBibleInstalled()
                : QCoreApplication::translate(
                      "Scripture", "There is no Bible translation \"%1\". Installed: %2.")
                      .arg(wanted, installed);
    return nullptr;
}

// A module whose data folder is gone or empty reads as empty verses;
// say so instead of showing blank screens.
bool dataPresent(const SWModule &module, QString &error)
{
    // Must be asked while the module has its own configuration: under IndexInCache this entry
    // names the cache folder.
    const QString path = entry(module, "AbsoluteDataPath");
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists() ||
        dir.entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty()) {
        error = QCoreApplication::translate(
                    "Scripture", "The files of the Bible translation %1 are missing or damaged.")
                    .arg(utf8(module.getName()));
        return false;
    }
    return true;
}

// Book names in the module's language when SWORD has a locale for it,
// else in English, whatever the desktop's language; English names are
// understood either way.
void useModuleLocale(VerseKey &key, const SWModule &module)
{
    const char *lang = module.getLanguage();
    const bool known = lang && *lang && sword::LocaleMgr::getSystemLocaleMgr()->getLocale(lang);
    key.setLocale(known ? lang : "en_US");
}

// The order of the members is the sort order: the comparison goes through them from left to right.
// Books are counted within their testament, so testament has to come first: Malachi 4:6 as {1, 39,
// 4, 6} sorts before Matthew 1:1 as {2, 1, 1, 1}.
struct Place
{
    int testament, book, chapter, verse;
    auto operator<=>(const Place &) const = default;
};

Place placeOf(const VerseKey &k)
{
    return {k.getTestament(), k.getBook(), k.getChapter(), k.getVerse()};
}

// Why a key the parser left unnormalised is outside its book; empty when
// it is inside.
QString outsideBook(const VerseKey &k)
{
    const QString book = utf8(k.getBookName());
    // The chapter is tested before the verse, because the highest verse number depends on the
    // chapter. "John 22:1" stops here, as 22 is more than John's 21 chapters.
    if (k.getChapter() < 1 || k.getChapter() > k.getChapterMax()) {
        return QCoreApplication::translate("Scripture",
                                           "%1 has no chapter %2 in this translation (it has %3).")
            .arg(book)
            .arg(k.getChapter())
            .arg(k.getChapterMax());
    }
    if (k.getVerse() < 1 || k.getVerse() > k.getVerseMax()) {
        return QCoreApplication::translate("Scripture", "%1 %2 has no verse %3 (it has %4).")
            .arg(book)
            .arg(k.getChapter())
            .arg(k.getVerse())
            .arg(k.getVerseMax());
    }
    return QString();
}

// A key of the module at place, unnormalised, its book named in the
// module's language.
std::unique_ptr<VerseKey> keyAt(SWModule &module, const Place &place)
{
    std::unique_ptr<VerseKey> k(dynamic_cast<VerseKey *>(module.createKey()));
    useModuleLocale(*k, module);
    // Switched off before the parts are set, so that a number too high stays as it is for
    // outsideBook to report instead of moving the key to another chapter or book. The parts then
    // go from the largest to the smallest, since setting a larger one resets those below it.
    k->setAutoNormalize(false);
    k->setTestament(char(place.testament));
    k->setBook(char(place.book));
    k->setChapter(place.chapter);
    k->setVerse(place.verse);
    return k;
}

// Both ends belong to the span; a single verse has two keys at the same place. The keys are the
// span's own, so it does not depend on the list the parser returned.
struct Span
{
    std::unique_ptr<VerseKey> from, to;
};

// "John 3:16", "John 3:16-18", "Psalms 23", "John 3:16-4:2"; the book and
// chapter are left out where the span before has them already.
QString spanText(const Span &s, const Span *before)
{
    const VerseKey &a = *s.from;
    const VerseKey &b = *s.to;
    // What may be left out is judged by where the span before ends, not where it starts. John
    // 3:16, John 3:18 and John 4:1-2 become "John 3:16", "18" and "4:1-2"; after John 3:16-4:2,
    // verse 4:5 is just "5".
    const bool sameBook = before && before->to->getTestament() == a.getTestament() &&
                          before->to->getBook() == a.getBook();
    const bool sameChapter = sameBook && before->to->getChapter() == a.getChapter();
    const QString book = utf8(a.getBookName());
    QString start;
    // Runs from verse 1 to the chapter's last verse: Psalms 23:1-6 is written "Psalms 23", and
    // Psalms 24 after it "24". The last condition keeps a chapter of one verse written with its
    // verse number.
    const bool wholeChapter = a.getVerse() == 1 && b.getTestament() == a.getTestament() &&
                              b.getBook() == a.getBook() && b.getChapter() == a.getChapter() &&
                              b.getVerse() == b.getVerseMax() && b.getVerse() > 1;
    if (wholeChapter) {
        return sameBook ? QString::number(a.getChapter())
                        : QStringLiteral("%1 %2").arg(book).arg(a.getChapter());
    }
    if (sameChapter) {
        start = QString::number(a.getVerse());
    } else if (sameBook) {
        start = QStringLiteral("%1:%2").arg(a.getChapter()).arg(a.getVerse());
    } else {
        start = QStringLiteral("%1 %2:%3").arg(book).arg(a.getChapter()).arg(a.getVerse());
    }
    if (placeOf(a) == placeOf(b)) {
        return start;
    }
    // The end repeats just what differs from the start. Across books it is named in full, as in
    // "Malachi 4:5-Matthew 1:2"; across chapters of one book it gets chapter and verse, as in
    // "John 3:16-4:2".
    if (b.getTestament() != a.getTestament() || b.getBook() != a.getBook()) {
        return start + QStringLiteral("-%1 %2:%3")
                           .arg(utf8(b.getBookName()))
                           .arg(b.getChapter())
                           .arg(b.getVerse());
    }
    if (b.getChapter() != a.getChapter()) {
        return start + QStringLiteral("-%1:%2").arg(b.getChapter()).arg(b.getVerse());
    }
    return start + QStringLiteral("-%1").arg(b.getVerse());
}

// Dashes as typists and word processors write them, as SWORD reads them.
QString plainDashes(QString text)
{
    // Each is replaced one for one, so "3:16–18" with an en dash becomes "3:16-18" and the length
    // stays the same.
    for (const QChar dash : {QChar(0x2010), QChar(0x2011), QChar(0x2012), QChar(0x2013),
                             QChar(0x2014), QChar(0x2212)}) {
        text.replace(dash, QLatin1Char('-'));
    }
    return text;
}

} // namespace

QList<Bible> installedBibles()
{
    const QMutexLocker locker(&managerLock());
    QList<Bible> bibles;
    for (SWModule *m : bibleModules()) {
        bibles << bibleOf(*m);
    }
    // Ordered by what a reader sees, with the rules of the user's locale, instead of by module
    // name as the manager keeps them.
    std::sort(bibles.begin(), bibles.end(), [](const Bible &a, const Bible &b) {
        return a.description.localeAwareCompare(b.description) < 0;
    });
    return bibles;
}

// Writes bible only on success and error only on failure.
bool findBible(const QString &nameOrAbbreviation, Bible &bible, QString &error)
{
    const QMutexLocker locker(&managerLock());
    SWModule *m = findModule(nameOrAbbreviation, error);
    if (!m) {
        return false;
    }
    bible = bibleOf(*m);
    return true;
}

// Works in stages: find the module, turn the typed text into checked spans, name them in
// p.reference, then read their verses one at a time. An early return carries an error and no
// verses; p.bible is filled as soon as the module is known, so it can be set beside an error.
Passage lookUp(const QString &bibleName, const QString &reference)
{
    const QMutexLocker locker(&managerLock());
    Passage p;
    SWModule *module = findModule(bibleName, p.error);
    if (!module) {
        return p;
    }
    p.bible = bibleOf(*module);
    if (!dataPresent(*module, p.error)) {
        return p;
    }
    const QString typed = plainDashes(reference).simplified();
    if (typed.isEmpty()) {
        p.error =
            QCoreApplication::translate("Scripture", "Type a reference, such as John 3:16-18.");
        return p;
    }
    // Measured after simplified(), so surplus blanks do not count towards the limit.
    if (typed.size() > kMaxReference) {
        p.error =
            QCoreApplication::translate("Scripture", "A reference is at most %1 characters long.")
                .arg(kMaxReference);
        return p;
    }
    std::unique_ptr<VerseKey> parser(dynamic_cast<VerseKey *>(module->createKey()));
    // Also covers keyAt further down, which takes it as given that the module makes verse keys.
    if (!parser) {
        p.error =
            QCoreApplication::translate("Scripture", "%1 is not a Bible text.").arg(p.bible.name);
        return p;
    }
    useModuleLocale(*parser, *module);
    // Unnormalised, "John 22:1" stays chapter 22 and can be refused, where
    // SWORD would otherwise carry it over into Acts.
    parser->setAutoNormalize(false);
    // The parser's own text is the context for parts left out of the reference. The last argument
    // asks for ranges to be expanded, so that "John 3:16-18" comes back as one element with bounds
    // instead of its first verse alone.
    ListKey list = parser->parseVerseList(typed.toUtf8().constData(), parser->getText(), true);
    if (list.getCount() == 0) {
        p.error = QCoreApplication::translate(
                      "Scripture", "\"%1\" is not a Bible reference that %2 understands.")
                      .arg(reference.trimmed(), p.bible.abbreviation);
        return p;
    }

    std::vector<Span> spans;
    for (int i = 0; i < list.getCount(); ++i) {
        const VerseKey *element = dynamic_cast<const VerseKey *>(list.getElement(i));
        if (!element) {
            p.error = QCoreApplication::translate("Scripture", "\"%1\" is not a Bible reference.")
                          .arg(reference.trimmed());
            return p;
        }
        // The bounds are read at once into keys of their own: SWORD hands
        // both out through one shared key, and its copies carry the bounds.
        Span s;
        // An element without bounds is a single verse and serves as both ends.
        s.from =
            keyAt(*module, placeOf(element->isBoundSet() ? element->getLowerBound() : *element));
        s.to = keyAt(*module, placeOf(element->isBoundSet() ? element->getUpperBound() : *element));
        for (VerseKey *k : {s.from.get(), s.to.get()}) {
            const QString why = outsideBook(*k);
            if (!why.isEmpty()) {
                p.error = why;
                return p;
            }
        }
        // Comes after both ends are known to exist. Equal ends pass, being one verse; a range that
        // runs backwards would otherwise read no verse at all in the loop below.
        if (placeOf(*s.to) < placeOf(*s.from)) {
            p.error =
                QCoreApplication::translate("Scripture", "The range %1 %2:%3-%4:%5 runs backwards.")
                    .arg(utf8(s.from->getBookName()))
                    .arg(s.from->getChapter())
                    .arg(s.from->getVerse())
                    .arg(s.to->getChapter())
                    .arg(s.to->getVerse());
            return p;
        }
        spans.push_back(std::move(s));
    }

    QStringList parts;
    for (size_t i = 0; i < spans.size(); ++i) {
        parts << spanText(spans[i], i > 0 ? &spans[i - 1] : nullptr);
    }
    p.reference = parts.join(QStringLiteral(", "));

    // Runs on over all spans and counts missing verses too, so the limit holds for the whole
    // reference and not for each part of it.
    int count = 0;
    for (const Span &s : spans) {
        std::unique_ptr<VerseKey> k = keyAt(*module, placeOf(*s.from));
        // Needed for stepping: from John 3:36 the next verse must become 4:1. The key is still set
        // with normalising off, in keyAt, where the place has already been checked.
        k->setAutoNormalize(true);
        const Place last = placeOf(*s.to);
        // popError ends a span that reaches the Bible's very last verse: the key cannot move past
        // it, so the comparison alone would stay true forever.
        while (!k->popError() && placeOf(*k) <= last) {
            // The verse after the last one allowed trips this. What was read so far is dropped, so
            // that nobody gets a shortened passage along with the error.
            if (++count > kMaxVerses) {
                p.error = QCoreApplication::translate(
                              "Scripture", "The passage has more than %1 verses; choose a shorter "
                                           "one.")
                              .arg(kMaxVerses);
                p.verses.clear();
                p.missing.clear();
                return p;
            }
            Verse v;
            v.book = utf8(k->getBookName());
            v.chapter = k->getChapter();
            v.verse = k->getVerse();
            // verseText reads at the module's key, so the key is set first.
            module->setKey(*k);
            if (module->hasEntry(k.get())) {
                v.text = manager().verseText(*module);
            }
            // Catches both a verse the module lacks and one whose entry has no words left after
            // cleaning. It is only noted in missing; the look-up fails only when no verse has any
            // text.
            if (v.text.isEmpty()) {
                p.missing << v.reference();
            } else {
                p.verses.push_back(v);
            }
            k->increment();
        }
    }
    if (p.verses.empty()) {
        // An empty missing list here means that no verse was stepped through at all.
        p.error = p.missing.isEmpty()
                      ? QCoreApplication::translate("Scripture", "\"%1\" names no verse.")
                            .arg(reference.trimmed())
                      : QCoreApplication::translate("Scripture", "%1 has none of the verses %2.")
                            .arg(p.bible.abbreviation, p.reference);
    }
    return p;
}

namespace {

// The closing slash matters, because the path also stands in for AbsoluteDataPath. For a module
// named KJV the index file looked for is sword-index/KJV/lucene/segments.gen below the cache
// folder.
QString indexFolder(const SWModule &module)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/sword-index/") + utf8(module.getName()) + QLatin1Char('/');
}

bool indexPresent(const SWModule &module)
{
    // Asks for a file of the index itself, as the folder alone may be there from a build that
    // failed.
    return QFileInfo::exists(indexFolder(module) + QStringLiteral("lucene/segments.gen"));
}

// SWORD keeps a module's index below the module's own data folder, which is
// the system's and read-only; while the index is made or read, the module
// is shown a copy of its configuration that names the cache folder instead.
// Its texts are read through paths it took when it was made.
class IndexInCache
{
public:
    explicit IndexInCache(SWModule &module)
        : m_module(module), m_original(&module.getConfig()), m_copy(*m_original)
    {
        // The configuration is a multimap: without the erase, the insert would put a second value
        // beside the old one instead of replacing it.
        m_copy.erase("AbsoluteDataPath");
        m_copy.insert(sword::ConfigEntMap::value_type("AbsoluteDataPath",
                                                      indexFolder(module).toUtf8().constData()));
        m_module.setConfig(&m_copy);
    }
    // Runs before m_copy is destroyed, so the module never points to a configuration that is gone.
    // The cast is needed because getConfig hands the map out as const while setConfig wants it
    // without.
    ~IndexInCache() { m_module.setConfig(const_cast<sword::ConfigEntMap *>(m_original)); }
    // A copy would put the configuration back a second time, at a moment of its own.
    IndexInCache(const IndexInCache &) = delete;
    IndexInCache &operator=(const IndexInCache &) = delete;

private:
    SWModule &m_module;
    // Has to stay declared before m_copy, which is initialised from it.
    const sword::ConfigEntMap *m_original;
    sword::ConfigEntMap m_copy;
};

// The words as Lucene query terms: letters and digits only, so that
// nothing typed is read as query syntax.
QStringList queryTerms(const QString &words)
{
    QString plain;
    for (const QChar c : words) {
        // Other characters become blanks and so part words: God's "love" gives the terms god, s
        // and love. Lower case also keeps a typed AND, OR or NOT from acting as a Lucene operator.
        // Text of punctuation alone gives an empty list.
        plain += c.isLetterOrNumber() ? c.toLower() : QChar(u' ');
    }
    return plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// userData is the caller's std::function, passed through SWORD as a bare pointer; it may be empty,
// in which case nothing is reported.
void reportPercent(char percent, void *userData)
{
    const auto *progress = static_cast<const std::function<void(int)> *>(userData);
    if (progress && *progress) {
        (*progress)(int(percent));
    }
}

} // namespace

bool hasSearchIndex(const QString &bibleName)
{
    const QMutexLocker locker(&managerLock());
    QString error;
    SWModule *module = findModule(bibleName, error);
    // An unknown Bible counts as having no index; the message from findModule is dropped.
    return module && indexPresent(*module);
}

// The lock is held for the whole build and progress is called under it. The callback must
// therefore not call any exported function here, which would wait for that same lock, and other
// threads' look-ups wait until the build ends.
bool buildSearchIndex(const QString &bibleName, QString &error,
                      const std::function<void(int)> &progress)
{
    const QMutexLocker locker(&managerLock());
    SWModule *module = findModule(bibleName, error);
    if (!module || !dataPresent(*module, error)) {
        return false;
    }
    const QString folder = indexFolder(*module);
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("Scripture", "Cannot make the folder %1.").arg(folder);
        return false;
    }
    // Made only after dataPresent has read the real data path, and kept to the end of the
    // function, so that both the build and the check after it run with the cache folder in place.
    const IndexInCache cache(*module);
    // Success takes both a result of 0 and the index file on disk. The const_cast is only there
    // for the void pointer; reportPercent turns it back into a pointer to const.
    if (module->createSearchFramework(&reportPercent,
                                      const_cast<std::function<void(int)> *>(&progress)) != 0 ||
        !indexPresent(*module)) {
        error = QCoreApplication::translate("Scripture",
                                            "The search index of %1 could not be made in %2.")
                    .arg(utf8(module->getName()), folder);
        return false;
    }
    return true;
}

// Uses the index when there is one and otherwise lets SWORD read the verses. Finding nothing is no
// error: the result then has no verses and an empty error.
SearchResult search(const QString &bibleName, const QString &words, SearchKind kind)
{
    const QMutexLocker locker(&managerLock());
    SearchResult r;
    SWModule *module = findModule(bibleName, r.error);
    if (!module) {
        return r;
    }
    r.bible = bibleOf(*module);
    if (!dataPresent(*module, r.error)) {
        return r;
    }
    const QString wanted = words.simplified();
    if (wanted.isEmpty()) {
        r.error = QCoreApplication::translate("Scripture", "Type the words to search for.");
        return r;
    }
    if (wanted.size() > kMaxReference) {
        r.error =
            QCoreApplication::translate("Scripture", "Search for at most %1 characters at a time.")
                .arg(kMaxReference);
        return r;
    }
    // SWORD's own search, case-insensitive (REG_ICASE is 2): -4 asks its
    // Lucene index, -1 reads every verse for a phrase, -2 for every word.
    constexpr int kIgnoreCase = 2;
    constexpr int kIndexed = -4;
    std::unique_ptr<IndexInCache> cache;
    QByteArray query = wanted.toUtf8();
    int type = kind == SearchKind::Phrase ? -1 : -2;
    if (indexPresent(*module)) {
        const QStringList terms = queryTerms(wanted);
        // Text such as "?!" passes the test for blanks above but leaves no term to ask the index
        // for.
        if (terms.isEmpty()) {
            r.error = QCoreApplication::translate("Scripture", "Type the words to search for.");
            return r;
        }
        // For the words living water, a phrase search asks for "living water" in quotes, any other
        // for +living +water, where the plus makes each term required.
        query =
            (kind == SearchKind::Phrase ? QStringLiteral("\"%1\"").arg(terms.join(QLatin1Char(' ')))
                                        : QStringLiteral("+") + terms.join(QStringLiteral(" +")))
                .toUtf8();
        cache = std::make_unique<IndexInCache>(*module);
        type = kIndexed;
    }
    // The list belongs to the module and lasts after the cache configuration is taken back in the
    // next line, but another search on the module would overwrite it.
    ListKey &hits = module->search(query.constData(), type, kIgnoreCase);
    cache.reset();
    // In Bible order: the index answers by relevance.
    std::vector<Place> places;
    for (int i = 0; i < hits.getCount(); ++i) {
        const sword::SWKey *hit = hits.getElement(i);
        if (const auto *e = dynamic_cast<const VerseKey *>(hit)) {
            places.push_back(placeOf(e->isBoundSet() ? e->getLowerBound() : *e));
        } else if (hit) {
            // A key by its text, which SWORD writes in English.
            std::unique_ptr<VerseKey> k(dynamic_cast<VerseKey *>(module->createKey()));
            // Must come before setText, which reads the book name in the key's locale.
            k->setLocale("en_US");
            k->setText(hit->getText());
            places.push_back(placeOf(*k));
        }
    }
    std::sort(places.begin(), places.end());
    // unique drops only equal neighbours, so it relies on the sort before it.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const Place &place : places) {
        std::unique_ptr<VerseKey> k = keyAt(*module, place);
        Verse v;
        v.book = utf8(k->getBookName());
        v.chapter = k->getChapter();
        v.verse = k->getVerse();
        module->setKey(*k);
        // Unlike lookUp, this keeps a verse even when its text comes out empty.
        v.text = manager().verseText(*module);
        r.verses.push_back(v);
    }
    return r;
}

void addModuleFolder(const QString &folder)
{
    const QMutexLocker locker(&managerLock());
    // Absolute and with one closing slash, so that the same folder given as "bibles" and as
    // "./bibles/" is listed once.
    const QString path = QDir(folder).absolutePath() + QLatin1Char('/');
    if (!addedFolders().contains(path)) {
        addedFolders() << path;
    }
    // For a manager that already exists; the list by itself only takes effect when one is made.
    manager().augmentModules(path.toUtf8().constData());
}

// The exported functions give out values and no module pointers, so callers hold nothing that dies
// with the old manager. Added folders are kept and loaded again.
void lookForBibles()
{
    const QMutexLocker locker(&managerLock());
    // Made again, reading SWORD's folders afresh, at the next use.
    managerSlot().reset();
}

} // namespace Scripture

// C linkage keeps the name unmangled, so that the program can find the function by name after
// loading the module.
extern "C" Q_DECL_EXPORT const Scripture::Backend *vesperonScriptureBackend()
{
    // The entries are matched by position, so their order must follow the members of Backend.
    // Being static, the table stays valid after the call for as long as the module is loaded.
    static const Scripture::Backend backend{
        Scripture::kBackendVersion,   &Scripture::installedBibles, &Scripture::findBible,
        &Scripture::lookUp,           &Scripture::search,          &Scripture::hasSearchIndex,
        &Scripture::buildSearchIndex, &Scripture::addModuleFolder, &Scripture::lookForBibles};
    return &backend;
}
