/*
 * Runs the vesperon program as a separate process with Bible-related command-line options and
 * checks its exit code, standard output and error output. Cases that only read work in a temporary
 * folder, while those that store a passage get a TestLibrary, whose database is then queried
 * directly to see what the program wrote. Qt Test calls a slot once per row of the slot with the
 * same name plus _data, so the rows hold the arguments and expected text and the slot holds the
 * checks.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "store/Database.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns -1 when the query fails or gives no row, a value COUNT(*) can't produce, so a failed
// query is not mistaken for an empty table.
int itemCount(TestLibrary &lib)
{
    QSqlQuery q(lib.db().db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM items")) && q.next() ? q.value(0).toInt()
                                                                            : -1;
}

} // namespace

class TestScriptureBatch : public QObject
{
    Q_OBJECT
private slots:
    // The listing has one translation per line, with tabs between module name, language code and
    // title.
    void bibles()
    {
        QTemporaryDir dir;
        const VesperonRun r = runVesperon({"--bibles"}, dir.path());
        QCOMPARE(r.exitCode, 0);
        // Splitting into lines first makes this a match on a whole line: extra text before or
        // after the entry would fail it.
        QVERIFY2(r.out.split('\n').contains(QStringLiteral("engKJV2006eb\ten\tKing James Version")),
                 qPrintable(r.out));
        // Only the module name and language are fixed here; the title after the second tab may be
        // anything.
        QVERIFY(r.out.contains(QStringLiteral("spaRV1909eb\tes\t")));
        // Reading needs no library: none is made.
        QVERIFY(!QDir(dir.path() + "/data").exists() ||
                QDir(dir.path() + "/data")
                    .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
                    .isEmpty());
    }

    // With no translation installed (SWORD finds an empty module folder),
    // every job that reads one says what to install and exits 1.
    void noTranslationInstalled_data()
    {
        // An empty report means the row expects the install message on the error output and
        // nothing on standard output. Otherwise report is a full line to be found on standard
        // output.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("report");
        QTest::newRow("list") << QStringList{"--bibles"} << "";
        QTest::newRow("passage") << QStringList{"--scripture", "John 3:16", "--bible", "KJV"} << "";
        QTest::newRow("search") << QStringList{"--scripture-search", "love", "--bible", "KJV"}
                                << "";
        QTest::newRow("check the install")
            << QStringList{"--check-install"}
            << "missing: a Bible translation (one of the packages sword-text-kjv, "
               "sword-text-web, sword-text-sparv)";
    }
    void noTranslationInstalled()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, report);
        QTemporaryDir dir;
        // mkpath creates both levels, sword and mods.d, giving SWORD a module folder with no
        // module descriptions in it.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sword/mods.d")));
        // HOME is redirected as well as SWORD_PATH, because SWORD also looks for modules under the
        // user's home folder. Without that, the result would depend on what the person running the
        // test has installed.
        const VesperonRun r = runVesperon(
            args, dir.path(), {"SWORD_PATH=" + dir.path() + "/sword", "HOME=" + dir.path()});
        QCOMPARE(r.exitCode, 1);
        if (report.isEmpty()) {
            // Comparing the complete list requires exactly this one line, so an additional warning
            // would also fail the row.
            QCOMPARE(vesperonLines(r.err),
                     QStringList{"vesperon: No Bible translation is installed. Install one or "
                                 "more of the packages sword-text-kjv, sword-text-web, "
                                 "sword-text-sparv, for example as root: apt-get install "
                                 "sword-text-kjv sword-text-web sword-text-sparv"});
            QVERIFY(r.out.isEmpty());
        } else {
            QVERIFY2(r.out.split('\n').contains(report), qPrintable(r.out));
            QVERIFY2(r.out.split('\n').contains("Bible translations: -"), qPrintable(r.out));
        }
    }

    void passageAndSearch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // The reference typed as "Psalm 117" comes back as "Psalms 117:1" and "Psalms 117:2": a
        // chapter alone means all its verses, printed one per line with a tab between reference
        // and text.
        QTest::newRow("passage") << QStringList{"--scripture", "Psalm 117", "--bible", "KJV"}
                                 << "Psalms 117:1\tO praise the LORD, all ye nations: praise him, "
                                    "all ye people.\nPsalms 117:2\tFor his merciful kindness is "
                                    "great toward us: and the truth of the LORD endureth for ever. "
                                    "Praise ye the LORD.\n";
        QTest::newRow("Spanish") << QStringList{"--scripture", "Juan 3:16", "--bible",
                                                "spaRV1909eb"}
                                 << "Juan 3:16\tPorque de tal manera amó Dios al mundo, que ha "
                                    "dado á su Hijo unigénito, para que todo aquel que en él "
                                    "cree, no se pierda, mas tenga vida eterna.\n";
        // The words are given in a different order from the verse, where "loved" and "world" come
        // before "begotten", so the search must not depend on word order.
        QTest::newRow("search") << QStringList{"--scripture-search", "begotten loved world",
                                               "--bible", "KJV"}
                                << "John 3:16\tFor God so loved the world, that he gave his only "
                                   "begotten Son, that whosoever believeth in him should not "
                                   "perish, but have everlasting life.\n";
    }
    void passageAndSearch()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const VesperonRun r = runVesperon(args, dir.path());
        QCOMPARE(r.exitCode, 0);
        QFETCH(QString, out);
        // The whole of a passage; a search finds this among others.
        if (args.first() == QLatin1String("--scripture")) {
            QCOMPARE(r.out, out);
        } else {
            // Splitting removes the line ends, so the newline closing the expected text has to be
            // trimmed or no line would equal it.
            QVERIFY2(r.out.split('\n').contains(out.trimmed()), qPrintable(r.out));
        }
    }

    // Follows one import from end to end: the program prints the ID of the new item, and that ID
    // is used to look up the item and its schedule entry.
    void addToLibraryAndSchedule()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Sunday");
        const VesperonRun r =
            runVesperon({"--connect", lib.connectText(), "--scripture", "1 Cor 13:4-7", "--bible",
                         "KJV", "--add-to-library", "--add-to-schedule", QString::number(schedule),
                         "--verses-per-screen", "1"},
                        lib.folder());
        QCOMPARE(r.exitCode, 0);
        // toInt() gives 0 for text that isn't a plain number, so the check for an ID above 0 also
        // catches messages mixed into the output.
        const int id = r.out.trimmed().toInt();
        QVERIFY2(id > 0, qPrintable(r.out + r.err));
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(QStringLiteral("SELECT Title, Field1 FROM items WHERE ID=%1").arg(id)) &&
                q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("I Corinthians 13:4-7 (KJV)"));
        // Verses 4 to 7 are four verses; at one per screen they make four screens, with three
        // separators between them.
        QCOMPARE(q.value(1).toString().count(QStringLiteral("\r\n&\r\n")), 3);
        QVERIFY(q.exec(QStringLiteral("SELECT [Item ID] FROM [schedule items] WHERE Schedule_ID=%1")
                           .arg(schedule)) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), id);
    }

    // Bad input: a message, a non-zero exit, and nothing written.
    void refusals_data()
    {
        // message is only a fragment of the expected error, so the wording around it can change
        // without breaking a row.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown module") << QStringList{"--scripture", "John 3:16", "--bible", "XYZ"}
                                        << "There is no Bible translation \"XYZ\". Installed:";
        QTest::newRow("outside the book")
            << QStringList{"--scripture", "John 22:1", "--bible", "KJV"}
            << "John has no chapter 22";
        QTest::newRow("backwards")
            << QStringList{"--scripture", "John 3:18-16", "--bible", "KJV"} << "runs backwards";
        QTest::newRow("unparsable")
            << QStringList{"--scripture", "hello", "--bible", "KJV"} << "is not a Bible reference";
        QTest::newRow("too long") << QStringList{"--scripture", "Genesis 1-30", "--bible", "KJV"}
                                  << "more than 500 verses";
        QTest::newRow("no module") << QStringList{"--scripture", "John 3:16"} << "needs --bible";
        // This row brings its own --add-to-library, so refusals() adds just the connection. The
        // library is new and the test adds no schedule to it, so ID 77 isn't there.
        QTest::newRow("unknown schedule")
            << QStringList{"--scripture",      "John 3:16",         "--bible", "KJV",
                           "--add-to-library", "--add-to-schedule", "77"}
            << "no schedule with ID 77";
        // Here the absence of --add-to-library is what is being tested, so refusals() must pass
        // these arguments unchanged.
        QTest::newRow("schedule without add")
            << QStringList{"--scripture", "John 3:16", "--bible", "KJV", "--add-to-schedule", "1"}
            << "go with --add-to-library";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        TestLibrary lib;
        const int before = itemCount(lib);
        QStringList all = args;
        // Most rows only name a passage, so the import options are appended to make the unchanged
        // item count meaningful: "John 22:1" runs with --add-to-library and --connect, and could
        // have written an item had it been accepted.
        if (args.contains(QLatin1String("--add-to-library"))) {
            all << "--connect" << lib.connectText();
        } else {
            all << "--add-to-library"
                << "--connect" << lib.connectText();
            if (args.contains(QLatin1String("--add-to-schedule"))) {
                // Drops the options just appended, since adding --add-to-library would turn the
                // forbidden combination into a permitted one.
                all = args;
            }
        }
        const VesperonRun r = runVesperon(all, lib.folder());
        // Requires a positive code rather than any non-zero one, so a negative value also fails.
        QVERIFY(r.exitCode > 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(itemCount(lib), before);
    }
};

VESPERON_TEST(TestScriptureBatch);
#include "tst_scripturebatch.moc"
