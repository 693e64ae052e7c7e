/*
 * Parses the command line before any Qt application object exists, because the result decides
 * which kind to create. It then prints the help or a complaint and exits, runs the upgrade without
 * a window, or opens the window and enters the event loop.
 */
#include "HeadlessUpgrade.h"
#include "Translations.h"
#include "UpgradeCommandLine.h"
#include "VXupgradeApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    UpgradeCommandLine commandLine;
    QString error;
    bool helpOrVersion = false;
    if (!parseUpgradeCommandLine(arguments, commandLine, error, helpOrVersion)) {
        // The help and the complaint in the user's language: read again with it loaded,
        // under the bare program name the help shows.
        int bareCount = 1;
        // Qt keeps using the count and the argument array, so both must outlive languageOnly; the
        // name is a writable array because argv is not const.
        char bareName[] = "vxupgrade";
        char *bareArgs[] = {bareName, nullptr};
        QCoreApplication languageOnly(bareCount, bareArgs);
        installTranslations();
        parseUpgradeCommandLine(arguments, commandLine, error, helpOrVersion);
        std::fprintf(helpOrVersion ? stdout : stderr, "%s%s\n",
                     helpOrVersion ? "" : "vxupgrade: ", error.trimmed().toLocal8Bit().constData());
        return helpOrVersion ? 0 : kExitBadOption;
    }

    if (commandLine.upgrade) {
        // Headless: no window, no display needed.
        QCoreApplication app(argc, argv);
        CVXupgradeApp::setIdentity();
        installTranslations();
        return runHeadlessUpgrade(commandLine.connect);
    }

    QApplication app(argc, argv);
    CVXupgradeApp::setIdentity();
    installTranslations();
    // Declared after app, so the window is destroyed before the QApplication it needs.
    CVXupgradeApp vxupgrade;
    vxupgrade.InitInstance(commandLine.connect);
    return app.exec();
}
