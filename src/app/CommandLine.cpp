/*
 * Turns the program's arguments into a CommandLine, or into a message that says why not. One table
 * of options serves twice: parseCommandLine registers its rows with QCommandLineParser, and later
 * read() uses the same rows to put the parsed values into the fields of CommandLine. Options are
 * read in a fixed order, so a rule about two options can rely on the earlier one being in place
 * already. After that the line as a whole is judged: the batch jobs asked for are counted,
 * checkScripture looks at the Bible options, and checkJob compares the rest with the one job's
 * row. The first fault found ends the parse, and its message is the one returned.
 */
#include "app/CommandLine.h"

#include "show/RenderJob.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <utility>

namespace {

// How an option's value goes into CommandLine.
enum class Kind
{
    Switch,   // flag: whether it is given
    Text,     // text: the value as given
    NonEmpty, // text: the value, refused with emptyMessage when empty; flag set when given
    Id,       // number: an ID; flag set when given; what names it in the message
    Custom,   // read: anything else
};

using Reader = bool (*)(const QString &value, CommandLine &out, QString &error);

// A "goes with" rule, checked right after the option it is attached to is
// read: when any of options is given and job is not, the line fails with
// message.
struct GoesWith
{
    // Slots left over are null, and read() skips them. Four is the most a rule can name; the rules
    // for printing and for searching fill all four.
    const char *options[4];
    // Asked of the CommandLine as filled so far, not of the finished one. The option that makes it
    // true must therefore stand earlier in kReadOrder than the option carrying the rule.
    bool (*job)(const CommandLine &);
    const char *message;
};

// One row of kOptions. The kind decides which of the pointers must be set: Switch needs flag; Text
// needs text; NonEmpty needs text and what, with flag as an extra; Id needs flag, number and what;
// Custom needs read. read() follows them without a null check, apart from the flag of NonEmpty and
// the reader of Custom, so a row with the wrong mix is undefined behaviour.
struct OptionSpec
{
    // Without the dashes. It is also the key by which kReadOrder, the GoesWith rules and option()
    // find the row, so a renamed option has to be renamed in all of them.
    const char *name;
    const char *valueName; // null: a switch
    const char *description;
    Kind kind;
    bool CommandLine::*flag = nullptr;
    QString CommandLine::*text = nullptr;
    int CommandLine::*number = nullptr;
    const char *what = nullptr; // Id: "item"; NonEmpty: the message when empty
    Reader read = nullptr;
    // Runs whether or not this option itself was given. A rule for a group can thus hang on the
    // member read last and still speak for the others.
    const GoesWith *then = nullptr;
};

// Takes a whole number with blanks around it: " 3 " gives 3, while "1.5", "13" and an empty value
// are refused. The number is stored before it is checked, so after a refusal printTranspose may
// hold a value out of range; hasPrintTranspose is then not set.
bool readTranspose(const QString &value, CommandLine &out, QString &error)
{
    // As the Transpose for Printing dialog takes it.
    bool ok = false;
    out.printTranspose = value.trimmed().toInt(&ok);
    if (!ok || out.printTranspose < -12 || out.printTranspose > 12) {
        error = QCoreApplication::translate(
                    "CommandLine", "The transposition \"%1\" is not a whole number from -12 to 12.")
                    .arg(value);
        return false;
    }
    // A separate flag is needed because 0 is a valid transposition and cannot stand for "not
    // given". checkJob relies on it to refuse even --transpose 0 beside --schedule.
    out.hasPrintTranspose = true;
    return true;
}

// Compares without regard to case but does not trim, so "letter" is taken and " A4" is refused. A4
// writes nothing: it relies on letterPaper still being false in the CommandLine passed in.
bool readPageSize(const QString &value, CommandLine &out, QString &error)
{
    if (value.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
        out.letterPaper = true;
    } else if (value.compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0) {
        error =
            QCoreApplication::translate("CommandLine", "The page size \"%1\" is not A4 or Letter.")
                .arg(value);
        return false;
    }
    return true;
}

// Matches the whole word, case included, so "Most-Used" is refused. A word that matches none
// leaves statistics as it came in, and that is how the failure is noticed; out must therefore
// arrive with no statistics set.
bool readStatistics(const QString &value, CommandLine &out, QString &error)
{
    const std::pair<const char *, Statistic> kinds[] = {
        {"most-recent", Statistic::MostRecentlyUsed},
        {"most-used", Statistic::MostUsed},
        {"least-recent", Statistic::LeastRecentlyUsed},
        {"least-used", Statistic::LeastUsed},
    };
    for (const auto &[name, which] : kinds) {
        if (value == QLatin1String(name)) {
            out.statistics = which;
        }
    }
    if (!out.statistics) {
        error = QCoreApplication::translate(
                    "CommandLine", "The statistics \"%1\" are not one of most-recent, most-used, "
                                   "least-recent or least-used.")
                    .arg(value);
        return false;
    }
    return true;
}

// The words themselves are known to LibraryListing::parse alone. Its result goes straight into out
// and doubles as the test: a result that counts as false means the word was refused.
bool readList(const QString &value, CommandLine &out, QString &error)
{
    out.list = LibraryListing::parse(value);
    if (!out.list) {
        error = QCoreApplication::translate("CommandLine",
                                            "--list takes schedules, items or vpds, not \"%1\".")
                    .arg(value);
        return false;
    }
    return true;
}

// The size is parsed into a local first, so width and height change together or not at all:
// "1280x720" gives renderWidth 1280 and renderHeight 720, and a refused text leaves both as they
// were.
bool readSize(const QString &value, CommandLine &out, QString &error)
{
    QSize pixels;
    if (!ParseRenderSize(value, pixels)) {
        error =
            QCoreApplication::translate(
                "CommandLine", "The size \"%1\" is not WIDTHxHEIGHT in pixels (1 to 16384 each).")
                .arg(value);
        return false;
    }
    out.renderWidth = pixels.width();
    out.renderHeight = pixels.height();
    return true;
}

// A text that may not be empty once trimmed.
template <QString CommandLine::*text>
bool readTrimmed(const QString &value, CommandLine &out, QString &error, const char *what)
{
    // The trimmed text is what is kept, so " John 3:16 " is stored as "John 3:16". Refusing an
    // empty rest matters beyond the message: checkScripture takes an empty field to mean that the
    // option was not given, so a blank value let through here would silently count as no option.
    out.*text = value.trimmed();
    if ((out.*text).isEmpty()) {
        error = QCoreApplication::translate("CommandLine", what);
        return false;
    }
    return true;
}

// OptionSpec::read is a plain function pointer without room for a member or a message. This and
// the two functions like it tie readTrimmed to one field and one text to fit that signature.
bool readScripture(const QString &value, CommandLine &out, QString &error)
{
    return readTrimmed<&CommandLine::scripture>(
        value, out, error, QT_TRANSLATE_NOOP("CommandLine", "--scripture needs a reference."));
}

bool readScriptureSearch(const QString &value, CommandLine &out, QString &error)
{
    return readTrimmed<&CommandLine::scriptureSearch>(
        value, out, error,
        QT_TRANSLATE_NOOP("CommandLine", "--scripture-search needs words to search for."));
}

bool readBible(const QString &value, CommandLine &out, QString &error)
{
    return readTrimmed<&CommandLine::bible>(
        value, out, error, QT_TRANSLATE_NOOP("CommandLine", "--bible needs a module name."));
}

// Takes 1 to 500; a number too large for an int fails the conversion and gets the same message.
// Because 0 is refused, a value above 0 can stand for "given" in checkScripture, and no flag is
// needed as it is for the transposition.
bool readVersesPerScreen(const QString &value, CommandLine &out, QString &error)
{
    bool ok = false;
    out.versesPerScreen = value.trimmed().toInt(&ok);
    if (!ok || out.versesPerScreen < 1 || out.versesPerScreen > 500) {
        error = QCoreApplication::translate(
                    "CommandLine", "The verses per screen \"%1\" are not a whole number from 1 "
                                   "to 500.")
                    .arg(value);
        return false;
    }
    return true;
}

// Works because parseCommandLine fills importPaths before it starts on kReadOrder, where
// skip-existing comes first.
const GoesWith kSkipGoesWithImport{
    {"skip-existing"},
    [](const CommandLine &c) { return c.importsSongs(); },
    QT_TRANSLATE_NOOP("CommandLine", "--skip-existing goes with --import.")};
// Attached to page-size, which is read last of the four, after print-pdf. A bad value is therefore
// told before the missing job: "--transpose 99 --bw" complains about the 99, while "--transpose 2
// --bw" complains that --print-pdf is missing.
const GoesWith kPrintChoicesGoWithPrint{
    {"transpose", "flats", "bw", "page-size"},
    [](const CommandLine &c) { return c.printsPdf(); },
    QT_TRANSLATE_NOOP("CommandLine",
                      "--transpose, --flats, --bw and --page-size go with --print-pdf.")};
// Attached to rebuild-temp, the last of the group to be read. The rule about --songs and
// --chord-sheets is checked one step earlier, so a line with both and no --search hears about the
// pair first.
const GoesWith kSearchChoicesGoWithSearch{
    {"only-current-vpd", "songs", "chord-sheets", "rebuild-temp"},
    [](const CommandLine &c) { return c.hasSearch; },
    QT_TRANSLATE_NOOP("CommandLine", "--only-current-vpd, --songs, --chord-sheets and "
                                     "--rebuild-temp go with --search.")};
// Not about a job at all: the test is turned round to forbid a pair. songs is read just before
// chord-sheets, so searchSongs is settled here; with both given the test is false and the line
// fails, with --chord-sheets alone it is true and the line passes.
const GoesWith kOneSearchScope{{"chord-sheets"},
                               [](const CommandLine &c) { return !c.searchSongs; },
                               QT_TRANSLATE_NOOP("CommandLine",
                                                 "--songs and --chord-sheets do not go together: "
                                                 "choose one, or neither for every item.")};
// create-library stands directly before starter in kReadOrder, so the test sees whether a library
// is to be made. Swapping the two would refuse a correct line.
const GoesWith kStarterGoesWithCreate{
    {"starter"},
    [](const CommandLine &c) { return c.createsLibrary(); },
    QT_TRANSLATE_NOOP("CommandLine", "--starter goes with --create-library.")};
// Needs render to be read before size. The reader of --size runs before this rule, so a malformed
// size is reported even when --render is missing as well.
const GoesWith kSizeGoesWithRender{{"size"},
                                   [](const CommandLine &c) { return c.render(); },
                                   QT_TRANSLATE_NOOP("CommandLine", "--size goes with --render.")};

// Every option but --help and --version, in the order --help lists them.
// --import is read apart (Custom without a reader): the files after its
// first one stand on their own.
const OptionSpec kOptions[] = {
    {.name = "connect",
     .valueName = "TEXT",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Library to open: \"SQLITE;<file>\", \"ODBC;DSN=<name>\" or "
                        "\"PSQL;host=<server>;port=<port>;dbname=<database>;user=<name>\"."),
     .kind = Kind::Text,
     .text = &CommandLine::connect},
    {.name = "new-instance",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Open a window of its own even when Vesperon runs already (otherwise "
                        "the running window comes to the front and opens the files given)."),
     .kind = Kind::Switch,
     .flag = &CommandLine::newInstance},
    {.name = "check-install",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Tell where the program finds its SQL drivers, plugins and icon, and "
                        "exit (1 when something is missing)."),
     .kind = Kind::Switch,
     .flag = &CommandLine::checkInstall},
    {.name = "read-only",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Open the library for reading only: every command that would change it "
                        "is off."),
     .kind = Kind::Switch,
     .flag = &CommandLine::readOnly},
    {.name = "schedule",
     .valueName = "ID",
     .description = QT_TRANSLATE_NOOP("CommandLine", "Schedule ID for a batch job."),
     .kind = Kind::Id,
     .flag = &CommandLine::hasSchedule,
     .number = &CommandLine::schedule,
     .what = "schedule"},
    {.name = "debug-show-go",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Write the schedule's screen list to DebugShowGo.txt and exit."),
     .kind = Kind::Switch,
     .flag = &CommandLine::debugShowGo},
    {.name = "alt-heading",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP("CommandLine", "Use the alternative second headings."),
     .kind = Kind::Switch,
     .flag = &CommandLine::altHeading},
    {.name = "render",
     .valueName = "DIR",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Draw every screen of the schedule to DIR/screen-000.png, ... and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::renderFolder,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--render needs a folder.")},
    {.name = "size",
     .valueName = "WxH",
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "Picture size for --render (default 1920x1080)."),
     .kind = Kind::Custom,
     .read = readSize,
     .then = &kSizeGoesWithRender},
    {.name = "export-player",
     .valueName = "FILE",
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "Write the schedule to the player file FILE and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::exportPlayer,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--export-player needs a file.")},
    {.name = "import-player",
     .valueName = "FILE",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --debug-show-go or --render: take the screens from the player file "
                        "FILE instead of a schedule."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::importPlayer,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--import-player needs a file.")},
    {.name = "vpd",
     .valueName = "ID",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "VPD ID that a batch job works in (default: the one chosen at start-up)."),
     .kind = Kind::Id,
     .flag = &CommandLine::hasVpd,
     .number = &CommandLine::vpd,
     .what = "VPD"},
    {.name = "search",
     .valueName = "PHRASE",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Search every item with words (titles, songs, liturgy, chord sheets) of "
                        "every VPD for PHRASE as the Search command does, write the results to "
                        "search.txt in the current folder and exit."),
     .kind = Kind::NonEmpty,
     .flag = &CommandLine::hasSearch,
     .text = &CommandLine::searchPhrase,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--search needs something to search for.")},
    {.name = "only-current-vpd",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP("CommandLine", "With --search: only in the current VPD."),
     .kind = Kind::Switch,
     .flag = &CommandLine::onlyCurrentVpd},
    {.name = "songs",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP("CommandLine", "With --search: search the songs only."),
     .kind = Kind::Switch,
     .flag = &CommandLine::searchSongs},
    {.name = "chord-sheets",
     .valueName = nullptr,
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "With --search: search the chord sheets only, in the "
                                          "temporary search table (their words without chords)."),
     .kind = Kind::Switch,
     .flag = &CommandLine::searchChordSheets,
     .then = &kOneSearchScope},
    {.name = "rebuild-temp",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --search: build the temporary search table anew first."),
     .kind = Kind::Switch,
     .flag = &CommandLine::rebuildTemp,
     .then = &kSearchChoicesGoWithSearch},
    {.name = "statistics",
     .valueName = "KIND",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Print the usage statistics KIND (most-recent, most-used, least-recent or "
                        "least-used) as Edit > Copy gives them, and exit."),
     .kind = Kind::Custom,
     .read = readStatistics},
    {.name = "list",
     .valueName = "WHAT",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Print the IDs and names of the library's schedules, items or VPDs "
                        "(WHAT: schedules, items or vpds), one a line, and exit; with --vpd only "
                        "that VPD's."),
     .kind = Kind::Custom,
     .read = readList},
    {.name = "import",
     .valueName = "FILE|DIR",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Import the song files FILE (ChordPro, OpenLyrics, plain text) or a "
                        "folder's song files into the current VPD; more files may follow. "
                        "Prints one line per file and exits."),
     .kind = Kind::Custom},
    {.name = "skip-existing",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP("CommandLine",
                                      "With --import: skip songs whose title the VPD has already."),
     .kind = Kind::Switch,
     .flag = &CommandLine::skipExisting,
     .then = &kSkipGoesWithImport},
    {.name = "item",
     .valueName = "ID",
     .description = QT_TRANSLATE_NOOP("CommandLine", "Item ID for a batch job."),
     .kind = Kind::Id,
     .flag = &CommandLine::hasItem,
     .number = &CommandLine::item,
     .what = "item"},
    {.name = "export-chordpro",
     .valueName = "FILE",
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "Write item ID as a ChordPro file FILE and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::exportChordPro,
     .what = QT_TRANSLATE_NOOP("CommandLine",
                               "--export-chordpro and --export-openlyrics need a file.")},
    {.name = "export-openlyrics",
     .valueName = "FILE",
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "Write item ID as an OpenLyrics file FILE and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::exportOpenLyrics,
     .what = QT_TRANSLATE_NOOP("CommandLine",
                               "--export-chordpro and --export-openlyrics need a file.")},
    {.name = "print-pdf",
     .valueName = "FILE",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Print the song sheet of item ID (as Printable and Preview would show it) "
                        "or the list of schedule ID to the PDF file FILE and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::printPdf,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--print-pdf needs a file.")},
    {.name = "transpose",
     .valueName = "N",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --print-pdf --item: transpose the chords N semitones (-12 to 12; "
                        "default: the item's own)."),
     .kind = Kind::Custom,
     .read = readTranspose},
    {.name = "flats",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --print-pdf --item: spell transposed chords with flats."),
     .kind = Kind::Switch,
     .flag = &CommandLine::printFlats},
    {.name = "bw",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --print-pdf --item: print in black and white instead of colour."),
     .kind = Kind::Switch,
     .flag = &CommandLine::printBlackAndWhite},
    {.name = "page-size",
     .valueName = "SIZE",
     .description =
         QT_TRANSLATE_NOOP("CommandLine", "With --print-pdf: the paper, A4 (default) or Letter."),
     .kind = Kind::Custom,
     .read = readPageSize,
     .then = &kPrintChoicesGoWithPrint},
    {.name = "bibles",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Print the installed Bible translations (name, language, description), "
                        "one a line, and exit."),
     .kind = Kind::Switch,
     .flag = &CommandLine::listBibles},
    {.name = "scripture",
     .valueName = "REF",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --bible: print the passage REF (\"John 3:16-18\"), one verse a "
                        "line, and exit."),
     .kind = Kind::Custom,
     .read = readScripture},
    {.name = "scripture-search",
     .valueName = "WORDS",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --bible: print the verses that have all of WORDS, one a line, and "
                        "exit."),
     .kind = Kind::Custom,
     .read = readScriptureSearch},
    {.name = "bible",
     .valueName = "MODULE",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "The Bible translation of --scripture or --scripture-search, by module "
                        "name or abbreviation."),
     .kind = Kind::Custom,
     .read = readBible},
    {.name = "add-to-library",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --scripture: add the passage to the current VPD as an item and "
                        "print its ID."),
     .kind = Kind::Switch,
     .flag = &CommandLine::addScripture},
    {.name = "add-to-schedule",
     .valueName = "ID",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --add-to-library: also add the item at the end of schedule ID."),
     .kind = Kind::Id,
     .flag = &CommandLine::hasAddToSchedule,
     .number = &CommandLine::addToSchedule,
     .what = "schedule"},
    {.name = "verses-per-screen",
     .valueName = "N",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --add-to-library: N verses a screen (default: as many as fit)."),
     .kind = Kind::Custom,
     .read = readVersesPerScreen},
    {.name = "create-library",
     .valueName = "CONNECT",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "Create an empty library in the database CONNECT (a SQLite file is created "
                        "when missing; any other database must hold none of the library's tables) "
                        "and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::createLibrary,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--create-library needs a connect text.")},
    {.name = "starter",
     .valueName = nullptr,
     .description = QT_TRANSLATE_NOOP(
         "CommandLine", "With --create-library: fill the new library with the starter library."),
     .kind = Kind::Switch,
     .flag = &CommandLine::starter,
     .then = &kStarterGoesWithCreate},
    {.name = "copy-library-to",
     .valueName = "CONNECT",
     .description = QT_TRANSLATE_NOOP(
         "CommandLine",
         "Copy every table of the library (the one --connect names, else the usual "
         "one) into the empty database CONNECT, keeping every ID; print each table's "
         "rows and the picture files the items name, and exit."),
     .kind = Kind::NonEmpty,
     .text = &CommandLine::copyLibraryTo,
     .what = QT_TRANSLATE_NOOP("CommandLine", "--copy-library-to needs a connect text.")},
};

