/*
 * Drives the schedule manager dialog without showing it: handlers are called or widgets operated,
 * and the outcome is compared with the dialog's lists and with the rows in the database. Fixture
 * builds a small library and opens a document on it, and Manager wraps the dialog made from that
 * document. A ScriptedPrompter stands in for the operator, so answers and name dialogs must be
 * queued before the action that asks for them. Database rows are read back through the library's
 * own connection rather than the dialog's document, so a check sees what was really stored.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/EntryListUi.h"
#include "schedules/ScheduleContent.h"
#include "schedules/ScheduleManagerDlg.h"
#include "store/Database.h"
#include "store/ScheduleItemSet.h"
#include "widgets/DialogControlsUi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

// The values are the numbers handed to OnKind, so their order matters: Titles must stay 1 and
// Songs 2, or the tests would list another kind than the one they name.
enum Filter
{
    All = 0,
    Titles,
    Songs,
    Liturgy,
    Chords,
    Pictures
};

// "title:itemId:transpose" per row of a schedule, in Item_Order.
QStringList stored(TestLibrary &lib, int schedule)
{
    // Each string holds two numbers, so item 777 transposed by -3 reads "777:-3".
    // Manager::entries() uses the same form, which lets a test compare the list on screen with the
    // stored one directly.
    QSqlQuery q(lib.db().db());
    q.prepare(
        testSql("SELECT [Item ID], Transpose, Item_Order FROM [schedule items] WHERE Schedule_ID=? "
                "ORDER BY Item_Order"));
    q.addBindValue(schedule);
    q.exec();
    QStringList rows;
    while (q.next()) {
        rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    }
    return rows;
}

// The Item_Order values of a schedule's rows, in order.
QList<int> orders(TestLibrary &lib, int schedule)
{
    // stored() sorts by Item_Order but leaves the numbers out, so gaps are invisible there. This
    // shows them: the fixture's Morning gives 5, 9 before a Save and must give 0, 1, ... after it.
    QSqlQuery q(lib.db().db());
    q.prepare(
        testSql("SELECT Item_Order FROM [schedule items] WHERE Schedule_ID=? ORDER BY Item_Order"));
    q.addBindValue(schedule);
    q.exec();
    QList<int> values;
    while (q.next()) {
        values << q.value(0).toInt();
    }
    return values;
}

// Gives the tests short names for the dialog's controls and for the steps an operator takes. The
// dialog works on the document it was given, so the document must outlive this object; the tests
// declare the Fixture or document first for that reason.
struct Manager
{
    // Unlike a manager that picks a schedule for the test, this one leaves the dialog as it opens:
    // no schedule selected and no kind listed. A test chooses both itself.
    explicit Manager(CVesperonDoc &doc) : dlg(doc) {}
    using Control = CScheduleManagerDlg::Control;
    // T must be the widget class of the control that id names, as the result is used as that type.
    template <class T> T *get(Control id) { return FindControl<T>(dlg, id); }
    QListWidget *schedules() { return get<QListWidget>(Control::ScheduleList); }
    QListWidget *content() { return get<QListWidget>(Control::ContentList); }
    QListWidget *library() { return get<QListWidget>(Control::LibraryList); }
    QLineEdit *transpose() { return get<QLineEdit>(Control::TransposeEdit); }
    QComboBox *vpds() { return get<QComboBox>(Control::VpdCombo); }
    QPushButton *save() { return get<QPushButton>(Control::Save); }
    QPushButton *done() { return get<QPushButton>(Control::Done); }
    // The rows the list shows, in order.
    QStringList shown(QListWidget *l)
    {
        // Filtering hides rows and keeps them in the list widget, so the hidden ones are skipped
        // here. names() counts them too, and is the one to use where no filter text is set.
        QStringList n;
        for (int i = 0; i < l->count(); ++i) {
            if (!l->item(i)->isHidden()) {
                n << l->item(i)->text();
            }
        }
        return n;
    }
    QStringList names(QListWidget *l)
    {
        QStringList n;
        for (int i = 0; i < l->count(); ++i) {
            n << l->item(i)->text();
        }
        return n;
    }
    // "itemId:transpose" per content entry.
    QStringList entries()
    {
        // Content entries are strings that carry the item's number and transposition along with
        // its title. Both are taken out with the program's own functions, so the tests don't
        // depend on how an entry is laid out.
        QStringList c;
        for (const QString &e : dlg.contentEntries()) {
            c << QStringLiteral("%1:%2")
                     .arg(ItemIdOfContentEntry(e))
                     .arg(ScheduleContent::TransposeOf(e));
        }
        return c;
    }
    void selectSchedule(const QString &name)
    {
        // The check has to come before first(), which must not be called on an empty list. Setting
        // the current item makes the dialog load that schedule, and when the present list has
        // unsaved changes the question is asked inside this call, so the selection may be back on
        // the old schedule when it returns.
        const auto found = schedules()->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        schedules()->setCurrentItem(found.first());
    }
    void add(const QString &title)
    {
        // The title must already be in the library list, which is empty until a kind has been
        // listed, so OnKind comes before this. The match is on the whole title: "A" does not find
        // "Amazing Grace".
        const auto found = library()->findItems(title, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(title));
        library()->setCurrentItem(found.first());
        dlg.OnAdd();
    }

    CScheduleManagerDlg dlg;
};

// A small library: VPD 1 "Main" with songs A, B and a title T; VPD 2 "Youth"
// with a song Y; a schedule "Morning" holding B (transposed 2) then A.
struct Fixture
{
    // The data is chosen so that mistakes show. Morning's order numbers 5 and 9 have a gap, so a
    // Save that kept them would be noticed, and B stands before A, so the schedule's order can't
    // be confused with the library's alphabetical one.
    Fixture()
    {
        // The library already has the VPD "Main" as number 1, so this row becomes number 2, which
        // the update of Y below relies on.
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        a = lib.addItem("A", 4, "ha", "verse a", 1);
        b = lib.addItem("B", 4, "hb", "verse b", 1);
        t = lib.addItem("T", 1, "title t", "", 0);
        y = lib.addItem("Y", 4, "hy", "verse y", 1);
        lib.exec(QStringLiteral("UPDATE items SET VPD=2 WHERE ID=%1").arg(y));
        // An entry newly added for A starts with the item's own transposition, 3, while its entry
        // in Morning keeps 999. The two values tell a fresh entry from a loaded one.
        lib.exec(QStringLiteral("UPDATE items SET Transpose=3 WHERE ID=%1").arg(a));
        morning = lib.addSchedule("Morning");
        lib.addEntry(morning, b, 5, 2);
        lib.addEntry(morning, a, 9, 999);
        doc = lib.openDocument();
    }
    // Builds the text that stored() and Manager::entries() give for one row, for use in expected
    // lists.
    QString entry(int item, int transpose)
    {
        return QStringLiteral("%1:%2").arg(item).arg(transpose);
    }

    // Members are destroyed in reverse order, so the document declared last goes first, while the
    // library it was opened from still exists.
    TestLibrary lib;
    int a = 0, b = 0, t = 0, y = 0, morning = 0;
    std::unique_ptr<CVesperonDoc> doc;
};

} // namespace

// Each test builds a library of its own, so none depends on what another one stored or on the
// order they run in. A slot whose name ends in _data supplies the rows for the slot of the same
// name, which then runs once per row.
class TestScheduleManager : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        // The names are added out of order and in mixed case. A plain character sort would put
        // "Zion" before "advent"; the list must ignore case and give Advent, advent, evening,
        // Zion.
        for (const char *name : {"evening", "Advent", "Zion", "advent"}) {
            lib.addSchedule(name);
        }
        // Belongs to VPD 2 while the document opens on VPD 1, so it must be missing from the list
        // checked below.
        lib.addSchedule("Elsewhere", 2);
        auto doc = lib.openDocument();
        Manager m(*doc);
        QCOMPARE(m.names(m.schedules()), (QStringList{"Advent", "advent", "evening", "Zion"}));
        QCOMPARE(m.vpds()->currentText(), QString("Main"));
        // With no entry selected the edit shows 999, the value that stands for no transposition.
        // Save is enabled even now; pressing it without a schedule simply does nothing, which a
        // later test checks.
        QCOMPARE(m.transpose()->text(), QString("999"));
        QVERIFY(m.save()->isEnabled());
        QCOMPARE(m.content()->count(), 0);
        QCOMPARE(m.library()->count(), 0);
    }

    // The library list narrows to the titles typed above it, and Return
    // there adds the row it leaves chosen.
    void filterNarrowsAndReturnAdds_data()
    {
        QTest::addColumn<QString>("selected"); // chosen in the list before typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs"); // Down keys typed into the line then
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("added");
        const QStringList graces{"Amazing Grace", "Grace Alone"};
        // Two titles match and neither is selected, so Return has no single row to take and must
        // add nothing rather than guess the first.
        QTest::newRow("any case, in order, several: Return needs a choice")
            << ""
            << "GRACE" << 0 << graces << QStringList{};
        QTest::newRow("the only row shown")
            << ""
            << "holy" << 0 << QStringList{"Holy, Holy, Holy"} << QStringList{"Holy, Holy, Holy"};
        // The first Down selects "Amazing Grace" and the second "Grace Alone". Keys count only the
        // rows still shown, in list order, and the next row checks that extra presses stop at the
        // last one.
        QTest::newRow("Down chooses among the rows shown")
            << ""
            << "grace" << 2 << graces << QStringList{"Grace Alone"};
        QTest::newRow("Down past the last row stays there")
            << ""
            << "grace" << 5 << graces << QStringList{"Grace Alone"};
        QTest::newRow("the selected row, still shown")
            << "Grace Alone"
            << "grace" << 0 << graces << QStringList{"Grace Alone"};
        // "Welcome" is still the list's current item when "vision" hides it. Return must take the
        // one row left on screen and not the hidden selection, or the operator would add something
        // out of sight.
        QTest::newRow("a selected row that typing hid is not added")
            << "Welcome"
            << "vision" << 0 << QStringList{"Be Thou My Vision"}
            << QStringList{"Be Thou My Vision"};
        // Blanks at both ends are dropped before matching, leaving "thou m", which is found across
        // the word border in "Be Thou My Vision". The blank in the middle counts.
        QTest::newRow("part of a word, blanks around")
            << ""
            << " thou m " << 0 << QStringList{"Be Thou My Vision"}
            << QStringList{"Be Thou My Vision"};
        QTest::newRow("nothing matches") << ""
                                         << "zzz" << 1 << QStringList{} << QStringList{};
    }
    void filterNarrowsAndReturnAdds()
    {
        QFETCH(QString, selected);
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, added);
        TestLibrary lib;
        for (const char *title :
             {"Grace Alone", "Amazing Grace", "Holy, Holy, Holy", "Be Thou My Vision"}) {
            lib.addItem(title, 4, "", "words", 1);
        }
        lib.addItem("Welcome", 1, "Welcome", "", 0);
        auto doc = lib.openDocument();
        Manager m(*doc);
        auto *filter = m.get<QLineEdit>(Manager::Control::LibraryFilter);
        QVERIFY(filter);
        // A row can be selected only once the list has been filled, so these cases list all kinds
        // first. The others leave the list empty and depend on typing to fill it.
        if (!selected.isEmpty()) {
            m.dlg.OnKind(All);
            m.library()->setCurrentItem(m.library()->findItems(selected, Qt::MatchExactly).first());
        }
        // No kind chosen yet: what is typed is looked for among all.
        QTest::keyClicks(filter, typed);
        // Down goes to the filter line, which keeps the focus. The dialog has to pass the key on
        // to the library list for the selection to move.
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(filter, Qt::Key_Down);
        }
        QCOMPARE(m.shown(m.library()), shown);
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(m.names(m.content()), added);
        // The line is ready for the next title: typing replaces it.
        QCOMPARE(filter->selectedText(), added.isEmpty() ? QString() : filter->text());
    }

    // The typed text keeps narrowing whatever kind or VPD is listed, and
    // emptied it shows every row again.
    void filterOutlivesTheListing()
    {
        Fixture f;
        f.lib.addItem("Amazing Grace", 4, "", "words", 1);
        Manager m(*f.doc);
        auto *filter = m.get<QLineEdit>(Manager::Control::LibraryFilter);
        m.dlg.OnKind(Songs);
        // "a" matches without regard to case, so of the songs in Main it keeps "A" and "Amazing
        // Grace" and hides B.
        filter->setText("a");
        QCOMPARE(m.shown(m.library()), (QStringList{"A", "Amazing Grace"}));
        m.dlg.OnKind(Titles);
        QCOMPARE(m.shown(m.library()), QStringList{});
        m.dlg.OnKind(All);
        QCOMPARE(m.shown(m.library()), (QStringList{"A", "Amazing Grace"}));
        // The handler is called directly after the combo box is moved, so the test doesn't rest on
        // which combo box signal reaches it. Index 1 is the second VPD, "Youth".
        m.vpds()->setCurrentIndex(1);
        m.dlg.OnVpdChanged(1);
        // Y is listed but has no "a" in its title, so no row shows. Clearing the text brings it
        // back without listing again, which proves that the row was hidden and not left out.
        QCOMPARE(m.shown(m.library()), QStringList{});
        filter->clear();
        QCOMPARE(m.shown(m.library()), QStringList{"Y"});
    }

    void selectingLoadsTheContent()
    {
        Fixture f;
        // No item has the number 777, so this entry points at nothing. Order number 12 puts it
        // after the fixture's 5 and 9, and its own transposition of -3 must survive too.
        f.lib.exec(
            QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], Item_Order, "
                           "Transpose) VALUES (%1, 777, 12, -3)")
                .arg(f.morning));
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        QCOMPARE(m.entries(), (QStringList{f.entry(f.b, 2), f.entry(f.a, 999), "777:-3"}));
        QCOMPARE(m.names(m.content()), (QStringList{"B", "A", "**unknown**"}));
        // A missing item's entry is kept on Save.
        ScriptedPrompter prompter;
        // No answer is queued, yet the Save goes ahead: an unscripted "Save current settings"
        // counts as confirmed, whereas an unscripted Delete does not.
        m.dlg.OnSave();
        QCOMPARE(stored(f.lib, f.morning),
                 (QStringList{f.entry(f.b, 2), f.entry(f.a, 999), "777:-3"}));
    }

    // Build, reorder and save; Item_Order is 0, 1, 2 ... whatever it was.
    void saveWritesTheListInOrder()
    {
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.dlg.OnKind(Titles);
        m.add("T");
        m.vpds()->setCurrentIndex(1);
        m.dlg.OnVpdChanged(1); // the library of another VPD
        QCOMPARE(m.names(m.library()), QStringList{});
        m.dlg.OnKind(Songs);
        QCOMPARE(m.names(m.library()), QStringList{"Y"});
        m.library()->setCurrentRow(0);
        // A double click is sent as the list's own signal, so the connection to the adding code is
        // tested along with the adding.
        emit m.library()->itemDoubleClicked(m.library()->item(0));
        // The list is B, A, T, Y here. Moving the first row down gives A, B, T, Y, and the
        // highlight follows B to row 1, so row 0 has to be selected again before Move up is tried
        // at the top.
        m.content()->setCurrentRow(0);
        m.dlg.OnMoveDown();
        m.content()->setCurrentRow(0);
        m.dlg.OnMoveUp(); // the first cannot move up
        QCOMPARE(m.entries(), (QStringList{f.entry(f.a, 999), f.entry(f.b, 2), f.entry(f.t, 0),
                                           f.entry(f.y, 0)}));
        ScriptedPrompter prompter;
        m.dlg.OnSave();
        QCOMPARE(prompter.questions, QStringList{"Save current settings as Morning?"});
        QCOMPARE(stored(f.lib, f.morning), (QStringList{f.entry(f.a, 999), f.entry(f.b, 2),
                                                        f.entry(f.t, 0), f.entry(f.y, 0)}));
        // The numbers 5 and 9 are gone: Save numbers the entries by position from 0.
        QCOMPARE(orders(f.lib, f.morning), (QList<int>{0, 1, 2, 3}));
        // The list stays, and a second Save writes the same again.
        QCOMPARE(m.content()->count(), 4);
        // The second Save must replace the four rows. If it only inserted, eight would be stored.
        m.dlg.OnSave();
        QCOMPARE(stored(f.lib, f.morning).size(), 4);
        QCOMPARE(m.schedules()->currentItem()->text(), QString("Morning"));
    }

    void saveAnsweredNoOrWithoutScheduleWritesNothing()
    {
        Fixture f;
        Manager m(*f.doc);
        ScriptedPrompter prompter;
        // Without a schedule there is nothing to save to, so not even the question is asked.
        m.dlg.OnSave(); // no schedule selected
        QVERIFY(prompter.questions.isEmpty());
        m.selectSchedule("Morning");
        // Clear changes only the list on screen. The two stored rows must still be there after the
        // answer No, and go only when the second Save is confirmed.
        m.dlg.OnClear();
        prompter.answers.push_back(Prompter::Answer::No);
        m.dlg.OnSave();
        QCOMPARE(stored(f.lib, f.morning).size(), 2);
        m.dlg.OnSave(); // an empty list, confirmed: the schedule is emptied
        QCOMPARE(stored(f.lib, f.morning), QStringList{});
    }

    // The value in the edit reaches its entry on a change of selection and
    // on Save; a refused value changes nothing and says why.
    void typedTransposition_data()
    {
        // The values lie on both sides of each limit: -12 and 999 are taken, -13 and 1000 refused.
        // A refused row expects 2 to be stored, which is B's value in the fixture.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saveAtOnce");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stored");
        const QString range = "Please enter an integer between -12 and 999.";
        QTest::newRow("5, then Save") << "5" << true << "" << 5;
        QTest::newRow("5, then another entry") << "5" << false << "" << 5;
        QTest::newRow("-12") << "-12" << true << "" << -12;
        QTest::newRow("999 means none") << "999" << true << "" << 999;
        QTest::newRow("1000") << "1000" << true << range << 2;
        QTest::newRow("-13") << "-13" << false << range << 2;
        QTest::newRow("words") << "up" << true << "Please enter an integer." << 2;
        QTest::newRow("empty") << "" << false << "Please enter an integer." << 2;
    }
    void typedTransposition()
    {
        QFETCH(QString, typed);
        QFETCH(bool, saveAtOnce);
        QFETCH(QString, message);
        // This local variable hides the function of the same name, which is why the last check
        // calls it as ::stored.
        QFETCH(int, stored);
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.content()->setCurrentRow(0);
        QCOMPARE(m.transpose()->text(), QString("2"));
        m.transpose()->setText(typed);
        ScriptedPrompter prompter;
        // Selecting the other row makes the dialog take over the typed value before it shows A's
        // 999. A refused value is reported at this moment and then gone from the edit, so the Save
        // that follows has nothing to object to.
        if (!saveAtOnce) {
            m.content()->setCurrentRow(1);
            QCOMPARE(m.transpose()->text(), QString("999"));
        }
        m.dlg.OnSave();
        // One message at most: a value refused on the change of selection must not be reported
        // again by the Save.
        QCOMPARE(prompter.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // A refused value stops the Save only when it is still in the edit.
        const bool saved = message.isEmpty() || !saveAtOnce;
        // For "1000" with Save at once, saved is false and no question comes up. For "-13" with a
        // click on another entry first, saved is true, the question is asked once, and B is stored
        // with its old 2.
        QCOMPARE(prompter.questions.size(), saved ? 1 : 0);
        QCOMPARE(::stored(f.lib, f.morning).first(), f.entry(f.b, saved ? stored : 2));
    }

    // A write that fails leaves the schedule exactly as it was and says why.
    void failingSaveKeepsTheOldContent_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("insert refused") << "CREATE TRIGGER t BEFORE INSERT ON [schedule items] "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        // Positions count from 0, so this lets two rows in and refuses the third. The old rows
        // come back only if the whole Save is one transaction; the first case, which fails at
        // once, would not show a half-written list.
        QTest::newRow("third insert refused")
            << "CREATE TRIGGER t BEFORE INSERT ON [schedule items] WHEN NEW.Item_Order = 2 "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        QTest::newRow("delete refused") << "CREATE TRIGGER t BEFORE DELETE ON [schedule items] "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    }
    void failingSaveKeepsTheOldContent()
    {
        QFETCH(QString, trigger);
        Fixture f;
        // The trigger is made after the fixture has stored its rows, which it would otherwise
        // refuse as well.
        f.lib.exec(trigger);
        const QStringList before = stored(f.lib, f.morning);
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.dlg.OnKind(Songs);
        // An item may stand in a schedule more than once, so the list becomes B, A, A, B. It has
        // only grown, yet the refused delete must stop this Save too, since saving replaces the
        // rows already stored.
        m.add("A");
        m.add("B");
        ScriptedPrompter prompter;
        m.dlg.OnSave();
        // The database's own words must reach the operator, and only once, however many rows were
        // still to be written.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains("disk full"));
        QCOMPARE(stored(f.lib, f.morning), before);
        QCOMPARE(m.content()->count(), 4); // nothing typed is lost either
    }

    void newSchedule_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("name");
        QTest::newRow("cancelled") << false << "";
        QTest::newRow("plain") << true << "Evening Service";
        // Quotes, brackets, a percent sign and a comment mark all have a meaning in SQL. The name
        // must come back from the database character for character, so it can't be pasted into a
        // statement. fromUtf8 decodes the accented letters.
        QTest::newRow("hostile") << true << QString::fromUtf8("It's [Ünïcode] 100% \\ \"x\" ;--");
        // Names need not be unique. This has to create a second schedule called Morning and leave
        // the first with its two entries.
        QTest::newRow("same name as another") << true << "Morning";
    }
    void newSchedule()
    {
        QFETCH(bool, named);
        QFETCH(QString, name);
        Fixture f;
        Manager m(*f.doc);
        m.dlg.OnKind(Songs);
        m.add("B");
        m.content()->setCurrentRow(0);
        m.transpose()->setText("4"); // typed, then New at once
        // The library now lists another VPD while the content keeps the song from Main, so the new
        // schedule mixes items of both. Adding Y also moves the selection, which hands the typed 4
        // to B's entry.
        m.vpds()->setCurrentIndex(1);
        m.dlg.OnVpdChanged(1);
        m.add("Y");
        ScriptedPrompter prompter;
        // Runs when the name dialog opens, in place of the operator: it fills in the line and
        // returns the result the dialog would have given. Rejected stands for Cancel.
        prompter.dialogs.push_back([&](QDialog &d) {
            d.findChild<QLineEdit *>()->setText(name);
            return int(named ? QDialog::Accepted : QDialog::Rejected);
        });
        m.dlg.OnNew();
        QCOMPARE(prompter.questions, QStringList{"Save current settings as new schedule?"});
        // The list is empty afterwards in every case, the cancelled one included.
        QCOMPARE(m.content()->count(), 0);
        const int schedules = f.lib.scalar("SELECT COUNT(*) FROM Schedules");
        QCOMPARE(schedules, named ? 2 : 1);
        if (named) {
            QSqlQuery q(f.lib.db().db());
            // The newest schedule comes first. Looking it up by name would not do, because one of
            // the cases has two schedules of the same name.
            q.exec(testSql("SELECT ID, Name, VPD FROM Schedules ORDER BY ID DESC"));
            QVERIFY(q.next());
            QCOMPARE(q.value(1).toString(), name);
            QCOMPARE(q.value(2).toInt(), 1); // the document's VPD, not the combo box's
            // 4 is the value typed for B, and 0 is Y's own transposition, which the fixture leaves
            // unchanged.
            QCOMPARE(stored(f.lib, q.value(0).toInt()),
                     (QStringList{f.entry(f.b, 4), f.entry(f.y, 0)}));
            QVERIFY(m.names(m.schedules()).contains(name));
        }
        QCOMPARE(stored(f.lib, f.morning).size(), 2);
    }

    void newIsAllOrNothing()
    {
        Fixture f;
        // Only entries are refused, so the row in Schedules could still be written. The count of 1
        // at the end shows that it was taken back, and that no schedule named "Half" without
        // entries is left behind.
        f.lib.exec("CREATE TRIGGER t BEFORE INSERT ON [schedule items] BEGIN SELECT RAISE(ABORT, "
                   "'locked'); END");
        Manager m(*f.doc);
        m.dlg.OnKind(Songs);
        m.add("A");
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText("Half");
            return int(QDialog::Accepted);
        });
        m.dlg.OnNew();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM Schedules"), 1);
    }

    // While another program holds the library locked, Save and New change
    // nothing, say why once, and keep the list the operator built.
    void lockedLibraryKeepsEverything_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("Save") << false;
        QTest::newRow("New") << true;
    }
    void lockedLibraryKeepsEverything()
    {
        QFETCH(bool, create);
        Fixture f;
        const QStringList before = stored(f.lib, f.morning);
        Manager m(*f.doc);
        // Everything that reads the library happens before it is locked, so that the message
        // counted below can come only from Save or New.
        m.selectSchedule("Morning");
        m.dlg.OnKind(Songs);
        m.add("A");
        const QStringList built = m.entries();
        ScriptedPrompter prompter;
        // Queued in both cases, though only New asks for a name; for Save it stays unused.
        prompter.dialogs.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText("Evening");
            return int(QDialog::Accepted);
        });
        // The lock is taken on the library's own connection, and the document works through
        // another. SQLite refuses that other connection until the transaction ends. The COMMIT
        // after the action has no changes to write and only lets go of the lock.
        f.lib.exec("BEGIN EXCLUSIVE");
        create ? m.dlg.OnNew() : m.dlg.OnSave();
        f.lib.exec("COMMIT");
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains("locked"),
                 qPrintable(prompter.messages.first()));
        QCOMPARE(stored(f.lib, f.morning), before);
        QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM Schedules"), 1);
        // The list on screen is compared with the one built before, because a failed New must not
        // clear it as a successful one does.
        QCOMPARE(m.entries(), built);
        QCOMPARE(m.names(m.schedules()), QStringList{"Morning"});
    }

    void renameAndDelete_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter");
        // After a delete the selection goes to the schedule that moves into the freed row. When
        // the last one goes it falls back to the row before, and with none left the content is
        // emptied.
        QTest::newRow("first") << QStringList{"A1", "B1", "C1"} << "A1"
                               << "B1";
        QTest::newRow("middle") << QStringList{"A1", "B1", "C1"} << "B1"
                                << "C1";
        QTest::newRow("last") << QStringList{"A1", "B1", "C1"} << "C1"
                              << "B1";
        QTest::newRow("only") << QStringList{"A1"} << "A1"
                              << "";
    }
    void renameAndDelete()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, deleted);
        QFETCH(QString, selectedAfter);
        TestLibrary lib;
        const int item = lib.addItem("Song", 4, "h", "t");
        QMap<QString, int> ids;
        for (const QString &n : names) {
            ids[n] = lib.addSchedule(n);
            // The entry's transposition is the schedule's position in the list, so the content
            // tells which schedule was loaded. After B1 is deleted the entry must end in ":2",
            // which is C1's.
            lib.addEntry(ids[n], item, 0, names.indexOf(n));
        }
        auto doc = lib.openDocument();
        Manager m(*doc);
        m.selectSchedule(deleted);
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        m.dlg.OnDelete();
        QCOMPARE(prompter.questions, QStringList{"Delete - are you sure?"});
        QCOMPARE(
            lib.scalar(
                QStringLiteral("SELECT COUNT(*) FROM Schedules WHERE ID=%1").arg(ids[deleted])),
            0);
        QCOMPARE(stored(lib, ids[deleted]), QStringList{}); // its entries went with it
        // Each schedule had one entry, so exactly one row must have gone. A delete that took the
        // entries of other schedules would leave fewer.
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM [schedule items]"), names.size() - 1);
        // With no schedule left there is nothing to select or rename, so the case ends here.
        if (selectedAfter.isEmpty()) {
            QCOMPARE(m.schedules()->count(), 0);
            QCOMPARE(m.content()->count(), 0);
            return;
        }
        QCOMPARE(m.schedules()->currentItem()->text(), selectedAfter);
        QCOMPARE(m.entries(),
                 QStringList{QStringLiteral("%1:%2").arg(item).arg(names.indexOf(selectedAfter))});

        prompter.dialogs.push_back([](QDialog &d) {
            // The quotes in the name must be stored as typed. In the SQL text of the check below
            // they are doubled, which is how a quote is written inside an SQL string.
            d.findChild<QLineEdit *>()->setText("Renamed 'one'");
            return int(QDialog::Accepted);
        });
        m.dlg.OnRename();
        QCOMPARE(m.schedules()->currentItem()->text(), QString("Renamed 'one'"));
        QCOMPARE(
            lib.scalar(QStringLiteral(
                           "SELECT COUNT(*) FROM Schedules WHERE Name='Renamed ''one''' AND ID=%1")
                           .arg(ids[selectedAfter])),
            1);
    }

    // Deleting a schedule takes its entries with it, all or nothing; entries
    // already left behind by an older program stay as they are.
    void deleteIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("plain") << "" << true;
        // Only the row in Schedules is refused. Morning's two entries can be deleted, and must be
        // back afterwards, so both deletes have to share one transaction.
        QTest::newRow("schedule row refused") << "CREATE TRIGGER t BEFORE DELETE ON Schedules "
                                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
                                              << false;
    }
    void deleteIsAllOrNothing()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, deleted);
        Fixture f;
        // No schedule has the number morning + 100. The entry must survive in both cases: the
        // delete may take only the rows of the schedule chosen and must not tidy up others on the
        // way.
        f.lib.exec(
            QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], Item_Order, "
                           "Transpose) VALUES (%1, %2, 0, 999)")
                .arg(f.morning + 100)
                .arg(f.a)); // an orphan from before
        if (!trigger.isEmpty()) {
            f.lib.exec(trigger);
        }
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        m.dlg.OnDelete();
        QCOMPARE(prompter.messages.size(), deleted ? 0 : 1);
        QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM Schedules"), deleted ? 0 : 1);
        QCOMPARE(stored(f.lib, f.morning).size(), deleted ? 0 : 2);
        QCOMPARE(stored(f.lib, f.morning + 100).size(), 1);
        QCOMPARE(m.names(m.schedules()), deleted ? QStringList{} : QStringList{"Morning"});
    }

    // After Move up / Move down the entry that stays highlighted owns the
    // edit: what is typed there reaches that entry, on a click elsewhere or
    // on Save.
    void transpositionAfterMove_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("clickAway");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected"); // "B" or "A" with its transposition, in order
        // Row 1 is A with 999. It moves to row 0, gets 5 typed, and after a click on B and back
        // must still show 5, giving A:5, B:2. If the edit still belonged to the old row, B would
        // get the 5.
        QTest::newRow("up, another entry and back")
            << 1 << true << true << "5" << QStringList{"A:5", "B:2"};
        QTest::newRow("down, Save") << 0 << false << false << "7" << QStringList{"A:999", "B:7"};
        QTest::newRow("down, another entry")
            << 0 << false << true << "-3" << QStringList{"A:999", "B:-3"};
        // A move by itself must not write the edit's value into the other entry.
        QTest::newRow("up, nothing typed")
            << 1 << true << false << "" << QStringList{"A:999", "B:2"};
    }
    void transpositionAfterMove()
    {
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(bool, clickAway);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.content()->setCurrentRow(row);
        up ? m.dlg.OnMoveUp() : m.dlg.OnMoveDown();
        const int moved = up ? row - 1 : row + 1;
        QCOMPARE(m.content()->currentRow(), moved);
        QVERIFY(m.transpose()->isEnabled());
        // Moving up takes A along and shows its 999, moving down takes B along and shows its 2.
        QCOMPARE(m.transpose()->text(), QString(up ? "999" : "2")); // the moved entry's own
        if (!typed.isEmpty()) {
            m.transpose()->setText(typed);
        }
        if (clickAway) {
            // There are two rows, so 1 - moved is the other one. Leaving the entry hands over the
            // typed value, and coming back reads it again from the entry.
            m.content()->setCurrentRow(1 - moved);
            m.content()->setCurrentRow(moved);
            QCOMPARE(m.transpose()->text(), expected[moved].section(':', 1));
        }
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        m.dlg.OnSave();
        QStringList shown;
        for (const QString &e : m.entries()) {
            // Turns item numbers back into the letters used in the expected lists. The colon is
            // part of the comparison so that item 1 is not taken for item 12.
            shown << (e.startsWith(QString::number(f.a) + ":") ? "A:" : "B:") + e.section(':', 1);
        }
        QCOMPARE(shown, expected);
        QCOMPARE(stored(f.lib, f.morning), m.entries()); // Save stores what is shown
        QVERIFY(prompter.messages.isEmpty());
    }

    // Typing goes nowhere while no entry owns the edit, so the edit takes
    // none then.
    void editWithoutEntryIsDisabled()
    {
        Fixture f;
        Manager m(*f.doc);
        QVERIFY(!m.transpose()->isEnabled());
        m.selectSchedule("Morning");
        // Loading a schedule fills the list without selecting a row, so the edit has no owner yet.
        QVERIFY(!m.transpose()->isEnabled());
        m.content()->setCurrentRow(0);
        QVERIFY(m.transpose()->isEnabled());
        m.dlg.OnRemove();
        // One entry remains after the removal but none is selected, so the edit goes back to 999
        // and takes no typing.
        QVERIFY(!m.transpose()->isEnabled());
        QCOMPARE(m.transpose()->text(), QString("999"));
        m.dlg.OnKind(Songs);
        m.add("A");
        // Adding selects the new entry, so a transposition can be typed for it straight away.
        // Other tests rely on this when they add a song and then set the edit.
        QVERIFY(m.transpose()->isEnabled());
        m.dlg.OnClear();
        QVERIFY(!m.transpose()->isEnabled());
    }

    // Leaving a changed list (Done, closing the window, choosing another
    // schedule) asks first; Cancel leaves everything as it was.
    void unsavedChangesAsk_data()
    {
        QTest::addColumn<QString>("leave");  // "done", "close", "other"
        QTest::addColumn<QString>("change"); // "remove", "typed", "none"
        QTest::addColumn<int>("answer");     // Prompter::Answer
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("storedCount"); // Morning's entries afterwards
        using A = Prompter::Answer;
        QTest::newRow("Done, Yes") << "done"
                                   << "remove" << int(A::Yes) << true << 1;
        QTest::newRow("Done, No") << "done"
                                  << "remove" << int(A::No) << true << 2;
        QTest::newRow("Done, Cancel") << "done"
                                      << "remove" << int(A::Cancel) << false << 2;
        QTest::newRow("close, Yes") << "close"
                                    << "remove" << int(A::Yes) << true << 1;
        QTest::newRow("close, Cancel") << "close"
                                       << "remove" << int(A::Cancel) << false << 2;
        QTest::newRow("other, Yes") << "other"
                                    << "remove" << int(A::Yes) << true << 1;
        QTest::newRow("other, No") << "other"
                                   << "remove" << int(A::No) << true << 2;
        QTest::newRow("other, Cancel") << "other"
                                       << "remove" << int(A::Cancel) << false << 2;
        // The number of entries can't show whether a typed value was saved: it is 2 either way.
        // The test therefore also looks at B's stored value for this case.
        QTest::newRow("typed only, Done, Yes") << "done"
                                               << "typed" << int(A::Yes) << true << 2;
        // -1 means that no question is expected, so no answer is queued.
        QTest::newRow("nothing changed") << "done"
                                         << "none" << -1 << true << 2;
        QTest::newRow("nothing changed, other") << "other"
                                                << "none" << -1 << true << 2;
    }
    void unsavedChangesAsk()
    {
        QFETCH(QString, leave);
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, left);
        QFETCH(int, storedCount);
        Fixture f;
        // Added before the dialog is made, so that it is in the dialog's list of schedules. Its
        // single entry, T, can't be confused with Morning's content.
        const int evening = f.lib.addSchedule("Evening");
        f.lib.addEntry(evening, f.t, 0, 999);
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.content()->setCurrentRow(0);
        if (change == "remove") {
            m.dlg.OnRemove();
        } else if (change == "typed") {
            m.transpose()->setText("6");
        }
        // Taken after the change, since this is the list that Cancel has to leave on screen.
        const QStringList built = m.entries();
        ScriptedPrompter prompter;
        if (answer >= 0) {
            prompter.answers.push_back(Prompter::Answer(answer));
        }
        // The dialog is never shown, so its closing can't be seen on screen. QDialog sends
        // finished once when it is done, and a count of 0 means that it stayed open.
        QSignalSpy finished(&m.dlg, &QDialog::finished);
        if (leave == "done") {
            m.done()->click();
        } else if (leave == "close") {
            // QDialog turns the closing of its window into reject(), so this takes the same path
            // as the window's close button.
            m.dlg.reject();
        } else {
            // The question is asked during this call. On Cancel the dialog must also put the
            // highlight back on Morning, or the list shown and the schedule named would no longer
            // belong together.
            m.selectSchedule("Evening");
        }
        QCOMPARE(prompter.questions,
                 answer >= 0 ? QStringList{"Save the changes to Morning?"} : QStringList{});
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(stored(f.lib, f.morning).size(), storedCount);
        // The 6 was never handed over by a change of selection, so the dialog has to notice it in
        // the edit, count it as a change and save it.
        if (change == "typed" && answer == int(Prompter::Answer::Yes)) {
            QCOMPARE(stored(f.lib, f.morning).first(), f.entry(f.b, 6));
        }
        if (leave == "other") {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(m.schedules()->currentItem()->text(),
                     left ? QString("Evening") : QString("Morning"));
            QCOMPARE(m.entries(), left ? QStringList{f.entry(f.t, 999)} : built);
        } else {
            QCOMPARE(finished.count(), left ? 1 : 0);
            if (!left) {
                QCOMPARE(m.entries(), built);
                QCOMPARE(m.schedules()->currentItem()->text(), QString("Morning"));
            }
        }
        // Once saved or let go, leaving asks nothing more.
        if (left && leave != "other") {
            return;
        }
        ScriptedPrompter again;
        // After Cancel the list is still unsaved, so Done must ask once more. After a move to
        // Evening nothing has changed there yet and no question may come, whether Morning was
        // saved or let go.
        again.answers.push_back(Prompter::Answer::No);
        m.done()->click();
        QCOMPARE(again.questions.size(), left ? 0 : 1);
    }

    // A list built with no schedule chosen is offered as a new schedule.
    void unsavedNewListAsks()
    {
        Fixture f;
        Manager m(*f.doc);
        m.dlg.OnKind(Songs);
        m.add("A");
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        prompter.dialogs.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText("Evening");
            return int(QDialog::Accepted);
        });
        QSignalSpy finished(&m.dlg, &QDialog::finished);
        m.done()->click();
        // Yes leads straight to the name dialog. The question that the New button asks must not
        // follow as a second one.
        QCOMPARE(prompter.questions, QStringList{"Save the changes to a new schedule?"});
        QCOMPARE(finished.count(), 1);
        // 3 is A's own transposition, which the entry took over when it was added.
        QCOMPARE(stored(f.lib, f.lib.scalar("SELECT ID FROM Schedules WHERE Name='Evening'")),
                 QStringList{f.entry(f.a, 3)});
    }

    // Another program deleted the schedule while it was open here: Save,
    // Rename and Delete say so, keep the list and offer to save it anew.
    void scheduleDeletedElsewhere_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("saveAnew");
        QTest::addColumn<QString>("newName"); // the new schedule's name; "" when none
        QTest::newRow("Save, saved anew") << "save" << true << "Morning";
        QTest::newRow("Save, not saved") << "save" << false << "";
        // The name typed for the rename is not lost: it becomes the name offered for the new
        // schedule, so "Evening" is expected here and "Morning" in the other cases that save.
        QTest::newRow("Rename, saved anew") << "rename" << true << "Evening";
        QTest::newRow("Delete") << "delete" << false << "";
        QTest::newRow("Delete, saved anew") << "delete" << true << "Morning";
    }
    void scheduleDeletedElsewhere()
    {
        QFETCH(QString, action);
        QFETCH(bool, saveAnew);
        QFETCH(QString, newName);
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.dlg.OnKind(Songs);
        m.add("A"); // work not yet saved
        const QStringList built = m.entries();
        // Only the row in Schedules is deleted. What is stored under the old number is read right
        // after, so the later comparison shows whether the dialog touched it.
        f.lib.exec(QStringLiteral("DELETE FROM Schedules WHERE ID=%1").arg(f.morning));
        const QStringList leftBehind = stored(f.lib, f.morning); // that program's business

        ScriptedPrompter prompter;
        QString presetName;
        // Queues one name dialog. It notes the name already filled in, then types another or,
        // given an empty text, accepts the one offered. The typed text is captured by value,
        // because the function runs after this call has returned.
        auto name = [&](const QString &typed) {
            prompter.dialogs.push_back([&presetName, typed](QDialog &d) {
                presetName = d.findChild<QLineEdit *>()->text();
                if (!typed.isEmpty()) {
                    d.findChild<QLineEdit *>()->setText(typed);
                }
                return int(QDialog::Accepted);
            });
        };
        // Answers and dialogs are used up in the order they are queued. Save and Delete ask a
        // question first, while Rename opens the name dialog at once.
        if (action == "rename") {
            name("Evening");
        } else {
            prompter.answers.push_back(Prompter::Answer::Yes); // "Save ...?" or "Delete ...?"
        }
        // Answers the offer to save the list as a new schedule. A second name dialog is queued
        // only for Yes, as No ends the matter.
        prompter.answers.push_back(saveAnew ? Prompter::Answer::Yes : Prompter::Answer::No);
        if (saveAnew) {
            name(QString());
        }
        action == "save"     ? m.dlg.OnSave()
        : action == "rename" ? m.dlg.OnRename()
                             : m.dlg.OnDelete();

        QCOMPARE(prompter.messages, QStringList{"The schedule \"Morning\" no longer exists: it was "
                                                "deleted elsewhere."});
        QCOMPARE(prompter.questions.last(), QString("Save the list as a new schedule?"));
        QCOMPARE(m.entries(), built);                   // nothing typed is lost
        QCOMPARE(stored(f.lib, f.morning), leftBehind); // nothing written under the old number
        if (!saveAnew) {
            // The deleted schedule must not come back, and it must leave the dialog's own list as
            // well.
            QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM Schedules"), 0);
            QCOMPARE(m.names(m.schedules()), QStringList{});
            return;
        }
        // Rename opens two dialogs and the later one overwrites the note, so the name checked is
        // the one offered for the new schedule.
        QCOMPARE(presetName, newName);
        QSqlQuery q(f.lib.db().db());
        q.exec(testSql("SELECT ID, Name FROM Schedules"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), newName);
        // The whole list goes to the new schedule's number, including the A added before the
        // schedule vanished.
        QCOMPARE(stored(f.lib, q.value(0).toInt()), built);
        QCOMPARE(m.names(m.schedules()), QStringList{newName});
        QCOMPARE(m.schedules()->currentItem()->text(), newName);
        // The new schedule now holds the list: nothing is left to save.
        ScriptedPrompter again;
        m.done()->click();
        QCOMPARE(again.questions, QStringList{});
    }

    void deleteNeedsYes()
    {
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        ScriptedPrompter prompter; // the default answer is No
        // Nothing is queued, so the deletion goes unconfirmed and the schedule must stay.
        m.dlg.OnDelete();
        QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM Schedules"), 1);
    }

    // Titles differing in case, accents and equal titles: each entry adds
    // its own item.
    void libraryEntriesNameTheirItems()
    {
        TestLibrary lib;
        QList<int> ids;
        // Two pairs differ only in case. An item looked up by title without regard to case would
        // give the same number for both of a pair.
        for (const QString &t :
             {QString("be still"), QString("Amazing"), QString::fromUtf8("Ébène"),
              QString("Be Still"), QString("amazing")}) {
            ids << lib.addItem(t, 4, t, "x");
        }
        auto doc = lib.openDocument();
        Manager m(*doc);
        m.dlg.OnKind(All);
        const QStringList shown = m.names(m.library());
        QVERIFY(shown.indexOf("Amazing") < shown.indexOf("be still"));
        // Rows are chosen by number and not by title, since the point is which item stands behind
        // each row.
        for (int i = 0; i < m.library()->count(); ++i) {
            m.library()->setCurrentRow(i);
            m.dlg.OnAdd();
        }
        QSet<int> added;
        const QStringList entries = m.dlg.contentEntries();
        for (int i = 0; i < entries.size(); ++i) {
            const int id = ItemIdOfContentEntry(entries[i]);
            added.insert(id);
            // The row in the content, the item's number and its title in the document must all
            // agree. Having the right titles is not enough if two entries share one item.
            QCOMPARE(m.content()->item(i)->text(), shown[i]);
            QCOMPARE(doc->ItemTitle(id), shown[i]);
        }
        // A set drops repeats, so five different items are needed to reach five.
        QCOMPARE(added.size(), ids.size());
    }

    // What the dialog saves is what the show shows, in order, with the
    // chosen transpositions.
    void savedScheduleIsShown()
    {
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.dlg.OnClear();
        m.dlg.OnKind(Songs);
        m.add("A");
        // The edit belongs to A, which was just added and selected. Adding B moves the selection
        // and hands the -2 to A.
        m.transpose()->setText("-2");
        m.add("B");
        ScriptedPrompter prompter;
        m.dlg.OnSave();
        // The document reads the schedule from the library, so this comes after the Save, and the
        // screens are built only once the schedule is chosen.
        f.doc->SelectSchedule(f.morning, "Morning");
        f.doc->BuildScreenList();
        const ScreenList &s = f.doc->screens();
        QCOMPARE(s.scheduleitemnames, (QStringList{"A", "B"}));
        QVERIFY(s.items.at(0).contains("verse a"));
        QVERIFY(s.items.at(1).contains("verse b"));
        // The entry's -2 takes the place of A's own 3 and is not added to it.
        QCOMPARE(s.TransposeAt(0), -2);
        QCOMPARE(s.TransposeAt(1), 0); // B's use starts with B's own transposition
    }

    void commandRequeriesTheCurrentSchedule()
    {
        Fixture f;
        f.doc->SelectSchedule(f.morning, "Morning");
        // Starts from the search results, so that the check below proves the command switched the
        // view back.
        DocumentTestAccess::modes(*f.doc).mainView = MainViewMode::SearchResults;
        ScriptedPrompter prompter;
        // Stands in for the operator's time in the dialog. Listing songs moves the record sets
        // that the document shares with it, which is what the command has to put right afterwards.
        prompter.dialogs.push_back([](QDialog &d) {
            qobject_cast<CScheduleManagerDlg *>(&d)->OnKind(Songs); // moves the record sets
            return int(QDialog::Accepted);
        });
        RunScheduleManager(*f.doc, nullptr);
        QVERIFY(!f.doc->modes().searchResults());
        // The record set must stand on the schedule's first entry again, which is B: its order
        // number 5 comes before A's 9.
        QCOMPARE(f.doc->scheduleItemSet().m_Item_ID, f.b);
    }
};

// Enters the class in the shared test run. As the class with Q_OBJECT is defined in a .cpp file,
// the generated .moc file has to be included after it, or its meta-object code would be missing at
// link time.
VESPERON_TEST(TestScheduleManager);
#include "tst_schedulemanager.moc"
