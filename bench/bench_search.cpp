// Phrase search and usage statistics on a library of 10,000 songs and 5,000
// chord sheets with 400 schedules of 15 entries: a search with 5 hits and one
// with 9,000, of the songs and of every item, each with its query and the
// first page drawn; the chord sheets through the temporary search table and,
// on a library that is only read, without it; rebuilding the temporary search
// table, and checking that it is up to date; each of the four statistics.
#include "BenchLibrary.h"
#include "BenchMain.h"
#include "TestLibrary.h"

#include "document/VesperonDoc.h"
#include "search/PhraseSearch.h"
#include "search/UsageStatistics.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "view/MainViewPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSongs = 10000;
constexpr int kSheets = 5000;
constexpr int kSchedules = 400;
constexpr int kEntries = 15;

// A song of four verses, about 1,100 characters. Nine songs in ten sing of
// "glory"; five hold the rare word "zephyr".
QString songText(int i)
{
    static const char *lines[] = {
        "When morning gilds the skies, my heart awaking cries",
        "Through all the changing scenes of life, in trouble and in joy",
        "O worship the King, all-glorious above, and gratefully sing",
        "Fairest Lord Jesus, ruler of all nature, Son of God and man",
    };
    QString text;
    for (int verse = 0; verse < 4; ++verse) {
        for (int line = 0; line < 4; ++line) {
            text += QString::fromLatin1(lines[(verse + line + i) % 4]);
            text += QStringLiteral(" %1\r\n").arg(verse * 4 + line);
        }
        text += QStringLiteral("&\r\n");
    }
    if (i % 10 != 0) {
        text += QStringLiteral("Sing glory to his name\r\n");
    }
    if (i % 2000 == 7) {
        text += QStringLiteral("Like a zephyr through the trees\r\n");
    }
    return text;
}

QString sheetText()
{
    QString text;
    for (int line = 0; line < 30; ++line) {
        text += QStringLiteral("|{G}Praise God from {D}whom all {Em}bless{C}ings flow, %1|\r\n")
                    .arg(line);
    }
    return text;
}

QString create(const QString &folder)
{
    const QString connect = BenchLibrary::empty(folder, QStringLiteral("search"));
    CDatabase db;
    db.open(connect);
    Schema::create(db);
    db.beginTransaction();
    insertMinimalContent(db);
    QSqlQuery q(db.db());
    q.prepare(db.sql(QStringLiteral(
        "INSERT INTO items (Title, Heading1, Heading2, Field1, Field2, Type, Subtype, Background, "
        "Foreground, Foreground2, VPD, Transpose) VALUES (?, '', '', ?, '', ?, ?, 6, 1, 2, 1, "
        "0)")));
    const QString sheet = sheetText();
    for (int i = 0; i < kSongs + kSheets; ++i) {
        const bool isSong = i < kSongs;
        // Titles in mixed case, not in ID order.
        const int n = (i * 7919) % (kSongs + kSheets);
        q.addBindValue((n % 3 ? QStringLiteral("song %1") : QStringLiteral("Song %1")).arg(n));
        q.addBindValue(isSong ? songText(i) : sheet);
        q.addBindValue(isSong ? 4 : 7);
        q.addBindValue(isSong ? 1 : 3);
        q.exec();
    }
    QSqlQuery s(db.db());
    s.prepare(db.sql(QStringLiteral("INSERT INTO Schedules (Name, VPD) VALUES (?, 1)")));
    QSqlQuery e(db.db());
    e.prepare(db.sql(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], "
                                    "Item_Order, Transpose) VALUES (?, ?, ?, 999)")));
    for (int i = 1; i <= kSchedules; ++i) {
        s.addBindValue(QStringLiteral("Service %1").arg(i));
        s.exec();
        const int id = i; // the first schedules of a new library
        for (int k = 0; k < kEntries; ++k) {
            e.addBindValue(id);
            e.addBindValue(1 + (i * 131 + k * 977) % (kSongs + kSheets));
            e.addBindValue(k + 1);
            e.exec();
        }
    }
    db.commit();
    return connect;
}

