/*
 * Handles the application's own commands on one document that stays the same throughout: New and
 * Open only retitle it and have the view start over. The constructor loads the recent files and
 * registers the handlers; attach supplies the window and the view later, so calls on either are
 * guarded by a null test. Changes to the recent list end in saveRecent, which writes the settings
 * and then signals.
 */
#include "app/VesperonApp.h"

#include "app/AboutDlg.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "store/AppSettings.h"
#include "view/VesperonView.h"
#include "widgets/FileDialogUi.h"

#include <QFileInfo>
#include <QWidget>

CVesperonApp::CVesperonApp(CVesperonDoc *doc, QObject *parent) : QObject(parent), m_doc(doc)
{
    QSettings s = AppSettings();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f = s.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        // Blank slots are skipped: with only File1 and File3 stored, they become entries 0 and 1.
        if (!f.isEmpty()) {
            m_recent << f;
        }
    }
    // New names the document afresh: not while a show of it runs, as the
    // other commands that change the source wait.
    m_commands.on(
        Cmd::New, [this] { OnFileNew(); },
        [this] {
            return CommandState{!showRunning(), {}};
        });
    m_commands.on(Cmd::Open, [this] { OnFileOpen(); });
    m_commands.on(Cmd::Exit, [this] { OnAppExit(); });
    m_commands.on(Cmd::About, [this] { OnAppAbout(); });
}

CVesperonApp::~CVesperonApp() = default;

void CVesperonApp::attach(QWidget *mainWindow, CVesperonView *view)
{
    m_mainWindow = mainWindow;
    m_view = view;
}

bool CVesperonApp::showRunning() const
{
    // Until a view is attached no show counts as running, so New is enabled.
    return m_view && m_view->navigator().showRunning;
}

void CVesperonApp::OnFileNew()
{
    if (showRunning()) {
        return; // a shortcut that came before the menu state caught up
    }
    m_doc->setTitle(tr("Untitled"));
    if (m_view) {
        m_view->OnInitialUpdate();
    }
}

void CVesperonApp::OnFileOpen()
{
    FileDialogRequest request;
    request.title = tr("Open");
    const QString path = AskForFile(m_mainWindow, request);
    if (!path.isEmpty()) {
        OpenDocumentFile(path);
    }
}

void CVesperonApp::OpenDocumentFile(const QString &path)
{
    // A folder fails this test too; title and view then stay as they were.
    if (!QFileInfo(path).isFile()) {
        prompter().message(tr("Cannot open %1: the file does not exist.").arg(path),
                           Prompter::Icon::Warning);
        m_recent.removeAll(path);
        saveRecent();
        return;
    }
    // The document keeps nothing in files: opening one only names it.
    m_doc->setTitle(QFileInfo(path).fileName());
    addRecentFile(path);
    if (m_view) {
        m_view->OnInitialUpdate();
    }
}

void CVesperonApp::addRecentFile(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing the path first moves a reopened file to the front instead of listing it twice: A,
    // B, C with C opened again becomes C, A, B.
    m_recent.removeAll(full);
    m_recent.prepend(full);
    while (m_recent.size() > kRecentFiles) {
        m_recent.removeLast();
    }
    saveRecent();
}

void CVesperonApp::saveRecent()
{
    QSettings s = AppSettings();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString key = QStringLiteral("Recent File List/File%1").arg(i);
        // Slots count from 1, the list from 0. With two files, File1 and File2 are written and
        // File3 and File4 removed, so a dropped entry does not come back at the next start.
        if (i <= m_recent.size()) {
            s.setValue(key, m_recent.at(i - 1));
        } else {
            s.remove(key);
        }
    }
    emit recentFilesChanged();
}

void CVesperonApp::OnAppAbout()
{
    CAboutDlg dlg(m_mainWindow);
    prompter().exec(dlg);
}

void CVesperonApp::OnAppExit()
{
    if (m_mainWindow) {
        // The window's close event may still refuse, so Exit is a request and not a certain end.
        m_mainWindow->close();
    }
}
