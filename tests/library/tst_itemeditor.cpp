/*
 * Drives the item editor through its controls and slots and checks the controls, the document's
 * state and the stored rows. A typical test fills a TestLibrary, opens a document, builds an
 * Editor, picks a filter and selects a title, in that order, because the list is empty before a
 * filter and selecting is what loads an item. Questions and nested dialogs are answered from a
 * ScriptedPrompter's queues, filled before the action that asks. The dialog shares the document's
 * record sets, so tests can also move those behind its back. Results are read back by SQL,
 * independent of the record set under test.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "library/DatabaseDlg.h"
#include "library/ItemTitleDlg.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "widgets/DialogControlsUi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Used both as arguments to OnFilter and as button ids in the dialog's button group, so the order
// must match the dialog's. After All, each filter number is one above the kind stored in Subtype:
// Songs is 2 and lists Subtype 1.
enum Filter
{
    All = 0,
    Titles,
    Songs,
    Liturgy,
    Chords,
    Pictures
};
using Control = CDatabaseDlg::Control;

// One column of an item's row as the database holds it.
QVariant column(TestLibrary &lib, int id, const QString &name)
{
    // A column name cannot be bound, so it goes into the text in brackets; the ID is bound. A
    // missing row gives an invalid QVariant, which reads as "" or 0, so an expected empty or zero
    // value cannot tell the two apart.
    QSqlQuery q(lib.db().db());
    q.prepare(testSql(QStringLiteral("SELECT [%1] FROM items WHERE ID=?").arg(name)));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        return QVariant();
    }
    return q.value(0);
}

// Every column of an item's row, as text, to compare rows byte for byte.
QStringList row(TestLibrary &lib, int id)
{
    // Each value carries its column name, so a failed comparison names the column. Flags of -1 and
    // 1 stay different as text. A missing row gives an empty list, so comparing two missing rows
    // succeeds.
    QSqlQuery q(lib.db().db());
    q.prepare(testSql(QStringLiteral("SELECT * FROM items WHERE ID=?")));
    q.addBindValue(id);
    QStringList values;
    if (q.exec() && q.next()) {
        for (int i = 0; i < q.record().count(); ++i) {
            values << q.record().fieldName(i) + "=" + q.value(i).toString();
        }
    }
    return values;
}

int itemCount(TestLibrary &lib)
{
    // COUNT(*) returns one row even for an empty table, so there is no empty case to handle here.
    QSqlQuery q(lib.db().db());
    q.exec(testSql(QStringLiteral("SELECT COUNT(*) FROM items")));
    q.next();
    return q.value(0).toInt();
}

// The editor open on a document, with handles on its controls.
struct Editor
{
    // Nothing is filtered or selected yet; each test does that itself. Hooks often capture a
    // test's locals by reference, so those locals have to be declared before the Editor and
    // outlive it.
    explicit Editor(CVesperonDoc &doc, ItemEditorHooks hooks = {}) : dlg(doc, std::move(hooks)) {}

    template <class T> T *get(Control id) { return FindControl<T>(dlg, id); }
    QListWidget *list() { return get<QListWidget>(Control::ItemList); }
    QLineEdit *heading1() { return get<QLineEdit>(Control::Heading1Edit); }
    QPlainTextEdit *field1() { return get<QPlainTextEdit>(Control::Field1Edit); }
    QLineEdit *heading2() { return get<QLineEdit>(Control::Heading2Edit); }
    QPlainTextEdit *field2() { return get<QPlainTextEdit>(Control::Field2Edit); }
    QLineEdit *fileName() { return get<QLineEdit>(Control::FileNameEdit); }
    QLineEdit *symbol() { return get<QLineEdit>(Control::SymbolEdit); }
    QPushButton *button(Control id) { return get<QPushButton>(id); }
    // The flags' boxes, 1 to 4.
    QCheckBox *flag(int n)
    {
        // n counts from 1 and the array from 0: flag(2) takes boxes[1]. Numbers outside 1 to 4
        // would read past the array.
        constexpr Control boxes[] = {Control::Flag1Check, Control::Flag2Check, Control::Flag3Check,
                                     Control::Flag4Check};
        return get<QCheckBox>(boxes[n - 1]);
    }
    QStringList titles()
    {
        QStringList t;
        for (int i = 0; i < list()->count(); ++i) {
            t << list()->item(i)->text();
        }
        return t;
    }
    // Of several equal titles the first is taken. QVERIFY returns only from this helper, so after
    // a miss the test is marked failed but its remaining steps still run. The dialog may also turn
    // the selection back, as it does when the operator cancels over unsaved changes.
    void select(const QString &title)
    {
        const auto found = list()->findItems(title, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list()->setCurrentItem(found.first());
    }

    // Stays hidden unless a test calls show(); slots and click() work on a hidden dialog as well.
    CDatabaseDlg dlg;
};

// Runs the title dialog by typing title and pressing OK.
std::function<int(QDialog &)> typeTitle(const QString &title)
{
    // The title is captured by value because the function runs later, inside the prompter, when
    // the caller's string may be gone. Returning Accepted stands for OK.
    return [title](QDialog &d) {
        FindControl<QLineEdit>(d, CItemTitleDlg::Control::TitleEdit)->setText(title);
        return int(QDialog::Accepted);
    };
}

} // namespace

// Every test method builds a library of its own, so none depends on the order in which they run or
// on rows left by another.
class TestItemEditor : public QObject
{
    Q_OBJECT
private slots:
    void opensEmpty()
    {
        TestLibrary lib;
        lib.addItem("Song", 4, "H", "words");
        auto doc = lib.openDocument();
        Editor e(*doc);
        // The library does hold an item; the list stays empty because no filter has been chosen,
        // which filterNumber() reports as -1 below.
        QCOMPARE(e.list()->count(), 0);
        for (Control id : {Control::Save, Control::Properties, Control::Preview, Control::Printable,
                           Control::Delete, Control::ShowSequence}) {
            QVERIFY2(!e.button(id)->isEnabled(), qPrintable(QString::number(int(id))));
        }
        QVERIFY(!e.heading1()->isEnabled() && !e.field1()->isEnabled());
        QVERIFY(!e.heading2()->isEnabled() && !e.field2()->isEnabled());
        QVERIFY(!e.fileName()->isEnabled());
        QCOMPARE(e.dlg.filterNumber(), -1);
    }

    // Which edits a layout shows and enables, whether it may be printed,
    // and which columns Save writes.
    void layoutTable_data()
    {
        // The second column lists the edits that a layout uses, as words: for layout 5, "h1 f1 h2"
        // means that the second field is disabled and empty. Layouts 0 and 42 use no edit at all,
        // but such an item can still be opened and saved.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("used"); // of h1 f1 h2 f2
        QTest::addColumn<bool>("printable");
        QTest::newRow("1") << 1 << "h1" << false;
        QTest::newRow("2") << 2 << "" << false;
        QTest::newRow("3") << 3 << "f1" << true;
        QTest::newRow("4") << 4 << "h1 f1" << false;
        QTest::newRow("5") << 5 << "h1 f1 h2" << false;
        QTest::newRow("6") << 6 << "h1 f1 h2 f2" << false;
        QTest::newRow("7") << 7 << "f1" << true;
        QTest::newRow("8") << 8 << "f1 h2" << true;
        QTest::newRow("50 picture") << 50 << "h1" << false;
        QTest::newRow("0 made under All") << 0 << "" << false;
        QTest::newRow("unknown 42") << 42 << "" << false;
    }
    void layoutTable()
    {
        QFETCH(int, layout);
        QFETCH(QString, used);
        QFETCH(bool, printable);
        TestLibrary lib;
        // All four texts are filled whatever the layout, so that an edit left empty by the layout
        // differs from one whose column is empty. The 1 is the kind, which the songs filter needs
        // to list the item.
        const int id =
            lib.addItem("Item", layout, "head one", "field\none", 1, "head two", "field\ntwo");
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("Item");

        const QStringList u = used.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(e.heading1()->isEnabled(), u.contains("h1"));
        QCOMPARE(e.field1()->isEnabled(), u.contains("f1"));
        QCOMPARE(e.heading2()->isEnabled(), u.contains("h2"));
        QCOMPARE(e.field2()->isEnabled(), u.contains("f2"));
        // An unused edit stays empty instead of showing its stored text in grey.
        QCOMPARE(e.heading1()->text(), u.contains("h1") ? "head one" : "");
        QCOMPARE(e.field1()->toPlainText(), u.contains("f1") ? "field\none" : "");
        QCOMPARE(e.heading2()->text(), u.contains("h2") ? "head two" : "");
        QCOMPARE(e.field2()->toPlainText(), u.contains("f2") ? "field\ntwo" : "");
        QCOMPARE(e.button(Control::Printable)->isEnabled(), printable);
        // The file name and the four buttons below do not depend on the layout; having an item
        // loaded is enough.
        QVERIFY(e.fileName()->isEnabled());
        QVERIFY(!e.button(Control::Save)->isEnabled());
        for (Control b :
             {Control::Properties, Control::Preview, Control::Delete, Control::ShowSequence}) {
            QVERIFY(e.button(b)->isEnabled());
        }

        // Type into every edit, enabled or not: Save writes only what the layout uses.
        e.heading1()->setText("H1");
        // setPlainText() and setText() work on disabled edits too, so the unused edits now hold
        // text that Save has to pass over.
        e.field1()->setPlainText("F1\nnew");
        e.heading2()->setText("H2");
        e.field2()->setPlainText("F2");
        e.fileName()->setText("song.txt");
        e.flag(2)->click();
        QVERIFY(e.button(Control::Save)->isEnabled());
        // No answer is queued, and the save goes ahead: this question falls back to Yes, whereas
        // the delete question falls back to No.
        ScriptedPrompter prompter;
        e.button(Control::Save)->click();
        QCOMPARE(prompter.questions, QStringList{"Save edited item as Item?"});
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!e.button(Control::Save)->isEnabled());
        // With layout 5 the row ends as "H1", "F1\r\nnew" and "H2", while Field2 keeps
        // "field\r\ntwo" although its edit holds "F2".
        QCOMPARE(column(lib, id, "Heading1").toString(), u.contains("h1") ? "H1" : "head one");
        QCOMPARE(column(lib, id, "Field1").toString(),
                 u.contains("f1") ? "F1\r\nnew" : "field\r\none");
        QCOMPARE(column(lib, id, "Heading2").toString(), u.contains("h2") ? "H2" : "head two");
        QCOMPARE(column(lib, id, "Field2").toString(), u.contains("f2") ? "F2" : "field\r\ntwo");
        QCOMPARE(column(lib, id, "FileName").toString(), QString("song.txt"));
        // Flag 2 set and flag 1 clear shows that the boxes are not shifted against their columns.
        QCOMPARE(column(lib, id, "Flag2").toInt(), 1);
        QCOMPARE(column(lib, id, "Flag1").toInt(), 0);
    }

    // A load and a Save without typing changes no byte, whatever the row holds.
    void saveWithoutTypingKeepsEveryByte()
    {
        TestLibrary lib;
        const int id = lib.addItem("Mixed", 6, "x", "y", 1);
        // Plain SQL stores values that the editor would not write itself. The text edit cannot
        // tell a lone LF, a lone CR and CR LF apart, and a check box cannot tell -1 from 1, so
        // writing the controls back would alter the row. Save must keep the stored value of
        // whatever was not changed.
        lib.exec(QStringLiteral(
                     "UPDATE items SET Heading1='%1', Field1='a\nlone LF\r\nthen CR LF\rlone CR', "
                     "Heading2='h\r\n2', Field2='', Flag1=-1, Flag3=1 WHERE ID=%2")
                     .arg(QString(80, 'L'))
                     .arg(id));
        auto doc = lib.openDocument();
        // Taken once the document is open, so a difference can only come from loading or saving in
        // the editor.
        const QStringList before = row(lib, id);
        Editor e(*doc);
        e.dlg.OnFilter(All);
        e.select("Mixed");
        QCOMPARE(e.heading1()->text().size(), 80); // a long stored heading is not cut
        e.flag(1)->click(); // unchecked and checked again: still the stored value
        e.flag(1)->click();
        ScriptedPrompter prompter;
        // Calls the slot directly because click() does nothing on a disabled button, and Save may
        // well be disabled with nothing changed.
        e.dlg.OnSave();
        QCOMPARE(row(lib, id), before);
    }

    // Quotes, brackets, percent signs, backslashes, other scripts and long texts.
    void hostileTextsRoundTrip()
    {
        TestLibrary lib;
        const int id = lib.addItem("Song", 6, "", "");
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("Song");
        // Pasted into a statement, the quote would end the SQL string early and the rest would run
        // as SQL.
        const QString h1 = "It's \"[ID]\" 100% \\ 'x'); DROP TABLE items; --";
        const QString f1 = QString::fromUtf8("Ñandú — 主 ¬note¬ {G}x\n") + QString(100000, 'w');
        const QString h2 = QString::fromUtf8("Ünïcödé ☺");
        e.heading1()->setText(h1);
        e.field1()->setPlainText(f1);
        e.heading2()->setText(h2);
        // Passed through arg() or a format string, the percent signs would be replaced, and the
        // question mark would count as a placeholder in pasted SQL.
        e.field2()->setPlainText("%1 %s %n ?");
        ScriptedPrompter prompter;
        e.dlg.OnSave();
        QCOMPARE(column(lib, id, "Heading1").toString(), h1);
        // crlf() applies the storage rule for line ends to the typed text; everything else has to
        // come back unchanged, including the 100000 letters.
        QCOMPARE(column(lib, id, "Field1").toString(), crlf(f1));
        QCOMPARE(column(lib, id, "Heading2").toString(), h2);
        QCOMPARE(column(lib, id, "Field2").toString(), QString("%1 %s %n ?"));
        // The table still exists and holds its one row, so the DROP TABLE in the heading was
        // stored as text.
        QCOMPARE(itemCount(lib), 1);
    }

    // A list position always names the row it shows, whatever the titles.
    void listPositionNamesItsRow()
    {
        TestLibrary lib;
        // The titles repeat, so they cannot identify a row. Each item gets a heading of its own,
        // and this map tells which heading belongs to which ID.
        QMap<int, QString> headingOf;
        const QStringList titles = {"Be Still",
                                    "amazing love",
                                    QString::fromUtf8("Ébène"),
                                    "be still",
                                    "Be Still",
                                    "zion",
                                    "Zion",
                                    "",
                                    "[x]"};
        for (int i = 0; i < titles.size(); ++i) {
            // Layout 1 is used because it shows the first heading, the mark that the loop below
            // reads.
            const int id = lib.addItem(titles[i], 1, QStringLiteral("heading %1").arg(i), "");
            headingOf[id] = QStringLiteral("heading %1").arg(i);
        }
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        QCOMPARE(e.list()->count(), titles.size());
        // Case does not part neighbours.
        const QStringList shown = e.titles();
        // Ordered by character code, "Be Still" would come first, because a capital B is 66 and a
        // small a is 97.
        QVERIFY(shown.indexOf("amazing love") < shown.indexOf("Be Still"));
        QSet<QString> seen;
        for (int i = 0; i < e.list()->count(); ++i) {
            e.list()->setCurrentRow(i);
            // The record set and the edit are both checked: either could stand on a neighbouring
            // row while the list looks right.
            QCOMPARE(doc->itemsSet().m_Title, e.list()->item(i)->text());
            const QString heading = e.heading1()->text();
            QVERIFY(!seen.contains(heading)); // equal titles are still different rows
            seen.insert(heading);
            QCOMPARE(heading, headingOf.value(doc->itemsSet().m_ID));
        }
    }

    void saveIsRefused_data()
    {
        // In the row "no" the operator declines, so no message is expected. In the other three the
        // editor has no matching record to write to and has to say so.
        QTest::addColumn<QString>("how");
        QTest::newRow("answered No") << "no";
        QTest::newRow("record set moved") << "moved";
        QTest::newRow("nothing loaded yet") << "unloaded";
        QTest::newRow("list refilled since") << "refilled";
    }
    void saveIsRefused()
    {
        QFETCH(QString, how);
        TestLibrary lib;
        const int a = lib.addItem("A", 4, "ha", "fa");
        const int b = lib.addItem("B", 4, "hb", "fb");
        auto doc = lib.openDocument();
        const QStringList rowA = row(lib, a), rowB = row(lib, b);
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        ScriptedPrompter prompter;
        if (how != "unloaded") {
            e.select("A");
            e.heading1()->setText("typed");
        } else {
            // Clicking a box enables Save although no item is loaded, which leaves it to Save to
            // notice that there is no target.
            e.flag(1)->click(); // the boxes can be clicked before anything is loaded
        }
        if (how == "no") {
            prompter.answers.push_back(Prompter::Answer::No);
        } else if (how == "moved") {
            // The editor shares this record set, which now stands on B while the edits still show
            // A. A save that trusted the set's position would write A's text into B.
            doc->itemsSet().MoveNext();
        } else if (how == "refilled") {
            // Changing the filter asks about "typed" first; No lets the refill go on. The text set
            // afterwards then belongs to no selected item.
            prompter.answers.push_back(Prompter::Answer::No); // drop the typed change
            e.dlg.OnFilter(All);
            e.heading1()->setText("typed");
        }
        // Save is enabled in all four cases, so the refusal comes from the save itself and not
        // from a button that ignores the click.
        QVERIFY(e.button(Control::Save)->isEnabled());
        e.button(Control::Save)->click();
        QCOMPARE(prompter.messages, how == "no"
                                        ? QStringList{}
                                        : QStringList{"Sorry - I could not find the correct "
                                                      "record to save into. Please re-load "
                                                      "the items"});
        QCOMPARE(row(lib, a), rowA);
        QCOMPARE(row(lib, b), rowB);
        // The change is still unsaved after a refusal, so Save has to stay available.
        QVERIFY(e.button(Control::Save)->isEnabled());
    }

    // A database error shows its text once and leaves the row as it was.
    void saveErrorLeavesTheRow()
    {
        TestLibrary lib;
        const int id = lib.addItem("A", 4, "ha", "fa");
        // The trigger makes SQLite refuse each update of the table with this text, which stands in
        // for a disk or locking error. The same text has to reach the operator.
        lib.exec("CREATE TRIGGER refuse BEFORE UPDATE ON items BEGIN SELECT RAISE(ABORT, 'disk on "
                 "fire'); END");
        auto doc = lib.openDocument();
        const QStringList before = row(lib, id);
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("A");
        e.heading1()->setText("typed");
        ScriptedPrompter prompter;
        e.dlg.OnSave();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains("disk on fire"));
        QCOMPARE(row(lib, id), before);
        QCOMPARE(doc->itemsSet().m_Heading1, QString("ha")); // the set shows the stored row
        QVERIFY(e.button(Control::Save)->isEnabled());       // the change can be saved again
    }

    void newUnderEachFilter_data()
    {
        // The kind is the filter number less one, and the layout is the default of the screen one
        // above the kind: Songs is 2, so the kind is 1 and Screen2_default, 12, is the layout. The
        // filter -1 means that none was chosen.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("layout");
        // Without a kind chosen a new item is a song: an item of no kind and
        // no layout would project a blank screen.
        QTest::newRow("none chosen") << -1 << "song" << 1 << 12;
        QTest::newRow("All") << int(All) << "song" << 1 << 12;
        QTest::newRow("Titles") << int(Titles) << "title" << 0 << 11;
        QTest::newRow("Songs") << int(Songs) << "song" << 1 << 12;
        QTest::newRow("Liturgy") << int(Liturgy) << "liturgy" << 2 << 13;
        QTest::newRow("Chords") << int(Chords) << "chords" << 3 << 14;
        QTest::newRow("Pictures") << int(Pictures) << "picture" << 4 << 15;
    }
    void newUnderEachFilter()
    {
        QFETCH(int, filter);
        QFETCH(QString, word);
        QFETCH(int, kind);
        QFETCH(int, layout);
        TestLibrary lib;
        // Every default gets a different number, so a column filled from the wrong setting shows
        // up in the comparison.
        lib.exec("UPDATE config SET Screen1_default=11, Screen2_default=12, Screen3_default=13, "
                 "Screen4_default=14, Screen5_default=15, Foreground_Default=2, "
                 "Foreground2_Default=3, Background_Default=4");
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        auto doc = lib.openDocument();
        // Makes the added VPD, number 2, the current one; a new item that ignored the current VPD
        // would not come out with 2 below.
        DocumentTestAccess::selection(*doc).currentVPD = 2;
        Editor e(*doc);
        if (filter >= 0) {
            e.dlg.OnFilter(filter);
        }
        // No item is loaded, so the edits are disabled, yet New still takes over the text they
        // hold.
        e.heading1()->setText("Verse");
        e.field1()->setPlainText("one\ntwo");
        e.fileName()->setText("f.txt");
        ScriptedPrompter prompter;
        prompter.dialogs.push_back(typeTitle("Brand New"));
        e.button(Control::New)->click();
        QCOMPARE(prompter.questions, QStringList{"Save current settings as new " + word + "?"});
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(testSql(
            "SELECT Subtype, Type, Foreground, Foreground2, Background, VPD, BPM, "
            "Heading1, Field1, FileName, Transpose, Flag1 FROM items WHERE Title='Brand New'")));
        QVERIFY(q.next());
        // The positions follow the SELECT list above: 0 is Subtype, 1 is Type, and so on to 11,
        // Flag1. Changing that list means renumbering these checks.
        QCOMPARE(q.value(0).toInt(), kind);
        QCOMPARE(q.value(1).toInt(), layout);
        QCOMPARE(q.value(2).toInt(), 2);
        QCOMPARE(q.value(3).toInt(), 3);
        QCOMPARE(q.value(4).toInt(), 4);
        QCOMPARE(q.value(5).toInt(), 2);
        QCOMPARE(q.value(6).toInt(), 0);
        QCOMPARE(q.value(7).toString(), QString("Verse"));
        QCOMPARE(q.value(8).toString(), QString("one\r\ntwo"));
        QCOMPARE(q.value(9).toString(), QString("f.txt"));
        QCOMPARE(q.value(10).toInt(), 0);
        QCOMPARE(q.value(11).toInt(), 0);
        // The refilled list shows the new item (when its kind is listed) and selects nothing.
        QCOMPARE(e.titles().contains("Brand New"), filter == All || filter > All);
        QVERIFY(e.list()->selectedItems().isEmpty());
    }

    void newCanBeDeclined_data()
    {
        QTest::addColumn<bool>("answerNo");
        QTest::newRow("question answered No") << true;
        QTest::newRow("title dialog cancelled") << false;
    }
    void newCanBeDeclined()
    {
        QFETCH(bool, answerNo);
        TestLibrary lib;
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        ScriptedPrompter prompter;
        // Without a queued answer the question falls back to going ahead, and the title dialog,
        // having no script, counts as cancelled. That makes the second row of the table.
        if (answerNo) {
            prompter.answers.push_back(Prompter::Answer::No);
        }
        e.dlg.OnNew();
        // Answering No has to end the command before the title dialog comes up, so its run count
        // tells the two ways out apart.
        QCOMPARE(prompter.dialogRuns, answerNo ? 0 : 1);
        QCOMPARE(itemCount(lib), 0);
    }

    void deleteReselects_data()
    {
        // The item that follows takes the deleted one's place. After the last there is none, so
        // the one before it is selected, and with a single item nothing remains to select.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter"); // empty: nothing left
        QTest::newRow("first") << QStringList{"A", "B", "C"} << "A"
                               << "B";
        QTest::newRow("middle") << QStringList{"A", "B", "C"} << "B"
                                << "C";
        QTest::newRow("last") << QStringList{"A", "B", "C"} << "C"
                              << "B";
        QTest::newRow("only") << QStringList{"A"} << "A"
                              << "";
    }
    void deleteReselects()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, deleted);
        QFETCH(QString, selectedAfter);
        TestLibrary lib;
        for (const QString &t : titles) {
            lib.addItem(t, 4, "heading " + t, "text " + t);
        }
        const int schedule = lib.addSchedule("S");
        // The entry points to item 1, the first title added, which is "A". The count at the end
        // therefore drops to 0 when "A" is deleted and stays at 1 otherwise.
        lib.addEntry(schedule, 1, 1);
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select(deleted);
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        e.button(Control::Delete)->click();
        QVERIFY(prompter.questions.size() == 1);
        QVERIFY(prompter.questions.first().startsWith("Delete - are you sure?"));
        QStringList left = titles;
        left.removeAll(deleted);
        QCOMPARE(e.titles(), left);
        QCOMPARE(itemCount(lib), left.size());
        if (selectedAfter.isEmpty()) {
            QVERIFY(e.list()->selectedItems().isEmpty());
            // With an empty list the editor has to return to its state without an item, or Delete
            // and Save would still aim at the row that is gone.
            QVERIFY(!e.button(Control::Delete)->isEnabled() &&
                    !e.button(Control::ShowSequence)->isEnabled());
            QVERIFY(!e.button(Control::Save)->isEnabled() && !e.heading1()->isEnabled());
        } else {
            QCOMPARE(e.list()->currentItem()->text(), selectedAfter);
            QCOMPARE(e.heading1()->text(), "heading " + selectedAfter);
            // The record set has to move along with the selection, since a later save writes to
            // the row where the set stands.
            QCOMPARE(doc->itemsSet().m_Title, selectedAfter);
        }
        // Only the deleted item's schedule entries go with it.
        QSqlQuery q(lib.db().db());
        q.exec(testSql("SELECT COUNT(*) FROM [schedule items]"));
        q.next();
        QCOMPARE(q.value(0).toInt(), deleted == "A" ? 0 : 1);
    }

    // The question names how many schedules use the item and up to five of
    // them; Delete takes the item's entries along, and nothing else.
    void deleteNamesTheSchedules_data()
    {
        // Seven schedules exceed the limit of five names, so the question lists Service 1 to 5 and
        // adds "and 2 more". The wording also changes from "that schedule" to "those schedules".
        QTest::addColumn<int>("schedules");
        QTest::addColumn<QString>("question");
        QTest::newRow("unused") << 0 << "Delete - are you sure?";
        QTest::newRow("one") << 1
                             << "Delete - are you sure?\n\n\"Grace\" is used in 1 schedule:\n"
                                "Service 1\nDeleting it also removes it from that schedule.";
        QTest::newRow("seven") << 7
                               << "Delete - are you sure?\n\n\"Grace\" is used in 7 schedules:\n"
                                  "Service 1\nService 2\nService 3\nService 4\nService 5\n"
                                  "and 2 more\nDeleting it also removes it from those schedules.";
    }
    void deleteNamesTheSchedules()
    {
        QFETCH(int, schedules);
        QFETCH(QString, question);
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (Name) VALUES ('Choir')");
        const int item = lib.addItem("Grace", 4, "h", "t");
        const int other = lib.addItem("Other", 4, "h", "t");
        // Counts down, so Service 7 is stored first and Service 1 last. The names in the question
        // come out ascending only if they are sorted.
        for (int i = schedules; i >= 1; --i) {
            // The second argument alternates between VPD 2 for odd numbers and VPD 1 for even
            // ones, so the question has to count schedules across both.
            const int s = lib.addSchedule(QStringLiteral("Service %1").arg(i), 1 + i % 2);
            lib.addEntry(s, item, 1);
            if (i == 1) {
                lib.addEntry(s, item, 2); // used twice: still one schedule
                lib.addEntry(s, other, 3);
            }
        }
        lib.addEntry(99, item, 1); // an entry of a schedule that is gone names none
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("Grace");
        ScriptedPrompter prompter;
        e.dlg.OnDelete(); // the default answer is No: nothing goes
        QCOMPARE(prompter.questions, QStringList{question});
        QCOMPARE(itemCount(lib), 2);
        prompter.answers.push_back(Prompter::Answer::Yes);
        e.dlg.OnDelete();
        QCOMPARE(itemCount(lib), 1);
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(testSql(
            QStringLiteral("SELECT COUNT(*) FROM [schedule items] WHERE [Item ID]=%1").arg(item))));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.exec(testSql("SELECT COUNT(*) FROM [schedule items]")));
        QVERIFY(q.next());
        // What remains is the single entry of "Other", made when i was 1. With no schedules the
        // loop never runs, and the entry for schedule 99 goes with the item, which leaves 0.
        QCOMPARE(q.value(0).toInt(), schedules > 0 ? 1 : 0);
    }

    // A failing delete leaves the item and its entries in place.
    void deleteIsOneTransaction()
    {
        TestLibrary lib;
        const int item = lib.addItem("Grace", 4, "h", "t");
        const int s = lib.addSchedule("Morning");
        lib.addEntry(s, item, 1);
        // Lets the delete fail at the item itself. Whatever was done to its entries in the same
        // command has to be undone with it, or the schedule would lose an item that still exists.
        lib.exec("CREATE TRIGGER refuse BEFORE DELETE ON items BEGIN SELECT RAISE(ABORT, "
                 "'locked'); END");
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("Grace");
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        e.dlg.OnDelete();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains("locked"));
        QCOMPARE(itemCount(lib), 1);
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(testSql("SELECT COUNT(*) FROM [schedule items]")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // The list must keep the title as well, since the item is still there.
        QCOMPARE(e.titles(), QStringList{"Grace"});
    }

    void deleteNeedsYes()
    {
        TestLibrary lib;
        lib.addItem("A", 4, "h", "t");
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        ScriptedPrompter prompter;
        // Called as a slot because the button is disabled without a selection, and click() would
        // then never reach the check.
        e.dlg.OnDelete(); // nothing selected: nothing asked
        QVERIFY(prompter.questions.isEmpty());
        e.select("A");
        e.dlg.OnDelete(); // the default answer is No
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(itemCount(lib), 1);
    }

    void usageReport()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (Name) VALUES ('Choir')");
        // The report counts entries, whereas the delete question counts schedules. "Song" stands
        // twice in Morning, so Morning is listed twice and Main, its VPD, totals 2; Evening adds 1
        // for Choir. The entry of schedule 99 is listed as unknown but belongs to no VPD, so four
        // lines stand against a total of three.
        const int item = lib.addItem("Song", 4, "h", "t");
        const int other = lib.addItem("Unused", 4, "h", "t");
        const int s1 = lib.addSchedule("Morning", 1);
        const int s2 = lib.addSchedule("Evening", 2);
        lib.addEntry(s1, item, 1);
        lib.addEntry(s1, item, 2);
        lib.addEntry(s2, item, 1);
        lib.addEntry(99, item, 1); // a schedule that is gone
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        ScriptedPrompter prompter;
        e.select("Song");
        e.button(Control::ShowSequence)->click();
        e.select("Unused");
        e.button(Control::ShowSequence)->click();
        Q_UNUSED(other);
        QCOMPARE(prompter.messages,
                 (QStringList{"Item used in:\n**unknown**\nEvening\nMorning\nMorning\n\nTotal "
                              "usage:\nChoir : 1\nMain : 2",
                              "Item used in:\n\nTotal usage:\nChoir : 0\nMain : 0"}));
        // After a refill no item stands current: nothing is reported.
        e.dlg.OnFilter(All);
        e.button(Control::ShowSequence)->click();
        QCOMPARE(prompter.messages.size(), 2);
    }

    void previewAndPrintable()
    {
        TestLibrary lib;
        lib.addItem("Sheet", 7, "", "{G}words", 3);
        // Sets these two directly in the row so that they differ from 0; Printable has to hand
        // them on to the document's print settings, checked at the end.
        lib.exec("UPDATE items SET Transpose=3, PreferFlats=1");
        auto doc = lib.openDocument();
        int goes = 0;
        ItemEditorHooks hooks;
        // Takes the place of starting a show. The checks sit inside the hook because the document
        // has to be ready at the moment of the call, and the counter makes sure that the hook ran
        // at all.
        hooks.showGo = [&] {
            QVERIFY(doc->show().previewItem);
            QCOMPARE(doc->itemsSet().m_Title, QString("Sheet"));
            ++goes;
        };
        Editor e(*doc, hooks);
        e.dlg.OnFilter(Chords);
        e.select("Sheet");
        e.button(Control::Preview)->click();
        QCOMPARE(goes, 1);
        QVERIFY(e.dlg.result() != QDialog::Accepted); // the editor stays open

        // Starts from another view, so that the checks below show Printable switching the mode
        // rather than finding it already set.
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::Statistics;
        e.button(Control::Printable)->click();
        QVERIFY(doc->modes().printableItem());
        QVERIFY(!doc->modes().searchResults() && !doc->modes().statistics());
        QCOMPARE(doc->print().printTranspose, 3);
        QVERIFY(doc->print().printPreferFlats);
        // Printable closes the editor as accepted, unlike Preview, which left it open above.
        QCOMPARE(e.dlg.result(), int(QDialog::Accepted));
    }

    // During a show the editor stays usable, but Preview would take the
    // display from the show: it waits until the show has stopped.
    void previewWaitsForTheShow()
    {
        TestLibrary lib;
        lib.addItem("Song", 4, "h", "words");
        auto doc = lib.openDocument();
        bool running = true;
        int goes = 0;
        std::function<void()> showChanged;
        ItemEditorHooks hooks;
        hooks.showRunning = [&] { return running; };
        // Keeps the callback that the dialog registers, so the test can report a change itself.
        // The dialog then asks showRunning again, which is why running is set before each
        // showChanged() below.
        hooks.followShow = [&](QObject *, std::function<void()> changed) {
            showChanged = std::move(changed);
        };
        hooks.showGo = [&] { ++goes; };
        Editor e(*doc, hooks);
        QVERIFY(showChanged);
        e.dlg.OnFilter(Songs);
        e.select("Song");
        QPushButton *preview = e.button(Control::Preview);
        QVERIFY(!preview->isEnabled());
        // The tool tip explains why the button is off, and has to disappear once Preview is
        // available again.
        QVERIFY(!preview->toolTip().isEmpty());
        QVERIFY(e.button(Control::Properties)->isEnabled());
        e.dlg.OnPreview(); // by its key, all the same
        // The slot has to check for the show itself, because a key can reach it while the button
        // is disabled.
        QCOMPARE(goes, 0);
        QVERIFY(!doc->show().previewItem);
        running = false;
        showChanged();
        QVERIFY(preview->isEnabled());
        QVERIFY(preview->toolTip().isEmpty());
        preview->click();
        QCOMPARE(goes, 1);
        running = true; // the preview runs
        showChanged();
        QVERIFY(!preview->isEnabled());
        // A refill leaves it off, with or without a show.
        running = false;
        e.dlg.OnFilter(Songs);
        QVERIFY(!preview->isEnabled());
    }

    // An item on the running show's screens is not deleted: the show would
    // still show it, and a schedule entry would point nowhere.
    void deleteWaitsForTheShowThatHoldsIt_data()
    {
        // Refusal needs both conditions, a running show and the item on its screens; the second
        // and third rows each lack one of them.
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("in the running show") << true << "Shown" << true;
        QTest::newRow("not in the running show") << true << "Other" << false;
        QTest::newRow("in the show that has stopped") << false << "Shown" << false;
    }
    void deleteWaitsForTheShowThatHoldsIt()
    {
        QFETCH(bool, running);
        QFETCH(QString, deleted);
        QFETCH(bool, refused);
        TestLibrary lib;
        const int shown = lib.addItem("Shown", 4, "h", "words");
        lib.addItem("Other", 4, "h", "words");
        const int s = lib.addSchedule("Sunday");
        lib.addEntry(s, shown, 1);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        // Builds the screens from the schedule selected just above. The order matters: without the
        // schedule, "Shown" would be on no screen and the deletion would go through.
        doc->BuildScreenList();
        ItemEditorHooks hooks;
        hooks.showRunning = [&] { return running; };
        Editor e(*doc, hooks);
        e.dlg.OnFilter(Songs);
        e.select(deleted);
        ScriptedPrompter prompter;
        // Queued for every row. In the refused case it stays unused, and the empty question list
        // shows that the refusal comes before the operator is asked.
        prompter.answers.push_back(Prompter::Answer::Yes);
        e.button(Control::Delete)->click();
        if (refused) {
            QCOMPARE(prompter.messages.size(), 1);
            QVERIFY(
                prompter.messages.first().startsWith("\"Shown\" is on the screens of the show"));
            QVERIFY(prompter.questions.isEmpty());
            QCOMPARE(itemCount(lib), 2);
            QCOMPARE(e.titles(), (QStringList{"Other", "Shown"}));
        } else {
            QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('\n')));
            QCOMPARE(prompter.questions.size(), 1);
            QCOMPARE(itemCount(lib), 1);
        }
    }

    // What was saved is told, so that a running show can follow: Save,
    // Keep mine over someone else's change, and Properties; nothing when
    // nothing was written.
    void savesAreTold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("told");
        QTest::newRow("Save") << "save" << true;
        QTest::newRow("Save answered No") << "no" << false;
        QTest::newRow("Keep mine") << "keep mine" << true;
        QTest::newRow("Show theirs") << "show theirs" << false;
        QTest::newRow("Properties") << "properties" << true;
        QTest::newRow("Properties cancelled") << "properties cancelled" << false;
    }
    void savesAreTold()
    {
        QFETCH(QString, how);
        QFETCH(bool, told);
        TestLibrary lib;
        const int id = lib.addItem("Song", 4, "h", "words");
        auto doc = lib.openDocument();
        QList<int> saved;
        ItemEditorHooks hooks;
        // Collects the IDs in a list, so a save told twice or with another item's ID fails the
        // comparison just as a missing one does.
        hooks.itemSaved = [&](int itemId) { saved << itemId; };
        Editor e(*doc, hooks);
        e.dlg.OnFilter(Songs);
        e.select("Song");
        ScriptedPrompter prompter;
        if (how.startsWith("properties")) {
            // Nothing is typed in the dialog: accepting it is enough to be told, and cancelling is
            // not.
            prompter.dialogs.push_back([&](QDialog &) {
                return int(how == "properties" ? QDialog::Accepted : QDialog::Rejected);
            });
            e.button(Control::Properties)->click();
        } else {
            // The other change below goes to Heading1, a different column from the one typed here,
            // and still has to raise a conflict.
            e.field1()->setPlainText("words mended");
            if (how == "no") {
                prompter.answers.push_back(Prompter::Answer::No);
            } else if (how != "save") {
                // Someone else changed the item meanwhile.
                lib.exec(QStringLiteral("UPDATE items SET Heading1='theirs' WHERE ID=%1").arg(id));
                prompter.conflictAnswers.push_back(how == "keep mine"
                                                       ? Prompter::Conflict::KeepMine
                                                       : Prompter::Conflict::ShowTheirs);
            }
            e.button(Control::Save)->click();
        }
        QCOMPARE(saved, told ? QList<int>{id} : QList<int>{});
    }

    void escapeSavesOnlyWhenSaveIsEnabled()
    {
        TestLibrary lib;
        const int id = lib.addItem("A", 4, "h", "t");
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("A");
        ScriptedPrompter prompter;
        // Escape reaches a QDialog through reject(), so this stands for the key. With nothing
        // changed it must close without asking.
        e.dlg.reject();
        QVERIFY(prompter.questions.isEmpty());
        e.heading1()->setText("typed");
        e.dlg.reject();
        // The question gets no queued answer and falls back to saving, which the stored heading
        // confirms.
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(column(lib, id, "Heading1").toString(), QString("typed"));
    }

    void chordTools()
    {
        TestLibrary lib;
        lib.addItem("Sheet", 7, "", "", 3);
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Chords);
        e.select("Sheet");
        ScriptedPrompter prompter;

        // No symbols have been collected from any text yet, so Insert has nothing to offer and
        // says so.
        e.dlg.OnInsert();
        QCOMPARE(prompter.messages, QStringList{"No symbols to insert"});

        // Each chord goes in at its own column of the line below: G stands at column 0 and C at
        // column 8, and "Amazing " is eight characters long, so {C} lands right before "grace".
        e.field1()->setPlainText("G       C\nAmazing grace\n");
        e.button(Control::PlaceChords)->click();
        QCOMPARE(e.field1()->toPlainText(), QString("{G}Amazing {C}grace\n"));
        QVERIFY(e.button(Control::Save)->isEnabled());

        // The letters split the symbols into three runs, {G}, |{C} and ||. The first is shown in
        // the symbol edit, and the collection outlives the clearing of the text.
        e.field1()->setPlainText("{G}a|{C}b||");
        e.button(Control::Symbols)->click();
        QCOMPARE(e.symbol()->text(), QString("{G}"));
        e.field1()->setPlainText("");
        // Each click inserts the next run. After the third the sequence starts over, so the fourth
        // click adds {G} again.
        for (int i = 0; i < 4; ++i) {
            e.button(Control::Insert)->click();
        }
        QCOMPARE(e.field1()->toPlainText(), QString("{G}|{C}||{G}"));

        e.field1()->setPlainText("{G}Amazing {D}grace");
        e.button(Control::RemoveSymbol)->click();
        QCOMPARE(e.field1()->toPlainText(), QString("Amazing grace"));
    }

    // Another program deleted the item being edited: Save and Properties say
    // so, keep the typed text, and offer to save it as a new item.
    void itemDeletedElsewhere_data()
    {
        // The first column says which command meets the missing row, the second whether the
        // operator accepts the offer to save a new item.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("saveAsNew");
        QTest::newRow("Save, kept as text") << "save" << false;
        QTest::newRow("Save, saved as new") << "save" << true;
        QTest::newRow("Properties, kept as text") << "properties" << false;
        QTest::newRow("Properties, saved as new") << "properties" << true;
        QTest::newRow("deleted while Properties is open") << "properties open" << true;
        QTest::newRow("Done, saved as new") << "done" << true;
    }
    void itemDeletedElsewhere()
    {
        QFETCH(QString, how);
        QFETCH(bool, saveAsNew);
        TestLibrary lib;
        const int id = lib.addItem("Grace", 6, "h1", "f1", 1, "h2", "f2");
        // These values do not appear among the edits. A new item made from the controls alone
        // would lose them, so they must be taken over from the loaded item.
        lib.exec(QStringLiteral("UPDATE items SET Transpose=2, Foreground=5 WHERE ID=%1").arg(id));
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Songs);
        e.select("Grace");
        e.heading1()->setText("typed heading");
        e.field1()->setPlainText("typed\nwords");
        const QString deleteIt = QStringLiteral("DELETE FROM items WHERE ID=%1").arg(id);
        // In the excepted case the deletion runs inside the properties dialog's script, after the
        // command has already found the item present.
        if (how != "properties open") {
            lib.exec(deleteIt); // the other program
        }

        ScriptedPrompter prompter;
        if (how == "save") {
            prompter.answers.push_back(Prompter::Answer::Yes); // "Save edited item as Grace?"
        } else if (how == "properties open") {
            prompter.dialogs.push_back([&](QDialog &) {
                lib.exec(deleteIt);
                return int(QDialog::Accepted);
            });
        } else if (how == "properties") {
            // Found gone before the properties dialog would open.
        } else {
            prompter.answers.push_back(Prompter::Answer::Yes); // "Save the changes to Grace?"
        }
        // Has to be queued after the answers above, because the offer comes only once the save has
        // found the row gone.
        prompter.answers.push_back(saveAsNew ? Prompter::Answer::Yes : Prompter::Answer::No);
        if (saveAsNew) {
            prompter.dialogs.push_back([](QDialog &d) {
                auto *edit = FindControl<QLineEdit>(d, CItemTitleDlg::Control::TitleEdit);
                // Rejecting here would leave the script used but no item stored, so a wrong
                // suggested title shows up in the query further down.
                if (edit->text() != "Grace") { // offered with the old title
                    return int(QDialog::Rejected);
                }
                edit->setText("Grace (kept)");
                return int(QDialog::Accepted);
            });
        }
        if (how == "save") {
            e.button(Control::Save)->click();
        } else if (how.startsWith("properties")) {
            e.button(Control::Properties)->click();
        } else {
            e.button(Control::Done)->click();
        }
        QVERIFY(!prompter.questions.isEmpty());
        QVERIFY2(prompter.questions.last().contains("no longer exists"),
                 qPrintable(prompter.questions.join('|')));
        // Every queued answer was asked for; a command that skipped one of its questions would
        // leave an answer behind.
        QVERIFY(prompter.answers.empty());
        if (!saveAsNew) {
            QCOMPARE(itemCount(lib), 0);
            QCOMPARE(e.heading1()->text(), QString("typed heading"));
            QCOMPARE(e.field1()->toPlainText(), QString("typed\nwords"));
            QVERIFY(e.button(Control::Save)->isEnabled()); // still unsaved
            return;
        }
        QVERIFY(prompter.dialogs.empty());
        // Done closes the editor as accepted. After the other commands it is still open, and a
        // dialog that has not finished reports 0, the same value as Rejected.
        QCOMPARE(e.dlg.result(), how == "done" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(
            testSql("SELECT Title, Heading1, Field1, Heading2, Field2, Type, Subtype, Transpose, "
                    "Foreground, VPD FROM items")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("Grace (kept)"));
        QCOMPARE(q.value(1).toString(), QString("typed heading"));
        QCOMPARE(q.value(2).toString(), QString("typed\r\nwords"));
        // The second heading and field were never typed into, so they come from the loaded item,
        // as do the layout, kind, transposition and colour checked below.
        QCOMPARE(q.value(3).toString(), QString("h2"));
        QCOMPARE(q.value(4).toString(), QString("f2"));
        QCOMPARE(q.value(5).toInt(), 6);
        QCOMPARE(q.value(6).toInt(), 1);
        QCOMPARE(q.value(7).toInt(), 2);
        QCOMPARE(q.value(8).toInt(), 5);
        QCOMPARE(q.value(9).toInt(), 1);
        // The new item is the only row, so the deleted one was not brought back beside it.
        QVERIFY(!q.next());
        if (how != "done") {
            QVERIFY(e.titles().contains("Grace (kept)"));
        }
    }

    // Typed changes are never dropped without a question: Yes saves them,
    // No drops them, Cancel leaves the editor as it was.
    void unsavedChangesAsk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        // Five ways to leave the item times three answers make fifteen rows.
        for (const char *how : {"done", "close", "select", "filter", "printable"}) {
            QTest::addRow("%s, Yes", how) << how << int(Prompter::Answer::Yes);
            QTest::addRow("%s, No", how) << how << int(Prompter::Answer::No);
            QTest::addRow("%s, Cancel", how) << how << int(Prompter::Answer::Cancel);
        }
    }
    void unsavedChangesAsk()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        TestLibrary lib;
        const int a = lib.addItem("A", 7, "", "fa", 3);
        lib.addItem("B", 7, "", "fb", 3);
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Chords);
        e.select("A");
        e.field1()->setPlainText("typed");
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer(answer));
        if (how == "done") {
            e.button(Control::Done)->click();
        } else if (how == "close") {
            // QDialog turns close() into reject() only while it is visible, so the dialog has to
            // be shown first.
            e.dlg.show();
            e.dlg.close();
        } else if (how == "select") {
            e.select("B");
        } else if (how == "filter") {
            // Clicks the button instead of calling OnFilter, because the click checks the new
            // button before the question is asked. Cancel then has to check the old one again.
            e.dlg.findChild<QButtonGroup *>()->button(All)->click();
        } else {
            e.button(Control::Printable)->click();
        }
        QCOMPARE(prompter.questions, QStringList{"Save the changes to A?"});
        QCOMPARE(column(lib, a, "Field1").toString(),
                 answer == int(Prompter::Answer::Yes) ? "typed" : "fa");
        // These three end the dialog once the question is answered; selecting and filtering go on
        // inside it.
        const bool leaves = how == "done" || how == "close" || how == "printable";
        if (answer == int(Prompter::Answer::Cancel)) {
            // As it was: the same item, the typed text, the same kind.
            QCOMPARE(e.dlg.result(), 0);
            QCOMPARE(e.field1()->toPlainText(), QString("typed"));
            QVERIFY(e.button(Control::Save)->isEnabled());
            QCOMPARE(e.list()->currentItem()->text(), QString("A"));
            // A list widget keeps the current item and the selection separately, so both have to
            // return to "A".
            QVERIFY(e.list()->currentItem()->isSelected());
            QCOMPARE(e.dlg.filterNumber(), int(Chords));
            QVERIFY(e.dlg.findChild<QButtonGroup *>()->button(Chords)->isChecked());
            QVERIFY(!doc->modes().printableItem());
            if (how == "close") {
                QVERIFY(e.dlg.isVisible());
            }
            // Asked again next time, and saved then.
            prompter.answers.push_back(Prompter::Answer::Yes);
            // Cancel must not mark the change as settled: Done finds it again, asks, and this time
            // stores it.
            e.button(Control::Done)->click();
            QCOMPARE(column(lib, a, "Field1").toString(), QString("typed"));
        } else if (leaves) {
            // Closing by the title bar also ends as accepted, and so does answering No, which
            // drops only the typed text.
            QCOMPARE(e.dlg.result(), int(QDialog::Accepted));
            QVERIFY(!e.dlg.isVisible());
        } else if (how == "select") {
            // Holds for Yes and for No alike: in both cases the editor moves on to the item
            // chosen.
            QCOMPARE(e.field1()->toPlainText(), QString("fb"));
        } else {
            QCOMPARE(e.dlg.filterNumber(), int(All));
        }
    }

    // Nothing typed: Done, closing and choosing another item ask nothing.
    void noChangesNoQuestion()
    {
        TestLibrary lib;
        lib.addItem("A", 7, "", "fa", 3);
        lib.addItem("B", 7, "", "fb", 3);
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Chords);
        e.select("A");
        ScriptedPrompter prompter;
        // Leaves a loaded item, then refills the list, then closes. Loading fills the edits from
        // code, and that must not count as typing.
        e.select("B");
        e.dlg.OnFilter(All);
        e.dlg.show();
        e.dlg.close(); // the title bar's close button
        QVERIFY(!e.dlg.isVisible());
        QVERIFY(prompter.questions.isEmpty());
    }

    // Each chord tool is one step of the edit's own undo.
    void chordToolsUndo_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("before");
        QTest::newRow("Place Chords") << int(Control::PlaceChords) << "G       C\nAmazing grace";
        QTest::newRow("Remove Sym") << int(Control::RemoveSymbol) << "{G}Amazing {C}grace";
        QTest::newRow("Insert") << int(Control::Insert) << "Amazing grace";
    }
    void chordToolsUndo()
    {
        QFETCH(int, button);
        QFETCH(QString, before);
        TestLibrary lib;
        lib.addItem("Sheet", 7, "", "", 3);
        auto doc = lib.openDocument();
        Editor e(*doc);
        e.dlg.OnFilter(Chords);
        e.select("Sheet");
        ScriptedPrompter prompter;
        // Collects {D} before the real text goes in, so that Insert has a symbol ready; the other
        // two tools do not need it.
        e.field1()->setPlainText("{D}x");
        e.button(Control::Symbols)->click(); // a symbol to insert
        // setPlainText() resets the undo history, so the tool's own change is the only step that
        // can be undone. A tool that replaced the text the same way would leave nothing to undo.
        e.field1()->setPlainText(before);
        e.button(Control(button))->click();
        QVERIFY(e.field1()->toPlainText() != before);
        // A single undo has to restore the whole text, so a tool that makes several edits must
        // group them into one step.
        e.field1()->undo();
        QCOMPARE(e.field1()->toPlainText(), before);
        e.field1()->redo();
        QVERIFY(e.field1()->toPlainText() != before);
    }

    // After the editor, the schedule's entries are read again.
    void commandRequeriesTheSchedule()
    {
        TestLibrary lib;
        const int item = lib.addItem("A", 4, "h", "t");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, item, 1);
        auto doc = lib.openDocument();
        doc->SelectSchedule(s, "S");
        // Puts the main view into another mode, so that the check after the command shows the
        // command leaving it.
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::Statistics;
        ScriptedPrompter prompter;
        // Runs inside RunItemEditor, in place of the dialog's own loop. The controls are used just
        // as an operator would before the command tidies up on return.
        prompter.dialogs.push_back([&](QDialog &d) {
            auto *dlg = qobject_cast<CDatabaseDlg *>(&d);
            dlg->OnFilter(Songs);
            FindControl<QListWidget>(dlg, Control::ItemList)->setCurrentRow(0);
            dlg->OnShowSeq(); // moves the schedule items record set
            return int(QDialog::Accepted);
        });
        RunItemEditor(*doc, nullptr, {});
        QVERIFY(!doc->modes().statistics());
        // The usage report had moved this record set to other entries. Without the new query the
        // main program would go on working with those instead of the selected schedule's.
        QCOMPARE(doc->scheduleItemSet().m_strFilter, QStringLiteral("Schedule_ID=%1").arg(s));
        QCOMPARE(doc->scheduleItemSet().m_Item_ID, item);
    }
};

VESPERON_TEST(TestItemEditor);
#include "tst_itemeditor.moc"
