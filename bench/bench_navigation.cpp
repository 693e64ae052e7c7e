// From a key press to the next screen composed in a 1920x1080 back buffer,
// stepping through the starter schedule.
#include "BenchMain.h"
#include "TestLibrary.h"

#include "DocumentTestAccess.h"
#include "document/VesperonDoc.h"
#include "show/ShowKeys.h"
#include "show/ShowNavigator.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A show host with no window: each screen the navigator asks for is painted into an image in
// memory. Key posting, stopping and scrolling do nothing, and the dialogs return 0 at once, so the
// benchmark never waits for a user.
class BufferHost : public ShowHost
{
public:
    explicit BufferHost(CVesperonDoc &doc) : m_doc(doc), buffer(1920, 1080, QImage::Format_RGB32) {}
    void composeScreen(int index, DrawMode mode, const ScreenHooks &hooks) override
    {
        QPainter painter(&buffer);
        DrawScreen(painter, m_doc, buffer.rect(), index, mode, hooks);
    }
    void postKey(int) override {}
    void postStop() override {}
    void toggleDisplayWindow() override {}
    int runGotoDialog() override { return 0; }
    int runShowMenu() override { return 0; }
    int runShortShowMenu() override { return 0; }
    void scrollMainView(int) override {}

    CVesperonDoc &m_doc;
    QImage buffer;
};

void BM_KeyToComposedScreen(benchmark::State &state)
{
    TestLibrary lib(TestLibrary::Content::Starter);
    auto doc = lib.openDocument();
    DocumentTestAccess::selection(*doc).currentScheduleID = 1;
    BufferHost host(*doc);
    CShowNavigator nav(*doc, host);
    nav.Start();
    nav.OnKeyDown(ShowKey::A);
    // One short of the last index: with lastScreen 10 this is 9, so Down is pressed with
    // nextScreen at 8 at most and the steps stay clear of the end.
    const int songScreens = doc->screens().lastScreen - 1;
    for (auto _ : state) {
        // The rewind is timed too, but costs no more than a comparison and an assignment.
        if (nav.nextScreen >= songScreens) {
            nav.nextScreen = 0;
        }
        nav.OnKeyDown(ShowKey::Down);
        benchmark::DoNotOptimize(host.buffer.constBits());
    }
}
BENCHMARK(BM_KeyToComposedScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Gui};
}
