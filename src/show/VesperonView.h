#pragma once

#include <QWidget>

class CVesperonDoc;

// The main view inside the main window.
class CVesperonView : public QWidget
{
    Q_OBJECT
public:
    explicit CVesperonView(CVesperonDoc *doc, QWidget *parent = nullptr);
    CVesperonDoc *GetDocument() const { return m_doc; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CVesperonDoc *m_doc;
};
