/*
 * Compares visible texts with exact English and German strings, taken from the menu, a tooltip, a
 * dialog title, an option error and a conflict message, then reads the .ts files themselves to
 * compare sources with translations. Installed translators affect the whole application, so
 * cleanup() takes them out after each test and data row, and the next one starts with the English
 * originals.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/Translations.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "library/ItemEditing.h"
#include "prompter/ChangedMeanwhileText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
// Removes what installTranslations() put in: the translators are the
// application's children, and a deleted one is uninstalled.
void removeTranslations()
{
    // findChildren() returns a list of its own, so deleting the translators while walking it is
    // fine. Any QTranslator below the application goes, whoever installed it.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

QSet<QString> placeholders(const QString &text)
{
    // A set, so order and repetition do not matter: "%2 of %1, %1" gives %1 and %2. Only one digit
    // is read, so %12 counts as %1.
    QSet<QString> found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    return found;
}

// How many "&" mark an access key ("&&" is a shown ampersand).
int accessKeys(QString text)
{
    // Pairs are removed first: "Save && &Close" leaves one "&" and gives 1. The text is taken by
    // value because remove() changes it.
    return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}
} // namespace

// The texts a user sees are in the system's language when there is a
// translation; without one (as in every other test) they are the English
// originals, unchanged.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after a failed test too, so German texts do not leak into the next one.
    void cleanup() { removeTranslations(); }

    void visibleTexts_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("goTip");
        QTest::addColumn<QString>("aboutTitle");
        QTest::addColumn<QString>("optionError");
        QTest::addColumn<QString>("conflict");
        QTest::newRow("English")
            << false << "&File"
            << "Start show"
            << "About Vesperon"
            << "--size goes with --render."
            << "Someone else changed the title of the song since you opened it.";
        // "the song" stays English in the German row because the test passes it in as a finished
        // word; only the sentence and the field name are translated.
        QTest::newRow("German") << true << "&Datei"
                                << "Präsentation starten"
                                << "Über Vesperon"
                                << "--size gehört zu --render."
                                << "Jemand anders hat den Titel von the song geändert, seit Sie es "
                                   "geöffnet haben.";
    }
    void visibleTexts()
    {
        QFETCH(bool, german);
        // Installed before any window is built, because a text is looked up at the moment it is
        // requested.
        if (german) {
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
        }
        TestLibrary lib{TestLibrary::Content::Starter};
        // Document, application object and frame are built in this order because the later ones
        // take pointers to the earlier; they are destroyed in reverse.
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        CVesperonApp app{doc.get()};
        CMainFrame frame{doc.get(), &app};
        QTEST(frame.menuBar()->actions().value(0)->text(), "fileMenu");
        QTEST(frame.action(Cmd::Go)->toolTip(), "goTip");
        QTEST(CAboutDlg().windowTitle(), "aboutTitle");

        CommandLine line;
        QString error;
        QVERIFY(!parseCommandLine(
            {QStringLiteral("vesperon"), QStringLiteral("--size"), QStringLiteral("640x360")}, line,
            error));
        QTEST(error, "optionError");

        const QString text = changedMeanwhileText(
            QStringLiteral("the song"), ItemEditing::fieldWords({QStringLiteral("Title")}));
        // Only the first line of the message is compared; the rest may change freely.
        QTEST(text.section(QLatin1Char('\n'), 0, 0), "conflict");
    }

    void englishNeedsNoTranslation()
    {
        QVERIFY(!installTranslations(QLocale::c()));
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        // With no translator installed, translate() returns the source text, access key included.
        QCOMPARE(QCoreApplication::translate("Command", "&File"), QStringLiteral("&File"));
    }

    // A translation that loses a %1 shows the wrong words (or Qt's warning);
    // one with a second & takes a key from another control.
    void everyTranslationKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("vesperon") << QStringLiteral("vesperon_de.ts");
        QTest::newRow("vxupgrade") << QStringLiteral("vxupgrade_de.ts");
    }
    void everyTranslationKeepsItsPlaceholders()
    {
        QFETCH(QString, file);
        // The path is joined from adjacent literals, so VESPERON_FIXTURES_DIR has to be a string
        // literal.
        QFile ts(QStringLiteral(VESPERON_FIXTURES_DIR "/../../translations/") + file);
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
        QXmlStreamReader xml(&ts);
        QString source;
        int checked = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                // Kept until the translation element that follows it within the same message.
                // readElementText() raises an error on nested elements, so plural forms would fail
                // the hasError() check below.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                // An empty translation passes only if its source has neither placeholder nor
                // access key.
                QVERIFY2(placeholders(translation) == placeholders(source),
                         qPrintable(source + QStringLiteral(" -> ") + translation));
                QVERIFY2(accessKeys(translation) == accessKeys(source),
                         qPrintable(source + QStringLiteral(" -> ") + translation));
                ++checked;
            }
        }
        // The loop also ends when the XML is broken, so this tells a complete read from one that
        // stopped early.
        QVERIFY(!xml.hasError());
        // A file without translations would otherwise pass with nothing compared.
        QVERIFY(checked > 0);
    }
};

VESPERON_TEST(TestTranslations);
#include "tst_translations.moc"
