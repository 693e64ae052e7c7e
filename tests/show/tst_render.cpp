#include "TestLibrary.h"
#include "TestRegistry.h"
#include "app/VesperonDoc.h"
#include "show/ScreenComposer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString stderrText;
};

Run runVesperon(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Large glyphs come from the cache or are drawn as outlines depending on
    // this limit; the program draws as this process does when they agree.
    env.insert(QStringLiteral("QT_MAX_CACHED_GLYPH_SIZE"),
               qEnvironmentVariable("QT_MAX_CACHED_GLYPH_SIZE", QStringLiteral("64")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VESPERON_BINARY), arguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.stderrText = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The one line the program writes about a failure (platform notices aside).
QStringList vesperonLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("vesperon:"))) {
            lines << line;
        }
    }
    return lines;
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT
private slots:
    void writesEveryScreenAsTheShowDrawsIt()
    {
        TestLibrary library;
        const int schedule = library.addSchedule(QStringLiteral("Sunday"));
        library.addEntry(
            schedule,
            library.addItem(QStringLiteral("Welcome"), 1, QStringLiteral("Welcome"), QString()), 1);
        library.addEntry(schedule,
                         library.addItem(QStringLiteral("Song"), 5, QStringLiteral("Amazing Grace"),
                                         QStringLiteral("Amazing {G}grace\nhow sweet"), 1,
                                         QStringLiteral("Newton")),
                         2);
        QTemporaryDir out;
        const QString folder = out.filePath(QStringLiteral("screens/sunday"));
        const Run run = runVesperon({QStringLiteral("--connect"), library.connectText(),
                                     QStringLiteral("--schedule"), QString::number(schedule),
                                     QStringLiteral("--render"), folder, QStringLiteral("--size"),
                                     QStringLiteral("640x360")});
        QCOMPARE(run.exitCode, 0);

        auto doc = library.openDocument();
        doc->currentScheduleID = schedule;
        doc->BuildScreenList();
        const int count = int(doc->screens().items.size());
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size(), count);
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("screen-%1.png").arg(i, 3, 10, QLatin1Char('0'));
            QImage written(QDir(folder).filePath(name));
            QCOMPARE(written.size(), QSize(640, 360));
            QImage expected(640, 360, QImage::Format_RGB32);
            expected.setDotsPerMeterX(3780);
            expected.setDotsPerMeterY(3780);
            expected.fill(Qt::black);
            QPainter painter(&expected);
            DrawScreen(painter, *doc, expected.rect(), i, DrawMode::Screen);
            painter.end();
            QVERIFY2(written.convertToFormat(QImage::Format_RGB32) == expected, qPrintable(name));
        }
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("size without x") << "1920by1080" << false;
        QTest::newRow("zero width") << "0x1080" << false;
        QTest::newRow("negative") << "-5x10" << false;
        QTest::newRow("too large") << "100000x10" << false;
        QTest::newRow("folder cannot be made") << "320x200" << true;
    }
    void refusesBadInput()
    {
        QFETCH(QString, size);
        QFETCH(bool, folderIsAFile);
        TestLibrary library;
        const int schedule = library.addSchedule(QStringLiteral("Sunday"));
        library.addEntry(
            schedule,
            library.addItem(QStringLiteral("Welcome"), 1, QStringLiteral("Welcome"), QString()), 1);
        QTemporaryDir out;
        QString folder = out.filePath(QStringLiteral("screens"));
        if (folderIsAFile) {
            QFile blocker(out.filePath(QStringLiteral("file")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            folder = out.filePath(QStringLiteral("file/screens"));
        }
        const Run run =
            runVesperon({QStringLiteral("--connect"), library.connectText(),
                         QStringLiteral("--schedule"), QString::number(schedule),
                         QStringLiteral("--render"), folder, QStringLiteral("--size"), size});
        QVERIFY(run.exitCode > 0);
        QCOMPARE(vesperonLines(run.stderrText).size(), 1);
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("screen-000.png"))));
    }
};

VESPERON_TEST(TestRender);
#include "tst_render.moc"
