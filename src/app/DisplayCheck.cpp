/*
 * Judges from three environment values whether an X11 display is missing, and turns a failed
 * platform start into one line on stderr and exit status 1. The failure path is a process-wide
 * message handler. Its predecessor stands in one static pointer, so two guards must not live at
 * once: the second would save this handler as its own predecessor, and the forwarding would not
 * end.
 */
#include "app/DisplayCheck.h"

#include "app/Translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler previousHandler = nullptr;

QString needsDisplay(const char *why)
{
    return QCoreApplication::translate("Display", why);
}

void exitOnPlatformFailure(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg &&
        text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // Inside the application's constructor: the instance is there, its
        // translations are not yet.
        installTranslations();
        const QString line = needsDisplay(
            QT_TRANSLATE_NOOP("Display", "The window needs a display (a desktop session, or Xvfb), "
                                         "and none could be opened; the batch jobs need none "
                                         "(vesperon --help lists them)."));
        std::fprintf(stderr, "vesperon: %s\n", line.toLocal8Bit().constData());
        // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
        // pushed out first.
        std::fflush(stderr);
        // Nothing to tidy: the application was never made.
        std::_Exit(1);
    }
    previousHandler(type, context, text);
}
} // namespace

bool lacksDisplay(const QString &platform, const QString &display, const QString &waylandDisplay)
{
    if (!display.isEmpty()) {
        return false;
    }
    if (platform.isEmpty()) {
        // Qt's own choice: X11, or Wayland in a Wayland session.
        return waylandDisplay.isEmpty();
    }
    // One entry other than xcb is enough to let Qt try: "xcb:opt;wayland" gives false at wayland,
    // "xcb;xcb" gives true.
    for (const QString &entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.section(QLatin1Char(':'), 0, 0).trimmed() != QLatin1String("xcb")) {
            return false;
        }
    }
    return true;
}

bool environmentLacksDisplay()
{
    return lacksDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                        qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString noDisplaySetMessage()
{
    return needsDisplay(QT_TRANSLATE_NOOP(
        "Display", "The window needs a display (a desktop session, or Xvfb), and "
                   "DISPLAY is not set; the batch jobs need none (vesperon --help "
                   "lists them)."));
}

DisplayFailureExit::DisplayFailureExit()
{
    previousHandler = qInstallMessageHandler(exitOnPlatformFailure);
}

DisplayFailureExit::~DisplayFailureExit()
{
    // Reinstalled before the pointer is cleared: a message in between would otherwise be forwarded
    // through null.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
