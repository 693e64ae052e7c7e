#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/ScheduleContent.h"
#include "schedules/ScheduleManagerDlg.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "widgets/DialogControlsUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

using Control = CScheduleManagerDlg::Control;
constexpr int kSongs = 2;

// "itemId:transpose" per stored entry, in order; "!" marks an order number
// that is not its position (entries of two saves mixed).
QStringList stored(TestLibrary &lib, int schedule)
{
    QSqlQuery q = lib.db().query(QStringLiteral("SELECT [Item ID], [Transpose], [Item_Order] "
                                                "FROM [schedule items] WHERE [Schedule_ID]=? "
                                                "ORDER BY [Item_Order], [ID]"),
                                 {schedule});
    QStringList rows;
    // While a row is being formatted, rows.size() is the number of rows already taken, which is
    // the order number expected next. Order numbers 0, 0, 1 would leave the first row unmarked and
    // put "!" on the other two, since 0 is not 1 and 1 is not 2.
    while (q.next()) {
        rows << QStringLiteral("%1:%2%3")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toInt() == rows.size() ? "" : "!");
    }
    return rows;
}

// The schedule manager of one of two documents sharing a library, showing
// the schedule "Morning".
struct Manager
{
    explicit Manager(CVesperonDoc &doc) : dlg(doc)
    {
        const auto found = list(Control::ScheduleList)->findItems("Morning", Qt::MatchExactly);
        if (!found.isEmpty()) {
            list(Control::ScheduleList)->setCurrentItem(found.first());
        }
        // Fills the library list with songs. Without a kind chosen that list is empty, and add()
        // would find no title in it.
        dlg.OnKind(kSongs);
    }
    QListWidget *list(Control id) { return FindControl<QListWidget>(dlg, id); }
    QStringList entries()
    {
        QStringList c;
        for (const QString &e : dlg.contentEntries()) {
            c << QStringLiteral("%1:%2")
                     .arg(ItemIdOfContentEntry(e))
                     .arg(ScheduleContent::TransposeOf(e));
        }
        return c;
    }
    void add(const QString &title)
    {
        // A missing title fails the test, but the macro returns from this helper alone. The
        // calling test runs on and may report further failures that follow from this one.
        const auto found = list(Control::LibraryList)->findItems(title, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(title));
        list(Control::LibraryList)->setCurrentItem(found.first());
        dlg.OnAdd();
    }
    void removeFirst()
    {
        list(Control::ContentList)->setCurrentRow(0);
        dlg.OnRemove();
    }
    // Save, answering Yes to "Save current settings as Morning?".
    void saveIt(ScriptedPrompter &prompter)
    {
        prompter.answers.push_back(Prompter::Answer::Yes);
        dlg.OnSave();
    }

    CScheduleManagerDlg dlg;
};

// Morning starts as A with transposition 999 (none) and B with 2, at order numbers 0 and 1. The
// library is declared before the documents, so the documents are destroyed first, while the
// library they were opened from still exists.
struct Fixture
{
    Fixture()
    {
        a = lib.addItem("A", 4, "ha", "verse a", 1);
        b = lib.addItem("B", 4, "hb", "verse b", 1);
        c = lib.addItem("C", 4, "hc", "verse c", 1);
        morning = lib.addSchedule("Morning");
        lib.addEntry(morning, a, 0, 999);
        lib.addEntry(morning, b, 1, 2);
        first = lib.openDocument();
        second = lib.openDocument();
    }
    QString entry(int item, int transpose) const
    {
        return QStringLiteral("%1:%2").arg(item).arg(transpose);
    }

    TestLibrary lib;
    int a = 0, b = 0, c = 0, morning = 0;
    std::unique_ptr<CVesperonDoc> first, second;
};

} // namespace

