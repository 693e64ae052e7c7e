#pragma once

#include "app/CommandRouter.h"

#include <QMainWindow>
#include <map>

class CVesperonApp;
class CVesperonDoc;
class CVesperonView;
class CShowPanes;
class RemoteLink;
class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menus, toolbar and accelerators built from the command
// table, the view, and a status bar with the VPD pane. Commands go to the
// view, the document, the frame and the application, in that order.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    CMainFrame(CVesperonDoc *doc, CVesperonApp *app, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CVesperonDoc *GetActiveDocument() const { return m_doc; }
    CVesperonView *view() const { return m_view; }
    QLabel *vpdPane() const { return m_vpdPane; }
    // Says why the library is only read; hidden when it may be written.
    QLabel *readOnlyPane() const { return m_readOnlyPane; }
    QToolBar *toolBar() const { return m_toolBar; }
    // The operator's console: the Live and Next panes, in a dock that can be
    // hidden (View > Show Console); where it stands is kept in the settings.
    QDockWidget *consoleDock() const { return m_consoleDock; }
    CShowPanes *showPanes() const { return m_showPanes; }
    RemoteLink *remote() const { return m_remote; }
    QAction *action(int id) const;
    const CommandRouter &router() const { return m_router; }
    const CommandTarget &documentCommands() const { return m_docCommands; }

    // Runs a command as the menu would.
    void OnCommand(int id);
    // Shows the window where it stood when the program last ended (and
    // maximised if it was), maximised at the first start.
    void showAtStart();
    // Asks the enabling rules for every command, as when the program is idle.
    void OnUpdateIdle();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Keys that no widget of the window took drive a running show.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildConsole();
    void restoreLayout();
    void saveLayout();
    void bringUpFloatingConsole();
    void rebuildRecentFiles();
    void updateTitle();
    void updateActions(const QList<QAction *> &actions);

    CVesperonDoc *m_doc;
    CVesperonApp *m_app;
    CVesperonView *m_view;
    QLabel *m_vpdPane = nullptr;
    QLabel *m_readOnlyPane = nullptr;
    QToolBar *m_toolBar = nullptr;
    QDockWidget *m_consoleDock = nullptr;
    CShowPanes *m_showPanes = nullptr;
    RemoteLink *m_remote = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentSeparator = nullptr;
    QList<QAction *> m_recentActions;
    std::map<int, QAction *> m_actions;
    CommandTarget m_docCommands;
    CommandTarget m_frameCommands;
    CommandRouter m_router;
};
