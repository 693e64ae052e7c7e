/*
 * Runs one scripture job from the command line and returns 0 or 1 as the exit status.
 * runScriptureJob takes the first that applies: listing Bibles, searching, or looking up a
 * passage, which is then printed or added to the library. Results go to the standard output and
 * messages to stderr, so a script can read the results alone.
 */
#include "app/ScriptureJobs.h"

#include "app/CommandLine.h"
#include "app/ScriptureMeasure.h"
#include "document/VesperonDoc.h"
#include "scripture/Scripture.h"
#include "scripture/ScriptureLibrary.h"
#include "scripture/ScriptureScreens.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void fail(const QString &text)
{
    QString line = text;
    // Keeps a message of several lines to one line on stderr.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "vesperon: %s\n", line.toLocal8Bit().constData());
}

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// 0 when everything printed reached the standard output.
int flushed()
{
    // printLine does not look at what fwrite returns; ferror still reports a write that failed
    // earlier, and fflush one that fails now.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return 0;
    }
    fail(QCoreApplication::translate("ScriptureJobs", "Cannot write the standard output."));
    return 1;
}

void printVerses(const std::vector<Scripture::Verse> &verses)
{
    for (const Scripture::Verse &v : verses) {
        printLine(v.reference() + QLatin1Char('\t') + v.text);
    }
}

void noteMissing(const Scripture::Passage &p)
{
    // Missing verses are only noted: the job goes on with those found, and its exit status is not
    // changed by this.
    if (!p.missing.isEmpty()) {
        fail(QCoreApplication::translate("ScriptureJobs", "%1 lacks %2; left out.")
                 .arg(p.bible.abbreviation, p.missing.join(QStringLiteral(", "))));
    }
}

} // namespace

bool scriptureJobNeedsLibrary(const CommandLine &cl)
{
    return cl.addScripture;
}

int runScriptureJob(const CommandLine &cl, CVesperonDoc *doc)
{
    if (cl.listBibles) {
        if (const QString why = Scripture::unavailable(); !why.isEmpty()) {
            fail(why);
            return 1;
        }
        const QList<Scripture::Bible> bibles = Scripture::installedBibles();
        if (bibles.isEmpty()) {
            fail(Scripture::noBibleInstalled());
            return 1;
        }
        for (const Scripture::Bible &b : bibles) {
            printLine(QStringLiteral("%1\t%2\t%3").arg(b.name, b.language, b.description));
        }
        return flushed();
    }
    if (!cl.scriptureSearch.isEmpty()) {
        const Scripture::SearchResult r =
            Scripture::search(cl.bible, cl.scriptureSearch, Scripture::SearchKind::Words);
        if (!r.ok()) {
            fail(r.error);
            return 1;
        }
        printVerses(r.verses);
        return flushed();
    }
    const Scripture::Passage p = Scripture::lookUp(cl.bible, cl.scripture);
    if (!p.ok()) {
        fail(p.error);
        return 1;
    }
    noteMissing(p);
    // Without a document the passage is printed, even if adding was asked for.
    if (!cl.addScripture || !doc) {
        printVerses(p.verses);
        return flushed();
    }
    Scripture::ScreenOptions options;
    options.versesPerScreen = cl.versesPerScreen;
    // Measured as the show does, so that the screens are cut to fit the display.
    const Scripture::ScreenMeasure measure = ScriptureMeasure(*doc);
    const QStringList screens = Scripture::cutIntoScreens(p, options, &measure);
    // 0 is passed when no schedule was named on the command line.
    const Scripture::AddResult added =
        Scripture::addToLibrary(*doc, p, screens, cl.hasAddToSchedule ? cl.addToSchedule : 0);
    if (!added.ok()) {
        fail(added.error);
        return 1;
    }
    // The new item's ID is all that is printed here, ready for a script's next call.
    printLine(QString::number(added.itemId));
    return flushed();
}
