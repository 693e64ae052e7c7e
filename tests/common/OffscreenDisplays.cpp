/*
 * Runs one function of the current test program again in a child process whose offscreen platform
 * reads its displays from a JSON file. runInChild writes that file, sets the child's environment
 * and judges its merged output. The variable it sets is the one inChild looks for, so a test
 * function can tell which side it is on.
 */
#include "OffscreenDisplays.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const char kChildVariable[] = "VESPERON_TEST_DISPLAYS";
} // namespace

QJsonObject OffscreenDisplays::display(const char *name, int x, int y, int width, int height)
{
    return QJsonObject{{"name", name},         {"x", x},           {"y", y},
                       {"width", width},       {"height", height}, {"logicalDpi", 96},
                       {"logicalBaseDpi", 96}, {"dpr", 1.0}};
}

bool OffscreenDisplays::inChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

bool OffscreenDisplays::runInChild(const QJsonArray &displays, const QString &testClass,
                                   const QString &function, QString *output)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *output = QStringLiteral("no temporary folder");
        return false;
    }
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *output = file.errorString();
        return false;
    }
    file.write(QJsonDocument(QJsonObject{{"screens", displays}}).toJson());
    // Closing flushes the JSON to disk before the child opens it.
    file.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + path);
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testClass, function});
    const bool finished = child.waitForFinished(120000);
    *output = QString::fromLocal8Bit(child.readAll());
    // Exit code 0 is not enough: main() also returns 0 when no registered class matches testClass,
    // and a skipped function does not fail the run. The PASS line shows that this function ran and
    // passed.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           output->contains(QStringLiteral("PASS   : %1::%2()").arg(testClass, function));
}
