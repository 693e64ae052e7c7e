/*
 * Builds the main window around a document and its view, and turns menu and toolbar clicks into
 * calls on the document, the window or the prompter. A command is one QAction shared by menu and
 * toolbar, so its text and state agree in both. Commands carry the object name "command<number>",
 * by which action() finds them again. The document and the prompter are used but not owned, so
 * both must outlive the window.
 */
#include "MainFrame.h"

#include "AboutDlg.h"
#include "CommandIds.h"
#include "UpgradePrompter.h"
#include "VXupgradeDoc.h"
#include "VXupgradeView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

CMainFrame::CMainFrame(CVXupgradeDoc *doc, CUpgradePrompter &prompter, QWidget *parent)
    : QMainWindow(parent), m_doc(doc), m_prompter(prompter)
{
    setObjectName(QStringLiteral("IDR_MAINFRAME"));
    m_view = new CVXupgradeView(doc, this);
    setCentralWidget(m_view);
    // Only the first line of documentText() goes into the title, after the document's own title.
    setWindowTitle(doc->title() + QStringLiteral(" - ") +
                   CVXupgradeDoc::documentText().section(QLatin1Char('\n'), 0, 0));

    QAction *exit = addCommand(ID_APP_EXIT, tr("E&xit"), tr("Quit the application\nExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QAction *upgrade =
        addCommand(ID_UPGRADE, tr("&Upgrade"), tr("Upgrade the Vesperon database\nUpgrade"));
    upgrade->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    connect(upgrade, &QAction::triggered, this, [this] { m_doc->OnUpgrade(); });
    QAction *about =
        addCommand(ID_APP_ABOUT, tr("&About VXupgrade..."),
                   tr("Display program information, version number and copyright\nAbout"));
    about->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);

    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->addAction(upgrade);
    m_toolBar->addSeparator();
    m_toolBar->addAction(about);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // Qt makes this action and keeps its check mark in step with the toolbar. It does not pass
    // through addCommand(), so its name and number are set here; without the name,
    // action(ID_VIEW_TOOLBAR) would return nullptr.
    QAction *toolbarToggle = m_toolBar->toggleViewAction();
    toolbarToggle->setText(tr("&Toolbar"));
    toolbarToggle->setObjectName(QStringLiteral("command%1").arg(int(ID_VIEW_TOOLBAR)));
    toolbarToggle->setProperty("commandId", int(ID_VIEW_TOOLBAR));
    toolbarToggle->setStatusTip(tr("Show or hide the toolbar"));
    QAction *statusToggle = addCommand(ID_VIEW_STATUS_BAR, tr("&Status Bar"),
                                       tr("Show or hide the status bar\nToggle "
                                          "StatusBar"));
    statusToggle->setCheckable(true);
    // Checked before the connect, so that setting the start state does not call the slot.
    statusToggle->setChecked(true);
    connect(statusToggle, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(exit);
    file->addAction(upgrade);
    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(toolbarToggle);
    viewMenu->addAction(statusToggle);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(about);

    QStatusBar *bar = statusBar();
    bar->showMessage(tr("Ready"));
    // Permanent widgets stay visible while showMessage() or a status tip fills the message pane.
    for (const char *lock : {"CAP", "NUM", "SCRL"}) {
        auto *pane = new QLabel(QString::fromLatin1(lock), this);
        pane->setObjectName(QString::fromLatin1(lock));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
}

// The action is a child of the window and deleted with it; the caller still has to put it in a
// menu or toolbar.
QAction *CMainFrame::addCommand(int id, const QString &text, const QString &prompt)
{
    // prompt: the status-bar text, then the tool tip after a line break.
    auto *action = new QAction(text, this);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setProperty("commandId", id);
    // "Quit the application\nExit" gives the status tip "Quit the application" and the tool tip
    // "Exit", so a translation has to keep the line break.
    action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
    action->setToolTip(prompt.section(QLatin1Char('\n'), 1, 1));
    return action;
}

QAction *CMainFrame::action(int commandId) const
{
    // findChild() also searches below direct children, which is how it reaches the toggle action
    // owned by the toolbar.
    return findChild<QAction *>(QStringLiteral("command%1").arg(commandId));
}

void CMainFrame::OnAppAbout()
{
    // Run through the prompter, so the one given to the window decides how the dialog is shown.
    CAboutDlg dialog(this);
    m_prompter.exec(dialog);
}
