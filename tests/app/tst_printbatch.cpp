/*
 * Runs the program with its batch print options and checks the PDF it writes, or the error and
 * exit code when it refuses. A test builds a new Library, whose args method puts the connection
 * options first and real IDs in place of the placeholders, then calls runVesperon with a temporary
 * directory. Results are judged from outside: page objects and paper size are matched in the raw
 * PDF bytes, and the wording is read back through pdftotext. Data rows give the options and what
 * they must lead to.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A chord sheet of three screens, a page each, and a schedule holding it.
struct Library
{
    TestLibrary lib;
    int sheet = 0;
    int schedule = 0;
    Library()
    {
        QStringList lines;
        for (int i = 1; i <= 15; ++i) {
            // %1 numbers the lines within a screen. The three screens share one text, so only the
            // page number tells their printed pages apart.
            lines << QStringLiteral("|{G}Praise God from {D}whom all {Em}bless{C}ings %1|").arg(i);
        }
        const QString screen = lines.join(QLatin1Char('\n'));
        // An ampersand on a line of its own parts the screens. Three screens joined by two such
        // lines give the 3 pages that the data rows expect.
        sheet = lib.addItem(QStringLiteral("Doxology"), 7, QString(),
                            QStringList{screen, screen, screen}.join(QStringLiteral("\n&\n")), 3);
        schedule = lib.addSchedule(QStringLiteral("Sunday"));
        lib.addEntry(schedule, sheet, 1);
    }
    // The library's options, then more with SHEET and SCHEDULE replaced by
    // their IDs.
    QStringList args(QStringList more) const
    {
        // The replacement works on any part of a string and minds case, so SHEET is filled in
        // while a path ending in sheet.pdf stays as it is.
        more.replaceInStrings(QStringLiteral("SHEET"), QString::number(sheet));
        more.replaceInStrings(QStringLiteral("SCHEDULE"), QString::number(schedule));
        return QStringList{QStringLiteral("--connect"), lib.connectText()} + more;
    }
};

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives an empty array, which then fails the caller's check for
    // the %PDF header.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfPages(const QByteArray &pdf)
{
    // Counts page objects but not the page tree node: in "/Type /Pages" an s follows Page, so
    // there is no word boundary to match. A PDF with one /Pages node and three /Page objects gives
    // 3.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestPrintBatch : public QObject
{
    Q_OBJECT
private slots:
    void writesEveryPage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("mediaBox");
        // Width and height in points, as a pattern: the optional part accepts both 595 and
        // 595.000. The text goes into a larger expression, so a literal dot must stay escaped.
        const QString a4 = QStringLiteral("595(\\.0*)? 842(\\.0*)?");
        QTest::newRow("song sheet") << QStringList{"--item", "SHEET"} << 3 << a4;
        QTest::newRow("transposed, flats, black and white")
            << QStringList{"--item", "SHEET", "--transpose", "-5", "--flats", "--bw"} << 3 << a4;
        QTest::newRow("letter") << QStringList{"--item", "SHEET", "--page-size", "Letter"} << 3
                                << QStringLiteral("612(\\.0*)? 792(\\.0*)?");
        // One page, although the sheet in the schedule has three screens: the schedule's list is
        // printed, not its songs.
        QTest::newRow("schedule list") << QStringList{"--schedule", "SCHEDULE"} << 1 << a4;
    }
    void writesEveryPage()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QString, mediaBox);
        Library library;
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
        const VesperonRun r =
            runVesperon(library.args(options + QStringList{"--print-pdf", out}), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QByteArray pdf = readFile(out);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdfPages(pdf), pages);
        // One matching box anywhere in the file is enough, so this does not compare the pages with
        // each other.
        QVERIFY2(QString::fromLatin1(pdf).contains(
                     QRegularExpression(QStringLiteral("/MediaBox \\[0 0 %1\\]").arg(mediaBox))),
                 "the paper size");
    }

    // The printed sheet names the song and its key, transposed as asked,
    // and numbers its three pages.
    void sheetNamesTheSongAndNumbersItsPages()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        Library library;
        // Written to the library before the program starts, since the run has to find the second
        // heading there.
        library.lib.exec(QStringLiteral("UPDATE items SET Heading2='Thomas Ken' WHERE ID=%1")
                             .arg(library.sheet));
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
        const VesperonRun r = runVesperon(
            library.args({"--item", "SHEET", "--transpose", "-2", "--print-pdf", out}), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QProcess text;
        // The dash sends the text to standard output, so no second file is needed.
        text.start("pdftotext", {out, "-"});
        QVERIFY(text.waitForFinished(30000));
        // pdftotext ends each page with a form feed, so three pages split into four parts, the
        // last one empty. That is why the size check asks for at least 3; the "of 3" in the
        // footers settles the exact total.
        const QStringList pages =
            QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 3);
        const QString first = pages.at(0);
        // G lowered by two semitones is F. The sign before the 2 is the Unicode minus U+2212, so
        // an ASCII hyphen on the sheet would not match.
        for (const QString &part : {QStringLiteral("Doxology"), QStringLiteral("Thomas Ken"),
                                    QStringLiteral("Key: F (transposed \u22122 from G)"),
                                    QStringLiteral("Page 1 of 3")}) {
            QVERIFY2(first.contains(part), qPrintable(part + " missing from:\n" + first));
        }
        QVERIFY(pages.at(1).contains("Page 2 of 3") && !pages.at(1).contains("Doxology"));
        QVERIFY(pages.at(2).contains("Page 3 of 3"));
    }

    // Exit code 2 stands for options refused as given, 1 for acceptable options whose item,
    // schedule or output file lets the job down. OUT and FOLDER are filled in by the test, SHEET
    // and SCHEDULE by Library::args.
    void failuresExitNonZeroWithOneLine_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("item not a number")
            << QStringList{"--item", "x", "--print-pdf", "OUT"} << "not a number" << 2;
        QTest::newRow("transposition not a number")
            << QStringList{"--item", "SHEET", "--transpose", "two", "--print-pdf", "OUT"}
            << "-12 to 12" << 2;
        // 13 is the first value past the upper limit, so a limit that is off by one shows here.
        QTest::newRow("transposition too far")
            << QStringList{"--item", "SHEET", "--transpose", "13", "--print-pdf", "OUT"}
            << "-12 to 12" << 2;
        QTest::newRow("no such item")
            << QStringList{"--item", "4242", "--print-pdf", "OUT"} << "no item with ID 4242" << 1;
        QTest::newRow("no such schedule") << QStringList{"--schedule", "4242", "--print-pdf", "OUT"}
                                          << "no schedule with ID 4242" << 1;
        QTest::newRow("nothing to print") << QStringList{"--print-pdf", "OUT"} << "--item" << 2;
        QTest::newRow("item and schedule")
            << QStringList{"--item", "SHEET", "--schedule", "SCHEDULE", "--print-pdf", "OUT"}
            << "--item" << 2;
        QTest::newRow("item without a file")
            << QStringList{"--item", "SHEET"} << "--print-pdf" << 2;
        QTest::newRow("flats without a file")
            << QStringList{"--item", "SHEET", "--flats"} << "--print-pdf" << 2;
        // A shift of 1 is within range, so the refusal must come from the schedule.
        QTest::newRow("transposition of a schedule")
            << QStringList{"--schedule", "SCHEDULE", "--transpose", "1", "--print-pdf", "OUT"}
            << "--item" << 2;
        QTest::newRow("unknown paper")
            << QStringList{"--item", "SHEET", "--page-size", "A5", "--print-pdf", "OUT"}
            << "A4 or Letter" << 2;
        // FOLDER becomes the temporary directory itself, which exists and cannot be opened as a
        // file.
        QTest::newRow("a folder in the way")
            << QStringList{"--item", "SHEET", "--print-pdf", "FOLDER"} << "Cannot write" << 1;
    }
    void failuresExitNonZeroWithOneLine()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, errorPart);
        QFETCH(int, exitCode);
        Library library;
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
        // The paths are known only once the directory exists, so the static rows carry
        // placeholders.
        options.replaceInStrings(QStringLiteral("OUT"), out);
        options.replaceInStrings(QStringLiteral("FOLDER"), dir.path());
        const VesperonRun r = runVesperon(library.args(options), dir.path());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(errorPart), qPrintable(r.err));
        // The program's prefix must appear once: a second message about the same failure would
        // make it 2.
        QCOMPARE(r.err.count("vesperon:"), 1);
        // A refused run must not leave even an empty or half-written PDF behind.
        QVERIFY(!QFile::exists(out));
    }
};

VESPERON_TEST(TestPrintBatch);
#include "tst_printbatch.moc"