// The order the options are read and checked in after --import (read
// first, with the arguments that follow it), which decides the message of a
// line with more than one fault.
const char *const kReadOrder[] = {"skip-existing",
                                  "item",
                                  "export-chordpro",
                                  "export-openlyrics",
                                  "print-pdf",
                                  "transpose",
                                  "flats",
                                  "bw",
                                  "page-size",
                                  "schedule",
                                  "vpd",
                                  "search",
                                  "only-current-vpd",
                                  "songs",
                                  "chord-sheets",
                                  "rebuild-temp",
                                  "statistics",
                                  "list",
                                  "debug-show-go",
                                  "alt-heading",
                                  "render",
                                  "size",
                                  "export-player",
                                  "import-player",
                                  "connect",
                                  "read-only",
                                  "bibles",
                                  "scripture",
                                  "scripture-search",
                                  "bible",
                                  "add-to-library",
                                  "add-to-schedule",
                                  "verses-per-screen",
                                  "create-library",
                                  "starter",
                                  "copy-library-to",
                                  "new-instance",
                                  "check-install"};

// The name must be in kOptions: running off the end is undefined behaviour, not an error message.
// A new entry in kReadOrder therefore needs its row in the table. The reverse slip is quieter: a
// row missing from kReadOrder is accepted by the parser and listed in the help, but its value does
// not reach CommandLine.
const OptionSpec &option(const char *name)
{
    for (const OptionSpec &o : kOptions) {
        if (qstrcmp(o.name, name) == 0) {
            return o;
        }
    }
    Q_UNREACHABLE();
}

