/*
 * Builds the main window around the show's view and wires menus, toolbar, status bar, console dock
 * and keys to one command router. A triggered action passes its id through OnCommand to the
 * router, which works over the command targets of the view, the document, the frame and the
 * application. State flows the other way: whenever the event loop is about to wait, OnUpdateIdle
 * asks the router for each action's state and refreshes the two status panes. The build steps
 * depend on their order, since menus and toolbar take their actions from m_actions and the saved
 * layout needs the toolbar and dock to exist. While a show runs, keys that reach the frame go to
 * the view, and closing the window stops the show first.
 */
#include "app/MainFrame.h"

#include "app/CommandIconsUi.h"
#include "app/CommandTable.h"
#include "app/DocumentCommandsUi.h"
#include "app/RemoteLinkUi.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "store/AppSettings.h"
#include "view/ShowPanesUi.h"
#include "view/VesperonView.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {
// Swallows tool tips of toolbar buttons that have none of their own.
class NoToolTip : public QObject
{
public:
    using QObject::QObject;
    // True ends the handling of a tool tip event here; any other event goes on to the button as
    // usual.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};
} // namespace

CMainFrame::CMainFrame(CVesperonDoc *doc, CVesperonApp *app, QWidget *parent)
    : QMainWindow(parent), m_doc(doc), m_app(app)
{
    // Comes first: the callbacks, the hold on refreshes, the remote link and the router's targets
    // below all reach into m_view.
    m_view = new CVesperonView(doc, this);
    setCentralWidget(m_view);

    // The document's commands see the view and the application only through these callbacks. They
    // capture the frame, so they may be called only while it lives.
    DocumentCommandContext context;
    context.doc = doc;
    context.parent = this;
    context.showRunning = [this] { return m_view->navigator().showRunning; };
    context.showGo = [this] { m_view->commands().run(Cmd::Go); };
    context.followShow = [this](QObject *receiver, std::function<void()> changed) {
        // The receiver is the connection's context, so the connection ends by itself when the
        // receiver is destroyed.
        connect(m_view, &CVesperonView::showStateChanged, receiver, std::move(changed));
    };
    context.itemSaved = [this](int itemId) { m_view->OnItemSaved(itemId); };
    context.addRecentFile = [this](const QString &path) { m_app->addRecentFile(path); };
    buildDocumentCommands(m_docCommands, context);
    // What other PCs change waits while the show runs from what it read at
    // Go, and while a dialog works on the document's record sets.
    m_doc->setLibraryRefreshHold([this] {
        // True means hold. The condition is worked out anew at each call, so the hold ends by
        // itself once the show has stopped and no modal dialog is open.
        return m_view->navigator().showRunning || QApplication::activeModalWidget() != nullptr;
    });

    m_frameCommands.on(
        Cmd::ViewToolbar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); },
        [this] {
            return CommandState{true, m_toolBar->isVisible()};
        });
    m_frameCommands.on(
        Cmd::ViewConsole,
        [this] {
            m_consoleDock->setVisible(!m_consoleDock->isVisible());
            // Does nothing when the line above has just hidden the console, or when it is docked.
            bringUpFloatingConsole();
        },
        [this] {
            return CommandState{true, m_consoleDock->isVisible()};
        });
    m_frameCommands.on(
        Cmd::ViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this] {
            return CommandState{true, statusBar()->isVisible()};
        });
    // One pane only: moving between panes does nothing.
    m_frameCommands.on(Cmd::NextPane, [] {});
    m_frameCommands.on(Cmd::PrevPane, [] {});
    // The pane has no action in m_actions; OnUpdateIdle asks this rule for it by id. The empty
    // second value means there is no check mark to set.
    m_frameCommands.rule(Cmd::VpdPane, [] { return CommandState{true, {}}; });
    m_remote = new RemoteLink(m_view, this);
    buildRemoteCommands(m_frameCommands, *m_remote, this);
    m_frameCommands.rule(Cmd::RecentFile, [this] {
        return CommandState{!m_app->recentFiles().isEmpty(), {}};
    });

    m_app->attach(this, m_view);
    m_router.setTargets(
        {&m_view->commands(), &m_docCommands, &m_frameCommands, &m_app->commands()});

    // Actions come before menus and toolbar, which fetch them with at(), and that throws for an id
    // not built. Menus come before rebuildRecentFiles, which inserts into m_fileMenu.
    // restoreLayout follows the toolbar and the console, because saved state is applied only to
    // bars and docks that already exist.
    buildActions();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    buildConsole();
    restoreLayout();
    connect(m_app, &CVesperonApp::recentFilesChanged, this, &CMainFrame::rebuildRecentFiles);
    rebuildRecentFiles();

    connect(doc, &CVesperonDoc::titleChanged, this, &CMainFrame::updateTitle);
    updateTitle();

    // Idle-time updates: whenever the event loop is about to wait.
    if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance()) {
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::OnUpdateIdle);
    }
    // Sets the first states at once instead of waiting for the loop's first idle moment. It needs
    // the status bar panes, so it stays behind buildStatusBar.
    OnUpdateIdle();
}