// Two PCs save one schedule: the stored content is always one save's whole
// list, and the second save is asked about the first one's change.
class TestScheduleConflicts : public QObject
{
    Q_OBJECT
private slots:
    void secondSaveAsks_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("show theirs") << int(Prompter::Conflict::ShowTheirs);
        QTest::newRow("keep mine") << int(Prompter::Conflict::KeepMine);
        QTest::newRow("cancel") << int(Prompter::Conflict::Cancel);
    }
    void secondSaveAsks()
    {
        QFETCH(int, choice);
        Fixture f;
        Manager theirs(*f.first);
        Manager mine(*f.second);
        ScriptedPrompter prompter;
        theirs.add("C");
        theirs.saveIt(prompter);
        const QStringList theirList{f.entry(f.a, 999), f.entry(f.b, 2), f.entry(f.c, 0)};
        QCOMPARE(stored(f.lib, f.morning), theirList);

        mine.removeFirst();
        const QStringList myList{f.entry(f.b, 2)};
        QCOMPARE(mine.entries(), myList);
        prompter.conflictAnswers.push_back(Prompter::Conflict(choice));
        mine.saveIt(prompter);
        QCOMPARE(prompter.conflicts.size(), 1);
        QVERIFY2(prompter.conflicts.first().contains("the items of the schedule \"Morning\""),
                 qPrintable(prompter.conflicts.first()));

        switch (Prompter::Conflict(choice)) {
        case Prompter::Conflict::ShowTheirs: {
            QCOMPARE(stored(f.lib, f.morning), theirList);
            QCOMPARE(mine.entries(), theirList);
            // My list, replaced on screen, waits on the clipboard: its one
            // entry's title, no filler and no numbers.
            const QString kept = QGuiApplication::clipboard()->text();
            QVERIFY2(kept.startsWith("B") && !kept.contains('\n') && !kept.contains("  "),
                     qPrintable(kept));
            QVERIFY2(prompter.messages.size() == 1 &&
                         prompter.messages.first().contains("clipboard"),
                     qPrintable(prompter.messages.join('\n')));
            break;
        }
        case Prompter::Conflict::KeepMine:
            QCOMPARE(stored(f.lib, f.morning), myList);
            QCOMPARE(mine.entries(), myList);
            break;
        case Prompter::Conflict::Cancel:
            QCOMPARE(stored(f.lib, f.morning), theirList);
            QCOMPARE(mine.entries(), myList);
            // Still unsaved: leaving asks.
            prompter.answers.push_back(Prompter::Answer::Cancel);
            mine.dlg.done(QDialog::Accepted);
            QVERIFY(prompter.questions.last().startsWith("Save the changes to Morning"));
            return;
        }
        // Up to date now: saving again asks nothing more.
        mine.add("A");
        mine.saveIt(prompter);
        QCOMPARE(prompter.conflicts.size(), 1);
        QCOMPARE(stored(f.lib, f.morning), mine.entries());
    }

    // What the box names: the items, their order or their transpositions.
    void changeIsNamed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("words");
        // With order numbers 0 and 1, subtracting from 1 swaps them: A goes from 0 to 1 and B from
        // 1 to 0, while items and transpositions stay the same.
        QTest::newRow("order") << "UPDATE [schedule items] SET [Item_Order]=1-[Item_Order]"
                               << "the order of the items of";
        QTest::newRow("transposition") << "UPDATE [schedule items] SET [Transpose]=5"
                                       << "the transpositions of";
        // Removes B, the one entry with transposition 2, and leaves A.
        QTest::newRow("items") << "DELETE FROM [schedule items] WHERE [Transpose]=2"
                               << "the items of";
    }
    void changeIsNamed()
    {
        QFETCH(QString, change);
        QFETCH(QString, words);
        Fixture f;
        Manager mine(*f.second);
        f.lib.db().query(change, {});
        mine.add("C");
        ScriptedPrompter prompter;
        mine.saveIt(prompter);
        QCOMPARE(prompter.conflicts.size(), 1);
        // The word "changed" in front matters: "the items of" is also the end of "the order of the
        // items of", so without it the "items" row would accept the message for a new order.
        QVERIFY2(prompter.conflicts.first().contains("changed " + words + " the schedule"),
                 qPrintable(prompter.conflicts.first()));
    }

    // Deleted on the other PC: the schedule is gone, not changed; the list
    // is offered as a new schedule.
    void deletedMeanwhile()
    {
        Fixture f;
        Manager theirs(*f.first);
        Manager mine(*f.second);
        ScriptedPrompter prompter;
        QVERIFY(ScheduleContent::Remove(*f.first, f.morning));
        mine.add("C");
        prompter.answers.push_back(Prompter::Answer::Yes); // Save as Morning?
        prompter.answers.push_back(Prompter::Answer::No);  // not as a new schedule
        mine.dlg.OnSave();
        QVERIFY(prompter.conflicts.isEmpty());
        QVERIFY2(prompter.messages.join('|').contains("no longer exists"),
                 qPrintable(prompter.messages.join('|')));
        // Zero shows two things: the removal took the entries along, and the save wrote nothing
        // under the old schedule number.
        QCOMPARE(f.lib.scalar("SELECT COUNT(*) FROM [schedule items]"), 0);
    }

    // Without a loaded list to compare with (Keep mine), a save replaces
    // every entry under the schedule's lock: never a mix of two lists.
    void writesAreNeverMixed()
    {
        Fixture f;
        const QStringList one{ContentEntry("A", f.a, 1), ContentEntry("C", f.c, 3)};
        const QStringList two{ContentEntry("B", f.b, 2)};
        // The lists differ in length, so rows left over from the longer one would show: after A
        // and C, the next round must leave B alone, without C at position 1.
        for (int i = 0; i < 4; ++i) {
            CVesperonDoc &doc = i % 2 ? *f.second : *f.first;
            const QStringList &list = i % 2 ? two : one;
            QCOMPARE(ScheduleContent::Write(doc, f.morning, list),
                     ScheduleContent::WriteOutcome::Written);
            QStringList expected;
            for (const QString &e : list) {
                expected << f.entry(ItemIdOfContentEntry(e), ScheduleContent::TransposeOf(e));
            }
            QCOMPARE(stored(f.lib, f.morning), expected);
        }
    }

    // Two connections saving one schedule at the same time, over and over:
    // each save waits for the other, and what is stored is always one whole
    // list.
    void simultaneousSavesNeverMix()
    {
        Fixture f;
        const QStringList one{ContentEntry("A", f.a, 1), ContentEntry("C", f.c, 3),
                              ContentEntry("A", f.a, 4)};
        const QStringList two{ContentEntry("B", f.b, 2), ContentEntry("C", f.c, 5)};
        constexpr int kRounds = 25;
        std::atomic<int> otherFailures{0};
        // The lambda uses the fixture, the list and the counter by reference, so they must live
        // until join(). It counts database errors instead of letting them out, because an
        // exception that leaves a thread function ends the program.
        std::thread other([&] {
            // A connection belongs to the thread that opened it.
            auto doc = f.lib.openDocument();
            for (int i = 0; i < kRounds; ++i) {
                try {
                    ScheduleContent::Write(*doc, f.morning, one);
                } catch (const DatabaseError &) {
                    ++otherFailures;
                }
            }
        });
        const QStringList oneRows{f.entry(f.a, 1), f.entry(f.c, 3), f.entry(f.a, 4)};
        const QStringList twoRows{f.entry(f.b, 2), f.entry(f.c, 5)};
        QStringList mixed;
        for (int i = 0; i < kRounds; ++i) {
            // Problems are collected instead of checked with QVERIFY here. The macro would return
            // from the test before join(), and destroying a thread that is still joinable
            // terminates the program.
            if (ScheduleContent::Write(*f.second, f.morning, two) !=
                ScheduleContent::WriteOutcome::Written) {
                mixed << QStringLiteral("not written");
            }
            const QStringList rows = stored(f.lib, f.morning);
            // The other thread may save between this thread's write and its read, so either
            // complete list is accepted; anything else is a mixture.
            if (rows != oneRows && rows != twoRows) {
                mixed << rows.join(' ');
            }
        }
        other.join();
        QCOMPARE(otherFailures.load(), 0);
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(" | ")));
        const QStringList rows = stored(f.lib, f.morning);
        QVERIFY2(rows == oneRows || rows == twoRows, qPrintable(rows.join(' ')));
    }
};

VESPERON_TEST(TestScheduleConflicts);
#include "tst_scheduleconflicts.moc"
