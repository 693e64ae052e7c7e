/*
 * Prints the main view's picture on a paged device or into a PDF file. The constructor decides
 * between a song sheet and any other picture, and page count and drawing follow that choice. A
 * song sheet is drawn from what was read at construction; another picture is read from the
 * document when its page is drawn. The PDF path runs the same page loop as the printer, on a
 * writer that fills memory.
 */
#include "view/MainViewPrintout.h"

#include "document/VesperonDoc.h"
#include "store/RegularFile.h"
#include "view/MainViewPicture.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

MainViewPrintout::MainViewPrintout(CVesperonDoc &doc) : m_doc(doc)
{
    if (MainViewShowsSongSheet(doc)) {
        m_sheet = PrintableSongSheet(doc);
        // The heading's lines take room on the first page, so they shift where later pages start.
        m_pageStarts =
            SongSheetPageStarts(m_sheet->screens, SongSheetHeadingLines(m_sheet->heading));
    }
}

int MainViewPrintout::pageCount() const
{
    return m_sheet ? int(m_pageStarts.size()) : 1;
}

void MainViewPrintout::drawPage(QPainter &painter, int page)
{
    if (m_sheet) {
        DrawSongSheetPage(painter, *m_sheet, m_pageStarts, page - 1);
    } else if (page == 1) {
        DrawMainViewPicture(painter, m_doc, ReadMainViewPicture(painter, m_doc));
    }
}

bool MainViewPrintout::print(QPagedPaintDevice &device, QString &error, int first, int last)
{
    const int count = pageCount();
    // Numbers outside the range are drawn in, not refused: of 3 pages, 5 to 2 becomes 3 to 3.
    // first is settled before last because it is the lower bound for last.
    first = first <= 0 ? 1 : qMin(first, count);
    last = last <= 0 ? count : qBound(first, last, count);
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("The printer could not be started.");
        return false;
    }
    for (int page = first; page <= last; ++page) {
        // Beginning the painter already opened the first page, so a new one is asked for only
        // between pages; asking before the first would put out a blank sheet.
        if (page > first && !device.newPage()) {
            error = QStringLiteral("The printer could not start page %1.").arg(page);
            painter.end();
            return false;
        }
        drawPage(painter, page);
    }
    if (!painter.end()) {
        error = QStringLiteral("The printer could not finish the pages.");
        return false;
    }
    return true;
}

QPageLayout PdfPageLayout(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

bool WritePrintoutPdf(MainViewPrintout &printout, const QString &path, const QPageLayout &layout,
                      int resolution, QString &error, int first, int last)
{
    QString why;
    // Asked before any page is drawn, so that a refused path costs no drawing.
    if (!RegularFile::mayReplace(path, &why)) {
        error = QStringLiteral("Cannot write \"%1\": %2").arg(path, why);
        return false;
    }
    // Made in memory and then written whole: a failure half way leaves
    // whatever the file held before.
    QByteArray pdf;
    {
        // The block destroys the writer, then the buffer it writes into, before pdf is used below.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vesperon"));
        writer.setResolution(resolution);
        if (!writer.setPageLayout(layout)) {
            error =
                QStringLiteral("Cannot write \"%1\": the page layout is not possible.").arg(path);
            return false;
        }
        if (!printout.print(writer, why, first, last)) {
            error = QStringLiteral("Cannot write \"%1\": %2").arg(path, why);
            return false;
        }
    }
    if (!RegularFile::replaceWith(path, pdf, &why)) {
        error = QStringLiteral("Cannot write \"%1\": %2").arg(path, why);
        return false;
    }
    return true;
}
