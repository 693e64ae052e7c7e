// Printing a chord sheet of three pages (three screens of 15 lines with
// chords above the words and barlines, layout 7) at 600 dpi: the printable
// item's screens built, divided into pages and drawn on a PDF writer, as
// Print and the --print-pdf option do. "per_page" is the time of one page.
#include "BenchMain.h"
#include "TestLibrary.h"

#include "DocumentTestAccess.h"
#include "document/VesperonDoc.h"
#include "store/ItemsSet.h"
#include "view/MainViewPrintout.h"
#include "view/SongSheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Prints one stored item to a PDF in memory, round after round. The before hook in benchSetup
// fills the two globals and has to run first, since printPages works on the document they hold.
// The two benchmarks call printPages with only the black-and-white option differing, and the after
// hook releases both globals.
std::unique_ptr<TestLibrary> g_library;
std::unique_ptr<CVesperonDoc> g_doc;

QString threePages()
{
    QStringList screens;
    for (int screen = 0; screen < 3; ++screen) {
        QStringList lines;
        for (int line = 0; line < 15; ++line) {
            lines << QStringLiteral("|{G}Praise God from {D}whom all {Em}bless{C}ings flow, %1|")
                         .arg(line);
        }
        screens << lines.join(QLatin1Char('\n'));
    }
    // A line holding only & stands between screens and not after the last, so the text has 45 sung
    // lines and two separators.
    return screens.join(QStringLiteral("\n&\n"));
}

void printPages(benchmark::State &state, bool blackAndWhite)
{
    // Both benchmarks share the document, so each run sets both options rather than inherit what
    // the last one left.
    DocumentTestAccess::print(*g_doc).printTranspose = 2;
    DocumentTestAccess::print(*g_doc).blackAndWhite = blackAndWhite;
    int pages = 0;
    for (auto _ : state) {
        MainViewPrintout printout(*g_doc);
        QByteArray pdf;
        // The writer writes to the buffer and the buffer to pdf; declared in this order, each is
        // destroyed before the one it writes to.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(PdfPageLayout(QPageSize(QPageSize::A4)));
        QString error;
        // A failed print ends the run with its error and leaves the counters below unset.
        if (!printout.print(writer, error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        pages += printout.pageCount();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    // The rate is pages per second, and inverting it gives seconds per page: 30 pages in 6 seconds
    // give 0.2.
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
}

void BM_ChordSheet3PagesAt600Dpi(benchmark::State &state)
{
    printPages(state, false);
}

void BM_ChordSheet3PagesAt600DpiBlackAndWhite(benchmark::State &state)
{
    printPages(state, true);
}

} // namespace

BENCHMARK(BM_ChordSheet3PagesAt600Dpi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChordSheet3PagesAt600DpiBlackAndWhite)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Gui,
            .keepPlatform = true,
            .before =
                [] {
                    g_library = std::make_unique<TestLibrary>();
                    const int id =
                        g_library->addItem(QStringLiteral("Doxology"), 7, QString(), threePages());
                    g_doc = g_library->openDocument();
                    // Selects the new item by the ID that addItem returned.
                    g_doc->itemsSet().Query(QStringLiteral("ID=%1").arg(id), QString());
                    DocumentTestAccess::modes(*g_doc).mainView = MainViewMode::PrintableItem;
                },
            .after =
                [] {
                    // The document was opened from the library, so it goes first.
                    g_doc.reset();
                    g_library.reset();
                }};
}