// Reads one option into out; false with the reason when its value is refused
// or its "goes with" rule is broken.
bool read(const QCommandLineParser &parser, const OptionSpec &o, CommandLine &out, QString &error)
{
    const QString name = QLatin1String(o.name);
    const bool given = parser.isSet(name);
    // Of an option given more than once the parser returns the last value, so "--schedule 3
    // --schedule 5" reads 5. An option not given yields an empty text, which is why the kinds
    // below look at given and not at the value.
    const QString value = o.valueName ? parser.value(name) : QString();
    switch (o.kind) {
    case Kind::Switch:
        // Written in both cases, so a switch not given is set to false. NonEmpty and Id instead
        // leave their fields untouched when not given and keep what CommandLine started with.
        out.*o.flag = given;
        break;
    case Kind::Text:
        // An empty value is accepted and afterwards looks the same as the option left out.
        out.*o.text = value;
        break;
    case Kind::NonEmpty:
        if (!given) {
            break;
        }
        // Only some rows have a flag. Without one, the text being filled is itself the sign that
        // the option was given, and so an empty value has to be refused below.
        if (o.flag) {
            out.*o.flag = true;
        }
        out.*o.text = value;
        if (value.isEmpty()) {
            error = QCoreApplication::translate("CommandLine", o.what);
            return false;
        }
        break;
    case Kind::Id: {
        if (!given) {
            break;
        }
        bool ok = false;
        // "12a" and an empty value fail the conversion and leave 0 in the number. Whether an ID
        // exists is not checked here; 0 and negative numbers pass.
        out.*o.number = value.toInt(&ok);
        if (!ok) {
            error = QCoreApplication::translate("CommandLine", "The %1 ID \"%2\" is not a number.")
                        .arg(QCoreApplication::translate("CommandLine", o.what), value);
            return false;
        }
        // Set last, so a true flag means that the number was read in full. Callers need the flag
        // because no value of the number is set aside for "not given".
        out.*o.flag = true;
        break;
    }
    case Kind::Custom:
        // The reader is asked only when the option was given, so it need not tell a missing option
        // from an empty value. It fills in error itself when it returns false.
        if (given && o.read && !o.read(value, out, error)) {
            return false;
        }
        break;
    }
    // Reached also when the option was not given, since the cases above leave the switch with
    // break. That lets "--bw" alone trip the rule that hangs on page-size.
    if (o.then) {
        bool any = false;
        for (const char *other : o.then->options) {
            // Asks the parser and not out, because not every option leaves a trace there:
            // "--page-size A4" changes no field, yet it must still be refused without --print-pdf.
            any = any || (other && parser.isSet(QLatin1String(other)));
        }
        if (any && !o.then->job(out)) {
            error = QCoreApplication::translate("CommandLine", o.then->message);
            return false;
        }
    }
    return true;
}

