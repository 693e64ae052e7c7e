// Building the screen list of a 150-entry schedule of chord sheets cut into
// three pieces each (450 screens) on a 10,000-item library, and creating the
// document on that library.
#include "BenchLibrary.h"

#include "document/VesperonDoc.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QString &connectText()
{
    static QTemporaryDir dir;
    static QString text = BenchLibrary::create(dir.path(), 10000, 150);
    return text;
}

void BM_BuildScreenList(benchmark::State &state)
{
    CVesperonDoc doc;
    doc.OnNewDocument(connectText());
    doc.selection.currentScheduleID = 1;
    for (auto _ : state) {
        doc.BuildScreenList();
        benchmark::DoNotOptimize(doc.screens().items.size());
    }
    state.counters["screens"] = double(doc.screens().items.size());
}
BENCHMARK(BM_BuildScreenList)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_CreateDocument(benchmark::State &state)
{
    connectText();
    for (auto _ : state) {
        CVesperonDoc doc;
        doc.OnNewDocument(connectText());
        benchmark::DoNotOptimize(doc.selection.currentVPD);
    }
}
BENCHMARK(BM_CreateDocument)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
