#include "RemoteTestClients.h"
#include "TestOutputFiles.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

std::vector<testing_support::RegisteredTest> &testing_support::registeredTests()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

// Runs every registered test class. Arguments are passed on to each class, so
// "-v2" works as usual; when several classes run, each "-o" file gets the
// class name in its name. A class name given as the first argument runs only
// that class, with the arguments as given.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmoor");
    QApplication::setApplicationName("VesperonTests");
    // Settings of this run's own: test executables run side by side, and a
    // setting one of them makes for a moment (Database/ReadOnly) must not
    // reach the libraries another opens.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    LinkRemoteServerIn();

    QStringList args = QApplication::arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith('-')) {
        only = args.takeAt(1);
    }
    const bool severalClasses = only.isEmpty() && testing_support::registeredTests().size() > 1;
    int failures = 0;
    const bool onServer = qEnvironmentVariable("VESPERON_TEST_LIBRARY") == QLatin1String("psql");
    for (const auto &registered : testing_support::registeredTests()) {
        if (registered.fileOnly && onServer) {
            continue;
        }
        std::unique_ptr<QObject> test = registered.factory();
        const QString name = QString::fromLatin1(test->metaObject()->className());
        if (!only.isEmpty() && only != name) {
            continue;
        }
        failures += QTest::qExec(test.get(), severalClasses ? ArgumentsForClass(args, name) : args);
    }
    return failures == 0 ? 0 : 1;
}
