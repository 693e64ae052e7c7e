/*
 * Checks the text that copying a schedule leaves on the clipboard, first as raw bytes and then
 * through the whole command. The byte cases fill a test library, turn titles into content entries
 * and compare what ScheduleClipboardBytes returns. The command cases run CopyScheduleToClipboard
 * while a ScriptedPrompter plays the operator: it sets the dialog's check box, accepts or rejects,
 * and records the messages shown. The system clipboard is shared state, so those tests first put a
 * known text on it. The last test covers the dialog that edits a schedule's name.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/CopyScheduleDlg.h"
#include "schedules/ScheduleClipboard.h"
#include "schedules/ScheduleNameDlg.h"
#include "text/Windows1252.h"
#include "widgets/ClipboardTextUi.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

// The line feed comes first here, the reverse of the usual pair. Item texts below contain the
// usual \r\n, so the two sequences must not be swapped or merged.
const QByteArray kBreak("\n\r");
const QByteArray kRule(57, '=');

} // namespace

class TestCopySchedule : public QObject
{
    Q_OBJECT
private slots:
    void clipboardBytes_data()
    {
        QTest::addColumn<QStringList>("titles"); // "#" + title: an item not in the library
        QTest::addColumn<bool>("namesOnly");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("names only") << QStringList{"A", "B"} << true
                                    << QByteArray("A") + kBreak + kBreak + "B" + kBreak + kBreak;
        // The title runs straight into the first heading. Both headings precede the text, and the
        // newline inside the text becomes \r\n while the ones around it stay a plain \n. The rule
        // follows the item when texts are included.
        QTest::newRow("with texts") << QStringList{"A"} << false
                                    << QByteArray("A") + "h1\nh2\nline 1\r\nline 2\n\n" + kBreak +
                                           kBreak + kRule + kBreak + kBreak;
        QTest::newRow("unknown item")
            << QStringList{"#Gone"} << false
            << QByteArray("Gone**unknown**") + kBreak + kBreak + kRule + kBreak + kBreak;
        QTest::newRow("empty list") << QStringList{} << false << QByteArray();
        // The output stops at the colon, so the rest of the title is missing, and é is the single
        // byte E9 instead of its two UTF-8 bytes.
        QTest::newRow("title with colon, 8-bit") << QStringList{QString::fromUtf8("Café: noon")}
                                                 << true << QByteArray("Caf\xe9") + kBreak + kBreak;
    }
    void clipboardBytes()
    {
        QFETCH(QStringList, titles);
        QFETCH(bool, namesOnly);
        QFETCH(QByteArray, expected);
        TestLibrary lib;
        QStringList entries;
        for (const QString &t : titles) {
            const bool missing = t.startsWith('#');
            const QString title = missing ? t.mid(1) : t;
            const int id =
                missing ? 999 : lib.addItem(title, 1, "h1", "line 1\nline 2", 1, "h2", "");
            // The last argument is a transposition, where 999 means none. The 999 used as an id
            // above is a different thing: a number that no item has in this library.
            entries << ContentEntry(title, id, 999);
        }
        auto doc = lib.openDocument();
        QCOMPARE(ScheduleClipboardBytes(*doc, entries, namesOnly), expected);
    }

    void copyCommand_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("namesOnly");
        QTest::addColumn<QByteArray>("expected"); // empty: clipboard untouched
        QTest::newRow("names only, as preset")
            << int(QDialog::Accepted) << true << QByteArray("A") + kBreak + kBreak;
        QTest::newRow("with texts")
            << int(QDialog::Accepted) << false
            << QByteArray("Ah1\n\nwords\n\n") + kBreak + kBreak + kRule + kBreak + kBreak;
        QTest::newRow("cancelled") << int(QDialog::Rejected) << true << QByteArray();
    }
    void copyCommand()
    {
        QFETCH(int, answer);
        QFETCH(bool, namesOnly);
        QFETCH(QByteArray, expected);
        TestLibrary lib;
        const int a = lib.addItem("A", 1, "h1", "words");
        auto doc = lib.openDocument();
        QGuiApplication::clipboard()->setText("before");

        ScriptedPrompter prompter;
        bool presetChecked = false;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            if (dlg.windowTitle() != "Copy Shedule") {
                // Rejecting a dialog with another title leaves presetChecked false, so the check
                // after the command fails.
                return int(QDialog::Rejected);
            }
            auto *box = dlg.findChild<QCheckBox *>("namesOnly");
            presetChecked = box->isChecked() && box->text() == "Item names only";
            box->setChecked(namesOnly);
            return answer;
        });
        CopyScheduleToClipboard(*doc, {ContentEntry("A", a, 999)}, nullptr);

        QVERIFY(presetChecked);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // A cancelled copy shows no message and leaves the text set before the command in place.
        if (expected.isEmpty()) {
            QVERIFY(prompter.messages.isEmpty());
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
            return;
        }
        QCOMPARE(prompter.messages, QStringList{"Schedule list copied to clipboard"});
        // Unicode text for every other program; the 8-bit bytes in our own format.
        QCOMPARE(data->text(), Windows1252::decode(expected));
        QCOMPARE(data->data(kWindows1252ClipboardFormat), expected);
    }

    void emptyListStillEmptiesTheClipboard()
    {
        // With no entries the command still replaces the old text, here with nothing, and reports
        // success as usual.
        TestLibrary lib;
        auto doc = lib.openDocument();
        QGuiApplication::clipboard()->setText("before");
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &) { return int(QDialog::Accepted); });
        CopyScheduleToClipboard(*doc, {}, nullptr);
        QCOMPARE(prompter.messages, QStringList{"Schedule list copied to clipboard"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void scheduleNameDialog()
    {
        CScheduleNameDlg dlg;
        dlg.setName("Easter");
        auto *edit = dlg.findChild<QLineEdit *>("name");
        QCOMPARE(edit->text(), QString("Easter"));
        QCOMPARE(dlg.name(), QString("Easter"));
        edit->setText("Easter morning");
        QCOMPARE(dlg.name(), QString("Easter morning"));
        QCOMPARE(dlg.windowTitle(), QString("Schedule Name"));
    }
};

VESPERON_TEST(TestCopySchedule);
#include "tst_copyschedule.moc"
