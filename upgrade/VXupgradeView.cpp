/*
 * A plain widget that keeps a pointer to its document without owning it.
 */
#include "VXupgradeView.h"

CVXupgradeView::CVXupgradeView(CVXupgradeDoc *doc, QWidget *parent) : QWidget(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
}