CMainFrame::~CMainFrame()
{
    // The hold's callback captures this frame, so it is taken back before the frame goes;
    // otherwise the document could call into a destroyed window.
    m_doc->setLibraryRefreshHold({});
}

QAction *CMainFrame::action(int id) const
{
    // Null for an id without an action, such as Cmd::RecentFile and Cmd::VpdPane, which
    // buildActions passes over.
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::OnCommand(int id)
{
    m_router.run(id);
}

void CMainFrame::buildActions()
{
    for (const CommandInfo &info : commandTable()) {
        // Recent files get one action per file in rebuildRecentFiles, and the VPD pane is a label
        // in the status bar.
        if (info.id == Cmd::RecentFile || info.id == Cmd::VpdPane) {
            continue;
        }
        QString text = commandText(info.text);
        // Drops what follows a tab: "&Stop\tEsc" would become "&Stop". The keys are set from
        // info.shortcuts below.
        text = text.section(QLatin1Char('\t'), 0, 0);
        auto *a = new QAction(text, this);
        a->setStatusTip(commandText(info.prompt));
        a->setToolTip(commandText(info.tip));
        a->setIcon(commandIcon(info.id));
        a->setIconVisibleInMenu(false);
        QList<QKeySequence> keys;
        for (const QString &k : info.shortcuts) {
            keys << QKeySequence(k);
        }
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = info.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        // A shortcut works only while its action belongs to a widget, so an action that no menu
        // takes is added to the window itself.
        if (!info.menu) {
            addAction(a); // accelerators without a menu item
        }
        m_actions[id] = a;
    }
}

void CMainFrame::buildMenus()
{
    const std::vector<int> separators = separatorsAfter();
    for (const QString &title : menuTitles()) {
        QMenu *menu = menuBar()->addMenu(commandText(title.toUtf8().constData()));
        // Compares the table's own title, not the result of commandText, so the File menu is found
        // whatever text is shown.
        if (title == QLatin1String("&File")) {
            m_fileMenu = menu;
        }
        for (const CommandInfo &info : commandTable()) {
            // Items stand in the order of the command table, so moving a row there moves the item
            // in its menu.
            if (!info.menu || QString::fromUtf8(info.menu) != title) {
                continue;
            }
            if (info.id == Cmd::RecentFile) {
                // The recent files go in front of the separator before Exit.
                m_recentSeparator = menu->addSeparator();
                continue;
            }
            menu->addAction(m_actions.at(info.id));
            if (std::find(separators.begin(), separators.end(), info.id) != separators.end()) {
                menu->addSeparator();
            }
        }
        // Brings the states up to date just before the menu opens. Separators in the list match
        // nothing in m_actions and are passed over.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateActions(menu->actions()); });
    }
}

void CMainFrame::rebuildRecentFiles()
{
    for (QAction *a : m_recentActions) {
        m_fileMenu->removeAction(a);
        // Deleted later, not at once: opening a recent file runs inside that action's own
        // triggered signal, and a change of the list then must not destroy it under the signal.
        a->deleteLater();
    }
    m_recentActions.clear();
    const QStringList files = m_app->recentFiles();
    QAction *before = m_recentSeparator;
    if (files.isEmpty()) {
        auto *a = new QAction(tr("Recent File"), this);
        a->setStatusTip(tr("Open this document"));
        // Stays grey, since updateActions sees only the actions in m_actions and this one is kept
        // in m_recentActions.
        a->setEnabled(false);
        m_fileMenu->insertAction(before, a);
        m_recentActions << a;
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // A name saved from a schedule's may end in the list filler.
        const QString name = TrimTrailingBlanks(QFileInfo(path).fileName());
        // The first file, "a.txt", gives "&1 a.txt", with 1 as its menu key. The name is filled in
        // last, so a percent sign in it is not taken for a place marker.
        auto *a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), this);
        a->setStatusTip(tr("Open this document"));
        // Opens the full path as stored; the trimming above is for the shown name only.
        connect(a, &QAction::triggered, this, [this, path] { m_app->OpenDocumentFile(path); });
        m_fileMenu->insertAction(before, a);
        m_recentActions << a;
    }
}

