/*
 * Runs the benchmarks linked into the program between a set-up and a clean-up hook, with the
 * application object alive throughout.
 */
#include "BenchMain.h"

#include "RemoteTestClients.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

int main(int argc, char **argv)
{
    const BenchSetup setup = benchSetup();
    // Qt reads the platform name while the application object is constructed, so it has to be set
    // before the switch. An empty variable counts as unset even with keepPlatform.
    if (setup.app != BenchSetup::App::Core &&
        (!setup.keepPlatform || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app;
    switch (setup.app) {
    case BenchSetup::App::Core:
        app = std::make_unique<QCoreApplication>(argc, argv);
        break;
    case BenchSetup::App::Gui:
        app = std::make_unique<QGuiApplication>(argc, argv);
        break;
    case BenchSetup::App::Widgets:
        app = std::make_unique<QApplication>(argc, argv);
        break;
    }
    LinkRemoteServerIn();
    if (setup.before) {
        setup.before();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (setup.after) {
        setup.after();
    }
    return 0;
}
