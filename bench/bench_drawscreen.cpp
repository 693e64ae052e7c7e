// Drawing one screen into the show's back buffer: a 30-line chord sheet
// with chords and barlines (layout 7) and a 12-line song with headings
// (layout 5), at Normal Font 400 (the benchmark library's configuration).
#include "BenchLibrary.h"
#include "BenchMain.h"
#include "DocumentTestAccess.h"

#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"
#include "show/ShowSurface.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Shared by both benchmarks; made and released by the hooks in benchSetup(), so that it does not
// outlive the application object.
std::unique_ptr<CVesperonDoc> g_doc;

QString chordSheet()
{
    QString text;
    for (int line = 0; line < 30; ++line) {
        text += QStringLiteral("|{G}Praise God from {D}whom all {Em}bless{C}ings flow, %1|\r\n")
                    .arg(line);
    }
    return text;
}

QString song()
{
    QString text;
    for (int line = 0; line < 12; ++line) {
        text +=
            QStringLiteral("Amazing {G}grace! how {C}sweet the {G}sound, line %1\r\n").arg(line);
    }
    return text;
}

// Replaces the document's screens with record at index 0, followed by the end and menu screens, so
// no schedule has to be built. The lists filled in the loop run parallel to items, one value per
// screen, and must stay as long as it is.
void useScreen(const QString &record)
{
    ScreenList &s = DocumentTestAccess::screens(*g_doc);
    // Google Benchmark may call a benchmark function several times, so the screens of the call
    // before go first.
    s.clear();
    s.items << record << ScreenRecords::endScreen() << ScreenRecords::menuScreen();
    s.lastScreen = 2;
    for (int i = 0; i < 3; ++i) {
        s.scheduleflags.push_back(0);
        s.schedulecount.push_back(1);
        s.schedulecountof.push_back(1);
        s.FRcol.push_back(255), s.FGcol.push_back(255), s.FBcol.push_back(255);
        s.F2Rcol.push_back(255), s.F2Gcol.push_back(255), s.F2Bcol.push_back(0);
        s.BRcol.push_back(0), s.BGcol.push_back(0), s.BBcol.push_back(128);
        s.Transpose.push_back(12 + 2);
        s.PreferFlats.push_back(0);
    }
}

void drawScreen(benchmark::State &state, const QString &record)
{
    useScreen(record);
    QImage image(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    // 3780 dots per metre is 96 dots per inch (3780 * 0.0254 = 96.01), which fixes the pixel size
    // of fonts given in points whatever the machine.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        // Made anew in each pass and ended with it, so its set-up and finish count in the time.
        QPainter painter(&image);
        DrawScreen(painter, *g_doc, image.rect(), 0, DrawMode::Screen);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ChordSheet30Lines(benchmark::State &state)
{
    drawScreen(state, ScreenRecords::whole(7, QString(), QString(), chordSheet(), QString()));
}

void BM_Song12Lines(benchmark::State &state)
{
    drawScreen(state, ScreenRecords::whole(5, QStringLiteral("Amazing Grace"),
                                           QStringLiteral("John Newton"), song(), QString()));
}

} // namespace

BENCHMARK(BM_ChordSheet30Lines)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Song12Lines)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BenchSetup benchSetup()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return {.app = BenchSetup::App::Gui,
            .keepPlatform = true,
            .before =
                [] {
                    folder = std::make_unique<QTemporaryDir>();
                    g_doc = std::make_unique<CVesperonDoc>();
                    // Four items are enough, as useScreen() supplies the screens that are drawn.
                    // The folder has to exist before this call.
                    g_doc->OnNewDocument(BenchLibrary::create(folder->path(), 4, 1));
                },
            .after =
                [] {
                    // The document goes first, so that it no longer uses the library when the
                    // folder deletes its files.
                    g_doc.reset();
                    folder.reset();
                }};
}
