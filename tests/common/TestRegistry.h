#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Every tst_*.cpp of a folder registers its test classes here; the shared
// main() runs them all, so one executable serves one subsystem folder.
namespace testing_support {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory> &registeredTests();

struct Registrar
{
    explicit Registrar(TestFactory f) { registeredTests().push_back(std::move(f)); }
};

} // namespace testing_support

#define VESPERON_TEST(Class)                                                                       \
    static testing_support::Registrar registrar_##Class(                                           \
        [] { return std::unique_ptr<QObject>(new Class); })
