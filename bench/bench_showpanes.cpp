// The operator's console against the display window, stepping through the
// starter schedule in a 1920x1080 display window:
//  - KeyToDisplay: a key to the next screen composed in the display window,
//    with the console's panes hidden (0) and shown (1); the panes are drawn
//    after the display window has its screen, so the two should not differ;
//  - PanesAfterKey: what the console then adds (both panes at 480x270, and
//    the schedule list following the show).
#include "BenchMain.h"
#include "TestLibrary.h"

#include "document/VesperonDoc.h"
#include "show/FullScreenWnd.h"
#include "show/ShowKeys.h"
#include "view/ShowPanesUi.h"
#include "view/VesperonView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct RunningShow
{
    TestLibrary lib{TestLibrary::Content::Starter};
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonView> view;
    CShowPanes panes;
    int songScreens = 0;

    explicit RunningShow(bool panesShown)
    {
        // A display window of 1920x1080 wherever the show runs.
        lib.exec(QStringLiteral(
            "UPDATE config SET [Full Screen]=0, [Top]=0, [Left]=0, [Bottom]=1080, [Right]=1920"));
        doc = lib.openDocument();
        doc->SelectSchedule(1, QStringLiteral("Sunday Morning"));
        view = std::make_unique<CVesperonView>(doc.get());
        view->resize(1000, 800);
        view->show();
        if (panesShown) {
            view->setShowPanes(&panes);
            panes.show();
        }
        view->OnGo();
        view->OnKeyDown(ShowKey::A);
        QCoreApplication::processEvents();
        songScreens = doc->screens().lastScreen - 1;
    }
    ~RunningShow() { view->OnStop(); }

    void step()
    {
        if (view->navigator().nextScreen >= songScreens) {
            view->navigator().nextScreen = 0;
        }
        view->OnKeyDown(ShowKey::Down);
    }
};

void BM_KeyToDisplay(benchmark::State &state)
{
    RunningShow show(state.range(0) != 0);
    for (auto _ : state) {
        show.step();
        benchmark::DoNotOptimize(show.view->navigator().nextScreen);
        state.PauseTiming();
        QCoreApplication::processEvents(); // the display's paint and the console
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyToDisplay)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PanesAfterKey(benchmark::State &state)
{
    RunningShow show(true);
    for (auto _ : state) {
        state.PauseTiming();
        show.step();
        state.ResumeTiming();
        // Only what was posted to the view: the console's refresh.
        QCoreApplication::sendPostedEvents(show.view.get(), 0);
        benchmark::DoNotOptimize(show.panes.nextImage().constBits());
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanesAfterKey)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Widgets};
}
