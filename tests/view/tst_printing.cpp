/*
 * Checks printing from the transposing dialog through to the pages in a PDF. Printable supplies a
 * document that shows one song, and longScreens a text with a known number of pages. Dialogs are
 * answered by handlers queued in a ScriptedPrompter before the call that opens them; a handler's
 * return value is the dialog's result, and what it notes in the test's locals is checked after the
 * call. Finished PDFs are judged by counting their page objects with pdfPages.
 */
#include "DocumentTestAccess.h"
#include "NonRegularFiles.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "store/ItemsSet.h"
#include "view/MainViewPrintout.h"
#include "view/PrintJobUi.h"
#include "view/TransposePrintDlg.h"
#include "view/VesperonView.h"
#include "widgets/DialogControlsUi.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One press in the dialog: the values typed, then Preview or Continue.
struct Press
{
    // Text and not a number, so that a row can type what the dialog has to refuse, such as "two"
    // or nothing.
    QString transpose;
    bool flats = false;
    bool blackAndWhite = false;
    bool preview = true;
};

// The pages of a PDF file.
int pdfPages(const QString &path)
{
    // A file that cannot be opened gives -1, which no expected page count equals, so a PDF that
    // was not written fails the comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Matches the /Type /Page of a page but not the /Type /Pages of the page tree, which would add
    // to the count. The raw bytes are searched, so this relies on page objects being written
    // uncompressed; Latin-1 turns each byte into one character and so copes with binary data.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// A library whose item "Song" is the printable item.
struct Printable
{
    // The item's own transposition (-2) and its preference for flats are stored before the
    // document is opened, then read through itemsSet() and copied to the print settings. Tests can
    // thus tell values kept from the item from values typed in a dialog. The default text has two
    // screens, parted by a line with "&".
    explicit Printable(int type = 7, const QString &text = QStringLiteral("one\n&\ntwo"))
    {
        itemId = library.addItem(QStringLiteral("Song"), type, QString(), text);
        library.exec(
            QStringLiteral("UPDATE items SET Transpose=-2, PreferFlats=1 WHERE ID=%1").arg(itemId));
        doc = library.openDocument();
        doc->itemsSet().Query(QStringLiteral("ID=%1").arg(itemId), QString());
        DocumentTestAccess::modes(*doc).mainView = MainViewMode::PrintableItem;
        DocumentTestAccess::print(*doc).printTranspose = doc->itemsSet().m_Transpose;
        DocumentTestAccess::print(*doc).printPreferFlats = doc->itemsSet().m_PreferFlats != 0;
    }

    // The library comes before doc, so that doc is destroyed first.
    TestLibrary library;
    int itemId = 0;
    std::unique_ptr<CVesperonDoc> doc;
};

// 15 lines on each of screens screens: a page each in a chord layout.
QString longScreens(int screens)
{
    QStringList lines;
    for (int i = 1; i <= 15; ++i) {
        lines << QStringLiteral("{G}line %1").arg(i);
    }
    // The screens hold the same 15 lines and are joined by "&" lines: 3 screens give 45 lines and
    // 2 separators, with none at the end that would start another screen.
    QStringList all;
    for (int i = 0; i < screens; ++i) {
        all << lines.join(QLatin1Char('\n'));
    }
    return all.join(QStringLiteral("\n&\n"));
}

} // namespace

// QTest keeps the presses column as a QVariant, for which Press must be a known metatype. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Press)

