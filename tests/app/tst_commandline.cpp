/*
 * Feeds argument lists to parseCommandLine and checks both outcomes: a refusal with its exact
 * message, or a filled CommandLine. Qt Test runs a test function once per row of the function
 * named like it with _data at the end, and QFETCH reads the row's columns by name. The refused
 * lines pin down which check comes before which; the accepted ones pin down how unusual values are
 * read. No job is started: what is judged is the parser's return value, its message and the fields
 * it set.
 */
#include "TestRegistry.h"

#include "app/CommandLine.h"

#include <QTest>

// Which message a line with more than one fault gets, and the odd inputs
// the options table must read as before: the message names the first
// fault in reading order, whatever order the options come in.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Where a row carries two faults, it expects the message of the one checked first, so a check
    // moved in the parser shows up as a failing row. Messages are compared whole; a change of
    // wording has to be made here as well.
    void firstFaultWins_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        // The item x is faulty too and stands earlier on the line, but the stray word wins.
        QTest::newRow("stray argument before anything else")
            << QStringList{"--item", "x", "a.cho"} << "Unexpected argument: a.cho";
        // An empty value still counts as --import being given, so --skip-existing has its partner
        // and the empty value is what gets reported.
        QTest::newRow("import's empty file before its skip")
            << QStringList{"--skip-existing", "--import", ""} << "--import needs a file or folder.";
        QTest::newRow("skip without import before a bad item")
            << QStringList{"--item", "x", "--skip-existing"}
            << "--skip-existing goes with --import.";
        // The empty export file comes first on the line, yet the item number is checked first.
        QTest::newRow("bad item before an empty export")
            << QStringList{"--export-chordpro", "", "--item", "x"}
            << "The item ID \"x\" is not a number.";
        QTest::newRow("empty OpenLyrics export")
            << QStringList{"--item", "1", "--export-openlyrics", ""}
            << "--export-chordpro and --export-openlyrics need a file.";
        // 13 is one past the upper end of the range; --flats without --print-pdf is the second
        // fault.
        QTest::newRow("bad transposition before print choices without a print")
            << QStringList{"--flats", "--transpose", "13"}
            << "The transposition \"13\" is not a whole number from -12 to 12.";
        QTest::newRow("bad paper before print choices without a print")
            << QStringList{"--page-size", "A5"} << "The page size \"A5\" is not A4 or Letter.";
        // Together with the two rows above, this puts the check for a missing --print-pdf after
        // the transposition and paper values and before the schedule number.
        QTest::newRow("print choices without a print before a bad schedule")
            << QStringList{"--schedule", "x", "--bw"}
            << "--transpose, --flats, --bw and --page-size go with --print-pdf.";
        QTest::newRow("bad schedule before a bad VPD")
            << QStringList{"--vpd", "y", "--schedule", "x"}
            << "The schedule ID \"x\" is not a number.";
        QTest::newRow("search choices without a search before bad statistics")
            << QStringList{"--statistics", "often", "--songs"}
            << "--only-current-vpd, --songs, --chord-sheets and --rebuild-temp go with --search.";
        // 0x1 has the right shape, but a width of 0 is below the minimum of 1. The value is judged
        // before the missing --render.
        QTest::newRow("bad size before size without render")
            << QStringList{"--size", "0x1"}
            << "The size \"0x1\" is not WIDTHxHEIGHT in pixels (1 to 16384 each).";
        QTest::newRow("size without render")
            << QStringList{"--size", "320x200"} << "--size goes with --render.";
        QTest::newRow("empty player file before two jobs")
            << QStringList{"--search", "x", "--list", "items", "--import-player", ""}
            << "--import-player needs a file.";
        // --item does not go with a search, but the clash of --search and --list comes first. The
        // message names the jobs and is spelled out again in the row for create and copy, so a new
        // job changes both.
        QTest::newRow("two jobs before what a job refuses")
            << QStringList{"--item", "1", "--search", "x", "--list", "items"}
            << "Give one batch job at a time: --debug-show-go, --render, --export-player, "
               "--search, --statistics, --import, --export-chordpro/--export-openlyrics, "
               "--print-pdf, --list, --bibles, --scripture, --scripture-search, "
               "--create-library or --copy-library-to.";
        QTest::newRow("starter without a library to create")
            << QStringList{"--starter", "--copy-library-to", "SQLITE;b"}
            << "--starter goes with --create-library.";
        QTest::newRow("empty library to create")
            << QStringList{"--create-library", ""} << "--create-library needs a connect text.";
        QTest::newRow("create and copy at once")
            << QStringList{"--create-library", "SQLITE;a", "--copy-library-to", "SQLITE;b"}
            << "Give one batch job at a time: --debug-show-go, --render, --export-player, "
               "--search, --statistics, --import, --export-chordpro/--export-openlyrics, "
               "--print-pdf, --list, --bibles, --scripture, --scripture-search, "
               "--create-library or --copy-library-to.";
        // --create-library brings its own connect text, so a second one is refused.
        QTest::newRow("a library created is named once")
            << QStringList{"--create-library", "SQLITE;a", "--connect", "SQLITE;b"}
            << "--connect does not go with --create-library.";
        QTest::newRow("a copy refuses a schedule")
            << QStringList{"--copy-library-to", "SQLITE;b", "--schedule", "1"}
            << "--schedule, --alt-heading and --import-player do not go with --create-library "
               "or --copy-library-to.";
        QTest::newRow("a copy refuses a VPD")
            << QStringList{"--copy-library-to", "SQLITE;b", "--vpd", "1"}
            << "--vpd goes with a batch job such as --search or --statistics.";
        // --bibles does not take --bible, and that is reported before --schedule, which the same
        // job refuses too.
        QTest::newRow("a Bible without its job before what a job refuses")
            << QStringList{"--bible", "KJV", "--schedule", "1", "--bibles"}
            << "--bible goes with --scripture or --scripture-search.";
        QTest::newRow("a passage refuses a schedule")
            << QStringList{"--scripture", "John 3:16", "--bible", "KJV", "--schedule", "1"}
            << "--schedule, --item, --alt-heading and --import-player do not go with --bibles, "
               "--scripture or --scripture-search.";
        // This row and the next two fix the order for options given without a job that uses them:
        // --item is reported before --vpd, --vpd before --import-player, and --import-player
        // before --schedule.
        QTest::newRow("item without its job before a VPD without a job")
            << QStringList{"--vpd", "2", "--item", "1"}
            << "--item goes with --export-chordpro, --export-openlyrics or --print-pdf.";
        QTest::newRow("VPD without a job before a player file without a job")
            << QStringList{"--vpd", "2", "--import-player", "x.vxp"}
            << "--vpd goes with a batch job such as --search or --statistics.";
        QTest::newRow("player file without its job before a schedule without a job")
            << QStringList{"--schedule", "1", "--import-player", "x.vxp"}
            << "--import-player goes with --debug-show-go or --render.";
        // --render takes a schedule or a player file as its source, so both at once are refused.
        QTest::newRow("player file in the place of a schedule")
            << QStringList{"--render", "d", "--schedule", "1", "--import-player", "x.vxp"}
            << "--import-player takes the place of --schedule: give one.";
        // Both sources are given here too, but --export-player does not take a player file, and
        // that message comes before the one about giving both.
        QTest::newRow("player file with an export")
            << QStringList{"--schedule",      "1",    "--export-player", "o.vxp",
                           "--import-player", "x.vxp"}
            << "--import-player goes with --debug-show-go or --render.";
        QTest::newRow("alternative headings without a job")
            << QStringList{"--alt-heading"}
            << "--schedule and --alt-heading go with a batch job such as --debug-show-go, "
               "--render or --export-player.";
        QTest::newRow("print needs one of item and schedule")
            << QStringList{"--print-pdf", "o.pdf", "--item", "1", "--schedule", "1"}
            << "--print-pdf needs --item ID or --schedule ID, one of them.";
        // --bw is tied to the print of an item and --alt-heading goes with no print; the tie to
        // --item is checked first.
        QTest::newRow("schedule print takes no transposition before its refusals")
            << QStringList{"--print-pdf", "o.pdf", "--schedule", "1", "--bw", "--alt-heading"}
            << "--transpose, --flats and --bw go with --item.";
        QTest::newRow("print refuses a player file")
            << QStringList{"--print-pdf", "o.pdf", "--item", "1", "--import-player", "x.vxp"}
            << "--alt-heading and --import-player do not go with --print-pdf.";
        // The export refuses --schedule as well, but the missing item is reported first.
        QTest::newRow("export needs its item before its refusals")
            << QStringList{"--export-chordpro", "a.cho", "--schedule", "1"}
            << "This job needs --item ID.";
        QTest::newRow("import refuses alternative headings")
            << QStringList{"--import", "a.cho", "--alt-heading"}
            << "--schedule, --alt-heading and --import-player do not go with --import or "
               "--export-chordpro/--export-openlyrics.";
        QTest::newRow("list refuses a player file")
            << QStringList{"--list", "vpds", "--import-player", "x.vxp"}
            << "--schedule, --alt-heading and --import-player do not go with --search, "
               "--statistics or --list.";
        QTest::newRow("export for the player needs a schedule")
            << QStringList{"--export-player", "o.vxp", "--alt-heading"}
            << "This job needs --schedule ID.";
    }
    // The parser expects the program name at the front of the list, so one is put before the row's
    // arguments.
    void firstFaultWins()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        CommandLine cl;
        QString message;
        QVERIFY(!parseCommandLine(QStringList{"vesperon"} + args, cl, message));
        QCOMPARE(message, error);
    }

    // The column read holds a short text that the test builds from the fields of CommandLine;
    // window stands for a line that asks for none of the jobs looked at there.
    void oddInputsThatWork_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("read");
        // Blanks around the number are ignored, and -12 is the lowest value in range.
        QTest::newRow("transposition with blanks")
            << QStringList{"--item", "1", "--print-pdf", "o.pdf", "--transpose", " -12 "}
            << "transpose -12";
        QTest::newRow("paper in any case")
            << QStringList{"--item", "1", "--print-pdf", "o.pdf", "--page-size", "lEtTeR"}
            << "letter";
        // a4 is what the test reads from a print whose letterPaper is false.
        QTest::newRow("A4 named") << QStringList{"--item", "1",           "--print-pdf",
                                                 "o.pdf",  "--page-size", "a4"}
                                  << "a4";
        QTest::newRow("the last value counts")
            << QStringList{"--schedule", "1", "--schedule", "2", "--debug-show-go"} << "schedule 2";
        // Values of --import come first and loose words after them: b.xml is second on the line
        // but third in the result. Without --import such a word is an error, as the first refused
        // row shows.
        QTest::newRow("files after the first import")
            << QStringList{"--import", "a.cho", "b.xml", "--import=c.txt"}
            << "import a.cho|c.txt|b.xml";
        // The player file takes the place of the schedule, so --alt-heading is accepted without
        // --schedule.
        QTest::newRow("player file with alternative headings")
            << QStringList{"--import-player", "x.vxp", "--render", "d", "--alt-heading"}
            << "render d";
        // Unlike an empty file for --import, an empty connect text is no error.
        QTest::newRow("empty connect text") << QStringList{"--connect", ""} << "window";
    }
    void oddInputsThatWork()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, read);
        CommandLine cl;
        QString message;
        // On an unexpected refusal the parser's message is printed, which tells which rule the row
        // ran into.
        QVERIFY2(parseCommandLine(QStringList{"vesperon"} + args, cl, message),
                 qPrintable(message));
        QString got = QStringLiteral("window");
        // The order of these branches matters. A line with a transposition prints a PDF too, so
        // asking printsPdf() first would give a4 for it and hide the number.
        if (cl.hasPrintTranspose) {
            got = QStringLiteral("transpose %1").arg(cl.printTranspose);
        } else if (cl.printsPdf()) {
            got = cl.letterPaper ? QStringLiteral("letter") : QStringLiteral("a4");
        } else if (cl.debugShowGo) {
            got = QStringLiteral("schedule %1").arg(cl.schedule);
        } else if (cl.importsSongs()) {
            // Joining with a bar puts the order and the number of the paths into one text to
            // compare.
            got = QStringLiteral("import ") + cl.importPaths.join(u'|');
        } else if (cl.render()) {
            got = QStringLiteral("render ") + cl.renderFolder;
        }
        QCOMPARE(got, read);
    }
};

VESPERON_TEST(TestCommandLine);
#include "tst_commandline.moc"
