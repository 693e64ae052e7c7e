// Building the screen list of a 150-entry schedule of chord sheets cut into
// three pieces each (450 screens) on a 10,000-item library, and creating the
// document on that library.
#include "BenchLibrary.h"
#include "BenchMain.h"

#include "DocumentTestAccess.h"
#include "document/VesperonDoc.h"

#include <benchmark/benchmark.h>

namespace {
void BM_BuildScreenList(benchmark::State &state)
{
    CVesperonDoc doc;
    doc.OnNewDocument(BenchLibrary::large());
    DocumentTestAccess::selection(doc).currentScheduleID = 1;
    for (auto _ : state) {
        doc.BuildScreenList();
        benchmark::DoNotOptimize(doc.screens().items.size());
    }
    state.counters["screens"] = double(doc.screens().items.size());
}
BENCHMARK(BM_BuildScreenList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_CreateDocument(benchmark::State &state)
{
    BenchLibrary::large();
    for (auto _ : state) {
        CVesperonDoc doc;
        doc.OnNewDocument(BenchLibrary::large());
        benchmark::DoNotOptimize(doc.selection().currentVPD);
    }
}
BENCHMARK(BM_CreateDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Core};
}
