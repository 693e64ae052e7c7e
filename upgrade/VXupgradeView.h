#pragma once

#include <QWidget>

class CVXupgradeDoc;

// The view draws nothing; the program's work is its one command.
class CVXupgradeView : public QWidget
{
    Q_OBJECT
public:
    explicit CVXupgradeView(CVXupgradeDoc *doc, QWidget *parent = nullptr);
    CVXupgradeDoc *GetDocument() const { return m_doc; }

private:
    CVXupgradeDoc *m_doc;
};
