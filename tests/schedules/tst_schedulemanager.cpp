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

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

namespace {

enum Filter { All = 0, Titles, Songs, Liturgy, Chords, Pictures };

// "title:itemId:transpose" per row of a schedule, in Item_Order.
QStringList stored(TestLibrary &lib, int schedule)
{
    QSqlQuery q(lib.db().db());
    q.prepare("SELECT [Item ID], Transpose, Item_Order FROM [schedule items] WHERE Schedule_ID=? "
              "ORDER BY Item_Order");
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
    QSqlQuery q(lib.db().db());
    q.prepare("SELECT Item_Order FROM [schedule items] WHERE Schedule_ID=? ORDER BY Item_Order");
    q.addBindValue(schedule);
    q.exec();
    QList<int> values;
    while (q.next()) {
        values << q.value(0).toInt();
    }
    return values;
}

int scalar(TestLibrary &lib, const QString &sql)
{
    QSqlQuery q(lib.db().db());
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -1;
}

struct Manager
{
    explicit Manager(CVesperonDoc &doc) : dlg(doc) {}
    template <class T> T *get(const QString &name) { return dlg.findChild<T *>(name); }
    QListWidget *schedules() { return get<QListWidget>("list1015"); }
    QListWidget *content() { return get<QListWidget>("list1010"); }
    QListWidget *library() { return get<QListWidget>("list1009"); }
    QLineEdit *transpose() { return get<QLineEdit>("edit1026"); }
    QPushButton *button(int id) { return get<QPushButton>(QStringLiteral("button%1").arg(id)); }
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
        QStringList c;
        for (const QString &e : dlg.contentEntries()) {
            c << QStringLiteral("%1:%2").arg(ItemIdOfContentEntry(e)).arg(ScheduleContent::TransposeOf(e));
        }
        return c;
    }
    void selectSchedule(const QString &name)
    {
        const auto found = schedules()->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        schedules()->setCurrentItem(found.first());
    }
    void add(const QString &title)
    {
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
    Fixture()
    {
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        a = lib.addItem("A", 4, "ha", "verse a", 1);
        b = lib.addItem("B", 4, "hb", "verse b", 1);
        t = lib.addItem("T", 1, "title t", "", 0);
        y = lib.addItem("Y", 4, "hy", "verse y", 1);
        lib.exec(QStringLiteral("UPDATE items SET VPD=2 WHERE ID=%1").arg(y));
        lib.exec(QStringLiteral("UPDATE items SET Transpose=3 WHERE ID=%1").arg(a));
        morning = lib.addSchedule("Morning");
        lib.addEntry(morning, b, 5, 2);
        lib.addEntry(morning, a, 9, 999);
        doc = lib.openDocument();
    }
    QString entry(int item, int transpose) { return QStringLiteral("%1:%2").arg(item).arg(transpose); }

    TestLibrary lib;
    int a = 0, b = 0, t = 0, y = 0, morning = 0;
    std::unique_ptr<CVesperonDoc> doc;
};

} // namespace

