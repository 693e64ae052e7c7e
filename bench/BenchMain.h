#pragma once

// The one main() of the benchmarks (BenchMain.cpp): it makes the application
// object a benchmark asks for, runs its set-up, every benchmark, and its
// clean-up. Each bench_*.cpp defines benchSetup().
#include <functional>

struct BenchSetup
{
    // Core needs no platform; Gui and Widgets draw on the offscreen one.
    enum class App
    {
        Core,
        Gui,
        Widgets
    };
    App app = App::Core;
    // Keep a QT_QPA_PLATFORM that is set, to measure on a real display.
    bool keepPlatform = false;
    // After the application object exists, before the first benchmark.
    std::function<void()> before = nullptr;
    // After the last benchmark, while the application object still exists.
    std::function<void()> after = nullptr;
};

BenchSetup benchSetup();
