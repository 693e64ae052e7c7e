/*
 * Drives CScriptureDlg through its setters and reads back what it shows and stores. The usual
 * course is to open a document on a TestLibrary, build the dialog on that document, choose a
 * translation and a reference, and then check the passage, the screens, the status text and the
 * buttons. What addToLibrary and newSchedule wrote is read with SQL straight from the tables, so a
 * wrong return value and a wrong row both show. A ScriptedPrompter made first in each test
 * collects the messages and answers the dialogs that come up on the way.
 */
#include "PrivateCluster.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/ScriptureCommandsUi.h"
#include "app/ScripturePreview.h"
#include "document/VesperonDoc.h"
#include "scripture/ScriptureDlg.h"
#include "store/Database.h"
#include "widgets/DialogControlsUi.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Control = CScriptureDlg::Control;

QPushButton *button(CScriptureDlg &dlg, Control control)
{
    return FindControl<QPushButton>(dlg, control);
}

// How many items, and how many schedule entries, hold the passage.
int itemsTitled(TestLibrary &lib, const QString &heading)
{
    // Heading1 has to equal the whole heading, translation suffix included, as in "Juan 3:16
    // (RV1909)". The heading becomes part of the statement's text, so it must hold no apostrophe.
    return lib.scalar(
        QStringLiteral("SELECT COUNT(*) FROM items WHERE Heading1='%1'").arg(heading));
}

// Answers the schedule name dialog with name.
std::function<int(QDialog &)> nameAnswer(const QString &name)
{
    // The name is captured by value because the answer runs later, when newSchedule opens its
    // dialog, not while nameAnswer does.
    return [name](QDialog &d) {
        // Relies on the dialog's line edit having the object name "name"; findChild gives null for
        // any other.
        d.findChild<QLineEdit *>(QStringLiteral("name"))->setText(name);
        return int(QDialog::Accepted);
    };
}

// Whether the image has pixels of the colour (as a viewer sees text).
bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so qRgb(255, 255, 255), which is 0xFFFFFFFF, is
            // compared as 0xFFFFFF. The match is exact: a blended pixel at the edge of a letter
            // does not count, one fully covered does.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot whose name ends in _data as the table