// What a batch job does with an option.
enum class Use
{
    Refused,
    Allowed,
    // For the schedule, --import-player meets the need as well in jobs whose importPlayer is true;
    // checkJob then returns before it looks for --schedule.
    Needed,
    OneOf, // this or the other of item and schedule, not both
};

// Which options each batch job needs and allows, and what it says when it is
// given one it refuses (null: each refusal says its own).
struct JobSpec
{
    // True when the line asks for this job. It is null in kNoJob, so that row must stay out of
    // kJobs, where parseCommandLine calls asked on each row.
    bool (*asked)(const CommandLine &);
    // OneOf has to be set here, not just under schedule: checkJob looks at this field alone to
    // recognise the choice between the two, and then checks both flags together.
    Use item;
    Use schedule;
    bool importPlayer; // may take the schedule's place
    bool altHeading;
    // False makes checkJob refuse --vpd. That holds for the jobs that make or copy a library, for
    // --check-install and for the plain window.
    bool vpd;
    const char *refused;
};

// A text like this answers for --schedule, --alt-heading and --import-player at once, so a job
// that uses it must refuse all three. QT_TRANSLATE_NOOP only marks the text for translation; the
// look-up happens in checkJob.
constexpr const char *kSongJobsRefuse = QT_TRANSLATE_NOOP(
    "CommandLine", "--schedule, --alt-heading and --import-player do not go with --import or "
                   "--export-chordpro/--export-openlyrics.");