const QString &connectText()
{
    static QTemporaryDir dir;
    static const QString text = create(dir.path());
    return text;
}

// The document as the program opens it; with bigCache its connection keeps
// up to 64 MB of the library in its page cache instead of SQLite's default
// 2 MB, so that a search does not read the whole library from the system
// again each time.
// Closed before the application goes (see benchSetup): a connection left to
// the program's exit outlives the SQL drivers.
std::unique_ptr<CVesperonDoc> docs[3];

CVesperonDoc &doc(bool bigCache = false, bool readOnly = false)
{
    std::unique_ptr<CVesperonDoc> &d = docs[readOnly ? 2 : bigCache ? 1 : 0];
    if (!d) {
        d = std::make_unique<CVesperonDoc>();
        d->OnNewDocument(connectText(), readOnly);
        if (bigCache && d->database().isSqlite()) {
            d->database().execute(QStringLiteral("PRAGMA cache_size=-65536"));
        }
    }
    return *d;
}

void searchAndDraw(benchmark::State &state, CVesperonDoc &d, const QString &phrase,
                   SearchScope scope)
{
    QImage image(1000, 1500, QImage::Format_RGB32);
    PhraseSearchRequest request;
    request.phrase = phrase;
    request.scope = scope;
    for (auto _ : state) {
        RunPhraseSearch(d, request);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawMainViewPicture(painter, d, ReadMainViewPicture(painter, d));
    }
    state.counters["hits"] = double(d.search().hits.size());
}

// everyItem 0: the songs; 1: every item with words.
void BM_SearchFiveHits(benchmark::State &state)
{
    searchAndDraw(state, doc(state.range(0) != 0), QStringLiteral("zephyr"),
                  state.range(1) != 0 ? SearchScope::AllWords : SearchScope::Songs);
}
BENCHMARK(BM_SearchFiveHits)
    ->ArgNames({"bigCache", "everyItem"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SearchNineThousandHits(benchmark::State &state)
{
    searchAndDraw(state, doc(state.range(0) != 0), QStringLiteral("GLORY TO"),
                  state.range(1) != 0 ? SearchScope::AllWords : SearchScope::Songs);
}
BENCHMARK(BM_SearchNineThousandHits)
    ->ArgNames({"bigCache", "everyItem"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The 5,000 chord sheets: through the temporary table, or, on a library
// that is only read, stripped one by one.
void BM_SearchChordSheets(benchmark::State &state)
{
    const bool readOnly = state.range(0) != 0;
    if (readOnly) {
        // A table never built: the show PC's first search.
        doc().database().execute(QStringLiteral("DELETE FROM [tempsearch]"));
    } else {
        RebuildTempSearch(doc().database());
    }
    searchAndDraw(state, doc(false, readOnly), QStringLiteral("praise god from whom"),
                  SearchScope::ChordSheets);
}
BENCHMARK(BM_SearchChordSheets)
    ->ArgName("readOnly")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_RebuildTempSearch(benchmark::State &state)
{
    CVesperonDoc &d = doc();
    for (auto _ : state) {
        RebuildTempSearch(d.database());
    }
}
BENCHMARK(BM_RebuildTempSearch)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What every search of the temporary table pays to learn that it is up to date.
void BM_TempSearchUpToDateCheck(benchmark::State &state)
{
    CVesperonDoc &d = doc();
    RebuildTempSearch(d.database());
    for (auto _ : state) {
        benchmark::DoNotOptimize(TempSearchIsCurrent(d.database()));
    }
}
BENCHMARK(BM_TempSearchUpToDateCheck)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Statistic(benchmark::State &state)
{
    CVesperonDoc &d = doc();
    const auto which = Statistic(state.range(0));
    for (auto _ : state) {
        FillStatistics(d, which);
    }
    state.counters["rows"] = d.stats().statRows;
}
BENCHMARK(BM_Statistic)
    ->ArgName("kind")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

BenchSetup benchSetup()
{
    return {.app = BenchSetup::App::Gui, .keepPlatform = true, .after = [] {
                for (auto &d : docs) {
                    d.reset();
                }
            }};
}
