#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"
#include "prompter/QtPrompterUi.h"
#include "search/UsageStatistics.h"
#include "show/FullScreenWnd.h"
#include "show/Picture.h"
#include "show/ScreenComposer.h"
#include "show/ShowKeys.h"
#include "show/ShowPlacement.h"
#include "store/AppSettings.h"
#include "view/MainViewPicture.h"
#include "view/ScheduleListPicture.h"
#include "view/ShowPanesUi.h"
#include "view/VesperonView.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const char kStateKey[] = "Main Window/State";

bool forgetWindowState()
{
    QSettings s(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
    s.remove(QLatin1String(kStateKey));
    s.remove(QStringLiteral("Recent File List"));
    return true;
}

// A main window on the library, shown (the panes draw only while they can
// be seen), with a show of schedule scheduleId running on screen 0.
struct Console
{
    bool clean = forgetWindowState();
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonApp> app;
    std::unique_ptr<CMainFrame> frame;

    explicit Console(TestLibrary::Content content = TestLibrary::Content::Starter) : lib(content) {}

    // A schedule of count songs "Song 1", "Song 2", ... of the one text.
    int addSongs(const QString &name, int count, const QString &text)
    {
        const int s = lib.addSchedule(name);
        for (int i = 0; i < count; ++i) {
            const QString title = QStringLiteral("Song %1").arg(i + 1);
            lib.addEntry(s, lib.addItem(title, 4, title, text), i + 1);
        }
        return s;
    }

    void open()
    {
        doc = lib.openDocument();
        app = std::make_unique<CVesperonApp>(doc.get());
        frame = std::make_unique<CMainFrame>(doc.get(), app.get());
        frame->resize(1600, 900);
        frame->show();
    }
    bool go(int scheduleId)
    {
        doc->SelectSchedule(scheduleId, QStringLiteral("Schedule"));
        frame->OnCommand(Cmd::Go);
        return QTest::qWaitFor([&] { return nav().nextScreen == 1; }) && settled();
    }
    ~Console()
    {
        if (frame && view().navigator().showRunning) {
            view().OnStop();
        }
    }

    CVesperonView &view() { return *frame->view(); }
    CShowNavigator &nav() { return view().navigator(); }
    CShowPanes &panes() { return *frame->showPanes(); }
    CFullScreenWnd &display() { return *view().showWindow(); }
    QString caption(const char *name)
    {
        return panes().findChild<QLabel *>(QLatin1String(name))->text();
    }
    // Waits until the panes show what follows the key just handled.
    bool settled()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }
    // Screen index as the display window shows it, at its size, its
    // picture read from its file.
    QImage displayed(int index)
    {
        QImage image(display().composedScreen().size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        ScreenHooks hooks;
        hooks.picture = ReadPicture;
        DrawScreen(p, *doc, view().drawingArea(), index, DrawMode::Screen, hooks);
        return image;
    }
};

double meanDifference(const QImage &a, const QImage &b)
{
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    if (ga.size() != gb.size()) {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar *la = ga.constScanLine(y);
        const uchar *lb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x) {
            sum += std::abs(int(la[x]) - int(lb[x]));
        }
    }
    return sum / (double(ga.width()) * ga.height());
}

// A screen made small as the Live pane shows it.
QImage paneOf(const QImage &display)
{
    QImage pane(480, 270, QImage::Format_RGB32);
    pane.fill(Qt::black);
    const QImage scaled =
        display.scaled(pane.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&pane);
    p.drawImage((pane.width() - scaled.width()) / 2, (pane.height() - scaled.height()) / 2, scaled);
    return pane;
}

std::vector<ScheduleListLine> rowsOf(QWidget *canvas, CVesperonDoc &doc)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(canvas->logicalDpiX() / 0.0254));
    probe.setDotsPerMeterY(qRound(canvas->logicalDpiY() / 0.0254));
    QPainter painter(&probe);
    return LayOutScheduleList(painter, doc).lines;
}

} // namespace

