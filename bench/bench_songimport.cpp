// Importing 1,000 ChordPro songs into a library, as the command line does;
// 10,000 songs of one title, each numbered; an OpenLyrics file whose element
// carries 100,000 attributes.
#include "BenchLibrary.h"
#include "BenchMain.h"

#include "document/VesperonDoc.h"
#include "songfiles/SongImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times song import in two ways: through a document into a library, and by parsing one file
// straight from memory. The two import benchmarks share importSongs, which has songFiles write the
// input once per run and then gives every round a library of its own, so that no song meets its
// copy from an earlier round. The parsing benchmark builds its text before the loop and needs
// neither library nor document.
QStringList songFiles(const QString &folder, int count, bool oneTitle = false)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/song%1.cho").arg(i, 4, 10, QLatin1Char('0'));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            // With oneTitle every file says Song 0 and Writer 0; otherwise file 7, song0007.cho,
            // says Song 7 and Writer 7. One arg call fills both %1 markers.
            QByteArray song = QStringLiteral("{title: Song %1}\n{artist: Writer %1}\n{key: G}\n")
                                  .arg(oneTitle ? 0 : i)
                                  .toUtf8();
            for (int verse = 0; verse < 4; ++verse) {
                song += "[G]Verse line one of the [C]song\n[D]line two with [G]more words\n"
                        "[Em]line three goes [C]on\n[D]and line four [G]ends it\n\n";
            }
            f.write(song);
        }
        files << path;
    }
    return files;
}

// Imports count song files (all of one title when sameTitle) into a new
// small library each round; only the import is timed.
void importSongs(benchmark::State &state, int count, bool sameTitle)
{
    QTemporaryDir dir;
    const QStringList files = songFiles(dir.path(), count, sameTitle);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = dir.path() + QStringLiteral("/lib%1").arg(round++);
        QDir().mkpath(folder);
        // Ten items and a schedule of one entry, made while the clock is stopped.
        const QString connect = BenchLibrary::create(folder, 10, 1);
        CVesperonDoc doc;
        doc.OnNewDocument(connect);
        state.ResumeTiming();
        const auto outcomes = SongImport::importFiles(doc, files, {});
        benchmark::DoNotOptimize(outcomes.size());
    }
}

void BM_Import1000ChordProSongs(benchmark::State &state)
{
    importSongs(state, 1000, false);
}
// With a single iteration, each repetition calls the function again and so writes its song files
// into a new temporary folder before the clock starts.
BENCHMARK(BM_Import1000ChordProSongs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Import10000SongsOfOneTitle(benchmark::State &state)
{
    importSongs(state, 10000, true);
}
BENCHMARK(BM_Import10000SongsOfOneTitle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_OpenLyricsOf100000Attributes(benchmark::State &state)
{
    QByteArray file = "<song><lyrics><verse";
    for (int i = 0; i < 100000; ++i) {
        // The names run from a0 to a99999, all different, since XML forbids repeating an attribute
        // within an element.
        file += " a" + QByteArray::number(i) + "='x'";
    }
    file += "><lines>words</lines></verse></lyrics></song>";
    for (auto _ : state) {
        const SongParse parsed = SongFiles::parse(QStringLiteral("wide.xml"), file);
        benchmark::DoNotOptimize(parsed.ok);
    }
}
BENCHMARK(BM_OpenLyricsOf100000Attributes)->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Core};
}
