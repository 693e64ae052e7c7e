/*
 * Paints the document's picture on a white widget sized to fit it. Each paint uses the layout that
 * readShowList kept in showList, if there is one and the document still shows a schedule list;
 * otherwise it reads the picture from the library. Sizes and layouts are worked out through
 * measured, outside a paint. Mouse presses are handed to the callbacks in widget coordinates.
 */
#include "view/ViewCanvasUi.h"

#include "store/DatabaseError.h"
#include "view/MainViewPicture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

// The one-pixel image takes on the widget's logical resolution, so that text sized in points
// measures as it will on the widget. At 96 dots per inch, 96 / 0.0254 rounds to 3780 dots per
// metre.
template <typename Fn> auto ViewCanvas::measured(Fn fn)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    probe.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&probe);
    return fn(painter);
}

ViewCanvas::ViewCanvas(CVesperonDoc *doc, QWidget *parent) : QWidget(parent), m_doc(doc)
{
    // This size stands when fitToPicture below meets a database failure.
    setFixedSize(kMainViewWidth, kMainViewPageHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    fitToPicture();
}

void ViewCanvas::fitToPicture()
{
    try {
        setFixedSize(measured([this](QPainter &p) { return MainViewPictureSize(p, *m_doc); }));
    } catch (const DatabaseError &) {
        // The paint writes the failure where the picture would be.
    }
}

void ViewCanvas::readShowList()
{
    // Cleared first, so that a failed read leaves no old layout to paint.
    showList.reset();
    if (!MainViewShowsScheduleList(*m_doc)) {
        return;
    }
    try {
        showList = measured([this](QPainter &p) { return LayOutScheduleList(p, *m_doc); });
    } catch (const DatabaseError &) {
        // Drawn from the library as between shows, failure and all.
    }
}

void ViewCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // No message box from inside a paint: a database failure is written
    // where the picture would be.
    try {
        if (showList && MainViewShowsScheduleList(*m_doc)) {
            DrawScheduleList(painter, *showList, liveEntry);
        } else {
            DrawMainViewPicture(painter, *m_doc, ReadMainViewPicture(painter, *m_doc));
        }
    } catch (const DatabaseError &e) {
        painter.setPen(Qt::red);
        painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::TextWordWrap, e.text());
    }
    const QString welcome = MainViewWelcomeLine(*m_doc);
    if (!welcome.isEmpty()) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * 1.25);
        painter.setFont(f);
        painter.setPen(QColor(64, 64, 64));
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignLeft | Qt::AlignTop, welcome);
    }
}

void ViewCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && rightPress) {
        rightPress(event->position().toPoint());
    }
    QWidget::mousePressEvent(event);
}

void ViewCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && doubleClick) {
        doubleClick(event->position().toPoint());
    }
    // The base handler calls mousePressEvent, so a double click of the right button reaches
    // rightPress as well.
    QWidget::mouseDoubleClickEvent(event);
}
