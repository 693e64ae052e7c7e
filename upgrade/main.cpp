#include "HeadlessUpgrade.h"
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
        std::fprintf(helpOrVersion ? stdout : stderr, "%s%s\n",
                     helpOrVersion ? "" : "vxupgrade: ", error.trimmed().toLocal8Bit().constData());
        return helpOrVersion ? 0 : kExitBadOption;
    }

    if (commandLine.upgrade) {
        // Headless: no window, no display needed.
        QCoreApplication app(argc, argv);
        CVXupgradeApp::setIdentity();
        return runHeadlessUpgrade(commandLine.connect);
    }

    QApplication app(argc, argv);
    CVXupgradeApp::setIdentity();
    CVXupgradeApp vxupgrade;
    vxupgrade.InitInstance(commandLine.connect);
    return app.exec();
}
