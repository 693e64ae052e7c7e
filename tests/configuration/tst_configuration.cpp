/*
 * Drives the configuration dialog and its menu commands from end to end on a fresh library. A test
 * prepares the row by SQL, opens a document on it, queues a function that works the controls, and
 * calls RunConfiguration or a command, which runs that function on the real dialog. The results
 * are then checked in up to four places: the stored row, the document's record set, its
 * ConfigCopies, and the messages the prompter collected. Preparation comes before openDocument()
 * so that the document starts from the prepared values, and a dialog function must be queued
 * before the call that opens the dialog.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/ConfigCommandsUi.h"
#include "commands/CommandIds.h"
#include "configuration/ConfigurationDlg.h"
#include "configuration/SelectVPDDlg.h"
#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "widgets/DialogControlsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <iterator>

namespace {

// The configuration row, column by column ("name=value").
QStringList configRow(TestLibrary &lib)
{
    QSqlQuery q(lib.db().db());
    q.exec(testSql("SELECT * FROM config"));
    QStringList row;
    // Without a configuration row the list stays empty.
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            // NULL is spelled out because toString() gives an empty string for it; otherwise a
            // NULL rewritten as '' would look unchanged.
            row << r.fieldName(i) + "=" + (q.isNull(i) ? "NULL" : q.value(i).toString());
        }
    }
    return row;
}

// Reads one column straight from the library. With no row the QVariant is invalid, and toInt() on
// it gives 0, so expected values other than 0 tell the two apart.
QVariant configValue(TestLibrary &lib, const QString &column)
{
    QSqlQuery q(lib.db().db());
    // The brackets let names with a space, such as "Max Font", be used as they are; testSql() then
    // gives the statement the form this run's library reads.
    q.exec(testSql(QString("SELECT [%1] FROM config").arg(column)));
    return q.next() ? q.value(0) : QVariant();
}

// Every UPDATE of the configuration row from now on is counted.
void countWrites(TestLibrary &lib)
{
    // The trigger also fires for an UPDATE that stores the same values again, so a count of 0 says
    // more than an unchanged row. Call this after any set-up UPDATE, or that one is counted too.
    lib.exec("CREATE TABLE writes (n INTEGER)");
    lib.exec("CREATE TRIGGER count_writes AFTER UPDATE ON config BEGIN "
             "INSERT INTO writes VALUES (1); END");
}

// Needs countWrites() first, as that makes the table; -1 means that the query gave no row.
int writes(TestLibrary &lib)
{
    QSqlQuery q(lib.db().db());
    q.exec(testSql("SELECT COUNT(*) FROM writes"));
    return q.next() ? q.value(0).toInt() : -1;
}

using Control = CConfigurationDlg::Control;

QComboBox *list(QDialog &dlg, Control id)
{
    return FindControl<QComboBox>(dlg, id);
}

QLineEdit *edit(QDialog &dlg, Control id)
{
    return FindControl<QLineEdit>(dlg, id);
}

QCheckBox *check(QDialog &dlg, Control id)
{
    return FindControl<QCheckBox>(dlg, id);
}

QPushButton *button(QDialog &dlg, Control id)
{
    return FindControl<QPushButton>(dlg, id);
}

// Picks an entry by its text, so a test doesn't depend on list positions. QVERIFY2 returns from
// this helper alone: a missing entry is recorded as a failure, but the calling dialog function
// carries on with the list as it was.
void choose(QDialog &dlg, Control listId, const QString &entry)
{
    QComboBox *l = list(dlg, listId);
    const int i = l->findText(entry);
    QVERIFY2(i >= 0, qPrintable(entry));
    l->setCurrentIndex(i);
}

// Queues a run of the dialog: operate acts on the controls, then OK is clicked.
void thenOk(ScriptedPrompter &prompter, std::function<void(QDialog &)> operate)
{
    // operate is captured by value because this function has returned by the time the dialog runs.
    // What operate itself captured by reference must still be alive then, so callers keep those
    // variables in the test function.
    prompter.dialogs.push_back([operate](QDialog &dlg) {
        operate(dlg);
        // Clicking the real button sends the input through the dialog's own checks. If OK refuses,
        // the dialog isn't accepted and result() reports that.
        button(dlg, Control::Ok)->click();
        return dlg.result();
    });
}

// 24-bit colour, red in the low byte.
std::uint32_t rgb(int r, int g, int b)
{
    // rgb(255, 255, 0) is 255 + 65280 = 65535, and rgb(0, 0, 128) is 128 << 16 = 8388608.
    // Components must stay within 0 to 255, or they run into the next byte.
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// The order matters: opensOnTheRow() pairs these lists by index with the colour names it expects.
const Control kColourLists[] = {
    Control::Foreground1Combo, Control::Foreground2Combo,  Control::Foreground3Combo,
    Control::Foreground4Combo, Control::BackgroundCombo,   Control::ChordScreenCombo,
    Control::BarScreenCombo,   Control::ChordPrintedCombo, Control::BarPrintedCombo};

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheRow()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        // These values differ from what the fresh row holds, so the dialog can show them only by
        // reading the row.
        lib.exec("UPDATE config SET VPD_Default=2, Kensington=1, Flag2='Seasonal'");
        auto doc = lib.openDocument();
        CConfigurationDlg dlg(*doc, Configuration::read(doc->configSet()));
        QCOMPARE(dlg.windowTitle(), QString("Configuration"));
        QCOMPARE(edit(dlg, Control::MaxFontEdit)->text(), QString("600"));
        QCOMPARE(edit(dlg, Control::NormalFontEdit)->text(), QString("400"));
        QCOMPARE(edit(dlg, Control::PrintFontEdit)->text(), QString("120"));
        QCOMPARE(edit(dlg, Control::MarginEdit)->text(), QString("50"));
        QCOMPARE(edit(dlg, Control::Flag2Edit)->text(), QString("Seasonal"));
        QCOMPARE(edit(dlg, Control::Flag4Edit)->text(), QString("Flag4"));
        QVERIFY(check(dlg, Control::KensingtonCheck)->isChecked());
        QVERIFY(!check(dlg, Control::TabletModeCheck)->isChecked());
        // Colours: foreground 1, foreground 2, 3, 4, background, chord, bar, printed chord, bar.
        const QStringList shown = {"White",  "Yellow", "White",  "Yellow", "Navy",
                                   "Orange", "Silver", "Orange", "Silver"};
        for (int i = 0; i < int(std::size(kColourLists)); ++i) {
            QComboBox *l = list(dlg, kColourLists[i]);
            // The six palette rows appear in ID order, from White (1) to Navy (6), which is why
            // the first and last entries are checked.
            QCOMPARE(l->count(), 6);
            QCOMPARE(l->itemText(0), QString("White"));
            QCOMPARE(l->itemText(5), QString("Navy"));
            QCOMPARE(l->currentText(), shown[i]);
            QVERIFY(!l->isEditable());
        }
        QCOMPARE(list(dlg, Control::VpdCombo)->currentText(), QString("Youth"));
        QCOMPARE(list(dlg, Control::TitleLayoutCombo)->currentText(),
                 QString("Single line of text - one element"));
        QCOMPARE(list(dlg, Control::SongLayoutCombo)->currentText(),
                 QString("Single screen with title - one element"));
        QCOMPARE(list(dlg, Control::ChordsLayoutCombo)->currentText(),
                 QString("Single screen no title - chords"));
        // The picture list has one entry more than the chords list. On a fresh library it shows
        // "Picture", which is its last entry, index 7.
        QCOMPARE(list(dlg, Control::ChordsLayoutCombo)->count(), 7);
        QCOMPARE(list(dlg, Control::PictureLayoutCombo)->count(), 8);
        QCOMPARE(list(dlg, Control::PictureLayoutCombo)->currentText(), QString("Picture"));
        // The limit matters for stored captions longer than 30 characters;
        // okWithoutChangesKeepsTheRow() has one of 40.
        QCOMPARE(edit(dlg, Control::Flag1Edit)->maxLength(), 30);
    }

    // Open and OK without touching anything: not a value changes, even one
    // that no list entry stands for.
    void okWithoutChangesKeepsTheRow_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("list");  // a list to look at
        QTest::addColumn<int>("index"); // what it shows
        QTest::newRow("as made") << "" << int(Control::PictureLayoutCombo) << 7;
        // Palette IDs run from 1 to 6, so 0 and 9 match no entry. The list shows no selection
        // (-1), and OK must not turn that into a new colour number.
        QTest::newRow("colour number with no row")
            << "UPDATE config SET Foreground3=0, Chord_screen=9" << int(Control::Foreground3Combo)
            << -1;
        // The same state reached from the other side: the row still says 3 for Bar_screen, but the
        // palette row is gone.
        QTest::newRow("deleted colour")
            << "DELETE FROM Colours WHERE ID=3" << int(Control::BarScreenCombo) << -1;
        // The minimal library has just VPD 1, so 8 selects nothing.
        QTest::newRow("default VPD with no row")
            << "UPDATE config SET VPD_Default=8" << int(Control::VpdCombo) << -1;
        QTest::newRow("layout with no entry")
            << "UPDATE config SET Screen2_default=8, Screen5_default=0"
            << int(Control::SongLayoutCombo) << -1;
        // A check box knows only on and off. Writing it back as 1 would change a stored -1, so an
        // untouched switch has to keep its stored number.
        QTest::newRow("switches stored as -1") << "UPDATE config SET Kensington=-1, TabletMode=-1"
                                               << int(Control::PictureLayoutCombo) << 7;
        // An edit field can't hold either value: NULL would come back as an empty text, and 40
        // characters would be cut to 30. Both must survive an untouched OK.
        QTest::newRow("captions stored as NULL and too long")
            << "UPDATE config SET Flag1=NULL, Flag3='" + QString(40, 'c') + "'"
            << int(Control::PictureLayoutCombo) << 7;
    }
    void okWithoutChangesKeepsTheRow()
    {
        QFETCH(QString, setUp);
        QFETCH(int, list);
        QFETCH(int, index);
        TestLibrary lib;
        // "as made" has no set-up statement to run.
        if (!setUp.isEmpty()) {
            lib.exec(setUp);
        }
        // Placed after the set-up so that its UPDATE isn't counted, and before the dialog so that
        // any write by OK is.
        countWrites(lib);
        const QStringList before = configRow(lib);
        auto doc = lib.openDocument();
        // Held by value, not by reference, so that it still has the old state when the document's
        // copies are compared after the run.
        const ConfigCopies copiesBefore = doc->configCopies();

        ScriptedPrompter prompter;
        // -2 is no index a combo box can report, so a dialog function that never ran can't pass
        // for "no selection" (-1).
        int shown = -2;
        // The leading :: is needed because QFETCH declared a local int named list that hides the
        // helper.
        thenOk(prompter, [&](QDialog &dlg) { shown = ::list(dlg, Control(list))->currentIndex(); });
        // OK counts as success even when there is nothing to write: the call returns true while
        // the trigger counts 0.
        QVERIFY(RunConfiguration(*doc, nullptr));
        QCOMPARE(shown, index);
        QCOMPARE(configRow(lib), before);
        QCOMPARE(writes(lib), 0);
        QCOMPARE(prompter.messages, QStringList());
        QCOMPARE(doc->configCopies().kensington, copiesBefore.kensington);
        QCOMPARE(doc->configCopies().chordScreenColour, copiesBefore.chordScreenColour);
    }

    // Palette and VPD IDs with gaps: an entry stands for its row's ID, not
    // for its position.
    void idsWithGaps()
    {
        TestLibrary lib;
        // Leaves colours 1, 4, 5 and 6, so Black (4) is now at index 1 and Orange (5) at index 2.
        // Code that took position plus one for the ID would show and store wrong colours here.
        lib.exec("DELETE FROM Colours WHERE ID IN (2, 3)");
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (4, 'Youth'), (7, 'Choir')");
        // Foreground4 points at 2, a colour just deleted, so one list without a selection is
        // tested beside lists that get a new choice.
        lib.exec("UPDATE config SET VPD_Default=4, Chord_screen=5, Bar_screen=4, Foreground4=2");
        auto doc = lib.openDocument();

        ScriptedPrompter prompter;
        QString vpdShown, chordShown, barShown;
        int foreground4Index = -2;
        thenOk(prompter, [&](QDialog &dlg) {
            vpdShown = list(dlg, Control::VpdCombo)->currentText();
            chordShown = list(dlg, Control::ChordScreenCombo)->currentText();
            barShown = list(dlg, Control::BarScreenCombo)->currentText();
            foreground4Index = list(dlg, Control::Foreground4Combo)->currentIndex();
            choose(dlg, Control::VpdCombo, "Choir");
            choose(dlg, Control::BarScreenCombo, "Navy");
            choose(dlg, Control::ChordPrintedCombo, "Black");
        });
        QVERIFY(RunConfiguration(*doc, nullptr));
        QCOMPARE(vpdShown, QString("Youth"));
        QCOMPARE(chordShown, QString("Orange"));
        QCOMPARE(barShown, QString("Black"));
        QCOMPARE(foreground4Index, -1);
        // The stored numbers are IDs: Choir is the third VPD in the table but has ID 7, and Navy
        // is the fourth colour left but has ID 6.
        QCOMPARE(configValue(lib, "VPD_Default").toInt(), 7);
        QCOMPARE(configValue(lib, "Bar_screen").toInt(), 6);
        QCOMPARE(configValue(lib, "Chord_colour").toInt(), 4);
        // Orange was shown but not chosen again, so its number stays 5.
        QCOMPARE(configValue(lib, "Chord_screen").toInt(), 5);
        QCOMPARE(configValue(lib, "Foreground4").toInt(), 2); // not chosen: kept
        // The copies hold the colour value itself, not the palette ID: Navy's ID 6 becomes blue
        // 128.
        QCOMPARE(doc->configCopies().barScreenColour, rgb(0, 0, 128));
    }

    void layoutChoicesWriteTheirCodes_data()
    {
        QTest::addColumn<int>("listId");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("code");
        // "Picture" stands at index 7 but is stored as 50, so a code can't be worked out from the
        // position in the list.
        QTest::newRow("picture list, Picture") << int(Control::PictureLayoutCombo) << "Picture"
                                               << "Screen5_default" << 50;
        // The picture list offers text layouts as well, and this one keeps its ordinary code 7.
        QTest::newRow("picture list, a text layout")
            << int(Control::PictureLayoutCombo) << "Single screen no title - chords"
            << "Screen5_default" << 7;
        QTest::newRow("title list, first")
            << int(Control::TitleLayoutCombo) << "Single line of text - one element"
            << "Screen1_default" << 1;
        QTest::newRow("song list")
            << int(Control::SongLayoutCombo) << "Double screen with title - two elements"
            << "Screen2_default" << 6;
        QTest::newRow("liturgy list")
            << int(Control::LiturgyLayoutCombo) << "Single screen no title"
            << "Screen3_default" << 3;
        QTest::newRow("chords list")
            << int(Control::ChordsLayoutCombo) << "Single line of text - two elements"
            << "Screen4_default" << 2;
    }
    void layoutChoicesWriteTheirCodes()
    {
        QFETCH(int, listId);
        QFETCH(QString, entry);
        QFETCH(QString, column);
        QFETCH(int, code);
        TestLibrary lib;
        // None of the starting codes equals a code expected by the rows above, so a choice that
        // was never written can't pass. Screen5_default starts at 1 because its rows expect 50 and
        // 7.
        lib.exec("UPDATE config SET Screen1_default=0, Screen2_default=0, Screen3_default=0, "
                 "Screen4_default=0, Screen5_default=1");
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        thenOk(prompter, [&](QDialog &dlg) { choose(dlg, Control(listId), entry); });
        QVERIFY(RunConfiguration(*doc, nullptr));
        QCOMPARE(configValue(lib, column).toInt(), code);
    }

    // Everything else the dialog edits goes back to its column, and the
    // document's switches and show colours follow at once.
    void writesEverySetting()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // The values chosen here differ from the fresh row. The printed chord colour is left alone
        // on purpose of comparison: it must still be 5 (Orange) afterwards.
        thenOk(prompter, [](QDialog &dlg) {
            edit(dlg, Control::MaxFontEdit)->setText("700");
            // Spaces around a number are accepted; 360 is stored.
            edit(dlg, Control::NormalFontEdit)->setText(" 360 ");
            edit(dlg, Control::PrintFontEdit)->setText("110");
            // 1500 is the highest margin allowed; numbersRefused() covers 1501.
            edit(dlg, Control::MarginEdit)->setText("1500");
            choose(dlg, Control::Foreground1Combo, "Orange");
            choose(dlg, Control::Foreground2Combo, "Black");
            choose(dlg, Control::Foreground3Combo, "Navy");
            choose(dlg, Control::Foreground4Combo, "Silver");
            choose(dlg, Control::BackgroundCombo, "White");
            choose(dlg, Control::ChordScreenCombo, "Yellow");
            choose(dlg, Control::BarScreenCombo, "White");
            choose(dlg, Control::BarPrintedCombo, "Navy");
            choose(dlg, Control::VpdCombo, "Youth");
            check(dlg, Control::KensingtonCheck)->setChecked(true);
            check(dlg, Control::TabletModeCheck)->setChecked(true);
            edit(dlg, Control::Flag1Edit)->setText("Lent");
            // Both kinds of quotes show that the text reaches the column unharmed by SQL quoting.
            edit(dlg, Control::Flag2Edit)->setText("It's \"new\"");
            edit(dlg, Control::Flag3Edit)->setText("");
            edit(dlg, Control::Flag4Edit)->setText(QString::fromUtf8("Noël"));
        });
        QVERIFY(RunConfiguration(*doc, nullptr));
        const QList<QPair<QString, QVariant>> expected = {{"Max Font", 700},
                                                          {"Normal Font", 360},
                                                          {"Print Font", 110},
                                                          {"Margin", 1500},
                                                          {"Foreground_Default", 5},
                                                          {"Foreground2_Default", 4},
                                                          {"Foreground3", 6},
                                                          {"Foreground4", 3},
                                                          {"Background_Default", 1},
                                                          {"Chord_screen", 2},
                                                          {"Bar_screen", 1},
                                                          {"Bar_colour", 6},
                                                          {"Chord_colour", 5},
                                                          {"VPD_Default", 2},
                                                          {"Kensington", 1},
                                                          {"TabletMode", 1},
                                                          {"Flag1", "Lent"},
                                                          {"Flag2", "It's \"new\""},
                                                          {"Flag3", ""},
                                                          {"Flag4", QString::fromUtf8("Noël")}};
        for (const auto &[column, value] : expected) {
            // Compared as text, since the list mixes numbers and strings and the database driver
            // decides the type it returns.
            QCOMPARE(configValue(lib, column).toString(), value.toString());
        }
        // A reference is enough here, as only the state after the run is read.
        const ConfigCopies &copies = doc->configCopies();
        QVERIFY(copies.kensington);
        QVERIFY(copies.tabletMode);
        QCOMPARE(copies.foreground3Colour, rgb(0, 0, 128));
        QCOMPARE(copies.foreground4Colour, rgb(192, 192, 192));
        QCOMPARE(copies.chordScreenColour, rgb(255, 255, 0));
        QCOMPARE(copies.barScreenColour, rgb(255, 255, 255));
        QCOMPARE(doc->configSet().m_Max_Font, 700);
        // Screen placement is not the dialog's.
        QCOMPARE(configValue(lib, "Right").toInt(), 1024);
    }

    void cancelChangesNothing()
    {
        TestLibrary lib;
        countWrites(lib);
        const QStringList before = configRow(lib);
        auto doc = lib.openDocument();
        const ConfigCopies copies = doc->configCopies();
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([](QDialog &dlg) {
            edit(dlg, Control::MaxFontEdit)->setText("999");
            // Not a number, but Cancel must not check the fields, so no message may appear further
            // down.
            edit(dlg, Control::MarginEdit)->setText("abc");
            choose(dlg, Control::Foreground3Combo, "Navy");
            check(dlg, Control::KensingtonCheck)->setChecked(true);
            button(dlg, Control::Cancel)->click();
            return dlg.result();
        });
        // false means that nothing was saved, which the caller can tell from an accepted dialog.
        QVERIFY(!RunConfiguration(*doc, nullptr));
        QCOMPARE(writes(lib), 0);
        QCOMPARE(configRow(lib), before);
        QCOMPARE(prompter.messages, QStringList());
        QCOMPARE(doc->configCopies().kensington, copies.kensington);
        QCOMPARE(doc->configCopies().foreground3Colour, copies.foreground3Colour);
    }

    // A number OK refuses keeps the dialog open with the typed text selected;
    // once corrected, OK closes it and the value is written.
    void numbersRefused_data()
    {
        QTest::addColumn<int>("editId");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Two kinds of refusal: text that isn't an integer at all, and an integer outside the
        // range of its field.
        const QString range = "Please enter an integer between 0 and 1500.";
        const QString integer = "Please enter an integer.";
        // -1 and 1501 lie just outside the allowed margins, 0 to 1500.
        QTest::newRow("margin 1501") << int(Control::MarginEdit) << "Margin"
                                     << "1501" << range;
        QTest::newRow("margin -1") << int(Control::MarginEdit) << "Margin"
                                   << "-1" << range;
        QTest::newRow("margin text") << int(Control::MarginEdit) << "Margin"
                                     << "wide" << integer;
        QTest::newRow("maximum font empty") << int(Control::MaxFontEdit) << "Max Font"
                                            << "" << integer;
        QTest::newRow("normal font with a fraction")
            << int(Control::NormalFontEdit) << "Normal Font"
            << "40.5" << integer;
        // 99999999999 is more than a 32-bit int can hold (2147483647), so it is reported as no
        // integer instead of out of range.
        QTest::newRow("printed font too big for a number")
            << int(Control::PrintFontEdit) << "Print Font"
            << "99999999999" << integer;
        // Font sizes are tenths of a point: 6 to 400 points.
        const QString fontRange = "Please enter an integer between 60 and 4000.";
        QTest::newRow("maximum font 0") << int(Control::MaxFontEdit) << "Max Font"
                                        << "0" << fontRange;
        QTest::newRow("normal font negative") << int(Control::NormalFontEdit) << "Normal Font"
                                              << "-50" << fontRange;
        // 59 and 4001, in this row and the last one, are the nearest values outside 60 to 4000.
        QTest::newRow("normal font just under 6 points")
            << int(Control::NormalFontEdit) << "Normal Font"
            << "59" << fontRange;
        QTest::newRow("printed font 0") << int(Control::PrintFontEdit) << "Print Font"
                                        << "0" << fontRange;
        QTest::newRow("maximum font over 400 points") << int(Control::MaxFontEdit) << "Max Font"
                                                      << "4001" << fontRange;
    }
    void numbersRefused()
    {
        QFETCH(int, editId);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestLibrary lib;
        countWrites(lib);
        auto doc = lib.openDocument();
        ScriptedPrompter prompter;
        // The state right after the refusal is kept in these variables, because the same dialog
        // run goes on to a successful OK that changes it.
        int refused = -1, writesAtRefusal = -1;
        QString selected = "?";
        QStringList messagesAtRefusal;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            QLineEdit *e = edit(dlg, Control(editId));
            e->setText(typed);
            // Makes sure that a selection seen after the click comes from the refusal and not from
            // earlier.
            e->deselect();
            auto *ok = button(dlg, Control::Ok);
            ok->click();
            // A dialog that hasn't been closed reports 0, the value of Rejected, so this shows
            // that OK didn't accept it.
            refused = dlg.result();
            selected = e->selectedText();
            messagesAtRefusal = prompter.messages;
            writesAtRefusal = writes(lib);
            // 75 lies in both ranges, 0 to 1500 and 60 to 4000, so one correction serves all rows.
            e->setText("75");
            ok->click();
            return dlg.result();
        });
        QVERIFY(RunConfiguration(*doc, nullptr));
        QCOMPARE(refused, int(QDialog::Rejected));
        QCOMPARE(messagesAtRefusal, QStringList{message});
        // For the empty row both sides are an empty text, so there the message is the real
        // evidence.
        QCOMPARE(selected, typed);
        QCOMPARE(writesAtRefusal, 0);
        QCOMPARE(configValue(lib, column).toInt(), 75);
        // Still the one message from the refusal: the corrected OK adds none.
        QCOMPARE(prompter.messages.size(), 1);
    }

    void failedWriteLeavesTheRow()
    {
        TestLibrary lib;
        // Makes the database itself refuse the write, after the dialog's checks have passed. The
        // text in RAISE is what the operator must get to see.
        lib.exec("CREATE TRIGGER locked BEFORE UPDATE ON config BEGIN "
                 "SELECT RAISE(ABORT, 'settings are locked'); END");
        const QStringList before = configRow(lib);
        auto doc = lib.openDocument();
        const ConfigCopies copies = doc->configCopies();

        ScriptedPrompter prompter;
        // One number, one colour and one switch, so that the way back is tested for all three
        // kinds of setting.
        thenOk(prompter, [](QDialog &dlg) {
            edit(dlg, Control::MaxFontEdit)->setText("800");
            choose(dlg, Control::ChordScreenCombo, "Navy");
            check(dlg, Control::TabletModeCheck)->setChecked(true);
        });
        // The command's guard shows the failure.
        QVERIFY(!runGuarded([&] { RunConfiguration(*doc, nullptr); }));
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.at(0).contains("settings are locked"),
                 qPrintable(prompter.messages.at(0)));
        QCOMPARE(configRow(lib), before);
        // The record set had been given the new values before the write failed. They must return
        // to the stored ones, or the document would work with settings the library doesn't have.
        const CConfigSet &config = doc->configSet();
        QCOMPARE(config.m_Max_Font, 600);
        QCOMPARE(config.m_Chord_screen, 5);
        QCOMPARE(config.m_TabletMode, 0);
        // The copies follow a successful write only, so switch and colour are still the old ones.
        QCOMPARE(doc->configCopies().tabletMode, copies.tabletMode);
        QCOMPARE(doc->configCopies().chordScreenColour, copies.chordScreenColour);

        // The record set is not left in an edit: the next change goes through.
        lib.exec("DROP TRIGGER locked");
        thenOk(prompter, [](QDialog &dlg) { edit(dlg, Control::NormalFontEdit)->setText("380"); });
        QVERIFY(RunConfiguration(*doc, nullptr));
        QCOMPARE(configValue(lib, "Normal Font").toInt(), 380);
        // The refused 800 must not slip in with the next save: that one changes the normal font
        // alone.
        QCOMPARE(configValue(lib, "Max Font").toInt(), 600);
    }
};

// The three commands as the document offers them to the menus and toolbar.
class TestConfigCommands : public QObject
{
    Q_OBJECT
private slots:
    void enabledEvenDuringAShow_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("no show") << false;
        QTest::newRow("show running") << true;
    }
    void enabledEvenDuringAShow()
    {
        QFETCH(bool, running);
        TestLibrary lib;
        auto doc = lib.openDocument();
        CommandTarget target;
        DocumentCommandContext context;
        context.doc = doc.get();
        // The answer is faked by a function, so no show has to be started.
        context.showRunning = [running] { return running; };
        buildConfigCommands(target, context);
        for (int id : {int(Cmd::VpdSelecter), int(Cmd::VpdManager), int(Cmd::Configuration)}) {
            QVERIFY(target.handles(id));
            const CommandTarget::Rule *rule = target.ruleFor(id);
            // A command without a rule counts as enabled; one with a rule is asked now, with the
            // running state of this data row.
            QVERIFY(!rule || (*rule)().enabled);
        }
    }

    void commandsRunTheirDialogs()
    {
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        auto doc = lib.openDocument();
        CommandTarget target;
        DocumentCommandContext context;
        context.doc = doc.get();
        context.showRunning = [] { return false; };
        buildConfigCommands(target, context);
        // Created before the first command, so its count at the end covers all three.
        QSignalSpy updates(doc.get(), &CVesperonDoc::viewsNeedUpdate);

        ScriptedPrompter prompter;
        QString caption;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            caption = dlg.windowTitle();
            auto *l = FindControl<QListWidget>(dlg, CSelectVPDDlg::Control::VpdList);
            // value(0) gives a null pointer when "Youth" isn't found. Then no item is current, and
            // the checks on the selection fail instead of the test crashing.
            l->setCurrentItem(l->findItems("Youth", Qt::MatchExactly).value(0));
            return int(QDialog::Accepted);
        });
        target.run(Cmd::VpdSelecter);
        QCOMPARE(caption, QString("Select Virtual Private Database"));
        // The command has to carry the chosen row's ID and name into the document; accepting the
        // dialog is all the script does besides selecting.
        QCOMPARE(doc->selection().currentVPD, 2);
        QCOMPARE(doc->selection().currentVPDName, QString("Youth"));

        prompter.dialogs.push_back([&](QDialog &dlg) {
            caption = dlg.windowTitle();
            // The manager is opened and left at once: the test wants to know just that the command
            // leads to the right dialog.
            return int(QDialog::Rejected);
        });
        target.run(Cmd::VpdManager);
        QCOMPARE(caption, QString("VPD Manager"));

        thenOk(prompter, [&](QDialog &dlg) {
            caption = dlg.windowTitle();
            edit(dlg, Control::MarginEdit)->setText("80");
        });
        target.run(Cmd::Configuration);
        QCOMPARE(caption, QString("Configuration"));
        QCOMPARE(configValue(lib, "Margin").toInt(), 80);
        QCOMPARE(updates.count(), 1); // the schedule list is drawn with the margin
        // One dialog for each command, none opened twice.
        QCOMPARE(prompter.dialogRuns, 3);
    }
};

// Registered without the file-only mark, so both classes also run against the test server. That is
// why their SQL goes through testSql() or lib.exec().
VESPERON_TEST(TestConfiguration);
VESPERON_TEST(TestConfigCommands);
#include "tst_configuration.moc"