constexpr const char *kLibraryJobsRefuse = QT_TRANSLATE_NOOP(
    "CommandLine",
    "--schedule, --alt-heading and --import-player do not go with --create-library or "
    "--copy-library-to.");
constexpr const char *kListingJobsRefuse =
    QT_TRANSLATE_NOOP("CommandLine", "--schedule, --alt-heading and --import-player do not "
                                     "go with --search, --statistics or --list.");

// The order of the rows has no effect on the outcome, since a line that matches two of them is
// refused before a row is used. Options that share a row count as one job: --export-chordpro and
// --export-openlyrics may stand together. The rows of the Bible jobs matter for that count, as
// parseCommandLine returns before checkJob when scriptureJob() holds.
const JobSpec kJobs[] = {
    {[](const CommandLine &c) { return c.debugShowGo; }, Use::Refused, Use::Needed, true, true,
     true, nullptr},
    {[](const CommandLine &c) { return c.render(); }, Use::Refused, Use::Needed, true, true, true,
     nullptr},
    {[](const CommandLine &c) { return c.exportsPlayer(); }, Use::Refused, Use::Needed, false, true,
     true, nullptr},
    {[](const CommandLine &c) { return c.hasSearch; }, Use::Refused, Use::Refused, false, false,
     true, kListingJobsRefuse},
    {[](const CommandLine &c) { return c.showsStatistics(); }, Use::Refused, Use::Refused, false,
     false, true, kListingJobsRefuse},
    {[](const CommandLine &c) { return c.importsSongs(); }, Use::Refused, Use::Refused, false,
     false, true, kSongJobsRefuse},
    {[](const CommandLine &c) { return c.exportsSong(); }, Use::Needed, Use::Refused, false, false,
     true, kSongJobsRefuse},
    {[](const CommandLine &c) { return c.printsPdf(); }, Use::OneOf, Use::OneOf, false, false, true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "--alt-heading and --import-player do not go with --print-pdf.")},
    {[](const CommandLine &c) { return c.lists(); }, Use::Refused, Use::Refused, false, false, true,
     kListingJobsRefuse},
    {[](const CommandLine &c) { return c.listBibles; }, Use::Refused, Use::Refused, false, false,
     true, nullptr},
    {[](const CommandLine &c) { return !c.scripture.isEmpty(); }, Use::Refused, Use::Refused, false,
     false, true, nullptr},
    {[](const CommandLine &c) { return !c.scriptureSearch.isEmpty(); }, Use::Refused, Use::Refused,
     false, false, true, nullptr},
    {[](const CommandLine &c) { return c.createsLibrary(); }, Use::Refused, Use::Refused, false,
     false, false, kLibraryJobsRefuse},
    {[](const CommandLine &c) { return c.copiesLibrary(); }, Use::Refused, Use::Refused, false,
     false, false, kLibraryJobsRefuse},
    {[](const CommandLine &c) { return c.checkInstall; }, Use::Refused, Use::Refused, false, false,
     false, nullptr},
};

