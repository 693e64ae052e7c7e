#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "library/DatabaseDlg.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"
#include "show/FullScreenWnd.h"
#include "show/ScreenComposer.h"
#include "view/ShowPanesUi.h"
#include "view/VesperonView.h"
#include "widgets/DialogControlsUi.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Control = CDatabaseDlg::Control;
constexpr int kSongsFilter = 2;

bool forgetWindowState()
{
    QSettings s(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
    s.remove(QStringLiteral("Main Window/State"));
    s.remove(QStringLiteral("Recent File List"));
    return true;
}

// Three songs cut into screens at "&": Song 1 of two screens (0, 1), Song 2
// of three (2, 3, 4), Song 3 of one (5); then the end and the menu screen.
const char *const kSong1 = "one a\n&\none b";
const char *const kSong2 = "two a\n&\ntwo b\n&\ntwo c";

// The main window, shown (the console's panes draw only while they can be
// seen), on a library of one schedule of those songs.
struct ShowWindow
{
    bool clean = forgetWindowState();
    TestLibrary lib;
    int schedule = 0;
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonApp> app;
    std::unique_ptr<CMainFrame> frame;

    ShowWindow()
    {
        schedule = lib.addSchedule(QStringLiteral("Sunday"));
        lib.addEntry(schedule, lib.addItem("Song 1", 4, "Song 1", kSong1), 1);
        lib.addEntry(schedule, lib.addItem("Song 2", 4, "Song 2", kSong2), 2);
        lib.addEntry(schedule, lib.addItem("Song 3", 4, "Song 3", "three"), 3);
        doc = lib.openDocument();
        app = std::make_unique<CVesperonApp>(doc.get());
        frame = std::make_unique<CMainFrame>(doc.get(), app.get());
        frame->resize(1600, 900);
        frame->show();
    }
    ~ShowWindow()
    {
        if (view().navigator().showRunning) {
            view().OnStop();
        }
    }

    CVesperonView &view() { return *frame->view(); }
    CShowNavigator &nav() { return view().navigator(); }
    CShowPanes &panes() { return *frame->showPanes(); }
    CFullScreenWnd &display() { return *view().showWindow(); }
    const ScreenList &screens() { return doc->screens(); }
    QString caption(const char *name)
    {
        return panes().findChild<QLabel *>(QLatin1String(name))->text();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Go on the schedule, then Down until screen index is on the display.
    bool showScreen(int index)
    {
        doc->SelectSchedule(schedule, QStringLiteral("Sunday"));
        return go() && stepTo(index);
    }
    bool go()
    {
        frame->OnUpdateIdle();
        frame->action(Cmd::Go)->trigger();
        return QTest::qWaitFor([&] { return nav().showRunning && nav().nextScreen == 1; });
    }
    bool stepTo(int index)
    {
        // The keys are posted: the show moves once they are handled.
        for (int i = nav().nextScreen; i < index + 1; ++i) {
            QTest::keyClick(&display(), Qt::Key_Down);
        }
        const bool there = QTest::qWaitFor([&] { return nav().nextScreen == index + 1; });
        settle();
        return there && view().composedIndex() == index;
    }

    // Screen index of the document's list as the display window draws it.
    QImage drawn(int index)
    {
        QImage image(display().composedScreen().size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        DrawScreen(p, *doc, view().drawingArea(), index, DrawMode::Screen);
        return image;
    }
    // Screen index as the console's Next pane draws it.
    QImage nextPaneOf(int index)
    {
        return CShowPanes::renderScreen(*doc, index, view().drawingArea(), display().size(),
                                        panes().paneSize());
    }

    // Show > Database, as the operator chooses it from the menu: the editor
    // runs edit on itself and closes with Done.
    bool runEditor(const std::function<void(CDatabaseDlg &)> &edit, ScriptedPrompter &prompter)
    {
        const int runs = prompter.dialogRuns;
        prompter.dialogs.push_back([edit](QDialog &d) {
            auto &dlg = dynamic_cast<CDatabaseDlg &>(d);
            edit(dlg);
            FindControl<QPushButton>(dlg, Control::Done)->click();
            return dlg.result();
        });
        frame->OnUpdateIdle();
        frame->action(Cmd::Database)->trigger();
        settle();
        return prompter.dialogRuns == runs + 1;
    }
};

// In the editor: the songs listed, song title chosen, its words replaced by
// text, and Save (whose question the prompter answers Yes).
void typeAndSave(CDatabaseDlg &dlg, const QString &title, const QString &text)
{
    dlg.OnFilter(kSongsFilter);
    QListWidget *list = FindControl<QListWidget>(dlg, Control::ItemList);
    const QList<QListWidgetItem *> found = list->findItems(title, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
    FindControl<QPlainTextEdit>(dlg, Control::Field1Edit)->setPlainText(text);
    FindControl<QPushButton>(dlg, Control::Save)->click();
}

QString wordsOf(const ScreenList &screens, int index)
{
    return DropMarkerLine(ScreenRecords::split(screens.ScreenAt(index)).sF1).trimmed();
}

} // namespace

class TestShowEdit : public QObject
{
    Q_OBJECT
private slots:
    // A typo mended in the item editor while the show runs: the show stays
    // on the same screen of the same song, and the display and the console
    // show the new words without a jump.
    void savingAShownItemKeepsThePlace_data()
    {
        QTest::addColumn<int>("onView");     // the screen on the display when editing
        QTest::addColumn<QString>("song");   // the song edited
        QTest::addColumn<QString>("words");  // its new words
        QTest::addColumn<int>("nowOnView");  // the screen on the display after Save
        QTest::addColumn<QString>("shown");  // its words
        QTest::addColumn<int>("screensNow"); // the screens of its song
        QTest::addColumn<bool>("redrawn");   // whether the display's picture changed
        QTest::newRow("typo on the screen on view")
            << 3 << "Song 2"
            << "two a\n&\ntwo b mended\n&\ntwo c" << 3 << "two b mended" << 3 << true;
        QTest::newRow("typo in the verse that comes next")
            << 2 << "Song 2"
            << "two a\n&\ntwo b mended\n&\ntwo c" << 2 << "two a" << 3 << false;
        QTest::newRow("a verse fewer, on its last screen")
            << 4 << "Song 2"
            << "two a\n&\ntwo b" << 3 << "two b" << 2 << true;
        QTest::newRow("a verse more")
            << 3 << "Song 2"
            << "two a\n&\ntwo b\n&\ntwo c\n&\ntwo d" << 3 << "two b" << 4 << false;
        QTest::newRow("one screen left") << 4 << "Song 2"
                                         << "two" << 2 << "two" << 1 << true;
        QTest::newRow("a verse more in the song before")
            << 3 << "Song 1"
            << "one a\n&\none b\n&\none c" << 4 << "two b" << 3 << false;
        QTest::newRow("a verse fewer in the song before") << 3 << "Song 1"
                                                          << "one" << 2 << "two b" << 3 << false;
        QTest::newRow("the song after") << 3 << "Song 3"
                                        << "three\n&\nfour" << 3 << "two b" << 3 << false;
    }
    void savingAShownItemKeepsThePlace()
    {
        QFETCH(int, onView);
        QFETCH(QString, song);
        QFETCH(QString, words);
        QFETCH(int, nowOnView);
        QFETCH(QString, shown);
        QFETCH(int, screensNow);
        QFETCH(bool, redrawn);
        ShowWindow w;
        QVERIFY(w.showScreen(onView));
        const QImage before = w.display().composedScreen();
        const int songCount = w.screens().songCount;
        const int lastBefore = w.screens().lastScreen;

        ScriptedPrompter prompter;
        QVERIFY(w.runEditor([&](CDatabaseDlg &dlg) { typeAndSave(dlg, song, words); }, prompter));
        QCOMPARE(prompter.questions.size(), 1); // "Save edited item as ...?"
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('\n')));

        // Where the show stands: the same screen of the same song.
        QVERIFY(w.nav().showRunning);
        QCOMPARE(w.view().composedIndex(), nowOnView);
        QCOMPARE(w.nav().nextScreen, nowOnView + 1);
        const ScreenList &screens = w.screens();
        QCOMPARE(screens.songTitles.at(screens.SongOfScreen(nowOnView)), QString("Song 2"));
        QCOMPARE(wordsOf(screens, nowOnView), shown);
        QCOMPARE(screens.ScreensInSong(nowOnView), screensNow);
        QCOMPARE(screens.songCount, songCount);
        // The edited song's screens hold the new words, in order.
        const QStringList verses = words.split("\n&\n");
        const int first = screens.FirstScreenOfSong(song.back().digitValue());
        for (int i = 0; i < verses.size(); ++i) {
            QCOMPARE(wordsOf(screens, first + i), verses.at(i));
        }
        const int screensBefore = song == "Song 1" ? 2 : song == "Song 2" ? 3 : 1;
        QCOMPARE(screens.lastScreen - lastBefore, int(verses.size()) - screensBefore);

        // The display shows the screen as the list now has it; its picture
        // changed only when its words did.
        w.settle();
        QCOMPARE(w.display().composedScreen(), w.drawn(nowOnView));
        QCOMPARE(w.display().composedScreen() != before, redrawn);
        // The console: Live is the display, Next what the next advance shows.
        QCOMPARE(w.caption("liveCaption"), CShowPanes::captionOf(screens, nowOnView));
        QCOMPARE(w.caption("nextCaption"), CShowPanes::captionOf(screens, nowOnView + 1));
        QCOMPARE(w.panes().nextImage(), w.nextPaneOf(nowOnView + 1));

        // The show goes on from there.
        QTest::keyClick(&w.display(), Qt::Key_Down);
        QTRY_COMPARE(w.view().composedIndex(), nowOnView + 1);
        QCOMPARE(w.display().composedScreen(), w.drawn(nowOnView + 1));
    }

    // A blanked display stays blank through the save; B brings back the
    // screen it blanked, with its new words.
    void aBlankedDisplayStaysBlank()
    {
        ShowWindow w;
        QVERIFY(w.showScreen(3));
        QTest::keyClick(&w.display(), Qt::Key_B);
        QTRY_VERIFY(w.view().composedBlackout());
        const QImage blank = w.display().composedScreen();

        ScriptedPrompter prompter;
        QVERIFY(w.runEditor(
            [](CDatabaseDlg &dlg) {
                typeAndSave(dlg, "Song 1", "one a\n&\none b\n&\none c");
                typeAndSave(dlg, "Song 2", "two a\n&\ntwo b mended\n&\ntwo c");
            },
            prompter));
        QVERIFY(w.view().composedBlackout());
        QCOMPARE(w.view().composedIndex(), 4);
        QCOMPARE(w.display().composedScreen(), blank);

        QTest::keyClick(&w.display(), Qt::Key_B);
        QTRY_VERIFY(!w.view().composedBlackout());
        QCOMPARE(w.view().composedIndex(), 4);
        QCOMPARE(wordsOf(w.screens(), 4), QString("two b mended"));
        QCOMPARE(w.display().composedScreen(), w.drawn(4));
    }

    // Preview in the editor runs the item as a show while the editor stays
    // open: saving it there redraws the preview in place, Preview waits
    // while it runs, and the item it shows cannot be deleted meanwhile.
    void previewShowFollowsItsItem()
    {
        ShowWindow w;
        ScriptedPrompter prompter;
        QVERIFY(w.runEditor(
            [&](CDatabaseDlg &dlg) {
                dlg.OnFilter(kSongsFilter);
                QListWidget *list = FindControl<QListWidget>(dlg, Control::ItemList);
                list->setCurrentItem(list->findItems("Song 2", Qt::MatchExactly).first());
                auto *preview = FindControl<QPushButton>(dlg, Control::Preview);
                QVERIFY(preview->isEnabled());
                preview->click();
                QVERIFY(w.nav().showRunning);
                QVERIFY(QTest::qWaitFor([&] { return w.nav().nextScreen == 1; }));
                QVERIFY(!preview->isEnabled());
                QVERIFY(w.stepTo(1));
                const QImage before = w.display().composedScreen();

                typeAndSave(dlg, "Song 2", "two a\n&\ntwo b mended\n&\ntwo c");
                w.settle();
                QCOMPARE(w.view().composedIndex(), 1);
                QCOMPARE(w.nav().nextScreen, 2);
                QCOMPARE(wordsOf(w.screens(), 1), QString("two b mended"));
                QCOMPARE(w.display().composedScreen(), w.drawn(1));
                QVERIFY(w.display().composedScreen() != before);

                // The list reselected the item after Save: Delete is refused.
                FindControl<QPushButton>(dlg, Control::Delete)->click();
                QCOMPARE(prompter.messages.size(), 1);
                QVERIFY(prompter.messages.first().contains("Song 2"));
                QCOMPARE(w.lib.scalar("SELECT COUNT(*) FROM items WHERE Title='Song 2'"), 1);

                // The preview runs to its end and stops: Preview is back.
                QTest::keyClick(&w.display(), Qt::Key_Down);
                QTest::keyClick(&w.display(), Qt::Key_Down);
                QVERIFY(QTest::qWaitFor([&] { return !w.nav().showRunning; }));
                QVERIFY(preview->isEnabled());
            },
            prompter));
        QVERIFY(!w.nav().showRunning);
    }

    // A player file's show holds its own copy of every text: editing the
    // library changes the library only, and the show stays as it is.
    void aPlayerFileShowHoldsNoItem()
    {
        ShowWindow w;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sunday.vxp"));
        w.doc->SelectSchedule(w.schedule, QStringLiteral("Sunday"));
        QVERIFY(ExportPlayerFile(*w.doc, path));
        QVERIFY(ImportPlayerFile(*w.doc, path));
        QVERIFY(w.go());
        QVERIFY(w.stepTo(3));
        const QImage before = w.display().composedScreen();
        const QStringList screens = w.screens().items;

        ScriptedPrompter prompter;
        QVERIFY(w.runEditor(
            [](CDatabaseDlg &dlg) { typeAndSave(dlg, "Song 2", "two a\n&\ntwo b mended"); },
            prompter));
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(w.lib.scalar("SELECT COUNT(*) FROM items WHERE Field1 LIKE '%mended%'"), 1);
        QCOMPARE(w.screens().items, screens);
        QCOMPARE(w.view().composedIndex(), 3);
        QCOMPARE(w.nav().nextScreen, 4);
        QCOMPARE(w.display().composedScreen(), before);
    }
};

VESPERON_TEST(TestShowEdit);
#include "tst_showedit.moc"
