/*
 * Follows a schedule name that is stored with trailing filler through the places where an operator
 * meets it: window title, proposed file name, saved file and recent-file menu. One test starts
 * from a selected schedule and saves it, the other from a padded path already in the settings.
 * Both build document, app and main frame in that order on a temporary test library, and let a
 * ScriptedPrompter stand in for the user. The recent-file list is shared state in the settings, so
 * it is emptied around each test.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/ScheduleSelection.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

namespace {
// The recent-file list lives in the settings; other tests expect it empty.
void forgetRecentFiles()
{
    // Removing the group name takes the numbered keys below it along, such as File1.
    QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"))
        .remove(QStringLiteral("Recent File List"));
}
} // namespace

// A selected schedule's name keeps the list filler behind it; the operator
// must never see those blanks, nor get a file named with them.
class TestDocumentTitle : public QObject
{
    Q_OBJECT
private slots:
    // Cleared beforehand as well, since the tests look for their file at place 1 of the list and a
    // leftover entry could push it down.
    void init() { forgetRecentFiles(); }
    void cleanup() { forgetRecentFiles(); }

    void scheduleNameIsShownAndProposedWithoutTheFiller()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Sunday Morning");
        auto doc = lib.openDocument();
        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);

        ApplyScheduleSelection(*doc, true, ScheduleEntry("Sunday Morning", schedule));
        // The document keeps the padded form; the filler is taken off only where the name is shown
        // or proposed.
        QCOMPARE(doc->selection().currentScheduleName, "Sunday Morning" + ListFiller() + " ");
        QCOMPARE(frame.windowTitle(), QString("Sunday Morning - Vesperon"));

        ScriptedPrompter prompter;
        QString proposed;
        // Runs in place of the user when the file dialog opens. It notes the name the dialog
        // proposes, then chooses that same name inside the test library's folder, so that the file
        // saved really carries the proposed name.
        prompter.dialogs.push_back([&](QDialog &d) {
            auto &dialog = static_cast<QFileDialog &>(d);
            proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            dialog.selectFile(lib.folder() + '/' + proposed);
            return int(QDialog::Accepted);
        });
        QVERIFY(frame.router().run(Cmd::SaveAs));
        QCOMPARE(proposed, QString("Sunday Morning"));
        const QString saved = lib.folder() + "/Sunday Morning";
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(app.recentFiles().value(0), QFileInfo(saved).absoluteFilePath());

        QStringList fileMenu;
        for (QAction *a : frame.menuBar()->actions().at(0)->menu()->actions()) {
            fileMenu << a->text();
        }
        QVERIFY2(fileMenu.contains("&1 Sunday Morning"), qPrintable(fileMenu.join('|')));
        QCOMPARE(frame.windowTitle(), QString("Sunday Morning - Vesperon"));
    }

    // A file saved before under the padded name is listed without the gap,
    // and opening it still finds the file.
    void recentFileSavedWithTheFillerIsListedWithoutIt()
    {
        TestLibrary lib;
        const QString padded = lib.folder() + "/Sunday Morning" + QString(101, ' ');
        QFile file(padded);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Stored before the app and frame are made, so that the entry is there when they read the
        // list and build the File menu.
        QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"))
            .setValue(QStringLiteral("Recent File List/File1"), padded);
        auto doc = lib.openDocument();
        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);
        QAction *recent = nullptr;
        for (QAction *a : frame.menuBar()->actions().at(0)->menu()->actions()) {
            if (a->text().startsWith("&1 ")) {
                recent = a;
            }
        }
        QVERIFY(recent);
        QCOMPARE(recent->text(), QString("&1 Sunday Morning"));
        ScriptedPrompter prompter;
        recent->trigger();
        // No message means that the file was found under its real, padded path.
        QCOMPARE(prompter.messages, QStringList());
        // The list still holds the padded path. Only the menu text is shortened; a trimmed path
        // would no longer name the file on disk.
        QCOMPARE(app.recentFiles().value(0), padded);
    }
};

VESPERON_TEST(TestDocumentTitle);
#include "tst_documenttitle.moc"
