/*
 * Runs the print, preview and page setup dialogs on a printer the caller passes in, and sends the
 * pages out. Printing and the preview both end in PrintOn, which either writes a PDF file or
 * paints on the printer. The printer object carries the choices from step to step: the dialogs
 * leave page range, layout and output file in it, and PrintOn reads them back.
 */
#include "view/PrintJobUi.h"

#include "prompter/Prompter.h"
#include "view/MainViewPrintout.h"

#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

bool writesPdfFile(QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The preview window paints its pages through the printer with an engine
// of its own, which records them.
bool isPreviewing(QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

} // namespace

bool PrintOn(QPrinter &printer, MainViewPrintout &printout)
{
    QString error;
    // Stays false when the guarded body is left early, so a broken-off job is not reported as
    // printed.
    bool done = false;
    runGuarded([&] {
        const int first = printer.fromPage();
        const int last = printer.toPage();
        // A preview of a printer set to a PDF file has to take the other branch: here, a repaint
        // of the preview would write the file and paint no page.
        if (writesPdfFile(printer) && !isPreviewing(printer)) {
            done = WritePrintoutPdf(printout, printer.outputFileName(), printer.pageLayout(),
                                    printer.resolution(), error, first, last);
        } else {
            done = printout.print(printer, error, first, last);
        }
        if (!done) {
            prompter().message(error, Prompter::Icon::Error);
        }
    });
    return done;
}

void RunPrint(CVesperonDoc &doc, QPrinter &printer, QWidget *parent)
{
    runGuarded([&] {
        MainViewPrintout printout(doc);
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, printout.pageCount());
        // 0 to 0 is Qt's "no range": a range left on the printer by an earlier job does not carry
        // over.
        dialog.setFromTo(0, 0);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, printout.pageCount() > 1);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (prompter().exec(dialog) == QDialog::Accepted) {
            PrintOn(printer, printout);
        }
    });
}

void RunPrintPreview(CVesperonDoc &doc, QPrinter &printer, QWidget *parent)
{
    runGuarded([&] {
        MainViewPrintout printout(doc);
        QPrintPreviewDialog dialog(&printer, parent);
        // The handler may run many times while the dialog is open. It holds printout by reference,
        // so printout has to be declared before the dialog and outlive it.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&printout](QPrinter *target) {
                             // Every page, whatever a print dialog chose before.
                             target->setFromTo(0, 0);
                             PrintOn(*target, printout);
                         });
        prompter().exec(dialog);
    });
}

void RunPrintSetup(QPrinter &printer, QWidget *parent)
{
    QPageSetupDialog dialog(&printer, parent);
    prompter().exec(dialog);
}
