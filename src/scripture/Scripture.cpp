#include "scripture/Scripture.h"

#include "scripture/ScriptureBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Scripture {

namespace {

struct Loaded
{
    const Backend *backend = nullptr;
    QString error; // why there is none
};

// Where the module is: beside the installed program's libraries, found
// from the program's own folder, and in a build tree where it was built.
QStringList moduleCandidates()
{
    QStringList paths;
    if (QCoreApplication::instance()) {
        paths << QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral(VESPERON_SWORD_MODULE_FROM_BIN));
    }
#ifdef VESPERON_SWORD_MODULE_BUILT
    paths << QStringLiteral(VESPERON_SWORD_MODULE_BUILT);
#endif
    return paths;
}

Loaded load()
{
    Loaded loaded;
    QStringList reasons;
    for (const QString &path : moduleCandidates()) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // The module stays loaded when the QLibrary goes (it is never
        // unloaded): SWORD keeps its manager until the program ends.
        QLibrary library(path);
        const auto entry =
            reinterpret_cast<ScriptureBackendEntry>(library.resolve("vesperonScriptureBackend"));
        const Backend *backend = entry ? entry() : nullptr;
        if (backend && backend->version == kBackendVersion) {
            loaded.backend = backend;
            return loaded;
        }
        reasons << (entry ? QCoreApplication::translate("Scripture", "%1 is of another version.")
                                .arg(QDir::toNativeSeparators(path))
                          : library.errorString());
    }
    if (reasons.isEmpty()) {
        reasons << QCoreApplication::translate("Scripture", "%1 is not installed.")
                       .arg(QStringLiteral("libvesperon_sword.so"));
    }
    loaded.error = QCoreApplication::translate("Scripture", "Bible texts cannot be read: %1")
                       .arg(reasons.join(QLatin1Char(' ')));
    return loaded;
}

// Loaded at the first use, once, whichever thread asks first.
const Loaded &module()
{
    static const Loaded loaded = load();
    return loaded;
}

} // namespace

QString unavailable()
{
    return module().error;
}

QList<Bible> installedBibles()
{
    const Backend *b = module().backend;
    return b ? b->installedBibles() : QList<Bible>();
}

bool findBible(const QString &nameOrAbbreviation, Bible &bible, QString &error)
{
    if (const Backend *b = module().backend) {
        return b->findBible(nameOrAbbreviation, bible, error);
    }
    error = module().error;
    return false;
}

Passage lookUp(const QString &bible, const QString &reference)
{
    if (const Backend *b = module().backend) {
        return b->lookUp(bible, reference);
    }
    Passage p;
    p.error = module().error;
    return p;
}

SearchResult search(const QString &bible, const QString &words, SearchKind kind)
{
    if (const Backend *b = module().backend) {
        return b->search(bible, words, kind);
    }
    SearchResult r;
    r.error = module().error;
    return r;
}

bool hasSearchIndex(const QString &bible)
{
    const Backend *b = module().backend;
    return b && b->hasSearchIndex(bible);
}

bool buildSearchIndex(const QString &bible, QString &error,
                      const std::function<void(int)> &progress)
{
    if (const Backend *b = module().backend) {
        return b->buildSearchIndex(bible, error, progress);
    }
    error = module().error;
    return false;
}

void addModuleFolder(const QString &folder)
{
    if (const Backend *b = module().backend) {
        b->addModuleFolder(folder);
    }
}

} // namespace Scripture
