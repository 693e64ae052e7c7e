/*
 * Runs the upgrade program's main window inside the test process and checks what a user would see
 * of it. Each test builds a recording prompter, a document on a connection string and a frame over
 * both, in that order because the later objects take the earlier ones, then reads widgets or
 * triggers actions by command id. Messages and dialogs are read back through the prompter, and the
 * effect of an upgrade from the library on disk.
 */
#include "AboutDlg.h"
#include "CommandIds.h"
#include "MainFrame.h"
#include "RecordingPrompter.h"
#include "UpgradeFixtures.h"
#include "UpgradeSteps.h"
#include "VXupgradeDoc.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *a : actions) {
        // A separator has no text of its own, so "-" keeps its place visible in the compared list.
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return texts;
}

QList<int> commandIds(const QList<QAction *> &actions)
{
    QList<int> ids;
    for (QAction *a : actions) {
        // 0 stands for a separator. An action without the property reads as 0 too, since toInt()
        // of an invalid QVariant is 0.
        ids << (a->isSeparator() ? 0 : a->property("commandId").toInt());
    }
    return ids;
}

} // namespace

class TestUpgradeWindow : public QObject
{
    Q_OBJECT

private slots:
    void menusToolbarAndStatusBar()
    {
        CRecordingPrompter prompter;
        CVXupgradeDoc doc(prompter, QStringLiteral("SQLITE;/nowhere.sqlite"));
        CMainFrame frame(&doc, prompter);

        QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - VXupgrade"));
        const QList<QAction *> menus = frame.menuBar()->actions();
        QCOMPARE(actionTexts(menus), (QStringList{"&File", "&View", "&Help"}));
        QCOMPARE(actionTexts(menus[0]->menu()->actions()), (QStringList{"E&xit", "&Upgrade"}));
        // Same order as the texts above, so the two checks together tie "E&xit" to ID_APP_EXIT and
        // "&Upgrade" to ID_UPGRADE.
        QCOMPARE(commandIds(menus[0]->menu()->actions()), (QList<int>{ID_APP_EXIT, ID_UPGRADE}));
        QCOMPARE(actionTexts(menus[1]->menu()->actions()),
                 (QStringList{"&Toolbar", "&Status Bar"}));
        QCOMPARE(commandIds(menus[1]->menu()->actions()),
                 (QList<int>{ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}));
        QCOMPARE(actionTexts(menus[2]->menu()->actions()), QStringList{"&About VXupgrade..."});
        QCOMPARE(commandIds(menus[2]->menu()->actions()), QList<int>{ID_APP_ABOUT});

        QCOMPARE(commandIds(frame.toolBar()->actions()), (QList<int>{ID_UPGRADE, 0, ID_APP_ABOUT}));
        QCOMPARE(frame.toolBarArea(frame.toolBar()), Qt::TopToolBarArea);
        QCOMPARE(frame.toolBar()->allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(frame.action(ID_UPGRADE)->toolTip(), QStringLiteral("Upgrade"));
        QVERIFY(frame.action(ID_UPGRADE)->isEnabled());

        QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Ready"));
        QStringList panes;
        for (QLabel *label : frame.statusBar()->findChildren<QLabel *>()) {
            // Labels without text are passed over, so only panes that show something are compared,
            // in the order findChildren() returns them.
            if (!label->text().isEmpty()) {
                panes << label->text();
            }
        }
        QCOMPARE(panes, (QStringList{"CAP", "NUM", "SCRL"}));
    }

    void viewCommandsShowAndHideBars()
    {
        CRecordingPrompter prompter;
        CVXupgradeDoc doc(prompter, QString());
        CMainFrame frame(&doc, prompter);
        // Children of a hidden window report isVisible() as false. Without showing the frame
        // first, the two "hidden" checks would pass whatever the commands did, and the last two
        // would fail.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.action(ID_VIEW_STATUS_BAR)->trigger();
        QVERIFY(!frame.statusBar()->isVisible());
        frame.action(ID_VIEW_TOOLBAR)->trigger();
        QVERIFY(!frame.toolBar()->isVisible());
        frame.action(ID_VIEW_STATUS_BAR)->trigger();
        frame.action(ID_VIEW_TOOLBAR)->trigger();
        QVERIFY(frame.statusBar()->isVisible());
        QVERIFY(frame.toolBar()->isVisible());
    }

    void aboutShowsTheVersion()
    {
        CRecordingPrompter prompter;
        CVXupgradeDoc doc(prompter, QString());
        CMainFrame frame(&doc, prompter);
        QString caption;
        QString text;
        // Queued before the trigger, because the handler stands in for the user while the dialog
        // runs. It copies the texts into locals, so that they can be compared after trigger() has
        // returned.
        prompter.dialogs.push_back([&](QDialog &dialog) {
            caption = dialog.windowTitle();
            text = dialog.findChild<QLabel *>(QStringLiteral("versionText"))->text();
            return int(QDialog::Accepted);
        });
        frame.action(ID_APP_ABOUT)->trigger();
        QCOMPARE(prompter.dialogRuns, 1);
        QCOMPARE(caption, QStringLiteral("About VXupgrade"));
        QCOMPARE(text, QStringLiteral("VXupgrade Version 1.0 to 2.0"));
    }

    void upgradeCommandTellsThroughThePrompter_data()
    {
        QTest::addColumn<bool>("libraryExists");
        QTest::addColumn<int>("messageCount");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<QString>("version");
        // The last two columns are compared only where a library exists; the other row leaves them
        // empty and is checked by a fragment of its message.
        QTest::newRow("4.0 library") << true << 4 << UpgradeMessages::upgradedTo("6.0") << "6.0";
        QTest::newRow("no library") << false << 1 << ""
                                    << "";
    }

    void upgradeCommandTellsThroughThePrompter()
    {
        QFETCH(bool, libraryExists);
        QFETCH(int, messageCount);
        QFETCH(QString, lastMessage);
        QFETCH(QString, version);
        QTemporaryDir dir;
        // filePath() only composes a name in a directory that is new for each row, so without the
        // fixture no file is there.
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        if (libraryExists) {
            QString error;
            QVERIFY2(UpgradeFixtures::create(path, UpgradeFixtures::Schema::V4, &error),
                     qPrintable(error));
        }
        CRecordingPrompter prompter;
        CVXupgradeDoc doc(prompter, QStringLiteral("SQLITE;") + path);
        CMainFrame frame(&doc, prompter);
        frame.action(ID_UPGRADE)->trigger();

        QCOMPARE(prompter.messages.size(), messageCount);
        if (libraryExists) {
            QCOMPARE(prompter.messages.first(), UpgradeMessages::backupReminder("SQLITE;" + path));
            QCOMPARE(prompter.messages.last(), lastMessage);
            CPeek peek(path);
            QCOMPARE(peek.value("config", "Version").toString(), version);
        } else {
            QVERIFY(prompter.messages.last().contains(QStringLiteral("does not exist")));
            // Opening a missing SQLite file normally creates it, so a refused upgrade must also be
            // shown to leave no empty library behind.
            QVERIFY(!QFileInfo::exists(path));
        }
    }
};

QTEST_MAIN(TestUpgradeWindow)
#include "tst_upgradewindow.moc"
