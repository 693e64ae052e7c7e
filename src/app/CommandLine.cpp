#include "app/CommandLine.h"

#include "show/RenderJob.h"

#include <QCommandLineParser>
#include <tuple>
#include <utility>

bool parseCommandLine(const QStringList &arguments, CommandLine &out, QString &error,
                      bool *helpOrVersion)
{
    if (helpOrVersion) {
        *helpOrVersion = false;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vesperon projects the words of a worship service onto a second display."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption connect(
        QStringLiteral("connect"),
        QStringLiteral("Library to open: \"SQLITE;<file>\" or \"ODBC;DSN=<name>\"."),
        QStringLiteral("TEXT"));
    const QCommandLineOption schedule(QStringLiteral("schedule"),
                                      QStringLiteral("Schedule ID for a batch job."),
                                      QStringLiteral("ID"));
    const QCommandLineOption debugShowGo(
        QStringLiteral("debug-show-go"),
        QStringLiteral("Write the schedule's screen list to DebugShowGo.txt and exit."));
    const QCommandLineOption altHeading(QStringLiteral("alt-heading"),
                                        QStringLiteral("Use the alternative second headings."));
    const QCommandLineOption render(
        QStringLiteral("render"),
        QStringLiteral("Draw every screen of the schedule to DIR/screen-000.png, ... and exit."),
        QStringLiteral("DIR"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Picture size for --render (default 1920x1080)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption exportPlayer(
        QStringLiteral("export-player"),
        QStringLiteral("Write the schedule to the player file FILE and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption importPlayer(
        QStringLiteral("import-player"),
        QStringLiteral("With --debug-show-go or --render: take the screens from the player file "
                       "FILE instead of a schedule."),
        QStringLiteral("FILE"));
    const QCommandLineOption vpd(
        QStringLiteral("vpd"),
        QStringLiteral("VPD ID that a batch job works in (default: the one "
                       "chosen at start-up)."),
        QStringLiteral("ID"));
    const QCommandLineOption search(
        QStringLiteral("search"),
        QStringLiteral("Search the chord sheets of every VPD for PHRASE as the Search command "
                       "does, write the results to search.txt in the current folder and exit."),
        QStringLiteral("PHRASE"));
    const QCommandLineOption onlyCurrentVpd(
        QStringLiteral("only-current-vpd"),
        QStringLiteral("With --search: only in the current VPD."));
    const QCommandLineOption songs(
        QStringLiteral("songs"),
        QStringLiteral("With --search: search the songs instead of the temporary search table."));
    const QCommandLineOption rebuildTemp(
        QStringLiteral("rebuild-temp"),
        QStringLiteral("With --search: build the temporary search table anew first."));
    const QCommandLineOption statistics(
        QStringLiteral("statistics"),
        QStringLiteral("Print the usage statistics KIND (most-recent, most-used, least-recent or "
                       "least-used) as Edit > Copy gives them, and exit."),
        QStringLiteral("KIND"));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QStringLiteral("Print the IDs and names of the library's schedules, items or VPDs "
                       "(WHAT: schedules, items or vpds), one a line, and exit; with --vpd only "
                       "that VPD's."),
        QStringLiteral("WHAT"));
    const QCommandLineOption importSongs(
        QStringLiteral("import"),
        QStringLiteral("Import the song files FILE (ChordPro, OpenLyrics, plain text) or a "
                       "folder's song files into the current VPD; more files may follow. "
                       "Prints one line per file and exits."),
        QStringLiteral("FILE|DIR"));
    const QCommandLineOption skipExisting(
        QStringLiteral("skip-existing"),
        QStringLiteral("With --import: skip songs whose title the VPD has already."));
    const QCommandLineOption item(QStringLiteral("item"),
                                  QStringLiteral("Item ID for a batch job."), QStringLiteral("ID"));
    const QCommandLineOption exportChordPro(
        QStringLiteral("export-chordpro"),
        QStringLiteral("Write item ID as a ChordPro file FILE and exit."), QStringLiteral("FILE"));
    const QCommandLineOption exportOpenLyrics(
        QStringLiteral("export-openlyrics"),
        QStringLiteral("Write item ID as an OpenLyrics file FILE and exit."), QStringLiteral("FILE"));
    const QCommandLineOption printPdf(
        QStringLiteral("print-pdf"),
        QStringLiteral("Print the song sheet of item ID (as Printable and Preview would show it) "
                       "or the list of schedule ID to the PDF file FILE and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption transpose(
        QStringLiteral("transpose"),
        QStringLiteral("With --print-pdf --item: transpose the chords N semitones (-12 to 12; "
                       "default: the item's own)."),
        QStringLiteral("N"));
    const QCommandLineOption flats(
        QStringLiteral("flats"),
        QStringLiteral("With --print-pdf --item: spell transposed chords with flats."));
    const QCommandLineOption blackAndWhite(
        QStringLiteral("bw"),
        QStringLiteral("With --print-pdf --item: print in black and white instead of colour."));
    const QCommandLineOption pageSize(
        QStringLiteral("page-size"),
        QStringLiteral("With --print-pdf: the paper, A4 (default) or Letter."),
        QStringLiteral("SIZE"));
    const QCommandLineOption bibles(
        QStringLiteral("bibles"),
        QStringLiteral("Print the installed Bible translations (name, language, description), "
                       "one a line, and exit."));
    const QCommandLineOption scripture(
        QStringLiteral("scripture"),
        QStringLiteral("With --bible: print the passage REF (\"John 3:16-18\"), one verse a "
                       "line, and exit."),
        QStringLiteral("REF"));
    const QCommandLineOption scriptureSearch(
        QStringLiteral("scripture-search"),
        QStringLiteral("With --bible: print the verses that have all of WORDS, one a line, and "
                       "exit."),
        QStringLiteral("WORDS"));
    const QCommandLineOption bible(
        QStringLiteral("bible"),
        QStringLiteral("The Bible translation of --scripture or --scripture-search, by module "
                       "name or abbreviation."),
        QStringLiteral("MODULE"));
    const QCommandLineOption addToLibrary(
        QStringLiteral("add-to-library"),
        QStringLiteral("With --scripture: add the passage to the current VPD as an item and "
                       "print its ID."));
    const QCommandLineOption addToSchedule(
        QStringLiteral("add-to-schedule"),
        QStringLiteral("With --add-to-library: also add the item at the end of schedule ID."),
        QStringLiteral("ID"));
    const QCommandLineOption versesPerScreen(
        QStringLiteral("verses-per-screen"),
        QStringLiteral("With --add-to-library: N verses a screen (default: as many as fit)."),
        QStringLiteral("N"));
    parser.addOptions(
        {bibles, scripture, scriptureSearch, bible, addToLibrary, addToSchedule, versesPerScreen});
    parser.addOptions({help, connect, schedule, debugShowGo, altHeading, render, size, exportPlayer,
                       importPlayer, vpd, search, onlyCurrentVpd, songs, rebuildTemp, statistics,
                       list, importSongs, skipExisting, item, exportChordPro, exportOpenLyrics, printPdf,
                       transpose, flats, blackAndWhite, pageSize});
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(help)) {
        // Parsed before the application object exists: name the program here.
        error = parser.helpText().replace(QLatin1String("<executable_name>"),
                                          QLatin1String("vesperon"));
        if (helpOrVersion) {
            *helpOrVersion = true;
        }
        return false;
    }
    if (parser.isSet(version)) {
        error = QStringLiteral("Vesperon Version 6.0");
        if (helpOrVersion) {
            *helpOrVersion = true;
        }
        return false;
    }
    if (parser.isSet(importSongs)) {
        // The files after the first one stand on their own.
        out.importPaths = parser.values(importSongs) + parser.positionalArguments();
        if (out.importPaths.contains(QString())) {
            error = QStringLiteral("--import needs a file or folder.");
            return false;
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    // An ID option: false, with the reason, when its value is not a number.
    const auto readId = [&](const QCommandLineOption &option, const char *what, int &id,
                            bool &given) {
        if (!parser.isSet(option)) {
            return true;
        }
        bool ok = false;
        id = parser.value(option).toInt(&ok);
        if (!ok) {
            error = QStringLiteral("The %1 ID \"%2\" is not a number.")
                        .arg(QLatin1String(what), parser.value(option));
            return false;
        }
        given = true;
        return true;
    };
    // A file option: false, with the reason, when it is given empty.
    const auto readFile = [&](const QCommandLineOption &option, QString &file) {
        file = parser.value(option);
        if (parser.isSet(option) && file.isEmpty()) {
            error = QStringLiteral("--%1 needs a file.").arg(option.names().first());
            return false;
        }
        return true;
    };
    out.connect = parser.value(connect);
    out.skipExisting = parser.isSet(skipExisting);
    if (out.skipExisting && !out.importsSongs()) {
        error = QStringLiteral("--skip-existing goes with --import.");
        return false;
    }
    if (!readId(item, "item", out.item, out.hasItem)) {
        return false;
    }
    out.exportChordPro = parser.value(exportChordPro);
    out.exportOpenLyrics = parser.value(exportOpenLyrics);
    if ((parser.isSet(exportChordPro) && out.exportChordPro.isEmpty()) ||
        (parser.isSet(exportOpenLyrics) && out.exportOpenLyrics.isEmpty())) {
        error = QStringLiteral("--export-chordpro and --export-openlyrics need a file.");
        return false;
    }
    if (!readFile(printPdf, out.printPdf)) {
        return false;
    }
    if (parser.isSet(transpose)) {
        // As the Transpose for Printing dialog takes it.
        bool ok = false;
        out.printTranspose = parser.value(transpose).trimmed().toInt(&ok);
        if (!ok || out.printTranspose < -12 || out.printTranspose > 12) {
            error = QStringLiteral("The transposition \"%1\" is not a whole number from -12 to 12.")
                        .arg(parser.value(transpose));
            return false;
        }
        out.hasPrintTranspose = true;
    }
    out.printFlats = parser.isSet(flats);
    out.printBlackAndWhite = parser.isSet(blackAndWhite);
    if (parser.isSet(pageSize)) {
        const QString paper = parser.value(pageSize);
        if (paper.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
            out.letterPaper = true;
        } else if (paper.compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0) {
            error = QStringLiteral("The page size \"%1\" is not A4 or Letter.").arg(paper);
            return false;
        }
    }
    if (!out.printsPdf() && (out.hasPrintTranspose || out.printFlats || out.printBlackAndWhite ||
                             parser.isSet(pageSize))) {
        error = QStringLiteral("--transpose, --flats, --bw and --page-size go with --print-pdf.");
        return false;
    }
    if (!readId(schedule, "schedule", out.schedule, out.hasSchedule) ||
        !readId(vpd, "VPD", out.vpd, out.hasVpd)) {
        return false;
    }
    if (parser.isSet(search)) {
        out.hasSearch = true;
        out.searchPhrase = parser.value(search);
        if (out.searchPhrase.isEmpty()) {
            error = QStringLiteral("--search needs something to search for.");
            return false;
        }
    }
    out.onlyCurrentVpd = parser.isSet(onlyCurrentVpd);
    out.searchSongs = parser.isSet(songs);
    out.rebuildTemp = parser.isSet(rebuildTemp);
    if ((out.onlyCurrentVpd || out.searchSongs || out.rebuildTemp) && !out.hasSearch) {
        error = QStringLiteral("--only-current-vpd, --songs and --rebuild-temp go with --search.");
        return false;
    }
    if (parser.isSet(statistics)) {
        const QString kind = parser.value(statistics);
        const std::pair<const char *, Statistic> kinds[] = {
            {"most-recent", Statistic::MostRecentlyUsed},
            {"most-used", Statistic::MostUsed},
            {"least-recent", Statistic::LeastRecentlyUsed},
            {"least-used", Statistic::LeastUsed},
        };
        for (const auto &[name, which] : kinds) {
            if (kind == QLatin1String(name)) {
                out.statistics = which;
            }
        }
        if (!out.statistics) {
            error = QStringLiteral("The statistics \"%1\" are not one of most-recent, most-used, "
                                   "least-recent or least-used.")
                        .arg(kind);
            return false;
        }
    }
    if (parser.isSet(list)) {
        out.list = LibraryListing::parse(parser.value(list));
        if (!out.list) {
            error = QStringLiteral("--list takes schedules, items or vpds, not \"%1\".")
                        .arg(parser.value(list));
            return false;
        }
    }
    out.debugShowGo = parser.isSet(debugShowGo);
    out.altHeading = parser.isSet(altHeading);
    if (parser.isSet(render)) {
        out.renderFolder = parser.value(render);
        if (out.renderFolder.isEmpty()) {
            error = QStringLiteral("--render needs a folder.");
            return false;
        }
    }
    if (parser.isSet(size)) {
        QSize pixels;
        if (!ParseRenderSize(parser.value(size), pixels)) {
            error =
                QStringLiteral("The size \"%1\" is not WIDTHxHEIGHT in pixels (1 to 16384 each).")
                    .arg(parser.value(size));
            return false;
        }
        if (!out.render()) {
            error = QStringLiteral("--size goes with --render.");
            return false;
        }
        out.renderWidth = pixels.width();
        out.renderHeight = pixels.height();
    }
    if (!readFile(exportPlayer, out.exportPlayer) || !readFile(importPlayer, out.importPlayer)) {
        return false;
    }
    out.listBibles = parser.isSet(bibles);
    for (const auto &[option, text, what] :
         {std::tuple{&scripture, &out.scripture, "a reference"},
          std::tuple{&scriptureSearch, &out.scriptureSearch, "words to search for"},
          std::tuple{&bible, &out.bible, "a module name"}}) {
        *text = parser.value(*option).trimmed();
        if (parser.isSet(*option) && text->isEmpty()) {
            error =
                QStringLiteral("--%1 needs %2.").arg(option->names().first(), QLatin1String(what));
            return false;
        }
    }
    out.addScripture = parser.isSet(addToLibrary);
    if (!readId(addToSchedule, "schedule", out.addToSchedule, out.hasAddToSchedule)) {
        return false;
    }
    if (parser.isSet(versesPerScreen)) {
        bool ok = false;
        out.versesPerScreen = parser.value(versesPerScreen).trimmed().toInt(&ok);
        if (!ok || out.versesPerScreen < 1 || out.versesPerScreen > 500) {
            error = QStringLiteral("The verses per screen \"%1\" are not a whole number from 1 "
                                   "to 500.")
                        .arg(parser.value(versesPerScreen));
            return false;
        }
    }
    if (int(out.debugShowGo) + int(out.render()) + int(out.exportsPlayer()) + int(out.hasSearch) +
            int(out.showsStatistics()) + int(out.importsSongs()) + int(out.exportsSong()) +
            int(out.printsPdf()) + int(out.lists()) + int(out.listBibles) +
            int(!out.scripture.isEmpty()) + int(!out.scriptureSearch.isEmpty()) >
        1) {
        error = QStringLiteral("Give one batch job at a time: --debug-show-go, --render, "
                               "--export-player, --search, --statistics, --import, "
                               "--export-chordpro/--export-openlyrics, --print-pdf, --list, "
                               "--bibles, --scripture or --scripture-search.");
        return false;
    }
    if (!out.bible.isEmpty() && out.scripture.isEmpty() && out.scriptureSearch.isEmpty()) {
        error = QStringLiteral("--bible goes with --scripture or --scripture-search.");
        return false;
    }
    if ((!out.scripture.isEmpty() || !out.scriptureSearch.isEmpty()) && out.bible.isEmpty()) {
        error = QStringLiteral("This job needs --bible MODULE (see --bibles).");
        return false;
    }
    if (out.addScripture && out.scripture.isEmpty()) {
        error = QStringLiteral("--add-to-library goes with --scripture.");
        return false;
    }
    if ((out.hasAddToSchedule || out.versesPerScreen > 0) && !out.addScripture) {
        error = QStringLiteral("--add-to-schedule and --verses-per-screen go with "
                               "--add-to-library.");
        return false;
    }
    if (out.scriptureJob()) {
        if (out.hasSchedule || out.altHeading || out.importsPlayer() || out.hasItem) {
            error = QStringLiteral("--schedule, --item, --alt-heading and --import-player do not "
                                   "go with --bibles, --scripture or --scripture-search.");
            return false;
        }
        return true;
    }
    if (out.printsPdf()) {
        if (out.hasItem == out.hasSchedule) {
            error = QStringLiteral("--print-pdf needs --item ID or --schedule ID, one of them.");
            return false;
        }
        if (out.hasSchedule &&
            (out.hasPrintTranspose || out.printFlats || out.printBlackAndWhite)) {
            error = QStringLiteral("--transpose, --flats and --bw go with --item.");
            return false;
        }
        if (out.altHeading || out.importsPlayer()) {
            error = QStringLiteral("--alt-heading and --import-player do not go with --print-pdf.");
            return false;
        }
        return true;
    }
    if (out.exportsSong() != out.hasItem) {
        error = out.hasItem ? QStringLiteral("--item goes with --export-chordpro, "
                                             "--export-openlyrics or --print-pdf.")
                            : QStringLiteral("This job needs --item ID.");
        return false;
    }
    if (out.importsSongs() || out.exportsSong()) {
        if (out.hasSchedule || out.altHeading || out.importsPlayer()) {
            error = QStringLiteral("--schedule, --alt-heading and --import-player do not go with "
                                   "--import or --export-chordpro/--export-openlyrics.");
            return false;
        }
        return true;
    }
    if (out.hasVpd && !out.isBatch()) {
        error = QStringLiteral("--vpd goes with a batch job such as --search or --statistics.");
        return false;
    }
    if (out.hasSearch || out.showsStatistics() || out.lists()) {
        if (out.hasSchedule || out.altHeading || out.importsPlayer()) {
            error = QStringLiteral("--schedule, --alt-heading and --import-player do not go with "
                                   "--search, --statistics or --list.");
            return false;
        }
        return true;
    }
    if (out.importsPlayer()) {
        if (!out.debugShowGo && !out.render()) {
            error = QStringLiteral("--import-player goes with --debug-show-go or --render.");
            return false;
        }
        if (out.hasSchedule) {
            error = QStringLiteral("--import-player takes the place of --schedule: give one.");
            return false;
        }
        return true;
    }
    if (out.isBatch() && !out.hasSchedule) {
        error = QStringLiteral("This job needs --schedule ID.");
        return false;
    }
    if (!out.isBatch() && (out.hasSchedule || out.altHeading)) {
        error = QStringLiteral("--schedule and --alt-heading go with a batch job such as "
                               "--debug-show-go, --render or --export-player.");
        return false;
    }
    return true;
}
