/*
 * Checks the pictures that a --render run writes against the same screens drawn here through
 * DrawScreen, and checks how such a run ends on bad input. Each test builds its own TestLibrary,
 * which gives both the connection text for the run and the document opened in the test. In the
 * document, the schedule has to be selected before BuildScreenList, because the list it fills
 * supplies the screen count and the indexes that DrawScreen takes.
 */
#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"
#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {} // namespace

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
        // Neither "screens" nor "sunday" exists in the temporary folder, so the run has to create
        // both levels.
        const QString folder = out.filePath(QStringLiteral("screens/sunday"));
        const VesperonRun run = runVesperon(
            {QStringLiteral("--connect"), library.connectText(), QStringLiteral("--schedule"),
             QString::number(schedule), QStringLiteral("--render"), folder,
             QStringLiteral("--size"), QStringLiteral("640x360")},
            out.path());
        QCOMPARE(run.exitCode, 0);

        auto doc = library.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        doc->BuildScreenList();
        const int count = int(doc->screens().items.size());
        // The count comes from the document's own list, so a missing picture and a surplus one
        // both fail here.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size(), count);
        for (int i = 0; i < count; ++i) {
            // The index is padded to three digits: 0 gives screen-000.png and 12 would give
            // screen-012.png.
            const QString name = QStringLiteral("screen-%1.png").arg(i, 3, 10, QLatin1Char('0'));
            // A file that can't be read leaves a null image, whose size is 0x0, so the size check
            // reports it before any pixels are compared.
            QImage written(QDir(folder).filePath(name));
            QCOMPARE(written.size(), QSize(640, 360));
            QImage expected(640, 360, QImage::Format_RGB32);
            // 3780 dots per metre is about 96 per inch (3780 x 0.0254 = 96.01). Fonts sized in
            // points scale with the image's resolution, so it is fixed here instead of being left
            // to the platform's default.
            expected.setDotsPerMeterX(3780);
            expected.setDotsPerMeterY(3780);
            expected.fill(Qt::black);
            QPainter painter(&expected);
            DrawScreen(painter, *doc, expected.rect(), i, DrawMode::Screen);
            painter.end();
            // Images of different formats never compare equal, and the PNG reader picks its own
            // format, hence the conversion first.
            QVERIFY2(written.convertToFormat(QImage::Format_RGB32) == expected, qPrintable(name));
        }
    }

    // A newcomer's first show is the starter schedule: a screen that shows
    // only its background looks like a fault.
    void everyStarterScreenShowsWhatItHolds()
    {
        TestLibrary library{TestLibrary::Content::Starter};
        auto doc = library.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = 1;
        doc->BuildScreenList();
        const QStringList &records = doc->screens().items;
        QVERIFY(records.size() > 10);
        for (int i = 0; i < records.size(); ++i) {
            // The layout number is the record's first field, ended by character 8. Text that is no
            // number gives 0, so such a record is still drawn and checked.
            const int layout = records.at(i).section(QChar(8), 0, 0).toInt();
            if (layout == 99 || layout == 100) {
                continue; // the end and menu screens
            }
            QImage image(640, 360, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            PrepareScreen(*doc, i, DrawMode::Screen);
            DrawScreen(painter, *doc, image.rect(), i, DrawMode::Screen);
            painter.end();
            // A flat background gives one colour, or two if some of the black fill stays
            // uncovered; a third has to come from something drawn on top.
            QSet<QRgb> colours;
            // Every second row is enough to meet a line of text, and the scan ends after the row
            // that brings the third colour.
            for (int y = 0; y < image.height() && colours.size() < 3; y += 2) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    colours << line[x];
                }
            }
            QVERIFY2(colours.size() >= 3, qPrintable(records.at(i).left(40)));
        }
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("size without x") << "1920by1080" << false << 2;
        QTest::newRow("zero width") << "0x1080" << false << 2;
        QTest::newRow("negative") << "-5x10" << false << 2;
        QTest::newRow("too large") << "100000x10" << false << 2;
        // The size is valid here, so only the folder can fail: that ends with 1, while a malformed
        // or out-of-range size ends with 2.
        QTest::newRow("folder cannot be made") << "320x200" << true << 1;
    }
    void refusesBadInput()
    {
        QFETCH(QString, size);
        QFETCH(bool, folderIsAFile);
        QFETCH(int, exitCode);
        TestLibrary library;
        const int schedule = library.addSchedule(QStringLiteral("Sunday"));
        library.addEntry(
            schedule,
            library.addItem(QStringLiteral("Welcome"), 1, QStringLiteral("Welcome"), QString()), 1);
        QTemporaryDir out;
        QString folder = out.filePath(QStringLiteral("screens"));
        if (folderIsAFile) {
            // A plain file stands where a parent folder is needed, so "file/screens" can't be
            // created whatever rights the user has.
            QFile blocker(out.filePath(QStringLiteral("file")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            folder = out.filePath(QStringLiteral("file/screens"));
        }
        const VesperonRun run =
            runVesperon({QStringLiteral("--connect"), library.connectText(),
                         QStringLiteral("--schedule"), QString::number(schedule),
                         QStringLiteral("--render"), folder, QStringLiteral("--size"), size},
                        out.path());
        QCOMPARE(run.exitCode, exitCode);
        // Each refusal is told in exactly one line of error output, and the first screen's picture
        // must not have been written.
        QCOMPARE(vesperonLines(run.err).size(), 1);
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("screen-000.png"))));
    }
};

VESPERON_TEST(TestRender);
#include "tst_render.moc"
