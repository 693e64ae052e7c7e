#include "app/BatchJobs.h"
#include "app/CommandIconsUi.h"
#include "app/CommandLine.h"
#include "app/DeferredStyleIconsUi.h"
#include "app/DisplayCheck.h"
#include "app/MainFrame.h"
#include "app/OpenFilesUi.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "app/VesperonApp.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "prompter/QtPrompterUi.h"
#include "store/DatabaseError.h"
#include "store/FileNames.h"
#include "view/VesperonView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {
// Batch jobs promise one line on stderr when they fail. Qt's note about a
// missing XDG_RUNTIME_DIR (common in services and containers) is no news,
// and Qt's ODBC driver warns of every statement that fails, in its own
// words, before the program says what failed. Qt's PostgreSQL driver warns
// of each prepared statement it cannot let go inside a transaction that a
// failure ended (twice per file of a failed import); the server drops them
// with the session.
void quietBatchMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg &&
        (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
         text.startsWith(QLatin1String("QODBCResult::")) ||
         text.startsWith(QLatin1String("QODBCDriver::")) ||
         text.startsWith(QLatin1String("Unable to free statement")))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesperon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VESPERON_VERSION));
}
} // namespace

int main(int argc, char **argv)
{
    // Decoded so that a file name whose bytes are not in the locale's
    // encoding comes through whole (see FileNames).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << FileNames::decode(QByteArray(argv[i]));
    }
    CommandLine commandLine;
    QString error;
    bool helpOrVersion = false;
    if (!parseCommandLine(arguments, commandLine, error, &helpOrVersion)) {
        // The help and the complaint in the user's language: read again with it loaded,
        // under the bare program name the help shows.
        int bareCount = 1;
        char bareName[] = "vesperon";
        char *bareArgs[] = {bareName, nullptr};
        QCoreApplication languageOnly(bareCount, bareArgs);
        installTranslations();
        parseCommandLine(arguments, commandLine, error, &helpOrVersion);
        std::fprintf(helpOrVersion ? stdout : stderr, "%s%s\n",
                     helpOrVersion ? "" : "vesperon: ", error.trimmed().toLocal8Bit().constData());
        return helpOrVersion ? 0 : 2;
    }

    if (commandLine.isBatch()) {
        // Headless: drawing needs a GUI application, but never a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qInstallMessageHandler(quietBatchMessages);
        QGuiApplication app(argc, argv);
        setIdentity();
        installTranslations();
        return runBatchJob(commandLine);
    }

    // The window needs a display, which Qt's platform would abort without.
    if (environmentLacksDisplay()) {
        int bareCount = 1;
        char bareName[] = "vesperon";
        char *bareArgs[] = {bareName, nullptr};
        QCoreApplication languageOnly(bareCount, bareArgs);
        installTranslations();
        std::fprintf(stderr, "vesperon: %s\n", noDisplaySetMessage().toLocal8Bit().constData());
        return 1;
    }
    auto displayFailure = std::make_unique<DisplayFailureExit>();
    QApplication app(argc, argv);
    displayFailure.reset();
    QApplication::setStyle(StyleWithDeferredOverflowIcons());
    setIdentity();
    installTranslations();
    // The desktop theme's icon where the desktop has a theme, else the
    // built-in one.
    const QIcon builtIn(ProgramPixmap(QStringLiteral(":/vesperon/icons/vesperon.png")));
    QApplication::setWindowIcon(
        DesktopIconTheme() ? QIcon::fromTheme(QStringLiteral("vesperon"), builtIn) : builtIn);

    // One window per user: a second start hands its files to the first.
    QStringList openFiles;
    for (const QString &path : commandLine.openFiles) {
        openFiles << QFileInfo(path).absoluteFilePath();
    }
    SingleInstance instance;
    if (!commandLine.newInstance) {
        if (instance.handOver(openFiles)) {
            return 0;
        }
        instance.listen();
    }
    QtPrompter qtPrompter;
    setPrompter(&qtPrompter);

    CVesperonDoc doc;
    try {
        doc.OnNewDocument(commandLine.connect, commandLine.readOnly);
    } catch (const DatabaseError &e) {
        // The text names the library and the cause (LibraryConnection::open).
        prompter().message(e.text(), Prompter::Icon::Error);
        std::fprintf(stderr, "vesperon: %s\n",
                     QString(e.text()).replace('\n', ' ').toLocal8Bit().constData());
        return 1;
    }

    CVesperonApp vesperonApp(&doc);
    CMainFrame frame(&doc, &vesperonApp);
    qtPrompter.setParent(&frame);
    frame.showAtStart();

    const auto showRunning = [&frame] { return frame.view()->navigator().showRunning; };
    QObject::connect(&instance, &SingleInstance::handedOver, &frame, [&](const QStringList &files) {
        frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);
        frame.show();
        frame.raise();
        frame.activateWindow();
        OpenGivenFiles(doc, &frame, files, showRunning);
    });
    if (!openFiles.isEmpty()) {
        QTimer::singleShot(0, &frame, [&] { OpenGivenFiles(doc, &frame, openFiles, showRunning); });
    }
    const int status = app.exec();
    setPrompter(nullptr);
    return status;
}
