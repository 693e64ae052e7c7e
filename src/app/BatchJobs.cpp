/*
 * Runs the one job a parsed command line asks for and turns its outcome into an exit status.
 * runBatchJob first installs a prompter that answers by itself, then tests the jobs in a fixed
 * order, so the first match wins when several are set. Jobs that need no open document come first;
 * the rest share one CVesperonDoc, whose VPD, schedule or player file must be set before the job
 * that reads it. A DatabaseError becomes one line on stderr, with status 2 if it came while
 * opening the library and 1 if it came later.
 */
#include "app/BatchJobs.h"

#include "app/InstallCheck.h"

#include "app/CommandLine.h"
#include "app/LibraryJobs.h"
#include "app/LibraryListing.h"
#include "app/ScriptureJobs.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"
#include "prompter/Prompter.h"
#include "search/PhraseSearch.h"
#include "search/SearchResultsText.h"
#include "search/UsageStatistics.h"
#include "show/RenderJob.h"
#include "show/ScreenListDump.h"
#include "songfiles/SongImport.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/RegularFile.h"
#include "view/MainViewPrintout.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void fail(const QString &text)
{
    // Line breaks become spaces, so a failure with several lines of text still takes exactly one
    // line on stderr.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "vesperon: %s\n", line.toLocal8Bit().constData());
}

// Hands on what a job printed; false, having said why, when the standard
// output did not take all of it.
bool flushOutput()
{
    // fflush can succeed although an earlier write failed, which only ferror still shows. errno
    // then stays at this 0, and the message says the output was cut off instead of naming an
    // unrelated cause.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return true;
    }
    // Copied at once, because the calls that build the message may change errno.
    const int why = errno;
    fail(QCoreApplication::translate("BatchJobs", "Cannot write the standard output: %1")
             .arg(why != 0 ? QString::fromLocal8Bit(std::strerror(why))
                           : QCoreApplication::translate("BatchJobs", "the output was cut off")));
    return false;
}

// Batch runs print the program's messages on stdout, one line each.
class BatchPrompter : public Prompter
{
public:
    void message(const QString &text, Icon icon) override
    {
        // Errors go to stderr, so they do not mix with the results on stdout.
        if (icon == Icon::Error) {
            ++errors;
            fail(text);
        } else {
            std::printf("%s\n", text.toLocal8Bit().constData());
        }
    }
    // Nobody is there to answer: a question gets its default, and a dialog is not shown but
    // returns 0, the value of QDialog::Rejected.
    Answer question(const QString &, Answer defaultAnswer) override { return defaultAnswer; }
    int exec(QDialog &) override { return 0; }
    int errors = 0;
};

// One line per file on stdout; 1 when a file could not be imported.
int importSongs(CVesperonDoc &doc, const CommandLine &cl)
{
    SongImport::Options options;
    options.skipExisting = cl.skipExisting;
    const QStringList files = SongImport::collect(cl.importPaths);
    if (files.isEmpty()) {
        fail(QCoreApplication::translate("BatchJobs", "There are no song files to import there."));
        return 1;
    }
    std::vector<SongImport::Outcome> outcomes;
    QString failure;
    try {
        outcomes = SongImport::importFiles(doc, files, options);
    } catch (const SongImport::Interrupted &e) {
        // What earlier batches wrote stays: every file is named all the same.
        outcomes = e.outcomes();
        // Kept until the report lines are out, then printed last.
        failure = e.text();
    }
    int refused = 0;
    for (const SongImport::Outcome &o : outcomes) {
        std::printf("%s\n", o.reportLine().toLocal8Bit().constData());
        // A file marked as existing is no failure. With one file imported, one existing and one
        // neither, refused is 1 and the job returns 1.
        if (!o.imported && !o.existing) {
            ++refused;
        }
    }
    // Flushed before the failure is looked at, so the lines for the files reach stdout even when
    // the import was interrupted.
    const bool written = flushOutput();
    if (!failure.isEmpty()) {
        fail(failure);
        return 1;
    }
    return written && refused == 0 ? 0 : 1;
}

