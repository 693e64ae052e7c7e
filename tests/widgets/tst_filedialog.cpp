/*
 * Tests what AskForFile does when a save would replace an existing file, with scripted answers
 * instead of a user. Each row lists the answers to give and the files to pick. The test loads them
 * into a ScriptedPrompter, calls AskForFile, then checks the returned path, the number of dialog
 * runs and the questions asked.
 */
#include "ScriptedPrompter.h"
#include "TestRegistry.h"

#include "widgets/FileDialogUi.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The lambda runs after this function has returned, so it copies the path. The cast is unchecked:
// the result may only be run on a QFileDialog.
std::function<int(QDialog &)> choose(const QString &path)
{
    return [=](QDialog &d) {
        static_cast<QFileDialog &>(d).selectFile(path);
        return int(QDialog::Accepted);
    };
}
} // namespace

class TestFileDialog : public QObject
{
    Q_OBJECT
private slots:
    // Saving over an existing file: Yes takes it; No goes back to the dialog,
    // where another name can be chosen or the save cancelled.
    void replacingAFile_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("choices"); // one per dialog run
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("dialogRuns");
        const int yes = int(Prompter::Answer::Yes);
        const int no = int(Prompter::Answer::No);
        QTest::newRow("yes replaces")
            << QList<int>{yes} << QStringList{"old.txt"} << "old.txt" << 1;
        // Only old.txt exists, so picking new.txt must raise no second question: one answer, two
        // dialog runs.
        QTest::newRow("no, then another name")
            << QList<int>{no} << QStringList{"old.txt", "new.txt"} << "new.txt" << 2;
        // The second run has no scripted choice left and is expected to end as a cancel.
        QTest::newRow("no, then cancel") << QList<int>{no} << QStringList{"old.txt"} << "" << 2;
        QTest::newRow("no twice, then yes")
            << QList<int>{no, no, yes} << QStringList{"old.txt", "old.txt", "old.txt"} << "old.txt"
            << 3;
    }
    void replacingAFile()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, choices);
        QFETCH(QString, result);
        QFETCH(int, dialogRuns);
        QTemporaryDir dir;
        // Opening for writing creates the file, and its presence on disk is what makes the choice
        // a replacement.
        QFile old(dir.filePath("old.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();

        ScriptedPrompter prompter;
        for (int a : answers) {
            prompter.answers.push_back(Prompter::Answer(a));
        }
        for (const QString &c : choices) {
            prompter.dialogs.push_back(choose(dir.filePath(c)));
        }
        FileDialogRequest request;
        request.title = "Save As";
        request.save = true;
        const QString path = AskForFile(nullptr, request);
        // Joining an empty name to the folder would not give an empty path, so a cancelled save is
        // compared with an empty string.
        QCOMPARE(path, result.isEmpty() ? QString() : dir.filePath(result));
        QCOMPARE(prompter.dialogRuns, dialogRuns);
        QCOMPARE(prompter.questions.size(), answers.size());
        QVERIFY(prompter.questions.value(0).startsWith("old.txt already exists."));
    }
};

VESPERON_TEST(TestFileDialog);
#include "tst_filedialog.moc"
