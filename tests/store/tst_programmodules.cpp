/*
 * Checks how ProgramModules turns a module's file name and a symbol name into a callable entry,
 * and what reason it gives when it cannot. One test goes through the table of linked functions;
 * the other puts something unusable into a temporary folder and has resolveIn() search there.
 * Failure shows as a null result with the text in the error string, so both are checked together.
 */
#include "TestRegistry.h"

#include "store/ProgramModules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

int answer()
{
    return 42;
}

} // namespace

class TestProgramModules : public QObject
{
    Q_OBJECT
private slots:
    // A module that is not there is named in the reason; one linked into the
    // program is found without looking for its file.
    void missingAndLinkedModules()
    {
        QString error;
        QVERIFY(!ProgramModules::resolve(QStringLiteral("libvesperon_nothing.so"),
                                         "vesperonNothing", &error));
        QCOMPARE(error, QStringLiteral("libvesperon_nothing.so is not installed."));

        // Linking is by symbol name: the same file name that failed above now resolves, with no
        // such file there.
        ProgramModules::registerLinked("vesperonAnswer",
                                       reinterpret_cast<ProgramModules::Entry>(&answer));
        // Still holds the text of the refused call; emptied so that the last check shows a
        // successful call adds none.
        error.clear();
        // The entry must be cast back to the exact type of answer() before it is called.
        const auto entry = reinterpret_cast<int (*)()>(ProgramModules::resolve(
            QStringLiteral("libvesperon_nothing.so"), "vesperonAnswer", &error));
        QVERIFY(entry);
        QCOMPARE(entry(), 42);
        QVERIFY(error.isEmpty());
    }

    // What stands at a module's name and is no module is passed over with
    // its reason; a pipe there does not hold the program up.
    void notAModule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "fifo"
                              << "It is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "It is a folder.";
        QTest::newRow("not a library") << "garbage"
                                       << "libvesperon_test.so";
        // Matches no branch below, so the folder stays empty.
        QTest::newRow("nothing") << "none"
                                 << "libvesperon_test.so is not installed.";
    }
    void notAModule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libvesperon_test.so"));
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally waits for a writer, and none comes here: the
            // file type has to be looked at first.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // No library header, so loading must fail. Leaving this branch closes the file, which
            // puts the bytes on disk before resolveIn() looks.
            file.write(QByteArray(4096, 'x'));
        }
        QString error;
        QVERIFY(!ProgramModules::resolveIn({dir.path()}, QStringLiteral("libvesperon_test.so"),
                                           "vesperonTest", &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
};

VESPERON_TEST(TestProgramModules);
#include "tst_programmodules.moc"
