#pragma once

#include <QMainWindow>

class CUpgradePrompter;
class CVXupgradeDoc;
class CVXupgradeView;
class QAction;
class QToolBar;

// VXupgrade's main window: File (Exit, Upgrade), View (Toolbar, Status Bar),
// Help (About), a toolbar with Upgrade and About, and a status bar with the
// message pane and the CAP, NUM and SCRL indicators.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    CMainFrame(CVXupgradeDoc *doc, CUpgradePrompter &prompter, QWidget *parent = nullptr);

    CVXupgradeDoc *GetActiveDocument() const { return m_doc; }
    CVXupgradeView *view() const { return m_view; }
    QToolBar *toolBar() const { return m_toolBar; }
    // The action of a command number, or nullptr.
    QAction *action(int commandId) const;

    void OnAppAbout();

private:
    QAction *addCommand(int id, const QString &text, const QString &prompt);

    CVXupgradeDoc *m_doc;
    CUpgradePrompter &m_prompter;
    CVXupgradeView *m_view;
    QToolBar *m_toolBar;
};
