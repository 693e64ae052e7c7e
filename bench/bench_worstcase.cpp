// The worst items the show must still handle at once: a chord sheet of
// 10,000 lines drawn at 1080p (the target: within 200 ms, whatever the
// item's size), and an item cut into 400,000 screens at "&".
#include "BenchLibrary.h"
#include "BenchMain.h"
#include "TestLibrary.h"

#include "DocumentTestAccess.h"
#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString hugeChordSheet(int lines, int variant)
{
    QString text;
    text.reserve(lines * 60);
    text += QStringLiteral("Variant %1\r\n").arg(variant); // a new text: no fitting remembered
    for (int line = 0; line < lines; ++line) {
        text += QStringLiteral("|{G}Praise God from {D}whom all {Em}bless{C}ings flow, %1|\r\n")
                    .arg(line);
    }
    return text;
}

// Draws a 10,000-line chord sheet (layout 7) at 1920 x 1080, from nothing
// each time: fitting it and drawing it.
void BM_DrawChordSheet10000Lines(benchmark::State &state)
{
    TestLibrary lib;
    const int schedule = lib.addSchedule(QStringLiteral("Worst"));
    lib.addEntry(schedule, lib.addItem(QStringLiteral("Huge"), 7, QString(), QStringLiteral("x")),
                 1);
    auto doc = lib.openDocument();
    DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
    doc->BuildScreenList();
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DocumentTestAccess::screens(*doc).items[0] = ScreenRecords::whole(
            7, QString(), QString(), hugeChordSheet(int(state.range(0)), ++variant), QString());
        state.ResumeTiming();
        QPainter painter(&image);
        DrawScreen(painter, *doc, image.rect(), 0, DrawMode::Screen);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawChordSheet10000Lines)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Builds the screen list of one item of layout 3 cut into 400,000 pieces.
void BM_Cut400000Pieces(benchmark::State &state)
{
    TestLibrary lib;
    QString text;
    const int pieces = int(state.range(0));
    text.reserve(pieces * 8);
    for (int i = 0; i < pieces; ++i) {
        text += i == 0 ? QStringLiteral("x\n") : QStringLiteral("&\nx\n");
    }
    const int schedule = lib.addSchedule(QStringLiteral("Worst"));
    lib.addEntry(schedule, lib.addItem(QStringLiteral("Long"), 3, QString(), text), 1);
    auto doc = lib.openDocument();
    DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
    for (auto _ : state) {
        doc->BuildScreenList();
        benchmark::DoNotOptimize(doc->screens().items.size());
    }
    state.counters["screens"] = double(doc->screens().items.size());
}
BENCHMARK(BM_Cut400000Pieces)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Gui, .keepPlatform = true};
}
