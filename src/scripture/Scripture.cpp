/*
 * Forwards the Scripture calls to a table of function pointers that a shared library hands over
 * when first needed. module() loads that table once and keeps the outcome, good or bad, until the
 * program ends. Without a usable table a call gives an empty result, false or nothing, and where
 * the signature has room for a reason it passes on the stored load error.
 */
#include "scripture/Scripture.h"

#include "scripture/ScriptureBackend.h"
#include "store/ProgramModules.h"

#include <QCoreApplication>

namespace Scripture {

namespace {

struct Loaded
{
    const Backend *backend = nullptr;
    QString error; // why there is none
};

Loaded load()
{
    Loaded loaded;
    QString reason;
    const auto entry = reinterpret_cast<ScriptureBackendEntry>(ProgramModules::resolve(
        QStringLiteral("libvesperon_sword.so"), "vesperonScriptureBackend", &reason));
    const Backend *backend = entry ? entry() : nullptr;
    // Checked before a function pointer is used: a table of another layout would send calls
    // through the wrong slots.
    if (backend && backend->version == kBackendVersion) {
        loaded.backend = backend;
        return loaded;
    }
    if (backend) {
        reason = QCoreApplication::translate("Scripture", "%1 is of another version.")
                     .arg(QStringLiteral("libvesperon_sword.so"));
    }
    loaded.error =
        QCoreApplication::translate("Scripture", "Bible texts cannot be read: %1").arg(reason);
    return loaded;
}

// Loaded at the first use, once, whichever thread asks first.
const Loaded &module()
{
    // A failed load is kept too, so a library put in place later is found only after a restart.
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
    // False stands both for no index and for no backend; unavailable() tells them apart.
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
    // Without a backend the folder is dropped, not remembered for later.
    if (const Backend *b = module().backend) {
        b->addModuleFolder(folder);
    }
}

void lookForBibles()
{
    if (const Backend *b = module().backend) {
        b->lookForBibles();
    }
}

} // namespace Scripture
