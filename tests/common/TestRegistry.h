#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Every tst_*.cpp of a folder registers its test classes here; the shared
// main() runs them all, so one executable serves one subsystem folder.
namespace testing_support {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

struct RegisteredTest
{
    TestFactory factory;
    // About the SQLite library file itself: not run when this run's
    // libraries are on a server (see TestLibrary::onServer).
    bool fileOnly = false;
};

std::vector<RegisteredTest> &registeredTests();

struct Registrar
{
    Registrar(TestFactory f, bool fileOnly)
    {
        registeredTests().push_back({std::move(f), fileOnly});
    }
};

} // namespace testing_support

#define VESPERON_TEST(Class)                                                                       \
    static testing_support::Registrar registrar_##Class(                                           \
        [] { return std::unique_ptr<QObject>(new Class); }, false)

#define VESPERON_FILE_TEST(Class)                                                                  \
    static testing_support::Registrar registrar_##Class(                                           \
        [] { return std::unique_ptr<QObject>(new Class); }, true)

// In a test function about the library file or SQLite itself.
#define SKIP_ON_SERVER_LIBRARY()                                                                   \
    do {                                                                                           \
        if (qEnvironmentVariable("VESPERON_TEST_LIBRARY") == QLatin1String("psql"))                \
            QSKIP("about a SQLite library file");                                                  \
    } while (false)
