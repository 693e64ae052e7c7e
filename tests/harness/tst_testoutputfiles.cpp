/*
 * Checks how ArgumentsForClass puts a class name into the file names that follow -o on a test
 * program's command line. Each data row gives an argument list and the list expected for the class
 * TestFoo. The slot compares the whole lists, so arguments that must stay as they are, and their
 * order, are checked too.
 */
#include "TestOutputFiles.h"
#include "TestRegistry.h"

#include <QTest>

class TestOutputFiles : public QObject
{
    Q_OBJECT
private slots:
    void oneFilePerClass_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("file and format")
            << QStringList{"t", "-o", "out/results.xml,junitxml"}
            << QStringList{"t", "-o", "out/results-TestFoo.xml,junitxml"};
        QTest::newRow("plain file") << QStringList{"t", "-o", "log.txt", "-v2"}
                                    << QStringList{"t", "-o", "log-TestFoo.txt", "-v2"};
        // The dot in build.x belongs to the folder, not to an extension, so the suffix goes after
        // log.
        QTest::newRow("no extension, dotted folder")
            << QStringList{"t", "-o", "build.x/log"}
            << QStringList{"t", "-o", "build.x/log-TestFoo"};
        // A leading dot starts no extension either: the suffix follows the whole name .log and
        // stays before the format after the comma.
        QTest::newRow("hidden file") << QStringList{"t", "-o", "/tmp/.log,txt"}
                                     << QStringList{"t", "-o", "/tmp/.log-TestFoo,txt"};
        QTest::newRow("standard output stays")
            << QStringList{"t", "-o", "-,txt", "-o", "r.xml,xml"}
            << QStringList{"t", "-o", "-,txt", "-o", "r-TestFoo.xml,xml"};
        QTest::newRow("no -o") << QStringList{"t", "-v1", "someFunction"}
                               << QStringList{"t", "-v1", "someFunction"};
        QTest::newRow("-o without a value is QtTest's to report")
            << QStringList{"t", "-o"} << QStringList{"t", "-o"};
    }
    void oneFilePerClass()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        QCOMPARE(ArgumentsForClass(args, "TestFoo"), expected);
    }
};

VESPERON_TEST(TestOutputFiles);
#include "tst_testoutputfiles.moc"