// The Bible jobs' own options, and what they refuse.
bool checkScripture(const CommandLine &out, QString &error)
{
    // Sets the message and yields false, so that each check is a single return. The texts are
    // marked with QT_TRANSLATE_NOOP where they are written, because the translation tools collect
    // literals and cannot see through the parameter.
    const auto fail = [&](const char *message) {
        error = QCoreApplication::translate("CommandLine", message);
        return false;
    };
    // Together with the next check this makes --bible and the two jobs that read a translation
    // depend on each other. --bibles does not count as such a job, so "--bibles --bible MODULE" is
    // refused here.
    if (!out.bible.isEmpty() && out.scripture.isEmpty() && out.scriptureSearch.isEmpty()) {
        return fail(QT_TRANSLATE_NOOP("CommandLine",
                                      "--bible goes with --scripture or --scripture-search."));
    }
    if ((!out.scripture.isEmpty() || !out.scriptureSearch.isEmpty()) && out.bible.isEmpty()) {
        return fail(
            QT_TRANSLATE_NOOP("CommandLine", "This job needs --bible MODULE (see --bibles)."));
    }
    // A passage is what gets added, so --scripture-search does not satisfy this.
    if (out.addScripture && out.scripture.isEmpty()) {
        return fail(QT_TRANSLATE_NOOP("CommandLine", "--add-to-library goes with --scripture."));
    }
    // The number of verses is its own flag, being at least 1 when given. The schedule has
    // hasAddToSchedule instead, because its ID may be any number. Both hang on addScripture, which
    // the check before has already tied to --scripture.
    if ((out.hasAddToSchedule || out.versesPerScreen > 0) && !out.addScripture) {
        return fail(QT_TRANSLATE_NOOP(
            "CommandLine", "--add-to-schedule and --verses-per-screen go with --add-to-library."));
    }
    // parseCommandLine does not call checkJob for these jobs, so the options that function would
    // refuse have to be refused here. An option that a new Bible job must not take belongs in this
    // list too.
    if (out.scriptureJob() &&
        (out.hasSchedule || out.altHeading || out.importsPlayer() || out.hasItem)) {
        return fail(QT_TRANSLATE_NOOP(
            "CommandLine", "--schedule, --item, --alt-heading and --import-player do not go with "
                           "--bibles, --scripture or --scripture-search."));
    }
    return true;
}

