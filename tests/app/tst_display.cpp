/*
 * Checks the decision whether the window can open, first as a plain function and then in the
 * running program. lacksDisplay gets its three settings as strings, so its rows do not depend on
 * the environment of the test run. The other tests start the program through runVesperon with a
 * changed environment and judge its exit code and output: the window must fail with one line, a
 * batch job must succeed.
 */
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "app/DisplayCheck.h"

#include <QTemporaryDir>
#include <QTest>

// The window without a display: one line that says what it needs and that
// the batch jobs need none, and exit 1, instead of Qt's abort.
class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    // An empty string stands for a setting that is not there. The expected value is true when the
    // window cannot open for want of a display.
    void lacksDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("lacks");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << true;
        QTest::newRow("X11 without DISPLAY") << "xcb"
                                             << ""
                                             << "" << true;
        // Qt lets options follow the platform name after a colon, so this still counts as xcb.
        QTest::newRow("X11 with options") << "xcb:nomitshm"
                                          << ""
                                          << "" << true;
        // The platform named decides: a Wayland socket does not help when xcb is asked for.
        QTest::newRow("X11 named, only Wayland there") << "xcb"
                                                       << ""
                                                       << "wayland-0" << true;
        QTest::newRow("X11 display") << ""
                                     << ":0"
                                     << "" << false;
        QTest::newRow("X11 named, display") << "xcb"
                                            << ":0"
                                            << "" << false;
        QTest::newRow("Wayland session") << ""
                                         << ""
                                         << "wayland-0" << false;
        // Wayland finds its default socket by itself; Qt's own failure
        // path answers when there is none.
        QTest::newRow("Wayland named") << "wayland"
                                       << ""
                                       << "" << false;
        // Qt tries a list parted by semicolons in turn. One entry that can do without DISPLAY is
        // enough, whether it stands first, as here, or last, as in the next row.
        QTest::newRow("Wayland, then X11") << "wayland;xcb"
                                           << ""
                                           << "" << false;
        QTest::newRow("X11, then offscreen") << "xcb;offscreen"
                                             << ""
                                             << "" << false;
        QTest::newRow("offscreen") << "offscreen"
                                   << ""
                                   << "" << false;
        QTest::newRow("VNC") << "vnc"
                             << ""
                             << "" << false;
    }

    void lacksDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, lacks);
        // The leading :: picks the function under test; without it the name would mean this slot,
        // which takes no arguments.
        QCOMPARE(::lacksDisplay(platform, display, wayland), lacks);
    }

    void windowWithoutDisplayExitsOne_data()
    {
        QTest::addColumn<QStringList>("env");
        // In these lists a bare name takes the variable out of the program's environment, and
        // NAME=value sets it.
        const QStringList none{"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
        QTest::newRow("no platform, no display") << none + QStringList{"QT_QPA_PLATFORM"};
        QTest::newRow("X11, no display") << none + QStringList{"QT_QPA_PLATFORM=xcb"};
        // A display named, but no X server there: Qt's platform fails.
        QTest::newRow("X11, display without a server") << QStringList{
            "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM=xcb", "DISPLAY=:32761"};
        // The display variables are not touched here: the unknown platform name alone must cause
        // the failure.
        QTest::newRow("no such platform") << QStringList{"QT_QPA_PLATFORM=nosuchplatform"};
    }

    void windowWithoutDisplayExitsOne()
    {
        QFETCH(QStringList, env);
        QTemporaryDir dir;
        const VesperonRun r = runVesperon({"--new-instance"}, dir.path(), env);
        QCOMPARE(r.exitCode, 1);
        // What follows the last word here is not checked, so the rows may differ in the cause they
        // give.
        QVERIFY2(r.err.contains("vesperon: The window needs a display (a desktop session, or "
                                "Xvfb), and "),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("; the batch jobs need none"), qPrintable(r.err));
        // This word belongs to Qt's own message about a platform plugin that does not start, which
        // must not reach the user.
        QVERIFY2(!r.err.contains("Reinstalling"), qPrintable(r.err));
        QCOMPARE(vesperonLines(r.err).size(), 1);
    }

    void batchJobNeedsNoDisplay()
    {
        QTemporaryDir dir;
        // QT_QPA_PLATFORM is taken out as well, so a platform set for the test run cannot help the
        // job.
        const VesperonRun r =
            runVesperon({"--list", "schedules"}, dir.path(),
                        {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("Sunday Morning"), qPrintable(r.out + r.err));
    }
};

VESPERON_TEST(TestDisplay);
#include "tst_display.moc"
