// The schedule manager on a 10,000-item library: loading a 150-entry
// schedule into the content list, and saving it.
#include "BenchLibrary.h"
#include "BenchMain.h"

#include "document/VesperonDoc.h"
#include "schedules/ScheduleContent.h"
#include "schedules/ScheduleManagerDlg.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {
void BM_LoadScheduleIntoContentList(benchmark::State &state)
{
    CVesperonDoc doc;
    doc.OnNewDocument(BenchLibrary::large());
    CScheduleManagerDlg dlg(doc);
    auto *schedules = dlg.findChild<QListWidget *>(QStringLiteral("list1015"));
    for (auto _ : state) {
        // Row 0 is still current after the first pass, and setting it again would change no
        // selection; clearing it makes each pass select the schedule anew.
        schedules->clearSelection();
        schedules->setCurrentRow(0);
        benchmark::DoNotOptimize(dlg.contentEntries().size());
    }
    state.counters["entries"] = double(dlg.contentEntries().size());
}
BENCHMARK(BM_LoadScheduleIntoContentList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SaveSchedule(benchmark::State &state)
{
    CVesperonDoc doc;
    doc.OnNewDocument(BenchLibrary::large());
    // Loaded once, outside the timing, and written back unchanged, so each pass saves the same
    // entries and the shared large library keeps its schedule for the other benchmark.
    const QStringList entries = ScheduleContent::Load(doc, 1);
    for (auto _ : state) {
        ScheduleContent::Write(doc, 1, entries);
    }
    state.counters["entries"] = double(entries.size());
}
BENCHMARK(BM_SaveSchedule)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
} // namespace

BenchSetup benchSetup()
{
    // The schedule manager is a widget dialog, and Qt widgets need a QApplication.
    return {.app = BenchSetup::App::Widgets};
}