int exportSong(CVesperonDoc &doc, const CommandLine &cl)
{
    SongFile song;
    if (!SongImport::songOfItem(doc, cl.item, song)) {
        fail(QCoreApplication::translate("BatchJobs", "There is no item with ID %1.").arg(cl.item));
        return 1;
    }
    // ChordPro wins if both paths are set; the OpenLyrics path is used only when the ChordPro one
    // is empty.
    const bool chordPro = !cl.exportChordPro.isEmpty();
    const QString path = chordPro ? cl.exportChordPro : cl.exportOpenLyrics;
    QString why;
    if (!RegularFile::replaceWith(
            path, chordPro ? SongFiles::writeChordPro(song) : SongFiles::writeOpenLyrics(song),
            &why)) {
        fail(QCoreApplication::translate("BatchJobs", "Cannot write %1: %2").arg(path, why));
        return 1;
    }
    return 0;
}

// Every page of item ID's song sheet, as Printable followed by Preview with
// the options' values would show it, or of the schedule's list, into a PDF.
int printPdf(CVesperonDoc &doc, const CommandLine &cl)
{
    if (cl.hasItem) {
        CItemsSet &items = doc.itemsSet();
        // Narrows the shared items set to this one item and passes its present sort order back in
        // unchanged. An empty result means the ID does not exist.
        items.Query(QStringLiteral("ID=%1").arg(cl.item), items.m_strSort);
        if (items.IsEOF()) {
            fail(QCoreApplication::translate("BatchJobs", "There is no item with ID %1.")
                     .arg(cl.item));
            return 1;
        }
        PrintValues values;
        // The separate flag lets an explicit 0 count: for an item stored with 3, the option 0
        // prints at 0, while no option prints at 3.
        values.printTranspose = cl.hasPrintTranspose ? cl.printTranspose : items.m_Transpose;
        // The option can only turn flats on; an item that prefers flats keeps them without it.
        values.printPreferFlats = cl.printFlats || items.m_PreferFlats != 0;
        values.blackAndWhite = cl.printBlackAndWhite;
        doc.showPrintableItem(values);
    } else {
        // An unknown ID shows only as this marker name, so it is checked before the schedule is
        // selected.
        const QString name = doc.ScheduleName(cl.schedule);
        if (name == CVesperonDoc::kUnknownName) {
            fail(QCoreApplication::translate("BatchJobs", "There is no schedule with ID %1.")
                     .arg(cl.schedule));
            return 1;
        }
        doc.SelectSchedule(cl.schedule, name);
    }
    // Made only after the item or schedule has been chosen, since it prints from doc.
    MainViewPrintout printout(doc);
    const QPageSize paper(cl.letterPaper ? QPageSize::Letter : QPageSize::A4);
    QString error;
    if (!WritePrintoutPdf(printout, cl.printPdf, PdfPageLayout(paper), kPdfResolution, error)) {
        fail(error);
        return 1;
    }
    return 0;
}

} // namespace

