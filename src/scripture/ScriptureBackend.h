#pragma once

#include "scripture/Scripture.h"

// What the SWORD module (sword/SwordTexts.cpp) hands the program: the
// functions of Scripture.h. Both sides are built together; the version
// guards against a module left over from another build.
namespace Scripture {

inline constexpr int kBackendVersion = 2;

struct Backend
{
    int version;
    QList<Bible> (*installedBibles)();
    bool (*findBible)(const QString &nameOrAbbreviation, Bible &bible, QString &error);
    Passage (*lookUp)(const QString &bible, const QString &reference);
    SearchResult (*search)(const QString &bible, const QString &words, SearchKind kind);
    bool (*hasSearchIndex)(const QString &bible);
    bool (*buildSearchIndex)(const QString &bible, QString &error,
                             const std::function<void(int)> &progress);
    void (*addModuleFolder)(const QString &folder);
    void (*lookForBibles)();
};

} // namespace Scripture

// The module's one exported function.
using ScriptureBackendEntry = const Scripture::Backend *(*)();
