/*
 * Checks what happens when an item changes in the database between its loading into a dialog and
 * the save that follows. The other PC is played either by a second document on the same
 * TestLibrary or by a plain SQL statement. Answers to the prompts are queued in a ScriptedPrompter
 * before the click that needs them, because a save asks while it runs. Afterwards the tests
 * compare the stored row, read by stored(), with what the controls show and what the operator was
 * told.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "library/DatabaseDlg.h"
#include "library/ItemPropertiesUi.h"
#include "library/PropertiesDlg.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "widgets/DialogControlsUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

using Control = CDatabaseDlg::Control;
// A filter number, not the kind stored with the item: the songs filter is 2, while the items it
// lists are added with kind 1.
constexpr int kSongs = 2;

// The item editor open on one of two documents sharing a library, standing
// on the song "Grace".
struct Editor
{
    // The list is empty until a filter is chosen, so OnFilter has to come before the search.
    // Making "Grace" the current item loads its row into the edits; without a match nothing is
    // selected and the test's later comparisons fail.
    explicit Editor(CVesperonDoc &doc) : dlg(doc, {})
    {
        dlg.OnFilter(kSongs);
        const auto found = list()->findItems(QStringLiteral("Grace"), Qt::MatchExactly);
        if (!found.isEmpty()) {
            list()->setCurrentItem(found.first());
        }
    }
    template <class T> T *get(Control id) { return FindControl<T>(dlg, id); }
    QListWidget *list() { return get<QListWidget>(Control::ItemList); }
    QLineEdit *heading1() { return get<QLineEdit>(Control::Heading1Edit); }
    QPlainTextEdit *field1() { return get<QPlainTextEdit>(Control::Field1Edit); }
    QPushButton *save() { return get<QPushButton>(Control::Save); }
    // Save, answering Yes to "Save edited item as ...?".
    void saveIt(ScriptedPrompter &prompter)
    {
        // Queued before the click, since click() runs the whole save before it returns and the
        // question comes up inside it.
        prompter.answers.push_back(Prompter::Answer::Yes);
        save()->click();
    }

    // The dialog moves the record set of the document it was given, so two Editors need two
    // documents to stand on the item independently.
    CDatabaseDlg dlg;
};

// Asks the database by SQL instead of an editor's record set, which may still hold an older row.
// The column name is pasted in because SQL cannot bind identifiers; the ID is bound. A missing row
// reads as an empty string, just like an empty column.
QString stored(TestLibrary &lib, int id, const char *column)
{
    QSqlQuery q = lib.db().query(
        QStringLiteral("SELECT [%1] FROM [items] WHERE [ID]=?").arg(QLatin1String(column)), {id});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

// Two PCs edit one item: the second save finds the first one's change, says
// what changed, and does what the operator chooses.
class TestItemConflicts : public QObject
{
    Q_OBJECT
private slots:
    void secondSaveAsks_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("readAgain"); // the editor's record set read again before Save
        // Gives six rows: the three choices, each once with the record set as loaded and once with
        // it read again.
        for (bool again : {false, true}) {
            const char *how = again ? ", read again" : "";
            QTest::addRow("show theirs%s", how) << int(Prompter::Conflict::ShowTheirs) << again;
            QTest::addRow("keep mine%s", how) << int(Prompter::Conflict::KeepMine) << again;
            QTest::addRow("cancel%s", how) << int(Prompter::Conflict::Cancel) << again;
        }
    }
    void secondSaveAsks()
    {
        QFETCH(int, choice);
        QFETCH(bool, readAgain);
        TestLibrary lib;
        const int id = lib.addItem("Grace", 6, "heading", "words", 1);
        auto first = lib.openDocument();
        auto second = lib.openDocument();
        // Both editors load the row before either one saves, so both start from "heading" and
        // "words". Opened after the first save, the second would already hold the new text and
        // have nothing to ask about.
        Editor theirs(*first);
        Editor mine(*second);
        QCOMPARE(mine.field1()->toPlainText(), QString("words"));

        ScriptedPrompter prompter;
        theirs.heading1()->setText("their heading");
        theirs.field1()->setPlainText("their\nwords");
        theirs.saveIt(prompter);
        // The edit separates lines with a line feed, the database with CR LF, so expected texts
        // differ by where they are read.
        QCOMPARE(stored(lib, id, "Field1"), QString("their\r\nwords"));
        QVERIFY(prompter.conflicts.isEmpty());

        mine.field1()->setPlainText("my words");
        if (readAgain) {
            // Something read the library again meanwhile: the record set now
            // holds their row, and the save must still see the change.
            second->itemsSet().Requery();
        }
        // Conflicts take their answers from a queue of their own; the Yes that saveIt() adds goes
        // to the ordinary save question asked first.
        prompter.conflictAnswers.push_back(Prompter::Conflict(choice));
        mine.saveIt(prompter);
        QCOMPARE(prompter.conflicts.size(), 1);
        const QString text = prompter.conflicts.first();
        QVERIFY2(text.contains("Someone else changed") && text.contains("\"Grace\"") &&
                     text.contains("the heading") && text.contains("the words"),
                 qPrintable(text));
        // The message has to speak the operator's words instead of column names, and must not list
        // the title, which nobody changed.
        QVERIFY2(!text.contains("Field1") && !text.contains("title"), qPrintable(text));

        switch (Prompter::Conflict(choice)) {
        case Prompter::Conflict::ShowTheirs:
            QCOMPARE(stored(lib, id, "Field1"), QString("their\r\nwords"));
            QCOMPARE(mine.field1()->toPlainText(), QString("their\nwords"));
            QCOMPARE(mine.heading1()->text(), QString("their heading"));
            QVERIFY(!mine.save()->isEnabled());
            // What was typed is not lost: it waits on the clipboard, and the
            // operator is told so.
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("heading\n\nmy words"));
            QVERIFY2(prompter.messages.size() == 1 &&
                         prompter.messages.first().contains("clipboard"),
                     qPrintable(prompter.messages.join('\n')));
            break;
        case Prompter::Conflict::KeepMine:
            // What the editor shows is stored, their heading included.
            QCOMPARE(stored(lib, id, "Field1"), QString("my words"));
            // This editor never touched the heading, yet the "heading" it loaded replaces "their
            // heading": Keep mine writes the item's texts as shown, not just the typed one.
            QCOMPARE(stored(lib, id, "Heading1"), QString("heading"));
            QCOMPARE(mine.field1()->toPlainText(), QString("my words"));
            QVERIFY(!mine.save()->isEnabled());
            break;
        case Prompter::Conflict::Cancel:
            QCOMPARE(stored(lib, id, "Field1"), QString("their\r\nwords"));
            QCOMPARE(stored(lib, id, "Heading1"), QString("their heading"));
            QCOMPARE(mine.field1()->toPlainText(), QString("my words"));
            // Cancel leaves the editor on the old row with its change unsaved, so the quiet save
            // expected further down does not apply and the test ends here.
            QVERIFY(mine.save()->isEnabled());
            return;
        }
        // Now up to date: the next save of this editor asks nothing...
        mine.field1()->setPlainText("later");
        mine.saveIt(prompter);
        // The prompter's list keeps growing, so a count still at 1 means that no new conflict came
        // up.
        QCOMPARE(prompter.conflicts.size(), 1);
        QCOMPARE(stored(lib, id, "Field1"), QString("later"));
        // ...and the other editor, still on the older row, is asked in turn.
        theirs.field1()->setPlainText("theirs again");
        // No conflict answer is queued for this save. That "later" is still stored afterwards
        // shows that an unanswered conflict writes nothing.
        theirs.saveIt(prompter);
        QCOMPARE(prompter.conflicts.size(), 2);
        QCOMPARE(stored(lib, id, "Field1"), QString("later"));
    }

    // The properties dialog is open while the other PC changes the item.
    void properties_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("show theirs") << int(Prompter::Conflict::ShowTheirs);
        QTest::newRow("keep mine") << int(Prompter::Conflict::KeepMine);
        QTest::newRow("cancel") << int(Prompter::Conflict::Cancel);
    }
    void properties()
    {
        QFETCH(int, choice);
        using PControl = CPropertiesDlg::Control;
        TestLibrary lib;
        const int id = lib.addItem("Grace", 6, "heading", "words", 1);
        auto doc = lib.openDocument();
        // RunItemProperties works on the row where the document's record set stands, so the set is
        // put on the item first.
        doc->itemsSet().Query(QStringLiteral("[ID]=%1").arg(id), QString());
        ScriptedPrompter prompter;
        // Runs when the properties dialog would be shown. The dialog has loaded tempo 0 by then,
        // so the update to 120 counts as someone else's change; made any earlier, it would simply
        // be loaded and no conflict would arise.
        prompter.dialogs.push_back([&](QDialog &dlg) {
            lib.db().query(QStringLiteral("UPDATE [items] SET [BPM]=120 WHERE [ID]=?"), {id});
            FindControl<QLineEdit>(dlg, PControl::NameEdit)->setText("Amazing Grace");
            FindControl<QPushButton>(dlg, PControl::Save)->click();
            // Hands back the result that the click on Save left behind, so the dialog itself
            // decides whether it was accepted.
            return dlg.result();
        });
        QString titleShown, tempoShown;
        // Records what the dialog offers when it comes up again after Show theirs or Cancel. After
        // Keep mine this script stays in the queue, which the test checks.
        prompter.dialogs.push_back([&](QDialog &dlg) { // opened again, then Cancel
            titleShown = FindControl<QLineEdit>(dlg, PControl::NameEdit)->text();
            tempoShown = FindControl<QLineEdit>(dlg, PControl::TempoEdit)->text();
            return int(QDialog::Rejected);
        });
        prompter.conflictAnswers.push_back(Prompter::Conflict(choice));
        const bool saved = RunItemProperties(*doc, nullptr);
        QCOMPARE(prompter.conflicts.size(), 1);
        QVERIFY2(prompter.conflicts.first().contains("the tempo of the item \"Grace\""),
                 qPrintable(prompter.conflicts.first()));
        switch (Prompter::Conflict(choice)) {
        case Prompter::Conflict::ShowTheirs:
            QVERIFY(!saved);
            QCOMPARE(titleShown, QString("Grace"));
            QCOMPARE(tempoShown, QString("120"));
            QCOMPARE(stored(lib, id, "Title"), QString("Grace"));
            QCOMPARE(stored(lib, id, "BPM"), QString("120"));
            // Only the replaced title is put on the clipboard; the tempo was not typed here.
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("Amazing Grace"));
            QVERIFY2(prompter.messages.size() == 1 &&
                         prompter.messages.first().contains("clipboard"),
                     qPrintable(prompter.messages.join('\n')));
            break;
        case Prompter::Conflict::KeepMine:
            QVERIFY(saved);
            QCOMPARE(prompter.dialogs.size(), size_t(1)); // not opened again
            QCOMPARE(stored(lib, id, "Title"), QString("Amazing Grace"));
            // The tempo loaded before the update, 0, is written back over 120 along with the new
            // title.
            QCOMPARE(stored(lib, id, "BPM"), QString("0"));
            break;
        case Prompter::Conflict::Cancel:
            QVERIFY(!saved);
            // The dialog returns with the operator's own values, the typed title and the tempo as
            // first loaded, while the row keeps the other side's.
            QCOMPARE(titleShown, QString("Amazing Grace"));
            QCOMPARE(tempoShown, QString("0"));
            QCOMPARE(stored(lib, id, "Title"), QString("Grace"));
            QCOMPARE(stored(lib, id, "BPM"), QString("120"));
            break;
        }
    }

    // The item was deleted on the other PC: no Show theirs / Keep mine, but
    // the offer to keep the typed text as a new item.
    void deletedMeanwhile()
    {
        TestLibrary lib;
        const int id = lib.addItem("Grace", 6, "heading", "words", 1);
        auto first = lib.openDocument();
        Editor mine(*first);
        // Deleted after the editor has loaded the row, so the loss can only be noticed by Save.
        lib.db().query(QStringLiteral("DELETE FROM [items] WHERE [ID]=?"), {id});
        mine.field1()->setPlainText("my words");
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        // The answers are used in order: Yes goes to the save question, No to the offer that
        // follows when the row is found gone.
        prompter.answers.push_back(Prompter::Answer::No); // not as a new item
        mine.save()->click();
        QVERIFY(prompter.conflicts.isEmpty());
        QVERIFY2(prompter.questions.last().contains("no longer exists"),
                 qPrintable(prompter.questions.join('|')));
        QCOMPARE(mine.field1()->toPlainText(), QString("my words"));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as below,
// or its meta-object is undefined at link time.
VESPERON_TEST(TestItemConflicts);
#include "tst_itemconflicts.moc"
