// Scripture: a passage looked up and cut into screens, a word search over a
// whole translation, and the Scripture dialog opening.
#include "BenchLibrary.h"
#include "BenchMain.h"

#include "app/ScriptureMeasure.h"
#include "app/ScripturePreview.h"
#include "document/VesperonDoc.h"
#include "scripture/Scripture.h"
#include "scripture/ScriptureDlg.h"
#include "scripture/ScriptureScreens.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

CVesperonDoc &document()
{
    static QTemporaryDir dir;
    static std::unique_ptr<CVesperonDoc> doc = [] {
        auto d = std::make_unique<CVesperonDoc>();
        d->OnNewDocument(BenchLibrary::create(dir.path(), 10, 1));
        return d;
    }();
    return *doc;
}

ScriptureDlgHooks hooks()
{
    ScriptureDlgHooks h;
    h.measure = [] { return ScriptureMeasure(document()); };
    h.preview = [](const QString &heading, const QStringList &screens, int index,
                   const QSize &size) {
        return DrawScripturePreview(document(), heading, screens, index, size);
    };
    return h;
}

// The first use in a run reads every module's configuration: what the
// first Tools > Scripture of a session pays once.
void BM_DialogOpensFirstTime(benchmark::State &state)
{
    for (auto _ : state) {
        CScriptureDlg dlg(document(), hooks());
        dlg.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DialogOpensFirstTime)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DialogOpens(benchmark::State &state)
{
    for (auto _ : state) {
        CScriptureDlg dlg(document(), hooks());
        dlg.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DialogOpens)->Unit(benchmark::kMillisecond);

void BM_Passage20VersesLookedUpAndCut(benchmark::State &state)
{
    const Scripture::ScreenMeasure measure = ScriptureMeasure(document());
    for (auto _ : state) {
        const Scripture::Passage p =
            Scripture::lookUp(QStringLiteral("KJV"), QStringLiteral("Romans 8:20-39"));
        const QStringList screens = Scripture::cutIntoScreens(p, {}, &measure);
        benchmark::DoNotOptimize(screens.size());
    }
}
BENCHMARK(BM_Passage20VersesLookedUpAndCut)->Unit(benchmark::kMillisecond);

void BM_PreviewScreenDrawn(benchmark::State &state)
{
    const Scripture::ScreenMeasure measure = ScriptureMeasure(document());
    const Scripture::Passage p =
        Scripture::lookUp(QStringLiteral("KJV"), QStringLiteral("Romans 8:20-39"));
    const QStringList screens = Scripture::cutIntoScreens(p, {}, &measure);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DrawScripturePreview(document(), p.heading(), screens, 0, QSize(384, 216)));
    }
}
BENCHMARK(BM_PreviewScreenDrawn)->Unit(benchmark::kMillisecond);

// Through SWORD's Lucene index, made once into the benchmark's cache folder
// (outside the timing): what the dialog's search does once the index is made.
void BM_SearchWholeKjv(benchmark::State &state)
{
    QString error;
    if (!Scripture::hasSearchIndex(QStringLiteral("KJV")) &&
        !Scripture::buildSearchIndex(QStringLiteral("KJV"), error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const bool phrase = state.range(0) != 0;
    for (auto _ : state) {
        const Scripture::SearchResult r = Scripture::search(
            QStringLiteral("KJV"),
            phrase ? QStringLiteral("only begotten son") : QStringLiteral("faith hope"),
            phrase ? Scripture::SearchKind::Phrase : Scripture::SearchKind::Words);
        benchmark::DoNotOptimize(r.verses.size());
    }
}
BENCHMARK(BM_SearchWholeKjv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Without an index SWORD reads every verse (the World English Bible, whose
// index is removed first).
void BM_SearchWholeBibleWithoutIndex(benchmark::State &state)
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
         QStringLiteral("/sword-index/engWEB2015eb"))
        .removeRecursively();
    for (auto _ : state) {
        const Scripture::SearchResult r = Scripture::search(
            QStringLiteral("WEB"), QStringLiteral("faith hope"), Scripture::SearchKind::Words);
        benchmark::DoNotOptimize(r.verses.size());
    }
}
BENCHMARK(BM_SearchWholeBibleWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Widgets, .keepPlatform = true, .before = [] {
                // A cache folder of its own, where the search index stays
                // between runs.
                QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
                QApplication::setApplicationName(QStringLiteral("VesperonBench"));
            }};
}
