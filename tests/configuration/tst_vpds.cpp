/*
 * Drives the VPD selection dialog and the VPD manager dialog through their widgets, then checks
 * the controls, the document's selection and the rows of the VPD table. A test first puts its rows
 * into its own TestLibrary, then opens a document and builds the dialog on it, so the list is
 * filled from rows that already exist. Dialog callbacks and answers to questions are queued on a
 * scripted prompter before the action that needs them, because that action runs to its end inside
 * the call. The prompter's recorded messages and questions are then compared with the expected
 * lists.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "configuration/SelectVPDDlg.h"
#include "configuration/VPDManagerDlg.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "widgets/DialogControlsUi.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

namespace {

// These texts are compared as whole strings, so a change of wording or punctuation in the dialogs
// has to be made here too.
const QString kNotFound = "Error - failed to re-find VPD name";
const QString kNoName = "Cannot save a VPD without a name";
const QString kDeleteQuestion = "Are you sure you want to delete this VPD?";
const QString kChangeQuestion = "Changes not saved - are you sure you want to change VPD?";
const QString kExitQuestion = "Changes not saved - are you sure you want to exit VPD manager?";

// Records the icon of each message as well.
class IconPrompter : public ScriptedPrompter
{
public:
    // Adds one icon for each call and passes the call on, so the base class still records the text
    // and a test can check both lists.
    void message(const QString &text, Icon icon) override
    {
        icons << icon;
        ScriptedPrompter::message(text, icon);
    }
    QList<Icon> icons;
};

// Adds VPDs with the given IDs and names (VPD 1 "Main" is there already).
void addVPDs(TestLibrary &lib, const QList<QPair<int, QString>> &vpds)
{
    // Rows go in by list order, not by ID, which matters to the test with two equal names. A
    // failing QVERIFY returns only from this helper: the test is marked as failed, but its
    // remaining lines still run.
    for (const auto &[id, name] : vpds) {
        QSqlQuery q(lib.db().db());
        q.prepare(testSql("INSERT INTO VPD (ID, Name) VALUES (?, ?)"));
        // Bound values let names with quotes or accents through without any escaping.
        q.addBindValue(id);
        q.addBindValue(name);
        QVERIFY(q.exec());
    }
}

// "ID:Name" of every VPD row, by ID.
QStringList vpdRows(TestLibrary &lib)
{
    QStringList rows;
    QSqlQuery q(lib.db().db());
    // Sorting by ID keeps the result independent of how names collate. Tests compare the whole
    // list, so a change to a row that should have been left alone shows up as well. If the query
    // fails, the list is empty.
    q.exec(testSql("SELECT ID, Name FROM VPD ORDER BY ID"));
    while (q.next()) {
        // The name is filled in last, so a percent sign inside it can't be taken for a
        // placeholder.
        rows << QString("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    }
    return rows;
}

// Reads the texts from top to bottom, so comparing the result checks the sorting as well as the
// content.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// The row of the n-th entry (0: first) whose text is name.
int rowOf(const QListWidget *list, const QString &name, int occurrence = 0)
{
    for (int i = 0; i < list->count(); ++i) {
        // The counter drops only when the text matches, because && skips the second test
        // otherwise. With "Main" and occurrence 1, the first "Main" sees 1 and lowers it to 0, and
        // the second sees 0 and is returned. The comparison respects case, so "beta" and "Beta"
        // are different entries.
        if (list->item(i)->text() == name && occurrence-- == 0) {
            return i;
        }
    }
    return -1;
}

// Gives the highlighted row, or -1 if there is none. In the manager a highlighted row isn't
// necessarily a chosen VPD, so tests check this and chosenVPD() separately.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> s = list->selectedItems();
    return s.isEmpty() ? -1 : list->row(s.first());
}

// Names whose order depends on case, accents and the collation used, with
// two VPDs of the same name.
const QList<QPair<int, QString>> kMixedNames = {
    {2, "beta"},  {3, "Beta"}, {4, QString::fromUtf8("Église")},
    {5, "alpha"}, {6, "Main"}, {7, "Zion"}};

// Holds a manager dialog together with pointers to its controls. The dialog is built in the
// initializer list because the lookups in the constructor body need a finished dialog. The
// pointers own nothing and are valid only as long as dlg lives. Tests declare this after the
// library and the document, so it is destroyed before them.
struct Manager
{
    explicit Manager(CVesperonDoc &doc) : dlg(doc)
    {
        using Control = CVPDManagerDlg::Control;
        list = FindControl<QListWidget>(dlg, Control::VpdList);
        name = FindControl<QLineEdit>(dlg, Control::NameEdit);
        add = FindControl<QPushButton>(dlg, Control::Add);
        edit = FindControl<QPushButton>(dlg, Control::Edit);
        remove = FindControl<QPushButton>(dlg, Control::Delete);
    }
    void choose(const QString &entry, int occurrence = 0)
    {
        // Selects by program, without a mouse event. Setting the row that is already current
        // changes nothing and so triggers nothing, which is why tests use click() for an entry
        // that is already highlighted.
        list->setCurrentRow(rowOf(list, entry, occurrence));
    }
    // A mouse click on an entry (the dialog must be shown).
    void click(const QString &entry)
    {
        // The rectangle is in viewport coordinates, so the click must go to the viewport and not
        // to the list itself. The entry must exist, because row -1 has no item.
        const QRect r = list->visualItemRect(list->item(rowOf(list, entry)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    void type(const QString &text)
    {
        // Selecting everything first makes the keys replace the old name. An empty text sends no
        // keys and leaves the old name in place, so this can't be used to clear the field.
        name->selectAll();
        QTest::keyClicks(name, text);
    }

    CVPDManagerDlg dlg;
    QListWidget *list;
    QLineEdit *name;
    QPushButton *add;
    QPushButton *edit;
    QPushButton *remove;
};

} // namespace

// Tests the selection dialog alone and through RunSelectVPD. Qt Test runs a slot once for each row
// of the slot with the same name plus "_data", so each row starts with a fresh library and
// document.
class TestSelectVPD : public QObject
{
    Q_OBJECT
private slots:
    void listsEveryVPDAlphabetically()
    {
        // Alphabetical as the operator's language has it.
        const QLocale before;
        // Must be set before the dialog sorts its entries. Plain code point order would put "Beta"
        // and "Zion" ahead of "alpha" and "Église" at the end; French rules put "Église" between
        // the betas and "Main".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // A failing QCOMPARE returns at once, so the guard is what keeps the French locale from
        // leaking into later tests.
        auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        TestLibrary lib;
        addVPDs(lib, kMixedNames);
        auto doc = lib.openDocument();
        CSelectVPDDlg dlg(*doc);
        QCOMPARE(dlg.windowTitle(), QString("Select Virtual Private Database"));
        auto *list = FindControl<QListWidget>(dlg, CSelectVPDDlg::Control::VpdList);
        const QStringList shown = entries(list);
        // The two spellings of beta keep the table's order between them.
        QCOMPARE(shown, (QStringList{"alpha", "Beta", "beta", QString::fromUtf8("Église"), "Main",
                                     "Main", "Zion"}));
        // The document's current VPD is not preselected: the dialog opens with no row highlighted
        // and an empty name.
        QCOMPARE(selectedRow(list), -1);
        QCOMPARE(dlg.selectedName(), QString());
    }

    void choice_data()
    {
        QTest::addColumn<QString>("chosen"); // empty: no entry selected
        QTest::addColumn<bool>("pressOk");
        QTest::addColumn<QString>("meanwhile"); // SQL run while the dialog is open
        QTest::addColumn<int>("currentVPD");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("another VPD") << "Youth" << true << "" << 2 << "Youth" << QStringList();
        // VPDs 2 and 3 are "Youth" and "youth". A lookup that ignored case could answer 2 here, so
        // the expected ID of 3 shows that case counts.
        QTest::newRow("name differing only in case")
            << "youth" << true << "" << 3 << "youth" << QStringList();
        QTest::newRow("nothing selected")
            << "" << true << "" << 1 << "Main" << QStringList{kNotFound};
        // The list still shows "Youth" when OK is pressed, but no row has that name any more. The
        // message appears and the document stays on VPD 1.
        QTest::newRow("renamed meanwhile")
            << "Youth" << true << "UPDATE VPD SET Name='Young' WHERE ID=2" << 1 << "Main"
            << QStringList{kNotFound};
        QTest::newRow("deleted meanwhile") << "Youth" << true << "DELETE FROM VPD WHERE ID=2" << 1
                                           << "Main" << QStringList{kNotFound};
        QTest::newRow("cancelled") << "Youth" << false << "" << 1 << "Main" << QStringList();
    }
    void choice()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, pressOk);
        QFETCH(QString, meanwhile);
        QFETCH(int, currentVPD);
        QFETCH(QString, currentName);
        QFETCH(QStringList, messages);
        TestLibrary lib;
        addVPDs(lib, {{2, "Youth"}, {3, "youth"}});
        auto doc = lib.openDocument();

        ScriptedPrompter prompter;
        // Plays the operator while the dialog is open. The SQL has to run after the list is filled
        // and before the button is pressed, otherwise the list would already show the change. The
        // captured references stay valid because RunSelectVPD returns before this function does.
        prompter.dialogs.push_back([&](QDialog &dlg) {
            auto *list = FindControl<QListWidget>(dlg, CSelectVPDDlg::Control::VpdList);
            if (!chosen.isEmpty()) {
                list->setCurrentRow(rowOf(list, chosen));
            }
            if (!meanwhile.isEmpty()) {
                lib.exec(meanwhile);
            }
            using Control = CSelectVPDDlg::Control;
            FindControl<QPushButton>(dlg, pressOk ? Control::Ok : Control::Cancel)->click();
            return dlg.result();
        });
        RunSelectVPD(*doc, nullptr);
        // The "cancelled" row expects just the state the document started with, so without this
        // check it would pass even if no dialog had run.
        QCOMPARE(prompter.dialogRuns, 1);
        QCOMPARE(doc->selection().currentVPD, currentVPD);
        QCOMPARE(doc->selection().currentVPDName, currentName);
        QCOMPARE(prompter.messages, messages);
    }

    // Two VPDs of one name: the first of them in the table's name order.
    void duplicateNamesTakeTheFirst()
    {
        TestLibrary lib;
        // Inserting ID 4 before ID 2 makes insertion order and ID order disagree.
        addVPDs(lib, {{4, "Choir"}, {2, "Choir"}});
        auto doc = lib.openDocument();
        QSqlQuery q(lib.db().db());
        // With equal names the sort doesn't settle which row comes first, so the expected ID is
        // asked of the database instead of being written down here.
        q.exec(testSql("SELECT ID FROM VPD WHERE Name='Choir' ORDER BY Name"));
        QVERIFY(q.next());
        const int first = q.value(0).toInt();

        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &dlg) {
            auto *list = FindControl<QListWidget>(dlg, CSelectVPDDlg::Control::VpdList);
            // Picks the second "Choir" on purpose. The dialog hands over a name and not an ID, so
            // the first match is expected whichever entry was picked.
            list->setCurrentRow(rowOf(list, "Choir", 1));
            return int(QDialog::Accepted);
        });
        RunSelectVPD(*doc, nullptr);
        QCOMPARE(doc->selection().currentVPD, first);
        QCOMPARE(doc->selection().currentVPDName, QString("Choir"));
    }
};

// Tests the manager through three states that must be kept apart: the highlighted row, the chosen
// VPD and an unsaved change of its name. Choosing enables Delete, changing the name then enables
// Edit, and a successful Add or Edit leaves the new name highlighted with nothing chosen.
class TestVPDManager : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        TestLibrary lib;
        addVPDs(lib, {{2, "Youth"}});
        auto doc = lib.openDocument();
        Manager m(*doc);
        QCOMPARE(m.dlg.windowTitle(), QString("VPD Manager"));
        QCOMPARE(entries(m.list), (QStringList{"Main", "Youth"}));
        QCOMPARE(selectedRow(m.list), -1);
        QCOMPARE(m.name->text(), QString());
        QCOMPARE(m.name->maxLength(), 50);
        QVERIFY(m.add->isEnabled());
        QVERIFY(!m.edit->isEnabled());
        QVERIFY(!m.remove->isEnabled());
        QVERIFY(!m.dlg.chosenVPD());
    }

    // An entry names its own row whatever order the database sorts the
    // names in; renaming it changes that row and no other.
    void entriesNameTheirRows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("id");
        QTest::newRow("lower case") << "beta" << 0 << 2;
        QTest::newRow("upper case") << "Beta" << 0 << 3;
        QTest::newRow("accented initial") << QString::fromUtf8("Église") << 0 << 4;
        // Both entries read "Main", so only their position tells them apart: the first must stand
        // for ID 1 and the second for ID 6.
        QTest::newRow("first of equal names") << "Main" << 0 << 1;
        QTest::newRow("second of equal names") << "Main" << 1 << 6;
        QTest::newRow("last") << "Zion" << 0 << 7;
    }
    void entriesNameTheirRows()
    {
        QFETCH(QString, entry);
        QFETCH(int, occurrence);
        QFETCH(int, id);
        TestLibrary lib;
        addVPDs(lib, kMixedNames);
        const QStringList before = vpdRows(lib);
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;

        const int row = rowOf(m.list, entry, occurrence);
        QVERIFY(row >= 0);
        m.choose(entry, occurrence);
        // The ID is wrapped in an optional so that both sides have the same type; an empty
        // optional on the left then counts as a mismatch.
        QCOMPARE(m.dlg.chosenVPD(), std::optional<int>(id));
        QCOMPARE(m.name->text(), entry);
        QVERIFY(!m.edit->isEnabled());
        QVERIFY(m.remove->isEnabled());

        m.type("Renamed");
        QVERIFY(m.edit->isEnabled());
        QVERIFY(m.dlg.hasUnsavedChange());
        m.edit->click();

        QStringList expected = before;
        for (QString &r : expected) {
            // The colon belongs to the prefix so that ID 1 would not also match a row such as
            // "10:Name".
            if (r.startsWith(QString("%1:").arg(id))) {
                r = QString("%1:Renamed").arg(id);
            }
        }
        QCOMPARE(vpdRows(lib), expected);
        QCOMPARE(prompter.messages, QStringList());
        // The list is filled again with the new name highlighted, not chosen.
        QCOMPARE(m.list->item(selectedRow(m.list))->text(), QString("Renamed"));
        QVERIFY(!m.dlg.chosenVPD());
        QVERIFY(!m.dlg.hasUnsavedChange());
        QVERIFY(!m.edit->isEnabled());
        QVERIFY(!m.remove->isEnabled());
    }

    // A typed name is not an unsaved change while no VPD is chosen, since there is nothing it
    // differs from. Escape must therefore close the dialog without a question.
    void typingBeforeChoosing()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.type("Youth");
        QVERIFY(!m.edit->isEnabled());
        QVERIFY(!m.dlg.hasUnsavedChange());
        // Without this the dialog would never have been visible, and the check after Escape would
        // prove nothing.
        m.dlg.show();
        QTest::keyClick(&m.dlg, Qt::Key_Escape);
        QVERIFY(!m.dlg.isVisible());
        QCOMPARE(prompter.questions, QStringList());
    }

    void changingVPDWithAChangedName_data()
    {
        // The answer travels as a plain int, which QTest columns take without registering a type,
        // and is cast back where it is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosenAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<bool>("editEnabled");
        // After No, the highlight has to go back to "Main" while the typed text stays in the
        // field, although the operator had already moved to "Youth".
        QTest::newRow("No keeps the change") << int(Prompter::Answer::No) << "Main"
                                             << "Main choir" << true;
        QTest::newRow("Yes drops it") << int(Prompter::Answer::Yes) << "Youth"
                                      << "Youth" << false;
    }
    void changingVPDWithAChangedName()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosenAfter);
        QFETCH(QString, nameAfter);
        QFETCH(bool, editEnabled);
        TestLibrary lib;
        addVPDs(lib, {{2, "Youth"}});
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.choose("Main");
        m.type("Main choir");
        // Must be queued before the next choose(), because the question comes up while that call
        // is still running.
        prompter.answers.push_back(Prompter::Answer(answer));
        m.choose("Youth");

        QCOMPARE(prompter.questions, QStringList{kChangeQuestion});
        QCOMPARE(m.list->item(selectedRow(m.list))->text(), chosenAfter);
        QCOMPARE(m.dlg.chosenVPD(), std::optional<int>(chosenAfter == "Main" ? 1 : 2));
        QCOMPARE(m.name->text(), nameAfter);
        QCOMPARE(m.edit->isEnabled(), editEnabled);
        // Edit is enabled exactly when there is an unsaved change, so one column serves both
        // checks.
        QCOMPARE(m.dlg.hasUnsavedChange(), editEnabled);
        // The same rows are expected for both answers: Yes throws the typed name away and does not
        // save it.
        QCOMPARE(vpdRows(lib), (QStringList{"1:Main", "2:Youth"}));
    }

    void closingWithAChangedName_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("stillOpen");
        // The queued No would keep the dialog open if a question were asked, so this row fails if
        // an unchanged name leads to one.
        QTest::newRow("unchanged closes")
            << false << int(Prompter::Answer::No) << QStringList() << false;
        QTest::newRow("changed, No stays")
            << true << int(Prompter::Answer::No) << QStringList{kExitQuestion} << true;
        QTest::newRow("changed, Yes closes")
            << true << int(Prompter::Answer::Yes) << QStringList{kExitQuestion} << false;
    }
    void closingWithAChangedName()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QStringList, questions);
        QFETCH(bool, stillOpen);
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer(answer));
        m.dlg.show();
        m.choose("Main");
        if (changed) {
            m.type("Mains");
        }
        m.dlg.close(); // the close box
        QCOMPARE(prompter.questions, questions);
        QCOMPARE(m.dlg.isVisible(), stillOpen);
        QCOMPARE(vpdRows(lib), QStringList{"1:Main"});
    }

    // Return in a dialog normally presses its default button. Here the name has been changed
    // first, so Edit could act, and the test checks that nothing is saved, asked or closed.
    void enterDoesNothing()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.dlg.show();
        m.choose("Main");
        m.type("Changed");
        QTest::keyClick(m.name, Qt::Key_Return);
        QVERIFY(m.dlg.isVisible());
        QCOMPARE(vpdRows(lib), QStringList{"1:Main"});
        QCOMPARE(prompter.messages, QStringList());
        QCOMPARE(prompter.questions, QStringList());
    }

    void add_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("highlighted"); // empty: none
        // ID 1 is taken by "Main", so the first added VPD is expected to get ID 2.
        QTest::newRow("a name") << "Youth" << QStringList{"1:Main", "2:Youth"} << QStringList()
                                << "Youth";
        QTest::newRow("empty") << "" << QStringList{"1:Main"} << QStringList{kNoName} << "";
        // Names need not be unique; the second "Main" gets its own row and no message.
        QTest::newRow("a name already there")
            << "Main" << QStringList{"1:Main", "2:Main"} << QStringList() << "Main";
        QTest::newRow("quotes and percent")
            << "St. Mary's \"100%\"" << QStringList{"1:Main", "2:St. Mary's \"100%\""}
            << QStringList() << "St. Mary's \"100%\"";
        // The field takes 50 characters, so the last 10 of the 60 key presses have no effect and
        // the shortened name is stored without a message.
        QTest::newRow("cut at 50 characters")
            << QString(60, 'x') << QStringList{"1:Main", "2:" + QString(50, 'x')} << QStringList()
            << QString(50, 'x');
    }
    void add()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        QFETCH(QString, highlighted);
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.type(typed);
        m.add->click();
        QCOMPARE(vpdRows(lib), rows);
        QCOMPARE(prompter.messages, messages);
        const int row = selectedRow(m.list);
        // Turns "no row highlighted" into an empty string, since item(-1) would give no item to
        // read.
        QCOMPARE(row < 0 ? QString() : m.list->item(row)->text(), highlighted);
        QVERIFY(!m.dlg.chosenVPD());
        QVERIFY(!m.edit->isEnabled());
        QVERIFY(!m.remove->isEnabled());
        // Adding a VPD doesn't make it the document's current one.
        QCOMPARE(doc->selection().currentVPD, 1);
    }

    // After Add the new VPD is highlighted; a click on it chooses it.
    void clickingTheHighlightedEntryChoosesIt()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.dlg.show();
        // The click is aimed at a position on screen, so the window must be laid out and exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&m.dlg));
        m.type("Youth");
        m.add->click();
        QCOMPARE(selectedRow(m.list), rowOf(m.list, "Youth"));
        QVERIFY(!m.dlg.chosenVPD());
        // The entry is already the current row, so setting the row again would change nothing;
        // only a real click can choose it.
        m.click("Youth");
        QCOMPARE(m.dlg.chosenVPD(), std::optional<int>(2));
        QVERIFY(m.remove->isEnabled());
    }

    void renameRefusesAnEmptyName()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.choose("Main");
        // Clears the field with the Delete key, since type() with an empty text would leave "Main"
        // standing. The empty text differs from "Main", so Edit is enabled and the refusal comes
        // only when it is pressed. The VPD stays chosen afterwards.
        m.name->selectAll();
        QTest::keyClick(m.name, Qt::Key_Delete);
        QVERIFY(m.edit->isEnabled());
        m.edit->click();
        QCOMPARE(prompter.messages, QStringList{kNoName});
        QCOMPARE(vpdRows(lib), QStringList{"1:Main"});
        QCOMPARE(m.dlg.chosenVPD(), std::optional<int>(1));
    }

    // The document keeps its current VPD's ID and name until another is
    // selected, even when that VPD is renamed or deleted.
    void currentVPDRenamedOrDeleted()
    {
        TestLibrary lib;
        addVPDs(lib, {{2, "Youth"}});
        auto doc = lib.openDocument();
        // Puts the document on VPD 2 directly, without running the selection dialog. ID and name
        // are stored separately, so both have to be set.
        DocumentTestAccess::selection(*doc).currentVPD = 2;
        DocumentTestAccess::selection(*doc).currentVPDName = "Youth";
        Manager m(*doc);
        ScriptedPrompter prompter;
        m.dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.dlg));
        m.choose("Youth");
        m.type("Young adults");
        m.edit->click();
        QCOMPARE(vpdRows(lib), (QStringList{"1:Main", "2:Young adults"}));
        QCOMPARE(doc->selection().currentVPDName, QString("Youth"));

        prompter.answers.push_back(Prompter::Answer::Yes);
        m.click("Young adults"); // highlighted after Edit; the click chooses it
        m.remove->click();
        QCOMPARE(vpdRows(lib), QStringList{"1:Main"});
        QCOMPARE(doc->selection().currentVPD, 2);
        QCOMPARE(doc->selection().currentVPDName, QString("Youth"));
    }

    void remove_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("schedules");
        QTest::addColumn<int>("answer"); // -1: none queued, the default
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("questions");
        const QString refused =
            "Error - this VPD contains %1 items and %2 schedules and cannot be deleted";
        QTest::newRow("empty, Yes") << 0 << 0 << int(Prompter::Answer::Yes) << true << QStringList()
                                    << QStringList{kDeleteQuestion};
        QTest::newRow("empty, No") << 0 << 0 << int(Prompter::Answer::No) << false << QStringList()
                                   << QStringList{kDeleteQuestion};
        QTest::newRow("empty, default is No")
            << 0 << 0 << -1 << false << QStringList() << QStringList{kDeleteQuestion};
        // A Yes is queued although none should be needed. The empty list of questions shows that
        // the refusal comes before the operator is asked, and the row must survive even so.
        QTest::newRow("with items") << 2 << 0 << int(Prompter::Answer::Yes) << false
                                    << QStringList{refused.arg(2).arg(0)} << QStringList();
        QTest::newRow("with schedules") << 0 << 3 << int(Prompter::Answer::Yes) << false
                                        << QStringList{refused.arg(0).arg(3)} << QStringList();
        QTest::newRow("with both") << 1 << 1 << int(Prompter::Answer::Yes) << false
                                   << QStringList{refused.arg(1).arg(1)} << QStringList();
    }
    void remove()
    {
        QFETCH(int, items);
        QFETCH(int, schedules);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, questions);
        TestLibrary lib;
        // VPD 5 is the one to be deleted; VPD 2 is there to show that its neighbour is left alone.
        addVPDs(lib, {{2, "Youth"}, {5, "Choir"}});
        // What the other VPDs own does not count.
        lib.addItem("Main's item", 4, "", "");
        lib.addSchedule("Main's schedule", 1);
        for (int i = 0; i < items; ++i) {
            // The item is created first and then moved to VPD 5 by SQL, whereas addSchedule takes
            // the VPD directly.
            const int id = lib.addItem(QString("Item %1").arg(i), 4, "", "");
            lib.exec(QString("UPDATE items SET VPD=5 WHERE ID=%1").arg(id));
        }
        for (int i = 0; i < schedules; ++i) {
            lib.addSchedule(QString("Schedule %1").arg(i), 5);
        }
        auto doc = lib.openDocument();
        Manager m(*doc);
        IconPrompter prompter;
        // With -1 the queue stays empty, so the prompter's own default decides, and the expected
        // result is that nothing is deleted.
        if (answer >= 0) {
            prompter.answers.push_back(Prompter::Answer(answer));
        }
        m.choose("Choir");
        m.remove->click();

        QCOMPARE(prompter.messages, messages);
        QCOMPARE(prompter.questions, questions);
        if (!messages.isEmpty()) {
            // Comparing the whole list also checks that there was exactly one message.
            QCOMPARE(prompter.icons, QList<Prompter::Icon>{Prompter::Icon::Error});
        }
        QCOMPARE(vpdRows(lib), deleted ? QStringList({"1:Main", "2:Youth"})
                                       : QStringList({"1:Main", "2:Youth", "5:Choir"}));
        // After a deletion nothing is highlighted and the name is cleared, unlike after Add or
        // Edit. After a refusal or a No, the VPD stays chosen, so the operator can try again.
        if (deleted) {
            QCOMPARE(entries(m.list), (QStringList{"Main", "Youth"}));
            QCOMPARE(selectedRow(m.list), -1);
            QCOMPARE(m.name->text(), QString());
            QVERIFY(!m.dlg.chosenVPD());
            QVERIFY(!m.edit->isEnabled());
            QVERIFY(!m.remove->isEnabled());
        } else {
            QCOMPARE(m.dlg.chosenVPD(), std::optional<int>(5));
            QVERIFY(m.remove->isEnabled());
        }
    }

    void failedWritesLeaveTheTable_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("button"); // add, edit or remove
        // The first value is put into the trigger's SQL as the event to block; the second picks
        // the button that causes that kind of statement.
        QTest::newRow("add") << "INSERT"
                             << "add";
        QTest::newRow("rename") << "UPDATE"
                                << "edit";
        QTest::newRow("delete") << "DELETE"
                                << "remove";
    }
    void failedWritesLeaveTheTable()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, button);
        TestLibrary lib;
        addVPDs(lib, {{2, "Youth"}});
        // RAISE(ABORT) makes SQLite fail the statement and undo its changes. Its text must turn up
        // in the message to the operator, which shows that the database's own error is passed on.
        lib.exec(QString("CREATE TRIGGER locked BEFORE %1 ON VPD BEGIN "
                         "SELECT RAISE(ABORT, 'VPDs are locked'); END")
                     .arg(trigger));
        auto doc = lib.openDocument();
        Manager m(*doc);
        ScriptedPrompter prompter;
        // Only the delete case is meant to use this Yes, as deleting asks first. Another is queued
        // before the second press because the first is used up by then.
        prompter.answers.push_back(Prompter::Answer::Yes);
        m.choose("Youth");
        m.type("Young");
        QPushButton *pressed = button == "add" ? m.add : button == "edit" ? m.edit : m.remove;
        pressed->click();

        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.at(0).contains("VPDs are locked"),
                 qPrintable(prompter.messages.at(0)));
        QCOMPARE(vpdRows(lib), (QStringList{"1:Main", "2:Youth"}));
        // The list must match the table as well, so a failed write may not leave the new name on
        // show or drop an entry.
        QCOMPARE(entries(m.list), (QStringList{"Main", "Youth"}));

        // Nothing is left half done: the same change goes through now.
        lib.exec("DROP TRIGGER locked");
        prompter.answers.push_back(Prompter::Answer::Yes);
        pressed->click();
        // Still one message in total, so the second press raised no error.
        QCOMPARE(prompter.messages.size(), 1);
        // Starting from two rows, the add gives three, the rename leaves two and the delete leaves
        // one.
        QCOMPARE(vpdRows(lib).size(), trigger == "INSERT" ? 3 : trigger == "UPDATE" ? 2 : 1);
    }
};

VESPERON_TEST(TestSelectVPD);
VESPERON_TEST(TestVPDManager);
#include "tst_vpds.moc"