class TestScheduleManager : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        for (const char *name : {"evening", "Advent", "Zion", "advent"}) {
            lib.addSchedule(name);
        }
        lib.addSchedule("Elsewhere", 2);
        auto doc = lib.openDocument();
        Manager m(*doc);
        QCOMPARE(m.names(m.schedules()), (QStringList{"Advent", "advent", "evening", "Zion"}));
        QCOMPARE(m.get<QComboBox>("combo1031")->currentText(), QString("Main"));
        QCOMPARE(m.transpose()->text(), QString("999"));
        QVERIFY(m.button(3)->isEnabled());
        QCOMPARE(m.content()->count(), 0);
        QCOMPARE(m.library()->count(), 0);
    }

    void selectingLoadsTheContent()
    {
        Fixture f;
        f.lib.exec(QStringLiteral("INSERT INTO [schedule items] (Schedule_ID, [Item ID], Item_Order, "
                                  "Transpose) VALUES (%1, 777, 12, -3)")
                       .arg(f.morning));
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        QCOMPARE(m.entries(), (QStringList{f.entry(f.b, 2), f.entry(f.a, 999), "777:-3"}));
        QCOMPARE(m.names(m.content()), (QStringList{"B", "A", "**unknown**"}));
        // A missing item's entry is kept on Save.
        ScriptedPrompter prompter;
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
        m.get<QComboBox>("combo1031")->setCurrentIndex(1);
        m.dlg.OnVpdChanged(1); // the library of another VPD
        QCOMPARE(m.names(m.library()), QStringList{});
        m.dlg.OnKind(Songs);
        QCOMPARE(m.names(m.library()), QStringList{"Y"});
        m.library()->setCurrentRow(0);
        emit m.library()->itemDoubleClicked(m.library()->item(0));
        m.content()->setCurrentRow(0);
        m.dlg.OnMoveDown();
        m.content()->setCurrentRow(0);
        m.dlg.OnMoveUp(); // the first cannot move up
        QCOMPARE(m.entries(),
                 (QStringList{f.entry(f.a, 999), f.entry(f.b, 2), f.entry(f.t, 0), f.entry(f.y, 0)}));
        ScriptedPrompter prompter;
        m.dlg.OnSave();
        QCOMPARE(prompter.questions, QStringList{"Save current settings as Morning?"});
        QCOMPARE(stored(f.lib, f.morning),
                 (QStringList{f.entry(f.a, 999), f.entry(f.b, 2), f.entry(f.t, 0), f.entry(f.y, 0)}));
        QCOMPARE(orders(f.lib, f.morning), (QList<int>{0, 1, 2, 3}));
        // The list stays, and a second Save writes the same again.
        QCOMPARE(m.content()->count(), 4);
        m.dlg.OnSave();
        QCOMPARE(stored(f.lib, f.morning).size(), 4);
        QCOMPARE(m.schedules()->currentItem()->text(), QString("Morning"));
    }

    void saveAnsweredNoOrWithoutScheduleWritesNothing()
    {
        Fixture f;
        Manager m(*f.doc);
        ScriptedPrompter prompter;
        m.dlg.OnSave(); // no schedule selected
        QVERIFY(prompter.questions.isEmpty());
        m.selectSchedule("Morning");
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
        QFETCH(int, stored);
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.content()->setCurrentRow(0);
        QCOMPARE(m.transpose()->text(), QString("2"));
        m.transpose()->setText(typed);
        ScriptedPrompter prompter;
        if (!saveAtOnce) {
            m.content()->setCurrentRow(1);
            QCOMPARE(m.transpose()->text(), QString("999"));
        }
        m.dlg.OnSave();
        QCOMPARE(prompter.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // A refused value stops the Save only when it is still in the edit.
        const bool saved = message.isEmpty() || !saveAtOnce;
        QCOMPARE(prompter.questions.size(), saved ? 1 : 0);
        QCOMPARE(::stored(f.lib, f.morning).first(),
                 f.entry(f.b, saved ? stored : 2));
    }

    // A write that fails leaves the schedule exactly as it was and says why.
    void failingSaveKeepsTheOldContent_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("insert refused")
            << "CREATE TRIGGER t BEFORE INSERT ON [schedule items] BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        QTest::newRow("third insert refused")
            << "CREATE TRIGGER t BEFORE INSERT ON [schedule items] WHEN NEW.Item_Order = 2 "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        QTest::newRow("delete refused")
            << "CREATE TRIGGER t BEFORE DELETE ON [schedule items] BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    }
    void failingSaveKeepsTheOldContent()
    {
        QFETCH(QString, trigger);
        Fixture f;
        f.lib.exec(trigger);
        const QStringList before = stored(f.lib, f.morning);
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        m.dlg.OnKind(Songs);
        m.add("A");
        m.add("B");
        ScriptedPrompter prompter;
        m.dlg.OnSave();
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
        QTest::newRow("hostile") << true << QString::fromUtf8("It's [Ünïcode] 100% \\ \"x\" ;--");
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
        m.get<QComboBox>("combo1031")->setCurrentIndex(1);
        m.dlg.OnVpdChanged(1);
        m.add("Y");
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([&](QDialog &d) {
            d.findChild<QLineEdit *>()->setText(name);
            return int(named ? QDialog::Accepted : QDialog::Rejected);
        });
        m.dlg.OnNew();
        QCOMPARE(prompter.questions, QStringList{"Save current settings as new schedule?"});
        QCOMPARE(m.content()->count(), 0);
        const int schedules = scalar(f.lib, "SELECT COUNT(*) FROM Schedules");
        QCOMPARE(schedules, named ? 2 : 1);
        if (named) {
            QSqlQuery q(f.lib.db().db());
            q.exec("SELECT ID, Name, VPD FROM Schedules ORDER BY ID DESC");
            QVERIFY(q.next());
            QCOMPARE(q.value(1).toString(), name);
            QCOMPARE(q.value(2).toInt(), 1); // the document's VPD, not the combo box's
            QCOMPARE(stored(f.lib, q.value(0).toInt()),
                     (QStringList{f.entry(f.b, 4), f.entry(f.y, 0)}));
            QVERIFY(m.names(m.schedules()).contains(name));
        }
        QCOMPARE(stored(f.lib, f.morning).size(), 2);
    }

    void newIsAllOrNothing()
    {
        Fixture f;
        f.lib.exec("CREATE TRIGGER t BEFORE INSERT ON [schedule items] BEGIN SELECT RAISE(ABORT, 'locked'); END");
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
        QCOMPARE(scalar(f.lib, "SELECT COUNT(*) FROM Schedules"), 1);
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
        m.selectSchedule("Morning");
        m.dlg.OnKind(Songs);
        m.add("A");
        const QStringList built = m.entries();
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText("Evening");
            return int(QDialog::Accepted);
        });
        f.lib.exec("BEGIN EXCLUSIVE");
        create ? m.dlg.OnNew() : m.dlg.OnSave();
        f.lib.exec("COMMIT");
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains("locked"),
                 qPrintable(prompter.messages.first()));
        QCOMPARE(stored(f.lib, f.morning), before);
        QCOMPARE(scalar(f.lib, "SELECT COUNT(*) FROM Schedules"), 1);
        QCOMPARE(m.entries(), built);
        QCOMPARE(m.names(m.schedules()), QStringList{"Morning"});
    }

    void renameAndDelete_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter");
        QTest::newRow("first") << QStringList{"A1", "B1", "C1"} << "A1" << "B1";
        QTest::newRow("middle") << QStringList{"A1", "B1", "C1"} << "B1" << "C1";
        QTest::newRow("last") << QStringList{"A1", "B1", "C1"} << "C1" << "B1";
        QTest::newRow("only") << QStringList{"A1"} << "A1" << "";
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
            lib.addEntry(ids[n], item, 0, names.indexOf(n));
        }
        auto doc = lib.openDocument();
        Manager m(*doc);
        m.selectSchedule(deleted);
        ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::Yes);
        m.dlg.OnDelete();
        QCOMPARE(prompter.questions, QStringList{"Delete - are you sure?"});
        QCOMPARE(scalar(lib, QStringLiteral("SELECT COUNT(*) FROM Schedules WHERE ID=%1").arg(ids[deleted])), 0);
        if (selectedAfter.isEmpty()) {
            QCOMPARE(m.schedules()->count(), 0);
            QCOMPARE(m.content()->count(), 0);
            return;
        }
        QCOMPARE(m.schedules()->currentItem()->text(), selectedAfter);
        QCOMPARE(m.entries(), QStringList{QStringLiteral("%1:%2").arg(item).arg(names.indexOf(selectedAfter))});

        prompter.dialogs.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText("Renamed 'one'");
            return int(QDialog::Accepted);
        });
        m.dlg.OnRename();
        QCOMPARE(m.schedules()->currentItem()->text(), QString("Renamed 'one'"));
        QCOMPARE(scalar(lib, QStringLiteral("SELECT COUNT(*) FROM Schedules WHERE Name='Renamed ''one''' AND ID=%1")
                                 .arg(ids[selectedAfter])),
                 1);
    }

    void deleteNeedsYes()
    {
        Fixture f;
        Manager m(*f.doc);
        m.selectSchedule("Morning");
        ScriptedPrompter prompter; // the default answer is No
        m.dlg.OnDelete();
        QCOMPARE(scalar(f.lib, "SELECT COUNT(*) FROM Schedules"), 1);
    }

    // Titles differing in case, accents and equal titles: each entry adds
    // its own item.
    void libraryEntriesNameTheirItems()
    {
        TestLibrary lib;
        QList<int> ids;
        for (const QString &t : {QString("be still"), QString("Amazing"), QString::fromUtf8("Ébène"),
                                 QString("Be Still"), QString("amazing")}) {
            ids << lib.addItem(t, 4, t, "x");
        }
        auto doc = lib.openDocument();
        Manager m(*doc);
        m.dlg.OnKind(All);
        const QStringList shown = m.names(m.library());
        QVERIFY(shown.indexOf("Amazing") < shown.indexOf("be still"));
        for (int i = 0; i < m.library()->count(); ++i) {
            m.library()->setCurrentRow(i);
            m.dlg.OnAdd();
        }
        QSet<int> added;
        const QStringList entries = m.dlg.contentEntries();
        for (int i = 0; i < entries.size(); ++i) {
            const int id = ItemIdOfContentEntry(entries[i]);
            added.insert(id);
            QCOMPARE(m.content()->item(i)->text(), shown[i]);
            QCOMPARE(doc->ItemTitle(id), shown[i]);
        }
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
        m.transpose()->setText("-2");
        m.add("B");
        ScriptedPrompter prompter;
        m.dlg.OnSave();
        f.doc->SelectSchedule(f.morning, "Morning");
        f.doc->BuildScreenList();
        const ScreenList &s = f.doc->screens();
        QCOMPARE(s.scheduleitemnames, (QStringList{"A", "B"}));
        QVERIFY(s.items.at(0).contains("verse a"));
        QVERIFY(s.items.at(1).contains("verse b"));
        QCOMPARE(s.TransposeAt(0), -2);
        QCOMPARE(s.TransposeAt(1), 0); // B's use starts with B's own transposition
    }

    void commandRequeriesTheCurrentSchedule()
    {
        Fixture f;
        f.doc->SelectSchedule(f.morning, "Morning");
        f.doc->modes.searchResults = true;
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &d) {
            qobject_cast<CScheduleManagerDlg *>(&d)->OnKind(Songs); // moves the record sets
            return int(QDialog::Accepted);
        });
        RunScheduleManager(*f.doc, nullptr);
        QVERIFY(!f.doc->modes.searchResults);
        QCOMPARE(f.doc->scheduleItemSet().m_Item_ID, f.b);
    }
};

VESPERON_TEST(TestScheduleManager);
#include "tst_schedulemanager.moc"
