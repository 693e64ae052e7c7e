#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/Prompter.h"
#include "app/VesperonDoc.h"
#include "show/VesperonView.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(CVesperonDoc *doc, QWidget *parent) : QMainWindow(parent), m_doc(doc)
{
    m_view = new CVesperonView(doc, this);
    setCentralWidget(m_view);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About Vesperon..."), this, &CMainFrame::OnAppAbout);

    // Panes: message, VPD, then the lock indicators.
    QStatusBar *bar = statusBar();
    bar->showMessage(QStringLiteral("Ready"));
    m_vpdPane = new QLabel(this);
    m_vpdPane->setObjectName(QStringLiteral("vpdPane"));
    m_vpdPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_vpdPane->setFixedWidth(
        m_vpdPane->fontMetrics().horizontalAdvance(QStringLiteral("Verrrrrrrrrrrry Looooooooooong VPD")) + 8);
    bar->addPermanentWidget(m_vpdPane);
    for (const char *lock : {"CAP", "NUM", "SCRL"}) {
        auto *pane = new QLabel(QString::fromLatin1(lock), this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }

    connect(doc, &CVesperonDoc::titleChanged, this, &CMainFrame::updateTitle);
    updateTitle();

    // Idle-time updates: whenever the event loop is about to wait.
    if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance()) {
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::OnUpdateIdle);
    }
    OnUpdateIdle();
}

void CMainFrame::OnUpdateIdle()
{
    m_vpdPane->setEnabled(true);
    if (m_vpdPane->text() != m_doc->currentVPDName) {
        m_vpdPane->setText(m_doc->currentVPDName);
    }
}

void CMainFrame::updateTitle()
{
    setWindowTitle(m_doc->title() + QStringLiteral(" - Vesperon"));
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dlg(this);
    prompter().exec(dlg);
}