// for the slot named before it, so newScheduleToAddTo runs once for each of its three rows.
class TestScriptureDlg : public QObject
{
    Q_OBJECT
private slots:
    void previewAndAddToSchedule()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        const int first = lib.addSchedule("Evening");
        const int sunday = lib.addSchedule("Sunday");
        auto doc = lib.openDocument();
        // The selection has to be made before the dialog is built, as the dialog takes its first
        // schedule from the document.
        doc->SelectSchedule(sunday, QStringLiteral("Sunday"));
        doc->BuildScreenList();
        const QStringList showBefore = doc->screens().items;
        // Set up after the schedule is selected and the list built, so that signals from those two
        // steps are not counted.
        QSignalSpy updates(doc.get(), &CVesperonDoc::viewsNeedUpdate);

        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        // The selected schedule is the one offered.
        QCOMPARE(dlg.schedule(), sunday);
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("Psalm 23"));
        // The heading comes from the translation, not from what was typed: "Psalm 23" turns into
        // the book's name "Psalms" and gains "(KJV)".
        QCOMPARE(dlg.passage().heading(), QStringLiteral("Psalms 23 (KJV)"));
        QVERIFY(!dlg.screens().isEmpty());
        // Only the start is compared: Psalm 23 has six verses, while the number of screens they
        // fill is left open.
        QVERIFY2(dlg.statusText().startsWith(QLatin1String("6 verses on")),
                 qPrintable(dlg.statusText()));
        // The preview is the show's drawing: background and white text.
        const QImage preview =
            DrawScripturePreview(*doc, dlg.passage().heading(), dlg.screens(), 0, QSize(384, 216));
        QVERIFY(hasColour(preview, qRgb(255, 255, 255)));
        // Drawing the preview leaves the show's own list alone.
        QCOMPARE(doc->screens().items, showBefore);

        // A schedule other than the document's selected one, so the entry checked below shows that
        // the dialog's choice decides.
        dlg.setSchedule(first);
        const int id = dlg.addToLibrary(true);
        QVERIFY(id > 0);
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(updates.count() >= 1);
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(QStringLiteral("SELECT Schedule_ID FROM [schedule items] WHERE [Item ID]=%1")
                           .arg(id)) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), first);
    }

    void refusalShownAndNothingAdded()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("John 22:1"));
        QVERIFY(!dlg.passage().ok());
        QVERIFY(dlg.statusText().contains(QLatin1String("John has no chapter 22")));
        // 0 stands for nothing added, and the refusal is told in exactly one message.
        QCOMPARE(dlg.addToLibrary(false), 0);
        QCOMPARE(prompter.messages.size(), 1);
        QSqlQuery q(lib.db().db());
        // Counted in the table itself, so a row written in spite of the returned 0 would be
        // noticed.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM items WHERE Subtype=2 AND Type=4")) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void searchHitFillsTheReference()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.searchWords(QStringLiteral("only begotten son"), true);
        const QStringList hits = dlg.hits();
        int row = -1;
        // The search stops at the first match by its condition on row; without that, the next hit
        // that does not match would set row back to -1. The blank after "3:16" makes the verse
        // number end there, and matching at the start keeps out "1 John 3:16".
        for (int i = 0; i < hits.size() && row < 0; ++i) {
            row = hits[i].startsWith(QLatin1String("John 3:16 ")) ? i : -1;
        }
        QVERIFY2(row >= 0, qPrintable(hits.join('\n')));
        dlg.useHit(row);
        QCOMPARE(dlg.passage().heading(), QStringLiteral("John 3:16 (KJV)"));
    }

    // "Add to library", then "Add to schedule": one item, in the library
    // and in the schedule; another passage is another item.
    void addedItemGoesIntoTheSchedule()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        const int sunday = lib.addSchedule("Sunday");
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("spaRV1909eb"));
        dlg.setReference(QStringLiteral("Juan 3:16"));
        dlg.setSchedule(sunday);
        const int id = dlg.addToLibrary(false);
        QVERIFY(id > 0);
        // The second call finds the item it made before and returns the same id; all it adds is
        // the schedule entry.
        QCOMPARE(dlg.addToLibrary(true), id);
        // Added once, it is not offered for adding again.
        QVERIFY(!button(dlg, Control::AddToLibrary)->isEnabled());
        QVERIFY2(button(dlg, Control::AddToLibrary)->toolTip().contains("in the library"),
                 qPrintable(button(dlg, Control::AddToLibrary)->toolTip()));
        QCOMPARE(itemsTitled(lib, QStringLiteral("Juan 3:16 (RV1909)")), 1);
        // Read before the second item is added: from then on the schedule holds two entries and a
        // single value would no longer tell which one is meant.
        QCOMPARE(lib.scalar(QStringLiteral("SELECT [Item ID] FROM [schedule items] WHERE "
                                           "Schedule_ID=%1")
                                .arg(sunday)),
                 id);

        // Cut into other screens, the passage is another item.
        dlg.setVerseNumbers(false);
        // Without verse numbers the screens' text differs from that of the stored item, so the
        // dialog offers adding again.
        QVERIFY(button(dlg, Control::AddToLibrary)->isEnabled());
        const int other = dlg.addToLibrary(true);
        QVERIFY(other > 0 && other != id);
        // Both items carry the same heading, so the heading alone does not tell whether a passage
        // is in the library already.
        QCOMPARE(itemsTitled(lib, QStringLiteral("Juan 3:16 (RV1909)")), 2);
        QVERIFY(prompter.messages.isEmpty());
    }

    // An item deleted meanwhile (on another PC) is made again.
    void itemDeletedMeanwhileIsMadeAgain()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        const int sunday = lib.addSchedule("Sunday");
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("Psalm 117"));
        const int id = dlg.addToLibrary(false);
        // Deleted in the table behind the dialog's back, while the dialog still knows the id from
        // its first adding. Relying on that id would put an entry into the schedule that points at
        // no item.
        lib.exec(QStringLiteral("DELETE FROM items WHERE ID=%1").arg(id));
        dlg.setSchedule(sunday);
        const int again = dlg.addToLibrary(true);
        QVERIFY(again > 0 && again != id);
        QCOMPARE(lib.scalar(QStringLiteral("SELECT [Item ID] FROM [schedule items] WHERE "
                                           "Schedule_ID=%1")
                                .arg(sunday)),
                 again);
    }

    void newScheduleToAddTo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("message");
        QTest::newRow("named") << "Evening Prayer" << true << "";
        // Two blanks are not an empty string, so this row does answer the dialog with OK, and the
        // name is refused afterwards.
        QTest::newRow("no name") << "  " << false << "A schedule needs a name.";
        QTest::newRow("cancelled") << "" << false << "";
    }
    void newScheduleToAddTo()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        QFETCH(QString, message);
        ScriptedPrompter prompter;
        TestLibrary lib;
        const int sunday = lib.addSchedule("Sunday");
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("John 3:16"));
        // For the "cancelled" row no answer is queued, and the dialog then counts as cancelled: it
        // has run once, but no message follows.
        if (!name.isEmpty()) {
            prompter.dialogs.push_back(nameAnswer(name));
        }
        QVERIFY(button(dlg, Control::NewSchedule)->isEnabled());
        const int id = dlg.newSchedule();
        QCOMPARE(prompter.dialogRuns, 1);
        QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
        if (!made) {
            QCOMPARE(id, 0);
            QCOMPARE(dlg.schedule(), sunday);
            // The one schedule left is "Sunday", made above.
            QCOMPARE(lib.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedules")), 1);
            return;
        }
        QVERIFY(id > 0);
        QCOMPARE(dlg.schedule(), id);
        QCOMPARE(lib.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedules WHERE Name='%1' AND "
                                           "VPD=1")
                                .arg(name)),
                 1);
        // No setSchedule call in between: a schedule just made is the chosen one, and the item has
        // to land there.
        const int item = dlg.addToLibrary(true);
        QCOMPARE(lib.scalar(QStringLiteral("SELECT [Item ID] FROM [schedule items] WHERE "
                                           "Schedule_ID=%1")
                                .arg(id)),
                 item);
    }

    // A library open for reading only offers no adding, and says why.
    void readOnlyOffersNoAdding()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        // With a schedule and a good passage at hand, reading only is the one reason left for the
        // buttons to be disabled, which the tooltips then confirm.
        lib.addSchedule("Sunday");
        auto doc = std::make_unique<CVesperonDoc>();
        doc->OnNewDocument(lib.connectText(), true);
        QVERIFY(doc->isReadOnly());
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("John 3:16"));
        QVERIFY(!dlg.screens().isEmpty());
        for (const Control c :
             {Control::AddToLibrary, Control::AddToSchedule, Control::NewSchedule}) {
            QVERIFY(!button(dlg, c)->isEnabled());
            QCOMPARE(button(dlg, c)->toolTip(),
                     QStringLiteral("The library is open for reading only: nothing can be "
                                    "added to it."));
        }
        // Called directly, past the disabled button: the method itself has to refuse, and before
        // any dialog opens.
        QCOMPARE(dlg.newSchedule(), 0);
        QCOMPARE(prompter.dialogRuns, 0);
    }

    // With no translation installed the dialog says what to install; one
    // installed while the program runs is found when the dialog opens next.
    void noTranslationInstalled()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        QTemporaryDir empty;
        // SWORD finds its modules by the files in mods.d, so an empty one makes an installation
        // without translations.
        QVERIFY(QDir(empty.path()).mkpath(QStringLiteral("sword/mods.d")));
        // Declared outside the block, so that the dialog outlives the changed environment.
        std::unique_ptr<CScriptureDlg> dlg;
        {
            const ScopedEnvironment path("SWORD_PATH", (empty.path() + "/sword").toUtf8());
            const ScopedEnvironment home("HOME", empty.path().toUtf8());
            // Has to run while both variables point to the empty folder. HOME is changed too
            // because SWORD also looks for modules in the user's home folder.
            Scripture::lookForBibles();
            dlg = std::make_unique<CScriptureDlg>(*doc, ScriptureHooks(*doc));
        }
        QCOMPARE(dlg->bible(), QString());
        bool told = false;
        for (const QLabel *label : dlg->findChildren<QLabel *>()) {
            told = told || label->text() == Scripture::noBibleInstalled();
        }
        QVERIFY(told);
        QVERIFY(Scripture::noBibleInstalled().contains(
            QLatin1String("sword-text-kjv, sword-text-web, sword-text-sparv")));
        QVERIFY(!button(*dlg, Control::AddToLibrary)->isEnabled());

        // Built with the usual environment back in place and without a lookForBibles call here, so
        // opening the dialog has to look again by itself.
        const CScriptureDlg next(*doc, ScriptureHooks(*doc));
        QVERIFY(!next.bible().isEmpty());
    }

    void oneVersePerScreenWithoutNumbers()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, ScriptureHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setOneVersePerScreen(true);
        dlg.setVerseNumbers(false);
        dlg.setReference(QStringLiteral("Psalm 117"));
        // Psalm 117 has two verses, hence two screens.
        QCOMPARE(dlg.screens().size(), 2);
        QVERIFY(dlg.screens().first().startsWith(QLatin1String("O praise")));
        // Past the end: of the screens 0 and 1 the last one is shown.
        dlg.showScreen(5);
        QCOMPARE(dlg.shownScreen(), 1);
    }
};

VESPERON_TEST(TestScriptureDlg);
#include "tst_scripturedlg.moc"
