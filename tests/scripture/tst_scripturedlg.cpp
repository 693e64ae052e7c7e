/*
 * Exercises the scripture dialog without ever showing it: each test opens a document on its own
 * TestLibrary, gives the dialog hooks that measure and draw through that document, and plays the
 * user through the setters. Bible and options are set first and the reference or search after
 * them, then passage, screens and status text are read back from the dialog. Adding to the library
 * is judged by the returned ID, the messages the ScriptedPrompter recorded and the rows found by
 * SQL.
 */
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/ScriptureMeasure.h"
#include "app/ScripturePreview.h"
#include "document/VesperonDoc.h"
#include "scripture/ScriptureDlg.h"
#include "store/Database.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

ScriptureDlgHooks showHooks(CVesperonDoc &doc)
{
    // Both hooks hold the document by reference, so it must outlive the dialog. The tests declare
    // the document before the dialog, which destroys them in the right order.
    ScriptureDlgHooks h;
    h.measure = [&doc] { return ScriptureMeasure(doc); };
    h.preview = [&doc](const QString &heading, const QStringList &screens, int index,
                       const QSize &size) {
        return DrawScripturePreview(doc, heading, screens, index, size);
    };
    return h;
}

// Whether the image has pixels of the colour (as a viewer sees text).
bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Masking off the alpha byte on both sides leaves red, green and blue, so 0xFFFFFFFF
            // and 0x00FFFFFF count as the same white.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestScriptureDlg : public QObject
{
    Q_OBJECT
private slots:
    void previewAndAddToSchedule()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        // The schedule added first is not the selected one, so a dialog that merely offered the
        // first entry would fail the check on Sunday.
        const int first = lib.addSchedule("Evening");
        const int sunday = lib.addSchedule("Sunday");
        auto doc = lib.openDocument();
        doc->SelectSchedule(sunday, QStringLiteral("Sunday"));
        doc->BuildScreenList();
        const QStringList showBefore = doc->screens().items;
        QSignalSpy updates(doc.get(), &CVesperonDoc::viewsNeedUpdate);

        CScriptureDlg dlg(*doc, showHooks(*doc));
        // The selected schedule is the one offered.
        QCOMPARE(dlg.schedule(), sunday);
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setReference(QStringLiteral("Psalm 23"));
        QCOMPARE(dlg.passage().heading(), QStringLiteral("Psalms 23 (KJV)"));
        QVERIFY(!dlg.screens().isEmpty());
        // Psalm 23 has six verses. Only the start of the text is compared, which leaves the rest
        // of the wording open.
        QVERIFY2(dlg.statusText().startsWith(QLatin1String("6 verses on")),
                 qPrintable(dlg.statusText()));
        // The preview is the show's drawing: background and white text.
        const QImage preview =
            DrawScripturePreview(*doc, dlg.passage().heading(), dlg.screens(), 0, QSize(384, 216));
        QVERIFY(hasColour(preview, qRgb(255, 255, 255)));
        // Drawing the preview leaves the show's own list alone.
        QCOMPARE(doc->screens().items, showBefore);

        // Moving away from the document's own selection shows that the entry goes to the schedule
        // set in the dialog.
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
        CScriptureDlg dlg(*doc, showHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        // The Gospel of John ends at chapter 21, so this reference reads well but names nothing.
        dlg.setReference(QStringLiteral("John 22:1"));
        QVERIFY(!dlg.passage().ok());
        QVERIFY(dlg.statusText().contains(QLatin1String("John has no chapter 22")));
        // A refused passage gives 0 instead of an item ID and puts up one message.
        QCOMPARE(dlg.addToLibrary(false), 0);
        QCOMPARE(prompter.messages.size(), 1);
        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM items WHERE Subtype=2 AND Type=4")) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void searchHitFillsTheReference()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, showHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.searchWords(QStringLiteral("only begotten son"), true);
        const QStringList hits = dlg.hits();
        int row = -1;
        // The phrase stands in several verses, so the row is looked up by its text; it stays -1
        // when no hit matches, and the check below then prints the hits.
        for (int i = 0; i < hits.size() && row < 0; ++i) {
            row = hits[i].startsWith(QLatin1String("John 3:16 ")) ? i : -1;
        }
        QVERIFY2(row >= 0, qPrintable(hits.join('\n')));
        dlg.useHit(row);
        QCOMPARE(dlg.passage().heading(), QStringLiteral("John 3:16 (KJV)"));
    }

    void oneVersePerScreenWithoutNumbers()
    {
        ScriptedPrompter prompter;
        TestLibrary lib;
        auto doc = lib.openDocument();
        CScriptureDlg dlg(*doc, showHooks(*doc));
        dlg.setBible(QStringLiteral("engKJV2006eb"));
        dlg.setOneVersePerScreen(true);
        dlg.setVerseNumbers(false);
        dlg.setReference(QStringLiteral("Psalm 117"));
        QCOMPARE(dlg.screens().size(), 2);
        QVERIFY(dlg.screens().first().startsWith(QLatin1String("O praise")));
        // An index past the end is held at the last screen: 5 becomes 1 with two screens.
        dlg.showScreen(5);
        QCOMPARE(dlg.shownScreen(), 1);
    }
};

VESPERON_TEST(TestScriptureDlg);
#include "tst_scripturedlg.moc"