void CMainFrame::buildToolBar()
{
    m_toolBar = addToolBar(tr("Toolbar"));
    // saveState and restoreState know the toolbar by this name; with another name a saved position
    // no longer applies.
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setMovable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : toolbarLayout()) {
        // An id of 0 in the layout stands for a separator.
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction *a = m_actions.at(id);
        m_toolBar->addAction(a);
        // The table's tip is asked as well, because QAction::toolTip falls back to the action's
        // text when no tip is set and so is rarely empty. The filter is a child of its button and
        // goes with it.
        if (a->toolTip().isEmpty() || findCommand(id)->tip[0] == '\0') {
            if (QWidget *button = m_toolBar->widgetForAction(a)) {
                button->installEventFilter(new NoToolTip(button));
            }
        }
    }
}

void CMainFrame::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->showMessage(tr("Ready"));
    // An empty text means a temporary message has gone, and "Ready" takes its place. That emits
    // messageChanged again, but with a text, so it ends there.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString &text) {
        if (text.isEmpty()) {
            bar->showMessage(tr("Ready"));
        }
    });
    m_readOnlyPane = new QLabel(this);
    m_readOnlyPane->setObjectName(QStringLiteral("readOnlyPane"));
    m_readOnlyPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_readOnlyPane->hide();
    bar->addPermanentWidget(m_readOnlyPane);
    m_vpdPane = new QLabel(this);
    m_vpdPane->setObjectName(QStringLiteral("vpdPane"));
    m_vpdPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The width is fixed from a long sample name, so the pane keeps its size when the current VPD
    // changes.
    m_vpdPane->setFixedWidth(m_vpdPane->fontMetrics().horizontalAdvance(
                                 QStringLiteral("Verrrrrrrrrrrry Looooooooooong VPD")) +
                             8);
    bar->addPermanentWidget(m_vpdPane);
    for (const char *lock : {"CAP", "NUM", "SCRL"}) {
        auto *pane = new QLabel(QString::fromLatin1(lock), this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
}

void CMainFrame::buildConsole()
{
    m_consoleDock = new QDockWidget(tr("Show console"), this);
    // The key under which the saved window state finds this dock again.
    m_consoleDock->setObjectName(QStringLiteral("consoleDock"));
    m_consoleDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                               QDockWidget::DockWidgetFloatable);
    m_consoleDock->setFocusPolicy(Qt::NoFocus);
    m_showPanes = new CShowPanes(m_consoleDock);
    m_consoleDock->setWidget(m_showPanes);
    // The place at a first start; restoreLayout may move, float or hide the dock afterwards.
    addDockWidget(Qt::RightDockWidgetArea, m_consoleDock);
    m_view->setShowPanes(m_showPanes);
    // Shown again in the middle of a show: the panes catch up at once.
    connect(m_consoleDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            m_view->refreshPanesSoon();
        }
    });
}

namespace {
const char kWindowStateKey[] = "Main Window/State";
const char kWindowGeometryKey[] = "Main Window/Geometry";
} // namespace

void CMainFrame::restoreLayout()
{
    QSettings s = AppSettings();
    // Without a saved value the array is empty, restoreState refuses it and the layout stays as
    // built. The geometry is left to showAtStart.
    restoreState(s.value(QLatin1String(kWindowStateKey)).toByteArray());
}