class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void transposeForPrinting_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<bool>("flats");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("continue at once keeps the item's values")
            << QList<Press>{{"-2", true, false, false}} << -2 << true << false << QStringList();
        // The braces hold the text, flats, black and white, and whether the button is Preview. The
        // first press applies 3 and opens the dialog again; the second changes nothing and ends
        // the sequence.
        QTest::newRow("preview applies, continue keeps")
            << QList<Press>{{"3", false, true, true}, {"3", false, true, false}} << 3 << false
            << true << QStringList();
        QTest::newRow("continue applies what was typed")
            << QList<Press>{{"3", true, false, false}} << 3 << true << false << QStringList();
        QTest::newRow("continue after a preview applies the new values")
            << QList<Press>{{"5", true, false, true}, {"7", false, true, false}} << 7 << false
            << true << QStringList();
        // Both presses are refused in one run. With none left the handler returns Rejected, and
        // the item's own -2 and flats remain.
        QTest::newRow("not a number is refused")
            << QList<Press>{{"two", false, false, true}, {"two", false, false, false}} << -2 << true
            << false
            << QStringList{QStringLiteral("Please enter an integer."),
                           QStringLiteral("Please enter an integer.")};
        // 13 and -13 are refused and -12 is accepted, so the limits belong to the range. That
        // Preview closes the first run after three presses; the second run refuses the empty text,
        // then takes 12. Hence three messages for five presses.
        QTest::newRow("out of range is refused")
            << QList<Press>{{"13", false, false, true},
                            {"-13", false, false, true},
                            {"-12", false, false, true},
                            {"", false, false, false},
                            {"12", true, false, false}}
            << 12 << true << false
            << QStringList{QStringLiteral("Please enter an integer between -12 and 12."),
                           QStringLiteral("Please enter an integer between -12 and 12."),
                           QStringLiteral("Please enter an integer.")};
        QTest::newRow("continue refused, then corrected")
            << QList<Press>{{"99", true, true, false}, {"4", true, true, false}} << 4 << true
            << true << QStringList{QStringLiteral("Please enter an integer between -12 and 12.")};
    }
    void transposeForPrinting()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(int, transpose);
        QFETCH(bool, flats);
        QFETCH(bool, blackAndWhite);
        QFETCH(QStringList, messages);
        Printable printable;
        CVesperonDoc &doc = *printable.doc;
        DocumentTestAccess::print(doc).blackAndWhite = true; // from an earlier sequence
        ScriptedPrompter prompter;
        QStringList shown; // the transposition each run starts with
        QList<bool> bwShown;
        // Shared by the handlers, so that a new run goes on with the press after the one that
        // closed the run before.
        int pressed = 0;
        // One handler for each press is the highest number of runs there can be. Refused presses
        // share a run, so some handlers may stay unused; that is why the number of redraws is
        // compared with dialogRuns and not with the presses.
        for (int run = 0; run < presses.size(); ++run) {
            prompter.dialogs.push_back([&](QDialog &dlg) {
                // A refused Preview or Continue keeps the dialog open: the
                // next press goes to the same run.
                int result = QDialog::Rejected;
                bool first = true;
                while (pressed < presses.size()) {
                    const Press &p = presses.at(pressed++);
                    using Control = CTransposePrintDlg::Control;
                    auto *edit = FindControl<QLineEdit>(dlg, Control::TransposeEdit);
                    auto *flatsBox = FindControl<QCheckBox>(dlg, Control::PreferFlatsCheck);
                    auto *bwBox = FindControl<QCheckBox>(dlg, Control::BlackAndWhiteCheck);
                    if (first) {
                        shown << edit->text();
                        bwShown << bwBox->isChecked();
                        first = false;
                    }
                    edit->setText(p.transpose);
                    flatsBox->setChecked(p.flats);
                    bwBox->setChecked(p.blackAndWhite);
                    // Cleared before the click, so that another value afterwards can just come
                    // from this click closing the dialog. A refused press leaves Rejected, and the
                    // loop goes on to the next press.
                    dlg.setResult(QDialog::Rejected);
                    FindControl<QPushButton>(dlg, p.preview ? Control::Preview : Control::Continue)
                        ->click();
                    result = dlg.result();
                    if (result != QDialog::Rejected) {
                        break; // closed by a Preview or a Continue
                    }
                }
                return result;
            });
        }
        QSignalSpy updates(&doc, &CVesperonDoc::viewsNeedUpdate);
        RunTransposeForPrinting(doc, nullptr);

        QCOMPARE(doc.print().printTranspose, transpose);
        QCOMPARE(doc.print().printPreferFlats, flats);
        QCOMPARE(doc.print().blackAndWhite, blackAndWhite);
        QCOMPARE(prompter.messages, messages);
        QVERIFY(doc.modes().printableItem());
        QCOMPARE(updates.count(), prompter.dialogRuns); // drawn again after every run
        QCOMPARE(shown.first(), QStringLiteral("-2"));  // the item's own to begin with
        QVERIFY2(!bwShown.first(), "black and white starts off");
        // Needs a second run and no refusal: a refused first press would not be what the second
        // run starts with. After {"5", ...} with Preview the next run must show "5".
        if (shown.size() > 1 && messages.isEmpty()) {
            QCOMPARE(shown.at(1), presses.first().transpose); // the values just applied
        }
    }

    void printoutPages_data()
    {
        QTest::addColumn<bool>("printable");
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("pages");
        QTest::newRow("song sheet of three pages") << true << 3 << 3;
        QTest::newRow("song sheet of twelve pages") << true << 12 << 12;
        // The item is the same three-screen song, but the list has a single entry, so the mode
        // decides on the page count and not the item's text.
        QTest::newRow("schedule list on one page") << false << 3 << 1;
    }
    void printoutPages()
    {
        QFETCH(bool, printable);
        QFETCH(int, screens);
        QFETCH(int, pages);
        Printable sheet(7, longScreens(screens));
        const int schedule = sheet.library.addSchedule(QStringLiteral("Sunday"));
        sheet.library.addEntry(schedule, sheet.itemId, 1);
        DocumentTestAccess::modes(*sheet.doc).mainView =
            printable ? MainViewMode::PrintableItem : MainViewMode::List;
        // The schedule is set in both modes, though the song sheet row must not be affected by it.
        DocumentTestAccess::selection(*sheet.doc).currentScheduleID = schedule;
        MainViewPrintout printout(*sheet.doc);
        QCOMPARE(printout.pageCount(), pages);
        QCOMPARE(printout.isSongSheet(), printable);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QString error;
        QVERIFY2(WritePrintoutPdf(printout, path, PdfPageLayout(QPageSize(QPageSize::A4)),
                                  kPdfResolution, error),
                 qPrintable(error));
        QCOMPARE(pdfPages(path), pages);
        if (pages > 2) {
            // Pages 2 to 3, both included, so two pages come out whether the sheet has 3 or 12.
            // Writing to the same path also shows that an existing PDF is replaced.
            QVERIFY(WritePrintoutPdf(printout, path, PdfPageLayout(QPageSize(QPageSize::Letter)),
                                     kPdfResolution, error, 2, 3));
            QCOMPARE(pdfPages(path), 2);
        }
    }

    void pdfReplacesOnlyAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("link to nothing") << QStringLiteral("link to nothing");
    }
    void pdfReplacesOnlyAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        if (!MakeNonRegularFile(kind, path)) {
            // Not every system can make these kinds of files; such a row is skipped and does not
            // count as a failure.
            QSKIP("this machine cannot make it");
        }
        Printable sheet;
        MainViewPrintout printout(*sheet.doc);
        QString error;
        // Writing must be refused, not merely fail late: opening a pipe for writing normally
        // blocks until there is a reader, so an attempt would hang the test here.
        QVERIFY(!WritePrintoutPdf(printout, path, PdfPageLayout(QPageSize(QPageSize::A4)),
                                  kPdfResolution, error));
        QVERIFY2(error.contains(path), qPrintable(error));
    }

    void printingToAPdfFile()
    {
        Printable sheet(7, longScreens(3));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        ScriptedPrompter prompter;
        int maxPage = 0;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            // The cast to a reference throws if another kind of dialog is opened, so the handler
            // does not go on with the wrong one.
            auto &print = dynamic_cast<QPrintDialog &>(dlg);
            // Read inside the handler, as the page range must already be set when the dialog
            // opens. setFromTo then plays the user who picks pages 2 to 3 of the 3, which must
            // give a PDF of two pages.
            maxPage = print.maxPage();
            print.printer()->setFromTo(2, 3);
            return int(QDialog::Accepted);
        });
        RunPrint(*sheet.doc, printer, nullptr);
        QCOMPARE(maxPage, 3);
        QCOMPARE(pdfPages(printer.outputFileName()), 2);
        QVERIFY(prompter.messages.isEmpty());

        // Into a folder: said, not done.
        printer.setOutputFileName(dir.path());
        prompter.dialogs.push_back([](QDialog &) { return int(QDialog::Accepted); });
        RunPrint(*sheet.doc, printer, nullptr);
        // There were no messages after the first print, so this one comes from printing into the
        // folder, and it must name that folder.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(dir.path()));
    }

    void previewShowsEveryPage()
    {
        Printable sheet(7, longScreens(2));
        QPrinter printer(QPrinter::HighResolution);
        ScriptedPrompter prompter;
        int pages = 0;
        bool isPreview = false;
        prompter.dialogs.push_back([&](QDialog &dlg) {
            isPreview = qobject_cast<QPrintPreviewDialog *>(&dlg) != nullptr;
            if (auto *preview = dlg.findChild<QPrintPreviewWidget *>()) {
                // Asks for the pages to be painted now, since the count is read right after it; a
                // preview that has not been generated yet has no pages to count.
                preview->updatePreview();
                pages = preview->pageCount();
            }
            return int(QDialog::Rejected);
        });
        RunPrintPreview(*sheet.doc, printer, nullptr);
        QVERIFY(isPreview);
        QCOMPARE(pages, 2);
    }

    void viewPrintCommandsAreAlwaysThere()
    {
        Printable sheet;
        CVesperonView view(sheet.doc.get());
        ScriptedPrompter prompter;
        QStringList dialogs;
        // One handler for each of the three commands run below. They note the class of the dialog
        // and reject it, so nothing is printed.
        for (int i = 0; i < 3; ++i) {
            prompter.dialogs.push_back([&](QDialog &dlg) {
                dialogs << QString::fromLatin1(dlg.metaObject()->className());
                return int(QDialog::Rejected);
            });
        }
        for (int id : {Cmd::PrintSetup, Cmd::Print, Cmd::PrintPreview}) {
            QVERIFY(view.commands().handles(id));
            // No rule: enabled whatever the view shows.
            QVERIFY(!view.commands().ruleFor(id));
            view.commands().run(id);
        }
        // The order must match the ids in the loop. className() gives the dialog's real class, so
        // a command that opens the wrong dialog shows up here.
        QCOMPARE(dialogs, (QStringList{"QPageSetupDialog", "QPrintDialog", "QPrintPreviewDialog"}));
    }
};

VESPERON_TEST(TestPrinting);
#include "tst_printing.moc"
