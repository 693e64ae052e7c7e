#pragma once

#include "view/SongSheet.h"

#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class CVesperonDoc;

// What the main view prints, made ready once before the print dialog opens:
// while the printable item is shown its song sheet divided into pages, any
// other picture on one page, from the top, in the printer's pixels.
class MainViewPrintout
{
public:
    explicit MainViewPrintout(CVesperonDoc &doc);

    bool isSongSheet() const { return m_sheet.has_value(); }
    int pageCount() const;
    // The first screen of each page of the song sheet.
    const std::vector<int> &pageStarts() const { return m_pageStarts; }

    // Draws page (from 1) from the top of the painter's device.
    void drawPage(QPainter &painter, int page);

    // Prints pages first to last (from 1; 0 for first means the first page,
    // 0 for last the last page) on device, each on a page of its own. False,
    // with the reason, when the device cannot be painted on.
    bool print(QPagedPaintDevice &device, QString &error, int first = 0, int last = 0);

private:
    CVesperonDoc &m_doc;
    std::optional<SongSheet> m_sheet;
    std::vector<int> m_pageStarts;
};

// PDF files the program writes itself: portrait, margins of 10 mm, 600 dpi.
inline constexpr int kPdfResolution = 600;
QPageLayout PdfPageLayout(const QPageSize &size);

// Writes pages first to last of the printout (as for print) to the PDF file
// path, whole or not at all, replacing only a regular file. False with a
// one-line reason.
bool WritePrintoutPdf(MainViewPrintout &printout, const QString &path, const QPageLayout &layout,
                      int resolution, QString &error, int first = 0, int last = 0);