int runBatchJob(const CommandLine &cl)
{
    BatchPrompter batchPrompter;
    Prompter *previous = &prompter();
    setPrompter(&batchPrompter);
    // Puts the former prompter back on every return and on exceptions. It is declared after
    // batchPrompter and so destroyed before it, which keeps the global prompter from pointing at a
    // dead object; doc, declared later still, is destroyed while batchPrompter is in place.
    struct Restore
    {
        Prompter *p;
        ~Restore() { setPrompter(p); }
    } restore{previous};

    if (cl.checkInstall) {
        const InstallReport report = CheckInstall();
        std::fputs(report.text.toLocal8Bit().constData(), stdout);
        return report.complete ? 0 : 1;
    }
    // These name their libraries themselves; no document is opened.
    if (cl.createsLibrary()) {
        return runCreateLibrary(cl);
    }
    if (cl.copiesLibrary()) {
        return runCopyLibrary(cl);
    }
    // Reading a translation needs no library: nothing is opened or made.
    if (cl.scriptureJob() && !scriptureJobNeedsLibrary(cl)) {
        return runScriptureJob(cl, nullptr);
    }
    CVesperonDoc doc;
    try {
        doc.OnNewDocument(cl.connect, cl.readOnly);
    } catch (const DatabaseError &e) {
        fail(e.text()); // names the library and the cause
        return 2;
    }
    try {
        // Chosen ahead of the jobs below, so that they run with this VPD as the current one.
        if (cl.hasVpd) {
            const QString name = doc.VPDName(cl.vpd);
            if (name == CVesperonDoc::kUnknownVPD) {
                fail(QCoreApplication::translate("BatchJobs", "There is no VPD with ID %1.")
                         .arg(cl.vpd));
                return 1;
            }
            doc.setCurrentVPD(cl.vpd, name);
        }
        if (cl.scriptureJob()) {
            return runScriptureJob(cl, &doc);
        }
        if (cl.hasSearch) {
            PhraseSearchRequest request;
            request.phrase = cl.searchPhrase;
            request.onlyCurrentVPD = cl.onlyCurrentVpd;
            // Songs takes precedence if both restrictions are set; with neither, all words are
            // searched.
            request.scope = cl.searchSongs         ? SearchScope::Songs
                            : cl.searchChordSheets ? SearchScope::ChordSheets
                                                   : SearchScope::AllWords;
            request.rebuildTempTable = cl.rebuildTemp;
            if (!RunPhraseSearch(doc, request)) {
                return 1;
            }
            // The status line is the job's answer: one that could not be
            // written is a failure.
            return OnSaveSearchResults(doc) && flushOutput() ? 0 : 1;
        }
        if (cl.statistics) {
            FillStatistics(doc, *cl.statistics);
            // Written as UTF-8 whatever the locale, unlike the messages and import lines, which
            // use the local encoding. A short fwrite needs no check here because flushOutput tests
            // the stream's error flag.
            const QByteArray text = StatisticsLines(doc).toUtf8();
            std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
            return flushOutput() ? 0 : 1;
        }
        if (cl.list) {
            // 0 is passed when no VPD was named.
            const QByteArray text =
                LibraryListing::text(doc, *cl.list, cl.hasVpd ? cl.vpd : 0).toUtf8();
            std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
            return flushOutput() ? 0 : 1;
        }
        if (cl.importsSongs()) {
            return importSongs(doc, cl);
        }
        if (cl.exportsSong()) {
            return exportSong(doc, cl);
        }
        if (cl.printsPdf()) {
            return printPdf(doc, cl);
        }
        // Set before the screens' source is chosen, so it holds for an imported player file and a
        // schedule alike.
        doc.setAltHeading2(cl.altHeading);
        if (cl.importsPlayer()) {
            // The screens come from the file; the colours still from the library.
            if (!ImportPlayerFile(doc, cl.importPlayer)) {
                return 1;
            }
        } else {
            doc.setCurrentScheduleId(cl.schedule);
            if (doc.ScheduleName(cl.schedule) == CVesperonDoc::kUnknownName) {
                fail(QCoreApplication::translate("BatchJobs", "There is no schedule with ID %1.")
                         .arg(cl.schedule));
                return 1;
            }
        }
        // From here on, the jobs work on whichever source was set above, the player file or the
        // schedule.
        if (cl.exportsPlayer()) {
            return ExportPlayerFile(doc, cl.exportPlayer) ? 0 : 1;
        }
        if (cl.debugShowGo) {
            return OnDebugShowGo(doc) && flushOutput() ? 0 : 1;
        }
        if (cl.render()) {
            QString error;
            if (!RenderScreens(doc, cl.renderFolder, QSize(cl.renderWidth, cl.renderHeight),
                               error)) {
                fail(error);
                return 1;
            }
        }
    } catch (const DatabaseError &e) {
        fail(e.text());
        return 1;
    }
    // Reached after a successful rendering, and also when no job matched.
    return 0;
}