// The window, without a batch job.
const JobSpec kNoJob{nullptr, Use::Refused, Use::Refused, false, false, false, nullptr};

// Whether out gives job only what it needs and allows; false with the reason.
bool checkJob(const JobSpec &job, const CommandLine &out, QString &error)
{
    const auto fail = [&](const char *message) {
        error = QCoreApplication::translate("CommandLine", message);
        return false;
    };
    if (job.item == Use::OneOf) {
        // Equal flags mean neither or both, and either is wrong: no ID gives false == false,
        // "--item 4 --schedule 2" gives true == true. Exactly one of them passes.
        if (out.hasItem == out.hasSchedule) {
            return fail(QT_TRANSLATE_NOOP(
                "CommandLine", "--print-pdf needs --item ID or --schedule ID, one of them."));
        }
        // These choices concern the chords and look of a song sheet, not the list of a schedule.
        // --page-size is left out on purpose of the test: it applies to both kinds of print.
        if (out.hasSchedule &&
            (out.hasPrintTranspose || out.printFlats || out.printBlackAndWhite)) {
            return fail(
                QT_TRANSLATE_NOOP("CommandLine", "--transpose, --flats and --bw go with --item."));
        }
    } else if (job.item == Use::Needed && !out.hasItem) {
        return fail(QT_TRANSLATE_NOOP("CommandLine", "This job needs --item ID."));
    } else if (job.item == Use::Refused && out.hasItem) {
        return fail(QT_TRANSLATE_NOOP(
            "CommandLine",
            "--item goes with --export-chordpro, --export-openlyrics or --print-pdf."));
    }
    // The three options are tested together because the job's own text names them together. With
    // "--search x --schedule 3" the schedule is refused here; for --print-pdf the schedule is
    // OneOf, so only the other two can trip it. Jobs without a text of their own go on to the
    // general messages below.
    if (job.refused &&
        ((job.schedule == Use::Refused && out.hasSchedule) || (!job.altHeading && out.altHeading) ||
         (!job.importPlayer && out.importsPlayer()))) {
        return fail(job.refused);
    }
    // kNoJob has vpd false, so "--vpd 2" without a batch job ends here and does not open a window.
    if (!job.vpd && out.hasVpd) {
        return fail(QT_TRANSLATE_NOOP(
            "CommandLine", "--vpd goes with a batch job such as --search or --statistics."));
    }
    // Must come before the check for a needed schedule, since the player file supplies the screens
    // in its place. "--render out --import-player a.vxp" passes without --schedule; adding
    // "--schedule 3" to it is refused, as there would be two sources.
    if (out.importsPlayer()) {
        if (!job.importPlayer) {
            return fail(QT_TRANSLATE_NOOP(
                "CommandLine", "--import-player goes with --debug-show-go or --render."));
        }
        if (out.hasSchedule) {
            return fail(QT_TRANSLATE_NOOP(
                "CommandLine", "--import-player takes the place of --schedule: give one."));
        }
        // Leaves out the checks below without losing any: the jobs that get this far,
        // --debug-show-go and --render, both allow --alt-heading, and --schedule has just been
        // ruled out.
        return true;
    }
    if (job.schedule == Use::Needed && !out.hasSchedule) {
        return fail(QT_TRANSLATE_NOOP("CommandLine", "This job needs --schedule ID."));
    }
    // Reached with such an option only where the job has no text of its own, as with the plain
    // window or --check-install. "--schedule 3" alone is refused here, so it is not silently
    // ignored.
    if (job.schedule == Use::Refused && (out.hasSchedule || (!job.altHeading && out.altHeading))) {
        return fail(QT_TRANSLATE_NOOP("CommandLine",
                                      "--schedule and --alt-heading go with a batch job such as "
                                      "--debug-show-go, --render or --export-player."));
    }
    return true;
}

} // namespace

