#include "TestRegistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

std::vector<testing_support::TestFactory> &testing_support::registeredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

// Runs every registered test class. Arguments are passed on to each class, so
// "-v2" or "-o file" work as usual; a class name given as the first argument
// runs only that class.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmoor");
    QApplication::setApplicationName("VesperonTests");

    QStringList args = QApplication::arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith('-')) {
        only = args.takeAt(1);
    }
    int failures = 0;
    for (const auto &factory : testing_support::registeredTests()) {
        std::unique_ptr<QObject> test = factory();
        if (!only.isEmpty() && only != test->metaObject()->className()) {
            continue;
        }
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
