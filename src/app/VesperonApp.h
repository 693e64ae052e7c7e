#pragma once

#include "app/CommandRouter.h"

#include <QObject>
#include <QStringList>

class CVesperonDoc;
class CVesperonView;
class QWidget;

// The application's commands: New, Open, the recent-file list, Exit and
// About (the view sets up its own printer). The document is never replaced: New and Open reuse it.
class CVesperonApp : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRecentFiles = 4;

    CVesperonApp(CVesperonDoc *doc, QObject *parent = nullptr);
    ~CVesperonApp() override;

    // The main window and its view, once they exist.
    void attach(QWidget *mainWindow, CVesperonView *view);
    const CommandTarget &commands() const { return m_commands; }

    void OnFileNew();
    void OnFileOpen();
    void OpenDocumentFile(const QString &path);
    void OnAppAbout();
    void OnAppExit();

    QStringList recentFiles() const { return m_recent; }
    void addRecentFile(const QString &path);

signals:
    void recentFilesChanged();

private:
    void saveRecent();
    bool showRunning() const;

    CVesperonDoc *m_doc;
    QWidget *m_mainWindow = nullptr;
    CVesperonView *m_view = nullptr;
    CommandTarget m_commands;
    QStringList m_recent;
};