// True means out holds a consistent line. False means error holds a text to show: a fault, or the
// help or version text, which only helpOrVersion tells apart; that pointer may be null. Pass a
// fresh CommandLine, because options not given mostly leave their fields as they are, and do not
// use out after a false, when it may be half filled. The first argument is the program's name,
// which the parser skips.
bool parseCommandLine(const QStringList &arguments, CommandLine &out, QString &error,
                      bool *helpOrVersion)
{
    // Cleared before anything can return, so the caller reads a definite value after each outcome.
    if (helpOrVersion) {
        *helpOrVersion = false;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Vesperon projects the words of a worship service onto a second display."));
    // Added before the table and --version after it, which is also the order in which the help
    // text shows them.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help."));
    parser.addOption(help);
    for (const OptionSpec &o : kOptions) {
        const QString name = QLatin1String(o.name);
        const QString description = QCoreApplication::translate("CommandLine", o.description);
        // Giving the parser a value name is what makes an option take a value; without one it is a
        // switch. An option whose value is missing is then already turned down by parse().
        parser.addOption(o.valueName
                             ? QCommandLineOption(name, description, QLatin1String(o.valueName))
                             : QCommandLineOption(name, description));
    }
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("CommandLine",
                                    "Player files (*.vxp) to show and song files to import, "
                                    "opened in the window."),
        QStringLiteral("[FILE...]"));

    // parse() hands back a failure and leaves the reporting to the caller, where process() would
    // print and end the program. Unknown options are caught here, ahead of --help, so a misspelt
    // option beside --help still yields the error.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Asked before any value is looked at, so "--help --schedule abc" shows the help and does not
    // complain about the ID.
    if (parser.isSet(help)) {
        // Parsed before the application object exists: name the program here.
        error = parser.helpText().replace(QLatin1String("<executable_name>"),
                                          QLatin1String("vesperon"));
        if (helpOrVersion) {
            *helpOrVersion = true;
        }
        return false;
    }
    // Travels the same way as the help: the text goes out through error with a false return, and
    // helpOrVersion marks it as no fault. --help wins when both are given.
    if (parser.isSet(version)) {
        error = QCoreApplication::translate("CommandLine", "Vesperon Version %1")
                    .arg(QStringLiteral(VESPERON_VERSION));
        if (helpOrVersion) {
            *helpOrVersion = true;
        }
        return false;
    }
    const QString import = QStringLiteral("import");
    // With "--import a.txt b.txt" the parser sees a.txt as the option's value and b.txt as a
    // positional argument, and importPaths gets both. Paths given by repeated --import come first,
    // then the loose ones, whatever their order on the line.
    if (parser.isSet(import)) {
        // The files after the first one stand on their own.
        out.importPaths = parser.values(import) + parser.positionalArguments();
        // Looks for an empty entry anywhere in the list, so an empty path among good ones refuses
        // the whole import before it starts.
        if (out.importPaths.contains(QString())) {
            error = QCoreApplication::translate("CommandLine", "--import needs a file or folder.");
            return false;
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        // Files for the window to open. They go only with the window's own
        // options; beside any other the first file is a stray argument,
        // told before anything else.
        static const QStringList windowOptions = {
            QStringLiteral("connect"), QStringLiteral("read-only"), QStringLiteral("new-instance")};
        // optionNames() holds the options found on this line, not all those known. "--read-only
        // show.vxp" passes, while "--render out show.vxp" stops with show.vxp as the unexpected
        // argument.
        for (const QString &name : parser.optionNames()) {
            if (!windowOptions.contains(name)) {
                error = QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                            .arg(parser.positionalArguments().first());
                return false;
            }
        }
        out.openFiles = parser.positionalArguments();
    }
    // Stops at the first refusal, so later options stay unread. --import has no entry here because
    // it was dealt with above.
    for (const char *name : kReadOrder) {
        if (!read(parser, option(name), out, error)) {
            return false;
        }
    }

    // Stays at kNoJob when no row matches, so the plain window is checked by the same function as
    // the batch jobs.
    const JobSpec *job = &kNoJob;
    int jobs = 0;
    for (const JobSpec &j : kJobs) {
        // Needs all options to have been read, since each row asks about the fields of out and not
        // about the parser.
        if (j.asked(out)) {
            job = &j;
            ++jobs;
        }
    }
    // Checked before job is used: with several matches the pointer is merely the last row that
    // matched, and its rules would say nothing about the others.
    if (jobs > 1) {
        error = QCoreApplication::translate(
            "CommandLine", "Give one batch job at a time: --debug-show-go, --render, "
                           "--export-player, --search, --statistics, --import, "
                           "--export-chordpro/--export-openlyrics, --print-pdf, --list, "
                           "--bibles, --scripture, --scripture-search, --create-library or "
                           "--copy-library-to.");
        return false;
    }
    if (out.isBatch() && !out.openFiles.isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                    .arg(out.openFiles.first());
        return false;
    }
    // Only making a library is barred from --connect. Copying one is not, because there --connect
    // names the library to copy from.
    if (out.createsLibrary() && !out.connect.isEmpty()) {
        // The library made is the one named after --create-library.
        error = QCoreApplication::translate("CommandLine",
                                            "--connect does not go with --create-library.");
        return false;
    }
    // Called for every line that gets here, not just for Bible jobs, so a stray --bible or
    // --add-to-library beside another job, or with none, is refused as well.
    if (!checkScripture(out, error)) {
        return false;
    }
    // Skipping checkJob also lets --vpd through, which --add-to-library can use to choose where
    // the item goes, as in "--scripture REF --bible MODULE --add-to-library --vpd 2".
    if (out.scriptureJob()) {
        return true;
    }
    // By now at most one row matched, so the rules of that row, or of kNoJob, decide the line.
    return checkJob(*job, out, error);
}
