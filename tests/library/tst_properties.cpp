/*
 * Drives the item properties dialog and the item title prompt with scripted input and checks what
 * reaches the items table. A test adds an item, opens a document with that row current, queues a
 * dialog step in a ScriptedPrompter and calls RunItemProperties, which runs the step in place of a
 * user. Results are read back with separate SQL, and some tests also look at the document's record
 * set, which has to agree with the table. The step must be queued before the call, and write
 * counting must be switched on after the row is set up, or the setup's own updates would be
 * counted.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "library/ItemProperties.h"
#include "library/ItemPropertiesUi.h"
#include "library/ItemTitleDlg.h"
#include "library/PropertiesDlg.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "widgets/DialogControlsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// Messages are compared as whole strings, so a change of wording in the dialog code has to be made
// here too.
const QString kTransposeWarning =
    "WARNING - transpose has been altered. This does not affect schedules with this item in it "
    "- those transpose values remain unaltered.";
// Told when the chosen VPD can no longer be found at Save. It does not stop the Save: the other
// changed fields are still written.
const QString kVPDNotFound = "Error - failed to re-find VPD name - not changed";

// The document with the item 'id' as the items record set's current row.
std::unique_ptr<CVesperonDoc> openOn(TestLibrary &lib, int id)
{
    // The filter picks a single row. RunItemProperties and the dialog are given only the document,
    // so the current row of its record set decides which item they work on.
    auto doc = lib.openDocument();
    doc->itemsSet().Query(QString("ID=%1").arg(id), "Title");
    return doc;
}

// Reads one stored field with its own query, past the document's record set, so that a value which
// only reached memory is not taken for a saved one. With no matching row the result is an invalid
// QVariant, which toInt() turns into 0. The column name goes into the statement as it stands.
QVariant column(TestLibrary &lib, int id, const QString &name)
{
    QSqlQuery q(lib.db().db());
    q.exec(testSql(QString("SELECT [%1] FROM items WHERE ID=%2").arg(name).arg(id)));
    return q.next() ? q.value(0) : QVariant();
}

// Every UPDATE of an item row from now on is counted (writes()).
void countWrites(TestLibrary &lib)
{
    // The trigger adds one record for each updated row, even when the new values equal the old
    // ones, so a needless UPDATE is counted as well.
    lib.exec("CREATE TABLE writes (n INTEGER)");
    lib.exec("CREATE TRIGGER count_writes AFTER UPDATE ON items BEGIN "
             "INSERT INTO writes VALUES (1); END");
}

// Needs countWrites() first. A failed query gives -1, so it cannot pass for the 0 that means
// nothing was written.
int writes(TestLibrary &lib)
{
    QSqlQuery q(lib.db().db());
    q.exec(testSql("SELECT COUNT(*) FROM writes"));
    return q.next() ? q.value(0).toInt() : -1;
}

using Control = CPropertiesDlg::Control;

// Callers use the result straight away, so the id has to belong to a combo box of this dialog. The
// same holds for edit() and button() with their own control types.
QComboBox *list(QDialog &dlg, Control id)
{
    return FindControl<QComboBox>(dlg, id);
}

QLineEdit *edit(QDialog &dlg, Control id)
{
    return FindControl<QLineEdit>(dlg, id);
}

QPushButton *button(QDialog &dlg, Control id)
{
    return FindControl<QPushButton>(dlg, id);
}

void choose(QDialog &dlg, Control listId, const QString &entry)
{
    // findText gives -1 for an entry that is not in the list, and setting index -1 clears the
    // selection, so a misspelt entry ends up as nothing chosen. Of two entries with the same text
    // the first is taken. The change sends currentIndexChanged but not activated, which only a
    // user's pick sends.
    QComboBox *l = list(dlg, listId);
    l->setCurrentIndex(l->findText(entry));
}

// Queues a run of the properties dialog: operate acts on the controls, then
// Save is clicked; the dialog's result is what Save made of it.
void thenSave(ScriptedPrompter &prompter, std::function<void(QDialog &)> operate)
{
    // operate is copied into the step because the step runs later, inside RunItemProperties.
    // Whatever operate itself captures by reference must still be alive then.
    prompter.dialogs.push_back([operate](QDialog &dlg) {
        operate(dlg);
        button(dlg, Control::Save)->click();
        // click() returns after the Save handler has run, so the result is settled here: Accepted
        // when Save closed the dialog, Rejected when it refused the input.
        return dlg.result();
    });
}

} // namespace

// QTest runs each private slot as a test. Where a slot of the same name ending in _data exists, it
// is called first and the test then runs once for each of its rows. Tests that touch items build
// their own TestLibrary, so nothing carries over between them.
class TestProperties : public QObject
{
    Q_OBJECT
private slots:
    // The dialog is only constructed and never run, so these checks show that the constructor
    // alone fills the controls.
    void opensOnTheRow()
    {
        TestLibrary lib;
        // The second argument is the layout code and the last one the kind code. Layout codes
        // start at 1 and kind codes at 0, so 7 and 3 have to show as "Single screen no title -
        // chords" and "Chords".
        const int id = lib.addItem("Be Thou My Vision", 7, "", "words", 3);
        // Colour columns hold colour IDs: in the test library 5 is Orange, 2 is Yellow and 4 is
        // Black.
        lib.exec(QString("UPDATE items SET Transpose=-3, PreferFlats=1, BPM=72, Foreground=5, "
                         "Foreground2=2, Background=4 WHERE ID=%1")
                     .arg(id));
        // Added against the alphabet, so the expected order Adults, Main, Youth can only come from
        // sorting by name. Main is in the library from the start.
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth')");
        lib.exec("INSERT INTO VPD (Name) VALUES ('Adults')");
        auto doc = openOn(lib, id);

        CPropertiesDlg dlg(*doc);
        QCOMPARE(dlg.windowTitle(), QString("Properties"));
        QCOMPARE(edit(dlg, Control::NameEdit)->text(), QString("Be Thou My Vision"));
        QCOMPARE(edit(dlg, Control::TransposeEdit)->text(), QString("-3"));
        QCOMPARE(edit(dlg, Control::TempoEdit)->text(), QString("72"));
        QVERIFY(FindControl<QCheckBox>(dlg, Control::PreferFlatsCheck)->isChecked());
        QCOMPARE(list(dlg, Control::ForegroundCombo)->currentText(), QString("Orange"));
        QCOMPARE(list(dlg, Control::BackgroundCombo)->currentText(), QString("Black"));
        QCOMPARE(list(dlg, Control::Foreground2Combo)->currentText(), QString("Yellow"));
        QCOMPARE(list(dlg, Control::KindCombo)->currentText(), QString("Chords"));
        QCOMPARE(list(dlg, Control::LayoutCombo)->currentText(),
                 QString("Single screen no title - chords"));

        QComboBox *vpds = list(dlg, Control::VpdCombo);
        QStringList names;
        for (int i = 0; i < vpds->count(); ++i) {
            names << vpds->itemText(i);
        }
        QCOMPARE(names, (QStringList{"Adults", "Main", "Youth"}));
        QCOMPARE(vpds->currentText(), QString("Main"));

        QComboBox *layouts = list(dlg, Control::LayoutCombo);
        QCOMPARE(layouts->count(), 9);
        QCOMPARE(layouts->itemText(8), QString("Picture"));
        // Free text would have no code to store, so the list must not take typing.
        QVERIFY(!layouts->isEditable());
        QCOMPARE(list(dlg, Control::KindCombo)->count(), 5);
    }

    // What the Type and Layout lists show for the row's codes, and that
    // Save (with only the tempo changed) keeps the codes.
    void kindAndLayoutSelections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("layoutShown"); // empty: nothing selected
        QTest::addColumn<QString>("kindShown");
        QTest::newRow("song") << 4 << 1 << "Single screen with title - one element"
                              << "Song";
        QTest::newRow("first layout, title") << 1 << 0 << "Single line of text - one element"
                                             << "Title";
        QTest::newRow("picture") << 50 << 4 << "Picture"
                                 << "Picture";
        // Neither 0 nor -1 belongs to an entry, so both lists open with nothing selected. Save has
        // to keep the two codes and not replace them with something derived from the empty
        // selection.
        QTest::newRow("made under All") << 0 << -1 << ""
                                        << "";
        // Picture is the ninth layout but has the code 50, so a lookup by position would wrongly
        // show it for code 9. Kind 5 is one past Picture's 4.
        QTest::newRow("code 9 has no entry") << 9 << 5 << ""
                                             << "";
    }
    void kindAndLayoutSelections()
    {
        QFETCH(int, type);
        QFETCH(int, subtype);
        QFETCH(QString, layoutShown);
        QFETCH(QString, kindShown);
        TestLibrary lib;
        const int id = lib.addItem("Item", type, "", "", subtype);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        // Starting values that no list can produce, so a step that never ran cannot pass the
        // checks below.
        QString layoutSeen = "?", kindSeen = "?";
        int layoutIndex = -2, kindIndex = -2;
        thenSave(prompter, [&](QDialog &dlg) {
            layoutSeen = list(dlg, Control::LayoutCombo)->currentText();
            layoutIndex = list(dlg, Control::LayoutCombo)->currentIndex();
            kindSeen = list(dlg, Control::KindCombo)->currentText();
            kindIndex = list(dlg, Control::KindCombo)->currentIndex();
            // Without a changed field Save sends no UPDATE, and codes that stayed the same would
            // then prove nothing.
            edit(dlg, Control::TempoEdit)->setText("100");
        });
        QVERIFY(RunItemProperties(*doc, nullptr));

        QCOMPARE(layoutSeen, layoutShown);
        // Qt gives index -1 for no selection. The index is checked besides the text because a
        // selected entry with an empty text would read the same.
        QCOMPARE(layoutIndex == -1, layoutShown.isEmpty());
        QCOMPARE(kindSeen, kindShown);
        QCOMPARE(kindIndex == -1, kindShown.isEmpty());
        QCOMPARE(column(lib, id, "Type").toInt(), type);
        QCOMPARE(column(lib, id, "Subtype").toInt(), subtype);
        QCOMPARE(column(lib, id, "BPM").toInt(), 100);
        QCOMPARE(prompter.messages, QStringList());
    }

    // The rows take the ends of the mapping from entry to code: index 0 stores type 1, index 7
    // stores type 8, and index 8, Picture, stores 50.
    void chosenEntriesWriteTheirCodes_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subtype");
        QTest::newRow("first entries") << "Single line of text - one element"
                                       << "Title" << 1 << 0;
        QTest::newRow("eighth layout")
            << "Single screen with top right title (first screen) - chords"
            << "Chords" << 8 << 3;
        QTest::newRow("picture is 50, not 9") << "Picture"
                                              << "Picture" << 50 << 4;
    }
    void chosenEntriesWriteTheirCodes()
    {
        QFETCH(QString, layout);
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(int, subtype);
        TestLibrary lib;
        // The item starts with codes that none of the rows expects, so a choice that is not
        // written cannot pass by chance.
        const int id = lib.addItem("Item", 0, "", "", -1);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        thenSave(prompter, [&](QDialog &dlg) {
            choose(dlg, Control::LayoutCombo, layout);
            choose(dlg, Control::KindCombo, kind);
            choose(dlg, Control::ForegroundCombo, "Orange");
        });
        QVERIFY(RunItemProperties(*doc, nullptr));
        QCOMPARE(column(lib, id, "Type").toInt(), type);
        QCOMPARE(column(lib, id, "Subtype").toInt(), subtype);
        QCOMPARE(column(lib, id, "Foreground").toInt(), 5);
        // Read from the record set and not from the table: after Save the document must hold the
        // new code too.
        QCOMPARE(doc->itemsSet().m_Type, type);
    }

    // Each row starts from transposition 0, tempo 0 and VPD 1. A stored value that differs from
    // these was written by Save.
    void writeBack_data()
    {
        QTest::addColumn<QString>("transpose");
        QTest::addColumn<QString>("bpm");
        QTest::addColumn<QString>("vpd");       // chosen; empty: left as it opened
        QTest::addColumn<QString>("meanwhile"); // SQL run while the dialog is open
        QTest::addColumn<int>("rowWrites");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("storedTranspose");
        QTest::addColumn<int>("storedBPM");
        QTest::addColumn<int>("storedVPD");
        // Values equal to the stored ones lead to no UPDATE at all, not to one that changes
        // nothing.
        QTest::newRow("nothing changed") << "0"
                                         << "0"
                                         << ""
                                         << "" << 0 << QStringList() << 0 << 0 << 1;
        QTest::newRow("only the tempo") << "0"
                                        << "120"
                                        << ""
                                        << "" << 1 << QStringList() << 0 << 120 << 1;
        // The warning goes with a changed transposition only. It is no refusal, and the 2 is
        // stored.
        QTest::newRow("transposition 0 to 2")
            << "2"
            << "0"
            << ""
            << "" << 1 << QStringList{kTransposeWarning} << 2 << 0 << 1;
        QTest::newRow("another VPD") << "0"
                                     << "0"
                                     << "Youth"
                                     << "" << 1 << QStringList() << 0 << 0 << 2;
        // The VPD falls back to the stored 1 with a message, while the tempo 96 still goes out in
        // a single update.
        QTest::newRow("chosen VPD deleted meanwhile")
            << "0"
            << "96"
            << "Youth"
            << "DELETE FROM VPD WHERE ID=2" << 1 << QStringList{kVPDNotFound} << 0 << 96 << 1;
        // Here ID 2 still exists but its name no longer matches the chosen entry, so finding the
        // ID alone is not enough. The VPD message comes first because the lookup precedes the
        // write, and the transposition warning comes after it.
        QTest::newRow("chosen VPD renamed meanwhile")
            << "-1"
            << "0"
            << "Youth"
            << "UPDATE VPD SET Name='Youth group' WHERE ID=2" << 1
            << QStringList{kVPDNotFound, kTransposeWarning} << -1 << 0 << 1;
        // Once the VPD change is dropped nothing differs from the row any more, so no update is
        // sent, though the message is still shown.
        QTest::newRow("VPD deleted, nothing else changed")
            << "0"
            << "0"
            << "Youth"
            << "DELETE FROM VPD WHERE ID=2" << 0 << QStringList{kVPDNotFound} << 0 << 0 << 1;
    }
    void writeBack()
    {
        QFETCH(QString, transpose);
        QFETCH(QString, bpm);
        QFETCH(QString, vpd);
        QFETCH(QString, meanwhile);
        QFETCH(int, rowWrites);
        QFETCH(QStringList, messages);
        QFETCH(int, storedTranspose);
        QFETCH(int, storedBPM);
        QFETCH(int, storedVPD);
        TestLibrary lib;
        const int id = lib.addItem("Abide With Me", 4, "h", "words", 1);
        // The ID is given outright because the SQL in the data rows and the expected storedVPD
        // both refer to 2.
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        countWrites(lib);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        thenSave(prompter, [&](QDialog &dlg) {
            edit(dlg, Control::TransposeEdit)->setText(transpose);
            edit(dlg, Control::TempoEdit)->setText(bpm);
            if (!vpd.isEmpty()) {
                choose(dlg, Control::VpdCombo, vpd);
            }
            if (!meanwhile.isEmpty()) {
                // Runs after the lists were filled and the entry chosen but before Save is
                // clicked, as a change from elsewhere would. The list therefore still offers a
                // name that the table no longer has.
                lib.exec(meanwhile);
            }
        });
        // True for the rows without any write as well: it tells that the dialog was accepted, not
        // that something was stored.
        QVERIFY(RunItemProperties(*doc, nullptr));

        QCOMPARE(writes(lib), rowWrites);
        QCOMPARE(prompter.messages, messages);
        QCOMPARE(column(lib, id, "Transpose").toInt(), storedTranspose);
        QCOMPARE(column(lib, id, "BPM").toInt(), storedBPM);
        QCOMPARE(column(lib, id, "VPD").toInt(), storedVPD);
        QCOMPARE(column(lib, id, "Title").toString(), QString("Abide With Me"));
        // The record set stays on the row and shows what is stored.
        const CItemsSet &items = doc->itemsSet();
        QCOMPARE(items.m_ID, id);
        QCOMPARE(items.m_BPM, storedBPM);
        QCOMPARE(items.m_VPD, storedVPD);
    }

    // Two VPDs may share a name: Save keeps the item in the one the dialog
    // chose, not in the first of that name.
    void sharedVPDNameKeepsTheChosenOne()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (3, 'Main')");
        const int id = lib.addItem("Abide With Me", 4, "h", "words", 1);
        lib.exec(QString("UPDATE items SET VPD=3 WHERE ID=%1").arg(id));
        countWrites(lib);
        auto doc = openOn(lib, id);
        DocumentTestAccess::selection(*doc).currentVPD = 3;

        ScriptedPrompter prompter;
        thenSave(prompter, [&](QDialog &dlg) {
            // The entry's data is the VPD's ID, the only thing that tells two entries reading
            // "Main" apart. If this check fails it returns from the lambda only, and Save is still
            // clicked.
            QCOMPARE(list(dlg, Control::VpdCombo)->currentData().toInt(), 3);
        });
        QVERIFY(RunItemProperties(*doc, nullptr));
        QCOMPARE(prompter.messages, QStringList());
        // A lookup by name alone could land on the other Main, take that for a change and move the
        // item there.
        QCOMPARE(writes(lib), 0);
        QCOMPARE(column(lib, id, "VPD").toInt(), 3);
    }

    // A number Save refuses keeps the dialog open with the edit selected;
    // once corrected, Save closes it and the value is written.
    void numbersOutOfRange_data()
    {
        // The control id travels as an int, which a test column takes without a metatype
        // declaration, and is cast back to Control in the test.
        QTest::addColumn<int>("editId");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The rows take the first whole number beyond each limit: 13 and -13 for the
        // transposition, 1000 and -1 for the tempo. Text that is no whole number, such as 2.5 or
        // an empty edit, gets the other message.
        const QString transposeRange = "Please enter an integer between -12 and 12.";
        const QString bpmRange = "Please enter an integer between 0 and 999.";
        const QString notInteger = "Please enter an integer.";
        QTest::newRow("transposition 13") << int(Control::TransposeEdit) << "Transpose"
                                          << "13" << transposeRange;
        QTest::newRow("transposition -13") << int(Control::TransposeEdit) << "Transpose"
                                           << "-13" << transposeRange;
        QTest::newRow("transposition abc") << int(Control::TransposeEdit) << "Transpose"
                                           << "abc" << notInteger;
        QTest::newRow("transposition 2.5") << int(Control::TransposeEdit) << "Transpose"
                                           << "2.5" << notInteger;
        QTest::newRow("tempo 1000") << int(Control::TempoEdit) << "BPM"
                                    << "1000" << bpmRange;
        QTest::newRow("tempo -1") << int(Control::TempoEdit) << "BPM"
                                  << "-1" << bpmRange;
        QTest::newRow("tempo empty") << int(Control::TempoEdit) << "BPM"
                                     << "" << notInteger;
    }
    void numbersOutOfRange()
    {
        QFETCH(int, editId);
        QFETCH(QString, columnName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestLibrary lib;
        const int id = lib.addItem("Item", 4, "", "", 1);
        countWrites(lib);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        int refused = -1;
        QString selected = "?";
        QStringList messagesAtRefusal;
        int writesAtRefusal = -1;
        // thenSave() clicks Save once and ends the step. Here it is clicked twice in one run, and
        // the state between the clicks is noted.
        prompter.dialogs.push_back([&](QDialog &dlg) {
            QLineEdit *e = edit(dlg, Control(editId));
            e->setText(typed);
            // With no selection before the click, a selection found afterwards must come from the
            // refusal.
            e->deselect();
            auto *save = button(dlg, Control::Save);
            save->click();
            // Rejected is also the result a dialog starts with, so this shows only that Save did
            // not accept. That the dialog can still be used is shown by the second click.
            refused = dlg.result();
            selected = e->selectedText();
            // Copied now, because the accepted Save that follows may add the transposition warning
            // to the same list.
            messagesAtRefusal = prompter.messages;
            writesAtRefusal = writes(lib);
            e->setText("5");
            save->click();
            return dlg.result();
        });
        QVERIFY(RunItemProperties(*doc, nullptr));

        QCOMPARE(refused, int(QDialog::Rejected));
        QCOMPARE(messagesAtRefusal, QStringList{message});
        QCOMPARE(selected, typed);
        QCOMPARE(writesAtRefusal, 0);
        QCOMPARE(column(lib, id, columnName).toInt(), 5);
        // The refusal gives one message. Correcting the transposition to 5 changes it from 0, so
        // the warning follows and makes 2.
        QCOMPARE(prompter.messages.size(), columnName == "Transpose" ? 2 : 1);
    }

    void cancelWritesNothing()
    {
        TestLibrary lib;
        const int id = lib.addItem("Item", 4, "", "", 1);
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        countWrites(lib);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        // Text, number and list controls are all changed before Cancel, so a control that wrote
        // its value at once would show up in the write count.
        prompter.dialogs.push_back([](QDialog &dlg) {
            edit(dlg, Control::NameEdit)->setText("Changed");
            edit(dlg, Control::TransposeEdit)->setText("3");
            edit(dlg, Control::TempoEdit)->setText("90");
            choose(dlg, Control::ForegroundCombo, "Orange");
            choose(dlg, Control::VpdCombo, "Youth");
            button(dlg, Control::Cancel)->click();
            return dlg.result();
        });
        QVERIFY(!RunItemProperties(*doc, nullptr));
        // Makes sure that the dialog really ran: without it the checks that nothing changed would
        // hold even if it had never opened.
        QCOMPARE(prompter.dialogRuns, 1);
        QCOMPARE(writes(lib), 0);
        QCOMPARE(prompter.messages, QStringList());
        QCOMPARE(doc->itemsSet().m_Title, QString("Item"));
    }

    // Colour lists name colours by ID: after a colour is deleted the IDs
    // have a gap, and an entry's position no longer says which colour it is.
    void coloursWithAGapInTheirIds()
    {
        TestLibrary lib;
        lib.exec("DELETE FROM Colours WHERE ID=3"); // Silver
        const int id = lib.addItem("Item", 4, "", "", 1);
        // Foreground 4 and Background 6 lie beyond the gap, where using the ID as a position would
        // land one entry off. Foreground2 refers to the deleted colour itself.
        lib.exec(QString("UPDATE items SET Foreground=4, Background=6, Foreground2=3 WHERE ID=%1")
                     .arg(id));
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        QString foreground, background;
        int foreground2Index = -2;
        thenSave(prompter, [&](QDialog &dlg) {
            foreground = list(dlg, Control::ForegroundCombo)->currentText();
            background = list(dlg, Control::BackgroundCombo)->currentText();
            foreground2Index = list(dlg, Control::Foreground2Combo)->currentIndex();
            choose(dlg, Control::BackgroundCombo, "Orange");
        });
        QVERIFY(RunItemProperties(*doc, nullptr));

        QCOMPARE(foreground, QString("Black"));
        QCOMPARE(background, QString("Navy"));
        QCOMPARE(foreground2Index, -1); // colour 3 is gone
        // Orange is stored as its ID 5, whatever place it has in the shortened list.
        QCOMPARE(column(lib, id, "Background").toInt(), 5);
        QCOMPARE(column(lib, id, "Foreground").toInt(), 4);
        QCOMPARE(column(lib, id, "Foreground2").toInt(), 3); // not chosen: kept
    }

    // Each filled title holds characters that some step on the way could alter: a quote ends an
    // SQL literal, percent signs and backslashes matter to formatting and escaping, and the Greek
    // letters do not fit a Western 8-bit code page.
    void titlesRoundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("quotes") << "It's \"Amazing\" Grace";
        QTest::newRow("SQL-like") << "x'; DROP TABLE items; --";
        QTest::newRow("percent and backslash") << "100% C:\\songs\\%d_\\n";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Ἰησοῦς – Café ¬G¬ Dvořák");
        // Clearing the title is a change like any other: the empty text is stored and the old
        // title is not kept.
        QTest::newRow("empty") << "";
    }
    void titlesRoundTrip()
    {
        QFETCH(QString, title);
        TestLibrary lib;
        const int id = lib.addItem("Old title", 4, "", "", 1);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        thenSave(prompter, [&](QDialog &dlg) { edit(dlg, Control::NameEdit)->setText(title); });
        QVERIFY(RunItemProperties(*doc, nullptr));
        QCOMPARE(column(lib, id, "Title").toString(), title);

        // And it shows again as stored.
        doc->itemsSet().Requery();
        CPropertiesDlg dlg(*doc);
        QCOMPARE(edit(dlg, Control::NameEdit)->text(), title);
    }

    // A title stored longer than the edit takes is not cut by a Save that
    // changes something else.
    void longStoredTitleIsKept()
    {
        TestLibrary lib;
        // With 150 characters the edit holds only a shortened copy. Comparing that copy with the
        // row would look like a change nobody made, and the cut text would be written.
        const QString longTitle = QString(150, QChar('a'));
        const int id = lib.addItem(longTitle, 4, "", "", 1);
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        thenSave(prompter, [](QDialog &dlg) { edit(dlg, Control::TempoEdit)->setText("60"); });
        QVERIFY(RunItemProperties(*doc, nullptr));
        QCOMPARE(column(lib, id, "Title").toString(), longTitle);
        QCOMPARE(column(lib, id, "BPM").toInt(), 60);
    }

    void failedWriteLeavesTheRow()
    {
        TestLibrary lib;
        const int id = lib.addItem("Item", 4, "", "", 1);
        // The trigger lets the database itself refuse the update with a known text, while reading
        // the row still works. The dialog thus opens normally and fails only at the write.
        lib.exec("CREATE TRIGGER locked BEFORE UPDATE ON items BEGIN "
                 "SELECT RAISE(ABORT, 'items are locked'); END");
        auto doc = openOn(lib, id);

        ScriptedPrompter prompter;
        thenSave(prompter, [](QDialog &dlg) {
            edit(dlg, Control::TempoEdit)->setText("120");
            edit(dlg, Control::TransposeEdit)->setText("2");
        });
        QVERIFY(RunItemProperties(*doc, nullptr)); // the editor refills all the same

        QCOMPARE(prompter.messages.size(), 1); // the error, and no transposition warning
        QVERIFY2(prompter.messages.at(0).contains("items are locked"),
                 qPrintable(prompter.messages.at(0)));
        QCOMPARE(column(lib, id, "BPM").toInt(), 0);
        QCOMPARE(column(lib, id, "Transpose").toInt(), 0);
        const CItemsSet &items = doc->itemsSet();
        // After the failed update the record set is back at the stored values. Otherwise the
        // document would go on with 120 and 2, which the table never took.
        QCOMPARE(items.m_BPM, 0);
        QCOMPARE(items.m_Transpose, 0);

        // The record set is not left in an edit: the next change goes through.
        lib.exec("DROP TRIGGER locked");
        thenSave(prompter, [](QDialog &dlg) { edit(dlg, Control::TempoEdit)->setText("80"); });
        QVERIFY(RunItemProperties(*doc, nullptr));
        QCOMPARE(column(lib, id, "BPM").toInt(), 80);
    }

    // pressOk is what the step clicks and ok what the call must report. An accepted empty title
    // and a cancel both return an empty string, so only the flag tells them apart.
    void titleDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressOk");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("title");
        // The blanks at both ends have to come back too: the title is not trimmed.
        QTest::newRow("typed") << " Psalm 23 ‘Crimond’ " << true << true << " Psalm 23 ‘Crimond’ ";
        QTest::newRow("empty is accepted") << "" << true << true << "";
        QTest::newRow("cancelled") << "Lost" << false << false << "";
    }
    void titleDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pressOk);
        QFETCH(bool, ok);
        QFETCH(QString, title);
        ScriptedPrompter prompter;
        QString caption, startedWith = "?";
        int maxLength = 0;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            caption = dlg.windowTitle();
            // edit() and button() take ids of the properties dialog, so the controls of this one
            // are looked up directly.
            QLineEdit *e = FindControl<QLineEdit>(dlg, CItemTitleDlg::Control::TitleEdit);
            startedWith = e->text();
            maxLength = e->maxLength();
            e->setText(typed);
            const auto pressed =
                pressOk ? CItemTitleDlg::Control::Ok : CItemTitleDlg::Control::Cancel;
            FindControl<QPushButton>(dlg, pressed)->click();
            return dlg.result();
        });
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool accepted = !ok;
        QCOMPARE(ItemTitleFromDialog(nullptr, &accepted), title);
        QCOMPARE(accepted, ok);
        QCOMPARE(caption, QString("Title for Item"));
        QCOMPARE(startedWith, QString());
        QCOMPARE(maxLength, 100);
    }
};

// Comes after the class because it needs the complete type. The .moc include that follows is
// needed because a Q_OBJECT class is defined in a .cpp file.
VESPERON_TEST(TestProperties);
#include "tst_properties.moc"
