#pragma once

class CVesperonDoc;
class MainViewPrintout;
class QPrinter;
class QWidget;

// The File menu's printing, for what the main view shows: the song sheet
// page by page, any other picture on one page. The printer is the one
// Print Setup set up; printing to a PDF file goes through the print dialog.

// Print: the pages are counted, the print dialog chooses printer and pages,
// then they are printed.
void RunPrint(CVesperonDoc &doc, QPrinter &printer, QWidget *parent);

// Print Preview: the pages in the preview window, whose Print button prints
// them.
void RunPrintPreview(CVesperonDoc &doc, QPrinter &printer, QWidget *parent);

// Print Setup: paper, orientation and margins of printer.
void RunPrintSetup(QPrinter &printer, QWidget *parent);

// Prints the pages of printout that printer's page range asks for (all
// when it asks for none) on printer, or writes them to its PDF file, which
// replaces only a regular file and is written whole. A failure is told to
// the operator; returns whether the pages were printed.
bool PrintOn(QPrinter &printer, MainViewPrintout &printout);