void CMainFrame::saveLayout()
{
    QSettings s = AppSettings();
    s.setValue(QLatin1String(kWindowStateKey), saveState());
    s.setValue(QLatin1String(kWindowGeometryKey), saveGeometry());
}

void CMainFrame::showAtStart()
{
    // Where the operator left it; the first time maximised, the geometry
    // also covering desktops without a window manager.
    const QByteArray geometry =
        AppSettings().value(QLatin1String(kWindowGeometryKey)).toByteArray();
    // Data that restoreGeometry refuses is treated like a first start, and the window opens
    // maximised.
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        show();
        return;
    }
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        setGeometry(primary->availableGeometry());
    }
    showMaximized();
}

void CMainFrame::bringUpFloatingConsole()
{
    if (!m_consoleDock->isFloating() || !m_consoleDock->isVisible()) {
        return;
    }
    // Shown with the main window, a floating console is stacked below it; its
    // place may be on a display that is no longer there.
    QList<QRect> displays;
    if (QScreen *own = screen()) {
        displays << own->availableGeometry();
    }
    for (QScreen *display : QGuiApplication::screens()) {
        displays << display->availableGeometry();
    }
    const QRect rect = FloatingWindowRect(m_consoleDock->geometry(), displays);
    if (rect != m_consoleDock->geometry()) {
        m_consoleDock->setGeometry(rect);
    }
    // Raised, not activated: the operator's keys stay with the main window,
    // which drives the show.
    m_consoleDock->raise();
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, as when the window is restored from its
    // icon; only a show made by the program brings up the console.
    if (!event->spontaneous()) {
        // After the window system has the main window, so that it stays on top.
        QTimer::singleShot(0, this, &CMainFrame::bringUpFloatingConsole);
    }
}

void CMainFrame::updateActions(const QList<QAction *> &actions)
{
    // An empty list means every action, as OnUpdateIdle asks; a menu about to open passes its own.
    for (const auto &[id, a] : m_actions) {
        if (!actions.isEmpty() && !actions.contains(a)) {
            continue;
        }
        const CommandState s = m_router.state(id);
        // This runs at every idle moment, so an action is touched only when its state differs.
        if (a->isEnabled() != s.enabled) {
            a->setEnabled(s.enabled);
        }
        // An action becomes checkable the first time its rule gives a check state. Qt flips the
        // mark of a checkable action on a click; the rule's answer then sets it right. setChecked
        // emits toggled, not triggered, so it runs no command.
        if (s.checked.has_value()) {
            if (!a->isCheckable()) {
                a->setCheckable(true);
            }
            if (a->isChecked() != *s.checked) {
                a->setChecked(*s.checked);
            }
        }
    }
}

void CMainFrame::OnUpdateIdle()
{
    updateActions({});
    m_vpdPane->setEnabled(m_router.state(Cmd::VpdPane).enabled);
    if (m_vpdPane->text() != m_doc->selection().currentVPDName) {
        m_vpdPane->setText(m_doc->selection().currentVPDName);
    }
    // A refused write can make the library read-only at any time.
    const QString readOnly = m_doc->readOnlyNote();
    if (m_readOnlyPane->text() != readOnly) {
        m_readOnlyPane->setText(readOnly);
        // The note's text decides whether the pane shows. Both start empty, so the pane stays
        // hidden until there is a note.
        m_readOnlyPane->setVisible(!readOnly.isEmpty());
    }
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // Ending the program ends the show first: the display window must not
    // stay on the projector, and the program must not run on without its
    // main window.
    if (m_view->navigator().showRunning) {
        m_view->OnStop();
    }
    // Saved before the base class handles the close, while the window and the console still stand
    // where the operator has them.
    saveLayout();
    QMainWindow::closeEvent(event);
}

void CMainFrame::keyPressEvent(QKeyEvent *event)
{
    if (m_view->navigator().showRunning) {
        // The view gets the same event, and the base class does not see it while the show runs.
        QCoreApplication::sendEvent(m_view, event);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::updateTitle()
{
    setWindowTitle(m_doc->shownTitle() + QStringLiteral(" - Vesperon"));
}
