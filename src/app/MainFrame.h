#pragma once

#include <QMainWindow>

class CVesperonDoc;
class CVesperonView;
class QLabel;

// The main window: the view, a status bar with the VPD pane, and the title
// "<document title> - Vesperon".
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(CVesperonDoc *doc, QWidget *parent = nullptr);

    CVesperonDoc *GetActiveDocument() const { return m_doc; }
    CVesperonView *view() const { return m_view; }
    QLabel *vpdPane() const { return m_vpdPane; }

    // What the frame shows when the program is idle.
    void OnUpdateIdle();
    void OnAppAbout();

private:
    void updateTitle();

    CVesperonDoc *m_doc;
    CVesperonView *m_view;
    QLabel *m_vpdPane;
};
