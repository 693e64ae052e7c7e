#pragma once

#include "app/LibraryListing.h"
#include "search/UsageStatistics.h"

#include <QString>
#include <QStringList>
#include <optional>

// The options of vesperon's command line. Without a batch option the window
// opens; with one, the job runs headless and the program exits.
struct CommandLine
{
    QString connect;       // --connect TEXT
    bool readOnly = false; // --read-only: the library is never written
    bool hasSchedule = false;
    int schedule = 0;         // --schedule ID
    bool debugShowGo = false; // --debug-show-go
    bool altHeading = false;  // --alt-heading
    QString renderFolder;     // --render DIR
    int renderWidth = 1920;   // --size WxH
    int renderHeight = 1080;
    QString exportPlayer; // --export-player FILE
    QString importPlayer; // --import-player FILE: shows this file instead of a schedule
    bool hasVpd = false;
    int vpd = 0; // --vpd ID: the current VPD of a batch job
    bool hasSearch = false;
    QString searchPhrase;                     // --search PHRASE: writes search.txt
    bool onlyCurrentVpd = false;              // --only-current-vpd
    bool searchSongs = false;                 // --songs: the songs only
    bool searchChordSheets = false;           // --chord-sheets: the temporary search table
    bool rebuildTemp = false;                 // --rebuild-temp
    std::optional<Statistic> statistics;      // --statistics KIND: prints the table
    std::optional<LibraryListing::What> list; // --list WHAT: prints IDs and names
    QStringList importPaths;                  // --import FILE|DIR...: song files into the library
    bool skipExisting = false;                // --skip-existing: titles the VPD has are skipped
    bool hasItem = false;
    int item = 0;             // --item ID
    QString exportChordPro;   // --export-chordpro FILE: item ID as ChordPro
    QString exportOpenLyrics; // --export-openlyrics FILE: item ID as OpenLyrics
    QString printPdf;         // --print-pdf FILE: a song sheet or a schedule's list
    bool hasPrintTranspose = false;
    int printTranspose = 0;          // --transpose N (-12 to 12): else the item's own
    bool printFlats = false;         // --flats: else the item's own choice
    bool printBlackAndWhite = false; // --bw
    bool letterPaper = false;        // --page-size Letter; A4 otherwise
    bool listBibles = false;         // --bibles: the installed Bible translations
    QString scripture;               // --scripture REF: prints the passage
    QString scriptureSearch;         // --scripture-search WORDS: prints the verses found
    QString bible;                   // --bible MODULE: the translation of both
    bool addScripture = false;       // --add-to-library: the passage as an item
    bool hasAddToSchedule = false;
    int addToSchedule = 0;     // --add-to-schedule ID: and at that schedule's end
    int versesPerScreen = 0;   // --verses-per-screen N: else as many as fit
    QString createLibrary;     // --create-library CONNECT: the schema in an empty database
    bool starter = false;      // --starter: and the starter library
    QString copyLibraryTo;     // --copy-library-to CONNECT: the whole library into an empty one
    bool newInstance = false;  // --new-instance: a window of its own beside a running one
    bool checkInstall = false; // --check-install: tells what the program finds, and exits
    QStringList openFiles;     // player and song files for the window to open

    bool render() const { return !renderFolder.isEmpty(); }
    bool exportsPlayer() const { return !exportPlayer.isEmpty(); }
    bool importsPlayer() const { return !importPlayer.isEmpty(); }
    bool showsStatistics() const { return statistics.has_value(); }
    bool importsSongs() const { return !importPaths.isEmpty(); }
    bool exportsSong() const { return !exportChordPro.isEmpty() || !exportOpenLyrics.isEmpty(); }
    bool printsPdf() const { return !printPdf.isEmpty(); }
    bool lists() const { return list.has_value(); }
    bool createsLibrary() const { return !createLibrary.isEmpty(); }
    bool copiesLibrary() const { return !copyLibraryTo.isEmpty(); }
    bool libraryJob() const { return createsLibrary() || copiesLibrary(); }
    bool scriptureJob() const
    {
        return listBibles || !scripture.isEmpty() || !scriptureSearch.isEmpty();
    }
    // The jobs that list or draw a schedule's screens.
    bool isScheduleJob() const { return debugShowGo || render() || exportsPlayer(); }
    bool isBatch() const
    {
        return isScheduleJob() || hasSearch || showsStatistics() || importsSongs() ||
               exportsSong() || printsPdf() || lists() || scriptureJob() || libraryJob() ||
               checkInstall;
    }
};

// Parses arguments (the program name first). On a fault returns false with a
// one-line message in error; --help and --version answer through error too,
// with helpOrVersion set.
bool parseCommandLine(const QStringList &arguments, CommandLine &out, QString &error,
                      bool *helpOrVersion = nullptr);
