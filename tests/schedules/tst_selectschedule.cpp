/*
 * Tests how a schedule gets chosen: from the text of a list entry, through the selection dialog,
 * to the command that loads the choice into the document. An entry is one string holding the name,
 * a run of blanks and the ID behind the last colon, and the helpers below build and read such
 * strings. The dialog tests work on the widgets directly, while the command tests queue scripts in
 * a ScriptedPrompter before RunSelectSchedule opens its dialog. Tests that need a document fill a
 * TestLibrary first and open the document from it afterwards.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "schedules/EntryListUi.h"
#include "schedules/ScheduleSelection.h"
#include "schedules/SelectScheduleDlg.h"
#include "store/ScheduleItemSet.h"

#include <QListWidget>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The blanks an entry carries between its name and the " : ID" part. The expectations spell them
// out here, so a change of the width in the entry format fails these tests.
QString filler()
{
    return QString(100, QLatin1Char(' '));
}

// Reads the rows through EntryText, because an item's own text() is the bare name and would not
// show which ID a row stands for.
QStringList listOf(QDialog &dlg)
{
    QStringList texts;
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("schedules"));
    for (int i = 0; i < list->count(); ++i) {
        texts << EntryText(*list->item(i));
    }
    return texts;
}

// A dialog script that selects the entry starting with name (none when
// empty) and closes with the given result.
std::function<int(QDialog &)> choose(const QString &name, int result = QDialog::Accepted)
{
    // Captures by value: the script runs later, when the arguments of choose() are gone.
    return [name, result](QDialog &dlg) {
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("schedules"));
        // An empty name ends the loop before its first pass, so the dialog closes with whatever
        // selection it opened with.
        for (int i = 0; i < list->count() && !name.isEmpty(); ++i) {
            // The blanks are part of the prefix, so only a whole name matches: "Easter" finds the
            // entry of "Easter" but not that of "Easter: dawn".
            if (EntryText(*list->item(i)).startsWith(name + filler())) {
                list->setCurrentRow(i);
            }
        }
        return result;
    };
}

// Collects the item IDs in the order of the document's own record set. It moves that set's cursor
// and leaves it at the end. With no records MoveFirst is skipped and the loop ends at once on
// IsEOF.
QList<int> entryItems(CVesperonDoc &doc)
{
    QList<int> ids;
    CScheduleItemSet &set = doc.scheduleItemSet();
    if (set.GetRecordCount() > 0) {
        set.MoveFirst();
    }
    for (; !set.IsEOF(); set.MoveNext()) {
        ids << set.m_Item_ID;
    }
    return ids;
}

// Counts the focus frames the style is asked to draw.
class FocusFrameCounter : public QProxyStyle
{
public:
    // Mutable because drawPrimitive is const. The count is never reset, so a test has to compare
    // it before causing the next frame.
    mutable int frames = 0;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Only counts; the call still goes on to the base style, so the widget is painted as
        // usual.
        if (element == PE_FrameFocusRect) {
            ++frames;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

class TestSelectSchedule : public QObject
{
    Q_OBJECT
private slots:
    void readsTheNumbersBehindTheFiller_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry") << ScheduleEntry("Easter", 17) << 17 << "Easter" + filler() + " ";
        // The last colon separates the ID, so a colon within the name stays part of the name.
        QTest::newRow("name with colon")
            << ScheduleEntry("Easter: dawn", 5) << 5 << "Easter: dawn" + filler() + " ";
        QTest::newRow("empty") << "" << 0 << "";
        // Without a colon there is neither an ID nor a name: 0 and an empty string.
        QTest::newRow("no colon") << "Easter 17" << 0 << "";
        QTest::newRow("no digits") << "Easter : x12" << 0 << "Easter ";
        // Reading stops at the first character that is no digit, so "12ab" gives 12, while " x12"
        // in the row above has no leading number and gives 0.
        QTest::newRow("digits then text") << "E:12ab" << 12 << "E";
        // 99999999999 exceeds the largest 32-bit int, 2147483647, and yields 0 instead of a
        // wrapped number.
        QTest::newRow("too large for an int") << "E : 99999999999" << 0 << "E ";
    }
    void readsTheNumbersBehindTheFiller()
    {
        QFETCH(QString, entry);
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(IdAfterLastColon(entry), id);
        QCOMPARE(NameBeforeLastColon(entry), name);
    }

    // A content entry ends in two numbers, here 42 and -2. The item ID stands between the last two
    // colons and the second number behind the last one, which may be negative. The title stops at
    // the colon in "Psalm 23: The Lord", whereas the visible text runs on to the blanks. Entries
    // without two numbers give item ID 0.
    void contentEntries()
    {
        const QString entry = ContentEntry("Psalm 23: The Lord", 42, -2);
        QCOMPARE(entry, "Psalm 23: The Lord" + filler() + " : 42:-2");
        QCOMPARE(ItemIdOfContentEntry(entry), 42);
        QCOMPARE(IdAfterLastColon(entry), -2);
        QCOMPARE(TitleOfContentEntry(entry), QString("Psalm 23"));
        QCOMPARE(VisibleTextOfEntry(entry), QString("Psalm 23: The Lord"));
        QCOMPARE(ItemIdOfContentEntry("only:one"), 0);
        QCOMPARE(ItemIdOfContentEntry(":"), 0);
    }

    void listsTheCurrentVpdInBothOrders()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        // Added as Beta, Alpha, Gamma, so the order of insertion, its reverse and the alphabet all
        // differ and no two can be mistaken for each other. "Elsewhere" belongs to VPD 2 and may
        // appear in neither list.
        const int beta = lib.addSchedule("Beta");
        const int alpha = lib.addSchedule("Alpha");
        lib.addSchedule("Elsewhere", 2);
        const int gamma = lib.addSchedule("Gamma");
        auto doc = lib.openDocument();

        ScriptedPrompter prompter;
        CSelectScheduleDlg dlg(*doc, ScheduleOrder::RecentAddition);
        const QStringList newestFirst{ScheduleEntry("Gamma", gamma), ScheduleEntry("Alpha", alpha),
                                      ScheduleEntry("Beta", beta)};
        const QStringList alphabetic{ScheduleEntry("Alpha", alpha), ScheduleEntry("Beta", beta),
                                     ScheduleEntry("Gamma", gamma)};
        QVERIFY(dlg.findChild<QRadioButton *>("recentAddition")->isChecked());
        QCOMPARE(listOf(dlg), newestFirst);
        QVERIFY(dlg.selectedText().isEmpty());

        // click() acts like the user and also emits clicked(), which setChecked() would not.
        dlg.findChild<QRadioButton *>("alphabetic")->click();
        QCOMPARE(dlg.order(), ScheduleOrder::Alphabetic);
        QCOMPARE(listOf(dlg), alphabetic);
        dlg.findChild<QRadioButton *>("recentAddition")->click();
        QCOMPARE(listOf(dlg), newestFirst);
        QVERIFY(prompter.messages.isEmpty());
    }

    // However wide the dialog, a row shows the name and nothing of the
    // filler and ID behind it; the code still reads the whole entry.
    void rowsShowOnlyTheName()
    {
        TestLibrary lib;
        const int easter = lib.addSchedule("Easter");
        const int dawn = lib.addSchedule("Easter: dawn");
        auto doc = lib.openDocument();
        CSelectScheduleDlg dlg(*doc, ScheduleOrder::Alphabetic);
        // Wide enough that the blanks alone could not push the ID out of sight.
        dlg.resize(4000, 600);
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("schedules"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QString("Easter"));
        QCOMPARE(list->item(1)->text(), QString("Easter: dawn"));
        // An invalid QVariant means no tooltip is set, so the full entry does not show up there
        // either.
        QCOMPARE(list->item(1)->data(Qt::ToolTipRole), QVariant());
        list->setCurrentRow(1);
        QCOMPARE(dlg.selectedText(), ScheduleEntry("Easter: dawn", dawn));
        list->setCurrentRow(0);
        QCOMPARE(dlg.selectedText(), ScheduleEntry("Easter", easter));
    }

    // Focus on the list makes its first row current without selecting it; no
    // focus frame may then suggest a choice that OK would take.
    void noFocusFrameWithoutASelection()
    {
        TestLibrary lib;
        lib.addSchedule("First");
        lib.addSchedule("Second");
        auto doc = lib.openDocument();
        FocusFrameCounter style; // outlives the dialog that uses it
        CSelectScheduleDlg dlg(*doc, ScheduleOrder::Alphabetic);
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("schedules"));
        list->setStyle(&style);
        dlg.show();
        dlg.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the checks below have to
        // wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        list->setFocus();
        // NoUpdate moves the current index and leaves the selection alone; setCurrentRow would
        // select the row as well.
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
        QVERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());

        // grab() paints the viewport at once, so the count is up to date when it returns.
        list->viewport()->grab();
        QCOMPARE(style.frames, 0);
        QVERIFY(dlg.selectedText().isEmpty());

        // The selected row keeps the frame that shows where the keys act.
        list->setCurrentRow(1);
        // The count was still 0 above, so a frame found now comes from this painting.
        list->viewport()->grab();
        QVERIFY(style.frames > 0);
    }

    void selectScheduleCommand_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("expectedName"); // before the filler; "-" for empty
        QTest::addColumn<bool>("expectedSecond");  // the items are the second schedule's
        QTest::newRow("plain name") << "Second" << true << "Second" << true;
        QTest::newRow("name with colon") << "Evening: 6pm" << true << "Evening: 6pm" << false;
        // OK with nothing selected is a valid choice that leaves no schedule: ID 0, an empty name
        // and no items.
        QTest::newRow("OK without selection") << "" << true << "-" << false;
        QTest::newRow("cancel") << "Second" << false << "First" << false;
    }
    void selectScheduleCommand()
    {
        QFETCH(QString, choice);
        QFETCH(bool, accepted);
        QFETCH(QString, expectedName);
        QFETCH(bool, expectedSecond);
        TestLibrary lib;
        const int a = lib.addItem("A", 1, "", "a");
        const int b = lib.addItem("B", 1, "", "b");
        const int c = lib.addItem("C", 1, "", "c");
        const int first = lib.addSchedule("First");
        const int second = lib.addSchedule("Second");
        const int evening = lib.addSchedule("Evening: 6pm");
        lib.addEntry(first, a, 1);
        // Item c goes in before b but with the higher position, so the expected {b, c} proves
        // sorting by position, not by insertion.
        lib.addEntry(second, c, 2);
        lib.addEntry(second, b, 1);
        lib.addEntry(evening, a, 1);
        lib.addEntry(evening, c, 2);
        auto doc = lib.openDocument();

        ScriptedPrompter prompter;
        prompter.dialogs.push_back(choose("First"));
        // QCOMPARE cannot be used in here, since it leaves by a bare return and this lambda
        // returns an int. A wrong first row is answered with Rejected, which makes the rows that
        // expect acceptance fail.
        prompter.dialogs.push_back([&](QDialog &dlg) {
            // The command opens on the newest schedules first.
            const QStringList entries = listOf(dlg);
            if (entries.value(0) != ScheduleEntry("Evening: 6pm", evening)) {
                return int(QDialog::Rejected);
            }
            return choose(choice, accepted ? QDialog::Accepted : QDialog::Rejected)(dlg);
        });
        // The first run makes "First" current, so the second has a schedule to replace or, on
        // Cancel, to keep.
        RunSelectSchedule(*doc, nullptr);
        QCOMPARE(doc->selection().currentScheduleID, first);
        // Leftover state from earlier work: accepting a choice has to clear all of it, Cancel has
        // to keep it.
        DocumentTestAccess::pieces(*doc).start("left over", QString());
        DocumentTestAccess::modes(*doc).playerFileMode = true;
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::Statistics;
        // Created after the first run, so it counts the signals of the second one alone.
        QSignalSpy updates(doc.get(), &CVesperonDoc::viewsNeedUpdate);

        RunSelectSchedule(*doc, nullptr);

        QCOMPARE(prompter.dialogRuns, 2);
        // Holds for Cancel too: the command asks for one update of the views whatever the answer.
        QCOMPARE(updates.count(), 1);
        // The document keeps the name as it stands before the last colon, with the blanks and one
        // more space.
        const QString name = expectedName == "-" ? QString() : expectedName + filler() + " ";
        QCOMPARE(doc->selection().currentScheduleName, name);
        QCOMPARE(doc->title(), name);
        if (!accepted) {
            // Cancel changes nothing: the schedule named in the title stays
            // the one that Go shows.
            QCOMPARE(doc->selection().currentScheduleID, first);
            QCOMPARE(entryItems(*doc), QList<int>{a});
            QVERIFY(doc->modes().playerFileMode && doc->modes().statistics());
            QVERIFY(doc->pieces().piecesLeft());
            return;
        }
        const int expectedId = choice.isEmpty() ? 0 : choice == "Second" ? second : evening;
        QCOMPARE(doc->selection().currentScheduleID, expectedId);
        const QList<int> expectedItems = choice.isEmpty() ? QList<int>{}
                                         : expectedSecond ? QList<int>{b, c}
                                                          : QList<int>{a, c};
        QCOMPARE(entryItems(*doc), expectedItems);
        QVERIFY(!doc->pieces().piecesLeft());
        QVERIFY(!doc->modes().playerFileMode && !doc->modes().searchResults() &&
                !doc->modes().printableItem() && !doc->modes().statistics());
    }

    void emptyVpdLeavesNoSchedule()
    {
        TestLibrary lib;
        lib.addSchedule("Other VPD", 2);
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // Accepts only if the list is empty; the schedule in VPD 2 must not be offered.
        prompter.dialogs.push_back([](QDialog &dlg) {
            return listOf(dlg).isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // A stale ID, so that the 0 below can only come from the command.
        DocumentTestAccess::selection(*doc).currentScheduleID = 3;
        RunSelectSchedule(*doc, nullptr);
        QCOMPARE(doc->selection().currentScheduleID, 0);
        QCOMPARE(doc->title(), QString());
    }
};

VESPERON_TEST(TestSelectSchedule);
#include "tst_selectschedule.moc"
