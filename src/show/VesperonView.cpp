/*
 * Fills the whole view with white on each paint; the document is only kept for GetDocument.
 */
#include "show/VesperonView.h"

#include <QPainter>

CVesperonView::CVesperonView(CVesperonDoc *doc, QWidget *parent) : QWidget(parent), m_doc(doc)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
}

void CVesperonView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
}
