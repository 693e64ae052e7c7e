/*
 * Drives the Copy dialog through its own widgets on a test library and checks the rows it writes.
 * A test fills the library, opens the document, builds the dialog, picks a kind, an item and
 * sometimes a target VPD, and clicks Copy. The outcome is then read back over the test's own
 * connection, while the scripted prompter collects the messages the dialog would show. Rows must
 * be in place before a kind is chosen, because that choice fills the item list.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ItemFilters.h"
#include "document/VesperonDoc.h"
#include "library/CopyItemsDlg.h"
#include "store/Database.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/ItemListUi.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

constexpr int kSongs = 2; // filter number of "Songs"

// A library with VPD 1 "Main" and VPD 2 "Youth", a document on it, and a
// scripted prompter.
struct Fixture
{
    // Members are destroyed in reverse order, so the document goes before the library it was
    // opened from.
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    ScriptedPrompter prompter;

    // Only Youth is inserted here: the library already holds Main under ID 1.
    Fixture() { lib.exec(QStringLiteral("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')")); }
    // Kept apart from the constructor so that a test can add its rows first. The fixture owns the
    // document, and a second call would replace it and leave earlier references dangling. The
    // current VPD becomes 1, which makes Main the target the dialog starts with.
    CVesperonDoc &open()
    {
        doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentVPD = 1;
        return *doc;
    }
    // The first row of a query on the test's own connection, read and let
    // go at once: an open statement would keep the dialog from writing.
    QVariantList row(const QString &sql)
    {
        QSqlQuery q(lib.db().db());
        // Stays empty when the query fails or finds no row, so callers compare the size before
        // they index the values.
        QVariantList values;
        if (q.exec(testSql(sql)) && q.next()) {
            for (int i = 0; i < q.record().count(); ++i) {
                values << q.value(i);
            }
        }
        return values;
    }
    int itemCount() { return lib.scalar(QStringLiteral("SELECT COUNT(*) FROM items")); }
    // Stands for the row just inserted as long as new IDs are higher than the ones before. If
    // nothing was inserted it gives an older row, so the tests also compare it with the source ID
    // or count rows.
    int lastItemId() { return lib.scalar(QStringLiteral("SELECT MAX(ID) FROM items")); }
};

// Handles on the dialog's widgets, looked up once on construction. It owns none of them, so the
// dialog must outlive it.
struct Controls
{
    using Control = CCopyItemsDlg::Control;
    // In the initialisers dlg means the parameter, not the member of that name, which is
    // initialised last and could not be used yet.
    explicit Controls(QDialog &dlg)
        : items(FindControl<QListWidget>(dlg, Control::ItemList)),
          vpds(FindControl<QListWidget>(dlg, Control::VpdList)),
          title(FindControl<QLineEdit>(dlg, Control::TitleEdit)),
          done(FindControl<QPushButton>(dlg, Control::Done)),
          copy(FindControl<QPushButton>(dlg, Control::Copy)), dlg(dlg)
    {}
    bool complete() const { return items && vpds && title && done && copy; }
    // Finds the button by its object name, "filter" followed by the radioId of the filter's table
    // entry, and gives null when no button has that name.
    QRadioButton *radio(int filterNumber) const
    {
        return dlg.findChild<QRadioButton *>(
            QStringLiteral("filter%1").arg(ItemFilters::filter(filterNumber).radioId));
    }
    void chooseKind(int filterNumber) const { radio(filterNumber)->click(); }
    // The texts come in display order, so a comparison with this list checks the sorting as well
    // as the contents.
    QStringList entries(const QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }
    // Selects the n-th entry (from 0) whose text is 'text'.
    bool select(QListWidget *list, const QString &text, int occurrence = 0) const
    {
        for (int i = 0; i < list->count(); ++i) {
            // The right side of && runs only for a matching text, so occurrence counts down once
            // per match. With occurrence 1 the first match finds 1 and leaves 0, and the second
            // match is the one taken.
            if (list->item(i)->text() == text && occurrence-- == 0) {
                list->setCurrentRow(i);
                return true;
            }
        }
        return false;
    }

    QListWidget *items;
    QListWidget *vpds;
    QLineEdit *title;
    QPushButton *done;
    QPushButton *copy;
    QDialog &dlg;
};

} // namespace

class TestCopyItems : public QObject
{
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<int>("currentVPD");
        QTest::addColumn<QString>("selected");
        QTest::newRow("current VPD") << 2 << "Youth";
        // No VPD has ID 99, so the selection falls to the first entry of the list. That is Choir,
        // which sorts first by name although its ID is 3.
        QTest::newRow("current VPD not in the table") << 99 << "Choir";
    }
    void opening()
    {
        QFETCH(int, currentVPD);
        QFETCH(QString, selected);
        Fixture f;
        // Choir has the highest ID but the first name, which tells a list sorted by name from one
        // sorted by ID.
        f.lib.exec(QStringLiteral("INSERT INTO VPD (ID, Name) VALUES (3, 'Choir')"));
        f.lib.addItem(QStringLiteral("Amazing Grace"), 3, QString(), QStringLiteral("words"));
        CVesperonDoc &doc = f.open();
        // Replaces the 1 set by open(), and must do so before the dialog is built, since its
        // constructor picks the selected VPD.
        DocumentTestAccess::selection(doc).currentVPD = currentVPD;
        CCopyItemsDlg dlg(doc);
        Controls c(dlg);
        QVERIFY(c.complete());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Copy"));
        QCOMPARE(c.entries(c.vpds), (QStringList{"Choir", "Main", "Youth"}));
        QCOMPARE(c.vpds->selectedItems().size(), 1);
        QCOMPARE(c.vpds->selectedItems().first()->text(), selected);
        // The library does hold an item, but nothing is listed until a kind is chosen.
        QCOMPARE(c.items->count(), 0);
        QVERIFY(!c.copy->isEnabled());
        QVERIFY(c.title->text().isEmpty());
        // Every filter number must have its radio button, and none of them may be checked at the
        // start.
        for (int n = 0; n < ItemFilters::kCount; ++n) {
            QVERIFY(c.radio(n) && !c.radio(n)->isChecked());
        }
    }

    void copyTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keepTitle"); // else type newTitle into "As"
        // Also the title expected on the copy, so it repeats the source's title in the row that
        // keeps it.
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<int>("targetId");
        QTest::addColumn<QStringList>("listedAfter");
        QTest::newRow("same title, current VPD")
            << "Main" << true << "Amazing Grace" << 1
            << QStringList{"Amazing Grace", "Amazing Grace", "Be Still"};
        QTest::newRow("new title, current VPD")
            << "Main" << false << "Amazing Grace 2" << 1
            << QStringList{"Amazing Grace", "Amazing Grace 2", "Be Still"};
        // An empty title is accepted like another one and sorts to the top of the refilled list.
        QTest::newRow("empty title")
            << "Main" << false << "" << 1 << QStringList{"", "Amazing Grace", "Be Still"};
        // The copy goes to VPD 2 while VPD 1 is current, so the refilled list shows just the two
        // old songs.
        QTest::newRow("other VPD")
            << "Youth" << false << "Grace (youth)" << 2 << QStringList{"Amazing Grace", "Be Still"};
    }
    void copyTarget()
    {
        QFETCH(QString, target);
        QFETCH(bool, keepTitle);
        QFETCH(QString, newTitle);
        QFETCH(int, targetId);
        QFETCH(QStringList, listedAfter);
        Fixture f;
        f.lib.addItem(QStringLiteral("Be Still"), 3, QString(), QStringLiteral("be still"));
        const int source =
            f.lib.addItem(QStringLiteral("Amazing Grace"), 3, QString(), QStringLiteral("grace"));
        // The last argument is the subtype, and 0 marks a title. This row must therefore stay out
        // of the list of songs below.
        f.lib.addItem(QStringLiteral("A title"), 1, QStringLiteral("heading"), QString(), 0);
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        c.chooseKind(kSongs);
        QCOMPARE(c.entries(c.items), (QStringList{"Amazing Grace", "Be Still"}));
        // A kind alone is not enough: Copy waits for a selected item.
        QVERIFY(!c.copy->isEnabled());

        QVERIFY(c.select(c.items, QStringLiteral("Amazing Grace")));
        QCOMPARE(c.title->text(), QStringLiteral("Amazing Grace"));
        QVERIFY(c.copy->isEnabled());
        if (!keepTitle) {
            // Typed after the item is selected, because selecting puts the item's own title into
            // this edit.
            c.title->setText(newTitle);
        }
        QVERIFY(c.select(c.vpds, target));
        const int before = f.itemCount();
        c.copy->click();

        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(f.itemCount(), before + 1);
        const int copy = f.lastItemId();
        QVERIFY(copy != source);
        const QVariantList r =
            f.row(QStringLiteral("SELECT Title, VPD, Field1 FROM items WHERE ID=%1").arg(copy));
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.at(0).toString(), newTitle);
        QCOMPARE(r.at(1).toInt(), targetId);
        QCOMPARE(r.at(2).toString(), QStringLiteral("grace"));

        // Refilled under the filter in force; nothing chosen until the next selection.
        QCOMPARE(c.entries(c.items), listedAfter);
        QVERIFY(c.title->text().isEmpty());
        QVERIFY(!c.copy->isEnabled());
        QVERIFY(c.select(c.items, QStringLiteral("Be Still")));
        QCOMPARE(c.title->text(), QStringLiteral("Be Still"));
        QVERIFY(c.copy->isEnabled());
        // No VPD is picked again before this second copy. The checks that follow cover the
        // messages and the row count, not the VPD it went to.
        c.copy->click();
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(f.itemCount(), before + 2);
    }

    void copiedColumns()
    {
        Fixture f;
        const int source = f.lib.addItem(QStringLiteral("Source"), 6, QStringLiteral("h1"),
                                         QStringLiteral("field 1\nline 2"), 3, QStringLiteral("h2"),
                                         QStringLiteral("field 2"));
        // Fills the columns that addItem was given no values for, so that a column left out of the
        // copy has something to lose.
        f.lib.exec(QStringLiteral("UPDATE items SET Heading2_alt='alt', FileName='song.txt', "
                                  "Background=4, Foreground=5, Foreground2=3, PreferFlats=1, "
                                  "Transpose=-3, Flag1=1, Flag2=1, Flag3=1, Flag4=1, BPM=120 "
                                  "WHERE ID=%1")
                       .arg(source));
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        // The source has subtype 3, which the Songs filter would not list, so it is looked up
        // under the filter for all kinds.
        c.chooseKind(ItemFilters::kAll);
        QVERIFY(c.select(c.items, QStringLiteral("Source")));
        c.title->setText(QStringLiteral("Copy"));
        QVERIFY(c.select(c.vpds, QStringLiteral("Youth")));
        c.copy->click();
        const int copy = f.lastItemId();
        QVERIFY(copy != source);

        // Every column but the ID, the title and the VPD comes from the source.
        const QString columns = QStringLiteral(
            "Heading1, Heading2, Heading2_alt, Field1, Field2, FileName, Type, Subtype, "
            "Background, Foreground, Foreground2, PreferFlats, Transpose, Flag1, Flag2, Flag3, "
            "Flag4, BPM");
        const QVariantList q =
            f.row(QStringLiteral("SELECT %1 FROM items WHERE ID=%2").arg(columns).arg(source));
        const QVariantList r = f.row(
            QStringLiteral("SELECT %1, Title, VPD FROM items WHERE ID=%2").arg(columns).arg(copy));
        // The list has 17 commas and so 18 columns. In the copy's row the title therefore sits at
        // index 18 and the VPD at 19.
        const int n = columns.count(QLatin1Char(',')) + 1;
        QCOMPARE(q.size(), n);
        QCOMPARE(r.size(), n + 2);
        for (int i = 0; i < n; ++i) {
            // Compared as text, so a NULL and an empty string count as equal.
            QCOMPARE(r.at(i).toString(), q.at(i).toString());
        }
        QCOMPARE(r.at(n).toString(), QStringLiteral("Copy"));
        QCOMPARE(r.at(n + 1).toInt(), 2);
        // The loop above would also pass if both rows held the same default. A fixed number shows
        // that the UPDATE took effect and that its value was carried over.
        QCOMPARE(f.lib.scalar(QStringLiteral("SELECT BPM FROM items WHERE ID=%1").arg(copy)), 120);
    }

    // The list shows titles in the query's order and keeps each entry's ID,
    // so case, accents and equal titles never make Copy take another row.
    void pickedItemCopied_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("field1");
        QTest::newRow("lower-case initial") << "amazing love" << 0 << "love";
        QTest::newRow("capital initial") << "Be Still" << 0 << "still";
        QTest::newRow("accented initial") << QString::fromUtf8("Ängel") << 0 << "angel";
        // Equal titles are expected in the order they were added: occurrence 0 is the row with
        // "same 1", occurrence 1 the one with "same 2".
        QTest::newRow("first of equal titles") << "Same" << 0 << "same 1";
        QTest::newRow("second of equal titles") << "Same" << 1 << "same 2";
        QTest::newRow("last") << "Zion" << 0 << "zion";
    }
    void pickedItemCopied()
    {
        QFETCH(QString, title);
        QFETCH(int, occurrence);
        QFETCH(QString, field1);
        Fixture f;
        // Added out of title order, so a list position mistaken for an insertion order would copy
        // the wrong row.
        f.lib.addItem(QStringLiteral("Zion"), 3, QString(), QStringLiteral("zion"));
        f.lib.addItem(QStringLiteral("Same"), 3, QString(), QStringLiteral("same 1"));
        f.lib.addItem(QString::fromUtf8("Ängel"), 3, QString(), QStringLiteral("angel"));
        f.lib.addItem(QStringLiteral("Be Still"), 3, QString(), QStringLiteral("still"));
        f.lib.addItem(QStringLiteral("Same"), 3, QString(), QStringLiteral("same 2"));
        f.lib.addItem(QStringLiteral("amazing love"), 3, QString(), QStringLiteral("love"));
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        c.chooseKind(kSongs);
        QVERIFY(c.select(c.items, title, occurrence));
        QCOMPARE(c.title->text(), title);
        c.copy->click();
        // Field1 is unique among the rows added, so it identifies the source even where titles are
        // equal. Two rows with it are the source and its copy.
        QCOMPARE(f.lib.scalar(
                     QStringLiteral("SELECT COUNT(*) FROM items WHERE Field1='%1'").arg(field1)),
                 2);
        const QVariantList r = f.row(
            QStringLiteral("SELECT Title, Field1 FROM items WHERE ID=%1").arg(f.lastItemId()));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).toString(), title);
        QCOMPARE(r.at(1).toString(), field1);
    }

    // Another program changes the target VPD while the dialog is open.
    void targetVPDChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("copied");
        QTest::newRow("deleted") << "DELETE FROM VPD WHERE ID=2" << false;
        QTest::newRow("renamed") << "UPDATE VPD SET Name='Young people' WHERE ID=2" << true;
    }
    void targetVPDChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, copied);
        Fixture f;
        f.lib.addItem(QStringLiteral("Amazing Grace"), 3, QString(), QStringLiteral("grace"));
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        c.chooseKind(kSongs);
        QVERIFY(c.select(c.items, QStringLiteral("Amazing Grace")));
        QVERIFY(c.select(c.vpds, QStringLiteral("Youth")));
        // Runs after the dialog has read its lists, so the dialog still shows Youth and learns of
        // the change only when Copy is clicked.
        f.lib.exec(change);
        const int before = f.itemCount();
        c.copy->click();
        QCOMPARE(f.itemCount(), before + (copied ? 1 : 0));
        // Youth starts without items, so a row with VPD 2 can only be the copy. In the renamed
        // case this also shows that the target is found by its ID and not by its old name.
        QCOMPARE(f.lib.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE VPD=2")),
                 copied ? 1 : 0);
        if (copied) {
            QVERIFY(f.prompter.messages.isEmpty());
        } else {
            QCOMPARE(f.prompter.messages.size(), 1);
            QVERIFY(f.prompter.messages.first().contains(QStringLiteral("\"Youth\"")));
            QVERIFY(c.copy->isEnabled()); // the operator may pick another VPD
        }
    }

    void databaseErrorDuringCopy()
    {
        Fixture f;
        f.lib.addItem(QStringLiteral("Zion"), 3, QString(), QStringLiteral("zion"));
        f.lib.addItem(QStringLiteral("Amazing Grace"), 3, QString(), QStringLiteral("grace"));
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        c.chooseKind(kSongs);
        QVERIFY(c.select(c.items, QStringLiteral("Amazing Grace")));
        // RAISE(ABORT) undoes the insert and hands its text to the program as the database error,
        // which the message must then contain.
        f.lib.exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON items "
                                  "BEGIN SELECT RAISE(ABORT, 'library is full'); END"));
        const int before = f.itemCount();
        c.copy->click();
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages.first().contains(QStringLiteral("library is full")));
        QCOMPARE(f.itemCount(), before);
        // Title and button stay as they were after the failure, so the operator can try again
        // without choosing anything anew.
        QCOMPARE(c.title->text(), QStringLiteral("Amazing Grace"));
        QVERIFY(c.copy->isEnabled());

        // Pressed again once the fault is gone, Copy copies the same item.
        f.lib.exec(QStringLiteral("DROP TRIGGER full"));
        c.copy->click();
        // The messages add up over the test, so a count still at 1 means that the second attempt
        // reported nothing.
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.itemCount(), before + 1);
        QCOMPARE(f.lib.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE Field1='grace' AND "
                                             "Title='Amazing Grace' AND VPD=1")),
                 2);
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("field1");
        QTest::newRow("quotes") << "It's \"here\"'; --"
                                << "Don't say \"never\"\r\n'';";
        QTest::newRow("brackets and braces") << "[Title] (x) {G}"
                                             << "{G}Amazing [1] |{C}grace|";
        // % and _ are wildcards of LIKE, and %1 is a placeholder of QString::arg, which would
        // replace it if the text passed through a later arg call.
        QTest::newRow("percent and underscore") << "100% _sure_"
                                                << "%d %s %1 _%_";
        QTest::newRow("backslashes") << "C:\\songs\\a.txt"
                                     << "\\n \\r \\\\ \\'";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("Ängel — ça ©") << QString::fromUtf8("Ω ß ¬note¬ 主");
        // The piece added in the loop has 14 characters, so the loop stops after 7143 rounds at
        // 100002, and truncate then drops the final CR LF.
        QString longText;
        while (longText.size() < 100000) {
            longText += QString::fromUtf8("'%\\[x]{G}ä\"|\r\n");
        }
        longText.truncate(100000);
        QTest::newRow("100 000 characters") << "Long" << longText;
    }
    void textsRoundTrip()
    {
        QFETCH(QString, title);
        QFETCH(QString, field1);
        Fixture f;
        const int source = f.lib.addItem(QStringLiteral("Source"), 3, QString(), field1);
        CCopyItemsDlg dlg(f.open());
        Controls c(dlg);
        c.chooseKind(kSongs);
        QVERIFY(c.select(c.items, QStringLiteral("Source")));
        // Only the title passes through an edit of the dialog. Field1 is taken from the stored
        // row, so its line breaks must survive unchanged.
        c.title->setText(title);
        c.copy->click();
        QVERIFY(f.prompter.messages.isEmpty());
        const int copy = f.lastItemId();
        QVERIFY(copy != source);
        const QVariantList r =
            f.row(QStringLiteral("SELECT Title, Field1 FROM items WHERE ID=%1").arg(copy));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).toString(), title);
        QCOMPARE(r.at(1).toString(), field1);
    }

    void copyCommand()
    {
        Fixture f;
        f.lib.addItem(QStringLiteral("Amazing Grace"), 3, QString(), QStringLiteral("grace"));
        CVesperonDoc &doc = f.open();
        // The prompter hands the dialog to this function instead of showing it, and the number
        // returned serves as the dialog's result.
        f.prompter.dialogs.push_back([](QDialog &dlg) {
            Controls c(dlg);
            if (!c.complete() || dlg.windowTitle() != QStringLiteral("Copy")) {
                // QVERIFY cannot be used in a function that returns a value. Leaving early copies
                // nothing, so the row count at the end fails instead.
                return int(QDialog::Rejected);
            }
            c.chooseKind(kSongs);
            c.select(c.items, QStringLiteral("Amazing Grace"));
            c.select(c.vpds, QStringLiteral("Youth"));
            c.copy->click();
            c.done->click();
            return dlg.result();
        });
        RunCopyItems(doc, nullptr);
        QCOMPARE(f.prompter.dialogRuns, 1);
        QCOMPARE(f.lib.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE VPD=2 AND "
                                             "Title='Amazing Grace'")),
                 1);
    }
};

VESPERON_TEST(TestCopyItems);
#include "tst_copyitems.moc"
