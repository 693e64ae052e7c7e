/*
 * Plays two PCs against one library and checks what a save does when the stored value has changed
 * since the dialog read it. The configuration test runs its dialogs through a scripted prompter:
 * the first callback makes the other PC's change and clicks OK, the queued answer settles the
 * conflict, and a second callback stands by for a reopened dialog. The VPD test works on a dialog
 * directly. Both queue their answer before the save and afterwards compare the table with what the
 * dialog shows.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "configuration/ConfigurationDlg.h"
#include "configuration/VPDManagerDlg.h"
#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "widgets/DialogControlsUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// -1 stands for no row, which none of the expected values can be mistaken for.
int number(TestLibrary &lib, const QString &sql)
{
    QSqlQuery q = lib.db().query(sql, {});
    return q.next() ? q.value(0).toInt() : -1;
}

QString vpdName(TestLibrary &lib, int id)
{
    QSqlQuery q = lib.db().query(QStringLiteral("SELECT [Name] FROM [VPD] WHERE [ID]=?"), {id});
    return q.next() ? q.value(0).toString() : QString();
}

QLineEdit *configEdit(QDialog &dlg, CConfigurationDlg::Control id)
{
    return FindControl<QLineEdit>(dlg, id);
}

} // namespace

// Someone else saved the configuration or renamed a VPD while this PC had it
// open: the save says so and does what the operator chooses.
class TestConfigConflicts : public QObject
{
    Q_OBJECT
private slots:
    void configuration_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("readAgain"); // the record set read again before OK
        for (bool again : {false, true}) {
            const char *how = again ? ", read again" : "";
            QTest::addRow("show theirs%s", how) << int(Prompter::Conflict::ShowTheirs) << again;
            QTest::addRow("keep mine%s", how) << int(Prompter::Conflict::KeepMine) << again;
            QTest::addRow("cancel%s", how) << int(Prompter::Conflict::Cancel) << again;
        }
    }
    void configuration()
    {
        QFETCH(int, choice);
        QFETCH(bool, readAgain);
        using Control = CConfigurationDlg::Control;
        TestLibrary lib;
        // Set before either document opens, so both start from a margin of 100.
        lib.db().query(QStringLiteral("UPDATE [config] SET [Margin]=100"), {});
        auto doc = lib.openDocument();
        auto other = lib.openDocument();
        ScriptedPrompter prompter;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            // The other PC saves meanwhile.
            other->configSet().Edit();
            other->configSet().m_Margin = 77;
            other->configSet().Update();
            // Requery brings 77 into this document's record set, yet the conflict must still be
            // reported: the comparison has to be with what the dialog was filled from, not with
            // what the record set holds at OK.
            if (readAgain) {
                doc->configSet().Requery();
            }
            // Only Max Font is typed, so the conflict over the margin comes from the other PC
            // alone.
            configEdit(dlg, Control::MaxFontEdit)->setText("700");
            FindControl<QPushButton>(dlg, Control::Ok)->click();
            return dlg.result();
        });
        QString marginShown, maxFontShown;
        prompter.dialogs.push_back([&](QDialog &dlg) { // opened again, then Cancel
            marginShown = configEdit(dlg, Control::MarginEdit)->text();
            maxFontShown = configEdit(dlg, Control::MaxFontEdit)->text();
            return int(QDialog::Rejected);
        });
        prompter.conflictAnswers.push_back(Prompter::Conflict(choice));
        const bool written = RunConfiguration(*doc, nullptr);
        QCOMPARE(prompter.conflicts.size(), 1);
        QVERIFY2(prompter.conflicts.first().contains("the margin of the configuration"),
                 qPrintable(prompter.conflicts.first()));
        const int margin = number(lib, "SELECT [Margin] FROM [config]");
        const int maxFont = number(lib, "SELECT [Max Font] FROM [config]");
        switch (Prompter::Conflict(choice)) {
        case Prompter::Conflict::ShowTheirs:
            QVERIFY(!written);
            // The dialog comes back with their 77, and the typed 700 is gone, replaced by the
            // stored 600.
            QCOMPARE(marginShown, QString("77"));
            QCOMPARE(maxFontShown, QString("600"));
            QCOMPARE(margin, 77);
            QCOMPARE(maxFont, 600);
            break;
        case Prompter::Conflict::KeepMine:
            QVERIFY(written);
            QCOMPARE(prompter.dialogs.size(), size_t(1)); // not opened again
            // The dialog's untouched margin of 100 is written along with the typed 700 and
            // replaces the other PC's 77.
            QCOMPARE(margin, 100);
            QCOMPARE(maxFont, 700);
            break;
        case Prompter::Conflict::Cancel:
            QVERIFY(!written);
            // The dialog comes back as the operator left it, 100 and 700, while the table keeps 77
            // and 600.
            QCOMPARE(marginShown, QString("100"));
            QCOMPARE(maxFontShown, QString("700"));
            QCOMPARE(margin, 77);
            QCOMPARE(maxFont, 600);
            break;
        }
    }

    // "stored" is the name expected in the table afterwards, "edit" the text expected in the name
    // field; they differ only after Cancel.
    void vpdRename_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("edit");
        QTest::newRow("show theirs") << int(Prompter::Conflict::ShowTheirs) << "Young"
                                     << "Young";
        QTest::newRow("keep mine") << int(Prompter::Conflict::KeepMine) << "Youth group"
                                   << "Youth group";
        QTest::newRow("cancel") << int(Prompter::Conflict::Cancel) << "Young"
                                << "Youth group";
    }
    void vpdRename()
    {
        QFETCH(int, choice);
        QFETCH(QString, stored);
        QFETCH(QString, edit);
        using Control = CVPDManagerDlg::Control;
        TestLibrary lib;
        // A name that looks like a placeholder stays as it is in the text.
        lib.db().query(QStringLiteral("INSERT INTO [VPD] ([Name]) VALUES ('Youth %2')"), {});
        const int youth = lib.lastId("VPD");
        auto doc = lib.openDocument();
        CVPDManagerDlg dlg(*doc);
        auto *list = FindControl<QListWidget>(dlg, Control::VpdList);
        // Selected before the other rename, so the dialog has read "Youth %2" as the name.
        list->setCurrentItem(list->findItems("Youth %2", Qt::MatchExactly).first());
        auto *name = FindControl<QLineEdit>(dlg, Control::NameEdit);
        name->selectAll();
        QTest::keyClicks(name, "Youth group");
        // Goes to the table past the dialog, which still has the old name selected and the new one
        // typed.
        lib.db().query(QStringLiteral("UPDATE [VPD] SET [Name]='Young' WHERE [ID]=?"), {youth});

        ScriptedPrompter prompter;
        prompter.conflictAnswers.push_back(Prompter::Conflict(choice));
        FindControl<QPushButton>(dlg, Control::Edit)->click();
        QCOMPARE(prompter.conflicts.size(), 1);
        // A second QString::arg call on the same text would fill the %2 that came in with the
        // name.
        QVERIFY2(prompter.conflicts.first().contains("the name of the VPD \"Youth %2\" since"),
                 qPrintable(prompter.conflicts.first()));
        QCOMPARE(vpdName(lib, youth), stored);
        QCOMPARE(name->text(), edit);
        // Cancel alone leaves typed text that the table lacks.
        QCOMPARE(dlg.hasUnsavedChange(), choice == int(Prompter::Conflict::Cancel));
        if (choice == int(Prompter::Conflict::ShowTheirs)) {
            // Showing theirs overwrites the typed name, so it must be on the clipboard to paste
            // back.
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("Youth group"));
        }
    }
};

VESPERON_TEST(TestConfigConflicts);
#include "tst_configconflicts.moc"
