/*
 * Checks that MakeControl, FindControl and NameControl agree on one naming scheme, a prefix for
 * the kind of widget followed by the control's number. names() runs once for each row of
 * names_data(), makes one control on a fresh dialog and compares its name, its parent and what the
 * lookup returns. The other tests cover one number shared by two kinds, lookups that must give
 * null, and a button that existed before it was named.
 */
#include "TestRegistry.h"

#include "widgets/DialogControlsUi.h"

#include <QDialog>
#include <QTest>

namespace {

// These numbers end up in the names the tests expect, so a change here needs the same change in
// the strings of names_data(): Kind = 1031 gives combo1031 and list1031.
enum class Control
{
    Ok = 1,
    Title = 1007,
    Kind = 1031
};

// A control made from a subclass keeps the name of its kind.
class NumberEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};

} // namespace

class TestDialogControls : public QObject
{
    Q_OBJECT
private slots:
    // The names are what the dialogs have always carried: stored test
    // scripts and accessibility tools find the controls by them.
    void names_data()
    {
        // The kind picks the branch in names(). A new row needs a branch of its own there, since
        // an unmatched kind falls through to the last else and makes a push button.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("combo box") << "combo"
                                   << "combo1031";
        QTest::newRow("line edit") << "line"
                                   << "edit1007";
        QTest::newRow("edit subclass") << "number"
                                       << "edit1007";
        QTest::newRow("text edit") << "text"
                                   << "edit1007";
        QTest::newRow("list") << "list"
                              << "list1031";
        QTest::newRow("check box") << "check"
                                   << "check1007";
        QTest::newRow("radio button") << "radio"
                                      << "radio1007";
        QTest::newRow("push button") << "button"
                                     << "button1";
    }
    void names()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        // As the parent, the dialog deletes the control when it goes out of scope. A new dialog
        // for each row also keeps the three controls named edit1007 from meeting.
        QDialog dlg;
        QWidget *made = nullptr;
        QWidget *found = nullptr;
        if (kind == "combo") {
            made = MakeControl<QComboBox>(Control::Kind, &dlg);
            found = FindControl<QComboBox>(dlg, Control::Kind);
        } else if (kind == "line") {
            made = MakeControl<QLineEdit>(Control::Title, &dlg);
            found = FindControl<QLineEdit>(dlg, Control::Title);
        } else if (kind == "number") {
            made = MakeControl<NumberEdit>(Control::Title, &dlg);
            // Looked up as the base class, because the subclass is expected under the plain edit
            // prefix.
            found = FindControl<QLineEdit>(dlg, Control::Title);
        } else if (kind == "text") {
            made = MakeControl<QPlainTextEdit>(Control::Title, &dlg);
            found = FindControl<QPlainTextEdit>(dlg, Control::Title);
        } else if (kind == "list") {
            made = MakeControl<QListWidget>(Control::Kind, &dlg);
            found = FindControl<QListWidget>(dlg, Control::Kind);
        } else if (kind == "check") {
            made = MakeControl<QCheckBox>(Control::Title, QStringLiteral("Flats"), &dlg);
            found = FindControl<QCheckBox>(dlg, Control::Title);
        } else if (kind == "radio") {
            made = MakeControl<QRadioButton>(Control::Title, QStringLiteral("Songs"), &dlg);
            found = FindControl<QRadioButton>(dlg, Control::Title);
        } else {
            made = MakeControl<QPushButton>(Control::Ok, QStringLiteral("OK"), &dlg);
            found = FindControl<QPushButton>(dlg, Control::Ok);
        }
        QCOMPARE(made->objectName(), name);
        QCOMPARE(made->parent(), &dlg);
        QCOMPARE(found, made);
    }

    // One number on controls of two kinds: each lookup finds its own.
    void kindsKeepApart()
    {
        QDialog dlg;
        auto *edit = MakeControl<QLineEdit>(Control::Title, &dlg);
        auto *check = MakeControl<QCheckBox>(Control::Title, QStringLiteral("Flag"), &dlg);
        QCOMPARE(FindControl<QLineEdit>(dlg, Control::Title), edit);
        QCOMPARE(FindControl<QCheckBox>(dlg, Control::Title), check);
        // The edit and the check box both carry 1007, but no combo box does, so the number alone
        // must not make a match.
        QCOMPARE(FindControl<QComboBox>(dlg, Control::Title), nullptr);
        // The cast gives the null pointer a dialog type, which a bare nullptr lacks. A lookup
        // without a dialog is expected to return null.
        QCOMPARE(FindControl<QLineEdit>(static_cast<QDialog *>(nullptr), Control::Title), nullptr);
    }

    // A button box's own button takes a name without being made anew.
    void namesAnExistingControl()
    {
        QDialog dlg;
        auto *button = new QPushButton(QStringLiteral("Cancel"), &dlg);
        // The same pointer has to come back, and the name follows the number, not the label
        // "Cancel".
        QCOMPARE(NameControl(button, Control::Ok), button);
        QCOMPARE(button->objectName(), QString("button1"));
    }
};

VESPERON_TEST(TestDialogControls);
#include "tst_dialogcontrols.moc"