class TestShowConsole : public QObject
{
    Q_OBJECT
private slots:
    // Live is the display window's picture; Next is what the next advance
    // draws there. After the advance, Live shows what Next showed.
    void panesShowTheDisplayAndWhatComesNext()
    {
        Console c;
        c.open();
        QVERIFY(c.go(1));
        const ScreenList &screens = c.doc->screens();
        for (int step = 0; step < 4; ++step) {
            QVERIFY(c.settled());
            const int live = c.nav().nextScreen - 1;
            // Nothing of the console on the display window.
            QCOMPARE(c.display().composedScreen(), c.displayed(live));
            QVERIFY(meanDifference(c.panes().liveImage(), paneOf(c.displayed(live))) < 12);
            QCOMPARE(c.caption("liveCaption"), CShowPanes::captionOf(screens, live));
            const QImage next = c.panes().nextImage();
            QVERIFY(meanDifference(next, paneOf(c.displayed(live + 1))) < 12);
            QCOMPARE(c.caption("nextCaption"), CShowPanes::captionOf(screens, live + 1));
            QTest::keyClick(&c.display(), Qt::Key_Down);
            QTRY_COMPARE(c.nav().nextScreen, live + 2);
        }
    }

    // The display window paints its new screen before the console is drawn.
    void theDisplayComesFirst()
    {
        Console c;
        c.open();
        QVERIFY(c.go(1));
        QStringList order;
        struct Recorder : QObject
        {
            QStringList *order;
            QObject *display;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o == display && e->type() == QEvent::Paint) {
                    *order << "display";
                } else if (o != display && e->type() >= QEvent::User) {
                    *order << "console";
                }
                return false;
            }
        } recorder;
        recorder.order = &order;
        recorder.display = &c.display();
        c.display().installEventFilter(&recorder);
        c.view().installEventFilter(&recorder);
        c.view().OnKeyDown(ShowKey::Down);
        // The display is painted before the key is done; the console waits
        // for the event loop.
        QCOMPARE(order, QStringList{"display"});
        QTRY_VERIFY(order.contains("console"));
        QCOMPARE(order.first(), QString("display"));
        QCOMPARE(order.count("console"), 1);
        c.display().removeEventFilter(&recorder);
        c.view().removeEventFilter(&recorder);
    }

    void blackoutShowsABadgeAndNextIsTheBlankedScreen()
    {
        Console c;
        c.open();
        QVERIFY(c.go(1));
        QTest::keyClick(&c.display(), Qt::Key_B);
        QTRY_VERIFY(c.nav().blackedOut);
        QVERIFY(c.settled());
        const QImage live = c.panes().liveImage();
        QCOMPARE(live.pixelColor(177, 135), QColor(200, 0, 0)); // the badge
        // The advance after a blackout shows the blanked screen again.
        QVERIFY(meanDifference(c.panes().nextImage(), paneOf(c.displayed(0))) < 12);
        QTest::keyClick(&c.display(), Qt::Key_B);
        QTRY_VERIFY(!c.nav().blackedOut);
        QVERIFY(c.settled());
        QVERIFY(c.panes().liveImage().pixelColor(177, 135) != QColor(200, 0, 0));
        c.frame->OnCommand(Cmd::Stop);
        QVERIFY(c.panes().liveImage().isNull());
        QVERIFY(c.caption("liveCaption").isEmpty());
    }

    // A picture screen coming next is drawn from its file, and the picture
    // on the display stays the one the document holds.
    void aPictureComingNextIsReadForThePaneOnly()
    {
        Console c(TestLibrary::Content::Minimal);
        const QString png = c.lib.folder() + "/green.png";
        QImage green(64, 36, QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        QVERIFY(green.save(png));
        const int s = c.lib.addSchedule("Pictures");
        c.lib.addEntry(s, c.lib.addItem("Words", 4, "Words", "Some words"), 1);
        c.lib.addEntry(s, c.lib.addItem("Green", 50, png, "", 4), 2);
        c.open();
        QVERIFY(c.go(s));
        QVERIFY(c.settled());
        QVERIFY(c.doc->picture().gpPicturePath.isEmpty());
        QCOMPARE(c.panes().nextImage().pixelColor(240, 135), QColor(0, 200, 0));
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.nav().nextScreen, 2);
        QCOMPARE(c.doc->picture().gpPicturePath, png);
    }

    // Keys typed anywhere in the main window drive the show as on the
    // display window.
    void keysFromTheMainWindow_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("view") << "view";
        QTest::newRow("main window") << "frame";
        QTest::newRow("console pane") << "panes";
    }
    void keysFromTheMainWindow()
    {
        QFETCH(QString, target);
        Console c;
        c.open();
        QVERIFY(c.go(1));
        QWidget *w = target == "view"    ? static_cast<QWidget *>(&c.view())
                     : target == "frame" ? static_cast<QWidget *>(c.frame.get())
                                         : c.panes().findChild<QLabel *>("livePane");
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Down);
        QTRY_COMPARE(c.nav().nextScreen, 3);
        QTest::keyClick(w, Qt::Key_Up);
        QTRY_COMPARE(c.nav().nextScreen, 2);
        QTest::keyClick(w, Qt::Key_Q);
        QTRY_VERIFY(!c.nav().showRunning);
    }

    void toolbarButtonsPostTheShowKeys()
    {
        Console c;
        c.open();
        QVERIFY(c.go(1));
        for (int id : {Cmd::ShowPrevious, Cmd::ShowNext, Cmd::ShowBlank, Cmd::TransposeDown,
                       Cmd::TransposeUp}) {
            QVERIFY(c.frame->router().state(id).enabled);
        }
        c.frame->OnCommand(Cmd::ShowNext);
        c.frame->OnCommand(Cmd::ShowNext);
        QTRY_COMPARE(c.nav().nextScreen, 3);
        c.frame->OnCommand(Cmd::ShowPrevious);
        QTRY_COMPARE(c.nav().nextScreen, 2);
        const int before = c.doc->screens().TransposeAt(1);
        c.frame->OnCommand(Cmd::TransposeUp);
        QTRY_VERIFY(c.doc->screens().TransposeAt(1) != before);
        c.frame->OnCommand(Cmd::TransposeDown);
        QTRY_COMPARE(c.doc->screens().TransposeAt(1), before);
        QCOMPARE(c.nav().nextScreen, 2); // transposing redraws the same screen
        c.frame->OnCommand(Cmd::ShowBlank);
        QTRY_VERIFY(c.nav().blackedOut);
        c.frame->OnCommand(Cmd::Stop);
        QVERIFY(!c.nav().showRunning);
        for (int id : {Cmd::ShowPrevious, Cmd::ShowNext, Cmd::ShowBlank, Cmd::TransposeDown,
                       Cmd::TransposeUp}) {
            QVERIFY(!c.frame->router().state(id).enabled);
        }
    }

    // The list highlights the song on the display and keeps it in sight; a
    // double click on a song goes there as Goto would.
    void theListFollowsTheShow()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Long", 80, "one\n&\ntwo");
        c.open();
        QVERIFY(c.go(s));
        QTRY_COMPARE(c.view().liveEntry(), 0);
        QTest::keyClick(&c.display(), Qt::Key_Down); // the song's second screen
        QTest::keyClick(&c.display(), Qt::Key_Down); // the next song
        QTRY_COMPARE(c.view().liveEntry(), 1);

        // Jump to song 75 (J and three digits): the list scrolls to it.
        QVERIFY(c.view().verticalScrollBar()->maximum() > 0);
        for (Qt::Key k : {Qt::Key_J, Qt::Key_0, Qt::Key_7, Qt::Key_5}) {
            QTest::keyClick(&c.display(), k);
        }
        QTRY_COMPARE(c.view().liveEntry(), 74);
        QWidget *canvas = c.view().widget();
        std::vector<ScheduleListLine> rows = rowsOf(canvas, *c.doc);
        QCOMPARE(int(rows.size()), 80);
        const int top = c.view().verticalScrollBar()->value();
        const int height = c.view().viewport()->height();
        QVERIFY(rows[74].top >= top && rows[74].top + rows[74].height <= top + height);

        // A double click on Song 3 shows its first screen.
        rows = rowsOf(canvas, *c.doc);
        c.view().verticalScrollBar()->setValue(0);
        QTest::mouseDClick(canvas, Qt::LeftButton, {},
                           QPoint(100, rows[2].top + rows[2].height / 2));
        QTRY_COMPARE(c.nav().nextScreen, c.doc->screens().FirstScreenOfSong(3) + 1);
        QTRY_COMPARE(c.view().liveEntry(), 2);
        QVERIFY(c.settled());
        QCOMPARE(c.caption("liveCaption"), QString("Song 3 - screen 1 of 2"));

        c.frame->OnCommand(Cmd::Stop);
        QCOMPARE(c.view().liveEntry(), -1);
        // Between shows a double click goes nowhere.
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(100, rows[2].top + 1));
        QVERIFY(!c.nav().showRunning);
    }

    // The schedule edited while its show runs: the list no longer matches
    // the show's songs, so it neither highlights nor leads the show anywhere.
    void anEditedListNoLongerLeadsTheShow()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Edited", 3, "words");
        c.open();
        QVERIFY(c.go(s));
        QTRY_COMPARE(c.view().liveEntry(), 0);
        c.lib.addEntry(s, c.lib.addItem("Late", 4, "Late", "late words"), 0);
        c.doc->refreshViews(); // as the schedule manager's Done does
        QCOMPARE(c.view().liveEntry(), -1);
        QWidget *canvas = c.view().widget();
        const std::vector<ScheduleListLine> rows = rowsOf(canvas, *c.doc);
        QCOMPARE(int(rows.size()), 4);
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(100, rows[2].top + 1));
        QVERIFY(c.settled());
        QCOMPARE(c.nav().nextScreen, 1);
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.nav().nextScreen, 2);
        QVERIFY(c.settled());
        QCOMPARE(c.view().liveEntry(), -1);
    }

    // Following the show reads nothing from the library: the list is the one
    // read when the show began, so a library that cannot be read (or is
    // locked by another program) does not hold the operator's keys up.
    void theListFollowsWithoutTheLibrary()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Sunday", 3, "words");
        c.open();
        QVERIFY(c.go(s));
        QTRY_COMPARE(c.view().liveEntry(), 0);
        const std::vector<ScheduleListLine> rows = rowsOf(c.view().widget(), *c.doc);
        c.lib.exec(QStringLiteral("ALTER TABLE items RENAME TO items_gone"));
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.view().liveEntry(), 1);
        QTest::mouseDClick(c.view().widget(), Qt::LeftButton, {}, QPoint(100, rows[2].top + 1));
        QTRY_COMPARE(c.view().liveEntry(), 2);
        QCOMPARE(c.nav().nextScreen, 3);
    }

    // Debug Show Go during a show writes a list of its own: the show's list,
    // its transpositions and its place stay, and Down shows what Next shows.
    void debugShowGoLeavesTheShowAlone_data()
    {
        QTest::addColumn<bool>("otherFileImported");
        QTest::newRow("transposed song") << false;
        QTest::newRow("another player file imported") << true;
    }
    void debugShowGoLeavesTheShowAlone()
    {
        QFETCH(bool, otherFileImported);
        Console c(TestLibrary::Content::Minimal);
        // Chord sheets, whose chords show the transposition.
        const int s = c.lib.addSchedule("Sunday");
        for (int i = 1; i <= 3; ++i) {
            c.lib.addEntry(
                s, c.lib.addItem(QString("Song %1").arg(i), 7, "", "{C}one\n&\n{G}two", 3), i);
        }
        const int other = c.addSongs("Evening", 2, "evening words");
        c.open();
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ScriptedPrompter prompter;
        if (otherFileImported) {
            c.doc->SelectSchedule(other, QStringLiteral("Evening"));
            QVERIFY(ExportPlayerFile(*c.doc, dir.filePath("evening.vxp")));
        }
        QVERIFY(c.go(s));
        for (int i = 0; i < 3; ++i) {
            c.view().OnKeyDown(ShowKey::Right);
        }
        QVERIFY(c.settled());
        if (otherFileImported) {
            QVERIFY(ImportPlayerFile(*c.doc, dir.filePath("evening.vxp")));
            QVERIFY(c.settled());
        }
        const QStringList items = c.doc->screens().items;
        const int transpose = c.doc->screens().TransposeAt(1);
        QCOMPARE(transpose, 3);
        const int nextScreen = c.nav().nextScreen;
        const QImage next = c.panes().nextImage();

        c.frame->OnCommand(Cmd::DebugShowGo);
        QVERIFY(c.settled());
        QVERIFY(QFile::exists(dir.filePath("DebugShowGo.txt")));
        QCOMPARE(prompter.messages.last(), QString("DebugShowGo.txt written"));
        QCOMPARE(c.doc->screens().items, items);
        QCOMPARE(c.doc->screens().TransposeAt(1), transpose);
        QCOMPARE(c.nav().nextScreen, nextScreen);
        QCOMPARE(c.panes().nextImage(), next);

        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.nav().nextScreen, nextScreen + 1);
        QVERIFY(c.settled());
        // Drawn alike (glyph edges may differ by a shade).
        QVERIFY(meanDifference(c.display().composedScreen(), c.displayed(nextScreen)) < 1);
        QVERIFY(meanDifference(c.panes().liveImage(), next) < 1);
        QDir::setCurrent(before);
    }

    // The show's list built anew while the show runs: Next is read from the
    // new list at once, not when the show next moves.
    void nextFollowsANewList()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Sunday", 2, "words");
        c.open();
        QVERIFY(c.go(s));
        QVERIFY(c.settled());
        const QImage before = c.panes().nextImage();
        c.lib.exec(QStringLiteral("UPDATE items SET Background = 5"));
        c.doc->BuildScreenList();
        QVERIFY(c.settled());
        QVERIFY(c.panes().nextImage() != before);
        QVERIFY(meanDifference(c.panes().nextImage(), paneOf(c.displayed(1))) < 12);
    }

    // The badge stands over the Live pane exactly while the display is black.
    void theBlankBadgeOnlyWhileBlack()
    {
        Console c;
        c.open();
        QVERIFY(c.go(1));
        auto badged = [&] {
            c.settled();
            return c.panes().liveImage().pixelColor(177, 135) == QColor(200, 0, 0);
        };
        QTest::keyClick(&c.display(), Qt::Key_B);
        QTRY_VERIFY(c.nav().blackedOut);
        QVERIFY(badged());
        // Down shows the blanked screen again; blackedOut stays set, the
        // display shows words.
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.nav().nextScreen, 1);
        QVERIFY(c.nav().blackedOut);
        QVERIFY(!badged());
        // The next B goes on to the following screen, not black.
        QTest::keyClick(&c.display(), Qt::Key_B);
        QTRY_VERIFY(!c.nav().blackedOut);
        QVERIFY(!badged());
        QTest::keyClick(&c.display(), Qt::Key_B);
        QTRY_VERIFY(c.nav().blackedOut);
        QVERIFY(badged());
    }

    // Statistics chosen during a show: Refresh brings the show's list back,
    // and so does the next Go.
    void theListComesBackAfterStatistics()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Sunday", 3, "words");
        c.open();
        QVERIFY(c.go(s));
        QTRY_COMPARE(c.view().liveEntry(), 0);
        ShowStatistics(*c.doc, Statistic::MostUsed);
        QVERIFY(c.doc->modes().statistics());
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QVERIFY(c.settled());
        QCOMPARE(c.view().liveEntry(), -1); // the statistics are on view
        c.frame->OnCommand(Cmd::Refresh);
        QVERIFY(!c.doc->modes().statistics());
        QTest::keyClick(&c.display(), Qt::Key_Down);
        QTRY_COMPARE(c.view().liveEntry(), 2);

        ShowStatistics(*c.doc, Statistic::MostUsed);
        c.frame->OnCommand(Cmd::Stop);
        QVERIFY(c.go(s));
        QVERIFY(!c.doc->modes().statistics());
        QTRY_COMPARE(c.view().liveEntry(), 0);
    }

    // The Goto list opens on the song on the display, with the frame and the
    // selection on the same line: a remote's Down then Return goes to the
    // song after it.
    void gotoOpensOnTheSongOnView()
    {
        Console c(TestLibrary::Content::Minimal);
        const int s = c.addSongs("Sunday", 5, "words");
        c.open();
        QVERIFY(c.go(s));
        for (Qt::Key k : {Qt::Key_J, Qt::Key_0, Qt::Key_0, Qt::Key_3}) {
            QTest::keyClick(&c.display(), k);
        }
        QTRY_COMPARE(c.view().liveEntry(), 2);
        ScriptedPrompter prompter;
        int current = -2, selected = -2;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            auto *list = dlg.findChild<QListWidget *>("items");
            current = list->currentRow();
            selected =
                list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
            list->setCurrentRow(current + 1); // the remote's Down
            return int(QDialog::Accepted);
        });
        QTest::keyClick(&c.display(), Qt::Key_G);
        QTRY_COMPARE(prompter.dialogRuns, 1);
        QCOMPARE(current, 2);
        QCOMPARE(selected, 2);
        QTRY_COMPARE(c.view().liveEntry(), 3);
        QCOMPARE(c.caption("liveCaption"), QString("Song 4 - screen 1 of 1"));
    }

    // The Live pane does not pretend the congregation sees its screen: it
    // says when the display window is shrunk or its display is gone.
    void liveSaysWhenTheDisplayDoesNotShowIt()
    {
        Console c;
        c.addSongs(QStringLiteral("Songs"), 2, QStringLiteral("a verse"));
        c.open();
        QVERIFY(c.go(2));
        const auto note = [&] {
            c.settled();
            auto *label = c.panes().findChild<QLabel *>(QStringLiteral("liveNote"));
            return label->isVisible() ? label->text() : QString();
        };
        // The test platform has one display: the note says so while shown,
        // where the show went and how to move it.
        const QList<ShowDisplay> displays = c.display().displays();
        QCOMPARE(displays.size(), 1);
        const QString only =
            QStringLiteral("The show is on the only display, %1 (%2x%3). To show it on a "
                           "projector, connect the projector and choose it in Tools > Screen.")
                .arg(displays.first().name.isEmpty() ? QStringLiteral("Display 1")
                                                     : displays.first().name)
                .arg(displays.first().geometry.width())
                .arg(displays.first().geometry.height());
        const QString hidden = QStringLiteral("Display hidden (Escape brings it back)\n") + only;
        QCOMPARE(note(), only);
        QTest::keyClick(&c.display(), Qt::Key_Escape);
        QCOMPARE(note(), hidden);
        QTest::keyClick(&c.display(), Qt::Key_Escape);
        QCOMPARE(note(), only);
        // The frame's Escape too.
        QTest::keyClick(c.frame.get(), Qt::Key_Escape);
        QCOMPARE(note(), hidden);
        QTest::keyClick(c.frame.get(), Qt::Key_Escape);
        QCOMPARE(note(), only);

        c.display().OnDisplaysChanged({});
        QCOMPARE(note(),
                 QString::fromUtf8(
                     "Projector disconnected \u2014 the show continues when it comes back"));
        // A projector comes at the show's place beside a display of the
        // operator's: shown there, and nothing to say.
        const ShowDisplay projector{QStringLiteral("HDMI-1"), displays.first().geometry, false};
        const ShowDisplay operatorDisplay{
            QStringLiteral("eDP-1"),
            displays.first().geometry.translated(-displays.first().geometry.width(), 0), true};
        c.display().OnDisplaysChanged({operatorDisplay, projector});
        QCOMPARE(note(), QString());
    }

    // A dialog of the main window leaves the show running: the display
    // window takes its clicks and keys while the dialog is open.
    void theShowGoesOnUnderTheMainWindowsDialogs_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Print Preview") << int(Cmd::PrintPreview);
        QTest::newRow("Print") << int(Cmd::Print);
        QTest::newRow("Print Setup") << int(Cmd::PrintSetup);
        QTest::newRow("Schedule Manager") << int(Cmd::Schedule);
        QTest::newRow("message box (Keyboard)") << int(Cmd::Keyboard);
        QTest::newRow("About") << int(Cmd::About);
        QTest::newRow("Configuration") << int(Cmd::Configuration);
    }
    void theShowGoesOnUnderTheMainWindowsDialogs()
    {
        QFETCH(int, command);
        Console c;
        c.addSongs(QStringLiteral("Songs"), 3, QStringLiteral("a verse"));
        c.open();
        QtPrompter real(c.frame.get());
        setPrompter(&real);
        struct Restore
        {
            ~Restore() { setPrompter(nullptr); }
        } restore;
        QVERIFY(c.go(2));

        int during = -1;
        bool sawDialog = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || sawDialog) {
                return;
            }
            sawDialog = true;
            QWindow *display = c.display().windowHandle();
            QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(display, Qt::Key_Down);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            during = c.nav().nextScreen;
            modal->close();
        });
        poll.start();
        c.frame->OnCommand(command);
        poll.stop();
        QVERIFY(sawDialog);
        QCOMPARE(during, 3);
        QVERIFY(c.nav().showRunning);
    }

    // A floating console saved on a display that is gone comes back on
    // one that exists, whole, and shown; View > Show Console brings it up.
    void aFloatingConsoleComesBackWhereItCanBeSeen()
    {
        {
            Console c;
            c.open();
            c.frame->consoleDock()->setFloating(true);
            c.frame->consoleDock()->setGeometry(5000, 4000, 500, 400);
            c.frame->close();
        }
        TestLibrary lib(TestLibrary::Content::Starter);
        auto doc = lib.openDocument();
        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);
        frame.show();
        QDockWidget *dock = frame.consoleDock();
        QVERIFY(dock->isFloating());
        QVERIFY(dock->isVisible());
        const QRect desktop = frame.screen()->availableGeometry();
        QTRY_VERIFY(desktop.contains(dock->geometry()));
        frame.OnCommand(Cmd::ViewConsole);
        QVERIFY(!dock->isVisible());
        frame.OnCommand(Cmd::ViewConsole);
        QVERIFY(dock->isVisible());
        QVERIFY(desktop.contains(dock->geometry()));
        frame.close();
        forgetWindowState();
    }

    void floatingWindowRect_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("on the main display")
            << QRect(100, 100, 500, 400) << QRect(100, 100, 500, 400);
        QTest::newRow("on the second display")
            << QRect(1700, 100, 500, 400) << QRect(1700, 100, 500, 400);
        QTest::newRow("half off the edge, title bar seen")
            << QRect(1400, 500, 500, 400) << QRect(1400, 500, 500, 400);
        QTest::newRow("on a display that is gone")
            << QRect(3000, 100, 500, 400) << QRect(550, 250, 500, 400);
        QTest::newRow("title bar above the desktop")
            << QRect(100, -300, 500, 400) << QRect(550, 250, 500, 400);
        QTest::newRow("larger than the display")
            << QRect(4000, 0, 2000, 1000) << QRect(0, 0, 1600, 900);
    }
    void floatingWindowRect()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, placed);
        const QList<QRect> displays = {QRect(0, 0, 1600, 900), QRect(1600, 0, 1024, 768)};
        QCOMPARE(FloatingWindowRect(saved, displays), placed);
    }

    void consoleHidesAndKeepsItsPlace()
    {
        {
            Console c;
            c.open();
            QVERIFY(c.frame->consoleDock()->isVisible());
            c.frame->OnCommand(Cmd::ViewConsole);
            QVERIFY(!c.frame->consoleDock()->isVisible());
            c.frame->OnUpdateIdle();
            QVERIFY(!c.frame->action(Cmd::ViewConsole)->isChecked());
            // Hidden, the panes are not drawn; shown again they catch up.
            QVERIFY(c.go(1));
            QVERIFY(c.panes().liveImage().isNull());
            c.frame->OnCommand(Cmd::ViewConsole);
            QTRY_VERIFY(!c.panes().liveImage().isNull());
            c.frame->OnCommand(Cmd::ViewConsole);
            c.frame->close();
        }
        // The next start finds it hidden.
        TestLibrary lib(TestLibrary::Content::Starter);
        auto doc = lib.openDocument();
        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);
        frame.show();
        QVERIFY(!frame.consoleDock()->isVisible());
        forgetWindowState();
    }
};

VESPERON_TEST(TestShowConsole);
#include "tst_showconsole.moc"
